/*
 * Runs one long operation at a time through two states: pending, where an event filter swallows
 * the user's input, and shown, where a TfrmProgress has disabled the other windows. ShowProgress
 * starts the first state, or goes straight to the second when the delay is 0; SetProgress makes
 * the change once the delay has passed, and HideProgress ends either. TScopedWaitProgress builds
 * on these calls and either starts an operation or borrows the running one. The state lies in
 * unlocked statics and widgets, so calls belong on the GUI thread.
 */
#include "archive/ui/progress_window.h"

#include "archive/ui/system_bitmap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace orvane {

namespace {

TfrmProgress*& Instance() {
    static TfrmProgress* window = nullptr;
    return window;
}

// Keeps the user's input from every window while an operation runs within its show delay, as
// disabled windows would (disabling them all costs more than a quick operation itself).
class TInputBlocker : public QObject {
public:
    // Installed on the application object, the filter sees events before their receivers do.
    // Returning true drops an event; painting, timers and the rest pass through.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease: return true;
        default: return false;
        }
    }
};

// The operation under way while its window has not appeared yet.
struct TPendingProgress {
    // Goes back to false when the window appears; from then on Instance() marks the operation as
    // running.
    bool Running = false;
    QString Caption;
    int Value = 0;
    QElapsedTimer Clock;
    std::unique_ptr<TInputBlocker> Blocker;
};

TPendingProgress& Pending() {
    static TPendingProgress pending;
    return pending;
}

// Ends the pending state, giving the input back.
void EndPending() {
    TPendingProgress& pending = Pending();
    // The filter is removed before the assignment below destroys the blocker. Without a pending
    // operation there is no blocker, and the call merely resets the state.
    if (pending.Blocker && qApp)
        qApp->removeEventFilter(pending.Blocker.get());
    pending = TPendingProgress();
}

int& ShowDelay() {
    static int delay = kProgressShowDelay;
    return delay;
}

// Makes and shows the window of the operation under way, which takes over the disabled windows.
void ShowPendingWindow() {
    TPendingProgress& pending = Pending();
    // Caption and value are taken over before EndPending() clears them.
    auto* window = new TfrmProgress(pending.Caption);
    window->ProgressBar()->setValue(pending.Value);
    EndPending();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only windows that are visible and enabled now are recorded, so HideProgress does not
        // enable one that was already disabled before the operation.
        if (w != window && w->isVisible() && w->isEnabled()) {
            // Painting is paused before the window is disabled, so that disabling it causes no
            // repaint. Windows whose updates were already off stay out of the list and are not
            // switched on later.
            if (w->updatesEnabled()) {
                w->setUpdatesEnabled(false);
                window->PausedPainting.emplace_back(w);
            }
            w->setEnabled(false);
            window->WindowList.emplace_back(w);
        }
    }
    QWidget* main = QApplication::activeWindow();
    const QRect area = main ? main->frameGeometry()
                            : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect());
    if (area.isValid())
        window->move(area.center() - window->rect().center());
    // Set before show(), because showEvent processes events: the pending state is already cleared,
    // and code run from there must still find an operation running.
    Instance() = window;
    window->show();
}

}  // namespace

TfrmProgress::TfrmProgress(const QString& aCaption) : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(aCaption);
    setFixedSize(322, 78);  // 320 x 76 inside a one-pixel black frame
    setStyleSheet(QStringLiteral("#frmProgress { background: black; }"));
    auto* panel = FPanel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(1, 1, 320, 76);
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FImage1 = new QLabel(panel);
    FImage1->setObjectName(QStringLiteral("Image1"));
    FImage1->setFixedSize(320, 60);
    FProgressBar = new QProgressBar(panel);
    FProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    FProgressBar->setFixedSize(320, 16);
    FProgressBar->setRange(0, 100);
    FProgressBar->setTextVisible(false);
    layout->addWidget(FImage1);
    layout->addWidget(FProgressBar);
    FWaitingText = new QLabel(panel);
    FWaitingText->setObjectName(QStringLiteral("WaitingText"));
    FWaitingText->setWordWrap(true);
    FWaitingText->setContentsMargins(6, 4, 6, 0);
    FWaitingText->hide();
    FCancel = new QPushButton(QStringLiteral("Cancel"), panel);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    FCancel->setShortcut(QKeySequence(Qt::Key_Escape));
    FCancel->hide();
    // A click only sets the flag; the waiting code learns of it from the result of Answer(). The
    // button is then disabled until the next ShowWaiting.
    connect(FCancel, &QPushButton::clicked, this, [this] {
        FCancelled = true;
        FCancel->setEnabled(false);
    });
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 2, 6, 6);
    buttons->addStretch();
    buttons->addWidget(FCancel);
    layout->addWidget(FWaitingText);
    layout->addLayout(buttons);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    // A missing picture or system archive leaves the picture empty; the window still shows.
    try {
        QImage image;
        LoadSystemBitmap(image, QStringLiteral("busy.bmp"));
        if (!image.isNull())
            FImage1->setPixmap(QPixmap::fromImage(image));
    } catch (const std::exception&) {
    }
}

void TfrmProgress::ShowWaiting(const QString& text) {
    const bool waiting = !text.isEmpty();
    FWaitingText->setText(text);
    FWaitingText->setVisible(waiting);
    FCancel->setVisible(waiting);
    FCancel->setEnabled(true);
    // Each call starts a new wait, so an earlier press of Cancel is forgotten.
    FCancelled = false;
    // One-pixel black frame around the panel, as without the text.
    const int height = waiting ? 136 : 76;
    // The panel grows from 76 to 136 pixels for the text and button; the window is two pixels
    // larger each way, 322 x 138.
    FPanel->setGeometry(1, 1, 320, height);
    setFixedSize(322, height + 2);
    if (waiting) {
        FCancel->setFocus();
        // A range of 0 to 0 makes Qt draw a busy bar without a percentage.
        FProgressBar->setRange(0, 0);
    } else {
        FProgressBar->setRange(0, 100);
    }
}

void TfrmProgress::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // One pass of pending events, so the window is painted before the caller's work goes on.
    QCoreApplication::processEvents();
}

TfrmProgress* ProgressWindow() { return Instance(); }

bool ProgressRunning() { return Instance() || Pending().Running; }

void SetProgressShowDelay(int milliseconds) { ShowDelay() = std::max(0, milliseconds); }

int ProgressShowDelay() { return ShowDelay(); }

void ShowProgress(const QString& aCaption) {
    TPendingProgress& pending = Pending();
    // A nested call returns before touching the cursor or the clock, so the delay counts from the
    // first call.
    if (Instance() || pending.Running)
        return;
    pending.Running = true;
    pending.Caption = aCaption;
    pending.Value = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pending.Clock.start();
    if (ShowDelay() == 0) {
        ShowPendingWindow();
        return;
    }
    // Needed only while the window is delayed; with no delay, ShowPendingWindow has already
    // disabled the other windows.
    pending.Blocker = std::make_unique<TInputBlocker>();
    qApp->installEventFilter(pending.Blocker.get());
}

void SetProgress(int value) {
    if (Instance()) {
        Instance()->ProgressBar()->setValue(value);
        return;
    }
    TPendingProgress& pending = Pending();
    if (!pending.Running)
        return;
    // Kept so that the window opens with the latest value. No timer watches the delay: it is
    // checked only here, so work that never reports stays without a window.
    pending.Value = value;
    if (pending.Clock.elapsed() >= ShowDelay())
        ShowPendingWindow();
}

void HideProgress() {
    // Calls are not counted: one HideProgress ends the operation, however often ShowProgress was
    // called.
    EndPending();
    if (TfrmProgress* window = Instance()) {
        // The list holds QPointers, which turn null when a window is deleted during the operation,
        // hence the test.
        for (const auto& w : window->WindowList)
            if (w)
                w->setEnabled(true);
        // Each paints what it shows now, once the caller's work lets the events through.
        for (const auto& w : window->PausedPainting)
            if (w)
                w->setUpdatesEnabled(true);
        window->close();
        Instance() = nullptr;
        delete window;
    }
    // Override cursors form a stack, and this empties it, including cursors set outside this
    // operation.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Both flags are read before ShowProgress runs in the body, since it would itself make an
// operation running and set a cursor.
TScopedWaitProgress::TScopedWaitProgress(const QString& caption, const QString& waitingFor)
    : FWaitingFor(waitingFor), FOwn(!ProgressRunning()), FHadCursor(QApplication::overrideCursor() != nullptr) {
    if (FOwn)
        ShowProgress(caption);
    Prepare();
}

TScopedWaitProgress::~TScopedWaitProgress() {
    // A borrowed window loses the text and Cancel and gets its 0 to 100 range back; the operation
    // itself goes on.
    if (!FOwn) {
        if (TfrmProgress* window = ProgressWindow())
            window->ShowWaiting(QString());
        return;
    }
    HideProgress();
    // The busy cursor of the work around this wait stays for that work.
    if (FHadCursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

// Once the window is there: the text, Cancel, and the windows painting again.
void TScopedWaitProgress::Prepare() {
    TfrmProgress* window = ProgressWindow();
    // Runs its work once per wait. Repeating ShowWaiting on each report would clear a press of
    // Cancel before Answer() could see it. Without a window yet, the next Answer() tries again.
    if (FPrepared || !window)
        return;
    FPrepared = true;
    window->ShowWaiting(FWaitingFor);
    // In a borrowed window the list belongs to the surrounding operation, whose windows stay
    // paused until HideProgress.
    if (FOwn) {
        for (const auto& w : window->PausedPainting)
            if (w)
                w->setUpdatesEnabled(true);
        window->PausedPainting.clear();
    }
}

bool TScopedWaitProgress::Answer(qint64 done, qint64 total) {
    if (!ProgressWindow())
        SetProgress(0);  // the first report after the show delay shows the window
    Prepare();
    if (TfrmProgress* window = ProgressWindow()) {
        QProgressBar* bar = window->ProgressBar();
        if (total > 0) {
            bar->setRange(0, 100);
            // Whole percent, rounded down: 3 of 8 gives 37. The clamp keeps 9 of 8, which is 112,
            // at 100.
            bar->setValue(int(std::clamp<qint64>(done * 100 / total, 0, 100)));
        } else {
            bar->setRange(0, 0);
        }
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Fetched again, since a handler run by processEvents may have ended the operation and deleted
    // the window. With no window the answer is true, so the work continues.
    const TfrmProgress* window = ProgressWindow();
    return !(window && window->Cancelled());
}

}  // namespace orvane
