#include "lists/official_list_model.h"

#include "model/core/tournament.h"

#include <algorithm>

namespace orvane {

namespace {

QString OfficialCell(const TOfficial* o, int Column) {
    switch (Column) {
    case 1: return o->LFName();
    case 2: return o->PhoneHome;
    case 3: return o->PhoneOffice;
    case 4: return o->Mobile;
    case 5: return o->Email;
    default: return QString();
    }
}

}  // namespace

std::vector<TListColumn> OfficialListColumns() {
    return {
        {QString(), 20, 0, Qt::AlignLeft, true},
        {QStringLiteral("Name"), 200, 1},
        {QStringLiteral("Phone"), 100, 2},
        {QStringLiteral("Office"), 100, 3},
        {QStringLiteral("Mobile"), 100, 4},
        {QStringLiteral("E-mail"), 150, 5},
    };
}

int CompareOfficialsByColumn(const TOfficial* A, const TOfficial* B, int Column, bool Ascending) {
    int result = 0;
    if (Column >= 2 && Column <= 5)
        result = QString::compare(OfficialCell(A, Column), OfficialCell(B, Column), Qt::CaseInsensitive);
    if (result == 0)
        result = QString::compare(A->LFName(), B->LFName(), Qt::CaseInsensitive);
    return Ascending ? result : -result;
}

TOfficialListModel::TOfficialListModel(TTournament& Tournament, QObject* Parent)
    : TRecordTableModel(Parent), FTournament(Tournament) {
    SetColumns(OfficialListColumns());
}

void TOfficialListModel::Load() {
    beginResetModel();
    FRows.clear();
    for (TOfficial* o : FTournament.Officials())
        FRows.push_back(o);
    SortRows();
    endResetModel();
}

void TOfficialListModel::SortByColumn(int Column, bool Ascending) {
    beginResetModel();
    FSortColumn = Column;
    FAscending = Ascending;
    SortRows();
    endResetModel();
}

void TOfficialListModel::SortRows() {
    if (FSortColumn < 0)
        return;
    std::stable_sort(FRows.begin(), FRows.end(), [this](const TOfficial* a, const TOfficial* b) {
        return CompareOfficialsByColumn(a, b, FSortColumn, FAscending) < 0;
    });
}



void TOfficialListModel::RemoveRecord(const TOfficial* Record) {
    const int row = RowOf(Record);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    FRows.erase(FRows.begin() + row);
    endRemoveRows();
}


QVariant TOfficialListModel::data(const QModelIndex& Index, int Role) const {
    const TOfficial* o = Index.isValid() ? Record(Index.row()) : nullptr;
    if (!o)
        return QVariant();
    switch (Role) {
    case PictureRole: return Index.column() == 0 ? QVariant(51) : QVariant();
    case Qt::DisplayRole: return OfficialCell(o, Index.column());
    case Qt::TextAlignmentRole: return ColumnAlignment(Index.column());
    default: return QVariant();
    }
}

}  // namespace orvane
