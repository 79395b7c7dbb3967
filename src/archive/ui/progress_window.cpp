#include "archive/ui/progress_window.h"

#include "archive/ui/system_bitmap.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace orvane {

namespace {

TfrmProgress*& Instance() {
    static TfrmProgress* window = nullptr;
    return window;
}

}  // namespace

TfrmProgress::TfrmProgress(const QString& ACaption) : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(ACaption);
    setFixedSize(322, 78);  // 320 x 76 inside a one-pixel black frame
    setStyleSheet(QStringLiteral("#frmProgress { background: black; }"));
    auto* panel = new QWidget(this);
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

void TfrmProgress::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // One pass of pending events, so the window is painted before the caller's work goes on.
    QCoreApplication::processEvents();
}

TfrmProgress* ProgressWindow() { return Instance(); }

void ShowProgress(const QString& ACaption) {
    if (Instance())
        return;
    auto* window = new TfrmProgress(ACaption);
    QWidget* main = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != window && w->isVisible() && w->isEnabled()) {
            w->setEnabled(false);
            window->WindowList.emplace_back(w);
        }
    }
    const QRect area = main ? main->frameGeometry()
                            : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect());
    if (area.isValid())
        window->move(area.center() - window->rect().center());
    Instance() = window;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window->show();
}

void SetProgress(int Value) {
    if (Instance())
        Instance()->ProgressBar()->setValue(Value);
}

void HideProgress() {
    if (TfrmProgress* window = Instance()) {
        for (const auto& w : window->WindowList)
            if (w)
                w->setEnabled(true);
        window->close();
        Instance() = nullptr;
        delete window;
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

}  // namespace orvane
