// The next modal window a command shows, for the tests of commands that run one with exec(): while a
// TNextModal is alive it looks every 10 ms (inside the window's own event loop) for a visible modal
// window of the type, runs the check on the first it finds and closes it if the check left it open.
// It stops looking after that, or after the given number of looks without one.
//
//     test_support::TNextModal<reports::TReportPreview> preview([&](reports::TReportPreview& p) { ... });
//     Window->Action(QStringLiteral("ReportOverview"))->trigger();
//     EXPECT_TRUE(preview.Seen());
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace orvane::test_support {

template <class TWindow = QWidget>
class TNextModal {
public:
    explicit TNextModal(std::function<void(TWindow&)> check, int looks = 1000) {
        QObject::connect(&FPoll, &QTimer::timeout, [this, check = std::move(check), looks] {
            auto* window = dynamic_cast<TWindow*>(QApplication::activeModalWidget());
            if (!window || !window->isVisible()) {
                if (++FLooks >= looks)
                    FPoll.stop();
                return;
            }
            FPoll.stop();
            FSeen = true;
            check(*window);
            if (window->isVisible())
                window->close();
        });
        FPoll.start(10);
    }
    TNextModal(const TNextModal&) = delete;
    TNextModal& operator=(const TNextModal&) = delete;

    // Whether the window showed and was checked.
    bool Seen() const { return FSeen; }

private:
    QTimer FPoll;
    int FLooks = 0;
    bool FSeen = false;
};

} // namespace orvane::test_support
