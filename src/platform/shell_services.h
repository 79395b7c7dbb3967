// Thin shell and process services: folders, system error texts, opening a
// document or address through the desktop and starting programs. Programs are always started with
// an argument vector, never through a shell or a command line built from text.
#pragma once

#include "base/guid_text.h"  // NewGuidText, which lives in base so that the model needs no platform

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace orvane {

class EShellError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The temporary folder with a trailing separator.
QString TempFolder();

// The path of a shell folder by its number (5 is the user's documents folder); empty when the
// folder is unknown or has no path.
QString SpecialFolderPath(int folder);

// The system's text for an error number, without trailing blanks, line breaks and full stops;
// empty when the system knows no text. The file name is kept for callers that report it.
QString SystemErrorText(int code, const QString& fileName = QString());

// Starts a program detached. Replaceable so that tests need not start anything.
using TDetachedStarter =
    std::function<bool(const QString& program, const QStringList& arguments, const QString& workingFolder,
                       qint64* processId)>;
void SetDetachedStarter(TDetachedStarter starter);  // nullptr restores QProcess::startDetached

// Starts program with arguments in the program's own folder; the new process id, 0 on failure.
qint64 StartProcess(const QString& program, const QStringList& arguments);

// Opens a file or address with the desktop's default handler (xdg-open with the value as its one
// argument). For values the program itself chose. Raises EShellError when it cannot be started;
// returns the id of the opener's process.
qint64 ExecuteShellFile(const QString& fileOrAddress);

// Files the program wrote itself (exports, reports) and may therefore open on a value that came
// from outside. Call once the file exists: it is remembered by its canonical path.
void RememberWrittenFile(const QString& path);
void ForgetWrittenFiles();

// Whether a value from outside (a tournament file, a web answer) may be opened: an http or https
// address with a host, or a file that the program wrote itself.
bool IsSafeToOpen(const QString& value);

// ExecuteShellFile for values from outside: refuses (EShellError) anything IsSafeToOpen rejects.
qint64 OpenOutsideValue(const QString& value);

// No window of another process can be found on this platform; 0 (none).
quintptr FindProcessWindow(qint64 processId);

// Kept for callers that choose features of newer systems: always true here.
constexpr bool IsWindowsVistaOrLater() { return true; }

}  // namespace orvane
