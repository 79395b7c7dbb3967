#include "shell/tournament_file_store.h"

#include "shell/backup_service.h"

#include "base/message_sink.h"
#include "database/data_module.h"
#include "database/settings_store.h"
#include "database/file_upgrade.h"
#include "database/tournament_settings_loader.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"

#include <QFile>
#include <QFileInfo>

namespace orvane {

TTournamentFileStore::TTournamentFileStore(std::unique_ptr<TFileUpgradeSteps> steps)
    : FSteps(steps ? std::move(steps) : std::make_unique<TProgramUpgradeSteps>()) {}

TTournamentFileStore::~TTournamentFileStore() {
    if (!FOpenFile.isEmpty())
        SetHeldTournamentFile({}, nullptr);
}

TTournamentFileStore::TFileStamp TTournamentFileStore::StampOf(const QString& path) {
    const QFileInfo file(path), log(path + QStringLiteral("-wal"));
    return {path, file.size(), log.exists() ? log.size() : -1, file.lastModified(),
            log.exists() ? log.lastModified() : QDateTime()};
}

void TTournamentFileStore::CheckFile(const QString& fileName) const {
    FChecked = {};
    // The file open here is locked by this very store, and was checked when it was opened.
    if (!FOpenFile.isEmpty() && QFileInfo(fileName).absoluteFilePath() == FOpenFile)
        return;
    const QString path = QFileInfo(fileName).absoluteFilePath();
    // What Open refuses without reading the file is refused here as well, while the tournament that is
    // open is still open.
    if (!SqlitePathFits(path))
        throw ETournamentFileError(PathTooLongMessage(path).toStdString());
    if (!TournamentFolderWritable(QFileInfo(QFileInfo(path).absolutePath())))
        throw ETournamentFileError(FolderNotWritableMessage(path).toStdString());
    try {
        CheckTournamentFile(path);
    } catch (const std::exception& e) {
        throw ETournamentFileError(e.what());
    }
    // Taken after the check: closing its connection may have written the log into the file.
    FChecked = StampOf(path);
}

void TTournamentFileStore::Open(const QString& fileName, TTournament& tournament) {
    Close();
    const QFileInfo info(fileName);
    if (!TournamentFileWritable(info))
        throw ETournamentFileError(ReadOnlyFileMessage(fileName).toStdString());
    if (!SqlitePathFits(info.absoluteFilePath()))
        throw ETournamentFileError(PathTooLongMessage(info.absoluteFilePath()).toStdString());
    // The program writes the log of its changes and its upgrade copies beside the file.
    if (!TournamentFolderWritable(QFileInfo(info.absolutePath())))
        throw ETournamentFileError(FolderNotWritableMessage(fileName).toStdString());
    // One data module a tournament object; its record events are wired once.
    if (!FDm || FTournament != &tournament) {
        FDm = std::make_unique<Tdm>(tournament);
        FDm->ConnectDB();
        FTournament = &tournament;
        FDm->OnFileGone = [this] {
            if (FSink)
                FSink->ShowMessage(FileGoneMessage(FOpenFile), TMessageKind::Error);
        };
        // The change is made (the log beside the file holds it): a warning of what to keep, not an error.
        FDm->OnFileBehindLog = [this](const QString& message) {
            if (FSink)
                FSink->ShowMessage(message, TMessageKind::Warning);
        };
    }
    FDm->OnLoadProgress = FLoadProgress;
    FDm->OnBuildDrawViews = FDrawLoaded;
    // Checked just before and unchanged since: the upgrade need not read the whole file again.
    const TFileCheck check = FChecked == StampOf(info.absoluteFilePath()) ? TFileCheck::Done : TFileCheck::Run;
    FChecked = {};
    // An upgrade's copy of the file as it was: put back when the load refuses the upgraded file, so
    // that a refused file is left as it was.
    QString upgradeCopy;
    try {
        const int version =
            UpgradeFile(info.absoluteFilePath(), *FSteps, FSink ? *FSink : NullMessageSink(), check, &upgradeCopy);
        FDm->Open(info.absoluteFilePath());
        FDm->SetTournamentFileVersion(version);
        FDm->ConnectTransactions();
        FDm->OpenTournament();
        FSettings = LoadTournamentSettings(FDm->Settings(), tournament);
        FFileVersion = version;
        FOpenFile = info.absoluteFilePath();
        SetHeldTournamentFile(FOpenFile, &FDm->Database());
        if (!upgradeCopy.isEmpty())
            QFile::remove(upgradeCopy);
        if (FSink)
            for (const QString& note : FDm->LoadNotes())
                FSink->ShowMessage(note, TMessageKind::Warning);
    } catch (const std::exception& e) {
        try {
            FDm->Close();
        } catch (...) {  // the open's own failure is the one to tell
        }
        QString told = QString::fromUtf8(e.what());
        if (!upgradeCopy.isEmpty()) {
            try {
                FPutBackCopy(upgradeCopy, info.absoluteFilePath());
            } catch (const std::exception& putBack) {
                // The file holds what the open wrote: the refusal no longer says it is left as it was,
                // and the copy is kept where the user sees it and no later open removes it.
                const QString kept = KeepUpgradeCopyInSight(upgradeCopy, info.absoluteFilePath());
                told.remove(QLatin1Char(' ') + FileLeftAsItIsSentence());
                told += QStringLiteral("\n\n") +
                        CopyNotPutBackMessage(info.absoluteFilePath(), kept, QString::fromUtf8(putBack.what()));
            }
        }
        tournament.Clear();
        throw ETournamentFileError(told.toStdString());
    }
}

void TTournamentFileStore::SetLoadProgress(TProgressUpdate handler) {
    FLoadProgress = std::move(handler);
    if (FDm)
        FDm->OnLoadProgress = FLoadProgress;
}

void TTournamentFileStore::Close() {
    if (!FOpenFile.isEmpty())
        SetHeldTournamentFile({}, nullptr);
    QString failure;
    if (FDm) {
        try {
            FDm->Close();
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    FOpenFile.clear();
    FFileVersion = 0;
    // The file is closed all the same, its changes kept in the log beside it; the user learns that the
    // file alone is not whole before copying or mailing it.
    if (!failure.isEmpty() && FSink)
        FSink->ShowMessage(failure, TMessageKind::Error);
}

void TTournamentFileStore::StoreTournamentName(const QString& name) {
    if (FOpenFile.isEmpty())
        throw ETournamentFileError("No tournament file is open.");
    FDm->Settings().SetString(QStringLiteral("tournament"), name);
    FSettings.TournamentName = name;
}

void TTournamentFileStore::SetDrawLoaded(std::function<void(TDraw* draw)> handler) {
    FDrawLoaded = std::move(handler);
    if (FDm)
        FDm->OnBuildDrawViews = FDrawLoaded;
}

TFileSettings& TTournamentFileStore::Settings() {
    if (FOpenFile.isEmpty() || !FDm)
        return NoFileSettings();
    return FDm->Settings();
}

bool TTournamentFileStore::LoadSheetPrintSettings(int drawId, int sheetId, TSheetPrintSettings& settings) {
    TDrawPrintSettings stored;
    if (FOpenFile.isEmpty() || !FDm || !FDm->LoadOrvaneDrawSettings(drawId, sheetId, stored))
        return false;
    settings = {stored.Zoom, stored.FitToPage, stored.Center, stored.Orientation};
    return true;
}

void TTournamentFileStore::SaveSheetPrintSettings(int drawId, int sheetId, const TSheetPrintSettings& settings) {
    if (!FOpenFile.isEmpty() && FDm)
        FDm->SaveOrvaneDrawSettings(drawId, sheetId, {settings.Zoom, settings.FitToPage, settings.Center, settings.Orientation});
}

void TTournamentFileStore::Flush() {
    if (!FOpenFile.isEmpty() && FDm)
        FDm->Checkpoint();
}

void TTournamentFileStore::SaveTournamentTimes() {
    if (!FOpenFile.isEmpty())
        FDm->SaveTournamentTimes();
}

void TTournamentFileStore::ReloadSettings(TTournament& tournament) {
    if (!FOpenFile.isEmpty())
        FSettings = LoadTournamentSettings(FDm->Settings(), tournament);
}

void TTournamentFileStore::Compact(const QString& fileName) {
    const QFileInfo info(fileName);
    if (info.absoluteFilePath() == FOpenFile)
        throw ETournamentFileError(OpenFileNotCompactedMessage(fileName).toStdString());
    try {
        CompactFile(info.absoluteFilePath());
    } catch (const std::exception& e) {
        throw ETournamentFileError(e.what());
    }
}

TDrawFileService* TTournamentFileStore::DrawFile() {
    return FDm && FDm->IsOpen() ? FDm.get() : nullptr;
}

}  // namespace orvane
