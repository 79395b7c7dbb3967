// What the archive helpers need of the application shell: the program folder (with a trailing
// "/", where the system archive lies) and the configured telephone country code. Both are set by
// the shell at start-up and by tests.
#pragma once

#include <QString>

namespace orvane {

// Defaults to the folder of the running program.
QString ProgramFolder();
void SetProgramFolder(const QString& aFolder);
// ProgramFolder() + "BKWSYS.DAT".
QString SystemArchiveName();

QString CountryCode();
void SetCountryCode(const QString& aCode);

// The application's title as Qt keeps it (the reports print it).
QString GetApplicationTitle();
// The language number sent with every request to the web service.
constexpr int GetLanguageID() { return 1; }

}  // namespace orvane
