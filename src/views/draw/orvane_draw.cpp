/*
 * Connects a cell table to one draw: it registers the view with the draw, builds the names shown
 * for it, binds nodes to tagged cells and keeps the current node in sight. SetDraw comes first,
 * and InitMatches follows once the layout has tagged the cells, because it looks nodes up by those
 * tags. From then on selection works on blocks of cells with the same tag rather than on single
 * cells. Cells hold plain node pointers, so DrawGone has to clear them when the draw goes away.
 */
#include "views/draw/orvane_draw.h"

#include "base/message_sink.h"
#include "model/core/tournament.h"
#include "model/draws/match.h"
#include "model/events/event.h"

namespace orvane {

using ST = TOrvaneDrawSubType;

// The column set gets a function instead of a pointer, so it reads FDraw at the moment it asks and
// follows later SetDraw calls.
TOrvaneDraw::TOrvaneDraw(QObject* aOwner)
    : QObject(aOwner), DrawColumns(this, [this]() -> const TDraw* { return FDraw; }) {
    PrintScheduledDate = TDateTime::FromDate(2500, 1, 1);
    DrawColumns.Init(0);
}

// The host is let go while this object is still whole, since the base destructor does not do it.
// Leaving the draw's list keeps the draw from calling a freed view.
TOrvaneDraw::~TOrvaneDraw() {
    DetachFromHost();
    if (FDraw)
        FDraw->UnregisterView(this);
}

// Setting the same draw again returns early, so the view is not registered twice. The information
// columns are set up again only when the new draw has a tournament; otherwise they stay as they
// were. Cells are not rebound here: they keep their old nodes until InitMatches runs.
void TOrvaneDraw::SetDraw(TDraw* value) {
    if (value == FDraw)
        return;
    if (FDraw)
        FDraw->UnregisterView(this);
    FDraw = value;
    if (FDraw) {
        FDraw->RegisterView(this);
        if (const TTournament* t = FDraw->Tournament())
            DrawColumns.Init(t->Settings.Organization);
    }
}

void TOrvaneDraw::DrawGone(TDraw* draw) {
    if (draw != FDraw)
        return;
    // No UnregisterView here: the draw itself is going, and with FDraw null neither the destructor
    // nor SetDraw will touch it again.
    FDraw = nullptr;
    // Unlike InitMatches this covers row 0 and untagged cells too, so no cell keeps a pointer to a
    // node of the lost draw.
    for (const auto& row : OrvaneTableRows())
        for (const auto& cell : row->OrvaneTableCells())
            cell->Data = nullptr;
    Invalidate();
}

TTournament* TOrvaneDraw::Tournament() const { return FDraw ? FDraw->Tournament() : nullptr; }

// The view's own sink wins, then the tournament's, then the null sink, so callers get a usable
// reference even without a draw.
TMessageSink& TOrvaneDraw::MessageSink() const {
    if (FMessageSink)
        return *FMessageSink;
    if (const TTournament* t = Tournament())
        return t->MessageSink();
    return NullMessageSink();
}

bool TOrvaneDraw::IsDoubles() const { return FDraw && FDraw->Event() && FDraw->Event()->IsDoubles(); }

// ---- Names

namespace {

// An empty result tells ViewName that the sub-type has no fixed range of places, and it then tries
// SubTypeSuffix. odPlate5_8 is absent because its range depends on the draw's type and sizes.
QString PlacesSuffix(const TDraw& d, ST sub) {
    switch (sub) {
    case ST::odPlate17_32: return d.FormatPlaces(17, 32);
    case ST::odPlate33_36: return d.FormatPlaces(33, 36);
    case ST::odPlate37_48: return d.FormatPlaces(37, 48);
    case ST::odPlate49_64: return d.FormatPlaces(49, 64);
    case ST::odPlate65_128: return d.FormatPlaces(65, 68);
    case ST::odPlate69_80: return d.FormatPlaces(69, 80);
    case ST::odPlate81_96: return d.FormatPlaces(81, 96);
    case ST::odPlate97_100: return d.FormatPlaces(97, 100);
    case ST::odPlate101_112: return d.FormatPlaces(101, 112);
    case ST::odPlate113_128: return d.FormatPlaces(113, 128);
    default: return {};
    }
}

QString SubTypeSuffix(ST sub) {
    switch (sub) {
    case ST::odPlayOff: return QStringLiteral("Playoff");
    case ST::odConsolation: return QStringLiteral("Consolation");
    case ST::odConsolationPlayoff: return QStringLiteral("Cons.Playoff");
    case ST::odPlate: return QStringLiteral("Plate");
    case ST::odSpecialPlate: return QStringLiteral("Special Plate");
    case ST::odConsolationPlate: return QStringLiteral("Consolation Plate");
    case ST::odCompassW: return QStringLiteral("West");
    case ST::odCompassS: return QStringLiteral("South");
    case ST::odCompassN: return QStringLiteral("North");
    case ST::odCompassSW: return QStringLiteral("South-West");
    case ST::odCompassSE: return QStringLiteral("South-East");
    case ST::odCompassNW: return QStringLiteral("North-West");
    case ST::odCompassNE: return QStringLiteral("North-East");
    default: return {};
    }
}

// The name of the view of sub-type sub, built on base (the draw's display name or its own name).
QString ViewName(const TDraw& d, ST sub, const QString& base) {
    const QString sep = QStringLiteral(" - ");
    QString name = base;
    // The range follows the sizes: an elimination draw with a play-off size of 8 gives places 5 to
    // 8, while play-off size 16 in a draw of 16 gives 9 to 16.
    if (sub == ST::odPlate5_8) {
        if (d.DrawType() == dtQualifyingDraw)
            name = base + sep + (d.DrawEndSize() < 8 ? d.FormatPlaces(5, 16) : d.FormatPlaces(9, 16));
        else if (d.DrawType() != dtElimination)
            name = d.DrawName() + sep + d.FormatPlaces(5, 16);
        else if (d.PlayOffSize() == 8)
            name = base + sep + d.FormatPlaces(5, 8);
        else if (d.PlayOffSize() == 16 && d.DrawSize() == 16)
            name = base + sep + d.FormatPlaces(9, 16);
        else
            name = base + sep + d.FormatPlaces(5, 16);
    } else if (const QString places = PlacesSuffix(d, sub); !places.isEmpty()) {
        name = base + sep + places;
    } else if (const QString suffix = SubTypeSuffix(sub); !suffix.isEmpty()) {
        name = base + sep + suffix;
    }
    // Runs last because it replaces names built above: in a compass draw of 32, West becomes
    // "Consolation Draw" instead of "West". These four names start from the draw's own name
    // whatever base is, so DrawName and TabName agree for them.
    if (d.DrawType() == dtCompass && d.DrawSize() == 32) {
        const QString& own = d.Name();
        switch (sub) {
        case ST::odMain: name = own + sep + QStringLiteral("Main Draw"); break;
        case ST::odCompassW: name = own + sep + QStringLiteral("Consolation Draw"); break;
        case ST::odCompassS: name = own + sep + QStringLiteral("Consolation Draw") + QStringLiteral(" (Pos 21-32)"); break;
        case ST::odCompassN: name = own + sep + QStringLiteral("Main Draw") + QStringLiteral(" (Pos 5-16)"); break;
        default: break;
        }
    }
    return name;
}

}  // namespace

QString TOrvaneDraw::DrawName() const { return FDraw ? ViewName(*FDraw, FDrawSubType, FDraw->DrawName()) : QString(); }

QString TOrvaneDraw::TabName() const { return FDraw ? ViewName(*FDraw, FDrawSubType, FDraw->Name()) : QString(); }

// ---- Binding and selection

void TOrvaneDraw::InitMatches() {
    // Row 0 is left out, and cells with tag 0 keep whatever Data they have.
    for (int r = 1; r < Rows(); ++r)
        for (const auto& cell : RowAt(r)->OrvaneTableCells())
            if (cell->Tag != 0)
                cell->Data = FDraw ? FDraw->Matches().ItemByDrawPlanning(FDraw->ID(), cell->Tag) : nullptr;
}

void TOrvaneDraw::EndUpdate() {
    TCustomOrvaneTable::EndUpdate();
    // Scrolls only when the outermost bracket closes, after the base class has reported the
    // change.
    if (UpdateCount() == 0)
        ScrollBlockIntoView();
}

void TOrvaneDraw::SetRow(int value) {
    TCustomOrvaneTable::SetRow(value);
    // Inside an update bracket the column may still change, so scrolling to the block waits for
    // EndUpdate.
    if (UpdateCount() == 0)
        ScrollBlockIntoView();
}

void TOrvaneDraw::SetCol(int value) {
    TCustomOrvaneTable::SetCol(value);
    if (UpdateCount() == 0)
        ScrollBlockIntoView();
}

bool TOrvaneDraw::CanSelectCell(TOrvaneTableCell* cell) {
    if (!Tournament())
        return TCustomOrvaneTable::CanSelectCell(cell);
    // With a tournament, only cells bound to a node can be chosen, so a click on a caption or an
    // empty cell leaves the current cell alone.
    return cell && cell->Data;
}

bool TOrvaneDraw::IsCellSelected(const TOrvaneTableCell* cell) const {
    if (cell->Row() == Row() && cell->Col() == Col())
        return true;
    const TOrvaneTableCell* current = GetCell(Col(), Row());
    // Cells sharing the current cell's tag light up together as one node. The Data test keeps
    // unbound cells, which may share tag 0, from doing the same.
    return cell->Data && current && cell->Tag == current->Tag;
}

// Takes the first bound cell from the top and returns false when there is none. The null test
// matters because unbound cells hold null Data and would otherwise match a null node.
bool TOrvaneDraw::SelectMatch(const TMatch* match) {
    for (int r = 1; r < Rows(); ++r)
        for (const auto& cell : RowAt(r)->OrvaneTableCells())
            if (match && cell->Data == match) {
                // The bracket makes the move to row and column count as one change, followed by
                // one scroll to the block.
                BeginUpdate();
                SetRow(r);
                SetCol(cell->Col());
                EndUpdate();
                Invalidate();
                return true;
            }
    return false;
}

// Tells whether the view holds a cell for the node, not whether that cell is scrolled into sight.
bool TOrvaneDraw::IsMatchVisible(const TMatch* match) const {
    for (int r = 1; r < Rows(); ++r)
        for (const auto& cell : RowAt(r)->OrvaneTableCells())
            if (match && cell->Data == match)
                return true;
    return false;
}

// Works from the current cell, so the match should already be selected. Only odd planning codes go
// on, because the opponent looked for is code + 1, further down the same column.
void TOrvaneDraw::ShowOpponent(const TMatch* match) {
    if (!FDraw || !match || (FDraw->DrawType() != dtElimination && FDraw->DrawType() != dtQualifyingDraw) || match->Planning() % 2 == 0)
        return;
    const int code = match->Planning();
    auto tagAt = [this](int r) {
        const TOrvaneTableCell* cell = GetCell(Col(), r);
        return cell ? cell->Tag : 0;
    };
    int top = Row();
    while (top - 1 >= 1 && tagAt(top - 1) == code)
        --top;
    int opponentRow = -1;
    // Without a break the loop ends on the opponent's lowest row, so its whole block counts.
    for (int r = Row(); r < Rows(); ++r)
        if (tagAt(r) == code + 1)
            opponentRow = r;
    if (opponentRow < 0)
        return;
    const int fixedHeight = Zoomed(RowAt(0)->Height);
    const int opponentBottom = Zoomed(RowTop(opponentRow) + RowAt(opponentRow)->Height);
    const int runTop = Zoomed(RowTop(top));
    if (opponentBottom <= Height())
        return;
    const int old = VertScrollBar().Position;
    // RowTop already has the scroll position taken off, so the old position is added back. With
    // height 400, fixed height 20 and opponent bottom 450, a run top of 300 fits (150 against 360)
    // and scrolls by 70; a run top of 50 does not fit and scrolls by 30, placing the run just
    // under the fixed row.
    if (opponentBottom - runTop > Height() - 2 * fixedHeight)
        SetScrollPosition(true, old + runTop - fixedHeight);
    else
        SetScrollPosition(true, old + opponentBottom - Height() + fixedHeight);
}

void TOrvaneDraw::AsXML(QStringList* xml) const {
    if (!xml)
        return;
    // Names are escaped because a quote or angle bracket in them would break the attribute. DRAWID
    // is 0 without a draw.
    xml->append(QStringLiteral("  <ORVANEDRAW ID=\"%1\" SHEETID=\"%2\" DRAWNAME=\"%3\" TABNAME=\"%4\" DRAWSUBTYPE=\"%5\" "
                               "DRAWID=\"%6\"></ORVANEDRAW>")
                    .arg(FID)
                    .arg(FSheetID)
                    .arg(DrawName().toHtmlEscaped(), TabName().toHtmlEscaped())
                    .arg(static_cast<int>(FDrawSubType))
                    .arg(FDraw ? FDraw->ID() : 0));
}

}  // namespace orvane
