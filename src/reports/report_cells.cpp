/*
 * Gives a report text the cell type a sheet can sum and sort, trying a number first, then a date
 * or time, and falling back to plain text. An empty text returns a default cell. Number
 * recognition follows the default locale, in the pattern and in the conversion alike.
 */
#include "reports/report_cells.h"

#include "model/reference/date_display.h"

#include <QLocale>
#include <QRegularExpression>

namespace orvane::reports {

TSheetCell ReportTextCell(const QString& text) {
    TSheetCell cell;
    if (text.isEmpty())
        return cell;
    // A number written as the locale writes it, without group separators; at most 15 digits, all a
    // double holds exactly. "007" and "0612345678" are codes and telephone numbers: text.
    const QString point = QRegularExpression::escape(QLocale().decimalPoint());
    // The compiled pattern is kept for each thread and rebuilt only when the locale's decimal
    // point changes, as compiling it for each cell would be costly.
    static thread_local QString lastPoint;
    static thread_local QRegularExpression number;
    if (lastPoint != point) {
        lastPoint = point;
        number = QRegularExpression(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(?:%1([0-9]{1,6}))?$").arg(point));
    }
    const QRegularExpressionMatch match = number.match(text);
    if (match.hasMatch()) {
        bool ok = false;
        const double value = QLocale().toDouble(text, &ok);
        if (ok) {
            cell.Type = TCellType::Number;
            cell.Number = value;
            // As many zeros as decimals written: with a decimal point, 12.50 becomes 12.5 in the
            // format 0.00.
            const qsizetype decimals = match.captured(2).size();
            if (decimals > 0)
                cell.Format = QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
            return cell;
        }
    }
    const TDateTextValue date = ReadDateTimeText(text);
    switch (date.Kind) {
    case TDateTextKind::Date:
        cell.Format = QStringLiteral("dd-mm-yyyy");
        break;
    case TDateTextKind::DateTime:
        cell.Format = QStringLiteral("dd-mm-yyyy hh:mm");
        break;
    case TDateTextKind::Time:
        cell.Format = QStringLiteral("hh:mm");
        break;
    case TDateTextKind::None:
        cell.Type = TCellType::Text;
        cell.Text = text;
        return cell;
    }
    cell.Type = TCellType::Number;
    cell.Number = date.Value.Value;
    cell.IsDate = true;
    return cell;
}

}  // namespace orvane::reports
