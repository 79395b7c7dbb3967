// Players and teams (one record class, told apart by the player type) and team rosters.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "base/score.h"
#include "model/core/record_kinds.h"
#include "model/people/first_match.h"
#include "model/people/record_text_index.h"
#include "model/people/withdrawal.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>


namespace orvane {

// Team memberships of a person (the teams it plays for) or of a team (its members), with the roster
// orders. The sorts are the exchange sort of the model's lists and read no direction setting.
class TTeamPlayerList : public TTypedList<TTeamPlayer> {
public:
    TTeamPlayer* GetTeamPlayer(int index) const { return Get(index); }
    void SetTeamPlayer(int index, TTeamPlayer* value) { Set(index, value); }
    // The first membership of that person (team); none for none.
    TTeamPlayer* FindPlayer(const TPlayer* player) const;
    TTeamPlayer* FindTeam(const TPlayer* team) const;
    // Memberships whose role makes them play (player or captain).
    int PlayerCount() const;
    void SortName();
    void SortPlayerOrder();
    void SortPlayerRankOrder();
    void SortPlayerKZROrder();
    void SortGenderPlayerOrder(const TEvent* event);
    void SortGenderRankingOrder();
};

class TPlayer : public TRecord {
public:
    explicit TPlayer(TCollectionBase* collection);
    ~TPlayer() override;

    // --- Identity and names
    int PlayerType() const { return FPlayerType; }
    void SetPlayerType(int value) { FPlayerType = value; }
    bool IsTeam() const { return FPlayerType == 2; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value);
    const QString& FirstName() const { return FFirstName; }
    // Trimmed, then put in the tournament's first-name format.
    void SetFirstName(const QString& value);
    const QString& MiddleName() const { return FMiddleName; }
    void SetMiddleName(const QString& value);
    const QString& MemberID() const { return FMemberID; }
    void SetMemberID(const QString& value);
    bool HasAsianName() const { return FHasAsianName; }
    void SetHasAsianName(bool value) { FHasAsianName = value; }
    QString LFName() const;
    QString FLName() const;
    QString AsianName() const;
    QString FormatName() const;
    QString InitialName() const;
    QString Initials() const;
    QString GetFormatName() const { return FormatName(); }
    QString GetInitialName() const { return InitialName(); }
    QString GetLFName() const { return LFName(); }
    QString GetFLName() const { return FLName(); }

    // --- Ages
    int Gender() const { return FGender; }
    void SetGender(int value) { FGender = value; }
    const TDateTime& DateOfBirth() const { return FDateOfBirth; }
    // A year after the current one is taken as the century before; the time part is dropped.
    void SetDateOfBirth(const TDateTime& value);
    int Age() const { return GetAge(); }
    int GetAge() const;
    int AgeAtDate(TDateTime date) const;
    int SeasonAge() const;
    int QAVAge() const;
    int entryAgeGroup() const;

    // --- Links with writers
    TClub* Club() const { return FClub; }
    // Moves the person (team) between the clubs' player (team) lists.
    void SetClub(TClub* value);
    const QString& State() const { return FState; }
    void SetState(const QString& value) { FState = value; }
    const QString& City() const { return FCity; }
    void SetCity(const QString& value) { FCity = value; }
    TCountry* Country() const { return FCountry; }
    void SetCountry(TCountry* value) { FCountry = value; }
    TCountry* County() const { return FCounty; }
    void SetCounty(TCountry* value) { FCounty = value; }
    bool IsPlaying() const { return FIsPlaying; }
    void SetIsPlaying(bool value) { FIsPlaying = value; }
    bool CheckedIn() const { return FCheckedIn; }
    void SetCheckedIn(bool value) { FCheckedIn = value; }
    bool PlaysPreviousWeek() const { return FPlaysPreviousWeek; }
    void SetPlaysPreviousWeek(bool value) { FPlaysPreviousWeek = value; }

    // --- Plain properties
    QString ForeignID, UserCode;
    TDateTime EntryDate;
    int OnlineEntrantID = 0;
    TDateTime OnlineEntrantDate;
    QString OnlineEntryInfo;
    bool RegOnlineService = false;
    int EntryMethod = 0;
    TCountry* RankingCountry = nullptr;
    QString Company, Contact;
    QString Address, Address2, Address3, PostalCode;
    QString PhoneHome, PhoneOffice, Mobile, Fax, Email;
    QString Memo;
    QString BankAccount, BankAccountName;
    QByteArray Picture;  // the photograph as loaded; empty = none
    int BackNr = 0;
    bool FirstCheckIn = false;
    TDateTime LastTimeOnCourt, PlanTime;
    uint16_t DayOfWeek = 0;
    TLocation* PreferredLocation1 = nullptr;
    TLocation* PreferredLocation2 = nullptr;
    TLocation* Location = nullptr;
    QString ShirtColor, TeamNr, AgeGroup, Jugend, StamSpeler, SquadID, NominationCode;
    int DrawID = 0, EventID = 0;
    int RandomTag = 0;
    bool NeedTVUpdate = false, QuadPlayer = false;
    int NumMatches = 0, NumWins = 0;
    double Weight = 0, Weight2 = 0, entryWeight = 0;
    // The last weighing (Weight2), else the first (Weight), else the weight given with the entry.
    double CurrentWeight() const { return Weight2 != 0 ? Weight2 : (Weight != 0 ? Weight : entryWeight); }
    bool WeightChecked = false;
    TParaClass* ParaClass = nullptr;
    int ParaClassStatus = 0;
    QString ParaClassificationCode;
    bool AgeChecked = false;
    QString Conflicts;

    // --- Ranking, rating and points fields (0 = none; player_rankings.cpp)
    int Ranking1 = 0, Ranking2 = 0, Ranking3 = 0;  // singles, doubles, mixed
    int Ranking12 = 0, Ranking14 = 0, Ranking16 = 0, Ranking18 = 0;
    int Ranking35 = 0, Ranking40 = 0, Ranking45 = 0, Ranking50 = 0, Ranking55 = 0;
    int Ranking60 = 0, Ranking65 = 0, Ranking70 = 0, Ranking75 = 0, Ranking80 = 0;
    int NationalRanking = 0, AcceptNationalRanking = 0;
    int AcceptRanking = 0, RankingSi7Day = 0, RankingDo7Day = 0;
    int ProRanking1 = 0, ProRanking2 = 0, AcceptProRanking = 0, ProRankingSi7Day = 0, ProRankingDo7Day = 0;
    int AcceptRankingJunior = 0, AcceptRankingJunior14 = 0, AcceptRankingJunior16 = 0, AcceptRankingPro = 0;
    int SeedRankingJunior = 0, SeedRankingJunior14 = 0, SeedRankingJunior16 = 0, SeedRankingPro = 0;
    QString RankingStatus;
    bool WOLKRLS = false, WOLKRLU = false, WOLKRLJ = false, WOLKRLA = false;
    int WOLKRGJUAK = 0, WOLKRGSEN = 0;
    double Points1 = 0, Points2 = 0, Points3 = 0;

    // --- Which ranking, rating, level and points apply to an event
    // Match type 1 gives the singles value, 2 the doubles, 3 the mixed; anything else 0 (none).
    double FindPlayerRating(int ratingType, int matchType) const;
    TPlayerLevel* FindPlayerLevel(int levelType, int matchType) const;
    TRankingCategory* EventRankingCategory(const TEvent* event) const;
    int EventRanking(const TEvent* event) const;
    int Rank(const TEvent* event) const;
    int WheelSeedRank(const TEvent* event) const;
    int BeachSeedRank(const TEvent* event) const { return Rank(event); }
    int SeniorSeedRank(const TEvent* event) const;
    int TeamRanking() const;
    int EventAcceptRanking(const TEvent*) const { return 0; }
    int VirtualSeedRanking(const TEvent* event) const;
    // The band group of the junior and pro seeding rankings by gender.
    int RankingGroup() const;
    double EventPoints(const TEvent* event) const;
    double SeniorCategoryPoints(int gender, int gameType, int minAge, int maxAge, int rankingType,
                                int rankingEdition) const;
    double SeniorSeedPoints(const TEvent* event) const;
    double SeniorSeedPointsDoubles(const TEvent* event) const;
    // Points of the player's own age group in the event's category.
    double OAGPoints(const TEvent* event) const;
    // Singles points of the event's age group or, when none, of the next older groups (5, 10, 15 years).
    double SiOAGPoints(const TEvent* event) const;
    double DoOAGPoints(const TEvent* event) const;
    double EventRating(const TEvent* event) const;
    TPlayerLevel* EventLevel(const TEvent* event) const;
    double EventKZR(const TEvent* event) const;
    int EventKZRConfidence(const TEvent* event) const;
    double EventUTR(const TEvent* event) const;
    int EventUTRStatus(const TEvent* event) const;
    // A team's mean mapped singles rating over its first N members by rating; 0 when none is rated.
    double ROQTeamRating(int numPlayers) const;
    QString RankAsString(const TEvent* event) const;
    QString EventRankingAsString(const TEvent* event) const;
    QString EventRatingAsString(const TEvent* event) const;
    QString EventPointsAsString(const TEvent* event) const;
    QString EventLevelAsString(const TEvent* event) const;
    QString EventKZRAsString(const TEvent* event) const;
    QString EventKZRConfAsString(const TEvent* event) const;
    QString EventUTRAsString(const TEvent* event) const;
    QString KZR1AsString() const;
    QString KZR2AsString() const;
    QString UTR1AsString() const;
    QString UTR2AsString() const;
    QString Rating1AsString() const;
    QString Rating2AsString() const;
    QString Rating3AsString() const;
    QString RatingPAsString() const;
    QString Points1AsString() const;
    QString Points2AsString() const;
    QString Points3AsString() const;

    // --- Values of the player list columns (player_columns.cpp); unknown IDs give "" and 0. Column 99
    // puts the player's entries in event order first.
    QString GetStringValue(int columnId);
    int GetIntegerValue(int columnId) const;

    // --- Validation flags, the international federation's account, fees and prize money
    // (player_account.cpp)
    bool Validated = false;
    int32_t ValidationFlags = 0;  // 1 suspension, 2 no membership, 4 invalid membership type,
                                  // 8 medical certificate, 0x10 max tournaments, 0x20 age dispensation
    QString Concurrency;
    bool Passport = false;
    int32_t QAVFlagsHandled = 0;
    bool MemberShipCompleted = false, VEKOObtained = false;
    bool Suspended = false, Sanctioned = false, MaxTournaments = false, HasCorvessaAccount = false;
    bool AgeFlag = false, AgeCheck = false;
    int32_t WCSinglesMain = 0, WCSinglesQual = 0, WCDoublesMain = 0, WCDoublesQual = 0;
    int32_t WCUsageAllowanceSingles = 0, WCUsageAllowanceDoubles = 0;
    int32_t QAVSinglesStatus = 0, SinglesRound = 0, DoublesRound = 0;
    TMoney VEKOFee, HistoricFines, CurrentYearFines, CurrentYearPF, USD500Fines, TotalAmountDue, MinimumPayment;
    TMoney OnSiteFinesUSD, OutstandingFinesUSD;
    TMoney PaidInCash, QAVRefundUSD, QAVRefundPaid, PrizeMoneyDeductionUSD;
    int32_t PaymentIssued = 0;
    TMoney PrizeMoneySinglesInput, PrizeMoneyDoublesInput;
    QString PrizeMoneyComment;
    double TaxPercentage = 0;
    TMoney TaxAmount, QAVEntryFee, OtherItemsPaid, OtherItemsCollected;
    QString OtherItemsPaidDescription, OtherItemsCollectedDescription;
    TMoney TotalAmount, TotalPrizeMoneyPaid;
    TMoney Discount;
    // Results of CalculatePrizeMoney.
    TMoney ExchangeRate, SinglesPrizeMoney, DoublesPrizeMoney, TotalPrizeMoneyInput, TotalPrizeMoney;
    TMoney TotalTax, TotalAfterTaxesAndFee, TotalDeductions, PrizeMoneyGrandTotal, PrizeMoneyDeduction;

    // The tournament's fee for the player's entries and entry-form answers.
    TMoney TotalFee() const;
    // TotalFee less the player's payments and the discount.
    TMoney AmountDue() const;
    TMoney TotalPaid() const;
    bool HasCommittedTournament() const;
    bool VEKOVisible() const { return MemberShipCompleted || (QAVFlagsHandled & 0x80) != 0; }
    QString VEKODisplay() const { return VEKOVisible() ? MemberID() : QString(); }
    // The validation remarks, one a line (each ending in a carriage return); the federation's
    // account remarks for the organisations that keep one.
    QString Flags(const TEntry* entry) const;
    // 0 no remark, 1 information, 2 warning, 3 blocking.
    int FlagStatus(const TEntry* entry) const;
    QString QAVFlags(const TEntry* entry) const;
    int QAVFlagStatus(const TEntry* entry) const;
    void CalculateSinglesStatus();
    void CalculatePrizeMoney();

    // --- Lists kept by the writers of the records in them
    TEntryList& Entries() { return FEntries; }
    const TEntryList& Entries() const { return FEntries; }
    TOnlineEntryList& OnlineEntries() { return FOnlineEntries; }
    TPaymentList& Payments() { return FPayments; }
    TPlayerPrizeMoneyList& PlayerPrizeMoneys() { return FPlayerPrizeMoneys; }
    TWithdrawalList& Withdrawals() { return FWithdrawals; }
    TMatchWarningList& MatchWarnings() { return FMatchWarnings; }
    TTeamPlayerList& TeamPlayers() { return FTeamPlayers; }
    const TTeamPlayerList& TeamPlayers() const { return FTeamPlayers; }
    TAvailabilityList& Availability() { return FAvailability; }
    TSubMatchList& SubMatches() { return FSubMatches; }
    TPlayerEntryFormItemList& PlayerEntryFormItems() { return FPlayerEntryFormItems; }
    TTournamentMessageList& TournamentMessages() { return FTournamentMessages; }
    TCodeViolationList& CodeViolations() { return FCodeViolations; }
    TRankingEntryList& RankingEntries() { return FRankingEntries; }
    TRatingEntryList& RatingEntries() { return FRatingEntries; }
    TPlayerLevelEntryList& PlayerLevelEntries() { return FPlayerLevelEntries; }
    TPlayerKZR* KZR() { return FKZR.get(); }
    TPlayerUTR* UTR() { return FUTR.get(); }
    TPlayerKZR* PlayerKZR() { return FKZR.get(); }
    TPlayerUTR* PlayerUTR() { return FUTR.get(); }

    // --- Matches, schedule and availability over all entries (player_schedule.cpp)
    // The entries' scheduled matches, sorted by the list's own order.
    void ScheduledMatches(TMatchList& matches);
    void MatchesToPlay(TMatchList& matches, bool includeFinished, bool includeNotScheduled);
    int MaxMatchesToFinal() const;
    int MatchesOnDate(TDateTime date, const TMatch* match) const;
    // The most matches one entry has on the date (0 without entries).
    int MatchesOnDatePerEvent(TDateTime date, const TMatch* match) const;
    TCourt* IsOnCourt();
    // Fills Conflicts with a line for every pair of conflicting matches to play; shows the lines in a
    // warning when asked and there are any.
    bool CheckConflicts(bool showMessage);
    // Share of the tournament's time slots (with a time) the player is away for, 0 to 100; 100 when
    // no slot counts. fromToday skips the days before today's date.
    int NotAvailablePercentage(bool fromToday);
    int NotAvailablePercentage(bool fromToday, TDateTime now);
    // Whole minutes left of the break after the last match; 0 once it is over.
    int BreakTime() const;
    int BreakTime(TDateTime now) const;
    // The youngest league (by age) of the player's sex whose first event admits the date of birth.
    TLeague* CalculateJudoLeague();
    // The league's weight class for the current weight; none without league.
    TEvent* CalculateJudoEvent(TLeague* league) const;
    TEvent* CalculateJudoEvent();
    // Appends a first-match row for every entry that is not in a draw or still active: its first
    // scheduled match when it has one. With setWarnedStatus the match records that the player was
    // told. The caller empties FirstMatches beforehand.
    void MakeFirstMatches(bool setWarnedStatus);
    // The player's first-match rows, owned by the player.
    const TFirstMatchList& FirstMatches() const { return FFirstMatches; }
    TFirstMatch* AddFirstMatch();
    void ClearFirstMatches();

    // --- Life
    void Save();
    // Unlinks everything that hangs on the record, persists the deletion and frees it: the caller's
    // pointer is invalid afterwards. Does not ask CanDelete.
    void Delete();
    bool CanDelete() const;
    void CopyToPlayersList();
    void CopyToTeamsList();

    // --- Small queries
    bool HasMatches() const;
    int EventsPlayed() const;
    // Entries that are active by the entry match rules (seam: see the .cpp).
    int ActiveEvents() const;
    // Loads <picture folder>/<member number>.jpg when it is small enough; failures leave the picture.
    void LoadPicture();
    QString AsLabel() const;
    QString CodeViolationAsString() const;
    int FindTeamNr() const;

private:
    std::vector<std::unique_ptr<TFirstMatch>> FFirstMatchRows;
    TFirstMatchList FFirstMatches;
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
    TOnlineEntryList FOnlineEntries;
    TPaymentList FPayments;
    TPlayerPrizeMoneyList FPlayerPrizeMoneys;
    TWithdrawalList FWithdrawals;
    TMatchWarningList FMatchWarnings;
    TTeamPlayerList FTeamPlayers;
    TAvailabilityList FAvailability;
    TSubMatchList FSubMatches;
    TPlayerEntryFormItemList FPlayerEntryFormItems;
    TTournamentMessageList FTournamentMessages;
    TCodeViolationList FCodeViolations;
    TRankingEntryList FRankingEntries;
    TRatingEntryList FRatingEntries;
    TPlayerLevelEntryList FPlayerLevelEntries;
    std::unique_ptr<TPlayerKZR> FKZR;
    std::unique_ptr<TPlayerUTR> FUTR;
};

// The persons or the teams of the tournament. The look-ups give the first match in collection order.
extern template class TCollection<TPlayer>;
class TPlayers : public TCollection<TPlayer> {
public:
    using TCollection::TCollection;
    // The players leave the indexes while they still exist.
    ~TPlayers() override { Clear(); }
    // None for a blank text; else the first player in collection order with that member number, the
    // letters A to Z compared without regard to case (through an index of the member numbers).
    TPlayer* ItemByMemberID(const QString& memberId);
    TPlayer* ItemByForeignID(const QString& foreignId);
    TPlayer* ItemByOnlineEntrantID(int onlineEntrantId);
    // None for a blank last name; else the first player in collection order with these names (letters
    // A to Z without regard to case) and, when an event is given, an entry in it (through an index of
    // the last names).
    TPlayer* ItemByName(const QString& name, const QString& firstName, const QString& middleName = QString());
    TPlayer* ItemByNameEvent(const QString& name, const QString& firstName, const TEvent* event,
                             const QString& middleName = QString());

private:
    friend class TPlayer;
    void ReindexMemberID(TPlayer* player, const QString& oldId, const QString& newId) {
        FByMemberID.Reindex(player, oldId, newId);
    }
    void ReindexName(TPlayer* player, const QString& oldName, const QString& newName) {
        FByName.Reindex(player, oldName, newName);
    }
    // Players by member number and by last name.
    TRecordTextIndex<TPlayer> FByMemberID;
    TRecordTextIndex<TPlayer> FByName;
};

// One line of a team's roster: a person playing for a team.
class TTeamPlayer : public TRecord {
public:
    explicit TTeamPlayer(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Team() const { return FTeam; }
    void SetTeam(TPlayer* value);
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value);
    int Role() const { return FRole; }
    // 0 is stored as 1 (a plain playing member).
    void SetRole(int value) { FRole = value == 0 ? 1 : value; }
    bool IsPlayer() const { return (FRole & 1) != 0 || (FRole & 4) != 0; }
    int PlayerOrder() const { return FPlayerOrder; }
    void SetPlayerOrder(int value) { FPlayerOrder = value; }
    bool WithDrawn = false;
    TDateTime WithDrawalDate;
    int WithDrawalReason = 0;
    QString WithDrawalNote;
    TPlayer* WithDrawalReplacedByPlayer = nullptr;
    // False while a rubber lists the person on this team's side.
    bool CanDelete() const;
    // Never batched.
    void Save();
    // Unlinks the record from both sides, persists the deletion and frees it.
    void Delete();

private:
    TPlayer* FTeam = nullptr;
    TPlayer* FPlayer = nullptr;
    int FRole = 1;
    int FPlayerOrder = 0;
};

// Memberships are numbered from 1 as they are added, so that the first one is found by ID too.
extern template class TCollection<TTeamPlayer>;
class TTeamPlayers : public TCollection<TTeamPlayer> {
public:
    using TCollection::TCollection;
    TTeamPlayer* Add();
    TTeamPlayer* ItemByTeamPlayer(const TPlayer* team, const TPlayer* player);

private:
    int FNextID = 1;
};

}  // namespace orvane
