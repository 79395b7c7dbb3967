#include "shell/backup_service.h"

#include "archive/archive.h"
#include "archive/file_names.h"
#include "archive/file_stream.h"
#include "archive/memory_stream.h"
#include "database/file_upgrade.h"
#include "database/settings_store.h"
#include "platform/durable_file.h"
#include "platform/sqlite_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>

namespace orvane {

const char* const kBackupFailedMessage = "An error occured during the backup.\r\nThe disk might be full or corrupt.";
const char* const kNotAValidBackupMessage = "This is not a valid tournament backup.";
const char* const kBackupTestFailedMessage =
    "This file cannot does not contain a valid backup. The tournament will not be restored.";
const char* const kInvalidFileNameMessage = "This is not a valid filename";

namespace {

// The tournament file this program holds open, and its connection (SetHeldTournamentFile).
QString HeldFile;
TSqliteDatabase* HeldDb = nullptr;

bool IsHeldHere(const QString& FileName) {
    return !HeldFile.isEmpty() && QFileInfo(FileName).absoluteFilePath() == HeldFile;
}

// Renames From over Target durably; EFileInUseError when another program holds Target.
void ReplaceTarget(const QString& From, const QString& Target) {
    if (IsHeldHere(Target))
        throw EBackupError(QStringLiteral("The tournament file %1 is open and cannot be replaced.").arg(Target).toStdString());
    ReplaceClosedFile(From, Target);
}

// Puts the file written beside Target in its place; a Target another program holds is not replaced.
void PutInPlace(TFileBeside& File) {
    try {
        File.PutInPlace(ReplaceTarget);
    } catch (const EDurableWriteError& e) {
        throw EBackupError(e.what());
    }
}

// A compacted, complete copy of a tournament file, read through the connection of the program that holds
// it when that is this one, so that the file itself is not written.
void WriteCompactedCopy(const QString& Source, const QString& Target) {
    if (HeldDb && !HeldFile.isEmpty() && QFileInfo(Source).absoluteFilePath() == HeldFile) {
        TSqliteStatement q = HeldDb->Prepare(QStringLiteral("VACUUM INTO @file"));
        q.BindText("@file", Target);
        q.Execute();
        return;
    }
    CheckTournamentFile(Source);
    TSqliteDatabase db;
    db.Open(Source, false);
    TSqliteStatement q = db.Prepare(QStringLiteral("VACUUM INTO @file"));
    q.BindText("@file", Target);
    q.Execute();
}

QByteArray FileBytes(const QString& FileName) {
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EBackupError(QStringLiteral("Cannot read %1").arg(FileName).toStdString());
    return f.readAll();
}

// Runs Work; any failure is told as Message, except a file held by another program, which is told as
// opening tells it.
void Reporting(const char* Message, const std::function<void()>& Work) {
    try {
        Work();
    } catch (const EFileInUseError& e) {
        throw EBackupError(e.what());
    } catch (const std::exception&) {
        throw EBackupError(Message);
    }
}

}  // namespace

void SetHeldTournamentFile(const QString& FileName, TSqliteDatabase* Db) {
    HeldFile = FileName.isEmpty() ? QString() : QFileInfo(FileName).absoluteFilePath();
    HeldDb = HeldFile.isEmpty() ? nullptr : Db;
}

void CheckTargetNotInUse(const QString& Target) {
    // The tournament open here is this program's own: it is closed before it is replaced.
    if (IsHeldHere(Target))
        return;
    try {
        CheckNotInUse(Target);
    } catch (const EFileInUseError& e) {
        throw EBackupError(e.what());
    }
}

void PutTournamentFileInPlace(const QString& From, const QString& Target) {
    try {
        ReplaceTarget(From, Target);
    } catch (const EBackupError&) {
        throw;
    } catch (const EFileInUseError& e) {
        throw EBackupError(e.what());
    } catch (const std::exception&) {
        throw EBackupError(QStringLiteral("Cannot replace %1").arg(Target).toStdString());
    }
}

// --- Backup

QString BackupBaseName(const QString& TournamentName) {
    // Cleaned as a bare name: a "/" in the tournament's name is no folder.
    QString name = QStringLiteral("Backup of %1").arg(TournamentName);
    name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return CleanFileName(name);
}

QString ProposedBackupFileName(const QString& BackupFolder, const QString& TournamentName, const QDateTime& Now) {
    QString folder = BackupFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + BackupBaseName(TournamentName) + QLatin1Char('-') + Now.toString(QStringLiteral("yyyyMMdd-hhmm")) +
           QStringLiteral(".BKWBackup");
}

void MakeBackup(const QString& TournamentFile, const QString& BackupFile) {
    Reporting(kBackupFailedMessage, [&] {
        const QFileInfo tournament(TournamentFile);
        // The compacted copy goes into a folder of its own beside the backup, so that the member
        // takes the file's bare name.
        QTemporaryDir work(QFileInfo(BackupFile).absolutePath() + QStringLiteral("/.backup-XXXXXX"));
        if (!work.isValid())
            throw EBackupError("no room for the copy");
        const QString folder = work.path();
        const QString copy = QDir(folder).filePath(tournament.fileName());
        WriteCompactedCopy(tournament.absoluteFilePath(), copy);

        TFileBeside archiveFile(BackupFile, "backup");
        QFile::remove(archiveFile.Name());
        {
            TArchive archive;
            archive.New(archiveFile.Name());
            archive.SetCompressMode(cmGZip);
            archive.AddFile(folder, tournament.fileName());
            archive.ProcessChanges();
            archive.Close();
        }
        // Read back: one member, the file's name, the copy's bytes.
        {
            TArchive archive;
            archive.Open(archiveFile.Name());
            if (archive.FAT().Count() != 1 || archive.FilenameToIndex(tournament.fileName()) != 0)
                throw EBackupError("the backup does not hold the tournament file");
            TMemoryStream member;
            archive.ExtractFileToStream(member, 0);
            archive.Close();
            if (member.Data() != FileBytes(copy))
                throw EBackupError("the backup differs from the tournament file");
        }
        PutInPlace(archiveFile);
    });
}

// --- Restore

bool TestBackup(const QString& BackupFile) {
    try {
        return CheckArchive(BackupFile);
    } catch (const std::exception&) {
        return false;
    }
}

QString BackupMemberName(const QString& BackupFile) {
    QString stored;
    Reporting(kNotAValidBackupMessage, [&] {
        TArchive archive;
        archive.Open(BackupFile);
        if (archive.FAT().Count() != 1)
            throw EBackupError(kNotAValidBackupMessage);
        stored = archive.FAT().GetFATEntry(0)->Key();
        archive.Close();
    });
    // Only the last part of the stored name counts, whichever separator it uses.
    QString name = stored.mid(std::max(stored.lastIndexOf(QLatin1Char('/')), stored.lastIndexOf(QLatin1Char('\\'))) + 1);
    name.removeIf([](QChar c) { return c < QLatin1Char(' ') || QStringLiteral("\"'*;<=>|:?").contains(c); });
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        throw EBackupError(kNotAValidBackupMessage);
    return name;
}

QString ProposedRestoreTarget(const QString& TournamentFolder, const QString& MemberName) {
    // Backups of other systems store the name in capitals ("CLUB.BKW"): the restored file gets the
    // program's own extension, so that the open dialog lists it.
    QString name = MemberName;
    if (name.endsWith(QLatin1String(".bkw"), Qt::CaseInsensitive))
        name.chop(4);
    return QDir(TournamentFolder).filePath(name + QStringLiteral(".bkw"));
}

void RestoreBackup(const QString& BackupFile, const QString& TargetFile, const std::function<void()>& BeforeReplace) {
    Reporting(kNotAValidBackupMessage, [&] {
        TFileBeside restored(TargetFile, "restore");
        {
            TArchive archive;
            archive.Open(BackupFile);
            if (archive.FAT().Count() != 1)
                throw EBackupError(kNotAValidBackupMessage);
            TFileStream out(restored.Name(), fmCreate | fmOpenWrite);
            archive.ExtractFileToStream(out, 0);
            archive.Close();
        }
        CheckTournamentFile(restored.Name());
        // Everything that can refuse the restore is tried before the caller lets go of what it has open.
        if (!IsHeldHere(TargetFile))
            CheckNotInUse(TargetFile);
        if (BeforeReplace)
            BeforeReplace();
        PutInPlace(restored);
    });
}

// --- Save as a new tournament

QString NewTournamentCode(const QDateTime& Now, qint64 Milliseconds) {
    return Now.toString(QStringLiteral("yyyyMMddhhmmss")) +
           QStringLiteral("%1").arg(static_cast<int>(Milliseconds % 10000), 4, 10, QLatin1Char('0'));
}

int DateShiftDays(const QDate& FirstDay, const QDate& NewStart) { return static_cast<int>(FirstDay.daysTo(NewStart)); }

void SaveAsNewTournament(const QString& SourceFile, const QString& TargetFile, const QString& NewCode, int ShiftDays) {
    CheckTargetNotInUse(TargetFile);
    std::optional<TFileBeside> beside;
    try {
        beside.emplace(TargetFile, "new");
    } catch (const EDurableWriteError& e) {
        throw EBackupError(e.what());
    }
    TFileBeside& copy = *beside;
    try {
        WriteCompactedCopy(QFileInfo(SourceFile).absoluteFilePath(), copy.Name());
    } catch (const std::exception& e) {
        throw EBackupError(QStringLiteral("The tournament could not be copied to %1 (%2)")
                               .arg(TargetFile, QString::fromUtf8(e.what()))
                               .toStdString());
    }
    try {
        TSqliteDatabase db;
        db.Open(copy.Name(), false);
        TSqliteTransaction transaction(db);
        TSettingsStore settings(db);
        settings.SetSettingString(QStringLiteral("unicode"), NewCode);
        settings.SetSettingString(QStringLiteral("tournament"),
                                  QStringLiteral("Copy of ") + settings.GetSettingString(QStringLiteral("tournament"), QString()));
        for (const char* name : {"LinkCode", "WebID", "webcode", "LastPublication"})
            settings.DeleteSetting(QString::fromLatin1(name));
        if (ShiftDays != 0) {
            // Dates are day numbers with the time of day as their fraction: adding whole days keeps
            // the times.
            static const char* const kShifts[] = {
                "UPDATE [tournamentday] SET [tournamentday] = [tournamentday] + @days WHERE [tournamentday] IS NOT NULL",
                "UPDATE [tournamenttime] SET [tournamentday] = [tournamentday] + @days WHERE [tournamentday] IS NOT NULL",
                "UPDATE [teammatch] SET [plandate] = [plandate] + @days WHERE [plandate] IS NOT NULL AND [plandate] <> 0",
                "UPDATE [availability] SET [day] = [day] + @days WHERE [day] IS NOT NULL",
            };
            for (const char* sql : kShifts) {
                TSqliteStatement q = db.Prepare(QString::fromLatin1(sql));
                q.BindInt("@days", ShiftDays);
                q.Execute();
            }
        }
        transaction.Commit();
        db.Close();
    } catch (const std::exception& e) {
        throw EBackupError(QStringLiteral("The settings of the new tournament %1 could not be written (%2)")
                               .arg(TargetFile, QString::fromUtf8(e.what()))
                               .toStdString());
    }
    try {
        PutInPlace(copy);
    } catch (const EBackupError&) {
        throw;
    } catch (const std::exception& e) {
        throw EBackupError(e.what());
    }
}

}  // namespace orvane
