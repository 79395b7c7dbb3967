/*
 * Strips the unwanted characters after the last slash; without a slash the index is -1, so the
 * whole string is cleaned.
 */
#include "archive/file_names.h"

namespace orvane {

QString CleanFileName(const QString& aFileName) {
    const qsizetype slash = aFileName.lastIndexOf(QLatin1Char('/'));
    QString name = aFileName.mid(slash + 1);
    static const QString removed = QStringLiteral("\"'*/;<=>\\|");
    name.removeIf([](QChar c) { return removed.contains(c); });
    return aFileName.left(slash + 1) + name;
}

}  // namespace orvane
