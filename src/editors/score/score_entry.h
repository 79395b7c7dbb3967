// The rules of the score entry control apart from its widget: the score typed set by set, the current
// cell and how it moves, the completion of the other side while a side is typed, and the check of a
// finished score against the scoring format, the score status and the chosen winner (CheckWinner).
#pragma once

#include "base/score.h"
#include "model/sport/score_rules.h"
#include "model/sport/set_format.h"

#include <QString>

#include <array>
#include <optional>

namespace orvane::editors {

// A cell of the control: X the set (1 to NumSets), Y the row (1 side 1, 2 side 2, 3 tie-break).
struct TScoreCell {
    int X = 1;
    int Y = 1;
    bool operator==(const TScoreCell&) const = default;
};

// The other side's value of a set when one side typed typed, or nothing when it stays as it is.
// setScore is the games or points that win the set, other the other side's value now.
std::optional<int> AutoCompleteValue(int sport, int setType, int setNr, int typed, int setScore, int other);

// Whether the two values of a set are a tie-break score of its set type (7-6, 5-4 or 4-3).
bool IsTieBreakScore(int setType, int side1, int side2);

class TScoreEntry {
public:
    TScoreEntry() = default;

    TScore Score;                 // seven sets: side 1, side 2 and the tie-break (-1 none)
    TScoreContext Context;        // the tournament's sport, points type and default set score
    bool Show0_0 = false;         // the tournament shows 0-0 sets
    int Winner = 0;               // 0 none, 1 side 1, 2 side 2, 3 tie
    int ScoreStatus = 0;
    bool AutoComplete = false;
    bool AllPlayersPresent = true;
    bool TieBreak = false;        // the third row is shown
    QString ErrorString;          // the findings of the last CheckWinner, each ended by a CR

    // The scoring format; the number of sets is kept between 1 and 7.
    const TSetFormat& Format() const { return FFormat; }
    void SetFormat(const TSetFormat& format);
    int NumSets() const { return FFormat.NumSets; }
    int SetTypeForSet(int setNr) const { return FFormat.SetTypeForSet(setNr); }
    int SetScore(int setNr) const { return FFormat.SetScore(setNr, Context.DefaultScore); }

    // --- The current cell and its moves
    TScoreCell EditPosition() const { return FEditPosition; }
    // Puts the cell inside the format's sets and rows.
    void SetEditPosition(TScoreCell cell);
    void DoHome();
    void DoEnd();
    void DoLeft();
    void DoRight();
    void DoUp();
    void DoDown();
    // The cell under a point of the drawing area (width by height, the frame already taken off).
    TScoreCell CellAt(int x, int y, int width, int height, int setSize) const;

    // --- Typing
    // What the edit shows on a cell: the number, empty for 0 (tie-break: for -1).
    QString CellText(TScoreCell cell) const;
    // The edit's text has changed on the current cell: the text without anything but digits, and
    // whether a value was typed (the control then fires OnChange); an empty text stores 0 (a
    // tie-break -1) and counts as no typing.
    struct TTyped {
        QString Text;
        bool Changed = false;
    };
    TTyped Type(const QString& text);
    // The edit leaves a set: the set that was completed last is not completed again.
    void CommitAutoComplete();
    // A new score is loaded: every set may be completed again.
    void ResetAutoScore();
    bool AutoCompleted(int setNr) const { return FAutoCompleted.at(setNr - 1); }

    // --- What the control shows and checks
    bool IsEmpty() const;
    bool SetEntered(int setNr) const { return Score.SetPlayed(setNr); }
    // The set's column shows its values (an entered set, or every set with 0-0 sets shown).
    bool ShowSet(int setNr) const { return Show0_0 || SetEntered(setNr); }
    bool SetComplete(int setNr) const;
    int WinnerFromScore() const;
    // The side whose name area is marked: the chosen winner (1 or 2) when the score gives another.
    bool WinnerContradictsScore() const;
    // 0 nothing found, 1 findings the user may accept, 2 findings that forbid storing the score; the
    // findings are in ErrorString. A blocking finding stays blocking whatever else is found.
    int CheckWinner();

private:
    bool VisitsTieBreak() const;
    void AutoSetScore(int setNr, int row, int value);

    TSetFormat FFormat{3, 0, 0, 0};
    TScoreCell FEditPosition;
    std::array<bool, TScore::kSets> FAutoCompleted{};
    int FAutoCompleteIndex = -1;
};

}  // namespace orvane::editors
