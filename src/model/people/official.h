// Officials, their functions and their assignments to matches.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>

namespace orvane {

class TMatchOfficial : public TRecord {
public:
    explicit TMatchOfficial(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    // Moves the record between the MatchOfficials lists of the old and the new match.
    void SetMatch(TMatch* value);
    TOfficial* Official() const { return FOfficial; }
    void SetOfficial(TOfficial* value) { FOfficial = value; }
    TOfficialFunction* Function() const { return FFunction; }
    void SetFunction(TOfficialFunction* value) { FFunction = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TMatch* FMatch = nullptr;
    TOfficial* FOfficial = nullptr;
    TOfficialFunction* FFunction = nullptr;
};

class TMatchOfficials : public TCollection<TMatchOfficial> {
public:
    using TCollection::TCollection;
};

class TOfficial : public TRecord {
public:
    explicit TOfficial(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    const QString& FirstName() const { return FFirstName; }
    void SetFirstName(const QString& value) { FFirstName = value; }
    const QString& MiddleName() const { return FMiddleName; }
    void SetMiddleName(const QString& value) { FMiddleName = value; }
    TCountry* Country() const { return FCountry; }
    void SetCountry(TCountry* value) { FCountry = value; }
    TClub* Club() const { return FClub; }
    void SetClub(TClub* value) { FClub = value; }
    TMatchList& Matches() { return FMatches; }
    TSubMatchList& SubMatches() { return FSubMatches; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    QString FFirstName;
    QString FMiddleName;
    TCountry* FCountry = nullptr;
    TClub* FClub = nullptr;
    TMatchList FMatches;
    TSubMatchList FSubMatches;
};

class TOfficials : public TCollection<TOfficial> {
public:
    using TCollection::TCollection;
};

class TOfficialFunction : public TRecord {
public:
    explicit TOfficialFunction(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
};

class TOfficialFunctions : public TCollection<TOfficialFunction> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
