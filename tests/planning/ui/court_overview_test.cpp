// The court overview and its balloon offscreen, with pictures under pictures/planning.
#include "plan_dialog_fixture.h"
#include "planning_ui_fixture.h"
#include "planning/ui/court_overview.h"

#include <QPainter>
#include <QTest>
#include <QTimer>

namespace orvane {
namespace {

// Seven courts on a widget four tiles wide make two rows. One court has no name and the last lies
// at another location. CalcSize comes after the resize because the number of rows, and so the
// height, follows from the width.
class CourtOverviewTest : public PlanDialogFixture {
protected:
    CourtOverviewTest() {
        AddDays(TDateTime::FromDate(2025, 6, 1), 1, 8);
        AddCourts(7);
        Courts[3]->SetName(QString());
        TLocation* hall = T.Locations().Add();
        Courts[6]->SetLocation(hall);
        Draw = AddNamedElimination(AddEvent(QStringLiteral("Men's Singles")), 4);
        Overview.SetTournament(&T);
        Overview.resize(4 * 38 + 8, 100);
        Overview.CalcSize();
    }
    TDraw* Draw = nullptr;
    TCourtOverview Overview;
};

TEST_F(CourtOverviewTest, TilesHitTestAndTheBalloonOnlyWithAHintText) {
    // Two rows of tiles: 2 x 40 + 10 = 90 pixels.
    EXPECT_EQ(Overview.height(), 2 * (32 + 8) + 4 + 6);
    Overview.show();
    TMatch* m = Node(Draw, 2001);
    // Times count in days, so 10.0 / 1440 is the ten minutes the balloon must show below.
    m->SetStartTime(TDateTime(Now.Value - 10.0 / 1440));
    Courts[5]->SetMatch(m);
    Overview.SetLocation(Park);
    const QImage picture = Overview.grab().toImage();
    SavePicture(picture, QStringLiteral("court_overview.png"));
    // The point (47, 55) lies in the second column of the second row, which is index 4 + 1 = 5.
    EXPECT_EQ(Overview.ItemAt(QPoint(4 + 38 + 5, 4 + 46 + 5)), Courts[5]);
    EXPECT_EQ(Overview.ItemAt(QPoint(2, 2)), nullptr);

    // Text made of spaces alone must count as no text.
    Overview.OnGetHintText = [](TCourt* court, QString& text) {
        if (court->Match())
            text = QStringLiteral("on court");
        else
            text = QStringLiteral("   ");
    };
    Overview.MouseMoveAt(QPoint(5, 5));
    EXPECT_FALSE(Overview.HintWindow()->isVisible()) << "a blank text: no balloon";
    Overview.MouseMoveAt(QPoint(4 + 38 + 5, 4 + 46 + 5));
    ASSERT_TRUE(Overview.HintWindow()->isVisible());
    EXPECT_EQ(Overview.HintWindow()->S1, QStringLiteral("Men's Singles"));
    EXPECT_EQ(Overview.HintWindow()->S3.right(12), QStringLiteral("(10 minutes)"));
    EXPECT_EQ(Overview.HintWindow()->FCurrAlpha, 254);
    EXPECT_FALSE(Overview.HintWindow()->findChild<QTimer*>()->isActive()) << "the fade-in never runs";
    // The size is read at each call, so every picture fits the balloon's text of that moment.
    const auto balloon = [this] {
        QImage picture(Overview.HintWindow()->HintWidth, Overview.HintWindow()->HintHeight, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        Overview.HintWindow()->PaintTo(p);
        return picture;
    };
    SavePicture(balloon(), QStringLiteral("court_hint_window.png"));
    // Started the day before (the field kept overnight): the balloon names that day.
    Overview.MouseMoveAt(QPoint(300, 90));
    // Changed while the pointer is off the tiles, so that coming back has to build the text anew.
    m->SetStartTime(TDateTime(Now.Value - 1 - 10.0 / 1440));
    Overview.MouseMoveAt(QPoint(4 + 38 + 5, 4 + 46 + 5));
    ASSERT_TRUE(Overview.HintWindow()->isVisible());
    EXPECT_TRUE(Overview.HintWindow()->S3.startsWith(QStringLiteral("Start: ") + DayDateText(m->StartTime()) + QLatin1Char(' ')))
        << Overview.HintWindow()->S3.toStdString();
    SavePicture(balloon(), QStringLiteral("court_hint_window_started_the_day_before.png"));
    // x = 300 lies beyond the widget's 160 pixels, which must both hide the balloon and forget the
    // court.
    Overview.MouseMoveAt(QPoint(300, 90));
    EXPECT_FALSE(Overview.HintWindow()->isVisible());
    EXPECT_EQ(Overview.MouseCourt(), nullptr);
}

}  // namespace
}  // namespace orvane
