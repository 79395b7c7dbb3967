// Payments of players, teams and clubs against their fees, and the tournament's incomes and expenses.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TIncome : public TRecord {
public:
    explicit TIncome(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    // The storage table's name of the same text.
    const QString& Description() const { return FName; }
    void SetDescription(const QString& value) { FName = value; }
    const TMoney& Amount() const { return FAmount; }
    void SetAmount(const TMoney& value) { FAmount = value; }
    int IncomeType = 0;
    int SortOrder = 0;
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    TMoney FAmount = TMoney();
};

// The tournament's incomes, and with the same record its expenses.
extern template class TCollection<TIncome>;
class TIncomes : public TCollection<TIncome> {
public:
    using TCollection::TCollection;
    TMoney Total();
};

class TPayment : public TRecord {
public:
    // A new payment gets a new GUID: 38 characters, upper-case hexadecimal digits in braces.
    explicit TPayment(TCollectionBase* collection);
    const QString& GUID() const { return FGUID; }
    void SetGUID(const QString& value) { FGUID = value; }
    // The writers keep the player's (or team's) and the club's payment lists.
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value);
    TClub* Club() const { return FClub; }
    void SetClub(TClub* value);
    const TMoney& Amount() const { return FAmount; }
    void SetAmount(const TMoney& value) { FAmount = value; }
    const TDateTime& PaymentDate() const { return FDate; }
    void SetPaymentDate(const TDateTime& value) { FDate = value; }
    // The storage table's name of the payment date.
    const TDateTime& Date() const { return FDate; }
    void SetDate(const TDateTime& value) { FDate = value; }
    int PaymentType = 0;
    QString Code;
    int OnlinePaymentID = 0;
    QString PayerID, PayerName;
    void Save();
    // Unlinks the payment from its player and club, persists the deletion and frees it: the caller's
    // pointer is invalid afterwards.
    void Delete();

private:
    QString FGUID;
    TPlayer* FPlayer = nullptr;
    TClub* FClub = nullptr;
    TMoney FAmount = TMoney();
    TDateTime FDate = TDateTime();
};

extern template class TCollection<TPayment>;
class TPayments : public TCollection<TPayment> {
public:
    using TCollection::TCollection;
    // The first payment with that GUID, compared case-insensitively; none for an empty text.
    TPayment* ItemByGUID(const QString& guid);
};

}  // namespace orvane
