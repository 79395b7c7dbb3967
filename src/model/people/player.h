// Players and teams (one record class, told apart by the player type) and team rosters.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>


namespace orvane {

class TPlayer : public TRecord {
public:
    explicit TPlayer(TCollectionBase* collection) : TRecord(collection) {}
    ~TPlayer() override;
    int PlayerType() const { return FPlayerType; }
    void SetPlayerType(int value) { FPlayerType = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    const QString& FirstName() const { return FFirstName; }
    void SetFirstName(const QString& value) { FFirstName = value; }
    const QString& MiddleName() const { return FMiddleName; }
    void SetMiddleName(const QString& value) { FMiddleName = value; }
    const QString& MemberID() const { return FMemberID; }
    void SetMemberID(const QString& value) { FMemberID = value; }
    bool HasAsianName() const { return FHasAsianName; }
    void SetHasAsianName(bool value) { FHasAsianName = value; }
    int Gender() const { return FGender; }
    void SetGender(int value) { FGender = value; }
    const TDateTime& DateOfBirth() const { return FDateOfBirth; }
    void SetDateOfBirth(const TDateTime& value) { FDateOfBirth = value; }
    const QString& State() const { return FState; }
    void SetState(const QString& value) { FState = value; }
    const QString& City() const { return FCity; }
    void SetCity(const QString& value) { FCity = value; }
    TCountry* Country() const { return FCountry; }
    void SetCountry(TCountry* value) { FCountry = value; }
    TCountry* County() const { return FCounty; }
    void SetCounty(TCountry* value) { FCounty = value; }
    TClub* Club() const { return FClub; }
    void SetClub(TClub* value) { FClub = value; }
    bool IsPlaying() const { return FIsPlaying; }
    void SetIsPlaying(bool value) { FIsPlaying = value; }
    bool CheckedIn() const { return FCheckedIn; }
    void SetCheckedIn(bool value) { FCheckedIn = value; }
    bool PlaysPreviousWeek() const { return FPlaysPreviousWeek; }
    void SetPlaysPreviousWeek(bool value) { FPlaysPreviousWeek = value; }
    TEntryList& Entries() { return FEntries; }
    TTeamPlayerList& TeamPlayers() { return FTeamPlayers; }
    TSubMatchList& SubMatches() { return FSubMatches; }
    TMatchWarningList& MatchWarnings() { return FMatchWarnings; }
    TAvailabilityList& Availability() { return FAvailability; }
    bool IsTeam() const { return FPlayerType == 2; }
    TPlayerKZR* KZR();
    TPlayerUTR* UTR();
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    int FPlayerType = 1;
    QString FName;
    QString FFirstName;
    QString FMiddleName;
    QString FMemberID;
    bool FHasAsianName = false;
    int FGender = 0;
    TDateTime FDateOfBirth = TDateTime();
    QString FState;
    QString FCity;
    TCountry* FCountry = nullptr;
    TCountry* FCounty = nullptr;
    TClub* FClub = nullptr;
    bool FIsPlaying = false;
    bool FCheckedIn = false;
    bool FPlaysPreviousWeek = false;
    TEntryList FEntries;
    TTeamPlayerList FTeamPlayers;
    TSubMatchList FSubMatches;
    TMatchWarningList FMatchWarnings;
    TAvailabilityList FAvailability;
    std::unique_ptr<TPlayerKZR> FKZR;
    std::unique_ptr<TPlayerUTR> FUTR;
};

class TPlayers : public TCollection<TPlayer> {
public:
    using TCollection::TCollection;
};

class TTeamPlayer : public TRecord {
public:
    explicit TTeamPlayer(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Team() const { return FTeam; }
    void SetTeam(TPlayer* value) { FTeam = value; }
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    int PlayerOrder() const { return FPlayerOrder; }
    void SetPlayerOrder(int value) { FPlayerOrder = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FTeam = nullptr;
    TPlayer* FPlayer = nullptr;
    int FPlayerOrder = 0;
};

class TTeamPlayers : public TCollection<TTeamPlayer> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
