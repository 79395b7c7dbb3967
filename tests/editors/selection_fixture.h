// A small tournament for the selection tests: four teams (two of a club, two of a country, some with
// e-mail or mobile), four players of both genders and ages, an event with two entries and an
// elimination draw of four with one match scheduled on the only day.
#pragma once

#include "model/core/tournament.h"
#include "model/draws/draw_generator.h"
#include "model/draws/skeleton_loader.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace orvane {

// Googletest builds a new instance for every test, so a test may change T freely. SetUp fills T in
// dependency order: clubs, teams and players first, then the event, its draw, the entries and the
// scheduled match. The raw pointers refer to objects added to T and are not deleted here. Tests
// address Teams and Players by index, so changing the order of the rows below changes their
// expected results.
class SelectionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed today, nine days before the tournament day, keeps date-dependent results from
        // drifting with the real date.
        T.FClock = [] { return TDateTime::FromDate(2026, 6, 1); };
        Club = T.Clubs().Add();
        Club->SetName("Smash");
        Holland = T.Countries().Add();
        Holland->SetName("Netherlands");
        struct Row {
            const char* Name;
            const char* Email;
            const char* Mobile;
            bool InClub, Dutch;
        };
        // The four rows cover each combination of e-mail and mobile (only e-mail, only mobile,
        // neither, both) and likewise of club and country. Brown's blank address checks that
        // spaces do not pass for one.
        for (Row r : {Row{"Adams", "a@example.org", "", true, false}, Row{"Brown", "  ", "0611", true, true},
                      Row{"Clark", "", "", false, true}, Row{"Davis", "d@example.org", "0622", false, false}}) {
            TPlayer* p = T.Teams().Add();
            p->SetPlayerType(2);
            p->SetName(r.Name);
            p->Email = r.Email;
            p->Mobile = r.Mobile;
            if (r.InClub)
                p->SetClub(Club);
            if (r.Dutch)
                p->SetCountry(Holland);
            Teams.push_back(p);
        }
        struct Person {
            const char* Name;
            int Gender, BirthYear;
        };
        // Birth year 0 means that no date of birth is set, which makes Green the player of unknown
        // age.
        for (Person r : {Person{"Evans", 1, 2014}, Person{"Fox", 2, 2010}, Person{"Green", 2, 0}, Person{"Hill", 1, 1990}}) {
            TPlayer* p = T.Players().Add();
            p->SetPlayerType(1);
            p->SetName(r.Name);
            p->SetGender(r.Gender);
            if (r.BirthYear)
                p->SetDateOfBirth(TDateTime::FromDate(r.BirthYear, 1, 1));
            Players.push_back(p);
        }
        Event = T.Events().Add();
        Event->SetName("Open");
        Event->AddStageType(1);
        TDrawGenerator g;
        g.MakeProgressive(4, 1, 0, 0);
        Draw = T.Draws().Add();
        Draw->SetDrawType(1);
        Draw->SetDrawSize(4);
        // The skeleton must be loaded before the MatchByPlanning calls below, which look up its
        // matches by planning number and use the result directly.
        LoadSkeleton(*Draw, g.DBMatches);
        Draw->SetEvent(Event);
        Draw->SetStage(Event->Stages().First());
        for (int i : {0, 3}) {
            TEntry* e = T.Entries().Add();
            e->SetPlayer1(Teams[i]);
            e->SetEvent(Event);
        }
        // Adams and Davis take the two positions that lead to match 2001, Adams as side 1 and
        // Davis as side 2.
        Draw->MatchByPlanning(3001)->SetEntry(Teams[0]->Entries()[0]);
        Draw->MatchByPlanning(3002)->SetEntry(Teams[3]->Entries()[0]);
        Day = T.TournamentDays().TCollection<TTournamentDay>::Add();
        Day->SetDate(TDateTime::FromDate(2026, 6, 10));
        TMatch* m = Draw->MatchByPlanning(2001);
        // Adding 0.5 of a day puts the match at noon, on the same date as Day.
        m->SetPlayTime(TDateTime(TDateTime::FromDate(2026, 6, 10).Value + 0.5));
        m->SetStatus(64);  // side 2's first player has been warned
        T.ClassifyAllMatches();
    }
    std::set<TPlayer*> Teams_(std::initializer_list<int> indexes) {
        std::set<TPlayer*> s;
        for (int i : indexes)
            s.insert(Teams[i]);
        return s;
    }
    std::set<TPlayer*> Players_(std::initializer_list<int> indexes) {
        std::set<TPlayer*> s;
        for (int i : indexes)
            s.insert(Players[i]);
        return s;
    }
    // A new entry of the team in the event, held in its reserve stage.
    TStageEntry* ReserveEntry(TPlayer* team) {
        // The reserve stage is created on the first call and reused afterwards, but every call
        // adds another entry, even for the same team.
        TStage* reserve = Event->Stages().ItemByStageType(9998);
        if (!reserve)
            reserve = Event->AddStageType(9998);
        TEntry* waiting = T.Entries().Add();
        waiting->SetPlayer1(team);
        waiting->SetEvent(Event);
        TStageEntry* held = T.StageEntries().Add();
        held->SetEntry(waiting);
        held->SetStage(reserve);
        return held;
    }
    TTournament T;
    TClub* Club = nullptr;
    TCountry* Holland = nullptr;
    std::vector<TPlayer*> Teams, Players;
    TEvent* Event = nullptr;
    TDraw* Draw = nullptr;
    TTournamentDay* Day = nullptr;
};

}  // namespace orvane
