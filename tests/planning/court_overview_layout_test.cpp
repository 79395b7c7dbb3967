/*
 * Checks the court overview from tile to balloon: how many tiles fit a control, which court lies
 * under a point, what the balloon says about that court and where it is drawn. LayoutCourtTiles
 * has to run before CourtAt, which gets no layout and goes by the places left in the tournament.
 * CourtHintTexts takes the current time as an argument, so the minutes played can be checked
 * exactly. The offset from PlaceBalloon goes on to BubblePolygon, which keeps the pointer on the
 * tile when the balloon itself is pushed aside.
 */
#include "plan_dialog_fixture.h"
#include "model/reference/date_display.h"
#include "planning/court_overview_layout.h"

namespace orvane {
namespace {

struct TTileCase {
    const char* Name;
    int Courts, ControlWidth, ImageWidth, ImageHeight, Border;
    int PerLine, Lines, Height;
};

class TileGeometry : public ::testing::TestWithParam<TTileCase> {};

// The cases follow from a gap of 6 pixels between tiles and between lines. With 32-pixel images,
// border 4 and width 500, (500 - 8) / 38 gives 12 tiles a line; a width of 10 gives 0, which is
// raised to 1. Two lines are then 2 * (32 + 8) high, plus one border and one gap.
TEST_P(TileGeometry, FitsTheTilesIntoLinesOfAtMostFour) {
    const TTileCase& c = GetParam();
    TCourtTileLayout layout{c.ImageWidth, c.ImageHeight, c.Border};
    EXPECT_EQ(layout.TilesPerLine(c.ControlWidth), c.PerLine);
    EXPECT_EQ(layout.Lines(c.Courts, c.ControlWidth), c.Lines);
    EXPECT_EQ(layout.ControlHeight(c.Courts, c.ControlWidth), c.Height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TileGeometry,
    ::testing::Values(
        // (8 - 0) / 38 tiles a line: 6 lines would be needed, 4 are shown.
        TTileCase{"TwentyCourtsSixALine", 20, 228, 32, 32, 0, 6, 4, 4 * 32 + 0 + 18},
        TTileCase{"OneLine", 3, 500, 32, 32, 4, 12, 1, 32 + 8 + 4},
        TTileCase{"NarrowerThanATileStillHoldsOne", 2, 10, 32, 32, 4, 1, 2, 2 * 40 + 4 + 6},
        TTileCase{"LargeImages", 5, 300, 48, 48, 0, 5, 1, 48}),
    [](const ::testing::TestParamInfo<TTileCase>& info) { return std::string(info.param.Name); });

class CourtOverviewLayout : public PlanDialogFixture {
protected:
    CourtOverviewLayout() {
        AddDays(TDateTime::FromDate(2025, 6, 1), 1, 6);
        AddCourts(8);
    }
};

TEST_F(CourtOverviewLayout, ItemAtFindsTheCourtWhoseTileHoldsThePoint) {
    TCourtTileLayout layout{32, 32, 4};
    LayoutCourtTiles(T, layout, 4 * 38 + 8);  // four tiles a line
    EXPECT_EQ(CourtAt(&T, QPoint(4, 4)), Courts[0]);
    // The tile covers y 4 to 35, so this point is on its last pixel row.
    EXPECT_EQ(CourtAt(&T, QPoint(4 + 38, 4 + 31)), Courts[1]);
    // The second line starts h + 2b + 6 lower.
    EXPECT_EQ(CourtAt(&T, QPoint(5, 4 + 46)), Courts[4]);
    EXPECT_EQ(CourtAt(&T, QPoint(5, 4 + 33)), nullptr) << "between the lines";
    EXPECT_EQ(CourtAt(&T, QPoint(1, 1)), nullptr) << "in the border";
    EXPECT_EQ(CourtAt(nullptr, QPoint(4, 4)), nullptr);
    // With the name emptied the label falls back to the position counted from one: index 2 reads
    // "3".
    Courts[2]->SetName(QString());
    EXPECT_EQ(CourtTileLabel(Courts[2], 2), QStringLiteral("3"));
    EXPECT_EQ(CourtTileLabel(Courts[1], 1), QStringLiteral("2"));
}

TEST_F(CourtOverviewLayout, TheBalloonTellsTheMatchOrTheRubberOnCourt) {
    EXPECT_EQ(CourtHintTexts(Courts[0], Now).S1, QString());
    TEvent* event = AddEvent(QStringLiteral("Men's Singles"));
    TDraw* draw = AddNamedElimination(event, 2);
    TMatch* m = Node(draw, 1001);
    // TDateTime counts in days, so a minute is 1/1440.
    m->SetStartTime(TDateTime(Now.Value - 25.0 / 1440));
    Courts[0]->SetMatch(m);
    const TCourtHintTexts match = CourtHintTexts(Courts[0], Now);
    EXPECT_EQ(match.S1, event->FullName());
    EXPECT_EQ(match.S2, m->Team1(false, false, true) + QStringLiteral(" - ") + m->Team2(false, false, true));
    EXPECT_EQ(match.S3, QStringLiteral("Start: ") + TimeDisplayText(m->StartTime()) + QStringLiteral(" (25 minutes)"));

    TSubMatch* rubber = T.SubMatches().Add();
    rubber->SetMatch(m);
    TPlayer* a = AddPlayer();
    TPlayer* b = AddPlayer();
    TPlayer* c = AddPlayer();
    // Two players against one cover both forms: partners are joined with a plus sign, and an
    // absent second player adds nothing.
    rubber->SetTeam1Player1(a);
    rubber->SetTeam1Player2(b);
    rubber->SetTeam2Player1(c);
    rubber->SetStartTime(TDateTime(Now.Value - 5.0 / 1440));
    // The match stays on the court beside its rubber. The rubber then decides S1 and S3, and its
    // own start is the one counted, 5 minutes and not the match's 25; S2 remains the two teams.
    Courts[0]->SetSubMatch(rubber);
    const TCourtHintTexts texts = CourtHintTexts(Courts[0], Now);
    EXPECT_EQ(texts.S1, draw->DrawName() + QStringLiteral(" - ") + m->RoundName());
    EXPECT_EQ(texts.S2, match.S2);
    EXPECT_TRUE(texts.S3.startsWith(rubber->MatchTypeName() + QStringLiteral(" : ") + a->FLName() + QLatin1Char('+') +
                                    b->FLName() + QStringLiteral(" - ") + c->FLName() + QStringLiteral("\r\nStart: ")));
    EXPECT_TRUE(texts.S3.endsWith(QStringLiteral("(5 minutes)")));
}

// A match started on an earlier day (kept on its field overnight) names its start's day: on Sunday
// the Saturday start reads as Saturday's, not as a time of today.
TEST_F(CourtOverviewLayout, TheBalloonNamesTheDayOfAStartOnAnEarlierDay) {
    TDraw* draw = AddNamedElimination(AddEvent(QStringLiteral("Men's Singles")), 2);
    TMatch* m = Node(draw, 1001);
    const TDateTime saturday = TDateTime::FromDate(2026, 6, 13);
    m->SetStartTime(TDateTime(saturday.Value + (11 * 60 + 55) / 1440.0));
    Courts[0]->SetMatch(m);
    const TDateTime sundayMorning(saturday.Value + 1 + (8 * 60 + 20) / 1440.0);
    // From 11:55 to midnight is 725 minutes and on to 8:20 another 500, together 1225: the count
    // runs on across midnight.
    EXPECT_EQ(CourtHintTexts(Courts[0], sundayMorning).S3,
              QStringLiteral("Start: ") + DayDateText(m->StartTime()) + QLatin1Char(' ') + TimeDisplayText(m->StartTime()) +
                  QStringLiteral(" (1225 minutes)"));
    const TDateTime saturdayNoon(saturday.Value + 12 / 24.0);
    EXPECT_EQ(CourtHintTexts(Courts[0], saturdayNoon).S3,
              QStringLiteral("Start: ") + TimeDisplayText(m->StartTime()) + QStringLiteral(" (5 minutes)"))
        << "a start of today is its time alone";
}

// A field in play without a start (put on before starts were kept) tells no minutes: no count from
// the calendar's day zero, no dangling line break under a rubber.
TEST_F(CourtOverviewLayout, AFieldInPlayWithoutAStartTellsNoMinutes) {
    TDraw* draw = AddNamedElimination(AddEvent(QStringLiteral("Men's Singles")), 2);
    TMatch* m = Node(draw, 1001);
    Courts[0]->SetMatch(m);
    const TCourtHintTexts match = CourtHintTexts(Courts[0], Now);
    EXPECT_FALSE(match.S2.isEmpty());
    // A match without a start still shows its teams, but the whole start line is left out.
    EXPECT_EQ(match.S3, QString());

    TSubMatch* rubber = T.SubMatches().Add();
    rubber->SetMatch(m);
    TPlayer* a = AddPlayer();
    TPlayer* b = AddPlayer();
    rubber->SetTeam1Player1(a);
    rubber->SetTeam2Player1(b);
    Courts[0]->SetSubMatch(rubber);
    EXPECT_EQ(CourtHintTexts(Courts[0], Now).S3,
              rubber->MatchTypeName() + QStringLiteral(" : ") + a->FLName() + QStringLiteral(" - ") + b->FLName());
}

TEST(CourtBalloon, StaysOnTheScreenWithItsPointerAboveTheTile) {
    const TBalloonPlace normal = PlaceBalloon(QPoint(400, 300), QSize(200, 84), 0);
    EXPECT_EQ(normal.Rect, QRect(400 - 100 + 16, 300 - 84 - 2, 200, 84));
    EXPECT_EQ(normal.XOffset, 0);
    const TBalloonPlace edge = PlaceBalloon(QPoint(10, 300), QSize(200, 84), 0);
    // The centred place would start at 10 - 100 + 16 = -74, so the balloon is held at 0 and the
    // -74 is passed on as XOffset.
    EXPECT_EQ(edge.Rect.left(), 0);
    EXPECT_EQ(edge.XOffset, 10 - 100 + 16);
    // The pointer's tip: half the width plus the offset, 16 pixels right of the tile's corner.
    const std::vector<QPoint> bubble = BubblePolygon(200, 84, edge.XOffset);
    ASSERT_EQ(bubble.size(), 7u);
    // The tip is at 100 - 74 = 26 inside the balloon, which is also 26 on the screen, as the
    // balloon's left edge is at 0.
    EXPECT_EQ(bubble[4], QPoint(100 + edge.XOffset, 84));
    EXPECT_EQ(edge.Rect.left() + bubble[4].x(), 10 + 16);
    EXPECT_EQ(bubble[3], QPoint(100 + edge.XOffset + 10, 74));
}

}  // namespace
}  // namespace orvane
