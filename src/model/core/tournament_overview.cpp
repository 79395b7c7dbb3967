/*
 * Builds the tournament's derived lists: counts per event and day, statistics per round, winners,
 * first matches, decided matches and team members. The event and statistics lists are cleared and
 * rebuilt in full, so they show later changes only after the method runs again. Statistics rows
 * collect values through AddValue in slots 1 to 10, Totalise folds those into slot 0, and a
 * combined row is appended last. First matches are stored in the players themselves, while
 * winners, press matches and team members go into a list the caller passes.
 */
#include "model/core/tournament_overview.h"

#include "base/money.h"
#include "model/core/tournament.h"
#include "model/draws/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr int OverviewRounds = 10;
// Starting value of each minimum, above any value it is meant to record; a slot still holding it
// has received no positive value.
constexpr int OverviewNoMinimum = 9999;

bool OverviewIsWalkover(int scoreStatus) { return scoreStatus == 1 || scoreStatus == 6 || scoreStatus == 15; }

// Divides as double so that the fraction reaches the rounding step; a count of zero gives 0
// instead of a division by zero.
int OverviewQuotient(int sum, int count) {
    return count == 0 ? 0 : static_cast<int>(RoundHalfEven(static_cast<double>(sum) / count));
}

// Walkovers count as played but are left out of the divisor: 300 minutes over 5 played matches
// with 1 walkover gives 300 / 4 = 75. If nothing but walkovers was played, the result is 0.
double OverviewAverage(int minutes, int played, int walkovers) {
    const int counted = played - walkovers;
    return counted <= 0 ? 0.0 : static_cast<double>(minutes) / counted;
}

// The integer fields of an event row that the total row sums.
constexpr int TEventInfo::*OverviewCountFields[] = {
    &TEventInfo::FNumPlayed, &TEventInfo::FNumMatches,   &TEventInfo::FNumPlan,      &TEventInfo::FEntered,
    &TEventInfo::FNotInDraw, &TEventInfo::FNumEntries,   &TEventInfo::FMinutes,      &TEventInfo::FSets,
    &TEventInfo::FGames,     &TEventInfo::FWalkovers,    &TEventInfo::FSubMatchType, &TEventInfo::FNumSubPlayed,
    &TEventInfo::FNumSubMatches,
};

// Averages are not summed here; the caller works them out again from the summed minutes and
// counts.
void OverviewAddCounts(TEventInfo& total, const TEventInfo& row) {
    for (int TEventInfo::*field : OverviewCountFields)
        total.*field += row.*field;
    for (std::size_t d = 0; d < total.MatchesPerDay.size() && d < row.MatchesPerDay.size(); ++d)
        total.MatchesPerDay[d] += row.MatchesPerDay[d];
}

// The combined row of all rows so far: sums, the smallest positive minimum and the largest maximum.
void OverviewAppendTotal(TEventStatistics& rows) {
    if (rows.Count() == 0)
        return;
    // The source rows are collected before the total row is added to the same list, so the total
    // does not include itself.
    std::vector<TEventStatistic*> parts;
    for (TEventStatistic* row : rows)
        parts.push_back(row);
    TEventStatistic* total = rows.Add();
    total->FCaption = QStringLiteral("Total");
    for (int r = 1; r <= OverviewRounds; ++r) {
        for (const TEventStatistic* row : parts) {
            total->TotalTime[r] += row->TotalTime[r];
            total->Matches[r] += row->Matches[r];
            // A row without values in this round still holds 9999 and cannot lower the total's
            // minimum, which starts at 9999 too.
            if (row->Minimum[r] > 0 && row->Minimum[r] < total->Minimum[r])
                total->Minimum[r] = row->Minimum[r];
            total->Maximum[r] = std::max(total->Maximum[r], row->Maximum[r]);
        }
        total->Average[r] = total->Matches[r] == 0 ? 0.0 : static_cast<double>(total->TotalTime[r]) / total->Matches[r];
    }
    total->Totalise();
}

}  // namespace

// --- Rows

TEventStatistic::TEventStatistic(TCollectionBase* collection) : TRecord(collection) {
    Minimum.fill(OverviewNoMinimum);
}

// The round is used as an index unchecked, so the caller must keep it within 1 to 10. A value of 0
// counts as a match and lowers the average but is ignored for the minimum: 40, 0 and 50 give 3
// matches, average 30, minimum 40 and maximum 50. Slot 0 is out of date until Totalise runs.
void TEventStatistic::AddValue(int round, int value) {
    const auto r = static_cast<std::size_t>(round);
    Matches[r] += 1;
    TotalTime[r] += value;
    Average[r] = static_cast<double>(TotalTime[r]) / Matches[r];
    if (value > 0 && value < Minimum[r])
        Minimum[r] = value;
    if (value > Maximum[r])
        Maximum[r] = value;
}

// May run again after more values arrive, as it does after each draw: the sums restart from zero
// so no round is counted twice, while folding the same minimum and maximum in again changes
// nothing.
void TEventStatistic::Totalise() {
    Matches[0] = 0;
    TotalTime[0] = 0;
    for (std::size_t r = 1; r <= OverviewRounds; ++r) {
        Matches[0] += Matches[r];
        TotalTime[0] += TotalTime[r];
        if (Minimum[r] > 0 && Minimum[r] < Minimum[0])
            Minimum[0] = Minimum[r];
        Maximum[0] = std::max(Maximum[0], Maximum[r]);
    }
    Average[0] = Matches[0] == 0 ? 0.0 : static_cast<double>(TotalTime[0]) / Matches[0];
}

int TDailyMatchData::AvgEmpty() const { return OverviewQuotient(FEmptyTime, FNumEmpty); }
int TDailyMatchData::AvgDelay() const { return OverviewQuotient(FDelay, FNumDelay); }
int TDailyMatchData::AvgDuration() const { return OverviewQuotient(FDuration, FNumMatches); }

// Looking up a pair that is not there yet adds an empty row for it, so each day and court
// combination has one row when rows are made here. A null day or court gives null and adds
// nothing.
TDailyMatchData* TDailyMatchDatas::Find(TTournamentDay* day, TCourt* court) {
    if (!day || !court)
        return nullptr;
    for (TDailyMatchData* d : *this)
        if (d->FTournamentDay == day && d->FCourt == court)
            return d;
    TDailyMatchData* d = Add();
    d->FTournamentDay = day;
    d->FCourt = court;
    return d;
}

// --- The overviews of the tournament

void TTournament::ClearOverviews() {
    FEventInfoList.Clear();
    FEventStatisticsM.Clear();
    FEventStatisticsQ.Clear();
    FDailyMatchDatas.Clear();
    FPlayerCheckList.Clear();
}

void TTournament::MakeEventInfoList() {
    FEventInfoList.Clear();
    const std::size_t days = static_cast<std::size_t>(FTournamentDays.Count());
    std::vector<TEventInfo*> rows;
    for (TEvent* event : FEvents) {
        TEventInfo* row = FEventInfoList.Add();
        rows.push_back(row);
        row->FEvent = event;
        row->FEventName = event->FullName();
        for (const TEntry* entry : event->Entries()) {
            ++row->FNumEntries;
            if (entry->Matches().IsEmpty())
                ++row->FNotInDraw;
            else
                ++row->FEntered;
        }
        // One slot per tournament day, then one for open matches without a day, then the sum. With
        // 3 days, slots 0 to 2 are the days, 3 holds the matches without a day and 4 the sum.
        row->MatchesPerDay.assign(days + 2, 0);
        for (const TDraw* draw : event->Draws())
            for (TMatch* m : draw->Matches()) {
                if (!m->IsMatch())
                    continue;
                const bool playable = m->IsPlayable();
                const bool completed = m->Completed();
                if (playable) {
                    ++row->FNumMatches;
                    if (completed) {
                        ++row->FNumPlayed;
                        if (OverviewIsWalkover(m->ScoreStatus()))
                            ++row->FWalkovers;
                        row->FSets += m->SetCount();
                        row->FGames += m->GamesFor() + m->GamesAgainst();
                        row->FMinutes += m->Duration();
                    } else if (m->PlayTime() == TDateTime()) {
                        // Counts matches still to be scheduled: playable, not completed and with a
                        // play time equal to a default TDateTime.
                        ++row->FNumPlan;
                    }
                }
                // A match on a tournament day counts there even if it is not playable. Off those
                // days it counts only while playable and open, so a completed match without a
                // matching day appears in no slot.
                if (TTournamentDay* day = FTournamentDays.ItemByDate(m->PlayTime()))
                    ++row->MatchesPerDay[static_cast<std::size_t>(day->Index())];
                else if (playable && !completed)
                    ++row->MatchesPerDay[days];
            }
        int sum = 0;
        // The bound stops before the last slot, which receives the sum itself.
        for (std::size_t d = 0; d + 1 < row->MatchesPerDay.size(); ++d)
            sum += row->MatchesPerDay[d];
        row->MatchesPerDay.back() = sum;
        row->FAvgMinutes = OverviewAverage(row->FMinutes, row->FNumPlayed, row->FWalkovers);
    }
    // This row is added even when there are no events. It is not in rows, so it is not summed into
    // itself.
    TEventInfo* total = FEventInfoList.Add();
    total->FEventName = QStringLiteral("Total");
    total->MatchesPerDay.assign(days + 2, 0);
    for (const TEventInfo* row : rows)
        OverviewAddCounts(*total, *row);
    // Dividing the sums weighs events by their matches: 100 minutes over 1 match and 60 over 3
    // give 160 / 4 = 40, not the mean of 100 and 20.
    total->FAvgMinutes = OverviewAverage(total->FMinutes, total->FNumPlayed, total->FWalkovers);
}

void TTournament::MakeEventStatistics(int aType) {
    FEventStatisticsM.Clear();
    FEventStatisticsQ.Clear();
    for (TEvent* event : FEvents) {
        TEventStatistic* q = FEventStatisticsQ.Add();
        q->FCaption = event->FullName() + QStringLiteral(" - ") + QStringLiteral("Qualification");
        TEventStatistic* main = FEventStatisticsM.Add();
        main->FCaption = event->FullName();
        bool hasMain = false, hasOther = false;
        for (const TDraw* draw : event->Draws()) {
            // Draws of another stage type, and draws without a stage, go to the qualification row.
            const bool isMain = draw->Stage() && draw->Stage()->StageType() == stMainDraw;
            (isMain ? hasMain : hasOther) = true;
            TEventStatistic* row = isMain ? main : q;
            for (TMatch* m : draw->Matches()) {
                // Only decided matches with score status 0 are measured, so walkovers and other
                // special results do not distort the figures.
                if (!m->IsMatch() || !m->IsPlayable() || m->Winner() == 0 || m->ScoreStatus() != 0)
                    continue;
                // Rounds are numbered by distance to the final where that is known; a result of 0
                // falls back to the match's own round number.
                int round = m->MaxRoundsToFinal(true, false, false);
                if (round == 0)
                    round = m->RoundNr();
                // Protects the arrays in AddValue and keeps slot 0 free for the totals.
                if (round < 1 || round > OverviewRounds)
                    continue;
                row->AddValue(round, aType == 1 ? m->Duration() : m->Shuttles());
            }
            row->Totalise();
        }
        // Both rows were added up front, so the one without a draw of its kind is dropped before
        // the totals are built. A row whose draws have no counted match stays, with zeros.
        if (!hasOther)
            FEventStatisticsQ.Remove(q);
        if (!hasMain)
            FEventStatisticsM.Remove(main);
    }
    OverviewAppendTotal(FEventStatisticsM);
    OverviewAppendTotal(FEventStatisticsQ);
}

void TTournament::MakeEventWinnerList(TEventWinnerList& eventWinnerList, bool semis, bool consWinner,
                                      bool consRunnerUp) {
    // This reorders the tournament's own event list, not a copy, so the new order remains after
    // the call.
    FEvents.Sort(Settings.Sport != spJudo);
    TEntryList entries;
    auto append = [&](TEvent* event, TDraw* draw, int position, bool skipNone) {
        draw->WinnerByPos(entries, position);
        for (TEntry* entry : entries) {
            // With skipNone false a null entry still produces a row, so readers of the list must
            // expect FEntry to be null.
            if (skipNone && !entry)
                continue;
            TEventWinner* w = eventWinnerList.Add();
            w->FEvent = event;
            w->FEntry = entry;
            w->FDraw = draw;
            w->FPosition = position;
        }
    };
    for (TEvent* event : FEvents)
        for (TDraw* draw : event->Draws()) {
            // Only a ready draw at position 1 of the event's last stage yields winners. The stage
            // is tested first so that a draw without one cannot equal a missing last stage.
            if (!draw->Stage() || draw->Stage() != event->Stages().LastStage(true) || !draw->Ready() ||
                draw->Position() != 1)
                continue;
            for (int position = 1; position <= (semis ? 4 : 2); ++position)
                append(event, draw, position, true);
            // Negative positions ask for the consolation places: -1 for the winner and -2 for the
            // runner-up.
            if (draw->Consolation() != 0) {
                if (consWinner)
                    append(event, draw, -1, true);
                if (consRunnerUp)
                    append(event, draw, -2, false);
            }
        }
}

void TTournament::MakeFirstMatchList(TPlayerList& playerList, bool setWarnedStatus, bool emailOnly) {
    // All teams and players are cleared, not just those in playerList, so no rows from an earlier
    // call remain on players left out this time.
    for (TPlayer* team : FTeams)
        team->ClearFirstMatches();
    for (TPlayer* player : FPlayers)
        player->ClearFirstMatches();
    for (TPlayer* player : playerList) {
        // An address made up of spaces counts as missing.
        if (emailOnly && player->Email.trimmed().isEmpty())
            continue;
        player->MakeFirstMatches(setWarnedStatus);
    }
}

void TTournament::MakeNotWarnedList(TPlayerList& playerList) {
    for (TPlayer* player : FPlayers)
        player->ClearFirstMatches();
    for (TMatch* match : ScheduledMatches) {
        for (int place = 1; place <= 4; ++place) {
            // Places 1 and 2 are the two players of the first entry, 3 and 4 those of the second:
            // place 3 is odd and above 2, so it is Player1 of Entry2. A missing entry or partner
            // gives null and is skipped below.
            TEntry* entry = place <= 2 ? match->Entry1() : match->Entry2();
            TPlayer* player = !entry ? nullptr : place % 2 == 1 ? entry->Player1() : entry->Player2();
            if (!player || !playerList.Contains(player) || match->IsPlayerWarned(player))
                continue;
            // A player gets one row for each scheduled match without a warning, so several rows
            // are possible.
            TFirstMatch* row = player->AddFirstMatch();
            row->Match = match;
            row->Player = player;
            row->Entry = entry;
            row->Status = fmScheduled;
        }
    }
}

void TTournament::MakePressOverview(TMatchList& matchList) {
    matchList.Clear();
    for (TEvent* event : FEvents)
        for (const TDraw* draw : event->Draws())
            for (TMatch* m : draw->Matches())
                if (m->IsMatch() && m->Winner() != 0)
                    matchList.Add(m);
}

void TTournament::MakeDailyMatchDataList() { FDailyMatchDatas.Clear(); }

void TTournament::GetTennisKidsPlayers(TDraw* draw, TPlayerList& drawPlayerList) {
    std::vector<TPlayer*> teams;
    if (draw)
        for (TPlayer* team : FTeams)
            if (team->DrawID == draw->ID())
                teams.push_back(team);
    // Emptied even when draw is null, so the caller gets an empty list instead of old players.
    drawPlayerList.Clear();
    for (TPlayer* team : teams)
        for (TTeamPlayer* member : team->TeamPlayers()) {
            TPlayer* p = member->Player();
            // Someone who belongs to several teams of the draw is listed once.
            if (p && !drawPlayerList.Contains(p))
                drawPlayerList.Add(p);
        }
}

}  // namespace orvane
