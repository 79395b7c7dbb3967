/*
 * Tests when matches clash, how they are numbered within a time slot, and how their time and court
 * follow from the order of play. Each test loads generated draws through the DrawPlay fixture,
 * finds nodes by planning number, sets times, orders, courts or presence, and then checks the
 * results. Load makes the new draw the current one in FDraw, which Node reads, so a test with
 * several draws must keep pointers to the earlier ones. Scheduling goes in a fixed sequence: the
 * play time comes first, because the match order is worked out within the slot of that time.
 */
#include "draw_play_fixture.h"

#include "model/draws/sub_match.h"
#include "model/people/player.h"
#include "model/venues/court.h"
#include "model/venues/order_of_play.h"
#include "model/venues/tournament_day.h"

namespace orvane {
namespace {

class MatchTiming : public DrawPlay {};

TEST_F(MatchTiming, SameTimeClashesFollowTheDrawKind) {
    TDrawGenerator g;
    g.MakeProgressive(8, 1, 0, 0);
    Load(1, 8, g.DBMatches);
    const TDateTime ten = TDateTime::Encode(2026, 5, 1, 10, 0);
    Node(3001)->SetPlayTime(ten);
    Node(3002)->SetPlayTime(ten);
    Node(2001)->SetPlayTime(ten);
    EXPECT_TRUE(Node(3001)->IsExclusiveWith(Node(3002)));
    EXPECT_FALSE(Node(3001)->Conflicts(Node(3002)));  // one elimination draw, different players
    EXPECT_FALSE(Node(3001)->IsExclusiveWith(Node(2001)));
    EXPECT_FALSE(Node(3001)->Conflicts(Node(2001)));  // the Part's rule for one elimination draw
    EXPECT_FALSE(Node(3001)->Conflicts(Node(3001)));

    // Kept before the next Load, which makes FDraw the round robin; the comparison across draws
    // below still needs a node of this one.
    TDraw* elimination = FDraw;
    TDrawGenerator rr;
    rr.MakeRoundRobin(4, 1);
    Load(2, 4, rr.DBMatches);
    TMatch* oneTwo = FDraw->MatchByPlanning(1002);
    TMatch* oneThree = FDraw->MatchByPlanning(1003);
    TMatch* threeFour = FDraw->MatchByPlanning(3004);
    ASSERT_TRUE(oneTwo && oneThree && threeFour);
    for (TMatch* m : {oneTwo, oneThree, threeFour})
        m->SetPlayTime(ten);
    EXPECT_TRUE(oneTwo->Conflicts(oneThree));    // line 1 plays both
    EXPECT_FALSE(oneTwo->Conflicts(threeFour));  // four different lines
    EXPECT_TRUE(oneTwo->Conflicts(elimination->MatchByPlanning(3001)));  // different draws
    threeFour->SetPlayTime(TDateTime::Encode(2026, 5, 1, 11, 0));
    EXPECT_FALSE(oneTwo->Conflicts(threeFour));
}

// With only a date set there is no time to compare, so the block of the order of play takes its
// place. This is stricter than the rule for exact times: 3001 and 2001 clash when they share a
// block, because the winner of one would have to play the other.
TEST_F(MatchTiming, MatchesOnADateClashInTheSameOrderOfPlayBlock) {
    TDrawGenerator g;
    g.MakeProgressive(8, 1, 0, 0);
    TDraw* first = Load(1, 8, g.DBMatches);
    TDraw* second = Load(1, 8, g.DBMatches);
    const TDateTime day = TDateTime::FromDate(2026, 5, 1);
    const TDateTime nextDay = TDateTime::FromDate(2026, 5, 2);
    // Puts the match on the date, in the given block of the order of play (none for 0).
    auto plan = [this](TMatch* m, TDateTime date, int block) {
        // Removes the items left by the previous case, so the match has one block at most. The
        // loop ends because deleting an item also takes it out of the match's own list.
        while (!m->OrderOfPlayItems().IsEmpty())
            m->OrderOfPlayItems().First()->Delete();
        m->SetPlayTime(date);
        if (block > 0) {
            TOrderOfPlayItem* item = FTournament.OrderOfPlayItems().Add();
            // A failed ASSERT returns from the lambda only, leaving the match without an item; the
            // test itself goes on to the expectation.
            ASSERT_TRUE(item->SetCell(block, 1));
            item->SetMatch(m);
        }
    };
    struct Case {
        TMatch* other;
        TDateTime date;
        int block;
        bool conflict;
        const char* why;
    };
    TMatch* mine = first->MatchByPlanning(3001);
    // The first four rows vary one thing at a time against 3001 of the first draw, which stays on
    // the day in block 2. The last two stay inside that draw and differ only in whether one player
    // could reach both matches.
    const Case cases[] = {
        {second->MatchByPlanning(3001), day, 2, true, "another draw, the same block"},
        {second->MatchByPlanning(3001), day, 3, false, "another block"},
        {second->MatchByPlanning(3001), nextDay, 2, false, "another date"},
        {second->MatchByPlanning(3001), day, 0, false, "no order of play"},
        {first->MatchByPlanning(3002), day, 2, false, "the same draw, never the same participant"},
        {first->MatchByPlanning(2001), day, 2, true, "the same draw, the winner may play on"},
    };
    for (const Case& c : cases) {
        plan(mine, day, 2);
        plan(c.other, c.date, c.block);
        EXPECT_EQ(mine->Conflicts(c.other), c.conflict) << c.why;
        // Leaves the other match unscheduled and without an item, so that its plan does not linger
        // when the next row uses a different match.
        plan(c.other, TDateTime(), 0);
    }
    // Two matches without a block must not count as sharing one: block 0 here means that no item
    // exists, not a block with that number.
    plan(mine, day, 0);
    plan(second->MatchByPlanning(3001), day, 0);
    EXPECT_FALSE(mine->Conflicts(second->MatchByPlanning(3001))) << "neither block known";
}

class MatchOrder : public DrawPlay {
protected:
    void SetUp() override {
        TDrawGenerator g;
        g.MakeProgressive(8, 1, 0, 0);
        Load(1, 8, g.DBMatches);
        // Real matches: a save files a match among the scheduled ones only when it can be played.
        Place({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
    }
    // Schedules the nodes in this order at the given time and lists them as the scheduled matches.
    void Schedule(std::initializer_list<int> planning, TDateTime time) {
        for (int code : planning) {
            TMatch* m = Node(code);
            m->SetPlayTime(time);
            m->CalculateMatchOrder();
            FTournament.ScheduledMatches.Add(m);
        }
        FTournament.ScheduledMatches.SortTimeMatchOrder();
    }
    std::vector<int> ScheduledOrder() const {
        std::vector<int> codes;
        for (const TMatch* m : FTournament.ScheduledMatches)
            codes.push_back(m->Planning());
        return codes;
    }
    TDateTime Ten() const { return TDateTime::Encode(2026, 5, 1, 10, 0); }
    TDateTime Eleven() const { return TDateTime::Encode(2026, 5, 1, 11, 0); }
};

// The new order is the highest in the slot plus one, and the match's own number takes part. With
// order 4, 3001 therefore gets 5 although it is alone, 3002 then gets 6, and 3003 at eleven starts
// at 1. Calculating twice thus raises the number again.
TEST_F(MatchOrder, EachMatchOfASlotComesAfterTheLast) {
    TMatch* m = Node(3001);
    m->CalculateMatchOrder();
    EXPECT_EQ(m->MatchOrder(), 0) << "unscheduled: unchanged";
    m->SetPlayTime(Ten());
    m->SetMatchOrder(4);
    m->CalculateMatchOrder();
    EXPECT_EQ(m->MatchOrder(), 5) << "the match counts among its own slot";
    Node(3002)->SetPlayTime(Ten());
    Node(3002)->CalculateMatchOrder();
    EXPECT_EQ(Node(3002)->MatchOrder(), 6);
    Node(3003)->SetPlayTime(Eleven());
    Node(3003)->CalculateMatchOrder();
    EXPECT_EQ(Node(3003)->MatchOrder(), 1) << "another slot";
}

TEST_F(MatchOrder, MovesStayWithinTheSlotAndRebuildTheListsOnce) {
    Schedule({3001, 3002, 3003}, Ten());
    Schedule({3004}, Eleven());
    ASSERT_EQ(ScheduledOrder(), (std::vector<int>{3001, 3002, 3003, 3004}));
    int updates = 0;
    // Counts the list updates: a refused move must cause none, and a successful one exactly one,
    // although two matches change places.
    FTournament.FOnUpdateMatchList = [&updates](TMatchList*) { ++updates; };
    EXPECT_FALSE(Node(3001)->MoveUp()) << "at the top";
    EXPECT_FALSE(Node(3003)->MoveDown()) << "the next match is in another slot";
    EXPECT_FALSE(Node(3004)->MoveUp()) << "the previous match is in another slot";
    EXPECT_FALSE(Node(3004)->MoveDown()) << "at the end";
    EXPECT_EQ(updates, 0);
    // 3003 trades places with 3002, giving 3001, 3003, 3002. The next move takes 3001 below 3003,
    // its new neighbour, so moves go by the current order and not by the one first scheduled.
    EXPECT_TRUE(Node(3003)->MoveUp());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3001, 3003, 3002, 3004}));
    EXPECT_TRUE(Node(3001)->MoveDown());
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3003, 3001, 3002, 3004}));
    EXPECT_EQ(updates, 2);
}

// Swapping the numbers of two neighbours would do nothing when both are 3, so the move has to make
// them differ.
TEST_F(MatchOrder, EqualOrdersAreSplitByTheMove) {
    Schedule({3001, 3002}, Ten());
    Node(3001)->SetMatchOrder(3);
    Node(3002)->SetMatchOrder(3);
    // With equal orders the test leaves open which match counts as the upper one. If 3002 cannot
    // move up, 3001 is tried; one of them must succeed.
    ASSERT_TRUE(Node(3002)->MoveUp() || Node(3001)->MoveUp());
    EXPECT_NE(Node(3001)->MatchOrder(), Node(3002)->MatchOrder());
}

// A complete match climbs over the incomplete ones directly above it, and an incomplete one sinks
// below the complete ones that follow. Both stop at the edge of the slot; 2001 at eleven is
// complete as well, to show that it is not counted among the matches at ten.
TEST_F(MatchOrder, CompleteMatchesPassIncompleteOnesInTheirSlot) {
    Schedule({3001, 3002, 3003, 3004}, Ten());
    Schedule({2001}, Eleven());
    for (int code : {3001, 3004, 2001})
        Node(code)->SetStatus(1 | 4);  // both singles players present
    ASSERT_TRUE(Node(3004)->IsComplete());
    ASSERT_FALSE(Node(3002)->IsComplete());
    // From 3001, 3002, 3003, 3004 the last one passes 3003 and 3002, both incomplete, and halts at
    // 3001, which is complete.
    Node(3004)->MoveCompleteMatch();
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3001, 3004, 3002, 3003, 2001})) << "stops below the first complete";
    Node(3002)->MoveIncompleteMatch();
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3001, 3004, 3002, 3003, 2001})) << "only incomplete ones follow";
    // With only one side present 3001 is incomplete again, so it sinks past the complete 3004 and
    // stops before 3002, which is incomplete too.
    Node(3001)->SetStatus(1);
    Node(3001)->MoveIncompleteMatch();
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3004, 3001, 3002, 3003, 2001}));
    Node(3003)->SetStatus(1 | 4);
    // Without the winner this match would have both players present and two incomplete matches
    // above it, so the result alone keeps it in place.
    Node(3003)->SetWinner(1);
    Node(3003)->MoveCompleteMatch();
    EXPECT_EQ(ScheduledOrder(), (std::vector<int>{3004, 3001, 3002, 3003, 2001})) << "a decided match stays";
}

// The link between match and court has two ends. The match's court is only a plan; the match is on
// court once the court points back at it. The same holds for a rubber, with the further condition
// that its team match has a court.
TEST_F(MatchOrder, ReadinessAndTheCourt) {
    TMatch* m = Node(3001);
    TPlayer* p = FTournament.Players().Add();
    m->Source1()->Entry()->SetPlayer1(p);
    EXPECT_FALSE(m->ReadyToPlay()) << "nobody present";
    m->SetStatus(1 | 4);
    EXPECT_TRUE(m->ReadyToPlay());
    p->SetIsPlaying(true);
    EXPECT_FALSE(m->ReadyToPlay()) << "a player busy elsewhere";
    p->SetIsPlaying(false);
    TCourt* court = FTournament.Courts().Add();
    m->SetCourt(court);
    EXPECT_FALSE(m->OnCourt()) << "planned there, the court holds another match";
    court->SetMatch(m);
    EXPECT_TRUE(m->OnCourt());
    EXPECT_FALSE(m->ReadyToPlay()) << "already on court";
    // Frees the court from the match first, so that the next checks depend on the rubber alone.
    court->SetMatch(nullptr);
    EXPECT_FALSE(m->SubMatchOnCourt());
    TSubMatch* rubber = FTournament.SubMatches().Add();
    rubber->SetMatch(m);
    rubber->SetCourt(court);
    court->SetSubMatch(rubber);
    EXPECT_TRUE(m->SubMatchOnCourt());
    m->SetCourt(nullptr);
    EXPECT_FALSE(m->SubMatchOnCourt()) << "the match itself has no court";
}

// Puts one player into two draws, since the search for the next match has to go beyond the match's
// own draw.
TEST_F(MatchOrder, NextMatchOfAPlayerLaterThatDay) {
    TPlayer* p = FTournament.Players().Add();
    TEntry* here = Node(4001)->Entry();
    here->SetPlayer1(p);
    TDraw* first = FDraw;
    TDrawGenerator g;
    g.MakeProgressive(4, 1, 0, 0);
    TDraw* second = Load(1, 4, g.DBMatches);
    // Place and Node now work on the draw of 4, where 3001 to 3004 are the entries and 2001 is a
    // first match. In the draw of 8, 3001 is itself a match.
    Place({3001, 3002, 3003, 3004});
    Node(3001)->Entry()->SetPlayer1(p);
    // Makes the draw of 8 current again; otherwise Node(3001) would return the entry of the
    // smaller draw instead of the match fed by 4001.
    FDraw = first;
    TMatch* m = Node(3001);
    m->SetPlayTime(Ten());
    TMatch* other = second->MatchByPlanning(2001);
    other->SetPlayTime(Eleven());
    EXPECT_EQ(m->PlayerNextMatchOnThisDay(p), other);
    EXPECT_EQ(m->PlayerNextMatchOnThisDay(nullptr), nullptr);
    EXPECT_EQ(other->PlayerNextMatchOnThisDay(p), nullptr) << "the earlier match of the day is left out";
    other->SetPlayTime(TDateTime::Encode(2026, 5, 2, 11, 0));
    EXPECT_EQ(m->PlayerNextMatchOnThisDay(p), nullptr) << "another day";
}

// A round robin holds each pairing in two cells, so the swap must reach both or they would
// disagree about the sides. The second swap shows that it toggles the flag.
TEST_F(MatchOrder, SwappingSidesTurnsTheMirrorCellToo) {
    Node(3001)->SwapHomeAway();
    EXPECT_TRUE(Node(3001)->ReverseHomeAway());
    TDrawGenerator rr;
    rr.MakeRoundRobin(4, 1);
    Load(2, 4, rr.DBMatches);
    TMatch* cell = Node(1002);
    ASSERT_NE(cell->ReverseMatch(), nullptr);
    cell->SwapHomeAway();
    EXPECT_TRUE(cell->ReverseHomeAway());
    EXPECT_TRUE(cell->ReverseMatch()->ReverseHomeAway());
    cell->SwapHomeAway();
    EXPECT_FALSE(cell->ReverseMatch()->ReverseHomeAway());
}

// A match planned on several days takes the date and court of the latest one. The mirror cell has
// no items of its own: it receives the date but loses its court, which is why it is given one
// beforehand.
TEST_F(MatchTiming, PlayTimeFromTheLastOrderOfPlayCell) {
    TDrawGenerator rr;
    rr.MakeRoundRobin(4, 1);
    Load(2, 4, rr.DBMatches);
    TMatch* cell = Node(1002);
    TMatch* mirror = cell->ReverseMatch();
    ASSERT_NE(mirror, nullptr);
    TCourt* a = FTournament.Courts().Add();
    a->SetID(7);
    TCourt* b = FTournament.Courts().Add();
    b->SetID(8);
    cell->SetPlayTime(TDateTime::Encode(2026, 5, 1, 10, 0));
    cell->SetCourt(a);
    mirror->SetCourt(a);
    // The later day is created first, so taking the item added last would give 1 June and court a
    // and fail the test.
    for (int day : {2, 1}) {
        // The qualified name calls the plain collection's Add, whatever Add the list of days
        // itself declares; the date is set afterwards.
        TTournamentDay* d = FTournament.TournamentDays().TCollection<TTournamentDay>::Add();
        d->SetDate(TDateTime::FromDate(2026, 6, day));
        TOrderOfPlay* oop = FTournament.OrderOfPlays().Add();
        oop->SetTournamentDay(d);
        TOrderOfPlayItem* item = FTournament.OrderOfPlayItems().Add();
        item->SetOrderOfPlay(oop);
        item->SetCell(1, day == 2 ? b : a);
        item->SetMatch(cell);
    }
    cell->SetPlayTimeFromOOP();
    EXPECT_EQ(cell->PlayTime(), TDateTime::FromDate(2026, 6, 2)) << "the latest day, no time of day";
    EXPECT_EQ(cell->Court(), b);
    EXPECT_EQ(cell->MatchOrder(), 1);
    EXPECT_EQ(mirror->PlayTime(), TDateTime::FromDate(2026, 6, 2));
    EXPECT_EQ(mirror->Court(), nullptr);
    TMatch* unplanned = Node(1003);
    unplanned->SetPlayTime(TDateTime::Encode(2026, 5, 1, 10, 0));
    unplanned->SetCourt(a);
    unplanned->SetPlayTimeFromOOP();
    EXPECT_TRUE(unplanned->PlayTime().IsZero()) << "without cells the schedule is cleared";
    EXPECT_EQ(unplanned->Court(), nullptr);
}

TEST_F(MatchOrder, PlayTimeRemembersTheTimeLeftUntilTheMatchMovesBack) {
    TMatch* m = Node(3001);
    m->SetModified(false);
    m->SetPlayTime(TDateTime());
    EXPECT_FALSE(m->Modified()) << "the same value changes nothing";
    struct Step {
        TDateTime to;
        bool update;
        TDateTime previous;
        const char* why;
    };
    // The rows form one chain, each starting from the state the last one left. Going from ten to
    // eleven keeps ten; returning to ten clears it, as there is no move left to remember. A move
    // without the update flag leaves the previous time as it was, and so does a move away from the
    // unscheduled state.
    const Step steps[] = {
        {Ten(), true, TDateTime(), "no time before"},
        {Eleven(), true, Ten(), "the time left"},
        {Ten(), true, TDateTime(), "back to the previous time"},
        {Eleven(), false, TDateTime(), "the match does not ask for it"},
        {Ten(), true, Eleven(), "asked again"},
        {TDateTime(), true, Ten(), "unscheduled keeps the time left"},
        {Eleven(), true, Ten(), "from unscheduled nothing new is kept"},
    };
    for (const Step& step : steps) {
        m->SetUpdatePreviousPlayTime(step.update);
        // Cleared before each step, so the flag seen afterwards comes from this change of time and
        // not from an earlier one.
        m->SetModified(false);
        m->SetPlayTime(step.to);
        EXPECT_TRUE(m->Modified()) << step.why;
        EXPECT_EQ(m->PrevPlayTime(), step.previous) << step.why;
    }
}

// The order that a walk over every match of the tournament gives the match; an unscheduled one keeps its own.
int MatchOrderByScan(TTournament& t, TMatch* match) {
    if (match->PlayTime().IsZero())
        return match->MatchOrder();
    TMatchList same;
    for (TMatch* m : t.Matches())
        if (!m->PlayTime().IsZero() &&
            TMatchSlotIndex::SlotKey(m->PlayTime()) == TMatchSlotIndex::SlotKey(match->PlayTime()))
            same.Add(m);
    same.SortTimeMatchOrder();
    return same.IsEmpty() ? 1 : same.Get(same.Count() - 1)->MatchOrder() + 1;
}

// The index has to stay in step with changed times, deleted draws and a cleared tournament. After
// each such stage the calculated orders are compared with those of the full walk.
TEST_F(MatchOrder, TheSlotIndexGivesTheOrderOfAFullWalk) {
    TDraw* main = FDraw;
    TDrawGenerator rr;
    rr.MakeRoundRobin(4, 1);
    TDraw* group = Load(2, 4, rr.DBMatches);
    TDrawGenerator g;
    g.MakeProgressive(4, 1, 0, 0);
    TDraw* doomed = Load(1, 4, g.DBMatches);
    const TDateTime dateOnly = TDateTime::FromDate(2026, 5, 1);
    // The value counts days, and a day has 86400000 milliseconds, so this adds a tenth of a
    // millisecond: a different number that must still fall into the same slot.
    const TDateTime justAfterTen(Ten().Value + 0.1 / 86400000.0);  // within the same millisecond
    ASSERT_EQ(TMatchSlotIndex::SlotKey(justAfterTen), TMatchSlotIndex::SlotKey(Ten()));
    ASSERT_NE(TMatchSlotIndex::SlotKey(dateOnly), TMatchSlotIndex::SlotKey(Ten()));
    struct Planned {
        TDraw* draw;
        int planning;
        TDateTime time;
        int order;
    };
    const Planned planned[] = {
        {main, 3001, Ten(), 7},     {main, 3002, justAfterTen, 2}, {group, 1002, Ten(), 3},
        {doomed, 2001, Ten(), 9},   {main, 3003, Eleven(), 4},    {doomed, 2002, Eleven(), 1},
        {group, 3004, dateOnly, 5}, {group, 1003, dateOnly, 5},
    };
    std::vector<TMatch*> matches;
    for (const Planned& p : planned) {
        TMatch* m = p.draw->MatchByPlanning(p.planning);
        ASSERT_NE(m, nullptr) << p.planning;
        m->SetPlayTime(p.time);
        m->SetMatchOrder(p.order);
        matches.push_back(m);
    }
    auto expectAsTheWalk = [this](const std::vector<TMatch*>& list, const char* stage) {
        for (TMatch* m : list) {
            // Must be taken before the calculation, which changes the match's own order: that
            // order counts in the slot, so a later walk would give one more. Matches further down
            // the list also see the numbers just given, e.g. 3001 gets 10 from the 9 in its slot
            // and 3002 then gets 11.
            const int expected = MatchOrderByScan(FTournament, m);
            m->CalculateMatchOrder();
            EXPECT_EQ(m->MatchOrder(), expected) << stage << ": " << m->Planning();
        }
    };
    expectAsTheWalk(matches, "as planned");
    EXPECT_EQ(main->MatchByPlanning(3002)->MatchOrder(), 11) << "after the doomed draw's 9 and the 10 just given";

    main->MatchByPlanning(3003)->SetPlayTime(Ten());  // moved into the ten o'clock slot
    group->MatchByPlanning(3004)->SetPlayTime(TDateTime());
    group->MatchByPlanning(1003)->SetPlayTime(Eleven());
    expectAsTheWalk(matches, "after the moves");
    EXPECT_EQ(FTournament.MatchSlotIndex()->Slot(dateOnly).size(), 0u) << "the date-only slot is empty";

    // Gathered before the deletion, because the matches of the deleted draw must not be touched
    // afterwards. Two of the eight belong to it, which leaves six.
    std::vector<TMatch*> left;
    for (TMatch* m : matches)
        if (m->Draw() != doomed)
            left.push_back(m);
    ASSERT_EQ(left.size(), 6u);
    doomed->Delete();
    for (TDateTime slot : {Ten(), Eleven()})
        for (TMatch* m : FTournament.MatchSlotIndex()->Slot(slot))
            EXPECT_NE(m->Draw(), nullptr) << "a node of the deleted draw is still in a slot";
    // These are 3001, 3002 and 1002 from the plan plus 3003, moved from eleven; 2001 went with its
    // draw.
    EXPECT_EQ(FTournament.MatchSlotIndex()->Slot(Ten()).size(), 4u) << "three planned there, one moved in";
    expectAsTheWalk(left, "after the draw was deleted");

    FTournament.Clear();
    EXPECT_EQ(FTournament.MatchSlotIndex()->SlotCount(), 0);
}

// Sets up a team match as cell 1002 of a round robin of 4, with three courts for its rubbers. The
// save hook records the matches in the order they are saved, which lets the tests check that an
// unchanged match is not saved again.
class TeamMatchSchedule : public MatchTiming {
protected:
    void SetUp() override {
        TDrawGenerator rr;
        rr.MakeRoundRobin(4, 1);
        Load(2, 4, rr.DBMatches);
        FMatch = Node(1002);
        ASSERT_NE(FMatch->ReverseMatch(), nullptr);
        for (int i = 0; i < 3; ++i) {
            TCourt* c = FTournament.Courts().Add();
            c->SetID(i + 1);
            FCourts.push_back(c);
        }
        FTournament.FOnSaveMatch = [this](TMatch* m) { FSaved.push_back(m); };
    }
    TSubMatch* Rubber(TCourt* court) {
        TSubMatch* rubber = FTournament.SubMatches().Add();
        rubber->SetMatch(FMatch);
        rubber->SetCourt(court);
        return rubber;
    }
    // Puts the rubber in the order of play of the day (made when missing).
    void Plan(TSubMatch* rubber, int day) {
        TTournamentDay* d = FTournament.TournamentDays().ItemByDate(TDateTime::FromDate(2026, 6, day));
        if (!d) {
            d = FTournament.TournamentDays().TCollection<TTournamentDay>::Add();
            d->SetDate(TDateTime::FromDate(2026, 6, day));
        }
        TOrderOfPlay* oop = FTournament.OrderOfPlays().Add();
        oop->SetTournamentDay(d);
        TOrderOfPlayItem* item = FTournament.OrderOfPlayItems().Add();
        item->SetOrderOfPlay(oop);
        item->SetSubMatch(rubber);
    }

    TMatch* FMatch = nullptr;
    std::vector<TCourt*> FCourts;
    std::vector<TMatch*> FSaved;
};

// A team match takes the earliest day of its rubbers, unlike a match with its own cells, which
// takes the latest. The 2nd belongs to the second rubber and is planned last, so neither the first
// rubber nor the first item gives the right answer.
TEST_F(TeamMatchSchedule, TheEarliestDayOfTheRubbersAndTheMirrorCell) {
    TSubMatch* first = Rubber(nullptr);
    TSubMatch* second = Rubber(nullptr);
    Plan(first, 3);
    Plan(second, 4);
    Plan(second, 2);
    // Already the right date, but with a time of day: the calculation must still treat this as a
    // difference, reduce it to the date and save.
    FMatch->SetPlayTime(TDateTime::Encode(2026, 6, 2, 10, 0));
    FSaved.clear();
    FMatch->CalculatePlayTimeFromSubMatches();
    EXPECT_EQ(FMatch->PlayTime(), TDateTime::FromDate(2026, 6, 2)) << "the earliest day, no time of day";
    EXPECT_EQ(FMatch->ReverseMatch()->PlayTime(), TDateTime::FromDate(2026, 6, 2));
    EXPECT_EQ(FSaved, (std::vector<TMatch*>{FMatch, FMatch->ReverseMatch()}));
    FSaved.clear();
    FMatch->CalculatePlayTimeFromSubMatches();
    EXPECT_TRUE(FSaved.empty()) << "nothing changed, nothing saved";
    // Upsets the mirror cell alone, to show that each of the two cells is compared and saved
    // separately.
    FMatch->ReverseMatch()->SetPlayTime(TDateTime());
    FMatch->CalculatePlayTimeFromSubMatches();
    EXPECT_EQ(FSaved, std::vector<TMatch*>{FMatch->ReverseMatch()}) << "only the mirror cell differed";
    EXPECT_EQ(FMatch->ReverseMatch()->PlayTime(), TDateTime::FromDate(2026, 6, 2));

    for (TSubMatch* rubber : {first, second})
        while (!rubber->OrderOfPlayItems().IsEmpty())
            rubber->OrderOfPlayItems().First()->Delete();
    FSaved.clear();
    FMatch->CalculatePlayTimeFromSubMatches();
    EXPECT_TRUE(FMatch->PlayTime().IsZero()) << "no rubber in any order of play";
    EXPECT_EQ(FSaved.size(), 2u);
}

// The match keeps its court while one of its rubbers uses it; otherwise it takes the first court
// in the rubbers' list order, or none. The rubbers here are in no order of play, so the play time
// stays empty and a save can only come from the court.
TEST_F(TeamMatchSchedule, TheCourtIsOneOfTheRubbersCourts) {
    struct Case {
        int own;                   // index into the courts, -1 for none
        std::vector<int> rubbers;  // the rubbers' courts in list order, -1 for none
        int expected;
        bool saved;
    };
    // The third row lists court 1 before court 0, so the choice must follow the list and not the
    // lowest court.
    const Case cases[] = {
        {1, {-1, 0, 1}, 1, false},  // its own court is one of the rubbers'
        {2, {-1, 0, 1}, 0, true},   // not one of them: the first rubber court met
        {-1, {1, 0}, 1, true},      // none of its own
        {-1, {-1, -1}, -1, false},  // no rubber has a court either
        {2, {}, -1, true},          // no rubbers at all
    };
    auto court = [this](int i) { return i < 0 ? nullptr : FCourts[static_cast<std::size_t>(i)]; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << ", expected " << c.expected);
        while (!FMatch->SubMatches().IsEmpty())
            FMatch->SubMatches().First()->Delete();
        for (int r : c.rubbers)
            Rubber(court(r));
        FMatch->SetCourt(court(c.own));
        // Emptied after the court is set, so that only saves made by the calculation count.
        FSaved.clear();
        FMatch->CalculatePlayTimeFromSubMatches();
        EXPECT_EQ(FMatch->Court(), court(c.expected));
        EXPECT_EQ(!FSaved.empty(), c.saved);
    }
}

}  // namespace
}  // namespace orvane
