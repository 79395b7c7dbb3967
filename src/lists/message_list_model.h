// The message list of the Messages page: one row per tournament message, in collection order until
// the user sorts by a column (the picture, type and status columns by status, then team, created,
// sent and subject). The picture column shows the message's state: unsent, sent by e-mail or as a
// text, waiting for its confirmation, confirmed.
#pragma once

#include "lists/list_column.h"

namespace orvane {

class TTournament;
class TTournamentMessage;

std::vector<TListColumn> MessageListColumns();
// The picture of a message by its status and type; -1 for none.
int MessagePicture(const TTournamentMessage* message);
// The comparison of the list's sort by column index: negative, 0 or positive, negated descending.
int CompareMessagesByColumn(const TTournamentMessage* a, const TTournamentMessage* b, int column, bool ascending);

class TMessageListModel : public TRecordTableModel<TTournamentMessage> {
public:
    explicit TMessageListModel(TTournament& tournament, QObject* parent = nullptr);

    // Rebuilds the rows from the tournament's messages, sorted by the current column.
    void Load();
    void SortByColumn(int column, bool ascending);
    // Takes the message's row out (before the message is deleted).
    void RemoveRecord(const TTournamentMessage* record);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void SortRows();
    TTournament& FTournament;
    int FSortColumn = 0;
    bool FAscending = true;
};

}  // namespace orvane
