#include "lists/entry_list_model.h"

#include "model/core/report_column.h"
#include "model/core/tournament.h"
#include "model/people/entry_compare.h"

#include <algorithm>

namespace orvane {

namespace {

bool ShortCountryCaption(int Organization) {
    return Organization == 1 || Organization == 2 || (Organization >= 5 && Organization <= 8);
}

}  // namespace

std::vector<TListColumn> EntryListColumns(int Organization) {
    TReportColumns catalogue(nullptr);
    catalogue.InitEntryColumns();
    std::vector<TListColumn> columns;
    for (int id : {1, 2, 4, 203, 202, 19, 20}) {
        const TReportColumn* c = catalogue.ItemByID(id);
        TListColumn column{c->Caption, c->Width, id, c->Alignment == caRight ? Qt::AlignRight : Qt::AlignLeft};
        if ((id >= 1 && id <= 3) || id == 98) {
            column.Width = 20;
            column.Fixed = true;
        }
        // The row number holds three digits: 20 pixels showed the numbers up to 9 only.
        if (id == 1)
            column.Width = 34;
        if (id == 19 && ShortCountryCaption(Organization)) {
            column.Caption = QStringLiteral("Nat");
            column.Width = 33;
        }
        columns.push_back(column);
    }
    return columns;
}

int CompareEntriesByColumn(const TEntry* A, const TEntry* B, const TStage* Stage, int Tag, bool Ascending) {
    int result = 0;
    switch (Tag) {
    case 19: result = CompareEntriesByCountry(A, B); break;
    case 20: result = CompareEntriesByEntryDate(A, B); break;
    case 202:
    case 203: {
        const TStageEntry* a = A->StageEntries().FindStage(Stage);
        const TStageEntry* b = B->StageEntries().FindStage(Stage);
        if (a && b)
            result = Tag == 202 ? CompareStageEntriesBySeed(a, b) : CompareStageEntriesByStatusValue(a, b);
        break;
    }
    default: break;
    }
    if (result == 0)
        result = CompareEntriesByName(A, B);
    return Ascending ? result : -result;
}

TEntryListModel::TEntryListModel(TStage& Stage, int Organization, QObject* Parent)
    : TRecordTableModel(Parent), FStage(Stage) {
    SetColumns(EntryListColumns(Organization));
}

void TEntryListModel::Load() {
    beginResetModel();
    FRows.clear();
    for (TStageEntry* se : FStage.StageEntries())
        if (se->Entry())
            FRows.push_back(se->Entry());
    SortRows();
    endResetModel();
}

void TEntryListModel::SortByColumn(int Column, bool Ascending) {
    beginResetModel();
    FSortColumn = Column;
    FAscending = Ascending;
    SortRows();
    endResetModel();
}

void TEntryListModel::SortRows() {
    const int tag = TagOfColumn(FSortColumn);
    std::stable_sort(FRows.begin(), FRows.end(), [this, tag](const TEntry* a, const TEntry* b) {
        return CompareEntriesByColumn(a, b, &FStage, tag, FAscending) < 0;
    });
}




QVariant TEntryListModel::data(const QModelIndex& Index, int Role) const {
    TEntry* e = Index.isValid() ? Record(Index.row()) : nullptr;
    if (!e)
        return QVariant();
    const int tag = TagOfColumn(Index.column());
    switch (Role) {
    case Qt::TextAlignmentRole: return ColumnAlignment(Index.column());
    case PictureRole: return tag == 2 ? QVariant(62) : QVariant();
    case FlagRole:
        if (tag == 19 && e->Player1() && e->Player1()->Country())
            return e->Player1()->Country()->ImageIndex();
        return QVariant();
    case Qt::DisplayRole:
        if (tag == 1)
            return QString::number(Index.row() + 1);
        if (tag == 2)
            return QVariant();
        return e->GetStringValue(tag, e->Player1(), &FStage);
    default: return QVariant();
    }
}

}  // namespace orvane
