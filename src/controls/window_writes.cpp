#include "controls/window_writes.h"

#include "base/message_sink.h"

#include <QWidget>

namespace orvane {

QString StoreFailedText(const QWidget& window) {
    return QStringLiteral("%1: the changes could not be stored.").arg(window.window()->windowTitle());
}

bool StoreFromWindow(QWidget& window, TMessageSink& messages, const std::function<void()>& work) {
    return RunReportingFailure(messages, StoreFailedText(window), work, &window);
}

}  // namespace orvane
