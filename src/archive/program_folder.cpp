#include "archive/program_folder.h"

#include <QCoreApplication>
#include <optional>

namespace orvane {

namespace {

std::optional<QString>& Folder() {
    static std::optional<QString> folder;
    return folder;
}

QString& Country() {
    static QString code;
    return code;
}

}  // namespace

QString ProgramFolder() {
    if (Folder())
        return *Folder();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') : QString();
}

void SetProgramFolder(const QString& AFolder) {
    Folder() = AFolder.isEmpty() || AFolder.endsWith(QLatin1Char('/')) ? AFolder : AFolder + QLatin1Char('/');
}

QString SystemArchiveName() { return ProgramFolder() + QStringLiteral("BKWSYS.DAT"); }

QString CountryCode() { return Country(); }

void SetCountryCode(const QString& ACode) { Country() = ACode; }

QString GetApplicationTitle() { return QCoreApplication::applicationName(); }

}  // namespace orvane
