// How the program talks to the user: every message and every question of the engines and of the
// windows goes through this sink, the choice of a file or a folder and a text or a number typed in
// among them. The windows' implementation shows message boxes and the desktop's file dialogs
// (controls' TWidgetMessageSink, which tests script); engine tests use TRecordingMessageSink. The
// engine never shows a window itself. Parent is the window a box belongs to; none means the window in
// front.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace orvane {

enum class TMessageKind { Information, Warning, Error };

// A file to choose: the chooser's caption (none: the desktop's own), where it starts (a folder, or a
// file name proposed in it), the files it offers in the file dialogs' form ("Tournaments (*.bkw)",
// several joined by ";;") and, for a file to save, the suffix a name typed without one gets.
// OverwriteAsked: the caller asks its own question before it replaces a file, which names what is
// lost, so that the chooser does not ask first.
struct TFileChoice {
    QString Caption;
    QString Start;
    QString Filter;
    QString DefaultSuffix;
    bool OverwriteAsked = false;
};

// A whole number read from a line typed in, spaces around it ignored; none for anything else.
std::optional<int> ReadWholeNumber(const QString& typed);

// The answer to a number question: Cancel (not Answered), or the line typed and the number read from
// it, none when the line is no whole number (the caller refuses it in its own words, naming Typed).
struct TNumberAnswer {
    bool Answered = false;
    QString Typed;
    std::optional<int> Number;
};

class TMessageSink {
public:
    virtual ~TMessageSink() = default;
    // An information, warning or error box with OK.
    virtual void ShowMessage(const QString& text, TMessageKind kind = TMessageKind::Information,
                             QWidget* parent = nullptr) = 0;
    // A yes/no question; true for yes.
    virtual bool Confirm(const QString& text, QWidget* parent = nullptr) = 0;
    // A yes/no warning whose default button is no; true for yes.
    virtual bool ConfirmWarning(const QString& text, QWidget* parent = nullptr) { return Confirm(text, parent); }
    // An OK/cancel confirmation; true for OK.
    virtual bool ConfirmOkCancel(const QString& text, QWidget* parent = nullptr) { return Confirm(text, parent); }
    // A yes/no question with a check box under it (check, unticked at first; none without a check
    // text); true for yes, and checked tells whether the box was ticked.
    virtual bool ConfirmWithCheck(const QString& text, const QString& check, bool& checked,
                                  QWidget* parent = nullptr) {
        (void)check;
        checked = false;
        return Confirm(text, parent);
    }
    // The file chosen to open or to save, the folder chosen; empty for Cancel (so by default).
    virtual QString ChooseOpenFile(const TFileChoice& /*choice*/, QWidget* /*parent*/ = nullptr) { return {}; }
    virtual QString ChooseSaveFile(const TFileChoice& /*choice*/, QWidget* /*parent*/ = nullptr) { return {}; }
    virtual QString ChooseFolder(const QString& /*start*/, QWidget* /*parent*/ = nullptr) { return {}; }
    // A line typed in under caption and label, text the one shown first; false for Cancel (so by
    // default), and text then stays as it was.
    virtual bool AskText(const QString& /*caption*/, const QString& /*label*/, QString& /*text*/,
                         QWidget* /*parent*/ = nullptr) {
        return false;
    }
    // A whole number typed in: the line of AskText, shown first as shown, read by ReadWholeNumber.
    TNumberAnswer AskNumber(const QString& caption, const QString& label, int shown, QWidget* parent = nullptr);
};

// Keeps every message and answers questions with a preset answer.
class TRecordingMessageSink : public TMessageSink {
public:
    void ShowMessage(const QString& text, TMessageKind = TMessageKind::Information, QWidget* = nullptr) override {
        Messages << text;
    }
    bool Confirm(const QString& text, QWidget* = nullptr) override {
        Questions << text;
        return Answer;
    }
    QStringList Messages;
    QStringList Questions;
    bool Answer = true;
};

// The sink used when none was given: it drops messages and answers no.
TMessageSink& NullMessageSink();

// The error box of a step that failed: what failed (a sentence the caller words, such as "Team
// Properties: the changes could not be stored.") above the cause the library gave.
QString FailureText(const QString& what, const QString& cause);

// Runs work; whatever it throws is told through the sink as FailureText(what, cause) and false is
// returned, so that a window's handler never lets an exception into the event loop and the window
// stays as the user left it (a dialog stays open with what was typed, to retry or cancel).
bool RunReportingFailure(TMessageSink& sink, const QString& what, const std::function<void()>& work,
                         QWidget* parent = nullptr);

}  // namespace orvane
