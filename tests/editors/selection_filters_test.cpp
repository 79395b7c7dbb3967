/*
 * Checks how selection criteria become sets of checked teams and players, and how teams are
 * captioned, draws listed and an entry brought into a draw's stage. The filter tests fill a
 * TPeopleSelectionFilter, pass it with the fixture's tournament T to SelectTeams or SelectPlayers,
 * and compare the resulting pointers with a set built from fixture indexes. SelectTeams adds to
 * the set it is given, so a test that reuses one clears it between calls. The last test moves
 * stage entries instead and counts the saves through a callback on T.
 */
#include "editors/selection/selection_filters.h"
#include "selection_fixture.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace orvane::editors;

using SelectionFilters = SelectionFixture;

TEST_F(SelectionFilters, ContactBoxesCheckTeamsWithOrWithoutAndNeverUncheck) {
    struct Case {
        bool WithEmail, WithoutEmail, WithMobile, WithoutMobile;
        std::set<int> Expected;
    };
    // Ticking both boxes of a pair takes everyone, while the e-mail and mobile pairs narrow each
    // other: WithEmail gives Adams and Davis, and adding WithoutMobile leaves Adams, because Davis
    // has a number. Brown's address is two spaces and counts as missing. With no box ticked
    // nothing is selected.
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
    // Resetting the whole filter keeps the club criterion from affecting the country result.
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
        // Neither box and both boxes give the same two teams; only a single ticked box splits them
        // on the warning.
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
    // In 2026 Evans is 12, Fox 16 and Hill 36, and Green has no birth date and counts as 0. An
    // upper bound of 12 takes Evans and Green, so the bound is inclusive. The unreadable bound "x"
    // restricts nothing, and 0 to 200 alone counts as no criterion, so it selects nobody.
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
    // Brown has no entry at this point, so the caption carries no event name.
    EXPECT_EQ(SelectTeamCaption(*Teams[1]), "Brown");
    EXPECT_EQ(SelectTeamsCaption(*Teams[0]), Teams[0]->LFName() + " - Open");
    TDraw* group = T.Draws().Add();
    group->SetDrawType(2);
    EXPECT_EQ(SelectableDraws(T, false).size(), 2u);
    EXPECT_EQ(SelectableDraws(T, true), (std::vector<TDraw*>{group}));

    int saves = 0;
    T.FOnSaveEntryStage = [&](TStageEntry*) { ++saves; };
    TStage* main = Draw->Stage();
    TStageEntry* held = ReserveEntry(Teams[1]);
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
    // The second save belongs to the stage entry added for the draw's stage.
    EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace orvane
