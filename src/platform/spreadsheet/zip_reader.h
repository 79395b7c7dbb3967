// Reads the members of a zip file (as .xlsx workbooks are) through zlib: the central directory is read
// once, and a member is inflated piece by piece as it is read, so that a large member is never held
// whole. Stored and deflated members; no zip64, no encryption.
#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvane {

class TZipReader {
public:
    // False when the file is no readable zip.
    bool Open(const QString& fileName);
    // The member of that name (letter case ignored), opened for reading; none when there is none or it
    // cannot be read. It never gives more bytes than its unpacked size below.
    std::unique_ptr<QIODevice> OpenMember(const QString& name);
    // The bytes the member of that name unpacks to, as the directory says (reading stops there); -1
    // when there is none.
    qint64 MemberSize(const QString& name) const;
    // The members' names in the directory's order.
    QStringList MemberNames() const;

private:
    struct TMember {
        QString Name;
        quint16 Method = 0;
        quint32 CompressedSize = 0;
        quint32 Size = 0;
        quint32 LocalHeader = 0;
    };
    const TMember* Find(const QString& name) const;
    QString FFileName;
    std::vector<TMember> FMembers;
};

}  // namespace orvane
