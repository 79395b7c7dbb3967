#include "editors/selection/selection_filters.h"

#include "model/core/tournament.h"
#include "model/draws/draw_generator.h"
#include "model/draws/skeleton_loader.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Four teams (two of a club, two of a country, some with e-mail or mobile), four players of both
// genders and ages, an event with two entries and an elimination draw of four with one match
// scheduled on the only day.
class SelectionFilters : public ::testing::Test {
protected:
    void SetUp() override {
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
        LoadSkeleton(*Draw, g.DBMatches);
        Draw->SetEvent(Event);
        Draw->SetStage(Event->Stages().First());
        for (int i : {0, 3}) {
            TEntry* e = T.Entries().Add();
            e->SetPlayer1(Teams[i]);
            e->SetEvent(Event);
        }
        Draw->MatchByPlanning(3001)->SetEntry(Teams[0]->Entries()[0]);
        Draw->MatchByPlanning(3002)->SetEntry(Teams[3]->Entries()[0]);
        Day = T.TournamentDays().TCollection<TTournamentDay>::Add();
        Day->SetDate(TDateTime::FromDate(2026, 6, 10));
        TMatch* m = Draw->MatchByPlanning(2001);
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
    TTournament T;
    TClub* Club = nullptr;
    TCountry* Holland = nullptr;
    std::vector<TPlayer*> Teams, Players;
    TEvent* Event = nullptr;
    TDraw* Draw = nullptr;
    TTournamentDay* Day = nullptr;
};

TEST_F(SelectionFilters, ContactBoxesCheckTeamsWithOrWithoutAndNeverUncheck) {
    struct Case {
        bool WithEmail, WithoutEmail, WithMobile, WithoutMobile;
        std::set<int> Expected;
    };
    for (const Case& c : {Case{true, false, false, false, {0, 3}}, Case{false, true, false, false, {1, 2}},
                          Case{true, true, false, false, {0, 1, 2, 3}}, Case{false, false, true, false, {1, 3}},
                          Case{true, false, false, true, {0}}, Case{false, false, false, false, {}}}) {
        TPeopleSelectionFilter f;
        f.WithEmail = c.WithEmail;
        f.WithoutEmail = c.WithoutEmail;
        f.WithMobile = c.WithMobile;
        f.WithoutMobile = c.WithoutMobile;
        std::set<TPlayer*> checked;
        SelectTeams(T, f, checked);
        std::set<TPlayer*> expected;
        for (int i : c.Expected)
            expected.insert(Teams[i]);
        EXPECT_EQ(checked, expected) << c.WithEmail << c.WithoutEmail << c.WithMobile << c.WithoutMobile;
    }
    TPeopleSelectionFilter f;
    f.WithEmail = true;
    std::set<TPlayer*> checked = Teams_({2});
    SelectTeams(T, f, checked);
    EXPECT_EQ(checked, Teams_({0, 2, 3}));  // the check already made stays
}

TEST_F(SelectionFilters, ClubsCountriesEventsAndDaysCheckTheirTeams) {
    TPeopleSelectionFilter f;
    f.Clubs = {Club};
    std::set<TPlayer*> checked;
    SelectTeams(T, f, checked);
    EXPECT_EQ(checked, Teams_({0, 1}));
    f = {};
    f.Countries = {Holland};
    checked.clear();
    SelectTeams(T, f, checked);
    EXPECT_EQ(checked, Teams_({1, 2}));
    f = {};
    f.Events = {Event};
    checked.clear();
    SelectTeams(T, f, checked);
    EXPECT_EQ(checked, Teams_({0, 3}));
    // The day's match holds Adams and Davis; Davis (side 2) has been warned.
    for (auto [warned, notWarned, expected] :
         {std::tuple{false, false, Teams_({0, 3})}, {true, true, Teams_({0, 3})}, {true, false, Teams_({3})},
          {false, true, Teams_({0})}}) {
        f = {};
        f.Days = {Day};
        f.Warned = warned;
        f.NotWarned = notWarned;
        checked.clear();
        SelectTeams(T, f, checked);
        EXPECT_EQ(checked, expected) << warned << notWarned;
    }
    EXPECT_EQ(ClubsWith(T, true), (std::vector<TClub*>{Club}));
    EXPECT_TRUE(ClubsWith(T, false).empty());
    EXPECT_EQ(CountriesOf(T, true), (std::vector<TCountry*>{Holland}));
    EXPECT_EQ(EventsWithEntries(T), (std::vector<TEvent*>{Event}));
}

TEST_F(SelectionFilters, PlayersByGenderAndAgeWithoutADateOfBirthAgedZero) {
    struct Case {
        bool Men, Women;
        const char *From, *To;
        std::set<TPlayer*> Expected;
    };
    for (const Case& c : {Case{false, false, "10", "", Players_({0, 1, 3})}, Case{false, false, "", "12", Players_({0, 2})},
                          Case{true, false, "", "", Players_({0, 3})}, Case{false, true, "", "x", Players_({1, 2})},
                          Case{true, true, "", "", Players_({0, 1, 2, 3})}, Case{false, false, "", "", {}},
                          Case{false, false, "0", "200", {}}}) {
        TPeopleSelectionFilter f;
        f.Men = c.Men;
        f.Women = c.Women;
        f.AgeFrom = c.From;
        f.AgeTo = c.To;
        std::set<TPlayer*> checked;
        SelectPlayers(T, f, checked);
        EXPECT_EQ(checked, c.Expected) << c.Men << c.Women << c.From << "/" << c.To;
    }
}

TEST_F(SelectionFilters, CaptionsDrawsAndTakingAnEntryIntoTheDrawsStage) {
    EXPECT_EQ(SelectTeamCaption(*Teams[0]), "Adams - Open");
    EXPECT_EQ(SelectTeamCaption(*Teams[1]), "Brown");
    EXPECT_EQ(SelectTeamsCaption(*Teams[0]), Teams[0]->LFName() + " - Open");
    TDraw* group = T.Draws().Add();
    group->SetDrawType(2);
    EXPECT_EQ(SelectableDraws(T, false).size(), 2u);
    EXPECT_EQ(SelectableDraws(T, true), (std::vector<TDraw*>{group}));

    int saves = 0;
    T.FOnSaveEntryStage = [&](TStageEntry*) { ++saves; };
    TStage* main = Draw->Stage();
    TStage* reserve = Event->AddStageType(9998);
    TEntry* waiting = T.Entries().Add();
    waiting->SetPlayer1(Teams[1]);
    waiting->SetEvent(Event);
    TStageEntry* held = T.StageEntries().Add();
    held->SetEntry(waiting);
    held->SetStage(reserve);
    const TMatch& position = *Draw->MatchByPlanning(3003);
    TakeIntoDrawStage(*held, position);
    EXPECT_EQ(held->Stage(), main);  // moved out of the reserve
    EXPECT_EQ(saves, 1);
    TakeIntoDrawStage(*held, position);  // already there: nothing
    EXPECT_EQ(saves, 1);
    TEntry* other = T.Entries().Add();
    other->SetPlayer1(Teams[2]);
    other->SetEvent(Event);
    TStage* qualifying = Event->AddStageType(2);
    TStageEntry* q = T.StageEntries().Add();
    q->SetEntry(other);
    q->SetStage(qualifying);
    TakeIntoDrawStage(*q, position);
    EXPECT_EQ(q->Stage(), qualifying);  // kept, and a new one added for the draw's stage
    ASSERT_NE(other->StageEntries().FindStage(main), nullptr);
    EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace orvane
