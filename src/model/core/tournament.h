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
#include "model/core/mail_template.h"
#include "model/core/note.h"
#include "model/core/orvane_transaction.h"
#include "model/core/tournament_file.h"
#include "model/core/tournament_information.h"
#include "model/draws/code_violation.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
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

namespace orvane {

enum class TTournamentState { tsClosed, tsOpen, tsLoading };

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
    bool Active() const { return FActive; }
    void SetActive(bool value) { FActive = value; }
    TMessageSink& MessageSink() const { return *FMessageSink; }
    void SetMessageSink(TMessageSink* sink) { FMessageSink = sink ? sink : &NullMessageSink(); }

    // --- Settings
    int PointsMatchWon() const { return FPointsMatchWon; }
    void SetPointsMatchWon(int value) { FPointsMatchWon = value; }
    int PointsMatchLost() const { return FPointsMatchLost; }
    void SetPointsMatchLost(int value) { FPointsMatchLost = value; }
    int PointsMatchDraw() const { return FPointsMatchDraw; }
    void SetPointsMatchDraw(int value) { FPointsMatchDraw = value; }
    bool NoLoserPointsWalkover() const { return FNoLoserPointsWalkover; }
    void SetNoLoserPointsWalkover(bool value) { FNoLoserPointsWalkover = value; }
    int BonusPointsWon() const { return FBonusPointsWon; }
    void SetBonusPointsWon(int value) { FBonusPointsWon = value; }
    int BonusPointsDraw() const { return FBonusPointsDraw; }
    void SetBonusPointsDraw(int value) { FBonusPointsDraw = value; }
    int BonusPointsLost() const { return FBonusPointsLost; }
    void SetBonusPointsLost(int value) { FBonusPointsLost = value; }
    int BonusPointsRubbersWon() const { return FBonusPointsRubbersWon; }
    void SetBonusPointsRubbersWon(int value) { FBonusPointsRubbersWon = value; }
    int BonusPointsRubbersDraw() const { return FBonusPointsRubbersDraw; }
    void SetBonusPointsRubbersDraw(int value) { FBonusPointsRubbersDraw = value; }
    int BonusPointsRubbersLost() const { return FBonusPointsRubbersLost; }
    void SetBonusPointsRubbersLost(int value) { FBonusPointsRubbersLost = value; }
    int ShootoutBonus() const { return FShootoutBonus; }
    void SetShootoutBonus(int value) { FShootoutBonus = value; }
    bool EnableBonusMatchSelection() const { return FEnableBonusMatchSelection; }
    void SetEnableBonusMatchSelection(bool value) { FEnableBonusMatchSelection = value; }
    int PointsBonusSubMatchWon() const { return FPointsBonusSubMatchWon; }
    void SetPointsBonusSubMatchWon(int value) { FPointsBonusSubMatchWon = value; }
    int PointsBonusSubMatchDraw() const { return FPointsBonusSubMatchDraw; }
    void SetPointsBonusSubMatchDraw(int value) { FPointsBonusSubMatchDraw = value; }
    int PointsBonusSubMatchLost() const { return FPointsBonusSubMatchLost; }
    void SetPointsBonusSubMatchLost(int value) { FPointsBonusSubMatchLost = value; }
    int PointsSetWon1() const { return FPointsSetWon1; }
    void SetPointsSetWon1(int value) { FPointsSetWon1 = value; }
    int PointsSetWon2() const { return FPointsSetWon2; }
    void SetPointsSetWon2(int value) { FPointsSetWon2 = value; }
    int PointsSetWon3() const { return FPointsSetWon3; }
    void SetPointsSetWon3(int value) { FPointsSetWon3 = value; }
    int PointsSetLost1() const { return FPointsSetLost1; }
    void SetPointsSetLost1(int value) { FPointsSetLost1 = value; }
    int PointsSetLost2() const { return FPointsSetLost2; }
    void SetPointsSetLost2(int value) { FPointsSetLost2 = value; }
    int PointsSetLost3() const { return FPointsSetLost3; }
    void SetPointsSetLost3(int value) { FPointsSetLost3 = value; }
    int PointsSetDraw() const { return FPointsSetDraw; }
    void SetPointsSetDraw(int value) { FPointsSetDraw = value; }
    int MatchPointsDifferenceWon1() const { return FMatchPointsDifferenceWon1; }
    void SetMatchPointsDifferenceWon1(int value) { FMatchPointsDifferenceWon1 = value; }
    int MatchPointsDifferenceWon2() const { return FMatchPointsDifferenceWon2; }
    void SetMatchPointsDifferenceWon2(int value) { FMatchPointsDifferenceWon2 = value; }
    int MatchPointsDifferenceWon3() const { return FMatchPointsDifferenceWon3; }
    void SetMatchPointsDifferenceWon3(int value) { FMatchPointsDifferenceWon3 = value; }
    int MatchPointsDifferenceWon4() const { return FMatchPointsDifferenceWon4; }
    void SetMatchPointsDifferenceWon4(int value) { FMatchPointsDifferenceWon4 = value; }
    int MatchPointsDifferenceWon5() const { return FMatchPointsDifferenceWon5; }
    void SetMatchPointsDifferenceWon5(int value) { FMatchPointsDifferenceWon5 = value; }
    int MatchPointsDifferenceWon6() const { return FMatchPointsDifferenceWon6; }
    void SetMatchPointsDifferenceWon6(int value) { FMatchPointsDifferenceWon6 = value; }
    int MatchPointsDifferenceWon7() const { return FMatchPointsDifferenceWon7; }
    void SetMatchPointsDifferenceWon7(int value) { FMatchPointsDifferenceWon7 = value; }
    int MatchPointsDifferenceWon8() const { return FMatchPointsDifferenceWon8; }
    void SetMatchPointsDifferenceWon8(int value) { FMatchPointsDifferenceWon8 = value; }
    int MatchPointsDifferenceDraw() const { return FMatchPointsDifferenceDraw; }
    void SetMatchPointsDifferenceDraw(int value) { FMatchPointsDifferenceDraw = value; }
    int MatchPointsDifferenceLost1() const { return FMatchPointsDifferenceLost1; }
    void SetMatchPointsDifferenceLost1(int value) { FMatchPointsDifferenceLost1 = value; }
    int MatchPointsDifferenceLost2() const { return FMatchPointsDifferenceLost2; }
    void SetMatchPointsDifferenceLost2(int value) { FMatchPointsDifferenceLost2 = value; }
    int MatchPointsDifferenceLost3() const { return FMatchPointsDifferenceLost3; }
    void SetMatchPointsDifferenceLost3(int value) { FMatchPointsDifferenceLost3 = value; }
    int MatchPointsDifferenceLost4() const { return FMatchPointsDifferenceLost4; }
    void SetMatchPointsDifferenceLost4(int value) { FMatchPointsDifferenceLost4 = value; }
    int MatchPointsDifferenceLost5() const { return FMatchPointsDifferenceLost5; }
    void SetMatchPointsDifferenceLost5(int value) { FMatchPointsDifferenceLost5 = value; }
    int MatchPointsDifferenceLost6() const { return FMatchPointsDifferenceLost6; }
    void SetMatchPointsDifferenceLost6(int value) { FMatchPointsDifferenceLost6 = value; }
    int MatchPointsDifferenceLost7() const { return FMatchPointsDifferenceLost7; }
    void SetMatchPointsDifferenceLost7(int value) { FMatchPointsDifferenceLost7 = value; }
    int MatchPointsDifferenceLost8() const { return FMatchPointsDifferenceLost8; }
    void SetMatchPointsDifferenceLost8(int value) { FMatchPointsDifferenceLost8 = value; }
    int SetsDifferenceWon3() const { return FSetsDifferenceWon3; }
    void SetSetsDifferenceWon3(int value) { FSetsDifferenceWon3 = value; }
    int SetsDifferenceWon2() const { return FSetsDifferenceWon2; }
    void SetSetsDifferenceWon2(int value) { FSetsDifferenceWon2 = value; }
    int SetsDifferenceWon1() const { return FSetsDifferenceWon1; }
    void SetSetsDifferenceWon1(int value) { FSetsDifferenceWon1 = value; }
    int SetsDifferenceDraw() const { return FSetsDifferenceDraw; }
    void SetSetsDifferenceDraw(int value) { FSetsDifferenceDraw = value; }
    int SetsDifferenceLost1() const { return FSetsDifferenceLost1; }
    void SetSetsDifferenceLost1(int value) { FSetsDifferenceLost1 = value; }
    int SetsDifferenceLost2() const { return FSetsDifferenceLost2; }
    void SetSetsDifferenceLost2(int value) { FSetsDifferenceLost2 = value; }
    int SetsDifferenceLost3() const { return FSetsDifferenceLost3; }
    void SetSetsDifferenceLost3(int value) { FSetsDifferenceLost3 = value; }
    int PointsSubMatchWon() const { return FPointsSubMatchWon; }
    void SetPointsSubMatchWon(int value) { FPointsSubMatchWon = value; }
    int PointsSubMatchLost() const { return FPointsSubMatchLost; }
    void SetPointsSubMatchLost(int value) { FPointsSubMatchLost = value; }
    int PointsSubMatchDraw() const { return FPointsSubMatchDraw; }
    void SetPointsSubMatchDraw(int value) { FPointsSubMatchDraw = value; }
    uint16_t PointsType() const { return FPointsType; }
    void SetPointsType(uint16_t value) { FPointsType = value; }
    uint16_t SubPointsType() const { return FSubPointsType; }
    void SetSubPointsType(uint16_t value) { FSubPointsType = value; }
    int FeeType() const { return FFeeType; }
    void SetFeeType(int value) { FFeeType = value; }
    int FeeCalculation() const { return FFeeCalculation; }
    void SetFeeCalculation(int value) { FFeeCalculation = value; }
    const TMoney& Fee1() const { return FFee1; }
    void SetFee1(const TMoney& value) { FFee1 = value; }
    const TMoney& Fee2() const { return FFee2; }
    void SetFee2(const TMoney& value) { FFee2 = value; }
    const TMoney& Fee3() const { return FFee3; }
    void SetFee3(const TMoney& value) { FFee3 = value; }
    int JudoCalculationType() const { return FJudoCalculationType; }
    void SetJudoCalculationType(int value) { FJudoCalculationType = value; }
    int JudoCalculationWithDrawals() const { return FJudoCalculationWithDrawals; }
    void SetJudoCalculationWithDrawals(int value) { FJudoCalculationWithDrawals = value; }
    bool AutoUploadResults() const { return FAutoUploadResults; }
    void SetAutoUploadResults(bool value) { FAutoUploadResults = value; }
    int AverageRating() const { return FAverageRating; }
    void SetAverageRating(int value) { FAverageRating = value; }
    uint8_t Sport() const { return FSport; }
    void SetSport(uint8_t value) { FSport = value; }
    int Organization() const { return FOrganization; }
    void SetOrganization(int value) { FOrganization = value; }
    const QString& OrganizationName() const { return FOrganizationName; }
    void SetOrganizationName(const QString& value) { FOrganizationName = value; }
    int TournamentType() const { return FTournamentType; }
    void SetTournamentType(int value) { FTournamentType = value; }
    int EntryCategory() const { return FEntryCategory; }
    void SetEntryCategory(int value) { FEntryCategory = value; }
    int TournamentSeason() const { return FTournamentSeason; }
    void SetTournamentSeason(int value) { FTournamentSeason = value; }
    int TournamentYear() const { return FTournamentYear; }
    void SetTournamentYear(int value) { FTournamentYear = value; }
    int PlayerNameFormat() const { return FPlayerNameFormat; }
    void SetPlayerNameFormat(int value) { FPlayerNameFormat = value; }
    int LastNameFormat() const { return FLastNameFormat; }
    void SetLastNameFormat(int value) { FLastNameFormat = value; }
    int FirstNameFormat() const { return FFirstNameFormat; }
    void SetFirstNameFormat(int value) { FFirstNameFormat = value; }
    bool Show0_0() const { return FShow0_0; }
    void SetShow0_0(bool value) { FShow0_0 = value; }
    bool ShowMatchNrsInDraws() const { return FShowMatchNrsInDraws; }
    void SetShowMatchNrsInDraws(bool value) { FShowMatchNrsInDraws = value; }
    bool ShowDurationInDraws() const { return FShowDurationInDraws; }
    void SetShowDurationInDraws(bool value) { FShowDurationInDraws = value; }
    bool ShowRoundRobinRounds() const { return FShowRoundRobinRounds; }
    void SetShowRoundRobinRounds(bool value) { FShowRoundRobinRounds = value; }
    bool ShowCourtInDraws() const { return FShowCourtInDraws; }
    void SetShowCourtInDraws(bool value) { FShowCourtInDraws = value; }
    bool ShowLocationInDraws() const { return FShowLocationInDraws; }
    void SetShowLocationInDraws(bool value) { FShowLocationInDraws = value; }
    bool ShowSeedsBold() const { return FShowSeedsBold; }
    void SetShowSeedsBold(bool value) { FShowSeedsBold = value; }
    bool ShowOfficials() const { return FShowOfficials; }
    void SetShowOfficials(bool value) { FShowOfficials = value; }
    bool ShowPlayerOrder() const { return FShowPlayerOrder; }
    void SetShowPlayerOrder(bool value) { FShowPlayerOrder = value; }
    bool ShowReportMemberID() const { return FShowReportMemberID; }
    void SetShowReportMemberID(bool value) { FShowReportMemberID = value; }
    bool ShowByeNrs() const { return FShowByeNrs; }
    void SetShowByeNrs(bool value) { FShowByeNrs = value; }
    bool RememberMaxMatches() const { return FRememberMaxMatches; }
    void SetRememberMaxMatches(bool value) { FRememberMaxMatches = value; }
    int MaxMatchesPerDay() const { return FMaxMatchesPerDay; }
    void SetMaxMatchesPerDay(int value) { FMaxMatchesPerDay = value; }
    int MaxMatchesPerEventPerDay() const { return FMaxMatchesPerEventPerDay; }
    void SetMaxMatchesPerEventPerDay(int value) { FMaxMatchesPerEventPerDay = value; }
    int EventMaxMatchesPeriod() const { return FEventMaxMatchesPeriod; }
    void SetEventMaxMatchesPeriod(int value) { FEventMaxMatchesPeriod = value; }
    int MaxSinglesPerDay() const { return FMaxSinglesPerDay; }
    void SetMaxSinglesPerDay(int value) { FMaxSinglesPerDay = value; }
    bool CheckNextMatchScheduled() const { return FCheckNextMatchScheduled; }
    void SetCheckNextMatchScheduled(bool value) { FCheckNextMatchScheduled = value; }
    int ScheduleMatchDuration() const { return FScheduleMatchDuration; }
    void SetScheduleMatchDuration(int value) { FScheduleMatchDuration = value; }
    int OOPExtra() const { return FOOPExtra; }
    void SetOOPExtra(int value) { FOOPExtra = value; }
    bool OfficialNeutrality() const { return FOfficialNeutrality; }
    void SetOfficialNeutrality(bool value) { FOfficialNeutrality = value; }
    int CourtAvailability() const { return FCourtAvailability; }
    void SetCourtAvailability(int value) { FCourtAvailability = value; }
    int CheckInType() const { return FCheckInType; }
    void SetCheckInType(int value) { FCheckInType = value; }
    bool ShowFirstCheckIn() const { return FShowFirstCheckIn; }
    void SetShowFirstCheckIn(bool value) { FShowFirstCheckIn = value; }
    bool CheckNextMatchWarned() const { return FCheckNextMatchWarned; }
    void SetCheckNextMatchWarned(bool value) { FCheckNextMatchWarned = value; }
    bool CheckSwapMatches() const { return FCheckSwapMatches; }
    void SetCheckSwapMatches(bool value) { FCheckSwapMatches = value; }
    const QString& Category() const { return FCategory; }
    void SetCategory(const QString& value) { FCategory = value; }
    const QString& Location() const { return FLocation; }
    void SetLocation(const QString& value) { FLocation = value; }
    const QString& City() const { return FCity; }
    void SetCity(const QString& value) { FCity = value; }
    const QString& Country() const { return FCountry; }
    void SetCountry(const QString& value) { FCountry = value; }
    const TDateTime& WeekOf() const { return FWeekOf; }
    void SetWeekOf(const TDateTime& value) { FWeekOf = value; }
    const QString& Logo() const { return FLogo; }
    void SetLogo(const QString& value) { FLogo = value; }
    int Region() const { return FRegion; }
    void SetRegion(int value) { FRegion = value; }
    const QString& DrawBanner() const { return FDrawBanner; }
    void SetDrawBanner(const QString& value) { FDrawBanner = value; }
    const QString& DrawNationalLogo() const { return FDrawNationalLogo; }
    void SetDrawNationalLogo(const QString& value) { FDrawNationalLogo = value; }
    const QString& TournamentWebsite() const { return FTournamentWebsite; }
    void SetTournamentWebsite(const QString& value) { FTournamentWebsite = value; }
    int PlayerBreakTime() const { return FPlayerBreakTime; }
    void SetPlayerBreakTime(int value) { FPlayerBreakTime = value; }
    const TDateTime& PreviousWeekDate() const { return FPreviousWeekDate; }
    void SetPreviousWeekDate(const TDateTime& value) { FPreviousWeekDate = value; }
    const TDateTime& PublishedUntil() const { return FPublishedUntil; }
    void SetPublishedUntil(const TDateTime& value) { FPublishedUntil = value; }
    int ScoreSheetInfo() const { return FScoreSheetInfo; }
    void SetScoreSheetInfo(int value) { FScoreSheetInfo = value; }
    const QString& Website() const { return FWebsite; }
    void SetWebsite(const QString& value) { FWebsite = value; }
    const QString& ReportAppTitle() const { return FReportAppTitle; }
    void SetReportAppTitle(const QString& value) { FReportAppTitle = value; }
    const QString& PictureDir() const { return FPictureDir; }
    void SetPictureDir(const QString& value) { FPictureDir = value; }
    bool UseDoublesLevel() const { return FUseDoublesLevel; }
    void SetUseDoublesLevel(bool value) { FUseDoublesLevel = value; }
    bool UseMixedLevel() const { return FUseMixedLevel; }
    void SetUseMixedLevel(bool value) { FUseMixedLevel = value; }
    bool UseDoublesRating() const { return FUseDoublesRating; }
    void SetUseDoublesRating(bool value) { FUseDoublesRating = value; }
    bool UseMixedRating() const { return FUseMixedRating; }
    void SetUseMixedRating(bool value) { FUseMixedRating = value; }
    bool RatingLowToHigh() const { return FRatingLowToHigh; }
    void SetRatingLowToHigh(bool value) { FRatingLowToHigh = value; }
    bool UseDoublesRanking() const { return FUseDoublesRanking; }
    void SetUseDoublesRanking(bool value) { FUseDoublesRanking = value; }
    bool UseMixedRanking() const { return FUseMixedRanking; }
    void SetUseMixedRanking(bool value) { FUseMixedRanking = value; }
    bool UseGenderLessRanking() const { return FUseGenderLessRanking; }
    void SetUseGenderLessRanking(bool value) { FUseGenderLessRanking = value; }
    bool UseJuniorRanking() const { return FUseJuniorRanking; }
    void SetUseJuniorRanking(bool value) { FUseJuniorRanking = value; }
    bool UseJuniorDoublesRanking() const { return FUseJuniorDoublesRanking; }
    void SetUseJuniorDoublesRanking(bool value) { FUseJuniorDoublesRanking = value; }
    bool UseSeniorRanking() const { return FUseSeniorRanking; }
    void SetUseSeniorRanking(bool value) { FUseSeniorRanking = value; }
    bool UseSeniorDoublesRanking() const { return FUseSeniorDoublesRanking; }
    void SetUseSeniorDoublesRanking(bool value) { FUseSeniorDoublesRanking = value; }
    bool UseSeniorMixedRanking() const { return FUseSeniorMixedRanking; }
    void SetUseSeniorMixedRanking(bool value) { FUseSeniorMixedRanking = value; }
    bool UseMixedPoints() const { return FUseMixedPoints; }
    void SetUseMixedPoints(bool value) { FUseMixedPoints = value; }
    bool UseBackNr() const { return FUseBackNr; }
    void SetUseBackNr(bool value) { FUseBackNr = value; }
    bool ShowForeignID() const { return FShowForeignID; }
    void SetShowForeignID(bool value) { FShowForeignID = value; }
    int PlayersPerCoach() const { return FPlayersPerCoach; }
    void SetPlayersPerCoach(int value) { FPlayersPerCoach = value; }
    int MaxCoaches() const { return FMaxCoaches; }
    void SetMaxCoaches(int value) { FMaxCoaches = value; }
    int MaxTVScheduledMatches() const { return FMaxTVScheduledMatches; }
    void SetMaxTVScheduledMatches(int value) { FMaxTVScheduledMatches = value; }
    const TDateTime& TVScheduledTime1() const { return FTVScheduledTime1; }
    void SetTVScheduledTime1(const TDateTime& value) { FTVScheduledTime1 = value; }
    const TDateTime& TVScheduledTime2() const { return FTVScheduledTime2; }
    void SetTVScheduledTime2(const TDateTime& value) { FTVScheduledTime2 = value; }
    int MaxTVFinishedMatches() const { return FMaxTVFinishedMatches; }
    void SetMaxTVFinishedMatches(int value) { FMaxTVFinishedMatches = value; }
    const TDateTime& TVFinishedTime1() const { return FTVFinishedTime1; }
    void SetTVFinishedTime1(const TDateTime& value) { FTVFinishedTime1 = value; }
    const TDateTime& TVFinishedTime2() const { return FTVFinishedTime2; }
    void SetTVFinishedTime2(const TDateTime& value) { FTVFinishedTime2 = value; }
    int TVDisplayDays() const { return FTVDisplayDays; }
    void SetTVDisplayDays(int value) { FTVDisplayDays = value; }
    int StatusUpdate1() const { return FStatusUpdate1; }
    void SetStatusUpdate1(int value) { FStatusUpdate1 = value; }
    int StatusUpdate2() const { return FStatusUpdate2; }
    void SetStatusUpdate2(int value) { FStatusUpdate2 = value; }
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

    // --- Updates and status counters
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { --FUpdateCount; }
    bool IsUpdating() const { return FUpdateCount > 0; }
    void UpdateStatus(int updateType, TMatch* match);
    void UpdateStatus(int updateType, TSubMatch* subMatch);
    void UpdateStatus(int updateType, TDraw* draw);
    void ResetStatus();

    // --- Classification hooks. While the classify batch is open a match is only queued; the
    // classification rules of the match lists fill in the rest.
    void ClassifyMatch(TMatch* match);
    void ClassifyMatches(TMatchList& matches);
    // Rebuilds the filtered match lists from the three unfiltered ones.
    void RefilterMatchLists();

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
    std::function<void(int, int, int, const QString&)> FOnSaveTournamentLog;
    // Transactions (nothing fires the begin event).
    std::function<void()> FOnBeginTransaction, FOnCommitTransaction;

private:
    TTournamentStates FState;
    bool FActive = false;
    TMessageSink* FMessageSink = &NullMessageSink();
    int FPointsMatchWon = 3;
    int FPointsMatchLost = 0;
    int FPointsMatchDraw = 1;
    bool FNoLoserPointsWalkover = false;
    int FBonusPointsWon = 0;
    int FBonusPointsDraw = 0;
    int FBonusPointsLost = 0;
    int FBonusPointsRubbersWon = 0;
    int FBonusPointsRubbersDraw = 0;
    int FBonusPointsRubbersLost = 0;
    int FShootoutBonus = 0;
    bool FEnableBonusMatchSelection = false;
    int FPointsBonusSubMatchWon = 0;
    int FPointsBonusSubMatchDraw = 0;
    int FPointsBonusSubMatchLost = 0;
    int FPointsSetWon1 = 2;
    int FPointsSetWon2 = 2;
    int FPointsSetWon3 = 2;
    int FPointsSetLost1 = 0;
    int FPointsSetLost2 = 0;
    int FPointsSetLost3 = 0;
    int FPointsSetDraw = 1;
    int FMatchPointsDifferenceWon1 = 0;
    int FMatchPointsDifferenceWon2 = 0;
    int FMatchPointsDifferenceWon3 = 0;
    int FMatchPointsDifferenceWon4 = 0;
    int FMatchPointsDifferenceWon5 = 0;
    int FMatchPointsDifferenceWon6 = 0;
    int FMatchPointsDifferenceWon7 = 0;
    int FMatchPointsDifferenceWon8 = 0;
    int FMatchPointsDifferenceDraw = 0;
    int FMatchPointsDifferenceLost1 = 0;
    int FMatchPointsDifferenceLost2 = 0;
    int FMatchPointsDifferenceLost3 = 0;
    int FMatchPointsDifferenceLost4 = 0;
    int FMatchPointsDifferenceLost5 = 0;
    int FMatchPointsDifferenceLost6 = 0;
    int FMatchPointsDifferenceLost7 = 0;
    int FMatchPointsDifferenceLost8 = 0;
    int FSetsDifferenceWon3 = 0;
    int FSetsDifferenceWon2 = 0;
    int FSetsDifferenceWon1 = 0;
    int FSetsDifferenceDraw = 0;
    int FSetsDifferenceLost1 = 0;
    int FSetsDifferenceLost2 = 0;
    int FSetsDifferenceLost3 = 0;
    int FPointsSubMatchWon = 2;
    int FPointsSubMatchLost = 0;
    int FPointsSubMatchDraw = 1;
    uint16_t FPointsType = 0;
    uint16_t FSubPointsType = 0;
    int FFeeType = 0;
    int FFeeCalculation = 0;
    TMoney FFee1 = TMoney();
    TMoney FFee2 = TMoney();
    TMoney FFee3 = TMoney();
    int FJudoCalculationType = 0;
    int FJudoCalculationWithDrawals = 0;
    bool FAutoUploadResults = false;
    int FAverageRating = 0;
    uint8_t FSport = 0;
    int FOrganization = 0;
    QString FOrganizationName;
    int FTournamentType = 0;
    int FEntryCategory = 0;
    int FTournamentSeason = 0;
    int FTournamentYear = 0;
    int FPlayerNameFormat = 0;
    int FLastNameFormat = 0;
    int FFirstNameFormat = 0;
    bool FShow0_0 = false;
    bool FShowMatchNrsInDraws = false;
    bool FShowDurationInDraws = false;
    bool FShowRoundRobinRounds = false;
    bool FShowCourtInDraws = false;
    bool FShowLocationInDraws = false;
    bool FShowSeedsBold = false;
    bool FShowOfficials = false;
    bool FShowPlayerOrder = false;
    bool FShowReportMemberID = false;
    bool FShowByeNrs = false;
    bool FRememberMaxMatches = false;
    int FMaxMatchesPerDay = 0;
    int FMaxMatchesPerEventPerDay = 0;
    int FEventMaxMatchesPeriod = 0;
    int FMaxSinglesPerDay = 0;
    bool FCheckNextMatchScheduled = false;
    int FScheduleMatchDuration = 0;
    int FOOPExtra = 1;
    bool FOfficialNeutrality = false;
    int FCourtAvailability = 0;
    int FCheckInType = 0;
    bool FShowFirstCheckIn = false;
    bool FCheckNextMatchWarned = false;
    bool FCheckSwapMatches = false;
    QString FCategory;
    QString FLocation;
    QString FCity;
    QString FCountry;
    TDateTime FWeekOf = TDateTime();
    QString FLogo;
    int FRegion = 0;
    QString FDrawBanner;
    QString FDrawNationalLogo;
    QString FTournamentWebsite;
    int FPlayerBreakTime = 30;
    TDateTime FPreviousWeekDate = TDateTime();
    TDateTime FPublishedUntil = TDateTime();
    int FScoreSheetInfo = 0;
    QString FWebsite;
    QString FReportAppTitle;
    QString FPictureDir;
    bool FUseDoublesLevel = true;
    bool FUseMixedLevel = false;
    bool FUseDoublesRating = true;
    bool FUseMixedRating = false;
    bool FRatingLowToHigh = false;
    bool FUseDoublesRanking = true;
    bool FUseMixedRanking = false;
    bool FUseGenderLessRanking = false;
    bool FUseJuniorRanking = false;
    bool FUseJuniorDoublesRanking = false;
    bool FUseSeniorRanking = false;
    bool FUseSeniorDoublesRanking = false;
    bool FUseSeniorMixedRanking = false;
    bool FUseMixedPoints = false;
    bool FUseBackNr = false;
    bool FShowForeignID = false;
    int FPlayersPerCoach = 5;
    int FMaxCoaches = 5;
    int FMaxTVScheduledMatches = 0;
    TDateTime FTVScheduledTime1 = TDateTime();
    TDateTime FTVScheduledTime2 = TDateTime();
    int FMaxTVFinishedMatches = 0;
    TDateTime FTVFinishedTime1 = TDateTime();
    TDateTime FTVFinishedTime2 = TDateTime();
    int FTVDisplayDays = 0;
    int FStatusUpdate1 = 0;
    int FStatusUpdate2 = 0;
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
    TCountries FCountries;  // the country table (filled from the built-in table)
    TCountries FCounties;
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

    std::unique_ptr<TClassifyBatch> FClassifyBatch;
    std::unique_ptr<TOrvaneTransaction> FTransaction;
};

// The one tournament of the running program, set by the main window. The model itself never needs it.
extern TTournament* Tournament;

}  // namespace orvane
