// Matches and draws built by hand: planning codes, the structural predicates, the property writers
// that keep membership lists, the clear family, the draw's tests and look-ups, and deletion.
#include "model/core/tournament.h"
#include "model/draws/draw_generator.h"
#include "model/draws/skeleton_loader.h"
#include "test_support/draw_nodes.h"

#include <gtest/gtest.h>

#include <map>

using namespace orvane;

namespace {

// Builds draws node by node in one tournament, without the generator, so that a test controls
// which sources, entries and results exist. P maps planning codes to the nodes of the elimination
// draw and is filled by EliminationWithPlayOffs; a second call in the same test would overwrite
// it.
class DrawFixture : public ::testing::Test {
protected:
    TMatch* Node(TDraw* d, int planning) { return test_support::AddDrawNode(T, d, planning); }
    TDraw* NewDraw(int type, int size) {
        TDraw* d = T.Draws().Add();
        // IDs count from 1 within a test. Look-ups by draw ID need them distinct, and the batch
        // deletion test expects its first draw to have ID 1.
        d->SetID(++LastDrawId);
        d->SetDrawType(type);
        d->SetDrawSize(size);
        return d;
    }
    // A round robin of `size` lines with `columns` cell columns.
    TDraw* RoundRobin(int type, int size, int columns) {
        // Makes the line nodes first, because the cells take pointers to them as sources. Line r
        // has code r * 1000 and its cell in column c has r * 1000 + c.
        TDraw* d = NewDraw(type, size);
        std::map<int, TMatch*> lines;
        for (int r = 1; r <= size; ++r)
            lines[r] = Node(d, r * 1000);
        for (int r = 1; r <= size; ++r)
            for (int c = 1; c <= columns; ++c) {
                const int opponent = (c - 1) % size + 1;
                if (opponent == r)
                    continue;
                TMatch* cell = Node(d, r * 1000 + c);
                // The row's own line is side 1, so 1002 and 2001 name the same two lines with the
                // sides swapped.
                cell->SetSource1(lines[r]);
                cell->SetSource2(lines[opponent]);
            }
        return d;
    }
    TMatch* Meet(TDraw* d, int planning, TMatch* s1, TMatch* s2) { return test_support::AddMeetingNode(T, d, planning, s1, s2); }
    // An elimination draw of 8 with play-offs for four places: the losers of the quarter-final pairs
    // meet in 2003 and 2004, whose match is 1003.
    TDraw* EliminationWithPlayOffs() {
        TDraw* d = NewDraw(1, 8);
        d->SetPlayOffSize(4);
        for (int i = 1; i <= 8; ++i)
            P[4000 + i] = Node(d, 4000 + i);
        for (int i = 1; i <= 4; ++i)
            P[3000 + i] = Meet(d, 3000 + i, P[4000 + 2 * i - 1], P[4000 + 2 * i]);
        P[2001] = Meet(d, 2001, P[3001], P[3002]);
        P[2002] = Meet(d, 2002, P[3003], P[3004]);
        P[1001] = Meet(d, 1001, P[2001], P[2002]);
        // The play-off nodes are made with Node and not Meet, since they take losers: 3001 and
        // 3002 already send their winners to 2001 and name 2003 through LoserTo.
        P[2003] = Node(d, 2003);
        P[2003]->SetSource1(P[3001]);
        P[2003]->SetSource2(P[3002]);
        P[3001]->SetLoserTo(P[2003]);
        P[3002]->SetLoserTo(P[2003]);
        P[2004] = Node(d, 2004);
        P[2004]->SetSource1(P[3003]);
        P[2004]->SetSource2(P[3004]);
        P[3003]->SetLoserTo(P[2004]);
        P[3004]->SetLoserTo(P[2004]);
        P[1003] = Meet(d, 1003, P[2003], P[2004]);
        return d;
    }
    TEntry* NewEntry() { return T.Entries().Add(); }

    TTournament T;
    std::map<int, TMatch*> P;
    int LastDrawId = 0;
};

// Keeps the order in which the draw lists its nodes, so a comparison with a vector checks that
// order as well as the codes.
std::vector<int> MatchCodes(TDraw* d) {
    std::vector<int> codes;
    for (TMatch* m : d->Matches())
        if (m->IsMatch())
            codes.push_back(m->Planning());
    return codes;
}

TEST_F(DrawFixture, OneLegRoundRobinHasOnlyTheUpperCellsAsMatches) {
    TDraw* d = RoundRobin(2, 4, 4);
    // Four lines give 12 cells, and the 6 above the diagonal are the matches. The mirror of a cell
    // swaps row and column, 1002 with 2001.
    EXPECT_EQ(MatchCodes(d), (std::vector<int>{1002, 1003, 1004, 2003, 2004, 3004}));
    EXPECT_EQ(d->MatchByPlanning(1002)->ReverseMatch(), d->MatchByPlanning(2001));
    EXPECT_EQ(d->MatchByPlanning(2001)->ReverseMatch(), d->MatchByPlanning(1002));
    EXPECT_EQ(d->MatchByPlanning(1000)->ReverseMatch(), nullptr);  // 0 * 1000 + 1 does not exist
    EXPECT_FALSE(d->MatchByPlanning(3000)->IsMatch());
    EXPECT_EQ(d->MatchByPlanning(3000)->LineNr(), 3);
    EXPECT_EQ(d->MatchByPlanning(3004)->EliminationSection(), 1);
}

TEST_F(DrawFixture, HomeAndAwayMakesEveryCellAMatchWithoutMirrors) {
    TDraw* d = RoundRobin(4, 4, 4);
    // Each pair meets twice, once in either cell, so the 4 * 3 = 12 cells are separate matches and
    // none stands for another.
    EXPECT_EQ(MatchCodes(d).size(), 12u);
    for (TMatch* m : d->Matches())
        EXPECT_EQ(m->ReverseMatch(), nullptr);
}

TEST_F(DrawFixture, RepeatedRoundRobinsMirrorOnlyTheirLastBlock) {
    TDraw* three = RoundRobin(8, 4, 8);  // two legs in columns 1..4, a third in 5..8
    // The first block counts with its 12 cells, the last with its upper 6, which makes 18. Five
    // legs give 24 + 6 = 30 in the same way.
    EXPECT_EQ(MatchCodes(three).size(), 18u);
    EXPECT_EQ(three->MatchByPlanning(1006)->ReverseMatch(), three->MatchByPlanning(2005));
    EXPECT_EQ(three->MatchByPlanning(1002)->ReverseMatch(), nullptr);
    TDraw* five = RoundRobin(12, 4, 12);  // four legs in 1..8, a fifth in 9..12
    EXPECT_EQ(MatchCodes(five).size(), 30u);
    EXPECT_EQ(five->MatchByPlanning(1010)->ReverseMatch(), five->MatchByPlanning(2009));
    EXPECT_EQ(five->MatchByPlanning(1006)->ReverseMatch(), nullptr);
}

TEST_F(DrawFixture, EliminationPlayOffNodesAndTheirReverseNodes) {
    TDraw* d = EliminationWithPlayOffs();
    // 2003 receives the loser of 3001 or 3002 and is not played itself; the first play-off match
    // is 1003, between 2003 and 2004.
    EXPECT_FALSE(P[2003]->IsMatch());
    EXPECT_TRUE(P[2003]->IsLoser());
    EXPECT_TRUE(P[1003]->IsMatch());
    EXPECT_EQ(P[1003]->MatchDrawType(), 1);
    EXPECT_EQ(P[2001]->MatchDrawType(), 0);
    // 2001 and 2003 share the sources 3001 and 3002: one takes the winner, the other the loser. No
    // node takes the losers of 2001 and 2002 here, so 1001 has no counterpart.
    EXPECT_EQ(P[2001]->ReverseMatch(), P[2003]);
    EXPECT_EQ(P[2003]->ReverseMatch(), P[2001]);
    EXPECT_EQ(P[1001]->ReverseMatch(), nullptr);
    EXPECT_EQ(P[4005]->LineNr(), 5);
    EXPECT_EQ(P[1003]->EliminationSection(), 1);
    EXPECT_EQ(P[1001]->EliminationSection(), 0);
    // A qualifying draw without play-offs has no play-off part.
    d->SetDrawType(6);
    d->SetPlayOffSize(0);
    EXPECT_EQ(P[1003]->MatchDrawType(), 0);
    // The same node changes its part with the draw's play-off size alone; its code and sources
    // stay as they were.
    d->SetPlayOffSize(2);
    EXPECT_EQ(P[1003]->MatchDrawType(), 1);
}

TEST_F(DrawFixture, PlanningCodeTextsAndParts) {
    TDraw* d = NewDraw(1, 8);
    struct Case {
        int Planning;
        const char* Title;
        int Part;
    };
    // The titles fit blocks of 2^round places. For 2005 that is (5 - 1) / 4 = 1, the second block
    // of four, places 5-8; 2002 falls into the first, 1-4. In 101001 the leading 100000 moves the
    // node to part 2 but leaves the title of 1001.
    for (const Case& c : {Case{1001, "1-2", 0}, Case{2001, "1-4", 0}, Case{2002, "1-4", 0}, Case{1003, "3-4", 1},
                          Case{2005, "5-8", 1}, Case{101001, "1-2", 2}}) {
        TMatch* m = Node(d, c.Planning);
        EXPECT_EQ(m->PlayoffTitle(), QString::fromLatin1(c.Title)) << c.Planning;
        EXPECT_EQ(m->MatchDrawType(), c.Part) << c.Planning;
    }
    TMatch* m = Node(d, 3001);
    EXPECT_EQ(m->MatchNrStr(), QString());
    m->SetMatchNr(12);
    EXPECT_EQ(m->MatchNrStr(), "#12");
    TDraw* ranking = NewDraw(14, 16);
    // In a draw of type 14 part 2 is reached without the 100000 in the code: 2003 belongs to it,
    // 2002 does not.
    EXPECT_EQ(Node(ranking, 2003)->MatchDrawType(), 2);
    EXPECT_EQ(Node(ranking, 2002)->MatchDrawType(), 0);
}

TEST_F(DrawFixture, ByesPlayabilityAndParticipants) {
    EliminationWithPlayOffs();
    P[4001]->SetEntry(NewEntry());
    P[4003]->SetEntry(NewEntry());
    P[4004]->SetEntry(NewEntry());
    // 4002 was left empty beside an occupied line, and an empty first line counts as a bye without
    // being marked as one.
    EXPECT_TRUE(P[4002]->IsBye());
    EXPECT_TRUE(P[4002]->HasBye());
    EXPECT_FALSE(P[3001]->IsPlayable());  // one side is a bye
    EXPECT_TRUE(P[3002]->IsPlayable());
    EXPECT_TRUE(P[2001]->IsPlayable());  // both sides can still deliver someone
    // SetWinner records the winning side but moves no entry up. Node 3001 is thus decided and
    // still empty, and side 1 of 2001 has nobody to show.
    P[3001]->SetWinner(1);
    EXPECT_FALSE(P[3001]->HasParticipant());
    EXPECT_TRUE(P[3001]->HasBye());
    EXPECT_TRUE(P[3001]->IsByeWinner());
    EXPECT_EQ(P[2001]->Entry1(), nullptr);
}

TEST_F(DrawFixture, ExpectedLoserCountOfAFirstMatchConsolationPosition) {
    TDraw* d = EliminationWithPlayOffs();
    d->SetConsolation(2);
    P[4001]->SetEntry(NewEntry());
    // 2003 is fed by 3001 (one bye line under it) and 3002 (two empty lines).
    EXPECT_EQ(P[2003]->ExpectedLoserCount(), 3);
    // Once 3002 is decided by a walkover, its result replaces the count of its two empty lines: 1
    // + 1 = 2.
    P[3002]->SetWinner(2);
    P[3002]->SetScoreStatus(1);  // a walkover counts once
    EXPECT_EQ(P[2003]->ExpectedLoserCount(), 2);
}

TEST_F(DrawFixture, EntryWriterKeepsListsAndRefusesRoundRobinGridCells) {
    TDraw* rr = RoundRobin(2, 3, 3);
    TEntry* e = NewEntry();
    TMatch* cell = rr->MatchByPlanning(1002);
    // An entry belongs on a line of a round robin. The writer ignores the call for a cell, and the
    // entry's own match list must stay empty too, or the two sides would disagree.
    cell->SetEntry(e);
    EXPECT_EQ(cell->Entry(), nullptr);
    EXPECT_TRUE(e->Matches().IsEmpty());
    TMatch* line = rr->MatchByPlanning(1000);
    // A line cannot show a bye and hold an entry, so writing the entry takes the mark away.
    line->SetShowBye(true);
    line->SetEntry(e);
    EXPECT_EQ(line->Entry(), e);
    EXPECT_FALSE(line->ShowBye());
    EXPECT_EQ(e->Matches().Count(), 1);
    TEntry* other = NewEntry();
    // Replacing an occupant takes the node out of the old entry's list and adds it to the new
    // one's. The court and draw writers below follow the same rule.
    line->SetEntry(other);
    EXPECT_TRUE(e->Matches().IsEmpty());
    EXPECT_EQ(other->Matches().Count(), 1);

    TCourt* c1 = T.Courts().Add();
    TCourt* c2 = T.Courts().Add();
    line->SetCourt(c1);
    line->SetCourt(c2);
    EXPECT_TRUE(c1->Matches().IsEmpty());
    EXPECT_EQ(c2->Matches().Count(), 1);
    TDraw* d2 = NewDraw(1, 2);
    line->SetDraw(d2);
    EXPECT_FALSE(rr->Matches().Contains(line));
    EXPECT_TRUE(d2->Matches().Contains(line));
}

TEST_F(DrawFixture, WriterSideEffects) {
    TDraw* d = NewDraw(1, 2);
    TMatch* m = Node(d, 2001);
    int drawSaves = 0;
    T.FOnSaveDraw = [&](TDraw*) { ++drawSaves; };
    // Durations are capped at 999, and this writer leaves the Modified flag alone, unlike
    // SetWinner.
    m->SetDuration(1500);
    EXPECT_EQ(m->Duration(), 999);
    EXPECT_FALSE(m->Modified());
    m->SetWinner(1);
    EXPECT_TRUE(m->Modified());
    EXPECT_TRUE(d->PrintModified());
    EXPECT_EQ(drawSaves, 1);
    // Resets the flag without saving the draw, so the counter stays at 1 and the next check sees
    // what SetWinner does by itself.
    d->InitPrintModified(false);
    // While a draw is loading, a writer neither marks the printout nor saves the draw; otherwise
    // reading a stored draw would make it look changed.
    d->SetDrawLoading(true);
    m->SetWinner(2);
    EXPECT_FALSE(d->PrintModified());
    EXPECT_EQ(drawSaves, 1);
}

TEST_F(DrawFixture, ClearScoreUndoesAByeForward) {
    EliminationWithPlayOffs();
    TEntry* e = NewEntry();
    P[4001]->SetEntry(e);
    // The forwards are written by hand because SetWinner does not move entries. The entry goes
    // from 4001 to 3001 against an empty line, and on to 2001 because 3002 was decided without
    // anyone.
    P[3001]->SetEntry(e);
    P[3001]->SetWinner(1);
    P[3002]->SetWinner(1);  // decided without anyone: a bye for 2001
    P[2001]->SetEntry(e);
    P[2001]->SetWinner(1);
    // Clearing 3001 follows the bye forward: with its occupant gone, the second bye in 2001 has no
    // basis, so entry and winner vanish there too.
    P[3001]->ClearScore();
    EXPECT_EQ(P[3001]->Entry(), nullptr);
    EXPECT_EQ(P[3001]->Winner(), 0);
    EXPECT_EQ(P[2001]->Entry(), nullptr);
    EXPECT_EQ(P[2001]->Winner(), 0);
}

TEST_F(DrawFixture, ClearScoreLeavesAFollowingMatchAgainstARealOpponent) {
    EliminationWithPlayOffs();
    TEntry* e = NewEntry();
    P[3001]->SetEntry(e);
    P[3001]->SetWinner(1);
    // With an entry on 3002, node 2001 was really contested. Clearing 3001 stops before it, where
    // the bye case above would run on.
    P[3002]->SetEntry(NewEntry());
    P[2001]->SetEntry(e);
    P[2001]->SetWinner(1);
    P[3001]->ClearScore();
    EXPECT_EQ(P[2001]->Entry(), e);
}

TEST_F(DrawFixture, ClearFamilyResetsWhatEachClears) {
    TDraw* d = EliminationWithPlayOffs();
    TCourt* court = T.Courts().Add();
    TMatch* m = P[3002];
    // Gives the match a full plan and a score. It runs once for each clear method under test,
    // since the first one wipes what it set.
    auto schedule = [&] {
        m->SetPlayTime(TDateTime::Encode(2024, 6, 1, 10, 0));
        m->SetCourt(court);
        m->SetStatus(16);
        m->SetMatchOrder(3);
        TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
        item->SetMatch(m);
        m->SetScores(1, 1, 6);
        m->SetScores(1, 3, 5);
    };
    schedule();
    int oopSaves = 0;
    // Hooked up after schedule(), so that the count holds just the save made by ClearPlanning.
    T.FOnSaveOrderOfPlayItem = [&](TOrderOfPlayItem*) { ++oopSaves; };
    m->ClearPlanning();
    EXPECT_TRUE(m->PlayTime().IsZero());
    EXPECT_EQ(m->Court(), nullptr);
    EXPECT_TRUE(court->Matches().IsEmpty());
    EXPECT_TRUE(m->OrderOfPlayItems().IsEmpty());
    // The order of play item is not deleted with the planning: it lets go of the match and is
    // saved once in that state.
    EXPECT_EQ(oopSaves, 1);
    EXPECT_EQ(m->Status(), 0);
    EXPECT_EQ(m->MatchOrder(), 0);
    // The two slots have different empty values: slot 1 goes back to 0, slot 3 to -1.
    EXPECT_EQ(m->GetScores(1, 1), 0);
    EXPECT_EQ(m->GetScores(1, 3), -1);

    schedule();
    m->SetWinner(1);
    m->ClearSchedule();  // decided matches keep their schedule
    EXPECT_FALSE(m->PlayTime().IsZero());
    // Taking the winner back opens the match again, and the same call now clears the schedule.
    m->SetWinner(0);
    m->ClearSchedule();
    EXPECT_TRUE(m->PlayTime().IsZero());
    EXPECT_EQ(m->GetScores(1, 1), 6);  // the score stays

    // The clearing dialog: results only.
    TEntry* e = NewEntry();
    m->SetEntry(e);
    m->SetWinner(1);
    m->SetShuttles(4);
    m->SetPlayTime(TDateTime::Encode(2024, 6, 1, 10, 0));
    // Of the six switches just the second is on, the one for results. The play time set above has
    // to survive.
    m->ClearMatch(false, true, false, false, false, false);
    EXPECT_EQ(m->Entry(), nullptr);  // a match node loses its occupant with its result
    EXPECT_EQ(m->Winner(), 0);
    EXPECT_EQ(m->Shuttles(), 0);
    EXPECT_FALSE(m->PlayTime().IsZero());

    // ClearAll on the whole draw.
    P[4001]->SetEntry(e);
    P[4002]->SetShowBye(true);
    // Unlike the calls above, this one reaches the first lines: their occupants and their bye
    // marks go.
    d->Clear();
    EXPECT_EQ(P[4001]->Entry(), nullptr);
    EXPECT_FALSE(P[4002]->ShowBye());
}

TEST_F(DrawFixture, ClearOnACellClearsItsMirrorToo) {
    TDraw* d = RoundRobin(2, 3, 3);
    TMatch* cell = d->MatchByPlanning(1002);
    TMatch* mirror = d->MatchByPlanning(2001);
    // The two cells are one match seen from both sides, so side 1 winning in 1002 is side 2
    // winning in 2001. If one half were cleared alone, the other would still show a result.
    cell->SetWinner(1);
    mirror->SetWinner(2);
    int invalidated = 0;
    T.FOnInvalidateDraw = [&](TDraw*) { ++invalidated; };
    cell->Clear();
    EXPECT_EQ(cell->Winner(), 0);
    EXPECT_EQ(mirror->Winner(), 0);
    // The number of redraw requests is left open; one is enough.
    EXPECT_GT(invalidated, 0);
}

TEST_F(DrawFixture, SavingAMatchInsideAClassifyBatchQueuesItAndWhatFollows) {
    EliminationWithPlayOffs();
    T.ClassifyBatch().BeginTransaction();
    // Inside the batch a save puts the match in MatchListSave, together with the nodes its result
    // can influence.
    P[3001]->Save();
    std::set<int> queued;
    for (TMatch* m : T.ClassifyBatch().MatchListSave)
        queued.insert(m->Planning());
    // The winner's way is 2001 and 1001, the loser's way 2003 and 1003. Nodes 2002 and 2004 are
    // fed from the other half and stay out. The set ignores the order of queueing.
    EXPECT_EQ(queued, (std::set<int>{3001, 2001, 2003, 1001, 1003}));
}

TEST_F(DrawFixture, DrawReadyAndTests) {
    TDraw* d = EliminationWithPlayOffs();
    EXPECT_FALSE(d->Ready());  // nothing playable, nothing decided
    EXPECT_TRUE(d->IsEmpty());
    P[4001]->SetEntry(NewEntry());
    P[4002]->SetEntry(NewEntry());
    // 3001 now has both entries and no result, so a playable match is open and the draw is not
    // ready.
    EXPECT_FALSE(d->Ready());
    EXPECT_FALSE(d->IsEmpty());
    P[3001]->SetWinner(1);
    EXPECT_TRUE(d->Ready());  // later matches cannot be played yet
    // Works on the code alone, without a draw. Code 102004 lies past the two nodes that lead to
    // the final of its part, while 101001 is that final.
    EXPECT_TRUE(TDraw::IsConsolationPlayoff(102004));
    EXPECT_FALSE(TDraw::IsConsolationPlayoff(101001));
}

TEST_F(DrawFixture, RankingUniquenessAllowsTiesForLastPlace) {
    TDraw* d = RoundRobin(2, 4, 4);
    std::vector<TMatch*> lines;
    for (int r = 1; r <= 4; ++r) {
        TMatch* line = d->MatchByPlanning(r * 1000);
        // The statistics must exist before a rank can be written to them, and the line must be in
        // RankingList to be looked at.
        line->AddRankingStats();
        d->RankingList().Add(line);
        lines.push_back(line);
    }
    auto rank = [&](std::vector<int> ranks) {
        for (std::size_t i = 0; i < ranks.size(); ++i)
            lines[i]->EntryStats()->FCalcRanking = ranks[i];
    };
    // The two lines sharing the last rank do not count as a tie, but the shared rank 2 in the next
    // case does.
    rank({1, 2, 4, 4});
    EXPECT_TRUE(d->IsRankingUnique());
    rank({1, 2, 2, 4});
    EXPECT_FALSE(d->IsRankingUnique());
    // A manual rank takes precedence over the calculated one: the third line counts as 3 in place
    // of 2, and the ranks read 1, 2, 3, 4.
    lines[2]->EntryStats()->FManualRanking = 3;
    EXPECT_TRUE(d->IsRankingUnique());
    EXPECT_FALSE(d->IsCalculated() && lines[0]->EntryStats()->FManualRanking != 0);
}

TEST_F(DrawFixture, LineLookUpsByDrawType) {
    TDraw* d = NewDraw(1, 24);
    // First lines carry the round number above the first matches. A draw of 24 is laid out like
    // one of 32, which has 5 rounds, so its lines are 6001 and up; a draw of 8 starts at 4001.
    TMatch* last = Node(d, 6024);
    EXPECT_EQ(d->EntryMatchByLineNr(24), last);
    EXPECT_EQ(d->EntryMatchByLineNr(25), nullptr);
    TDraw* rr = RoundRobin(2, 4, 4);
    EXPECT_EQ(rr->EntryMatchByLineNr(3)->Planning(), 3000);
    EXPECT_EQ(rr->EntryMatchByLineNr(0), nullptr);
    TDraw* amt = NewDraw(11, 32);
    // With type 11 a draw of 32 has its lines in round 8, not in round 6 as an elimination draw of
    // that size.
    TMatch* amtLine = Node(amt, 8005);
    EXPECT_EQ(amt->EntryMatchByLineNr(5), amtLine);
    TDraw* none = NewDraw(15, 8);
    EXPECT_EQ(none->EntryMatchByLineNr(1), nullptr);
    TDraw* withCons = NewDraw(1, 32);
    // The consolation lines of a draw of 32 have 100000 added and begin one round later than the
    // main lines, at 105001 against 6001.
    TMatch* consLine = Node(withCons, 105003);
    EXPECT_EQ(withCons->EntryConsolationMatchByLineNr(3), consLine);
}

TEST_F(DrawFixture, FreeTeamInAnOddRoundRobin) {
    TDraw* d = RoundRobin(2, 5, 5);
    d->MatchByPlanning(1004)->SetRoundNr(1);
    d->MatchByPlanning(2003)->SetRoundNr(1);
    EXPECT_EQ(d->FreeTeamInRound(1), 5);
    TDraw* even = RoundRobin(2, 4, 4);
    EXPECT_EQ(even->FreeTeamInRound(1), 0);
}

TEST_F(DrawFixture, DrawTextsAndSmallRules) {
    TEvent* e = T.Events().Add();
    e->SetName("Men's Singles");
    TDraw* a = NewDraw(6, 16);
    a->SetName("Group A");
    a->SetDrawEndSize(4);
    a->SetEvent(e);
    EXPECT_EQ(a->DrawName(), "Men's Singles");  // the only draw of its event
    TDraw* b = NewDraw(1, 8);
    // The name equals the event's except for upper and lower case, so DrawName shows it once and
    // does not prefix the event. Draw `a` needs the prefix from now on, as its event has two
    // draws.
    b->SetName("MEN'S SINGLES");
    b->SetEvent(e);
    EXPECT_EQ(a->DrawName(), "Men's Singles - Group A");
    EXPECT_EQ(b->DrawName(), "MEN'S SINGLES");
    EXPECT_EQ(a->FullDrawName(), "Men's Singles - Group A");
    EXPECT_EQ(a->DrawSizeString(), "16 > 4");
    // Positions start at 1; zero and negative values both end up there.
    a->SetPosition(0);
    EXPECT_EQ(a->Position(), 1);
    a->SetPosition(-3);
    EXPECT_EQ(a->Position(), 1);
    EXPECT_EQ(a->LastFeedInRound(), 0);
    a->SetConsolation(3);
    EXPECT_EQ(a->LastFeedInRound(), 8);
    // Detaching the draw has to shorten the event's list as well, since DrawName depends on how
    // many draws the event has.
    b->SetEvent(nullptr);
    EXPECT_EQ(e->Draws().Count(), 1);
    TStage* s = T.Stages().Add();
    s->SetStageType(4);
    a->SetStage(s);
    EXPECT_TRUE(a->ShowAsQualification());
    EXPECT_EQ(s->DrawList().Count(), 1);
}

TEST_F(DrawFixture, LookUpByDrawAndPlanning) {
    TDraw* d = NewDraw(1, 4);
    TMatch* zero = Node(d, 0);
    // Gives a real node the code 0 and the ID 0. Both values mean "no key" to the look-ups, which
    // must answer null even though such a node exists.
    zero->SetID(0);
    TMatch* a = Node(d, 2001);
    TMatch* b = Node(d, 2001);  // a duplicate code: the first in collection order wins
    (void)b;
    EXPECT_EQ(T.Matches().MatchByDrawPlanning(d->ID(), 0), nullptr);
    EXPECT_EQ(T.Matches().MatchByDrawPlanning(d->ID(), 2001), a);
    EXPECT_EQ(T.Matches().MatchByDrawPlanning(d->ID() + 1, 2001), nullptr);
    EXPECT_EQ(T.Matches().ItemByID(0), nullptr);
    EXPECT_EQ(d->Matches().ItemByDrawPlanning(d->ID(), 2001), a);
    a->SetForeignID("X-1");
    // Foreign IDs are compared without regard to the case of ASCII letters, and a blank ID finds
    // nothing.
    EXPECT_EQ(T.Matches().ItemByForeignID("x-1"), a);
    EXPECT_EQ(T.Matches().ItemByForeignID("  "), nullptr);
}

TEST_F(DrawFixture, DeletingAMatchUnhooksEverythingThatPointsAtIt) {
    EliminationWithPlayOffs();
    TEntry* e = NewEntry();
    TCourt* court = T.Courts().Add();
    TMatch* m = P[2001];
    m->SetEntry(e);
    m->SetCourt(court);
    // The court now points at the match in two ways, through its list and through its own match
    // field. Deletion must undo both and save the court once.
    court->SetMatch(m);
    T.ScheduledMatches.Add(m);
    m->SetID(44);
    int courtSaves = 0;
    T.FOnSaveCourt = [&](TCourt*) { ++courtSaves; };
    m->Delete();
    EXPECT_TRUE(e->Matches().IsEmpty());
    EXPECT_TRUE(court->Matches().IsEmpty());
    EXPECT_EQ(court->Match(), nullptr);
    EXPECT_EQ(courtSaves, 1);
    // Neighbours on both sides have to let go: the match before names the node as its target, the
    // match after as its source.
    EXPECT_EQ(P[3001]->WinnerTo(), nullptr);
    EXPECT_EQ(P[1001]->Source1(), nullptr);
    EXPECT_TRUE(T.ScheduledMatches.IsEmpty());
    EXPECT_EQ(T.Matches().ItemByID(44), nullptr);
}

TEST_F(DrawFixture, ReferenceWritersKeepTheMatchsAndTheDrawsListsInStep) {
    TDraw* d = EliminationWithPlayOffs();
    TMatch* a = P[2001];
    TMatch* b = P[2002];
    TMatchWarning* warning = T.MatchWarnings().Add();
    TCodeViolation* violation = T.CodeViolations().Add();
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    TMatchOfficial* official = T.MatchOfficials().Add();
    TMessageMatch* message = T.MessageMatches().Add();
    TSubMatch* rubber = T.SubMatches().Add();
    warning->SetMatch(a);
    violation->SetMatch(a);
    item->SetMatch(a);
    official->SetMatch(a);
    message->SetMatch(a);
    rubber->SetMatch(a);
    rubber->SetMatch(a);  // setting the same match again lists it once
    EXPECT_EQ(a->MatchWarnings().Count(), 1);
    EXPECT_EQ(a->CodeViolations().Count(), 1);
    EXPECT_EQ(a->OrderOfPlayItems().Count(), 1);
    EXPECT_EQ(a->MatchOfficials().Count(), 1);
    EXPECT_EQ(a->MessageMatches().Count(), 1);
    EXPECT_EQ(a->SubMatches().Count(), 1);
    // Moving the record takes it off the first match's list before it shows up on the other's, so
    // it is never listed under both.
    rubber->SetMatch(b);
    EXPECT_TRUE(a->SubMatches().IsEmpty());
    EXPECT_TRUE(b->SubMatches().Contains(rubber));
    rubber->Delete();  // a deleted record leaves its match's list
    EXPECT_TRUE(b->SubMatches().IsEmpty());

    TReplacement* replacement = T.Replacements().Add();
    replacement->SetDraw(d);
    EXPECT_TRUE(d->Replacements().Contains(replacement));
    replacement->SetDraw(nullptr);
    EXPECT_TRUE(d->Replacements().IsEmpty());
}

TEST_F(DrawFixture, DeletingAMatchTakesWhatHangsOnItThroughTheWriters) {
    EliminationWithPlayOffs();
    TMatch* m = P[2001];
    T.MatchOfficials().Add()->SetMatch(m);
    T.SubMatches().Add()->SetMatch(m);
    T.CodeViolations().Add()->SetMatch(m);
    T.MessageMatches().Add()->SetMatch(m);
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    item->SetMatch(m);
    TMatchWarning* sent = T.MatchWarnings().Add();
    sent->SetStatus(100);
    sent->SetMatch(m);
    T.MatchWarnings().Add()->SetMatch(m);  // status 0: goes with the match
    TTournamentSchedule* own = T.TournamentSchedules().Add();
    // Two schedules belong to the match: this one is named by the match in return, the next one
    // just points at it. Deletion has to find both and spare the one of node 2002.
    own->SetMatch(m);
    m->SetTournamentSchedule(own);
    T.TournamentSchedules().Add()->SetMatch(m);  // names the match without the match naming it
    TTournamentSchedule* other = T.TournamentSchedules().Add();
    other->SetMatch(P[2002]);
    int itemSaves = 0, warningSaves = 0;
    T.FOnSaveOrderOfPlayItem = [&](TOrderOfPlayItem*) { ++itemSaves; };
    T.FOnSaveMatchWarning = [&](TMatchWarning*) { ++warningSaves; };

    m->Delete();
    EXPECT_EQ(T.MatchOfficials().Count(), 0);
    EXPECT_EQ(T.SubMatches().Count(), 0);
    EXPECT_EQ(T.CodeViolations().Count(), 0);
    EXPECT_EQ(T.MessageMatches().Count(), 0);
    // An order of play item outlives its match: it stays in the tournament without a match and is
    // saved once.
    ASSERT_EQ(T.OrderOfPlayItems().Count(), 1);
    EXPECT_EQ(item->Match(), nullptr);
    EXPECT_EQ(itemSaves, 1);
    ASSERT_EQ(T.MatchWarnings().Count(), 1);  // the record of a sent warning stays
    EXPECT_EQ(sent->Match(), nullptr);
    // One save for the sent warning, which loses its match; the unsent one is deleted and causes
    // no save here.
    EXPECT_EQ(warningSaves, 1);
    ASSERT_EQ(T.TournamentSchedules().Count(), 1);
    EXPECT_EQ(T.TournamentSchedules()[0], other);
}

// True when some node of the tournament still names the address (which may be freed: only compared).
bool SomeNodeNames(TTournament& t, const void* gone) {
    for (TMatch* n : t.Matches())
        if (n->Source1() == gone || n->Source2() == gone || n->WinnerTo() == gone || n->LoserTo() == gone)
            return true;
    return false;
}

TEST_F(DrawFixture, DeletingARoundRobinLineLeavesNoCellNamingIt) {
    TDrawGenerator g;
    g.MakeRoundRobin(4, 1);
    TDraw* d = NewDraw(2, 4);
    LoadSkeleton(*d, g.DBMatches);
    TMatch* line = d->EntryMatchByLineNr(2);
    ASSERT_NE(line, nullptr);
    // Makes sure that cells do name the line beforehand; otherwise the check after the deletion
    // would pass without showing anything.
    ASSERT_TRUE(SomeNodeNames(T, line));
    // The line is freed by Delete, so its address is kept for comparison and must not be read
    // through.
    const void* gone = line;
    line->Delete();
    EXPECT_FALSE(SomeNodeNames(T, gone));
    // Deleting the draw takes the lines first; the cells must not read through a freed source.
    d->Delete();
    EXPECT_EQ(T.Matches().Count(), 0);
    EXPECT_EQ(T.Draws().Count(), 0);
}

TEST_F(DrawFixture, DeletingAPairedSwissLadderLeavesNoNodeNamingAFreedOne) {
    TDrawGenerator g;
    g.MakeSwissLadder(4, 1);
    TDraw* d = NewDraw(17, 4);
    LoadSkeleton(*d, g.DBMatches);
    // Round 1 pairs 1-2 and 3-4: each round node names its line and the opponent's line.
    for (int line = 1; line <= 4; ++line) {
        TMatch* cell = d->MatchByPlanning(line * 1000 + 1);
        ASSERT_NE(cell, nullptr);
        // Odd lines meet the next one and even lines the one before: 3 gives 4, and 4 gives 3.
        const int opponent = line % 2 == 1 ? line + 1 : line - 1;
        cell->SetSource1(d->MatchByPlanning(line * 1000));
        cell->SetSource2(d->MatchByPlanning(opponent * 1000));
    }
    TMatch* line3 = d->MatchByPlanning(3000);
    const void* gone = line3;
    line3->Delete();
    EXPECT_FALSE(SomeNodeNames(T, gone));
    d->Delete();
    EXPECT_EQ(T.Matches().Count(), 0);
}

TEST_F(DrawFixture, SavingClearsModifiedAndUploadsOnlyAChangedEdit) {
    EliminationWithPlayOffs();
    TMatch* m = P[2001];
    TCourt* court = T.Courts().Add();
    court->SetID(3);
    m->SetCourt(court);
    int uploads = 0;
    T.FOnUploadMatch = [&](TMatch*) { ++uploads; };
    // Builds the same text that Save compares with the cached one: winner, score status, score and
    // court ID. If Save takes in another property, this has to follow, or an unchanged match would
    // count as changed.
    auto cacheValue = [m] {
        return QString::number(m->Winner()) + QString::number(m->ScoreStatus()) + m->Score() +
               QStringLiteral("C%1").arg(m->Court()->ID());
    };
    m->SetWinner(1);
    ASSERT_TRUE(m->Modified());
    m->Save();
    EXPECT_FALSE(m->Modified());
    EXPECT_EQ(uploads, 0);  // no edit began

    m->SetCacheString(cacheValue());
    m->Save();
    EXPECT_EQ(uploads, 0);  // the edit changed nothing
    EXPECT_TRUE(m->CacheString().isEmpty());

    m->SetCacheString(cacheValue());
    // The cache was taken before this change, as at the start of an edit, so Save finds a
    // difference and uploads once.
    m->SetWinner(2);
    m->Save();
    EXPECT_EQ(uploads, 1);
    m->Save();
    EXPECT_EQ(uploads, 1);  // the cache was emptied

    m->SetCacheString(cacheValue());
    // Winner and score stay the same; the court part of the text is what differs.
    m->SetCourt(T.Courts().Add());
    m->Save();
    EXPECT_EQ(uploads, 2);  // a court change goes online too
}

TEST_F(DrawFixture, DeletingAMatchAnnouncesOnlyTheUnfilteredListsItLeft) {
    EliminationWithPlayOffs();
    TMatch* m = P[2001];
    T.ScheduledMatches.Add(m);
    T.FilteredScheduledMatches.Add(m);
    // A list the deleted match was not in, to show that it is not announced.
    T.FinishedMatches.Add(P[2002]);
    std::vector<TMatchList*> announced;
    T.FOnUpdateMatchList = [&](TMatchList* list) {
        // Runs in the middle of Delete, so a view that refreshes on the announcement finds the
        // filtered lists already up to date.
        EXPECT_TRUE(T.FilteredScheduledMatches.IsEmpty());  // the filtered lists are already left
        announced.push_back(list);
    };
    m->Delete();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], &T.ScheduledMatches);
    EXPECT_TRUE(T.ScheduledMatches.IsEmpty());
}

TEST_F(DrawFixture, ScoreWriterMarksThePrintoutAndHasScoreSeesTheEnteredScore) {
    TDraw* d = EliminationWithPlayOffs();
    TMatch* m = P[1001];
    // Building the draw may have marked the printout, so the flag is reset before the writer is
    // tested.
    d->InitPrintModified(false);
    int drawSaves = 0;
    T.FOnSaveDraw = [&](TDraw*) { ++drawSaves; };
    // An empty slot reads 0, so writing 0 is no change and must not cause a save of the draw.
    m->SetScores(1, 1, 0);  // unchanged: nothing
    EXPECT_FALSE(d->PrintModified());
    m->SetScores(1, 1, 6);
    EXPECT_TRUE(d->PrintModified());
    EXPECT_EQ(drawSaves, 1);
    // A score marks the printout and saves the draw but leaves the match's own flag alone, unlike
    // a winner.
    EXPECT_FALSE(m->Modified());
    EXPECT_TRUE(m->HasScore());  // before the calculation score is brought up to date
    d->InitPrintModified(false);
    m->SetWinner(1);
    m->SetModified(false);
    // SetWinner has marked the printout again; with the flag reset, the mark found below can come
    // from ClearScore alone.
    d->InitPrintModified(false);
    m->ClearScore();  // the reset goes through the same writer
    EXPECT_TRUE(d->PrintModified());
    EXPECT_FALSE(m->HasScore());
}

TEST_F(DrawFixture, ForeignIdsAndDrawNamesFoldOnlyAsciiLetters) {
    TMatch* a = T.Matches().Add();
    a->SetForeignID(QString::fromUtf8("\u00C9T\u00C9-1"));
    // T and t are treated as equal, while the accented capital and small letter in the next line
    // stay different.
    EXPECT_EQ(T.Matches().ItemByForeignID(QString::fromUtf8("\u00C9t\u00C9-1")), a);
    EXPECT_EQ(T.Matches().ItemByForeignID(QString::fromUtf8("\u00E9t\u00E9-1")), nullptr);
    TEvent* e = T.Events().Add();
    e->SetName(QString::fromUtf8("\u00C9T\u00C9"));
    TDraw* d1 = NewDraw(1, 8);
    // Two draws are needed, because a single draw of an event just shows the event's name.
    TDraw* d2 = NewDraw(1, 8);
    d1->SetEvent(e);
    d2->SetEvent(e);
    // The small accented letters do not match the capitals, so the name counts as different and
    // gets the event in front. The second draw differs in the plain T alone and shows its own
    // name.
    d1->SetName(QString::fromUtf8("\u00E9t\u00E9"));
    ASSERT_EQ(e->FullName(), QString::fromUtf8("\u00C9T\u00C9"));
    EXPECT_EQ(d1->DrawName(), e->FullName() + " - " + d1->Name());
    d2->SetName(QString::fromUtf8("\u00C9t\u00C9"));
    EXPECT_EQ(d2->DrawName(), d2->Name());
}

TEST_F(DrawFixture, DeletingADrawInsideABatchQueuesItsNodesAndItself) {
    TDraw* d = EliminationWithPlayOffs();
    TEvent* e = T.Events().Add();
    d->SetEvent(e);
    int id = 100;
    for (TMatch* m : d->Matches())
        m->SetID(++id);
    // Taken before the deletion: 8 lines, 4 + 2 + 1 matches of the main part, and 2003, 2004 and
    // 1003 make 18.
    const int nodes = d->Matches().Count();
    T.Transaction().BeginTransaction();
    // Puts nodes in the save list first. Deleting the draw must take them out again, or the batch
    // would save nodes that no longer exist.
    P[3001]->Save();
    d->Delete();
    EXPECT_EQ(T.Matches().Count(), 0);
    EXPECT_EQ(T.Draws().Count(), 0);
    EXPECT_EQ(T.Transaction().MatchListDelete.Count(), nodes);
    EXPECT_TRUE(T.Transaction().MatchListSave.IsEmpty());
    // The list holds the IDs of draws, and this draw is the first one of the test.
    EXPECT_TRUE(T.Transaction().DrawListDelete.Contains(1));
    EXPECT_TRUE(e->Draws().IsEmpty());
}

// A view as the windows build one: a QObject that observes its draw.
struct TTestView : QObject, TDrawObserver {
    // Addresses of the draws announced as gone; the test compares them and does not read through
    // them.
    std::vector<TDraw*> Gone;
    void DrawGone(TDraw* draw) override { Gone.push_back(draw); }
};

TEST_F(DrawFixture, ADrawTellsItsViewsWhenItGoesWithoutOwningThem) {
    TDraw* d = NewDraw(1, 8);
    TTestView view;
    QObject plain;  // a view that does not observe is only dropped
    {
        // Destroyed at the end of the block while still registered, without telling the draw
        // itself.
        auto shortLived = std::make_unique<TTestView>();
        d->RegisterView(&view);
        d->RegisterView(&plain);
        d->RegisterView(shortLived.get());
        EXPECT_EQ(d->OrvaneDraws().size(), 3u);
    }
    EXPECT_EQ(d->OrvaneDraws().size(), 2u);  // a view that went away drops out
    const void* gone = d;
    d->Delete();
    ASSERT_EQ(view.Gone.size(), 1u);
    EXPECT_EQ(view.Gone[0], gone);

    // Clearing the tournament tells the views of every draw, before the draws are freed.
    TDraw* a = NewDraw(1, 4);
    TDraw* b = NewDraw(2, 3);
    TTestView va, vb;
    a->RegisterView(&va);
    b->RegisterView(&vb);
    vb.Gone.clear();
    // Each view hears of its own draw once. The vectors hold addresses, so comparing them stays
    // valid after the draws are freed.
    T.Clear();
    EXPECT_EQ(va.Gone, std::vector<TDraw*>{a});
    EXPECT_EQ(vb.Gone, std::vector<TDraw*>{b});
}

TEST_F(DrawFixture, FiltersDoNotKeepADeletedRecord) {
    TDraw* d = NewDraw(1, 8);
    TCourt* court = T.Courts().Add();
    TLocation* location = T.Locations().Add();
    // The tournament keeps these filters as pointers to records. Deleting such a record has to
    // reset the filter, or it would point at freed memory.
    T.SetDrawFilter(d);
    T.SetCourtFilter(court);
    T.SetLocationFilter(location);
    d->Delete();
    court->Delete();
    location->Delete();
    EXPECT_EQ(T.DrawFilter(), nullptr);
    EXPECT_EQ(T.CourtFilter(), nullptr);
    EXPECT_EQ(T.LocationFilter(), nullptr);
}

TEST_F(DrawFixture, ALinkKeepsItsSourceDrawsListAndLeavesItsTargetsWhenDeleted) {
    TDraw* group = RoundRobin(2, 3, 3);
    TDraw* knockout = NewDraw(1, 4);
    TMatch* line1 = Node(knockout, 3001);
    TMatch* line4 = Node(knockout, 3004);
    TLink* first = T.Links().Add();
    TLink* second = T.Links().Add();
    first->SetSourceDraw(knockout);
    // Changing the source draw moves the link from one draw's list to the other's; deleting the
    // group relies on that list to find its links.
    first->SetSourceDraw(group);
    EXPECT_TRUE(knockout->Links().IsEmpty());
    second->SetSourceDraw(group);
    EXPECT_EQ(group->Links().Count(), 2);
    line1->SetLink(first);
    line4->SetLink(second);
    int nodeSaves = 0;
    // Hooked up after the links were set, so the count shows the saves caused by the deletion: one
    // for each of the two lines that lose their link.
    T.FOnSaveMatch = [&](TMatch*) { ++nodeSaves; };

    group->Delete();  // takes its links with it
    EXPECT_EQ(T.Links().Count(), 0);
    EXPECT_EQ(line1->Link(), nullptr);
    EXPECT_EQ(line4->Link(), nullptr);
    EXPECT_EQ(nodeSaves, 2);
    EXPECT_EQ(T.Draws().Count(), 1);
}

TEST_F(DrawFixture, SourceMatchIsFoundFromTheSourceDrawEachTime) {
    TDraw* main = EliminationWithPlayOffs();
    TLink* winner = T.Links().Add();
    winner->SetSourceDraw(main);
    winner->SetSourceRanking(1);
    // The winner of an elimination draw comes out of its final, 1001. Place 2 has no such node and
    // gives null.
    EXPECT_EQ(winner->SourceMatch(), P[1001]);
    winner->SetSourceRanking(2);
    EXPECT_EQ(winner->SourceMatch(), nullptr);

    // A qualifying draw of 32 with 4 qualifiers: the third qualifier comes from node 3003, its lucky
    // loser from the side that lost there.
    TDraw* q = NewDraw(6, 32);
    q->SetDrawEndSize(4);
    // Four qualifiers come from the four nodes of round 3, so the third is 3003. Its sides are 2 *
    // 3 - 1 = 5 and 2 * 3 = 6 in round 4.
    TMatch* final3 = Node(q, 3003);
    TMatch* s1 = Node(q, 4005);
    TMatch* s2 = Node(q, 4006);
    final3->SetSource1(s1);
    final3->SetSource2(s2);
    TLink* qualifier = T.Links().Add();
    qualifier->SetSourceDraw(q);
    qualifier->SetSourceRanking(3);
    TLink* luckyLoser = T.Links().Add();
    luckyLoser->SetSourceDraw(q);
    luckyLoser->SetSourceRanking(-3);
    EXPECT_EQ(qualifier->SourceMatch(), final3);
    EXPECT_EQ(luckyLoser->SourceMatch(), final3);  // undecided: the node itself
    TEntry* a = NewEntry();
    TEntry* b = NewEntry();
    s1->SetEntry(a);
    s2->SetEntry(b);
    // The entry of the second side went through, so the lucky loser of place 3 is the entry on the
    // first side, node 4005.
    final3->SetEntry(b);
    EXPECT_EQ(luckyLoser->SourceMatch(), s1);
    // The link holds no pointer to the node but looks it up from draw and ranking at each call, so
    // it answers null once the node is gone.
    final3->Delete();
    EXPECT_EQ(qualifier->SourceMatch(), nullptr);  // never a freed node

    TLink* fromGroup = T.Links().Add();
    fromGroup->SetSourceDraw(RoundRobin(2, 3, 3));
    fromGroup->SetSourceRanking(1);
    // A place in a group follows from its ranking, not from a single match, so there is no node to
    // name.
    EXPECT_EQ(fromGroup->SourceMatch(), nullptr);
}

}  // namespace
