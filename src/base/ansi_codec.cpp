/*
 * Converts between Windows-1252 bytes and UTF-16 text, one byte to one code unit in both
 * directions. Both functions share one table for 0x80 to 0x9F and pass the other codes through, so
 * bytes decoded and encoded again come back the same.
 */
#include "base/ansi_codec.h"

#include <array>

namespace orvane {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString AnsiToString(const QByteArray& bytes) {
    QString result;
    result.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<uint8_t>(bytes[i]);
        result[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return result;
}

std::optional<QByteArray> StringToAnsi(const QString& s) {
    QByteArray result;
    result.reserve(s.size());
    for (const QChar ch : s) {
        const char16_t c = ch.unicode();
        // U+0080 to U+009F go to the table search, as just five of them stand there: U+0081 gives
        // 0x81, U+0080 gives nothing.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            result.append(static_cast<char>(c));
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == c)
                found = i;
        if (found < 0)
            return std::nullopt;
        result.append(static_cast<char>(0x80 + found));
    }
    return result;
}

}  // namespace orvane
