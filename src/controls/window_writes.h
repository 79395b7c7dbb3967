// The one guard of the writes a window starts itself (a button, a page change, a key, a ticked box):
// what the file refuses on the way (a full disk, a file another program locked) is told through the
// window's message sink as "<caption>: the changes could not be stored." above the cause, and the
// window stays as the user left it, with what was typed, to retry or to cancel. OK and Apply of the
// property dialogs, the wizards' Finish and the planning dialogs' OK go through the same guard; a
// window that does something else after a refusal says so after that sentence ("The tournament file is
// read again."). No window words a refusal of its own.
#pragma once

#include <QString>

#include <functional>
#include <utility>

class QWidget;

namespace orvane {

class TMessageSink;

// The failure's first line for the window: its caption and that the changes could not be stored.
QString StoreFailedText(const QWidget& window);

// Runs work for the window; whatever it throws is told through messages (the box over the window)
// and false is returned. then: what the window does after the refusal, told after its first sentence.
bool StoreFromWindow(QWidget& window, TMessageSink& messages, const std::function<void()>& work,
                     const QString& then = QString());

// The store of a window whose only way out stores what was chosen (a Close that keeps the choices): a
// refused store is told and keeps the window, to retry once the file takes it; the next refusal after
// a told one is told naming what is not stored, and the window may go.
class TStoreOnClose {
public:
    // unstored: what the window stores, as its user knows it ("the schedule type and the day chosen").
    explicit TStoreOnClose(QString unstored) : FUnstored(std::move(unstored)) {}
    // Runs work for the window: whether the window may close (stored, or refused again).
    bool Store(QWidget& window, TMessageSink& messages, const std::function<void()>& work);

private:
    QString FUnstored;
    bool FRefused = false;
};

// The slot of a window's button, key or list that writes: the handler (a member of the window or a
// function) run through StoreFromWindow, to connect to the signal in its place.
template <class W> std::function<void()> Storing(W* window, TMessageSink& messages, void (W::*handler)()) {
    return [window, &messages, handler] { StoreFromWindow(*window, messages, [&] { (window->*handler)(); }); };
}
template <class W, class F> std::function<void()> Storing(W* window, TMessageSink& messages, F handler) {
    return [window, &messages, handler = std::move(handler)] { StoreFromWindow(*window, messages, handler); };
}

}  // namespace orvane
