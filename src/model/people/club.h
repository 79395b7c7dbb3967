// Clubs and districts: the records that name where players come from (countries: countries.h).
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "base/score.h"
#include "model/core/record_kinds.h"
#include "model/people/record_text_index.h"
#include "model/reference/countries.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace orvane {

// Home and away matches of a club's teams at one time of a day.
struct TTimeHomeAwayCounter {
    TDateTime Time;
    int Home = 0;
    int Away = 0;
};

// Home and away matches of a club's teams on one day, with its counters per time.
struct TDayHomeAwayCounter {
    TTournamentDay* TournamentDay = nullptr;
    int Home = 0;
    int Away = 0;
    std::vector<std::unique_ptr<TTimeHomeAwayCounter>> TimeHomeAwayCounters;
};

class TDayHomeAwayCounters {
public:
    // One counter per tournament day, each with one time counter per value of timeList on that day.
    void Init(TTournamentDays& days, const std::vector<TDateTime>& timeList);
    int Count() const { return static_cast<int>(FItems.size()); }
    TDayHomeAwayCounter* Get(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    // The first counter of that day; none when there is none.
    TDayHomeAwayCounter* FindDay(const TTournamentDay* day) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDayHomeAwayCounter>> FItems;
};

class TClub : public TRecord {
public:
    explicit TClub(TCollectionBase* collection) : TRecord(collection) { InitID(-1); }
    ~TClub() override;
    const QString& Name() const { return FName; }
    // Keeps the collection's name index.
    void SetName(const QString& value);
    const QString& Abbreviation() const { return FAbbreviation; }
    void SetAbbreviation(const QString& value) { FAbbreviation = value; }
    TDistrict* District() const { return FDistrict; }
    // Keeps the districts' club lists.
    void SetDistrict(TDistrict* value);
    // The abbreviation, or the name when there is none.
    QString DisplayName() const { return FAbbreviation.isEmpty() ? FName : FAbbreviation; }
    // Courts of the club, indexed 1 to 7; other indexes raise ERangeError.
    int NumCourts(int index) const;
    void SetNumCourts(int index, int value);
    TPlayerList& Players() { return FPlayers; }
    TPlayerList& Teams() { return FTeams; }
    TPaymentList& Payments() { return FPayments; }
    TDayHomeAwayCounters& DayHomeAwayCounters() { return FDayHomeAwayCounters; }

    QString ClubID, ForeignID;
    TLocation* Location = nullptr;
    QString Contact, Address, Address2, Address3, PostalCode, City, State;
    TCountry* Country = nullptr;
    QString Phone, PhonePrivate, Mobile, Fax, FaxPrivate, Email, Website, ExternalLink;
    QString Memo;

    bool CanDelete() const { return FPlayers.IsEmpty() && FTeams.IsEmpty(); }
    // The entry fee of the entries of the club's players (not its teams).
    TMoney TotalFee() const;
    TMoney AmountDue() const;
    // Entries of the club's players in events scheduled on that day (a player counts per entry).
    int JudoPlayers(const TTournamentDay* day) const;
    // One card per started group of PlayersPerCoach players, at most MaxCoaches.
    int CoachCards(const TTournamentDay* day) const;
    // Adds the matches of the club's teams, finished ones included and unscheduled ones left out, to
    // the home and away counters of their day and time; Init prepares the counters, nothing resets them.
    void CountHomeAway();
    void Save();
    // Unlinks the district, deletes the club's payments, persists the deletion and frees the record.
    // Players and teams are not touched: callers ask CanDelete first.
    void Delete();

private:
    QString FName;
    QString FAbbreviation;
    TDistrict* FDistrict = nullptr;
    std::array<int, 7> FNumCourts{};
    TPlayerList FPlayers;
    TPlayerList FTeams;
    TPaymentList FPayments;
    TDayHomeAwayCounters FDayHomeAwayCounters;
};

class TClubList : public TTypedList<TClub> {
public:
    TClub* GetClub(int index) const { return Get(index); }
    void SetClub(int index, TClub* value) { Set(index, value); }
    // By name ignoring case, then ID.
    void Sort();
};

extern template class TCollection<TClub>;
class TClubs : public TCollection<TClub> {
public:
    using TCollection::TCollection;
    // The clubs leave the name index while it still exists.
    ~TClubs() override { Clear(); }
    // None for a blank text; else the first club in collection order with that name, the letters A
    // to Z compared without regard to case (through an index of the names).
    TClub* FindName(const QString& text);
    TClub* FindClubID(const QString& text);
    TClub* FindAbbreviation(const QString& text);
    TClub* FindForeignID(const QString& text);
    TClub* ItemByForeignID(const QString& text) { return FindForeignID(text); }

private:
    friend class TClub;
    TRecordTextIndex<TClub> FByName;
};

class TDistrict : public TRecord {
public:
    explicit TDistrict(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TClubList& Clubs() { return FClubs; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TClubList FClubs;
    QString FCode;
    QString FName;
};

extern template class TCollection<TDistrict>;
class TDistricts : public TCollection<TDistrict> {
public:
    using TCollection::TCollection;
    // None for a blank text; else the first district with that name (code), case ignored.
    TDistrict* FindName(const QString& text);
    TDistrict* FindDistrictCode(const QString& text);
};

}  // namespace orvane
