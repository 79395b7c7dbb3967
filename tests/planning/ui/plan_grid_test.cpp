// The planning grid: its layout for a tournament, the colour each engine state gives a cell (a later
// colour wins), and what a click on a header cell chooses.
#include "plan_fixture.h"
#include "planning/ui/plan_grid.h"
#include "planning_ui_fixture.h"

#include "model/reference/date_display.h"

#include <QTest>

namespace orvane {
namespace {

// Drives a planning grid without its dialog: the constructor builds three days of eight slots, two
// courts and a draw of eight, and hands the grid a semi-final to plan. The tests then reach the
// result from two sides. Some write the engine's availability bits and marked points directly and
// read the cell's colour back; others click or move the selection in the grid and read what the
// engine and the change callback got from it.
class PlanGridTest : public PlanFixture {
protected:
    PlanGridTest() {
        AddDays(TDateTime::FromDate(2025, 6, 7), 3, 8);
        AddCourts(2);
        T.Settings.CourtAvailability = 1;
        Draw = AddElimination(AddEvent(QStringLiteral("Men's Singles")), 8);
        Grid.resize(320, 140);
        // The tournament, the match and the limit per day are given while init planning is on; it
        // is switched off last, so each test starts with it off.
        Grid.PlanEngine.SetInitPlanning(true);
        Grid.SetTournament(&T);
        Grid.PlanEngine.SetMatch(Node(Draw, 2001));
        Grid.SetMaxMatchesPerDay(0);
        Grid.PlanEngine.SetInitPlanning(false);
    }
    // Takes day and slot from zero and skips the header row and column, so day 0, slot 4 is
    // Cells(5, 1). The cell is updated first, so the colour follows engine state changed just
    // before, without a repaint.
    QColor ColourOf(int day, int slot) {
        TOrvaneGridCell* cell = Grid.Cells(slot + 1, day + 1);
        Grid.UpdateCellInformation(cell);
        return cell->Color;
    }

    TDraw* Draw = nullptr;
    // Holds a pointer to the fixture's tournament; as a member of the derived class it is
    // destroyed before that tournament.
    TPlanGrid Grid;
};

// Row 0 and column 0 are headers, so three days give four rows and eight slots nine columns.
TEST_F(PlanGridTest, LayoutOfThreeDaysOfEightSlots) {
    EXPECT_EQ(Grid.Rows(), 4);
    EXPECT_EQ(Grid.Columns(), 9);
    EXPECT_GE(Grid.ColWidth(0), 100);
    // Every day's date fits its header cell whole.
    for (TTournamentDay* day : T.TournamentDays())
        EXPECT_LT(Grid.fontMetrics().horizontalAdvance(QStringLiteral(" ") + DayDateText(day->Date())), Grid.ColWidth(0));
    EXPECT_EQ(Grid.RowHeight(0), 55);
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(Grid.ColWidth(i), 17);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(Grid.RowHeight(i), 17);
    EXPECT_EQ(Grid.Cells(3, 0)->Items(0)->FontRotation, 2700);
    EXPECT_EQ(Grid.Cells(3, 2)->Items(0)->HorizontalAlignment, haCenter);
    EXPECT_EQ(Grid.Cells(3, 2)->Items(0)->FontSize, 7);
    EXPECT_TRUE(Grid.Cells(0, 2)->FrameRight);
    // Column 3 stands for slot 2, because of the header column; its text is read after this
    // update.
    Grid.UpdateCellInformation(Grid.Cells(3, 0));
    EXPECT_EQ(Grid.Cells(3, 0)->Items(0)->Text, QStringLiteral(" ") + T.TournamentDays()[0]->TournamentTimes()[2]->AsString());
}

TEST_F(PlanGridTest, ColoursOfTheEngineStatesWithTheLaterWinning) {
    TPlanEngine& e = Grid.PlanEngine;
    e.InitAvailability();
    // The day picks the entry and the slot the bit in it; a set bit marks the slot as unavailable.
    auto set = [](std::vector<TAvailabilityBits>& s, int day, int slot) { SetAvailabilityBit(s[std::size_t(day)], slot); };
    set(e.RestAvailability, 0, 1);
    set(e.SinglesDoublesAvailability, 0, 2);
    set(e.RestAvailability, 0, 3);
    set(e.PlayerAvailability, 0, 3);
    set(e.CourtAvailability, 0, 4);
    set(e.PlayerAvailability, 0, 4);
    set(e.CourtAvailability, 0, 5);
    set(e.MatchAvailability, 1, 2);
    set(e.MatchAvailability, 1, 3);
    // These points are {slot, day}, the reverse of ColourOf's arguments: {3, 1} is read below as
    // ColourOf(1, 3).
    e.MatchCurrentXY = {3, 1};
    e.MatchBeforeXY = {0, 0};
    e.MatchAfterXY = {6, 2};
    e.StartDateXY = {-1, -1};
    EXPECT_EQ(ColourOf(0, 1), Grid.ColorRestPeriod);
    EXPECT_EQ(ColourOf(0, 2), grid::FromBGR(0x80FFFF));
    EXPECT_EQ(ColourOf(0, 3), Grid.ColorPlayerNotAvailable);
    EXPECT_EQ(ColourOf(0, 4), Grid.ColorCourtsBusy);
    // Reads the cell as ColourOf(0, 4) just left it, so this check must follow that call.
    EXPECT_TRUE(Grid.Cells(5, 1)->ShowBottomRightColor) << "players away as well: a triangle";
    EXPECT_EQ(Grid.Cells(5, 1)->BottomRightColor, Grid.ColorPlayerNotAvailable);
    EXPECT_EQ(ColourOf(0, 5), Grid.ColorCourtsBusy);
    EXPECT_FALSE(Grid.Cells(6, 1)->ShowBottomRightColor);
    EXPECT_EQ(ColourOf(1, 2), Grid.ColorPlayerNotAvailable);
    EXPECT_EQ(ColourOf(1, 3), Grid.ColorCurrentSchedule) << "current schedule beats the match set";
    EXPECT_EQ(ColourOf(0, 0), Grid.ColorPreviousMatch);
    EXPECT_EQ(ColourOf(2, 6), Grid.ColorPreviousMatch);
    // Slot 7 comes after the next match at slot 6 and has its colour too.
    EXPECT_EQ(ColourOf(2, 7), Grid.ColorPreviousMatch);
    EXPECT_EQ(ColourOf(1, 6), grid::clWhite);
    // The end is day 2, slot 0, so slot 1 of that day falls past it; forced planning lifts that
    // colour.
    e.EndDateXY = {0, 2};
    EXPECT_EQ(ColourOf(2, 1), grid::clFuchsia);
    e.SetForcePlanning(true);
    EXPECT_EQ(ColourOf(2, 1), grid::clWhite);
    e.SetForcePlanning(false);
    // A slot without courts for planning turns black.
    for (TCourt* c : Courts) {
        // Each court gets day 1 filled completely, so a slot that was white above has no court
        // left once the availability is built again.
        TAvailability* a = T.Availabilities().Add();
        a->SetDate(T.TournamentDays()[1]->Date());
        FillAvailabilityBits(a->AvailabilityBits);
        c->Availability().Add(a);
    }
    e.InitAvailability();
    EXPECT_EQ(ColourOf(1, 6), clBlack);
}

TEST_F(PlanGridTest, HeaderClicksChooseADayAloneOrTheFirstDay) {
    Grid.show();
    int changes = 0;
    Grid.FOnChange = [&] { ++changes; };
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Grid.CellRect(0, 2).center());
    EXPECT_EQ(Grid.Row(), 2);
    EXPECT_EQ(Grid.Col(), 0);
    EXPECT_TRUE(Grid.PlanningValid());
    // A day header gives the bare date, with no time of day.
    EXPECT_EQ(Grid.PlanEngine.SelectedTime(), T.TournamentDays()[1]->Date());
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Grid.CellRect(4, 0).center());
    EXPECT_EQ(Grid.Row(), 1) << "a slot header selects that slot on the first day";
    EXPECT_EQ(Grid.Col(), 4);
    // Called for its effect on the engine, whose selection is read next; column 4 becomes slot 3.
    Grid.PlanningValid();
    EXPECT_EQ(Grid.PlanEngine.Selection, (TSlotPoint{3, 0}));
    EXPECT_EQ(changes, 2);
}

TEST_F(PlanGridTest, FirstAvailableTimeSelectsItsCellWithOneChange) {
    Node(Draw, 3001)->SetPlayTime(At(1, 4));
    Node(Draw, 3002)->SetPlayTime(At(0, 0));
    // The constructor set this match before its two feeding matches had times, so it is set again.
    // The later one is on day 1 at slot 4, which makes slot 5, column 6, the first available.
    Grid.PlanEngine.SetMatch(Node(Draw, 2001));
    int changes = 0;
    Grid.FOnChange = [&] { ++changes; };
    ASSERT_TRUE(Grid.GotoFirstAvailableTime());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Grid.Row(), 2);
    EXPECT_EQ(Grid.Col(), 6);
    EXPECT_EQ(Grid.Day(), T.TournamentDays()[1]->Date());
    EXPECT_EQ(Grid.Time(), SlotTime(5));
    EXPECT_TRUE(Grid.PlanningValid());
    Grid.SetCol(2);
    EXPECT_FALSE(Grid.PlanningValid()) << "before the match before";
    Grid.resize(260, 120);
    Grid.show();
    SavePicture(Grid.grab().toImage(), QStringLiteral("plan_grid.png"));
}

}  // namespace
}  // namespace orvane
