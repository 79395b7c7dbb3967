// Pictures from the system archive as images.
#pragma once

#include <QImage>
#include <QString>

namespace orvane {

// A missing member, or bytes that are no picture, give a null image.
void LoadSystemBitmap(QImage& aBitmap, const QString& aMemberName);

}  // namespace orvane
