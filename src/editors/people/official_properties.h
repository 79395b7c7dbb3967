// The official dialog without its window: an official's name, phone numbers and e-mail address.
#pragma once

#include "editors/people/field_error.h"

#include <QString>

#include <optional>

namespace orvane {
class TOfficial;
}

namespace orvane::editors {

struct TOfficialPropertiesValues {
    QString Name;
    QString PhoneHome;
    QString PhoneOffice;
    QString Mobile;
    QString Email;  // stored as typed
};

enum class TOfficialField { Name };

TOfficialPropertiesValues OfficialPropertiesFrom(const TOfficial& official);
std::optional<TFieldError<TOfficialField>> ValidateOfficialProperties(const TOfficialPropertiesValues& values);
void ApplyOfficialProperties(const TOfficialPropertiesValues& values, TOfficial& official);

extern const char* const kOfficialNameMessage;  // "Please enter a name for this official."

}  // namespace orvane::editors
