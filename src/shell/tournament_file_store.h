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
    // steps: the upgrade steps to run (tests record them); none for the program's own.
    explicit TTournamentFileStore(std::unique_ptr<TFileUpgradeSteps> steps = nullptr);
    ~TTournamentFileStore() override;

    void CheckFile(const QString& fileName) const override;
    void Open(const QString& fileName, TTournament& tournament) override;
    void Close() override;
    void Compact(const QString& fileName) override;
    void StoreTournamentName(const QString& name) override;
    QString OpenFileName() const override { return FOpenFile; }
    void SetLoadProgress(TProgressUpdate handler) override;
    void SetDrawLoaded(std::function<void(TDraw* draw)> handler) override;
    void SetMessageSink(TMessageSink* sink) override { FSink = sink; }
    TFileSettings& Settings() override;
    bool LoadSheetPrintSettings(int drawId, int sheetId, TSheetPrintSettings& settings) override;
    void SaveSheetPrintSettings(int drawId, int sheetId, const TSheetPrintSettings& settings) override;
    void Flush() override;
    void SaveTournamentTimes() override;
    void ReloadSettings(TTournament& tournament) override;
    TDrawFileService* DrawFile() override;

    // The "Version" the open file had before it was upgraded, 0 when none is open.
    int TournamentFileVersion() const { return FFileVersion; }
    // The unique code, link code and name read from the open file's settings.
    const TLoadedSettings& LoadedSettings() const { return FSettings; }
    // The data module of the tournament last opened, none before the first open.
    Tdm* DataModule() const { return FDm.get(); }
    // Puts an upgrade's copy back over a file the load refused (tests make it fail).
    std::function<void(const QString& copy, const QString& fileName)> FPutBackCopy = PutBackUpgradeCopy;

private:
    std::unique_ptr<TFileUpgradeSteps> FSteps;
    std::unique_ptr<Tdm> FDm;
    TTournament* FTournament = nullptr;
    QString FOpenFile;
    int FFileVersion = 0;
    TLoadedSettings FSettings;
    TProgressUpdate FLoadProgress;
    std::function<void(TDraw* draw)> FDrawLoaded;
    TMessageSink* FSink = nullptr;
    // The file CheckFile passed last as it was then, with its log: Open does not read every page of it
    // a second time while neither has changed.
    struct TFileStamp {
        QString Path;
        qint64 Size = -1, LogSize = -1;
        QDateTime Modified, LogModified;
        bool operator==(const TFileStamp&) const = default;
    };
    static TFileStamp StampOf(const QString& path);
    mutable TFileStamp FChecked;
};

}  // namespace orvane
