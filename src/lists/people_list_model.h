// The team list and the player list of the main window: a table over the model's sorted list
// (TeamsList or PlayersList); the model's sorts give the order, the column ids give the cells.
#pragma once

#include "lists/list_column.h"

namespace orvane {

class TPlayer;
class TPlayerList;

enum class TPeopleList { Teams, Players };

std::vector<TListColumn> TeamListColumns();
std::vector<TListColumn> PlayerListColumns();

// Sorts the list by the order of the column id, as the list of that kind applies it; false (and the
// list as it was) for an id that list does not sort by.
bool SortPeopleListByTag(TPlayerList& list, TPeopleList kind, int tag);

class TPeopleListModel : public TColumnTableModel {
public:
    TPeopleListModel(TPlayerList& list, TPeopleList kind, QObject* parent = nullptr);

    TPeopleList Kind() const { return FKind; }
    TPlayerList& List() { return FList; }
    TPlayer* Record(int row) const;
    // The row of the record, -1 when it is not listed.
    int RowOf(const TPlayer* record) const;
    // Copies the direction into the model's list and sorts it by the column's id; the rows follow.
    void SortByColumn(int column, bool ascending);
    // The columns of the kind, again (a change of sport rebuilds them).
    void ResetColumns();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    TPlayerList& FList;
    TPeopleList FKind;
};

}  // namespace orvane
