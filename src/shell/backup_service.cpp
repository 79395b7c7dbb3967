#include "shell/backup_service.h"

#include "archive/archive.h"
#include "archive/file_names.h"
#include "archive/file_stream.h"
#include "archive/memory_stream.h"
#include "database/file_upgrade.h"
#include "database/settings_store.h"
#include "platform/durable_file.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

bool IsHeldHere(const QString& fileName) {
    return !HeldFile.isEmpty() && QFileInfo(fileName).absoluteFilePath() == HeldFile;
}

// Renames From over Target durably; EFileInUseError when another program holds Target.
void ReplaceTarget(const QString& from, const QString& target) {
    if (IsHeldHere(target))
        throw EBackupError(OpenFileNotReplacedMessage(target).toStdString());
    ReplaceClosedFile(from, target);
}

// Puts the file written beside Target in its place; a Target another program holds is not replaced.
void PutInPlace(TFileBeside& file) {
    try {
        file.PutInPlace(ReplaceTarget);
    } catch (const EDurableWriteError& e) {
        throw EBackupError(e.what());
    }
}

// A compacted, complete copy of a tournament file, read through the connection of the program that holds
// it when that is this one, so that the file itself is not written.
void WriteCompactedCopy(const QString& source, const QString& target) {
    if (HeldDb && !HeldFile.isEmpty() && QFileInfo(source).absoluteFilePath() == HeldFile) {
        TSqliteStatement q = HeldDb->Prepare(QStringLiteral("VACUUM INTO @file"));
        q.BindText("@file", target);
        q.Execute();
        return;
    }
    CheckTournamentFile(source);
    TSqliteDatabase db;
    db.Open(source, false);
    TSqliteStatement q = db.Prepare(QStringLiteral("VACUUM INTO @file"));
    q.BindText("@file", target);
    q.Execute();
}

QByteArray FileBytes(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EBackupError(QStringLiteral("Cannot read %1").arg(fileName).toStdString());
    return f.readAll();
}

// Runs Work; any failure is told as Message, except a file held by another program, which is told as
// opening tells it.
void Reporting(const char* message, const std::function<void()>& work) {
    try {
        work();
    } catch (const EFileInUseError& e) {
        throw EBackupError(e.what());
    } catch (const std::exception&) {
        throw EBackupError(message);
    }
}

}  // namespace

namespace {

// The name TFileBeside or QTemporaryDir gives beside target: as long as the one it makes.
QString WorkNameBeside(const QString& target, const QString& purpose) {
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') + purpose +
           QStringLiteral(".XXXXXX");
}

// tooLong: the message for the chosen file, which names it as what it is.
void RequireFits(const QString& workFile, const QString& chosen, QString (*tooLong)(const QString& fileName)) {
    if (!SqlitePathFits(chosen) || !SqlitePathFits(workFile))
        throw EBackupError(tooLong(QFileInfo(chosen).absoluteFilePath()).toStdString());
}

}  // namespace

void CheckBackupPaths(const QString& tournamentFile, const QString& backupFile) {
    RequireFits(QFileInfo(backupFile).absolutePath() + QStringLiteral("/.backup-XXXXXX/") + QFileInfo(tournamentFile).fileName(),
                backupFile, BackupPathTooLongMessage);
}

void CheckRestorePaths(const QString& targetFile) {
    RequireFits(WorkNameBeside(targetFile, QStringLiteral("restore")), targetFile, PathTooLongMessage);
}

void CheckSaveAsPaths(const QString& targetFile) {
    RequireFits(WorkNameBeside(targetFile, QStringLiteral("new")), targetFile, PathTooLongMessage);
}

void SetHeldTournamentFile(const QString& fileName, TSqliteDatabase* db) {
    HeldFile = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
    HeldDb = HeldFile.isEmpty() ? nullptr : db;
}

void CheckTargetNotInUse(const QString& target) {
    // The tournament open here is this program's own: it is closed before it is replaced.
    if (IsHeldHere(target))
        return;
    try {
        CheckNotInUse(target);
    } catch (const EFileInUseError& e) {
        throw EBackupError(e.what());
    }
}

void PutTournamentFileInPlace(const QString& from, const QString& target) {
    try {
        ReplaceTarget(from, target);
    } catch (const EBackupError&) {
        throw;
    } catch (const EFileInUseError& e) {
        throw EBackupError(e.what());
    } catch (const std::exception&) {
        throw EBackupError(QStringLiteral("Cannot replace %1").arg(target).toStdString());
    }
}

// --- Backup

QString BackupBaseName(const QString& tournamentName) {
    // Cleaned as a bare name: a "/" in the tournament's name is no folder.
    QString name = QStringLiteral("Backup of %1").arg(tournamentName);
    name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return CleanFileName(name);
}

QString ProposedBackupFileName(const QString& backupFolder, const QString& tournamentName, const QDateTime& now) {
    QString folder = backupFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + BackupBaseName(tournamentName) + QLatin1Char('-') + now.toString(QStringLiteral("yyyyMMdd-hhmm")) +
           QStringLiteral(".BKWBackup");
}

void RemoveLeftWorkFiles(const QString& folder) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;
    // The names TFileBeside and QTemporaryDir make: a dot, the target's name, the purpose and six
    // letters or digits of QTemporaryFile's pattern.
    static const QRegularExpression file(QStringLiteral("^\\..+\\.(backup|restore|new)\\.[A-Za-z0-9]{6}(-wal|-shm|-journal)?$"));
    static const QRegularExpression work(QStringLiteral("^\\.backup-[A-Za-z0-9]{6}$"));
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)) {
        if (entry.isSymLink())
            continue;
        if (entry.isFile() && file.match(entry.fileName()).hasMatch())
            QFile::remove(entry.absoluteFilePath());
        else if (entry.isDir() && work.match(entry.fileName()).hasMatch())
            QDir(entry.absoluteFilePath()).removeRecursively();
    }
}

namespace {

// The share from..to of the whole backup's 100 steps that a part of it has done when it reports done
// of total.
void ReportShare(const TProgressUpdate& progress, int from, int to, int64_t done, int64_t total) {
    const int64_t part = total > 0 ? std::clamp<int64_t>(done, 0, total) * (to - from) / total : 0;
    ReportProgress(progress, from + static_cast<int>(part), 100);
}

}  // namespace

void MakeBackup(const QString& tournamentFile, const QString& backupFile, const TProgressUpdate& progress) {
    // The shares of the whole: the compacted copy, the archive written member by member (and within a
    // member as far as its compressor tells), the archive read back.
    constexpr int kCopied = 10, kWritten = 80, kVerified = 95;
    CheckBackupPaths(tournamentFile, backupFile);
    RemoveLeftWorkFiles(QFileInfo(backupFile).absolutePath());
    ReportProgress(progress, 0, 100);
    Reporting(kBackupFailedMessage, [&] {
        const QFileInfo tournament(tournamentFile);
        // The compacted copy goes into a folder of its own beside the backup, so that the member
        // takes the file's bare name.
        QTemporaryDir work(QFileInfo(backupFile).absolutePath() + QStringLiteral("/.backup-XXXXXX"));
        if (!work.isValid())
            throw EBackupError("no room for the copy");
        const QString folder = work.path();
        const QString copy = QDir(folder).filePath(tournament.fileName());
        WriteCompactedCopy(tournament.absoluteFilePath(), copy);
        // A backup that restoring would refuse is no backup.
        if (QFileInfo(copy).size() > kMaxUnpackedMemberBytes)
            throw EBackupError("the tournament file is larger than a backup can hold");
        ReportProgress(progress, kCopied, 100);

        TFileBeside archiveFile(backupFile, "backup");
        QFile::remove(archiveFile.Name());
        {
            TArchive archive;
            archive.New(archiveFile.Name());
            archive.SetCompressMode(cmGZip);
            int member = 0, members = 1;
            archive.SetOnProgress([&](int current, int total, const QString&) {
                member = current;
                members = std::max(total, 1);
                ReportShare(progress, kCopied, kWritten, member, members);
            });
            archive.SetOnFileProgress([&](int64_t offset, int64_t size, TIOAction) {
                const int64_t scale = std::max<int64_t>(size, 1);
                ReportShare(progress, kCopied, kWritten, member * scale + std::clamp<int64_t>(offset, 0, scale),
                            members * scale);
            });
            archive.AddFile(folder, tournament.fileName());
            archive.ProcessChanges();
            archive.Close();
        }
        // Read back: one member, the file's name, the copy's bytes.
        {
            TArchive archive;
            archive.SetOnFileProgress([&](int64_t offset, int64_t size, TIOAction) {
                ReportShare(progress, kWritten, kVerified, offset, size);
            });
            archive.Open(archiveFile.Name());
            if (archive.FAT().Count() != 1 || archive.FilenameToIndex(tournament.fileName()) != 0)
                throw EBackupError("the backup does not hold the tournament file");
            TMemoryStream member;
            archive.ExtractFileToStream(member, 0);
            archive.Close();
            if (member.Data() != FileBytes(copy))
                throw EBackupError("the backup differs from the tournament file");
        }
        ReportProgress(progress, kVerified, 100);
        PutInPlace(archiveFile);
    });
    ReportProgress(progress, 100, 100);
}

// --- Restore

bool TestBackup(const QString& backupFile) {
    try {
        return CheckArchive(backupFile);
    } catch (const std::exception&) {
        return false;
    }
}

QString BackupMemberName(const QString& backupFile) {
    QString stored;
    Reporting(kNotAValidBackupMessage, [&] {
        TArchive archive;
        archive.Open(backupFile);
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

QString ProposedRestoreTarget(const QString& tournamentFolder, const QString& memberName) {
    // Backups of other systems store the name in capitals ("CLUB.BKW"): the restored file gets the
    // program's own extension, so that the open dialog lists it.
    QString name = memberName;
    if (name.endsWith(QLatin1String(".bkw"), Qt::CaseInsensitive))
        name.chop(4);
    return QDir(tournamentFolder).filePath(name + QStringLiteral(".bkw"));
}

void RestoreBackup(const QString& backupFile, const QString& targetFile, const std::function<void()>& beforeReplace) {
    CheckRestorePaths(targetFile);
    RemoveLeftWorkFiles(QFileInfo(targetFile).absolutePath());
    Reporting(kNotAValidBackupMessage, [&] {
        TFileBeside restored(targetFile, "restore");
        {
            TArchive archive;
            archive.Open(backupFile);
            if (archive.FAT().Count() != 1 || archive.FAT().GetFATEntry(0)->FSize > kMaxUnpackedMemberBytes)
                throw EBackupError(kNotAValidBackupMessage);
            TFileStream out(restored.Name(), fmCreate | fmOpenWrite);
            archive.ExtractFileToStream(out, 0);
            archive.Close();
        }
        CheckTournamentFile(restored.Name());
        // Everything that can refuse the restore is tried before the caller lets go of what it has open.
        if (!IsHeldHere(targetFile))
            CheckNotInUse(targetFile);
        if (beforeReplace)
            beforeReplace();
        PutInPlace(restored);
    });
}

// --- Save as a new tournament

QString NewTournamentCode(const QDateTime& now, qint64 milliseconds) {
    return now.toString(QStringLiteral("yyyyMMddhhmmss")) +
           QStringLiteral("%1").arg(static_cast<int>(milliseconds % 10000), 4, 10, QLatin1Char('0'));
}

int DateShiftDays(const QDate& firstDay, const QDate& newStart) { return static_cast<int>(firstDay.daysTo(newStart)); }

void SaveAsNewTournament(const QString& sourceFile, const QString& targetFile, const QString& newCode, int shiftDays) {
    CheckSaveAsPaths(targetFile);
    RemoveLeftWorkFiles(QFileInfo(targetFile).absolutePath());
    CheckTargetNotInUse(targetFile);
    std::optional<TFileBeside> beside;
    try {
        beside.emplace(targetFile, "new");
    } catch (const EDurableWriteError& e) {
        throw EBackupError(e.what());
    }
    TFileBeside& copy = *beside;
    try {
        WriteCompactedCopy(QFileInfo(sourceFile).absoluteFilePath(), copy.Name());
    } catch (const std::exception& e) {
        throw EBackupError(QStringLiteral("The tournament could not be copied to %1 (%2)")
                               .arg(targetFile, QString::fromUtf8(e.what()))
                               .toStdString());
    }
    try {
        TSqliteDatabase db;
        db.Open(copy.Name(), false);
        TSqliteTransaction transaction(db);
        TSettingsStore settings(db);
        settings.SetString(QStringLiteral("unicode"), newCode);
        settings.SetString(QStringLiteral("tournament"),
                                  QStringLiteral("Copy of ") + settings.GetString(QStringLiteral("tournament"), QString()));
        for (const char* name : {"LinkCode", "WebID", "webcode", "LastPublication"})
            settings.DeleteSetting(QString::fromLatin1(name));
        if (shiftDays != 0) {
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
                q.BindInt("@days", shiftDays);
                q.Execute();
            }
        }
        transaction.Commit();
        db.Close();
    } catch (const std::exception& e) {
        throw EBackupError(QStringLiteral("The settings of the new tournament %1 could not be written (%2)")
                               .arg(targetFile, QString::fromUtf8(e.what()))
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
