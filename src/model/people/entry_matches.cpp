// What an entry asks about its matches: the matches still to play from its draw positions, its
// scheduled matches, whether it is still active or on court, its places in a stage, and how much of the
// tournament its players are not available.
#include "model/core/tournament.h"

#include <cmath>

namespace orvane {

namespace {

// False without a draw, so callers may use the draw freely once this has returned true.
bool InRoundRobin(const TMatch* position) { return position->Draw() && position->Draw()->IsRoundRobin(); }

// The group matches of a round-robin line: every real match of the draw fed by it.
void GroupMatchesOf(const TMatch* position, std::vector<TMatch*>& matches) {
    if (!InRoundRobin(position))
        return;
    for (TMatch* m : position->Draw()->Matches())
        if ((m->Source1() == position || m->Source2() == position) && m->IsMatch())
            matches.push_back(m);
}

bool Scheduled(const TMatch* m) { return !m->PlayTime().IsZero(); }

}  // namespace

// Adds to the caller's list without clearing it and skips matches already there, so several
// positions can be collected into one list. For a round-robin position includeNotScheduled plays
// no part: playable group matches are taken with or without a play time.
void TEntry::CollectMatchesToPlay(TMatch* position, TMatchList& matches, bool includeFinished,
                                  bool includeNotScheduled) {
    if (!position)
        return;
    if (InRoundRobin(position)) {
        std::vector<TMatch*> group;
        GroupMatchesOf(position, group);
        for (TMatch* m : group)
            if (m->IsPlayable() && (includeFinished || !m->Completed()) && !matches.Contains(m))
                matches.Add(m);
        return;
    }
    // The same walk as the draw's own (winner path, and the loser path while the loser's place is open or
    // holds this entry), so that a team that has won its quarter-final stays held to the match for third
    // place while its semi-final is open.
    TMatchList following;
    position->GetFollowingMatches(this, following, includeFinished);
    for (int i = 0; i < following.Count(); ++i) {
        TMatch* m = following[i];
        if (!m->IsMatch() || (m->Winner() != 0 && !includeFinished))
            continue;
        // The first match of the walk is taken even without a play time; later ones need a time or
        // includeNotScheduled. The index counts the walk and not the matches added, so when the
        // first one was skipped above, the second does not take over its privilege.
        if ((i == 0 || Scheduled(m) || includeNotScheduled) && !matches.Contains(m))
            matches.Add(m);
    }
}

// Tells whether the entry can still go through this link to another draw. A position in a draw
// that is neither elimination nor qualifying is enough by itself; otherwise the link's source
// match must be among the matches the entry still has to play.
bool TEntry::LinkLeadsOn(TLink* link) {
    if (!link)
        return false;
    for (TMatch* position : FMatches) {
        const int type = position->Draw() ? position->Draw()->DrawType() : 0;
        if (type != dtElimination && type != dtQualifyingDraw)
            return true;
        if (link->SourceMatch()) {
            TMatchList scratch;
            // Unscheduled matches are included here, since the question is whether the source
            // match can be reached and not whether it has a time.
            CollectMatchesToPlay(position, scratch, false, true);
            if (scratch.Contains(link->SourceMatch()))
                return true;
        }
    }
    return false;
}

void TEntry::GetMatchesToPlay(TMatchList& matches, bool includeFinished, bool includeNotScheduled) {
    // Walks a copy of the positions, so the loop does not depend on FMatches staying unchanged
    // during the calls.
    for (TMatch* position : std::vector<TMatch*>(FMatches.Items())) {
        CollectMatchesToPlay(position, matches, includeFinished, includeNotScheduled);
        if (!position->Draw())
            continue;
        for (TLink* link : position->Draw()->Links()) {
            if (!LinkLeadsOn(link))
                continue;
            for (TMatch* target : link->Matches()) {
                // A target that already holds an entry is no longer open to this one.
                if (target->Entry())
                    continue;
                const TStage* stage = target->Draw() ? target->Draw()->Stage() : nullptr;
                // Once the entry has its own place in the target's stage, the other open targets
                // there are no longer possible places for it.
                if (stage && IsPlacedInStage(stage))
                    continue;
                CollectMatchesToPlay(target, matches, includeFinished, includeNotScheduled);
            }
        }
    }
}

// Refills FScheduledMatches, which MatchesOnDate reads. The list can hold matches without a play
// time: group matches and the first match after a position are collected regardless.
void TEntry::GetScheduledMatches() {
    FScheduledMatches.Clear();
    GetMatchesToPlay(FScheduledMatches, false, false);
}

// Fills the same list as GetScheduledMatches, so whichever of the two ran last decides what
// MatchesOnDate counts. Here a match needs a play time and no winner, and the links to other draws
// are not followed.
void TEntry::GetScheduledMatches_FirstMatch() {
    FScheduledMatches.Clear();
    for (TMatch* position : FMatches) {
        if (InRoundRobin(position)) {
            std::vector<TMatch*> group;
            GroupMatchesOf(position, group);
            for (TMatch* m : group)
                if (Scheduled(m) && m->Winner() == 0 && !FScheduledMatches.Contains(m))
                    FScheduledMatches.Add(m);
            continue;
        }
        // When the match after this position is decided, the position adds nothing.
        if (position->WinnerTo() && position->WinnerTo()->Winner() != 0)
            continue;
        TMatchList following;
        position->GetFollowingMatches(this, following, false);
        for (TMatch* m : following)
            if (Scheduled(m) && m->Winner() == 0 && m->IsMatch() && !FScheduledMatches.Contains(m))
                FScheduledMatches.Add(m);
    }
}

int TEntry::NumMatchesPlayedExclWalkovers() {
    TMatchList matches;
    GetMatchesToPlay(matches, true, false);
    int count = 0;
    for (TMatch* m : matches) {
        const int status = m->ScoreStatus();
        // Having a winner is not enough: matches with one of these four score statuses are left
        // out of the count.
        if (m->Winner() != 0 && status != 1 && status != 4 && status != 6 && status != 15)
            ++count;
    }
    return count;
}

// Leaves the path empty without a match, without a draw and for a round robin. The path does not
// depend on the date, so a caller can compute it once and hand it to the overload below for
// several dates.
void TEntry::MatchesOnDatePath(const TMatch* match, TMatchList& path) {
    path.Clear();
    const TDraw* draw = match ? match->Draw() : nullptr;
    if (draw && !draw->IsRoundRobin()) {
        match->GetMatchesAfter(path);
        match->GetMatchesBefore(path);
    }
}

int TEntry::MatchesOnDate(const TMatch* match, TDateTime date) const {
    TMatchList path;
    MatchesOnDatePath(match, path);
    return MatchesOnDate(match, date, path);
}

// Counts the entry's matches on the day of the given date. FScheduledMatches must have been filled
// beforehand, as nothing here refreshes it.
int TEntry::MatchesOnDate(const TMatch* match, TDateTime date, const TMatchList& path) const {
    const TDraw* draw = match ? match->Draw() : nullptr;
    int count = 0;
    for (TMatch* m : FScheduledMatches) {
        if (m->PlayTime().DatePart() != date.DatePart())
            continue;
        const TDraw* other = m->Draw();
        const bool sameEventAndStage =
            draw && other && other->Event() == draw->Event() && other->Stage() == draw->Stage();
        // Within the event and stage of the given match, only matches of the same group or on the
        // path before and after it count. For a quarter-final, a scheduled match in another branch
        // of that stage is skipped. Matches of other events or stages count by their date alone.
        if (sameEventAndStage && !(draw->IsRoundRobin() ? other == draw : path.Contains(m)))
            continue;
        ++count;
    }
    return count;
}

int TEntry::MaxMatchesToFinal() const {
    int total = 0;
    for (TMatch* position : FMatches) {
        // Only the furthest place counts in a knock-out: an entry placed in round 1 that also
        // holds the round 2 place it leads to adds the rounds from round 2 on. Otherwise the same
        // rounds would be added twice.
        const bool furthest = (!position->WinnerTo() || position->WinnerTo()->Entry() != this) &&
                              (!position->LoserTo() || position->LoserTo()->Entry() != this);
        if (InRoundRobin(position) || furthest)
            total = CheckedAdd(total, position->MaxRoundsToFinal(false, false, false));
    }
    return total;
}

namespace {

// A null part matches the whole draw, whatever part the held match belongs to.
bool EntryListHoldsDrawPart(const TMatchList& matches, const TDraw* draw, const int* part) {
    for (TMatch* m : matches)
        if (m->Draw() == draw && (!part || m->MatchDrawType() == *part))
            return true;
    return false;
}

}  // namespace

// Adds one position per draw and part to the list; what the list already holds from a draw blocks
// a second one.
void TEntry::FindInDraw(TMatchList& matches) const {
    for (TMatch* position : FMatches) {
        TDraw* draw = position->Draw();
        const int type = draw ? draw->DrawType() : 0;
        if (type <= 0 || type >= 15)
            continue;
        const int part = position->MatchDrawType();
        if (type == dtRoundRobin || type == dtRoundRobinHomeAndAway || type == dtRoundRobin3Times ||
            type == dtRoundRobin4Times || type == dtRoundRobin5Times || type == dtRoundRobin6Times) {
            if (!EntryListHoldsDrawPart(matches, draw, &part))
                matches.Add(position);
            continue;
        }
        // These two types get one position for the whole draw, so the part is ignored both in the
        // check and in the search.
        const bool compassLike = type == dtCompass || type == dtMatchplay;
        if (EntryListHoldsDrawPart(matches, draw, compassLike ? nullptr : &part))
            continue;
        TMatch* best = position;
        for (TMatch* m : draw->Matches()) {
            if (m->Entry() != this)
                continue;
            const int code = m->Planning();
            const int bestCode = best->Planning();
            if (compassLike) {
                // The code is compared in two pieces: a higher hundred-thousands figure wins, then
                // a lower remainder. So 201004 beats 103002, and 201002 beats 201004.
                if (code / 100000 > bestCode / 100000 ||
                    (code / 100000 == bestCode / 100000 && code % 100000 < bestCode % 100000))
                    best = m;
            } else if (m->MatchDrawType() == part && code < bestCode) {
                best = m;
            }
        }
        matches.Add(best);
    }
}

// An entry is active while a group match of its is playable and undecided, or while the match that
// a position's winner goes to has neither a winner nor a score status. A position without such a
// next match adds nothing.
bool TEntry::Active() {
    for (TMatch* position : FMatches) {
        if (InRoundRobin(position)) {
            std::vector<TMatch*> group;
            GroupMatchesOf(position, group);
            for (TMatch* m : group)
                if (m->Winner() == 0 && m->IsPlayable())
                    return true;
        } else if (TMatch* next = position->WinnerTo()) {
            if (next->Winner() == 0 && next->ScoreStatus() == 0)
                return true;
        }
    }
    return false;
}

TCourt* TEntry::IsOnCourt() {
    for (TMatch* position : FMatches) {
        if (InRoundRobin(position)) {
            std::vector<TMatch*> group;
            GroupMatchesOf(position, group);
            // The court must point back to the match; a match whose court currently holds another
            // one does not count as on court.
            for (TMatch* m : group)
                if (m->Court() && m->Court()->Match() == m)
                    return m->Court();
        } else if (TMatch* next = position->WinnerTo()) {
            if (next->Court() && next->Court()->Match() == next)
                return next->Court();
        }
    }
    return nullptr;
}

bool TEntry::IsPlacedInStage(const TStage* stage) const {
    if (!FEvent || !stage)
        return false;
    for (TDraw* draw : FEvent->Draws()) {
        if (draw->Stage() != stage)
            continue;
        // Only places without a first source match count, so a place reached by winning inside the
        // draw does not.
        for (TMatch* m : draw->Matches())
            if (!m->Source1() && m->Entry() == this)
                return true;
    }
    return false;
}

TDrawFinalPosition* TEntry::StageFinalPosition(const TStage* stage) const {
    for (TMatch* position : FMatches) {
        TDraw* draw = position->Draw();
        if (draw && draw->Stage() == stage)
            if (TDrawFinalPosition* p = draw->DrawFinalPositionList().FindEntry(this))
                return p;
    }
    return nullptr;
}

// Stays 999 without statistics in that stage, which puts such entries last in
// SortRoundRobinRanking. With several positions in the stage the last one with statistics decides.
int TEntry::StageGroupRanking(const TStage* stage) const {
    int ranking = 999;
    for (TMatch* position : FMatches)
        if (position->Draw() && position->Draw()->Stage() == stage && position->EntryStats())
            ranking = position->EntryStats()->Ranking();
    return ranking;
}

int TEntry::NotAvailablePercentage(int maxDays) {
    TAwaySlotCount count;
    if (TTournament* t = Tournament()) {
        int dayIndex = 0;
        for (TTournamentDay* day : t->TournamentDays()) {
            // A maxDays of 0 or less takes all days. With 2, the days at index 0 and 1 are counted
            // and the third ends the loop.
            if (maxDays > 0 && dayIndex++ >= maxDays)
                break;
            TAvailability* first = FPlayer1 ? FPlayer1->Availability().ItemByDate(day->Date()) : nullptr;
            TAvailability* second = FPlayer2 ? FPlayer2->Availability().ItemByDate(day->Date()) : nullptr;
            // The bits are converted before their addresses are passed to AddDay below. A missing
            // player or a day without a record is passed as null.
            for (TAvailability* a : {first, second})
                if (a)
                    a->SetConvertedBits(false);
            count.AddDay(*day, {first ? &first->ConvertedBits : nullptr, second ? &second->ConvertedBits : nullptr});
        }
    }
    return count.Percentage();
}

}  // namespace orvane
