// Forward declarations of every record kind of the model and its non-owning typed lists.
// Included by every record header so that records can hold lists of each other by value.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <cstdint>

namespace orvane {

class TAvailability;
class TMatchPlaceTable;
class TClub;
class TCodeViolation;
class TCountry;
class TCourt;
class TCourtType;
class TDistrict;
class TDraw;
class TDrawFormat;
class TDrawFormatItem;
class TEntry;
class TEntryFormItem;
class TEvent;
class TEventPart;
class TEventPrizeMoney;
class TEventSchedule;
class TEventScheduleBlock;
class TEventScheduleItem;
class TEventSubMatch;
class TFixture;
class TFixtureItem;
class TFixtureTemplate;
class TFixtureTemplateItem;
class TIncome;
class TLeague;
class TLeagueScoringFormat;
class TLeagueScoringFormatItem;
class TLink;
class TLocation;
class TMailTemplate;
class TMatch;
class TMatchOfficial;
class TMatchWarning;
class TMessageMatch;
class TNote;
class TOfficial;
class TOfficialFunction;
class TOnlineEntry;
class TOrderOfPlay;
class TOrderOfPlayItem;
class TParaClass;
class TPayment;
class TPlayer;
class TPlayerEntryFormItem;
class TPlayerKZR;
class TPlayerLevel;
class TPlayerLevelEntry;
class TPlayerPrizeMoney;
class TPlayerUTR;
class TRankingCategory;
class TRankingEntry;
class TRatingEntry;
class TRatingSection;
class TReplacement;
class TScoringFormat;
class TSeedingRule;
class TSeedingRuleItem;
class TStage;
class TStageEntry;
class TSubMatch;
class TTeamPlayer;
class TTournamentDay;
class TTournamentFile;
class TTournamentInformation;
class TTournamentMessage;
class TTournamentSchedule;
class TTournamentTime;
class TWithdrawal;
class TLocationCapacity;
class TEntryStats;
struct TDrawStats;
struct TDrawFinalPosition;
class TAvailabilities;
class TClubs;
class TCodeViolations;
class TCountries;
class TCourts;
class TCourtTypes;
class TDistricts;
class TDraws;
class TDrawFormats;
class TDrawFormatItems;
class TEntries;
class TEntryFormItems;
class TEvents;
class TEventParts;
class TEventPrizeMoneys;
class TEventSchedules;
class TEventScheduleBlocks;
class TEventScheduleItems;
class TEventSubMatches;
class TFixtures;
class TFixtureItems;
class TFixtureTemplates;
class TFixtureTemplateItems;
class TIncomes;
class TLeagues;
class TLeagueScoringFormats;
class TLeagueScoringFormatItems;
class TLinks;
class TLocations;
class TMailTemplates;
class TMatches;
class TMatchOfficials;
class TMatchWarnings;
class TMessageMatches;
class TNotes;
class TOfficials;
class TOfficialFunctions;
class TOnlineEntries;
class TOrderOfPlays;
class TOrderOfPlayItems;
class TParaClasses;
class TPayments;
class TPlayers;
class TPlayerEntryFormItems;
class TPlayerLevels;
class TPlayerLevelEntries;
class TPlayerPrizeMoneys;
class TRankingCategories;
class TRankingEntries;
class TRatingEntries;
class TRatingSections;
class TReplacements;
class TScoringFormats;
class TSeedingRules;
class TSeedingRuleItems;
class TStages;
class TStageEntries;
class TSubMatches;
class TTeamPlayers;
class TTournamentDays;
class TTournamentFiles;
class TTournamentInformations;
class TTournamentMessages;
class TTournamentSchedules;
class TTournamentTimes;
class TWithdrawals;
class TLocationCapacities;
class TOrvaneTransaction;
class TClassifyBatch;

// The 96 quarter-hours (or time slots) of one day, 12 bytes, least significant bit first.
using TAvailabilityBytes = std::array<uint8_t, 12>;

class TAvailabilityList : public TTypedList<TAvailability> {
public:
    TAvailability* GetAvailability(int index) const { return Get(index); }
    void SetAvailability(int index, TAvailability* value) { Set(index, value); }
    // The first record of that calendar day; none when there is none.
    TAvailability* ItemByDate(TDateTime date) const;
    // Earliest date first (exchange sort).
    void Sort();
    // The dates as ranges of consecutive days, "first - last" each ended by a carriage return.
    QString DaysAsString();
};

class TCodeViolationList : public TTypedList<TCodeViolation> {
public:
    TCodeViolation* GetCodeViolation(int index) const { return Get(index); }
    void SetCodeViolation(int index, TCodeViolation* value) { Set(index, value); }
    // The first entry offence of the player in the event; none when there is none (code_violation.cpp).
    TCodeViolation* FindEntryOffence(const TPlayer* player, const TEvent* event) const;
    TMoney TotalFines() const;
    // By player name, match ID and sort order; by report section and day first (exchange sorts).
    void Sort();
    void SortQAV();
};

// The lock some lists carry. The model never takes it; a copy of the list gets a lock of its own.
class TListLock {
public:
    TListLock() : FMutex(std::make_unique<std::recursive_mutex>()) {}
    TListLock(const TListLock&) : TListLock() {}
    TListLock& operator=(const TListLock&) { return *this; }
    void Lock() { FMutex->lock(); }
    void Unlock() { FMutex->unlock(); }

private:
    std::unique_ptr<std::recursive_mutex> FMutex;
};

class TCourtList : public TTypedList<TCourt> {
public:
    TCourt* GetCourt(int index) const { return Get(index); }
    void SetCourt(int index, TCourt* value) { Set(index, value); }
    void Lock() { FLock.Lock(); }
    void Unlock() { FLock.Unlock(); }
    // By location name, sort order, name, then ID (exchange sort).
    void Sort();
    // Move the court one place and number the list's courts 0 to n - 1, saving each changed court.
    // MoveDown of a court that is not in the list raises ERangeError.
    void MoveUp(TCourt* court);
    void MoveDown(TCourt* court);

private:
    TListLock FLock;
};

class TLocationCapacityList : public TTypedList<TLocationCapacity> {
public:
    TLocationCapacity* GetLocationCapacity(int index) const { return Get(index); }
    void SetLocationCapacity(int index, TLocationCapacity* value) { Set(index, value); }
    // The courts of the records whose slot has a time.
    int TotalCapacity() const;
    TLocationCapacity* ItemByLocation(const TLocation* location) const;
};

// Draw orders by exchange sort, not stable (draw_list.cpp). A draw without event sorts as event ID 0,
// one without stage as display order 0.
class TDrawList : public TTypedList<TDraw> {
public:
    TDraw* GetDraw(int index) const { return Get(index); }
    void SetDraw(int index, TDraw* value) { Set(index, value); }
    // The first draw of that name, case ignored; the name is not trimmed.
    TDraw* ItemByName(const QString& name) const;
    // Event, stage display order, position, name.
    void Sort();
    void SortFinalPositions();
    // Size (smaller first), event, name.
    void SortSize();
    // Size (larger first), event (smaller first), name.
    void SortSizeDesc();
    // Event, a draw that feeds another before it, stage display order, name.
    void SortPlayOrder();
};

class TDrawFormatItemList : public TTypedList<TDrawFormatItem> {
public:
    TDrawFormatItem* GetDrawFormatItem(int index) const { return Get(index); }
    void SetDrawFormatItem(int index, TDrawFormatItem* value) { Set(index, value); }
};

// Event orders for display and planning (exchange sorts, not stable) and moves within a list
// (event.cpp).
class TEventList : public TTypedList<TEvent> {
public:
    TEvent* GetEvent(int index) const { return Get(index); }
    void SetEvent(int index, TEvent* value) { Set(index, value); }
    void SortDisplayOrder();
    void SortGenderAge();
    void SortWeight();
    void SortAgeWeight();
    void SortNumEntries();
    static int CompareEventOrder(TEvent* a, TEvent* b);
    // Earliest start first; an event without a start comes before every event with one.
    static int CompareJudoStartTime(const TEvent* a, const TEvent* b);
    static int CompareNumApproved(const TEvent* a, const TEvent* b);
    static int CompareNumEntries(const TEvent* a, const TEvent* b);
    // Exchanges the event with its neighbour and renumbers the sort orders from 0, saving the changed.
    void MoveUp(TEvent* event);
    void MoveDown(TEvent* event);
};

class TEventPartList : public TTypedList<TEventPart> {
public:
    TEventPart* GetEventPart(int index) const { return Get(index); }
    void SetEventPart(int index, TEventPart* value) { Set(index, value); }
    // By location (larger ID first), duration (longest first), ages, gender, event and part number;
    // the sum of the actual durations (event_schedule.cpp).
    void Sort();
    int TotalActualDuration() const;
};

class TEventPrizeMoneyList : public TTypedList<TEventPrizeMoney> {
public:
    TEventPrizeMoney* GetEventPrizeMoney(int index) const { return Get(index); }
    void SetEventPrizeMoney(int index, TEventPrizeMoney* value) { Set(index, value); }
    // The first record of positions position1 to position2 (a single position 0 counting as position1).
    TEventPrizeMoney* FindPosition(int position1, int position2) const;
    // By first position, then last position.
    void Sort();
};

class TEventScheduleBlockList : public TTypedList<TEventScheduleBlock> {
public:
    TEventScheduleBlock* GetEventScheduleBlock(int index) const { return Get(index); }
    void SetEventScheduleBlock(int index, TEventScheduleBlock* value) { Set(index, value); }
    // By the date of the schedule's day, then the start time (event_schedule.cpp).
    void Sort();
};

class TEventScheduleItemList : public TTypedList<TEventScheduleItem> {
public:
    TEventScheduleItem* GetEventScheduleItem(int index) const { return Get(index); }
    void SetEventScheduleItem(int index, TEventScheduleItem* value) { Set(index, value); }
    // By start time (event_schedule.cpp).
    void SortTime();
};

class TEventSubMatchList : public TTypedList<TEventSubMatch> {
public:
    TEventSubMatch* GetEventSubMatch(int index) const { return Get(index); }
    void SetEventSubMatch(int index, TEventSubMatch* value) { Set(index, value); }
    // By match order, match type and number; by match type and number (event_sub_match.cpp).
    void SortMatchOrder();
    void SortMatchType();
};

class TLeagueList : public TTypedList<TLeague> {
public:
    TLeague* GetLeague(int index) const { return Get(index); }
    void SetLeague(int index, TLeague* value) { Set(index, value); }
    // By ages and name; by gender, ages and name (league.cpp).
    void SortAge();
    void SortGenderAge();
};

class TLeagueScoringFormatItemList : public TTypedList<TLeagueScoringFormatItem> {
public:
    TLeagueScoringFormatItem* GetLeagueScoringFormatItem(int index) const { return Get(index); }
    void SetLeagueScoringFormatItem(int index, TLeagueScoringFormatItem* value) { Set(index, value); }
    // The first item with that match type; none when there is none (scoring_format.cpp).
    TLeagueScoringFormatItem* FindMatchType(int matchType) const;
};

class TLinkList : public TTypedList<TLink> {
public:
    TLink* GetLink(int index) const { return Get(index); }
    void SetLink(int index, TLink* value) { Set(index, value); }
    // The first link with that source ranking; none when none (link.cpp).
    TLink* FindRanking(int ranking) const;
    // Winner links before unset ones before loser links, then by place, then by source draw name.
    void SortPosition();
};

class TLocationList : public TTypedList<TLocation> {
public:
    TLocation* GetLocation(int index) const { return Get(index); }
    void SetLocation(int index, TLocation* value) { Set(index, value); }
    void Lock() { FLock.Lock(); }
    void Unlock() { FLock.Unlock(); }

private:
    TListLock FLock;
};

class TMatchOfficialList : public TTypedList<TMatchOfficial> {
public:
    TMatchOfficial* GetMatchOfficial(int index) const { return Get(index); }
    void SetMatchOfficial(int index, TMatchOfficial* value) { Set(index, value); }
};

// Match warnings of a match or a player (match_warning.cpp). The three look-ups sort the list first.
class TMatchWarningList : public TTypedList<TMatchWarning> {
public:
    TMatchWarning* GetMatchWarning(int index) const { return Get(index); }
    void SetMatchWarning(int index, TMatchWarning* value) { Set(index, value); }
    void Lock() { FLock.Lock(); }
    void Unlock() { FLock.Unlock(); }
    // The last confirmed (status 100) warning for the match.
    TMatchWarning* LastConfirmation(const TMatch* match);
    // From the end, the first warning for the match with status 9, 10 or 100.
    TMatchWarning* FindLastSent(const TMatch* match);
    // The last warning for the match that announced its current play time.
    TMatchWarning* FindMatchPlayTime(const TMatch* match);
    // Earliest time stamp first; by the time the player knows of, then match ID.
    void Sort();
    void SortWarningTime();

private:
    TListLock FLock;
};

class TMessageMatchList : public TTypedList<TMessageMatch> {
public:
    TMessageMatch* GetMessageMatch(int index) const { return Get(index); }
    void SetMessageMatch(int index, TMessageMatch* value) { Set(index, value); }
};

class TOfficialList : public TTypedList<TOfficial> {
public:
    TOfficial* GetOfficial(int index) const { return Get(index); }
    void SetOfficial(int index, TOfficial* value) { Set(index, value); }
    // None when the text is blank; the untrimmed text is compared, letter case ignored (official.cpp).
    TOfficial* ItemByOfficialID(const QString& officialID) const;
    // By last name; by function, certification, last name and first name (exchange sorts).
    void SortName();
    void SortFunction();
    // Three-way compares of the officials list view.
    static int CompareName(const TOfficial* a, const TOfficial* b);
    static int CompareEmail(const TOfficial* a, const TOfficial* b);
    static int CompareMobile(const TOfficial* a, const TOfficial* b);
    static int ComparePhoneHome(const TOfficial* a, const TOfficial* b);
    static int ComparePhoneOffice(const TOfficial* a, const TOfficial* b);
};

class TOnlineEntryList : public TTypedList<TOnlineEntry> {
public:
    TOnlineEntry* GetOnlineEntry(int index) const { return Get(index); }
    void SetOnlineEntry(int index, TOnlineEntry* value) { Set(index, value); }
    // The first online entry for that event; none for none (entry.cpp).
    TOnlineEntry* FindEvent(const TEvent* event) const;
};

class TOrderOfPlayItemList : public TTypedList<TOrderOfPlayItem> {
public:
    TOrderOfPlayItem* GetOrderOfPlayItem(int index) const { return Get(index); }
    void SetOrderOfPlayItem(int index, TOrderOfPlayItem* value) { Set(index, value); }
    // The item whose order of play has the latest day; the first of that day; none for an empty list.
    TOrderOfPlayItem* LastScheduledItem() const;
    // First hits in list order (order_of_play.cpp); ItemByCourtRound compares the court's ID with the
    // cell's court ID, so that no court is found for another one's cell.
    TOrderOfPlayItem* ItemByPlanning(int planning) const;
    TOrderOfPlayItem* ItemByCourtRound(const TCourt* court, int roundNr) const;
    TOrderOfPlayItem* ItemByDate(TDateTime date) const;
    // By round, then the court's column in the first item's order of play; by day (latest first),
    // then court ID (higher first).
    void SortRound();
    void SortDate();
};

class TPaymentList : public TTypedList<TPayment> {
public:
    TPayment* GetPayment(int index) const { return Get(index); }
    void SetPayment(int index, TPayment* value) { Set(index, value); }
    void Lock() { FLock.Lock(); }
    void Unlock() { FLock.Unlock(); }
    // The sum of the amounts; 0 for an empty list.
    TMoney Total() const;
    // By the paying player's last-name-first name, case-insensitive, then player ID; every payment has a player.
    void SortPlayerName();

private:
    TListLock FLock;
};

class TPlayerEntryFormItemList : public TTypedList<TPlayerEntryFormItem> {
public:
    TPlayerEntryFormItem* GetPlayerEntryFormItem(int index) const { return Get(index); }
    void SetPlayerEntryFormItem(int index, TPlayerEntryFormItem* value) { Set(index, value); }
    // Quantity times fee for quantity items, the fee once for a yes answer (entry_form.cpp).
    TMoney TotalFee() const;
};

class TPlayerKZRList : public TTypedList<TPlayerKZR> {
public:
    TPlayerKZR* GetPlayerKZR(int index) const { return Get(index); }
    void SetPlayerKZR(int index, TPlayerKZR* value) { Set(index, value); }
};

class TPlayerLevelEntryList : public TTypedList<TPlayerLevelEntry> {
public:
    TPlayerLevelEntry* GetPlayerLevelEntry(int index) const { return Get(index); }
    void SetPlayerLevelEntry(int index, TPlayerLevelEntry* value) { Set(index, value); }
    // The first level entry of that level type; none when there is none (player_level.cpp).
    TPlayerLevelEntry* FindPlayerLevelType(int levelType) const;
    // Adds a level entry of that level type for the player when the list has none; saves nothing.
    void SetPlayerLevel(TPlayer* player, int levelType, TPlayerLevel* level);
};

class TPlayerPrizeMoneyList : public TTypedList<TPlayerPrizeMoney> {
public:
    TPlayerPrizeMoney* GetPlayerPrizeMoney(int index) const { return Get(index); }
    void SetPlayerPrizeMoney(int index, TPlayerPrizeMoney* value) { Set(index, value); }
    TPlayerPrizeMoney* FindEvent(const TEvent* event) const;
    TMoney Total() const;
    TMoney SinglesPrizeMoney() const;  // events other than doubles
    TMoney DoublesPrizeMoney() const;  // doubles events other than mixed
    TMoney MixedPrizeMoney() const;    // doubles events of gender 3
};

class TPlayerUTRList : public TTypedList<TPlayerUTR> {
public:
    TPlayerUTR* GetPlayerUTR(int index) const { return Get(index); }
    void SetPlayerUTR(int index, TPlayerUTR* value) { Set(index, value); }
};

class TRankingEntryList : public TTypedList<TRankingEntry> {
public:
    TRankingEntry* GetRankingEntry(int index) const { return Get(index); }
    void SetRankingEntry(int index, TRankingEntry* value) { Set(index, value); }
    // The first ranking entry of the category; none for none (ranking.cpp).
    TRankingEntry* FindCategory(const TRankingCategory* category) const;
    // The first ranking entry whose category has exactly that gender and game type.
    TRankingEntry* FindCategory(int gender, int gameType) const;
    // Rank and points of the first entry of the category; 0 when there is none.
    int RankingCategoryRank(const TRankingCategory* category) const;
    double RankingCategoryPoints(const TRankingCategory* category) const;
};

class TRatingEntryList : public TTypedList<TRatingEntry> {
public:
    TRatingEntry* GetRatingEntry(int index) const { return Get(index); }
    void SetRatingEntry(int index, TRatingEntry* value) { Set(index, value); }
    // The first rating entry of the rating type, or none (rating.cpp).
    TRatingEntry* FindRatingType(int ratingType) const;
    // Makes sure the player has an entry of the rating type: appends one to the tournament's rating
    // entries when this list has none; the value itself is not stored here.
    void SetRating(TPlayer* player, int ratingType, double rating);
};

class TRatingSectionList : public TTypedList<TRatingSection> {
public:
    TRatingSection* GetRatingSection(int index) const { return Get(index); }
    void SetRatingSection(int index, TRatingSection* value) { Set(index, value); }
    // The first section with Rating1 <= rating <= Rating2, or none (rating.cpp).
    TRatingSection* FindSection(double rating) const;
    // The first section with the ID; none for ID 0.
    TRatingSection* ItemByID(int id) const;
    // By Rating1 ascending (exchange sort).
    void Sort();
};

class TReplacementList : public TTypedList<TReplacement> {
public:
    TReplacement* GetReplacement(int index) const { return Get(index); }
    void SetReplacement(int index, TReplacement* value) { Set(index, value); }
};

class TSeedingRuleItemList : public TTypedList<TSeedingRuleItem> {
public:
    TSeedingRuleItem* GetSeedingRuleItem(int index) const { return Get(index); }
    void SetSeedingRuleItem(int index, TSeedingRuleItem* value) { Set(index, value); }
    // By MaxEntries ascending (exchange sort; seeding_rule.cpp).
    void Sort();
};

// Stages of an event in display order, the reserve and exclude stages last (stage.cpp).
class TStageList : public TTypedList<TStage> {
public:
    TStage* GetStage(int index) const { return Get(index); }
    void SetStage(int index, TStage* value) { Set(index, value); }
    TStage* ItemByID(int id) const;
    TStage* ItemByStageType(int stageType) const;
    // The first stage that can hold draws other than a consolation (with ignoreNoDraws: that has one).
    TStage* LastStage(bool ignoreNoDraws) const;
    int NewStageOrder() const;
    // By the event's sort order, then display order.
    void Sort();
    // Sorts, then numbers the stages from 1 (reserve 9998, exclude 9999), saving the changed.
    void CheckDisplayOrder();
    // Refused with a message for the reserve and exclude stages and across them.
    void MoveUp(TStage* stage);
    void MoveDown(TStage* stage);
};

// Rubbers of team matches with the orders in which a team match's rubbers are created and played
// (sub_match_orders.cpp): by team match, then match types in a sport-dependent rank.
class TSubMatchList : public TTypedList<TSubMatch> {
public:
    TSubMatch* GetSubMatch(int index) const { return Get(index); }
    void SetSubMatch(int index, TSubMatch* value) { Set(index, value); }
    void Lock() { FLock.Lock(); }
    void Unlock() { FLock.Unlock(); }
    // None for match type 0; else the first rubber of that type and number.
    TSubMatch* ItemByMatchType(int matchType, int matchTypeNo) const;
    // Exchange sorts, each key ascending (see sub_match_orders.cpp for the keys).
    void Sort();
    void SortDateCourtTime();
    void SortPlayOrder();
    void SortMatchTypeOrder();
    // The rank of a match type in the playing order: Badminton puts men's events first, the other
    // sports women's; unknown types 999.
    static int MatchTypeRank(int matchType, bool badminton);

private:
    TListLock FLock;
};

class TTournamentMessageList : public TTypedList<TTournamentMessage> {
public:
    TTournamentMessage* GetTournamentMessage(int index) const { return Get(index); }
    void SetTournamentMessage(int index, TTournamentMessage* value) { Set(index, value); }
    // The column orders of the message list view (tournament_message.cpp).
    static int CompareCreated(const TTournamentMessage* a, const TTournamentMessage* b);
    static int CompareSent(const TTournamentMessage* a, const TTournamentMessage* b);
    static int CompareStatus(const TTournamentMessage* a, const TTournamentMessage* b);
    static int CompareSubject(const TTournamentMessage* a, const TTournamentMessage* b);
    static int ComparePlayer(const TTournamentMessage* a, const TTournamentMessage* b);
    // The most recently created first (exchange sort).
    void SortCreated_Desc();
};

class TTournamentScheduleList : public TTypedList<TTournamentSchedule> {
public:
    TTournamentSchedule* GetTournamentSchedule(int index) const { return Get(index); }
    void SetTournamentSchedule(int index, TTournamentSchedule* value) { Set(index, value); }
    // By location ID (when both rows have one), then sort order.
    void SortDisplayOrder();
};

class TTournamentTimeList : public TTypedList<TTournamentTime> {
public:
    TTournamentTime* GetTournamentTime(int index) const { return Get(index); }
    void SetTournamentTime(int index, TTournamentTime* value) { Set(index, value); }
};

// Nodes of draws. The sort orders come with the match-list rules; here the look-up by draw and code.
// The orders that TMatchList::Sort applies, as stored in list settings.
enum TMatchSort {
    msTime, msTimeMatchOrder, msMatchNrTime, msEventDrawTime, msDrawEventTime, msCourt, msLocation, msTeam1,
    msTeam2, msEndtime
};

// The text with "&", "<", ">", the double quote and the apostrophe written as HTML entities
// (match_list.cpp).
QString HtmlEscaped(const QString& text);

struct TMatchListKeptKeys;

// The list of matches that the whole system passes around, with its fixed sort orders (see
// match_list.cpp for the key chains), the schedule-round filter and an HTML table.
class TMatchList : public TTypedList<TMatch> {
public:
    TMatch* GetMatch(int index) const { return Get(index); }
    void SetMatch(int index, TMatch* value) { Set(index, value); }
    // The first node of the list with that draw id and planning code; none for code 0.
    TMatch* ItemByDrawPlanning(int drawId, int planning) const;
    // The first match with that id; none for 0.
    TMatch* ItemByID(int id) const;

    bool SortAscending() const { return FSortAscending; }
    void SetSortAscending(bool value) { FSortAscending = value; }
    TMatchSort MatchSort() const { return FMatchSort; }
    void SetMatchSort(TMatchSort value) { FMatchSort = value; }
    void Lock() { FLock.Lock(); }
    void Unlock() { FLock.Unlock(); }

    // Applies the order named by MatchSort.
    void Sort();
    // Applies the order named by MatchSort where it orders these matches strictly, so that the order
    // does not depend on the list's order before; else leaves the list as it is and gives false.
    bool SortIfOrderIsUnique();
    void SortTime();
    void SortTimeMatchOrder();
    void SortMatchNrTime();
    void SortEventDrawTime();
    void SortDrawEventTime();
    void SortCourt();
    void SortLocation();
    void SortTeam1();
    void SortTeam2();
    void SortEndTime();
    void SortLocationTime();
    void SortPlanning();
    void SortPlanningAsc();
    void SortEventRound();
    void SortMatchOrder();
    void SortOrderOfPlay();
    void SortPriority();
    void SortDateCourtTime();
    // Gives every match a new random tag first.
    void SortRandom();
    void SortRoundNr();
    void SortInitMatchNr();

    // True when the last sort left no two matches level, so that any sort by the same order gives the
    // same list (the classification orders a filtered twin from its sorted main list then).
    bool LastSortWasStrict() const { return FLastSortStrict; }

    // Brings the list up to date with the matches of a classify batch (each once; `belongs` says for
    // each whether it belongs in this list now), where that gives the list a full sort gives: the last
    // sort (or this) left the list strictly in the order named by MatchSort, nothing changed the list
    // since (see Generation), and the result is strict again. The keys of every listed match are kept
    // from then on, so that only the batch's matches are read: one whose keys and membership did not
    // change needs nothing, the others are taken out and put back by binary search on the kept keys,
    // O(k log n), or, when they are many, sorted and merged in one pass. Else the result is false and
    // the list holds the same matches, apart from batch matches, in the same order. `erased` says
    // whether a match of the batch was in the list. With `keysFrom`, a list of the same order just brought
    // up to date with the same batch, the batch's keys are taken from that list's kept keys.
    bool ReplaceInOrder(const std::vector<TMatch*>& moving, const std::vector<char>& belongs, bool& erased,
                        const TMatchList* keysFrom = nullptr);
    // For a batch that is a large share of the list, in one pass over the list and the keys kept in its
    // order: true when every batch match listed here still belongs here with the same keys and no other
    // batch match belongs here, so that the list is in order as it is. `places` gives a match's place in
    // `moving` (none for a match not in the batch); `keysFrom` as for ReplaceInOrder.
    bool KeepsOrderThroughBatch(const std::vector<TMatch*>& moving, const std::vector<char>& belongs,
                                const TMatchPlaceTable& places,
                                const TMatchList* keysFrom, bool& erased);
    // For a twin just filled with a subset of `main` in main's order: it knows main's order as its own.
    void TakeOrderStateOf(const TMatchList& main);
    // Makes the list hold what `main` holds, in main's order. Where this list last took main's items and
    // neither list changed since but for main's last update in place (ReplaceInOrder), that update's
    // few inserts and erases are made here too; where neither changed, nothing is done; else the items
    // are copied. Either way the list counts as changed when its items do (see Generation).
    void MirrorItemsOf(const TMatchList& main);

    // How the last sort by a chain of keys left the list (see ReplaceInOrder).
    struct TOrderState {
        int Order = -1;  // the TMatchSort applied; -1 for an order Sort does not apply
        int Sport = -1;  // the sport whose time order was applied
        bool Ascending = true;
        bool Strict = false;  // no two matches level, and the chain a total preorder on them
        int Rounds = 2;       // 0 no match has an order-of-play round, 1 all have one, 2 mixed
        std::uint64_t Generation = 0;  // the list's generation the sort left
    };

    // Keeps the not completed matches that pass the schedule filter (codes 0 to 6).
    void FilterMatches(int matchFilter);
    // Appends an HTML table of the matches, every value escaped.
    void AsHTML(QStringList& lines) const;

private:
    bool FSortAscending = true;
    TMatchSort FMatchSort = msTime;
    bool FLastSortStrict = false;
    bool FUniqueSortOnly = false;
    TOrderState FOrderState;
    // The kept keys of the listed matches (match_list.cpp); a copy of the list starts without them.
    class TKeptKeysRef {
    public:
        TKeptKeysRef();
        TKeptKeysRef(const TKeptKeysRef&);
        TKeptKeysRef& operator=(const TKeptKeysRef&);
        ~TKeptKeysRef();
        std::unique_ptr<TMatchListKeptKeys> Keys;
    };
    TKeptKeysRef FKept;
    TListLock FLock;
    // Changes of the items that the generation does not count: sorts and updates in place. With the
    // generation it tells whether the items may have changed since (ContentStamp).
    std::uint64_t FInPlaceChanges = 0;
    std::uint64_t ContentStamp() const { return FGeneration + FInPlaceChanges; }
    // The last update in place that ended: the inserts (Match at Place) and erases (Match null) in
    // their order, which took the items from stamp Base to stamp After (any later change, an update
    // that gave up included, leaves the stamp above After).
    struct TPlaceEdit {
        std::size_t Place;
        TMatch* Match;
    };
    struct TEditLog {
        std::uint64_t Base = 0, After = 0;
        std::vector<TPlaceEdit> Edits;
    };
    TEditLog FEditLog;
    // What MirrorItemsOf last took: the list and its stamp, and this list's stamp after.
    struct TMirrorNote {
        const TMatchList* Of = nullptr;
        std::uint64_t OfStamp = 0, OwnStamp = 0;
    };
    TMirrorNote FMirror;
    // Starts the note of a sort by the order given (-1: one that Sort does not apply).
    TOrderState* NoteSort(int order);
    // The kept keys a sort by the order given fills, emptied; none for -1.
    TMatchListKeptKeys* KeptKeysFor(int order);
    // The kept keys when they hold for the list as it is; else none.
    TMatchListKeptKeys* HeldKeptKeys() const;
};

class TEntryList : public TTypedList<TEntry> {
public:
    TEntry* GetEntry(int index) const { return Get(index); }
    void SetEntry(int index, TEntry* value) { Set(index, value); }
    bool Visible = false;
    int EntryListType = 0;  // TEntryListType: eltComplete 0 ... eltEvent 6; no order depends on it
    TStage* Stage = nullptr;  // the stage whose stage entries the seed, tie-break and chip keys read

    // Look-ups (entry_list.cpp): the first match in list order; none for none.
    TEntry* FindEntry(const TEntry* entry) const;
    TEntry* FindEvent(const TEvent* event) const;
    TEntry* FindPlayer(const TPlayer* player) const;
    // The pair in either order; with one player none, the entry whose other slot is empty.
    TEntry* FindPlayer(const TPlayer* a, const TPlayer* b) const;
    // Doubles entries need both member numbers, singles entries only the first (exact case).
    TEntry* FindMemberID(const QString& id1, const QString& id2) const;
    int NumSingles() const;
    int NumDoubles() const;
    // The full names of the entries' events, blank-separated.
    QString EventNames() const;
    // Lays the list out for printing in numPerPage columns read downwards: empty slots fill the last row.
    void SortStacked(int numPerPage);

    // Every order is the exchange sort with its chain of keys; each entry's keys are computed once
    // per sort (entry_orders.cpp, entry_acceptance.cpp, entry_seeding.cpp).
    // Display orders.
    void SortName();
    void SortPlayerName();
    void SortNr();
    void SortState();
    void SortEntryDate();
    void SortClub();
    void SortClubPlayer();
    void SortCountry();
    void SortCounty();
    void SortDistrict();
    void SortEventOrder();
    void SortFinalPosition();
    // By the entries' final positions (the group positions) in the stage.
    void SortDrawFinalPosition(const TStage* stage);
    void SortRoundRobinRanking(const TStage* stage);
    // Acceptance orders.
    void SortAcceptType();
    void SortAcceptMethod();
    void SortStatusAcceptMethod();
    void SortQStatusAcceptMethod() { SortStatusAcceptMethod(); }
    void SortQAVOrder();
    void SortNationalRanking();
    void SortLuckyLoser();
    static int CompareAcceptType(const TEntry* a, const TEntry* b);
    static int CompareAcceptPosition(const TEntry* a, const TEntry* b);
    // Acceptance comparers (entry_acceptance.cpp); code comparers put an empty code last.
    static int CompareAcceptTB(const TEntry* a, const TEntry* b);
    static int CompareEntered(const TEntry* a, const TEntry* b);
    static int CompareSignedIn(const TEntry* a, const TEntry* b);
    static int CompareSignedInConsolation(const TEntry* a, const TEntry* b);
    static int CompareHasOSWC(const TEntry* a, const TEntry* b);
    static int CompareQAVOrder(const TEntry* a, const TEntry* b);
    static int CompareStagetype(const TEntry* a, const TEntry* b);
    static int CompareNationalRanking(const TEntry* a, const TEntry* b);
    static int CompareLostInRound(const TEntry* a, const TEntry* b);
    static int CompareWheelsAcceptMethod(const TEntry* a, const TEntry* b);
    static int CompareWheelsAcceptMethodDoubles(const TEntry* a, const TEntry* b);
    static int CompareBeachAcceptMethod(const TEntry* a, const TEntry* b);
    static int CompareBeachAcceptMethodDoubles(const TEntry* a, const TEntry* b);
    static int CompareNumRankingsMD(const TEntry* a, const TEntry* b);
    static int CompareSeedRankWheel(const TEntry* a, const TEntry* b);
    static int CompareSeedRankWheelDoubles(const TEntry* a, const TEntry* b);
    static int CompareBestDoublesRanking(const TEntry* a, const TEntry* b);
    // Seeding comparers (entry_seeding.cpp). "Unranked last" means that a 0 counts as 999999.
    // The first player's pro or junior seed ranking, unranked last.
    static int CompareSeedRankingQAVPro(const TEntry* a, const TEntry* b);
    static int CompareSeedRankingQAVJunior(const TEntry* a, const TEntry* b);
    // Level for every pair.
    static int CompareSeedRankingJunior(const TEntry* a, const TEntry* b);
    // The first players' ranking source groups (pro ranking, national only, none), then the lower
    // pro ranking in the first group and the lower national ranking in the second.
    static int CompareSeedRankingPROQav(const TEntry* a, const TEntry* b);
    // The pairs' seed priority codes ignoring case; then a doubles ranking sum the code chooses.
    static int CompareSeedRankingPROQavDoubles(const TEntry* a, const TEntry* b);
    // More partners in a singles main draw first, more ranked partners first, then the combined junior
    // ranking group, junior and pro seed rankings ascending.
    static int CompareJuniorDoublesGroupRanking(const TEntry* a, const TEntry* b);
    // The combined junior, combined seed, best pro, combined and best singles rankings, unranked last.
    static int CompareJuniorDoublesSeedRanking(const TEntry* a, const TEntry* b);
    static int CompareCombinedSeedRanking(const TEntry* a, const TEntry* b);
    static int CompareBestProRanking(const TEntry* a, const TEntry* b);
    static int CompareCombinedRanking(const TEntry* a, const TEntry* b);
    static int CompareBestSinglesRanking(const TEntry* a, const TEntry* b);
    // Senior seed points for the entry's event, more first; for a pair the partners' doubles points
    // summed, then more partners holding points first.
    static int CompareSeedPointsSenior(const TEntry* a, const TEntry* b);
    static int CompareSeedPointsSeniorDoubles(const TEntry* a, const TEntry* b);
    // The first player's senior seed rank ascending; 0 is an ordinary value.
    static int CompareSeedRankingSenior(const TEntry* a, const TEntry* b);
    // More ranked partners first, then the lower sum of the rankings, then the lower of the two.
    static int CompareSeedRankBeachDoubles(const TEntry* a, const TEntry* b);
    // Single-key comparers of the display and seeding chains.
    static int CompareGender(const TEntry* a, const TEntry* b);
    static int CompareEntryType(const TEntry* a, const TEntry* b);
    static int CompareDOB(const TEntry* a, const TEntry* b);
    // Reads the players' availability, converting it as the percentage does.
    static int CompareNotAvailable(TEntry* a, TEntry* b);
    static int CompareNumEvents(const TEntry* a, const TEntry* b);
    static int CompareRandom(const TEntry* a, const TEntry* b);
    static int CompareMemberID(const TEntry* a, const TEntry* b);
    static int CompareROQPseudoRating(const TEntry* a, const TEntry* b);
    static int CompareAvgRating(const TEntry* a, const TEntry* b);
    static int CompareTeamRating(const TEntry* a, const TEntry* b);
    static int CompareRecentForm(const TEntry* a, const TEntry* b);
    static int CompareReserve(const TEntry* a, const TEntry* b);
    static int CompareRGJUAK(const TEntry* a, const TEntry* b);
    static int CompareRGSEN(const TEntry* a, const TEntry* b);
    static int CompareNumWins(const TEntry* a, const TEntry* b);
    static int CompareNumMatches(const TEntry* a, const TEntry* b);
    static int CompareWeight(const TEntry* a, const TEntry* b);
    static int CompareQuad(const TEntry* a, const TEntry* b);
    static int CompareAgeGroup(const TEntry* a, const TEntry* b);
    static int CompareFinalPosition(const TEntry* a, const TEntry* b);
    static int CompareEventIndex(const TEntry* a, const TEntry* b);
    static int CompareOwnAgeGroup(const TEntry* a, const TEntry* b);
    // Seeding orders.
    void SortSeedRanking();
    void SortSeedPoints();
    void SortSeedRating();
    void SortLevel();
    void SortRanking();
    void SortRatingRanking();
    void SortPoints();
    void SortRatingRecentForm();
    void SortAvgRating();
    void SortKZR();
    void SortChip();
    void SortQChip() { SortChip(); }
    void SortZUHCombinedRanking();
    // Senior orders by seed points: doubles by both partners' points, singles by points, age group and
    // senior rank; the first with event and stage seed, the second with the stage tie-break.
    void SortSeedSeniorPoints();
    void SortSeniorSeedPoints();
    void SortQAVRanking();
    void SortEuropeSeedOrder();
    // New random tags (1 to 10000) for every entry, then ascending by tag.
    void SortRandom();
    // New random tags, then by the first players' current weight, ties by tag.
    void SortWeightRandom();
    // Draws the seed tie-break of every group of entries level on ranking group and seeding rankings
    // and stores it on their stage entries in the list's stage; the list keeps its order.
    void CheckSeedTB();
    // SortCountry, then each entry's place among the consecutive entries of its country pair.
    void CalculateNationalOrder();
};

class TPlayerList : public TTypedList<TPlayer> {
public:
    TPlayer* GetPlayer(int index) const { return Get(index); }
    void SetPlayer(int index, TPlayer* value) { Set(index, value); }

    TEvent* RankingEvent = nullptr;  // the event SortEventRanking compares; left set afterwards
    bool FSortAscending = true;      // false reverses the sorts that read it

    // The first player whose member number equals memberId ignoring ASCII case, compared untrimmed;
    // none for a blank argument.
    TPlayer* ItemByMemberID(const QString& memberId) const;
    // For callers that share the list between threads; the model itself never takes it.
    void Lock() { FLock.Lock(); }
    void Unlock() { FLock.Unlock(); }

    // The first keys of the orders, each (player 1, player 2) giving a negative, zero or positive
    // result; each sort below runs its chain over the same key. Texts ignore ASCII case, dates compare
    // to the millisecond, rankings count 0 as unranked (last), points sort higher first.
    static int CompareName(const TPlayer* a, const TPlayer* b);  // last name, then first name
    static int CompareBackNr(const TPlayer* a, const TPlayer* b);
    static int ComparePostalCode(const TPlayer* a, const TPlayer* b);
    static int CompareTeam(TPlayer* a, TPlayer* b);
    static int CompareNumPlayers(const TPlayer* a, const TPlayer* b);
    static int CompareMatchCount(TPlayer* a, TPlayer* b);
    static int CompareMemberID(const TPlayer* a, const TPlayer* b);
    static int CompareForeignID(const TPlayer* a, const TPlayer* b);
    static int CompareGender(const TPlayer* a, const TPlayer* b);
    static int CompareContact(const TPlayer* a, const TPlayer* b);
    static int ComparePhoneHome(const TPlayer* a, const TPlayer* b);
    static int ComparePhoneOffice(const TPlayer* a, const TPlayer* b);
    static int CompareMobile(const TPlayer* a, const TPlayer* b);
    static int CompareEmail(const TPlayer* a, const TPlayer* b);
    static int CompareEntryDate(const TPlayer* a, const TPlayer* b);
    // Reading the events text puts each compared player's entries in event order.
    static int CompareEvents(TPlayer* a, TPlayer* b);
    static int CompareCountry(const TPlayer* a, const TPlayer* b);
    static int CompareCounty(const TPlayer* a, const TPlayer* b);
    static int CompareClub(const TPlayer* a, const TPlayer* b);
    static int CompareState(const TPlayer* a, const TPlayer* b);
    static int CompareTotalFee(const TPlayer* a, const TPlayer* b);
    static int CompareAmountDue(const TPlayer* a, const TPlayer* b);
    static int ComparePaid(const TPlayer* a, const TPlayer* b);
    static int CompareRandom(const TPlayer* a, const TPlayer* b);
    static int CompareRanking1(const TPlayer* a, const TPlayer* b);
    static int CompareRating1(const TPlayer* a, const TPlayer* b);
    static int CompareRating2(const TPlayer* a, const TPlayer* b);
    static int CompareRating3(const TPlayer* a, const TPlayer* b);
    static int ComparePoints1(const TPlayer* a, const TPlayer* b);
    static int ComparePoints2(const TPlayer* a, const TPlayer* b);
    static int ComparePoints3(const TPlayer* a, const TPlayer* b);
    static int CompareLevel1(const TPlayer* a, const TPlayer* b);
    static int CompareLevel2(const TPlayer* a, const TPlayer* b);
    static int CompareLevel3(const TPlayer* a, const TPlayer* b);
    static int CompareLevelKids(const TPlayer* a, const TPlayer* b);
    static int CompareDOB(const TPlayer* a, const TPlayer* b);
    static int CompareYOB(const TPlayer* a, const TPlayer* b);
    static int CompareCheckedIn(const TPlayer* a, const TPlayer* b);
    static int ComparePaymentIssued(const TPlayer* a, const TPlayer* b);
    // Level without a RankingEvent.
    int CompareEventRanking(const TPlayer* a, const TPlayer* b) const;
    static int CompareKZR1(TPlayer* a, TPlayer* b);
    static int CompareKZR2(TPlayer* a, TPlayer* b);

    // The player orders (player_orders.cpp): the model's quicksort over keys computed once per
    // sort; the chain's first key, then the name, then the ID.
    void SortName();
    void SortNr();
    void SortPostalCode();  // exchange sort by postal code and ID, never reversed
    void SortClub();
    void SortState();
    void SortCountry();
    void SortGender();
    void SortMemberID();
    void SortEmail();
    void SortBackNr();
    void SortDOB();
    void SortCheckedIn();
    void SortRanking1();
    void SortEventRanking(TEvent* event);
    void SortKZR1();
    void SortKZR2();
    void SortRating1();
    void SortRating2();
    void SortRating3();
    void SortLevel1();
    void SortLevel2();
    void SortLevel3();
    void SortLevelKids();
    void SortTotalFee();
    void SortAmountDue();
    // The random tag instead of the name before the ID.
    void SortClubRandom();
    void SortYOBRandom();
    void SortGenderRandom();
    void SortLevelRandom();
    void SortCompany();  // company and name only, never reversed
    void SortDraw();     // draw ID and name, no ID tie-break
    void SortMemo();
    void SortEvents();  // puts each player's entries in event order on the way
    void SortTeam();
    void SortCounty();
    void SortEntryDate();
    void SortContact();
    void SortPhoneHome();
    void SortPhoneOffice();
    void SortMobile();
    void SortForeignID();
    void SortNumPlayers();
    void SortMatchCount();
    void SortGenderIssued();  // gender, then whether payment was issued

private:
    TListLock FLock;
};

class TStageEntryList : public TTypedList<TStageEntry> {
public:
    TStageEntry* GetStageEntry(int index) const { return Get(index); }
    void SetStageEntry(int index, TStageEntry* value) { Set(index, value); }
    // The stage entry of the list for that stage; none when there is none or the stage is none.
    TStageEntry* FindStage(const TStage* stage) const;
    // The stage entry of that entry; none when there is none.
    TStageEntry* FindEntry(const TEntry* entry) const;
    // The first stage entry of the list whose stage has that type; none for type 0 or when there is none.
    TStageEntry* FindStageType(int stageType) const;
    // How many stage entries have a complete entry.
    int NumCompleteEntries() const;

    // The orders (stage_entry_orders.cpp): the exchange sort over the entries behind the stage entries,
    // with seeds, chips and tie-breaks read from the stage entries themselves; keys computed once per sort.
    void Sort();  // by the stages' display order
    static int CompareSeedTB(const TStageEntry* a, const TStageEntry* b);
    static int CompareAcceptType(const TStageEntry* a, const TStageEntry* b);
    static int CompareAcceptPosition(const TStageEntry* a, const TStageEntry* b);
    // Seed1, then Seed2, ascending with 0 counting as 999.
    static int CompareSeed(const TStageEntry* a, const TStageEntry* b);
    void SortAcceptType();
    void SortChip();
    void SortName();
    void SortNr();
    void SortState();
    void SortEntryDate();
    void SortClub();
    void SortCountry();
    void SortCounty();
    void SortDistrict();
    void SortLevel();
    void SortRecentForm();
    void SortSeedRanking();
    void SortSeedPoints();
    void SortSeedRating();
    void SortSeedLevel();
    void SortSeedKZR();
    // New random tags (1 to 10000) for every stage entry, then ascending by tag.
    void SortRandom();
    // Draws the seed tie-break of every group of stage entries whose entries are level on ranking group
    // and seeding rankings, and saves it on the stage entries; the list keeps its order.
    void CheckSeedTB();
};

}  // namespace orvane
