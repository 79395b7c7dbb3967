// The tournament's plain settings: values without writer logic, each kept in one row of the tournament
// file's settings tables, with the defaults a new tournament starts from. The settings store maps them
// key by key; settings whose writer does something stay on TTournament.
#pragma once

#include "base/date_time.h"
#include "base/money.h"

#include <QString>
#include <cstdint>

namespace orvane {

struct TTournamentSettings {
    // Standings points of matches, bonus points, sets and point differences
    int PointsMatchWon = 3;
    int PointsMatchLost = 0;
    int PointsMatchDraw = 1;
    bool NoLoserPointsWalkover = false;
    int BonusPointsWon = 0;
    int BonusPointsDraw = 0;
    int BonusPointsLost = 0;
    int BonusPointsRubbersWon = 0;
    int BonusPointsRubbersDraw = 0;
    int BonusPointsRubbersLost = 0;
    int ShootoutBonus = 0;
    bool EnableBonusMatchSelection = false;
    int PointsBonusSubMatchWon = 0;
    int PointsBonusSubMatchDraw = 0;
    int PointsBonusSubMatchLost = 0;
    int PointsSetWon1 = 2;
    int PointsSetWon2 = 2;
    int PointsSetWon3 = 2;
    int PointsSetLost1 = 0;
    int PointsSetLost2 = 0;
    int PointsSetLost3 = 0;
    int PointsSetDraw = 1;
    int MatchPointsDifferenceWon1 = 0;
    int MatchPointsDifferenceWon2 = 0;
    int MatchPointsDifferenceWon3 = 0;
    int MatchPointsDifferenceWon4 = 0;
    int MatchPointsDifferenceWon5 = 0;
    int MatchPointsDifferenceWon6 = 0;
    int MatchPointsDifferenceWon7 = 0;
    int MatchPointsDifferenceWon8 = 0;
    int MatchPointsDifferenceDraw = 0;
    int MatchPointsDifferenceLost1 = 0;
    int MatchPointsDifferenceLost2 = 0;
    int MatchPointsDifferenceLost3 = 0;
    int MatchPointsDifferenceLost4 = 0;
    int MatchPointsDifferenceLost5 = 0;
    int MatchPointsDifferenceLost6 = 0;
    int MatchPointsDifferenceLost7 = 0;
    int MatchPointsDifferenceLost8 = 0;
    int SetsDifferenceWon3 = 0;
    int SetsDifferenceWon2 = 0;
    int SetsDifferenceWon1 = 0;
    int SetsDifferenceDraw = 0;
    int SetsDifferenceLost1 = 0;
    int SetsDifferenceLost2 = 0;
    int SetsDifferenceLost3 = 0;

    // Points and fees
    int PointsSubMatchWon = 2;
    int PointsSubMatchLost = 0;
    int PointsSubMatchDraw = 1;
    uint16_t PointsType = 0;
    uint16_t SubPointsType = 0;
    int FeeType = 0;
    int FeeCalculation = 0;
    TMoney Fee1 = TMoney();
    TMoney Fee2 = TMoney();
    TMoney Fee3 = TMoney();
    int JudoCalculationType = 0;
    int JudoCalculationWithDrawals = 0;
    bool AutoUploadResults = false;
    int AverageRating = 0;

    // Sport, organisation and tournament kind
    uint8_t Sport = 0;
    int Organization = 0;
    QString OrganizationName{};
    int TournamentType = 0;
    int EntryCategory = 0;
    int TournamentSeason = 0;
    int TournamentYear = 0;

    // Names and what the draws show
    int PlayerNameFormat = 0;
    int LastNameFormat = 0;
    int FirstNameFormat = 0;
    bool Show0_0 = false;
    bool ShowMatchNrsInDraws = false;
    bool ShowDurationInDraws = false;
    bool ShowRoundRobinRounds = false;
    bool ShowCourtInDraws = false;
    bool ShowLocationInDraws = false;
    bool ShowSeedsBold = false;
    bool ShowOfficials = false;
    bool ShowPlayerOrder = false;
    bool ShowReportMemberID = false;
    bool ShowByeNrs = false;

    // Scheduling limits and checks
    bool RememberMaxMatches = false;
    int MaxMatchesPerDay = 0;
    int MaxMatchesPerEventPerDay = 0;
    int EventMaxMatchesPeriod = 0;
    int MaxSinglesPerDay = 0;
    bool CheckNextMatchScheduled = false;
    int ScheduleMatchDuration = 0;
    int OOPExtra = 1;
    bool OfficialNeutrality = false;
    int CourtAvailability = 0;
    int CheckInType = 0;
    bool ShowFirstCheckIn = false;
    bool CheckNextMatchWarned = false;
    bool CheckSwapMatches = false;

    // Tournament details shown on printouts and the web site
    QString Category{};
    QString Location{};
    QString City{};
    QString Country{};
    TDateTime WeekOf = TDateTime();
    QString Logo{};
    int Region = 0;
    QString DrawBanner{};
    QString DrawNationalLogo{};
    QString TournamentWebsite{};
    int PlayerBreakTime = 30;
    TDateTime PreviousWeekDate = TDateTime();
    TDateTime PublishedUntil = TDateTime();
    int ScoreSheetInfo = 0;
    QString Website{};
    QString ReportAppTitle{};
    QString PictureDir{};

    // Rankings, ratings and levels
    bool UseDoublesLevel = true;
    bool UseMixedLevel = false;
    bool UseDoublesRating = true;
    bool UseMixedRating = false;
    bool RatingLowToHigh = false;
    bool UseDoublesRanking = true;
    bool UseMixedRanking = false;
    bool UseGenderLessRanking = false;
    bool UseJuniorRanking = false;
    bool UseJuniorDoublesRanking = false;
    bool UseSeniorRanking = false;
    bool UseSeniorDoublesRanking = false;
    bool UseSeniorMixedRanking = false;
    bool UseMixedPoints = false;

    // Team and coach limits
    bool UseBackNr = false;
    bool ShowForeignID = false;
    int PlayersPerCoach = 5;
    int MaxCoaches = 5;

    // Tournament TV display
    int MaxTVScheduledMatches = 0;
    TDateTime TVScheduledTime1 = TDateTime();
    TDateTime TVScheduledTime2 = TDateTime();
    int MaxTVFinishedMatches = 0;
    TDateTime TVFinishedTime1 = TDateTime();
    TDateTime TVFinishedTime2 = TDateTime();
    int TVDisplayDays = 0;

    // Status counters of the last update
    int StatusUpdate1 = 0;
    int StatusUpdate2 = 0;
};

}  // namespace orvane
