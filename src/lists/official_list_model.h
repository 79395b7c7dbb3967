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
int CompareOfficialsByColumn(const TOfficial* A, const TOfficial* B, int Column, bool Ascending);

class TOfficialListModel : public TRecordTableModel<TOfficial> {
public:
    explicit TOfficialListModel(TTournament& Tournament, QObject* Parent = nullptr);

    // Rebuilds the rows from the tournament's officials, sorted by the current column.
    void Load();
    void SortByColumn(int Column, bool Ascending);
    // Takes the official's row out (after the official is deleted).
    void RemoveRecord(const TOfficial* Record);

    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

private:
    void SortRows();
    TTournament& FTournament;
    int FSortColumn = -1;  // collection order until the first sort
    bool FAscending = true;
};

}  // namespace orvane
