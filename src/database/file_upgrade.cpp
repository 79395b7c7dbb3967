#include "database/file_upgrade.h"

#include "database/dated_upgrades.h"
#include "database/schema_model.h"
#include "database/settings_store.h"
#include "platform/sqlite_database.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace orvane {

namespace {

[[noreturn]] void Refuse(const QString& text) { throw EDatabaseError(text.toStdString()); }

QString NotOurs(const QString& fileName) {
    return QStringLiteral("The file %1 is not a tournament file of this program.").arg(fileName);
}

void SyncPath(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        Refuse(QStringLiteral("Cannot write %1").arg(path));
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0)
        Refuse(QStringLiteral("Cannot write %1").arg(path));
}

// Renames from over to and makes the rename itself durable.
void ReplaceFile(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        Refuse(QStringLiteral("Cannot replace %1").arg(to));
    SyncPath(QFileInfo(to).absolutePath(), O_RDONLY | O_DIRECTORY);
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

// A durable copy of the closed file beside it.
QString SetAside(const QString& fileName) {
    const QString copy = ReserveBeside(fileName, "upgrade");
    QFile in(fileName);
    QFile out(copy);
    bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && out.flush() && ::fsync(out.handle()) == 0;
    out.close();
    if (!ok) {
        QFile::remove(copy);
        Refuse(QStringLiteral("Cannot make a copy of %1 before upgrading it").arg(fileName));
    }
    return copy;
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

void CheckTournamentFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(QStringLiteral("The file %1 cannot be read.").arg(fileName));
    static const QByteArray kSqliteHeader("SQLite format 3\0", 16);
    if (file.read(16) != kSqliteHeader)
        Refuse(NotOurs(fileName));
    file.close();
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
    } catch (const ESqliteError& e) {
        Refuse(QStringLiteral("%1 is not a tournament file or is damaged (%2)").arg(fileName, QString::fromUtf8(e.what())));
    }
}

int ReadFileVersion(TSqliteDatabase& db) { return TSettingsStore(db).GetSettingInt(QStringLiteral("Version"), 0); }

// --- Compacting

void CompactFile(const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        Refuse(QStringLiteral("The file %1 does not exist").arg(fileName));
    const QString temp = fileName + QStringLiteral(".tmp");
    if (QFileInfo::exists(temp) && !QFile::remove(temp))
        Refuse(QStringLiteral("Cannot remove %1").arg(temp));
    try {
        {
            TSqliteDatabase db;
            db.Open(fileName, false);
            auto q = db.Prepare(QStringLiteral("VACUUM INTO @file"));
            q.BindText("@file", temp);
            q.Execute();
        }
        SyncPath(temp, O_RDONLY);
        ReplaceFile(temp, fileName);
    } catch (const ESqliteError& e) {
        QFile::remove(temp);
        Refuse(QStringLiteral("Cannot compact %1 (%2)").arg(fileName, QString::fromUtf8(e.what())));
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
}

// --- Upgrading

int UpgradeFile(const QString& fileName, TFileUpgradeSteps& steps) {
    CheckTournamentFile(fileName);
    int version = 0;
    {
        TSqliteDatabase db;
        db.Open(fileName, false);
        version = ReadFileVersion(db);
        if (version >= kCurrentFileVersion)
            return version;
        // Everything committed is in the main file before it is copied.
        db.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    const QString copy = SetAside(fileName);
    TSqliteDatabase db;
    try {
        steps.Compact(fileName);
        OpenForUpgrade(db, fileName);
        steps.UpdateStructure(db);
        InTransaction(db, [&] { TSettingsStore(db).SetSettingInt(QStringLiteral("Version"), kCurrentFileVersion); });
        db.Close();
        steps.Compact(fileName);
        OpenForUpgrade(db, fileName);
        // Each step decides by the version the file had before, not by the one just written.
        if (version < 200902)
            InTransaction(db, [&] { steps.UpdatePayments200902(db); });
        if (version < 200911)
            InTransaction(db, [&] { steps.UpdateLocationCourts200911(db); });
        if (version < 202002)
            InTransaction(db, [&] { steps.UpdateStagesDB2020(db); });
        // Current planning codes fall in the old ranges it rewrites: only files older than it get it.
        if (version < 201011)
            InTransaction(db, [&] { steps.UpdatePlayoff201011(db); });
        db.Close();
    } catch (...) {
        db.Close();
        // The upgrade's own journal files belong to the state being thrown away.
        QFile::remove(fileName + QStringLiteral("-wal"));
        QFile::remove(fileName + QStringLiteral("-shm"));
        try {
            ReplaceFile(copy, fileName);
        } catch (...) {
            // The copy stays where it is for the user; the upgrade's error is the one to report.
        }
        throw;
    }
    QFile::remove(copy);
    return version;
}

}  // namespace orvane
