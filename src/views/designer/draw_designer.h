// TDrawDesigner: the geometry of a draw's brackets before anything is painted. It turns a draw's type,
// sizes and settings into columns of lines; every line is one place where a name is written and carries
// the planning code of the node it shows, its row, its connectors and captions. The draw view and draw
// printing both read it; it never changes the draw. Plain computation over values (Qt Core only).
//
// How a reader uses it (the draw view, draw printing):
//   TDrawDesigner d;                       // one designer per view or printed section
//   d.RenderDraw(draw, TOrvaneDrawSubType::odMain);   // or DrawBracket/... calls of its own
//   for (int c = 0; c < d.ColumnCount(); ++c)          // columns left to right, counted from 0
//       for (const TDrawLine& line : d.Column(c).DrawLines())   // lines top to bottom
//           ... line.Planning, line.Row, line.ShowScore, line.ShowSource, line.FrameRight,
//               line.FrameLeft, line.CaptionLeft, line.CaptionRight ...
//   d.Column(c).Width() is the column's width in pixels (160 unless a template set it).
// Rows grow downwards; a line's connector (FrameRight) joins it to the next line of its column, the
// upper line of the pair that meets in the next column; the meeting's line sits midway between them.
// A cell bound to a line shows the node of the shown draw whose planning code equals line.Planning;
// a code the draw does not hold shows nothing.
//
// For paper: set X1, X2 (first and last printed column, counted from 1), Q1/Q2 (part Q1 of Q2 equal
// vertical parts) and WrapLastColumn before laying out; then CalculatePrintRows() fills every printed
// line's PrintRow, and SectionPercentage(col, line) gives its vertical position between 0 and 1.
//
// Errors: a layout is refused, with nothing of the refused call kept, when a bracket would need more
// than 20 columns (EDesignerError), and a template record without the fields it needs is refused with
// the number of its line; RenderDraw and RenderFromStrings leave the layout as it was before the call.
#pragma once

#include "views/designer/draw_sub_type.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace orvane {

class TDraw;
class TDrawDesigner;

// A layout that cannot be made: too many columns, a bad template, an index outside the layout.
class EDesignerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What DrawBracket lays out: a plain knock-out, a consolation with one feed-in round (losers of their
// first match), one fed by the losers of several rounds, the fixed two extra rounds of the AMT
// consolation, or no extra rounds (repechage layouts have builders of their own).
enum class TBracketType { btStandard = 0, btFirstMatch = 1, btFullFeedin = 2, btAMT = 3, btRepechage = 4 };

// One place where a name is written. A new line has everything 0, false or empty.
struct TDrawLine {
    int Planning = 0;       // planning code of the node the line shows (a position in a first column)
    int Row = 0;            // row in the view
    bool ShowScore = false; // the node's score goes with the line (lines that show a winner)
    bool ShowSource = false;// the line shows where its entry comes from (fed-in losers)
    bool FrameRight = false;// connector on the right edge down to the next line of the column
    QString CaptionLeft;    // a bracket's title ("Position 3-4")
    bool FrameLeft = false; // connector on the left edge (the mirrored half of a match-play layout)
    QString CaptionRight;   // final places "1.", "3.", qualifier labels "Q1"
    int BracketID = 0;      // the DrawBracket call that made the line; 0 for the other builders
    int PrintRow = 0;       // row on paper (CalculatePrintRows)
};

class TDrawDesignerColumn {
public:
    explicit TDrawDesignerColumn(const TDrawDesigner* designer) : FDrawDesigner(designer) {}

    std::vector<TDrawLine>& DrawLines() { return FDrawLines; }
    const std::vector<TDrawLine>& DrawLines() const { return FDrawLines; }
    TDrawLine& AddLine() { return FDrawLines.emplace_back(); }
    int NumLinesInColumn() const { return static_cast<int>(FDrawLines.size()); }
    int Width() const { return FWidth; }
    void SetWidth(int v) { FWidth = v; }
    QString Title() const { return QStringLiteral("title"); }
    // Planning code of the last line; 0 without lines.
    int LastPlanning() const { return FDrawLines.empty() ? 0 : FDrawLines.back().Planning; }
    int NumLinesOfBracket(int bID) const;
    // The line's Row over the layout's MaxRow; 0 when MaxRow is 0 or less. Throws for a bad index.
    double Percentage(int index) const;
    const TDrawDesigner* Owner() const { return FDrawDesigner; }

private:
    friend class TDrawDesigner;
    const TDrawDesigner* FDrawDesigner;
    std::vector<TDrawLine> FDrawLines;
    int FWidth = 160;
};

class TDrawDesigner {
public:
    // Columns beyond this are refused: the bracket tables hold columns 1 to 20.
    static constexpr int MaxColumns = 20;

    TDrawDesigner() = default;
    TDrawDesigner(const TDrawDesigner&) = delete;
    TDrawDesigner& operator=(const TDrawDesigner&) = delete;

    // --- Columns, counted from 0 here (X1, X2 and the builders count from 1)
    int ColumnCount() const { return static_cast<int>(FColumns.size()); }
    TDrawDesignerColumn& Column(int index);
    const TDrawDesignerColumn& Column(int index) const;
    TDrawDesignerColumn& AddColumn();
    // Appends empty columns until there are at least aCols.
    void SetMinColumns(int aCols);
    // The largest row among the last lines of the columns; 0 for an empty layout.
    int MaxRow() const;

    // --- Builders; each appends below what is there
    // One knock-out bracket: planningOffset is added to every code (the play-off's place offset or a
    // section offset); with autoIncreasePlanning the codes continue each column's last code instead.
    // qualificationRounds > 0 stops the bracket where that many lines remain. rightAlign ends it in the
    // last existing column. position is the place of the bracket's winner (captions "1.", "3."...).
    void DrawBracket(int planningOffset, bool autoIncreasePlanning, int size, int qualificationRounds,
                     TBracketType bracketType, bool rightAlign, int position, bool isQualification,
                     bool isConsolation, int lastFeedInRound, const QString& captionLeft);
    // Two-sided match-play layout in columns 1 to 5: entries in column 3, winners to the right (codes
    // 4000, 3000), first-round losers to the left (104000, 103000).
    void DrawMatchPlay(int size);
    // Consolation brackets of the repechage kinds from column 1 (lines of bracket 0).
    void DrawRepechage(int planningOffset, int aSize);
    void DrawFullRepechage(int planningOffset, int aSize);
    // The winners' bracket and grand final of a double elimination from column 1 (bracket 0).
    void DrawDoubleElimination(int aSize);
    // The whole layout of one sub-draw of a draw; combinations it does not handle lay out nothing.
    // outputType is 0 for the draw view and 1 for printing; the layout does not depend on it.
    // Handled: elimination (1) main, play-off plates up to places 64, consolation, the triple plate's
    // three plates; Monrad (3) main and plates up to 128; compass (5) of 32 (main, W, N, S) and 64 (main
    // and the seven directions; other sizes nothing); qualifying (6) main, consolation and the plates of
    // places 5-16 and 17-32; match play (7); continuous feed-in (10) main and the place brackets
    // (odPlayOff); ranking system 16/5 (14) main and plate; progressive knockout (15) from the
    // tournament's template reader; double elimination (18) main (with the losers' bracket up to 16)
    // and consolation. A consolation bracket sets ShowSource on the lines fed from elsewhere.
    // Refused (EDesignerError) as a whole when a bracket needs more than 20 columns.
    void RenderDraw(TDraw& draw, TOrvaneDrawSubType orvaneDrawSubType, int outputType = 0);

    // --- Templates: a header line, then ";" records "Entry" (code, column, row, caption) and
    // "Colwidth" (column, width). Lines of templates carry bracket 0.
    void RenderFromStrings(const QStringList& drawTemplate);
    void RenderFromFile(const QString& filename);

    // --- Paper
    void CalculatePrintRows();
    // Vertical position between 0 and 1 of line `line` (from 0) of column `col` (from 0) in the section.
    double SectionPercentage(int col, int line) const;

    // --- State of the last calls
    int DrawType() const { return FDrawType; }
    // RenderDraw sets it from the draw; DrawBracket (type 18) and CalculatePrintRows (14, 18) read it.
    void SetDrawType(int v) { FDrawType = v; }
    TBracketType BracketType() const { return FBracketType; }
    int Size() const { return FSize; }

    int BracketID = 0;  // running number of the DrawBracket calls
    int X1 = 0;         // first printed column, from 1
    int X2 = 0;         // last printed column, from 1
    int Q1 = 1;         // the section prints part Q1 ...
    int Q2 = 1;         // ... of Q2 equal vertical parts of each column
    bool WrapLastColumn = false;  // play-off brackets move one column to the left (printing)

private:
    // The whole state, kept while a call that may be refused runs, and put back when it is.
    struct TSnapshot {
        std::vector<std::unique_ptr<TDrawDesignerColumn>> Columns;
        int BracketID = 0, DrawType = 0, Size = 0;
        TBracketType BracketType = TBracketType::btStandard;
    };
    TSnapshot Save() const;
    void Restore(TSnapshot&& s);
    template <class F> void AllOrNothing(F&& work);
    void RenderDrawUnguarded(TDraw& draw, TOrvaneDrawSubType subType);
    void RenderTemplateUnguarded(const QStringList& drawTemplate);
    // Lines of bracket 0 in columns 1..N with fixed counts: the repechage and double-elimination builders.
    enum class TFixedKind { Repechage, DoubleElimination };
    void DrawFixedColumns(TFixedKind kind, int planningOffset, const std::vector<int>& lines, int aSize);

    TBracketType FBracketType = TBracketType::btStandard;
    int FSize = 0;
    int FDrawType = 0;
    std::vector<std::unique_ptr<TDrawDesignerColumn>> FColumns;
};

template <class F> void TDrawDesigner::AllOrNothing(F&& work) {
    TSnapshot before = Save();
    try {
        work();
    } catch (...) {
        Restore(std::move(before));
        throw;
    }
}

}  // namespace orvane
