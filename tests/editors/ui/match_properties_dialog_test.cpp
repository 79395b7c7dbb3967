/*
 * Tests the match properties dialog against a tournament file: scores are typed with real clicks
 * and keys, the winner buttons are expected to follow, and OK or Apply must store the result or
 * refuse it. Most tests then reopen the file and fetch the match again by its planning number. The
 * cases cover the sides of a reversed match, level scores, walkovers, odd statuses, officials,
 * notes and differences between sports. Questions and errors go to a scripted recorder, so an
 * answer has to be set before the click that asks.
 */
#include "editors/ui/match_properties_dialog.h"
#include "editors/match/match_properties.h"
#include "match_file_fixture.h"
#include "dialog_test_support.h"
#include "test_support/shown_caption.h"

#include "model/core/enumerations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace orvane::editors;

// Adds to the match file the opening of the dialog, the typing of scores and the recorder of
// messages. The file must outlive the dialogs, which work on its tournament T.
class MatchDialog : public MatchFile {
protected:
    // Returns the dialog shown and active. Keyboard focus exists only in an active window, so the
    // focus check and the typing depend on the wait. It is an EXPECT because an ASSERT can not be
    // used in a function that returns a value.
    std::unique_ptr<TfrmMatchProperties> Open(TMatch* m) {
        auto d = std::make_unique<TfrmMatchProperties>(T, true, nullptr, Said.Sink);
        d->SetMatch(m);
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }
    // Clicks into a set's cell of the score control and types there.
    void TypeInto(TfrmMatchProperties& d, int set, int row, const char* keys) {
        // The set columns are counted from the right edge, inside a border of 2 pixels. With a
        // width of 204, 3 sets and a SetSize of 30, w is 200 and set 1 is clicked at 2 + 200 - 90
        // + 15 = 127, set 3 at 187. Row 1 is clicked at a quarter of the height and any other row
        // at three quarters.
        TScoreEditBox* box = d.ScoreEditBox1;
        const int w = box->width() - 4, h = box->height() - 4;
        const int x = 2 + w - (box->Entry().NumSets() - set + 1) * box->SetSize() + box->SetSize() / 2;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, 2 + (row == 1 ? h / 4 : 3 * h / 4)));
        // The keys go to the edit box of the control after the click has chosen the cell. The
        // dashes in the text lead on from cell to cell, so one call can type a whole match.
        QTest::keyClicks(box->EditBox(), keys);
    }
    test_support::TScriptedMessages Said;
};

TEST_F(MatchDialog, AReversedMatchIsShownSide2OnTopAndTypedScoresAreStoredCrosswise) {
    TMatch* m = Match(1002);
    // Saved before the dialog opens. From here the top row of the dialog is side 2, so what is
    // typed on top belongs to side 2 in the file.
    m->SetReverseHomeAway(true);
    m->Save();
    auto d = Open(m);
    EXPECT_EQ(d->windowTitle(), "Match Properties");
    EXPECT_EQ(d->rgTeam1->text(), "Brown");
    EXPECT_EQ(d->edtTeamP1->text(), m->Team1(false, false, true));
    EXPECT_TRUE(d->rgDraw->isVisibleTo(d.get()));  // a round robin can end in a tie
    EXPECT_EQ(d->lblDraw->text(), Draw->DrawName());
    EXPECT_TRUE(d->ScoreEditBox1->EditBox()->hasFocus());
    TypeInto(*d, 1, 1, "6-3-6-4-4-6-6-1");  // 3-1 in sets for the top side
    EXPECT_TRUE(d->rgTeam1->isChecked());      // the winner follows the score
    SavePicture(*d, "match-properties-score");
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    EXPECT_TRUE(Said.Errors().isEmpty());
    EXPECT_TRUE(Said.Questions().isEmpty());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    Reopen();
    m = Match(1002);
    // The top side won, which is side 2 of the match. The first set was typed 6-3 and is stored as
    // 3 for side 1 and 6 for side 2; the mirrored match sees the same win as side 1.
    EXPECT_EQ(m->Winner(), 2);
    EXPECT_EQ(m->GetScores(1, 1), 3);
    EXPECT_EQ(m->GetScores(1, 2), 6);
    EXPECT_EQ(m->GetScores(4, 2), 6);
    EXPECT_EQ(m->ReverseMatch()->Winner(), 1);
}

// Names with "&" show as typed on the winner's buttons ("&" is no accelerator there), and the buttons
// still choose the winner that is stored.
TEST_F(MatchDialog, ANameWithAnAmpersandShowsAsTypedOnTheWinnersButtons) {
    TMatch* m = Match(1002);
    const QString fana = QStringLiteral("Fana & Fyllingen IL");
    // One name with a doubled and one with a single ampersand: the first must keep both signs and
    // the second must not lose its only one.
    const QString names[] = {QStringLiteral("Brann && Nest"), QStringLiteral("Fana & Fyllingen IL")};
    m->Entry1()->Player1()->SetName(names[0]);
    m->Entry1()->Player1()->Save();
    m->Entry2()->Player1()->SetName(names[1]);
    m->Entry2()->Player1()->Save();
    auto d = Open(m);
    QRadioButton* buttons[] = {d->rgTeam1, d->rgTeam2};
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side + 1);
        const QString caption = buttons[side]->text();
        // The caption holds the name in the form a button needs, so it is turned back into what
        // the user reads before it is compared with the team's name.
        EXPECT_EQ(test_support::ShownCaption(caption), side == 0 ? m->Team1(false, false, false) : m->Team2(false, false, false));
        EXPECT_TRUE(QKeySequence::mnemonic(caption).isEmpty()) << "no letter taken as an accelerator";
    }
    EXPECT_EQ(test_support::ShownCaption(d->rgTeam2->text()), fana);
    EXPECT_EQ(d->edtTeamP2->text(), m->Team2(false, false, true)) << "an edit shows any text as it is";
    SavePicture(*d, "match-properties-ampersand");
    // Three sets lost by the top side, and the match is not reversed, so button 2 and winner 2
    // belong together here.
    TypeInto(*d, 1, 1, "4-6-4-6-4-6");
    EXPECT_TRUE(d->rgTeam2->isChecked());
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    EXPECT_TRUE(Said.Errors().isEmpty()) << Said.Errors().join(' ').toStdString();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    Reopen();
    EXPECT_EQ(Match(1002)->Winner(), 2);
    EXPECT_EQ(Match(1002)->Entry2()->Player1()->Name(), fana);
}

// In an elimination draw a level score moves no winner button to the hidden "Tie": OK asks for the
// winner and stores nothing; with a winner chosen the result is stored.
TEST_F(MatchDialog, ALevelScoreInAnEliminationDrawAsksForTheWinner) {
    TDraw* ko = T.Draws().Add();
    ko->SetEvent(Draw->Event());
    ko->SetStage(Draw->Stage());
    ko->SetName("Main");
    ko->SetDrawType(1);
    ko->SetDrawSize(4);
    ko->Save();
    // The draw is saved first, then its matches are created and loaded; only after that can
    // MatchByPlanning find them.
    FDm.CreateDraw(ko);
    FDm.LoadDraw(ko);
    for (int line = 1; line <= 2; ++line) {
        // The first two lines of the draw of 4, 3001 and 3002, get entries of the group. They meet
        // in match 2001, which is the one opened.
        TMatch* m = ko->MatchByPlanning(3000 + line);
        m->SetEntry(Match(line * 1000)->Entry());
        m->Save();
    }
    TMatch* semi = ko->MatchByPlanning(2001);
    ASSERT_NE(semi, nullptr);
    auto d = Open(semi);
    EXPECT_FALSE(d->rgDraw->isVisibleTo(d.get()));
    // One set each, so the score names no winner and the button for an unknown winner stays
    // chosen.
    TypeInto(*d, 1, 1, "6-4-4-6");
    EXPECT_TRUE(d->rgUnknown->isChecked());
    EXPECT_FALSE(d->rgDraw->isChecked());
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    ASSERT_EQ(Said.Errors().size(), 1);
    EXPECT_EQ(Said.Errors()[0], LevelScoreMessage());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(semi->Winner(), 0);
    // The level score is left as it is and only the winner is chosen by hand. The error count
    // staying at 1 shows that this is enough for OK.
    d->rgTeam1->click();
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    EXPECT_EQ(Said.Errors().size(), 1);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(semi->Winner(), 1);
}

TEST_F(MatchDialog, WithAWalkoverTheWinnerStaysAndAScoreIsRefused) {
    auto d = Open(Match(1003));
    EXPECT_FALSE(d->rgUnknown->text().isEmpty());
    EXPECT_EQ(d->cbScoreStatus->count(), 4);
    // Status 1 is the walkover, as the error text below confirms. It is looked up by its data and
    // not by its place in the list.
    d->cbScoreStatus->setCurrentIndex(d->cbScoreStatus->findData(1));
    EXPECT_FALSE(d->chkForwardLoser->isVisibleTo(d.get()));  // no loser goes on in a round robin
    // Three sets to none would normally choose the top side, but under a walkover the winner is
    // left alone.
    TypeInto(*d, 1, 1, "6-2-6-2-6-2");
    EXPECT_TRUE(d->rgUnknown->isChecked());
    QTest::mouseClick(d->btnApply, Qt::LeftButton);
    // The wrong winner is found too, and the score stays refused.
    ASSERT_EQ(Said.Errors().size(), 1);
    EXPECT_EQ(Said.Errors()[0], "You have entered a score, but also selected a walkover status.\r"
                                "Please check the selected winner.\r");
    EXPECT_TRUE(Said.Questions().isEmpty());
    EXPECT_EQ(Match(1003)->ScoreStatus(), 0);  // nothing stored
    EXPECT_TRUE(d->isVisible());

    // A question answered No keeps the dialog open and stores nothing; Yes stores.
    d->cbScoreStatus->setCurrentIndex(0);
    // With the walkover gone, the second side is chosen against a score the first side won. That
    // is doubtful but allowed, so it is asked and not refused.
    d->rgTeam2->click();
    Said.Script.Answer = false;
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    ASSERT_EQ(Said.Questions().size(), 1);
    EXPECT_EQ(Said.Questions()[0],
              "Please check the selected winner.\r\rClick yes to save.\r\nClick no to edit.");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Match(1003)->Winner(), 0);
    Said.Script.Answer = true;
    // The same contents stored with the answer Yes, this time through Apply.
    QTest::mouseClick(d->btnApply, Qt::LeftButton);
    EXPECT_EQ(Match(1003)->Winner(), 2);
    EXPECT_TRUE(d->isVisible());  // Apply keeps the dialog open
    // Cancel after Apply takes nothing back, which the reopened file shows.
    d->reject();
    Reopen();
    EXPECT_EQ(Match(1003)->Winner(), 2);  // what Apply stored stays after Cancel
    EXPECT_EQ(Match(1003)->GetScores(1, 1), 6);
}

TEST_F(MatchDialog, AnUnlistedStatusIsShownAndKept) {
    TMatch* m = Match(1004);
    // Status 4 is not in the normal choice for this sport. The dialog must show it by name, pass
    // it to the score control and write the same value back on OK.
    m->SetScoreStatus(4);
    m->Save();
    auto d = Open(m);
    EXPECT_EQ(d->cbScoreStatus->currentText(), "No Match");
    EXPECT_EQ(d->ScoreEditBox1->ScoreStatus(), 4);
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    EXPECT_TRUE(Said.Errors().isEmpty());
    Reopen();
    EXPECT_EQ(Match(1004)->ScoreStatus(), 4);
}

TEST_F(MatchDialog, SetsSixAndSevenAreTypedAndStored) {
    // The number of sets is saved in the format before the dialog opens, since the score control
    // takes its columns from it.
    Format->SetNumSets(7);
    Format->Save();
    auto d = Open(Match(3004));
    EXPECT_EQ(d->ScoreEditBox1->Entry().NumSets(), 7);
    // Fourteen numbers for seven sets, won in turn by either side until 7-5 decides it 4-3 for the
    // top. Sets 6 and 7 are read back below as 4-6 and 7-5.
    TypeInto(*d, 1, 1, "6-4-4-6-6-4-4-6-6-4-4-6-7-5");
    EXPECT_TRUE(d->rgTeam1->isChecked());
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    Reopen();
    EXPECT_EQ(Match(3004)->GetScores(6, 2), 6);
    EXPECT_EQ(Match(3004)->GetScores(7, 1), 7);
    EXPECT_EQ(Match(3004)->Winner(), 1);
}

TEST_F(MatchDialog, OfficialsCourtPenaltiesAndTheNote) {
    TMatch* m = Match(1002);
    // Both matches get the same time, and the referee is already assigned to the other one. This
    // overlap is what makes Add ask.
    m->SetPlayTime(MatchFileTime(10));
    m->Save();
    TMatch* other = Match(3004);
    other->SetPlayTime(MatchFileTime(10));
    other->Save();
    TMatchOfficial* busy = T.MatchOfficials().Add();
    busy->SetMatch(other);
    busy->SetOfficial(Officials[1]);
    busy->Save();
    auto d = Open(m);
    ASSERT_EQ(d->cbCourt->count(), 3);
    EXPECT_EQ(d->cbCourt->currentText(), "<None>");
    // Row 0 is "<None>", so the first court is at index 1.
    d->cbCourt->setCurrentIndex(1);
    d->PageControl->setCurrentIndex(1);
    ASSERT_EQ(d->lvAvailableOfficials->topLevelItemCount(), 3);
    // Sorted by name: Linesman, Referee, Umpire.
    EXPECT_EQ(d->lvAvailableOfficials->topLevelItem(1)->text(0), "Referee, Una");
    d->lvAvailableOfficials->setCurrentItem(d->lvAvailableOfficials->topLevelItem(1));
    ASSERT_EQ(d->lvOfficialMatches->topLevelItemCount(), 1);
    EXPECT_FALSE(d->lvOfficialMatches->topLevelItem(0)->text(0).isEmpty());
    // The answer is No first and Yes second, so the same click is seen once without effect and
    // once adding the referee.
    Said.Script.Answer = false; // the referee has a match at the same time: not assigned
    QTest::mouseClick(d->btnAdd, Qt::LeftButton);
    EXPECT_EQ(Said.Questions().size(), 1);
    EXPECT_EQ(d->lvAssignedOfficials->topLevelItemCount(), 0);
    Said.Script.Answer = true;
    QTest::mouseClick(d->btnAdd, Qt::LeftButton);
    d->lvAvailableOfficials->setCurrentItem(d->lvAvailableOfficials->topLevelItem(0));
    // A double click assigns like the Add button. The linesman added here has no other match, and
    // is taken off again below to test Remove.
    DoubleClick(d->lvAvailableOfficials->viewport(),
                       d->lvAvailableOfficials->visualItemRect(d->lvAvailableOfficials->topLevelItem(0)).center());
    EXPECT_EQ(d->lvAssignedOfficials->topLevelItemCount(), 2);
    d->lvAssignedOfficials->setCurrentItem(d->lvAssignedOfficials->topLevelItem(0));  // Linesman
    QTest::mouseClick(d->btnRemove, Qt::LeftButton);
    // Only the referee is left as added. Officials() holds these changes while the dialog is open,
    // and the reopened match shows them after OK.
    EXPECT_EQ(d->Officials()->AddedOfficials().size(), 1u);
    SavePicture(*d, "match-properties-officials");
    d->PageControl->setCurrentIndex(2);
    d->udPenaltyPt2->setValue(3);
    SavePicture(*d, "match-properties-penalty-points");
    d->PageControl->setCurrentIndex(3);
    d->chkHighlight->setChecked(true);
    d->MatchMemo->setPlainText("Call the referee first.");
    // Set by the edit itself, before anything is stored.
    EXPECT_TRUE(d->MatchMemoChanged);
    SavePicture(*d, "match-properties-note");
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    Reopen();
    m = Match(1002);
    EXPECT_EQ(m->Court(), Court1);
    EXPECT_EQ(m->Team2PenaltyPoints(), 3);
    EXPECT_EQ(m->Highlight(), 1);
    EXPECT_EQ(m->Note(), "Call the referee first.");
    EXPECT_EQ(m->NoteTimeStamp(), MatchFileTime(18));
    ASSERT_EQ(m->MatchOfficials().Count(), 1);
    EXPECT_EQ(m->MatchOfficials()[0]->Official()->Name(), "Referee");
    // Shown again: the court, the note's time and the official.
    auto again = Open(m);
    EXPECT_EQ(again->cbCourt->currentText(), "Court 1 - North Park");
    EXPECT_FALSE(again->lblMemoTimeStamp->text().isEmpty());
    // Filling the memo with the stored note does not count as a change.
    EXPECT_FALSE(again->MatchMemoChanged);
    EXPECT_EQ(again->lvAssignedOfficials->topLevelItemCount(), 1);
}

TEST_F(MatchDialog, SoccerListsPenaltiesAndExtraTimeAndVolleyballCompletes) {
    // The sport is set before each dialog opens. Soccer offers 6 statuses where the walkover test
    // finds 4, and leaves scores as typed, while volleyball completes them.
    T.Settings.Sport = spSoccer;
    auto soccer = Open(Match(1002));
    EXPECT_EQ(soccer->cbScoreStatus->count(), 6);
    EXPECT_EQ(soccer->cbScoreStatus->itemText(4), "Penalties");
    EXPECT_FALSE(soccer->ScoreEditBox1->AutoComplete());
    T.Settings.Sport = spVolleyball;
    auto volley = Open(Match(1002));
    EXPECT_TRUE(volley->ScoreEditBox1->AutoComplete());
}

}  // namespace
}  // namespace orvane
