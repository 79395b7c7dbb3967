// The one small borderless progress window of long operations: a busy picture and a bar; while it
// is shown the other windows are disabled and the busy cursor is set.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>
#include <vector>

namespace orvane {

class TfrmProgress : public QWidget {
    Q_OBJECT
public:
    explicit TfrmProgress(const QString& ACaption);

    QLabel* Image1() const { return FImage1; }
    QProgressBar* ProgressBar() const { return FProgressBar; }
    std::vector<QPointer<QWidget>> WindowList;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* FImage1;
    QProgressBar* FProgressBar;
};

// Shows the window unless it is already shown (the first caption stays).
void ShowProgress(const QString& ACaption);
// Sets the bar to Value (0..100) while the window is shown.
void SetProgress(int Value);
// Closes the window, enables the windows it disabled and always restores the default cursor.
void HideProgress();
// The shown window, or nullptr.
TfrmProgress* ProgressWindow();

}  // namespace orvane
