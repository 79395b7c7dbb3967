// The rows of a printed section: brackets packed tight from the first printed column, and the vertical
// position of a line on the page.
#include "model/core/enumerations.h"
#include "views/designer/draw_designer.h"

#include <algorithm>

namespace orvane {

void TDrawDesigner::CalculatePrintRows() {
    const int first = std::max(X1, 1);
    const int last = std::min(X2, ColumnCount());
    for (int c = first; c <= last; ++c)
        for (TDrawLine& line : FColumns[static_cast<size_t>(c - 1)]->FDrawLines)
            line.PrintRow = line.Row;
    if (FDrawType == dtRankingSystem16_5 || FDrawType == dtDoubleElimination)
        return;  // these print on their screen rows

    // Every bracket starts in the first printed column with its lines 2 rows apart, 2 rows below the
    // lowest print row of the brackets before it. Lines of the other builders keep their rows.
    int top = 0;
    for (int b = 1; b <= BracketID; ++b) {
        int rowStart = top + 2;
        int step = 2;
        bool found = false;
        for (int c = first; c <= last; ++c) {
            TDrawDesignerColumn& column = *FColumns[static_cast<size_t>(c - 1)];
            int k = 1;
            for (TDrawLine& line : column.FDrawLines) {
                if (line.BracketID != b)
                    continue;
                found = true;
                line.PrintRow = (k - 1) * step + rowStart;
                ++k;
                top = std::max(top, line.PrintRow);
            }
            if (!found)
                continue;
            rowStart += step / 2;
            const bool sameAsNext = c < ColumnCount() &&
                                    column.NumLinesOfBracket(b) == FColumns[static_cast<size_t>(c)]->NumLinesOfBracket(b);
            if (!sameAsNext)
                step *= 2;
        }
    }
}

double TDrawDesigner::SectionPercentage(int col, int line) const {
    if (line < 0)
        return 0.0;
    if (Q2 < 1)
        throw EDesignerError("A printed section cannot be cut into fewer than one part.");
    int lo = 1000;
    int hi = 0;
    int maxLines = 0;
    const int first = std::max(X1, 1);
    const int last = std::min(X2, ColumnCount());
    for (int c = first; c <= last; ++c) {
        const std::vector<TDrawLine>& lines = FColumns[static_cast<size_t>(c - 1)]->FDrawLines;
        const int count = static_cast<int>(lines.size());
        int from = 0;
        int to = count - 1;
        if (Q1 != 1 || Q2 != 1) {
            from = count / Q2 * (Q1 - 1);
            to = count / Q2 * Q1 - 1;
        }
        maxLines = std::max(maxLines, to - from + 1);
        for (int i = std::max(from, 0); i <= std::min(to, count - 1); ++i) {
            lo = std::min(lo, lines[static_cast<size_t>(i)].PrintRow);
            hi = std::max(hi, lines[static_cast<size_t>(i)].PrintRow);
        }
    }
    lo -= 2;  // air above the top line
    hi += 1;  // and below the bottom one
    const double margin = 1.0 / (maxLines + 1) / 2.0;
    const TDrawDesignerColumn& column = Column(col);
    const int row = line < column.NumLinesInColumn() ? column.DrawLines()[static_cast<size_t>(line)].PrintRow : 0;
    return margin + (1.0 - 2.0 * margin) * (row - lo) / (hi - lo);
}

}  // namespace orvane
