// The one small borderless progress window of long operations: a busy picture and a bar; while the
// operation runs the other windows are disabled and the busy cursor is set.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <vector>

namespace orvane {

class TfrmProgress : public QWidget {
    Q_OBJECT
public:
    explicit TfrmProgress(const QString& aCaption);

    QLabel* Image1() const { return FImage1; }
    QProgressBar* ProgressBar() const { return FProgressBar; }
    // What a waiting operation waits for, and its Cancel; both hidden unless it waits.
    QLabel* WaitingText() const { return FWaitingText; }
    QPushButton* CancelButton() const { return FCancel; }
    // Shows the text and Cancel under the bar (an empty text hides both again); Cancel pressed since.
    void ShowWaiting(const QString& text);
    bool Cancelled() const { return FCancelled; }
    std::vector<QPointer<QWidget>> WindowList;
    // Those of them that paint nothing until the window closes: disabled, they take no input, but
    // look as they did (repainting a whole main window in its disabled look, under the window and
    // before the work, would cost the work a large part of its time).
    std::vector<QPointer<QWidget>> PausedPainting;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* FPanel;
    QLabel* FImage1;
    QProgressBar* FProgressBar;
    QLabel* FWaitingText;
    QPushButton* FCancel;
    bool FCancelled = false;
};

// Starts a long operation unless one runs (the first caption stays): the busy cursor is set and the
// windows take no input from now on; the window itself appears, and disables the other windows, once
// the work has run for the show delay and reports its progress, so that work quicker than that shows
// none (with a delay of 0 it appears at once).
void ShowProgress(const QString& aCaption);
// Sets the bar to value (0..100); the first report after the show delay shows the window.
void SetProgress(int value);
// Ends the operation: closes the window if it appeared, enables the windows it disabled, gives the
// input back and always restores the default cursor.
void HideProgress();
// The shown window, or nullptr (also while the operation runs within its show delay).
TfrmProgress* ProgressWindow();
// True while an operation runs, its window shown or not yet.
bool ProgressRunning();

// The progress window of one operation, closed however the operation ends.
class TScopedProgress {
public:
    explicit TScopedProgress(const QString& caption) { ShowProgress(caption); }
    ~TScopedProgress() { HideProgress(); }
    TScopedProgress(const TScopedProgress&) = delete;
    TScopedProgress& operator=(const TScopedProgress&) = delete;
};

// The progress window of an operation that waits for someone else, such as a server: it says what it
// waits for and offers Cancel (Escape too), and while it waits the windows keep painting and
// answering, since waiting costs nothing. Within a running operation it lends that operation's
// window and gives it back as it was.
class TScopedWaitProgress {
public:
    TScopedWaitProgress(const QString& caption, const QString& waitingFor);
    ~TScopedWaitProgress();
    TScopedWaitProgress(const TScopedWaitProgress&) = delete;
    TScopedWaitProgress& operator=(const TScopedWaitProgress&) = delete;

    // Shows done steps of total on the bar (a busy bar while the total is unknown, 0) and lets every
    // window answer what is pending (paint, the desktop's ping, Cancel). False once Cancel was pressed.
    bool Answer(qint64 done, qint64 total);

private:
    void Prepare();

    QString FWaitingFor;
    bool FOwn;
    bool FHadCursor;
    bool FPrepared = false;
};

// The show delay of the operations started from now on, in milliseconds. The program shows the
// window at once (0); a delay leaves the window out of work quicker than it, which the benchmarks use
// to count what the window itself costs.
constexpr int kProgressShowDelay = 0;
void SetProgressShowDelay(int milliseconds);
int ProgressShowDelay();

}  // namespace orvane
