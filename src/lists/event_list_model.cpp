/*
 * Lists the tournament's events in a single column, holding plain pointers that stay owned
 * elsewhere. Load sorts the tournament's own event collection before copying the pointers, so the
 * new order is not private to this list. Names and pictures are read from the event on each
 * request, which is why EventChanged only has to announce the row.
 */
#include "lists/event_list_model.h"

#include "model/core/tournament.h"

#include <algorithm>

namespace orvane {

// The enumerator's number is the offset from 2001, so reordering TEventStatus shifts the pictures.
int EventStatusPicture(TEventStatus status) { return 2001 + static_cast<int>(status); }

TEventListModel::TEventListModel(TTournament& tournament, QObject* parent)
    : TRecordTableModel(parent), FTournament(tournament) {
    SetColumns({{QStringLiteral("Event"), 120, 1}});
}

void TEventListModel::Load() {
    beginResetModel();
    FTournament.Events().Sort();
    FRows.clear();
    for (TEvent* e : FTournament.Events())
        FRows.push_back(e);
    endResetModel();
}

void TEventListModel::Clear() {
    beginResetModel();
    FRows.clear();
    endResetModel();
}



void TEventListModel::EventChanged(const TEvent* event) {
    const int row = RowOf(event);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}


QVariant TEventListModel::data(const QModelIndex& index, int role) const {
    const TEvent* e = index.isValid() ? Record(index.row()) : nullptr;
    if (!e)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return e->Name();
    case PictureRole: return EventStatusPicture(e->Status());
    default: return QVariant();
    }
}

}  // namespace orvane
