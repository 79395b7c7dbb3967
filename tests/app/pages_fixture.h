// A real tournament file for the page tests, written through the data module: "Summer Cup" on two
// days of ten slots at one location with three fields; "Boys U12" with a main and a qualifying stage
// and an elimination draw of four teams (one semi-final played, one scheduled); "Girls U14" with two
// entries and no draws; three teams without entries (one from an online entry, one with a memo);
// two officials, one assigned to a match.
#pragma once

#include "database/data_module.h"
#include "database/settings_store.h"
#include "model/core/tournament.h"
#include "model/reference/countries.h"
#include "test_support/tournament_file_test.h"

#include <QString>

namespace orvane::test_support {

struct TPagesFileFacts {
    static constexpr int Teams = 9;
    static constexpr int TeamsInDraw = 4;
    static constexpr int OnlineEntrantId = 4711;
};

inline TDateTime PagesFixtureTime(int day, int hour) {
    return TDateTime(TDateTime::FromDate(2026, 7, day).Value + hour / 24.0);
}

// Opens a written file in the data module to add to it, the model's saves going to the file.
inline void OpenTournamentFileToAdd(Tdm& dm, const QString& fileName) {
    dm.Open(fileName);
    dm.ConnectDB();
    dm.ConnectTransactions();
    dm.OpenTournament();
}

inline void WritePagesTournamentFile(const QString& fileName) {
    TTournament t;
    Tdm dm(t);
    CreateTournamentFile(dm, fileName);
    TTournamentBuilder build(t, dm);
    dm.Settings().SetString(QStringLiteral("tournament"), QStringLiteral("Summer Cup"));

    for (int d : {4, 5})
        build.Day(TDateTime::FromDate(2026, 7, d));
    TLocation* park = build.Location(QStringLiteral("Sports Park"));
    std::vector<TCourt*> courts;
    for (const char* name : {"Field 1", "Field 2", "Field 3"})
        courts.push_back(build.Court(QString::fromLatin1(name), park));
    // Ten slots a day from nine o'clock, the park offering its three fields in each.
    t.TournamentDays().SetNrOfTimesPerDay(10);
    for (TTournamentDay* day : t.TournamentDays())
        for (int i = 0; i < day->TournamentTimes().Count(); ++i) {
            TTournamentTime* slot = day->TournamentTimes().GetItem(i);
            slot->SetTime(TDateTime((9 + i) / 24.0));
            slot->SetLocationCapacity(park, 3);
        }
    dm.SaveTournamentTimes();
    // The teams come from a country of the program's own table, which the load fills again.
    FillCountries(t.Countries(), t.Settings.Sport, t.Settings.Organization);
    TCountry* country = t.Countries().FindCode(QStringLiteral("NED"));

    const auto addTeam = [&t, country](const QString& name) {
        TPlayer* team = t.Teams().Add();
        team->SetPlayerType(2);
        team->SetName(name);
        team->SetCountry(country);
        team->Contact = QStringLiteral("Coach of ") + name;
        team->Save();
        return team;
    };

    TEvent* boys = build.Event(QStringLiteral("Boys U12"));
    TStage* main = boys->AddStageType(1);
    main->Save();
    TStage* qualifying = boys->AddStageType(2);
    qualifying->Save();
    TEvent* girls = build.Event(QStringLiteral("Girls U14"));
    TStage* girlsMain = girls->AddStageType(1);
    girlsMain->Save();

    std::vector<TEntry*> boysEntries;
    for (const char* name : {"Ajax Juniors", "Blue Lions", "Cobras", "Dynamo Kids"})
        boysEntries.push_back(build.Entry(addTeam(QString::fromLatin1(name)), main));
    build.Entry(addTeam(QStringLiteral("Eagles")), qualifying);
    build.Entry(addTeam(QStringLiteral("Falcons")), girlsMain);
    build.Entry(addTeam(QStringLiteral("Gazelles")), girlsMain);
    TPlayer* online = addTeam(QStringLiteral("Hornets"));
    online->EntryMethod = 1;
    online->OnlineEntrantID = TPagesFileFacts::OnlineEntrantId;
    online->Save();
    TPlayer* memo = addTeam(QStringLiteral("Ibis & <Co>"));
    memo->Memo = QStringLiteral("Arrives on Saturday.");
    memo->Save();

    TDraw* draw = build.Draw(main, QStringLiteral("Main Draw"), 1, 4);
    for (int i = 0; i < 4; ++i)
        build.Place(draw, 3001 + i, boysEntries[static_cast<size_t>(i)]);
    TMatch* semi1 = draw->MatchByPlanning(2001);
    semi1->SetPlayTime(PagesFixtureTime(4, 10));
    semi1->SetCourt(courts[0]);
    semi1->SetScores(1, 1, 3);
    semi1->SetScores(1, 2, 1);
    semi1->SetWinner(1);
    semi1->ProcessWinner();
    semi1->Save();
    TMatch* semi2 = draw->MatchByPlanning(2002);
    semi2->SetPlayTime(PagesFixtureTime(4, 11));
    semi2->SetCourt(courts[1]);
    semi2->Save();

    for (const char* name : {"Umpire", "Referee"}) {
        TOfficial* o = t.Officials().Add();
        o->SetName(QString::fromLatin1(name));
        o->SetFirstName(QStringLiteral("Una"));
        o->PhoneHome = QStringLiteral("0711-") + QString::fromLatin1(name);
        o->Save();
    }
    TMatchOfficial* assignment = t.MatchOfficials().Add();
    assignment->SetMatch(semi1);
    assignment->SetOfficial(t.Officials().Items(0));
    assignment->Save();
    dm.Close();
}

}  // namespace orvane::test_support
