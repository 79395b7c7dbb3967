// Orders of play: cells by round and court, look-ups, grid upkeep, orders and the TV feed's XML.
#include "model/reference/date_display.h"
#include "venue_fixture.h"

using namespace orvane;

namespace {

// Checks a grid in which the position of a cell is one number, round times 1000 plus court ID, and
// round and court are read back from it. Each test adds days, courts, matches and cells to the
// fixture's tournament T and then looks at them from several sides: the order, the cell lists, the
// match's own list of cells and the XML. A cell is linked to its order first, then given its
// position, then its match. Tests that remove or clear something check both what goes and what has
// to stay.
class OrderOfPlayTest : public VenueFixture {
protected:
    TOrderOfPlay* AddOop(TTournamentDay* day, int id) {
        TOrderOfPlay* oop = T.OrderOfPlays().Add();
        oop->SetTournamentDay(day);
        oop->SetID(id);
        return oop;
    }
    TOrderOfPlayItem* AddItem(TOrderOfPlay* oop, int round, const TCourt* court, TMatch* match = nullptr) {
        TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
        item->SetOrderOfPlay(oop);
        // A refused position is reported but the helper goes on and still returns the item.
        // ASSERT_TRUE would not compile here, because it returns without a value.
        EXPECT_TRUE(item->SetCell(round, court));
        item->SetMatch(match);
        return item;
    }
};

}  // namespace

TEST_F(OrderOfPlayTest, CellKeyKeepsRoundAndCourtApartAndRefusesCourtsItCannotStore) {
    TRecordingMessageSink sink;
    T.SetMessageSink(&sink);
    TCourt* five = AddCourt("Court 5", nullptr, 5);
    // 1005 leaves 5 when divided by 1000. Stored without a check, round 1 would give 1 * 1000 +
    // 1005 = 2005, which reads back as round 2 on court 5.
    TCourt* big = AddCourt("Centre", nullptr, 1005);
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    // 3005 / 1000 gives round 3 and the remainder gives court 5, which is then looked up by its
    // ID.
    item->SetPlanning(3005);
    EXPECT_EQ(item->RoundNr(), 3);
    EXPECT_EQ(item->CourtID(), 5);
    EXPECT_EQ(item->Court(), five);

    EXPECT_FALSE(item->SetCell(1, big));  // would wrap onto court 5
    // A refused SetCell leaves the earlier position as it was.
    EXPECT_EQ(item->Planning(), 3005);
    // ASSERT, because the next line reads Messages[0].
    ASSERT_EQ(sink.Messages.size(), 1);
    EXPECT_TRUE(sink.Messages[0].contains("1005"));
    // 3000000 * 1000 + 5 is 3000000005, above the 2147483647 that a 32-bit int can hold.
    EXPECT_FALSE(item->SetCell(3000000, five));  // the key would overflow
    EXPECT_FALSE(item->SetCell(1, -1));
    EXPECT_EQ(item->Planning(), 3005);

    TOrderOfPlayItemList list;
    list.Add(item);
    EXPECT_EQ(list.ItemByCourtRound(five, 3), item);
    // Comparing only the remainder by 1000 would wrongly find the item of court 5 here.
    EXPECT_EQ(list.ItemByCourtRound(big, 3), nullptr);
    EXPECT_EQ(list.ItemByPlanning(3005), item);

    TOrderOfPlayItem* loose = T.OrderOfPlayItems().Add();
    // A cell that was never given a position has no court, and the names that depend on it are
    // empty instead of failing.
    EXPECT_EQ(loose->Court(), nullptr);
    EXPECT_EQ(loose->CourtName(), "");
    EXPECT_EQ(loose->LocationName(), "");
}

TEST_F(OrderOfPlayTest, NamesUseOrdinalsAndTheCourt) {
    TCourt* c = AddCourt("Court 1", nullptr, 1);
    // The ending goes by the whole round number, so 11 takes "th" although it ends in 1.
    const struct {
        int Round;
        const char* Name;
    } cases[] = {{1, "1st match on Court 1"}, {2, "2nd match on Court 1"}, {3, "3rd match on Court 1"},
                 {4, "4th match on Court 1"}, {11, "11th match on Court 1"}, {21, "21th match on Court 1"}};
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    for (const auto& k : cases) {
        // One item is moved through all the rounds, so its name has to follow the current cell.
        item->SetCell(k.Round, c);
        EXPECT_EQ(item->Name(), QString(k.Name));
    }
}

TEST_F(OrderOfPlayTest, XmlWithTwoEmptyCourtsIsGolden) {
    TOrderOfPlay* oop = AddOop(AddDay(DayOf(5, 1), {}), 12);
    oop->Courts().Add(AddCourt("Court 1", nullptr, 1));
    oop->Courts().Add(AddCourt("Court 2", nullptr, 2));
    QStringList xml;
    oop->AsXML(xml);
    // Compared line by line, so the indentation and the space before the closing bracket of the
    // OOP line are part of the format. With no cells added, a court is just its opening and
    // closing line.
    const QStringList golden = {"  <OOP ID=\"12\" >",      "  <COURTS>", "    <COURT ID=\"1\" NAME=\"Court 1\">",
                                "    </COURT>",            "    <COURT ID=\"2\" NAME=\"Court 2\">",
                                "    </COURT>",            "  </COURTS>", "  </OOP>"};
    EXPECT_EQ(xml, golden);
}

TEST_F(OrderOfPlayTest, XmlWritesTheCellsOfEachCourtEscapedAndNeverAnotherCourtsCell) {
    TOrderOfPlay* oop = AddOop(AddDay(DayOf(5, 1), {}), 3);
    TCourt* one = AddCourt("A & B <\"1\">", nullptr, 1);
    // For court 1001, round 1 would give the key 1000 + 1001 = 2001, which is also round 2 on
    // court 1. Looking up by the bare key would write the "Lunch" cell under this court as well,
    // so the expected element is empty.
    TCourt* big = AddCourt("Centre", nullptr, 1001);
    oop->Courts().Add(one);
    oop->Courts().Add(big);
    oop->NumRounds = 2;
    TMatch* m = T.Matches().Add();
    TOrderOfPlayItem* first = AddItem(oop, 1, one, m);
    TOrderOfPlayItem* text = AddItem(oop, 2, one);
    // A cell without a match still gets its OOPITEM, with an empty title; the text itself does not
    // appear in the XML.
    text->Text = "Lunch";
    AddItem(oop, 3, one, T.Matches().Add());  // beyond NumRounds: not written
    first->OrderOfPlayType = 2;
    QStringList xml;
    oop->AsXML(xml);
    // The test sets no time on the cell, so the expected title is built with the same formatter
    // and does not depend on how such a time is shown.
    const QString title = "Not Before " + TimeDisplayText(first->Time);
    const QStringList golden = {"  <OOP ID=\"3\" >",
                                "  <COURTS>",
                                "    <COURT ID=\"1\" NAME=\"A &amp; B &lt;&quot;1&quot;&gt;\">",
                                "      <OOPITEM ORDER=\"1\" TITLE=\"" + title + "\" >",
                                m->AsXML(),  // the match's own element
                                "      </OOPITEM>",
                                "      <OOPITEM ORDER=\"2\" TITLE=\"\" >",
                                "      </OOPITEM>",
                                "    </COURT>",
                                "    <COURT ID=\"1001\" NAME=\"Centre\">",
                                "    </COURT>",
                                "  </COURTS>",
                                "  </OOP>"};
    EXPECT_EQ(xml, golden);
}

TEST_F(OrderOfPlayTest, TitleAndVsLinesOnlyForCellsWithAMatch) {
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    item->Text = "Break";
    // Both start as true, so the false checked below shows that GetString sets bold even when it
    // returns an empty text.
    bool bold = true, italic = true;
    EXPECT_EQ(item->GetString(1, bold, vsNormal, italic), "");
    EXPECT_FALSE(bold);
    EXPECT_EQ(item->GetString(5, bold, vsNormal, italic), "");
    item->SetMatch(T.Matches().Add());
    item->OrderOfPlayType = 0;
    EXPECT_EQ(item->GetString(1, bold, vsNormal, italic), "Followed by");
    EXPECT_TRUE(bold);
    EXPECT_EQ(item->GetString(5, bold, vsNormal, italic), "vs.");
    EXPECT_EQ(item->GetString(12, bold, vsNormal, italic), "");
}

// The steps build on each other: the cell counts further down include the cells left by the steps
// before them.
TEST_F(OrderOfPlayTest, GridUpkeepAndLookups) {
    TTournamentDay* monday = AddDay(DayOf(5, 4), {});
    TTournamentDay* wednesday = AddDay(DayOf(5, 6), {});
    // The later day is added first, so that Sort has something to move.
    TOrderOfPlay* late = AddOop(wednesday, 2);
    TOrderOfPlay* early = AddOop(monday, 1);
    EXPECT_EQ(T.OrderOfPlays().ItemByDay(monday), early);
    T.OrderOfPlays().Sort();
    EXPECT_EQ(T.OrderOfPlays()[0], early);

    TCourt* c1 = AddCourt("Court 1", nullptr, 1);
    TCourt* c2 = AddCourt("Court 2", nullptr, 2);
    early->Courts().Add(c1);
    early->Courts().Add(c2);
    TMatch* m = T.Matches().Add();
    TOrderOfPlayItem* mon = AddItem(early, 1, c2, m);
    // The same match stands in both orders. The last scheduled item is the one of the later day,
    // Wednesday.
    TOrderOfPlayItem* wed = AddItem(late, 1, c1, m);
    EXPECT_EQ(m->OrderOfPlayItems().LastScheduledItem(), wed);
    EXPECT_EQ(T.OrderOfPlayItems().OOPItemByOOPPlanning(1, 1002), mon);
    TOrderOfPlayItem* zero = T.OrderOfPlayItems().Add();
    zero->SetOrderOfPlay(early);
    // The new cell belongs to order 1 but has no position. A planning of 0 must not find it.
    EXPECT_EQ(T.OrderOfPlayItems().OOPItemByOOPPlanning(1, 0), nullptr);
    // Removed again, so that it cannot add to the counts below.
    zero->Delete();
    EXPECT_EQ(m->OrderOfPlayItems().ItemByDate(DayOf(5, 6)), wed);

    std::vector<TOrderOfPlayItem*> rounds;
    for (int r = 1; r <= 6; ++r)
        rounds.push_back(AddItem(early, r, c1, T.Matches().Add()));
    // Court 1 now has rounds 1 to 6, so round 6 lies above 5.
    EXPECT_TRUE(early->RoundHigherIsUsed(5));
    early->NumRounds = 4;
    // NumRounds is a plain field, so lowering it removes nothing by itself. This call drops rounds
    // 5 and 6: 7 cells become 5.
    early->CheckCourtMatches();
    EXPECT_EQ(early->OrderOfPlayItems().Count(), 5);  // rounds 1 to 4 on court 1 and the cell on court 2
    // Round 4 still has a match, so the given round itself does not count, only those above it.
    EXPECT_FALSE(early->RoundHigherIsUsed(4));
    early->RemoveCourt(c2);
    early->CheckCourtMatches();
    EXPECT_EQ(early->OrderOfPlayItems().Count(), 4);
    // The Monday cell on court 2 is gone from the match's own list too, not just from the order.
    EXPECT_TRUE(m->OrderOfPlayItems().Items() == std::vector<TOrderOfPlayItem*>{wed});

    // Only the first two entries of rounds are used from here on, since the cells of rounds 5 and
    // 6 were removed above.
    TOrderOfPlayItemList list;
    list.Add(rounds[1]);
    list.Add(wed);
    list.Add(rounds[0]);
    list.SortDate();  // latest day first
    EXPECT_EQ(list[0], wed);
    list.SortRound();
    // Two of the three cells are in round 1, so only the round of the first is checked, not which
    // cell it is.
    EXPECT_EQ(list[0]->RoundNr(), 1);
    EXPECT_EQ(list[2], rounds[1]);

    EXPECT_TRUE(early->IsUsed());
    early->Clear();
    EXPECT_FALSE(early->IsUsed());
    // Clear empties the cells but keeps them in the grid, so an order can hold cells and still be
    // unused.
    EXPECT_EQ(early->OrderOfPlayItems().Count(), 4);
    early->Delete();
    // The order takes its four cells along; the Wednesday cell of the other order is the one left.
    EXPECT_EQ(T.OrderOfPlayItems().Count(), 1);
}

TEST_F(OrderOfPlayTest, UpcomingMatchesOnePerCourtWithoutWinners) {
    TOrderOfPlay* oop = AddOop(AddDay(DayOf(5, 1), {}), 1);
    TCourt* c1 = AddCourt("Court 1", nullptr, 1);
    TCourt* c2 = AddCourt("Court 2", nullptr, 2);
    oop->Courts().Add(c1);
    oop->Courts().Add(c2);
    TMatch* a = T.Matches().Add();
    TMatch* b = T.Matches().Add();
    TMatch* done = T.Matches().Add();
    for (TMatch* m : {a, b})
        m->SetCourt(c1);
    done->SetCourt(c2);
    done->SetWinner(1);
    a->SetPlayTime(At(5, 1, 11, 0));
    b->SetPlayTime(At(5, 1, 10, 0));
    AddItem(oop, 1, c1, a);
    AddItem(oop, 2, c1, b);
    AddItem(oop, 1, c2, done);
    TMatchList upcoming;
    oop->GetUpcomingMatches(upcoming);
    // Match b is in round 2 but plays at 10:00, an hour before a in round 1, so play time decides
    // and not the round. Court 2 adds nothing, because its one match has a winner.
    EXPECT_EQ(upcoming.Items(), std::vector<TMatch*>{b});
    c1->SetMatch(b);  // b is on court now
    // Emptied by hand, so the check does not rest on GetUpcomingMatches clearing the list.
    upcoming.Clear();
    oop->GetUpcomingMatches(upcoming);
    EXPECT_EQ(upcoming.Items(), std::vector<TMatch*>{a});
}

// A court is used by an order of play when a match in one of its cells is on that court; the court
// of the cell itself does not count.
TEST_F(OrderOfPlayTest, ACourtIsUsedWhenAMatchOfTheOrderIsOnIt) {
    TOrderOfPlay* oop = AddOop(AddDay(DayOf(5, 4), {}), 1);
    TOrderOfPlay* other = AddOop(AddDay(DayOf(5, 5), {}), 2);
    TCourt* one = AddCourt("Court 1", nullptr, 1);
    TCourt* two = AddCourt("Court 2", nullptr, 2);
    TMatch* m = T.Matches().Add();
    AddItem(oop, 1, one, m);
    AddItem(oop, 2, two);
    EXPECT_FALSE(oop->CourtIsUsed(one)) << "the match has no court";
    m->SetCourt(two);
    EXPECT_TRUE(oop->CourtIsUsed(two));
    EXPECT_FALSE(oop->CourtIsUsed(one));
    // The other order has no cells, so a match on court 2 does not make that court used there.
    EXPECT_FALSE(other->CourtIsUsed(two));
    EXPECT_FALSE(oop->CourtIsUsed(nullptr));
}
