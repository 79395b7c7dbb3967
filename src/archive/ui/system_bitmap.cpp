/*
 * Loads a system archive member through the byte overload and lets Qt decode it.
 */
#include "archive/ui/system_bitmap.h"

#include "archive/system_files.h"

namespace orvane {

void LoadSystemBitmap(QImage& aBitmap, const QString& aMemberName) {
    QByteArray bytes;
    LoadSystemBitmap(bytes, aMemberName);
    // Cleared first, so a missing member leaves no earlier picture behind.
    aBitmap = QImage();
    if (!bytes.isEmpty())
        aBitmap.loadFromData(bytes);
}

}  // namespace orvane
