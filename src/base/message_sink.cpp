/*
 * Supplies the shared parts of talking to the user: a silent sink, number entry on top of AskText,
 * and error reporting on top of ShowMessage. RunReportingFailure turns an exception into a box
 * worded by FailureText and a false result.
 */
#include "base/message_sink.h"

#include <exception>

namespace orvane {

namespace {
class TNullMessageSink : public TMessageSink {
public:
    void ShowMessage(const QString&, TMessageKind, QWidget*) override {}
    bool Confirm(const QString&, QWidget*) override { return false; }
};
}  // namespace

TMessageSink& NullMessageSink() {
    static TNullMessageSink sink;
    return sink;
}

std::optional<int> ReadWholeNumber(const QString& typed) {
    bool ok = false;
    const int number = typed.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

TNumberAnswer TMessageSink::AskNumber(const QString& caption, const QString& label, int shown, QWidget* parent) {
    TNumberAnswer answer;
    // Typed is both the line shown first and the place AskText puts the user's line.
    answer.Typed = QString::number(shown);
    answer.Answered = AskText(caption, label, answer.Typed, parent);
    // Number is empty after a cancel and also for a line such as "12x"; Answered tells the two
    // apart.
    if (answer.Answered)
        answer.Number = ReadWholeNumber(answer.Typed);
    return answer;
}

QString FailureText(const QString& what, const QString& cause) {
    return cause.isEmpty() ? what : what + QStringLiteral("\r\n\r\n") + cause;
}

bool RunReportingFailure(TMessageSink& sink, const QString& what, const std::function<void()>& work,
                         QWidget* parent) {
    // What work changed before it threw is not undone here.
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        sink.ShowMessage(FailureText(what, QString::fromUtf8(e.what())), TMessageKind::Error, parent);
    } catch (...) {
        sink.ShowMessage(FailureText(what, QStringLiteral("An unknown error occurred.")), TMessageKind::Error, parent);
    }
    return false;
}

}  // namespace orvane
