// Clubs and districts: the records that name where players come from (countries: countries.h).
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"
#include "model/reference/countries.h"

#include <QString>

namespace orvane {

class TClub : public TRecord {
public:
    explicit TClub(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    const QString& Abbreviation() const { return FAbbreviation; }
    void SetAbbreviation(const QString& value) { FAbbreviation = value; }
    TDistrict* District() const { return FDistrict; }
    void SetDistrict(TDistrict* value) { FDistrict = value; }
    // The abbreviation, or the name when there is none.
    QString DisplayName() const { return FAbbreviation.isEmpty() ? FName : FAbbreviation; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    QString FAbbreviation;
    TDistrict* FDistrict = nullptr;
};

class TClubs : public TCollection<TClub> {
public:
    using TCollection::TCollection;
};

class TDistrict : public TRecord {
public:
    explicit TDistrict(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FCode;
    QString FName;
};

class TDistricts : public TCollection<TDistrict> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
