// The pop-up menu of a draw view, opened with the right mouse button on a cell of the Draws page: its
// fixed commands and, at its end after a separator, one button per player of the cell under the
// mouse, whose click opens that team's properties. Read from the menu as it shows.
#include "app/main/draw_commands.h"
#include "app/main/main_window.h"
#include "app/pages/draws_page.h"
#include "app_fakes.h"
#include "controls/icon_registry.h"
#include "editors/ui/people/team_properties_dialog.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "pages_fixture.h"
#include "shell/tournament_file_store.h"
#include "test_support/modal_windows.h"
#include "test_support/names_of.h"
#include "views/draw/orvane_draw.h"
#include "views/ui/orvane_table_widget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace orvane;

namespace {

class DrawMenu : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override {
        WriteFile(QStringLiteral("menu.bkw"), test_support::WritePagesTournamentFile);
        MakeWindow({1280, 800});
        Open();
        TDraw* draw = Window->Tournament().Events().ItemByName(QStringLiteral("Boys U12"))->Draws().Get(0);
        Window->SetActivePage(6);
        Window->SelectEvent(draw->Event());
        View = qobject_cast<TOrvaneDraw*>(Window->DrawsPage()->CurrentDrawView());
        ASSERT_NE(View, nullptr);
        QWidget* sheet = Window->DrawsPage()->DrawTabs()->currentWidget();
        Sheet = qobject_cast<TOrvaneTableWidget*>(sheet);
        if (!Sheet && sheet)
            Sheet = sheet->findChild<TOrvaneTableWidget*>();
        ASSERT_NE(Sheet, nullptr);
        QApplication::processEvents();
    }
    TMatch* Node(int planning) const { return View->Draw()->MatchByPlanning(planning); }
    // A point of the sheet's window on the node's cell; (-1, -1) when the node shows nowhere.
    QPoint PointOn(const TMatch* node) const {
        const QWidget* area = Sheet->viewport();
        for (int y = 1; y < area->height(); y += 2)
            for (int x = 1; x < area->width(); x += 2)
                if (const TOrvaneTableCell* cell = View->ItemAt(x, y); cell && cell->Data == node)
                    return {x, y};
        return {-1, -1};
    }

    struct TShownMenu {
        QStringList Items;          // captions, "-" for a separator
        QStringList PlayerButtons;  // the captions after the last separator, with the team picture
        bool PicturesShown = true;
    };
    // Presses the right button on the node's cell and reads the menu as it shows; then act (on the
    // menu, which it closes) or, without act, the menu is closed.
    TShownMenu RightClick(const TMatch* node, const std::function<void(QMenu&)>& act = {}) {
        TShownMenu shown;
        const QPoint at = PointOn(node);
        EXPECT_GE(at.x(), 0) << "the node shows";
        const bool menuShown = test_support::WhilePopupMenu([&] { QTest::mouseClick(Sheet->viewport(), Qt::RightButton, {}, at); }, [&](QMenu& menu) {
            int lastSeparator = -1;
            const QList<QAction*> actions = menu.actions();
            for (int i = 0; i < actions.size(); ++i) {
                shown.Items << (actions[i]->isSeparator() ? QStringLiteral("-") : actions[i]->text());
                if (actions[i]->isSeparator())
                    lastSeparator = i;
            }
            for (int i = lastSeparator + 1; i < actions.size(); ++i)
                if (actions[i]->text() != QLatin1String("Highlight")) {
                    shown.PlayerButtons << actions[i]->text();
                    const QImage team = PictureIcon(TDrawCommands::kTeamPicture).pixmap(16).toImage();
                    shown.PicturesShown = shown.PicturesShown && !team.isNull() &&
                                          actions[i]->icon().pixmap(16).toImage() == team;
                }
            if (act)
                act(menu);
        });
        EXPECT_TRUE(menuShown) << "no menu came up";
        return shown;
    }
    // The players of the entries, as the menu names them.
    static QStringList PlayerNamesOf(std::initializer_list<const TEntry*> entries) {
        std::vector<const TPlayer*> players;
        for (const TEntry* e : entries)
            if (e)
                for (const TPlayer* p : {e->Player1(), e->Player2()})
                    if (p)
                        players.push_back(p);
        return test_support::NamesOf(players, [](const TPlayer* p) { return p->FormatName(); });
    }

    TOrvaneDraw* View = nullptr;
    TOrvaneTableWidget* Sheet = nullptr;
};

// The cell under the mouse chooses the players: a position's own entry; a match without a winner the
// entries of its two sources; a match whose one source is still open only the other's; the fixed
// commands stay as they were, the buttons come last after a separator.
TEST_F(DrawMenu, ThePlayersOfTheCellUnderTheMouseGetButtonsAtTheMenusEnd) {
    TMatch* scheduled = Node(2002);  // Cobras against Dynamo Kids, no winner yet
    TMatch* played = Node(2001);
    TMatch* final = Node(1001);
    ASSERT_NE(scheduled, nullptr);
    ASSERT_EQ(scheduled->Entry(), nullptr);
    ASSERT_NE(played->Entry(), nullptr);
    ASSERT_EQ(final->Entry(), nullptr);
    struct TCase {
        const char* Name;
        const TMatch* Node;
        QStringList Players;
    };
    const TCase cases[] = {
        {"a position", scheduled->Source1(), PlayerNamesOf({scheduled->Source1()->Entry()})},
        {"a match to play", scheduled, PlayerNamesOf({scheduled->Source1()->Entry(), scheduled->Source2()->Entry()})},
        {"a played match", played, PlayerNamesOf({played->Entry()})},
        {"a match with one source open", final, PlayerNamesOf({final->Source1()->Entry(), final->Source2()->Entry()})},
    };
    QStringList fixed;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_FALSE(c.Players.isEmpty());
        const TShownMenu shown = RightClick(c.Node);
        EXPECT_EQ(View->SelectedMatch(), c.Node) << "the cell under the mouse is the selected one";
        EXPECT_EQ(shown.PlayerButtons, c.Players);
        EXPECT_TRUE(shown.PicturesShown);
        ASSERT_GE(shown.Items.size(), c.Players.size() + 1);
        EXPECT_EQ(shown.Items[shown.Items.size() - c.Players.size() - 1], QStringLiteral("-"));
        const QStringList commands = shown.Items.mid(0, shown.Items.size() - c.Players.size() - 1);
        EXPECT_EQ(commands.last(), QStringLiteral("Highlight"));
        if (fixed.isEmpty())
            fixed = commands;
        EXPECT_EQ(commands, fixed) << "the fixed commands do not change with the cell";
    }
}

// A player's button opens the team properties dialog on that team.
TEST_F(DrawMenu, APlayersButtonOpensTheTeamsProperties) {
    TMatch* scheduled = Node(2002);
    TPlayer* second = scheduled->Source2()->Entry()->Player1();
    ASSERT_NE(second, nullptr);
    TPlayer* opened = nullptr;
    const QStringList windows = test_support::ModalWindowsWhile(
        [&] {
            RightClick(scheduled, [&](QMenu& menu) {
                QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
                EXPECT_TRUE(menu.grab().save(QStringLiteral(BKW_SCREENSHOT_DIR "draw-popup-players.png")));
                QAction* button = menu.actions().last();
                ASSERT_EQ(button->text(), second->FormatName());
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(button).center());
            });
        },
        [&](QWidget& window) {
            if (auto* dialog = dynamic_cast<editors::TfrmTeamProperties*>(&window))
                opened = dialog->Team();
        });
    EXPECT_EQ(opened, second);
    EXPECT_EQ(windows.size(), 1) << windows.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
