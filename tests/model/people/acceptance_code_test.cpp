// Acceptance codes of entries, and the pair rankings and merits the doubles acceptance reads.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvane;

namespace {

// One tournament with one event and one entry, the starting point each case then changes. The
// pointers refer to objects made through T, so they are of use only as long as the fixture lives.
struct TCodeFixture {
    TTournament T;
    TEvent* Event = nullptr;
    TEntry* Entry = nullptr;
    TPlayer *P1 = nullptr, *P2 = nullptr;

    TCodeFixture(int gender, int eventType) {
        Event = T.Events().Add();
        Event->SetGender(gender);
        Event->SetEventType(eventType);
        // The stages are set up before the entry joins, because some cases go on to place the
        // entry with SetToStageType(1).
        Event->CheckStages();
        P1 = T.Players().Add();
        P2 = T.Players().Add();
        Entry = T.Entries().Add();
        Entry->SetEvent(Event);
        Entry->SetPlayer1(P1);
        // P2 exists in singles too but is not part of the entry there, so a singles case must put
        // its rankings on P1.
        if (eventType == 2)
            Entry->SetPlayer2(P2);
        // Most cases keep this value. Those about another acceptance list set 0, 2 or 4 in their
        // own step, which runs after this constructor.
        Entry->AcceptType = 1;
    }
};

// A case is data only: Set changes the fresh fixture, Code names the method to ask, and Expected
// is compared with its answer. The same table can therefore cover the general, junior, senior,
// beach, wheelchair and Europe methods.
struct TCodeCase {
    // Also becomes part of the test's name in GoogleTest, so it must be unique in the table and
    // made of letters, digits or underscores, without blanks.
    const char* Name;
    int Gender, EventType;
    std::function<void(TCodeFixture&)> Set;
    // Takes the entry as const, so asking for a code cannot be used to prepare the case; that
    // belongs in Set.
    std::function<QString(const TEntry*)> Code;
    const char* Expected;
};

class AcceptanceCode : public ::testing::TestWithParam<TCodeCase> {};

// A singles entry of the partner, of the pair's maximum age, standing in that stage with that status.
void AddSinglesEntry(TCodeFixture& f, TPlayer* p, int stageType, int status, int maxAge = 0) {
    // Each call adds an event of its own, so two partners placed by two calls stand in different
    // singles events.
    TEvent* singles = f.T.Events().Add();
    singles->SetEventType(1);
    // The fixture's doubles event leaves its maximum age alone, which is why the default of 0
    // counts as the same age and 16 as another.
    singles->SetMaxAge(maxAge);
    singles->CheckStages();
    // The qualifying stage is added only when asked for, and it must exist before the entry can be
    // placed in it below.
    if (stageType == 2)
        singles->AddStageType(2);
    TEntry* e = f.T.Entries().Add();
    e->SetEvent(singles);
    e->SetPlayer1(p);
    // The status is set on what SetToStageType() returns, the entry's place in that stage, so the
    // entry needs its event and player first.
    e->SetToStageType(stageType)->SetStatus(status);
}

// A plain function in place of a lambda, because many rows of the table ask for this method.
QString JuniorDoubles(const TEntry* e) { return e->JuniorAcceptMethodDoubles(); }

// The argument is the stage type: 1 for the main draw here and 2 for qualifying in the next
// function.
QString Main(const TEntry* e) { return e->AcceptMethod(1); }
QString Qual(const TEntry* e) { return e->AcceptMethod(2); }

}  // namespace

TEST_P(AcceptanceCode, GivesTheCodeOfTheCase) {
    const TCodeCase& c = GetParam();
    // Built anew for each case, so rankings, settings and added singles events do not carry over.
    TCodeFixture f(c.Gender, c.EventType);
    // Has to run before the code is asked for, since the method works from the state of the entry,
    // its players and the tournament at that moment.
    c.Set(f);
    EXPECT_EQ(c.Code(f.Entry), QString::fromLatin1(c.Expected));
}

// The junior doubles rows build on each other. Both partners in the main draw with status 2 and 3
// give 1C, one of them in qualifying gives 2C, and two wild cards with status 1 give 4C. In
// JuniorDoublesOtherAgeNotCounted P1 is in qualifying and P2 in a main draw for maximum age 16; if
// that event counted the result would be 2C, but it is skipped and P1 alone gives 5C. The commas
// inside the lambdas just chain assignments and calls into one statement.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptanceCode,
    ::testing::Values(
        TCodeCase{"DoublesEnteredSignedIn", 1, 2, [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.Entry->Entered = true; }, Main, " ADE"},
        TCodeCase{"DoublesEnteredInQualifying", 1, 2, [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.Entry->Entered = true; }, Qual, " ADE"},
        TCodeCase{"DoublesNotSignedIn", 1, 2, [](TCodeFixture& f) { f.Entry->Entered = true; }, Main, ""},
        TCodeCase{"DoublesProAndRanked", 2, 2,
                  [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.P1->ProRankingDo7Day = 40, f.P2->RankingSi7Day = 9; }, Main, "Ab"},
        TCodeCase{"DoublesRankedAndNone", 1, 2, [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.P2->RankingDo7Day = 3; }, Main, "Ae"},
        TCodeCase{"DoublesNoneRanked", 1, 2, [](TCodeFixture& f) { f.Entry->SignedIn = 1; }, Main, "Af"},
        TCodeCase{"MixedDoubles", 3, 2, [](TCodeFixture& f) { f.Entry->SignedIn = 1; }, Main, ""},
        TCodeCase{"NoAcceptanceList", 1, 1, [](TCodeFixture& f) { f.Entry->AcceptType = 0; }, Main, ""},
        TCodeCase{"SinglesQualifyingNotSignedIn", 1, 1, [](TCodeFixture& f) { f.Entry->Entered = true; }, Qual, ""},
        TCodeCase{"SinglesEnteredPro", 1, 1, [](TCodeFixture& f) { f.Entry->Entered = true, f.P1->AcceptProRanking = 5; }, Main, "A"},
        TCodeCase{"SinglesEnteredNational", 1, 1,
                  [](TCodeFixture& f) { f.Entry->Entered = true, f.P1->AcceptNationalRanking = 5; }, Main, "C1"},
        TCodeCase{"SinglesEnteredJuniorReserved", 1, 1,
                  [](TCodeFixture& f) {
                      // The same ranking as in SinglesEnteredNational, which gives C1, so the
                      // change to D comes from the status set next and not from the ranking.
                      f.Entry->Entered = true, f.P1->AcceptNationalRanking = 5;
                      // Status 9 in the main draw takes precedence over the national ranking.
                      f.Entry->SetToStageType(1)->SetStatus(9);
                  },
                  Main, "D"},
        TCodeCase{"SinglesLateWithNationalRankingAndCountry", 2, 1,
                  [](TCodeFixture& f) { f.P1->NationalRanking = 3, f.P1->RankingCountry = f.T.Countries().Add(); }, Main, "G1"},
        TCodeCase{"SinglesLate7DayRanking", 2, 1, [](TCodeFixture& f) { f.P1->RankingSi7Day = 3; }, Main, "F"},
        TCodeCase{"Organization17Singles", 1, 1, [](TCodeFixture& f) { f.T.Settings.Organization = 17; }, Main, "A"},
        TCodeCase{"Organization17PairWithoutMainDraws", 1, 2, [](TCodeFixture& f) { f.T.Settings.Organization = 17; }, Main, "D"},
        TCodeCase{"SeniorSignedInFive", 1, 1, [](TCodeFixture& f) { f.Entry->SignedIn = 5, f.Entry->Entered = true; },
                  [](const TEntry* e) { return e->SeniorAcceptMethod(); }, "AB"},
        TCodeCase{"SeniorDoublesTypeOneNoPoints", 1, 2,
                  [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.T.Settings.TournamentType = 1; },
                  [](const TEntry* e) { return e->SeniorAcceptMethodDoubles(); }, "A3"},
        TCodeCase{"SeniorDoublesTypeTwoLate", 1, 2, [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.T.Settings.TournamentType = 2; },
                  [](const TEntry* e) { return e->SeniorAcceptMethodDoubles(); }, "B2"},
        TCodeCase{"BeachEnteredOnePartnerWithPoints", 1, 2,
                  [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.Entry->Entered = true, f.P2->Points2 = 10; },
                  [](const TEntry* e) { return e->BeachAcceptMethod(); }, "B"},
        TCodeCase{"BeachLateNoPoints", 1, 2, [](TCodeFixture& f) { f.Entry->SignedIn = 1; },
                  [](const TEntry* e) { return e->BeachAcceptMethod(); }, "F"},
        TCodeCase{"WheelEnteredSignedInSix", 1, 1, [](TCodeFixture& f) { f.Entry->SignedIn = 6, f.Entry->Entered = true; },
                  [](const TEntry* e) { return e->WheelAcceptMethod(); }, "A"},
        TCodeCase{"WheelDoublesNoneRanked", 1, 2, [](TCodeFixture& f) { f.Entry->SignedIn = 1; },
                  [](const TEntry* e) { return e->WheelAcceptMethodDoubles(); }, "A3"},
        TCodeCase{"JuniorProRankingAtTheLimit", 4, 1,
                  [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.Entry->Entered = true, f.P1->AcceptRankingPro = 550; },
                  [](const TEntry* e) { return e->JuniorAcceptMethod(); }, "A"},
        TCodeCase{"JuniorProRankingOverTheLimit", 4, 1,
                  [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.Entry->Entered = true, f.P1->AcceptRankingPro = 551; },
                  [](const TEntry* e) { return e->JuniorAcceptMethod(); }, "C"},
        TCodeCase{"JuniorQualifyingGirls", 5, 1,
                  [](TCodeFixture& f) {
                      // The acceptance type is moved from the fixture's 1 to 2 for this row. The
                      // two rows before it keep 1 and fix the limit there as inclusive: a ranking
                      // of 550 gives A and 551 gives C.
                      f.Entry->SignedIn = 1, f.Entry->Entered = true, f.Entry->AcceptType = 2, f.P1->AcceptRankingPro = 500;
                  },
                  [](const TEntry* e) { return e->JuniorAcceptMethod(); }, "A"},
        TCodeCase{"JuniorLateWithSeedRanking", 4, 1, [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.P1->SeedRankingJunior = 8; },
                  [](const TEntry* e) { return e->JuniorAcceptMethod(); }, "D"},
        TCodeCase{"EuropeEntered", 1, 1, [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.Entry->Entered = true; },
                  [](const TEntry* e) { return e->EuropeAcceptMethod(); }, "B"},
        TCodeCase{"EuropeOnSiteAlternateRanked", 1, 1,
                  [](TCodeFixture& f) { f.Entry->SignedIn = 1, f.Entry->AcceptType = 4, f.P1->Ranking1 = 7; },
                  [](const TEntry* e) { return e->EuropeAcceptMethod(); }, "C"},
        // Pairs by their singles: main draw (status above wild card) against qualifying or wild card.
        TCodeCase{"JuniorDoublesNotSignedIn", 4, 2, [](TCodeFixture& f) { AddSinglesEntry(f, f.P1, 1, 2); }, JuniorDoubles, ""},
        TCodeCase{"JuniorDoublesNoSingles", 4, 2, [](TCodeFixture& f) { f.Entry->SignedIn = 1; }, JuniorDoubles, "6C"},
        TCodeCase{"JuniorDoublesBothInMainDraw", 4, 2,
                  [](TCodeFixture& f) { f.Entry->SignedIn = 1, AddSinglesEntry(f, f.P1, 1, 2), AddSinglesEntry(f, f.P2, 1, 3); },
                  JuniorDoubles, "1C"},
        TCodeCase{"JuniorDoublesMainDrawAndQualifying", 4, 2,
                  [](TCodeFixture& f) { f.Entry->SignedIn = 1, AddSinglesEntry(f, f.P1, 1, 2), AddSinglesEntry(f, f.P2, 2, 0); },
                  JuniorDoubles, "2C"},
        TCodeCase{"JuniorDoublesOneInMainDraw", 4, 2, [](TCodeFixture& f) { f.Entry->SignedIn = 1, AddSinglesEntry(f, f.P2, 1, 2); },
                  JuniorDoubles, "3C"},
        TCodeCase{"JuniorDoublesTwoWildCards", 4, 2,
                  [](TCodeFixture& f) { f.Entry->SignedIn = 1, AddSinglesEntry(f, f.P1, 1, 1), AddSinglesEntry(f, f.P2, 1, 1); },
                  JuniorDoubles, "4C"},
        TCodeCase{"JuniorDoublesOtherAgeNotCounted", 4, 2,
                  [](TCodeFixture& f) { f.Entry->SignedIn = 1, AddSinglesEntry(f, f.P1, 2, 0), AddSinglesEntry(f, f.P2, 1, 2, 16); },
                  JuniorDoubles, "5C"},
        TCodeCase{"EuropeDoublesAsJunior", 2, 2, [](TCodeFixture& f) { f.Entry->SignedIn = 1, AddSinglesEntry(f, f.P1, 1, 1); },
                  [](const TEntry* e) { return e->EuropeAcceptMethodDoubles(); }, "5C"}),
    [](const ::testing::TestParamInfo<TCodeCase>& info) { return std::string(info.param.Name); });

TEST(PairRankings, MeritsOfUnrankedPartnersAndSeedPriority) {
    TCodeFixture f(1, 2);
    // The start values are ones the call is not expected to return, so a parameter it failed to
    // write would show in the checks.
    int best = -1, combined = -1, bestMerit = -1;
    bool protected1 = true, protected2 = true;
    // The flag of the second partner comes before that of the first in this call, which is easy to
    // swap by mistake as both are bool.
    f.Entry->CalculateMeritsMD(best, combined, protected2, protected1, bestMerit);
    // Without any ranking the best value is 999999, a number that sorts behind real rankings, and
    // each partner still has merit 1, which makes 2 together.
    EXPECT_EQ(best, 999999);
    EXPECT_EQ(combined, 2);
    EXPECT_EQ(bestMerit, 1);
    EXPECT_FALSE(protected1);
    EXPECT_FALSE(protected2);
    f.P1->RankingSi7Day = 20, f.P1->RankingDo7Day = 5;  // the doubles ranking is better: merit 2
    f.P2->RankingSi7Day = 30;
    f.Entry->ProtectedRanking1D = true;
    f.Entry->CalculateMeritsMD(best, combined, protected2, protected1, bestMerit);
    // Merit 2 for P1 and 1 for P2, who has only a singles ranking. The best ranking is then 30,
    // the value of P2, even though P1 holds 20 and 5.
    EXPECT_EQ(combined, 3);
    EXPECT_EQ(best, 30);
    // Follows ProtectedRanking1D, set on the entry just before the second call; the first call
    // gave false.
    EXPECT_TRUE(protected1);
    EXPECT_EQ(f.Entry->BestSinglesRanking(), 20);
    // P2 has no doubles ranking, and his 0 must not win as the lowest number: 0 means unranked.
    EXPECT_EQ(f.Entry->BestDoublesRanking(), 5);
    // The 7-day rankings set so far do not count for this priority, so the pair still has the last
    // place, ZZZ.
    EXPECT_EQ(f.Entry->QAVProDoublesSeedPrio(), "ZZZ");
    // One partner with a pro ranking and the other with an ordinary one are enough to lift the
    // pair to B.
    f.P1->ProRanking2 = 4, f.P2->Ranking2 = 9;
    EXPECT_EQ(f.Entry->QAVProDoublesSeedPrio(), "B");
    // The QAV form counts a partner without pro 7-day rankings by his better 7-day ranking.
    EXPECT_EQ(f.Entry->CombinedProRanking(), 0);
    // P1 counts with 5, the better of 20 and 5, and P2 with his only ranking, 30.
    EXPECT_EQ(f.Entry->CombinedPro_or_QAVRanking(), 5 + 30);
    // A pro ranking replaces the ordinary one for that partner alone: P2 now counts 11 instead of
    // 30, while P1 keeps his 5. The purely pro sum has only the 11, since P1 adds 0.
    f.P2->ProRankingDo7Day = 11;
    EXPECT_EQ(f.Entry->CombinedProRanking(), 11);
    EXPECT_EQ(f.Entry->CombinedPro_or_QAVRanking(), 5 + 11);
    // Taken back so that the 60 of P1 stands alone in the sum, which shows that a pro singles
    // ranking counts as well as a doubles one.
    f.P2->ProRankingDo7Day = 0;
    f.P1->ProRankingSi7Day = 60;
    EXPECT_EQ(f.Entry->CombinedProRanking(), 60);
}
