#include "controls/widget_message_sink.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>

namespace orvane {

QWidget* TWidgetMessageSink::ParentOf(QWidget* Given) const {
    if (Given)
        return Given;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return FMainWindow;
}

bool TWidgetMessageSink::Scripted(const QString& Text) {
    FScript->Questions << Text;
    if (FScript->Answers.empty())
        return FScript->Answer;
    const bool answer = FScript->Answers.front();
    FScript->Answers.pop_front();
    return answer;
}

void TWidgetMessageSink::ShowMessage(const QString& Text, TMessageKind Kind, QWidget* Parent) {
    if (FScript) {
        FScript->Messages << Text;
        FScript->Kinds << Kind;
        return;
    }
    // Messages are plain text, the web service's among them: markup in them is shown, not obeyed.
    const QMessageBox::Icon icon = Kind == TMessageKind::Error     ? QMessageBox::Critical
                                   : Kind == TMessageKind::Warning ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
    QMessageBox box(icon, FTitle, Text, QMessageBox::Ok, ParentOf(Parent));
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);  // an address in a message can be copied
    box.exec();
}

bool TWidgetMessageSink::Confirm(const QString& Text, QWidget* Parent) {
    if (FScript)
        return Scripted(Text);
    return QMessageBox::question(ParentOf(Parent), FTitle, Text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool TWidgetMessageSink::ConfirmWarning(const QString& Text, QWidget* Parent) {
    if (FScript)
        return Scripted(Text);
    return QMessageBox::warning(ParentOf(Parent), FTitle, Text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

bool TWidgetMessageSink::ConfirmOkCancel(const QString& Text, QWidget* Parent) {
    if (FScript)
        return Scripted(Text);
    return QMessageBox::question(ParentOf(Parent), FTitle, Text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

bool TWidgetMessageSink::ConfirmWithCheck(const QString& Text, const QString& Check, bool& Checked,
                                          QWidget* Parent) {
    Checked = false;
    if (FScript) {
        if (!Check.isEmpty()) {
            FScript->Checks << Check;
            Checked = FScript->Checked;
        }
        return Scripted(Text);
    }
    QMessageBox box(QMessageBox::Question, FTitle, Text, QMessageBox::Yes | QMessageBox::No,
                    ParentOf(Parent));
    QCheckBox* check = nullptr;
    if (!Check.isEmpty()) {
        check = new QCheckBox(Check, &box);
        box.setCheckBox(check);
    }
    const bool yes = box.exec() == QMessageBox::Yes;
    Checked = check && check->isChecked();
    return yes;
}

} // namespace orvane
