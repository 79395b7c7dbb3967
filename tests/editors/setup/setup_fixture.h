// A tournament file for the set-up dialogs' tests: opened with the model's events wired, one location,
// and the set-up store over the file's settings rows and time-slot writer. The user's formats are
// pinned to British English.
#pragma once

#include "data_module_fixture.h"
#include "database/tournament_settings_loader.h"
#include "editors/setup/setup_store.h"
#include "model/core/tournament.h"

#include <QLocale>

#include <functional>

namespace orvane::test_support {

class FileSetupStore : public editors::TSetupStore {
public:
    explicit FileSetupStore(Tdm& dm) : FDm(dm) {}
    TFileSettings& Settings() override { return FDm.Settings(); }
    void SaveTournamentTimes() override {
        ++TimesWritten;
        if (OnSaveTimes)
            OnSaveTimes();
        FDm.SaveTournamentTimes();
    }
    void RunInTransaction(const std::function<void()>& work) override { FDm.RunInTransaction(work); }
    int TimesWritten = 0;
    // Runs as the time slots are written: what the windows show meanwhile, or a refusal thrown.
    std::function<void()> OnSaveTimes;

private:
    Tdm& FDm;
};

inline TDateTime Day(int d) { return TDateTime::FromDate(2026, 7, d); }
inline TDateTime At(int d, int hour, int minute = 0) {
    return TDateTime(Day(d).Value + (hour * 60 + minute) / 1440.0);
}

class SetupFile : public DataModule {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        DataModule::SetUp();
        FDm.OpenTournament();
        Main = Build.Location(QStringLiteral("Main Location"));
    }
    // Closes the file, reads it again and its settings into the model, as opening a file does.
    void Reopen() {
        DataModule::Reopen();
        LoadTournamentSettings(FDm.Settings(), FT);
        Main = FT.Locations().Count() ? FT.Locations().Items(0) : nullptr;
    }
    TTournamentDay* AddDay(int d) { return Build.Day(Day(d)); }
    TMatch* AddMatchAt(TDateTime time) {
        TMatch* m = FT.Matches().Add();
        m->SetPlayTime(time);
        return m;
    }

    FileSetupStore Store{FDm};
    TLocation* Main = nullptr;
};

}  // namespace orvane::test_support
