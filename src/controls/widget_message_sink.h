// TWidgetMessageSink: the program's one implementation of the message sink, as message boxes that
// carry the program's title, the desktop's file and folder dialogs and a one-line input box. This is
// the one place of the program that shows them. A box belongs to the window given, else to the dialog
// in front, else to the main window, so that a message of an open dialog comes up over that dialog.
// Tests give the sink a script: the boxes are then not shown but kept, each question is answered
// from the script's queue of answers (or its default answer once the queue is empty), each file or
// folder chooser from the script's file or folder, and each line asked for from its queue of lines.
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
    // The file and folder choosers shown, in order (a folder's with its start only), and what they
    // choose (empty: Cancel).
    QList<TFileChoice> Choosers;
    QString ChosenFile;
    QString ChosenFolder;
    // The captions and labels of the lines asked for, in order, and the lines typed in, first first;
    // once the queue is empty, Cancel.
    QStringList TextCaptions;
    QStringList TextLabels;
    std::deque<QString> Texts;
};

class TWidgetMessageSink : public TMessageSink {
public:
    explicit TWidgetMessageSink(QString title, QWidget* mainWindow = nullptr)
        : FTitle(std::move(title)), FMainWindow(mainWindow) {}
    void SetMainWindow(QWidget* mainWindow) { FMainWindow = mainWindow; }
    // With a script, nothing is shown: see above. None ends the script.
    void SetScript(TMessageScript* script) { FScript = script; }
    const QString& Title() const { return FTitle; }

    void ShowMessage(const QString& text, TMessageKind kind = TMessageKind::Information,
                     QWidget* parent = nullptr) override;
    bool Confirm(const QString& text, QWidget* parent = nullptr) override;
    bool ConfirmWarning(const QString& text, QWidget* parent = nullptr) override;
    bool ConfirmOkCancel(const QString& text, QWidget* parent = nullptr) override;
    bool ConfirmWithCheck(const QString& text, const QString& check, bool& checked,
                          QWidget* parent = nullptr) override;
    QString ChooseOpenFile(const TFileChoice& choice, QWidget* parent = nullptr) override;
    QString ChooseSaveFile(const TFileChoice& choice, QWidget* parent = nullptr) override;
    QString ChooseFolder(const QString& start, QWidget* parent = nullptr) override;
    bool AskText(const QString& caption, const QString& label, QString& text,
                 QWidget* parent = nullptr) override;

private:
    QWidget* ParentOf(QWidget* given) const;
    bool Scripted(const QString& text);

    QString FTitle;
    QWidget* FMainWindow;
    TMessageScript* FScript = nullptr;
};

} // namespace orvane
