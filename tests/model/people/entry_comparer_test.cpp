// The named comparers of the acceptance and seeding chains and the single-key comparers of entry
// lists, as golden orders: each case sets up two entries and gives the sign of the comparison
// (negative: the first goes first).
#include "model/core/tournament.h"
#include "model/people/entry_compare.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvane;

namespace {

// Runs the static comparers of TEntryList on two entries, A and B, and checks the sign of the
// result. A case names an event type, a function that changes the fixture, a comparer and the
// expected sign; its test builds the fixture, applies the changes and compares both ways round, so
// the comparer also has to give the mirrored answer. Fields a case leaves alone keep their
// defaults, which is how the rules for missing rankings and unset lists are reached. Two further
// tests cover final position records and the order of acceptance lists and positions.
struct TComparerFixture {
    TTournament T;
    TEvent* Event = nullptr;
    TEntry *A = nullptr, *B = nullptr;
    TPlayer *A1 = nullptr, *A2 = nullptr, *B1 = nullptr, *B2 = nullptr;

    explicit TComparerFixture(int eventType) {
        Event = T.Events().Add();
        Event->SetEventType(eventType);
        Event->SetGender(1);
        Event->CheckStages();
        A = Pair(A1, A2, eventType == 2);
        B = Pair(B1, B2, eventType == 2);
    }
    // Creates both players and hands them back through the references, but enters the second one
    // in doubles alone. In a singles case A2 and B2 are thus valid pointers to players who have no
    // part in the entry.
    TEntry* Pair(TPlayer*& first, TPlayer*& second, bool doubles) {
        first = T.Players().Add();
        first->SetGender(1);
        second = T.Players().Add();
        second->SetGender(1);
        TEntry* e = T.Entries().Add();
        e->SetEvent(Event);
        e->SetPlayer1(first);
        if (doubles)
            e->SetPlayer2(second);
        return e;
    }
    // A singles entry of the player on the main list of a singles event of the same age.
    void OnSinglesMainList(TPlayer* p) {
        TEvent* singles = T.Events().Add();
        singles->SetEventType(1);
        // SetToStageType below needs the event's stages, so CheckStages goes first.
        singles->CheckStages();
        TEntry* e = T.Entries().Add();
        e->SetEvent(singles);
        e->SetPlayer1(p);
        e->SetToStageType(1);
    }
    // Team cases need this: the number of singles rubbers sets how many members count in the team
    // rating.
    void Rubber(int matchType) {
        TEventSubMatch* s = T.EventSubMatches().Add();
        s->SetEvent(Event);
        s->SetMatchType(matchType);
    }
    // A member of the team with a singles rating of type 1.
    void Member(TPlayer* team, double rating) {
        TPlayer* p = T.Players().Add();
        // The result of FindRatingType is dereferenced unchecked on the next line, so a rating of
        // type 1 is set here first, with 0, and then overwritten.
        p->RatingEntries().SetRating(p, 1, 0);
        p->RatingEntries().FindRatingType(1)->Rating1 = rating;
        TTeamPlayer* tp = T.TeamPlayers().Add();
        tp->SetTeam(team);
        tp->SetPlayer(p);
    }
};

struct TComparerCase {
    // Becomes part of the test's name, so it must be unique and hold letters, digits and
    // underscores only.
    const char* Name;
    int EventType;
    std::function<void(TComparerFixture&)> Set;
    int (*Compare)(const TEntry*, const TEntry*);
    // The expected sign for A against B: 1 puts B first, -1 puts A first, 0 leaves them level in
    // both directions.
    int Sign;
};

// Holds no entries of its own, because TComparerFixture needs the event type of the case and is
// therefore built in the test body.
class EntryComparer : public ::testing::TestWithParam<TComparerCase> {};

// Reduces a result to -1, 0 or 1, so that the size of the number a comparer returns does not
// matter: -7 and -1 count the same.
int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

using L = TEntryList;

// Organisation 17 gives pairs whose partners both play the singles main list the code "A".
void BothPairsCodeA(TComparerFixture& f) {
    f.T.Settings.Organization = 17;
    for (TPlayer* p : {f.A1, f.A2, f.B1, f.B2})
        f.OnSinglesMainList(p);
}

}  // namespace

TEST_P(EntryComparer, GivesTheOrderOfTheCase) {
    const TComparerCase& c = GetParam();
    TComparerFixture f(c.EventType);
    c.Set(f);
    EXPECT_EQ(Sign(c.Compare(f.A, f.B)), c.Sign);
    // Sorting relies on a comparer that turns its sign when the arguments are swapped; one that
    // gave 1 both ways would pass the line above and fail here.
    EXPECT_EQ(Sign(c.Compare(f.B, f.A)), -c.Sign);
}

// Many cases give the value to B and expect 1, so A stands for the entry without it. Pairs of rows
// fix limits: a reserve of 0 goes after 12 but before 1000, so it ranks as a number in between,
// and sign-in 14 goes before none while 15 is level with none.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryComparer,
    ::testing::Values(
        TComparerCase{"NotEnteredFirst", 1, [](TComparerFixture& f) { f.A->Entered = true; }, L::CompareEntered, 1},
        TComparerCase{"EnteredLevel", 1, [](TComparerFixture& f) { f.A->Entered = f.B->Entered = true; }, L::CompareEntered, 0},
        TComparerCase{"SignedInThreeFirst", 1, [](TComparerFixture& f) { f.A->SignedIn = 3, f.B->SignedIn = 1; }, L::CompareSignedIn, -1},
        TComparerCase{"SignedInFourteenBeforeNone", 1, [](TComparerFixture& f) { f.A->SignedIn = 14; }, L::CompareSignedIn, -1},
        TComparerCase{"SignedInFifteenAsNone", 1, [](TComparerFixture& f) { f.A->SignedIn = 15; }, L::CompareSignedIn, 0},
        TComparerCase{"ConsolationSixAsNone", 1, [](TComparerFixture& f) { f.A->SignedInConsolation = 6, f.B->SignedInConsolation = 5; },
                      L::CompareSignedInConsolation, 1},
        TComparerCase{"OnSiteWildCardFirst", 1, [](TComparerFixture& f) { f.A->AcceptType = 4, f.B->AcceptType = 11; },
                      L::CompareHasOSWC, 1},
        TComparerCase{"QAVOrderZeroLast", 1, [](TComparerFixture& f) { f.B->QAVOrder = 40; }, L::CompareQAVOrder, 1},
        TComparerCase{"AcceptTieBreakZeroIsAValue", 1, [](TComparerFixture& f) { f.B->AcceptTieBreak = 2; }, L::CompareAcceptTB, -1},
        TComparerCase{"NationalRankingWithoutCountryLast", 1,
                      [](TComparerFixture& f) {
                          // By number alone A's 1 would beat B's 9; A goes last because it has no
                          // ranking country.
                          f.A1->NationalRanking = 1;
                          f.B1->NationalRanking = 9, f.B1->RankingCountry = f.T.Countries().Add();
                          f.B1->RankingCountry->SetCode("NED");
                      },
                      L::CompareNationalRanking, 1},
        TComparerCase{"StageTypeMainBeforeNone", 1, [](TComparerFixture& f) { f.B->SetToStageType(1); }, L::CompareStagetype, 1},
        TComparerCase{"NoQualifyingMatchCountsHigh", 1, [](TComparerFixture&) {}, L::CompareLostInRound, 0},
        // Wheelchair: the code, then for entered entries list and position, then the seed rank.
        TComparerCase{"WheelCodeBeforeNone", 1, [](TComparerFixture& f) { f.B->Entered = true, f.B->SignedIn = 1; },
                      L::CompareWheelsAcceptMethod, 1},
        TComparerCase{"WheelEnteredByList", 1,
                      [](TComparerFixture& f) {
                          // Entered and sign-in state are the same for both, so the codes are
                          // level and the list decides: 2 goes after 1.
                          f.A->Entered = f.B->Entered = true, f.A->SignedIn = f.B->SignedIn = 1;
                          f.A->AcceptType = 2, f.B->AcceptType = 1;
                      },
                      L::CompareWheelsAcceptMethod, 1},
        TComparerCase{"WheelLateByTieBreak", 1, [](TComparerFixture& f) { f.A->AcceptTieBreak = 3, f.B->AcceptTieBreak = 1; },
                      L::CompareWheelsAcceptMethod, 1},
        TComparerCase{"WheelDoublesLevelCodesByTieBreak", 2,
                      [](TComparerFixture& f) { f.A->SignedIn = f.B->SignedIn = 1, f.B->AcceptTieBreak = 0, f.A->AcceptTieBreak = 5; },
                      L::CompareWheelsAcceptMethodDoubles, 1},
        // Beach: sign-in first, then the on-site wild card of the not signed in, then the code.
        TComparerCase{"BeachSignedInFirst", 1, [](TComparerFixture& f) { f.B->SignedIn = 1, f.A->AcceptType = 11; },
                      L::CompareBeachAcceptMethod, 1},
        TComparerCase{"BeachNotSignedInWildCardFirst", 1, [](TComparerFixture& f) { f.B->AcceptType = 11; },
                      L::CompareBeachAcceptMethod, 1},
        TComparerCase{"BeachCodeWithPointsFirst", 2,
                      [](TComparerFixture& f) { f.A->SignedIn = f.B->SignedIn = 1, f.B2->Points2 = 5; },
                      L::CompareBeachAcceptMethodDoubles, 1},
        TComparerCase{"BeachEnteredByQAVOrder", 1,
                      [](TComparerFixture& f) { f.A->Entered = f.B->Entered = true, f.A->QAVOrder = 9, f.B->QAVOrder = 2; },
                      L::CompareBeachAcceptMethod, 1},
        TComparerCase{"BeachLateIgnoresQAVOrder", 1, [](TComparerFixture& f) { f.A->QAVOrder = 9, f.B->QAVOrder = 2; },
                      L::CompareBeachAcceptMethod, 0},
        TComparerCase{"BeachDoublesLateByQAVOrder", 2, [](TComparerFixture& f) { f.A->QAVOrder = 9, f.B->QAVOrder = 2; },
                      L::CompareBeachAcceptMethodDoubles, 1},
        // Main-draw doubles by merit, between pairs of code "A".
        TComparerCase{"MeritProtectedRankingAfter", 2,
                      [](TComparerFixture& f) { BothPairsCodeA(f), f.A->ProtectedRanking1 = true; }, L::CompareNumRankingsMD, 1},
        TComparerCase{"MeritSinglesPairBeforeMixedMerits", 2,
                      [](TComparerFixture& f) {
                          // Needed first: for pairs of other codes this comparer gives level, as
                          // the case MeritOtherCodesLevel shows.
                          BothPairsCodeA(f);
                          // A2's 5 in doubles is better than the 30 in singles, which makes A a
                          // pair of mixed merits.
                          f.A1->RankingSi7Day = 10, f.A2->RankingSi7Day = 30, f.A2->RankingDo7Day = 5;
                          // Singles rankings alone, so B goes first although both are worse than
                          // A's 10 and 30.
                          f.B1->RankingSi7Day = 50, f.B2->RankingSi7Day = 60;
                      },
                      L::CompareNumRankingsMD, 1},
        TComparerCase{"MeritBestSinglesRanking", 2,
                      [](TComparerFixture& f) {
                          BothPairsCodeA(f);
                          // The better partner counts, not the sum: A has 10 and B has 4, so B
                          // goes first, while the sums 40 and 54 would put A first.
                          f.A1->RankingSi7Day = 10, f.A2->RankingSi7Day = 30;
                          f.B1->RankingSi7Day = 50, f.B2->RankingSi7Day = 4;
                      },
                      L::CompareNumRankingsMD, 1},
        TComparerCase{"MeritDoublesRankingsOfTwoDoublesMerits", 2,
                      [](TComparerFixture& f) {
                          BothPairsCodeA(f);
                          // Again the better partner decides: 3 beats 8, although 17 in total
                          // would beat 93.
                          f.A1->RankingDo7Day = 8, f.A2->RankingDo7Day = 9;
                          f.B1->RankingDo7Day = 3, f.B2->RankingDo7Day = 90;
                      },
                      L::CompareNumRankingsMD, 1},
        TComparerCase{"MeritOtherCodesLevel", 2, [](TComparerFixture& f) { f.A->ProtectedRanking1 = true; }, L::CompareNumRankingsMD, 0},
        // Single keys.
        TComparerCase{"ReserveZeroAfterTwelve", 1, [](TComparerFixture& f) { f.B->Reserve = 12; }, L::CompareReserve, 1},
        TComparerCase{"ReserveZeroBeforeThousand", 1, [](TComparerFixture& f) { f.B->Reserve = 1000; }, L::CompareReserve, -1},
        TComparerCase{"DOBTheYoungerPartner", 2,
                      [](TComparerFixture& f) {
                          // The later birth date of each pair is compared, 2005 against 2000, and
                          // the earlier of these goes first. By the older partner A's 1990 would
                          // win. B2 has no date, which does not change the result.
                          f.A1->SetDateOfBirth(TDateTime::FromDate(1990, 1, 1));
                          f.A2->SetDateOfBirth(TDateTime::FromDate(2005, 1, 1));
                          f.B1->SetDateOfBirth(TDateTime::FromDate(2000, 1, 1));
                      },
                      L::CompareDOB, 1},
        TComparerCase{"EntryType", 1, [](TComparerFixture& f) { f.A->EntryType = 2, f.B->EntryType = 1; }, L::CompareEntryType, 1},
        TComparerCase{"RGJUAKZeroLast", 1, [](TComparerFixture& f) { f.B1->WOLKRGJUAK = 400; }, L::CompareRGJUAK, 1},
        TComparerCase{"QuadPlayersAfter", 1, [](TComparerFixture& f) { f.A1->QuadPlayer = true; }, L::CompareQuad, 1},
        TComparerCase{"FinalPositionSecondFirst", 1,
                      [](TComparerFixture& f) { f.A->Position1 = 1, f.A->Position2 = 8, f.B->Position1 = 3, f.B->Position2 = 4; },
                      L::CompareFinalPosition, 1},
        TComparerCase{"TeamRatingLowerFirst", 1,
                      [](TComparerFixture& f) { f.Rubber(mtMS), f.Member(f.A1, 1.1), f.Member(f.B1, 2.1); },
                      L::CompareTeamRating, 1},
        TComparerCase{"TeamRatingOverTheSinglesRubbersOnly", 1,
                      [](TComparerFixture& f) {
                          // One singles and one doubles rubber: were the doubles rubber counted
                          // too, two members would be rated and the order would turn.
                          f.Rubber(mtMS), f.Rubber(mtMD);
                          // Over one member A has 32 and B 30; over two A would have 16.5 and B 29.5.
                          f.Member(f.A1, 1.1), f.Member(f.A1, 13.4);
                          // The lower value goes first: 30 against 32 gives B, whereas 29.5
                          // against 16.5 would give A.
                          f.Member(f.B1, 2.1), f.Member(f.B1, 2.2);
                      },
                      L::CompareTeamRating, 1},
        TComparerCase{"NumEventsCountsBothPartners", 2, [](TComparerFixture& f) { f.OnSinglesMainList(f.A2); },
                      L::CompareNumEvents, 1},
        TComparerCase{"MemberIDIgnoringCase", 1, [](TComparerFixture& f) { f.A1->SetMemberID("ab1"), f.B1->SetMemberID("AB1"); },
                      L::CompareMemberID, 0},
        TComparerCase{"WeightLighterFirst", 1, [](TComparerFixture& f) { f.A1->Weight = 60, f.B1->Weight = 52.5; },
                      L::CompareWeight, 1},
        // Seeding comparers.
        TComparerCase{"SeedRankingProUnrankedLast", 1, [](TComparerFixture& f) { f.B1->SeedRankingPro = 300; },
                      L::CompareSeedRankingQAVPro, 1},
        TComparerCase{"SeedRankingJuniorLowerFirst", 1,
                      [](TComparerFixture& f) { f.A1->SeedRankingJunior = 4, f.B1->SeedRankingJunior = 9; },
                      L::CompareSeedRankingQAVJunior, -1},
        TComparerCase{"SeedRankingJuniorLevelForEveryPair", 1, [](TComparerFixture& f) { f.A1->SeedRankingJunior = 4; },
                      L::CompareSeedRankingJunior, 0},
        TComparerCase{"ProGroupBeforeNationalGroup", 1,
                      [](TComparerFixture& f) { f.A1->ProRanking1 = 800, f.B1->Ranking1 = 1; },
                      L::CompareSeedRankingPROQav, -1},
        TComparerCase{"NationalGroupBeforeNoRanking", 1, [](TComparerFixture& f) { f.B1->Ranking1 = 40; },
                      L::CompareSeedRankingPROQav, 1},
        TComparerCase{"InTheProGroupTheLowerProRanking", 1,
                      [](TComparerFixture& f) { f.A1->ProRanking1 = 80, f.A1->Ranking1 = 1, f.B1->ProRanking1 = 20; },
                      L::CompareSeedRankingPROQav, 1},
        TComparerCase{"DoublesPriorityCodeFirst", 2,
                      [](TComparerFixture& f) {
                          // The code decides before the numbers: the sums are 1800 for A and 2 for
                          // B, yet A goes first.
                          f.A1->ProRanking2 = 900, f.A2->ProRanking2 = 900;  // "A"
                          f.B1->ProRanking2 = 1, f.B2->Ranking2 = 1;         // "B"
                      },
                      L::CompareSeedRankingPROQavDoubles, -1},
        TComparerCase{"DoublesCodeBSumsProOrNational", 2,
                      [](TComparerFixture& f) {
                          // Each pair has one pro and one national ranking, so the codes are level
                          // and the lower sum goes first. By pro ranking alone A's 50 would beat
                          // B's 70.
                          f.A1->ProRanking2 = 50, f.A2->Ranking2 = 60;  // 110
                          f.B1->ProRanking2 = 70, f.B2->Ranking2 = 30;  // 100
                      },
                      L::CompareSeedRankingPROQavDoubles, 1},
        TComparerCase{"BestSinglesRankingUnrankedLast", 2, [](TComparerFixture& f) { f.B2->RankingSi7Day = 700; },
                      L::CompareBestSinglesRanking, 1},
        TComparerCase{"CombinedRankingLevel", 2, [](TComparerFixture& f) { f.A1->Ranking1 = 3; }, L::CompareCombinedRanking, 0},
        TComparerCase{"CombinedSeedRankingLevel", 2, [](TComparerFixture& f) { f.A1->Ranking1 = 3; },
                      L::CompareCombinedSeedRanking, 0},
        // A beach pair with both partners ranked goes first, whatever the rankings.
        TComparerCase{"BeachBothRankedFirst", 2,
                      [](TComparerFixture& f) { f.A1->Ranking1 = f.A1->Ranking2 = 500, f.A2->Ranking1 = f.A2->Ranking2 = 600, f.B1->Ranking1 = f.B1->Ranking2 = 1; },
                      L::CompareSeedRankBeachDoubles, -1},
        TComparerCase{"BeachThenTheLowerSum", 2,
                      [](TComparerFixture& f) {
                          // All four players are ranked, so the sums decide: 10 + 30 = 40 against
                          // 5 + 20 = 25. Both ranking fields get the same value, so the case does
                          // not depend on which one is read.
                          f.A1->Ranking1 = f.A1->Ranking2 = 10, f.A2->Ranking1 = f.A2->Ranking2 = 30;
                          f.B1->Ranking1 = f.B1->Ranking2 = 5, f.B2->Ranking1 = f.B2->Ranking2 = 20;
                      },
                      L::CompareSeedRankBeachDoubles, 1},
        TComparerCase{"BeachThenTheLowerOfTheTwo", 2,
                      [](TComparerFixture& f) {
                          // Both sums are 40, which leaves the better partner to decide: 10
                          // against 15 puts A first.
                          f.A1->Ranking1 = f.A1->Ranking2 = 10, f.A2->Ranking1 = f.A2->Ranking2 = 30;
                          f.B1->Ranking1 = f.B1->Ranking2 = 15, f.B2->Ranking1 = f.B2->Ranking2 = 25;
                      },
                      L::CompareSeedRankBeachDoubles, -1},
        TComparerCase{"ByEventIndex", 1,
                      [](TComparerFixture& f) {
                          TEvent* earlier = f.T.Events().Add();
                          // The new event was added second; the exchange moves it to index 0 and
                          // the fixture's event to 1. Without it B's event would come after A's
                          // and the sign would be -1.
                          f.T.Events().Exchange(0, 1);
                          f.B->SetEvent(earlier);
                      },
                      L::CompareEventIndex, 1}),
    [](const ::testing::TestParamInfo<TComparerCase>& info) { return std::string(info.param.Name); });

TEST(FinalPositionRecords, CompareByFirstPlaceThenLastPlace) {
    struct TCase {
        int A1, A2, B1, B2, Sign;
    };
    // The first place decides, so 2 to 2 goes after 1 to 8 although 8 is the worse last place. The
    // last place counts when the first places are equal: 5 to 8 goes after 5 to 6.
    for (const TCase& c : {TCase{1, 1, 1, 2, -1}, TCase{2, 2, 1, 8, 1}, TCase{3, 4, 3, 4, 0}, TCase{5, 8, 5, 6, 1}}) {
        TDrawFinalPosition a, b;
        a.Position1 = c.A1, a.Position2 = c.A2, b.Position1 = c.B1, b.Position2 = c.B2;
        EXPECT_EQ(Sign(CompareFinalPositions(&a, &b)), c.Sign) << c.A1 << "/" << c.A2 << " against " << c.B1 << "/" << c.B2;
        EXPECT_EQ(Sign(CompareFinalPositions(&b, &a)), -c.Sign);
    }
}

// Every acceptance list against every other by its sort key: qualifying and its wild cards level,
// the alternates' lists level, no list last, an unknown list by its own number.
TEST(AcceptTypeOrder, EveryListComparesByItsKey) {
    // Key is the place of the list in the order; lists with equal keys are expected level.
    struct TKey {
        int AcceptType, Key;
    };
    // The 13 lists give 169 ordered pairs, a list against itself included. No list has key 99, so
    // it goes after list 12 but before the unknown list 150, while the unknown 8 falls between 4
    // and 10.
    const TKey keys[] = {{1, 1}, {2, 2}, {5, 2},   {3, 3},   {6, 3},  {7, 3},     {4, 4},
                         {10, 10}, {11, 11}, {12, 12}, {0, 99}, {8, 8}, {150, 150}};
    TTournament t;
    TEntry* a = t.Entries().Add();
    TEntry* b = t.Entries().Add();
    for (const TKey& x : keys)
        for (const TKey& y : keys) {
            a->AcceptType = x.AcceptType, b->AcceptType = y.AcceptType;
            // The key difference gives the expected sign: list 5 against 2 is 2 - 2 = 0, no list
            // against 12 is 99 - 12, so positive.
            EXPECT_EQ(Sign(TEntryList::CompareAcceptType(a, b)), Sign(x.Key - y.Key)) << x.AcceptType << " against " << y.AcceptType;
        }
    // Positions: 0 after every set position; two on-site lists (4 and 11) level whatever their positions.
    a->AcceptType = b->AcceptType = 2;
    a->AcceptPosition = 0, b->AcceptPosition = 500;
    EXPECT_GT(TEntryList::CompareAcceptPosition(a, b), 0);
    a->AcceptType = 4, b->AcceptType = 11;
    a->AcceptPosition = 9, b->AcceptPosition = 1;
    EXPECT_EQ(TEntryList::CompareAcceptPosition(a, b), 0);
    // One on-site list is not enough to level them: a is still on list 4 with position 9, b is now
    // on 3 with 1, so a goes after b.
    b->AcceptType = 3;
    EXPECT_GT(TEntryList::CompareAcceptPosition(a, b), 0);
}
