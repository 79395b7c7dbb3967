// The draw views in their windows, offscreen: keys and clicks move along the bracket and run the
// commands, the sheets follow a draw that is loaded again, and a picture of one view of every draw
// type goes to pictures/views under the build folder.
#include "views_ui/draw_sheets_widget.h"
#include "views_ui/orvane_table_widget.h"

#include "draw/draw_view_fixture.h"
#include "table_fixture.h"

#include "model/core/tournament_log.h"

#include <QPainter>

#include <algorithm>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using ST = TOrvaneDrawSubType;
using test::TViewDrawSpec;

class DrawViewWidget : public test::DrawViewFixture {
protected:
    // A window over the draw's first view, shown and exposed.
    std::unique_ptr<TOrvaneTableWidget> Window(TOrvaneDraw& view, QSize size = {700, 500}) {
        auto w = std::make_unique<TOrvaneTableWidget>(static_cast<TCustomOrvaneTable*>(&view));
        w->resize(size);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    // Names on every first-round line and a few results, so that the pictures show a draw in play.
    void Fill(TDraw& d) {
        int n = 0;
        for (TMatch* m : d.Matches())
            if (!m->Source1() && m->Planning() < 100000 && n < d.DrawSize())
                m->SetEntry(NewEntry(QStringLiteral("Player %1").arg(++n)));
    }
};

TEST_F(DrawViewWidget, ArrowKeysFollowTheBracket) {
    TDraw& d = MakeDraw({1, 8});
    auto views = Views(d);
    auto w = Window(*views[0]);
    TOrvaneDraw& v = *views[0];
    ASSERT_EQ(v.SelectedMatch(), d.MatchByPlanning(4001));
    QTest::keyClick(w.get(), Qt::Key_Left);
    EXPECT_EQ(v.SelectedMatch(), d.MatchByPlanning(4001));
    QTest::keyClick(w.get(), Qt::Key_Right);
    EXPECT_EQ(v.SelectedMatch(), d.MatchByPlanning(3001));
    QTest::keyClick(w.get(), Qt::Key_Right);
    EXPECT_EQ(v.SelectedMatch(), d.MatchByPlanning(2001));
    QTest::keyClick(w.get(), Qt::Key_Left);
    EXPECT_EQ(v.SelectedMatch(), d.MatchByPlanning(3001));
}

TEST_F(DrawViewWidget, ClickSelectsANodeAndDeleteAsksBeforeRemovingTheEntry) {
    TDraw& d = MakeDraw({1, 8});
    TEntry* bea = NewEntry(QStringLiteral("Bea"));
    TMatch* line = d.MatchByPlanning(4003);
    line->SetEntry(bea);
    auto views = Views(d);
    TOrvaneDraw& v = *views[0];
    auto w = Window(v);
    int logs = 0;
    FTournament.FOnSaveTournamentLog = [&](int, int, const QString& log, int) { logs += log.count(QStringLiteral("\r\n")); };
    const QRect r = v.CellRect(6, Cell(v, 1, 6)->Col());  // 4003's line
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(v.SelectedMatch(), line);
    // A click on a cell without a node leaves the cursor.
    QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, v.CellRect(0, 0).center());
    ASSERT_EQ(v.SelectedMatch(), line);
    FSink.Answer = false;
    QTest::keyClick(w.get(), Qt::Key_Delete);
    EXPECT_EQ(line->Entry(), bea);
    EXPECT_EQ(logs, 0);
    FSink.Answer = true;
    QTest::keyClick(w.get(), Qt::Key_Delete);
    EXPECT_EQ(line->Entry(), nullptr);
    EXPECT_EQ(logs, 6);
    EXPECT_EQ(FSink.Questions.size(), 2);
}

TEST_F(DrawViewWidget, SheetsFollowADrawLoadedAgain) {
    TDraw& d = MakeDraw({.Type = 1, .Size = 16, .Consolation = 1});
    TDrawViewSet set;
    set.Build(d);
    TDrawSheetsWidget sheets(set);
    sheets.resize(700, 500);
    sheets.ShowEvent(FEvent);
    ASSERT_EQ(sheets.count(), 2);
    EXPECT_EQ(sheets.tabText(0), d.Name());
    EXPECT_EQ(sheets.tabText(1), d.Name() + QStringLiteral(" - Consolation"));
    sheets.setCurrentIndex(1);
    sheets.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheets));
    d.SetConsolation(0);
    set.Build(d);
    ASSERT_EQ(sheets.count(), 1);
    // The sheet shows the view made anew (an address compared with the freed view's says nothing:
    // the allocator may give the new view the same one).
    ASSERT_EQ(set.Views(&d).size(), 1u);
    EXPECT_EQ(sheets.View(0), set.Views(&d)[0]);
    EXPECT_EQ(sheets.CurrentView(), set.Views(&d)[0]);
    ASSERT_EQ(sheets.CurrentView()->SelectedMatch()->Planning(), 5001);
    QTest::keyClick(sheets.currentWidget(), Qt::Key_Right);
    EXPECT_EQ(sheets.CurrentView()->SelectedMatch()->Planning(), 4001);
    ASSERT_TRUE(sheets.grab().save(testing::PictureDir() + QStringLiteral("draw_sheets.png")));
    // A window whose view is freed goes blank instead of reaching the freed view.
    auto lone = MakeDrawViews(d, {});
    auto w = Window(*lone[0]);
    lone.clear();
    EXPECT_EQ(w->Table(), nullptr);
    QTest::keyClick(w.get(), Qt::Key_Down);
    w->repaint();
}

TEST_F(DrawViewWidget, PicturesOfEveryDrawType) {
    FTournament.Settings.ShowSeedsBold = true;
    const struct {
        const char* File;
        TViewDrawSpec Spec;
        ST Sub;
    } cases[] = {
        {"draw_view_elimination_16.png", {1, 16}, ST::odMain},
        {"draw_view_elimination_16_consolation.png", {.Type = 1, .Size = 16, .Consolation = 1}, ST::odConsolation},
        {"draw_view_triple_plate_32_special_plate.png", {.Type = 1, .Size = 32, .Consolation = 5}, ST::odSpecialPlate},
        {"draw_view_round_robin_4.png", {2, 4}, ST::odMain},
        {"draw_view_monrad_16.png", {3, 16}, ST::odMain},
        {"draw_view_round_robin_home_away_4.png", {4, 4}, ST::odMain},
        {"draw_view_compass_16.png", {5, 16}, ST::odMain},
        {"draw_view_compass_32_north.png", {5, 32}, ST::odCompassN},
        {"draw_view_qualifying_32_to_8.png", {.Type = 6, .Size = 32, .EndSize = 8}, ST::odMain},
        {"draw_view_matchplay_8.png", {7, 8}, ST::odMain},
        {"draw_view_round_robin_3_times_4.png", {8, 4}, ST::odMain},
        {"draw_view_continuous_16.png", {10, 16}, ST::odMain},
        {"draw_view_continuous_16_consolation.png", {10, 16}, ST::odConsolation},
        {"draw_view_amt_16.png", {11, 16}, ST::odMain},
        {"draw_view_ranking_system_16_5.png", {14, 16}, ST::odMain},
        {"draw_view_swiss_ladder_8.png", {.Type = 17, .Size = 8, .Rounds = 4}, ST::odMain},
        {"draw_view_double_elimination_8.png", {18, 8}, ST::odMain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        TDraw& d = MakeDraw(c.Spec);
        Fill(d);
        auto views = Views(d);
        TOrvaneDraw* view = nullptr;
        for (auto& v : views)
            if (v->DrawSubType() == c.Sub)
                view = v.get();
        ASSERT_NE(view, nullptr);
        EXPECT_GT(view->Rows(), 0);
        auto w = Window(*view, QSize(std::min(view->TotalColWidth() + 30, 1400), std::min(view->TotalRowHeight() + 30, 1200)));
        ASSERT_TRUE(w->grab().save(testing::PictureDir() + QString::fromLatin1(c.File)));
    }
    // The printed header of a draw: the standard one and the two form headers.
    TDraw& d = MakeDraw({1, 8});
    auto views = Views(d);
    for (int type : {0, 1, 2}) {
        views[0]->SetHeaderType(type);
        QImage header(690, 100, QImage::Format_RGB32);
        header.fill(Qt::white);
        QPainter painter(&header);
        views[0]->PaintHeaderToCanvas(painter, 0, 0, 690, 100);
        painter.end();
        ASSERT_TRUE(header.save(testing::PictureDir() + QStringLiteral("draw_view_header_%1.png").arg(type)));
    }
}

}  // namespace
}  // namespace orvane
