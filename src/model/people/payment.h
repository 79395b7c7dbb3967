// Payments of players and the tournament's incomes and expenses.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TIncome : public TRecord {
public:
    explicit TIncome(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }
    const TMoney& Amount() const { return FAmount; }
    void SetAmount(const TMoney& value) { FAmount = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FDescription;
    TMoney FAmount = TMoney();
};

class TIncomes : public TCollection<TIncome> {
public:
    using TCollection::TCollection;
};

class TPayment : public TRecord {
public:
    explicit TPayment(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    const TMoney& Amount() const { return FAmount; }
    void SetAmount(const TMoney& value) { FAmount = value; }
    const TDateTime& Date() const { return FDate; }
    void SetDate(const TDateTime& value) { FDate = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FPlayer = nullptr;
    TMoney FAmount = TMoney();
    TDateTime FDate = TDateTime();
};

class TPayments : public TCollection<TPayment> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
