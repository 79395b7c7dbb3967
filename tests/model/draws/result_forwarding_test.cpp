#include "draw_play_fixture.h"

#include "model/core/orvane_transaction.h"
#include "model/draws/link.h"
#include "model/events/event.h"
#include "model/events/stage.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace orvane {
namespace {

class ResultForwarding : public DrawPlay {
protected:
    // An 8-draw with a play-off for every place, entries on all lines, quarter-finals 3001 and 3002
    // won by side 1: the semi-final 2001 brings e[0] and e[2] together; 2003 is its loser node.
    void SemiFinal() {
        TDrawGenerator g;
        g.MakeProgressive(8, 1, 4, 0);
        Load(1, 8, g.DBMatches);
        e = Place({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
        Result(3001, 1, {{6, 1}, {6, 1}});
        Result(3002, 1, {{6, 1}, {6, 1}});
    }
    std::vector<TEntry*> e;
};

TEST_F(ResultForwarding, SemiFinalWinnerMovesOnAndTheLoserNodeTakesTheMirroredResult) {
    SemiFinal();
    Result(2001, 1, {{6, 4}, {3, 6}, {7, 6}});
    TMatch* semi = Node(2001);
    TMatch* loserNode = Node(2003);
    EXPECT_EQ(semi->Entry(), e[0]);
    EXPECT_EQ(semi->ReverseMatch(), loserNode);
    EXPECT_EQ(loserNode->Winner(), 2);
    EXPECT_EQ(loserNode->Entry(), e[2]);
    EXPECT_EQ(loserNode->GetScores(1, 1), 4);
    EXPECT_EQ(loserNode->GetScores(1, 2), 6);
    EXPECT_EQ(loserNode->GetScores(3, 1), 6);
    EXPECT_EQ(loserNode->GetScores(3, 2), 7);
    // Processing the same result again changes nothing; clearing it empties occupant and loser node.
    semi->ProcessWinner();
    EXPECT_EQ(semi->Entry(), e[0]);
    EXPECT_EQ(loserNode->Entry(), e[2]);
    semi->SetWinner(0);
    semi->ProcessWinner();
    EXPECT_EQ(semi->Entry(), nullptr);
    EXPECT_EQ(loserNode->Entry(), nullptr);
    EXPECT_EQ(loserNode->Winner(), 0);
}

TEST_F(ResultForwarding, SpecialResultsWithholdTheLoserWhoWouldPlayOn) {
    struct Case {
        int status;
        bool loserMoves;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{5, true}, Case{14, true}}) {
        SCOPED_TRACE(c.status);
        SemiFinal();
        Result(2001, 1, {}, c.status);
        EXPECT_EQ(Node(2001)->ManualForwardLoser(), c.status > 0);
        EXPECT_EQ(Node(2003)->Entry(), c.loserMoves ? e[2] : nullptr);
        // The loser node takes the result only when it holds the loser.
        EXPECT_EQ(Node(2003)->ScoreStatus(), c.loserMoves ? c.status : 0);
        // The user sends the loser on after all.
        Node(2001)->SetForwardLoser(true);
        Node(2001)->ProcessWinner();
        EXPECT_EQ(Node(2003)->Entry(), e[2]);
    }
}

TEST_F(ResultForwarding, FirstMatchConsolationTakesOnlyLosersWithoutARealWin) {
    LoadEightWithConsolation(2);
    e = Place({4001, 4002, 4003});  // 4004 is a bye
    Result(3001, 1, {{6, 2}, {6, 2}});
    EXPECT_EQ(Node(104001)->Entry(), e[1]);  // a first-round loser enters the consolation
    Node(3002)->ForwardBye();
    ASSERT_EQ(Node(3002)->Entry(), e[2]);

    // e[0] won a real match before losing in the second round: no consolation.
    Result(2001, 2, {{2, 6}, {2, 6}});
    EXPECT_EQ(Node(2001)->Entry(), e[2]);
    EXPECT_EQ(Node(103002)->Entry(), nullptr);
    // e[2] reached the second round by a bye: he plays on in the consolation.
    Result(2001, 1, {{6, 2}, {6, 2}});
    EXPECT_EQ(Node(103002)->Entry(), e[2]);
}

TEST_F(ResultForwarding, RoundRobinCellMirrorsADrawnResult) {
    TDrawGenerator g;
    g.MakeRoundRobin(3, 1);
    Load(2, 3, g.DBMatches);
    Place({1000, 2000, 3000});
    Result(1002, 3, {{6, 4}, {4, 6}});
    TMatch* mirror = Node(2001);
    ASSERT_EQ(Node(1002)->ReverseMatch(), mirror);
    EXPECT_EQ(mirror->Winner(), 3);
    EXPECT_EQ(mirror->GetScores(1, 1), 4);
    EXPECT_EQ(mirror->GetScores(1, 2), 6);
    EXPECT_EQ(mirror->GetScores(2, 1), 6);
    EXPECT_EQ(Node(1002)->Entry(), nullptr);  // grid cells hold no entry
    // The standings ran: the ranking list holds the three lines.
    EXPECT_EQ(FDraw->RankingList().Count(), 3);
}

TEST_F(ResultForwarding, ByesAdvanceAfterAResultUnlessTheDrawIsATriplePlate) {
    for (int consolation : {0, 5}) {
        SCOPED_TRACE(consolation);
        TDrawGenerator g;
        g.MakeProgressive(4, 1, 0, 0);
        Load(1, 4, g.DBMatches);
        FDraw->SetConsolation(consolation);
        e = Place({3001, 3002});
        Node(2002)->SetWinner(1);  // the other half delivers nobody
        Result(2001, 1);
        EXPECT_EQ(Node(1001)->Entry(), consolation == 5 ? nullptr : e[0]);
    }
}

TEST_F(ResultForwarding, ForwardByeDecidesOnlyUndecidedEliminationMatchesAgainstAnEmptyPosition) {
    TDrawGenerator g;
    g.MakeProgressive(4, 1, 0, 0);
    Load(1, 4, g.DBMatches);
    e = Place({3002});
    EXPECT_TRUE(Node(2001)->ForwardBye());
    EXPECT_EQ(Node(2001)->Winner(), 2);
    EXPECT_EQ(Node(2001)->Entry(), e[0]);
    EXPECT_FALSE(Node(2001)->ForwardBye());  // already decided
    EXPECT_FALSE(Node(2002)->ForwardBye());  // two empty positions in the main part

    TDrawGenerator rr;
    rr.MakeRoundRobin(3, 1);
    Load(2, 3, rr.DBMatches);
    Place({1000});
    EXPECT_FALSE(Node(1002)->ForwardBye());
    EXPECT_EQ(Node(1002)->Winner(), 0);
}

TEST_F(ResultForwarding, ConsolationMatchBetweenTwoByesIsDecidedForSideOne) {
    LoadEightWithConsolation(1);
    Node(3001)->SetWinner(1);
    Node(3002)->SetWinner(1);
    TMatch* cons1 = Node(103001);
    ASSERT_NE(cons1, nullptr);
    ASSERT_TRUE(cons1->Source1()->HasBye() && cons1->Source2()->HasBye());
    EXPECT_TRUE(cons1->ForwardBye());
    EXPECT_EQ(cons1->Winner(), 1);
}

TEST_F(ResultForwarding, DoubleEliminationChampionWinningTheFirstGrandFinalTakesTheDeciderAtOnce) {
    TDrawGenerator g;
    g.MakeDoubleElimination(4);
    Load(18, 4, g.DBMatches);
    e = Place({5001, 5002, 5003, 5004});
    Result(4001, 1);
    Result(4002, 1);
    Result(3001, 1);  // e[0] wins the winners' bracket
    Result(103001, 1);
    Result(103002, 1);
    Result(102001, 1);
    Result(102002, 1);
    Result(101001, 1);
    ASSERT_NE(Node(101001)->Entry(), nullptr);
    EXPECT_EQ(Node(3002)->Entry(), Node(101001)->Entry());  // the losers' champion reaches the grand final
    Result(2001, 1);
    EXPECT_EQ(Node(1001)->Entry(), e[0]);
}

TEST_F(ResultForwarding, EveryChangedNodeIsSavedInOneBatch) {
    SemiFinal();
    FTournament.Transaction().MatchListSave.Clear();  // the quarter-finals' saves, never written here
    std::vector<std::set<int>> commits;
    int directSaves = 0;
    FTournament.FOnSaveMatch = [&](TMatch*) { ++directSaves; };
    FTournament.FOnCommitTransaction = [&] {
        std::set<int> codes;
        for (TMatch* m : FTournament.Transaction().MatchListSave.Items())
            codes.insert(m->Planning());
        FTournament.Transaction().MatchListSave.Clear();
        commits.push_back(codes);
    };
    Result(2001, 1);
    EXPECT_EQ(directSaves, 0);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0], (std::set<int>{2001, 2003}));
    EXPECT_TRUE(FTournament.ClassifyBatch().MatchListSave.IsEmpty());
    EXPECT_FALSE(FTournament.Transaction().InTransaction());
}

TEST_F(ResultForwarding, WalksOverBranchingGraphsListEachNodeOnce) {
    LoadEightWithConsolation(2);  // two ways into the consolation's semi-final 102001
    TMatchList after;
    Node(4001)->GetMatchesAfter(after);
    std::set<TMatch*> unique(after.Items().begin(), after.Items().end());
    EXPECT_EQ(unique.size(), static_cast<std::size_t>(after.Count()));
    EXPECT_TRUE(after.Contains(Node(1001)));
    EXPECT_TRUE(after.Contains(Node(101001)));
    EXPECT_TRUE(after.Contains(Node(103001)));

    TMatchList before;
    Node(1001)->GetMatchesBefore(before);
    EXPECT_EQ(before.Count(), 6);  // the main draw's other matches
    EXPECT_FALSE(before.Contains(Node(1001)));

    TMatchList following;
    Node(4001)->GetFollowingMatches(nullptr, following, false);
    std::set<TMatch*> uniqueFollowing(following.Items().begin(), following.Items().end());
    EXPECT_EQ(uniqueFollowing.size(), static_cast<std::size_t>(following.Count()));
    EXPECT_TRUE(following.Contains(Node(1001)));
}

TEST_F(ResultForwarding, OtherRoundRobinMatchesShareAParticipant) {
    TDrawGenerator g;
    g.MakeRoundRobin(4, 1);
    Load(2, 4, g.DBMatches);
    TMatchList others;
    Node(1002)->GetOtherRoundRobinMatches(others, false);
    // Lines 1 and 2 meet 3 and 4 in four matches; the match 3-4 shares nobody.
    EXPECT_EQ(others.Count(), 4);
    for (TMatch* m : others)
        EXPECT_TRUE(m->IsMatch());
    EXPECT_FALSE(others.Contains(Node(3004)));
}

// Whole draws played out on generated skeletons: every match whose two sides are known is won by
// side 1 until none is left, so the losers have to travel every loser path the skeleton has.
class PlayedOutDraw : public DrawPlay {
protected:
    // Places a new entry on every first line of the main part, except the listed ones.
    void FillMainLines(const std::vector<int>& leaveEmpty = {}) {
        std::vector<int> lines;
        for (TMatch* m : FDraw->Matches())
            if (!m->Source1() && m->Planning() < 100000 &&
                std::find(leaveEmpty.begin(), leaveEmpty.end(), m->Planning()) == leaveEmpty.end())
                lines.push_back(m->Planning());
        std::sort(lines.begin(), lines.end());
        for (int code : lines) {
            TEntry* e = NewEntry();
            Node(code)->SetEntry(e);
        }
        // The byes of the first round advance at once, as after the draw is made.
        const std::vector<TMatch*> nodes(FDraw->Matches().Items());
        for (TMatch* m : nodes)
            m->ForwardBye();
    }
    void PlayOut() {
        for (bool any = true; any;) {
            any = false;
            const std::vector<TMatch*> nodes(FDraw->Matches().Items());
            for (TMatch* m : nodes) {
                if (!m->IsMatch() || m->IsLoser() || m->Winner() != 0 || m->Entry() || !m->Entry1() || !m->Entry2())
                    continue;
                if (m->MatchDrawType() == 2) {
                    FConsolationPlayers.insert(m->Entry1());
                    FConsolationPlayers.insert(m->Entry2());
                }
                ++FMatches[m->Entry1()];
                ++FMatches[m->Entry2()];
                ++FLosses[m->Entry2()];
                Result(m->Planning(), 1, {{6, 2}, {6, 2}});
                ++FPlayed;
                any = true;
                if (FAfterEachResult)
                    FAfterEachResult();
            }
        }
    }
    int FPlayed = 0;
    std::function<void()> FAfterEachResult;
    std::set<TEntry*> FConsolationPlayers;
    std::map<TEntry*, int> FMatches, FLosses;
};

TEST_F(PlayedOutDraw, LosersTravelEveryConsolationKind) {
    struct Case {
        const char* name;
        int kind;
        std::vector<int> emptyLines;
        int played;
        std::vector<int> consolationLines;  // the main lines (1-based, filled ones counted) that reach it
    };
    const std::vector<Case> cases = {
        {"first round", 1, {}, 7 + 3, {2, 4, 6, 8}},
        {"first round with a bye", 1, {4008}, 6 + 2, {2, 4, 6}},
        {"first match with a bye: the loser after the bye plays on", 2, {4008}, 6 + 3, {2, 4, 6, 7}},
        {"full feed-in: the semi-final losers come in later", 3, {}, 7 + 5, {2, 3, 4, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FPlayed = 0;
        FConsolationPlayers.clear();
        FEntries.clear();
        TDrawGenerator main;
        main.MakeProgressive(8, 1, 0, 0);
        TDrawGenerator cons;
        if (c.kind == 1)
            cons.MakeConsolationFirstRound(8);
        else if (c.kind == 2)
            cons.MakeConsolationFirstMatch(8);
        else
            cons.MakeConsolationFullFeedIn(8, 4);
        AddConsolationRecords(main.DBMatches, cons.DBMatches);
        Load(1, 8, main.DBMatches);
        FDraw->SetConsolation(c.kind);
        FillMainLines(c.emptyLines);
        PlayOut();
        EXPECT_EQ(FPlayed, c.played);
        EXPECT_EQ(Node(1001)->Entry(), FEntries[0]);
        std::set<TEntry*> expected;
        for (int line : c.consolationLines)
            expected.insert(FEntries[line - 1]);
        EXPECT_EQ(FConsolationPlayers, expected);
        EXPECT_NE(Node(101001)->Entry(), nullptr);
    }
}

TEST_F(PlayedOutDraw, CustomConsolationPlaysWhatTheUserPlaced) {
    TDrawGenerator main;
    main.MakeProgressive(8, 1, 0, 0);
    TDrawGenerator cons;
    cons.MakeConsolationCustom(8, 4);
    AddConsolationRecords(main.DBMatches, cons.DBMatches);
    Load(1, 8, main.DBMatches);
    FDraw->SetConsolation(4);
    // No loser is sent anywhere: the user fills the consolation's lines with whom he likes.
    std::vector<TEntry*> placed;
    for (int code : {103001, 103002, 103003, 103004}) {
        placed.push_back(FTournament.Entries().Add());
        Node(code)->SetEntry(placed.back());
    }
    FillMainLines();
    PlayOut();
    EXPECT_EQ(FPlayed, 7 + 3);
    EXPECT_EQ(FConsolationPlayers, std::set<TEntry*>(placed.begin(), placed.end()));
    EXPECT_EQ(Node(101001)->Entry(), placed[0]);
}

TEST_F(PlayedOutDraw, CompassGivesEveryEntryTheSameNumberOfMatchesAndAPlaceOfItsOwn) {
    for (int size : {8, 16}) {
        SCOPED_TRACE(size);
        FPlayed = 0;
        FMatches.clear();
        FEntries.clear();
        TDrawGenerator g;
        g.MakeCompass(size);
        Load(5, size, g.DBMatches);
        FillMainLines();
        PlayOut();
        int rounds = 0;
        while ((1 << rounds) < size)
            ++rounds;
        EXPECT_EQ(FPlayed, size * rounds / 2);
        ASSERT_EQ(FMatches.size(), static_cast<std::size_t>(size));
        for (const auto& played : FMatches)
            EXPECT_EQ(played.second, rounds);
        // Played out, the sections name one place for every entry, the winner of the main one first.
        FDraw->SetPosition(1);
        FDraw->CalculateFinalPositions();
        TDrawFinalPositionList& places = FDraw->DrawFinalPositionList();
        ASSERT_EQ(places.Count(), size);
        for (int i = 0; i < places.Count(); ++i) {
            EXPECT_EQ(places.Get(i)->Position1, i + 1);
            EXPECT_EQ(places.Get(i)->Position2, i + 1);
        }
        EXPECT_EQ(places.Get(0)->Entry, FEntries[0]);
        FDraw->CalculateStats();
        EXPECT_EQ(FDraw->DrawStats().NumMatches, FPlayed);
        EXPECT_EQ(FDraw->DrawStats().NumResults, FPlayed);
        EXPECT_EQ(FDraw->DrawStats().Progress, 100);
        EXPECT_EQ(FDraw->DrawStats().NumEntriesInDraw, size);
    }
}

TEST_F(PlayedOutDraw, DoubleEliminationOutsEveryoneButTheChampionAfterTwoLossesAndPlacesThem) {
    TDrawGenerator g;
    g.MakeDoubleElimination(8);
    Load(18, 8, g.DBMatches);
    FillMainLines();
    PlayOut();
    // The winners' champion takes the first grand final: no second one.
    EXPECT_EQ(FPlayed, 2 * 8 - 2);
    EXPECT_EQ(Node(1001)->Entry(), FEntries[0]);
    EXPECT_EQ(FLosses.count(FEntries[0]), 0u);
    for (std::size_t i = 1; i < FEntries.size(); ++i)
        EXPECT_EQ(FLosses[FEntries[i]], 2) << i;
    // Places by the round of the second loss, the last four sharing two ranges.
    FDraw->SetPosition(1);
    FDraw->CalculateFinalPositions();
    TDrawFinalPositionList& places = FDraw->DrawFinalPositionList();
    std::vector<std::pair<int, int>> ranges;
    for (int i = 0; i < places.Count(); ++i)
        ranges.emplace_back(places.Get(i)->Position1, places.Get(i)->Position2);
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {5, 6}, {7, 8}, {7, 8}}));
    EXPECT_EQ(places.Get(0)->Entry, FEntries[0]);
}

// What a node can still deliver, counted afresh from the nodes as they stand.
int RecountParticipants(const TMatch* m) {
    if (m->Entry() || m->Link())
        return 1;
    if (m->Winner() != 0)
        return 0;
    int count = 0;
    for (const TMatch* source : {m->Source1(), m->Source2()})
        if (source)
            count += RecountParticipants(source);
    return m->IsLoser() ? count - 1 : count;
}

std::vector<int> CountersOf(const TDrawStats& s) {
    return {s.Progress, s.NumEntriesInDraw, s.NumMatches,  s.NumResults,
            s.NumScheduled, s.NumNotScheduled, s.NumEntries, s.NumDraws};
}

// The participant counts kept between calls and the event's counters, which a result recounts only
// for the draw it changed, equal a count from scratch after every result, on whole draws of every kind.
TEST_F(PlayedOutDraw, KeptCountsEqualAFullRecountAfterEveryResult) {
    struct Case {
        const char* name;
        int drawType, size, consolation;
        std::function<void(TDBMatches&)> make;
    };
    auto withConsolation = [](std::function<void(TDrawGenerator&)> makeCons) {
        return [makeCons](TDBMatches& records) {
            TDrawGenerator main;
            main.MakeProgressive(8, 1, 0, 0);
            TDrawGenerator cons;
            makeCons(cons);
            records = std::move(main.DBMatches);
            AddConsolationRecords(records, cons.DBMatches);
        };
    };
    auto plain = [](std::function<void(TDrawGenerator&)> make) {
        return [make](TDBMatches& records) {
            TDrawGenerator g;
            make(g);
            records = std::move(g.DBMatches);
        };
    };
    const std::vector<Case> cases = {
        {"elimination with a play-off for every place", 1, 8, 0, plain([](TDrawGenerator& g) { g.MakeProgressive(8, 1, 4, 0); })},
        {"first round", 1, 8, 1, withConsolation([](TDrawGenerator& g) { g.MakeConsolationFirstRound(8); })},
        {"first match", 1, 8, 2, withConsolation([](TDrawGenerator& g) { g.MakeConsolationFirstMatch(8); })},
        {"full feed-in", 1, 8, 3, withConsolation([](TDrawGenerator& g) { g.MakeConsolationFullFeedIn(8, 4); })},
        {"compass", 5, 16, 0, plain([](TDrawGenerator& g) { g.MakeCompass(16); })},
        {"double elimination", 18, 8, 0, plain([](TDrawGenerator& g) { g.MakeDoubleElimination(8); })},
        {"round robin", 2, 5, 0, plain([](TDrawGenerator& g) { g.MakeRoundRobin(5, 1); })},
        {"round robin, home and away", 4, 4, 0, plain([](TDrawGenerator& g) { g.MakeRoundRobin(4, 2); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FPlayed = 0;
        FEntries.clear();
        TDBMatches records;
        c.make(records);
        TEvent* event = FTournament.Events().Add();
        TStage* stage = FTournament.Stages().Add();
        stage->SetEvent(event);
        // A draw of the event that no result touches: its counters must stand as counted.
        TDrawGenerator other;
        other.MakeProgressive(4, 1, 0, 0);
        Load(1, 4, other.DBMatches);
        Place({3001, 3002, 3003});
        FDraw->SetStage(stage);
        FDraw->SetEvent(event);
        Load(c.drawType, c.size, records);
        FDraw->SetConsolation(c.consolation);
        FDraw->SetStage(stage);
        FDraw->SetEvent(event);
        int checked = 0;
        FAfterEachResult = [&] {
            for (TMatch* m : FDraw->Matches())
                ASSERT_EQ(m->ParticipantCount(), RecountParticipants(m)) << m->Planning();
            const std::vector<int> kept = CountersOf(event->DrawStats());
            event->CalculateStats();
            ASSERT_EQ(kept, CountersOf(event->DrawStats())) << "after result " << FPlayed;
            ++checked;
        };
        FillMainLines();
        PlayOut();
        EXPECT_GT(checked, 0);
        EXPECT_EQ(event->DrawStats().NumResults, FPlayed);
        // A play time and a cleared result change the counters as well.
        TMatch* last = nullptr;
        for (TMatch* m : FDraw->Matches())
            if (m->IsMatch() && m->Winner() != 0)
                last = m;
        ASSERT_NE(last, nullptr);
        last->SetPlayTime(TDateTime(46000.5));
        last->Save();
        FAfterEachResult();
        last->ClearScore();
        last->ProcessWinner();
        FAfterEachResult();
        FAfterEachResult = nullptr;
    }
}

}  // namespace
}  // namespace orvane
