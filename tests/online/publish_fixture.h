// A small tournament to publish: two days, one team event with a main stage and a draw of two
// teams that played a match, a club, a location with a court, a player on a team's roster, a
// payment and a fixture template; its settings are those a published tournament carries.
#pragma once

#include "model/core/tournament.h"
#include "model/reference/countries.h"
#include "online/publish.h"
#include "base/file_settings.h"
#include "test_support/memory_settings.h"

#include <QFile>
#include <QTemporaryDir>

namespace orvane {

// Fills a tournament and its settings in the constructor, so that a test can change single fields
// and then build its document. Records are created by Add on the lists of T and linked as they are
// made, which fixes the order: event and stage come before the draw, teams before their entries,
// entries before the matches that hold them. The pointers kept as members refer to records in T
// and are for use while the fixture lives. Expected values in the tests rest on the numbers set
// here, so a change here moves them too.
struct TPublishFixture {
    // Passing false leaves out just the tournament days; the rest of the tournament is the same.
    explicit TPublishFixture(bool withDays = true) {
        // The spaces at both ends are deliberate: a test expects the name without them.
        T.ClubName = QStringLiteral(" Orvane TC ");
        T.TournamentInformations().Init();
        T.TournamentInformation->SetTournamentName(QStringLiteral("Summer Cup"));
        T.Settings.Sport = 6;
        T.Settings.Fee1 = TMoney::FromDouble(12.5);

        for (int d : {2, 1}) {  // out of order: the bounds come from one pass
            if (!withDays) break;
            TTournamentDay* day = T.TournamentDays().Add();
            day->SetDate(TDateTime::FromDate(2024, 6, d));
        }
        Nl = T.Countries().Add();
        Nl->SetCode(QStringLiteral("NED"));

        Event = T.Events().Add();
        Event->SetName(QStringLiteral("Open"));
        Event->SetID(1);
        Main = T.Stages().Add();
        Main->SetName(QStringLiteral("Main"));
        Main->SetID(1);
        Main->SetStageType(1);
        Main->SetEvent(Event);
        Draw = T.Draws().Add();
        Draw->SetName(QStringLiteral("Pool A"));
        Draw->SetID(1);
        Draw->SetDrawType(1);
        Draw->SetDrawSize(2);
        Draw->SetDrawRounds(1);
        Draw->SetEvent(Event);
        Draw->SetStage(Main);

        Club = T.Clubs().Add();
        Club->SetName(QStringLiteral("TC North"));
        Club->SetID(1);
        Club->ClubID = QStringLiteral("C1");
        // No player or team is linked to this club, which is what keeps it out of the published
        // list. Linking one would break that test.
        TClub* empty = T.Clubs().Add();
        empty->SetName(QStringLiteral("Empty club"));
        empty->SetID(2);

        Team1 = Team(QStringLiteral("North 1"));
        Team1->SetClub(Club);
        Team1->SetCountry(Nl);
        Team2 = Team(QStringLiteral("South 1"));
        Entry1 = Enter(Team1);
        Entry2 = Enter(Team2);

        Player = T.Players().Add();
        Player->SetName(QStringLiteral("Jansen"));
        // Teams are TPlayer records as well and have taken 1 and 2, so the first real player goes
        // on with 3.
        Player->SetID(3);
        Player->SetFirstName(QStringLiteral("Piet"));
        TTeamPlayer* roster = T.TeamPlayers().Add();
        roster->SetTeam(Team1);
        roster->SetPlayer(Player);
        roster->SetPlayerOrder(1);
        roster->SetID(1);

        Location = T.Locations().Add();
        Location->SetName(QStringLiteral("Park"));
        Location->SetID(1);
        Location->ClubID = QStringLiteral("C1");
        Location->Description = QStringLiteral("Gate 1\r\nGate 2");
        Court = T.Courts().Add();
        Court->SetName(QStringLiteral("Court 1"));
        Court->SetID(1);
        Court->SetLocation(Location);

        // The matches a and b just carry the two entries, and Match is played between them through
        // its sources. Match is added last but has ID 1 and planning 1, so list order and ID order
        // differ.
        TMatch* a = T.Matches().Add();
        TMatch* b = T.Matches().Add();
        Match = T.Matches().Add();
        for (TMatch* m : {a, b, Match}) m->SetDraw(Draw);
        a->SetID(2);
        b->SetID(3);
        Match->SetID(1);
        a->SetPlanning(2);
        b->SetPlanning(3);
        Match->SetPlanning(1);
        a->SetEntry(Entry1);
        b->SetEntry(Entry2);
        Match->SetSource1(a);
        Match->SetSource2(b);
        // The indexes are set and side: side 1 takes the first set 3-1, in line with the winner
        // set below.
        Match->Scores()(1, 1) = 3;
        Match->Scores()(1, 2) = 1;
        Match->SetWinner(1);
        Match->SetPlayTime(TDateTime::Encode(2024, 6, 1, 10, 30));
        Match->SetCourt(Court);

        TPayment* payment = T.Payments().Add();
        // A payment takes a TPlayer, so a team can be the one who pays.
        payment->SetPlayer(Team1);
        payment->SetAmount(TMoney::FromDouble(25));
        payment->SetID(1);

        TFixtureTemplate* fixtureTemplate = T.FixtureTemplates().Add();
        fixtureTemplate->SetName(QStringLiteral("Five"));
        // An odd size on purpose: with the 2 stages it leads to 10 rounds, the same as size 6.
        fixtureTemplate->SetDrawSize(5);
        fixtureTemplate->SetStages(2);
        fixtureTemplate->SetID(1);

        S.SetString(QStringLiteral("unicode"), QStringLiteral("20240101120000042"));
        S.SetString(QStringLiteral("TimeZone"), QStringLiteral("W. Europe Standard Time"));
        S.SetString(QStringLiteral("Location"), QStringLiteral("Sports Park"));
        S.SetString(QStringLiteral("LocationCity"), QStringLiteral("Utrecht"));
        S.SetString(QStringLiteral("LocationCountry"), QStringLiteral("NED"));
        S.SetString(QStringLiteral("director"), QStringLiteral("A. Director"));
        S.SetMemo(QStringLiteral("Regulations"), {QStringLiteral("Rule 1"), QStringLiteral("Rule 2"), QStringLiteral("Rule 3")});
        S.SetBool(QStringLiteral("OnlineEntry"), true);
        S.SetFloat(QStringLiteral("SettingStartEntry"), TDateTime::FromDate(2024, 3, 1).Value);
        // Dates are stored as a count of days from 30 December 1899, so a time on that day is a
        // bare fraction: 09:00 is 9 / 24 = 0.375. Added to the date in the setting above, it gives
        // the moment entry opens.
        S.SetFloat(QStringLiteral("SettingStartEntryTime"), TDateTime::Encode(1899, 12, 30, 9, 0).Value);
        S.SetFloat(QStringLiteral("FinalEntry"), TDateTime::FromDate(2024, 5, 18).Value);
    }

    TPlayer* Team(const QString& name) {
        TPlayer* team = T.Teams().Add();
        team->SetPlayerType(2);
        team->SetName(name);
        // The team is already in the list when it is counted, so the IDs start at 1. Enter numbers
        // its entries the same way.
        team->SetID(T.Teams().Count());
        return team;
    }
    TEntry* Enter(TPlayer* team) {
        TEntry* entry = T.Entries().Add();
        entry->SetEvent(Event);
        entry->SetPlayer1(team);
        entry->SetID(T.Entries().Count());
        return entry;
    }

    TTournament T;
    test_support::TMemorySettings S;
    TCountry* Nl = nullptr;
    TEvent* Event = nullptr;
    TStage* Main = nullptr;
    TDraw* Draw = nullptr;
    TClub* Club = nullptr;
    TPlayer* Team1 = nullptr;
    TPlayer* Team2 = nullptr;
    TEntry* Entry1 = nullptr;
    TEntry* Entry2 = nullptr;
    TPlayer* Player = nullptr;
    TLocation* Location = nullptr;
    TCourt* Court = nullptr;
    TMatch* Match = nullptr;
};

// A tournament file on disk to upload, in a temporary folder that also takes the packed copy.
struct TFileToUpload {
    TFileToUpload() {
        File.FileName = Dir.filePath(QStringLiteral("summer.bkw"));
        File.TempFolder = Dir.path();
        QFile file(File.FileName);
        // The length is given because the text holds a zero byte, where a plain literal would end:
        // 15 characters, the zero and 16 more make 32, and 100 copies make 3200 bytes. The file
        // closes at the end of the constructor, so its content is on disk before a test reads it.
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray("SQLite format 3\0 tournament rows", 32).repeated(100));
    }
    // The folder is removed with this object, and the file and its packed copy go with it, so an
    // upload has to finish before then.
    QTemporaryDir Dir;
    TTournamentFileCopy File;
};

}  // namespace orvane
