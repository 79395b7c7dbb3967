// The syntax check of e-mail addresses that dialogs and the mail and message senders share.
#pragma once

#include <QString>

namespace orvane {

// Whether the text is a syntactically valid e-mail address: a local part of atoms joined by full stops
// (or quoted strings), the at sign, and a domain of at least two labels of letters, digits and inner
// hyphens whose last label counts at least two letters or digits. A letter or digit right after a hyphen
// is not counted in its label's length.
bool IsValidEmail(const QString& text);

}  // namespace orvane
