// TTournament: the root of the in-memory model of the one open tournament. It owns every collection of
// records, the derived match lists, the tournament settings and the events through which the model
// reports saves, deletes and user-interface requests to the layers above.
//
// Design notes for later readers:
// - Ownership. TTournament owns its collections (members, built with the tournament); a collection
//   (TCollection<T>) owns its records through std::unique_ptr; typed lists (TMatchList, TPlayerList,
//   ...) and every record-to-record reference are plain pointers that never free. The property writers
//   keep two-way references in step (a match's Court writer moves the match between the courts' match
//   lists). Clear frees the records without calling their Delete.
// - Persistence. The model never knows the database. A record's Save fires the tournament's save event
//   for its kind (FOnSaveClub, ... std::function, skipped when unassigned) or, for the batched kinds while
//   the save batch (Transaction()) is open, queues itself in the batch's save list. Delete unlinks what
//   hangs on the record, fires the delete event or queues the ID in the batch, takes the record out of
//   every save list of the open batch, and frees it. The outermost Commit fires FOnCommitTransaction;
//   the data layer writes and empties the lists there.
// - Look-ups by ID go through a hash index of each collection and give the first record in collection
//   order; ID 0 finds nothing.
// - Messages to the user go through the message sink (SetMessageSink); the default drops them.
// - The global Tournament is set by the main window; tests build their own TTournament and nothing in
//   the model needs the global.
#pragma once

#include "base/date_time.h"
#include "base/message_sink.h"
#include "base/money.h"
#include "model/core/enumerations.h"
#include "model/core/leftover_records.h"
#include "model/core/mail_template.h"
#include "model/core/note.h"
#include "model/core/orvane_transaction.h"
#include "model/core/tournament_file.h"
#include "model/core/tournament_information.h"
#include "model/core/tournament_log.h"
#include "model/core/tournament_overview.h"
#include "model/core/tournament_settings.h"
#include "model/draws/code_violation.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/draws/match_slot_index.h"
#include "model/draws/match_warning.h"
#include "model/draws/sub_match.h"
#include "model/events/draw_format.h"
#include "model/events/event.h"
#include "model/events/event_sub_match.h"
#include "model/events/fixture.h"
#include "model/events/league.h"
#include "model/events/para_class.h"
#include "model/events/seeding_rule.h"
#include "model/events/stage.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/entry_form.h"
#include "model/people/official.h"
#include "model/people/payment.h"
#include "model/people/player.h"
#include "model/people/player_level.h"
#include "model/people/player_ratings.h"
#include "model/people/prize_money.h"
#include "model/people/ranking.h"
#include "model/people/rating.h"
#include "model/people/replacement.h"
#include "model/people/tournament_message.h"
#include "model/people/withdrawal.h"
#include "model/sport/rule.h"
#include "model/sport/sport_setup.h"
#include "model/sport/stat.h"
#include "model/venues/availability.h"
#include "model/venues/court.h"
#include "model/venues/event_schedule.h"
#include "model/venues/location.h"
#include "model/venues/order_of_play.h"
#include "model/venues/tournament_day.h"
#include "model/venues/tournament_schedule.h"

#include <QByteArray>
#include <QString>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>

namespace orvane {

enum class TTournamentState { tsClosed, tsOpen, tsLoading };

// A cell of the grid of days (Y) and their time slots (X); -1 for none.
struct TSlotPoint {
    int X = -1;
    int Y = -1;
    bool operator==(const TSlotPoint&) const = default;
};

// A set of TTournamentState values.
class TTournamentStates {
public:
    bool Contains(TTournamentState s) const { return FBits.test(static_cast<int>(s)); }
    void Include(TTournamentState s) { FBits.set(static_cast<int>(s)); }
    void Exclude(TTournamentState s) { FBits.reset(static_cast<int>(s)); }
    bool IsEmpty() const { return FBits.none(); }

private:
    std::bitset<3> FBits;
};

class TTournament {
public:
    TTournament();
    ~TTournament();
    TTournament(const TTournament&) = delete;
    TTournament& operator=(const TTournament&) = delete;

    // Empties the model for the next tournament; settings, catalogues and filters stay.
    void Clear();

    // --- State, batches and the message sink
    TTournamentStates& State() { return FState; }
    TOrvaneTransaction& Transaction() { return *FTransaction; }
    TClassifyBatch& ClassifyBatch() { return *FClassifyBatch; }
    // The scheduled matches by time slot; none once the tournament is being freed.
    TMatchSlotIndex* MatchSlotIndex() const { return FMatchSlotIndex.get(); }
    bool Active() const { return FActive; }
    void SetActive(bool value) { FActive = value; }
    TMessageSink& MessageSink() const { return *FMessageSink; }
    void SetMessageSink(TMessageSink* sink) { FMessageSink = sink ? sink : &NullMessageSink(); }
    // New records whose cancelled Add the file refused to undo, deleted at the next chance.
    TLeftoverRecords& LeftoverRecords() { return FLeftoverRecords; }

    // --- Settings: the plain values kept in the tournament file's settings rows
    TTournamentSettings Settings;

    // --- Settings with writer logic, filters and values the settings rows do not hold
    const QString& StandingRules() const { return FStandingRules; }
    // Stores the text and applies it to the rule order and activity (sport set-up).
    void SetStandingRules(const QString& value) {
        FStandingRules = value;
        ApplyStandingRules(value, Rules, RuleList);
    }
    int ShowWomenFirst() const { return FShowWomenFirst; }
    void SetShowWomenFirst(int value);
    bool ShowPartnersAlpha() const { return FShowPartnersAlpha; }
    void SetShowPartnersAlpha(bool value);
    bool BalanceHomeAway() const { return FBalanceHomeAway; }
    void SetBalanceHomeAway(bool value);
    int NumResultsAutoPublished() const { return FNumResultsAutoPublished; }
    void SetNumResultsAutoPublished(int value);
    int NumDrawsChanged() const { return FNumDrawsChanged; }
    void SetNumDrawsChanged(int value);
    TLocation* LocationFilter() const { return FLocationFilter; }
    void SetLocationFilter(TLocation* value);
    TCourt* CourtFilter() const { return FCourtFilter; }
    void SetCourtFilter(TCourt* value);
    TDraw* DrawFilter() const { return FDrawFilter; }
    void SetDrawFilter(TDraw* value);
    QByteArray& LogoPicture() { return FLogoPicture; }
    QByteArray& QAVRegionLogo() { return FQAVRegionLogo; }

    // Public fields without properties.
    int NumSets = 5;
    int DefaultScore = 0;
    std::bitset<256> MainStatus, QualStatus;
    QString ClubName;
    QString PointsName;

    // Records of TournamentInformations; not owned here (set by the tournament information set-up).
    TTournamentInformation* TournamentInformation = nullptr;
    TTournamentInformation* MensInformation = nullptr;
    TTournamentInformation* WomensInformation = nullptr;
    // Returns TournamentInformation whatever the event.
    TTournamentInformation* EventTournamentInformation(TEvent* event) const { return TournamentInformation; }

    // The present date and time of the schedule estimates and the notices to players; tests pin it.
    std::function<TDateTime()> FClock;
    TDateTime Now() const {
        return FClock ? FClock() : TDateTime::FromQDateTime(QDateTime::currentDateTime());
    }

    // --- Collections
    TAvailabilities& Availabilities() { return FAvailabilities; }
    TClubs& Clubs() { return FClubs; }
    TCodeViolations& CodeViolations() { return FCodeViolations; }
    TCountries& Countries() { return FCountries; }
    TCountries& Counties() { return FCounties; }
    TCourts& Courts() { return FCourts; }
    TCourtTypes& CourtTypes() { return FCourtTypes; }
    TDistricts& Districts() { return FDistricts; }
    TDraws& Draws() { return FDraws; }
    TDrawFormats& DrawFormats() { return FDrawFormats; }
    TDrawFormatItems& DrawFormatItems() { return FDrawFormatItems; }
    TEntries& Entries() { return FEntries; }
    TEntryFormItems& EntryFormItems() { return FEntryFormItems; }
    TEvents& Events() { return FEvents; }
    TEventParts& EventParts() { return FEventParts; }
    TEventPrizeMoneys& EventPrizeMoneys() { return FEventPrizeMoneys; }
    TEventSchedules& EventSchedules() { return FEventSchedules; }
    TEventScheduleBlocks& EventScheduleBlocks() { return FEventScheduleBlocks; }
    TEventScheduleItems& EventScheduleItems() { return FEventScheduleItems; }
    TEventSubMatches& EventSubMatches() { return FEventSubMatches; }
    TFixtures& Fixtures() { return FFixtures; }
    TFixtureItems& FixtureItems() { return FFixtureItems; }
    TFixtureTemplates& FixtureTemplates() { return FFixtureTemplates; }
    TFixtureTemplateItems& FixtureTemplateItems() { return FFixtureTemplateItems; }
    TIncomes& Incomes() { return FIncomes; }
    TIncomes& Expenses() { return FExpenses; }
    TLeagues& Leagues() { return FLeagues; }
    TLeagueScoringFormats& LeagueScoringFormats() { return FLeagueScoringFormats; }
    TLeagueScoringFormatItems& LeagueScoringFormatItems() { return FLeagueScoringFormatItems; }
    TLinks& Links() { return FLinks; }
    TLocations& Locations() { return FLocations; }
    TMailTemplates& MailTemplates() { return FMailTemplates; }
    TMatches& Matches() { return FMatches; }
    TMatchOfficials& MatchOfficials() { return FMatchOfficials; }
    TMatchWarnings& MatchWarnings() { return FMatchWarnings; }
    TMessageMatches& MessageMatches() { return FMessageMatches; }
    TNotes& Notes() { return FNotes; }
    TOfficials& Officials() { return FOfficials; }
    TOfficialFunctions& OfficialFunctions() { return FOfficialFunctions; }
    TOnlineEntries& OnlineEntries() { return FOnlineEntries; }
    TOrderOfPlays& OrderOfPlays() { return FOrderOfPlays; }
    TOrderOfPlayItems& OrderOfPlayItems() { return FOrderOfPlayItems; }
    TParaClasses& ParaClasses() { return FParaClasses; }
    TPayments& Payments() { return FPayments; }
    TPlayers& Players() { return FPlayers; }
    TPlayers& Teams() { return FTeams; }
    TPlayerEntryFormItems& PlayerEntryFormItems() { return FPlayerEntryFormItems; }
    TPlayerLevels& PlayerLevels() { return FPlayerLevels; }
    TPlayerLevelEntries& PlayerLevelEntries() { return FPlayerLevelEntries; }
    TPlayerPrizeMoneys& PlayerPrizeMoneys() { return FPlayerPrizeMoneys; }
    TRankingCategories& RankingCategories() { return FRankingCategories; }
    TRankingEntries& RankingEntries() { return FRankingEntries; }
    TRatingEntries& RatingEntries() { return FRatingEntries; }
    TRatingSections& RatingSections() { return FRatingSections; }
    TReplacements& Replacements() { return FReplacements; }
    TScoringFormats& ScoringFormats() { return FScoringFormats; }
    TSeedingRules& SeedingRules() { return FSeedingRules; }
    TSeedingRuleItems& SeedingRuleItems() { return FSeedingRuleItems; }
    TStages& Stages() { return FStages; }
    TStageEntries& StageEntries() { return FStageEntries; }
    TSubMatches& SubMatches() { return FSubMatches; }
    TTeamPlayers& TeamPlayers() { return FTeamPlayers; }
    TTournamentDays& TournamentDays() { return FTournamentDays; }
    TTournamentFiles& TournamentFiles() { return FTournamentFiles; }
    TTournamentInformations& TournamentInformations() { return FTournamentInformations; }
    TTournamentMessages& TournamentMessages() { return FTournamentMessages; }
    TTournamentSchedules& TournamentSchedules() { return FTournamentSchedules; }
    TWithdrawals& Withdrawals() { return FWithdrawals; }
    TLocationCapacities& LocationCapacities() { return FLocationCapacities; }

    // --- Standings catalogues, filled when the tournament is built; the sport set-up orders them.
    TRules Rules;
    TRuleList RuleList;
    TStats Stats;
    TStatList StatList, SwissStatList;

    // --- Derived lists (classification keeps the match lists; the player pages keep the player lists)
    TMatchList ScheduledMatches, UnscheduledMatches, FinishedMatches;
    TMatchList FilteredScheduledMatches, FilteredUnscheduledMatches, FilteredFinishedMatches;
    TPlayerList PlayersList, TeamsList;

    // --- Overviews for reports and dialogs (tournament_overview.cpp), rebuilt by each call; Clear
    // empties them, since their rows point at the records it frees.
    TEventInfoList& EventInfoList() { return FEventInfoList; }
    TEventStatistics& EventStatisticsM() { return FEventStatisticsM; }
    TEventStatistics& EventStatisticsQ() { return FEventStatisticsQ; }
    TDailyMatchDatas& DailyMatchDatas() { return FDailyMatchDatas; }
    TPlayerCheckList& PlayerCheckList() { return FPlayerCheckList; }
    // One row per event in collection order, then "Total".
    void MakeEventInfoList();
    // Per-round figures of main draws (M) and other stages (Q): durations for aType 1, else shuttles.
    void MakeEventStatistics(int aType);
    // Sorts the events, then appends the places of each event's final draw to the caller's list.
    void MakeEventWinnerList(TEventWinnerList& eventWinnerList, bool semis, bool consWinner, bool consRunnerUp);
    // Empties every team's and player's first-match rows, then lets each listed player build its own
    // (with emailOnly only players with an e-mail address).
    void MakeFirstMatchList(TPlayerList& playerList, bool setWarnedStatus, bool emailOnly);
    // Rows of the scheduled matches for each listed player the match has not told yet.
    void MakeNotWarnedList(TPlayerList& playerList);
    // The decided matches of every event's draws, in collection order.
    void MakePressOverview(TMatchList& matchList);
    // Only empties DailyMatchDatas: the reports fill it.
    void MakeDailyMatchDataList();
    // The players of the rosters of the teams placed in the draw, each once, in roster order.
    void GetTennisKidsPlayers(TDraw* draw, TPlayerList& drawPlayerList);

    // --- Updates and status counters
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { --FUpdateCount; }
    bool IsUpdating() const { return FUpdateCount > 0; }
    void UpdateStatus(int updateType, TMatch* match);
    void UpdateStatus(int updateType, TSubMatch* subMatch);
    void UpdateStatus(int updateType, TDraw* draw);
    void ResetStatus();

    // --- Classification and court availability (match_classification.cpp). A match is listed when it
    // is real and playable: finished with a winner or a score status, else scheduled with a play time,
    // else unscheduled. The filtered twins honour the location and court filters (and, when rebuilt by
    // RefilterMatchLists, the draw filter). While the classify batch is open a match is only queued.
    void ClassifyAllMatches();
    void ClassifyMatch(TMatch* match);
    // Re-classifies the matches with one sort per changed list.
    void ClassifyMatches(TMatchList& matches);
    // Rebuilds the filtered match lists from the three unfiltered ones.
    void RefilterMatchLists();
    // Fills the court counters of every time slot: available by CourtAvailability mode, used by the
    // planned matches. The planner counts the unfinished ones only; withFinished counts the finished
    // matches too, which used their court all the same (what the field usage shows).
    void CalculateCourtAvailability(const TCourtList& planCourts, TLocation* location, bool withFinished = false);
    // Counts the used courts of one slot afresh from the matches planned in it, as the calculation
    // above does for every slot; the slot's available courts stay. A planner that moves matches
    // recounts only the slots it touched. Nothing for a slot that is not the first of its date and time.
    void RecountCourtsUsed(TTournamentTime* slot, const TCourtList& planCourts);
    // The same for a caller that knows the slot's day and that the slot is the first of its date and
    // time (a planning pass keeps both), without looking them up among every slot.
    void RecountCourtsUsed(TTournamentDay* day, TTournamentTime* slot, const TCourtList& planCourts);
    // The grid of slots: X the slot of the day, Y the day; (-1, -1) for none.
    TSlotPoint DateTimeToXY(TDateTime dateTime);
    TSlotPoint DateTimeToNotBeforeXY(TDateTime dateTime);
    TSlotPoint DateTimeToNotAfterXY(TDateTime dateTime);
    TTournamentTime* DateTimeToTournamentTime(TDateTime dateTime);
    void GetNotScheduleMatches(TMatchList& matches);
    void GetMatchesPerDay(TTournamentDay* day, TMatchList& matches);
    void GetMatchesPerTime(TTournamentTime* time, TMatchList& matches);
    void GetMatchesPerEvent(TEvent* event, TMatchList& matches);
    void GetMatchesPerLocation(TLocation* location, TMatchList& matches);

    // --- Days and ages
    QString PlayingDates() const;
    int DaysPastLastDay() const;
    bool IsPlaying() const;
    void InitIsPlaying();
    // The age group of a player born on dob, by the tournament's last day (see the .cpp).
    int CalcEntryAgeGroup(TDateTime dob, int gender) const;
    // Same, with the reference date given ("now" when there are no days).
    int CalcEntryAgeGroupAt(TDateTime dob, int gender, TDateTime now) const;
    TMoney CalculateEntryFee(const TEntryList& entries) const;
    TMoney CalculateFee(const TEntryList& entries, const TPlayerEntryFormItemList& items) const;

    // --- Events. Each is fired only when assigned.
    // Persistence, a save and a delete event for every kind.
    std::function<void(TAvailability*)> FOnSaveAvailability, FOnDeleteAvailability;
    std::function<void(TClub*)> FOnSaveClub, FOnDeleteClub;
    std::function<void(TCodeViolation*)> FOnSaveCodeViolation, FOnDeleteCodeViolation;
    std::function<void(TCountry*)> FOnSaveCountry, FOnDeleteCountry;
    std::function<void(TCourt*)> FOnSaveCourt, FOnDeleteCourt;
    std::function<void(TCourtType*)> FOnSaveCourtType, FOnDeleteCourtType;
    std::function<void(TDistrict*)> FOnSaveDistrict, FOnDeleteDistrict;
    std::function<void(TDraw*)> FOnSaveDraw, FOnDeleteDraw;
    std::function<void(TDrawFormat*)> FOnSaveDrawFormat, FOnDeleteDrawFormat;
    std::function<void(TDrawFormatItem*)> FOnSaveDrawFormatItem, FOnDeleteDrawFormatItem;
    std::function<void(TEntry*)> FOnSaveEntry, FOnDeleteEntry;
    std::function<void(TEntryFormItem*)> FOnSaveEntryFormItem, FOnDeleteEntryFormItem;
    std::function<void(TEvent*)> FOnSaveEvent, FOnDeleteEvent;
    std::function<void(TEventPart*)> FOnSaveEventPart, FOnDeleteEventPart;
    std::function<void(TEventPrizeMoney*)> FOnSaveEventPrizeMoney, FOnDeleteEventPrizeMoney;
    std::function<void(TEventSchedule*)> FOnSaveEventSchedule, FOnDeleteEventSchedule;
    std::function<void(TEventScheduleBlock*)> FOnSaveEventScheduleBlock, FOnDeleteEventScheduleBlock;
    std::function<void(TEventScheduleItem*)> FOnSaveEventScheduleItem, FOnDeleteEventScheduleItem;
    std::function<void(TEventSubMatch*)> FOnSaveEventSubMatch, FOnDeleteEventSubMatch;
    std::function<void(TFixture*)> FOnSaveFixture, FOnDeleteFixture;
    std::function<void(TFixtureItem*)> FOnSaveFixtureItem, FOnDeleteFixtureItem;
    std::function<void(TFixtureTemplate*)> FOnSaveFixtureTemplate, FOnDeleteFixtureTemplate;
    std::function<void(TFixtureTemplateItem*)> FOnSaveFixtureTemplateItem, FOnDeleteFixtureTemplateItem;
    std::function<void(TIncome*)> FOnSaveIncome, FOnDeleteIncome;
    std::function<void(TLeague*)> FOnSaveLeague, FOnDeleteLeague;
    std::function<void(TLeagueScoringFormat*)> FOnSaveLeagueScoringFormat, FOnDeleteLeagueScoringFormat;
    std::function<void(TLeagueScoringFormatItem*)> FOnSaveLeagueScoringFormatItem, FOnDeleteLeagueScoringFormatItem;
    std::function<void(TLink*)> FOnSaveLink, FOnDeleteLink;
    std::function<void(TLocation*)> FOnSaveLocation, FOnDeleteLocation;
    std::function<void(TMailTemplate*)> FOnSaveMailTemplate, FOnDeleteMailTemplate;
    std::function<void(TMatch*)> FOnSaveMatch, FOnDeleteMatch;
    std::function<void(TMatchOfficial*)> FOnSaveMatchOfficial, FOnDeleteMatchOfficial;
    std::function<void(TMatchWarning*)> FOnSaveMatchWarning, FOnDeleteMatchWarning;
    std::function<void(TMessageMatch*)> FOnSaveMessageMatch, FOnDeleteMessageMatch;
    std::function<void(TNote*)> FOnSaveNote, FOnDeleteNote;
    std::function<void(TOfficial*)> FOnSaveOfficial, FOnDeleteOfficial;
    std::function<void(TOfficialFunction*)> FOnSaveOfficialFunction, FOnDeleteOfficialFunction;
    std::function<void(TOnlineEntry*)> FOnSaveOnlineEntry, FOnDeleteOnlineEntry;
    std::function<void(TOrderOfPlay*)> FOnSaveOrderOfPlay, FOnDeleteOrderOfPlay;
    std::function<void(TOrderOfPlayItem*)> FOnSaveOrderOfPlayItem, FOnDeleteOrderOfPlayItem;
    std::function<void(TParaClass*)> FOnSaveParaClass, FOnDeleteParaClass;
    std::function<void(TPayment*)> FOnSavePayment, FOnDeletePayment;
    std::function<void(TPlayer*)> FOnSavePlayer, FOnDeletePlayer;  // players (type 1)
    std::function<void(TPlayer*)> FOnSaveTeam, FOnDeleteTeam;  // teams (type 2)
    std::function<void(TPlayerEntryFormItem*)> FOnSavePlayerEntryFormItem, FOnDeletePlayerEntryFormItem;
    std::function<void(TPlayerKZR*)> FOnSavePlayerKZR, FOnDeletePlayerKZR;
    std::function<void(TPlayerLevel*)> FOnSavePlayerLevel, FOnDeletePlayerLevel;
    std::function<void(TPlayerLevelEntry*)> FOnSavePlayerLevelEntry, FOnDeletePlayerLevelEntry;
    std::function<void(TPlayerPrizeMoney*)> FOnSavePlayerPrizeMoney, FOnDeletePlayerPrizeMoney;
    std::function<void(TPlayerUTR*)> FOnSavePlayerUTR, FOnDeletePlayerUTR;
    std::function<void(TRankingCategory*)> FOnSaveRankingCategory, FOnDeleteRankingCategory;
    std::function<void(TRankingEntry*)> FOnSaveRankingEntry, FOnDeleteRankingEntry;
    std::function<void(TRatingEntry*)> FOnSaveRatingEntry, FOnDeleteRatingEntry;
    std::function<void(TRatingSection*)> FOnSaveRatingSection, FOnDeleteRatingSection;
    std::function<void(TReplacement*)> FOnSaveReplacement, FOnDeleteReplacement;
    std::function<void(TScoringFormat*)> FOnSaveScoringFormat, FOnDeleteScoringFormat;
    std::function<void(TSeedingRule*)> FOnSaveSeedingRule, FOnDeleteSeedingRule;
    std::function<void(TSeedingRuleItem*)> FOnSaveSeedingRuleItem, FOnDeleteSeedingRuleItem;
    std::function<void(TStage*)> FOnSaveStage, FOnDeleteStage;
    std::function<void(TStageEntry*)> FOnSaveEntryStage, FOnDeleteEntryStage;
    std::function<void(TSubMatch*)> FOnSaveSubMatch, FOnDeleteSubMatch;
    std::function<void(TTeamPlayer*)> FOnSaveTeamPlayer, FOnDeleteTeamPlayer;
    std::function<void(TTournamentDay*)> FOnSaveTournamentDay, FOnDeleteTournamentDay;
    std::function<void(TTournamentFile*)> FOnSaveTournamentFile, FOnDeleteTournamentFile;
    std::function<void(TTournamentInformation*)> FOnSaveTournamentInformation, FOnDeleteTournamentInformation;
    std::function<void(TTournamentMessage*)> FOnSaveTournamentMessage, FOnDeleteTournamentMessage;
    std::function<void(TTournamentSchedule*)> FOnSaveTournamentSchedule, FOnDeleteTournamentSchedule;
    std::function<void(TTournamentTime*)> FOnSaveTournamentTime, FOnDeleteTournamentTime;
    std::function<void(TWithdrawal*)> FOnSaveWithdrawal, FOnDeleteWithdrawal;
    std::function<void(TMatchList*)> FOnSaveMatchList;
    // Uploads.
    std::function<void(TMatch*)> FOnUploadMatch;
    std::function<void(TSubMatch*)> FOnUploadSubMatch;
    std::function<void(TCourt*)> FOnUploadCourt;
    std::function<void(TLocation*)> FOnUploadLocation;
    // User-interface requests.
    std::function<void(TMatch*)> FPlanEvent, FShowMatchEvent, FShowOOPMatchEvent, FOnShowMatchInDraw,
        FOnMatchProperties, FOnReplacePartner;
    std::function<void(TMatch*, TStageEntryList*, TStageEntryList*, TLinkList*)> FOnSelectEntry,
        FOnSelectConsolationEntry;
    std::function<void(TDraw*)> FOnInvalidateDraw;
    std::function<void(TEntry*)> FOnEntryProperties;
    std::function<void(TStageEntry*)> FOnStageEntryProperties;
    std::function<void(TOrderOfPlayItem*)> FOnOOPCellProperties, FOnOOPMatchProperties, FOnOOPSubMatchProperties;
    std::function<void(TDraw*, QStringList*)> FOnReadDrawTemplate;
    // Model notifications.
    std::function<void(TMatchList*)> FOnUpdateMatchList;
    std::function<void(TEvent*)> FOnEventStatusChanged;
    std::function<void()> FOnTournamentStatusChanged;
    std::function<void(int)> FOnTournamentValueChanged;
    std::function<void(TTournament*)> FOnChangeSport;
    TTournamentLogEvent FOnSaveTournamentLog;  // action group, action, log text, data
    // Transactions (nothing fires the begin event).
    std::function<void()> FOnBeginTransaction, FOnCommitTransaction;

private:
    void CountCourtsUsed(TTournamentDay* day, TTournamentTime* slot, const std::unordered_set<const TCourt*>& planned,
                         bool withFinished = false);

    TTournamentStates FState;
    bool FActive = false;
    TMessageSink* FMessageSink = &NullMessageSink();
    TLeftoverRecords FLeftoverRecords;
    QString FStandingRules;
    int FShowWomenFirst = 0;
    bool FShowPartnersAlpha = true;
    bool FBalanceHomeAway = false;
    int FNumResultsAutoPublished = 0;
    int FNumDrawsChanged = 0;
    TLocation* FLocationFilter = nullptr;
    TCourt* FCourtFilter = nullptr;
    TDraw* FDrawFilter = nullptr;
    QByteArray FLogoPicture, FQAVRegionLogo;  // picture data as stored; empty = no picture
    int FUpdateCount = 0;

    TAvailabilities FAvailabilities{this};
    TClubs FClubs{this};
    TCodeViolations FCodeViolations{this};
    TCountries FCountries{this};  // the country table (filled from the built-in table)
    TCountries FCounties{this};
    TCourts FCourts{this};
    TCourtTypes FCourtTypes{this};
    TDistricts FDistricts{this};
    TDraws FDraws{this};
    TDrawFormats FDrawFormats{this};
    TDrawFormatItems FDrawFormatItems{this};
    TEntries FEntries{this};
    TEntryFormItems FEntryFormItems{this};
    TEvents FEvents{this};
    TEventParts FEventParts{this};
    TEventPrizeMoneys FEventPrizeMoneys{this};
    TEventSchedules FEventSchedules{this};
    TEventScheduleBlocks FEventScheduleBlocks{this};
    TEventScheduleItems FEventScheduleItems{this};
    TEventSubMatches FEventSubMatches{this};
    TFixtures FFixtures{this};
    TFixtureItems FFixtureItems{this};
    TFixtureTemplates FFixtureTemplates{this};
    TFixtureTemplateItems FFixtureTemplateItems{this};
    TIncomes FIncomes{this};
    TIncomes FExpenses{this};
    TLeagues FLeagues{this};
    TLeagueScoringFormats FLeagueScoringFormats{this};
    TLeagueScoringFormatItems FLeagueScoringFormatItems{this};
    TLinks FLinks{this};
    TLocations FLocations{this};
    TMailTemplates FMailTemplates{this};
    TMatches FMatches{this};
    TMatchOfficials FMatchOfficials{this};
    TMatchWarnings FMatchWarnings{this};
    TMessageMatches FMessageMatches{this};
    TNotes FNotes{this};
    TOfficials FOfficials{this};
    TOfficialFunctions FOfficialFunctions{this};
    TOnlineEntries FOnlineEntries{this};
    TOrderOfPlays FOrderOfPlays{this};
    TOrderOfPlayItems FOrderOfPlayItems{this};
    TParaClasses FParaClasses{this};
    TPayments FPayments{this};
    TPlayers FPlayers{this};
    TPlayers FTeams{this};
    TPlayerEntryFormItems FPlayerEntryFormItems{this};
    TPlayerLevels FPlayerLevels{this};
    TPlayerLevelEntries FPlayerLevelEntries{this};
    TPlayerPrizeMoneys FPlayerPrizeMoneys{this};
    TRankingCategories FRankingCategories{this};
    TRankingEntries FRankingEntries{this};
    TRatingEntries FRatingEntries{this};
    TRatingSections FRatingSections{this};
    TReplacements FReplacements{this};
    TScoringFormats FScoringFormats{this};
    TSeedingRules FSeedingRules{this};
    TSeedingRuleItems FSeedingRuleItems{this};
    TStages FStages{this};
    TStageEntries FStageEntries{this};
    TSubMatches FSubMatches{this};
    TTeamPlayers FTeamPlayers{this};
    TTournamentDays FTournamentDays{this};
    TTournamentFiles FTournamentFiles{this};
    TTournamentInformations FTournamentInformations{this};
    TTournamentMessages FTournamentMessages{this};
    TTournamentSchedules FTournamentSchedules{this};
    TWithdrawals FWithdrawals{this};
    TLocationCapacities FLocationCapacities{this};
    TEventInfoList FEventInfoList{this};
    TEventStatistics FEventStatisticsM{this}, FEventStatisticsQ{this};
    TDailyMatchDatas FDailyMatchDatas{this};
    TPlayerCheckList FPlayerCheckList{this};
    void ClearOverviews();

    // Classification helpers (match_classification.cpp).
    void ReclassifyMatches(const std::vector<TMatch*>& matches, bool batch);
    bool PassesLocationAndCourtFilters(TMatch* match) const;

    std::unique_ptr<TClassifyBatch> FClassifyBatch;
    std::unique_ptr<TOrvaneTransaction> FTransaction;
    std::unique_ptr<TMatchSlotIndex> FMatchSlotIndex;
};

// The one tournament of the running program, set by the main window. The model itself never needs it.
extern TTournament* Tournament;

}  // namespace orvane
