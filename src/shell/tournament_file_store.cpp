#include "shell/tournament_file_store.h"

#include "shell/backup_service.h"

#include "base/message_sink.h"
#include "database/data_module.h"
#include "database/settings_store.h"
#include "database/file_upgrade.h"
#include "database/tournament_settings_loader.h"

#include <QFileInfo>

namespace orvane {

TTournamentFileStore::TTournamentFileStore(std::unique_ptr<TFileUpgradeSteps> Steps)
    : FSteps(Steps ? std::move(Steps) : std::make_unique<TProgramUpgradeSteps>()) {}

TTournamentFileStore::~TTournamentFileStore() {
    if (!FOpenFile.isEmpty())
        SetHeldTournamentFile({}, nullptr);
}

TTournamentFileStore::TFileStamp TTournamentFileStore::StampOf(const QString& Path) {
    const QFileInfo file(Path), log(Path + QStringLiteral("-wal"));
    return {Path, file.size(), log.exists() ? log.size() : -1, file.lastModified(),
            log.exists() ? log.lastModified() : QDateTime()};
}

void TTournamentFileStore::CheckFile(const QString& FileName) const {
    FChecked = {};
    // The file open here is locked by this very store, and was checked when it was opened.
    if (!FOpenFile.isEmpty() && QFileInfo(FileName).absoluteFilePath() == FOpenFile)
        return;
    const QString path = QFileInfo(FileName).absoluteFilePath();
    try {
        CheckTournamentFile(path);
    } catch (const std::exception& e) {
        throw ETournamentFileError(e.what());
    }
    // Taken after the check: closing its connection may have written the log into the file.
    FChecked = StampOf(path);
}

void TTournamentFileStore::Open(const QString& FileName, TTournament& Tournament) {
    Close();
    const QFileInfo info(FileName);
    if (!TournamentFileWritable(info))
        throw ETournamentFileError(
            QStringLiteral("This file %1 is read-only and cannot be openend.").arg(FileName).toStdString());
    // The program writes the log of its changes and its upgrade copies beside the file.
    if (!TournamentFolderWritable(QFileInfo(info.absolutePath())))
        throw ETournamentFileError(FolderNotWritableMessage(FileName).toStdString());
    // One data module a tournament object; its record events are wired once.
    if (!FDm || FTournament != &Tournament) {
        FDm = std::make_unique<Tdm>(Tournament);
        FDm->ConnectDB();
        FTournament = &Tournament;
    }
    FDm->OnLoadProgress = FLoadProgress;
    FDm->OnBuildDrawViews = FDrawLoaded;
    // Checked just before and unchanged since: the upgrade need not read the whole file again.
    const TFileCheck check = FChecked == StampOf(info.absoluteFilePath()) ? TFileCheck::Done : TFileCheck::Run;
    FChecked = {};
    try {
        const int version = UpgradeFile(info.absoluteFilePath(), *FSteps, FSink ? *FSink : NullMessageSink(), check);
        FDm->Open(info.absoluteFilePath());
        FDm->SetTournamentFileVersion(version);
        FDm->ConnectTransactions();
        FDm->OpenTournament();
        FSettings = LoadTournamentSettings(FDm->Settings(), Tournament);
        FFileVersion = version;
        FOpenFile = info.absoluteFilePath();
        SetHeldTournamentFile(FOpenFile, &FDm->Database());
        if (FSink)
            for (const QString& note : FDm->LoadNotes())
                FSink->ShowMessage(note, TMessageKind::Warning);
    } catch (const std::exception& e) {
        FDm->Close();
        Tournament.Clear();
        throw ETournamentFileError(e.what());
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
    if (FDm)
        FDm->Close();
    FOpenFile.clear();
    FFileVersion = 0;
}

void TTournamentFileStore::StoreTournamentName(const QString& Name) {
    if (FOpenFile.isEmpty())
        throw ETournamentFileError("No tournament file is open.");
    FDm->Settings().SetSettingString(QStringLiteral("tournament"), Name);
    FSettings.TournamentName = Name;
}

void TTournamentFileStore::SetDrawLoaded(std::function<void(TDraw* Draw)> Handler) {
    FDrawLoaded = std::move(Handler);
    if (FDm)
        FDm->OnBuildDrawViews = FDrawLoaded;
}

QStringList TTournamentFileStore::SettingMemo(const QString& Name) {
    QStringList lines;
    if (!FOpenFile.isEmpty())
        FDm->Settings().GetSettingMemo(Name, lines);
    return lines;
}

void TTournamentFileStore::SetSettingMemo(const QString& Name, const QStringList& Lines) {
    if (!FOpenFile.isEmpty())
        FDm->Settings().SetSettingMemo(Name, Lines);
}

namespace {

// The settings rows of the data module open now (the store makes a new one for each file).
class TDataModuleSettings : public TFileSettings {
public:
    explicit TDataModuleSettings(const std::unique_ptr<Tdm>& Dm) : FDm(Dm) {}
    bool GetBool(const QString& Name, bool Default) override { return S().GetSettingBool(Name, Default); }
    int GetInt(const QString& Name, int Default) override { return S().GetSettingInt(Name, Default); }
    QString GetString(const QString& Name, const QString& Default) override { return S().GetSettingString(Name, Default); }
    double GetFloat(const QString& Name, double Default) override { return S().GetSettingFloat(Name, Default); }
    QStringList GetMemo(const QString& Name) override {
        QStringList lines;
        S().GetSettingMemo(Name, lines);
        return lines;
    }
    QString GetMemoFirstLine(const QString& Name) override { return S().GetSettingMemoFirstLine(Name); }
    void SetBool(const QString& Name, bool Value) override { S().SetSettingBool(Name, Value); }
    void SetInt(const QString& Name, int Value) override { S().SetSettingInt(Name, Value); }
    void SetString(const QString& Name, const QString& Value) override { S().SetSettingString(Name, Value); }
    void SetFloat(const QString& Name, double Value) override { S().SetSettingFloat(Name, Value); }
    void SetMemo(const QString& Name, const QStringList& Lines) override { S().SetSettingMemo(Name, Lines); }
    void SetMemoText(const QString& Name, const QString& Text) override { S().SetSettingMemoText(Name, Text); }

private:
    TSettingsStore& S() { return FDm->Settings(); }
    const std::unique_ptr<Tdm>& FDm;
};

}  // namespace

TFileSettings* TTournamentFileStore::Settings() {
    if (FOpenFile.isEmpty() || !FDm)
        return nullptr;
    if (!FFileSettings)
        FFileSettings = std::make_unique<TDataModuleSettings>(FDm);
    return FFileSettings.get();
}

bool TTournamentFileStore::LoadSheetPrintSettings(int DrawId, int SheetId, TSheetPrintSettings& Settings) {
    TDrawPrintSettings stored;
    if (FOpenFile.isEmpty() || !FDm || !FDm->LoadOrvaneDrawSettings(DrawId, SheetId, stored))
        return false;
    Settings = {stored.Zoom, stored.FitToPage, stored.Center, stored.Orientation};
    return true;
}

void TTournamentFileStore::SaveSheetPrintSettings(int DrawId, int SheetId, const TSheetPrintSettings& Settings) {
    if (!FOpenFile.isEmpty() && FDm)
        FDm->SaveOrvaneDrawSettings(DrawId, SheetId, {Settings.Zoom, Settings.FitToPage, Settings.Center, Settings.Orientation});
}

void TTournamentFileStore::Flush() {
    if (!FOpenFile.isEmpty() && FDm)
        FDm->Checkpoint();
}

void TTournamentFileStore::SaveTournamentTimes() {
    if (!FOpenFile.isEmpty())
        FDm->SaveTournamentTimes();
}

void TTournamentFileStore::ReloadSettings(TTournament& Tournament) {
    if (!FOpenFile.isEmpty())
        FSettings = LoadTournamentSettings(FDm->Settings(), Tournament);
}

void TTournamentFileStore::Compact(const QString& FileName) {
    const QFileInfo info(FileName);
    if (info.absoluteFilePath() == FOpenFile)
        throw ETournamentFileError(QStringLiteral("The file %1 is open and cannot be compacted.").arg(FileName).toStdString());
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
