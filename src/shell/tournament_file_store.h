// The tournament file service over the data module: opens a file (refusing read-only and foreign
// files, upgrading an older one with its copy set aside), loads it into the tournament, closes it and
// compacts closed files. A failed open leaves no connection and an empty tournament.
#pragma once

#include "database/file_upgrade.h"
#include "database/tournament_settings_loader.h"
#include "shell/tournament_file_service.h"

#include <QDateTime>

#include <memory>

namespace orvane {

class Tdm;

class TTournamentFileStore : public TTournamentFileService {
public:
    // Steps: the upgrade steps to run (tests record them); none for the program's own.
    explicit TTournamentFileStore(std::unique_ptr<TFileUpgradeSteps> Steps = nullptr);
    ~TTournamentFileStore() override;

    void CheckFile(const QString& FileName) const override;
    void Open(const QString& FileName, TTournament& Tournament) override;
    void Close() override;
    void Compact(const QString& FileName) override;
    void StoreTournamentName(const QString& Name) override;
    QString OpenFileName() const override { return FOpenFile; }
    void SetLoadProgress(TProgressUpdate handler) override;
    void SetDrawLoaded(std::function<void(TDraw* Draw)> Handler) override;
    QStringList SettingMemo(const QString& Name) override;
    void SetSettingMemo(const QString& Name, const QStringList& Lines) override;
    void SetMessageSink(TMessageSink* Sink) override { FSink = Sink; }
    TFileSettings* Settings() override;
    bool LoadSheetPrintSettings(int DrawId, int SheetId, TSheetPrintSettings& Settings) override;
    void SaveSheetPrintSettings(int DrawId, int SheetId, const TSheetPrintSettings& Settings) override;
    void Flush() override;
    void SaveTournamentTimes() override;
    void ReloadSettings(TTournament& Tournament) override;
    TDrawFileService* DrawFile() override;

    // The "Version" the open file had before it was upgraded, 0 when none is open.
    int TournamentFileVersion() const { return FFileVersion; }
    // The unique code, link code and name read from the open file's settings.
    const TLoadedSettings& LoadedSettings() const { return FSettings; }
    // The data module of the tournament last opened, none before the first open.
    Tdm* DataModule() const { return FDm.get(); }

private:
    std::unique_ptr<TFileUpgradeSteps> FSteps;
    std::unique_ptr<Tdm> FDm;
    TTournament* FTournament = nullptr;
    QString FOpenFile;
    int FFileVersion = 0;
    TLoadedSettings FSettings;
    TProgressUpdate FLoadProgress;
    std::function<void(TDraw* Draw)> FDrawLoaded;
    TMessageSink* FSink = nullptr;
    std::unique_ptr<TFileSettings> FFileSettings;
    // The file CheckFile passed last as it was then, with its log: Open does not read every page of it
    // a second time while neither has changed.
    struct TFileStamp {
        QString Path;
        qint64 Size = -1, LogSize = -1;
        QDateTime Modified, LogModified;
        bool operator==(const TFileStamp&) const = default;
    };
    static TFileStamp StampOf(const QString& Path);
    mutable TFileStamp FChecked;
};

}  // namespace orvane
