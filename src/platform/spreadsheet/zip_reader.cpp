/*
 * Finds a zip's members through its central directory and gives the data of one member as a
 * sequential device. Open comes first and keeps only the file name and the directory's entries;
 * OpenMember then looks up an entry, locates the data through the member's local header and builds
 * a device with a file handle of its own. Devices therefore do not disturb one another or need the
 * reader to live on. Damage inside the data shows as a failed read, not at opening.
 */
#include "platform/spreadsheet/zip_reader.h"

#include <zlib.h>

#include <QtEndian>

#include <cstring>

namespace orvane {

namespace {

quint16 U16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 U32(const char* p) { return qFromLittleEndian<quint32>(p); }

// One member's data, inflated (or copied, when stored) as it is read.
class TMemberDevice : public QIODevice {
public:
    TMemberDevice(const QString& fileName, qint64 dataOffset, quint32 compressedSize, quint32 size, bool deflated)
        : FFile(fileName), FLeft(compressedSize), FSize(size), FDeflated(deflated) {
        FOk = FFile.open(QIODevice::ReadOnly) && FFile.seek(dataOffset);
        if (FOk && FDeflated) {
            std::memset(&FStream, 0, sizeof FStream);
            // Negative window bits mean raw deflate data, as zip members hold it, without zlib's
            // header and checksum.
            FOk = inflateInit2(&FStream, -MAX_WBITS) == Z_OK;
            FInflating = FOk;
        }
        if (FOk)
            open(QIODevice::ReadOnly);
    }
    ~TMemberDevice() override {
        if (FInflating)
            inflateEnd(&FStream);
    }
    bool Ok() const { return FOk; }
    bool isSequential() const override { return true; }
    // Both tests are needed: FDone is set while the last bytes may still wait in QIODevice's
    // buffer, and that buffer can be empty while more data is to come.
    bool atEnd() const override { return FDone && QIODevice::atEnd(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (FDone || maxSize <= 0)
            return FFailed ? -1 : 0;
        if (!FDeflated) {
            // The bound of FLeft keeps the read out of whatever follows this member in the zip.
            const qint64 n = FFile.read(data, std::min<qint64>(maxSize, FLeft));
            if (n <= 0)
                return Fail();
            FLeft -= static_cast<quint32>(n);
            FDone = FLeft == 0;
            return n;
        }
        FStream.next_out = reinterpret_cast<Bytef*>(data);
        // At most 1 MiB a call, which also fits the 64-bit size into zlib's uInt; a caller wanting
        // more reads again.
        FStream.avail_out = static_cast<uInt>(std::min<qint64>(maxSize, 1 << 20));
        while (FStream.avail_out > 0 && !FDone) {
            if (FStream.avail_in == 0) {
                if (FLeft == 0)
                    return Fail();
                const qint64 n = FFile.read(FBuffer, std::min<qint64>(sizeof FBuffer, FLeft));
                if (n <= 0)
                    return Fail();
                FLeft -= static_cast<quint32>(n);
                FStream.next_in = reinterpret_cast<Bytef*>(FBuffer);
                FStream.avail_in = static_cast<uInt>(n);
            }
            const int status = inflate(&FStream, Z_NO_FLUSH);
            if (status == Z_STREAM_END)
                FDone = true;
            else if (status != Z_OK && status != Z_BUF_ERROR)
                return Fail();
            // Stops data that unpacks to more than the directory declares; with -1 returned, this
            // call's bytes are not handed out either.
            if (FStream.total_out > FSize)
                return Fail();
            if (status == Z_BUF_ERROR && FStream.avail_in == 0 && FLeft == 0)
                return Fail();
        }
        return static_cast<qint64>(reinterpret_cast<char*>(FStream.next_out) - data);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // FDone makes later readData calls return at once, and FFailed makes them return -1 instead of
    // the 0 of a finished member.
    qint64 Fail() {
        FFailed = true;
        FDone = true;
        setErrorString(QStringLiteral("The zip member is damaged."));
        return -1;
    }
    QFile FFile;
    quint32 FLeft;
    quint32 FSize;
    bool FDeflated;
    bool FOk = false;
    bool FInflating = false;
    bool FDone = false;
    bool FFailed = false;
    z_stream FStream{};
    char FBuffer[64 * 1024];
};

}  // namespace

bool TZipReader::Open(const QString& fileName) {
    FFileName = fileName;
    FMembers.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < 22)
        return false;
    // The end record sits in the last 22 bytes plus a comment of at most 65535.
    const qint64 tail = std::min<qint64>(size, 22 + 65535);
    if (!file.seek(size - tail))
        return false;
    const QByteArray end = file.read(tail);
    qsizetype at = -1;
    // Searched backwards so that the last signature wins over the same four bytes earlier in the
    // data; starting 22 bytes from the end keeps the record's fixed fields inside the buffer.
    for (qsizetype i = end.size() - 22; i >= 0; --i)
        if (U32(end.constData() + i) == 0x06054b50) {
            at = i;
            break;
        }
    if (at < 0)
        return false;
    const char* e = end.constData() + at;
    const quint16 count = U16(e + 10);
    const quint32 directorySize = U32(e + 12);
    const quint32 directoryOffset = U32(e + 16);
    // Added in 64 bits, as the sum of two 32-bit values could wrap, and checked first so that a
    // false size never asks for more than the file's length.
    if (static_cast<qint64>(directoryOffset) + directorySize > size || !file.seek(directoryOffset))
        return false;
    const QByteArray directory = file.read(directorySize);
    if (directory.size() != static_cast<qsizetype>(directorySize))
        return false;
    qsizetype p = 0;
    // An entry is 46 fixed bytes, then name, extra field and comment: with the 15-byte name
    // xl/workbook.xml and nothing else, the next one starts 61 bytes on.
    for (int i = 0; i < count; ++i) {
        if (p + 46 > directory.size() || U32(directory.constData() + p) != 0x02014b50)
            return false;
        const char* d = directory.constData() + p;
        TMember m;
        m.Method = U16(d + 10);
        m.CompressedSize = U32(d + 20);
        m.Size = U32(d + 24);
        const quint16 nameLength = U16(d + 28);
        const quint16 extraLength = U16(d + 30);
        const quint16 commentLength = U16(d + 32);
        m.LocalHeader = U32(d + 42);
        if (p + 46 + nameLength > directory.size())
            return false;
        m.Name = QString::fromUtf8(d + 46, nameLength);
        FMembers.push_back(std::move(m));
        p += 46 + nameLength + extraLength + commentLength;
    }
    return true;
}

// Of duplicate names the first in the directory wins, for size and data alike. The pointer leads
// into FMembers, so it holds only until the next Open.
const TZipReader::TMember* TZipReader::Find(const QString& name) const {
    for (const TMember& m : FMembers)
        if (m.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

qint64 TZipReader::MemberSize(const QString& name) const {
    const TMember* m = Find(name);
    if (!m)
        return -1;
    // A stored member gives its stored bytes, whatever its unpacked size says.
    return m->Method == 0 ? std::max(m->Size, m->CompressedSize) : m->Size;
}

QStringList TZipReader::MemberNames() const {
    QStringList names;
    for (const TMember& m : FMembers)
        names << m.Name;
    return names;
}

std::unique_ptr<QIODevice> TZipReader::OpenMember(const QString& name) {
    if (const TMember* found = Find(name)) {
        const TMember& m = *found;
        // Method 0 is stored and 8 deflated; a size of all ones marks a zip64 entry.
        if ((m.Method != 0 && m.Method != 8) || m.CompressedSize == 0xFFFFFFFFu || m.Size == 0xFFFFFFFFu)
            return nullptr;
        QFile file(FFileName);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m.LocalHeader))
            return nullptr;
        const QByteArray header = file.read(30);
        if (header.size() != 30 || U32(header.constData()) != 0x04034b50)
            return nullptr;
        // The lengths come from the local header because its extra field may differ from the
        // directory's. A header at 100 with a 15-byte name and no extra field puts the data at
        // 145.
        const qint64 data = static_cast<qint64>(m.LocalHeader) + 30 + U16(header.constData() + 26) +
                            U16(header.constData() + 28);
        if (data + m.CompressedSize > file.size())
            return nullptr;
        auto device = std::make_unique<TMemberDevice>(FFileName, data, m.CompressedSize, m.Size, m.Method == 8);
        if (!device->Ok())
            return nullptr;
        return device;
    }
    return nullptr;
}

}  // namespace orvane
