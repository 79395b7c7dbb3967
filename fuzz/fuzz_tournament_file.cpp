// Opens a damaged or crafted tournament file and loads it into the model. A file the module refuses
// must be left as it was, byte for byte; one it opens may be loaded or refused with an error, never
// crash.
#include "database/data_module.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir root;
    const QString name = root.filePath(QStringLiteral("fuzz.bkw"));
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(name + QLatin1String(suffix));
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly) || f.write(input) != input.size())
            std::abort();
    }
    orvane::TTournament tournament;
    orvane::Tdm dm(tournament);
    try {
        dm.Open(name);
    } catch (const orvane::EDatabaseError&) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != input)
            std::abort();  // a refused file was changed
        return 0;
    }
    try {
        dm.OpenTournament();
    } catch (const std::exception&) {
        // Refused while loading: the module is closed and the model empty.
        if (dm.IsOpen() || tournament.Events().Count() != 0 || tournament.Matches().Count() != 0)
            std::abort();
    }
    return 0;
}
