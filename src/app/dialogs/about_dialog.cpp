/*
 * Builds the about dialog: the splash picture fills it as the background and two lines of text lie
 * near its bottom edge. A picture that cannot be loaded only costs the background, and the dialog
 * is then 400 by 300.
 */
#include "app/dialogs/about_dialog.h"

#include "app/dialogs/user_dialogs.h"
#include "archive/ui/system_bitmap.h"

#include <QLabel>
#include <QMouseEvent>

#include <exception>

namespace orvane {

TfrmAbout::TfrmAbout(QWidget* parent, const TFixedVersionRecord& version) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About %1").arg(ApplicationTitle()));
    QImage picture;
    try {
        LoadSystemBitmap(picture, QStringLiteral("splash.bmp"));
    } catch (const std::exception&) {
        picture = QImage();
    }
    auto* image = new QLabel(this);
    if (!picture.isNull()) {
        image->setPixmap(QPixmap::fromImage(picture));
        image->resize(picture.size());
        setFixedSize(picture.size());
    } else {
        setFixedSize(400, 300);
    }
    // Created after the picture, so both lines are drawn above it.
    lblVersion = new QLabel(AboutVersionText(version), this);
    lblSecondLine = new QLabel(QStringLiteral("Tournament planning for team sports"), this);
    for (QLabel* label : {lblVersion, lblSecondLine})
        label->setAttribute(Qt::WA_TranslucentBackground);
    // Counted from height(), so the size must be fixed before: at 300 high the lines start at 254
    // and 274.
    lblVersion->setGeometry(9, height() - 46, width() - 18, 18);
    lblSecondLine->setGeometry(9, height() - 26, width() - 18, 18);
}

}  // namespace orvane
