#include "reports/preview_rules.h"

namespace orvane::reports {

int GotoPageNumber(const QString& answer, int pageCount) {
    bool ok = false;
    const int page = answer.trimmed().toInt(&ok);
    return ok && page >= 1 && page <= pageCount ? page : 1;
}

QString PageInfoText(int page, int pageCount) {
    return QStringLiteral("Page %1 of %2").arg(page).arg(pageCount);
}

QString TPreviewProgress::Report(int percent) {
    if (percent <= 0 || percent >= 100) {
        FLastShown = 0;
        return QStringLiteral("");
    }
    if (percent < FLastShown + 5)
        return QString();
    FLastShown = percent;
    return QString::number(percent) + QLatin1Char('%');
}

}  // namespace orvane::reports
