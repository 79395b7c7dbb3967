// Withdrawals: a player's withdrawal from, or retirement in, an event.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TWithdrawal : public TRecord {
public:
    // Dated now, a withdrawal (type 1) with follow-up.
    explicit TWithdrawal(TCollectionBase* collection);
    TEntry* Entry() const { return FEntry; }
    void SetEntry(TEntry* value) { FEntry = value; }
    const TDateTime& Date() const { return FDate; }
    void SetDate(const TDateTime& value) { FDate = value; }
    TEvent* Event() const { return FEvent; }
    void SetEvent(TEvent* value) { FEvent = value; }
    TPlayer* Player() const { return FPlayer; }
    // Keeps the player's withdrawal list.
    void SetPlayer(TPlayer* value);
    QString Round;
    int WithdrawalType = 1;  // 1 withdrawal, 2 retirement
    QString Reason;
    bool FollowUp = true;
    QString NextTournamentKey;
    bool MedicalCertificate = false;
    // The withdrawal list's columns: 2 name, 3 member number, 4 date, 5 round, 6 reason, 7 next
    // tournament, 8 and 9 the kind's long and short text, 10 medical certificate.
    QString GetStringValue(int columnId) const;
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEntry* FEntry = nullptr;
    TDateTime FDate = TDateTime();
    TEvent* FEvent = nullptr;
    TPlayer* FPlayer = nullptr;
};

class TWithdrawalList : public TTypedList<TWithdrawal> {
public:
    TWithdrawal* GetWithdrawal(int index) const { return Get(index); }
    void SetWithdrawal(int index, TWithdrawal* value) { Set(index, value); }
    void Sort() {}
};

extern template class TCollection<TWithdrawal>;
class TWithdrawals : public TCollection<TWithdrawal> {
public:
    using TCollection::TCollection;
    TWithdrawal* ItemByPlayerEvent(const TPlayer* player, const TEvent* event);
};

}  // namespace orvane
