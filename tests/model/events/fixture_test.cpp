// Fixture templates and fixtures: match keys, grounds, play times, validation logs and deletes.
#include "../draws/draw_play_fixture.h"

#include "model/events/fixture.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/venues/location.h"

#include <tuple>

namespace orvane {
namespace {

// A row: round, home team, away team, leg, match number, ground number.
using Row = std::tuple<int, int, int, int, int, int>;

class Fixtures : public DrawPlay {
protected:
    TFixtureTemplate* Template(int drawSize, int legs, const std::vector<Row>& rows) {
        TFixtureTemplate* f = FTournament.FixtureTemplates().Add();
        f->SetDrawSize(drawSize);
        f->SetStages(legs);
        // The leg goes into Stage and the ground number into Location. The row's place in the list
        // becomes its row number in the validation log, so the order of the rows matters.
        for (auto [round, team1, team2, leg, nr, ground] : rows) {
            TFixtureTemplateItem* row = FTournament.FixtureTemplateItems().Add();
            row->Round = round;
            row->Team1 = team1;
            row->Team2 = team2;
            row->Stage = leg;
            row->matchNr = nr;
            row->Location = ground;
            row->SetFixtureTemplate(f);
        }
        return f;
    }
    // A round robin of that type and size with a team (and its player) on every line.
    TDraw* RoundRobin(int drawType, int teams, int times) {
        TDrawGenerator g;
        g.MakeRoundRobin(teams, times);
        Load(drawType, teams, g.DBMatches);
        for (int line = 1; line <= teams; ++line) {
            TEntry* e = NewEntry();
            TPlayer* p = FTournament.Players().Add();
            e->SetPlayer1(p);
            FPlayers.push_back(p);
            Node(line * 1000)->SetEntry(e);
        }
        return FDraw;
    }
    // A correct double round robin of four teams: every pair meets once at each ground.
    static std::vector<Row> DoubleRoundRobinOfFour() {
        // Rounds 4 to 6 repeat rounds 1 to 3 with the grounds swapped: row 1 is 1 against 2 and
        // row 7 is 2 against 1. Tests that spoil a row index from 0, so rows[1] is row 2 in the
        // log.
        return {{1, 1, 2, 1, 1, 0}, {1, 3, 4, 1, 2, 0}, {2, 1, 3, 1, 3, 0}, {2, 2, 4, 1, 4, 0},
                {3, 1, 4, 1, 5, 0}, {3, 2, 3, 1, 6, 0}, {4, 2, 1, 2, 7, 0}, {4, 4, 3, 2, 8, 0},
                {5, 3, 1, 2, 9, 0}, {5, 4, 2, 2, 10, 0}, {6, 4, 1, 2, 11, 0}, {6, 3, 2, 2, 12, 0}};
    }
    // The players by line, starting at index 0. Tests use them to give a team its ground, match
    // day or club.
    std::vector<TPlayer*> FPlayers;
};

TEST_F(Fixtures, TemplateWritesRoundsNumbersAndTheMirrorLeg) {
    RoundRobin(2, 4, 1);
    // Team 9 does not exist in a draw of four, so the second row has no match to write to and must
    // be passed over.
    TFixtureTemplate* f = Template(4, 1, {{3, 1, 2, 1, 17, 5}, {2, 9, 9, 1, 18, 0}});
    // An earlier play time, which applying the template has to clear.
    Node(1002)->SetPlayTime(TDateTime(46000.5));
    f->Execute(FDraw);
    TMatch* m = Node(1002);
    EXPECT_EQ(m->RoundNr(), 3);
    EXPECT_EQ(m->MatchNr(), 17);
    EXPECT_EQ(m->FixtureMatchNr(), 17);
    EXPECT_EQ(m->TeamLocation(), 5);
    EXPECT_EQ(m->Stage(), 1);
    EXPECT_TRUE(m->PlayTime().IsZero());
    EXPECT_FALSE(m->ReverseHomeAway());
    ASSERT_EQ(m->ReverseMatch(), Node(2001));
    // The mirror carries the same round, number and ground, but only this side is marked as
    // reversed.
    TMatch* mirror = Node(2001);
    EXPECT_EQ(mirror->RoundNr(), 3);
    EXPECT_EQ(mirror->MatchNr(), 17);
    EXPECT_EQ(mirror->TeamLocation(), 5);
    EXPECT_TRUE(mirror->ReverseHomeAway());
}

TEST_F(Fixtures, RepeatedPairingsTakeLaterKeysOnlyInRoundRobinsPlayedThreeTimesOrMore) {
    RoundRobin(8, 4, 3);
    // The repeats of 1 against 2 lie four planning numbers apart, the number of teams: 1002, 1006
    // and 1010. The first, second and third row of the pairing go to these in turn.
    ASSERT_NE(Node(1006), nullptr);
    ASSERT_NE(Node(1010), nullptr);
    TFixtureTemplate* f = Template(4, 3, {{1, 1, 2, 1, 1, 0}, {5, 1, 2, 2, 2, 0}, {9, 1, 2, 3, 3, 0}});
    f->Execute(FDraw);
    EXPECT_EQ(Node(1002)->MatchNr(), 1);
    EXPECT_EQ(Node(1006)->MatchNr(), 2);
    EXPECT_EQ(Node(1010)->MatchNr(), 3);
}

TEST_F(Fixtures, RepeatedPairingInAHomeAndAwayDrawHitsTheSameMatchAgain) {
    RoundRobin(4, 4, 2);
    // Both rows name 1 against 2 in that order, and this draw type has no later key for a repeat,
    // so the second row overwrites number 1 and round 1 with 2 and 4.
    TFixtureTemplate* f = Template(4, 2, {{1, 1, 2, 1, 1, 0}, {4, 1, 2, 2, 2, 0}});
    f->Execute(FDraw);
    EXPECT_EQ(Node(1002)->MatchNr(), 2);
    EXPECT_EQ(Node(1002)->RoundNr(), 4);
}

TEST_F(Fixtures, GroundComesFromTheDrawThenTheHomeTeamThenItsClub) {
    RoundRobin(2, 4, 1);
    TLocation* preferred = FTournament.Locations().Add();
    TLocation* clubGround = FTournament.Locations().Add();
    TLocation* drawGround = FTournament.Locations().Add();
    FPlayers[0]->PreferredLocation1 = preferred;
    TClub* club = FTournament.Clubs().Add();
    club->Location = clubGround;
    FPlayers[2]->SetClub(club);
    // Team 1 has a preferred ground and team 3 only a club ground. Team 2 has neither, so its home
    // match against team 3 gets no location; the away team's ground is not used instead.
    TFixtureTemplate* f = Template(4, 1, {{1, 1, 2, 1, 1, 0}, {1, 3, 4, 1, 2, 0}, {2, 2, 3, 1, 3, 0}, {2, 1, 4, 1, 4, 7}});
    f->Execute(FDraw);
    EXPECT_EQ(Node(1002)->Location(), preferred);
    EXPECT_EQ(Node(3004)->Location(), clubGround);
    EXPECT_EQ(Node(2003)->Location(), nullptr);
    EXPECT_EQ(Node(1004)->Location(), nullptr) << "a row with a ground number leaves the location alone";

    // A location on the draw itself goes before the home team's preferred ground.
    FDraw->SetLocation(drawGround);
    f->Execute(FDraw);
    EXPECT_EQ(Node(1002)->Location(), drawGround);
}

TEST_F(Fixtures, DefaultTemplateOfTheDrawsSizeAndLegsIsApplied) {
    RoundRobin(2, 4, 1);
    // Also a default and of the right size, but for two legs. Number 9 would appear if the legs
    // were not compared.
    TFixtureTemplate* other = Template(4, 2, {{1, 1, 2, 1, 9, 0}});
    other->SetIsDefault(true);
    TFixtureTemplate* f = Template(4, 1, {{2, 1, 2, 1, 4, 0}});
    f->SetIsDefault(true);
    // No template is set on the draw, so this call has to find the default itself, store it in the
    // draw and apply it.
    FDraw->InitMatchNrs();
    EXPECT_EQ(FDraw->FixtureTemplate(), f);
    EXPECT_EQ(Node(1002)->MatchNr(), 4);
    EXPECT_EQ(Node(1002)->RoundName(), QStringLiteral("RR2"));
}

// 2026-12-19 is a Saturday.
TEST_F(Fixtures, FixtureDatesRoundsAndMovesThemToTheHomeTeamsMatchDay) {
    RoundRobin(2, 4, 1);
    TFixtureTemplate* f = Template(4, 1, {{1, 1, 2, 1, 1, 0}, {1, 3, 4, 1, 2, 0}});
    TFixture* fixture = FTournament.Fixtures().Add();
    fixture->SetFixtureTemplate(f);
    TFixtureItem* item = FTournament.FixtureItems().Add();
    item->Round = 1;
    item->PlayTime = TDateTime::Encode(2026, 12, 19, 15, 0);
    item->SetFixture(fixture);
    FPlayers[0]->DayOfWeek = 3;
    // 1899-12-30 is day zero of TDateTime, so this value holds only a time of day, 19:30.
    FPlayers[0]->PlanTime = TDateTime::Encode(1899, 12, 30, 19, 30);
    FPlayers[2]->DayOfWeek = 0;

    fixture->Execute(FDraw);
    EXPECT_EQ(Node(1002)->PlayTime(), TDateTime::Encode(2026, 12, 19, 15, 0)) << "dates taken as they are";
    EXPECT_EQ(Node(2001)->PlayTime(), Node(1002)->PlayTime());

    fixture->DateSetting = 1;
    // Match day 3 is Wednesday, so the date goes back from Saturday the 19th to the 16th, within
    // the same week from Monday to Sunday. The time of 15:00 stays.
    fixture->Execute(FDraw);
    EXPECT_EQ(Node(1002)->PlayTime(), TDateTime::Encode(2026, 12, 16, 15, 0)) << "moved to Wednesday";
    EXPECT_EQ(Node(3004)->PlayTime(), TDateTime::Encode(2026, 12, 19, 15, 0)) << "no match day: date kept";
    // Only the days 1 (Monday) to 7 (Sunday) move the date; the fixture row's day is a Saturday.
    for (auto [day, date] : {std::pair{7, 20}, std::pair{1, 14}, std::pair{8, 19}, std::pair{0, 19}}) {
        // The week runs from Monday the 14th to Sunday the 20th, so day 7 moves the date forward
        // and day 1 moves it back. The values 8 and 0 leave the 19th as it is.
        FPlayers[2]->DayOfWeek = day;
        fixture->Execute(FDraw);
        EXPECT_EQ(Node(3004)->PlayTime(), TDateTime::Encode(2026, 12, date, 15, 0)) << "match day " << day;
    }

    // Now the home team's own time replaces the time of the fixture row, on the date already moved
    // to Wednesday.
    fixture->TimeSetting = 1;
    fixture->Execute(FDraw);
    EXPECT_EQ(Node(1002)->PlayTime(), TDateTime::Encode(2026, 12, 16, 19, 30));

    fixture->DateSetting = 0;
    fixture->Execute(FDraw);
    EXPECT_EQ(Node(1002)->PlayTime(), TDateTime::Encode(2026, 12, 19, 15, 0)) << "time only with the date";

    // Without a template the fixture cannot tell which match belongs to which round, so it must
    // leave the cleared play time alone.
    fixture->SetFixtureTemplate(nullptr);
    Node(1002)->SetPlayTime(TDateTime());
    fixture->Execute(FDraw);
    EXPECT_TRUE(Node(1002)->PlayTime().IsZero());
}

TEST_F(Fixtures, ValidateAnEmptyTemplateLogsEveryFinding) {
    TFixtureTemplate* f = Template(4, 2, {});
    // Four teams and two legs need 6 rounds of 2 matches, 3 opponents times 2 = 6 matches for each
    // team, and 2 meetings for each pair.
    EXPECT_FALSE(f->Validate());
    QString expected;
    for (int round = 1; round <= 6; ++round)
        expected += QStringLiteral("Round %1 has 0 matches (2 expected).\r").arg(round);
    for (int team = 1; team <= 4; ++team)
        expected += QStringLiteral("Team %1 has 0 matches (6 expected).\r").arg(team);
    for (auto [i, j] : std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}})
        expected += QStringLiteral("Team %1 and team %2 play each other 0 times (2 expected) Lines: \r").arg(i).arg(j);
    EXPECT_EQ(f->ValidationLog, expected);
    // The log has 6 + 4 + 6 = 16 lines but only 6 errors are counted, so this is not the number of
    // log lines.
    EXPECT_EQ(f->ValidationErrors, 6);
}

TEST_F(Fixtures, ValidateACorrectDoubleRoundRobinGivesAnEmptyLog) {
    TFixtureTemplate* f = Template(4, 2, DoubleRoundRobinOfFour());
    EXPECT_TRUE(f->Validate()) << f->ValidationLog.toStdString();
    EXPECT_TRUE(f->ValidationLog.isEmpty());
}

TEST_F(Fixtures, ValidateFiveTeamsExpectsTwoMatchesInEachOfFiveRounds) {
    TFixtureTemplate* f = Template(5, 1, {});
    // With five teams one sits out in each round. That leaves 2 matches in each of 5 rounds and 4
    // matches for each team.
    f->Validate();
    EXPECT_TRUE(f->ValidationLog.startsWith("Round 1 has 0 matches (2 expected).\rRound 2"));
    EXPECT_TRUE(f->ValidationLog.contains("Round 5 has 0 matches (2 expected).\rTeam 1 has 0 matches (4 expected).\r"));
    EXPECT_FALSE(f->ValidationLog.contains("Round 6"));
}

TEST_F(Fixtures, ValidateFaultyRows) {
    std::vector<Row> rows = DoubleRoundRobinOfFour();
    std::get<0>(rows[1]) = 9;   // row 2: round out of range, no error
    std::get<3>(rows[2]) = 3;   // row 3: leg out of range, no error
    std::get<2>(rows[5]) = 1;   // row 6: 2 against 1 in round 3, where 1 plays already
    std::get<1>(rows[11]) = 0;  // row 12: no home team
    TFixtureTemplate* f = Template(4, 2, rows);
    EXPECT_FALSE(f->Validate());
    const QStringList lines = f->ValidationLog.split('\r', Qt::SkipEmptyParts);
    // Findings about single rows come first, in row order, and the totals follow. Round 1 is one
    // match short because row 2 now names round 9.
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"Row 2 has invalid round nr. (9)", "Row 3 has invalid stage nr. (3)",
                                            "Team 1 has more than 1 match in round 3", "Row 12 has invalid team1 or team2",
                                            "Round 1 has 1 matches (2 expected)."}));
    // Row 6 became 2 against 1 and joins the regular rows 1 and 7. Teams 2 and 3 lose both
    // meetings, since row 6 was one and row 12 without a home team was the other.
    EXPECT_TRUE(lines.contains("Team 1 and team 2 play each other 3 times (2 expected) Lines:   1  6  7"));
    EXPECT_TRUE(lines.contains("Team 2 and team 3 play each other 0 times (2 expected) Lines: "));
    EXPECT_TRUE(lines.contains("Team 1 has 7 matches (6 expected).")) << "a row in a wrong round still counts";
    // The four are the clash in round 3, the missing home team in row 12 and the two pairs with a
    // wrong number of meetings. Wrong round and team totals add nothing.
    EXPECT_EQ(f->ValidationErrors, 4);
}

TEST_F(Fixtures, ValidateNamesARowWithATeamAgainstItself) {
    std::vector<Row> rows = DoubleRoundRobinOfFour();
    // Makes the row 4 against 4. It must be left out of the counts altogether: team 4 then has 5
    // matches, and no second match in the same round is reported for it.
    std::get<1>(rows[1]) = std::get<2>(rows[1]);  // row 2: the away team at home as well
    const int team = std::get<2>(rows[1]);
    TFixtureTemplate* f = Template(4, 2, rows);
    EXPECT_FALSE(f->Validate());
    const QStringList lines = f->ValidationLog.split('\r', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), QStringLiteral("Row 2 has the same team1 and team2 (%1)").arg(team));
    EXPECT_FALSE(f->ValidationLog.contains("more than 1 match")) << f->ValidationLog.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Team %1 has 5 matches (6 expected).").arg(team)));
}

TEST_F(Fixtures, ValidateHomeCounts) {
    std::vector<Row> rows = DoubleRoundRobinOfFour();
    // Replaces 2 against 1. Totals by round, team and pair stay correct, so only the split of home
    // matches can reveal the fault: 2 for team 1 and 0 for team 2.
    rows[6] = {4, 1, 2, 2, 7, 0};  // team 1 hosts team 2 twice
    TFixtureTemplate* f = Template(4, 2, rows);
    EXPECT_FALSE(f->Validate());
    EXPECT_EQ(f->ValidationLog, "Team 1 plays team 2 home 2 times. Lines:   1  7\rTeam 2 plays team 1 home 0 times. Lines: \r");
    EXPECT_EQ(f->ValidationErrors, 2);
}

TEST_F(Fixtures, DeletesClearTheDrawsAndFireInOrder) {
    RoundRobin(2, 4, 1);
    TDraw* second = FTournament.Draws().Add();
    TFixtureTemplate* f = Template(4, 1, {{1, 1, 2, 1, 1, 0}, {1, 3, 4, 1, 2, 0}});
    TFixture* fixture = FTournament.Fixtures().Add();
    fixture->SetFixtureTemplate(f);
    FTournament.FixtureItems().Add()->SetFixture(fixture);
    FDraw->SetFixtureTemplate(f);
    second->SetFixtureTemplate(f);
    FDraw->SetFixture(fixture);
    QStringList events;
    FTournament.FOnSaveDraw = [&](TDraw* d) { events << QStringLiteral("save draw %1").arg(d == FDraw ? 1 : 2); };
    FTournament.FOnDeleteFixtureTemplateItem = [&](TFixtureTemplateItem* row) {
        events << QStringLiteral("delete row %1").arg(row->matchNr);
    };
    FTournament.FOnDeleteFixtureTemplate = [&](TFixtureTemplate*) { events << "delete template"; };
    FTournament.FOnDeleteFixtureItem = [&](TFixtureItem*) { events << "delete fixture row"; };
    FTournament.FOnDeleteFixture = [&](TFixture*) { events << "delete fixture"; };

    // The rows go first, then each draw using the template is cleared and saved, and the
    // template's own delete comes last, when nothing refers to it any more.
    f->Delete();
    EXPECT_EQ(events, (QStringList{"delete row 1", "delete row 2", "save draw 1", "save draw 2", "delete template"}));
    EXPECT_EQ(FDraw->FixtureTemplate(), nullptr);
    EXPECT_EQ(second->FixtureTemplate(), nullptr);
    EXPECT_EQ(fixture->FixtureTemplate(), nullptr) << "no fixture keeps a freed template";
    EXPECT_EQ(FTournament.FixtureTemplateItems().Count(), 0);

    events.clear();
    fixture->Delete();
    // Only the first draw used this fixture, so the second one is not saved again.
    EXPECT_EQ(events, (QStringList{"delete fixture row", "save draw 1", "delete fixture"}));
    EXPECT_EQ(FDraw->Fixture(), nullptr);
    EXPECT_EQ(FTournament.Fixtures().Count(), 0);
    EXPECT_EQ(FTournament.FixtureItems().Count(), 0);
}

TEST_F(Fixtures, RowsMoveBetweenParentsAndNamesAreFoundIgnoringCase) {
    TFixtureTemplate* a = Template(4, 1, {{1, 1, 2, 1, 1, 0}});
    TFixtureTemplate* b = Template(4, 1, {{1, 3, 4, 1, 2, 0}});
    a->SetName("League A");
    TFixtureTemplateItem* row = a->FixtureTemplateItems()[0];
    // Setting a new parent takes the row out of the old template's list and puts it at the end of
    // the new one.
    row->SetFixtureTemplate(b);
    EXPECT_EQ(a->FixtureTemplateItems().Count(), 0);
    EXPECT_EQ(b->FixtureTemplateItems().Last(), row);
    row->Delete();
    EXPECT_EQ(b->FixtureTemplateItems().Count(), 1);
    EXPECT_EQ(FTournament.FixtureTemplates().FindName("league a"), a);
    // The second template has no name, yet blank text does not find it. A trailing space also
    // counts, so "League A " is a different name.
    EXPECT_EQ(FTournament.FixtureTemplates().FindName("  "), nullptr);
    EXPECT_EQ(FTournament.FixtureTemplates().FindName("League A "), nullptr);
    TFixture* fixture = FTournament.Fixtures().Add();
    fixture->SetName("Autumn");
    EXPECT_EQ(FTournament.Fixtures().FindName("AUTUMN"), fixture);
}

}  // namespace
}  // namespace orvane
