/*
 * Both functions work on UCS-4 code points instead of UTF-16 units, so a character stored as a
 * surrogate pair is handled as one.
 */
#include "base/name_text.h"

#include <QChar>
#include <QList>

namespace orvane {

QString CapitalizeName(const QString& text) {
    QList<uint> codes = text.toUcs4();
    bool afterLetter = false;
    for (uint& code : codes) {
        const char32_t c = code;
        const bool isLetter = QChar::isLetter(c);
        code = afterLetter ? QChar::toLower(c) : QChar::toUpper(c);
        // Any non-letter resets the flag, so the letter after it is raised: "o'neil" becomes
        // "O'Neil".
        afterLetter = isLetter;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
}

QString RemoveDiacritics(const QString& text) {
    const QList<uint> decomposed = text.normalized(QString::NormalizationForm_D).toUcs4();
    QList<uint> kept;
    kept.reserve(decomposed.size());
    for (uint code : decomposed)
        if (QChar::category(char32_t(code)) != QChar::Mark_NonSpacing) kept.append(code);
    // Composing again rejoins what decomposition split without a non-spacing mark, such as Hangul
    // syllables.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size())
        .normalized(QString::NormalizationForm_C);
}

}  // namespace orvane
