/*
 * Reduces a typed telephone number to bare digits, turning a leading "+" or national "0" into the
 * "00" form.
 */
#include "archive/phone_numbers.h"

#include "archive/program_folder.h"

namespace orvane {

QString NormalizePhoneNumber(const QString& aPhone) {
    qsizetype begin = 0, end = aPhone.size();
    while (begin < end && aPhone[begin] <= QLatin1Char(' '))
        ++begin;
    while (end > begin && aPhone[end - 1] <= QLatin1Char(' '))
        --end;
    QString phone = aPhone.mid(begin, end - begin);
    if (phone.isEmpty())
        return phone;
    if (phone.startsWith(QLatin1Char('+'))) {
        phone = QStringLiteral("00") + phone.mid(1);
        phone.remove(QStringLiteral("(0"));
    }
    QString digits;
    for (const QChar c : phone)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    // With country code "49", "030 123" becomes "004930123". Numbers that already begin with "00",
    // and a lone "0", stay as they are.
    if (digits.size() > 1 && digits[0] == QLatin1Char('0') && digits[1] != QLatin1Char('0'))
        digits = QStringLiteral("00") + CountryCode() + digits.mid(1);
    return digits;
}

}  // namespace orvane
