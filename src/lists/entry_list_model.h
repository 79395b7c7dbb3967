// An entry list of the Roster page: the entries of one stage, with the entry report columns
// ("No.", picture, "Name", "Status", "Seed", "Country", "Date") and the sort of their column ids.
#pragma once

#include "lists/list_column.h"

namespace orvane {

class TEntry;
class TStage;

std::vector<TListColumn> EntryListColumns(int organization);
// The entry lists' comparison of two entries of the stage by the column id; ties by name, negated
// when descending.
int CompareEntriesByColumn(const TEntry* a, const TEntry* b, const TStage* stage, int tag, bool ascending);

class TEntryListModel : public TRecordTableModel<TEntry> {
public:
    TEntryListModel(TStage& stage, int organization, QObject* parent = nullptr);

    TStage& Stage() const { return FStage; }
    // The stage's entries again, sorted by the column.
    void Load();
    void SortByColumn(int column, bool ascending);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void SortRows();
    TStage& FStage;
    int FSortColumn = 0;
    bool FAscending = true;
};

}  // namespace orvane
