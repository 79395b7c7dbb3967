/*
 * Fills the draw table with pointers to one event's draws and makes each cell's text on demand.
 * Load replaces the rows, and data looks up the draw of a row and takes one entry from the texts
 * that RosterDrawCells builds. Columns and cells are matched by position alone, so the two lists
 * must keep the same order.
 */
#include "lists/roster_draw_model.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"

#include <QStringList>
#include <algorithm>

namespace orvane {

namespace {

// A size of 0 or less leaves the cell empty instead of showing "Top 0"; 8 gives "Top 8".
QString TopText(int size) { return size > 0 ? QStringLiteral("Top %1").arg(size) : QString(); }

}  // namespace

// The ids 0 to 8 equal the positions here, and data picks cells by position, so a new column needs
// its cell at the same place in RosterDrawCells.
std::vector<TListColumn> RosterDrawColumns() {
    return {
        {QString(), 20, 0, Qt::AlignLeft, true},
        {QStringLiteral("Name"), 160, 1},
        {QStringLiteral("Type"), 140, 2},
        {QStringLiteral("Size"), 55, 3},
        {QStringLiteral("Stage"), 80, 4},
        {QStringLiteral("Playoff"), 64, 5},
        {QStringLiteral("Consolation"), 90, 6},
        {QStringLiteral("Cons.Playoff"), 70, 7},
        {QStringLiteral("Position"), 64, 8},
    };
}

QStringList RosterDrawCells(TDraw& d) {
    return {QString(),
            d.Name(),
            DrawTypeText(d.DrawType()),
            d.DrawSizeString(),
            d.Stage() ? d.Stage()->Name() : QString(),
            TopText(d.PlayOffSize()),
            FeedInKindText(d.Consolation()),
            TopText(d.ConsolationPlayOffSize()),
            QString::number(d.Position())};
}

TRosterDrawModel::TRosterDrawModel(QObject* parent) : TRecordTableModel(parent) { SetColumns(RosterDrawColumns()); }

// The rows are the event's own draw pointers, so load again, or with null, before those draws go
// away.
void TRosterDrawModel::Load(TEvent* event) {
    beginResetModel();
    FRows.clear();
    if (event)
        for (TDraw* d : event->Draws())
            FRows.push_back(d);
    endResetModel();
}




QVariant TRosterDrawModel::data(const QModelIndex& index, int role) const {
    TDraw* d = index.isValid() ? Record(index.row()) : nullptr;
    if (!d)
        return QVariant();
    switch (role) {
    case PictureRole: return index.column() == 0 ? QVariant(57) : QVariant();
    // Builds the whole row for one cell; value() gives an empty text for a column past the end.
    case Qt::DisplayRole: return RosterDrawCells(*d).value(index.column());
    default: return QVariant();
    }
}

}  // namespace orvane
