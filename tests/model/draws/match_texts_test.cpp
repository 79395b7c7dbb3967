/*
 * Checks the texts written for matches and draws: XML elements, score lines, order of play lines,
 * position lines, press lines and the log line. The fixture sets up one event with an eight-line
 * draw and a first match between two named players, and the tests change results, settings or
 * event type and compare the strings. Many comparisons are exact, so spaces, empty attributes and
 * the order of attributes are part of what is checked. Where a text contains another one, the
 * expected string is built from the same method, for example Score or ReverseScore.
 */
#include "draw_play_fixture.h"

#include "model/draws/link.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/reference/date_display.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "model/people/official.h"
#include "model/people/player.h"
#include "model/reference/countries.h"
#include "model/venues/order_of_play.h"

namespace orvane {
namespace {

class MatchTexts : public DrawPlay {
protected:
    // The IDs are set by hand because they appear in the exact strings. One player has a country,
    // a member ID and a first name, the other has none of them, so both filled and empty parts are
    // covered. The second name holds an apostrophe, an ampersand and angle brackets, which XML
    // output must escape and other texts must leave as they are.
    void SetUp() override {
        TDrawGenerator g;
        g.MakeProgressive(8, 1, 0, 0);
        Load(1, 8, g.DBMatches);
        FEvent = FTournament.Events().Add();
        FEvent->SetID(3);
        FEvent->SetName(QStringLiteral("Men's Singles"));
        FEvent->SetEventType(1);
        FDraw->SetEvent(FEvent);
        FNed = FTournament.Countries().Add();
        FNed->SetCode(QStringLiteral("NED"));
        FSmith = Named(4001, "Smith", "Ann");
        FSmith->SetMemberID(QStringLiteral("M1"));
        FSmith->SetCountry(FNed);
        FOBrien = Named(4002, "O'Brien & <Co>", "");
        FMatch = Node(3001);
        FMatch->SetID(7);
        FMatch->SetRoundName(QStringLiteral("QF"));
    }
    // Puts a new entry with one player on the line and returns the player, so that a test can
    // still give him a country or check him in.
    TPlayer* Named(int planning, const char* last, const char* first) {
        TEntry* e = NewEntry();
        TPlayer* p = FTournament.Players().Add();
        p->SetName(QString::fromUtf8(last));
        p->SetFirstName(QString::fromUtf8(first));
        e->SetPlayer1(p);
        Node(planning)->SetEntry(e);
        return p;
    }
    // The officials of a test are numbered in the order they are added, and that number appears as
    // the ID in the XML.
    TOfficial* Official(const char* name) {
        TOfficial* o = FTournament.Officials().Add();
        o->SetName(QString::fromUtf8(name));
        o->SetCountry(FNed);
        return o;
    }

    TEvent* FEvent = nullptr;
    TCountry* FNed = nullptr;
    TPlayer* FSmith = nullptr;
    TPlayer* FOBrien = nullptr;
    TMatch* FMatch = nullptr;
};

TEST_F(MatchTexts, MatchElementIsGoldenWithEveryValueEscaped) {
    // The third set without points must not produce a SET element.
    Result(3001, 1, {{6, 3}, {7, 5}, {0, 0}});
    FMatch->SetOfficial1(Official("Ref"));
    const QString expected =
        QStringLiteral("  <MATCH ID=\"7\" E=\"Men&apos;s Singles\" EID=\"3\" R=\"QF\" D=\"0\""
                       " N1=\"Smith\" F1=\"Ann\" M1=\"\" A1=\"0\" ID1=\"M1\" N2=\"\" F2=\"\" M2=\"\" A2=\"0\" ID2=\"\""
                       " N3=\"O&apos;Brien &amp; &lt;Co&gt;\" F3=\"\" M3=\"\" A3=\"0\" ID3=\"\""
                       " N4=\"\" F4=\"\" M4=\"\" A4=\"0\" ID4=\"\" C1=\"NED\" C2=\"\" C3=\"\" C4=\"\" S1=\"\" S2=\"\""
                       " T=\"\" W=\"1\" CI=\"0\" S=\"%1\">\r\n"
                       "  <OFFICIALS>\r\n"
                       "<OFFICIAL N=\"Ref\" F=\"\" M=\"\" C=\"NED\" ID=\"1\" />  </OFFICIALS>\r\n"
                       "  <SETS>\r\n"
                       "    <SET S1=\"6\" S2=\"3\"/>\r\n"
                       "    <SET S1=\"7\" S2=\"5\"/>\r\n"
                       "  </SETS>\r\n"
                       "  </MATCH>")
            .arg(FMatch->Score());
    EXPECT_EQ(FMatch->AsXML(), expected);
}

TEST_F(MatchTexts, ReversedSidesSwapSlotsSeedsAndSetsButNotTheWinner) {
    Result(3001, 1, {{6, 3}});
    // From here on side 2 is written first, so its player moves to N1 and the player of side 1
    // with his country to slot 3.
    FMatch->SetReverseHomeAway(true);
    FMatch->SetOfficial1(Official("One"));
    FMatch->SetOfficial2(Official("Two"));
    FMatch->SetScoreStatus(2);
    const QString xml = FMatch->AsXML();
    EXPECT_TRUE(xml.contains(QStringLiteral(" N1=\"O&apos;Brien &amp; &lt;Co&gt;\""))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral(" N3=\"Smith\" F3=\"Ann\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral(" C1=\"\" C2=\"\" C3=\"NED\"")));
    // The winner keeps the number of his real side, so W stays 1 although that player now stands
    // in slot 3. The score comes from the reversed view, and status 2 adds the RET attribute.
    EXPECT_TRUE(xml.contains(QStringLiteral(" W=\"1\" CI=\"0\" S=\"%1\" RET=\"1\">").arg(FMatch->ReverseScore())));
    EXPECT_TRUE(xml.contains(QStringLiteral("    <SET S1=\"3\" S2=\"6\"/>\r\n")));
    // The second official is written with two spaces after the element name, and no line break
    // parts the two elements.
    EXPECT_TRUE(xml.contains(QStringLiteral("ID=\"1\" /><OFFICIAL  N=\"Two\" F=\"\" M=\"\" C=\"NED\" ID=\"2\" />  </OFFICIALS>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("SUBMATCHES")));
}

TEST_F(MatchTexts, SideWithoutEntryNamesItselfAndTennisAloneWritesPresence) {
    TMatch* semi = Node(2001);
    // The semi-final has no entries yet, so its name is the text of the open side; the two status
    // bits give CI the value 1.
    semi->SetStatus(1 | 4);
    QString xml = semi->AsXML();
    EXPECT_TRUE(xml.contains(QStringLiteral(" N1=\"%1\" F1=\"\"").arg(XmlEscaped(semi->Team1(false, false, false)))));
    EXPECT_TRUE(xml.contains(QStringLiteral(" CI=\"1\"")));
    // With this sport the CI attribute is left out entirely, while the empty OFFICIALS element
    // stays.
    FTournament.Settings.Sport = 1;
    xml = semi->AsXML();
    EXPECT_FALSE(xml.contains(QStringLiteral(" CI=")));
    EXPECT_TRUE(xml.contains(QStringLiteral("  <OFFICIALS>\r\n  </OFFICIALS>\r\n")));
}

TEST_F(MatchTexts, PresenceNeedsPlayersOneAndThreeOrTheirCheckIn) {
    FMatch->SetStatus(1);
    // Bit 1 alone covers only the first side; bit 4 has to be set as well.
    EXPECT_FALSE(FMatch->IsComplete());
    FMatch->SetStatus(1 | 4);
    EXPECT_TRUE(FMatch->IsComplete());
    // With this check-in type the status bits no longer count, and both players must be checked in
    // themselves.
    FTournament.Settings.CheckInType = 1;
    EXPECT_FALSE(FMatch->IsComplete());
    FSmith->SetCheckedIn(true);
    FOBrien->SetCheckedIn(true);
    EXPECT_TRUE(FMatch->IsComplete());
}

TEST_F(MatchTexts, ScoreLineShowsTheWinnersViewInEliminationAndHidesScheduleOnTvDayOne) {
    Result(3001, 2, {{3, 6}});
    FTournament.Settings.ShowMatchNrsInDraws = true;
    FMatch->SetMatchNr(4);
    // Side 2 won, so the line uses the reversed score and the winner's games come first, after the
    // match number.
    EXPECT_EQ(FMatch->ScoreLine(false, TDateTime()), QStringLiteral("#4: ") + FMatch->ReverseScore());

    TMatch* semi = Node(2001);
    semi->SetPlayTime(TDateTime::Encode(2026, 5, 1, 10, 30));
    // The date is a limit: a play time before it is shown, and 99999 lies far enough ahead. With a
    // zero date only the match number is left, or nothing at all.
    const QString scheduled = semi->ScoreLine(true, TDateTime(99999.0));
    EXPECT_FALSE(scheduled.isEmpty());
    EXPECT_EQ(semi->ScoreLine(true, TDateTime()), semi->MatchNrStr().isEmpty() ? QString() : semi->MatchNrStr() + QStringLiteral(": "));
    // With one display day the XML leaves PLAYTIME empty even though the match has a time; with 0
    // it carries the same text as the score line above.
    FTournament.Settings.TVDisplayDays = 1;
    QStringList xml;
    semi->DrawXML(xml);
    ASSERT_EQ(xml.size(), 2);
    EXPECT_TRUE(xml[0].contains(QStringLiteral(" PLAYTIME=\"\" ")));
    FTournament.Settings.TVDisplayDays = 0;
    xml.clear();
    semi->DrawXML(xml);
    EXPECT_TRUE(xml[0].contains(QStringLiteral(" PLAYTIME=\"%1\" ").arg(XmlEscaped(scheduled))));
    EXPECT_EQ(xml[1], QStringLiteral("    </MATCH>"));
}

TEST_F(MatchTexts, OrderOfPlayLinesOfSinglesCarryExtraSeedlessNamesAndBoldWinner) {
    Result(3001, 2, {{3, 6}});
    // Both flags start as true, so the checks below show that the call writes them itself and also
    // clears them.
    bool bold = true, italic = true;
    EXPECT_EQ(FMatch->OOPLine(1, bold, italic, vsNormal, 1), FSmith->FLName() + QStringLiteral(" (NED)"));
    EXPECT_FALSE(bold);
    EXPECT_FALSE(italic);
    EXPECT_EQ(FMatch->OOPLine(2, bold, italic, vsNormal, 1), QString());
    EXPECT_EQ(FMatch->OOPLine(3, bold, italic, vsNormal, 1), FOBrien->FLName());
    EXPECT_TRUE(bold);
    EXPECT_EQ(FMatch->OOPLine(4, bold, italic, vsNormal, 1), QString());
    FMatch->SetReverseHomeAway(true);
    EXPECT_EQ(FMatch->OOPLine(1, bold, italic, vsNormal, 0), FOBrien->FLName());
    EXPECT_TRUE(bold);
    EXPECT_EQ(FMatch->GetPlayerOnLine(3), FSmith);
}

TEST_F(MatchTexts, OrderOfPlayLinesOfAnOpenSideShowBothPossibleParticipantsInItalics) {
    Named(4003, "Cat", "");
    Named(4004, "Dee", "");
    TMatch* semi = Node(2001);
    QString first, second;
    // The second side comes from 3002, which is undecided, so either of its two players may still
    // arrive.
    semi->PossibleTeam2(first, second);
    ASSERT_FALSE(second.isEmpty());
    bool bold = false, italic = false;
    EXPECT_EQ(semi->OOPLine(3, bold, italic, vsNormal, 0), first);
    EXPECT_TRUE(italic);
    // The line that stays empty for a known singles player is used here for the second candidate.
    EXPECT_EQ(semi->OOPLine(4, bold, italic, vsNormal, 0), QStringLiteral("or ") + second);
}

TEST_F(MatchTexts, DrawXmlListsNodesAndEachEntryOnce) {
    Result(3001, 1, {{6, 3}});  // the winner now occupies 2001 as well
    FDraw->SetName(QStringLiteral("A&B"));
    QStringList xml;
    FDraw->AsXML(xml);
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(xml[0].startsWith(QStringLiteral("  <DRAW ID=\"%1\" DRAWTYPE=\"1\" DRAWSIZE=\"8\" ").arg(FDraw->ID())));
    EXPECT_TRUE(xml[0].contains(QStringLiteral(" DRAWNAME=\"A&amp;B\" ")));
    EXPECT_TRUE(xml[0].contains(QStringLiteral(" DOUBLES=\"0\" ")));
    EXPECT_TRUE(xml[0].endsWith(QStringLiteral(" EVENT=\"3\" STAGE=\"0\" POSITION=\"%1\">").arg(FDraw->Position())));
    EXPECT_EQ(xml[1], QStringLiteral("  <MATCHES>"));
    // Every node has its own MATCH element, the lines as well as the matches that are played.
    EXPECT_EQ(xml.count(QStringLiteral("    </MATCH>")), FDraw->Matches().Count());
    const auto entriesAt = xml.indexOf(QStringLiteral("  <ENTRIES>"));
    const auto entriesEnd = xml.indexOf(QStringLiteral("  </ENTRIES>"));
    QStringList one, two;
    Node(4001)->Entry()->DrawXML(one);
    Node(4002)->Entry()->DrawXML(two);
    // The winner's entry stands on 4001 and again on 2001, but the list between the two tags must
    // hold it once, followed by the other entry.
    EXPECT_EQ(xml.mid(entriesAt + 1, entriesEnd - entriesAt - 1), one + two);
    EXPECT_EQ(xml.last(), QStringLiteral("  </DRAW>"));
    // Doubles are written as -1 and not as 1.
    FEvent->SetEventType(2);
    xml.clear();
    FDraw->AsXML(xml);
    EXPECT_TRUE(xml[0].contains(QStringLiteral(" DOUBLES=\"-1\" ")));
}

TEST_F(MatchTexts, DrawElementLineIsGolden) {
    FDraw->SetID(21);
    FDraw->SetName(QStringLiteral("A&B"));
    FDraw->SetDrawEndSize(2);
    FDraw->SetColumns(4);
    FDraw->SetPlayOffSize(3);
    FDraw->SetPosition(9);
    TStage* stage = FEvent->AddStageType(1);
    stage->SetID(11);
    FDraw->SetStage(stage);
    QStringList xml;
    FDraw->AsXML(xml);
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(xml[0], QStringLiteral("  <DRAW ID=\"21\" DRAWTYPE=\"1\" DRAWSIZE=\"8\" DRAWENDSIZE=\"2\" "
                                     "NAME=\"Men&apos;s Singles\" DRAWNAME=\"A&amp;B\" COLUMNS=\"4\" DOUBLES=\"0\" "
                                     "PLAYOFF=\"3\" EVENT=\"3\" STAGE=\"11\" POSITION=\"9\">"));
    // The stage itself is not reset here; without an event it is written as 0 all the same, and
    // the values held by the draw stay.
    FDraw->SetEvent(nullptr);
    xml.clear();
    FDraw->AsXML(xml);
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(xml[0], QStringLiteral("  <DRAW ID=\"21\" DRAWTYPE=\"1\" DRAWSIZE=\"8\" DRAWENDSIZE=\"2\" NAME=\"\" "
                                     "DRAWNAME=\"A&amp;B\" COLUMNS=\"4\" DOUBLES=\"0\" PLAYOFF=\"3\" EVENT=\"0\" "
                                     "STAGE=\"0\" POSITION=\"9\">"))
        << "without event no event, no stage and no display name";
}

TEST_F(MatchTexts, PositionLinesOfAnEntryShortenToInitialsWhenTooWide) {
    FTournament.Settings.PlayerNameFormat = 1;
    TMatch* line = Node(4001);
    EXPECT_EQ(line->Player1Line(nullptr, 0, false, TDateTime()), QStringLiteral("Ann Smith"));
    // Measures a text by its number of characters, which makes the limits below exact.
    const TMatch::TTextWidth length = [](const QString& s) { return static_cast<int>(s.size()); };
    EXPECT_EQ(line->Player1Line(length, 10, false, TDateTime()), QStringLiteral("Ann Smith"));
    // The name has 9 characters: a width of 10 keeps it, but 9 shortens it, so the text has to be
    // smaller than the width and not just equal to it. Without a measuring function nothing is
    // shortened.
    EXPECT_EQ(line->Player1Line(length, 9, false, TDateTime()), FSmith->InitialName());
    EXPECT_EQ(line->Player2Line(nullptr, 0, false, TDateTime()), QString());
    // The placeholder fills the second line only as long as the entry has no second player.
    line->Entry()->SetPartnerWanted(true);
    EXPECT_EQ(line->Player2Line(nullptr, 0, false, TDateTime()), QStringLiteral("<Partner Wanted>"));
    TPlayer* partner = FTournament.Players().Add();
    partner->SetName(QStringLiteral("Jones"));
    partner->SetFirstName(QStringLiteral("Bo"));
    line->Entry()->SetPlayer2(partner);
    EXPECT_EQ(line->Player2Line(length, 20, false, TDateTime()), QStringLiteral("Bo Jones"));
}

TEST_F(MatchTexts, EmptyPositionLinesShowByeLinkOrScheduleOnTheEventsLine) {
    TMatch* empty = Node(4003);
    EXPECT_EQ(empty->Player1Line(nullptr, 0, false, TDateTime()), empty->ByeName());
    TLink* link = FTournament.Links().Add();
    link->SetName(QStringLiteral("Q1"));
    empty->SetLink(link);
    // A link on an empty line comes before the bye text.
    EXPECT_EQ(empty->Player1Line(nullptr, 0, false, TDateTime()), QStringLiteral("Q1"));
    EXPECT_EQ(empty->Player2Line(nullptr, 0, false, TDateTime()), QString()) << "singles: one line";

    TMatch* semi = Node(2001);
    EXPECT_EQ(semi->Player1Line(nullptr, 0, true, TDateTime(99999.0)), QString()) << "not scheduled";
    TLocation* park = FTournament.Locations().Add();
    park->SetName(QStringLiteral("Park"));
    TCourt* court = FTournament.Courts().Add();
    court->SetName(QStringLiteral("Centre"));
    court->SetLocation(park);
    semi->SetCourt(court);
    semi->SetPlayTime(TDateTime::Encode(2026, 5, 1, 10, 30));
    FTournament.Settings.ShowCourtInDraws = true;
    FTournament.Settings.ShowLocationInDraws = true;
    EXPECT_EQ(semi->Player1Line(nullptr, 0, true, TDateTime(99999.0)), QStringLiteral("Centre - Park"));
    // The match is played on the day after this date, so nothing is shown.
    EXPECT_EQ(semi->Player1Line(nullptr, 0, true, TDateTime::FromDate(2026, 4, 30)), QString()) << "after the date";
    EXPECT_EQ(semi->Player1Line(nullptr, 0, false, TDateTime(99999.0)), QString());
    // An event for doubles moves the schedule from the first line to the second, and the first
    // goes empty.
    FEvent->SetEventType(2);
    EXPECT_EQ(semi->Player1Line(nullptr, 0, true, TDateTime(99999.0)), QString()) << "doubles: the second line";
    // The second line puts an extra space before the location, which remains when the court is
    // switched off.
    EXPECT_EQ(semi->Player2Line(nullptr, 0, true, TDateTime(99999.0)), QStringLiteral("Centre -  Park"));
    FTournament.Settings.ShowCourtInDraws = false;
    EXPECT_EQ(semi->Player2Line(nullptr, 0, true, TDateTime(99999.0)), QStringLiteral(" Park"));
}

TEST_F(MatchTexts, PressLinesPutTheWinnerFirst) {
    Result(3001, 2, {{3, 6}, {4, 6}});
    // The first argument selects the form of the name, where 0 includes the first name and 2 does
    // not; the second adds the country. A missing country still leaves its comma, and special
    // characters are not escaped.
    EXPECT_EQ(FMatch->AsPress(0, 7),
              QStringLiteral("O'Brien & <Co>, , def. Ann Smith, NED, %1.").arg(FMatch->ReverseScore()));
    EXPECT_EQ(FMatch->AsPress(2, 0), QStringLiteral("O'Brien & <Co>, , def. Smith, , %1.").arg(FMatch->ReverseScore()));
    // The team line keeps the order of the sides and the plain score, although side 2 won.
    EXPECT_EQ(FMatch->AsTeamPress(), FMatch->Team1(false, false, true) + QStringLiteral(" - ") +
                                         FMatch->Team2(false, false, true) + QLatin1Char(' ') + FMatch->Score());
    EXPECT_EQ(FMatch->AsCSV(), QString());
}

TEST_F(MatchTexts, LogLineNamesTheDrawBothSidesAndTheResult) {
    EXPECT_EQ(FMatch->LogInfo(), QStringLiteral("Match[ID:7] Men's Singles Ann Smith-O'Brien & <Co> [Score:][Winner:0]"));
    Result(3001, 2, {{3, 6}});
    TPlayer* partner = FTournament.Players().Add();
    partner->SetName(QStringLiteral("Lee"));
    partner->SetFirstName(QStringLiteral("Bo"));
    Node(4001)->Entry()->SetPlayer2(partner);
    // The log keeps the order of the sides and the unreversed score too, and joins partners with a
    // slash.
    EXPECT_EQ(FMatch->LogInfo(),
              QStringLiteral("Match[ID:7] Men's Singles Ann Smith/Bo Lee-O'Brien & <Co> [Score:%1][Winner:2]").arg(FMatch->Score()));
    // Makes sure that the comparison above did not match on an empty score.
    EXPECT_FALSE(FMatch->Score().isEmpty());
}

// Partners from the same country share one mention after both names, as with NED; when they
// differ, each name is followed by its own, even if one is empty.
TEST_F(MatchTexts, DoublesPressLinesNameBothPartnersWithTheirExtras) {
    FEvent->SetEventType(2);
    // Adds a second player to the entry that SetUp has already put on the line.
    auto partner = [&](int planning, const char* last, TCountry* country) {
        TPlayer* p = FTournament.Players().Add();
        p->SetName(QString::fromLatin1(last));
        p->SetCountry(country);
        Node(planning)->Entry()->SetPlayer2(p);
    };
    TCountry* bel = FTournament.Countries().Add();
    bel->SetCode(QStringLiteral("BEL"));
    partner(4001, "Lee", FNed);
    partner(4002, "Moss", bel);
    Result(3001, 1, {{6, 3}});
    EXPECT_EQ(FMatch->AsPress(2, 7), QStringLiteral("Smith and Lee, NED, def. O'Brien & <Co>, , and Moss, BEL, %1.")
                                         .arg(FMatch->Score()));
}

TEST_F(MatchTexts, PlayTimeTextWithoutOrderOfPlay) {
    FMatch->SetPlayTime(TDateTime::Encode(2026, 5, 1, 10, 30));
    EXPECT_EQ(FMatch->PlayTimeAsString(), DateTimeDisplayText(FMatch->PlayTime()));
}

TEST_F(MatchTexts, DrawHtmlIsTheOneFixedLineAppended) {
    // The list starts with a line of its own to show that the call appends and does not clear it.
    QStringList html{QStringLiteral("<P>")};
    FDraw->AsHTML(html);
    EXPECT_EQ(html, (QStringList{QStringLiteral("<P>"), QStringLiteral("not implemented")}));
}

}  // namespace
}  // namespace orvane
