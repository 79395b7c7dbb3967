// TOrvaneApplication: the program's QApplication, whose windows carry the program's icon. Qt does not
// let an exception pass through its event dispatch (the window it came from is left half-updated, and
// the next event may crash). Every window guards the writes it starts itself; whatever still gets out
// of a handler is caught here, told through the main window's message sink naming the window it came
// from, and the program goes on.
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace orvane {

class TMessageSink;

class TOrvaneApplication : public QApplication {
public:
    // Called for every failure caught here, with the window's caption and the cause, before it is told.
    using TEscapeHook = std::function<void(const QString& window, const QString& cause)>;

    TOrvaneApplication(int& argc, char** argv);
    ~TOrvaneApplication() override;

    // The sink the caught failures are told through (the main window's); none: they are logged.
    void SetMessages(TMessageSink* messages) { FMessages = messages; }
    // The test build makes every caught failure a test failure, so that no window brings an escape
    // back unseen; none by default.
    static void SetEscapeHook(TEscapeHook hook);
    static TEscapeHook EscapeHook();

    bool notify(QObject* receiver, QEvent* event) override;

    // The message a caught failure is told with: the window and the cause.
    static QString EscapeText(const QString& window, const QString& cause);

private:
    void TellEscaped(QObject* receiver, const QString& cause);

    TMessageSink* FMessages = nullptr;
};

}  // namespace orvane
