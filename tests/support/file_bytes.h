// A file's bytes as the tests read and write them, in one line where a QFile would take four. A
// missing or unreadable file reads as no bytes, as a file the code under test never wrote: a test
// that must tell a missing file from an empty one asks QFile::exists as well.
#pragma once

#include <QByteArray>
#include <QString>

namespace orvane::test_support {

// The whole file; empty when it is missing or cannot be read.
QByteArray FileBytes(const QString& fileName);
// Makes the file (or empties it) and writes the bytes. A file that cannot be written fails the test,
// naming the file, and gives false, for a test that cannot go on without it to assert.
bool WriteFileBytes(const QString& fileName, const QByteArray& bytes);

} // namespace orvane::test_support
