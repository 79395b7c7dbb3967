/*
 * Compares, folds and trims text by character code, changing the case of ASCII letters only.
 */
#include "base/ascii_text.h"

#include <algorithm>

namespace orvane {

namespace {
char16_t FoldAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }
}  // namespace

// Folding to lower case decides where the characters between Z and a sort: "_" (95) comes before
// "a" and "A" (both 97).
int CompareTextAscii(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = FoldAscii(a[i].unicode()), cb = FoldAscii(b[i].unicode());
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// trimmed() strips Unicode white space, so a lone U+00A0 is blank here, while TrimText keeps it.
bool IsBlankText(const QString& text) { return text.trimmed().isEmpty(); }

QString TrimText(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

QString AsciiUpper(QString text) {
    for (QChar& c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return text;
}

}  // namespace orvane
