// The modal windows a command opens, driven as a user drives them. While the command runs, a poll looks
// every 10 ms (inside the windows' own event loops) for the active modal window once it is visible (a
// preview lets events run before it shows), hands each window once to the test and closes it if the test
// left it open (a dialog with its Cancel); every window the test does not take is closed at once, so an
// unexpected window is told by its caption instead of holding the test. A window that opens while the
// test holds another is left a second to a driver nested in the test, then closed and told too. A window
// that will not close (one that asks first) is closed again at each look, and hidden with a failure after
// ten seconds.
//
// A test says what it does to each window: to the one window of a type (OnlyModal), the first of a type
// (WhileModal), a sequence of windows (ModalWindowsInTurn, each step perhaps OfType), or every window.
//
//     EXPECT_TRUE(test_support::OnlyModal<editors::TfrmFixtures>(
//         [&] { Window->Action(QStringLiteral("DrawFixtures"))->trigger(); },
//         [&](editors::TfrmFixtures& dialog) { ... }));
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace orvane::test_support {

namespace modal_windows_detail {

// How many looks a window that opens while the test holds another is left to a nested driver, and how
// many closes a window gets before it is hidden.
constexpr int kLooksLeftToNested = 100;
constexpr int kClosesBeforeHiding = 1000;

// The windows the live drivers took (handed to their test or closed), which every other driver leaves
// alone; a deleted window drops out by itself.
inline std::vector<QPointer<QWidget>>& Taken() {
    static std::vector<QPointer<QWidget>> taken;
    return taken;
}

inline bool Holds(const std::vector<QPointer<QWidget>>& windows, const QWidget* window) {
    return std::any_of(windows.begin(), windows.end(), [window](const QPointer<QWidget>& w) { return w == window; });
}

// A window's caption; a message box adds its text.
inline QString CaptionOf(const QWidget& window) {
    if (auto* box = qobject_cast<const QMessageBox*>(&window))
        return box->windowTitle() + QStringLiteral(": ") + box->text();
    return window.windowTitle();
}

class TDriver {
public:
    explicit TDriver(std::function<void(QWidget&)> act) : FAct(std::move(act)) {}
    ~TDriver() {
        auto& taken = Taken();
        taken.erase(std::remove_if(taken.begin(), taken.end(),
                                   [this](const QPointer<QWidget>& w) { return !w || Holds(FTaken, w); }),
                    taken.end());
    }
    TDriver(const TDriver&) = delete;
    TDriver& operator=(const TDriver&) = delete;

    QStringList Run(const std::function<void()>& trigger) {
        Watch(trigger, 0, true);
        return FShown;
    }

private:
    // Runs work under a poll of its own (a timer does not fire again while its own slot runs, so the
    // windows that open while the test holds one, or while one is closed, need the next poll); there a
    // window nobody took is left waitLooks looks before it is taken, and handed to the test when hand.
    void Watch(const std::function<void()>& work, int waitLooks, bool hand) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [this, waitLooks, hand] { Look(waitLooks, hand); });
        poll.start(10);
        work();
    }

    void Look(int waitLooks, bool hand) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || Holds(FHeld, modal))
            return;
        if (Holds(Taken(), modal)) {
            if (Holds(FTaken, modal))
                Close(*modal);  // it stayed open after its Cancel
            return;
        }
        if (++LooksAt(modal) <= waitLooks)
            return;
        FTaken.emplace_back(modal);
        Taken().emplace_back(modal);
        FShown << CaptionOf(*modal);
        QPointer<QWidget> window(modal);
        if (hand && FAct) {
            FHeld.emplace_back(modal);
            Watch([this, modal] { FAct(*modal); }, kLooksLeftToNested, false);
            FHeld.pop_back();
        }
        if (window && window->isVisible())
            Close(*window);
    }

    void Close(QWidget& window) {
        if (++FCloses > kClosesBeforeHiding) {
            ADD_FAILURE() << "the window \"" << CaptionOf(window).toStdString() << "\" does not close";
            window.hide();
            return;
        }
        Watch([&window] {
            if (auto* dialog = qobject_cast<QDialog*>(&window))
                dialog->reject();
            else
                window.close();
        }, 0, false);
    }

    int& LooksAt(QWidget* window) {
        for (auto& [w, looks] : FLooks)
            if (w == window)
                return looks;
        return FLooks.emplace_back(window, 0).second;
    }

    std::function<void(QWidget&)> FAct;
    QStringList FShown;
    std::vector<QPointer<QWidget>> FTaken, FHeld;
    std::vector<std::pair<QPointer<QWidget>, int>> FLooks;
    int FCloses = 0;
};

}  // namespace modal_windows_detail

// Runs trigger and hands every modal window it opens to act as soon as it shows, then closes the window
// if act left it open; without act every window is closed at once. Returns the windows' captions in the
// order they came up.
inline QStringList ModalWindowsWhile(const std::function<void()>& trigger,
                                     const std::function<void(QWidget&)>& act = {}) {
    return modal_windows_detail::TDriver(act).Run(trigger);
}

// Runs trigger and hands the modal windows it opens to the steps in turn, the first window to the first
// step and so on, each closed after its step if the step left it open; a window past the last step is
// closed at once. Returns the windows' captions in the order they came up.
inline QStringList ModalWindowsInTurn(const std::function<void()>& trigger,
                                      const std::vector<std::function<void(QWidget&)>>& steps) {
    size_t next = 0;
    return ModalWindowsWhile(trigger, [&next, &steps](QWidget& window) {
        if (next < steps.size())
            steps[next++](window);
    });
}

// A step for a window of type T: act on it; another window fails the test with its caption.
template <class T> std::function<void(QWidget&)> OfType(std::function<void(T&)> act) {
    return [act = std::move(act)](QWidget& window) {
        auto* modal = dynamic_cast<T*>(&window);
        if (!modal) {
            ADD_FAILURE() << "another window came up: \"" << modal_windows_detail::CaptionOf(window).toStdString() << '"';
            return;
        }
        if (act)
            act(*modal);
    };
}

// Runs trigger, which is to open one modal window, of type T, and hands it to act (without act it is
// only closed). Fails, naming the windows that came up, when another window came up or none did.
template <class T>
::testing::AssertionResult OnlyModal(const std::function<void()>& trigger, std::function<void(T&)> act = {}) {
    bool seen = false;
    const QStringList shown = ModalWindowsWhile(trigger, [&seen, &act](QWidget& window) {
        auto* modal = dynamic_cast<T*>(&window);
        if (!modal || seen)
            return;
        seen = true;
        if (act)
            act(*modal);
    });
    if (seen && shown.size() == 1)
        return ::testing::AssertionSuccess();
    if (shown.isEmpty())
        return ::testing::AssertionFailure() << "no window came up";
    return ::testing::AssertionFailure() << (seen ? "other windows came up too: " : "other windows came up instead: ")
                                         << '"' << shown.join(QStringLiteral("\", \"")).toStdString() << '"';
}

// Runs trigger with every window it opens closed at once: the modal ones with their Cancel, as
// ModalWindowsWhile closes them, a pop-up menu (a tool button's, the calendar's) as Escape closes it.
// Returns the modal windows' captions.
inline QStringList WindowsClosedWhile(const std::function<void()>& trigger) {
    QTimer popups;
    QObject::connect(&popups, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    popups.start(10);
    return ModalWindowsWhile(trigger);
}

// Runs trigger and hands the pop-up menu it opens (a context menu, a tool button's) to act as soon as it
// shows, then closes the menu if act left it open. False when no menu came up.
inline bool WhilePopupMenu(const std::function<void()>& trigger, const std::function<void(QMenu&)>& act) {
    bool seen = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        look.stop();
        seen = true;
        QPointer<QMenu> shown(menu);
        act(*menu);
        if (shown && shown->isVisible())
            shown->close();
    });
    look.start(10);
    trigger();
    return seen;
}

// Runs trigger and hands the first modal window of type T to act; every other window is closed as it
// shows. False when no such window came up.
template <class T> bool WhileModal(const std::function<void()>& trigger, const std::function<void(T&)>& act) {
    bool seen = false;
    ModalWindowsWhile(trigger, [&seen, &act](QWidget& window) {
        auto* modal = dynamic_cast<T*>(&window);
        if (!modal || seen)
            return;
        seen = true;
        act(*modal);
    });
    return seen;
}

}  // namespace orvane::test_support
