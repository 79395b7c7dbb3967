#include "editors/people/typed_values.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace orvane::editors {

namespace {

// The locale's short date format with its year written in four digits.
QString FourDigitYearFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

}  // namespace

QString ShortDateText(TDateTime value) {
    if (value.Value == 0)
        return {};
    return QLocale().toString(value.ToQDate(), FourDigitYearFormat());
}

std::optional<TDateTime> ReadShortDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QLocale locale;
    const QString four = FourDigitYearFormat();
    QString loose = four;  // days and months of one digit too
    loose.replace(QLatin1String("dd"), QLatin1String("d")).replace(QLatin1String("MM"), QLatin1String("M"));
    QDate date;
    for (const QString& format : {four, loose}) {
        if (!date.isValid())
            date = locale.toDate(t, format);
    }
    for (QString format : {four, loose}) {
        if (date.isValid())
            break;
        format.replace(QLatin1String("yyyy"), QLatin1String("yy"));
        date = locale.toDate(t, format);
        // Qt reads two digits as a year of the 1900s; the dialog takes them in this century and lets
        // the record's writer move a year that lies ahead back by a hundred years.
        if (date.isValid() && date.year() < 2000)
            date = date.addYears(100);
    }
    if (!date.isValid())
        date = QDate::fromString(t, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return TDateTime::FromQDate(date);
}

std::optional<TDateTime> ReadTime(const QString& text) {
    const QString t = text.trimmed();
    static const QRegularExpression hhnn(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const auto m = hhnn.match(t);
    QTime time;
    if (m.hasMatch())
        time = QTime(m.captured(1).toInt(), m.captured(2).toInt());
    if (!time.isValid())
        time = QLocale().toTime(t, QLocale::ShortFormat);
    if (!time.isValid())
        return std::nullopt;
    return TDateTime::FromQTime(time);
}

QString AmountText(TMoney amount) {
    return QLocale().toString(amount.ToDouble(), 'f', 2);
}

std::optional<TMoney> ReadAmount(const QString& text) {
    QString t = text.trimmed();
    const QLocale locale;
    bool ok = false;
    double value = locale.toDouble(t, &ok);
    if (!ok)
        value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e12)
        return std::nullopt;
    return TMoney::FromDouble(value);
}

}  // namespace orvane::editors
