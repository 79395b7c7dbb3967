// Events: the competitions of a tournament (men's singles, a team event ...), their collection and the
// orders of the event lists.
#pragma once

#include "model/people/record_text_index.h"

#include "base/date_time.h"
#include "base/money.h"
#include "base/score.h"
#include "model/core/record_kinds.h"
#include "model/draws/draw.h"
#include "model/sport/score_rules.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane {

class TEventSettings;

// The status of an event or a stage from its statistics (the status table of the score rules).
TEventStatus EventStatusFromDrawStats(const TDrawStats& stats);
// Adds (sign 1) or takes away (-1) the schedule, match, result and drawn-entry counts of a draw or stage.
void AddDrawStats(TDrawStats& into, const TDrawStats& from, int sign = 1);
// Results per match in percent, halves rounded to even; 0 without matches. Draws, stages and events
// all take their progress from here.
int DrawStatsProgress(const TDrawStats& stats);

// The earliest of the start times above 0; 0 when there is none.
TDateTime EarliestEventStart(const std::vector<TDateTime>& starts);

class TEvent : public TRecord {
public:
    explicit TEvent(TCollectionBase* collection) : TRecord(collection) {}
    ~TEvent() override;

    // --- Definition
    const QString& Name() const { return FName; }
    // Kept in the events' name index.
    void SetName(const QString& value);
    int Gender() const { return FGender; }
    void SetGender(int value) { FGender = value; }
    int EventType() const { return FEventType; }
    void SetEventType(int value) { FEventType = value; }
    int MinAge() const { return FMinAge; }
    void SetMinAge(int value) { FMinAge = value; }
    int MaxAge() const { return FMaxAge; }
    void SetMaxAge(int value) { FMaxAge = value; }
    const TMoney& Fee() const { return FFee; }
    void SetFee(const TMoney& value) { FFee = value; }
    int SortOrder() const { return FSortOrder; }
    void SetSortOrder(int value) { FSortOrder = value; }

    QString ForeignID;
    int TournamentID = 0;
    TPlayerLevel* MinLevel = nullptr;
    TPlayerLevel* MaxLevel = nullptr;
    int MinWeight = 0, MaxWeight = 0;
    TParaClass* ParaClass = nullptr;
    bool SeparateSeeding = false;
    bool AllowOnlineEntry = true;
    int MainDrawSize = 0, MainMaxEntries = 0, MainDrawComposition = 0;
    int QualDrawSize = 0, QualEndSize = 0, QualMaxEntries = 0, QualComposition = 0;
    int ConsolationSize = 0, MaxReserveEntries = 0, MaxOnlineEntries = 0;
    int NumRanked = 0;
    int NumMS = 0, NumWS = 0, NumMD = 0, NumWD = 0, NumXD = 0, NumS = 0, NumD = 0;
    int ScoringFormat = 0, MatchFormat = 0, TieStructure = 0, LeaguePlayFormat = 0;
    TLocation* Location = nullptr;
    int Grading = 0, SubGrading = 0, SubGrading2 = 0;
    double Points1 = 0, Points2 = 0;
    unsigned Color = 0xFFFFFF;  // white
    int Duration = 0, ContestTime = 0;
    TDateTime StartTime, StartDate, EndDate, EntryStartDate, EntryEndDate, WithdrawalDate;
    int ROQEntryRestrictions = 0;
    int LastVisibleDraw = -1, LastVisibleRoster = -1;
    int TotalMatches = 0, NumMainDrawMatches = 0, NumQualificationMatches = 0, NumConsolationMatches = 0;

    // --- Links kept in step by the writers
    TLeague* League() const { return FLeague; }
    void SetLeague(TLeague* value);
    TLeagueScoringFormat* LeagueScoringFormat() const { return FLeagueScoringFormat; }
    void SetLeagueScoringFormat(TLeagueScoringFormat* value);
    TDrawFormat* DrawFormat() const { return FDrawFormat; }
    void SetDrawFormat(TDrawFormat* value);
    TEvent* ParentEvent() const { return FParentEvent; }
    void SetParentEvent(TEvent* value);
    TTournamentInformation* TournamentInformation() const { return FTournamentInformation; }
    void SetTournamentInformation(TTournamentInformation* value);
    // The event-schedule block; moves the event between the blocks' event lists.
    TEventScheduleBlock* Block() const { return FBlock; }
    void SetBlock(TEventScheduleBlock* value);

    TEventStatus Status() const { return FEventStatus; }
    TDrawStats& DrawStats() { return FDrawStats; }
    int Progress() const { return FProgress; }
    TStageList& Stages() { return FStages; }
    const TStageList& Stages() const { return FStages; }
    TEntryList& Entries() { return FEntries; }
    const TEntryList& Entries() const { return FEntries; }
    TDrawList& Draws() { return FDraws; }
    const TDrawList& Draws() const { return FDraws; }
    TEventSubMatchList& EventSubMatches() { return FEventSubMatches; }
    TAvailabilityList& Availability() { return FAvailability; }
    TEventPrizeMoneyList& EventPrizeMoneys() { return FEventPrizeMoneys; }
    TPlayerPrizeMoneyList& PlayerPrizeMoneys() { return FPlayerPrizeMoneys; }
    TRatingSectionList& RatingSections() { return FRatingSections; }
    TEventPartList& EventParts() { return FEventParts; }
    TOnlineEntryList& OnlineEntries() { return FOnlineEntries; }
    TEventList& ChildEvents() { return FChildEvents; }

    // --- Queries
    bool IsDoubles() const { return FEventType == 2; }
    int MatchType() const;
    int MatchTypeIconIndex() const;
    // The event name, prefixed by the league name and a blank when the league is named otherwise.
    QString FullName() const;
    bool IsNrt() const;
    bool QAVBeachEvent() const { return SubGrading2 == 10001; }
    // Of the players who played a match (walkovers aside), best first: the mean event rating of the
    // first four rated ones, and the event rankings of the first eight ranked ones with each missing
    // place counted as NumRanked, over eight (0 when NumRanked is 0). event_player_averages.cpp.
    double Top4AVGRating();
    double Top8AVGRank();
    bool ShowConsolationRoster() const;
    bool ShowQualConsolationRoster() const;
    bool ShowPreQualificationRoster() const;
    // The event's draw format, or the tournament's default one.
    TDrawFormat* GetDrawFormat() const;
    bool HasDuplicateDrawNames() const;
    bool CanDelete() const { return FDraws.IsEmpty() && FEntries.IsEmpty(); }
    int NumEntries() const { return FEntries.Count(); }
    int NumChildEvents() const;
    int NumReserveTeams() const;
    int NumExcludeTeams() const;
    int NumCompleteTeams() const;
    int NumIncompleteTeams() const;
    int NumWeightChecked() const;
    // The earliest start of the event's scheduled parts; 0 when none is scheduled.
    TDateTime JudoStartTime() const;
    int NumDirectAcceptanceTeams() const { return 0; }
    // 1 too old, -1 too young (also when both), 0 fits or the date of birth is unknown.
    int CheckPlayerAge(const TPlayer* player) const;
    int CheckEuropeAge(const TPlayer* player) const;
    int CheckPlayerGender(const TPlayer* player) const;
    // 1 when the player's level for the event lies outside the event's levels, else 0.
    int CheckPlayerLevel(const TPlayer* player) const;
    // The earliest date of birth the maximum age allows (0 without a limit) and the latest the
    // minimum age allows (31 December 3000 without a limit), as whole days.
    TDateTime MaxDOB() const;
    TDateTime MinDOB() const;
    QString PropertiesLog() const;

    // --- Changes
    void Save();
    // Unlinks and deletes what hangs on the event (stages with their stage entries, sub-match
    // definitions, availability, prize money, rating sections, parts, online entries), persists the
    // deletion and frees it. Entries and draws are not deleted: while the event has any, Delete
    // refuses with a message and changes nothing (callers ask CanDelete first).
    void Delete();
    // Moves the entries and draws to another event (joining entries of the same pair) and deletes this.
    void MergeTo(TEvent* newEvent);
    // Recomputes the statistics and the status from the stages' draws; fires FOnEventStatusChanged.
    // Only the draws whose nodes changed since their last count are counted again.
    void UpdateStatus();
    // Counts every draw of every stage again.
    void CalculateStats();
    void CheckStages();
    TStage* AddStageType(int stageType);
    TStage* InsertStageTypeBefore(int stageType, TStage* otherStage);
    TStage* InsertStageTypeAfter(int stageType, TStage* otherStage);
    TStage* GetEmptyStage(int stageType);
    void CheckQAVDrawSize();
    void InitQAVDrawSize();
    // Estimates the matches of main draw, consolation and qualifying from the planned settings and
    // the complete teams, and the event's duration from them; without settings the counts become 0.
    void CalculateMatches(const TEventSettings* settings);
    // Gives every entry its range of final places over all stages and draws (event_final_positions.cpp)
    // and appends the placed entries to entryList; an entry whose matches were all walkovers or byes
    // takes no place.
    void CalculateFinalPositions(TEntryList& entryList);
    // Appends the event's lines of the TV feed fragment.
    void AsXML(QStringList& xml) const;

private:
    void SumStats(bool recountEveryDraw);
    TStage* NewStage(int stageType, const QString& name, int displayOrder);
    void RenumberAndSortStages();

    QString FName;
    int FGender = 1;
    int FEventType = 1;
    int FMinAge = 0;
    int FMaxAge = 0;
    TMoney FFee = TMoney();
    int FSortOrder = 0;
    TLeague* FLeague = nullptr;
    TLeagueScoringFormat* FLeagueScoringFormat = nullptr;
    TDrawFormat* FDrawFormat = nullptr;
    TEvent* FParentEvent = nullptr;
    TTournamentInformation* FTournamentInformation = nullptr;
    TEventScheduleBlock* FBlock = nullptr;
    TEventStatus FEventStatus = TEventStatus::esNoRoster;
    TDrawStats FDrawStats;
    int FProgress = 0;
    TStageList FStages;
    TEntryList FEntries;
    TDrawList FDraws;
    TEventSubMatchList FEventSubMatches;
    TAvailabilityList FAvailability;
    TEventPrizeMoneyList FEventPrizeMoneys;
    TPlayerPrizeMoneyList FPlayerPrizeMoneys;
    TRatingSectionList FRatingSections;
    TEventPartList FEventParts;
    TOnlineEntryList FOnlineEntries;
    TEventList FChildEvents;
};

extern template class TCollection<TEvent>;
class TEvents : public TCollection<TEvent> {
public:
    using TCollection::TCollection;
    // The events leave the name index while it still exists.
    ~TEvents() override { Clear(); }
    // The first event in collection order with that name, ignoring the case of A to Z.
    TEvent* ItemByName(const QString& name);
    TEvent* ItemByForeignID(const QString& foreignId);
    TEvent* ItemByLeagueName(const QString& leagueName, const QString& eventName);
    TEvent* FindSinglesEvent(const TEvent* event, int gender);
    // The tournament's event order (see the .cpp); reverse negates the comparison.
    void Sort(bool reverse = false);
    void MoveUp(TEvent* event);
    void MoveDown(TEvent* event);

private:
    friend class TEvent;
    TRecordTextIndex<TEvent> FByName;
};

}  // namespace orvane
