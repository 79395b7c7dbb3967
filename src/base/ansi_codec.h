// The ANSI code page of the stored names and gzip texts: Windows-1252. The five unassigned bytes
// 81 8D 8F 90 9D map to U+0081 ... U+009D, as Windows converts them.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvane {

QString AnsiToString(const QByteArray& bytes);
// The 1252 form of s, or nothing when a character has no 1252 form.
std::optional<QByteArray> StringToAnsi(const QString& s);

}  // namespace orvane
