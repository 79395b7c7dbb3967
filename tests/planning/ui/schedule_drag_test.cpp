// Moving a row of the schedule per day by dragging it: the insertion line the schedule list draws
// across the item a dragged row of its own is over, and only there, read from the list's picture.
// The offscreen platform runs no drag of its own, so the test sends the drag's events with the data
// the list itself gives its dragged row, and names the drag's source.
#include "plan_dialog_fixture.h"
#include "planning_ui_fixture.h"
#include "planning/ui/schedule_per_day_dialog.h"
#include "planning/schedule_rows.h"
#include "test_support/scripted_messages.h"

#include <QApplication>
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
    TMemoryPlanSettings Settings;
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

}  // namespace
}  // namespace orvane
