// The dialogs each action of the main window opens, for every command group in one table: an action
// is enabled only while the dialog factory provides all of them.
#pragma once

#include "app/main/dialog_factory.h"

#include <QString>

#include <vector>

namespace orvane {

// The dialogs the action opens; none for an action that opens no dialog (or an unknown name).
std::vector<TDialogKind> DialogsOfAction(const QString& name);

// Whether the factory provides every dialog of the action.
bool ActionDialogsProvided(const TDialogFactory& factory, const QString& name);

}  // namespace orvane
