/*
 * Shows the tournament's messages through a vector of pointers that this model sorts but does not
 * own. Load refills the vector and applies the remembered column and direction; SortByColumn
 * remembers a new pair and reorders the rows already there. Both go through SortRows, and data
 * then reads each message when the view asks.
 */
#include "lists/message_list_model.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <algorithm>

namespace orvane {

// Here the tags 0 to 6 equal the positions. Sorting receives a position while data works with the
// tag, so the two have to stay in step when columns are added or moved.
std::vector<TListColumn> MessageListColumns() {
    return {
        {QString(), 20, 0, Qt::AlignLeft, true},
        {QStringLiteral("Type"), 60, 1},
        {QStringLiteral("Status"), 140, 2},
        {QStringLiteral("Player"), 120, 3},
        {QStringLiteral("Created"), 120, 4},
        {QStringLiteral("Sent"), 120, 5},
        {QStringLiteral("Subject"), 180, 6},
    };
}

// Status and type decide together: status 1 gives 216 for a text message and 124 otherwise, while
// statuses 2, 3 and 100 ignore the type.
int MessagePicture(const TTournamentMessage* m) {
    const bool sms = m->MessageType == mtSMS;
    switch (m->Status) {
    case 0: return sms ? 142 : 126;
    case 1: return sms ? 216 : 124;
    case 2: return 125;
    case 3: return 216;
    case 100: return 127;
    default: return -1;
    }
}

int CompareMessagesByColumn(const TTournamentMessage* a, const TTournamentMessage* b, int column, bool ascending) {
    int result = 0;
    switch (column) {
    case 3: result = TTournamentMessageList::ComparePlayer(a, b); break;
    case 4: result = TTournamentMessageList::CompareCreated(a, b); break;
    case 5: result = TTournamentMessageList::CompareSent(a, b); break;
    case 6: result = TTournamentMessageList::CompareSubject(a, b); break;
    default: result = TTournamentMessageList::CompareStatus(a, b); break;
    }
    // Negating leaves 0 unchanged, so equal messages are not reversed when the direction changes.
    return ascending ? result : -result;
}

TMessageListModel::TMessageListModel(TTournament& tournament, QObject* parent)
    : TRecordTableModel(parent), FTournament(tournament) {
    SetColumns(MessageListColumns());
}

void TMessageListModel::Load() {
    beginResetModel();
    FRows.clear();
    for (TTournamentMessage* m : FTournament.TournamentMessages()) FRows.push_back(m);
    SortRows();
    endResetModel();
}

void TMessageListModel::SortByColumn(int column, bool ascending) {
    beginResetModel();
    FSortColumn = column;
    FAscending = ascending;
    SortRows();
    endResetModel();
}

// The initial column is 0, which compares by status, so even the first Load sorts. Rows that
// compare equal keep their previous order: after Load that is collection order, after SortByColumn
// the order of the sort before it.
void TMessageListModel::SortRows() {
    std::stable_sort(FRows.begin(), FRows.end(), [this](const TTournamentMessage* a, const TTournamentMessage* b) {
        return CompareMessagesByColumn(a, b, FSortColumn, FAscending) < 0;
    });
}

void TMessageListModel::RemoveRecord(const TTournamentMessage* record) {
    const int row = RowOf(record);
    if (row < 0) return;
    beginRemoveRows(QModelIndex(), row, row);
    FRows.erase(FRows.begin() + row);
    endRemoveRows();
}

QVariant TMessageListModel::data(const QModelIndex& index, int role) const {
    const TTournamentMessage* m = index.isValid() ? Record(index.row()) : nullptr;
    if (!m) return QVariant();
    const int column = TagOfColumn(index.column());
    switch (role) {
    case PictureRole: {
        // The -1 for no picture becomes an empty value here, so the delegate never receives it as
        // a picture number.
        const int picture = column == 0 ? MessagePicture(m) : -1;
        return picture >= 0 ? QVariant(picture) : QVariant();
    }
    case Qt::TextAlignmentRole: return ColumnAlignment(index.column());
    case Qt::DisplayRole:
        switch (column) {
        case 1: return m->MessageType == mtSMS ? QStringLiteral("SMS") : QStringLiteral("Email");
        case 2: return MessageStatusText(m->Status);
        case 3: return m->Player() ? m->Player()->GetFormatName() : QString();
        // A time that was never set is shown as an empty cell.
        case 4: return m->Created.IsZero() ? QString() : DateTimeDisplayText(m->Created);
        case 5: return m->Sent.IsZero() ? QString() : DateTimeDisplayText(m->Sent);
        case 6: return m->Subject();
        default: return QString();
        }
    default: return QVariant();
    }
}

}  // namespace orvane
