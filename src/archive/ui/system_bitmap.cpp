#include "archive/ui/system_bitmap.h"

#include "archive/system_files.h"

namespace orvane {

void LoadSystemBitmap(QImage& ABitmap, const QString& AMemberName) {
    QByteArray bytes;
    LoadSystemBitmap(bytes, AMemberName);
    ABitmap = QImage();
    if (!bytes.isEmpty())
        ABitmap.loadFromData(bytes);
}

}  // namespace orvane
