// The court usage grid, graph and court selection: texts and colours in the three availability
// modes and both usage types, the graph's scale and labels, the grid's selection reaching the graph,
// and the ticked courts of the dialog.
#include "plan_fixture.h"
#include "planning/ui/court_usage.h"
#include "planning/ui/court_usage_graph.h"
#include "planning/ui/select_courts_dialog.h"
#include "planning_ui_fixture.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTest>

namespace orvane {
namespace {

TEST(CourtUsageGraphScale, StepsOfOneTwoAndFive) {
    const struct {
        int highest, maximum, step;
    } cases[] = {{0, 1, 1}, {7, 7, 1}, {10, 10, 1}, {11, 12, 2}, {13, 14, 2}, {20, 20, 2}, {21, 25, 5}, {23, 25, 5}};
    for (const auto& c : cases) {
        const TGraphScale s = GraphScale(c.highest);
        EXPECT_EQ(s.Maximum, c.maximum) << c.highest;
        EXPECT_EQ(s.Step, c.step) << c.highest;
    }
    // 7 on 140 pixels: a line at every unit.
    EXPECT_EQ(GraphValueLines(GraphScale(7), 20.0, 150, 12), (std::vector<int>{7, 6, 5, 4, 3, 2, 1}));
    // Lines closer than a text height are left out.
    EXPECT_EQ(GraphValueLines(GraphScale(7), 5.0, 150, 12), (std::vector<int>{7, 4, 1}));
}

TEST(CourtUsageGraphLabels, WideLabelsWidenAndHideTheirNeighbours) {
    const std::vector<int> x0 = {0, 20, 40, 60}, x1 = {20, 40, 60, 80};
    const std::vector<TGraphLabel> labels = PlaceGraphLabels(x0, x1, {15, 30, 10, 10});
    EXPECT_TRUE(labels[0].Drawn && labels[0].Centred);
    EXPECT_TRUE(labels[1].Drawn);
    EXPECT_FALSE(labels[1].Centred);
    EXPECT_EQ(labels[1].Right, 50);
    EXPECT_FALSE(labels[2].Drawn) << "starts at 40, left of 50";
    EXPECT_TRUE(labels[3].Drawn && labels[3].Centred);
}

class CourtUsageTest : public PlanFixture {
protected:
    CourtUsageTest() {
        AddDays(TDateTime::FromDate(2025, 6, 7), 2, 6);
        AddCourts(3);
        T.Settings.CourtAvailability = 1;
        Draw = AddElimination(AddEvent(QStringLiteral("Men's Singles")), 8);
        // Day 1: 08:00 holds three matches on the three courts, 08:30 one without a court; no court
        // is there at 10:00.
        for (int i = 0; i < 3; ++i) {
            Node(Draw, 3001 + i)->SetPlayTime(At(0, 0));
            Node(Draw, 3001 + i)->SetCourt(Courts[std::size_t(i)]);
        }
        Node(Draw, 3004)->SetPlayTime(At(0, 1));
        for (TCourt* c : Courts) {
            TAvailability* a = T.Availabilities().Add();
            a->SetDate(T.TournamentDays()[0]->Date());
            for (int q = 40; q < 42; ++q)
                SetAvailabilityBit(a->AvailabilityBits, q);
            c->Availability().Add(a);
        }
        Grid.resize(260, 100);
        Grid.SetTournament(&T);
    }
    QString TextOf(int c, int r) {
        TOrvaneGridCell* cell = Grid.Cells(c, r);
        Grid.UpdateCellInformation(cell);
        return cell->Items(0)->Text;
    }
    QColor ColourOf(int c, int r) {
        TOrvaneGridCell* cell = Grid.Cells(c, r);
        Grid.UpdateCellInformation(cell);
        return cell->Color;
    }

    TDraw* Draw = nullptr;
    TCourtUsage Grid;
};

// A finished match used its field all the same: the tournament's field usage counts it, the planning
// dialogs (the courts still to plan on) do not.
TEST_F(CourtUsageTest, FinishedMatchesCountAsUsedWhereTheFieldUsageAsks) {
    Node(Draw, 3001)->SetWinner(1);
    Grid.Recalculate();
    EXPECT_EQ(Grid.UsedCourts, 3);
    Grid.FinishedUsed = true;
    Grid.Recalculate();
    EXPECT_EQ(Grid.UsedCourts, 4);
    EXPECT_EQ(TextOf(0, 0), QStringLiteral(" Capacity: 33\n Used: 4"));
}

TEST_F(CourtUsageTest, LayoutTextsAndColoursOfFreeAndUsedCourts) {
    EXPECT_EQ(Grid.Rows(), 3);
    EXPECT_EQ(Grid.Columns(), 8);
    // The day column holds its labels whole ("Sat 07 Jun 2025"), 85 pixels at the least.
    EXPECT_GE(Grid.ColWidth(0), 85);
    for (int r = 1; r < Grid.Rows(); ++r)
        EXPECT_LE(QFontMetrics(Grid.ItemFont(*Grid.Cells(0, r)->Items(0))).horizontalAdvance(TextOf(0, r)) + 3, Grid.ColWidth(0))
            << TextOf(0, r).toStdString();
    EXPECT_EQ(Grid.ColWidth(1), 24);
    EXPECT_EQ(Grid.ColWidth(2), 17);
    EXPECT_EQ(Grid.RowHeight(0), 50);
    EXPECT_EQ(Grid.Capacity, 3 * 12 - 3);
    EXPECT_EQ(Grid.UsedCourts, 4);
    EXPECT_EQ(TextOf(0, 0), QStringLiteral(" Capacity: 33\n Used: 4"));
    EXPECT_EQ(TextOf(1, 0), QStringLiteral(" Total"));
    EXPECT_EQ(TextOf(2, 0), QStringLiteral(" ") + T.TournamentDays()[0]->TournamentTimes()[0]->AsString());
    const struct {
        int c, r;
        const char* free;
        const char* used;
        QColor colour;
    } cells[] = {
        {2, 1, "0", "3", grid::FromBGR(0xA0FFA0)},  // no court left
        {3, 1, "2", "1", grid::clWhite},
        {6, 1, "", "", grid::FromBGR(0x404040)},    // no court for planning: blank and dark
        {2, 2, "3", "0", grid::clWhite},
        {1, 1, "11", "4", clWindow},            // the day's totals
    };
    for (const auto& c : cells) {
        Grid.SetCourtUsageType(cuFree);
        EXPECT_EQ(TextOf(c.c, c.r), QString::fromLatin1(c.free)) << c.c << "," << c.r;
        EXPECT_EQ(ColourOf(c.c, c.r), c.colour) << c.c << "," << c.r;
        Grid.SetCourtUsageType(cuUsed);
        EXPECT_EQ(TextOf(c.c, c.r), QString::fromLatin1(c.used)) << c.c << "," << c.r;
    }
    EXPECT_EQ(Grid.Cells(6, 1)->Items(0)->FontColor, grid::clWhite);
    // An overbooked slot, then the slot of a match being planned.
    TMatch* final = Node(AddElimination(AddEvent(QStringLiteral("Open Singles")), 2), 1001);
    final->SetPlayTime(At(0, 0));
    final->SetLocation(Park);
    Grid.Recalculate();
    EXPECT_EQ(ColourOf(2, 1), grid::FromBGR(0x8080FF));
    Grid.ScheduledMatches.Add(Node(Draw, 3004));
    EXPECT_EQ(ColourOf(3, 1), grid::FromBGR(0xFF8080));
    Grid.SetCourtUsageType(cuFree);
    Grid.show();
    SavePicture(Grid.grab().toImage(), QStringLiteral("court_usage.png"));
}

// A field taken away at 08:00 while it holds its match: the slot has two fields, both taken, and is
// full, not overbooked; the match on the field away takes none of them.
TEST_F(CourtUsageTest, AFieldTakenAwayWhileItHoldsItsMatchLeavesTheSlotFullNotOverbooked) {
    TakeAway(Courts[0], 0, 8 * 4, 9 * 4);
    Grid.Recalculate();
    Grid.SetCourtUsageType(cuFree);
    EXPECT_EQ(TextOf(2, 1), QStringLiteral("0"));
    EXPECT_EQ(ColourOf(2, 1), grid::FromBGR(0xA0FFA0)) << "no field left, none overbooked";
    Grid.SetCourtUsageType(cuUsed);
    EXPECT_EQ(TextOf(2, 1), QStringLiteral("2"));
    Grid.SetCourtUsageType(cuFree);
    Grid.show();
    SavePicture(Grid.grab().toImage(), QStringLiteral("court_usage_field_taken_away.png"));
}

TEST_F(CourtUsageTest, UnlimitedCourtsShowStars) {
    T.Settings.CourtAvailability = 2;
    Grid.Recalculate();
    EXPECT_EQ(TextOf(0, 0), QStringLiteral(" Capacity: Unlimited\n Used: 4"));
    EXPECT_EQ(TextOf(2, 1), QStringLiteral("*"));
    EXPECT_EQ(TextOf(1, 1), QStringLiteral("*"));
    Grid.SetCourtUsageType(cuUsed);
    EXPECT_EQ(TextOf(2, 1), QStringLiteral("3"));
    EXPECT_EQ(TextOf(1, 1), QStringLiteral("4"));
}

TEST_F(CourtUsageTest, LocationCapacityMode) {
    T.Settings.CourtAvailability = 0;
    for (TTournamentDay* day : T.TournamentDays())
        for (TTournamentTime* slot : day->TournamentTimes())
            slot->SetLocationCapacity(Park, 2);
    Grid.SetLocation(Park);
    EXPECT_EQ(Grid.Capacity, 24);
    EXPECT_EQ(TextOf(2, 1), QStringLiteral("-1"));
    EXPECT_EQ(ColourOf(2, 1), grid::FromBGR(0x8080FF));
    EXPECT_EQ(TextOf(3, 1), QStringLiteral("1"));
}

TEST_F(CourtUsageTest, FirstAvailableTimeAndAFullTournament) {
    int changes = 0;
    Grid.FOnChange = [&] { ++changes; };
    ASSERT_TRUE(Grid.GotoFirstAvailableTime());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Grid.GetTournamentDay(), T.TournamentDays()[0]);
    EXPECT_EQ(Grid.GetTournamentTime(), T.TournamentDays()[0]->TournamentTimes()[1]);
    // Every court away everywhere: nothing to find, and the current cell stays.
    for (TCourt* c : Courts)
        for (TTournamentDay* day : T.TournamentDays()) {
            TAvailability* a = T.Availabilities().Add();
            a->SetDate(day->Date());
            FillAvailabilityBits(a->AvailabilityBits);
            c->Availability().Add(a);
        }
    Grid.Recalculate();
    EXPECT_FALSE(Grid.GotoFirstAvailableTime());
    EXPECT_EQ(Grid.Col(), 3);
    EXPECT_EQ(Grid.Row(), 1);
    EXPECT_EQ(changes, 1);
    Grid.SetCol(1);
    EXPECT_EQ(Grid.GetTournamentTime(), nullptr) << "the totals column is no slot";
    EXPECT_EQ(Grid.GetTournamentDay(), T.TournamentDays()[0]);
}

TEST_F(CourtUsageTest, SelectionReachesTheGraphsDayAndSlot) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* grid = new TCourtUsage(&window);
    auto* graph = new TCourtUsageGraph(&window);
    layout->addWidget(grid);
    layout->addWidget(graph);
    grid->SetTournament(&T);
    graph->SetTournament(&T);
    grid->FOnChange = [&] {
        graph->SetTournamentDay(grid->GetTournamentDay());
        graph->SetTournamentTime(grid->GetTournamentTime());
    };
    window.resize(640, 220);
    window.show();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(4, 1).center());
    EXPECT_EQ(graph->TournamentDay(), T.TournamentDays()[0]);
    EXPECT_EQ(graph->TournamentTime(), T.TournamentDays()[0]->TournamentTimes()[2]);
    const QImage picture = window.grab().toImage();
    SavePicture(picture, QStringLiteral("court_usage_with_graph.png"));
    ASSERT_FALSE(graph->ShadedArea().isNull());
    // The shaded slot is darker than its neighbour to the right.
    const QPoint shaded = graph->mapTo(&window, graph->ShadedArea().center() + QPoint(2, 2));
    const QPoint beside = shaded + QPoint(graph->ShadedArea().width(), 0);
    EXPECT_LT(picture.pixelColor(shaded).lightness(), picture.pixelColor(beside).lightness());
}

TEST_F(CourtUsageTest, SelectCourtsTicksAndReplacesTheList) {
    TfrmSelectCourts dialog(T);
    dialog.CourtList.Add(Courts[1]);
    dialog.show();
    ASSERT_EQ(dialog.lvCourt->count(), 3);
    EXPECT_EQ(dialog.lvCourt->item(0)->text(), Courts[0]->FullName());
    EXPECT_EQ(dialog.lvCourt->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.lvCourt->item(2)->checkState(), Qt::Unchecked);
    SavePicture(dialog.grab().toImage(), QStringLiteral("select_courts.png"));
    dialog.lvCourt->item(2)->setCheckState(Qt::Checked);
    dialog.lvCourt->item(0)->setCheckState(Qt::Checked);
    dialog.Button1Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.CourtList.Count(), 3);
    EXPECT_EQ(dialog.CourtList[0], Courts[0]);
    EXPECT_EQ(dialog.CourtList[2], Courts[2]);
}

}  // namespace
}  // namespace orvane
