/*
 * Works on FRows, the list of one day's schedule rows, which Load rebuilds from the tournament's
 * rows. The methods that add, move or delete a row change and save the row first and then call
 * Load, so counts and order are fresh for the capacity and state methods. A day has to be selected
 * with SetDay before rows can be dropped or cleared. Clearing a day empties the matches inside a
 * TPlanningBatch and leaves the schedule rows in place.
 */
#include "planning/schedule_rows.h"

#include "planning/daily_schedule.h"
#include "planning/match_in_play.h"
#include "planning/planning_batch.h"

#include <algorithm>

namespace orvane {

void TDaySchedule::SetDay(TTournamentDay* day) {
    FDay = day;
    Load();
}

void TDaySchedule::Load() {
    FRows.Clear();
    if (!FDay)
        return;
    for (TTournamentSchedule* row : FTournament.TournamentSchedules())
        if (row->TournamentDay() == FDay) {
            // LocationCapacities and RowState read the row's counts without calling Calculate, so
            // they depend on this call.
            row->Calculate();
            FRows.Add(row);
        }
    FRows.SortDisplayOrder();
}

// Filters pair up as 1 with 2 and 3 with 4, so applying this twice gives the same filter back.
// Other values give 0, the filter DropRound uses for a row that covers the whole round.
int TDaySchedule::ComplementFilter(int filter) {
    switch (filter) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    case 4: return 3;
    default: return 0;
    }
}

// The new row is neither saved nor put into FRows here; the caller sets its sort order, saves it
// and reloads.
TTournamentSchedule* TDaySchedule::AddRow(TMatch* round, TLocation* location, int filter) {
    TTournamentSchedule* row = FTournament.TournamentSchedules().Add();
    row->SetMatch(round);
    row->SetTournamentDay(FDay);
    row->SetLocation(location);
    row->SetMatchFilter(filter);
    return row;
}

// Takes the order from the positions in FRows, so it has to run before Load sorts the list by the
// stored orders again. With orders 0, 1, 2 and a new row of order -1 inserted at position 1, the
// new row gets 1 and the two after it get 2 and 3; the first row is not saved.
void TDaySchedule::Renumber() {
    for (int i = 0; i < FRows.Count(); ++i)
        if (FRows[i]->SortOrder() != i) {
            FRows[i]->SetSortOrder(i);
            FRows[i]->Save();
        }
}

TRoundDrop TDaySchedule::DropRound(TMatch* round, TTournamentSchedule* target, TLocation* location) {
    TRoundDrop drop;
    if (!FDay || !round || !location)
        return drop;
    TTournamentScheduleList rows;
    // Searches the rows of all days, not just FRows, because a row on another day decides between
    // moving, refusing and adding a complement.
    FTournament.TournamentSchedules().Find(round, rows);
    if (rows.IsEmpty()) {
        TTournamentSchedule* row = AddRow(round, location, 0);
        // Directly after the target row, else after every row of the location.
        int at = target ? FRows.IndexOf(target) + 1 : 0;
        // A target that is not among the day's rows has index -1, which makes the position 0 and
        // sends the row to its location's end, as without a target. With rows at locations A, A,
        // B, a drop on A goes to position 2; a drop on a location without rows goes to 3, the end.
        if (!target || at <= 0) {
            at = FRows.Count();
            for (int i = FRows.Count() - 1; i >= 0; --i)
                if (FRows[i]->Location() == location) {
                    at = i + 1;
                    break;
                }
        }
        FRows.Insert(at, row);
        // No position equals -1, so Renumber is bound to give this row its place and save it, even
        // at position 0.
        row->SetSortOrder(-1);
        row->Save();
        Renumber();
        Load();
        drop.Result = TRoundDropResult::Added;
        drop.Row = row;
        return drop;
    }
    TTournamentSchedule* first = rows.First();
    // Filter 0 covers the whole round, so a second row would count its matches twice. Nothing is
    // changed in this branch; for AskMove the caller gets the row to hand to MoveRoundHere.
    if (first->MatchFilter() == 0) {
        drop.Row = first;
        if (first->TournamentDay() == FDay) {
            drop.Result = TRoundDropResult::AlreadyOnThisDay;
            drop.Message = QStringLiteral("You have already schedule this round on this day.");
        } else {
            drop.Result = TRoundDropResult::AskMove;
            drop.Message = QStringLiteral("This round is already scheduled on %1. Do you want to schedule to %2 instead?")
                               .arg(first->TournamentDay() ? first->TournamentDay()->AsString() : QString(), FDay->AsString());
        }
        return drop;
    }
    if (rows.Count() > 1) {
        drop.Result = TRoundDropResult::MoreThanOnce;
        drop.Message = QStringLiteral("This round is already on schedule more than once. Please delete one first.");
        return drop;
    }
    // Exactly one filtered row exists here, so the new one takes the other part: filter 3 there
    // gives 4 here. The target row plays no part in this case.
    TTournamentSchedule* row = AddRow(round, location, ComplementFilter(first->MatchFilter()));
    row->SetSortOrder(FRows.Count());
    row->Save();
    Load();
    drop.Result = TRoundDropResult::AddedComplement;
    drop.Row = row;
    return drop;
}

void TDaySchedule::MoveRoundHere(TTournamentSchedule* row, TLocation* location) {
    if (!row || !FDay)
        return;
    row->SetTournamentDay(FDay);
    row->SetLocation(location);
    row->SetSortOrder(FRows.Count());
    row->Save();
    Load();
}

void TDaySchedule::MoveRow(TTournamentSchedule* dragged, TTournamentSchedule* target, TLocation* location) {
    const int from = FRows.IndexOf(dragged);
    if (from < 0 || dragged == target)
        return;
    if (target) {
        // Read before the dragged row is taken out, so a row moved down lands after its target and
        // one moved up lands before it. In A B C D, dragging A onto C gives B C A D, and dragging
        // D onto B gives A D B C.
        const int to = FRows.IndexOf(target);
        if (to < 0)
            return;
        FRows.Delete(from);
        FRows.Insert(to, dragged);
    }
    dragged->SetLocation(location);
    // Saved here because Renumber skips a row whose position has not changed, and the new location
    // would then stay unwritten.
    dragged->Save();
    Renumber();
    Load();
}

void TDaySchedule::DeleteRow(TTournamentSchedule* row) {
    if (!row || FRows.IndexOf(row) < 0)
        return;
    FRows.Remove(row);
    row->Delete();
    Load();
}

std::vector<TLocationInfo> TDaySchedule::LocationCapacities() {
    std::vector<TLocationInfo> infos;
    if (!FDay)
        return infos;
    // With the fields' own availability the capacity is what their free slots of the day can take:
    // each field counts in every slot of the day it is not away for.
    const bool perField = FTournament.Settings.CourtAvailability == 1;
    const bool unlimited = FTournament.Settings.CourtAvailability == 2;
    const int dayIndex = FTournament.TournamentDays().IndexOf(FDay);
    if (perField)
        for (TCourt* c : FTournament.Courts())
            c->SetConvertedBits();
    for (TLocation* location : FTournament.Locations()) {
        TLocationInfo info;
        info.FLocation = location;
        if (unlimited) {
            info.FUnlimited = true;
        } else if (perField) {
            for (TCourt* c : location->Courts()) {
                // A set bit means the field is away in that slot. Without an entry for the day the
                // field counts as free throughout: in a day of 10 slots it adds 10, and with 3
                // bits set it adds 7.
                const TAvailabilityBytes* away =
                    dayIndex >= 0 && dayIndex < static_cast<int>(c->PlanAvailability.size())
                        ? &c->PlanAvailability[static_cast<std::size_t>(dayIndex)]
                        : nullptr;
                const int slotCount = std::min(FDay->TournamentTimes().Count(), MaxTimesPerDay);
                for (int t = 0; t < slotCount; ++t)
                    if (!away || !IsAvailabilityBitSet(*away, t))
                        ++info.FCapacity;
            }
        } else {
            for (TTournamentTime* slot : FDay->TournamentTimes())
                info.FCapacity += slot->GetLocationCapacity(location);
        }
        for (TTournamentSchedule* row : FRows)
            if (row->Location() == location)
                info.FUsedCapacity += row->NumMatches();
        infos.push_back(info);
    }
    return infos;
}

QString TDaySchedule::LocationHeaderText(const TLocationInfo& info) {
    return QStringLiteral("%1 (%2/%3)")
        .arg(info.FLocation ? info.FLocation->Name() : QString())
        .arg(info.FUsedCapacity)
        .arg(info.FUnlimited ? QStringLiteral("Unlimited") : QString::number(info.FCapacity));
}

QString TDaySchedule::OverCapacityQuestion(const TLocationInfo& info) {
    // A full location raises no question: 20 matches for a capacity of 20 give an empty text, 21
    // give the warning.
    if (info.FUnlimited || info.FUsedCapacity <= info.FCapacity)
        return QString();
    return QStringLiteral("Location %1 has more matches(%2) than capacity(%3). Not all matches will be scheduled.")
               .arg(info.FLocation ? info.FLocation->Name() : QString())
               .arg(info.FUsedCapacity)
               .arg(info.FCapacity) +
           QStringLiteral("\r\n\r\n") + QStringLiteral("Are you sure you want to continue?");
}

void TDaySchedule::MatchesToClear(bool includeFinished, TMatchList& matches) {
    FTournament.GetMatchesPerDay(FDay, matches);
    // A match in play stays where the desk put it.
    const TMatchesInPlay inPlay(FTournament);
    // Runs from the end so that deleting an entry does not shift the ones still to be checked. The
    // test for matches in play applies whether or not finished matches are included.
    for (int i = matches.Count() - 1; i >= 0; --i)
        if ((!includeFinished && matches[i]->Completed()) || inPlay.Contains(matches[i]))
            matches.Delete(i);
}

void TDaySchedule::ClearDay(bool includeFinished) {
    if (!FDay)
        return;
    TMatchList matches;
    MatchesToClear(includeFinished, matches);
    TPlanningBatch batch(FTournament);
    // Everything is guarded before Run starts, while each cell still points to its match;
    // afterwards the old link would be lost to a rollback.
    for (TMatch* m : matches) {
        batch.GuardWithMirror(m);
        for (TOrderOfPlayItem* item : m->OrderOfPlayItems())
            batch.Guard(item);
    }
    const auto clear = [](TMatch* m) {
        m->SetPlayTime(TDateTime());
        m->SetCourt(nullptr);
        m->SetLocation(nullptr);
        m->Save();
    };
    batch.Run(TMatchListType::mltPlanningMakeDraw, [&] {
        for (TMatch* m : matches) {
            clear(m);
            // The loop relies on SetMatch(nullptr) taking the cell off the match's list, which is
            // why it asks for the first one again instead of iterating over a list that shrinks.
            while (!m->OrderOfPlayItems().IsEmpty()) {
                TOrderOfPlayItem* item = m->OrderOfPlayItems().First();
                item->SetMatch(nullptr);
                item->Save();
            }
            if (TMatch* mirror = m->ReverseMatch())
                clear(mirror);
        }
    });
    // Reached only when the batch succeeded, since Run rethrows a failure. Load then recounts the
    // rows, whose matches have lost their times.
    UpdateEventsOfMatches(matches);
    Load();
}

int TDaySchedule::RoundState(TMatch* round, int& size, int& toPlay) {
    // The round is what a row of it covers: the matches of its draw with its name. A final and a 3/4
    // play-off share a round number, yet each is a round of one match.
    TMatchList matches;
    round->MatchesInSameRoundName(matches, true);
    size = matches.Count();
    toPlay = 0;
    int timed = 0;
    for (TMatch* m : matches)
        if (m->IsPlayable() && !m->Completed()) {
            ++toPlay;
            if (!m->PlayTime().IsZero())
                ++timed;
        }
    TTournamentScheduleList rows;
    FTournament.TournamentSchedules().Find(round, rows);
    if (rows.IsEmpty())
        return ssNoRow;
    int covered = 0;
    for (TTournamentSchedule* row : rows) {
        // These rows may lie on other days, which Load has not counted.
        row->Calculate();
        covered += row->NumMatches();
    }
    // Tested before coverage, and true as well for 0 and 0, so a round with nothing left to play
    // shows as all timed.
    if (toPlay == timed)
        return ssAllTimed;
    // With 6 matches to play and 2 timed, a single filtered row counting 3 gives ssPartial; a
    // complementary row with the other 3 brings the sum to 6 and gives ssCovered.
    return covered == toPlay ? ssCovered : ssPartial;
}

// Judges the row by itself: a filtered row that still has untimed matches stays ssPartial even
// when its complement is on the schedule, whereas RoundState adds both up.
int TDaySchedule::RowState(const TTournamentSchedule* row) {
    if (row->NumScheduled() == row->NumMatches())
        return ssAllTimed;
    return row->MatchFilter() != 0 ? ssPartial : ssCovered;
}

}  // namespace orvane
