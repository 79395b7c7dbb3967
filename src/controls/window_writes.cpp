/*
 * Runs a window's writes so that a failure is reported under the window's title and comes back as
 * false. StoreFromWindow does this for a single attempt; TStoreOnClose builds on it and remembers
 * in FRefused whether the last attempt failed.
 */
#include "controls/window_writes.h"

#include "base/message_sink.h"

#include <QWidget>

namespace orvane {

QString StoreFailedText(const QWidget& window) {
    return QStringLiteral("%1: the changes could not be stored.").arg(window.window()->windowTitle());
}

bool TStoreOnClose::Store(QWidget& window, TMessageSink& messages, const std::function<void()>& work) {
    // Both values go into one arg() call, so a "%2" within the window title is not taken for a
    // placeholder.
    const bool stored =
        FRefused ? RunReportingFailure(
                       messages,
                       QStringLiteral("%1: the changes could not be stored again. The window is closed "
                                      "without storing %2.")
                           .arg(window.window()->windowTitle(), FUnstored),
                       work, &window)
                 : StoreFromWindow(
                       window, messages, work,
                       QStringLiteral("Close tries again, and closes the window without them when they still "
                                      "cannot be stored."));
    // Worked out before FRefused is overwritten: a first failure gives false, a second in a row
    // true, and a success clears the flag.
    const bool mayClose = stored || FRefused;
    FRefused = !stored;
    return mayClose;
}

bool StoreFromWindow(QWidget& window, TMessageSink& messages, const std::function<void()>& work,
                     const QString& then) {
    const QString what =
        then.isEmpty() ? StoreFailedText(window) : StoreFailedText(window) + QLatin1Char(' ') + then;
    return RunReportingFailure(messages, what, work, &window);
}

}  // namespace orvane
