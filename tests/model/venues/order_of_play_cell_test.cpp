// Order-of-play cell texts: the line table, the players of a cell, the umpire part and the HTML table.
#include "venue_fixture.h"

using namespace orvane;

namespace {

// Helpers for reading one line of a cell and for building the matches and players shown in it.
class OrderOfPlayCellTest : public VenueFixture {
protected:
    // GetString hands back bold and italic through references, so they are caught in locals that
    // start as false and passed on only to a caller who asks for them.
    QString Line(const TOrderOfPlayItem* item, int type, bool* bold = nullptr, bool* italic = nullptr,
                 TOOPViewStyle style = vsNormal) {
        bool b = false, i = false;
        const QString s = item->GetString(type, b, style, i);
        if (bold)
            *bold = b;
        if (italic)
            *italic = i;
        return s;
    }
    // The scores differ between the sides, so the score and its reverse are different texts and a
    // test can tell which one was used. A winner of 0 leaves the match undecided.
    TMatch* ScoredMatch(int winner) {
        TMatch* m = T.Matches().Add();
        m->SetScores(1, 1, 6);
        m->SetScores(1, 2, 3);
        m->SetScores(2, 1, 2);
        m->SetScores(2, 2, 6);
        m->InitCalcSore();
        if (winner)
            m->SetWinner(winner);
        return m;
    }
    TPlayer* Person(const QString& first, const QString& last) {
        TPlayer* p = T.Players().Add();
        p->SetFirstName(first);
        p->SetName(last);
        return p;
    }
};

}  // namespace

TEST_F(OrderOfPlayCellTest, TextOnlyCell) {
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    item->Text = "Lunch break";
    // Each flag starts as the opposite of what is expected, so the checks also prove that it was
    // written.
    bool bold = true, italic = false;
    EXPECT_EQ(Line(item, 1, &bold), "");
    EXPECT_FALSE(bold);
    EXPECT_EQ(Line(item, 2, nullptr, &italic), "Lunch break");
    EXPECT_TRUE(italic);
    for (int type : {0, 3, 5, 8, 9, 10, 11, 12, 40})
        EXPECT_EQ(Line(item, type), "") << type;
    EXPECT_EQ(item->GetPlayerOnLine(1), nullptr);
}

TEST_F(OrderOfPlayCellTest, ScoreLineByWinner) {
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    TMatch* won2 = ScoredMatch(2);
    item->SetMatch(won2);
    // If both texts were equal, the checks below would pass whichever one the cell chose.
    ASSERT_NE(won2->Score(), won2->ReverseScore());
    // The score is read from the winner's side, so a win for side 2 reverses it.
    EXPECT_EQ(Line(item, 8), won2->ReverseScore());
    TMatch* won1 = ScoredMatch(1);
    item->SetMatch(won1);
    EXPECT_EQ(Line(item, 8), won1->Score());
    TMatch* open = ScoredMatch(0);
    item->SetMatch(open);
    EXPECT_EQ(Line(item, 8), "To finish " + open->Score());
    item->SetMatch(T.Matches().Add());
    EXPECT_EQ(Line(item, 8), "");
    EXPECT_EQ(Line(item, 5), "vs.");
}

TEST_F(OrderOfPlayCellTest, UmpireAndServiceJudgeParts) {
    T.Settings.Sport = spBadminton;
    T.Settings.ShowOfficials = true;
    TCountry* ned = T.Countries().Add();
    ned->SetCode("NED");
    TOfficial* umpire = T.Officials().Add();
    umpire->SetFirstName("Jan");
    umpire->SetName("Berg");
    umpire->SetCountry(ned);
    TOfficial* judge = T.Officials().Add();
    // No first name and no country, so neither an initial nor a code in brackets may appear.
    judge->SetName("Smit");
    TMatch* m = ScoredMatch(1);
    m->SetOfficial1(umpire);
    m->SetOfficial2(judge);
    TOrderOfPlay* oop = T.OrderOfPlays().Add();
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    // The item needs its order of play, because the printing flags set below are read from there.
    item->SetOrderOfPlay(oop);
    item->SetMatch(m);
    // The umpire follows the score directly, with the first name cut to its initial and the
    // country code in brackets.
    EXPECT_EQ(Line(item, 8), m->Score() + "U:  J. Berg (NED)");
    EXPECT_EQ(Line(item, 9), "SJ:  Smit");
    oop->IsPrinting = true;  // printing shows officials only when asked
    EXPECT_EQ(Line(item, 8), m->Score());
    oop->PrintOfficials = true;
    // Printing is still on, but officials are now asked for. The labels depend on the sport:
    // tennis drops "SJ:" and keeps one leading space.
    T.Settings.Sport = spTennis;
    EXPECT_EQ(Line(item, 9), " Smit");
}

TEST_F(OrderOfPlayCellTest, RubberLinesFollowHomeAndAway) {
    TEvent* teams = T.Events().Add();
    TDraw* draw = T.Draws().Add();
    draw->SetName("Group A");
    draw->SetEvent(teams);
    TMatch* tie = T.Matches().Add();
    tie->SetDraw(draw);
    TMatch* s1 = T.Matches().Add();
    TMatch* s2 = T.Matches().Add();
    tie->SetSource1(s1);
    tie->SetSource2(s2);
    TPlayer* home = T.Teams().Add();
    home->SetName("Lions");
    TPlayer* away = T.Teams().Add();
    away->SetName("Tigers");
    TEntry* e1 = T.Entries().Add();
    e1->SetPlayer1(home);
    TEntry* e2 = T.Entries().Add();
    e2->SetPlayer1(away);
    s1->SetEntry(e1);
    s2->SetEntry(e2);

    TSubMatch* rubber = T.SubMatches().Add();
    rubber->SetMatch(tie);
    // With this type each side has two players, and the first one's name ends in a slash to lead
    // to the partner on the next line.
    rubber->SetMatchType(3);
    rubber->SetTeam1Player1(Person("Ann", "Ames"));
    rubber->SetTeam1Player2(Person("Bea", "Bos"));
    rubber->SetTeam2Player1(Person("Cas", "Cox"));
    rubber->SetTeam2Player2(Person("Dirk", "Dam"));
    rubber->SetWinner(2);
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    item->SetSubMatch(rubber);
    // At 0 the names stand alone; at 1, further down, the country code is added.
    T.Settings.OOPExtra = 0;

    bool bold = false;
    EXPECT_EQ(Line(item, 3, &bold), "Ann Ames /");
    EXPECT_FALSE(bold);
    EXPECT_EQ(Line(item, 4), "Bea Bos");
    EXPECT_EQ(Line(item, 6, &bold), "Cas Cox /");
    EXPECT_TRUE(bold);
    EXPECT_EQ(Line(item, 7), "Dirk Dam");
    EXPECT_EQ(Line(item, 10), draw->DrawName());
    EXPECT_EQ(Line(item, 11), "Lions - Tigers - " + MatchTypeCode(3));

    tie->SetReverseHomeAway(true);
    EXPECT_EQ(Line(item, 3, &bold), "Cas Cox /");
    EXPECT_TRUE(bold);  // the winner 2 is now the home side
    // Called for its bold flag alone; the text is not checked here.
    Line(item, 6, &bold);
    EXPECT_FALSE(bold);
    rubber->SetWinner(1);
    Line(item, 6, &bold);
    EXPECT_TRUE(bold);
    EXPECT_EQ(Line(item, 11), "Tigers - Lions - " + MatchTypeCode(3));

    rubber->SetMatchType(1);  // singles: no partner mark on side 2
    rubber->Team1Player1()->SetCountry(T.Countries().Add());
    rubber->Team1Player1()->Country()->SetCode("BEL");
    T.Settings.OOPExtra = 1;
    EXPECT_EQ(Line(item, 6), "Ann Ames (BEL)");
    EXPECT_EQ(Line(item, 3), "");
}

TEST_F(OrderOfPlayCellTest, DetectPlayersOfADoublesMatchAndReversedSides) {
    TEvent* doubles = T.Events().Add();
    doubles->SetEventType(2);
    TDraw* draw = T.Draws().Add();
    draw->SetEvent(doubles);
    TMatch* m = T.Matches().Add();
    m->SetDraw(draw);
    TMatch* s1 = T.Matches().Add();
    TMatch* s2 = T.Matches().Add();
    m->SetSource1(s1);
    m->SetSource2(s2);
    TPlayer *a = Person("A", "A"), *b = Person("B", "B"), *c = Person("C", "C"), *d = Person("D", "D");
    TEntry* e1 = T.Entries().Add();
    e1->SetPlayer1(a);
    e1->SetPlayer2(b);
    TEntry* e2 = T.Entries().Add();
    e2->SetPlayer1(c);
    e2->SetPlayer2(d);
    s1->SetEntry(e1);
    s2->SetEntry(e2);
    TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
    item->SetMatch(m);
    item->DetectPlayers();
    // The rows run from top to bottom: partner and first player of side one in 0 and 1, first
    // player and partner of side two in 2 and 3. The first players thus meet in the middle.
    EXPECT_EQ(item->Players[1][0], a);
    EXPECT_EQ(item->Players[0][0], b);
    EXPECT_EQ(item->Players[2][0], c);
    EXPECT_EQ(item->Players[3][0], d);
    EXPECT_EQ(item->GetPlayerOnLine(2), a);
    m->SetReverseHomeAway(true);
    // The players are stored in the item, so they must be detected again after the sides are
    // swapped.
    item->DetectPlayers();
    EXPECT_EQ(item->Players[1][0], c);
    EXPECT_EQ(item->Players[2][0], a);
    EXPECT_EQ(item->Players[0][0], d);
    EXPECT_EQ(item->Players[3][0], b);

    // A side still to be decided shows both entries that can come through it.
    s1->SetEntry(nullptr);
    TMatch* s11 = T.Matches().Add();
    s1->SetSource1(s11);
    s11->SetEntry(e2);
    // Without this the undecided side would land in the lower rows instead of row 1.
    m->SetReverseHomeAway(false);
    item->DetectPlayers();
    // The players of the possible entry share row 1, in its two columns, and the partner's row
    // stays empty.
    EXPECT_EQ(item->Players[1][0], c);
    EXPECT_EQ(item->Players[1][1], d);
    EXPECT_EQ(item->Players[0][0], nullptr);

    EXPECT_EQ(item->PlayerScheduleDisPlayName(a, b), a->Initials() + "+" + b->Initials());
    // Without a first player the name is empty, even when a partner is given.
    EXPECT_EQ(item->PlayerScheduleDisPlayName(nullptr, b), "");
}

TEST_F(OrderOfPlayCellTest, HtmlListsMatchCellsWithTheWinnerFirstAndEscapes) {
    TOrderOfPlay* oop = T.OrderOfPlays().Add();
    // The angle brackets must come out escaped in the caption.
    TCourt* court = AddCourt("Court <1>", nullptr, 1);
    oop->Courts().Add(court);
    TMatch* m = ScoredMatch(2);
    TOrderOfPlayItem* cell = T.OrderOfPlayItems().Add();
    cell->SetOrderOfPlay(oop);
    cell->SetCell(1, court);
    cell->SetMatch(m);
    TOrderOfPlayItem* note = T.OrderOfPlayItems().Add();
    note->SetOrderOfPlay(oop);
    note->SetCell(2, court);
    // A cell with only text adds no row to the table, so this note is absent from the expected
    // lines.
    note->Text = "Break";
    QStringList html;
    oop->AsHTML(&html);
    ASSERT_FALSE(m->ReverseScore().isEmpty());
    // The match has no entries, so the two cells before the score are empty. The score is reversed
    // because side 2 won, which puts the winner first.
    const QStringList golden = {"<TABLE><TBODY>",
                                "<TR><TH class=\"caption\" colspan=\"3\">Court &lt;1&gt;</TH></TR>",
                                "<TR>",
                                "<TH>Followed by</TH>",
                                "<TH></TH>",
                                "<TH></TH>",
                                "</TR>",
                                "<TR>",
                                "<TD></TD><TD></TD><TD>" + m->ReverseScore() + "</TD>",
                                "</TR>",
                                "</TBODY></TABLE>"};
    EXPECT_EQ(html, golden);
    // A null list must be accepted; the check is that the call returns.
    oop->AsHTML(nullptr);
}
