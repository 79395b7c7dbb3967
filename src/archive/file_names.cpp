#include "archive/file_names.h"

namespace orvane {

QString CleanFileName(const QString& AFileName) {
    const qsizetype slash = AFileName.lastIndexOf(QLatin1Char('/'));
    QString name = AFileName.mid(slash + 1);
    static const QString removed = QStringLiteral("\"'*/;<=>\\|");
    name.removeIf([](QChar c) { return removed.contains(c); });
    return AFileName.left(slash + 1) + name;
}

}  // namespace orvane
