// Tournament schedule rows: the match's back-reference, the counts of a round, the look-up by round
// and the two sorts; and the order-of-play item a match is placed in last.
#include "venue_fixture.h"

using namespace orvane;

namespace {

class TournamentSchedules : public VenueFixture {
protected:
    // A first round of eight: the first three matches have both players, the others wait on an empty
    // line; matches 1 and 2 have a play time.
    TDraw* RoundOfEight() {
        TDraw* draw = PlainDraw();
        draw->SetDrawSize(16);
        for (int i = 1; i <= 8; ++i) {
            TMatch* m = RealMatch(draw, i);
            m->SetPlanning(4000 + i);
            m->SetRoundName("R16");
            if (i > 3)
                m->Source2()->SetEntry(nullptr);
            if (i <= 2)
                m->SetPlayTime(At(5, 1, 9, 0));
            Round.push_back(m);
        }
        TMatch* final = RealMatch(draw, 99);
        final->SetRoundName("F");
        return draw;
    }
    std::vector<TMatch*> Round;
};

TEST_F(TournamentSchedules, RowWithoutMatchCountsNothing) {
    TTournamentSchedule* row = T.TournamentSchedules().Add();
    TMatchList list;
    list.Add(T.Matches().Add());
    row->GetMatches(list);
    EXPECT_TRUE(list.IsEmpty());
    row->Calculate();
    EXPECT_EQ(row->NumMatches(), 0);
    EXPECT_EQ(row->NumScheduled(), 0);
}

TEST_F(TournamentSchedules, CountsThePlayableAndScheduledMatchesOfTheRound) {
    RoundOfEight();
    TTournamentSchedule* row = T.TournamentSchedules().Add();
    row->SetMatch(Round[5]);
    EXPECT_EQ(Round[5]->TournamentSchedule(), row);
    row->Calculate();
    EXPECT_EQ(row->NumMatches(), 3);
    EXPECT_EQ(row->NumScheduled(), 2);

    // The round without its byes is 4001 to 4003; the upper half lies above the midpoint 4002.
    row->SetMatchFilter(4);
    TMatchList list;
    row->GetMatches(list);
    EXPECT_EQ(list.Items(), std::vector<TMatch*>{Round[2]});

    row->SetMatch(Round[0]);
    EXPECT_EQ(Round[5]->TournamentSchedule(), nullptr);
    row->Delete();
    EXPECT_EQ(Round[0]->TournamentSchedule(), nullptr);
}

TEST_F(TournamentSchedules, FindAndSorts) {
    RoundOfEight();
    TTournamentDay* day1 = AddDay(DayOf(5, 1), {});
    TTournamentDay* day2 = AddDay(DayOf(5, 2), {});
    TLocation* seven = AddLocation("Seven", 7);
    TLocation* three = AddLocation("Three", 3);
    auto row = [&](TTournamentDay* day, TLocation* location, int order, TMatch* match) {
        TTournamentSchedule* r = T.TournamentSchedules().Add();
        r->SetTournamentDay(day);
        r->SetLocation(location);
        r->SetSortOrder(order);
        r->SetMatch(match);
        return r;
    };
    TTournamentSchedule* late = row(day2, three, 0, Round[0]);
    TTournamentSchedule* atSeven = row(day1, seven, 0, Round[1]);
    TTournamentSchedule* atThree = row(day1, three, 5, nullptr);
    TTournamentSchedule* other = row(day1, nullptr, 1, T.Matches()[T.Matches().Count() - 1]);

    TTournamentScheduleList found;
    T.TournamentSchedules().Find(Round[7], found);
    EXPECT_EQ(found.Items(), (std::vector<TTournamentSchedule*>{late, atSeven}));
    T.TournamentSchedules().Find(nullptr, found);
    EXPECT_TRUE(found.IsEmpty());

    T.TournamentSchedules().Sort();
    std::vector<TTournamentSchedule*> order;
    for (TTournamentSchedule* r : T.TournamentSchedules())
        order.push_back(r);
    // The row without location ties with both others on the location key, so its sort order puts it
    // before the row of location 3 in the exchange sort.
    EXPECT_EQ(order, (std::vector<TTournamentSchedule*>{other, atThree, atSeven, late}));

    TTournamentScheduleList display;
    display.Add(atSeven);
    display.Add(atThree);
    display.SortDisplayOrder();
    EXPECT_EQ(display.First(), atThree);
}

TEST_F(TournamentSchedules, SavesQueueInABatch) {
    TTournamentSchedule* row = T.TournamentSchedules().Add();
    T.Transaction().BeginTransaction();
    row->Save();
    row->Save();
    EXPECT_EQ(T.Transaction().TournamentScheduleListSave.Occurrences(row), 2);
    row->Delete();
    EXPECT_FALSE(T.Transaction().TournamentScheduleListSave.Contains(row));
    T.Transaction().ClearLists();
}

TEST_F(TournamentSchedules, LastScheduledItemIsTheOneOfTheLatestDay) {
    TTournamentDay* monday = AddDay(DayOf(5, 4), {});
    TTournamentDay* wednesday = AddDay(DayOf(5, 6), {});
    TOrderOfPlayItemList items;
    EXPECT_EQ(items.LastScheduledItem(), nullptr);
    auto item = [&](TTournamentDay* day, int planning) {
        TOrderOfPlay* oop = T.OrderOfPlays().Add();
        oop->SetTournamentDay(day);
        TOrderOfPlayItem* i = T.OrderOfPlayItems().Add();
        i->SetOrderOfPlay(oop);
        i->SetPlanning(planning);
        items.Add(i);
        return i;
    };
    item(monday, 1001);
    TOrderOfPlayItem* first = item(wednesday, 3002);
    item(wednesday, 1002);
    item(monday, 2001);
    EXPECT_EQ(items.LastScheduledItem(), first);
    EXPECT_EQ(first->RoundNr(), 3);
}

}  // namespace
