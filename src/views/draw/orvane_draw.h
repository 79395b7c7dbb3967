// TOrvaneDraw: the draw view. One draw, or one part of it (a plate, the consolation, a compass
// direction), shown as a cell table: a layout builds the rows and cells once and tags every cell of a
// node with the node's planning code; InitMatches binds the nodes to the cells; just before a cell is
// painted the view fills its items from the node's present state (names, scores, sources), so a result
// entered elsewhere shows at the next repaint. Keys, mouse and the entry and match commands act on the
// node of the current cell through the node's own operations; the view never writes the file itself.
//
// How a window uses it:
//   auto views = MakeDrawViews(draw, environment);   // draw_view_factory.h: every view of the draw
//   TOrvaneTableWidget w(views[0].get());             // views_ui: shows and forwards input
//   view->FOnChange / FOnMouseDown                    // the current cell changed / a mouse press
//   view->CommandEnabled(TDrawCommand::dcPlanMatch)   // for menus; the command itself: PlanMatch()
// Questions and messages ("no match", "Clear Match?") go to the view's message sink (the draw's
// tournament's sink unless one is set), which tests replace.
#pragma once

#include "model/draws/draw.h"
#include "views/designer/draw_sub_type.h"
#include "views/draw/draw_columns.h"
#include "views/table/orvane_table.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "base/date_time.h"

namespace orvane {

class TDrawDesigner;
class TMatch;
class TMessageSink;
class TTournament;

// The commands of a draw view that the main window's menus offer for the active view.
enum class TDrawCommand {
    dcSelectEntry,
    dcSelectConsolationEntry,
    dcInsertFirstMatchConsolationEntry,
    dcMatchProperties,
    dcPlanMatch,
    dcShowMatch,
    dcShowOOPMatch,
    dcReplacePartner,
    dcEntryProperties,
    dcStageEntryProperties,
    dcSwitch12,
    dcForwardByes,
    dcClearMatch,
    dcDeleteEntry,
};

// The message shown when a command has no node to work on.
inline const QString NoMatchText = QStringLiteral("no match");

class TOrvaneDraw : public QObject, public TCustomOrvaneTable, public TDrawObserver {
    Q_OBJECT
public:
    explicit TOrvaneDraw(QObject* aOwner = nullptr);
    ~TOrvaneDraw() override;

    // ---- Fields
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    TOrvaneDrawSubType DrawSubType() const { return FDrawSubType; }
    void SetDrawSubType(TOrvaneDrawSubType value) { FDrawSubType = value; }
    TDraw* Draw() const { return FDraw; }
    // Registers the view with the draw (the draw's view list) and leaves the old draw's list.
    void SetDraw(TDraw* value);
    int HeaderType() const { return FHeaderType; }
    void SetHeaderType(int value) { FHeaderType = value; }
    int FooterType() const { return FFooterType; }
    void SetFooterType(int value) { FFooterType = value; }
    int SheetID() const { return FSheetID; }
    void SetSheetID(int value) { FSheetID = value; }
    bool PrintScheduledMatches = true;
    TDateTime PrintScheduledDate;  // 1 January 2500 after construction
    bool PrintOfficials = false;
    TDrawColumns DrawColumns;
    QPoint HomePos() const { return FHomePos; }
    QPoint EndPos() const { return FEndPos; }

    // Where questions and messages go; nullptr (the default) means the draw's tournament's sink.
    void SetMessageSink(TMessageSink* sink) { FMessageSink = sink; }
    TMessageSink& MessageSink() const;
    // Shows a text for reading (the node's information, the view's XSL rows) under a caption; when
    // not assigned the text goes to the message sink.
    std::function<void(const QString& caption, const QString& text)> FOnShowText;

    // The draw's display name with the part's suffix; TabName the same on the draw's own name. Empty
    // without a draw.
    QString DrawName() const;
    QString TabName() const;

    // Has no effect: a view is built once.
    void Clear() {}

    // ---- Layouts (draw_bracket_layouts.cpp, draw_grid_layouts.cpp, draw_special_layouts.cpp); each
    // runs once on a fresh view.
    void DrawGeneric(int size, int tab);
    void DrawElimination(int size);
    void DrawEliminationConsolation(int size);
    void DrawQualifying(int size, int qualificationRounds);
    void DrawFirstMatchConsolation(int size);
    void DrawISTS(int size);
    void DrawBracket(int x0, int y0, int planning, int size, int qualificationRounds, const QString& titleLeft,
                     const QString& titleRight);
    void DrawMiniBracket(int x0, int y0, int planning, int size, int deltaY, const QString& title);
    void LoadFromTemplate(const QStringList& drawTemplate);
    void DrawMonrad(int size, int tab);
    void DrawContinuous(int size, int tab);
    void DrawCompass(int size, int tab);
    void DrawMatchplay(int size);
    void DrawRoundRobin(int size, int numDouble);
    void DrawSwissLadder(int size, int numRounds);
    void DrawProgressive(int size);
    static QString ColumnTitle(int aCol, int numCols, const TDraw* draw, TOrvaneDrawSubType drawSubType);

    // ---- Binding (orvane_draw.cpp)
    // Every tagged cell below row 0 gets the draw's node of that planning code, or none.
    void InitMatches();
    void EndUpdate() override;
    void SetRow(int value) override;
    void SetCol(int value) override;
    bool CanSelectCell(TOrvaneTableCell* cell) override;
    bool IsCellSelected(const TOrvaneTableCell* cell) const override;
    bool SelectMatch(const TMatch* match);
    bool IsMatchVisible(const TMatch* match) const;
    void ShowOpponent(const TMatch* match);
    // Appends the view's element line.
    void AsXML(QStringList* xml) const;
    void DrawGone(TDraw* draw) override;

    // ---- Cell contents (draw_cell_contents.cpp)
    // The colour of a highlight value; darkened, each component times 65 / 100, halves to even.
    static QColor HighlightColor(int highlight, bool darken);
    void UpdateCellInformation(TOrvaneTableCell* cell, QPainter* painter) override;
    void UpdateExtraColumnInformation(TMatch* match, int cellType, QString& text, int& imageIndex,
                                      int& stateIndex);
    // The node's score line as the draw shows and prints it: empty for a node decided by a bye.
    QString ByeScoreLine(TMatch* node) const;

    // ---- Printed header and footer (draw_header.cpp)
    void PaintHeaderToCanvas(QPainter& painter, int xoffset, int yoffset, int aWidth, int aHeight) override;
    void PaintFooterToCanvas(QPainter& painter, int xoffset, int yoffset, int aWidth, int aHeight) override;
    // The application's title shown in the printed header's bottom row.
    QString ApplicationTitle;

    // ---- Interaction (draw_interaction.cpp)
    TMatch* SelectedMatch() const;
    void KeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void DblClick() override;
    void CursorUp() override;
    void CursorDown() override;
    void CursorLeft() override;
    void CursorRight() override;
    QPoint GetHomePos() override { return FHomePos; }
    QPoint GetEndPos() override { return FEndPos; }
    int NumCols() const;
    // Whether the command has something to work on and its window exists.
    bool CommandEnabled(TDrawCommand command) const;
    void DrawEnter();
    void SelectEntry();
    void SelectConsolationEntry();
    void InsertFirstMatchConsolationEntry();
    void MatchProperties();
    void PlanMatch();
    void ShowMatch();
    void ShowOOPMatch();
    // The node's information (Ctrl+Alt+Shift+F5), also for a node that is no match.
    void ShowDebugInfo();
    // The view's XSL rows (Ctrl+Alt+Shift+Z), shown for reading.
    void ShowXSL();
    void Switch12();
    void ReplacePartner();
    void StageEntryProperties();
    void EntryProperties();
    void ForwardByes();
    void ClearMatch();
    void DeleteEntry();

private:
    TTournament* Tournament() const;
    bool IsDoubles() const;
    void ShowText(const QString& caption, const QString& text);
    int PlanningBase(bool consolationLayout) const;
    // Layout building blocks (draw_bracket_layouts.cpp)
    void AddLineItems(int c, int r, int p, bool doubles, bool withScore, bool withSource, bool withOfficial);
    void AddLineCaption(int c, int r, const QString& text);
    void AddRowsBelow(int c, int r, int p, bool withScore, bool withSource, bool withOfficial);
    void AddMatchRows(int c, int r, int p);  // the score and official rows under a match's line
    void AddNameItems(int c, int r, int p, bool shrink);
    void LayoutFromDesigner(const TDrawDesigner& designer, bool fromTemplate);
    void PutTitles(int numCols);
    enum class TColumnsVariant { Generic, Elimination, Bounded, CompassMatchplay, Template };
    // Inserts one table column per information column at firstIndex + k in every row from 0 to lastRow.
    void InsertDrawColumns(TColumnsVariant variant, int size, int firstIndex, int lastRow = -1);
    void InsertGridColumns(int lastRow, bool boldCaption);
    void InsertPositionColumn(int index, int size);
    void FinishLayout();
    void BuildGrid(int size, int results, bool swiss);
    struct TLineColumn {
        int Lines, First, Spacing;
        bool Second;      // the second column of a round drawn twice
        int SourceParity; // which line numbers (mod 2) of that column show their source
        bool Joins;       // pairs of lines are joined towards the next column
    };
    void DrawColumnsOfLines(int size, const std::vector<TLineColumn>& columns);
    void DrawCompassBracket(int size, int col, int y0, int deltaY, int planning, bool showSource, bool leftToRight,
                            bool bothSides, bool meetInMiddle);
    void SetColumnWidths(int from, int to, int width);
    void RightFrames(int col, int fromRow, int toRow);
    // Interaction helpers
    void GoToNode(const TMatch* node);
    TMatch* CommandNode() const;  // SelectedMatch, or the "no match" message and nullptr
    static TMatch* AsMatch(TMatch* node);
    static TMatch* Resolved(TMatch* node);
    bool DialogAvailable(TDrawCommand command) const;
    // No window answers the command's event: the command does nothing.
    bool Unavailable(TDrawCommand command) const;
    void Repaint() { Invalidate(); }
    // Cell contents helpers
    void ColourForSelection(TOrvaneTableCell* cell, TMatch* node);
    QString PositionSummary(TMatch* node) const;
    void FillStandingsItem(TOrvaneTableCell* cell, TOrvaneTableCellItem& item);
    void PaintHeader(QPainter& painter, int xoffset, int yoffset, int aWidth, int aHeight);

    int FID = 0;
    TOrvaneDrawSubType FDrawSubType = TOrvaneDrawSubType::odMain;
    TDraw* FDraw = nullptr;
    int FHeaderType = 0;
    int FSheetID = 0;
    QPoint FHomePos{0, 0};
    QPoint FEndPos{0, 0};
    int FFooterType = 0;
    TMessageSink* FMessageSink = nullptr;
};

}  // namespace orvane
