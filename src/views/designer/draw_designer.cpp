/*
 * Computes bracket geometry as plain numbers: each builder first works out how many lines every
 * column holds, then walks the columns from left to right and gives each line its planning code,
 * row, connector and captions. The bracket, repechage and double-elimination builders start two
 * rows below MaxRow, so the order of calls decides the order down the page. Rows then follow from
 * a start row and a step that are updated after each column, which puts a meeting midway between
 * its two lines. Planning codes are a round number times 1000 plus the line's place in the column,
 * plus an offset. Save and Restore copy the layout and put it back around calls that may throw.
 */
#include "views/designer/draw_designer.h"

#include "model/core/enumerations.h"
#include "views/designer/designer_math.h"

#include "base/checked_int.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

// Per-column tables indexed by the layout's column number 1..20; one slot more on each side, so the
// neighbours of the first and the last column read as empty.
using TColumnTable = std::array<int, TDrawDesigner::MaxColumns + 2>;

void RefuseColumn(int column, const QString& what) {
    throw EDesignerError(QStringLiteral("%1 would reach column %2; a layout holds at most %3 columns.")
                             .arg(what)
                             .arg(column)
                             .arg(TDrawDesigner::MaxColumns)
                             .toStdString());
}

}  // namespace

// Counts by BracketID, so asking for 0 gives the lines of the builders that never set the field.
int TDrawDesignerColumn::NumLinesOfBracket(int bID) const {
    return static_cast<int>(std::count_if(FDrawLines.begin(), FDrawLines.end(),
                                          [bID](const TDrawLine& l) { return l.BracketID == bID; }));
}

double TDrawDesignerColumn::Percentage(int index) const {
    if (index < 0 || index >= NumLinesInColumn())
        throw EDesignerError(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
    // A column made without a designer has no MaxRow to measure against and is treated like an
    // empty layout.
    const int maxRow = FDrawDesigner ? FDrawDesigner->MaxRow() : 0;
    if (maxRow <= 0)
        return 0.0;
    return static_cast<double>(FDrawLines[static_cast<size_t>(index)].Row) / maxRow;
}

// Reuses the const overload for the bounds check; casting the const away is valid because this
// overload is only called on a non-const designer.
TDrawDesignerColumn& TDrawDesigner::Column(int index) {
    return const_cast<TDrawDesignerColumn&>(static_cast<const TDrawDesigner*>(this)->Column(index));
}

const TDrawDesignerColumn& TDrawDesigner::Column(int index) const {
    if (index < 0 || index >= ColumnCount())
        throw EDesignerError(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
    return *FColumns[static_cast<size_t>(index)];
}

// Columns are held through unique_ptr, so a returned reference stays valid when later columns make
// the vector grow.
TDrawDesignerColumn& TDrawDesigner::AddColumn() {
    FColumns.push_back(std::make_unique<TDrawDesignerColumn>(this));
    return *FColumns.back();
}

void TDrawDesigner::SetMinColumns(int aCols) {
    while (ColumnCount() < aCols)
        AddColumn();
}

// Looks only at the last line of each column, which is the largest row only while lines are added
// from top to bottom. Code that adds lines out of order would let the next bracket overlap them.
int TDrawDesigner::MaxRow() const {
    int result = 0;
    for (const auto& c : FColumns)
        if (!c->FDrawLines.empty())
            result = std::max(result, c->FDrawLines.back().Row);
    return result;
}

// Copies each column in depth, because builders append lines to columns that already exist and
// sharing them would change the snapshot too. The copies keep their pointer to this designer, so a
// snapshot belongs back in the same one.
TDrawDesigner::TSnapshot TDrawDesigner::Save() const {
    TSnapshot s;
    for (const auto& c : FColumns)
        s.Columns.push_back(std::make_unique<TDrawDesignerColumn>(*c));
    s.BracketID = BracketID;
    s.DrawType = FDrawType;
    s.Size = FSize;
    s.BracketType = FBracketType;
    return s;
}

// Replaces the column objects themselves, so references to columns taken before the restore are
// dangling afterwards.
void TDrawDesigner::Restore(TSnapshot&& s) {
    FColumns = std::move(s.Columns);
    BracketID = s.BracketID;
    FDrawType = s.DrawType;
    FSize = s.Size;
    FBracketType = s.BracketType;
}

// Works in three stages: the bracket type marks the feed-in columns, the sizes give the first and
// last column and the line counts, and the final loop writes the lines. The refusals in the first
// two stages come before any column or state is changed.
void TDrawDesigner::DrawBracket(int planningOffset, bool autoIncreasePlanning, int size, int qualificationRounds,
                                TBracketType bracketType, bool rightAlign, int position, bool isQualification,
                                bool isConsolation, int lastFeedInRound, const QString& captionLeft) {
    if (size < 1)
        return;  // a draw without a size has no bracket

    // Feed-in columns hand on as many lines as they have: their winners meet the entries fed in.
    std::array<bool, MaxColumns + 2> feed{};
    int extraRounds = 0;
    switch (bracketType) {
    case TBracketType::btStandard:
    case TBracketType::btRepechage:
        break;
    case TBracketType::btFirstMatch:
        extraRounds = 1;
        feed[1] = true;
        break;
    // Each feed-in round adds a column that repeats the line count before it. With size 32 and a
    // last feed-in round of 16, half is 8 and log2 gives 5 - 3 = 2 extra rounds, so columns 1 and
    // 3 feed and the counts run 32, 32, 16, 16, 8, 4, 2, 1.
    case TBracketType::btFullFeedin: {
        const int half = lastFeedInRound / 2;
        if (half < 1)
            throw EDesignerError(QStringLiteral("A full feed-in bracket needs a last feed-in round of 2 or more, "
                                                "not %1.")
                                     .arg(lastFeedInRound)
                                     .toStdString());
        // A last feed-in round larger than the bracket feeds no round at all.
        extraRounds = std::max(0, RoundSingle(Log2Single(size) - Log2Single(half)));
        // Must come before the loop below, whose largest index into the feed table is this same
        // number.
        if (2 * extraRounds - 1 > MaxColumns)
            RefuseColumn(2 * extraRounds - 1, QStringLiteral("The feed-in rounds of the bracket"));
        for (int i = 1; i <= extraRounds; ++i)
            feed[static_cast<size_t>(2 * i - 1)] = true;
        break;
    }
    // With size 64 the counts run 64, 32, 16, 16, 8, 8, 4, 2, 1; with size 32 they run 32, 16, 16,
    // 8, 8, 4, 2, 1.
    case TBracketType::btAMT:
        extraRounds = 2;
        if (size == 64)
            feed[3] = feed[5] = true;
        if (size == 32)
            feed[2] = feed[4] = true;
        break;
    }

    // A full knock-out of 32 needs 5 + 1 columns. Stopping at 4 qualifiers drops the last two,
    // leaving 32, 16, 8, 4, and this count replaces the extra rounds as well.
    int numCols = Ceil2(size) + 1 + extraRounds;
    if (qualificationRounds > 0)
        numCols = Ceil2(size) + 1 - Ceil2(qualificationRounds);
    const int maxRowBefore = MaxRow();
    const int offset = rightAlign && ColumnCount() > numCols ? ColumnCount() - numCols : 0;
    int first = offset + 1;
    int last = offset + numCols;
    const int firstUnshifted = first;
    // The round of a column is counted back from here. In an empty layout, 32 lines down to 4
    // qualifiers give 4 + 2 = 6, so column 1 gets codes from 6001 and column 4 codes from 3001.
    int roundBase = std::max(ColumnCount(), last);
    if (qualificationRounds > 1)
        roundBase += Ceil2(qualificationRounds);  // codes count rounds as if the bracket ran on to a final
    if (FDrawType == dtDoubleElimination && bracketType == TBracketType::btFullFeedin)
        roundBase = Ceil2(2.0f * static_cast<float>(size)) + Ceil2(size);
    // Requires a first column beyond 1, since the shift to the left would otherwise lead to column
    // 0.
    const bool wrap = WrapLastColumn && planningOffset != 0 && !isConsolation && firstUnshifted > 1;
    if (wrap) {
        --first;
        --last;
    }
    // Keeps the table accesses below in range, including the look at column last + 1, which the
    // spare slot serves.
    if (last > MaxColumns)
        RefuseColumn(last, QStringLiteral("A bracket of %1 lines").arg(size));

    TColumnTable lines{};
    int n = size;
    for (int c = first; c <= last; ++c) {
        lines[static_cast<size_t>(c)] = n;
        if (!feed[static_cast<size_t>(c)])
            n /= 2;
    }

    ++BracketID;
    FBracketType = bracketType;
    FSize = size;

    // Taken from the rows before this bracket, which leaves one empty row above it; in an empty
    // layout the first line is on row 2.
    int rowStart = CheckedAdd(maxRowBefore, 2);
    int step = isConsolation ? 4 : 2;
    for (int c = first; c <= last; ++c) {
        SetMinColumns(c);
        TDrawDesignerColumn& column = *FColumns[static_cast<size_t>(c - 1)];
        const int count = lines[static_cast<size_t>(c)];
        const bool fedColumn = c > first && lines[static_cast<size_t>(c - 1)] == count;
        for (int d = 1; d <= count; ++d) {
            int planning;
            if (autoIncreasePlanning) {
                planning = CheckedAdd(column.LastPlanning(), 1);
                // In a last column that has fewer lines than the one before, codes from 1000 to
                // 1999 skip one number: after 1001 comes 1003.
                if (planning / 1000 == 1 && c == last && lines[static_cast<size_t>(last)] < lines[static_cast<size_t>(last - 1)])
                    planning = CheckedAdd(planning, 1);
            } else {
                const int round = roundBase - c + 1 - (wrap ? 1 : 0);  // the unshifted bracket's codes
                planning = CheckedAdd(CheckedAdd(CheckedMul(round, 1000), d), planningOffset);
            }
            TDrawLine& line = column.AddLine();
            line.BracketID = BracketID;
            line.Planning = planning;
            line.Row = CheckedAdd(CheckedMul(d - 1, step), rowStart);
            line.ShowScore = c > first;
            line.FrameRight = c < last && d % 2 == 1;
            if (c == first && d == 1 && planningOffset > 0)
                line.CaptionLeft = captionLeft;
            if (qualificationRounds > 1 && c == last) {
                if (isQualification)
                    line.CaptionRight = QStringLiteral("Q%1").arg(d);
                else if (!isConsolation)
                    line.CaptionRight = QStringLiteral("%1.").arg(2 * d - 1 + position - 1);
            }
            if (isConsolation) {
                // All entries of a consolation's first column come from elsewhere. In a fed column
                // the odd lines are winners of the column before and the even ones are fed in, so
                // the even ones show a source instead of a score.
                if (c == first)
                    line.ShowSource = true;
                else if (fedColumn && d % 2 == 0) {
                    line.ShowSource = true;
                    line.ShowScore = false;
                }
            }
        }
        // Half a step down is the middle of a pair. Four lines on rows 2, 4, 6, 8 lead to 3, 7 and
        // then 5. Before a fed column the step stays the same, because the number of lines does.
        rowStart = CheckedAdd(rowStart, step / 2);
        if (lines[static_cast<size_t>(c + 1)] != count)
            step = CheckedMul(step, 2);
    }
}

// Takes finished line counts, one per column, and leaves BracketID, FSize and FBracketType alone.
// The last column has round 1, so codes there start at 1001 plus the offset.
void TDrawDesigner::DrawFixedColumns(TFixedKind kind, int planningOffset, const std::vector<int>& lines, int aSize) {
    const int numCols = static_cast<int>(lines.size());
    if (numCols > MaxColumns)
        RefuseColumn(numCols, kind == TFixedKind::Repechage ? QStringLiteral("A repechage of %1 lines").arg(aSize)
                                                            : QStringLiteral("A double elimination of %1 lines").arg(aSize));
    const bool doubleElimination = kind == TFixedKind::DoubleElimination;
    // The double elimination's last winners' round and the final stage (columns K and K + 1) space
    // their lines by the bracket's size rather than by doubling.
    const int finalStage = numCols - 2;
    int rowStart = CheckedAdd(MaxRow(), 2);
    int step = doubleElimination ? 2 : 4;
    for (int c = 1; c <= numCols; ++c) {
        SetMinColumns(c);
        TDrawDesignerColumn& column = *FColumns[static_cast<size_t>(c - 1)];
        const int count = lines[static_cast<size_t>(c - 1)];
        const int before = c > 1 ? lines[static_cast<size_t>(c - 2)] : 0;
        const int after = c < numCols ? lines[static_cast<size_t>(c)] : 0;
        for (int d = 1; d <= count; ++d) {
            TDrawLine& line = column.AddLine();
            line.Planning = CheckedAdd(CheckedAdd(CheckedMul(numCols - c + 1, 1000), d), planningOffset);
            line.Row = CheckedAdd(CheckedMul(d - 1, step), rowStart);
            line.FrameRight = c < numCols && d % 2 == 1;
            line.ShowScore = c > 1;
            line.ShowSource = c == 1 && !doubleElimination;
            if (c > 1 && count == before && d % 2 == 0) {
                line.ShowSource = true;
                line.ShowScore = false;
            }
        }
        rowStart = CheckedAdd(rowStart, step / 2);
        // For size 16 the counts are 16, 8, 4, 2, 2, 2, 1. Column 4 has rows 9 and 25; then the
        // step becomes 10 for rows 17 and 27, then 7 for rows 22 and 29, and the champion is on
        // row 25.
        if (doubleElimination) {
            step = CheckedMul(step, 2);
            if (c == finalStage - 1)
                step = aSize / 2 + 2;
            else if (c == finalStage)
                step = aSize / 4 + 3;
        } else if (after != count) {
            step = CheckedMul(step, 2);
        }
    }
}

// Counts are capped at 8 and end in 4, 4, 2: size 32 gives 8, 8, 4, 4, 2 and size 64 gives 8, 8,
// 8, 4, 4, 2. The guard keeps zero out of the logarithm.
void TDrawDesigner::DrawRepechage(int planningOffset, int aSize) {
    if (aSize / 2 < 1)
        return;
    const int numCols = RoundLog2Single(aSize / 2) + 1;
    std::vector<int> lines;
    for (int c = 1; c <= numCols; ++c)
        lines.push_back(c == numCols ? 2 : c < numCols - 2 ? 8 : 4);
    DrawFixedColumns(TFixedKind::Repechage, planningOffset, lines, aSize);
}

void TDrawDesigner::DrawFullRepechage(int planningOffset, int aSize) {
    if (aSize / 2 < 1)
        return;
    int numCols;
    // The listed sizes get enough columns to run down to 2 lines: 16 gives 8, 8, 4, 4, 2. Other
    // sizes use the shorter logarithmic count.
    switch (aSize) {
    case 8: numCols = 3; break;
    case 16: numCols = 5; break;
    case 32: numCols = 7; break;
    case 64: numCols = 9; break;
    case 128: numCols = 11; break;
    default: numCols = RoundLog2Single(aSize / 2) + 1; break;
    }
    std::vector<int> lines;
    int n = aSize / 2;
    for (int c = 1; c <= numCols; ++c) {
        lines.push_back(n);
        if (c % 2 == 0)
            n /= 2;  // the rounds come in pairs: a feed-in round, then a plain one
    }
    DrawFixedColumns(TFixedKind::Repechage, planningOffset, lines, aSize);
}

void TDrawDesigner::DrawDoubleElimination(int aSize) {
    if (aSize < 2)
        return;
    const int k = RoundLog2Single(aSize) + 1;
    const int numCols = k + 2;
    std::vector<int> lines;
    int n = aSize;
    for (int c = 1; c <= numCols; ++c) {
        lines.push_back(n);
        n /= 2;
    }
    // The winners' final, the grand final with its loser node, and the champion.
    lines[static_cast<size_t>(k - 1)] = 2;
    // Halving alone would leave 1 and then 0 lines in the last columns, so they are overwritten:
    // size 8 becomes 8, 4, 2, 2, 2, 1.
    lines[static_cast<size_t>(k)] = 2;
    lines[static_cast<size_t>(k + 1)] = 1;
    DrawFixedColumns(TFixedKind::DoubleElimination, 0, lines, aSize);
}

void TDrawDesigner::DrawMatchPlay(int size) {
    SetMinColumns(5);
    struct TPart {
        int Column, Round, Step, FirstRow, Count, Offset;
    };
    // Each part's first row and step are set so that its lines fall midway between pairs of the
    // part nearer the middle: entries on rows 2, 4, 6, 8 meet on rows 3 and 7, and those on row 5.
    // The left half uses the same rows, with 100000 added to its codes.
    const TPart parts[] = {
        {3, 5, 2, 2, size, 0},           {4, 4, 4, 3, size / 2, 0},      {5, 3, 8, 5, size / 4, 0},
        {2, 4, 4, 3, size / 2, 100000}, {1, 3, 8, 5, size / 4, 100000},
    };
    for (const TPart& p : parts) {
        TDrawDesignerColumn& column = *FColumns[static_cast<size_t>(p.Column - 1)];
        const bool rightHalf = p.Offset == 0;
        for (int d = 1; d <= p.Count; ++d) {
            TDrawLine& line = column.AddLine();
            line.Planning = CheckedAdd(CheckedAdd(CheckedMul(p.Round, 1000), d), p.Offset);
            line.Row = CheckedAdd(CheckedMul(d - 1, p.Step), p.FirstRow);
            line.ShowScore = p.Column != 3;
            if (rightHalf) {
                // The entries in column 3 carry connectors on both sides, as winners go right and
                // losers left. The outermost columns have none, since nothing follows them.
                line.FrameRight = p.Column != 5 && d % 2 == 1;
                line.FrameLeft = p.Column == 3 && d % 2 == 1;
            } else {
                line.FrameLeft = p.Column == 2 && d % 2 == 1;
            }
        }
    }
}

}  // namespace orvane
