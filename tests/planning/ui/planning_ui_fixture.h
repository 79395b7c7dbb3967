// Pictures of the planning views go to pictures/planning under the build folder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

namespace orvane {

inline void SavePicture(const QImage& picture, const QString& name) {
    const QString dir = QStringLiteral(BKW_PICTURE_DIR);
    QDir().mkpath(dir);
    EXPECT_TRUE(picture.save(dir + name)) << name.toStdString();
}

}  // namespace orvane
