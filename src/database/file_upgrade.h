// Bringing a tournament file of an older version up to date before it is loaded, and compacting a
// closed file, without ever putting the user's only copy at risk: a file that is not one of ours is
// refused untouched, an upgrade works on the file with a copy of it set aside and puts the copy back
// when any step fails, and compacting writes a complete new file that replaces the old one in one
// rename.
#pragma once

#include "database/query_builder.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"

#include <QString>

namespace orvane {

class TMessageSink;
class TSqliteDatabase;

// The structure version the program writes; older files are upgraded when they are opened.
inline constexpr int kCurrentFileVersion = 202004;

// The steps of an upgrade, in the order UpgradeFile runs them: compact, the structure, compact again,
// then the dated data steps a file's version still needs, which work on the open database in one
// transaction with the new "Version".
class TFileUpgradeSteps {
public:
    virtual ~TFileUpgradeSteps() = default;
    virtual void Compact(const QString& fileName) = 0;
    // Adds the tables, columns and indexes the file lacks.
    virtual void UpdateStructure(TSqliteDatabase& db) = 0;
    virtual void UpdatePayments200902(TSqliteDatabase& db) = 0;
    virtual void UpdateLocationCourts200911(TSqliteDatabase& db) = 0;
    virtual void UpdateStagesDB2020(TSqliteDatabase& db) = 0;
    virtual void UpdatePlayoff201011(TSqliteDatabase& db) = 0;
};

// The program's own steps.
class TProgramUpgradeSteps : public TFileUpgradeSteps {
public:
    void Compact(const QString& fileName) override;
    void UpdateStructure(TSqliteDatabase& db) override;
    void UpdatePayments200902(TSqliteDatabase& db) override;
    void UpdateLocationCourts200911(TSqliteDatabase& db) override;
    void UpdateStagesDB2020(TSqliteDatabase& db) override;
    void UpdatePlayoff201011(TSqliteDatabase& db) override;
};

// Whether the file starts with SQLite's header (false when it cannot be read).
bool HasSqliteHeader(const QString& fileName);

// Raises EDatabaseError with a message for the user when the file is not an SQLite file holding the
// program's core tables, another program holds it, or a page of it is damaged. Reads only.
void CheckTournamentFile(const QString& fileName);

// The stored "Version" of a tournament file, 0 when there is none.
int ReadFileVersion(TSqliteDatabase& db);
// Whether a stored "Version" is one the program writes: a year and month (YYYYMM, month 01 to 12) no
// later than kCurrentFileVersion.
bool PlausibleFileVersion(int version);
// The stored "Version" when it can be read: false when the row is missing, empty, not a number or not
// a plausible version.
bool ReadStoredVersion(TSqliteDatabase& db, int& version);
// The stored "Version" as its text, blanks trimmed: empty when there is none (no row, null or blank).
QString StoredFileVersionText(TSqliteDatabase& db);
// Whether the file has every table and column a file of the current version has (those the program
// added since excepted, which opening adds).
bool HasCurrentStructure(TSqliteDatabase& db);

// The "Version" of a file a later version of the program wrote (a plausible year and month after the
// current one); 0 for any other file.
int LaterFileVersion(TSqliteDatabase& db);

// Holds a closed tournament file for this program alone (SQLite's exclusive lock, which every program
// using the file through SQLite respects) until it is destroyed, out of the log's mode. Raises
// ESqliteError (InUse) when another program holds it.
class TFileHold {
public:
    explicit TFileHold(const QString& fileName);
    TSqliteDatabase& Database() { return FDb; }

private:
    TSqliteDatabase FDb;
};

// The file is held by another program; what() is FileInUseMessage.
class EFileInUseError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

// Raises EFileInUseError when another program holds the file, tried with the lock
// the data module takes when it opens a file. A missing file, or one that is not SQLite's, passes.
// Changes nothing of what the file holds (a log a crash left beside it is only written into it).
void CheckNotInUse(const QString& fileName);

// Renames the complete file from over the closed file to, durably, holding to meanwhile: a file another
// program holds is not replaced (EFileInUseError, from left as it is). The logs of
// the file replaced are removed with it.
void ReplaceClosedFile(const QString& from, const QString& to);

// Compacts a closed file: a compacted copy is written to fileName + ".tmp" (a leftover of that name
// is removed first), flushed to disk and renamed over the file. On any failure the file stays as it
// was and no ".tmp" is left.
void CompactFile(const QString& fileName);

// Checks that the closed file is one of ours and upgrades it when its version is older than the
// current one. Returns the version the file had before. On a failure the file is put back as it was
// and the error raised; another program that took the file meanwhile is told as EFileInUseError.
//
// A file without a "Version" (no row, or a blank one) and without the current tables counts as version
// 0 and gets every step. Any other file whose "Version" is not plausible (a current file without one, a
// value stored that is not a number, negative, a month 13 or later than the program's) is asked about
// (through user, as a later version's file when it is one): answered Yes, it is opened as a current file
// (its missing tables and columns added, the current version stored), answered No, it is refused with
// UnreadableVersionMessage (LaterVersionMessage) and left as it was. Such a file never gets the old
// steps. A file with triggers or views is asked about too (answered Yes, they are dropped).
//
// Nothing is written into the file before every question is answered and a copy of the file is set
// aside; a failing step puts the copy back.
//
// The check reads every page of the file; a caller that has just run CheckTournamentFile on it, and
// nothing has changed it since, passes TFileCheck::Done so that it runs once (a copy that an interrupted
// upgrade left and that is put back is checked all the same).
//
// With keptCopy, the copy of the file as it was before an upgrade (or before the triggers were dropped
// or the version stored) is kept beside it and its name given there (empty when nothing was written), so that the caller can put it back when the upgraded file is
// refused as it is loaded (PutBackUpgradeCopy), and removes it once the file is loaded. The next open
// removes a copy left beside a file that reached the current version.
enum class TFileCheck { Run, Done };
int UpgradeFile(const QString& fileName, TFileUpgradeSteps& steps, TMessageSink& user,
                TFileCheck check = TFileCheck::Run, QString* keptCopy = nullptr);
// Puts an upgrade's kept copy back over the (closed) file, its logs removed first; EFileInUseError when
// another program holds the file.
void PutBackUpgradeCopy(const QString& copy, const QString& fileName);
// A kept copy that could not be put back, renamed beside the file to "<name> (as it was).<suffix>"
// (" (as it was 2)" and on when taken) so that no later open takes it for a finished upgrade's leftover
// and removes it. Gives the name it is kept under (the copy's own when it cannot be renamed).
QString KeepUpgradeCopyInSight(const QString& copy, const QString& fileName);
int UpgradeFile(const QString& fileName, TFileUpgradeSteps& steps);

}  // namespace orvane
