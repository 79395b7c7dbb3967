// The daily schedule generation: the matches of one tournament day's schedule rows that still have to
// be played, put in the chosen match order, each planned onto the first valid slot of the day by a
// fresh scheduling engine, optionally on a free court of the row's location. All of it is one batch:
// written when the whole day is planned, rolled back when anything fails.
#pragma once

#include "model/core/tournament.h"
#include "planning/match_in_play.h"
#include "planning/plan_settings.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace orvane {

class TCourtUsePass;

struct TDailyMatch {
    TMatch* FMatch = nullptr;
    TTournamentSchedule* FTournamentSchedule = nullptr;
    int FScheduleRoundOrder = 0;  // 1-based position of the row among the day's rows
    int FTotalPriority = 0;       // sum of the day's match counts of the match's potential players
    int FHighestPriority = 0;     // the largest of them
    int FRandomValue = 0;         // 1 to 10000, drawn once
};

// The match orders of the generation: 1 top to bottom, 2 bottom to top, 3 players with several
// matches first, 4 shuffled with each draw's rounds kept in order.
class TDailyMatchList {
public:
    int FMatchOrder = 1;
    std::vector<std::unique_ptr<TDailyMatch>> Items;
    int Count() const { return static_cast<int>(Items.size()); }
    TDailyMatch* operator[](int i) const { return Items[static_cast<std::size_t>(i)].get(); }
    TDailyMatch* Add() { return Items.emplace_back(std::make_unique<TDailyMatch>()).get(); }
    // An exchange sort by the keys of FMatchOrder; any other order keeps the list as it is.
    void SortSchedule();
};

struct TPlayerMatchInfo {
    int FNumMatches = 0;
    TPlayer* FPlayer = nullptr;
};

class TPlayerMatchInfoList {
public:
    // The entry of the player, appended with a count of 0 on first sight; none for no player.
    TPlayerMatchInfo* FindPlayer(TPlayer* player);
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<std::unique_ptr<TPlayerMatchInfo>> FItems;
};

struct TDailyScheduleOptions {
    int MatchOrder = plan_setting::MultiRoundMatchOrderDefault;
    int RestTime = plan_setting::RestTimeDefault;
    int MaxMatchesPerTimeSlot = plan_setting::MaxMatchesPerTimeSlotDefault;
    bool AssignCourts = true;
    void Load(TFileSettings& settings);
    void Store(TFileSettings& settings) const;
};

class TDailySchedule {
public:
    TDailySchedule(TTournament& tournament, TTournamentDay* day) : FTournament(tournament), FDay(day) {}

    TDailyScheduleOptions Options;
    // Draws the random value of a daily match (1 to 10000); tests pin it.
    std::function<int()> FRandom;

    // The unfinished playable matches of the day's rows, but for those in play (counted in InPlay).
    void CollectDailyMatches(TDailyMatchList& list, TMatchList& candidates);
    // Plans one match onto the day; true when it ends with a time of the day. With no slot for it the
    // match stays where it was only when every rule still holds there (it then counts when that is a
    // time of the day); else it is left without a time. A match whose feeding matches have no time
    // yet is not placed.
    bool ScheduleMatchOnTime(TDailyMatch& dailyMatch);
    // Plans the whole day in one batch: every match of the day's rows comes off its time first, then
    // each is placed in list order, a match waiting for the matches before it (those that feed it,
    // and the earlier rounds of its group) after them. So a second run with nothing changed places
    // every match where the first did. Planned, Total and Waiting tell how far it came.
    void ScheduleOnTimes();
    int Planned = 0;
    int Total = 0;
    // The matches left without a time because a match before them has none.
    int Waiting = 0;
    // The matches of the day's rows that are in play (on a field, or started, and without a result):
    // neither collected nor moved; their fields stay taken at their times.
    int InPlay = 0;
    // The matches left without a time because matches in play hold them back at every slot of the
    // day still to come (their teams, or the fields they may use), by cause.
    TPlayHolds HeldByPlay;
    // The error text when not all matches were planned, else empty.
    QString ShortfallMessage() const;
    // The line on the matches in play left where they are, else empty.
    QString InPlayMessage() const;

private:
    struct TFormer {
        TDateTime PlayTime;
        TCourt* Court = nullptr;
        TLocation* Location = nullptr;
        TMatch* Mirror = nullptr;
        TDateTime MirrorPlayTime;
        TCourt* MirrorCourt = nullptr;
        TLocation* MirrorLocation = nullptr;
    };
    enum class TPlaced { OnTheDay, NotOnTheDay, Waits };
    // Tells the run's court counters that the slot of playTime changed.
    void Touch(TDateTime playTime);
    TFormer TakeOff(TMatch* match);
    // A match the engine finds no slot for gets what holds it back in heldBack (none when nothing in
    // play does).
    TPlaced Place(TDailyMatch& dailyMatch, const TFormer& former, const std::vector<TMatch*>& pending,
                  TPlayHold& heldBack);
    void SyncMirror(TMatch* match, const TFormer& former);
    // Writes the match and its mirror game when they hold anything other than before.
    void Finish(TMatch* match, const TFormer& former);
    // Puts the match back where it was when every rule still holds there, else leaves it without a
    // time; true when it is back at a time of the day.
    bool BackWhenStillValid(TDailyMatch& dailyMatch, const TFormer& former);

    TTournament& FTournament;
    TTournamentDay* FDay;
    // The court counters of the day's run, counted once and then only where a match moved.
    TCourtUsePass* FCourtUsePass = nullptr;
};

// Brings the status of every distinct event of the matches' draws up to date once.
void UpdateEventsOfMatches(const TMatchList& matches);

}  // namespace orvane
