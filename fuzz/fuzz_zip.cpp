// Reads a zip file as the workbook reader does: the directory, then every member it names (the
// first 64), each read to its end in small pieces. A member may never give more bytes
// than the directory says it unpacks to.
#include "platform/spreadsheet/zip_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void ReadMember(orvane::TZipReader& zip, const QString& name) {
    const qint64 size = zip.MemberSize(name);
    std::unique_ptr<QIODevice> member = zip.OpenMember(name);
    if (!member)
        return;
    if (size < 0)
        std::abort();  // opened without a directory entry
    char buffer[4096];
    qint64 total = 0;
    for (;;) {
        const qint64 n = member->read(buffer, sizeof buffer);
        if (n <= 0)
            break;
        total += n;
        if (total > size)
            std::abort();  // more than the member unpacks to
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir root;
    const QString name = root.filePath(QStringLiteral("fuzz.zip"));
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
            std::abort();
    }
    orvane::TZipReader zip;
    if (!zip.Open(name))
        return 0;
    const QStringList names = zip.MemberNames();
    for (qsizetype i = 0; i < names.size() && i < 64; ++i)
        ReadMember(zip, names[i]);
    ReadMember(zip, QStringLiteral("no such member"));
    return 0;
}
