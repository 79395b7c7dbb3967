/*
 * Moves an official's data between the record and a plain value struct: read, check, then write
 * back and save. The write does not repeat the check, so the caller has to run it first.
 */
#include "editors/people/official_properties.h"

#include "model/people/official.h"

namespace orvane::editors {

const char* const kOfficialNameMessage = "Please enter a name for this official.";

TOfficialPropertiesValues OfficialPropertiesFrom(const TOfficial& o) {
    // Positional initialisation: the order must follow the struct's fields, because swapped phone
    // strings would still compile.
    return {o.Name(), o.PhoneHome, o.PhoneOffice, o.Mobile, o.Email};
}

std::optional<TFieldError<TOfficialField>> ValidateOfficialProperties(const TOfficialPropertiesValues& v) {
    if (v.Name.trimmed().isEmpty())
        return TFieldError<TOfficialField>{QString::fromLatin1(kOfficialNameMessage), TOfficialField::Name};
    return std::nullopt;
}

void ApplyOfficialProperties(const TOfficialPropertiesValues& v, TOfficial& o) {
    o.SetName(v.Name);
    o.PhoneHome = v.PhoneHome;
    o.PhoneOffice = v.PhoneOffice;
    o.Mobile = v.Mobile;
    o.Email = v.Email;
    o.Save();
}

}  // namespace orvane::editors
