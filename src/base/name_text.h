// Name texts: capitalising of names and stripping of diacritics for accent-free comparison.
#pragma once

#include <QString>

namespace orvane {

// Every character that directly follows a letter in lower case, every other one in upper case:
// "van der BERG-smith" gives "Van Der Berg-Smith".
QString CapitalizeName(const QString& text);

// The text without its combining marks (decompose, drop the non-spacing marks, compose):
// "Gómez Müller" gives "Gomez Muller".
QString RemoveDiacritics(const QString& text);

}  // namespace orvane
