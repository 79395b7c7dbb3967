// Officials (umpires, referees and the like), their functions and their assignments to matches.
#pragma once

#include "model/people/record_text_index.h"

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TMatchOfficial : public TRecord {
public:
    explicit TMatchOfficial(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    // Moves the record between the MatchOfficials lists of the old and the new match.
    void SetMatch(TMatch* value);
    TOfficial* Official() const { return FOfficial; }
    // Moves the record between the MatchOfficials lists of the old and the new official.
    void SetOfficial(TOfficial* value);
    TOfficialFunction* OfficialFunction() const { return FOfficialFunction; }
    void SetOfficialFunction(TOfficialFunction* value) { FOfficialFunction = value; }
    void Save();
    // Fires the delete event, leaves the match's and the official's lists and frees the record: the
    // caller's pointer is invalid afterwards.
    void Delete();

private:
    TMatch* FMatch = nullptr;
    TOfficial* FOfficial = nullptr;
    TOfficialFunction* FOfficialFunction = nullptr;
};

extern template class TCollection<TMatchOfficial>;
class TMatchOfficials : public TCollection<TMatchOfficial> {
public:
    using TCollection::TCollection;
};

class TOfficial : public TRecord {
public:
    // Both dates of availability start as today.
    explicit TOfficial(TCollectionBase* collection);
    ~TOfficial() override;
    const QString& OfficialID() const { return FOfficialID; }
    void SetOfficialID(const QString& value) { FOfficialID = value; }
    const QString& Name() const { return FName; }
    // Kept in the officials' name index.
    void SetName(const QString& value);
    const QString& FirstName() const { return FFirstName; }
    void SetFirstName(const QString& value) { FFirstName = value; }
    const QString& MiddleName() const { return FMiddleName; }
    void SetMiddleName(const QString& value) { FMiddleName = value; }
    TCountry* Country() const { return FCountry; }
    void SetCountry(TCountry* value) { FCountry = value; }
    TClub* Club() const { return FClub; }
    void SetClub(TClub* value) { FClub = value; }
    // A date of 0 stores today's date.
    TDateTime StartDate() const { return FStartDate; }
    void SetStartDate(TDateTime value);
    TDateTime EndDate() const { return FEndDate; }
    void SetEndDate(TDateTime value);

    // Contact data and the officiating register's values: plain fields.
    int Gender = 0;
    QString PhoneHome, PhoneOffice, Mobile, Email;
    QString State;
    int Certification = 0;
    int ChairUmpireCertification = 0;
    int RefereeCertification = 0;
    int ChiefUmpireCertification = 0;
    int QAVfunction = 0;
    QString Remarks;
    bool WorkedQualies = false;
    bool Evaluation = false;

    // "First Middle Last", "Last, First Middle" and "F. Middle Last" (see official.cpp for the blanks).
    QString FLName() const;
    QString LFName() const;
    QString InitialName() const;

    TMatchOfficialList& MatchOfficials() { return FMatchOfficials; }
    // The matches and rubbers that name the official as first or second official.
    TMatchList& Matches() { return FMatches; }
    TSubMatchList& SubMatches() { return FSubMatches; }
    void Save();
    // Clears the official from every match, rubber and code violation that names it (saving each),
    // deletes its match assignments, fires the delete event and frees the record: no reference to it
    // is left behind. The caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FOfficialID;
    QString FName;
    QString FFirstName;
    QString FMiddleName;
    TCountry* FCountry = nullptr;
    TClub* FClub = nullptr;
    TDateTime FStartDate;
    TDateTime FEndDate;
    TMatchOfficialList FMatchOfficials;
    TMatchList FMatches;
    TSubMatchList FSubMatches;
};

extern template class TCollection<TOfficial>;
class TOfficials : public TCollection<TOfficial> {
public:
    using TCollection::TCollection;
    // The officials leave the name index while it still exists.
    ~TOfficials() override { Clear(); }
    // The first official with that last name and first name (letter case ignored); none when the last
    // name is blank.
    TOfficial* ItemByName(const QString& name, const QString& firstName);
    // None for an empty text.
    TOfficial* ItemByOfficialID(const QString& officialID);

private:
    friend class TOfficial;
    TRecordTextIndex<TOfficial> FByName;
};

class TOfficialFunction : public TRecord {
public:
    explicit TOfficialFunction(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    void Save();
    // Clears the function from the assignments that name it, persists the deletion and frees the
    // record: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
};

extern template class TCollection<TOfficialFunction>;
class TOfficialFunctions : public TCollection<TOfficialFunction> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
