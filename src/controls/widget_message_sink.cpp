/*
 * Puts messages, questions and choosers to the user, or to a script in the user's place. Each
 * public method here looks at FScript first: when it is set, the call is recorded there and
 * answered from it, and no widget is made. Otherwise a modal dialog runs, owned by the window
 * ParentOf picks, and the method returns once it is closed. The script is borrowed and written to,
 * so it must stay alive until SetScript replaces it.
 */
#include "controls/widget_message_sink.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace orvane {

QWidget* TWidgetMessageSink::ParentOf(QWidget* given) const {
    if (given)
        return given;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return FMainWindow;
}

// Shared by the four confirm methods, so their questions draw on one queue in the order asked.
// With Answers {false, true} and Answer true, three questions get false, true, true.
bool TWidgetMessageSink::Scripted(const QString& text) {
    FScript->Questions << text;
    if (FScript->Answers.empty())
        return FScript->Answer;
    const bool answer = FScript->Answers.front();
    FScript->Answers.pop_front();
    return answer;
}

void TWidgetMessageSink::ShowMessage(const QString& text, TMessageKind kind, QWidget* parent) {
    if (FScript) {
        FScript->Messages << text;
        FScript->Kinds << kind;
        return;
    }
    // Messages are plain text, the web service's among them: markup in them is shown, not obeyed.
    const QMessageBox::Icon icon = kind == TMessageKind::Error     ? QMessageBox::Critical
                                   : kind == TMessageKind::Warning ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
    QMessageBox box(icon, FTitle, text, QMessageBox::Ok, ParentOf(parent));
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);  // an address in a message can be copied
    box.exec();
}

bool TWidgetMessageSink::Confirm(const QString& text, QWidget* parent) {
    if (FScript)
        return Scripted(text);
    return QMessageBox::question(ParentOf(parent), FTitle, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// Unlike Confirm, No is the default button here, so pressing Enter declines.
bool TWidgetMessageSink::ConfirmWarning(const QString& text, QWidget* parent) {
    if (FScript)
        return Scripted(text);
    return QMessageBox::warning(ParentOf(parent), FTitle, text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

bool TWidgetMessageSink::ConfirmOkCancel(const QString& text, QWidget* parent) {
    if (FScript)
        return Scripted(text);
    return QMessageBox::question(ParentOf(parent), FTitle, text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

bool TWidgetMessageSink::ConfirmWithCheck(const QString& text, const QString& check, bool& checked,
                                          QWidget* parent) {
    // Set before either path, so the caller gets false whenever no check box is offered, even if
    // the script's Checked is true.
    checked = false;
    if (FScript) {
        if (!check.isEmpty()) {
            FScript->Checks << check;
            checked = FScript->Checked;
        }
        return Scripted(text);
    }
    QMessageBox box(QMessageBox::Question, FTitle, text, QMessageBox::Yes | QMessageBox::No,
                    ParentOf(parent));
    QCheckBox* checkBox = nullptr;
    if (!check.isEmpty()) {
        // The check box is a child of the box on the stack and is destroyed with it, so its state
        // has to be read before this method returns.
        checkBox = new QCheckBox(check, &box);
        box.setCheckBox(checkBox);
    }
    const bool yes = box.exec() == QMessageBox::Yes;
    // Passed back whatever the answer was: a ticked box followed by No still gives checked = true.
    checked = checkBox && checkBox->isChecked();
    return yes;
}

// An empty result means Cancel, from the dialog as from the script.
QString TWidgetMessageSink::ChooseOpenFile(const TFileChoice& choice, QWidget* parent) {
    if (FScript) {
        FScript->Choosers << choice;
        return FScript->ChosenFile;
    }
    return QFileDialog::getOpenFileName(ParentOf(parent), choice.Caption, choice.Start, choice.Filter);
}

// Built by hand rather than with getSaveFileName, because the default suffix can only be set on a
// dialog object. With the suffix "txt", a typed "results" becomes "results.txt".
QString TWidgetMessageSink::ChooseSaveFile(const TFileChoice& choice, QWidget* parent) {
    if (FScript) {
        FScript->Choosers << choice;
        return FScript->ChosenFile;
    }
    QFileDialog dialog(ParentOf(parent), choice.Caption, choice.Start, choice.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(choice.DefaultSuffix);
    // Turns off the dialog's own question before an existing file is replaced.
    if (choice.OverwriteAsked)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

QString TWidgetMessageSink::ChooseFolder(const QString& start, QWidget* parent) {
    if (FScript) {
        FScript->Choosers << TFileChoice{QString(), start, QString(), QString(), false};
        return FScript->ChosenFolder;
    }
    return QFileDialog::getExistingDirectory(ParentOf(parent), QString(), start);
}

bool TWidgetMessageSink::AskText(const QString& caption, const QString& label, QString& text,
                                 QWidget* parent) {
    if (FScript) {
        FScript->TextCaptions << caption;
        FScript->TextLabels << label;
        // An empty queue acts as Cancel: text keeps the caller's value, though caption and label
        // are already recorded.
        if (FScript->Texts.empty())
            return false;
        text = FScript->Texts.front();
        FScript->Texts.pop_front();
        return true;
    }
    bool ok = false;
    // The current text is offered for editing and overwritten only on OK. The flag tells an
    // emptied line that was confirmed, which returns true, from Cancel.
    const QString typed =
        QInputDialog::getText(ParentOf(parent), caption, label, QLineEdit::Normal, text, &ok);
    if (ok)
        text = typed;
    return ok;
}

} // namespace orvane
