// Help requests of the windows below the application (the "Help" buttons of the wizards and
// dialogs), and the help contexts of the program's dialogs by their object names, for F1. The
// program plugs its help window in at start; without one a request shows nothing.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace orvane {

void SetHelpViewer(std::function<void(int context)> viewer);
// Shows the context's help page through the viewer.
void RequestHelp(int context);
// The help context of a dialog or wizard of the program by its object name; 0 for none.
int DialogHelpContext(const QString& objectName);
// Marks a widget the help window must leave in sight beside the window's buttons and the field in
// use, such as the line that says why a button is disabled.
void KeepInSightOfHelp(QWidget* widget);
bool KeptInSightOfHelp(const QWidget* widget);

}  // namespace orvane
