// The estimate of an event's matches and duration from planned draw settings.
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "model/events/event_settings.h"
#include "model/people/entry.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Estimates are made on an event that has entries but no draws, from settings built in the test.
class EventEstimate : public ::testing::Test {
protected:
    // Adds to the entries already there: 30 followed by 10 makes 40.
    void Teams(int count) {
        for (int i = 0; i < count; ++i) {
            TEntry* e = T.Entries().Add();
            e->SetPlayer1(T.Players().Add());
            e->SetEvent(Event);
        }
    }
    TEventSettings Elimination(int size) {
        TEventSettings s(&T);
        s.MainDrawType = 1;
        s.MainDrawSize = size;
        return s;
    }

    TTournament T;
    // Must stay below T, because its initializer already uses the tournament.
    TEvent* Event = T.Events().Add();
};

TEST_F(EventEstimate, EliminationWithFirstRoundConsolationAndDuration) {
    Teams(20);
    TEventSettings s = Elimination(32);
    s.Consolation = 1;
    s.MatchBreak = 30;
    Event->ContestTime = 10;
    Event->CalculateMatches(&s);
    // Of 20 entrants in a draw of 32, 12 have a bye and 8 play 4 first-round matches. Their 4
    // losers need 3 consolation matches. The duration counts 21 breaks between 22 matches: 630 /
    // 60 is cut to 10, plus 220 gives 230.
    EXPECT_EQ(Event->NumMainDrawMatches, 19);
    EXPECT_EQ(Event->NumConsolationMatches, 3);
    EXPECT_EQ(Event->NumQualificationMatches, 0);
    EXPECT_EQ(Event->TotalMatches, 22);
    EXPECT_EQ(Event->Duration, 21 * 30 / 60 + 22 * 10);

    Event->CalculateMatches(nullptr);
    EXPECT_EQ(Event->TotalMatches, 0);
    EXPECT_EQ(Event->NumMainDrawMatches, 0);
    EXPECT_EQ(Event->Duration, 21 * 30 / 60 + 22 * 10) << "the duration is left alone";
}

TEST_F(EventEstimate, WithdrawalsRoundTheEntrantsUp) {
    Teams(25);
    // Ten percent of 25 leaves 22.5 entrants.
    T.Settings.JudoCalculationWithDrawals = 10;
    TEventSettings s = Elimination(32);
    Event->CalculateMatches(&s);
    EXPECT_EQ(Event->NumMainDrawMatches, 22) << "n = ceil(22.5) = 23";
}

TEST_F(EventEstimate, MainDrawTypes) {
    Teams(6);
    struct Case {
        // Type 2 gives the 15 pairings of the 6 entrants, not the 28 of a full table of 8; types
        // 4, 8 and 9 give two, three and four times that.
        int type, size, expected;
    } cases[] = {{2, 8, 15}, {3, 8, 9}, {4, 8, 30}, {5, 8, 32}, {7, 8, 24}, {8, 8, 45}, {9, 8, 60}, {10, 8, 0}};
    for (const Case& c : cases) {
        TEventSettings s(&T);
        s.MainDrawType = c.type;
        s.MainDrawSize = c.size;
        Event->CalculateMatches(&s);
        EXPECT_EQ(Event->NumMainDrawMatches, c.expected) << c.type;
    }
}

TEST_F(EventEstimate, ConsolationKinds) {
    Teams(28);
    struct Case {
        // Kind 1: 28 entrants in 32 play 12 first-round matches, and 12 losers need 11 more.
        int kind, expected;
    } cases[] = {{1, 11}, {2, 15}, {3, 23}, {5, 29}, {6, 12}, {7, 24}, {0, 0}};
    for (const Case& c : cases) {
        TEventSettings s = Elimination(32);
        s.Consolation = c.kind;
        Event->CalculateMatches(&s);
        EXPECT_EQ(Event->NumConsolationMatches, c.expected) << c.kind;
    }
}

TEST_F(EventEstimate, QualifyingNeverCountsNegativeMatches) {
    Teams(30);
    TEventSettings s = Elimination(32);
    // Four places kept for qualifiers leave 28 direct ones, so 2 of the 30 teams remain for
    // qualifying. The same settings object is changed step by step below, so earlier values carry
    // over.
    s.NumQualifications = 4;
    s.QualificationType = 1;
    s.QualificationSize = 8;
    Event->CalculateMatches(&s);
    EXPECT_EQ(Event->NumQualificationMatches, 0) << "2 players left for 4 draws: no match, not -2";
    EXPECT_EQ(Event->NumMainDrawMatches, 3) << "one match fewer than the qualifiers";

    Teams(10);  // 40 teams: 12 for the qualifying, 3 a draw
    Event->CalculateMatches(&s);
    // 12 players in 4 knockout draws, each losing all but one: 12 - 4 = 8.
    EXPECT_EQ(Event->NumQualificationMatches, 8);

    s.QualificationType = 2;  // round robins of 8 each: 4 x 28
    Event->CalculateMatches(&s);
    EXPECT_EQ(Event->NumQualificationMatches, 112);

    s.QualificationType = 6;
    s.QualificationEndSize = 40;
    Event->CalculateMatches(&s);
    EXPECT_EQ(Event->NumQualificationMatches, 0) << "n - end size is negative";
    EXPECT_GE(Event->TotalMatches, 0);

    s.MainDrawType = 1;
    s.MainDrawSize = 32;
    s.NumQualifications = 0;
    s.PlayOffSize = 1;
    Event->CalculateMatches(&s);
    EXPECT_EQ(Event->NumMainDrawMatches, 0) << "1 div 2 - 1 is negative";
}

}  // namespace
