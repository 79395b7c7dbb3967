// Opens an archive from part files on disk and extracts every member into files. The first byte
// picks a damage (a part left out, cut short or longer; 0 for none) so that the size checks are
// reached too; the rest is the physical archive, cut into parts when its header asks for them.
// Nothing may be written outside the extraction folder.
#include "archive/archive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

void Put(const QString& name, const char* data, qsizetype size) {
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data, size) != size)
        std::abort();
}

int32_t Int32At(const uint8_t* data) {
    int32_t v;
    std::memcpy(&v, data, 4);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir root;
    const QString in = root.filePath(QStringLiteral("in"));
    const QString out = root.filePath(QStringLiteral("out"));
    QDir(in).removeRecursively();
    QDir(out).removeRecursively();
    QDir().mkpath(in);
    QDir().mkpath(out);

    if (size < 1)
        return 0;
    const uint8_t damage = data[0];
    ++data;
    --size;
    const auto* bytes = reinterpret_cast<const char*>(data);
    const QString name = in + QStringLiteral("/fuzz.dat");
    const int32_t part = size >= 16 ? Int32At(data + 4) : -1;
    if (part > 16 && part <= 4096 && size / static_cast<size_t>(part) < 64) {
        const qsizetype m = part;
        for (qsizetype at = 0, n = 0; at < static_cast<qsizetype>(size); at += m, ++n) {
            qsizetype length = std::min<qsizetype>(m, static_cast<qsizetype>(size) - at);
            if (n > 0 && (damage & 7) == n)
                continue;  // part n left out
            if (n > 0 && (damage >> 3 & 7) == n)
                length = length / 2;  // part n cut short
            const QString file = n == 0 ? name : in + QStringLiteral("/fuzz.%1").arg(n);
            Put(file, bytes + at, length);
            if (n > 0 && (damage >> 6) == 1 && at + m >= static_cast<qsizetype>(size)) {
                QFile f(file);  // the last part longer than its header says
                if (f.open(QIODevice::Append))
                    f.write("x", 1);
            }
        }
    } else {
        Put(name, bytes, static_cast<qsizetype>(size));
    }

    orvane::TArchive archive;
    try {
        archive.Open(name);
    } catch (const std::exception&) {
        return 0;
    }
    for (int i = 0; i < archive.FAT().Count(); ++i) {
        try {
            archive.ExtractFile(out, i);
        } catch (const std::exception&) {
        }
    }
    // Every extracted file lies below the extraction folder, and nothing else changed.
    const QStringList top = QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    if (top != QStringList({QStringLiteral("in"), QStringLiteral("out")}))
        std::abort();
    return 0;
}
