#include "lists/event_list_model.h"

#include "model/core/tournament.h"

#include <algorithm>

namespace orvane {

int EventStatusPicture(TEventStatus Status) { return 2001 + static_cast<int>(Status); }

TEventListModel::TEventListModel(TTournament& Tournament, QObject* Parent)
    : TRecordTableModel(Parent), FTournament(Tournament) {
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



void TEventListModel::EventChanged(const TEvent* Event) {
    const int row = RowOf(Event);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}


QVariant TEventListModel::data(const QModelIndex& Index, int Role) const {
    const TEvent* e = Index.isValid() ? Record(Index.row()) : nullptr;
    if (!e)
        return QVariant();
    switch (Role) {
    case Qt::DisplayRole: return e->Name();
    case PictureRole: return EventStatusPicture(e->Status());
    default: return QVariant();
    }
}

}  // namespace orvane
