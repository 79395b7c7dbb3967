// The main window's set-up commands: File > Properties (the tournament properties), the reduced
// tournament properties of Ctrl+Alt+Shift+5 and Draw > Fixtures..., each through the dialog factory.
#pragma once

#include "app/main/dialog_factory.h"

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace orvane {

class TCommandRunner;

// Connects "FileProperties" to showProperties(0) and "DrawFixtures" to the fixtures dialog, after
// which refresh redraws the draws.
void ConnectSetupCommands(TDialogFactory& factory, const TCommandRunner& runner,
                          const std::function<void(int page)>& showProperties, const std::function<void()>& refresh);

}  // namespace orvane
