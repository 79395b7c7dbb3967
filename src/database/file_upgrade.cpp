#include "database/file_upgrade.h"

#include "base/message_sink.h"
#include "database/data_module.h"
#include "database/file_admission.h"
#include "database/dated_upgrades.h"
#include "database/schema_model.h"
#include "database/settings_store.h"
#include "database/tournament_tables.h"
#include "platform/durable_file.h"
#include "platform/sqlite_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <functional>
#include <optional>

namespace orvane {

namespace {

[[noreturn]] void Refuse(const QString& text) { throw EDatabaseError(text.toStdString()); }

QString NotOurs(const QString& fileName) { return NotOurFileMessage(fileName); }

// Renames from over to and makes the rename itself durable.
void ReplaceFile(const QString& from, const QString& to) {
    try {
        ReplaceFileDurably(from, to);
    } catch (const EDurableWriteError& e) {
        Refuse(QString::fromUtf8(e.what()));
    }
}

// A fresh, unused name in the folder of fileName, so that a rename stays on one file system.
QString ReserveBeside(const QString& fileName, const char* purpose) {
    const QFileInfo target(fileName);
    QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.') +
                           QLatin1String(purpose) + QStringLiteral(".XXXXXX"));
    reserve.setAutoRemove(false);
    if (!reserve.open())
        Refuse(QStringLiteral("Cannot write beside %1").arg(fileName));
    return reserve.fileName();
}

// Where an upgrade keeps the copy of the file it works on: hidden beside it under a fixed name, so that
// the next open finds a copy an interrupted upgrade left.
QString SetAsideName(const QString& fileName) {
    const QFileInfo target(fileName);
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".upgrade-copy");
}

// A durable copy of the closed file beside it. It is written under a passing name and renamed once it
// is complete, so that a copy found under the set-aside name is always whole.
QString SetAside(const QString& fileName) {
    const QString partial = ReserveBeside(fileName, "upgrade-copy");
    QFile in(fileName);
    QFile out(partial);
    bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && SyncToDisk(out);
    out.close();
    if (!ok) {
        QFile::remove(partial);
        Refuse(QStringLiteral("Cannot make a copy of %1 before upgrading it").arg(fileName));
    }
    const QString copy = SetAsideName(fileName);
    try {
        ReplaceFile(partial, copy);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    return copy;
}

// Puts the set-aside copy back over the file. The file's own logs go first: a log left beside the copy
// would be played into it.
void PutBack(const QString& copy, const QString& fileName) {
    // Held while it is replaced, when it can be read at all; a file another program holds is not
    // replaced (the copy stays for the next open).
    std::optional<TFileHold> hold;
    try {
        hold.emplace(fileName);
    } catch (const ESqliteError& e) {
        if (e.InUse())
            throw EFileInUseError(FileInUseMessage(fileName).toStdString());
    }
    for (const char* log : {"-wal", "-shm", "-journal"})
        QFile::remove(fileName + QLatin1String(log));
    ReplaceFile(copy, fileName);
}

// An upgrade cut off by a crash left its copy beside the file: when the file did not reach the current
// version the upgrade did not finish, and the copy, the file as it was before, is put back for the
// upgrade to run again; when it did, only the copy's removal was cut off. Half-written copies go.
// Whether the copy was put back, which makes the file another one than before.
bool RecoverInterruptedUpgrade(const QString& fileName) {
    const QFileInfo target(fileName);
    const QDir folder = target.absoluteDir();
    for (const QString& partial : folder.entryList({QStringLiteral(".") + target.fileName() + QStringLiteral(".upgrade-copy.*")},
                                                   QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(partial));
    const QString copy = SetAsideName(fileName);
    if (!QFileInfo::exists(copy))
        return false;
    bool finished = false;
    try {
        TSqliteDatabase db;
        db.Open(fileName, false);
        int version = 0;
        finished = ReadStoredVersion(db, version) && version >= kCurrentFileVersion;
    } catch (const ESqliteError&) {
        // A file that cannot be read after an interrupted upgrade is the upgrade's: the copy goes back.
    }
    if (finished) {
        QFile::remove(copy);
        return false;
    }
    PutBack(copy, fileName);
    return true;
}

void OpenForUpgrade(TSqliteDatabase& db, const QString& fileName) {
    db.Open(fileName, false);
    db.Execute("PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF;");
}

void InTransaction(TSqliteDatabase& db, const std::function<void()>& step) {
    TSqliteTransaction transaction(db);
    step();
    transaction.Commit();
}

}  // namespace

// --- The program's steps

void TProgramUpgradeSteps::Compact(const QString& fileName) { CompactFile(fileName); }
void TProgramUpgradeSteps::UpdateStructure(TSqliteDatabase& db) { CurrentSchema().UpdateMDB(db); }
void TProgramUpgradeSteps::UpdatePayments200902(TSqliteDatabase& db) { orvane::UpdatePayments200902(db); }
void TProgramUpgradeSteps::UpdateLocationCourts200911(TSqliteDatabase& db) { orvane::UpdateLocationCourts200911(db); }
void TProgramUpgradeSteps::UpdateStagesDB2020(TSqliteDatabase& db) { orvane::UpdateStagesDB2020(db); }
void TProgramUpgradeSteps::UpdatePlayoff201011(TSqliteDatabase& db) { orvane::UpdatePlayoff201011(db); }

// --- Checks

bool HasSqliteHeader(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

void CheckTournamentFile(const QString& fileName) {
    if (!QFile(fileName).open(QIODevice::ReadOnly))
        Refuse(QStringLiteral("The file %1 cannot be read.").arg(fileName));
    if (!HasSqliteHeader(fileName))
        Refuse(NotOurs(fileName));
    try {
        TSqliteDatabase db;
        db.Open(fileName, false);
        db.Execute("PRAGMA query_only=1");
        // The tables every version of the tournament file has had.
        static const char* const kCoreTables[] = {"Settings", "event", "draw", "team", "teammatch"};
        for (const char* name : kCoreTables) {
            auto q = db.Prepare(QStringLiteral(
                "SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(@name)"));
            q.BindText("@name", QString::fromLatin1(name));
            if (!q.Step())
                Refuse(NotOurs(fileName));
        }
        // Every page read once: a damaged one is found now, before anything was closed or replaced for
        // the file, rather than halfway through the load.
        auto check = db.Prepare(QStringLiteral("PRAGMA quick_check(1)"));
        if (check.Step() && check.ColumnText(0) != QLatin1String("ok"))
            Refuse(DamagedFileMessage(fileName, check.ColumnText(0)));
    } catch (const ESqliteError& e) {
        if (e.InUse())
            throw EFileInUseError(FileInUseMessage(fileName).toStdString());
        Refuse(SqliteOpenMessage(fileName, e));
    }
}

void CheckNotInUse(const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        return;
    // A file that is not SQLite's cannot be held through SQLite; an empty one can, being a new database.
    if (QFileInfo(fileName).size() > 0 && !HasSqliteHeader(fileName))
        return;
    try {
        // The lock the data module takes on open, taken and let go again: rolled back, nothing written.
        TSqliteDatabase db;
        db.Open(fileName, false);
        db.Execute("PRAGMA locking_mode=EXCLUSIVE");
        db.Execute("BEGIN EXCLUSIVE; ROLLBACK;");
    } catch (const ESqliteError& e) {
        if (e.InUse())
            throw EFileInUseError(FileInUseMessage(fileName).toStdString());
        // Damaged or unreadable: nobody can hold it as a database, and it is to be replaced.
    }
}

void ReplaceClosedFile(const QString& from, const QString& to) {
    // Held from the check to the rename, so that no other program opens the file in between; its
    // logs go with it, as they would be played into the new file when it is opened.
    std::optional<TFileHold> hold;
    if (QFileInfo(to).isFile() && (QFileInfo(to).size() == 0 || HasSqliteHeader(to))) {
        try {
            hold.emplace(to);
        } catch (const ESqliteError& e) {
            if (e.InUse())
                throw EFileInUseError(FileInUseMessage(to).toStdString());
        }
    }
    for (const char* log : {"-wal", "-shm", "-journal"})
        QFile::remove(to + QLatin1String(log));
    ReplaceFile(from, to);
}

int ReadFileVersion(TSqliteDatabase& db) { return TSettingsStore(db).GetInt(QStringLiteral("Version"), 0); }

bool PlausibleFileVersion(int version) {
    // The program stores the year and month of the structure it wrote ("200911"); anything else (0, a
    // negative number, a month 13, a version later than the program's) was not written by it.
    const int month = version % 100;
    return version >= 190001 && version <= kCurrentFileVersion && month >= 1 && month <= 12;
}

int LaterFileVersion(TSqliteDatabase& db) {
    TSettingsStore store(db);
    const int a = store.GetInt(QStringLiteral("Version"), -1);
    const int b = store.GetInt(QStringLiteral("Version"), -2);
    const int month = a % 100;
    return a == b && a > kCurrentFileVersion && a <= 999912 && month >= 1 && month <= 12 ? a : 0;
}

bool ReadStoredVersion(TSqliteDatabase& db, int& version) {
    // Two defaults that cannot both come back tell a missing or unreadable value from a stored one.
    TSettingsStore store(db);
    const int a = store.GetInt(QStringLiteral("Version"), -1);
    const int b = store.GetInt(QStringLiteral("Version"), -2);
    if (a != b || !PlausibleFileVersion(a))
        return false;
    version = a;
    return true;
}

QString StoredFileVersionText(TSqliteDatabase& db) {
    return TSettingsStore(db).GetString(QStringLiteral("Version"), QString()).trimmed();
}

bool HasCurrentStructure(TSqliteDatabase& db) {
    TOrvaneDBSchema schema;
    schema.Read(db);
    const std::vector<const TTableInfo*>& added = RecordTables();
    for (const TTableInfo* table : AllTables()) {
        const TOrvaneDBTable* stored = schema.FindTable(table->Name());
        if (!stored) {
            if (std::find(added.begin(), added.end(), table) == added.end())
                return false;
            continue;
        }
        if (table->HasId() && !stored->OrvaneDBFields.count(QStringLiteral("id")))
            return false;
        for (const TColumnInfo& c : table->ColumnInfos())
            if (!c.Added && !stored->OrvaneDBFields.count(c.Name.toLower()))
                return false;
    }
    return true;
}

// --- Compacting

void CompactFile(const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        Refuse(FileMissingMessage(fileName));
    const QString temp = fileName + QStringLiteral(".tmp");
    if (QFileInfo::exists(temp) && !QFile::remove(temp))
        Refuse(QStringLiteral("Cannot remove %1").arg(temp));
    try {
        // The file is held from before it is read until the compacted copy has replaced it: a file
        // another program holds is refused, and nobody writes to the old file while it is replaced.
        TFileHold hold(fileName);
        auto q = hold.Database().Prepare(QStringLiteral("VACUUM INTO @file"));
        q.BindText("@file", temp);
        q.Execute();
        ReplaceFile(temp, fileName);
    } catch (const ESqliteError& e) {
        QFile::remove(temp);
        if (e.InUse())
            Refuse(FileInUseNotCompactedMessage(fileName));
        Refuse(QStringLiteral("Cannot compact %1 (%2)").arg(fileName, QString::fromUtf8(e.what())));
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
}

TFileHold::TFileHold(const QString& fileName) {
    FDb.Open(fileName, false);
    FDb.Execute("PRAGMA locking_mode=EXCLUSIVE");
    // Out of the log's mode first, with the log written into the file: closing this connection after
    // the file was replaced must not remove a log of the file that is there by then.
    FDb.Execute("PRAGMA journal_mode=DELETE");
    FDb.Execute("BEGIN EXCLUSIVE; COMMIT;");
}

// --- Upgrading

int UpgradeFile(const QString& fileName, TFileUpgradeSteps& steps) { return UpgradeFile(fileName, steps, NullMessageSink()); }

void PutBackUpgradeCopy(const QString& copy, const QString& fileName) { PutBack(copy, fileName); }

QString KeepUpgradeCopyInSight(const QString& copy, const QString& fileName) {
    const QFileInfo target(fileName);
    const QString suffix = target.suffix().isEmpty() ? QString() : QLatin1Char('.') + target.suffix();
    for (int n = 1; n <= 99; ++n) {
        const QString kept = target.absolutePath() + QLatin1Char('/') + target.completeBaseName() +
                             (n == 1 ? QStringLiteral(" (as it was)") : QStringLiteral(" (as it was %1)").arg(n)) + suffix;
        if (QFileInfo::exists(kept))
            continue;
        // A rename in the folder, which never replaces a file of that name.
        return QFile::rename(copy, kept) ? kept : copy;
    }
    return copy;
}

int UpgradeFile(const QString& fileName, TFileUpgradeSteps& steps, TMessageSink& user, TFileCheck check,
                QString* keptCopy) {
    if (keptCopy)
        keptCopy->clear();
    // A copy put back is a file nobody has checked yet.
    if (RecoverInterruptedUpgrade(fileName) || check == TFileCheck::Run)
        CheckTournamentFile(fileName);
    // Everything is asked before anything is written: a question answered No leaves the file as it was.
    int version = 0;
    bool dropForeign = false;
    // Opened as a file of the current version on the user's word: only its missing tables and columns
    // are added, no dated step runs.
    bool asCurrent = false;
    bool currentStructure = false;
    try {
        TSqliteDatabase db;
        db.Open(fileName, false);
        // Constraints in the tables themselves cannot be dropped as a trigger can: the file is refused
        // as it is, before any question or step.
        if (const QStringList constraints = ForeignTableConstraints(db); !constraints.isEmpty())
            Refuse(ForeignObjectsMessage(fileName, constraints));
        if (const QStringList foreign = ForeignSchemaObjects(db); !foreign.isEmpty()) {
            const QString message = ForeignObjectsMessage(fileName, foreign);
            if (!user.Confirm(message + QStringLiteral("\r\nDo you want to remove them and open the file?")))
                Refuse(message);
            dropForeign = true;
        }
        if (!ReadStoredVersion(db, version)) {
            version = 0;
            // A value stored that no version of the program wrote (negative, a month 13, not a number)
            // does not make the file a very old one, nor does a later version's: the old steps (the
            // planning-code remap above all) would damage it, whatever tables it has. Only a file
            // without a Version counts as the oldest, and a current one without is asked about too.
            if (StoredFileVersionText(db).isEmpty() && !HasCurrentStructure(db)) {
                // Upgraded from the oldest version, every step.
            } else {
                const int later = LaterFileVersion(db);
                const QString message =
                    later ? LaterVersionMessage(fileName, later, kCurrentFileVersion) : UnreadableVersionMessage(fileName);
                if (!user.Confirm(message + QStringLiteral("\r\nDo you want to open it as a tournament file of the current version?")))
                    Refuse(message);
                asCurrent = true;
                currentStructure = HasCurrentStructure(db);
                version = kCurrentFileVersion;
            }
        }
        if (version >= kCurrentFileVersion && !asCurrent && !dropForeign)
            return version;
        // Everything committed is in the main file before it is copied.
        db.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const ESqliteError& e) {
        Refuse(SqliteOpenMessage(fileName, e));
    }
    // The first write into the file comes after its copy is set aside: the file the load refuses, or a
    // step that fails, gets it back.
    const QString copy = SetAside(fileName);
    TSqliteDatabase db;
    try {
        if (dropForeign) {
            OpenForUpgrade(db, fileName);
            DropForeignSchemaObjects(db);
            db.Close();
        }
        if (asCurrent && currentStructure) {
            OpenForUpgrade(db, fileName);
            InTransaction(db, [&] { TSettingsStore(db).SetInt(QStringLiteral("Version"), kCurrentFileVersion); });
            db.Close();
        } else if (version < kCurrentFileVersion || asCurrent) {
            steps.Compact(fileName);
            OpenForUpgrade(db, fileName);
            steps.UpdateStructure(db);
            db.Close();
            steps.Compact(fileName);
            OpenForUpgrade(db, fileName);
            // The dated steps and the new "Version" are one transaction: an upgrade cut off anywhere
            // leaves the file at its old version, and the next open puts the copy back and runs them all
            // again. Each step decides by the version the file had before, not by the one written here.
            InTransaction(db, [&] {
                if (version < 200902)
                    steps.UpdatePayments200902(db);
                if (version < 200911)
                    steps.UpdateLocationCourts200911(db);
                if (version < 202002)
                    steps.UpdateStagesDB2020(db);
                // Current planning codes fall in the old ranges it rewrites: only files older than it get it.
                if (version < 201011)
                    steps.UpdatePlayoff201011(db);
                TSettingsStore(db).SetInt(QStringLiteral("Version"), kCurrentFileVersion);
            });
            db.Close();
        }
    } catch (...) {
        db.Close();
        try {
            // The upgrade's own log belongs to the state being thrown away.
            PutBack(copy, fileName);
        } catch (...) {
            // The copy stays where it is, and the next open puts it back; the upgrade's error is the
            // one to report.
        }
        // Another program took the file since it was checked: told as the open tells a file held from
        // the start, naming it, not in SQLite's words.
        try {
            throw;
        } catch (const ESqliteError& e) {
            if (e.InUse())
                throw EFileInUseError(FileInUseMessage(fileName).toStdString());
            throw;
        }
    }
    if (keptCopy)
        *keptCopy = copy;
    else
        QFile::remove(copy);
    return version;
}

}  // namespace orvane
