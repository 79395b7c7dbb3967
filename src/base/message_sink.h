// How the program talks to the user: every message and every question of the engines and of the
// windows goes through this sink. The windows' implementation shows message boxes (controls'
// TWidgetMessageSink, which tests script); engine tests use TRecordingMessageSink. The engine never
// shows a window itself. Parent is the window a box belongs to; none means the window in front.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace orvane {

enum class TMessageKind { Information, Warning, Error };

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
