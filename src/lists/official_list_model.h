// The official list: one row per official of the tournament, in collection order until the user
// sorts by a column (home phone, office phone, mobile or e-mail with the name as tie-break, any
// other column by name).
#pragma once

#include "lists/list_column.h"

namespace orvane {

class TOfficial;
class TTournament;

std::vector<TListColumn> OfficialListColumns();
// The comparison of the list's sort by column index: negative, 0 or positive, negated descending.
int CompareOfficialsByColumn(const TOfficial* a, const TOfficial* b, int column, bool ascending);

class TOfficialListModel : public TRecordTableModel<TOfficial> {
public:
    explicit TOfficialListModel(TTournament& tournament, QObject* parent = nullptr);

    // Rebuilds the rows from the tournament's officials, sorted by the current column.
    void Load();
    void SortByColumn(int column, bool ascending);
    // Takes the official's row out (after the official is deleted).
    void RemoveRecord(const TOfficial* record);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void SortRows();
    TTournament& FTournament;
    int FSortColumn = -1;  // collection order until the first sort
    bool FAscending = true;
};

}  // namespace orvane
