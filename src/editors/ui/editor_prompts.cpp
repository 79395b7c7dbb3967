#include "editors/ui/editor_prompts.h"

#include <QMessageBox>

namespace orvane {

TEditorPrompts TEditorPrompts::MessageBoxes() {
    TEditorPrompts p;
    p.ShowError = [](const QString& Text, QWidget* Parent) { QMessageBox::critical(Parent, QString(), Text); };
    p.ShowInformation = [](const QString& Text, QWidget* Parent) {
        QMessageBox::information(Parent, QString(), Text);
    };
    p.AskYesNo = [](const QString& Text, QWidget* Parent) {
        return QMessageBox::warning(Parent, QString(), Text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };
    return p;
}

}  // namespace orvane
