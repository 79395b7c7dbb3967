// Golden orders of every key chain of the match list on one small fixture of six matches, worked out
// by hand from the keys; the sport variants of the time-and-match-order chain, the round keys of the
// repechage kinds, the event's own sort order and the previous-week schedule filters.
#include "venues/venue_fixture.h"

#include "qt_printers.h"

#include "model/draws/link.h"
#include "model/venues/order_of_play.h"

using namespace orvane;

namespace {

// An expected order: groups of IDs in list order; the IDs inside one group are level under the order
// (it has no ID tie-break) and may come in any order among themselves.
using ChainGroups = std::vector<std::vector<int>>;

void ExpectChainOrder(const TMatchList& list, const ChainGroups& groups, const char* name) {
    std::vector<int> ids;
    for (TMatch* m : list)
        ids.push_back(m->ID());
    std::vector<int> expected;
    std::size_t at = 0;
    for (const std::vector<int>& group : groups) {
        std::vector<int> got(ids.begin() + static_cast<std::ptrdiff_t>(std::min(at, ids.size())),
                             ids.begin() + static_cast<std::ptrdiff_t>(std::min(at + group.size(), ids.size())));
        std::vector<int> want = group;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << name << ": group from position " << at;
        at += group.size();
    }
    EXPECT_EQ(ids.size(), at) << name;
}

// The six matches, as a table:
//  id  time          court  location  draw (id, name, event, stage)     nr round order oop   team 1 / 2  end
//   1  1 May 10:00   C2     Alpha     20 "doubles"     Men (2)    2      3   1     2     -     Zed / Amy   11:30
//   2  1 May 09:00   -      -         10 "Singles"     Women (1)  1      1   2     1     3001  bob / Cat   10:00
//   3  1 May 10:00   C3     beta      10 "Singles"     Women (1)  1      2   1     1     -     Bob / Ann   12:00
//   4  2 May 09:00   C1     beta      30 "Consolation" Women (1)  2      1   1     3     1001  amy / Zed   2 May 10:30
//   5  1 May 10:00   C2     Alpha     10 "Singles"     Women (1)  1      2   3     1     -     Cat / cat   11:30
//   6  no time       -      -         20 "doubles"     Men (2)    2      4   2     0     -     (none)      none
// Courts in collection order C1, C2, C3. A time of 0 sorts before every dated match.
class MatchListChains : public VenueFixture {
protected:
    // A node of the draw with these numbers, added to the list.
    void AddNode(TMatchList& list, TDraw* draw, int id, int planning, int round, int matchNr) {
        TMatch* m = T.Matches().Add();
        m->SetID(id);
        m->SetDraw(draw);
        m->SetPlanning(planning);
        m->SetRoundNr(round);
        m->SetMatchNr(matchNr);
        list.Add(m);
    }
    void SetUp() override {
        VenueFixture::SetUp();
        TLocation* alpha = AddLocation("Alpha", 1);
        TLocation* beta = AddLocation("beta", 2);
        TCourt* c1 = AddCourt("C1", beta, 1);
        TCourt* c2 = AddCourt("C2", alpha, 2);
        TCourt* c3 = AddCourt("C3", beta, 3);
        Day = AddDay(DayOf(5, 1), {{9, 0}});
        Oop = T.OrderOfPlays().Add();
        Oop->SetTournamentDay(Day);

        TEvent* women = ChainEvent(1, "Women");
        TEvent* men = ChainEvent(2, "Men");
        TStage* womenFirst = ChainStage(women, 1);
        TStage* womenSecond = ChainStage(women, 2);
        TStage* menSecond = ChainStage(men, 2);
        TDraw* singles = ChainDraw(10, "Singles", women, womenFirst);
        TDraw* doubles = ChainDraw(20, "doubles", men, menSecond);
        TDraw* consolation = ChainDraw(30, "Consolation", women, womenSecond);

        struct Row {
            int ID;
            TDateTime Play;
            TCourt* Court;
            TDraw* Draw;
            int MatchNr, Round, Order, OopPlanning;
            const char *Team1, *Team2;
            TDateTime End;
        };
        const Row rows[] = {
            {1, At(5, 1, 10, 0), c2, doubles, 3, 1, 2, 0, "Zed", "Amy", At(5, 1, 11, 30)},
            {2, At(5, 1, 9, 0), nullptr, singles, 1, 2, 1, 3001, "bob", "Cat", At(5, 1, 10, 0)},
            {3, At(5, 1, 10, 0), c3, singles, 2, 1, 1, 0, "Bob", "Ann", At(5, 1, 12, 0)},
            {4, At(5, 2, 9, 0), c1, consolation, 1, 1, 3, 1001, "amy", "Zed", At(5, 2, 10, 30)},
            {5, At(5, 1, 10, 0), c2, singles, 2, 3, 1, 0, "Cat", "cat", At(5, 1, 11, 30)},
            {6, TDateTime(), nullptr, doubles, 4, 2, 0, 0, nullptr, nullptr, TDateTime()},
        };
        for (const Row& r : rows) {
            TMatch* m = T.Matches().Add();
            m->SetID(r.ID);
            m->SetPlayTime(r.Play);
            m->SetEndTime(r.End);
            m->SetCourt(r.Court);
            m->SetDraw(r.Draw);
            m->SetMatchNr(r.MatchNr);
            m->SetRoundNr(r.Round);
            m->SetMatchOrder(r.Order);
            if (r.Team1) {
                m->SetSource1(ChainSide(r.Team1));
                m->SetSource2(ChainSide(r.Team2));
            }
            if (r.OopPlanning > 0) {
                TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
                item->SetOrderOfPlay(Oop);
                item->SetPlanning(r.OopPlanning);
                item->SetMatch(m);
                m->OrderOfPlayItems().Add(item);
            }
            List.Add(m);
        }
    }

    TEvent* ChainEvent(int id, const QString& name) {
        TEvent* e = T.Events().Add();
        e->SetID(id);
        e->SetName(name);
        return e;
    }
    TStage* ChainStage(TEvent* event, int displayOrder) {
        TStage* s = T.Stages().Add();
        s->SetEvent(event);
        s->SetDisplayOrder(displayOrder);
        return s;
    }
    TDraw* ChainDraw(int id, const QString& name, TEvent* event, TStage* stage) {
        TDraw* d = T.Draws().Add();
        d->SetID(id);
        d->SetName(name);
        d->SetEvent(event);
        d->SetStage(stage);
        return d;
    }
    // A first-round line whose entry's player carries the side's text.
    TMatch* ChainSide(const char* name) {
        TPlayer* p = T.Players().Add();
        p->SetName(QString::fromUtf8(name));
        TEntry* e = T.Entries().Add();
        e->SetPlayer1(p);
        TMatch* line = T.Matches().Add();
        line->SetEntry(e);
        return line;
    }

    TTournamentDay* Day = nullptr;
    TOrderOfPlay* Oop = nullptr;
    TMatchList List;
};

struct ChainCase {
    const char* Name;
    void (TMatchList::*Sort)();
    ChainGroups Ascending;
    int MatchSort = -1;  // the list's sort order that Sort applies this way; -1 none
};

TEST_F(MatchListChains, EveryChainGivesItsGoldenOrder) {
    const ChainCase cases[] = {
        // Time, Court, ID: at 10:00 C2 before C3, 1 before 5 by ID.
        {"time", &TMatchList::SortTime, {{6}, {2}, {1}, {5}, {3}, {4}}, msTime},
        // Time, OrderOfPlay, Field (its order, then its name), MatchOrder, Court, Draw, RoundNr, MatchNr,
        // ID: at 10:00 the matches of C2 (5 before 1 by match order), then C3's.
        {"time and match order", &TMatchList::SortTimeMatchOrder, {{6}, {2}, {5}, {1}, {3}, {4}}, msTimeMatchOrder},
        // MatchNr, Time, Court, ID.
        {"match number", &TMatchList::SortMatchNrTime, {{2}, {4}, {5}, {3}, {1}, {6}}, msMatchNrTime},
        // EventOrder (level), EventName: Men before Women although Men has the higher ID; Draw, Time,
        // MatchNr, Court.
        {"event, draw, time", &TMatchList::SortEventDrawTime, {{6}, {1}, {2}, {5}, {3}, {4}}, msEventDrawTime},
        // DrawName without regard to case: Consolation, doubles, Singles; Event, Time, MatchNr, Court.
        {"draw, event, time", &TMatchList::SortDrawEventTime, {{4}, {6}, {1}, {2}, {5}, {3}}, msDrawEventTime},
        // Court, Location, Time, OrderOfPlay, MatchOrder, ID: no court last, then by time.
        {"court", &TMatchList::SortCourt, {{4}, {5}, {1}, {3}, {6}, {2}}, msCourt},
        // Location without regard to case (Alpha, beta, none), Court, Time, MatchOrder, ID.
        {"location", &TMatchList::SortLocation, {{5}, {1}, {4}, {3}, {6}, {2}}, msLocation},
        // Location, Time, Court, MatchOrder, ID: in beta the time decides before the court.
        {"location, time", &TMatchList::SortLocationTime, {{5}, {1}, {3}, {4}, {6}, {2}}},
        // Team1, Team2, ID: empty first; "bob" and "Bob" level, told apart by side 2.
        {"side 1", &TMatchList::SortTeam1, {{6}, {4}, {3}, {2}, {5}, {1}}, msTeam1},
        // Team2, Team1, ID: "Cat" and "cat" level, told apart by side 1.
        {"side 2", &TMatchList::SortTeam2, {{6}, {1}, {3}, {2}, {5}, {4}}, msTeam2},
        // EndTime, ID.
        {"end time", &TMatchList::SortEndTime, {{6}, {2}, {1}, {5}, {3}, {4}}, msEndtime},
        // Event ID, DrawStage descending, RoundNr, MatchNr, ID: Women (1) first, its second stage first.
        {"event and round", &TMatchList::SortEventRound, {{4}, {3}, {2}, {5}, {1}, {6}}},
        // Orders without a tie-break: only the groups are fixed.
        {"match order", &TMatchList::SortMatchOrder, {{6}, {2}, {3, 5}, {1}, {4}}},
        {"order of play", &TMatchList::SortOrderOfPlay, {{1, 3, 5, 6}, {4}, {2}}},
        {"date, court, time", &TMatchList::SortDateCourtTime, {{6}, {1, 5}, {3}, {2}, {4}}},
    };
    for (const ChainCase& c : cases) {
        (List.*c.Sort)();
        ExpectChainOrder(List, c.Ascending, c.Name);
        if (c.MatchSort >= 0) {  // the same order through the list's own sort order
            List.SortRandom();
            List.SetMatchSort(static_cast<TMatchSort>(c.MatchSort));
            List.Sort();
            ExpectChainOrder(List, c.Ascending, c.Name);
        }
    }
    // A chain that honours the flag reverses as a whole, its tie-break included.
    for (const ChainCase& c : cases) {
        if (c.Ascending.size() != 6)
            continue;
        List.SetSortAscending(false);
        (List.*c.Sort)();
        ChainGroups reversed(c.Ascending.rbegin(), c.Ascending.rend());
        ExpectChainOrder(List, reversed, c.Name);
        List.SetSortAscending(true);
    }
}

TEST_F(MatchListChains, SportVariantsOfTheTimeAndMatchOrderChain) {
    // Level on time, order of play, match order, court and draw; the round and the match number
    // disagree. Judo takes the match number before the round and the match order before the court;
    // the others the field before the match order.
    TMatchList list;
    TCourt* court = T.Courts()[0];
    TCourt* later = T.Courts()[1];
    auto add = [&](int id, int round, int nr, int order, TCourt* on) {
        TMatch* m = T.Matches().Add();
        m->SetID(id);
        m->SetPlayTime(At(5, 3, 9, 0));
        m->SetCourt(on);
        m->SetRoundNr(round);
        m->SetMatchNr(nr);
        m->SetMatchOrder(order);
        list.Add(m);
    };
    add(11, 1, 5, 1, court);
    add(12, 2, 3, 1, court);
    add(13, 1, 1, 2, court);
    add(14, 1, 1, 1, later);
    struct Case {
        int Sport;
        ChainGroups Order;
    };
    const Case cases[] = {
        {spTennis, {{11}, {12}, {13}, {14}}},
        {spJudo, {{12}, {11}, {14}, {13}}},
        {spTableTennis, {{11}, {12}, {13}, {14}}},
    };
    for (const Case& c : cases) {
        T.Settings.Sport = c.Sport;
        list.SortTimeMatchOrder();
        ExpectChainOrder(list, c.Order, "sport");
    }
}

TEST_F(MatchListChains, RoundKeysOfEachConsolationKind) {
    // Main rounds 2 and 3 and repechage rounds 2 and 3 of a 16 draw. Kind 6: main key round x 10,
    // repechage rounds 2 and 3 of a 16 draw 31 and 32. Kind 7: repechage rounds 2 and 3 give 22 and 31.
    // Any other kind: planning div 10000 puts the main section first.
    TDraw* draw = T.Draws().Add();
    draw->SetDrawType(1);
    draw->SetDrawSize(16);
    TMatchList list;
    auto node = [&](int id, int planning, int round) { AddNode(list, draw, id, planning, round, 0); };
    node(21, 2001, 3);    // main, round 3: key 30
    node(22, 102001, 2);  // repechage round 2
    node(23, 4001, 2);    // main, round 2: key 20
    node(24, 101001, 3);  // repechage round 3
    struct Case {
        int Kind;
        ChainGroups Order;
    };
    const Case cases[] = {
        {6, {{23}, {21}, {22}, {24}}},
        {7, {{23}, {22}, {21}, {24}}},
        {1, {{23}, {21}, {22}, {24}}},
    };
    for (const Case& c : cases) {
        draw->SetConsolation(c.Kind);
        list.SortInitMatchNr();
        ExpectChainOrder(list, c.Order, "consolation kind");
    }
}

TEST_F(MatchListChains, RoundNumberOrderOfAnEliminationDraw) {
    // MatchDrawType first (a consolation node, planning above 100000, is type 2), then planning div
    // 10000, round, match number, planning.
    TDraw* draw = T.Draws().Add();
    draw->SetDrawType(1);
    draw->SetDrawSize(8);
    TMatchList list;
    auto node = [&](int id, int planning, int round, int nr) { AddNode(list, draw, id, planning, round, nr); };
    node(31, 101001, 1, 1);  // consolation
    node(32, 1001, 3, 7);    // final
    node(33, 2002, 2, 6);
    node(34, 2001, 2, 5);
    node(35, 4001, 1, 1);
    list.SortRoundNr();
    ExpectChainOrder(list, {{35}, {34}, {33}, {32}, {31}}, "round number");
}

TEST_F(MatchListChains, EventSortOrderLeadsTheEventDrawTimeChain) {
    // Women is given the lower sort order: its matches come before those of Men, whose name sorts first.
    T.Events()[0]->SetSortOrder(1);
    T.Events()[1]->SetSortOrder(2);
    List.SortEventDrawTime();
    ExpectChainOrder(List, {{2}, {5}, {3}, {4}, {6}, {1}}, "event sort order");
}

TEST_F(MatchListChains, PreviousWeekFiltersAskThePlayersOfBothSides) {
    struct Case {
        int Filter;
        std::vector<int> Kept;
    };
    const Case cases[] = {{1, {3, 5}}, {2, {1, 2, 4}}};
    for (const Case& c : cases) {
        TMatchList list;
        for (TMatch* m : List)
            list.Add(m);
        // Match 1 has a player of the previous week on side 1, match 2 on side 2, match 4 on both.
        auto mark = [](TMatch* m, bool side1, bool side2) {
            m->Source1()->Entry()->Player1()->SetPlaysPreviousWeek(side1);
            m->Source2()->Entry()->Player1()->SetPlaysPreviousWeek(side2);
        };
        mark(list[0], true, false);
        mark(list[1], false, true);
        mark(list[2], false, false);
        mark(list[3], true, true);
        mark(list[4], false, false);
        list[5]->SetWinner(1);  // completed: goes whatever the filter says
        list.FilterMatches(c.Filter);
        std::vector<int> kept;
        for (TMatch* m : list)
            kept.push_back(m->ID());
        EXPECT_EQ(kept, c.Kept) << "filter " << c.Filter;
        List[5]->SetWinner(0);
    }
}

TEST_F(MatchListChains, SideOrdersReadTheSideTextsOfOpenSidesToo) {
    // Side 1 of match 21 waits for the winner of group A, named by its link; side 1 of match 22 holds
    // Adams. By the side texts "Adams" comes before "Group A #1".
    TLink* link = T.Links().Add();
    link->SetName("Group A #1");
    TMatch* linked = T.Matches().Add();
    linked->SetLink(link);
    TMatchList list;
    TMatch* waiting = T.Matches().Add();
    waiting->SetID(21);
    waiting->SetSource1(linked);
    waiting->SetSource2(ChainSide("Zed"));
    list.Add(waiting);
    TMatch* known = T.Matches().Add();
    known->SetID(22);
    known->SetSource1(ChainSide("Adams"));
    known->SetSource2(ChainSide("Bob"));
    list.Add(known);
    ASSERT_EQ(waiting->Team1(false, false, false), QStringLiteral("Group A #1"));
    list.SortTeam1();
    ExpectChainOrder(list, {{22}, {21}}, "side 1");
}

}  // namespace
