/*
 * Keeps the list of optional columns that can stand beside the entries of a draw, and shows or
 * hides their cells in the table. Init fills the list with all columns hidden; SetVisibleColumns
 * then takes a bit mask, updates each column's flag and passes it on to the matching cells.
 * Columns and cells are tied together by item type alone, so a cell belongs to a column when its
 * first item has one of the column's three types.
 */
#include "views/draw/draw_columns.h"

#include "model/core/enumerations.h"
#include "model/draws/draw.h"

#include <stdexcept>

namespace orvane {

namespace {

bool OfColumn(const TOrvaneTableCell* cell, const TDrawColumn& column) {
    const TOrvaneTableCellItem* first = cell ? cell->FirstItem() : nullptr;
    if (!first)
        return false;
    const int type = first->ItemType;
    return type == column.Type1 || type == column.Type2 || type == column.Type0;
}

}  // namespace

TDrawColumns::TDrawColumns(TCustomOrvaneTable* aOrvaneDraw, std::function<const TDraw*()> drawOf)
    : FOrvaneDraw(aOrvaneDraw), FDrawOf(std::move(drawOf)) {}

TDrawColumn* TDrawColumns::Add() { return &FItems.emplace_back(); }

TDrawColumn* TDrawColumns::Items(int index) {
    if (index < 0 || index >= Count())
        throw EListError(index);
    return &FItems[static_cast<std::size_t>(index)];
}

const TDrawColumn* TDrawColumns::Items(int index) const {
    return const_cast<TDrawColumns*>(this)->Items(index);
}

const TDrawColumn* TDrawColumns::FindID(int id) const {
    for (const TDrawColumn& column : FItems)
        if (column.ID == id)
            return &column;
    return nullptr;
}

// Each ID is a single bit, so a mask is a sum of IDs: 65 is 1 + 64, Member ID and Club. Type1 and
// Type2 are the types that UpdateExtraColumnInformation fills for players 1 and 2.
void TDrawColumns::Init(int organization) {
    const bool county = organization == orgROQ;
    struct TEntry {
        int ID, Type0;
        const char *Title, *Caption;
        int Width;
        THorizontalAlignment Alignment;
    };
    const TEntry entries[] = {
        {1, 100, "Member ID", "Member ID", 70, haCenter},
        {2, 110, "Level", "L", 20, haCenter},
        {4, 120, "Date of Birth", "DOB", 70, haCenter},
        {8, 130, "Status", "St.", 28, haCenter},
        {4096, 210, "Rating", "Rat.", county ? 30 : 40, haCenter},
        {16, 140, "Ranking", "Rank", 30, haCenter},
        {32768, 240, "KZR", "KZR", 40, haCenter},
        {32, 150, "District", "Dist.", 30, haLeft},
        {64, 160, "Club", "Club", 120, haLeft},
        {8192, 220, "City", "City", 80, haLeft},
        {128, 170, county ? "County" : "State", county ? "Cnt" : "St.", 30, haLeft},
        {256, 180, "Country", "Cnty", 30, haCenter},
        {512, 190, "Flag", "Flag", 30, haCenter},
        {16384, 230, "Sch.", "Sch.", 100, haLeft},
    };
    // Clearing destroys the old columns, so pointers obtained earlier from Add, Items or FindID
    // become invalid.
    FItems.clear();
    for (const TEntry& e : entries) {
        TDrawColumn* column = Add();
        column->Visible = false;
        column->ID = e.ID;
        column->Type0 = e.Type0;
        column->Type1 = e.Type0 + 1;
        column->Type2 = e.Type0 + 2;
        column->Title = QString::fromLatin1(e.Title);
        column->Caption = QString::fromLatin1(e.Caption);
        column->Width = e.Width;
        column->HorizontalAlignment = e.Alignment;
    }
}

// With fewer than two rows only the flags are set, and no draw is needed. Otherwise a missing draw
// throws before any flag changes, though FVisibleColumns already holds the new mask.
void TDrawColumns::SetVisibleColumns(int value) {
    FVisibleColumns = value;
    const bool withView = FOrvaneDraw && FOrvaneDraw->Rows() >= 2;
    int probeRow = 1;
    if (withView) {
        const TDraw* draw = FDrawOf ? FDrawOf() : nullptr;
        if (!draw)
            throw std::logic_error("The draw view's columns are set before its draw is assigned");
        if (draw->DrawType() == dtProgressiveKnockout)
            probeRow = 2;
    }
    for (TDrawColumn& column : FItems) {
        column.Visible = (column.ID & value) != 0;
        if (!withView)
            continue;
        const TOrvaneTableRow* probe = FOrvaneDraw->RowAt(probeRow);
        if (!probe)
            continue;
        // The position is looked up in one probe row and the first match wins; a column not found
        // there leaves the table untouched.
        int index = -1;
        for (int c = 0; c < probe->Cols() && index < 0; ++c)
            if (OfColumn(probe->Cell(c), column))
                index = c;
        if (index < 0)
            continue;
        // Each cell is tested again, since a row may hold something else at this position. The
        // heading in row 0 is switched without that test.
        for (int r = 1; r < FOrvaneDraw->Rows(); ++r)
            if (TOrvaneTableCell* cell = FOrvaneDraw->GetCell(index, r); OfColumn(cell, column))
                cell->Visible = column.Visible;
        if (TOrvaneTableCell* heading = FOrvaneDraw->GetCell(index, 0))
            heading->Visible = column.Visible;
    }
}

}  // namespace orvane
