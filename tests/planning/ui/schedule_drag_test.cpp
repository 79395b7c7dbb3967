// Moving a row of the schedule per day by dragging it: the insertion line the schedule list draws
// across the item a dragged row of its own is over, and only there, read from the list's picture.
// The offscreen platform runs no drag of its own, so the test sends the drag's events with the data
// the list itself gives its dragged row, and names the drag's source.
#include "plan_dialog_fixture.h"
#include "planning_ui_fixture.h"
#include "planning/ui/schedule_per_day_dialog.h"
#include "planning/round_planner.h"
#include "planning/schedule_rows.h"
#include "schedule_invariants.h"
#include "schedule_per_day_driver.h"
#include "test_support/scripted_messages.h"
#include "test_support/memory_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidget>

#include <memory>

namespace orvane {
namespace {

class ScheduleDrag : public PlanDialogFixture {
protected:
    ScheduleDrag() {
        AddDays(TDateTime::FromDate(2025, 6, 7), 1, 8);
        AddCourts(2);
        Hall = T.Locations().Add();
        Hall->SetName(QStringLiteral("Hall"));
        Draw = AddNamedElimination(AddEvent(QStringLiteral("MS")), 8);
    }

    // The drag's data as the list writes it for the item.
    static std::unique_ptr<QMimeData> DragData(TScheduleTree& list, QTreeWidgetItem* item) {
        QAbstractItemModel* model = list.model();
        const QModelIndexList found = model->match(model->index(0, 0), Qt::UserRole, item->data(0, Qt::UserRole), 1,
                                                   Qt::MatchExactly | Qt::MatchRecursive);
        return std::unique_ptr<QMimeData>(found.isEmpty() ? nullptr : model->mimeData(found));
    }

    // The whole drag of the list's item onto another of its items, with the events the list gets.
    static void DragOnto(TScheduleTree& list, QTreeWidgetItem* item, QTreeWidgetItem* onto) {
        list.FDragSource = [&list](const QDropEvent*) { return &list; };
        list.setCurrentItem(item);
        const std::unique_ptr<QMimeData> data = DragData(list, item);
        ASSERT_NE(data, nullptr);
        QWidget* viewport = list.viewport();
        const QPoint at = list.visualItemRect(onto).center();
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        ASSERT_TRUE(move.isAccepted());
        QDropEvent drop(QPointF(at), Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        list.FDragSource = nullptr;
    }

    // Whether the whole rectangle shows in the colour.
    static bool AllOf(const QImage& shown, const QRect& r, const QColor& colour) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shown.pixelColor(x, y) != colour)
                    return false;
        return true;
    }

    TLocation* Hall = nullptr;
    TDraw* Draw = nullptr;
    test_support::TMemorySettings Settings;
    test_support::TScriptedMessages Said;
};

TEST_F(ScheduleDrag, ADraggedRowMarksTheTopOfTheItemItIsOverAndNothingElse) {
    TfrmPlanMultiRound d(T, Settings, nullptr, Said.Sink);
    TfrmPlanMultiRound* dialog = &d;
    d.DropRound(d.RoundItem(Node(Draw, 3001)), d.LocationGroup(Park)->child(0));
    ASSERT_EQ(d.Schedule.Rows().Count(), 1);
    d.DropRound(d.RoundItem(Node(Draw, 2001)), d.RowItem(d.Schedule.Rows()[0]));
    ASSERT_EQ(d.Schedule.Rows().Count(), 2);
    d.resize(1000, 500);
    d.show();
    QApplication::processEvents();

    TScheduleTree* list = d.lvTournamentSchedule;
    QObject* source = nullptr;
    list->FDragSource = [&source](const QDropEvent*) { return source; };
    QTreeWidgetItem* dragged = d.RowItem(d.Schedule.Rows()[0]);
    QTreeWidgetItem* other = d.RowItem(d.Schedule.Rows()[1]);
    QTreeWidgetItem* hallPlaceholder = d.LocationGroup(Hall)->child(0);
    ASSERT_NE(dragged, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(hallPlaceholder, nullptr);
    list->setCurrentItem(dragged);
    const std::unique_ptr<QMimeData> data = DragData(*list, dragged);
    ASSERT_NE(data, nullptr);
    QWidget* viewport = list->viewport();
    const QColor line = list->palette().color(QPalette::Text);

    struct TCase {
        const char* Name;
        QObject* Source;
        QTreeWidgetItem* Over;
        bool Marked;
    };
    const TCase cases[] = {
        {"a row over another row", list, other, true},
        {"a row over another location's placeholder", list, hallPlaceholder, true},
        {"a row over a location's header", list, d.LocationGroup(Hall), false},
        {"a row over itself", list, dragged, false},
        {"a round over a row", d.lvRound, other, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        source = c.Source;
        // The row as far as the list shows it.
        const QRect item = list->visualItemRect(c.Over) & viewport->rect();
        const QPoint at = item.center();
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        EXPECT_TRUE(move.isAccepted()) << "both sources may be dropped here";
        const QRect expected(item.left(), item.top() + 1, item.width() - 1, 2);
        EXPECT_EQ(list->InsertionMark(), c.Marked ? expected : QRect());
        const QImage shown = viewport->grab().toImage();
        EXPECT_EQ(AllOf(shown, expected, line), c.Marked) << "the line across the top";
        // Not wider than 2 pixels, and not up to the right edge.
        EXPECT_FALSE(AllOf(shown, QRect(item.left(), item.top() + 3, item.width() - 1, 1), line));
        EXPECT_FALSE(AllOf(shown, QRect(item.right(), item.top() + 1, 1, 2), line));
        if (c.Marked && c.Over == other)
            SavePicture(dialog->grab().toImage(), QStringLiteral("schedule_per_day_insertion_line.png"));
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
        EXPECT_EQ(list->InsertionMark(), QRect()) << "gone when the drag leaves";
        EXPECT_FALSE(AllOf(viewport->grab().toImage(), expected, line));
    }

    // The drop takes the line away and moves the row where it showed.
    source = list;
    const QPoint at = list->visualItemRect(other).center();
    QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    ASSERT_FALSE(list->InsertionMark().isEmpty());
    QDropEvent drop(QPointF(at), Qt::MoveAction | Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    EXPECT_EQ(list->InsertionMark(), QRect());
    ASSERT_EQ(d.Schedule.Rows().Count(), 2);
    EXPECT_EQ(d.Schedule.Rows()[0]->Match()->RoundName(), Node(Draw, 2001)->RoundName());
    EXPECT_TRUE(Said.Script.Messages.isEmpty()) << Said.Script.Messages.join(QLatin1Char('|')).toStdString();
    d.reject();
}

// A round's row dragged from one location's list to another's takes the round's count with it, and
// Schedule without assigning fields puts the round's matches at the new location: none keeps a field
// of the old one, and the new location never holds more of them at a time than it has fields.
TEST_F(ScheduleDrag, ARowDraggedToAnotherLocationTakesItsMatchesThereWithoutTheOldFields) {
    TLocation* south = T.Locations().Add();
    south->SetName(QStringLiteral("South"));
    for (int c = 1; c <= 2; ++c) {
        TCourt* court = T.Courts().Add();
        court->SetID(100 + c);
        court->SetName(QStringLiteral("South %1").arg(c));
        court->SetLocation(south);
        court->SetSortOrder(c);
    }
    // The first round planned at the park on its two fields: two matches at 08:00, two at 08:30.
    const TMatchList round = FirstRound(Draw, 8);
    {
        TRoundPlanner planner(T);
        planner.Options.RestTime = 60;
        planner.Options.MaxMatchesPerDay = 0;
        planner.Options.SkipByes = false;
        planner.StartDay = T.TournamentDays()[0];
        planner.StartTime = T.TournamentDays()[0]->TournamentTimes()[0];
        planner.StartCourts = Courts;
        planner.StartCourtIndex = 0;
        planner.SetMatchList(round);
        planner.PlanRound();
        ASSERT_EQ(planner.Failures, 0) << planner.ResultText().toStdString();
        planner.Commit(nullptr);
    }
    for (TMatch* m : round)
        ASSERT_TRUE(m->Court() && m->Court()->Location() == Park) << MatchText(m);

    TfrmPlanMultiRound d(T, Settings, nullptr, Said.Sink);
    d.DropRound(d.RoundItem(Node(Draw, 3001)), d.LocationGroup(Park));
    ASSERT_EQ(d.Schedule.Rows().Count(), 1);
    EXPECT_EQ(d.LocationGroup(Park)->text(0), QStringLiteral("Park (4/16)"));
    EXPECT_EQ(d.LocationGroup(south)->text(0), QStringLiteral("South (0/16)"));
    d.resize(1000, 500);
    d.show();
    QApplication::processEvents();
    DragOnto(*d.lvTournamentSchedule, d.RowItem(d.Schedule.Rows()[0]), d.LocationGroup(south)->child(0));
    ASSERT_EQ(d.Schedule.Rows().Count(), 1);
    EXPECT_EQ(d.Schedule.Rows()[0]->Location(), south);
    EXPECT_EQ(d.LocationGroup(Park)->text(0), QStringLiteral("Park (0/16)")) << "the park counts no match of the row";
    EXPECT_EQ(d.LocationGroup(south)->text(0), QStringLiteral("South (4/16)"));

    ScheduleInDialog(d, [](TfrmGenerateTournamentSchedule& g) {
        g.cbCourt->setCurrentIndex(g.cbCourt->findText(QStringLiteral("No")));
    });
    EXPECT_TRUE(Said.Script.Messages.isEmpty()) << Said.Script.Messages.join(QLatin1Char('|')).toStdString();
    for (TMatch* m : round) {
        EXPECT_FALSE(m->PlayTime().IsZero()) << MatchText(m);
        EXPECT_EQ(m->CalcLocation(), south) << MatchText(m);
        EXPECT_EQ(m->Court(), nullptr) << MatchText(m) << " keeps a field of the park";
    }
    EXPECT_EQ(ScheduleFaults(T, {60, 0, 0}), std::vector<std::string>()) << "no location holds more than its fields";
    SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_row_dragged_to_south.png"));
    d.reject();
}

}  // namespace
}  // namespace orvane
