// The work behind the backup, restore and save-as wizards, apart from their windows. A backup is an
// archive of the program's own format with one member, the compacted tournament file under its
// bare name; restoring unpacks that member beside the chosen target and renames it into place; a
// save-as writes a compacted copy of the tournament as a new tournament of its own, its dates moved
// to a new start. The tournament file given is only ever read, also while it is open.
#pragma once

#include "base/progress_update.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <stdexcept>

namespace orvane {

// Failures of the backup work, with the text the user reads.
class EBackupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

extern const char* const kBackupFailedMessage;       // writing the backup failed
extern const char* const kNotAValidBackupMessage;    // the archive does not hold one tournament file
extern const char* const kBackupTestFailedMessage;   // a member does not extract whole
extern const char* const kInvalidFileNameMessage;

// Removes from the folder what a backup, restore or save-as cut off by a crash or a kill left there:
// only the program's own hidden working names (".<file>.backup.XXXXXX", ".<file>.restore.XXXXXX",
// ".<file>.new.XXXXXX" with their SQLite logs, and the ".backup-XXXXXX" folders of the compacted
// copies), never a file of the user's. Each of those commands runs it on its folder first; the program
// runs it on its tournament and backup folders when it starts.
void RemoveLeftWorkFiles(const QString& folder);

// Raise EBackupError with the open's message for a path too long (PathTooLongMessage of the file the
// user chose; for a backup, BackupPathTooLongMessage) when SQLite could not work on the files a backup,
// a restore or a save-as writes there:
// the work files go beside the chosen file under longer names (".<file>.new.XXXXXX", the compacted copy
// in ".backup-XXXXXX/<tournament file>"). Each command checks before it makes or closes anything.
void CheckBackupPaths(const QString& tournamentFile, const QString& backupFile);
void CheckRestorePaths(const QString& targetFile);
void CheckSaveAsPaths(const QString& targetFile);

// --- Backup

// "Backup of " and the tournament's name, cleaned of the characters a file name cannot hold.
class TSqliteDatabase;

// The tournament file this program holds open, with its connection: the file is locked while it is
// open, so copies of it are read through that connection. The file store sets it on open and clears
// it on close (an empty name clears it).
void SetHeldTournamentFile(const QString& fileName, TSqliteDatabase* db);

// Raises EBackupError with the open's message ("... is in use by another program.") when another
// program holds the file that a new, restored or saved-as tournament is to replace; the tournament open
// here, a missing file and one that is no tournament file pass. What the file holds is not changed.
void CheckTargetNotInUse(const QString& target);
// Renames the complete file from over target, durably, holding target meanwhile with the lock the open
// takes: a target another program holds stays as it is (EBackupError with the open's message), and so
// does the tournament open here (it is to be closed first).
void PutTournamentFileInPlace(const QString& from, const QString& target);

QString BackupBaseName(const QString& tournamentName);
// The backup folder, the base name, "-", the time as "yyyyMMdd-hhmm" and ".BKWBackup".
QString ProposedBackupFileName(const QString& backupFolder, const QString& tournamentName, const QDateTime& now);

// Writes a compacted copy of the tournament file into a new archive (gzip), reads the archive back
// and compares its member with the copy, and only then puts it under backupFile (replacing a file
// of that name in one rename). A path too long is refused first (CheckBackupPaths); on any other
// failure nothing new is left under backupFile or beside it and EBackupError says kBackupFailedMessage. The progress goes from 0 to 100 of 100, at least once a
// member of the archive.
void MakeBackup(const QString& tournamentFile, const QString& backupFile, const TProgressUpdate& progress = {});

// --- Restore

// Whether every member of the archive extracts whole (false also for a file that is no archive).
bool TestBackup(const QString& backupFile);
// The file name the backup's one member restores under: the last part of its stored name only,
// without folders, "..", control characters or the characters a file name cannot hold. Throws
// EBackupError (kNotAValidBackupMessage) when the archive does not hold exactly one member or
// nothing of its name is left.
QString BackupMemberName(const QString& backupFile);
// The restore target proposed: the member name inside the tournament folder, with the extension
// ".bkw" in place of its own in any case (or added when it has none).
QString ProposedRestoreTarget(const QString& tournamentFolder, const QString& memberName);
// Unpacks the backup's member into a temporary file beside targetFile, checks that it is a
// tournament file of this program and that no other program holds targetFile, then runs beforeReplace
// (where the caller closes the tournament it has open) and renames the member over targetFile. On any
// failure targetFile is as it was, nothing is left beside it, and EBackupError says
// kNotAValidBackupMessage, or the open's message for a targetFile another program holds or a path too
// long (CheckRestorePaths, before anything); a failure
// before beforeReplace leaves it not run.
void RestoreBackup(const QString& backupFile, const QString& targetFile, const std::function<void()>& beforeReplace = {});

// --- Save as a new tournament

// The new tournament's code: the time as "yyyyMMddhhmmss" and the milliseconds counter modulo
// 10000 in four digits, 18 digits in all.
QString NewTournamentCode(const QDateTime& now, qint64 milliseconds);
// The whole days from the first tournament day to the new start date (negative when earlier).
int DateShiftDays(const QDate& firstDay, const QDate& newStart);

// Writes a compacted copy of sourceFile as targetFile (replacing a file of that name in one rename):
// the setting "unicode" becomes newCode, "tournament" "Copy of " and the old name, the settings
// that tie the tournament to its publication ("LinkCode", "WebID", "webcode", "LastPublication")
// are removed, and when shiftDays is not 0 every tournament day, time slot, planned match date
// (an unplanned 0 stays 0) and availability day moves by that many days, times of day kept. On
// any failure targetFile is as it was and EBackupError tells what failed (with the open's message
// when another program holds targetFile).
void SaveAsNewTournament(const QString& sourceFile, const QString& targetFile, const QString& newCode, int shiftDays);

}  // namespace orvane
