#include "controls/flag_images.h"

#include "archive/ui/system_bitmap.h"

#include <QImage>

namespace orvane {

void TFlagImages::Load() {
    FPictures.clear();
    QImage strip;
    LoadSystemBitmap(strip, QStringLiteral("flags.bmp"));
    if (strip.isNull() || strip.height() < kHeight)
        return;
    // The image list cuts the bitmap into whole pictures; a part at the right end is dropped.
    const int count = strip.width() / kWidth;
    FPictures.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        FPictures.push_back(QPixmap::fromImage(strip.copy(i * kWidth, 0, kWidth, kHeight)));
}

QPixmap TFlagImages::Picture(int index) const {
    if (index < 0 || index >= Count())
        return QPixmap();
    return FPictures[static_cast<size_t>(index)];
}

}  // namespace orvane
