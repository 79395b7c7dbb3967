/*
 * Drives the score edit box with mouse and key events and checks its score, its callback and its
 * painted colours. The fixture shows a tennis box with three sets and makes its window active,
 * because typing needs keyboard focus. One line edit moves from cell to cell and writes into the
 * score. A cell is a set and a row: 1 and 2 are the sides, 3 is the tie-break.
 */
#include "editors/ui/score_edit_box.h"

#include "model/core/enumerations.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace orvane::editors;

class ScoreEditBox : public ::testing::Test {
protected:
    void SetUp() override {
        Box.resize(300, 52);
        Box.SetSetSize(20);
        Box.Entry().Context.Sport = spTennis;
        Box.Entry().Context.DefaultScore = 6;
        Box.SetFormat({3, 0, 0, 0});
        Box.SetNames("Adams, Alan [1]", "Brown, Bob");
        Box.show();
        Box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Box));
    }
    // The centre of a set's cell in the control, side 1 or 2.
    QPoint Cell(int set, int row) const {
        // Columns are counted from the right, inside a border of 2 pixels. At 300 by 52 with
        // columns of 20, set 1 starts at 296 - 60 = 236, so its centre is x = 248, with y = 14 for
        // side 1 and 38 for side 2.
        const int w = Box.width() - 4, h = Box.height() - 4;
        const int left = w - (Box.Entry().NumSets() - set + 1) * Box.SetSize();
        return {2 + left + Box.SetSize() / 2, 2 + (row == 1 ? h / 4 : 3 * h / 4)};
    }
    // grab() renders the widget anew, so the colour reflects the current state without waiting for
    // a paint event.
    QColor Pixel(QPoint p) { return Box.grab().toImage().pixelColor(p); }
    QLineEdit* Edit() { return Box.EditBox(); }

    TScoreEditBox Box;
};

TEST_F(ScoreEditBox, TypedDigitsAreStoredAndOtherKeysMoveOn) {
    int changes = 0;
    Box.OnChange = [&] { ++changes; };
    QTest::mouseClick(&Box, Qt::LeftButton, {}, Cell(1, 1));
    ASSERT_TRUE(Edit()->isVisible());
    EXPECT_TRUE(Edit()->hasFocus());
    QTest::keyClicks(Edit(), "7a");  // the letter moves down and never reaches the score
    EXPECT_EQ(Box.Score()(1, 1), 7);
    EXPECT_EQ(Box.Entry().EditPosition(), (TScoreCell{1, 2}));
    EXPECT_EQ(changes, 1);
    // From side 2 of set 1: 5 is stored, the space moves to set 2, 6 is stored, the dash moves to
    // side 2, and 3 is stored. Return then moves to set 3.
    QTest::keyClicks(Edit(), "5 6-3");
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_EQ(Box.Entry().EditPosition(), (TScoreCell{3, 1}));
    EXPECT_EQ(Box.Score()(1, 2), 5);
    EXPECT_EQ(Box.Score()(2, 1), 6);
    EXPECT_EQ(Box.Score()(2, 2), 3);
    QTest::keyClick(Edit(), Qt::Key_Up);
    EXPECT_EQ(Box.Entry().EditPosition(), (TScoreCell{2, 2}));
    EXPECT_EQ(Edit()->text(), "3");
    QTest::keyClick(Edit(), Qt::Key_Home);
    EXPECT_EQ(Edit()->text(), "7");
    EXPECT_EQ(Edit()->geometry().center().x(), Cell(1, 1).x() + 1);
    // Pasted text is cleaned before it is stored.
    QTest::keyClick(Edit(), Qt::Key_End);
    Edit()->selectAll();
    // Arrives in one piece, unlike typed keys, so the letter cannot act as a move and has to be
    // stripped from the text.
    Edit()->insert("4x2");
    EXPECT_EQ(Edit()->text(), "42");
    EXPECT_EQ(Box.Score()(3, 2), 42);
}

TEST_F(ScoreEditBox, AClearedTieBreakIsNoneAndFiresNoChange) {
    Box.SetTieBreak(true);
    Box.resize(300, 72);
    TScore s;
    s(1, 1) = 7;
    s(1, 2) = 6;
    s(1, 3) = 5;
    Box.SetScore(s);
    int changes = 0;
    Box.OnChange = [&] { ++changes; };
    // Cell() knows the two sides only, so the tie-break row is reached by measuring from the
    // bottom edge.
    QTest::mouseClick(&Box, Qt::LeftButton, {}, QPoint(Cell(1, 1).x(), Box.height() - 10));
    EXPECT_EQ(Box.Entry().EditPosition(), (TScoreCell{1, 3}));
    EXPECT_EQ(Edit()->text(), "5");
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    // An emptied tie-break is stored as -1, which keeps it apart from a tie-break score of 0.
    EXPECT_EQ(Box.Score()(1, 3), -1);
    EXPECT_EQ(changes, 0);
    Box.grab().save(BKW_PICTURE_DIR "score-edit-box-tie-break.png");
}

TEST_F(ScoreEditBox, LeavingHidesTheEditAndCompletionStaysInTheSetTyped) {
    Box.Entry().Context.Sport = spVolleyball;
    Box.SetFormat({5, 1101, 1101, 0});
    Box.SetAutoComplete(true);
    QLineEdit other(Box.window());
    QTest::mouseClick(&Box, Qt::LeftButton, {}, Cell(1, 1));
    QTest::keyClicks(Edit(), "13");
    EXPECT_EQ(Box.Score()(1, 2), 15);
    Edit()->selectAll();
    // The other side follows while the same cell is being typed in: 13 gave 15, and 16 now gives
    // 18.
    QTest::keyClicks(Edit(), "16");
    EXPECT_EQ(Box.Score()(1, 2), 18);
    // Leaves the cell and comes back. From then on the other side's score stands, so typing 20
    // keeps the 18.
    QTest::keyClick(Edit(), Qt::Key_Right);
    QTest::keyClick(Edit(), Qt::Key_Left);
    Edit()->selectAll();
    QTest::keyClicks(Edit(), "20");
    EXPECT_EQ(Box.Score()(1, 2), 18);
    // Focus elsewhere: the edit goes and the cell returns to the first.
    Box.setFocus();
    // Focus given to the box is passed to its open edit; the edit hides only once it loses focus
    // itself.
    EXPECT_TRUE(Edit()->hasFocus());
    Box.clearFocus();
    Edit()->clearFocus();
    EXPECT_FALSE(Edit()->isVisible());
    EXPECT_EQ(Box.Entry().EditPosition(), (TScoreCell{1, 1}));
}

TEST_F(ScoreEditBox, IncompleteSetsAndAContradictedWinnerAreRed) {
    TScore s;
    s(1, 1) = 6;
    s(1, 2) = 4;
    s(2, 1) = 5;
    s(2, 2) = 4;
    Box.SetScore(s);
    Box.SetWinner(2);
    const QColor red(255, 128, 128);
    // Off the digits: the column's left part of the top row.
    auto inCell = [&](int set, int row) { return Cell(set, row) - QPoint(Box.SetSize() / 2 - 3, 0); };
    EXPECT_EQ(Pixel(inCell(1, 1)), QColor(Qt::white));
    EXPECT_EQ(Pixel(inCell(2, 1)), red);        // 5-4 is no finished set
    EXPECT_EQ(Pixel(inCell(3, 1)), QColor(Qt::white));  // 0-0 is not shown
    EXPECT_EQ(Pixel(QPoint(10, 3 * Box.height() / 4)), red);  // side 2 chosen, side 1 leads
    EXPECT_EQ(Pixel(QPoint(10, Box.height() / 4)), QColor(Qt::white));
    Box.grab().save(BKW_PICTURE_DIR "score-edit-box.png");
    // The same winner and score as before, but the red mark against the chosen side must go.
    Box.SetAllPlayersPresent(false);
    EXPECT_EQ(Pixel(QPoint(10, 3 * Box.height() / 4)), QColor(Qt::white));
    // A column line in light grey at the left edge of every set.
    const int left = 2 + (Box.width() - 4) - 3 * Box.SetSize();
    EXPECT_EQ(Pixel(QPoint(left, Box.height() / 4)), QColor(224, 224, 224));
}

TEST_F(ScoreEditBox, JudoSquaresAndTheDoublesLayoutArePainted) {
    Box.Entry().Context.Sport = spJudo;
    Box.SetFormat({1, 0, 0, 0});
    Box.update();
    const QImage judo = Box.grab().toImage();
    // The point is (35, 39), in the lower row, left of where the names were probed in the colour
    // test above.
    EXPECT_EQ(judo.pixelColor(2 + 25 + 8, 2 + Box.height() * 3 / 4 - 2), QColor(Qt::red));
    Box.grab().save(BKW_PICTURE_DIR "score-edit-box-judo.png");
    Box.Entry().Context.Sport = spBadminton;
    Box.SetDoubles(true);
    Box.resize(300, 80);
    Box.T1P2Name = "Adams, Ann";
    Box.T2P2Name = "Brown, Beth";
    Box.grab().save(BKW_PICTURE_DIR "score-edit-box-doubles.png");
}

}  // namespace
}  // namespace orvane
