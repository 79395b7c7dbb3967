/*
 * Shows the tournament's officials through a vector of pointers that this model orders itself,
 * leaving the tournament's collection as it is. Load refills the vector and repeats the last
 * chosen sort, if there is one. Cell texts and sort keys share OfficialCell, so the order agrees
 * with what the user sees.
 */
#include "lists/official_list_model.h"

#include "model/core/tournament.h"

#include <algorithm>

namespace orvane {

namespace {

QString OfficialCell(const TOfficial* o, int column) {
    switch (column) {
    case 1: return o->LFName();
    case 2: return o->PhoneHome;
    case 3: return o->PhoneOffice;
    case 4: return o->Mobile;
    case 5: return o->Email;
    default: return QString();
    }
}

}  // namespace

// Sorting and data use the column position directly, without looking up the tag, so each tag has
// to equal its position.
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

int CompareOfficialsByColumn(const TOfficial* a, const TOfficial* b, int column, bool ascending) {
    int result = 0;
    if (column >= 2 && column <= 5)
        result = QString::compare(OfficialCell(a, column), OfficialCell(b, column), Qt::CaseInsensitive);
    // Columns 0 and 1 arrive here with 0 and sort by name alone. The tie-break is reversed along
    // with the rest: two officials with the same phone number appear in falling name order when
    // descending.
    if (result == 0)
        result = QString::compare(a->LFName(), b->LFName(), Qt::CaseInsensitive);
    return ascending ? result : -result;
}

TOfficialListModel::TOfficialListModel(TTournament& tournament, QObject* parent)
    : TRecordTableModel(parent), FTournament(tournament) {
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

void TOfficialListModel::SortByColumn(int column, bool ascending) {
    beginResetModel();
    FSortColumn = column;
    FAscending = ascending;
    SortRows();
    endResetModel();
}

void TOfficialListModel::SortRows() {
    // A negative column leaves the rows as they stand, which after Load is collection order.
    if (FSortColumn < 0)
        return;
    std::stable_sort(FRows.begin(), FRows.end(), [this](const TOfficial* a, const TOfficial* b) {
        return CompareOfficialsByColumn(a, b, FSortColumn, FAscending) < 0;
    });
}



void TOfficialListModel::RemoveRecord(const TOfficial* record) {
    // The search compares addresses only and reads nothing from the official.
    const int row = RowOf(record);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    FRows.erase(FRows.begin() + row);
    endRemoveRows();
}


QVariant TOfficialListModel::data(const QModelIndex& index, int role) const {
    const TOfficial* o = index.isValid() ? Record(index.row()) : nullptr;
    if (!o)
        return QVariant();
    switch (role) {
    case PictureRole: return index.column() == 0 ? QVariant(51) : QVariant();
    case Qt::DisplayRole: return OfficialCell(o, index.column());
    case Qt::TextAlignmentRole: return ColumnAlignment(index.column());
    default: return QVariant();
    }
}

}  // namespace orvane
