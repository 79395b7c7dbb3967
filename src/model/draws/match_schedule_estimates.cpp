// What the scheduler asks of a node before it places it: how often its players are away, how early it
// can start and who may still arrive in it; and the request to plan it.
#include "base/checked_int.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venues/availability.h"
#include "model/venues/tournament_day.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

namespace orvane {
namespace {

// Moves the time later, never earlier, and only for a match that has a time and no winner yet.
void EstimateRaise(TDateTime& aTime, const TMatch* m) {
    if (m && !m->PlayTime().IsZero() && m->PlayTime() > aTime && m->Winner() == 0)
        aTime = m->PlayTime();
}

// The players behind a link: a round robin's entries, else whoever can still win the source match.
void EstimateLinkPlayers(const TLink* link, TPlayerList& players) {
    TDraw* source = link->SourceDraw();
    if (source && source->IsRoundRobin()) {
        // Nodes without a first source are the group's lines, which hold the entries; its matches
        // would only repeat the same players.
        for (const TMatch* m : source->Matches())
            if (!m->Source1())
                m->GetEntryPlayers(players);
        return;
    }
    TMatch* match = link->SourceMatch();
    if (!match)
        return;
    if (match->Entry())
        match->GetEntryPlayers(players);
    else
        match->FindMatchPlayers(players);
}

using TLastTimeSeen = std::unordered_set<const TMatch*>;

// A zero time means no bound yet, so the first time found is always taken; after that only an
// earlier one replaces it.
void EstimateLower(TDateTime& aTime, TDateTime t) {
    if (aTime.IsZero() || t < aTime)
        aTime = t;
}

bool EstimateScheduled(const TMatch* m) { return !m->PlayTime().IsZero(); }

// Declared ahead because this function and the two helpers below call each other.
void EstimateLastTime(const TMatch* node, TDateTime& aTime, bool startRecursion, TLastTimeSeen& seen);

// A scheduled target bounds the time; an unscheduled one is followed further.
void EstimateLastTimeThrough(const TMatch* target, TDateTime& aTime, TLastTimeSeen& seen) {
    if (EstimateScheduled(target))
        EstimateLower(aTime, target->PlayTime());
    else
        EstimateLastTime(target, aTime, false, seen);
}

// The last round leads on through the links it can reach, into nodes of later stages.
void EstimateLastTimeThroughLinks(const TMatch* node, TDateTime& aTime, TLastTimeSeen& seen) {
    TDraw* draw = node->Draw();
    if (!draw)
        return;
    for (TLink* link : draw->Links()) {
        // Links this node cannot feed say nothing about when it must be finished.
        if (!node->CanReachLink(link))
            continue;
        for (TMatch* next : link->Matches()) {
            if (next->Entry() || !link->IsLaterStage(next))
                continue;
            EstimateLastTime(next, aTime, false, seen);
            if (!next->Draw() || !next->Draw()->IsRoundRobin())
                continue;
            // A line is a source of its group matches, so these are searched directly. Those still
            // to be played and already scheduled must come after the node, and the earliest one
            // sets the bound.
            for (const TMatch* m : next->Draw()->Matches())
                if ((m->Source1() == next || m->Source2() == next) && m->IsMatch() && m->IsPlayable() &&
                    m->Winner() == 0 && EstimateScheduled(m))
                    EstimateLower(aTime, m->PlayTime());
        }
    }
}

void EstimateLastTime(const TMatch* node, TDateTime& aTime, bool startRecursion, TLastTimeSeen& seen) {
    // A node's contribution does not depend on the path that reached it: once is enough.
    if (!seen.insert(node).second)
        return;
    // A winner route leads on inside the draw; links are followed only where that route ends.
    if (const TMatch* w = node->WinnerTo())
        EstimateLastTimeThrough(w, aTime, seen);
    else
        EstimateLastTimeThroughLinks(node, aTime, seen);
    const TMatch* loser = node->LoserTo();
    // The starting node looks at two loser routes: its own and that of its first source. Deeper
    // nodes look only at their own.
    if (startRecursion) {
        if (loser)
            EstimateLastTimeThrough(loser, aTime, seen);
        loser = node->Source1() ? node->Source1()->LoserTo() : nullptr;
    }
    if (!loser)
        return;
    // A first-match consolation takes no loser from a second round that cannot produce one.
    const TDraw* draw = loser->Draw();
    if (loser->IsConsolation() && draw && draw->Consolation() == 2 && loser->Source1() &&
        loser->Source1()->Source1() && node->ExpectedLoserCount() == 0)
        return;
    // Only the time of a real match is a bound; any other node is followed further even if it
    // carries a time.
    if (loser->IsMatch() && EstimateScheduled(loser))
        EstimateLower(aTime, loser->PlayTime());
    else
        EstimateLastTime(loser, aTime, false, seen);
}

}  // namespace

// Lowers aTime to the earliest scheduled match that depends on this one. A time passed in acts as
// a bound that can only get earlier; zero stays zero if nothing scheduled follows.
void TMatch::FindMatchLastTime(TDateTime& aTime, bool startRecursion) const {
    TLastTimeSeen seen;
    EstimateLastTime(this, aTime, startRecursion, seen);
}

// Adds 4 for a seed, a quarter of the away percentage and 4 for each match the busiest player may
// still have to play. A seeded entry, 40 percent away and 3 matches give 4 + 10 + 12 = 26. The
// result is also stored in SchedulePriority.
int TMatch::CalculateSchedulePriority() {
    int seedBonus = 0;
    TEntry* entry = Entry1() ? Entry1() : Entry2();
    if (entry && FDraw)
        if (const TStageEntry* se = entry->StageEntries().FindStage(FDraw->Stage()); se && se->Seed1() != 0)
            seedBonus = 4;
    int mostToFinal = 0;
    for (const TPlayer* p : {Player1(), Player2(), Player3(), Player4()})
        if (p)
            mostToFinal = std::max(mostToFinal, p->MaxMatchesToFinal());
    SchedulePriority = CheckedAdd(CheckedAdd(seedBonus, NotAvailablePercentage() / 4), CheckedMul(4, mostToFinal));
    return SchedulePriority;
}

// Gives 0 until both entries are known, since the away times of only one side would not describe
// the match.
int TMatch::NotAvailablePercentage() const {
    TTournament* t = Tournament();
    if (!t || !Entry1() || !Entry2())
        return 0;
    const std::array<TPlayer*, 4> players = {Player1(), Player2(), Player3(), Player4()};
    const double today = t->Now().DatePart();
    TAwaySlotCount count;
    for (TTournamentDay* day : t->TournamentDays()) {
        // Past days are left out; today still counts in full, because only the date parts are
        // compared.
        if (day->Date().DatePart() < today)
            continue;
        // The players' quarter-hours together, then mapped onto the day's slots once.
        TAvailability scratch(&t->Availabilities());
        scratch.SetDate(day->Date());
        ClearAvailabilityBits(scratch.AvailabilityBits);
        for (TPlayer* p : players)
            if (p)
                if (const TAvailability* a = p->Availability().ItemByDate(day->Date()))
                    MergeAvailabilityBits(scratch.AvailabilityBits, a->AvailabilityBits);
        // Has to follow the merging, as the count below reads the converted bits and not the
        // quarter-hours.
        scratch.SetConvertedBits(false);
        count.AddDay(*day, {&scratch.ConvertedBits});
    }
    return count.Percentage();
}

// Counts over the potential players, so it also works before the sides are known. That list holds
// no duplicates, so a player who could arrive by two ways counts once.
int TMatch::NumPlayersPreviouwWeek() const {
    TPlayerList players;
    GetPotentialPlayers(players);
    int count = 0;
    for (const TPlayer* p : players)
        if (p->PlaysPreviousWeek())
            ++count;
    return count;
}

// Raises aTime to the latest unfinished match this node has to wait for. Sides already known are
// skipped, and an unscheduled source is searched through its own sources. The caller's starting
// time is never lowered.
void TMatch::FindMatchFirstTime(TDateTime& aTime) const {
    const bool loserNode = IsLoser();
    for (const TMatch* s : {FSource1, FSource2}) {
        if (!s || s->Entry())
            continue;
        if (s->PlayTime().IsZero())
            s->FindMatchFirstTime(aTime);
        else
            EstimateRaise(aTime, s);
        // A loser arrives from the match its source's winner went to, so that match must be over
        // as well.
        if (loserNode)
            EstimateRaise(aTime, s->WinnerTo());
    }
    // From here on the node is a starting position filled by a link, so it waits for another draw.
    if (FSource1 || !FLink || !FLink->SourceDraw())
        return;
    // Places in a group are settled only after its matches, so the last scheduled one sets the
    // time.
    if (FLink->SourceDraw()->IsRoundRobin()) {
        if (const TMatch* last = FLink->SourceDraw()->LastScheduledMatch())
            if (last->PlayTime() > aTime)
                aTime = last->PlayTime();
        return;
    }
    if (const TMatch* source = FLink->SourceMatch()) {
        if (source->PlayTime().IsZero())
            source->FindMatchFirstTime(aTime);
        else if (source->PlayTime() > aTime)
            aTime = source->PlayTime();
    }
}

// Appends everyone who can still arrive here, going back through undecided matches and links.
// Returns false if a source is missing here or further back among undecided matches, which means
// the list may lack players.
bool TMatch::FindMatchPlayers(TPlayerList& players) const {
    bool complete = true;
    for (const TMatch* s : {FSource1, FSource2}) {
        if (!s) {
            complete = false;
            continue;
        }
        if (s->Entry()) {
            s->GetEntryPlayers(players);
        } else if (s->Link()) {
            // A link does not affect the result, even if no players could be found behind it.
            EstimateLinkPlayers(s->Link(), players);
        } else if (s->Winner() == 0 && !s->FindMatchPlayers(players)) {
            complete = false;
        }
    }
    return complete;
}

// Leaves the planning itself to the tournament's FPlanEvent; without a handler only the draw is
// invalidated. A tournament without days stops earlier with a message, so the handler is called
// only when there is at least one day.
void TMatch::Plan() {
    TTournament* t = Tournament();
    if (!t)
        return;
    if (t->TournamentDays().Count() == 0) {
        t->MessageSink().ShowMessage(QStringLiteral("This tournament does not have any days to schedule matches.\r\n"
                                                    "Please check the tournament properties."));
        return;
    }
    if (t->FPlanEvent)
        t->FPlanEvent(this);
    if (FDraw)
        FDraw->Invalidate();
}

}  // namespace orvane
