// The main window on a tournament file that a test writes through the data module into its folder,
// with the tournament's clock at the test's Now; and the parts of it that such day-of-play tests share:
// two locations with their fields, and the parts of the tournament TV's document.
#pragma once

#include "app/main/match_commands.h"
#include "app_fakes.h"
#include "database/data_module.h"
#include "model/core/tournament.h"
#include "model/venues/location.h"
#include "test_support/main_window_fixture.h"
#include "test_support/tournament_builder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>

namespace orvane::test_support {

class TWindowOnFile : public TMainWindowTest<> {
protected:
    // Writes the file under the name into the test's folder and opens it in a new main window.
    void OpenWritten(const QString& name, const std::function<void(const QString& fileName)>& write) {
        WriteFile(name, write);
        MakeWindow();
        Open();
        Commands = Window->findChild<TMatchCommands*>();
        ASSERT_NE(Commands, nullptr);
    }
    // Opens the file in the window with the tournament's clock at the test's Now.
    void Open() override {
        TMainWindowTest::Open();
        T().FClock = [this] { return Now; };
    }

    TMatchCommands* Commands = nullptr;
    TDateTime Now;
};

// The file's first location named "North Park" with the fields "North 1" on, and "South Hall" with
// "South 1" on.
struct TNorthAndSouth {
    TLocation* North = nullptr;
    TLocation* South = nullptr;
};
inline TNorthAndSouth NorthParkAndSouthHall(TTournament& t, TTournamentBuilder& build, int northFields, int southFields) {
    TNorthAndSouth at;
    at.North = t.Locations().Count() > 0 ? t.Locations().Items(0) : build.Location(QStringLiteral("North Park"));
    at.North->SetName(QStringLiteral("North Park"));
    at.North->Save();
    at.South = build.Location(QStringLiteral("South Hall"));
    for (int c = 1; c <= northFields; ++c)
        build.Court(QStringLiteral("North %1").arg(c), at.North);
    for (int c = 1; c <= southFields; ++c)
        build.Court(QStringLiteral("South %1").arg(c), at.South);
    return at;
}

// A day of eight hourly slots from 09:00 (in the file's "NrOfTimesPerDay" too), each slot offering
// the locations the number of fields given.
inline void EightHourlySlotsFromNine(TTournament& t, Tdm& dm, const TNorthAndSouth& at, int northCapacity,
                                     int southCapacity) {
    t.TournamentDays().SetNrOfTimesPerDay(8);
    dm.Settings().SetInt("NrOfTimesPerDay", 8);
    for (TTournamentDay* day : t.TournamentDays())
        for (int i = 0; i < day->TournamentTimes().Count(); ++i) {
            TTournamentTime* slot = day->TournamentTimes().GetItem(i);
            slot->SetTime(TDateTime((9 + i) / 24.0));
            slot->SetLocationCapacity(at.North, northCapacity);
            slot->SetLocationCapacity(at.South, southCapacity);
        }
    dm.SaveTournamentTimes();
}

// The lines between " <TAG>" and " </TAG>" of the tournament TV's document ("ONCOURT", "SCHEDULED").
inline QStringList TVDocumentPart(const QStringList& document, const QString& tag) {
    const qsizetype from = document.indexOf(QStringLiteral(" <%1>").arg(tag));
    const qsizetype to = document.indexOf(QStringLiteral(" </%1>").arg(tag));
    return from >= 0 && to > from ? document.mid(from + 1, to - from - 1) : QStringList();
}

}  // namespace orvane::test_support
