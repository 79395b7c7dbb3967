// Case-insensitive text comparison that folds only the ASCII letters A to Z, as the model's
// look-ups and sort keys do; every other character compares by its code.
#pragma once

#include <QString>

namespace orvane {

// Negative, 0 or positive, ordinal after folding A-Z to a-z.
int CompareTextAscii(const QString& A, const QString& B);
inline bool SameTextAscii(const QString& A, const QString& B) {
    return A.size() == B.size() && CompareTextAscii(A, B) == 0;
}
// True for a text that is empty or holds blanks only (look-ups find nothing for it).
bool IsBlankText(const QString& Text);

}  // namespace orvane
