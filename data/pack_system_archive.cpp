// Build tool: packs the program's read-only data files into the system archive.
// Usage: pack_system_archive <archive> <data folder> <member>...  (members relative to the folder)
#include "archive/archive.h"

#include <QFile>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <archive> <data folder> <member>...\n", argv[0]);
        return 2;
    }
    try {
        const QString archiveName = QString::fromLocal8Bit(argv[1]);
        const QString folder = QString::fromLocal8Bit(argv[2]);
        QFile::remove(archiveName);
        orvane::TArchive archive;
        archive.New(archiveName);
        archive.SetCompressMode(orvane::cmGZip);
        for (int i = 3; i < argc; ++i)
            archive.AddFile(folder, QString::fromLocal8Bit(argv[i]));
        archive.ProcessChanges();
        archive.Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pack_system_archive: %s\n", e.what());
        return 1;
    }
    return 0;
}
