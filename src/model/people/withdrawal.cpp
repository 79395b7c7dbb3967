/*
 * Keeps a withdrawal and its player's list in step, gives the record's texts by column number, and
 * hands saving and deleting to handlers held by the tournament. SetPlayer is where the player link
 * changes, so Delete clears the link through it before the record leaves its collection.
 */
#include "model/people/withdrawal.h"

#include "model/core/enumerations.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/people/player.h"
#include "model/reference/date_display.h"

#include <QDateTime>

namespace orvane {

TWithdrawal::TWithdrawal(TCollectionBase* collection)
    : TRecord(collection), FDate(TDateTime::FromQDateTime(QDateTime::currentDateTime())) {}

void TWithdrawal::SetPlayer(TPlayer* value) {
    // The old player's list lets go first, while FPlayer still points to that player.
    if (FPlayer)
        FPlayer->Withdrawals().Remove(this);
    FPlayer = value;
    if (value)
        value->Withdrawals().Add(this);
}

QString TWithdrawal::GetStringValue(int columnId) const {
    // Without a player each column is blank, even those whose own fields are filled.
    if (!FPlayer)
        return QString();
    switch (columnId) {
    case 2: return FPlayer->LFName();
    case 3: return FPlayer->MemberID();
    case 4: return DateDisplayText(FDate);
    case 5: return Round;
    case 6: return Reason;
    case 7: return NextTournamentKey;
    case 8: return WithdrawalKindText(WithdrawalType);
    case 9: return WithdrawalKindCode(WithdrawalType);
    case 10: return MedicalCertificate ? QStringLiteral("Yes") : QStringLiteral("No");
    default: return QString();
    }
}

void TWithdrawal::Save() {
    TTournament* t = Tournament();
    if (t && t->FOnSaveWithdrawal)
        t->FOnSaveWithdrawal(this);
}

void TWithdrawal::Delete() {
    FEvent = nullptr;
    SetPlayer(nullptr);
    TTournament* t = Tournament();
    if (t && t->FOnDeleteWithdrawal)
        t->FOnDeleteWithdrawal(this);
    // Must stay last, because the record is gone afterwards and the handler above still needs it.
    Collection()->RemoveRecord(this);
}

TWithdrawal* TWithdrawals::ItemByPlayerEvent(const TPlayer* player, const TEvent* event) {
    if (!player || !event)
        return nullptr;
    // The first match in collection order wins if a pair occurs twice.
    for (TWithdrawal* w : *this)
        if (w->Player() == player && w->Event() == event)
            return w;
    return nullptr;
}

}  // namespace orvane
