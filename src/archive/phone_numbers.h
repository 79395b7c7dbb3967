// Telephone numbers as the text messages are sent to them: digits only, in the international form
// with the configured country code (program_folder.h).
#pragma once

#include <QString>

namespace orvane {

// "+" becomes "00", a national "(0" after it is dropped, only digits are kept, and a leading
// national "0" becomes "00" + the configured country code.
QString NormalizePhoneNumber(const QString& aPhone);

}  // namespace orvane
