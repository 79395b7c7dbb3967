// The grid layouts of the draw view: round robins as a cross table with the standings block under it,
// the Swiss ladder with a column a round, the progressive knockout with a column a stage.
#include "views/draw/orvane_draw.h"

#include "views/draw/draw_layout_tools.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/sport/stat.h"

#include <vector>

namespace orvane {

using namespace draw_layout;

namespace {

const QColor SelfMeetingColor{224, 224, 224};
const QColor PromotionColor{240, 240, 240};

// Keeps the order of the tournament's StatList and leaves out null slots. Without a tournament the
// result is empty, and BuildGrid then makes standings rows with just the rank and name cells.
std::vector<const TStat*> RoundRobinStats(const TTournament* t) {
    std::vector<const TStat*> stats;
    if (t)
        for (int i = 0; i < t->StatList.Count(); ++i)
            if (const TStat* s = t->StatList.Get(i))
                stats.push_back(s);
    return stats;
}

std::vector<const TStat*> SwissStats(const TTournament* t) {
    // The order of the ids is the order of the standings columns. An id that the tournament does
    // not have is dropped, so the block can have fewer than five statistics and its cell count
    // must come from this vector.
    std::vector<const TStat*> stats;
    if (t)
        for (int id : {3, 4, 23, 51, 52})
            if (const TStat* s = t->Stats.ItemByID(id))
                stats.push_back(s);
    return stats;
}

// The cross table and the standings block of a round robin (results = Size x legs columns) or a Swiss
// ladder (results = rounds).
struct TGridSpec {
    // The number of entries: the grid has this many rows under its heading, and the standings
    // block as many under its own.
    int Size;
    // The result columns right of the name cell. Four entries over two legs give 8.
    int Results;
    bool Swiss;
};

}  // namespace

// Information columns of the grid rows: two items a cell, the name cell's tag and frames.
void TOrvaneDraw::InsertGridColumns(int lastRow, bool boldCaption) {
    // Runs once the grid's own cells are complete, since it copies from them. Column k goes in at
    // index k + 1, right after the number cell, and pushes the name cell one place right, so with
    // fourteen columns the name cell ends at index 15 and the first result at 16. Rows below
    // lastRow, such as the standings, keep their cells.
    for (int k = 0; k < DrawColumns.Count(); ++k) {
        const TDrawColumn& column = *DrawColumns.Items(k);
        const int index = k + 1;
        for (int r = 0; r <= lastRow && r < Rows(); ++r) {
            TOrvaneTableRow* row = RowAt(r);
            // Inserting at Cols() appends, but a higher index would lie outside the row, so a
            // shorter row is skipped.
            if (index > row->Cols())
                continue;
            TOrvaneTableCell* cell = row->OrvaneTableCells().Insert(index);
            // After each insertion the cell to the right is again the name cell. Taking over its
            // Tag makes the information cells part of the same line: CursorLeft and CursorRight
            // pass over cells whose Tag equals the current one, so one key press crosses them all.
            if (const TOrvaneTableCell* neighbour = row->Cell(index + 1)) {
                cell->Tag = neighbour->Tag;
                cell->FrameBottom = neighbour->FrameBottom;
                cell->FrameTop = neighbour->FrameTop;
            }
            cell->SetWidth(column.Width);
            cell->Visible = column.Visible;
            cell->FrameRight = true;
            TOrvaneTableCellItem* item = cell->Items().Add();
            item->HorizontalAlignment = column.HorizontalAlignment;
            item->MultiLine = false;
            // The heading has a single item with the caption. The rows below get two, one for each
            // player.
            if (r == 0) {
                item->Text = column.Caption;
                item->FontBold = boldCaption;
                item->VerticalAlignment = vaBottom;
                item->ItemType = 0;
                continue;
            }
            // The upper item hangs at the bottom of its half and the lower one at the top of its
            // half, so the two players' lines meet in the middle of the double-height row, level
            // with the two name items.
            item->VerticalAlignment = vaBottom;
            item->ItemAlignment = iaTopHalf;
            item->ItemType = column.Type1;
            TOrvaneTableCellItem* second = cell->Items().Add();
            second->HorizontalAlignment = column.HorizontalAlignment;
            second->MultiLine = false;
            second->VerticalAlignment = vaTop;
            second->ItemAlignment = iaBottomHalf;
            second->ItemType = column.Type2;
        }
    }
}

namespace {

// Item type 1 takes the upper half and type 2 the lower, aligned towards each other. The
// information cells use the same split, so a change here must be made there too.
void NameItems(TOrvaneTableCell* cell) {
    TOrvaneTableCellItem* first = AddItem(cell, 1, vaBottom);
    first->ItemAlignment = iaTopHalf;
    first->MultiLine = false;
    TOrvaneTableCellItem* second = AddItem(cell, 2, vaTop);
    second->ItemAlignment = iaBottomHalf;
    second->MultiLine = false;
}

TOrvaneTableCellItem* CentredText(TOrvaneTableCell* cell, const QString& text, int itemType = 0) {
    TOrvaneTableCellItem* item = AddItem(cell, itemType, vaCenter);
    item->HorizontalAlignment = haCenter;
    item->Text = text;
    return item;
}

}  // namespace

// Every leg repeats the full set of opponents: size 4 and numDouble 2 give 8 result columns. A
// size or leg count below 1 leaves the table as it is.
void TOrvaneDraw::DrawRoundRobin(int size, int numDouble) {
    if (size >= 1 && numDouble >= 1)
        BuildGrid(size, size * numDouble, false);
}

// Zero rounds are allowed and give a grid of numbers and names without result columns.
void TOrvaneDraw::DrawSwissLadder(int size, int numRounds) {
    if (size >= 1 && numRounds >= 0)
        BuildGrid(size, numRounds, true);
}

// The cross table and the standings block: a round robin (Results = Size x legs) or a Swiss ladder
// (Results = rounds; no colours, the fixed five statistics).
void TOrvaneDraw::BuildGrid(int size, int results, bool swiss) {
    const TGridSpec g{size, results, swiss};
    const std::vector<const TStat*> stats = swiss ? SwissStats(Tournament()) : RoundRobinStats(Tournament());
    const int S = g.Size, N = g.Results;
    // One heading, S entry rows, the standings header and S standings rows. With S = 4 that is 10
    // rows: 0 the heading, 1 to 4 the grid, 5 the standings header, 6 to 9 the standings.
    SetRows(2 * S + 2);
    // A statistic with three columns needs a cell each for its left figure, the dash and its right
    // figure; any other needs one.
    int statCells = 0;
    for (const TStat* s : stats)
        statCells += s->Columns() == 3 ? 3 : 1;
    for (int r = 0; r <= S; ++r) {
        TOrvaneTableRow* row = RowAt(r);
        // Cell 0 holds the number, cell 1 the name, and results start at cell 2. Entry rows are
        // doubled in height to hold two lines of names.
        row->SetCols(N + 2);
        row->Cell(1)->SetWidth(140);
        for (int c = 2; c <= N + 1; ++c)
            row->Cell(c)->SetWidth(80);
        if (r >= 1)
            row->Height *= 2;
    }
    for (int r = S + 1; r <= 2 * S + 1; ++r) {
        TOrvaneTableRow* row = RowAt(r);
        // The standings rows have a cell count of their own, so an index means something else here
        // than in the grid above.
        row->SetCols(2 + statCells);
        row->Cell(1)->SetWidth(140);
        int c = 2;
        for (const TStat* s : stats) {
            const int W = s->Width();
            if (s->Columns() == 3) {
                const bool header = r == S + 1;
                // In the header the middle cell takes the full width and its neighbours none, so
                // one caption stands over the three parts. In the rows below, a statistic of width
                // 60 is split into 26, 8 and 25 pixels.
                row->Cell(c)->SetWidth(header ? 0 : (W - 8) / 2);
                row->Cell(c + 1)->SetWidth(header ? W : 8);
                row->Cell(c + 2)->SetWidth(header ? 0 : W - (W - 10) / 2 - 10);
                c += 3;
            } else {
                row->Cell(c++)->SetWidth(W);
            }
        }
    }
    // Points are column, row. Home and end span the entry rows of the grid and leave out the
    // heading and the standings.
    FHomePos = QPoint(0, 1);
    FEndPos = QPoint(0, S);
    for (int j = 0; j <= S; ++j)
        for (int i = 0; i <= N + 1; ++i) {
            TOrvaneTableCell* cell = GetCell(i, j);
            cell->FrameRight = true;
            cell->FrameBottom = true;
            cell->FrameLeft = cell->FrameLeft || i == 0;
            cell->FrameTop = cell->FrameTop || j == 0;
            // The number and name cells of row j share the tag j * 1000, and results count on from
            // there: row 2 has 2000, then 2001 for its first result and 2002 for the next. The
            // cursor moves rely on this numbering.
            if (j >= 1)
                cell->Tag = i <= 1 ? j * 1000 : j * 1000 + i - 1;
            // The remainder starts the opponents again at 1 for each further leg: with S = 4,
            // columns 2 to 5 give 1 to 4 and column 6 gives 1.
            const int opponent = i >= 2 ? (i - 2) % S + 1 : 0;
            if (j == 0 && i >= 2) {
                const QString text = g.Swiss ? QStringLiteral("Round") + QStringLiteral(" ") + QString::number(opponent)
                                             : QString::number(opponent);
                CentredText(cell, text)->FontBold = true;
            } else if (j >= 1 && i == 0) {
                CentredText(cell, QString::number(j));
            } else if (j >= 1 && i == 1) {
                NameItems(cell);
            } else if (j >= 1) {
                TOrvaneTableCellItem* item = CentredText(cell, {}, 3);
                item->FontColor = LayoutBlue;
                item->ShrinkToFit = true;
                // An entry does not play itself, so the diagonal is shaded, once in each leg. With
                // S = 4 and two legs, row 2 is shaded in columns 3 and 7. In a Swiss ladder the
                // columns are rounds, so it has no diagonal.
                if (!g.Swiss && opponent == j) {
                    cell->Color = SelfMeetingColor;
                    cell->ReplaceColorWhenPrinting = true;
                }
            }
        }
    // The standings header.
    TOrvaneTableRow* header = RowAt(S + 1);
    header->Height = 28;
    if (g.Swiss) {
        AddItem(header->Cell(1), 0)->Text = QStringLiteral("Standings");
    } else {
        AddItem(header->Cell(1), 11)->Text = QStringLiteral("Standings");
        // The grid cell for row 1's first result has this tag as well. GoToNode searches from the
        // top and so meets the grid cell first.
        header->Cell(1)->Tag = 1001;
    }
    // This walk must step through the cells just as the width loop above does, by three or by one,
    // or captions land over the wrong figures.
    int c = 2;
    for (const TStat* s : stats) {
        if (s->Columns() == 3) {
            AddItem(header->Cell(c), 0)->HorizontalAlignment = haRight;
            TOrvaneTableCellItem* caption = AddItem(header->Cell(c + 1), 0);
            caption->Text = s->Caption();
            caption->HorizontalAlignment = haCenter;
            AddItem(header->Cell(c + 2), 0)->HorizontalAlignment = haLeft;
            c += 3;
        } else {
            TOrvaneTableCellItem* caption = AddItem(header->Cell(c++), 0);
            caption->Text = s->Caption();
            caption->HorizontalAlignment = haRight;
        }
    }
    for (const auto& cell : header->OrvaneTableCells())
        cell->FrameBottom = true;
    // The standings rows: the entry ranked j-th in row S + 1 + j.
    const int up = FDraw ? FDraw->NumEntriesUp() : 0;
    // Without a draw both counts are 0 and no row is shaded.
    const int down = FDraw ? FDraw->NumEntriesDown() : 0;
    for (int j = 1; j <= S; ++j) {
        TOrvaneTableRow* row = RowAt(S + 1 + j);
        if (IsDoubles())
            row->Height = 32;
        // Shades the first up rows and the last down rows. With S = 6, up = 1 and down = 2 these
        // are ranks 1, 5 and 6.
        if (!g.Swiss && (j <= up || j > S - down))
            for (const auto& cell : row->OrvaneTableCells())
                cell->Color = PromotionColor;
        TOrvaneTableCellItem* rank = AddItem(row->Cell(0), 6);
        rank->HorizontalAlignment = haRight;
        // Standings tags are negative to keep them apart from the grid's: rank 3 has -3000, its
        // name -3001 and its first statistic -3002. CursorDown passes over negative tags and
        // CursorUp stops at them.
        row->Cell(0)->Tag = -(j * 1000);
        // The items of type 6 are told apart by their own Tag: 1 in the name cell, the statistic's
        // id in the figure cells.
        AddItem(row->Cell(1), 6)->Tag = 1;
        row->Cell(1)->Items().Items(0)->MultiLine = false;
        row->Cell(1)->Tag = -(j * 1000) - 1;
        int k = 2;
        for (const TStat* s : stats) {
            TOrvaneTableCellItem* left = AddItem(row->Cell(k), 6);
            left->HorizontalAlignment = haRight;
            row->Cell(k)->Tag = -(j * 1000 + k);
            if (s->Columns() == 3) {
                left->Tag = s->StatIDLeft();
                TOrvaneTableCellItem* dash = AddItem(row->Cell(k + 1), 0);
                dash->Text = QStringLiteral("-");
                dash->HorizontalAlignment = haCenter;
                TOrvaneTableCellItem* right = AddItem(row->Cell(k + 2), 6);
                right->Tag = s->StatIDRight();
                right->HorizontalAlignment = haLeft;
                // The dash cell gets no tag here, so the two figures of one statistic are numbered
                // k and k + 2.
                row->Cell(k + 2)->Tag = -(j * 1000 + k + 2);
                k += 3;
            } else {
                left->Tag = s->StatID();
                ++k;
            }
        }
    }
    // Must come after the loops above, which address cells by their index before the information
    // columns shift them. The limit S keeps the columns out of the standings block.
    InsertGridColumns(S, true);
    FinishLayout();
}

void TOrvaneDraw::DrawProgressive(int size) {
    if (size < 1)
        return;
    // The number of halvings from the whole field to single places. Size 8 gives 3, and so four
    // stage columns, A to D, after the number column.
    const int L = IntLog2(size);
    SetRows(size + 1);
    for (int r = 0; r <= size; ++r) {
        TOrvaneTableRow* row = RowAt(r);
        row->SetCols(L + 2);
        if (r >= 1)
            row->Height *= 2;
    }
    SetColumnWidths(1, L + 1, 140);
    for (int i = 0; i <= L + 1; ++i) {
        // The number of places still open to an entry at stage i: for size 8 it is 8, 4, 2 and 1.
        // Column 0 is not a stage and gets 0, which the label test below excludes.
        const int group = i >= 1 ? size >> (i - 1) : 0;
        for (int j = 0; j <= size; ++j) {
            TOrvaneTableCell* cell = GetCell(i, j);
            cell->FrameLeft = i == 0;
            cell->FrameRight = true;
            cell->FrameBottom = true;
            cell->FrameTop = j == 0;
            // Odd rows get a dotted lower line and even rows keep theirs, which marks rows 1 and
            // 2, 3 and 4 and so on as pairs.
            if (j % 2 == 1)
                cell->BottomPenStyle = psDot;
            if (i == 0 && j >= 1) {
                CentredText(cell, QString::number(j), 4);
            } else if (j == 0 && i >= 1) {
                TOrvaneTableCellItem* letter = AddItem(cell, 4, vaBottom);
                letter->HorizontalAlignment = haCenter;
                // 65 is the letter A, so column 1 is headed A, column 2 B.
                letter->Text = QString(QChar(64 + i));
            } else if (i >= 1) {
                // The thousands count down towards the last stage. For size 8, column 1 has 4001
                // to 4008 and column 4 has 1001 to 1008.
                cell->Tag = (L + 2 - i) * 1000 + j;
                if (i == 1) {
                    NameItems(cell);
                } else {
                    AddItem(cell, 5, vaCenter);
                }
                // Labels the first row of each group with the places it covers. For size 8, column
                // 2 has groups of 4, so row 1 reads 1/4 and row 5 reads 5/8; in the last column a
                // group is one place and its number stands alone.
                if (group >= 1 && (j - 1) % group == 0) {
                    TOrvaneTableCellItem* label = AddItem(cell, 0, vaTop);
                    label->HorizontalAlignment = haRight;
                    label->FontSize = 6;
                    label->FontBold = true;
                    label->Text = group == 1 ? QString::number(j) : QStringLiteral("%1/%2").arg(j).arg(j + group - 1);
                }
            }
        }
    }
    InsertGridColumns(size, false);
    FinishLayout();
}

void TOrvaneDraw::DrawMonrad(int size, int /*tab*/) {
    FHomePos = QPoint(1, 1);
    FEndPos = QPoint(1, 2 * size);
}

}  // namespace orvane
