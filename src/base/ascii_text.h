// Case-insensitive text comparison and case folding of the ASCII letters A to Z only, as the model's
// look-ups, sort keys and the archive's member keys do; every other character keeps its code.
#pragma once

#include <QString>

namespace orvane {

// Negative, 0 or positive, ordinal after folding A-Z to a-z.
int CompareTextAscii(const QString& a, const QString& b);
inline bool SameTextAscii(const QString& a, const QString& b) {
    return a.size() == b.size() && CompareTextAscii(a, b) == 0;
}
// The text with a-z raised to A-Z and every other character as it is.
QString AsciiUpper(QString text);
// True for a text that is empty or holds blanks only (look-ups find nothing for it).
bool IsBlankText(const QString& text);
// The text without leading and trailing blanks and control characters (code 32 and below).
QString TrimText(const QString& text);

}  // namespace orvane
