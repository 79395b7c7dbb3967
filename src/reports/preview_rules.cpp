/*
 * Keeps page numbers inside the document and thins out progress texts, remembering between calls
 * only the last percentage shown.
 */
#include "reports/preview_rules.h"

namespace orvane::reports {

int GotoPageNumber(std::optional<int> answer, int pageCount) {
    const int page = answer.value_or(0);
    return page >= 1 && page <= pageCount ? page : 1;
}

QString PageInfoText(int page, int pageCount) {
    return QStringLiteral("Page %1 of %2").arg(page).arg(pageCount);
}

QString TPreviewProgress::Report(int percent) {
    if (percent <= 0 || percent >= 100) {
        FLastShown = 0;
        return QStringLiteral("");
    }
    // After 20% has been shown, 24 returns a null string and 25 is shown.
    if (percent < FLastShown + 5)
        return QString();
    FLastShown = percent;
    return QString::number(percent) + QLatin1Char('%');
}

}  // namespace orvane::reports
