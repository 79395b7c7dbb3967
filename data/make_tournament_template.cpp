// Build tool: writes the empty tournament file that File > New copies ("empty.bkw", a file at the
// current structure version) and the schema file of the program's tables ("bkw.vds"), both made
// from the column map so that neither can drift from the code.
// Usage: make_tournament_template <folder>
#include "database/data_module.h"
#include "database/schema_model.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    try {
        const QDir folder(QString::fromLocal8Bit(argv[1]));
        if (!QDir().mkpath(folder.path()))
            throw std::runtime_error("cannot create the output folder");
        const QString templateFile = folder.filePath(QStringLiteral("empty.bkw"));
        QFile::remove(templateFile);
        orvane::Tdm::CreateFile(templateFile);
        QSaveFile schema(folder.filePath(QStringLiteral("bkw.vds")));
        if (!schema.open(QIODevice::WriteOnly) || schema.write(orvane::CurrentSchema().SaveToBytes()) < 0 ||
            !schema.commit())
            throw std::runtime_error("cannot write bkw.vds");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_tournament_template: %s\n", e.what());
        return 1;
    }
    return 0;
}
