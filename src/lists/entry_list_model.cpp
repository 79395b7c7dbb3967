/*
 * Supplies the columns, order and cell contents of a table listing one stage's entries. Columns
 * are identified by catalogue ids, and the same id picks both the comparison and the cell text.
 * Rows appear only after Load; loading and sorting each rebuild the order inside a model reset, so
 * attached views drop their old indexes.
 */
#include "lists/entry_list_model.h"

#include "model/core/report_column.h"
#include "model/core/tournament.h"
#include "model/people/entry_compare.h"

#include <algorithm>

namespace orvane {

namespace {

bool ShortCountryCaption(int organization) {
    // Organizations 3 and 4 fall between the two ranges and keep the catalogue's caption.
    return organization == 1 || organization == 2 || (organization >= 5 && organization <= 8);
}

}  // namespace

std::vector<TListColumn> EntryListColumns(int organization) {
    TReportColumns catalogue(nullptr);
    catalogue.InitEntryColumns();
    std::vector<TListColumn> columns;
    // The order of the ids is the order of the columns. Each id must exist in the catalogue, as
    // the lookup result is used unchecked.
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
        if (id == 19 && ShortCountryCaption(organization)) {
            column.Caption = QStringLiteral("Nat");
            column.Width = 33;
        }
        columns.push_back(column);
    }
    return columns;
}

int CompareEntriesByColumn(const TEntry* a, const TEntry* b, const TStage* stage, int tag, bool ascending) {
    int result = 0;
    switch (tag) {
    case 19: result = CompareEntriesByCountry(a, b); break;
    case 20: result = CompareEntriesByEntryDate(a, b); break;
    case 202:
    case 203: {
        const TStageEntry* stageA = a->StageEntries().FindStage(stage);
        const TStageEntry* stageB = b->StageEntries().FindStage(stage);
        // An entry without a stage entry here leaves the result 0, so the names decide.
        if (stageA && stageB)
            result = tag == 202 ? CompareStageEntriesBySeed(stageA, stageB) : CompareStageEntriesByStatusValue(stageA, stageB);
        break;
    }
    default: break;
    }
    // Ids without a case, such as 4, also arrive here with 0 and sort by name.
    if (result == 0)
        result = CompareEntriesByName(a, b);
    // The name tie-break is negated too: with equal seeds, A before B becomes B before A when
    // descending.
    return ascending ? result : -result;
}

TEntryListModel::TEntryListModel(TStage& stage, int organization, QObject* parent)
    : TRecordTableModel(parent), FStage(stage) {
    SetColumns(EntryListColumns(organization));
}

void TEntryListModel::Load() {
    beginResetModel();
    FRows.clear();
    // Stage entries that have no entry are left out, so there can be fewer rows than stage
    // entries.
    for (TStageEntry* se : FStage.StageEntries())
        if (se->Entry())
            FRows.push_back(se->Entry());
    SortRows();
    endResetModel();
}

void TEntryListModel::SortByColumn(int column, bool ascending) {
    beginResetModel();
    FSortColumn = column;
    FAscending = ascending;
    SortRows();
    endResetModel();
}

void TEntryListModel::SortRows() {
    const int tag = TagOfColumn(FSortColumn);
    // Entries that compare equal even by name keep their previous relative order.
    std::stable_sort(FRows.begin(), FRows.end(), [this, tag](const TEntry* a, const TEntry* b) {
        return CompareEntriesByColumn(a, b, &FStage, tag, FAscending) < 0;
    });
}




QVariant TEntryListModel::data(const QModelIndex& index, int role) const {
    TEntry* e = index.isValid() ? Record(index.row()) : nullptr;
    if (!e)
        return QVariant();
    const int tag = TagOfColumn(index.column());
    switch (role) {
    case Qt::TextAlignmentRole: return ColumnAlignment(index.column());
    case PictureRole: return tag == 2 ? QVariant(62) : QVariant();
    case FlagRole:
        if (tag == 19 && e->Player1() && e->Player1()->Country())
            return e->Player1()->Country()->ImageIndex();
        return QVariant();
    case Qt::DisplayRole:
        // Numbered by position, not by entry: after a sort the top row is 1 again.
        if (tag == 1)
            return QString::number(index.row() + 1);
        if (tag == 2)
            return QVariant();
        return e->GetStringValue(tag, e->Player1(), &FStage);
    default: return QVariant();
    }
}

}  // namespace orvane
