// A member of a zip file (a written workbook) as text, read with the system's unzip apart from the
// program's own zip reader. Null when unzip cannot be run, for the test to skip; empty when the file
// holds no such member.
#pragma once

#include <QString>

namespace orvane::test_support {

QString UnzippedMember(const QString& zipFileName, const QString& member);

} // namespace orvane::test_support
