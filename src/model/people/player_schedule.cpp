// A player's matches, schedule conflicts, availability, break and weight class, over all its entries.
#include "base/checked_int.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/league.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/reference/date_display.h"
#include "model/venues/availability.h"
#include "model/venues/tournament_day.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Local clock time. The overloads without a time argument read it here; those that take now can be
// given a fixed time.
TDateTime PlayerScheduleNow() { return TDateTime::FromQDateTime(QDateTime::currentDateTime()); }

}  // namespace

void TPlayer::ScheduledMatches(TMatchList& matches) {
    matches.Clear();
    for (TEntry* entry : FEntries) {
        // Has to run before the loop below, which reads the entry's own ScheduledMatches list.
        entry->GetScheduledMatches();
        for (TMatch* m : entry->ScheduledMatches())
            matches.Add(m);
    }
    matches.Sort();
}

void TPlayer::MatchesToPlay(TMatchList& matches, bool includeFinished, bool includeNotScheduled) {
    matches.Clear();
    for (TEntry* entry : FEntries)
        entry->GetMatchesToPlay(matches, includeFinished, includeNotScheduled);
    matches.Sort();
}

int TPlayer::MaxMatchesToFinal() const {
    int total = 0;
    for (TEntry* entry : FEntries)
        total = CheckedAdd(total, entry->MaxMatchesToFinal());
    return total;
}

// Adds up over the entries, while MatchesOnDatePerEvent takes the largest count: entries with 2
// and 3 matches on the date give 5 here and 3 there.
int TPlayer::MatchesOnDate(TDateTime date, const TMatch* match) const {
    int total = 0;
    for (TEntry* entry : FEntries)
        total = CheckedAdd(total, entry->MatchesOnDate(match, date));
    return total;
}

int TPlayer::MatchesOnDatePerEvent(TDateTime date, const TMatch* match) const {
    int most = 0;
    for (TEntry* entry : FEntries)
        most = std::max(most, entry->MatchesOnDate(match, date));
    return most;
}

// Asks the entries in list order and stops at the first court found; null when no entry reports
// one.
TCourt* TPlayer::IsOnCourt() {
    for (TEntry* entry : FEntries)
        if (TCourt* court = entry->IsOnCourt())
            return court;
    return nullptr;
}

bool TPlayer::CheckConflicts(bool showMessage) {
    Conflicts.clear();
    TMatchList matches;
    // Finished and unscheduled matches are left out. The list is then sorted again by ascending
    // time, so that the messages follow the order of play.
    MatchesToPlay(matches, false, false);
    matches.SetMatchSort(msTime);
    matches.SetSortAscending(true);
    matches.Sort();
    bool found = false;
    for (int i = 0; i < matches.Count(); ++i) {
        // Starting after i tests each pair once and no match against itself: three matches give
        // the pairs 0-1, 0-2 and 1-2, so at most three lines of text.
        for (int j = i + 1; j < matches.Count(); ++j) {
            if (!matches[i]->Conflicts(matches[j]))
                continue;
            found = true;
            if (!Conflicts.isEmpty())
                Conflicts += QStringLiteral("\r\n");
            Conflicts += QStringLiteral("%1 has a conflicting match on %2 [%3 and %4]")
                             .arg(FLName(), DateTimeDisplayText(matches[i]->PlayTime()), matches[i]->DrawName(),
                                  matches[j]->DrawName());
        }
    }
    // Conflicts and the result are set whether or not a message is shown. Without a tournament
    // there is no sink, and the text can only be read from Conflicts.
    if (found && showMessage)
        if (TTournament* t = Tournament())
            t->MessageSink().ShowMessage(Conflicts, TMessageKind::Warning);
    return found;
}

int TPlayer::NotAvailablePercentage(bool fromToday) { return NotAvailablePercentage(fromToday, PlayerScheduleNow()); }

int TPlayer::NotAvailablePercentage(bool fromToday, TDateTime now) {
    TAwaySlotCount count;
    if (TTournament* t = Tournament())
        for (TTournamentDay* day : t->TournamentDays()) {
            // Only the date parts are compared, so today still counts however late it is.
            if (fromToday && day->Date().DatePart() < now.DatePart())
                continue;
            TAvailability* record = FAvailability.ItemByDate(day->Date());
            // The converted bits are set before AddDay gets their address. A day without a record
            // is still counted, with a null pointer in place of the bits.
            if (record)
                record->SetConvertedBits(false);
            count.AddDay(*day, {record ? &record->ConvertedBits : nullptr});
        }
    return count.Percentage();
}

int TPlayer::BreakTime() const { return BreakTime(PlayerScheduleNow()); }

// Counted as the real time elapsed in the local zone, not as the difference of the clock readings:
// across the spring clock change (01:50 to 03:05 in Amsterdam on 29 March 2026) a player has rested
// 15 minutes, not 75.
int TPlayer::BreakTime(TDateTime now) const {
    const TTournament* t = Tournament();
    const int breakMinutes = t ? t->Settings.PlayerBreakTime : 0;
    // Widened before the multiplication, so that a large break setting cannot overflow int.
    const QDateTime end = LastTimeOnCourt.ToQDateTime().addSecs(static_cast<qint64>(breakMinutes) * 60);
    const QDateTime current = now.ToQDateTime();
    if (current >= end)
        return 0;
    // Rounds down to whole minutes: with a 30 minute break from 14:00, 14:10:30 leaves 19, and the
    // last 59 seconds already give 0.
    return static_cast<int>(current.msecsTo(end) / 60000);
}

TLeague* TPlayer::CalculateJudoLeague() {
    TTournament* t = Tournament();
    if (!t)
        return nullptr;
    TLeagueList kept;
    for (TLeague* league : t->Leagues()) {
        if (league->Events().IsEmpty())
            continue;
        // Codes 4 and 5 are folded into 1 and 2, so a player with gender 1 is kept out of leagues
        // of 2 and 5 but not of 1 and 4. Other codes, on either side, exclude nothing.
        int gender = league->Gender;
        if (gender == 4)
            gender = 1;
        else if (gender == 5)
            gender = 2;
        if ((FGender == 1 && gender == 2) || (FGender == 2 && gender == 1))
            continue;
        // The first event stands for the whole league, which is why empty leagues are skipped
        // above. MaxDOB is the earliest accepted date of birth and MinDOB the latest, both
        // inclusive.
        const TEvent* first = league->Events().First();
        if (FDateOfBirth >= first->MaxDOB() && FDateOfBirth <= first->MinDOB())
            kept.Add(league);
    }
    if (kept.IsEmpty())
        return nullptr;
    kept.SortAge();
    return kept.First();
}

TEvent* TPlayer::CalculateJudoEvent(TLeague* league) const {
    if (!league)
        return nullptr;
    const double weight = CurrentWeight();
    TEvent* taken = nullptr;
    for (TEvent* event : league->Events()) {
        if (weight < event->MinWeight)
            continue;
        // A MaxWeight that is not above MinWeight sets no upper limit. Both limits are inclusive,
        // so a weight of 60 fits a class up to 60 as well as one from 60 to 66; the comparison
        // below then prefers the lower maximum, 60.
        if (event->MaxWeight > event->MinWeight && weight > event->MaxWeight)
            continue;
        if (!taken || (event->MaxWeight > 0 && event->MaxWeight < taken->MaxWeight))
            taken = event;
    }
    return taken;
}

TEvent* TPlayer::CalculateJudoEvent() {
    // Gender, date of birth and weight must all be known, as the league is chosen by the first two
    // and the event by the third.
    if (FGender == 0 || FDateOfBirth.IsZero() || CurrentWeight() == 0)
        return nullptr;
    return CalculateJudoEvent(CalculateJudoLeague());
}

// FFirstMatchRows owns the row and FFirstMatches only points to it. Each row is allocated
// separately, so the pointers stay valid when the vector grows.
TFirstMatch* TPlayer::AddFirstMatch() {
    FFirstMatchRows.push_back(std::make_unique<TFirstMatch>());
    TFirstMatch* row = FFirstMatchRows.back().get();
    FFirstMatches.Add(row);
    return row;
}

// The list of pointers is emptied before the rows are freed, so it never refers to a freed row.
void TPlayer::ClearFirstMatches() {
    FFirstMatches.Clear();
    FFirstMatchRows.clear();
}

// Adds one row per entry, except for inactive entries that have matches in a draw. Earlier rows
// are kept, so ClearFirstMatches must come first when the list is to be rebuilt.
void TPlayer::MakeFirstMatches(bool setWarnedStatus) {
    for (TEntry* entry : FEntries) {
        const bool inDraw = !entry->Matches().IsEmpty();
        if (inDraw && !entry->Active())
            continue;
        TFirstMatch* row = AddFirstMatch();
        row->Player = this;
        row->Entry = entry;
        if (!inDraw) {
            const TEvent* event = entry->Event();
            const bool noDraws = !event || event->Status() == TEventStatus::esNoDraws ||
                                 event->Status() == TEventStatus::esNoPlayersInDraw;
            // An entry on the exclude list gets fmNotInDraw even when its event has no draws;
            // fmNoDrawMade is left for the other entries of such an event.
            row->Status = !noDraws || entry->IsOnExcludeList() ? fmNotInDraw : fmNoDrawMade;
            continue;
        }
        entry->GetScheduledMatches_FirstMatch();
        TMatchList& scheduled = entry->ScheduledMatches();
        if (scheduled.IsEmpty()) {
            row->Status = fmNotScheduled;
            continue;
        }
        scheduled.Sort();
        TMatch* match = scheduled.First();
        row->Match = match;
        row->Status = fmScheduled;
        if (!setWarnedStatus)
            continue;
        // The status word keeps, per source line and player of the line's entry, that the player was told.
        int status = match->Status();
        const bool first = match->Entry1() == entry;
        const bool second = match->Entry2() == entry;
        if (first && entry->Player1() == this)
            status |= 0x10;
        if (first && entry->Player2() == this)
            status |= 0x20;
        if (second && entry->Player1() == this)
            status |= 0x40;
        if (second && entry->Player2() == this)
            status |= 0x80;
        // Saved only when a bit was added. For example, Player2 of Entry1 turns a status of 0x01
        // into 0x21; on a second run the bit is already there and nothing is saved.
        if (status != match->Status()) {
            match->SetStatus(status);
            match->Save();
        }
        match->SetPlayerWarned(this, true);
    }
}

}  // namespace orvane
