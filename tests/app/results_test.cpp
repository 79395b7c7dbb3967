// Results typed into the program's own dialogs on a real tournament file: the match dialog opened
// from the draw view, the score typed into its score control, the winner carried along the draw into
// the view and the match lists, and all of it read back after the file is opened again; the entry of
// an empty position chosen in "Select Entry"; the result that finishes a round robin without a unique
// ranking opening "Adjust Standings" on that draw. Modal dialogs are answered from a timer while they
// run.
#include "app/main/main_window.h"
#include "app/pages/draws_page.h"
#include "app/pages/matches_page.h"
#include "app_fakes.h"
#include "database/data_module.h"
#include "editors/ui/entry_properties_dialog.h"
#include "editors/ui/match_properties_dialog.h"
#include "editors/ui/select_dialogs.h"
#include "lists/match_list_model.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "test_support/modal_windows.h"
#include "test_support/tournament_builder.h"
#include "pages_fixture.h"
#include "shell/tournament_file_store.h"
#include "views/draw/orvane_draw.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace orvane;

namespace {

// Two round robins of three lines in the file: "Qualifying Group" in the qualifying stage of
// "Boys U12" (Eagles alone), which "Adjust Standings" lists first, and "Girls Group" (Falcons, Gazelles
// and Hornets) with two of its three matches played so that each team beats the next in turn by 2-1.
// The match left, between the first and the third line, is returned as its planning number.
int AddRoundRobins(const QString& fileName) {
    TTournament t;
    Tdm dm(t);
    test_support::OpenTournamentFileToAdd(dm, fileName);
    test_support::TTournamentBuilder build(t, dm);
    TEvent* boys = t.Events().ItemByName(QStringLiteral("Boys U12"));
    TEvent* girls = t.Events().ItemByName(QStringLiteral("Girls U14"));
    const auto entryOf = [&t](const QString& team) -> TEntry* {
        for (TEntry* e : t.Entries())
            if (e->Player1() && e->Player1()->Name() == team)
                return e;
        return nullptr;
    };
    TDraw* qualifying = build.Draw(boys->Stages().Get(1), QStringLiteral("Qualifying Group"), dtRoundRobin, 3);
    build.Place(qualifying, 1000, entryOf(QStringLiteral("Eagles")));
    TStage* girlsMain = girls->Stages().Get(0);
    TPlayer* hornets = nullptr;
    for (TPlayer* p : t.Teams())
        if (p->Name() == QLatin1String("Hornets"))
            hornets = p;
    build.Entry(hornets, girlsMain);
    TDraw* group = build.Draw(girlsMain, QStringLiteral("Girls Group"), dtRoundRobin, 3);
    const QString order[] = {QStringLiteral("Falcons"), QStringLiteral("Gazelles"), QStringLiteral("Hornets")};
    for (int line = 0; line < 3; ++line)
        build.Place(group, (line + 1) * 1000, entryOf(order[line]));
    int left = 0;
    for (TMatch* m : group->Matches()) {
        if (!m->IsMatch() || !m->Source1() || !m->Source2())
            continue;
        const int home = m->Source1()->Planning() / 1000 - 1, away = m->Source2()->Planning() / 1000 - 1;
        if ((home == 0 && away == 2) || (home == 2 && away == 0)) {
            left = m->Planning();
            continue;
        }
        // The line before beats the one after it.
        const bool homeWins = (away - home + 3) % 3 == 1;
        m->SetScores(1, 1, homeWins ? 2 : 1);
        m->SetScores(1, 2, homeWins ? 1 : 2);
        m->SetWinner(homeWins ? 1 : 2);
        m->ProcessWinner();
        m->Save();
    }
    dm.Close();
    return left;
}

class Results : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override {
        WriteFile(QStringLiteral("results.bkw"), test_support::WritePagesTournamentFile);
        // The program's own dialogs.
        MakeWindow({1100, 700});
        Open();
    }
    TDraw* MainDraw() { return Window->Tournament().Events().ItemByName(QStringLiteral("Boys U12"))->Draws().Get(0); }
    TEntry* EntryOf(const QString& team) {
        for (TEntry* e : Window->Tournament().Entries())
            if (e->Player1() && e->Player1()->Name() == team)
                return e;
        return nullptr;
    }
    // The view of the main draw on the Draws page, with the node selected.
    TOrvaneDraw* ShowInView(TMatch* node) {
        Window->SetActivePage(6);
        Window->SelectEvent(MainDraw()->Event());
        auto* view = qobject_cast<TOrvaneDraw*>(Window->DrawsPage()->CurrentDrawView());
        if (view)
            view->SelectMatch(node);
        return view;
    }
    // The sheet's widget, where the user's keys go.
    QWidget* Sheet() { return Window->DrawsPage()->DrawTabs()->currentWidget(); }
    // What the view's cells of the node show once painted.
    static QStringList Shown(TOrvaneDraw& view, const TMatch* node) {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        QStringList texts;
        for (const auto& row : view.OrvaneTableRows())
            for (const auto& cell : row->OrvaneTableCells())
                if (cell->Data == node) {
                    view.UpdateCellInformation(&*cell, &painter);
                    for (const auto& item : cell->Items())
                        if (!item->Text.isEmpty())
                            texts << item->Text;
                }
        return texts;
    }
    // Runs trigger and answer on the dialog of type T it opens, which answer is to close; any other window
    // that comes up (a message box on the way, say) fails the test with its caption.
    template <class T> void Answered(const std::function<void()>& trigger, const std::function<void(T&)>& answer) {
        EXPECT_TRUE(test_support::OnlyModal<T>(trigger, [&answer](T& dialog) {
            answer(dialog);
            EXPECT_FALSE(dialog.isVisible()) << "the dialog stayed open";
        }));
    }
};

TEST_F(Results, AScoreTypedInTheMatchDialogAdvancesTheWinnerInTheViewAndTheListsAndIsThereAfterReopening) {
    TMatch* semi = MainDraw()->MatchByPlanning(2002);  // Cobras against Dynamo Kids, scheduled
    ASSERT_NE(semi, nullptr);
    TOrvaneDraw* view = ShowInView(semi);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->SelectedMatch(), semi);
    EXPECT_FALSE(Shown(*view, semi).contains(QStringLiteral("Cobras")));

    bool winnerFollowed = false;
    // Enter on a match of the view opens its dialog.
    Answered<editors::TfrmMatchProperties>([this] {
        Sheet()->setFocus();
        QTest::keyClick(Sheet(), Qt::Key_Return);
    }, [&](editors::TfrmMatchProperties& d) {
        EXPECT_EQ(d.Match(), semi);
        editors::TScoreEditBox* box = d.ScoreEditBox1;
        const int w = box->width() - 4, h = box->height() - 4;
        const int x = 2 + w - box->Entry().NumSets() * box->SetSize() + box->SetSize() / 2;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, 2 + h / 4));
        QTest::keyClicks(box->EditBox(), "2-1");
        winnerFollowed = d.rgTeam1->isChecked();
        test_support::SaveScreenshot(d, QStringLiteral("results-match-dialog"));
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    EXPECT_TRUE(winnerFollowed);

    EXPECT_EQ(semi->Winner(), 1);
    EXPECT_EQ(semi->Entry(), EntryOf(QStringLiteral("Cobras")));
    const QStringList shown = Shown(*view, semi);
    EXPECT_TRUE(shown.contains(QStringLiteral("Cobras"))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.join(QLatin1Char(' ')).contains(QStringLiteral("2-1"))) << shown.join(QLatin1Char('|')).toStdString();
    // The match went from the scheduled list to the finished one.
    TMatchesPage* matches = Window->MatchesPage();
    EXPECT_LT(matches->Model(0).RowOf(semi), 0);
    EXPECT_GE(matches->Model(2).RowOf(semi), 0);
    EXPECT_EQ(Window->MatchTabs()->tabText(2), QStringLiteral("Finished - 2"));
    test_support::SaveScreenshot(*Window, QStringLiteral("results-draw-after-score"));

    Reopen();
    semi = MainDraw()->MatchByPlanning(2002);
    EXPECT_EQ(semi->Winner(), 1);
    EXPECT_EQ(semi->GetScores(1, 1), 2);
    EXPECT_EQ(semi->GetScores(1, 2), 1);
    EXPECT_EQ(semi->Entry(), EntryOf(QStringLiteral("Cobras")));
    view = ShowInView(semi);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(*view, semi).contains(QStringLiteral("Cobras")));
    EXPECT_GE(Window->MatchesPage()->Model(2).RowOf(semi), 0);
    EXPECT_EQ(Window->MatchTabs()->tabText(2), QStringLiteral("Finished - 2"));
}

TEST_F(Results, AnEmptyPositionTakesAnEntryOfAnotherStageChosenInSelectEntry) {
    TMatch* line = MainDraw()->MatchByPlanning(3004);  // Dynamo Kids
    TOrvaneDraw* view = ShowInView(line);
    ASSERT_NE(view, nullptr);
    view->DeleteEntry();
    ASSERT_EQ(line->Entry(), nullptr);

    QStringList offered, fromAll;
    Answered<editors::TfrmSelectEntry>([this] {
        Sheet()->setFocus();
        QTest::keyClick(Sheet(), Qt::Key_Return);
    }, [&](editors::TfrmSelectEntry& d) {
        for (int i = 0; i < d.lvEntries->topLevelItemCount(); ++i)
            offered << d.lvEntries->topLevelItem(i)->text(0);
        for (int i = 0; i < d.lvAllEntries->topLevelItemCount(); ++i)
            fromAll << d.lvAllEntries->topLevelItem(i)->text(0);
        d.PageControl->setCurrentIndex(1);
        d.lvAllEntries->setCurrentItem(d.lvAllEntries->topLevelItem(0));
        test_support::SaveScreenshot(d, QStringLiteral("results-select-entry"));
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    // The stage's unplaced entry, and the qualifying stage's one from all entries.
    EXPECT_EQ(offered, QStringList{QStringLiteral("Dynamo Kids")});
    ASSERT_EQ(fromAll.size(), 1);
    EXPECT_TRUE(fromAll.front().contains(QStringLiteral("Eagles"))) << fromAll.front().toStdString();
    EXPECT_EQ(line->Entry(), EntryOf(QStringLiteral("Eagles")));
    EXPECT_TRUE(Shown(*view, line).contains(QStringLiteral("Eagles")));

    Reopen();
    line = MainDraw()->MatchByPlanning(3004);
    EXPECT_EQ(line->Entry(), EntryOf(QStringLiteral("Eagles")));
    // Eagles now has an entry in the main stage too.
    EXPECT_NE(EntryOf(QStringLiteral("Eagles"))->StageEntries().FindStage(MainDraw()->Stage()), nullptr);
}

TEST_F(Results, TheDrawViewsEntryCommandsOpenTheEntryDialogOnTheLinesEntry) {
    TMatch* line = MainDraw()->MatchByPlanning(3002);  // Blue Lions
    TOrvaneDraw* view = ShowInView(line);
    ASSERT_NE(view, nullptr);
    const std::pair<const char*, void (TOrvaneDraw::*)()> commands[] = {
        {"entry", &TOrvaneDraw::EntryProperties}, {"stage entry", &TOrvaneDraw::StageEntryProperties}};
    for (const auto& [name, command] : commands) {
        TEntry* shown = nullptr;
        TStageEntry* shownStageEntry = nullptr;
        Answered<editors::TfrmEntryProperties>([view, command = command] { (view->*command)(); }, [&](editors::TfrmEntryProperties& d) {
            shown = d.Entry();
            shownStageEntry = d.StageEntry();
            QTest::mouseClick(d.btnCancel, Qt::LeftButton);
        });
        EXPECT_EQ(shown, EntryOf(QStringLiteral("Blue Lions"))) << name;
        if (command == &TOrvaneDraw::StageEntryProperties) {
            EXPECT_EQ(shownStageEntry, shown ? shown->StageEntries().FindStage(MainDraw()->Stage()) : nullptr);
        }
    }
}

// The last result of a round robin whose teams each won one match 2-1 leaves the ranking tied; Yes to
// "manually adjust" opens "Adjust Standings" on that draw, not on the first of the list.
TEST_F(Results, AResultThatFinishesARoundRobinWithATiedRankingOpensTheStandingsOnThatDraw) {
    Window->CloseTournament();
    const int left = AddRoundRobins(FileName);
    Window->OpenFile(FileName);
    ASSERT_TRUE(Window->Tournament().Active()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    TDraw* group = Window->Tournament().Events().ItemByName(QStringLiteral("Girls U14"))->Draws().Get(0);
    ASSERT_EQ(group->Name(), QStringLiteral("Girls Group"));
    TMatch* last = group->MatchByPlanning(left);
    ASSERT_NE(last, nullptr);
    ASSERT_FALSE(group->Ready());
    // Hornets (line 3) beat Falcons (line 1) to close the circle.
    const bool hornetsHome = last->Source1()->Planning() == 3000;
    Dialogs.Answer = true;

    QStringList standingsDraws;
    QString selected;
    bool typed = false;
    // Enter on the match in the draw view opens its dialog.
    Window->SetActivePage(6);
    Window->SelectEvent(group->Event());
    auto* view = qobject_cast<TOrvaneDraw*>(Window->DrawsPage()->CurrentDrawView());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Draw(), group);
    ASSERT_TRUE(view->SelectMatch(last));
    const QStringList shown = test_support::ModalWindowsWhile([this] {
        Sheet()->setFocus();
        QTest::keyClick(Sheet(), Qt::Key_Return);
    }, [&](QWidget& modal) {
        if (auto* d = dynamic_cast<editors::TfrmMatchProperties*>(&modal); d && !typed) {
            typed = true;
            editors::TScoreEditBox* box = d->ScoreEditBox1;
            const int w = box->width() - 4, h = box->height() - 4;
            const int x = 2 + w - box->Entry().NumSets() * box->SetSize() + box->SetSize() / 2;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, 2 + h / 4));
            QTest::keyClicks(box->EditBox(), hornetsHome ? "2-1" : "1-2");
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        } else if (modal.objectName() == QLatin1String("frmStandings")) {
            auto* draws = modal.findChildren<QTreeWidget*>().value(0);
            for (int i = 0; draws && i < draws->topLevelItemCount(); ++i)
                standingsDraws << draws->topLevelItem(i)->text(0);
            if (draws && draws->currentItem())
                selected = draws->currentItem()->text(0);
            test_support::SaveScreenshot(modal, QStringLiteral("results-standings-after-finished-round-robin"));
        }
    });

    // The match's dialog, then the standings.
    EXPECT_EQ(shown.size(), 2) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(typed);
    EXPECT_EQ(last->Winner(), hornetsHome ? 1 : 2);
    EXPECT_TRUE(group->Ready());
    EXPECT_FALSE(group->IsRankingUnique());
    EXPECT_EQ(Dialogs.Questions,
              QStringList{QStringLiteral(
                  "This draw is finished. The final ranking is not unique.\r\nWould you like to manually adjust?")});
    ASSERT_EQ(standingsDraws.size(), 2) << standingsDraws.join(QLatin1Char('|')).toStdString();
    EXPECT_NE(standingsDraws.front(), group->DrawName());
    EXPECT_EQ(selected, group->DrawName());
}

}  // namespace
