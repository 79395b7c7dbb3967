// The frame every property dialog shares: its pages above, and "OK" (default: stores and closes only
// when storing succeeds), "Cancel" (closes without storing) and "Apply" (stores and stays open) below,
// with optional previous and next buttons that Page Up and Page Down press as well.
#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;
class QWidget;

namespace orvane {
class TMessageSink;
}

namespace orvane::editors {

class TPropertiesFrame : public QDialog {
    Q_OBJECT
public:
    // Stores the controls' values; false (and nothing written) when a check refuses them.
    virtual bool Store() = 0;

    QTabWidget* Pages;
    QPushButton* btnPrevious = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnApply;

protected:
    TPropertiesFrame(const QString& caption, TMessageSink& messages, bool withNavigation, QWidget* parent);
    // A new page with a form layout; returns the page.
    QWidget* AddPage(const QString& caption);
    // Shows the error as an error box and gives the control the focus on its page.
    void ShowFieldError(const QString& text, QWidget* control);
    // Called by the previous and next buttons with -1 and 1.
    virtual void Navigate(int step) { (void)step; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    TMessageSink& FMessages;

private:
    bool StoreReportingFailure();
    void NavigateReportingFailure(int step);
};

}  // namespace orvane::editors
