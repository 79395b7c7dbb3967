#include "lists/message_list_model.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <algorithm>

namespace orvane {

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

int CompareMessagesByColumn(const TTournamentMessage* A, const TTournamentMessage* B, int Column, bool Ascending) {
    int result = 0;
    switch (Column) {
    case 3: result = TTournamentMessageList::ComparePlayer(A, B); break;
    case 4: result = TTournamentMessageList::CompareCreated(A, B); break;
    case 5: result = TTournamentMessageList::CompareSent(A, B); break;
    case 6: result = TTournamentMessageList::CompareSubject(A, B); break;
    default: result = TTournamentMessageList::CompareStatus(A, B); break;
    }
    return Ascending ? result : -result;
}

TMessageListModel::TMessageListModel(TTournament& Tournament, QObject* Parent)
    : TRecordTableModel(Parent), FTournament(Tournament) {
    SetColumns(MessageListColumns());
}

void TMessageListModel::Load() {
    beginResetModel();
    FRows.clear();
    for (TTournamentMessage* m : FTournament.TournamentMessages()) FRows.push_back(m);
    SortRows();
    endResetModel();
}

void TMessageListModel::SortByColumn(int Column, bool Ascending) {
    beginResetModel();
    FSortColumn = Column;
    FAscending = Ascending;
    SortRows();
    endResetModel();
}

void TMessageListModel::SortRows() {
    std::stable_sort(FRows.begin(), FRows.end(), [this](const TTournamentMessage* a, const TTournamentMessage* b) {
        return CompareMessagesByColumn(a, b, FSortColumn, FAscending) < 0;
    });
}

void TMessageListModel::RemoveRecord(const TTournamentMessage* Record) {
    const int row = RowOf(Record);
    if (row < 0) return;
    beginRemoveRows(QModelIndex(), row, row);
    FRows.erase(FRows.begin() + row);
    endRemoveRows();
}

QVariant TMessageListModel::data(const QModelIndex& Index, int Role) const {
    const TTournamentMessage* m = Index.isValid() ? Record(Index.row()) : nullptr;
    if (!m) return QVariant();
    const int column = TagOfColumn(Index.column());
    switch (Role) {
    case PictureRole: {
        const int picture = column == 0 ? MessagePicture(m) : -1;
        return picture >= 0 ? QVariant(picture) : QVariant();
    }
    case Qt::TextAlignmentRole: return ColumnAlignment(Index.column());
    case Qt::DisplayRole:
        switch (column) {
        case 1: return m->MessageType == mtSMS ? QStringLiteral("SMS") : QStringLiteral("Email");
        case 2: return MessageStatusText(m->Status);
        case 3: return m->Player() ? m->Player()->GetFormatName() : QString();
        case 4: return m->Created.IsZero() ? QString() : DateTimeDisplayText(m->Created);
        case 5: return m->Sent.IsZero() ? QString() : DateTimeDisplayText(m->Sent);
        case 6: return m->Subject();
        default: return QString();
        }
    default: return QVariant();
    }
}

}  // namespace orvane
