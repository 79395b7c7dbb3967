#include "app/main/orvane_application.h"

#include "base/message_sink.h"
#include "controls/icon_registry.h"

#include <QWidget>
#include <QtGlobal>

#include <exception>

namespace orvane {

namespace {

TOrvaneApplication::TEscapeHook& TheEscapeHook() {
    static TOrvaneApplication::TEscapeHook hook;
    return hook;
}

// The caption of the window the receiver belongs to: the receiver's own window, the window of the
// widget that owns it (a timer, a socket), else the window in front.
QString WindowCaption(QObject* receiver) {
    QWidget* widget = nullptr;
    for (QObject* o = receiver; o && !widget; o = o->parent())
        widget = qobject_cast<QWidget*>(o);
    if (!widget)
        widget = QApplication::activeWindow();
    QString caption = widget ? widget->window()->windowTitle() : QString();
    if (caption.isEmpty())
        caption = QCoreApplication::applicationName();
    return caption;
}

}  // namespace

TOrvaneApplication::TOrvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Every window carries the program's icon, the picture task bars and window lists show of it.
    setWindowIcon(ProgramIcon());
}

TOrvaneApplication::~TOrvaneApplication() = default;

void TOrvaneApplication::SetEscapeHook(TEscapeHook hook) { TheEscapeHook() = std::move(hook); }

TOrvaneApplication::TEscapeHook TOrvaneApplication::EscapeHook() { return TheEscapeHook(); }

QString TOrvaneApplication::EscapeText(const QString& window, const QString& cause) {
    return FailureText(QStringLiteral("%1: the action could not be completed.").arg(window), cause);
}

bool TOrvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        TellEscaped(receiver, QString::fromUtf8(e.what()));
    } catch (...) {
        TellEscaped(receiver, QStringLiteral("An unknown error occurred."));
    }
    return false;
}

void TOrvaneApplication::TellEscaped(QObject* receiver, const QString& cause) {
    const QString window = WindowCaption(receiver);
    if (const TEscapeHook& hook = TheEscapeHook())
        hook(window, cause);
    const QString text = EscapeText(window, cause);
    if (FMessages) {
        // Nothing may leave notify: a box that cannot be shown is logged instead.
        try {
            FMessages->ShowMessage(text, TMessageKind::Error);
            return;
        } catch (...) {
        }
    }
    qWarning("%s", qPrintable(text));
}

}  // namespace orvane
