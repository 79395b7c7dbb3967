// TWidgetMessageSink: the program's one implementation of the message sink, as message boxes that
// carry the program's title. A box belongs to the window given, else to the dialog in front, else to
// the main window, so that a message of an open dialog comes up over that dialog.
// Tests give the sink a script: the boxes are then not shown but kept, and each question is
// answered from the script's queue of answers (or its default answer once the queue is empty).
#pragma once

#include "base/message_sink.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

class QWidget;

namespace orvane {

struct TMessageScript {
    // What the program showed and asked, in order.
    QStringList Messages;
    QList<TMessageKind> Kinds;
    QStringList Questions;
    // The answers of the next questions, first first; then Answer.
    std::deque<bool> Answers;
    bool Answer = true;
    // The check boxes under the questions that had one, and whether each is ticked.
    QStringList Checks;
    bool Checked = false;
};

class TWidgetMessageSink : public TMessageSink {
public:
    explicit TWidgetMessageSink(QString Title, QWidget* MainWindow = nullptr)
        : FTitle(std::move(Title)), FMainWindow(MainWindow) {}
    void SetMainWindow(QWidget* MainWindow) { FMainWindow = MainWindow; }
    // With a script, nothing is shown: see above. None ends the script.
    void SetScript(TMessageScript* Script) { FScript = Script; }
    const QString& Title() const { return FTitle; }

    void ShowMessage(const QString& Text, TMessageKind Kind = TMessageKind::Information,
                     QWidget* Parent = nullptr) override;
    bool Confirm(const QString& Text, QWidget* Parent = nullptr) override;
    bool ConfirmWarning(const QString& Text, QWidget* Parent = nullptr) override;
    bool ConfirmOkCancel(const QString& Text, QWidget* Parent = nullptr) override;
    bool ConfirmWithCheck(const QString& Text, const QString& Check, bool& Checked,
                          QWidget* Parent = nullptr) override;

private:
    QWidget* ParentOf(QWidget* Given) const;
    bool Scripted(const QString& Text);

    QString FTitle;
    QWidget* FMainWindow;
    TMessageScript* FScript = nullptr;
};

} // namespace orvane
