/*
 * Supplies two ready sets of prompts, plain message boxes or a message sink, and a guard that runs
 * a button's work and reports its failure. Neither set fills Picture, so PictureOf returns an
 * empty icon until the caller sets one.
 */
#include "editors/ui/editor_prompts.h"

#include "base/message_sink.h"

#include <QMessageBox>

#include <exception>

namespace orvane {

TEditorPrompts TEditorPrompts::MessageBoxes() {
    TEditorPrompts p;
    p.ShowError = [](const QString& Text, QWidget* Parent) { QMessageBox::critical(Parent, QString(), Text); };
    p.ShowInformation = [](const QString& Text, QWidget* Parent) {
        QMessageBox::information(Parent, QString(), Text);
    };
    p.AskYesNo = [](const QString& Text, QWidget* Parent) {
        // No is the default button, so pressing Enter straight away declines; only an explicit Yes
        // returns true.
        return QMessageBox::warning(Parent, QString(), Text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };
    return p;
}

TEditorPrompts TEditorPrompts::Of(TMessageSink& Sink) {
    TEditorPrompts p;
    // The sink is captured by reference, and copies of the prompts refer to the same sink.
    p.ShowError = [&Sink](const QString& Text, QWidget* Parent) { Sink.ShowMessage(Text, TMessageKind::Error, Parent); };
    p.ShowInformation = [&Sink](const QString& Text, QWidget* Parent) {
        Sink.ShowMessage(Text, TMessageKind::Information, Parent);
    };
    p.AskYesNo = [&Sink](const QString& Text, QWidget* Parent) { return Sink.ConfirmWarning(Text, Parent); };
    return p;
}

bool TEditorPrompts::Run(const QString& What, const std::function<void()>& Work, QWidget* Parent) const {
    try {
        Work();
        return true;
    } catch (const std::exception& e) {
        // An empty std::function would throw when called, so without ShowError the failure is told
        // by the false result alone.
        if (ShowError)
            ShowError(FailureText(What, QString::fromUtf8(e.what())), Parent);
    }
    return false;
}

}  // namespace orvane
