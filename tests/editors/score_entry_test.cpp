/*
 * Tests the score entry's model without a window, from single rules up to whole scores typed key
 * by key. One table feeds AutoCompleteValue directly; a second sends key strings through a small
 * driver into a TScoreEntry, so that typing, moving and completion are tested together. Further
 * tests cover the moves, the cell under a mouse press, the texts accepted in a cell, and the check
 * of the winner against the score. An entry keeps its context, format, position and score between
 * calls, so each test builds its own and sets up what it needs first.
 */
#include "editors/score/score_entry.h"

#include "model/core/enumerations.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <vector>

namespace orvane {
namespace {

using namespace orvane::editors;

// --- The completion table: one row a sport, set type and typed value ------------------------------

struct TCompletionCase {
    // Typed is the side just entered, SetScore the points the set goes to, and Other what the
    // opposite side holds already, with 0 for nothing.
    int Sport, SetType, SetNr, Typed, SetScore, Other;
    std::optional<int> Expected;
};

class AutoCompletion : public ::testing::TestWithParam<TCompletionCase> {};

TEST_P(AutoCompletion, GivesTheOtherSideOfTheSet) {
    const auto& c = GetParam();
    EXPECT_EQ(AutoCompleteValue(c.Sport, c.SetType, c.SetNr, c.Typed, c.SetScore, c.Other), c.Expected)
        << "sport " << c.Sport << " type " << c.SetType << " set " << c.SetNr << " typed " << c.Typed;
}

// An empty result means the other side is left alone, which differs from completing it with 0.
constexpr std::nullopt_t kUnchanged = std::nullopt;

// The same set type number follows different rules per sport: with 21 as target, type 299 answers
// 17 with 19 in tennis, but 19 with 21 and 20 with 22 in squash. Some rules have a ceiling:
// badminton type 300 gives 24 after 22 but 30 after 29, and nothing after 30. A side already
// filled can matter too: type 399 completes 4 to 21 when the other side is 0 and leaves it alone
// when it is 9.
INSTANTIATE_TEST_SUITE_P(
    PerSportAndSetType, AutoCompletion,
    ::testing::Values(
        // tennis and padel: to d, d + 1 after d - 1 or d; advantage sets two clear
        TCompletionCase{spTennis, 0, 1, 4, 6, 0, 6}, TCompletionCase{spTennis, 0, 1, 5, 6, 0, 7},
        TCompletionCase{spTennis, 0, 1, 6, 6, 0, 7}, TCompletionCase{spTennis, 0, 1, 7, 6, 0, 6},
        TCompletionCase{spPadel, 104, 2, 2, 4, 0, 4}, TCompletionCase{spPadel, 104, 2, 3, 4, 0, 5}, TCompletionCase{spPadel, 108, 1, 7, 8, 0, 9},
        TCompletionCase{spTennis, 101, 3, 7, 10, 0, 10}, TCompletionCase{spTennis, 101, 3, 8, 10, 0, 10},
        TCompletionCase{spTennis, 101, 3, 9, 10, 0, 11}, TCompletionCase{spTennis, 113, 3, 14, 15, 0, 16},
        TCompletionCase{spTennis, 102, 1, 0, 1, 0, 1}, TCompletionCase{spTennis, 110, 1, 3, 10, 0, 10},
        TCompletionCase{spTennis, 999, 1, 2, 9, 0, 9}, TCompletionCase{spTennis, 299, 1, 17, 21, 0, 19},
        TCompletionCase{spTennis, 1000, 1, 3, 0, 0, kUnchanged},
        // squash
        TCompletionCase{spSquash, 0, 1, 9, 11, 0, 11}, TCompletionCase{spSquash, 203, 1, 10, 11, 0, 12},
        TCompletionCase{spSquash, 204, 1, 8, 9, 0, 10}, TCompletionCase{spSquash, 204, 1, 5, 9, 0, 9},
        TCompletionCase{spSquash, 206, 1, 4, 11, 0, 11}, TCompletionCase{spSquash, 299, 1, 19, 21, 0, 21},
        TCompletionCase{spSquash, 299, 1, 20, 21, 0, 22}, TCompletionCase{spSquash, 205, 1, 3, 15, 0, kUnchanged},
        // badminton
        TCompletionCase{spBadminton, 0, 1, 19, 21, 0, 21}, TCompletionCase{spBadminton, 300, 1, 22, 21, 0, 24},
        TCompletionCase{spBadminton, 300, 1, 29, 21, 0, 30}, TCompletionCase{spBadminton, 300, 1, 30, 21, 0, kUnchanged},
        TCompletionCase{spBadminton, 301, 1, 10, 11, 0, 11}, TCompletionCase{spBadminton, 301, 1, 11, 11, 0, kUnchanged},
        TCompletionCase{spBadminton, 302, 5, 1, 5, 0, 4}, TCompletionCase{spBadminton, 302, 6, 3, 5, 0, 5},
        TCompletionCase{spBadminton, 302, 2, 7, 9, 0, 9}, TCompletionCase{spBadminton, 302, 2, 9, 9, 0, kUnchanged},
        TCompletionCase{spBadminton, 303, 1, 3, 15, 0, 15}, TCompletionCase{spBadminton, 304, 1, 12, 15, 0, 14},
        TCompletionCase{spBadminton, 304, 1, 14, 15, 0, 15}, TCompletionCase{spBadminton, 305, 1, 11, 11, 0, 13},
        TCompletionCase{spBadminton, 306, 1, 13, 21, 0, 15}, TCompletionCase{spBadminton, 306, 1, 19, 21, 0, 21},
        TCompletionCase{spBadminton, 306, 1, 20, 21, 0, 21}, TCompletionCase{spBadminton, 307, 1, 3, 21, 0, kUnchanged},
        TCompletionCase{spBadminton, 309, 1, 10, 11, 0, 12}, TCompletionCase{spBadminton, 309, 1, 12, 11, 0, 13},
        TCompletionCase{spBadminton, 351, 1, 16, 16, 0, 18}, TCompletionCase{spBadminton, 399, 1, 4, 21, 0, 21},
        TCompletionCase{spBadminton, 399, 1, 4, 21, 9, kUnchanged}, TCompletionCase{spBadminton, 399, 1, 21, 21, 0, kUnchanged},
        // table tennis: to 11 with two clear; other targets only into an empty side
        TCompletionCase{spTableTennis, 0, 1, 9, 11, 0, 11}, TCompletionCase{spTableTennis, 0, 1, 10, 11, 0, 12},
        TCompletionCase{spTableTennis, 0, 1, 5, 21, 0, 21}, TCompletionCase{spTableTennis, 0, 1, 5, 21, 3, kUnchanged},
        // volleyball
        TCompletionCase{spVolleyball, 1101, 5, 13, 15, 0, 15}, TCompletionCase{spVolleyball, 1101, 5, 16, 15, 15, 18},
        TCompletionCase{spVolleyball, 1102, 1, 23, 25, 0, 25}, TCompletionCase{spVolleyball, 1102, 1, 24, 25, 0, 26},
        TCompletionCase{spVolleyball, 0, 1, 4, 25, 0, kUnchanged},
        // judo never; every other sport into an empty side
        TCompletionCase{spJudo, 0, 1, 1, 10, 0, kUnchanged}, TCompletionCase{spDarts, 0, 1, 2, 3, 0, 3},
        TCompletionCase{spDarts, 0, 1, 3, 3, 0, kUnchanged}));

// --- Typing keys into the model as the edit does ---------------------------------------------------

TScoreContext Sport(int sport, int defaultScore) {
    TScoreContext c;
    c.Sport = sport;
    c.DefaultScore = defaultScore;
    return c;
}

// Types into a score entry the way the control's edit does: digits replace the selected text after a
// move or add to it; any other character moves down as Enter; "<", ">", "^", "_", "[" and "]" are
// the Left, Right, Up, Down, Home and End keys; "#" is Backspace.
class Typist {
public:
    explicit Typist(TScoreEntry& e) : E(e) { Show(); }
    int Changes = 0;

    void Keys(const char* keys) {
        for (const char* k = keys; *k; ++k)
            Key(*k);
    }
    void Key(char k) {
        if (k >= '0' && k <= '9') {
            // A fourth digit is dropped but the unchanged text is still passed on: typing 12345
            // leaves 123 in the cell.
            Edit(FSelected ? QString(QChar(k)) : (FText.size() < 3 ? FText + QChar(k) : FText));
            return;
        }
        switch (k) {
        // With the text still selected, Backspace empties the cell; otherwise it takes off the
        // last digit. It returns early, so the cell is not shown anew and the next digit adds to
        // the text.
        case '#': Edit(FSelected ? QString() : FText.left(FText.size() - 1)); return;
        case '<': E.DoLeft(); break;
        case '>': E.DoRight(); break;
        case '^': E.DoUp(); break;
        case '_': E.DoDown(); break;
        case '[': E.DoHome(); break;
        case ']': E.DoEnd(); break;
        // Newline, blank, dash and x in the typing table all arrive here.
        default: E.DoDown(); break;
        }
        // A move ends the edit even when the position stays the same, as at an edge: the text is
        // selected again and the next digit replaces it.
        Show();
    }

private:
    void Edit(const QString& text) {
        FSelected = false;
        const auto typed = E.Type(text);
        FText = typed.Text;
        Changes += typed.Changed ? 1 : 0;
    }
    void Show() {
        // Committed on each move, before the new cell is read. Up to then the same set may be
        // completed again with each keystroke: in volleyball 13, two Backspaces and 16 turn the
        // other side from 15 into 18. After it the set's other side stays as it is.
        E.CommitAutoComplete();
        FText = E.CellText(E.EditPosition());
        FSelected = true;
    }
    TScoreEntry& E;
    QString FText;
    bool FSelected = true;
};

// The score as "a-b" a set, "(t)" after a tie-break, sets without points left out.
std::string Text(const TScoreEntry& e) {
    QStringList sets;
    for (int s = 1; s <= e.NumSets(); ++s) {
        // A tie-break value of -1 means none, while points not entered read as 0. Leaving out
        // empty sets shifts the list, so "2-1 0-3" can be sets 1 and 3 of a match.
        if (!e.SetEntered(s) && e.Score(s, 3) == -1)
            continue;
        QString set = QString("%1-%2").arg(e.Score(s, 1)).arg(e.Score(s, 2));
        if (e.Score(s, 3) != -1)
            set += QString("(%1)").arg(e.Score(s, 3));
        sets << set;
    }
    return sets.join(' ').toStdString();
}

struct TTypingCase {
    const char* Name;
    TScoreContext Context;
    // In order the number of sets, the set type, the type of the last set and a fourth value that
    // is 0 in the tables here.
    TSetFormat Format;
    bool AutoComplete, TieBreak;
    const char* Keys;
    const char* Expected;
};

class Typing : public ::testing::TestWithParam<TTypingCase> {};

TEST_P(Typing, KeysGiveTheScore) {
    const auto& c = GetParam();
    TScoreEntry e;
    e.Context = c.Context;
    e.SetFormat(c.Format);
    e.AutoComplete = c.AutoComplete;
    e.TieBreak = c.TieBreak;
    Typist t(e);
    t.Keys(c.Keys);
    EXPECT_EQ(Text(e), c.Expected) << c.Name;
}

// A few rows traced. In 6--4--9 the 6 completes to 7, two dashes step over side 2 into the next
// set, 4 completes to 6, and in the last set of type 101 the 9 completes to 11. In 6-4-4-6-7-6-8
// the last set has no tie-break row after 7-6, so the dash stays on side 2 and the 8 replaces the
// 6. In ]3<<<1[2 the 3 goes to side 2 of set 3, Left leads to set 1 for the 1, and Home brings the
// 2 to side 1.
INSTANTIATE_TEST_SUITE_P(
    PerSportAndFormat, Typing,
    ::testing::Values(
        TTypingCase{"tennis without completion", Sport(spTennis, 6), {3, 0, 0, 0}, false, false, "6-4-3-6-7-5", "6-4 3-6 7-5"},
        TTypingCase{"Enter, blank and dash move on", Sport(spTennis, 6), {3, 0, 0, 0}, false, false, "6\n4 6x2", "6-4 6-2"},
        TTypingCase{"tennis completes to 6 or 7", Sport(spTennis, 6), {3, 0, 0, 0}, true, false, "4--3--6", "4-6 3-6 6-7"},
        TTypingCase{"a typed other side stays", Sport(spTennis, 6), {3, 0, 0, 0}, true, false, "6-5", "6-5"},
        TTypingCase{"tie-break row after 7-6", Sport(spTennis, 6), {3, 0, 0, 0}, false, true, "7-6-5-4-6-6-3", "7-6(5) 4-6 6-3"},
        TTypingCase{"no tie-break row after 6-4", Sport(spTennis, 6), {3, 0, 0, 0}, false, true, "6-4-7", "6-4 7-0"},
        TTypingCase{"the last set of type 101 has no tie-break", Sport(spTennis, 6), {3, 0, 101, 0}, false, true,
                    "6-4-4-6-7-6-8", "6-4 4-6 7-8"},
        TTypingCase{"tie-break only for tennis and padel", Sport(spBadminton, 21), {3, 0, 0, 0}, false, true, "7-6-5", "7-6 5-0"},
        TTypingCase{"match tie-break completes two clear", Sport(spTennis, 6), {3, 0, 101, 0}, true, false,
                    "6--4--9", "6-7 4-6 9-11"},
        TTypingCase{"badminton 21 and extra points", Sport(spBadminton, 21), {3, 300, 300, 0}, true, false,
                    "15--23--29", "15-21 23-25 29-30"},
        TTypingCase{"volleyball five sets to 25, the last to 15", Sport(spVolleyball, 25), {5, 1102, 1101, 0}, true, false,
                    "20--25-20-26--22--13", "20-25 25-20 26-28 22-25 13-15"},
        TTypingCase{"volleyball: the same set is completed again while typed", Sport(spVolleyball, 25), {5, 1101, 1101, 0},
                    true, false, "13##16", "16-18"},
        TTypingCase{"volleyball: not after the edit left the set", Sport(spVolleyball, 25), {5, 1101, 1101, 0}, true, false,
                    "13##16-^20", "20-18"},
        TTypingCase{"squash point-a-rally", Sport(spSquash, 11), {5, 0, 0, 0}, true, false, "9--10", "9-11 10-12"},
        TTypingCase{"table tennis to 11", Sport(spTableTennis, 11), {5, 0, 0, 0}, true, false, "5--12", "5-11 12-14"},
        TTypingCase{"judo is never completed", Sport(spJudo, 10), {1, 0, 0, 0}, true, false, "10", "10-0"},
        TTypingCase{"soccer takes the set score into an empty side", Sport(spSoccer, 0), {1, 0, 0, 0}, true, false, "2-1",
                    "2-1"},
        TTypingCase{"three digits at most", Sport(spBadminton, 21), {3, 0, 0, 0}, false, false, "12345", "123-0"},
        TTypingCase{"clearing a side stores 0", Sport(spTennis, 6), {3, 0, 0, 0}, false, false, "6-4^#", "0-4"},
        TTypingCase{"arrows move within the sets", Sport(spTennis, 6), {3, 0, 0, 0}, false, false, "]3<<<1[2", "2-1 0-3"}));

// --- Moving -------------------------------------------------------------------------------------------

TEST(ScoreEntryMoves, StayAtTheEdgesAndStepThroughTheTieBreakRow) {
    TScoreEntry e;
    e.Context = Sport(spTennis, 6);
    e.SetFormat({3, 0, 0, 0});
    // A cell is a set number and a row: 1 and 2 are the sides, 3 is the tie-break. A new entry
    // starts at set 1, row 1.
    e.DoLeft();
    EXPECT_EQ(e.EditPosition(), (TScoreCell{1, 1}));  // DoLeft on set 1 stays
    e.DoUp();
    EXPECT_EQ(e.EditPosition(), (TScoreCell{1, 1}));
    e.DoEnd();
    EXPECT_EQ(e.EditPosition(), (TScoreCell{3, 2}));
    e.DoDown();
    EXPECT_EQ(e.EditPosition(), (TScoreCell{3, 2}));  // DoDown on row 2 of the last set stays
    e.DoRight();
    EXPECT_EQ(e.EditPosition(), (TScoreCell{3, 2}));

    // Up from a set's top row goes into the previous set's tie-break when it has a tie-break score.
    e.TieBreak = true;
    // 6-7 is a tie-break score, so row 3 of set 1 can be reached although it holds no value yet.
    // The points are written straight into the score, without moving the position.
    e.Score(1, 1) = 6;
    e.Score(1, 2) = 7;
    e.SetEditPosition({2, 1});
    e.DoUp();
    EXPECT_EQ(e.EditPosition(), (TScoreCell{1, 3}));
    e.DoUp();
    EXPECT_EQ(e.EditPosition(), (TScoreCell{1, 2}));
    e.DoDown();
    EXPECT_EQ(e.EditPosition(), (TScoreCell{1, 3}));
    e.DoDown();
    EXPECT_EQ(e.EditPosition(), (TScoreCell{2, 1}));
    // A set with a tie-break value keeps its row when the score no longer is a tie-break score.
    e.Score(2, 1) = 6;
    // 6-3 alone would have no row 3; the stored 4 keeps it reachable, so that the value can still
    // be edited or cleared.
    e.Score(2, 2) = 3;
    e.Score(2, 3) = 4;
    e.SetEditPosition({2, 2});
    e.DoDown();
    EXPECT_EQ(e.EditPosition(), (TScoreCell{2, 3}));
    // Without the row shown, Up goes to side 2 of the previous set.
    e.TieBreak = false;
    e.SetEditPosition({2, 1});
    e.DoUp();
    EXPECT_EQ(e.EditPosition(), (TScoreCell{1, 2}));
}

TEST(ScoreEntryMoves, APressFindsTheCell) {
    TScoreEntry e;
    e.SetFormat({3, 0, 101, 0});
    // 200 by 40: the sets are the three columns of 18 from x = 146.
    EXPECT_EQ(e.CellAt(100, 30, 200, 40, 18), (TScoreCell{1, 1}));   // the name area
    // The arguments are x, y, width, height and column width. With 200 - 3 * 18 = 146, set 1 takes
    // x 146 to 163, set 2 164 to 181 and set 3 182 to 199; positions outside go to the nearest
    // set.
    EXPECT_EQ(e.CellAt(150, 10, 200, 40, 18), (TScoreCell{1, 1}));
    EXPECT_EQ(e.CellAt(170, 30, 200, 40, 18), (TScoreCell{2, 2}));
    EXPECT_EQ(e.CellAt(205, 30, 200, 40, 18), (TScoreCell{3, 2}));   // beyond the last column
    e.TieBreak = true;                                               // rows in 20 pixels, tie-break below
    EXPECT_EQ(e.CellAt(170, 12, 200, 40, 18), (TScoreCell{2, 1}));
    EXPECT_EQ(e.CellAt(170, 18, 200, 40, 18), (TScoreCell{2, 2}));
    EXPECT_EQ(e.CellAt(170, 35, 200, 40, 18), (TScoreCell{2, 3}));
    // y 35 lies in the tie-break row for set 2 but falls back to side 2 here.
    EXPECT_EQ(e.CellAt(199, 35, 200, 40, 18), (TScoreCell{3, 2}));   // a last set of type 101 has none
}

TEST(ScoreEntryTyping, OnlyDigitsAreStoredAndAnEmptyTieBreakIsNone) {
    TScoreEntry e;
    e.Context = Sport(spTennis, 6);
    e.TieBreak = true;
    auto typed = e.Type("7a");
    EXPECT_EQ(typed.Text, "7");
    EXPECT_TRUE(typed.Changed);
    EXPECT_EQ(e.Score(1, 1), 7);
    e.SetEditPosition({1, 3});
    EXPECT_TRUE(e.Type("5").Changed);
    EXPECT_EQ(e.Score(1, 3), 5);
    typed = e.Type("");
    EXPECT_FALSE(typed.Changed);  // a cleared cell is no typing
    // A cleared tie-break becomes -1, no value, and shows as empty; a cleared side is stored as 0
    // instead.
    EXPECT_EQ(e.Score(1, 3), -1);
    EXPECT_EQ(e.CellText({1, 3}), "");
    EXPECT_FALSE(e.Type("-").Changed);
}

TEST(ScoreEntryTyping, ResetAutoScoreLetsEverySetBeCompletedAgain) {
    TScoreEntry e;
    e.Context = Sport(spVolleyball, 25);
    e.SetFormat({5, 1101, 1101, 0});
    e.AutoComplete = true;
    e.Type("13");
    // Ends the completion of set 1, which goes to 15. From here the 16 leaves side 2 at 15, while
    // the same 16 after the reset gives 18, two clear.
    e.CommitAutoComplete();
    EXPECT_TRUE(e.AutoCompleted(1));
    e.Type("16");
    EXPECT_EQ(e.Score(1, 2), 15);
    e.ResetAutoScore();
    EXPECT_FALSE(e.AutoCompleted(1));
    e.Type("16");
    EXPECT_EQ(e.Score(1, 2), 18);
}

// --- CheckWinner ------------------------------------------------------------------------------------

struct TCheckCase {
    const char* Name;
    TScoreContext Context;
    TSetFormat Format;
    std::vector<std::pair<int, int>> Sets;
    // Winner is 0 for none, 1 or 2 for a side and 3 for a tie. Among the statuses used, 0 is a
    // normal result, 1 and 15 are walkovers, 2 is a retirement and 9 is not played.
    int Winner, Status;
    bool AllPresent;
    // 0 for nothing to report, 1 when winner and score do not agree or a set looks wrong, 2 when
    // the status conflicts with the winner or the score.
    int Expected;
    const char* Errors;
};

class CheckWinner : public ::testing::TestWithParam<TCheckCase> {};

TEST_P(CheckWinner, FindsWhatTheUserMustSee) {
    const auto& c = GetParam();
    TScoreEntry e;
    e.Context = c.Context;
    e.SetFormat(c.Format);
    int s = 1;
    for (auto [a, b] : c.Sets) {
        e.Score(s, 1) = a;
        e.Score(s, 2) = b;
        ++s;
    }
    e.Winner = c.Winner;
    e.ScoreStatus = c.Status;
    e.AllPlayersPresent = c.AllPresent;
    const TScore before = e.Score;
    EXPECT_EQ(e.CheckWinner(), c.Expected) << c.Name;
    EXPECT_EQ(e.ErrorString.toStdString(), c.Errors) << c.Name;
    EXPECT_EQ(e.Score, before);  // the check never changes the score
}

const TSetFormat kBestOf3{3, 0, 0, 0};
const TSetFormat kVolley5{5, 1102, 1102, 0};

// Some outcomes worked out. With sets at one each, type 299 counts the points: 21 + 19 = 40
// against 10 + 21 = 31, so side 1 wins. In the walkover row with a score two messages are joined,
// and the result stays 2 although the winner check alone gives 1. Volleyball sets must be
// finished, so 24-20 in a set to 25 is reported by its number, and a fourth set after three wins
// is one too many.
INSTANTIATE_TEST_SUITE_P(
    PerSportAndStatus, CheckWinner,
    ::testing::Values(
        TCheckCase{"a straight win", Sport(spTennis, 6), kBestOf3, {{6, 4}, {6, 3}}, 1, 0, true, 0, ""},
        TCheckCase{"the wrong winner", Sport(spTennis, 6), kBestOf3, {{6, 4}, {6, 3}}, 2, 0, true, 1,
                   "Please check the selected winner.\r"},
        TCheckCase{"a score without a winner", Sport(spTennis, 6), kBestOf3, {{6, 4}, {6, 3}}, 0, 0, true, 1,
                   "Please check the selected winner.\r"},
        TCheckCase{"a retirement after the first set", Sport(spTennis, 6), kBestOf3, {{6, 4}}, 2, 2, true, 0, ""},
        TCheckCase{"a winner without a score", Sport(spTennis, 6), kBestOf3, {}, 1, 0, true, 1,
                   "You selected a winner without entering a score.\r"},
        TCheckCase{"a walkover needs no score", Sport(spTennis, 6), kBestOf3, {}, 1, 1, true, 0, ""},
        TCheckCase{"an unknown side needs no score", Sport(spTennis, 6), kBestOf3, {}, 1, 0, false, 0, ""},
        TCheckCase{"a walkover without a winner", Sport(spTennis, 6), kBestOf3, {}, 0, 15, true, 2,
                   "You have selected a walkover status, but no winner.\r"},
        TCheckCase{"a walkover with a score stays an error", Sport(spTennis, 6), kBestOf3, {{6, 4}, {6, 3}}, 0, 1, true, 2,
                   "You have entered a score, but also selected a walkover status.\r"
                   "Please check the selected winner.\r"},
        TCheckCase{"not played with a winner", Sport(spTennis, 6), kBestOf3, {}, 2, 9, true, 2,
                   "You have selected a winner, but the score status does not allow this.\r"},
        TCheckCase{"two sets each in a best of five", Sport(spTennis, 6), {5, 0, 0, 0}, {{6, 4}, {4, 6}, {6, 2}, {2, 6}},
                   0, 0, true, 1, "Please check the selected winner.\r"},
        TCheckCase{"a tie chosen for equal sets", Sport(spSoccer, 0), {2, 0, 0, 0}, {{1, 0}, {0, 1}}, 3, 0, true, 0, ""},
        TCheckCase{"a 0-0 set is no set", Sport(spTennis, 6), kBestOf3, {{0, 0}, {6, 3}, {6, 2}}, 1, 0, true, 0, ""},
        TCheckCase{"by games for set type 299", Sport(spTennis, 6), {3, 299, 299, 0}, {{21, 10}, {19, 21}}, 1, 0, true, 0, ""},
        TCheckCase{"by games for set type 299, the other side", Sport(spTennis, 6), {3, 299, 299, 0}, {{21, 10}, {19, 21}},
                   2, 0, true, 1, "Please check the selected winner.\r"},
        TCheckCase{"volleyball after the match was won", Sport(spVolleyball, 25), kVolley5,
                   {{25, 20}, {25, 20}, {25, 20}, {25, 20}}, 1, 0, true, 1, "The match is finished after 3 games.\r"},
        TCheckCase{"volleyball: four sets won is not exactly three", Sport(spVolleyball, 25), kVolley5,
                   {{25, 20}, {25, 20}, {25, 20}, {25, 20}}, 2, 0, true, 1, "The match is finished after 3 games.\r"},
        TCheckCase{"volleyball: an unfinished set", Sport(spVolleyball, 25), kVolley5, {{25, 20}, {24, 20}, {25, 20}},
                   1, 0, true, 1, "Please check the score in game 2.\r"},
        TCheckCase{"the set checks are volleyball's only", Sport(spBadminton, 21), {3, 0, 0, 0}, {{21, 10}, {21, 5}, {21, 3}},
                   1, 0, true, 0, ""}));

TEST(ScoreEntryShows, IncompleteSetsAndAContradictedWinner) {
    TScoreEntry e;
    e.Context = Sport(spTennis, 6);
    e.SetFormat(kBestOf3);
    e.Score(1, 1) = 6;
    e.Score(1, 2) = 4;
    e.Score(2, 1) = 5;
    e.Score(2, 2) = 4;
    EXPECT_TRUE(e.SetComplete(1));
    EXPECT_FALSE(e.SetComplete(2));
    // Unfinished at 5-4 but shown, because it has points; set 3 has none and appears only with
    // Show0_0.
    EXPECT_TRUE(e.ShowSet(2));
    EXPECT_FALSE(e.ShowSet(3));
    e.Show0_0 = true;
    EXPECT_TRUE(e.ShowSet(3));
    e.Winner = 2;
    // Side 1 leads 6-4 and 5-4, so winner 2 contradicts the score until a player is missing, which
    // switches the check off.
    EXPECT_TRUE(e.WinnerContradictsScore());
    e.AllPlayersPresent = false;
    EXPECT_FALSE(e.WinnerContradictsScore());
    EXPECT_FALSE(e.IsEmpty());
    e.Score.Clear();
    // Empty is judged by the score: Winner is still 2 here.
    EXPECT_TRUE(e.IsEmpty());
}

}  // namespace
}  // namespace orvane
