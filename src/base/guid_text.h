// New identifiers as text, for records the file and the web service know by a GUID.
#pragma once

#include <QString>

namespace orvane {

// A new identifier in upper case without braces: 36 characters, groups 8-4-4-4-12.
QString NewGuidText();

}  // namespace orvane
