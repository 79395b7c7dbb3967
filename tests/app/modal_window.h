// The modal windows a command opens, driven as a user drives them: a poll waits until each window is up
// (a preview lets events run before it shows) and hands it to the test, or closes it at once, and tells
// the captions of the windows that came up.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace orvane::test_support {

// Runs trigger and hands every modal window to act as soon as it shows; a window act does not take
// (it answers false), or every window without act, is closed at once (a dialog with its Cancel).
// Returns the windows' captions in the order they came up.
inline QStringList ModalWindowsWhile(const std::function<void()>& trigger,
                                     const std::function<bool(QWidget&)>& act = {}) {
    QStringList shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown, &act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Each window is told once; one that stays open after its Cancel (it asks first) is closed
        // again, one that act took is left to it.
        if (!modal->property("bkwSeen").toBool()) {
            modal->setProperty("bkwSeen", true);
            shown << modal->windowTitle();
            if (act && act(*modal)) {
                modal->setProperty("bkwTaken", true);
                return;
            }
        }
        if (modal->property("bkwTaken").toBool())
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    closer.start(10);
    trigger();
    closer.stop();
    return shown;
}

// Runs trigger and hands the first modal window of type T to act once; any other window is closed as
// it shows. False when no such window came up.
template <class T> bool WhileModal(const std::function<void()>& trigger, const std::function<void(T&)>& act) {
    bool seen = false;
    ModalWindowsWhile(trigger, [&seen, &act](QWidget& window) {
        auto* modal = dynamic_cast<T*>(&window);
        if (!modal || seen)
            return false;
        seen = true;
        act(*modal);
        return true;
    });
    return seen;
}

}  // namespace orvane::test_support
