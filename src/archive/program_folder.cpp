/*
 * Holds the program folder and country code in function-local statics, created on first use, and
 * derives the system archive's path from the folder.
 */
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
    // The optional tells "never set" from "set to empty": an empty folder is returned as it is, so
    // SystemArchiveName() is then a bare relative name.
    if (Folder())
        return *Folder();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') : QString();
}

void SetProgramFolder(const QString& aFolder) {
    Folder() = aFolder.isEmpty() || aFolder.endsWith(QLatin1Char('/')) ? aFolder : aFolder + QLatin1Char('/');
}

QString SystemArchiveName() { return ProgramFolder() + QStringLiteral("BKWSYS.DAT"); }

QString CountryCode() { return Country(); }

void SetCountryCode(const QString& aCode) { Country() = aCode; }

QString GetApplicationTitle() { return QCoreApplication::applicationName(); }

}  // namespace orvane
