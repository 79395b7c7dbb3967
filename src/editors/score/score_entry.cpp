/*
 * Fills in a match score as it is typed set by set and checks the finished score against the
 * chosen winner. Type stores the digits in the current cell, asks AutoCompleteValue for the other
 * side's value and writes that through AutoSetScore. The completion is worked out again on each
 * change of the text until CommitAutoComplete locks the set; ResetAutoScore unlocks them all.
 * DoDown and DoUp walk the same current cell and enter the tie-break row only where a tie-break
 * belongs or is already stored. CheckWinner only reads the score and the winner, and reports
 * through ErrorString and its result.
 */
#include "editors/score/score_entry.h"

#include "model/core/enumerations.h"

#include <algorithm>

namespace orvane::editors {

namespace {

bool OneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Sports with no table of their own: the set's score, when the other side is still empty.
std::optional<int> SetScoreWhenOtherEmpty(int typed, int setScore, int other) {
    // A typed value equal to the set score says nothing about the loser's value, so the other side
    // is left alone.
    if (other == 0 && typed != setScore)
        return setScore;
    return std::nullopt;
}

std::optional<int> TennisCompletion(int e, int t, int d) {
    // With a set score of 6, typing 4 gives 6, while 5 and 6 both give 7. Typing 7 gives 6, so the
    // set becomes a tie-break score.
    if (OneOf(e, {0, 100, 104, 108}))
        return (t == d - 1 || t == d) ? d + 1 : d;
    // Two points clear once the loser is near the set score: with 10, typing 7 or 8 gives 10 and
    // typing 9 gives 11.
    if (OneOf(e, {101, 103, 105, 106, 107, 113}))
        return t < d - 2 ? d : t + 2;
    if (e == 102)
        return 1;
    if (OneOf(e, {109, 110, 111, 112, 114, 999}))
        return d;
    if (e == 299)
        return t + 2;
    return std::nullopt;
}

std::optional<int> SquashCompletion(int e, int t, int d) {
    // Typing 9 gives 11, typing 10 gives 12. The set score d plays no part here.
    if (OneOf(e, {0, 203}))
        return t < 10 ? 11 : t + 2;
    if (e == 204)
        return (t == d - 1 || t == d) ? d + 1 : d;
    if (OneOf(e, {206, 999}))
        return d;
    if (e == 299)
        return t < 20 ? d : t + 2;
    return std::nullopt;
}

std::optional<int> BadmintonCompletion(int e, int setNr, int t, int d, int other) {
    switch (e) {
    case 0:
    case 300:
        // Two clear from 20 on, capped at 30: 19 gives 21, 20 gives 22, 28 and 29 both give 30. A
        // typed 30 or more has no completion, as the loser's value can't be known.
        if (t < 20)
            return 21;
        if (t < 29)
            return t + 2;
        if (t == 29)
            return 30;
        return std::nullopt;
    case 301: return t < 11 ? std::optional<int>(11) : std::nullopt;
    case 302:
        // From the fifth set on the values are much lower: 0 gives 3, 1 gives 4, and 2 or more
        // gives 5.
        if (setNr >= 5)
            return t < 2 ? t + 3 : 5;
        return t < 9 ? std::optional<int>(9) : std::nullopt;
    case 303: return t < 15 ? std::optional<int>(15) : std::nullopt;
    case 304:
        // Two clear with a cap at 15: 9 gives 11, 10 gives 12, and 13 and 14 both give 15.
        if (t < 10)
            return 11;
        if (t < 14)
            return t + 2;
        if (t == 14)
            return 15;
        return std::nullopt;
    case 305:
        if (t < 10)
            return 11;
        if (t < 13)
            return 13;
        return std::nullopt;
    case 306:
        // Two clear with a cap at 21: 13 gives 15, 14 gives 16, and 19 and 20 both give 21.
        if (t < 14)
            return 15;
        if (t < 20)
            return t + 2;
        if (t == 20)
            return 21;
        return std::nullopt;
    case 307:
    case 308: return std::nullopt;
    case 309:
        // 9 gives 11, 10 gives 12, 11 and 12 give 13; from 13 on nothing is filled in.
        if (t < 10)
            return 11;
        if (t == 10)
            return 12;
        if (t < 13)
            return 13;
        return std::nullopt;
    case 351: return t + 2;
    default: return SetScoreWhenOtherEmpty(t, d, other);
    }
}

}  // namespace

// Picks the rule by sport first and by set type second, because each sport reads the set type by
// its own table. The value is computed from the typed side alone, except in the fallback, which
// also needs the other side to be 0.
std::optional<int> AutoCompleteValue(int sport, int setType, int setNr, int typed, int setScore, int other) {
    const int e = setType, t = typed, d = setScore;
    switch (sport) {
    case spTennis:
    case spPadel: return TennisCompletion(e, t, d);
    case spSquash: return SquashCompletion(e, t, d);
    case spBadminton: return BadmintonCompletion(e, setNr, t, d, other);
    case spTableTennis:
        if (d == 11)
            return t < 10 ? 11 : t + 2;
        return SetScoreWhenOtherEmpty(t, d, other);
    case spVolleyball:
        if (e == 1101)
            return t < 14 ? 15 : t + 2;
        if (e == 1102)
            return t < 24 ? 25 : t + 2;
        return std::nullopt;
    case spJudo: return std::nullopt;
    default: return SetScoreWhenOtherEmpty(t, d, other);
    }
}

bool IsTieBreakScore(int setType, int side1, int side2) {
    const int High = std::max(side1, side2), Low = std::min(side1, side2);
    if (setType == 0 || setType == 100)
        return High == 7 && Low == 6;
    if (setType == 104)
        return High == 5 && Low == 4;
    if (setType == 114)
        return High == 4 && Low == 3;
    return false;
}

// The format must be stored before the position is set again: SetEditPosition clamps against
// NumSets, and a format with fewer sets would otherwise leave the current cell in a set that is
// gone.
void TScoreEntry::SetFormat(const TSetFormat& format) {
    FFormat = format;
    FFormat.NumSets = std::clamp(format.NumSets, 1, TScore::kSets);
    SetEditPosition(FEditPosition);
}

void TScoreEntry::SetEditPosition(TScoreCell cell) {
    FEditPosition = {std::clamp(cell.X, 1, NumSets()), std::clamp(cell.Y, 1, 3)};
}

void TScoreEntry::DoHome() { FEditPosition = {1, 1}; }

void TScoreEntry::DoEnd() { FEditPosition = {NumSets(), 2}; }

void TScoreEntry::DoLeft() {
    if (FEditPosition.X > 1)
        --FEditPosition.X;
}

void TScoreEntry::DoRight() {
    if (FEditPosition.X < NumSets())
        ++FEditPosition.X;
}

namespace {

bool TennisLike(int sport) { return sport == spTennis || sport == spPadel; }

}  // namespace

// Decides whether moving down from row 2 stops at the tie-break. A stored tie-break value keeps
// the row reachable even when the set's score is no longer a tie-break score, so that it can still
// be edited or cleared.
bool TScoreEntry::VisitsTieBreak() const {
    const int x = FEditPosition.X;
    if (!TennisLike(Context.Sport) || !TieBreak)
        return false;
    if (x == NumSets() && OneOf(FFormat.LastSetType, {101, 103, 106, 107, 112}))
        return false;
    return IsTieBreakScore(SetTypeForSet(x), Score(x, 1), Score(x, 2)) || Score(x, 3) != -1;
}

// Goes side 1, side 2, tie-break if visited, then side 1 of the next set. In the last set the cell
// stays where it is at the end of this path.
void TScoreEntry::DoDown() {
    TScoreCell& p = FEditPosition;
    if ((p.Y == 2 && VisitsTieBreak()) || p.Y == 1)
        ++p.Y;
    else if (p.X < NumSets())
        p = {p.X + 1, 1};
}

// The reverse path of DoDown. From side 1 it enters the previous set at its tie-break when there
// is one, otherwise at side 2. The previous set is never the last one, so the last set's
// exceptions in VisitsTieBreak need no test here.
void TScoreEntry::DoUp() {
    TScoreCell& p = FEditPosition;
    if (TennisLike(Context.Sport) && TieBreak && p.X >= 2 && p.Y == 1) {
        const int prev = p.X - 1;
        if (IsTieBreakScore(SetTypeForSet(prev), Score(prev, 1), Score(prev, 2)) || Score(prev, 3) != -1) {
            p = {prev, 3};
            return;
        }
    }
    if (p.Y > 1)
        --p.Y;
    else if (p.X > 1)
        p = {p.X - 1, 2};
}

// The set columns are aligned to the right and the names take the remaining width. With a width of
// 300, three sets and a set size of 40 the names take 180, so x = 225 gives (223 - 180) / 40 + 1 =
// set 2. A point on the names gives the first cell, and the test on setSize also guards the
// division.
TScoreCell TScoreEntry::CellAt(int x, int y, int width, int height, int setSize) const {
    const int left = x - 2;
    const int NameWidth = width - NumSets() * setSize;
    if (left <= NameWidth || setSize <= 0)
        return {1, 1};
    TScoreCell Cell;
    Cell.X = std::min((left - NameWidth) / setSize + 1, NumSets());
    // The tie-break row takes the lowest 20 units; the two sides share the height above it
    // equally.
    const int h = TieBreak ? height - 20 : height;
    if (y - 2 <= h / 2)
        Cell.Y = 1;
    else if (TieBreak && y - 2 > h)
        Cell.Y = 3;
    else
        Cell.Y = 2;
    if (Cell.Y == 3 && Cell.X == NumSets() && OneOf(FFormat.LastSetType, {101, 106, 113}))
        Cell.Y = 2;
    return Cell;
}

QString TScoreEntry::CellText(TScoreCell cell) const {
    const int v = Score(cell.X, cell.Y);
    if (v == (cell.Y == 3 ? -1 : 0))
        return QString();
    return QString::number(v);
}

TScoreEntry::TTyped TScoreEntry::Type(const QString& text) {
    TTyped Result;
    for (QChar c : text)
        if (c >= '0' && c <= '9')
            Result.Text += c;
    // This is a copy of the position, so x and y stay the same for the whole call.
    const auto [x, y] = FEditPosition;
    // The edit holds three digits at most, so the value always fits.
    Score(x, y) = Result.Text.isEmpty() ? (y == 3 ? -1 : 0) : Result.Text.left(9).toInt();
    // Clearing a cell leaves the other side's value as it is, since completing from the stored 0
    // would fill in a score nobody typed.
    if (Result.Text.isEmpty())
        return Result;
    if (AutoComplete && y != 3) {
        const int OtherRow = y == 1 ? 2 : 1;
        if (auto v = AutoCompleteValue(Context.Sport, SetTypeForSet(x), x, Score(x, y), SetScore(x), Score(x, OtherRow)))
            AutoSetScore(x, OtherRow, *v);
    }
    Result.Changed = true;
    return Result;
}

// Does nothing for a locked set, so a value the user corrected afterwards is not overwritten. The
// set is remembered for CommitAutoComplete only if it counts as played after the write.
void TScoreEntry::AutoSetScore(int setNr, int row, int value) {
    if (FAutoCompleted[setNr - 1])
        return;
    Score(setNr, row) = value;
    if (Score.SetPlayed(setNr))
        FAutoCompleteIndex = setNr;
}

void TScoreEntry::CommitAutoComplete() {
    if (FAutoCompleteIndex != -1)
        FAutoCompleted[FAutoCompleteIndex - 1] = true;
}

void TScoreEntry::ResetAutoScore() {
    FAutoCompleted.fill(false);
    FAutoCompleteIndex = -1;
}

bool TScoreEntry::IsEmpty() const {
    for (int s = 1; s <= NumSets(); ++s)
        if (SetEntered(s))
            return false;
    return true;
}

bool TScoreEntry::SetComplete(int setNr) const {
    return IsSetScoreComplete(Context, FFormat, setNr, Score(setNr, 1), Score(setNr, 2));
}

int TScoreEntry::WinnerFromScore() const { return orvane::WinnerFromScore(Context, Score, &FFormat); }

// No winner (0) and a tie (3) are never reported as a contradiction.
bool TScoreEntry::WinnerContradictsScore() const {
    return AllPlayersPresent && (Winner == 1 || Winner == 2) && Winner != WinnerFromScore();
}

// Each finding adds its text, and the result is the highest level found, so a later level 1 cannot
// lower a 2.
int TScoreEntry::CheckWinner() {
    ErrorString.clear();
    int Result = 0;
    auto Find = [&](const QString& text, int level) {
        ErrorString += text + QChar('\r');
        Result = std::max(Result, level);
    };
    // The majority of the sets: 2 of 3, 3 of 5.
    const int Needed = NumSets() / 2 + 1;
    int Entered = 0, Won1 = 0, Won2 = 0;
    long long Total1 = 0, Total2 = 0;
    bool Decided = false;
    for (int s = 1; s <= NumSets(); ++s) {
        const int a = Score(s, 1), b = Score(s, 2);
        const bool IsEntered = SetEntered(s);
        if (IsEntered && Context.Sport == spVolleyball) {
            if (Decided && SetTypeForSet(s) != 299)
                Find(QString("The match is finished after %1 games.").arg(s - 1), 1);
            if (!SetComplete(s))
                Find(QString("Please check the score in game %1.").arg(s), 1);
        }
        if (IsEntered)
            ++Entered;
        if (a > b)
            ++Won1;
        else if (b > a)
            ++Won2;
        Total1 += a;
        Total2 += b;
        // Set after the checks above, so the set that decides the match is not reported itself,
        // only sets entered after it.
        if (Won1 >= Needed || Won2 >= Needed)
            Decided = true;
    }
    const bool AnyEntered = Entered > 0;
    if (AllPlayersPresent && !Show0_0 && !AnyEntered && Winner != 0 &&
        !OneOf(ScoreStatus, {1, 4, 6, 8, 9, 10, 11, 15}))
        Find("You selected a winner without entering a score.", 1);
    if (AnyEntered && OneOf(ScoreStatus, {1, 6, 9, 15}))
        Find("You have entered a score, but also selected a walkover status.", 2);
    if (!AnyEntered && Winner == 0 && OneOf(ScoreStatus, {1, 6, 15}))
        Find("You have selected a walkover status, but no winner.", 2);
    if (Winner != 0 && ScoreStatus == 9)
        Find("You have selected a winner, but the score status does not allow this.", 2);

    bool Fails = false;
    // In this set type the points of all sets together decide, not the sets won: 21-15 and 18-21
    // add up to 39-36, which asks for side 1. Equal totals ask for a tie (3).
    if (FFormat.SetType == 299) {
        const long long G = Total1 - Total2;
        Fails = (G > 0 && Winner != 1) || (G < 0 && Winner != 2) || (AnyEntered && G == 0 && Winner != 3) ||
                (AnyEntered && Winner == 0);
    } else {
        Fails = (Won1 == Needed && Winner != 1) || (Won2 == Needed && Winner != 2) ||
                (AnyEntered && Won1 == Won2 && Winner != 3) || (AnyEntered && Winner == 0);
    }
    if (Fails)
        Find("Please check the selected winner.", 1);
    return Result;
}

}  // namespace orvane::editors
