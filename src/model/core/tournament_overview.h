// The rows of the tournament's overviews for reports and dialogs: per-event counts with a per-day
// breakdown, per-round duration statistics, event winners, player checks and daily court figures.
// None of these records is ever saved; the tournament rebuilds them on request (tournament_overview.cpp).
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>

#include <array>
#include <vector>

namespace orvane {

// One event's counts (or the total row, without event).
class TEventInfo : public TRecord {
public:
    explicit TEventInfo(TCollectionBase* collection) : TRecord(collection) {}

    int FNumPlayed = 0;     // completed matches
    int FNumMatches = 0;    // real, playable matches
    int FNumPlan = 0;       // playable matches neither completed nor given a play time
    int FEntered = 0;       // entries with at least one match
    int FNotInDraw = 0;     // entries without a match
    QString FEventName;     // the event's full name, or "Total"
    int FNumEntries = 0;
    int FMinutes = 0;       // durations of the completed matches
    int FSets = 0;
    int FGames = 0;
    int FWalkovers = 0;     // completed matches with a walkover status
    double FAvgMinutes = 0; // minutes per completed match that was not a walkover
    TEvent* FEvent = nullptr;
    int FSubMatchType = 0, FNumSubPlayed = 0, FNumSubMatches = 0;  // filled by the reports that need them
    // Element d: matches on tournament day d; element days: playable, open matches on no tournament
    // day; the last element: the sum of all others.
    std::vector<int> MatchesPerDay;
};

extern template class TCollection<TEventInfo>;
class TEventInfoList : public TCollection<TEventInfo> {
public:
    using TCollection::TCollection;
};

// Per-round figures of one row; index 1 is the final, counted back, index 0 the row's total.
class TEventStatistic : public TRecord {
public:
    explicit TEventStatistic(TCollectionBase* collection);

    QString FCaption;
    std::array<int, 11> TotalTime{};
    std::array<int, 11> Matches{};
    std::array<double, 11> Average{};
    std::array<int, 11> Maximum{};
    std::array<int, 11> Minimum{};  // the smallest positive value; 9999 while there is none

    // Counts one value v in round r (1 to 10).
    void AddValue(int round, int value);
    // Index 0 from indexes 1 to 10.
    void Totalise();
};

extern template class TCollection<TEventStatistic>;
class TEventStatistics : public TCollection<TEventStatistic> {
public:
    using TCollection::TCollection;
};

// A place of an event's final draw: 1 to 4 in the main draw, -1 and -2 the consolation's winner and
// runner-up.
class TEventWinner : public TRecord {
public:
    explicit TEventWinner(TCollectionBase* collection) : TRecord(collection) {}
    int FPosition = 0;
    TEntry* FEntry = nullptr;
    TEvent* FEvent = nullptr;
    TDraw* FDraw = nullptr;
};

extern template class TCollection<TEventWinner>;
class TEventWinnerList : public TCollection<TEventWinner> {
public:
    using TCollection::TCollection;
};

// A player with a remark, for the reports that check players; the model never fills the list.
class TPlayerCheck : public TRecord {
public:
    explicit TPlayerCheck(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* FPlayer = nullptr;
    QString FComment;
};

extern template class TCollection<TPlayerCheck>;
class TPlayerCheckList : public TCollection<TPlayerCheck> {
public:
    using TCollection::TCollection;
};

// The figures of one court on one tournament day, filled by the reports that need them.
class TDailyMatchData : public TRecord {
public:
    explicit TDailyMatchData(TCollectionBase* collection) : TRecord(collection) {}
    TTournamentDay* FTournamentDay = nullptr;
    TDateTime FStartTime, FEndTime;
    TCourt* FCourt = nullptr;
    int FEmptyTime = 0, FDuration = 0, FDelay = 0, FNumMatches = 0, FNumDelay = 0, FNumEmpty = 0;
    // The quotients rounded to the nearest integer (halves to even); 0 for a divisor of 0.
    int AvgEmpty() const;
    int AvgDelay() const;
    int AvgDuration() const;
};

extern template class TCollection<TDailyMatchData>;
class TDailyMatchDatas : public TCollection<TDailyMatchData> {
public:
    using TCollection::TCollection;
    // None when the day or the court is none; else the first record of both, appended when missing.
    TDailyMatchData* Find(TTournamentDay* day, TCourt* court);
};

}  // namespace orvane
