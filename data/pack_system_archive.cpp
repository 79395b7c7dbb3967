// Build tool: packs the program's read-only data files into the system archive.
// Usage: pack_system_archive <archive> <data folder> <member>... [--from <folder> <member>...]...
// (members relative to the folder named last)
#include "archive/archive.h"

#include <QFile>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <archive> <data folder> <member>... [--from <folder> <member>...]\n", argv[0]);
        return 2;
    }
    try {
        const QString archiveName = QString::fromLocal8Bit(argv[1]);
        QString folder = QString::fromLocal8Bit(argv[2]);
        QFile::remove(archiveName);
        orvane::TArchive archive;
        archive.New(archiveName);
        archive.SetCompressMode(orvane::cmGZip);
        for (int i = 3; i < argc; ++i) {
            const QString argument = QString::fromLocal8Bit(argv[i]);
            if (argument == QLatin1String("--from") && i + 1 < argc)
                folder = QString::fromLocal8Bit(argv[++i]);
            else
                archive.AddFile(folder, argument);
        }
        archive.ProcessChanges();
        archive.Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pack_system_archive: %s\n", e.what());
        return 1;
    }
    return 0;
}
