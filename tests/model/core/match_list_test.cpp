// Golden orders of the match list's sort chains on small fixtures, the schedule filter, the look-ups
// and the HTML table.
#include "model/core/tournament.h"

#include "qt_printers.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace orvane;

namespace {

using MatchIds = std::vector<int>;

// The time goes in as a fraction of a day added to a date in May 2026: 10:00 is 600 / 1440. Hour
// and minute 0 leave the bare date value, which the midnight case relies on.
TDateTime On(int day, int hour, int minute) {
    return TDateTime(TDateTime::FromDate(2026, 5, day).Value + (hour * 60 + minute) / 1440.0);
}

// Gives each test a fresh tournament with two courts, one day and an order of play for that day.
// Tests fill List through M, change the matches through the returned pointer, sort, and compare
// the IDs from ListIds.
class MatchListOrders : public ::testing::Test {
protected:
    void SetUp() override {
        // The default locale is shared by the whole process, so TearDown sets it to C again for
        // tests that run later.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Court1 = T.Courts().Add();
        Court1->SetName("1");
        Court2 = T.Courts().Add();
        Court2->SetName("2");
        // The qualified name picks the Add of the base collection, whatever Add the day list may
        // declare itself.
        Day1 = T.TournamentDays().TCollection<TTournamentDay>::Add();
        Day1->SetDate(TDateTime::FromDate(2026, 5, 1));
        Oop = T.OrderOfPlays().Add();
        Oop->SetTournamentDay(Day1);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Adds the match to the tournament and to List, so the order of calls is the list's order
    // before a sort. Time and court may be left out, which gives a match without them.
    TMatch* M(int id, TDateTime time = TDateTime(), TCourt* court = nullptr) {
        TMatch* m = T.Matches().Add();
        m->SetID(id);
        m->SetPlayTime(time);
        m->SetCourt(court);
        List.Add(m);
        return m;
    }
    // Round 2 gives planning 2001. The item and the match are linked in both directions here, once
    // through SetMatch and once through the match's own item list.
    void PlaceInRound(TMatch* m, int round) {
        TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
        item->SetOrderOfPlay(Oop);
        item->SetPlanning(round * 1000 + 1);
        item->SetMatch(m);
        m->OrderOfPlayItems().Add(item);
    }
    std::vector<int> ListIds() const {
        std::vector<int> ids;
        for (TMatch* m : List)
            ids.push_back(m->ID());
        return ids;
    }

    // Declared before List, so it is destroyed after the list that points to its matches.
    TTournament T;
    TMatchList List;
    TCourt* Court1 = nullptr;
    TCourt* Court2 = nullptr;
    TTournamentDay* Day1 = nullptr;
    TOrderOfPlay* Oop = nullptr;
};


TEST_F(MatchListOrders, TimeKeyCourtsMidnightAndOrderOfPlayRounds) {
    M(1, On(1, 10, 0));            // no court
    M(2, On(1, 10, 0), Court2);    // a court goes first
    M(3, On(1, 0, 0));             // midnight counts as the end of the day
    M(4, On(1, 22, 0));
    M(5, On(1, 9, 0), Court1);
    // Matches 6 and 7 are level on time and court, and their rounds run against their IDs. Only
    // planning 1001 against 2001 can put 7 first.
    PlaceInRound(M(6, On(1, 9, 0), Court2), 2);
    PlaceInRound(M(7, On(1, 9, 0), Court2), 1);
    List.SortTime();
    EXPECT_EQ(ListIds(), (MatchIds{5, 7, 6, 2, 1, 4, 3}));
    // 5 has no order-of-play item, so the rounds do not decide between it and 6 or 7: the court does.
    List.SetSortAscending(false);
    List.SortTime();
    EXPECT_EQ(ListIds(), (MatchIds{3, 4, 1, 2, 6, 7, 5}));
}

TEST_F(MatchListOrders, DescendingReversesTheTieBreakButNotEveryOrder) {
    // Match 1 gets match order 2, the others 1. Time and court are level for all three, so the
    // time sort rests on the ID alone.
    for (int id : {3, 1, 2})
        M(id, On(1, 10, 0))->SetMatchOrder(id == 1 ? 2 : 1);
    List.SetSortAscending(false);
    List.SortTime();
    EXPECT_EQ(ListIds(), (MatchIds{3, 2, 1}));
    List.SortMatchOrder();  // no flag: match order ascending whatever the list says
    // Matches 2 and 3 are level on match order and may come either way round, so only the last
    // place is checked.
    EXPECT_EQ(List.Last()->ID(), 1);
}

TEST_F(MatchListOrders, PlanningOrdersAndSchedulePriority) {
    M(1)->SetPlanning(2001);
    M(2)->SetPlanning(2002);
    M(3)->SetPlanning(1001);
    List.SortPlanning();
    EXPECT_EQ(ListIds(), (MatchIds{2, 1, 3}));
    List.SortPlanningAsc();
    EXPECT_EQ(ListIds(), (MatchIds{3, 1, 2}));
    // The indexes follow the sort just done: List[0] is match 3 and List[2] is match 2. The
    // highest priority value, 5, must then bring match 2 to the front.
    List[0]->SchedulePriority = 1;
    List[2]->SchedulePriority = 5;
    List.SortPriority();
    EXPECT_EQ(List[0]->ID(), 2);
}

TEST_F(MatchListOrders, SportDecidesWhereTheCourtComesInTimeMatchOrder) {
    TMatch* a = M(1, On(1, 10, 0), Court2);
    a->SetMatchOrder(1);
    TMatch* b = M(2, On(1, 10, 0), Court1);
    b->SetMatchOrder(2);
    // Matches of one time on different fields read in the fields' order; judo keeps the match order
    // first.
    List.SortTimeMatchOrder();
    EXPECT_EQ(ListIds(), (MatchIds{2, 1}));
    T.Settings.Sport = spTableTennis;
    List.SortTimeMatchOrder();
    EXPECT_EQ(ListIds(), (MatchIds{2, 1}));
    List.SetMatchSort(msTimeMatchOrder);
    // The sport changes after the sort order is chosen, so Sort has to read the sport when it
    // runs.
    T.Settings.Sport = spJudo;
    List.Sort();
    EXPECT_EQ(ListIds(), (MatchIds{1, 2}));
}

TEST_F(MatchListOrders, CourtLocationAndEndTimeOrders) {
    TLocation* annex = T.Locations().Add();
    annex->SetName("annex");
    TLocation* base = T.Locations().Add();
    base->SetName("Base");
    Court1->SetLocation(base);
    Court2->SetLocation(annex);
    M(1, On(1, 10, 0), Court1)->SetEndTime(On(1, 12, 0));
    M(2, On(1, 11, 0), Court2)->SetEndTime(On(1, 11, 30));
    M(3, On(1, 9, 0))->SetEndTime(On(1, 13, 0));
    // Match 3 starts first, at 9:00, but has no court and so comes last.
    List.SortCourt();
    EXPECT_EQ(ListIds(), (MatchIds{1, 2, 3}));
    // A comparison by character code would put "Base" before "annex", since capitals have the
    // lower codes.
    List.SortLocation();  // by name without regard to case; no location last
    EXPECT_EQ(ListIds(), (MatchIds{2, 1, 3}));
    List.SetMatchSort(msEndtime);
    List.Sort();
    EXPECT_EQ(ListIds(), (MatchIds{2, 1, 3}));
}

TEST_F(MatchListOrders, CompassSectionsAndRepechageRoundKeys) {
    TDraw* compass = T.Draws().Add();
    compass->SetDrawType(5);
    // The ID is the section plus one: section 4 has planning 401001 and is match 5, expected
    // between sections 1 and 2.
    for (int section : {3, 2, 4, 1, 0})
        M(section + 1)->SetPlanning(section * 100000 + 1001);
    for (TMatch* m : List)
        m->SetDraw(compass);
    List.SortInitMatchNr();
    // Sections in the order 0, 1, 4, 2, 3.
    EXPECT_EQ(ListIds(), (MatchIds{1, 2, 5, 3, 4}));

    TMatchList repechage;
    TDraw* draw = T.Draws().Add();
    draw->SetDrawType(1);
    draw->SetDrawSize(16);
    draw->SetConsolation(6);
    // Adds to the repechage list, not to List, so the compass matches stay out of this sort.
    auto node = [&](int id, int planning, int round) {
        TMatch* m = T.Matches().Add();
        m->SetID(id);
        m->SetDraw(draw);
        m->SetPlanning(planning);
        m->SetRoundNr(round);
        repechage.Add(m);
    };
    node(1, 1001, 4);     // main final: key 40
    node(2, 101001, 1);   // repechage round 1 of a 16 draw: key 21
    node(3, 102001, 2);   // round 2: key 31
    node(4, 2001, 3);     // main semi-final: key 30
    repechage.SortInitMatchNr();
    std::vector<int> ids;
    for (TMatch* m : repechage)
        ids.push_back(m->ID());
    // Sorted, the keys are 21, 30, 31, 40: repechage round 1 comes before the semi-final, and
    // round 2 between semi-final and final.
    EXPECT_EQ(ids, (MatchIds{2, 4, 3, 1}));
}

TEST_F(MatchListOrders, RandomOrderGivesNewTagsInRange) {
    for (int id = 1; id <= 50; ++id)
        M(id);
    List.SortRandom();
    for (int i = 0; i < List.Count(); ++i) {
        EXPECT_GE(List[i]->RandomTag(), 1);
        EXPECT_LE(List[i]->RandomTag(), 10000);
        if (i > 0) {
            // Two of the 50 matches may draw the same tag, so neighbours may be equal. The tags
            // show the order without fixing a sequence of IDs.
            EXPECT_LE(List[i - 1]->RandomTag(), List[i]->RandomTag());
        }
    }
}

TEST_F(MatchListOrders, ScheduleFilterAroundThePlanningMidpoint) {
    struct Case {
        int Filter;
        MatchIds Kept;
    };
    // Plannings run from 1001 to 1008, so the midpoint lies between 1004 and 1005: filter 3 keeps
    // the lower half, 4 the upper. Filter 0 drops just the completed 1003, and 7 keeps nothing.
    for (Case c : {Case{0, {1001, 1002, 1004, 1005, 1006, 1007, 1008}}, Case{3, {1001, 1002, 1004}},
                   Case{4, {1005, 1006, 1007, 1008}}, Case{7, {}}}) {
        // FilterMatches removes matches from the list itself, so each case builds a new one.
        TMatchList list;
        for (int p = 1001; p <= 1008; ++p) {
            TMatch* m = T.Matches().Add();
            m->SetPlanning(p);
            if (p == 1003)
                m->SetWinner(1);  // completed matches always go
            list.Add(m);
        }
        list.FilterMatches(c.Filter);
        MatchIds kept;
        for (TMatch* m : list)
            kept.push_back(m->Planning());
        EXPECT_EQ(kept, c.Kept) << "filter " << c.Filter;
    }
    // With no matches there are no plannings to take a midpoint from; the list must simply stay
    // empty.
    TMatchList empty;
    empty.FilterMatches(3);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(MatchListOrders, FilterOnMatchesThatWaitForALinkedPlayer) {
    TLink* link = T.Links().Add();
    // Side 1 always has an entry; side 2 has a link or an entry. Planning 1 marks the waiting
    // match and 2 the other, so the test can tell which was kept.
    auto match = [&](bool waits) {
        TMatch* a = T.Matches().Add();
        a->SetEntry(T.Entries().Add());
        TMatch* b = T.Matches().Add();
        if (waits)
            b->SetLink(link);
        else
            b->SetEntry(T.Entries().Add());
        TMatch* m = T.Matches().Add();
        m->SetSource1(a);
        m->SetSource2(b);
        m->SetPlanning(waits ? 1 : 2);
        return m;
    };
    // Filter 5 keeps the match with both entries, filter 6 the one that waits.
    for (auto [filter, planning] : {std::pair{5, 2}, std::pair{6, 1}}) {
        TMatchList list;
        list.Add(match(true));
        list.Add(match(false));
        list.FilterMatches(filter);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list[0]->Planning(), planning);
    }
}

TEST_F(MatchListOrders, LookUps) {
    TDraw* draw = T.Draws().Add();
    draw->SetID(4);
    TMatch* zero = M(5);
    zero->SetDraw(draw);
    TMatch* m = M(6);
    m->SetDraw(draw);
    m->SetPlanning(1001);
    // Match 5 is in draw 4 and was given no planning, yet asking for planning 0 must not find it.
    EXPECT_EQ(List.ItemByDrawPlanning(4, 0), nullptr);
    EXPECT_EQ(List.ItemByDrawPlanning(4, 1001), m);
    EXPECT_EQ(List.ItemByID(6), m);
    EXPECT_EQ(List.ItemByID(0), nullptr);
}

TEST_F(MatchListOrders, HtmlTableEscapesEveryValue) {
    TEvent* event = T.Events().Add();
    event->SetName("Boys <U12> & \"Girls\"");
    TDraw* draw = T.Draws().Add();
    draw->SetEvent(event);
    TMatch* onCourt = M(1, On(1, 10, 0), Court1);
    onCourt->SetDraw(draw);
    onCourt->SetRoundName("Round 'A'");
    // The court is renamed after the match was given it, and the cell must show the new name.
    Court1->SetName("<b>1</b>");
    M(2, On(1, 11, 0))->SetDraw(draw);
    QStringList lines;
    List.AsHTML(lines);
    // Ten lines come before the matches, nine belong to each match, and one closes the table.
    // Match 1 therefore starts at index 10 and match 2 at 19.
    ASSERT_EQ(lines.size(), 10 + 2 * 9 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("<table border=\"0\" align=\"center\" cellspacing=\"0\" cellpadding=\"1\">"));
    EXPECT_EQ(lines[2], QStringLiteral("  <TD><NOBR><B>Event</B></NOBR></TD>"));
    const QString& eventCell = lines[11];
    EXPECT_TRUE(eventCell.contains(QStringLiteral("&lt;U12&gt; &amp; &quot;Girls&quot;"))) << eventCell.toStdString();
    EXPECT_EQ(lines[12], QStringLiteral("  <TD><NOBR>10:00</NOBR></TD>"));
    EXPECT_EQ(lines[13], QStringLiteral("  <TD><NOBR>Round &#39;A&#39;</NOBR></TD>"));
    EXPECT_EQ(lines[17], QStringLiteral("  <TD><NOBR>&lt;b&gt;1&lt;/b&gt;</NOBR></TD>"));
    // Index 26 is 19 + 7, the same column as 17 = 10 + 7: the court cell of match 2, which has no
    // court and gets a non-breaking space.
    EXPECT_EQ(lines[26], QStringLiteral("  <TD><NOBR>&nbsp;</NOBR></TD>"));
    EXPECT_EQ(lines.last(), QStringLiteral("</table>"));
}

}  // namespace
