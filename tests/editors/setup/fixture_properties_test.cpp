/*
 * Exercises the league templates and fixtures behind the set-up editors, first as plain rows and
 * then against a tournament file. The plain tests lay out rows, fill in team numbers and read the
 * exact text of the template check. The file tests save a template, give it to a fixture so that
 * its rounds appear, link the fixture to the draw and execute it. That order matters, since
 * linking refuses a fixture without a fitting template. Results of executing are read after
 * reopening, so they show what the file holds.
 */
#include "match_file_fixture.h"

#include "editors/setup/fixture_properties.h"
#include "model/draws/match.h"
#include "test_support/refused_writes.h"

namespace orvane {
namespace {

using namespace orvane::editors;

// Picks the column by a pointer to member, so one helper serves Round and Stage alike. A text that
// is no number counts as 0, as QString::toInt returns it.
QList<int> Column(const std::vector<TTemplateRow>& rows, QString TTemplateRow::*field) {
    QList<int> values;
    for (const TTemplateRow& row : rows)
        values << (row.*field).toInt();
    return values;
}

TEST(FixtureTemplate, RowsAdvanceTheRoundEveryHalfSizeAndTheStageEveryPairing) {
    // Eight teams have 28 pairings, so two stages give 56 rows. A round is 4 rows, half the size,
    // which puts index 3 in round 1, index 4 in round 2 and the last row in round 56 / 4 = 14.
    const std::vector<TTemplateRow> eight = LayoutTemplateRows(8, 2);
    ASSERT_EQ(eight.size(), 56u);
    EXPECT_EQ(eight.front().Round, QStringLiteral("1"));
    EXPECT_EQ(eight[3].Round, QStringLiteral("1"));
    EXPECT_EQ(eight[4].Round, QStringLiteral("2"));
    EXPECT_EQ(eight.back().Round, QStringLiteral("14"));
    EXPECT_EQ(eight[27].Stage, QStringLiteral("1"));
    EXPECT_EQ(eight[28].Stage, QStringLiteral("2"));
    const std::vector<TTemplateRow> four = LayoutTemplateRows(4, 2);
    EXPECT_EQ(Column(four, &TTemplateRow::Round), (QList<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
    EXPECT_EQ(Column(four, &TTemplateRow::Stage), (QList<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}));
    std::vector<TTemplateRow> typed = four;
    typed[0].Team1 = QStringLiteral("1");
    // Row 12 lies beyond the six rows of a single stage, so its text goes when the layout shrinks,
    // while the text in row 1 stays.
    typed[11].Team1 = QStringLiteral("4");
    const std::vector<TTemplateRow> fewer = LayoutTemplateRows(4, 1, typed);
    ASSERT_EQ(fewer.size(), 6u);
    EXPECT_EQ(fewer[0].Team1, QStringLiteral("1")) << "the team texts of kept rows stay";
}

// A correct double round robin of four, as rows of team 1 and team 2.
std::vector<TTemplateRow> DoubleRoundRobinOfFour() {
    // The last six pairs are the first six in the same order with home and away swapped, so row n
    // + 6 is the return match of row n.
    const int pairs[12][2] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}, {2, 1}, {4, 3}, {3, 1}, {4, 2}, {4, 1}, {3, 2}};
    std::vector<TTemplateRow> rows = LayoutTemplateRows(4, 2);
    for (int i = 0; i < 12; ++i) {
        rows[static_cast<std::size_t>(i)].Team1 = QString::number(pairs[i][0]);
        rows[static_cast<std::size_t>(i)].Team2 = QString::number(pairs[i][1]);
    }
    return rows;
}

TEST(FixtureTemplate, TheCheckReportsWrongHomeCountsWithTheirLines) {
    std::vector<TTemplateRow> rows = DoubleRoundRobinOfFour();
    EXPECT_EQ(CheckTemplate(4, 2, rows), QString());
    rows[6].Team1 = QStringLiteral("1");  // row 7: 2-1 becomes 1-2
    rows[6].Team2 = QStringLiteral("2");
    // The pair still meets twice, in rows 1 and 7, so only the home counts are reported: 2 for
    // team 1 and 0 for team 2.
    EXPECT_EQ(CheckTemplate(4, 2, rows),
              QStringLiteral("Team 1 plays team 2 home 2 times. Lines:   1  7\rTeam 2 plays team 1 home 0 times. Lines: \r"));
    // Row 7 with team 1 against itself: named, and the pair it misses reported as well.
    rows[6].Team2 = QStringLiteral("1");
    EXPECT_EQ(CheckTemplate(4, 2, rows),
              QStringLiteral("Row 7 has the same team1 and team2 (1)\rTeam 1 and team 2 play each other 1 times\r"
                             "Team 2 plays team 1 home 0 times. Lines: \r"));
    // A fresh layout has no team texts, so each row is invalid and no pairing is counted.
    const QString empty = CheckTemplate(3, 1, LayoutTemplateRows(3, 1));
    EXPECT_TRUE(empty.startsWith(QStringLiteral("Row 1 has invalid team1 or team2\rRow 2 has invalid team1 or team2\r")));
    EXPECT_TRUE(empty.contains(QStringLiteral("Team 1 and team 2 play each other 0 times\r")));
    EXPECT_FALSE(empty.contains(QStringLiteral("home"))) << "with one stage 0 home games is allowed";
}

class FixtureFile : public MatchFile {
protected:
    // The team columns stay blank: saving and linking accept such a template, so tests of sizes
    // and stages need no pairings.
    TFixtureTemplate* AddTemplate(int size, int stages) {
        TFixtureTemplate* t = T.FixtureTemplates().Add();
        SaveTemplate(T, *t, QStringLiteral("T%1/%2").arg(size).arg(stages), size, stages, LayoutTemplateRows(size, stages));
        return t;
    }
    // The six pairings of a round robin of four in three rounds, each round on its own September day
    // at 18:00, linked to the draw.
    void LinkRoundRobinOfFour() {
        const int pairs[6][2] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}};
        std::vector<TTemplateRow> rows = LayoutTemplateRows(4, 1);
        for (int i = 0; i < 6; ++i) {
            rows[static_cast<std::size_t>(i)].Team1 = QString::number(pairs[i][0]);
            rows[static_cast<std::size_t>(i)].Team2 = QString::number(pairs[i][1]);
        }
        TFixtureTemplate* tpl = T.FixtureTemplates().Add();
        SaveTemplate(T, *tpl, QStringLiteral("Four"), 4, 1, rows);
        TFixture* fixture = AddFixture(tpl);
        for (TFixtureItem* item : fixture->FixtureItems()) {
            // The value counts days, so 0.75 is 18:00. An item of round 3 is played on 3 September
            // at that time.
            item->PlayTime = TDateTime(TDateTime::FromDate(2026, 9, item->Round).Value + 0.75);
            item->Save();
        }
        // LinkFixture returns a refusal text or nothing. A failed ASSERT leaves only this helper,
        // and the calling test would carry on.
        ASSERT_FALSE(LinkFixture(*fixture, *Draw));
    }
    TFixture* AddFixture(TFixtureTemplate* t) {
        TFixture* f = T.Fixtures().Add();
        f->SetName(QStringLiteral("League"));
        f->SetFixtureTemplate(t);
        f->Save();
        // This call creates the fixture's round items from the template, which callers rely on
        // when they loop over FixtureItems.
        SetFixtureTemplate(T, *f, t);
        return f;
    }
};

TEST_F(FixtureFile, ATemplateGivesItsFixtureTheRoundsOfItsStages) {
    // Six teams need 5 rounds a stage, and so do five, as one team rests each round. Two stages
    // make 10 in both cases.
    for (auto [size, stages] : {std::pair{6, 2}, std::pair{5, 2}}) {
        TFixture* f = AddFixture(AddTemplate(size, stages));
        QList<int> rounds;
        for (TFixtureItem* item : f->FixtureItems())
            rounds << item->Round;
        EXPECT_EQ(rounds, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << size;
        EXPECT_EQ(AddRound(T, *f)->Round, 11);
        // Taking the template away empties the whole list, including round 11, which was added by
        // hand.
        SetFixtureTemplate(T, *f, nullptr);
        EXPECT_TRUE(f->FixtureItems().IsEmpty());
    }
    EXPECT_EQ(RoundPlayTime(QStringLiteral("14/09/2026"), QStringLiteral("19:30")).Value,
              TDateTime::FromDate(2026, 9, 14).Value + 19.5 / 24);
    EXPECT_EQ(RoundPlayTime(QStringLiteral("soon"), QStringLiteral("late")), TDateTime());
}

TEST_F(FixtureFile, LinkingChecksTheTemplateTheSizeAndTheLegs) {
    TFixture* bare = T.Fixtures().Add();
    EXPECT_EQ(LinkFixture(*bare, *Draw), QStringLiteral("This fixture does not have a template assigned."));
    EXPECT_EQ(LinkFixture(*AddFixture(AddTemplate(6, 1)), *Draw),
              QStringLiteral("The drawsize for the fixture(6) does not match the size of the draw(4)."));
    // The size fits here, so the refusal comes from the stages: the template has two and this type
    // of draw has one leg.
    EXPECT_EQ(LinkFixture(*AddFixture(AddTemplate(4, 2)), *Draw),
              QStringLiteral("The number of stages(2) for the fixture does not match the type of the draw(1)."));
    // None of the three refusals may leave a fixture on the draw.
    EXPECT_EQ(Draw->Fixture(), nullptr);
    TFixture* fits = AddFixture(AddTemplate(4, 1));
    EXPECT_FALSE(LinkFixture(*fits, *Draw));
    EXPECT_EQ(Draw->Fixture(), fits);
    struct Case {
        int Type, Legs;
    } legs[] = {{2, 1}, {4, 2}, {8, 3}, {9, 4}, {12, 5}, {13, 6}, {1, 0}, {3, 0}};
    for (const Case& c : legs)
        EXPECT_EQ(DrawTypeLegs(c.Type), c.Legs) << c.Type;
}


TEST_F(FixtureFile, ExecuteWritesEveryMatchOfTheDrawInOneBatch) {
    LinkRoundRobinOfFour();
    ExecuteFixture(T, *Draw);
    // Reading the file again makes the count below one of stored matches, not of changes in
    // memory.
    Reopen();
    int planned = 0;
    for (TMatch* m : Draw->Matches())
        if (!m->PlayTime().IsZero()) {
            ++planned;
            EXPECT_DOUBLE_EQ(m->PlayTime().TimePart(), 0.75);
        }
    EXPECT_EQ(planned, 12) << "each of the six pairings and its mirror cell";
}

TEST_F(FixtureFile, AFailingWriterLeavesNoMatchChanged) {
    LinkRoundRobinOfFour();
    // A match of the third round is refused by the file.
    test_support::TRefusedWrites refused(FDm.Database(), QStringLiteral("BEFORE UPDATE ON teammatch WHEN NEW.roundnr = 3"));
    EXPECT_ANY_THROW(ExecuteFixture(T, *Draw));
    refused.Lift();
    // Had the matches of rounds 1 and 2 been stored on their own, they would show a play time
    // after this.
    Reopen();
    for (TMatch* m : Draw->Matches())
        EXPECT_TRUE(m->PlayTime().IsZero()) << m->Planning();
}

}  // namespace
}  // namespace orvane
