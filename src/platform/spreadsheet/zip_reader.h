// Reads the members of a zip file (as .xlsx workbooks are) through zlib: the central directory is read
// once, and a member is inflated piece by piece as it is read, so that a large member is never held
// whole. Stored and deflated members; no zip64, no encryption.
#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>

#include <memory>
#include <vector>

namespace orvane {

class TZipReader {
public:
    // False when the file is no readable zip.
    bool Open(const QString& fileName);
    // The member of that name (letter case ignored), opened for reading; none when there is none or it
    // cannot be read.
    std::unique_ptr<QIODevice> OpenMember(const QString& name);

private:
    struct TMember {
        QString Name;
        quint16 Method = 0;
        quint32 CompressedSize = 0;
        quint32 Size = 0;
        quint32 LocalHeader = 0;
    };
    QString FFileName;
    std::vector<TMember> FMembers;
};

}  // namespace orvane
