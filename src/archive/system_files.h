// Reading lists and pictures from the system archive beside the program (program_folder.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvane {

// The member's text as lines (a byte-order mark selects UTF-8 or UTF-16, otherwise the ANSI code
// page); a missing member gives an empty list. A missing system archive raises.
void LoadSystemList(QStringList& aList, const QString& aMemberName);
// The member's bytes (a picture is decoded by the caller); a missing member gives no bytes.
void LoadSystemBitmap(QByteArray& aBytes, const QString& aMemberName);

// Lines of a text file's bytes as the system's lists read them.
QStringList DecodeTextLines(const QByteArray& aBytes);

}  // namespace orvane
