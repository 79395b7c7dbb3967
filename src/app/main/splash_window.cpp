/*
 * Paints the version text on a bitmap from the system archive, or on a plain picture when the
 * bitmap cannot be had.
 */
#include "app/main/splash_window.h"

#include "archive/program_folder.h"
#include "archive/ui/system_bitmap.h"
#include "shell/version_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <exception>

namespace orvane {

QPixmap TfrmSplash::SplashPicture() {
    QImage image;
    try {
        LoadSystemBitmap(image, QStringLiteral("splash.bmp"));
    } catch (const std::exception&) {
        // Drops anything a failed load left behind, so that the null test below covers both an
        // exception and an empty result.
        image = QImage();
    }
    if (image.isNull()) {
        image = QImage(400, 300, QImage::Format_RGB32);
        image.fill(QColor(230, 235, 240));
    }
    QPixmap picture = QPixmap::fromImage(image);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setPointSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // A QRect made from two points includes both corners, so the text gets 234 by 21 pixels,
    // inside the 400 by 300 substitute.
    painter.drawText(QRect(QPoint(9, 260), QPoint(242, 280)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     SplashVersionText());
    return picture;
}

TfrmSplash::TfrmSplash() {
    // Must precede SplashPicture, which loads its bitmap from the archive in this folder.
    SetProgramFolder(QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/'));
    setPixmap(SplashPicture());
}

}  // namespace orvane
