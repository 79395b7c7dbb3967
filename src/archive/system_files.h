// Reading lists and pictures from the system archive beside the program, and small file, archive
// and telephone-number helpers used across the program.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvane {

// The member's text as lines (a byte-order mark selects UTF-8 or UTF-16, otherwise the ANSI code
// page); a missing member gives an empty list. A missing system archive raises.
void LoadSystemList(QStringList& AList, const QString& AMemberName);
// The member's bytes (a picture is decoded by the caller); a missing member gives no bytes.
void LoadSystemBitmap(QByteArray& ABytes, const QString& AMemberName);
// Copies a whole file in blocks of 1 MB; an existing destination is emptied first.
void CopyFileStream(const QString& ASourceName, const QString& ADestName);
QString GetApplicationTitle();
// The folder part unchanged and the file-name part without " ' * / ; < = > \ |.
QString CleanFileName(const QString& AFileName);
// Decodes every member into memory and compares its length with the member's size.
bool CheckArchive(const QString& AFilename);
// "+" becomes "00", a national "(0" after it is dropped, only digits are kept, and a leading
// national "0" becomes "00" + the configured country code.
QString NormalizePhoneNumber(const QString& APhone);
constexpr int GetLanguageID() { return 1; }

// Lines of a text file's bytes as the system's lists read them.
QStringList DecodeTextLines(const QByteArray& ABytes);

}  // namespace orvane
