// The bracket layouts of the draw view: the designer's rendering of a draw turned into cells (a line
// of the bracket is a cell with a bottom frame, the stroke that joins two lines a right frame on the
// cells between them), the self-drawn brackets of the triple plate's consolations, the building blocks
// the fixed call tables use, and the information columns every layout ends with.
#include "views/draw/orvane_draw.h"

#include "views/designer/draw_designer.h"
#include "views/draw/draw_layout_tools.h"

#include "model/draws/draw.h"
#include "model/events/stage.h"

#include <algorithm>
#include <vector>

namespace orvane {

using namespace draw_layout;
using ST = TOrvaneDrawSubType;

namespace {

// A missing draw or stage gives false. A caller interested in a single type passes it twice.
bool StageOfType(const TDraw* d, int a, int b) {
    return d && d->Stage() && (d->Stage()->StageType() == a || d->Stage()->StageType() == b);
}

QString RoundTitle(int n) { return QStringLiteral("Round %1").arg(n); }

}  // namespace

QString TOrvaneDraw::ColumnTitle(int aCol, int numCols, const TDraw* draw, TOrvaneDrawSubType drawSubType) {
    QString title;
    const int type = draw ? draw->DrawType() : 0;
    if (type == dtElimination || type == dtMonrad || type == dtCompass) {
        title = KnockoutTitle(aCol, numCols);
    } else if (type == dtQualifyingDraw) {
        if (aCol == numCols)
            title = StageOfType(draw, stQualifying, stPreQualifying) ? QStringLiteral("Qualifiers")
                                                                     : QStringLiteral("Winners");
        else if (aCol == numCols - 1)
            title = QStringLiteral("Finals");
        else
            title = RoundTitle(aCol);
    }
    // Replaces whatever title was chosen above, because the last column of a repechage is the
    // third place. With 5 columns the titles are Round 1 to Round 3, "Repechage Final" and "3rd
    // place".
    if (drawSubType == ST::odConsolation && draw && (draw->Consolation() == 6 || draw->Consolation() == 7)) {
        if (aCol == numCols)
            title = QStringLiteral("3rd place");
        else if (aCol == numCols - 1)
            title = QStringLiteral("Repechage Final");
        else
            title = RoundTitle(aCol);
    }
    return title;
}

// The base added to the line numbers of a sub-draw; sub-types without one of their own count from
// 0 like the main draw. The compass bases are those of the 64 layout in TRenderer::Compass, and a
// consolation layout does not use them.
int TOrvaneDraw::PlanningBase(bool consolationLayout) const {
    switch (FDrawSubType) {
    case ST::odConsolation:
    case ST::odPlate: return 100000;
    case ST::odConsolationPlayoff: return 100002;
    case ST::odSpecialPlate: return 200000;
    case ST::odConsolationPlate: return 300000;
    default: break;
    }
    if (consolationLayout)
        return 0;
    switch (FDrawSubType) {
    case ST::odCompassW: return 100000;
    case ST::odCompassNE: return 200000;
    case ST::odCompassSW: return 300000;
    case ST::odCompassN: return 400000;
    case ST::odCompassNW: return 500000;
    case ST::odCompassS: return 600000;
    case ST::odCompassSE: return 700000;
    default: return 0;
    }
}

void TOrvaneDraw::SetColumnWidths(int from, int to, int width) {
    // Widths belong to cells, not to columns, so the rows must have their cells by the time this
    // runs. A row too short for column c is passed over.
    for (const auto& row : OrvaneTableRows())
        for (int c = from; c <= to; ++c)
            if (TOrvaneTableCell* cell = row->Cell(c))
                cell->SetWidth(width);
}

void TOrvaneDraw::RightFrames(int col, int fromRow, int toRow) {
    for (int r = fromRow; r <= toRow; ++r)
        FrameRight(GetCell(col, r));
}

// A line of the bracket takes two cells, the one at r with the bottom frame and the one above it,
// and both carry p as their tag. In singles item type 1 goes on the line and type 2 above it; in
// doubles they change places. InsertDrawColumns later reads these types to choose its own.
void TOrvaneDraw::AddNameItems(int c, int r, int p, bool shrink) {
    TOrvaneTableCell* line = GetCell(c, r);
    TOrvaneTableCell* above = GetCell(c, r - 1);
    FrameBottom(line);
    SetTag(line, p);
    SetTag(above, p);
    const bool doubles = IsDoubles();
    for (auto [cell, type] : {std::pair{doubles ? above : line, 1}, std::pair{doubles ? line : above, 2}}) {
        if (TOrvaneTableCellItem* item = AddItem(cell, type)) {
            item->MultiLine = false;
            item->ShrinkToFit = shrink;
        }
    }
}

void TOrvaneDraw::AddLineItems(int c, int r, int p, bool /*doubles*/, bool withScore, bool withSource,
                               bool withOfficial) {
    AddNameItems(c, r, p, true);
    AddRowsBelow(c, r, p, withScore, withSource, withOfficial);
}

// The score (or source) row and the official row under a line.
void TOrvaneDraw::AddRowsBelow(int c, int r, int p, bool withScore, bool withSource, bool withOfficial) {
    // One row serves both purposes, and the score (type 3) wins over the source (type 7) when both
    // are asked for. Only the score is kept to a single line and shrunk to fit.
    if (withScore || withSource) {
        TOrvaneTableCell* below = GetCell(c, r + 1);
        SetTag(below, p);
        if (TOrvaneTableCellItem* item = AddItem(below, withScore ? 3 : 7, vaTop)) {
            item->FontColor = LayoutBlue;
            if (withScore) {
                item->ShrinkToFit = true;
                item->MultiLine = false;
            }
        }
    }
    // This item lies two rows below its line, so a layout needs two rows under its lowest line.
    if (withOfficial) {
        TOrvaneTableCell* cell = GetCell(c, r + 2);
        SetTag(cell, p);
        if (TOrvaneTableCellItem* item = AddItem(cell, 8, vaTop)) {
            item->FontColor = LayoutRed;
            item->FontItalic = true;
        }
    }
}

void TOrvaneDraw::AddMatchRows(int c, int r, int p) { AddRowsBelow(c, r, p, true, false, true); }

void TOrvaneDraw::AddLineCaption(int c, int r, const QString& text) { AddCaption(GetCell(c, r), text); }

// Titles start at 1 because column 0 belongs to the line numbers. This has to run before
// InsertDrawColumns, which pushes the bracket columns to the right.
void TOrvaneDraw::PutTitles(int numCols) {
    FrameBottom(GetCell(0, 0));
    FrameRight(GetCell(0, 0));
    for (int c = 1; c <= numCols; ++c) {
        TOrvaneTableCell* cell = GetCell(c, 0);
        if (TOrvaneTableCellItem* item = AddItem(cell, 0)) {
            item->Text = ColumnTitle(c, numCols, FDraw, FDrawSubType);
            item->FontBold = true;
        }
        FrameBottom(cell);
    }
}

void TOrvaneDraw::FinishLayout() {
    // The last step of a layout, since the scroll range has to reflect the finished rows and
    // columns.
    UpdateScrollRange();
    Invalidate();
}

// The frames, line numbers and items of a designer's rendering; the template layout writes template
// lines instead of the line items and takes the designer's column widths.
void TOrvaneDraw::LayoutFromDesigner(const TDrawDesigner& d, bool fromTemplate) {
    // Callers return early when there are no columns, because both the last column and column 0
    // are read here without a check.
    const int numCols = d.ColumnCount();
    bool rightCaption = false;
    // Designer column k becomes table column k + 1; its left captions go to column k and its right
    // ones to k + 2. Only the last column's right captions fall outside the usual numCols + 1
    // columns, so one more is made just for them.
    for (const TDrawLine& l : d.Column(numCols - 1).DrawLines())
        rightCaption = rightCaption || !l.CaptionRight.isEmpty();
    // The rows run from 0 to MaxRow + 2: the score sits one row and the official two rows below
    // the lowest line.
    SetRows(d.MaxRow() + 3);
    for (const auto& row : OrvaneTableRows())
        row->SetCols(numCols + (rightCaption ? 2 : 1));
    PutTitles(numCols);
    const auto& first = d.Column(0).DrawLines();
    if (!first.empty())
        RightFrames(0, 0, first.back().Row);
    SetColumnWidths(1, numCols, 160);
    if (fromTemplate)
        for (int k = 0; k < numCols; ++k)
            SetColumnWidths(k + 1, k + 1, d.Column(k).Width());
    const int size = FDraw ? FDraw->DrawSize() : 0;
    for (int k = 0; k < numCols; ++k) {
        const auto& lines = d.Column(k).DrawLines();
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const TDrawLine& line = lines[l];
            const int r = line.Row;
            if (k == 0) {
                FHomePos = QPoint(1, lines.front().Row);
                FEndPos = QPoint(1, lines.back().Row);
                TOrvaneTableCell* number = GetCell(0, r);
                if (TOrvaneTableCellItem* item = AddItem(number, 0)) {
                    item->HorizontalAlignment = haCenter;
                    // The first column can hold more lines than the draw has, such as those of
                    // play-offs. In a draw of 8 a ninth line gets a framed but empty number cell,
                    // and without a draw, where size is 0, all numbers stay empty.
                    item->Text = static_cast<int>(l) < size ? QString::number(l + 1) : QString();
                }
                FrameBottom(number);
            }
            if (l + 1 < lines.size()) {
                const int next = lines[l + 1].Row;
                // The stroke starts one row under this line and ends on the row of the next: for
                // lines on rows 2 and 4 it covers rows 3 and 4. FrameLeft puts the same stroke on
                // the right border of the column before.
                if (line.FrameRight)
                    RightFrames(k + 1, r + 1, next);
                if (line.FrameLeft)
                    RightFrames(k, r + 1, next);
            }
            if (fromTemplate) {
                TOrvaneTableCell* cell = GetCell(k + 1, r);
                SetTag(cell, line.Planning);
                if (TOrvaneTableCellItem* item = AddItem(cell, 10)) {
                    item->MultiLine = false;
                    item->ShrinkToFit = true;
                }
                FrameBottom(cell);
                // Only a line with an odd number gets the type 9 item below it, tagged like the
                // line itself.
                if (line.Planning % 2 != 0) {
                    TOrvaneTableCell* below = GetCell(k + 1, r + 1);
                    SetTag(below, line.Planning);
                    if (TOrvaneTableCellItem* item = AddItem(below, 9, vaTop)) {
                        item->FontColor = LayoutBlue;
                        item->ShrinkToFit = true;
                    }
                }
            } else {
                AddLineItems(k + 1, r, line.Planning, IsDoubles(), line.ShowScore, line.ShowSource, line.ShowScore);
            }
            if (!line.CaptionLeft.isEmpty())
                AddLineCaption(k, r, line.CaptionLeft);
            if (!line.CaptionRight.isEmpty())
                AddLineCaption(k + 2, r, line.CaptionRight);
        }
    }
}

void TOrvaneDraw::DrawGeneric(int /*size*/, int /*tab*/) {
    if (!FDraw)
        return;
    TDrawDesigner d;
    try {
        d.RenderDraw(*FDraw, FDrawSubType, 0);
    } catch (const EDesignerError&) {
        return;  // a draw the designer cannot lay out stays without rows
    }
    // Draw types that RenderDraw has no case for end here, before LayoutFromDesigner, which needs
    // at least one column.
    if (d.ColumnCount() == 0)
        return;
    LayoutFromDesigner(d, false);
    InsertDrawColumns(TColumnsVariant::Generic, FDraw->DrawSize(), 1);
    FinishLayout();
}

void TOrvaneDraw::LoadFromTemplate(const QStringList& drawTemplate) {
    TDrawDesigner d;
    try {
        d.RenderFromStrings(drawTemplate);
    } catch (const EDesignerError&) {
        return;
    }
    if (d.ColumnCount() == 0)
        return;
    LayoutFromDesigner(d, true);
    InsertDrawColumns(TColumnsVariant::Template, FDraw ? FDraw->DrawSize() : 0, 1);
    FinishLayout();
}

void TOrvaneDraw::DrawElimination(int size) {
    if (!FDraw || size < 1)
        return;
    const int base = PlanningBase(false);
    // A base other than 0 means a consolation or a plate, except in a compass draw, where the
    // directions have bases too but are drawn like the main bracket.
    const bool consolation = base != 0 && FDraw->DrawType() != dtCompass;
    TBracketType type = TBracketType::btStandard;
    if (FDraw->DrawType() == dtAMT)
        type = TBracketType::btAMT;
    else if (consolation && FDraw->Consolation() == 2)
        type = TBracketType::btFirstMatch;
    else if (consolation && FDraw->Consolation() == 3)
        type = TBracketType::btFullFeedin;
    TDrawDesigner d;
    const int position = FDraw->Position();
    const bool qualification = FDraw->ShowAsQualification();
    const int lastFeedIn = FDraw->LastFeedInRound();
    try {
        d.DrawBracket(base, false, size, 0, type, true, position, qualification, consolation, lastFeedIn, {});
        if (consolation && FDraw->ConsolationPlayOffSize() > 0)
            d.DrawBracket(100002, false, 2, 0, TBracketType::btStandard, true, position, qualification, consolation,
                          lastFeedIn, {});
        else if (!consolation && FDraw->PlayOffSize() > 0)
            d.DrawBracket(2, false, 2, 0, TBracketType::btStandard, true, position, qualification, consolation,
                          lastFeedIn, {});
    } catch (const EDesignerError&) {
        return;
    }
    const int numCols = d.ColumnCount();
    if (numCols == 0)
        return;
    SetRows(d.MaxRow() + 3);
    for (const auto& row : OrvaneTableRows())
        row->SetCols(numCols + 1);
    PutTitles(numCols);
    const auto& first = d.Column(0).DrawLines();
    if (!first.empty())
        RightFrames(0, 0, first.back().Row);
    SetColumnWidths(1, numCols, 160);
    for (int k = 0; k < numCols; ++k) {
        const auto& lines = d.Column(k).DrawLines();
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const int r = lines[l].Row;
            if (k == 0) {
                FHomePos = QPoint(1, lines.front().Row);
                FEndPos = QPoint(1, lines.back().Row);
                TOrvaneTableCell* number = GetCell(0, r);
                if (TOrvaneTableCellItem* item = AddItem(number, 0)) {
                    item->HorizontalAlignment = haCenter;
                    item->Text = QString::number(l + 1);
                }
                FrameBottom(number);
            }
            if (lines.size() > 1 && k < numCols - 1 && l % 2 == 0 && l + 1 < lines.size())
                RightFrames(k + 1, r + 1, lines[l + 1].Row);
            AddLineItems(k + 1, r, lines[l].Planning, IsDoubles(), lines[l].ShowScore, lines[l].ShowSource,
                         lines[l].ShowScore);
        }
    }
    if (!consolation)
        InsertDrawColumns(TColumnsVariant::Elimination, size, 1);
    FinishLayout();
}

void TOrvaneDraw::DrawEliminationConsolation(int size) {
    if (size < 1)
        return;
    const int base = PlanningBase(true);
    const int L = IntLog2(size);
    // The first-round lines stand on rows 2, 6 and so on up to 4 * size - 2; the item below the
    // last of them needs row 4 * size - 1, the last one made here.
    SetRows(4 * size);
    for (const auto& row : OrvaneTableRows())
        row->SetCols(L + 2);
    FrameBottom(GetCell(0, 0));
    FrameRight(GetCell(0, 0));
    for (int i = 0; i < size; ++i) {
        TOrvaneTableCell* number = GetCell(0, 4 * i + 2);
        if (TOrvaneTableCellItem* item = AddItem(number, 0)) {
            item->HorizontalAlignment = haCenter;
            item->Text = QString::number(i + 1);
        }
        FrameBottom(number);
    }
    RightFrames(0, 0, Rows() - 1);
    SetColumnWidths(1, L + 1, 160);
    for (int i = 1; i <= L + 1; ++i) {
        QString title;
        // Titles are counted back from the last column. Size 8 gives L = 3 and the titles
        // Quarterfinals, Semifinals, Final and Winner.
        if (i == L + 1)
            title = FDrawSubType == ST::odPlayOff || FDrawSubType == ST::odConsolationPlayoff ? QStringLiteral("3rd place")
                                                                                                : QStringLiteral("Winner");
        else if (i == L)
            title = QStringLiteral("Final");
        else if (i == L - 1)
            title = QStringLiteral("Semifinals");
        else if (i == L - 2)
            title = QStringLiteral("Quarterfinals");
        else
            title = RoundTitle(i);
        TOrvaneTableCell* cell = GetCell(i, 0);
        if (TOrvaneTableCellItem* item = AddItem(cell, 0)) {
            item->Text = title;
            item->FontBold = true;
        }
        FrameBottom(cell);
    }
    // Each round starts half a spacing lower and doubles the spacing, so a line stands midway
    // between the two that lead to it. Size 8 gives rows 2, 6 up to 30, then 4, 12, 20 and 28,
    // then 8 and 24, then 16.
    int firstRow = 2, spacing = 4, lines = size;
    for (int i = 1; i <= L + 1; ++i) {
        for (int p = 0; p < lines; ++p) {
            const int r = firstRow + p * spacing;
            // The thousands count the rounds back from the end, 1 for the winner. With size 8 and
            // base 100000 the first line of the first round is 104001 and the winner 101001.
            const int tag = (L - i + 2) * 1000 + base + p + 1;
            AddNameItems(i, r, tag, false);
            TOrvaneTableCell* below = GetCell(i, r + 1);
            SetTag(below, tag);
            // First-round lines have no match before them in this bracket, so the row beneath
            // shows the source, type 7, instead of a score, type 3.
            if (TOrvaneTableCellItem* item = AddItem(below, i == 1 ? 7 : 3, vaTop)) {
                item->FontColor = LayoutBlue;
                item->ShrinkToFit = i != 1;
            }
            if (p % 2 == 1)
                RightFrames(i, r - spacing + 1, r);
        }
        firstRow += spacing / 2;
        spacing *= 2;
        lines /= 2;
    }
    FinishLayout();
}

// The self-drawn brackets of the first-match and the ISTS consolations: round columns of lines, each
// with its first row, spacing and line count; a round may take two columns.
void TOrvaneDraw::DrawColumnsOfLines(int size, const std::vector<TLineColumn>& columns) {
    const int base = FDrawSubType == ST::odConsolation ? 100000 : 0;
    const int last = static_cast<int>(columns.size());
    int lowest = 0;
    for (const TLineColumn& c : columns)
        lowest = std::max(lowest, c.First + (c.Lines - 1) * c.Spacing);
    SetRows(lowest + 3);
    for (const auto& row : OrvaneTableRows())
        row->SetCols(last + 1);
    FrameBottom(GetCell(0, 0));
    FrameRight(GetCell(0, 0));
    RightFrames(0, 0, Rows() - 1);
    SetColumnWidths(1, last, 160);
    for (int i = 0; i < size; ++i) {
        // The numbers stand on rows 2, 6, 10 and so on, so the first column passed in has to start
        // at row 2 with a spacing of 4.
        TOrvaneTableCell* number = GetCell(0, 4 * i + 2);
        if (TOrvaneTableCellItem* item = AddItem(number, 0)) {
            item->HorizontalAlignment = haCenter;
            item->Text = QString::number(i + 1);
        }
        FrameBottom(number);
    }
    for (int col = 1; col <= last; ++col) {
        TOrvaneTableCell* cell = GetCell(col, 0);
        TOrvaneTableCellItem* item = AddItem(cell, 0);
        item->Text = KnockoutTitle(col, last);
        item->FontBold = true;
        FrameBottom(cell);
        const TLineColumn& c = columns[static_cast<std::size_t>(col - 1)];
        for (int n = 1; n <= c.Lines; ++n) {
            const int r = c.First + (n - 1) * c.Spacing;
            // Here the thousands count columns, not rounds, so a round drawn in two columns has
            // two ranges of numbers. With 5 columns the first has 5000 and the last 1000.
            const int tag = (last + 1 - col) * 1000 + base + n;
            AddNameItems(col, r, tag, false);
            TOrvaneTableCell* below = GetCell(col, r + 1);
            SetTag(below, tag);
            // The first column shows sources throughout. In the second column of a round only the
            // lines of the given parity do; the others show a score.
            const bool source = col == 1 || (c.Second && n % 2 == c.SourceParity);
            if (TOrvaneTableCellItem* under = AddItem(below, source ? 7 : 3, vaTop)) {
                under->FontColor = LayoutBlue;
                under->ShrinkToFit = !source;
            }
            if (n % 2 == 0 && c.Joins)
                RightFrames(col, r - c.Spacing + 1, r);
        }
    }
    FinishLayout();
}

void TOrvaneDraw::DrawFirstMatchConsolation(int size) {
    if (size < 2)
        return;
    const int L = IntLog2(size);
    // The first column has no strokes: its lines run straight across into the second, where the
    // odd lines show a source and the even ones a score.
    std::vector<TLineColumn> columns;
    // The first round twice on the same rows, then a round a column.
    columns.push_back({size, 2, 4, false, 0, false});
    // Size 8 gives 8 lines from row 2 in both of the first two columns, then 4 from row 4, 2 from
    // row 8 and 1 on row 16, five columns in all.
    int first = 2, spacing = 4, lines = size;
    columns.push_back({lines, first, spacing, true, 1, true});
    for (int round = 1; round <= L; ++round) {
        first += spacing / 2;
        spacing *= 2;
        lines /= 2;
        columns.push_back({lines, first, spacing, false, 0, round < L});
    }
    DrawColumnsOfLines(size, columns);
}

void TOrvaneDraw::DrawISTS(int size) {
    if (size < 2)
        return;
    std::vector<TLineColumn> columns;
    int first = 2, spacing = 4, lines = size;
    // Size 8 gives columns of 8 lines from row 2, 8 from row 4, 4 from row 6, 2 from row 10 and 1
    // on row 18. The loop ends because halving 1 gives 0.
    while (lines >= 1) {
        // A round of five or more lines takes two columns with the same number of lines; in the
        // second, the even lines show a source.
        const bool doubled = lines >= 5;
        for (int k = 0; k < (doubled ? 2 : 1); ++k) {
            columns.push_back({lines, first, spacing, doubled && k == 1, 0, true});
            // For a power of two this is half the current spacing, which is why each column lies
            // midway between pairs of the one before, also when the number of lines stays the
            // same.
            first += 2 * size / lines;
        }
        spacing *= 2;
        lines /= 2;
    }
    columns.back().Joins = false;
    DrawColumnsOfLines(size, columns);
}

// Draws into a table whose rows and columns the caller has already made; the bracket begins one
// column right of x0 and two rows below y0. planning is the number of the first line, counted from
// 1, and not a base counted from 0 as in the designer's calls.
void TOrvaneDraw::DrawBracket(int x0, int y0, int planning, int size, int qualificationRounds,
                              const QString& titleLeft, const QString& titleRight) {
    if (size < 1)
        return;
    const int logSize = IntLog2(size);
    // Size 32 with qualificationRounds 8 gives 5 - 3 + 1 = 3 columns, of 32, 16 and 8 lines. With
    // 0 the bracket runs through 6 columns to a single line.
    const int rounds = qualificationRounds > 0 ? logSize - IntLog2(qualificationRounds) + 1 : logSize + 1;
    const int top = logSize + x0 + 1;
    int first = 2, spacing = 2, lines = size;
    for (int i = 1; i <= rounds; ++i) {
        const int col = x0 + i;
        if (i == 1) {
            // The column is 1 whatever x0 is, and each further bracket drawn into the table
            // overwrites both positions.
            FHomePos = QPoint(1, y0 + 2);
            FEndPos = QPoint(1, y0 + 2 + 2 * (size - 1));
            if (!titleLeft.isEmpty())
                AddCaption(GetCell(x0, y0 + first), titleLeft);
        }
        for (int j = 1; j <= lines; ++j) {
            const int r = y0 + first + (j - 1) * spacing;
            // The thousands count back from the end of the full bracket, even when it stops early.
            // With size 32 and planning 1 the first column starts at 6001 and the round of 8 lines
            // at 4001, whether or not more rounds follow.
            const int tag = (top - col + 1) * 1000 + planning - 1 + j;
            AddNameItems(col, r, tag, true);
            if (i > 1)
                AddMatchRows(col, r, tag);
            if (j % 2 == 0 && i < rounds)
                RightFrames(col, r - spacing + 1, r);
            if (i == rounds) {
                if (!titleRight.isEmpty())
                    AddCaption(GetCell(col + 1, r), titleRight);
                // The lines of the last column get a label behind them: Q1, Q2 and so on in a
                // qualifying stage, none in a consolation stage, a number with a dot elsewhere.
                if (qualificationRounds > 0) {
                    QString label;
                    if (StageOfType(FDraw, stQualifying, stPreQualifying))
                        label = QStringLiteral("Q%1").arg(j);
                    else if (!StageOfType(FDraw, stConsolation, stConsolation))
                        label = QStringLiteral("%1.").arg(2 * j - 1 + (FDraw ? FDraw->Position() : 1) - 1);
                    if (!label.isEmpty())
                        AddCaption(GetCell(col + 1, r), label);
                }
            }
        }
        first += spacing / 2;
        spacing *= 2;
        lines /= 2;
    }
}

// Only the single line of the last round holds names, and a score if a round came before it; the
// earlier lines are bare frames that show the shape. planning is therefore the one tag used,
// without thousands for the round.
void TOrvaneDraw::DrawMiniBracket(int x0, int y0, int planning, int size, int deltaY, const QString& title) {
    if (size < 1)
        return;
    const int rounds = IntLog2(size) + 1;
    int d = 2, lines = size;
    for (int i = 1; i <= rounds; ++i) {
        const int col = x0 + i;
        for (int l = 0; l < lines; ++l) {
            const int r = y0 + d + l * deltaY;
            if (i == 1 && l == 0) {
                FHomePos = QPoint(1, r);
                FEndPos = QPoint(1, r + deltaY * (size - 1));
            }
            FrameBottom(GetCell(col, r));
            if (l % 2 == 1 && i < rounds)
                RightFrames(col, r - deltaY + 1, r);
            if (lines == 1) {
                AddNameItems(col, r, planning, true);
                if (i > 1)
                    AddMatchRows(col, r, planning);
                if (!title.isEmpty())
                    AddCaption(GetCell(col + 1, r), title);
            }
        }
        d += deltaY / 2;
        deltaY *= 2;
        lines /= 2;
    }
}

void TOrvaneDraw::DrawQualifying(int size, int qualificationRounds) {
    if (size < 1)
        return;
    // For a qualificationRounds of 1 or more this is the count DrawBracket works out for itself;
    // the two must agree, as the columns are made here and filled there.
    const int rounds = qualificationRounds < 1 ? 0 : IntLog2(size) - IntLog2(qualificationRounds) + 1;
    SetRows(2 * size + 2);
    for (const auto& row : OrvaneTableRows())
        row->SetCols(rounds + 2);
    SetColumnWidths(1, rounds, 160);
    // A narrow column for the labels DrawBracket writes behind the last round.
    SetColumnWidths(rounds + 1, rounds + 1, 30);
    PutTitles(rounds);
    DrawBracket(0, 0, 1, size, qualificationRounds, {}, {});
    // Column 0 exists already, so -1 fills it without inserting one. The draw columns then go in
    // at 1, between the numbers and the bracket.
    InsertPositionColumn(-1, size);
    InsertDrawColumns(TColumnsVariant::Bounded, size, 1);
    FinishLayout();
}

// Line numbers 1 to Size in column 0 at rows 2i, each with a bottom and a right frame and a right frame
// on the row above; index >= 0 first inserts a new column there (the compass and match-play layouts).
void TOrvaneDraw::InsertPositionColumn(int index, int size) {
    const int col = index < 0 ? 0 : index;
    if (index >= 0) {
        // A row too short to have this place is left alone; an index equal to Cols() appends the
        // cell.
        for (const auto& row : OrvaneTableRows())
            if (index <= row->Cols())
                row->OrvaneTableCells().Insert(index);
        FrameBottom(GetCell(col, 0));
    }
    for (int i = 1; i <= size; ++i) {
        TOrvaneTableCell* number = GetCell(col, 2 * i);
        if (TOrvaneTableCellItem* item = AddItem(number, 0)) {
            item->HorizontalAlignment = haCenter;
            item->Text = QString::number(i);
        }
        FrameBottom(number);
        FrameRight(number);
        // With the frame on the number's own row this covers rows 2i - 1 and 2i, so the stroke
        // runs from row 1 to row 2 * size without a gap.
        FrameRight(GetCell(col, 2 * i - 1));
    }
}

void TOrvaneDraw::InsertDrawColumns(TColumnsVariant variant, int size, int firstIndex, int lastRow) {
    const int last = lastRow < 0 ? Rows() - 1 : lastRow;
    for (int k = 0; k < DrawColumns.Count(); ++k) {
        const TDrawColumn& column = *DrawColumns.Items(k);
        // Each further column goes in one place to the right, so the draw columns keep their
        // order, and the cell at index + 1 is on each pass the one that first stood at firstIndex.
        const int index = firstIndex + k;
        for (int r = 0; r <= last && r < Rows(); ++r) {
            TOrvaneTableRow* row = RowAt(r);
            if (index > row->Cols())
                continue;
            TOrvaneTableCell* cell = row->OrvaneTableCells().Insert(index);
            const TOrvaneTableCell* neighbour = row->Cell(index + 1);
            const TOrvaneTableCellItem* first = neighbour ? neighbour->FirstItem() : nullptr;
            const int firstType = first ? first->ItemType : 0;
            if (neighbour) {
                // The new cell takes over the line's tag and its horizontal frames, so the stroke
                // of the bracket line runs on through the inserted columns.
                cell->Tag = neighbour->Tag;
                cell->FrameBottom = neighbour->FrameBottom;
                cell->FrameTop = neighbour->FrameTop;
            }
            cell->SetWidth(column.Width);
            cell->Visible = column.Visible;
            TOrvaneTableCellItem* item = cell->Items().Add();
            item->HorizontalAlignment = column.HorizontalAlignment;
            item->VerticalAlignment = vaBottom;
            item->ItemAlignment = iaFull;
            item->MultiLine = false;
            item->ItemType = column.Type0;
            if (r == 0) {
                item->Text = column.Caption;
                item->FontBold = true;
                continue;
            }
            // With first-round lines on every second row from 2, the last of them stands on row 2
            // * size.
            const bool bounded = r <= 2 * size;
            switch (variant) {
            case TColumnsVariant::Generic:
                // Only rows beside a name get the frame. Beside any item but type 2 the cell takes
                // Type1, and with no item there it keeps Type0. A source row, type 7, also loses
                // the tag copied above.
                cell->FrameRight = firstType == 1 || firstType == 2;
                if (first)
                    item->ItemType = firstType == 2 ? column.Type2 : column.Type1;
                if (firstType == 7)
                    cell->Tag = 0;
                break;
            case TColumnsVariant::Elimination:
            case TColumnsVariant::Bounded:
                // The two variants differ only in the frame: Elimination draws it down to the last
                // row handled, Bounded stops at 2 * size. Below that row both take Type2, whatever
                // the neighbour holds.
                cell->FrameRight = variant == TColumnsVariant::Elimination || bounded;
                if (!bounded)
                    item->ItemType = column.Type2;
                else if (first)
                    item->ItemType = firstType == 1 ? column.Type1 : firstType == 2 ? column.Type2 : column.Type0;
                break;
            case TColumnsVariant::CompassMatchplay:
                cell->FrameRight = bounded;
                if (first)
                    item->ItemType = firstType == 1 ? column.Type1 : firstType == 2 ? column.Type2 : column.Type0;
                break;
            case TColumnsVariant::Template:
                // Types 10 and 9 are those LayoutFromDesigner writes for a template, on the line
                // and under it. Both take Type1, but the row under the line gives up its tag.
                if (firstType == 1 || firstType == 9 || firstType == 10)
                    item->ItemType = column.Type1;
                else if (firstType == 2)
                    item->ItemType = column.Type2;
                if (firstType == 9)
                    cell->Tag = 0;
                break;
            }
        }
    }
}

}  // namespace orvane
