/*
 * Finds and judges slots for one match at a time. SetMatch gathers the players, the matches that
 * bound the match and the courts it may use; InitAvailability turns the rules into bit sets per
 * day, in which a set bit means a blocked slot. GotoFirstAvailableTime walks the grid of days and
 * slots for the first one left open, while Refusal judges the one in Selection. The tournament has
 * to be set before the match, since bounds become grid points when they are set. Matches in play
 * enter as time spans beside the slot counters.
 */
#include "planning/plan_engine.h"

#include "planning/court_use_pass.h"
#include "planning/match_in_play.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Both ends are included and clipped to the size of a bit set, so a range outside it, or one whose
// last lies below its first, sets nothing.
void SetBitsFromTo(TAvailabilityBits& bits, int first, int last) {
    for (int i = std::max(first, 0); i <= std::min(last, MaxTimesPerDay - 1); ++i)
        SetAvailabilityBit(bits, i);
}

TEvent* EventOf(const TMatch* m) { return m && m->Draw() ? m->Draw()->Event() : nullptr; }

// The earliest time for planning a node: after every match that feeds it and has a time. The estimate
// of the views (TMatch::FindMatchFirstTime) passes over a decided feeding match (which then holds its
// winner); for planning a result typed in does not move the match it came from, so decided or not, a
// feeding match bounds the node. Only a line of the draw ends the way back, or leads on through its link.
void PlanningFirstTime(const TMatch* node, TDateTime& aTime) {
    // The bound moves only to later times, so the order in which the feeding matches are visited
    // does not matter: 10:00 and 11:30 leave 11:30 either way.
    auto raise = [&aTime](const TMatch* m) {
        if (m && !m->PlayTime().IsZero() && m->PlayTime() > aTime)
            aTime = m->PlayTime();
    };
    const bool loserNode = node->IsLoser();
    for (const TMatch* s : {node->Source1(), node->Source2()}) {
        if (!s)
            continue;
        if (!s->Source1()) {
            if (s->Link())
                PlanningFirstTime(s, aTime);
            continue;
        }
        // A feeding match without a time gives no bound of its own, so the search goes on behind
        // it. A final fed by an untimed semi-final is still bounded by that semi-final's
        // quarter-final at 12:00.
        if (s->PlayTime().IsZero())
            PlanningFirstTime(s, aTime);
        else
            raise(s);
        // A loser's place is bounded by the match the winner goes on to as well, not just by the
        // match the loser comes from.
        if (loserNode)
            raise(s->WinnerTo());
    }
    const TLink* link = node->Link();
    // The link matters only for a node without feeding matches in its own draw; the others were
    // dealt with in the loop.
    if (node->Source1() || !link || !link->SourceDraw())
        return;
    if (link->SourceDraw()->IsRoundRobin()) {
        // After the group's last match, played or not.
        for (const TMatch* m : link->SourceDraw()->Matches())
            if (m->IsMatch())
                raise(m);
        return;
    }
    if (const TMatch* source = link->SourceMatch()) {
        if (source->PlayTime().IsZero())
            PlanningFirstTime(source, aTime);
        else
            raise(source);
    }
}

// Keeps the earliest time seen. Zero means no bound on either side, so a match without a time does
// not pull the bound down to nothing.
void Lower(TDateTime& aTime, TDateTime t) {
    if (!t.IsZero() && (aTime.IsZero() || t < aTime))
        aTime = t;
}

// The latest time for planning a node as far as links lead: the estimate of the views follows a link
// only into a stage listed before the source's, the order the program gives a play-off and its
// groups; for planning the link itself says which way it goes, whatever order the stages are listed in.
void PlanningLastTimeThroughLinks(const TMatch* node, TDateTime& aTime) {
    TDraw* draw = node->Draw();
    if (!draw)
        return;
    for (TLink* link : draw->Links()) {
        // Only links this match can still lead to limit it; the others of the draw belong to other
        // matches' ways.
        if (!node->CanReachLink(link))
            continue;
        for (TMatch* next : link->Matches()) {
            if (next->Entry() || next->Draw() == draw)
                continue;
            TDateTime t;
            next->FindMatchLastTime(t, false);
            Lower(aTime, t);
            if (!next->Draw() || !next->Draw()->IsRoundRobin())
                continue;
            // In a group the limit comes from the matches that have this line as a side and no
            // winner yet; the earliest of them counts.
            for (const TMatch* m : next->Draw()->Matches())
                if ((m->Source1() == next || m->Source2() == next) && m->IsMatch() && m->Winner() == 0)
                    Lower(aTime, m->PlayTime());
        }
    }
}

// Accepts no match and answers false, so the callers can hand over a mirror or a link's source
// match without a check of their own.
bool ToPlayWithoutTime(const TMatch* m) {
    return m && m->IsMatch() && m->Winner() == 0 && m->IsPlayable() && m->PlayTime().IsZero();
}

}  // namespace

// Looks one step back on each side: to the feeding match in the draw, to the source match of a
// link, or to all matches of a source group. Only those still to be played and without a time are
// listed, each once. The list is emptied first, also when there is no match.
void UntimedFeeders(const TMatch* match, TMatchList& feeders) {
    feeders.Clear();
    if (!match)
        return;
    auto add = [&feeders](TMatch* m) {
        if (ToPlayWithoutTime(m) && !feeders.Contains(m))
            feeders.Add(m);
    };
    for (TMatch* side : {match->Source1(), match->Source2()}) {
        if (!side)
            continue;
        if (side->Source1()) {
            // The loser's place of a match stands for that match.
            add(side->IsLoser() ? side->ReverseMatch() : side);
            continue;
        }
        const TLink* link = side->Link();
        if (!link || side->Entry() || !link->SourceDraw())
            continue;
        if (link->SourceDraw()->IsRoundRobin())
            for (TMatch* g : link->SourceDraw()->Matches())
                add(g);
        else
            add(link->SourceMatch());
    }
}

TPlanEngine::TPlanEngine() = default;
TPlanEngine::~TPlanEngine() = default;

// A shared pass takes precedence, so that a run over many matches counts the courts once. Without
// one the engine makes its own on first need and replaces it when the tournament is another one. A
// tournament must be set by then, as it is dereferenced here.
TCourtUsePass& TPlanEngine::CountingPass() {
    if (FCourtUsePass)
        return *FCourtUsePass;
    if (!FOwnPass || &FOwnPass->Tournament() != FTournament)
        FOwnPass = std::make_unique<TCourtUsePass>(*FTournament);
    return *FOwnPass;
}

int TPlanEngine::DayCount() const { return FTournament ? FTournament->TournamentDays().Count() : 0; }

// An index outside the days gives 0, so loops over its slots do not run. Slots past MaxTimesPerDay
// are cut off because the bit loops stop there too.
int TPlanEngine::SlotCount(int day) const {
    if (day < 0 || day >= DayCount())
        return 0;
    return std::min(FTournament->TournamentDays()[day]->TournamentTimes().Count(), MaxTimesPerDay);
}

// Days already there keep their bits and new days start with none, so whoever builds a set clears
// it first. Called ahead of indexing because the number of days may have changed since the last
// build.
void TPlanEngine::ResizeSets() {
    const std::size_t n = static_cast<std::size_t>(DayCount());
    for (auto* set : {&PlayerAvailability, &EventAvailability, &CourtAvailability, &MatchAvailability,
                      &RestAvailability, &SinglesDoublesAvailability, &FCourtsHeldByPlay})
        set->resize(n, TAvailabilityBits{});
    MatchUnknownTime.resize(n, 0);
}

// --- Properties

void TPlanEngine::SetTournament(TTournament* value) {
    FTournament = value;
    ResizeSets();
    // With no location, court or list, no restriction of an earlier match is left behind.
    UpdatePlanCourts(nullptr, nullptr, nullptr);
}

// Gathers everything the rules need but does not rebuild the bit sets. GotoFirstAvailableTime does
// that itself; Refusal judges by the sets as they are, so it needs InitAvailability after a change
// of match. The players have to be found before RefreshPlanningMatches, which walks their entries.
void TPlanEngine::SetMatch(TMatch* value) {
    FMatch = value;
    FBeforeAfterMatches.Clear();
    if (!value) {
        FPlayers.Clear();
        return;
    }
    value->GetMatchesBefore(FBeforeAfterMatches);
    value->GetMatchesAfter(FBeforeAfterMatches);
    value->GetOtherRoundRobinMatches(FBeforeAfterMatches, true);
    FPlayers.Clear();
    value->FindMatchPlayers(FPlayers);
    RefreshPlanningMatches();
    // Every feeding match with a time bounds this one, also once its result is in.
    TDateTime before;
    PlanningFirstTime(value, before);
    SetMatchBefore(before);
    TDateTime after;
    value->FindMatchLastTime(after, true);
    PlanningLastTimeThroughLinks(value, after);
    SetMatchAfter(after);
    TDraw* draw = value->Draw();
    SetStartDate(draw ? draw->StartDate() : TDateTime());
    SetEndDate(draw ? draw->EndDate() : TDateTime());
    SetMatchCurrent(value->PlayTime());
    UpdatePlanCourts(draw ? draw->Location() : nullptr, draw ? draw->Court() : nullptr, nullptr);
    SetRoundOrderBounds();
}

void TPlanEngine::SetKeepRoundOrder(bool value) {
    FKeepRoundOrder = value;
    SetRoundOrderBounds();
}

// Both bounds are cleared before the early return, so switching the option off or moving to a
// match outside a group lifts them. Example for a match of round 2: round 1 at 9:00 and 10:00 and
// an undecided round 3 match at 13:00 give 10:00 and 13:00 as bounds, and this rule allows both
// moments themselves.
void TPlanEngine::SetRoundOrderBounds() {
    RoundNotBeforeXY = TSlotPoint{};
    RoundNotAfterXY = TSlotPoint{};
    const TDraw* draw = FMatch ? FMatch->Draw() : nullptr;
    if (!FKeepRoundOrder || !FTournament || !draw || !draw->IsRoundRobin())
        return;
    const TMatch* mirror = FMatch->ReverseMatch();
    const TMatchesInPlay inPlay(*FTournament);
    TDateTime notBefore, notAfter;
    for (const TMatch* m : draw->Matches()) {
        // A match with a date but a time of day of zero counts as not yet timed and bounds
        // nothing.
        if (m == FMatch || m == mirror || !m->IsMatch() || m->PlayTime().IsZero() ||
            m->PlayTime().TimePart() == 0.0)
            continue;
        // After every timed match of an earlier round, played or not; before every one of a later
        // round still to be played. A later round's match in play has its place, as a played one
        // has: it cannot move to make room, so it bounds nothing.
        if (m->RoundNr() < FMatch->RoundNr() && m->PlayTime() > notBefore)
            notBefore = m->PlayTime();
        else if (m->RoundNr() > FMatch->RoundNr() && m->Winner() == 0 && !inPlay.Contains(m))
            Lower(notAfter, m->PlayTime());
    }
    RoundNotBeforeXY = FTournament->DateTimeToXY(notBefore);
    RoundNotAfterXY = FTournament->DateTimeToXY(notAfter);
}

// The entries' scheduled matches as planning reads them: finished ones with a time stay in, so that
// TEntry::MatchesOnDate counts them toward the limits too. Whoever else reads the list fills it anew.
void TPlanEngine::RefreshPlanningMatches() {
    FPlayersInPlay.clear();
    // On its field or started, without a result; either row of a pairing tells for both. Asked of
    // every match of the players, so without a walk of the fields.
    const auto onItsField = [](const TMatch* x) {
        return x && !x->Completed() && (!x->StartTime().IsZero() || (x->Court() && x->Court()->MatchInPlay() == x));
    };
    for (TPlayer* p : FPlayers)
        for (TEntry* e : p->Entries()) {
            TMatchList& matches = e->ScheduledMatches();
            matches.Clear();
            e->GetMatchesToPlay(matches, true, false);
            // A match in play holds its players until its end, with a time or without.
            for (const TMatch* m : matches) {
                // The planned match and its mirror are left out, else a match on its field would
                // hold back itself.
                if (!(onItsField(m) || onItsField(m->ReverseMatch())) || !Other(m))
                    continue;
                // One record per match in play, with those of the planned match's players who are
                // in it: two partners on one field give one span with two players. The second
                // search keeps a player from being listed twice when several entries lead to the
                // same match.
                const auto known = std::find_if(FPlayersInPlay.begin(), FPlayersInPlay.end(),
                                                [m](const TPlayerInPlay& held) { return held.Span.Match == m; });
                if (known == FPlayersInPlay.end())
                    FPlayersInPlay.push_back({{p}, InPlaySpanOf(*m, CommandNow())});
                else if (std::find(known->Players.begin(), known->Players.end(), p) == known->Players.end())
                    known->Players.push_back(p);
            }
            std::vector<TMatch*>& items = matches.Items();
            // Matches without a time go only now, because the loop above still needed them to find
            // those in play.
            items.erase(std::remove_if(items.begin(), items.end(), [](const TMatch* m) { return m->PlayTime().IsZero(); }),
                        items.end());
        }
}

// Hands out what RefreshPlanningMatches left in the entry, so it is current only after that call.
const TMatchList& TPlanEngine::PlanningMatches(TEntry* entry) const { return entry->ScheduledMatches(); }

int TPlanEngine::FinishedOnPlanCourts(TDateTime at) const {
    const TMatchSlotIndex* index = FTournament ? FTournament->MatchSlotIndex() : nullptr;
    const std::vector<TMatch*>* matches = index ? index->Find(at) : nullptr;
    return matches ? FinishedOnPlanCourts(*matches) : 0;
}

// The mirror counts as the match itself, since both rows stand for one game. No match gives false,
// so the result of MatchInPlay can be passed as it comes.
bool TPlanEngine::Other(const TMatch* m) const {
    const TMatch* mirror = FMatch ? FMatch->ReverseMatch() : nullptr;
    return m && m != FMatch && m != mirror;
}

// Reads the clock from the shared pass when there is one, so that the engine and the pass judge
// matches in play by the same moment.
TDateTime TPlanEngine::CommandNow() const {
    if (FCourtUsePass)
        return FCourtUsePass->Now();
    return FTournament ? FTournament->Now() : TDateTime();
}

// The slot a match in play is planned at already has it in its counters; only the other slots it
// reaches are added, else its field would be taken off twice. Planned at 10:00 and lasting until
// 11:10, it is left out at 10:00 and counted at 10:30 and 11:00.
bool TPlanEngine::HoldsBesidesCounters(const TInPlaySpan& span, TDateTime at) {
    return span.Holds(at) && !SameMoment(span.Match->PlayTime(), at);
}

int TPlanEngine::HeldInPlayOnPlanCourts(TDateTime at) const {
    return static_cast<int>(std::count_if(FHeldPlanCourts.begin(), FHeldPlanCourts.end(),
                                          [at](const THeldCourt& h) { return HoldsBesidesCounters(h.Span, at); }));
}

// With rest the span grows on both sides and its two ends stay free. A match from 10:00 to 10:40
// with 30 minutes of rest takes the times after 9:30 and before 11:10, so a slot at 11:10 is open.
// Times count in days, hence the division by 1440 minutes.
bool TPlanEngine::InPlayTakes(const TInPlaySpan& span, TDateTime at, int restMinutes) {
    if (restMinutes <= 0)
        return span.Holds(at);
    const double rest = restMinutes / 1440.0;
    return CompareMoments(at, TDateTime(span.From.Value - rest)) > 0 && CompareMoments(at, TDateTime(span.Until.Value + rest)) < 0;
}

// Only adds bits, so the caller clears the set beforehand. The days are chosen by the widened
// ends: a match whose rest runs past midnight also blocks the first slots of the next day.
void TPlanEngine::BlockInPlay(std::vector<TAvailabilityBits>& sets, const TInPlaySpan& span, int restMinutes) {
    const double rest = restMinutes > 0 ? restMinutes / 1440.0 : 0.0;
    const TDateTime from(span.From.Value - rest), until(span.Until.Value + rest);
    for (int d = 0; d < DayCount(); ++d) {
        TTournamentDay* day = FTournament->TournamentDays()[d];
        const double date = day->Date().DatePart();
        if (date < from.DatePart() || date > until.DatePart())
            continue;
        for (int s = 0; s < SlotCount(d); ++s)
            if (InPlayTakes(span, TDateTime(date + day->TournamentTimes()[s]->Time().TimePart()), restMinutes))
                SetAvailabilityBit(sets[static_cast<std::size_t>(d)], s);
    }
}

int TPlanEngine::FinishedOnPlanCourts(const std::vector<TMatch*>& matches) const {
    return FinishedOnCourts(matches, FPlanCourts);
}

// This setter and the ones below keep a moment together with its grid point, because the search
// and Refusal compare points, not times. The point is worked out when the value is set; after a
// change of the days or slots the value has to be set again.
void TPlanEngine::SetMatchCurrent(TDateTime value) {
    FMatchCurrent = value;
    MatchCurrentXY = FTournament ? FTournament->DateTimeToXY(value) : TSlotPoint{};
}

void TPlanEngine::SetMatchBefore(TDateTime value) {
    FMatchBefore = value;
    MatchBeforeXY = FTournament ? FTournament->DateTimeToXY(value) : TSlotPoint{};
}

void TPlanEngine::SetMatchAfter(TDateTime value) {
    FMatchAfter = value;
    MatchAfterXY = FTournament ? FTournament->DateTimeToXY(value) : TSlotPoint{};
}

void TPlanEngine::SetMatchNotBefore(TDateTime value) {
    FMatchNotBefore = value;
    MatchNotBeforeXY = FTournament ? FTournament->DateTimeToXY(value) : TSlotPoint{};
}

// The two dates are limits and not moments of a match, so they have their own conversions. The
// resulting point is itself excluded: a slot has to come after it.
void TPlanEngine::SetStartDate(TDateTime value) {
    FStartDate = value;
    StartDateXY = FTournament ? FTournament->DateTimeToNotBeforeXY(value) : TSlotPoint{};
}

void TPlanEngine::SetEndDate(TDateTime value) {
    FEndDate = value;
    EndDateXY = FTournament ? FTournament->DateTimeToNotAfterXY(value) : TSlotPoint{};
}

// Everything is rebuilt at once because forcing empties four sets: players' away times, event
// times, courts and rest. The other matches of the players go on blocking their slots.
void TPlanEngine::SetForcePlanning(bool value) {
    FForcePlanning = value;
    InitAvailability();
}

// Among the bit sets only this one depends on the rest time and on the limits set below, so it
// alone is rebuilt. It reads the blocked slots of MatchAvailability, which must be up to date.
void TPlanEngine::SetRestTime(int value) {
    FRestTime = value;
    SetRestAvailability();
}

void TPlanEngine::SetMaxMatchesPerDay(int value) {
    FMaxMatchesPerDay = value;
    SetRestAvailability();
}

void TPlanEngine::SetMaxMatchesPerEvent(int value) {
    FMaxMatchesPerEvent = value;
    SetRestAvailability();
}

void TPlanEngine::SetEventMaxMatchesPeriod(int value) {
    FEventMaxMatchesPeriod = value;
    SetRestAvailability();
}

void TPlanEngine::SetMaxSinglesPerDay(int value) {
    FMaxSinglesPerDay = value;
    SetRestAvailability();
}

// The order of singles and doubles is worked out in the same walk as the blocked matches. The rest
// set can stay, since the option does not change the match bits it is built from.
void TPlanEngine::SetSinglesBeforeDoubles(bool value) {
    FSinglesBeforeDoubles = value;
    SetMatchAvailability();
}

TTournamentDay* TPlanEngine::TournamentDay() const {
    if (Selection.Y < 0 || Selection.Y >= DayCount())
        return nullptr;
    return FTournament->TournamentDays()[Selection.Y];
}

TTournamentTime* TPlanEngine::TournamentTime() const {
    TTournamentDay* day = TournamentDay();
    if (!day || Selection.X < 0 || Selection.X >= day->TournamentTimes().Count())
        return nullptr;
    return day->TournamentTimes()[Selection.X];
}

TDateTime TPlanEngine::Day() const {
    TTournamentDay* day = TournamentDay();
    return day ? day->Date() : TDateTime();
}

TDateTime TPlanEngine::Time() const {
    TTournamentTime* slot = TournamentTime();
    return slot ? slot->Time() : TDateTime();
}

// A date that is no tournament day leaves the selection as it was.
void TPlanEngine::SetDay(TDateTime value) {
    for (int d = 0; d < DayCount(); ++d)
        if (FTournament->TournamentDays()[d]->Date().DatePart() == value.DatePart()) {
            Selection.Y = d;
            return;
        }
}

// Looks among the slots of the selected day, so the day has to be set first. Whole milliseconds
// are compared, because equal times can differ slightly as fractions of a day. A time that is no
// slot changes nothing.
void TPlanEngine::SetTime(TDateTime value) {
    TTournamentDay* day = TournamentDay();
    if (!day)
        return;
    int x = 0;
    for (TTournamentTime* slot : day->TournamentTimes()) {
        if (TimeOfDayMs(slot->Time()) == TimeOfDayMs(value)) {
            Selection.X = x;
            return;
        }
        ++x;
    }
}

// A day without a selected slot gives the bare date, which Refusal accepts as a date without a
// time.
TDateTime TPlanEngine::SelectedTime() const {
    TTournamentDay* day = TournamentDay();
    if (!day)
        return TDateTime();
    TTournamentTime* slot = TournamentTime();
    return TDateTime(day->Date().DatePart() + (slot ? slot->Time().TimePart() : 0.0));
}

// --- The sets

void TPlanEngine::UpdatePlanCourts(TLocation* location, TCourt* court, const TCourtList* courtList) {
    // Two lists come out of this: FPlanCourts are the courts whose room is counted, FAllowedCourts
    // those the match is tied to. The second stays empty when nothing restricts the match, and
    // SetCourtAvailability reads empty as no restriction.
    FCourt = court;
    FLocation = location;
    FAllowedCourts.Clear();
    if (courtList) {
        FPlanCourts.Clear();
        for (TCourt* c : *courtList)
            FPlanCourts.Add(c);
    } else {
        SelectPlanCourts(FPlanCourts, FTournament, location, court);
    }
    // A list, a court or a location also restricts the courts the match may use.
    if (courtList || court || location)
        for (TCourt* c : FPlanCourts)
            FAllowedCourts.Add(c);
}

// The rest set comes last because it grows from the slots the match set blocks and from the
// players in play found while building that one.
void TPlanEngine::InitAvailability() {
    if (!Ready())
        return;
    SetPlayerAvailability();
    SetEventAvailability();
    SetCourtAvailability();
    SetMatchAvailability();
    SetRestAvailability();
}

void TPlanEngine::SetPlayerAvailability() {
    if (!Ready())
        return;
    ResizeSets();
    for (auto& bits : PlayerAvailability)
        ClearAvailabilityBits(bits);
    // Returns after clearing, so that forced planning leaves an empty set and not the bits of an
    // earlier match.
    if (FForcePlanning)
        return;
    for (TPlayer* p : FPlayers)
        AddPlayerAway(*p, PlayerAvailability);
}

// Adds to the sets without clearing them, so several players can be merged into one picture: a
// slot is blocked as soon as one of them is away.
void TPlanEngine::AddPlayerAway(TPlayer& player, std::vector<TAvailabilityBits>& sets) {
    TTournamentDays& days = FTournament->TournamentDays();
    sets.resize(static_cast<std::size_t>(DayCount()), TAvailabilityBits{});
    for (TAvailability* a : player.Availability()) {
        a->SetConvertedBits(true);
        if (TTournamentDay* day = days.ItemByDate(a->Date()))
            MergeAvailabilityBits(sets[static_cast<std::size_t>(days.IndexOf(day))], a->ConvertedBits);
    }
    const TDateTime previousWeek = FTournament->Settings.PreviousWeekDate;
    // Whole days are filled up to and including the date. With the 5th as the date, tournament
    // days on the 4th and 5th are blocked and the 6th is open.
    if (player.PlaysPreviousWeek() && !previousWeek.IsZero())
        for (int d = 0; d < DayCount(); ++d)
            if (days[d]->Date().DatePart() <= previousWeek.DatePart())
                FillAvailabilityBits(sets[static_cast<std::size_t>(d)]);
}

void TPlanEngine::SetEventAvailability() {
    if (!Ready())
        return;
    ResizeSets();
    for (auto& bits : EventAvailability)
        ClearAvailabilityBits(bits);
    TEvent* event = EventOf(FMatch);
    if (!event || FForcePlanning)
        return;
    TTournamentDays& days = FTournament->TournamentDays();
    for (TAvailability* a : event->Availability()) {
        a->SetConvertedBits(false);
        if (TTournamentDay* day = days.ItemByDate(a->Date()))
            MergeAvailabilityBits(EventAvailability[static_cast<std::size_t>(days.IndexOf(day))], a->ConvertedBits);
    }
    for (int d = 0; d < DayCount(); ++d) {
        const double date = days[d]->Date().DatePart();
        // A zero date leaves its side open. The start and end days themselves still belong to the
        // event.
        if ((!event->StartDate.IsZero() && date < event->StartDate.DatePart()) ||
            (!event->EndDate.IsZero() && date > event->EndDate.DatePart()))
            FillAvailabilityBits(EventAvailability[static_cast<std::size_t>(d)]);
    }
}

void TPlanEngine::SetCourtAvailability() {
    if (!Ready())
        return;
    ResizeSets();
    for (auto& bits : CourtAvailability)
        ClearAvailabilityBits(bits);
    for (auto& bits : FCourtsHeldByPlay)
        ClearAvailabilityBits(bits);
    // A pass keeps the courts' plan bits of its first count: they do not change while it runs.
    if (!FCourtUsePass)
        for (TCourt* c : FTournament->Courts())
            c->SetConvertedBits();
    // A field that holds a match in play is taken until that match's expected end, also in the slots
    // after the one it started in.
    FHeldPlanCourts.clear();
    for (TCourt* c : FPlanCourts)
        if (const TMatch* held = c->MatchInPlay(); Other(held))
            FHeldPlanCourts.push_back({c, InPlaySpanOf(*held, CommandNow())});
    if (FForcePlanning)
        return;
    TCourtUsePass& pass = CountingPass();
    // The engine's own pass may hold counts from before matches were moved, so it starts afresh. A
    // shared pass keeps its counts and relies on whoever moves a match to tell it.
    if (!FCourtUsePass)
        pass.Invalidate();
    pass.Calculate(FPlanCourts, FLocation);
    // Fills the counts per slot that the loop below compares with the limit, so it has to run
    // first.
    CountMatchesOfSameRound();
    const bool unlimited = FTournament->Settings.CourtAvailability == 2;
    const TMatchSlotIndex* index = FTournament->MatchSlotIndex();
    const std::size_t allowed = static_cast<std::size_t>(FAllowedCourts.Count());
    for (int d = 0; d < DayCount(); ++d) {
        TTournamentDay* day = FTournament->TournamentDays()[d];
        TAvailabilityBits& bits = CourtAvailability[static_cast<std::size_t>(d)];
        const int slotCount = SlotCount(d);
        for (int s = 0; s < slotCount; ++s) {
            TTournamentTime* slot = day->TournamentTimes()[s];
            const TDateTime at(day->Date().DatePart() + slot->Time().TimePart());
            const std::vector<TMatch*>* matches = index ? index->Find(at) : nullptr;
            const int held = FHeldPlanCourts.empty() ? 0 : HeldInPlayOnPlanCourts(at);
            const bool limited = FMaxMatchesPerTimeSlot > 0 && slot->CourtsOfSameRound() >= FMaxMatchesPerTimeSlot;
            bool blocked = limited;
            // The pass keeps what the slot's matches hold of the plan courts, which the allowed
            // courts are whenever there are any.
            const TCourtUsePass::TSlotFacts* facts = matches ? pass.Facts(slot) : nullptr;
            // The slot's own matches carry every allowed court.
            const bool allowedCarried = allowed > 0 && facts && matches->size() >= allowed && facts->EveryPlanCourtCarries;
            // The counters leave finished matches out; for planning a match that was played held its
            // field at its time as a planned one does.
            int free = 0;
            if (!blocked && !unlimited) {
                // Example: 4 courts free by the counter and 1 finished match on a plan court give
                // 3. With 3 more courts held by matches in play nothing is left and the slot is
                // blocked; with 2 held, one court remains.
                free = slot->PlanCourtsFree();
                if (free > 0 && facts)
                    free -= facts->FinishedOnPlanCourts;
                blocked = free - held <= 0;
            }
            // Every allowed court carries a match of the slot, or a match in play holds it: without
            // the latter only possible when the slot holds at least as many matches as there are
            // allowed courts.
            if (!blocked && allowed > 0 && held > 0) {
                // Example: of two allowed courts one has a match of this slot and the other is
                // still held by a match in play. Neither is usable, even if the count over all
                // plan courts leaves room.
                blocked = std::all_of(FAllowedCourts.begin(), FAllowedCourts.end(), [&](const TCourt* c) {
                    const bool carries = matches && std::any_of(matches->begin(), matches->end(), [c](const TMatch* m) {
                                             return m->Court() == c && m->IsMatch();
                                         });
                    return carries || std::any_of(FHeldPlanCourts.begin(), FHeldPlanCourts.end(), [&](const THeldCourt& h) {
                               return h.Court == c && HoldsBesidesCounters(h.Span, at);
                           });
                });
            } else if (!blocked) {
                blocked = allowedCarried;
            }
            if (!blocked)
                continue;
            SetAvailabilityBit(bits, s);
            // Blocked by the matches in play alone: without them a field would be left.
            if (held > 0 && !limited && (unlimited || free > 0) && !allowedCarried)
                SetAvailabilityBit(FCourtsHeldByPlay[static_cast<std::size_t>(d)], s);
        }
    }
}

// Counts left in the slots from an earlier limit may stay there, because SetCourtAvailability
// reads them only while the limit is above 0.
void TPlanEngine::CountMatchesOfSameRound() {
    // The counters only grow under a per-slot limit; without one nothing is counted. The pass keeps the
    // counts per slot and round as it goes, so that a match costs the same however many are planned.
    if (!FTournament || !FMatch || FMaxMatchesPerTimeSlot <= 0)
        return;
    TCourtUsePass& pass = CountingPass();
    for (TTournamentDay* day : FTournament->TournamentDays())
        for (TTournamentTime* slot : day->TournamentTimes())
            slot->SetCourtsOfSameRound(pass.SameRoundAt(slot, FMatch, FMaxMatchesPerTimeSlotType == 1));
}

void TPlanEngine::SetMatchAvailability() {
    if (!Ready())
        return;
    ResizeSets();
    for (auto& bits : MatchAvailability)
        ClearAvailabilityBits(bits);
    for (auto& bits : SinglesDoublesAvailability)
        ClearAvailabilityBits(bits);
    std::fill(MatchUnknownTime.begin(), MatchUnknownTime.end(), 0);
    if (!FMatch)
        return;
    const TDraw* draw = FMatch->Draw();
    // Points outside the grid are dropped: a match at a time the tournament does not list as a
    // slot sets no bit here.
    auto block = [this](TSlotPoint p) {
        if (IsSet(p) && p.Y < DayCount() && p.X < MaxTimesPerDay)
            SetAvailabilityBit(MatchAvailability[static_cast<std::size_t>(p.Y)], p.X);
    };
    if (draw && draw->IsRoundRobin()) {
        TMatchList others;
        FMatch->GetOtherRoundRobinMatches(others, false);
        for (TMatch* m : others) {
            const TSlotPoint p = FTournament->DateTimeToXY(m->PlayTime());
            if (p.Y < 0)
                continue;
            // A group match with a day but no slot cannot block a slot, so only its day is marked.
            if (p.X >= 0)
                block(p);
            else
                MatchUnknownTime[static_cast<std::size_t>(p.Y)] = 1;
        }
    } else {
        // The neighbouring matches block just their own slots here. These bits matter for the rest
        // time, which SetRestAvailability spreads around them.
        block(MatchBeforeXY);
        block(MatchAfterXY);
    }
    const TEvent* event = EventOf(FMatch);
    const bool doubles = event && event->IsDoubles();
    const bool singlesFirst = FSinglesBeforeDoubles && !FForcePlanning;
    // Read again because times may have changed since SetMatch, for instance through
    // BackupPlanning.
    RefreshPlanningMatches();
    for (TPlayer* p : FPlayers)
        for (TEntry* e : p->Entries()) {
            for (TMatch* m : PlanningMatches(e)) {
                const TDraw* other = m->Draw();
                const bool sameEventAndStage =
                    draw && other && other->Event() == draw->Event() && draw->IsSameStage(other);
                // A match of the same event and stage blocks its slot only when it is among those
                // SetMatch gathered around this match; matches of other events or stages need no
                // such tie.
                if (sameEventAndStage && !FBeforeAfterMatches.Contains(m))
                    continue;
                const TSlotPoint at = FTournament->DateTimeToXY(m->PlayTime());
                if (!IsSet(at))
                    continue;
                block(at);
                if (!singlesFirst)
                    continue;
                const TEvent* otherEvent = EventOf(m);
                const bool otherDoubles = otherEvent && otherEvent->IsDoubles();
                TAvailabilityBits& bits = SinglesDoublesAvailability[static_cast<std::size_t>(at.Y)];
                // Example with 8 slots: a singles in slot 3 blocks slots 0 to 3 for a doubles, and
                // a doubles in slot 3 blocks slots 3 to 7 for a singles. Other days are not
                // affected.
                if (doubles && !otherDoubles)
                    SetBitsFromTo(bits, 0, at.X);  // the doubles comes after the singles
                else if (!doubles && otherDoubles)
                    SetBitsFromTo(bits, at.X, SlotCount(at.Y) - 1);  // up to the last slot of that day
            }
        }
    // A player still on a field plays until that match's expected end.
    for (const TPlayerInPlay& held : FPlayersInPlay)
        BlockInPlay(MatchAvailability, held.Span, 0);
}

// Two kinds of blocks meet in this set: slots too close in time to another match, and whole days
// on which a player has reached a limit. PlanInfoList is rebuilt along with it, so that its
// entries fit the bits.
void TPlanEngine::SetRestAvailability() {
    if (!Ready())
        return;
    ResizeSets();
    for (auto& bits : RestAvailability)
        ClearAvailabilityBits(bits);
    PlanInfoList.Clear();
    if (FForcePlanning)
        return;
    TTournamentDays& days = FTournament->TournamentDays();
    const TEvent* event = EventOf(FMatch);
    const bool doubles = event && event->IsDoubles();
    // The match's path is the same for every day and entry: found once.
    TMatchList path;
    TEntry::MatchesOnDatePath(FMatch, path);
    for (int d = 0; d < DayCount(); ++d) {
        TTournamentDay* day = days[d];
        TAvailabilityBits& rest = RestAvailability[static_cast<std::size_t>(d)];
        const int slotCount = SlotCount(d);
        // Rest around the day's blocked slotCount and the matches before and after, never into another day.
        // A day without a blocked slot and without the match before or after near it has nothing to
        // rest around: its slots need not be looked at.
        const TAvailabilityBits& matchBits = MatchAvailability[static_cast<std::size_t>(d)];
        const double date = day->Date().DatePart();
        const bool anyBlocked = std::any_of(matchBits.begin(), matchBits.end(), [](unsigned char b) { return b != 0; });
        const bool nearBeforeOrAfter = std::fabs(FMatchBefore.DatePart() - date) <= 1.0 ||
                                       std::fabs(FMatchAfter.DatePart() - date) <= 1.0;
        if (FRestTime >= 1 && (anyBlocked || nearBeforeOrAfter))
            for (int j = 0; j < slotCount; ++j) {
                const TDateTime at(day->Date().DatePart() + day->TournamentTimes()[j]->Time().TimePart());
                // Only a slot of its day can be at the moment of the match before or after.
                const auto atMoment = [&](TDateTime t) { return std::fabs(t.DatePart() - date) <= 1.0 && SameMoment(at, t); };
                if (!IsAvailabilityBitSet(MatchAvailability[static_cast<std::size_t>(d)], j) && !atMoment(FMatchBefore) &&
                    !atMoment(FMatchAfter))
                    continue;
                const double tj = day->TournamentTimes()[j]->Time().TimePart();
                for (int k = 0; k < slotCount; ++k) {
                    const double tk = day->TournamentTimes()[k]->Time().TimePart();
                    // The distance is taken in minutes and not in slots, which need not be evenly
                    // spaced, and rounded so that fractions of a day do not turn 60 into 59.99.
                    // With 60 minutes and 10:00 blocked, 9:30 and 10:30 are set while 9:00 and
                    // 11:00 stay open.
                    if (std::nearbyint(std::fabs(tk - tj) * 1440.0) < FRestTime)
                        SetAvailabilityBit(rest, k);
                }
            }
        // Daily limits of the players.
        for (TPlayer* p : FPlayers) {
            int total = 0, inEvent = 0, singles = 0;
            bool eventFound = false;
            for (TEntry* e : p->Entries()) {
                const int n = e->MatchesOnDate(FMatch, day->Date(), path);
                total += n;
                // The count for the event comes from the player's first entry in it, whereas the
                // day's total runs over all entries.
                if (!eventFound && e->Event() == event) {
                    inEvent = n;
                    eventFound = true;
                }
                // Singles are counted only while a singles is being planned, so that limit does
                // not hold back a doubles. An entry without an event counts as singles.
                if (!doubles && !(e->Event() && e->Event()->IsDoubles()))
                    singles += n;
            }
            // A limit of 0 is off. With a limit of 3, a count of 3 fills the whole day and a count
            // of 2 leaves it open.
            const bool perDay = FMaxMatchesPerDay > 0 && total >= FMaxMatchesPerDay;
            const bool perEvent = FMaxMatchesPerEvent > 0 && inEvent >= FMaxMatchesPerEvent;
            const bool perSingles = FMaxSinglesPerDay > 0 && singles >= FMaxSinglesPerDay;
            if (perDay || perEvent || perSingles)
                FillAvailabilityBits(rest);
            if (perDay)
                PlanInfoList.AddPlanInfo(p, day->Date(), piMaxMatchesPerDay,
                                         p->FormatName() + QStringLiteral(" plays maximum matches this day"));
            if (perSingles)
                PlanInfoList.AddPlanInfo(p, day->Date(), piMaxSinglesPerDay,
                                         p->FormatName() + QStringLiteral(" plays maximum singles this day"));
        }
    }
    // After a match in play, its players rest from its expected end.
    if (FRestTime >= 1)
        for (const TPlayerInPlay& held : FPlayersInPlay)
            BlockInPlay(RestAvailability, held.Span, FRestTime);
    // Runs after the clearing above, because it adds to the same set and the same list.
    ApplyPeriodLimit(path);
}

// The setting stands for a window of days or of weeks, and without either there is nothing to do.
// Each window is summed per player, and one that reaches the limit is blocked as a whole,
// including its days without a match.
void TPlanEngine::ApplyPeriodLimit(const TMatchList& path) {
    const int windowDays = EventMaxMatchesPeriodDays(FEventMaxMatchesPeriod);
    const int windowWeeks = EventMaxMatchesPeriodWeeks(FEventMaxMatchesPeriod);
    TEvent* event = EventOf(FMatch);
    if (FMaxMatchesPerEvent <= 0 || (windowDays == 0 && windowWeeks == 0) || !event)
        return;
    TTournamentDays& days = FTournament->TournamentDays();
    const int n = DayCount();
    TTournamentWeekList weeks;
    std::vector<TTournamentWeek*> weekOfDay(static_cast<std::size_t>(n));
    // Keeps the week entry of each day, so that the daily counts can be added up per week without
    // another search.
    for (int d = 0; d < n; ++d)
        weekOfDay[static_cast<std::size_t>(d)] = weeks.AddWeek(days[d]->Date());
    auto dayIndexOf = [&](double date) {
        for (int d = 0; d < n; ++d)
            if (days[d]->Date().DatePart() == date)
                return d;
        return -1;
    };
    const QString text = QStringLiteral(" plays maximum %1 %2")
                             .arg(event->FullName(), EventMaxMatchesPeriodName(FEventMaxMatchesPeriod).toLower());
    for (TPlayer* p : FPlayers) {
        std::vector<int> count(static_cast<std::size_t>(n), 0);
        // The week entries are shared by all players, so their counts start at 0 for each one.
        for (int w = 0; w < weeks.Count(); ++w)
            weeks.Items(w)->FNumMatches = 0;
        for (TEntry* e : p->Entries()) {
            if (e->Event() != event)
                continue;
            for (int d = 0; d < n; ++d) {
                count[static_cast<std::size_t>(d)] = e->MatchesOnDate(FMatch, days[d]->Date(), path);
                weekOfDay[static_cast<std::size_t>(d)]->FNumMatches += count[static_cast<std::size_t>(d)];
            }
        }
        auto blockDay = [&](int d) {
            FillAvailabilityBits(RestAvailability[static_cast<std::size_t>(d)]);
            // Windows overlap and may block a day more than once; the check keeps it to one entry
            // per player and day.
            if (!PlanInfoList.FindPlanInfo(p, days[d]->Date(), piMaxMatchesPerEventPeriod))
                PlanInfoList.AddPlanInfo(p, days[d]->Date(), piMaxMatchesPerEventPeriod, p->FormatName() + text);
        };
        if (windowDays > 0) {
            // Example with a limit of 2, a window of 3 days and counts of 1, 0, 1, 0, 0: the
            // window from day 1 sums to 2 and blocks days 1 to 3. Those from days 2 and 3 sum to
            // 1, so days 4 and 5 stay open.
            for (int s = 0; s < n; ++s) {
                std::vector<int> window;
                int sum = 0;
                for (int k = 0; k < windowDays; ++k) {
                    // The window runs over calendar dates. A date without a tournament day adds
                    // nothing, yet uses up its place in the window.
                    const int d = dayIndexOf(days[s]->Date().DatePart() + k);
                    if (d < 0)
                        continue;
                    window.push_back(d);
                    sum += count[static_cast<std::size_t>(d)];
                }
                if (sum >= FMaxMatchesPerEvent)
                    for (int d : window)
                        blockDay(d);
            }
            continue;
        }
        for (int w = 0; w < weeks.Count(); ++w) {
            std::vector<TTournamentWeek*> window;
            int sum = 0;
            // Weeks are found by date in steps of 7 days and not by their place in the list, so a
            // week without tournament days leaves a gap and does not draw in a later one.
            for (int k = 0; k < windowWeeks; ++k)
                if (TTournamentWeek* week = weeks.FindWeek(TDateTime(weeks.Items(w)->FDate.DatePart() + 7 * k))) {
                    window.push_back(week);
                    sum += week->FNumMatches;
                }
            if (sum < FMaxMatchesPerEvent)
                continue;
            for (TTournamentWeek* week : window)
                for (int d = 0; d < n; ++d) {
                    const double date = days[d]->Date().DatePart();
                    // A week covers 7 dates, from FDate through 6 days after it.
                    if (date >= week->FDate.DatePart() && date <= week->FDate.DatePart() + 6)
                        blockDay(d);
                }
        }
    }
}

// --- Searching and judging

bool TPlanEngine::SlotBlocked(int day, int slot) const {
    // One bit in one of the six sets is enough. Neither index is checked, so the caller has to
    // come with a slot of the grid and with sets sized for the present days.
    const std::size_t d = static_cast<std::size_t>(day);
    return IsAvailabilityBitSet(PlayerAvailability[d], slot) || IsAvailabilityBitSet(EventAvailability[d], slot) ||
           IsAvailabilityBitSet(CourtAvailability[d], slot) || IsAvailabilityBitSet(MatchAvailability[d], slot) ||
           IsAvailabilityBitSet(RestAvailability[d], slot) || IsAvailabilityBitSet(SinglesDoublesAvailability[d], slot);
}

// The start date and the match before exclude their own slot, while the not-before time and the
// round bounds include it: a match before in slot 4 makes slot 5 the first one, a not-before time
// in slot 4 allows slot 4. The end date and the match after are judged in Refusal alone, so a slot
// found by the search can still be refused there.
bool TPlanEngine::WithinSearchBounds(TSlotPoint at) const {
    if (IsSet(StartDateXY) && !After(at, StartDateXY))
        return false;
    if (IsSet(MatchBeforeXY) && !After(at, MatchBeforeXY))
        return false;
    if (IsSet(MatchNotBeforeXY) && After(MatchNotBeforeXY, at))
        return false;
    if (FForceTournamentDay && FTournament->TournamentDays()[at.Y] != FForceTournamentDay)
        return false;
    return !((IsSet(RoundNotBeforeXY) && After(RoundNotBeforeXY, at)) || (IsSet(RoundNotAfterXY) && After(at, RoundNotAfterXY)));
}

// Goes through the days and their slots in list order, so the first slot a visitor takes is the
// earliest when the lists are sorted by time. The visitor returns true to go on and false to end
// the whole walk, not just the day.
template <class Visit> void TPlanEngine::ForEachSearchedSlot(Visit visit) const {
    TTournamentDays& days = FTournament->TournamentDays();
    const int n = DayCount();
    const TDateTime now = FTournament->Now();
    const double today = now.DatePart();
    const long long nowMs = TimeOfDayMs(now);
    // Once the tournament is over, past days and slots are no longer skipped.
    const bool running = !(n > 0 && today > days[n - 1]->Date().DatePart());
    for (int d = 0; d < n; ++d) {
        TTournamentDay* day = days[d];
        const double date = day->Date().DatePart();
        if ((running && date < today) || (FForceTournamentDay && day != FForceTournamentDay))
            continue;
        for (int s = 0; s < SlotCount(d); ++s) {
            const TSlotPoint at{s, d};
            // At 10:15 today's 10:00 slot is passed over and the 10:30 slot is still offered.
            if (running && date == today && TimeOfDayMs(day->TournamentTimes()[s]->Time()) < nowMs)
                continue;
            if (WithinSearchBounds(at) && !visit(at))
                return;
        }
    }
}

// Rebuilds the sets before searching, so matches moved since the last call are taken into account.
// When nothing is found, Selection stays as it was and the result is false; a caller must not read
// it as a find.
bool TPlanEngine::GotoFirstAvailableTime() {
    FInitPlanning = false;
    InitAvailability();
    if (!FTournament)
        return false;
    ResizeSets();
    bool found = false;
    ForEachSearchedSlot([&](TSlotPoint at) {
        if (SlotBlocked(at.Y, at.X) || !FieldFree(at.Y, at.X))
            return true;
        Selection = at;
        found = true;
        return false;
    });
    return found;
}

// The first rule broken gives the reason, so an order problem is reported ahead of a blocked slot,
// and a blocked slot ahead of a missing field. Without a tournament nothing is refused.
TPlanEngine::TRefusal TPlanEngine::Refusal() {
    if (!FTournament)
        return TRefusal::None;
    const int n = DayCount();
    if (n == 0 || Selection.Y < 0 || Selection.Y >= n)
        return TRefusal::NoDay;
    if (Selection.X < 0)
        return TRefusal::None;  // a date without a time
    if (Selection.X >= SlotCount(Selection.Y))
        return TRefusal::NoDay;
    ResizeSets();
    const TSlotPoint at = Selection;
    // Forcing lifts the limits of the draw's dates only; the order of the matches, the chosen day
    // and the round order below still hold.
    if (!FForcePlanning) {
        if (IsSet(StartDateXY) && !After(at, StartDateXY))
            return TRefusal::BeforeStart;
        if (IsSet(EndDateXY) && !After(EndDateXY, at))
            return TRefusal::AfterEnd;
    }
    if (IsSet(MatchBeforeXY) && !After(at, MatchBeforeXY))
        return TRefusal::NotAfterMatchBefore;
    if (IsSet(MatchNotBeforeXY) && After(MatchNotBeforeXY, at))
        return TRefusal::BeforeNotBefore;
    if (FForceTournamentDay && FTournament->TournamentDays()[at.Y] != FForceTournamentDay)
        return TRefusal::OtherDay;
    if (IsSet(MatchAfterXY) && !After(MatchAfterXY, at))
        return TRefusal::NotBeforeMatchAfter;
    if ((IsSet(RoundNotBeforeXY) && After(RoundNotBeforeXY, at)) || (IsSet(RoundNotAfterXY) && After(at, RoundNotAfterXY)))
        return TRefusal::RoundOrder;
    if (SlotBlocked(at.Y, at.X))
        return TRefusal::Blocked;
    return FieldFree(at.Y, at.X) ? TRefusal::None : TRefusal::NoFreeField;
}

TDateTime TPlanEngine::SlotMoment(int day, int slot) const {
    TTournamentDay* d = FTournament->TournamentDays()[day];
    return TDateTime(d->Date().DatePart() + d->TournamentTimes()[slot]->Time().TimePart());
}

// Lists what is held by matches in play at one slot, players before fields. HeldBackByPlay depends
// on that order when it picks the kind of cause. A slot outside the grid gives an empty list.
std::vector<TPlanEngine::TPlayHoldAt> TPlanEngine::PlayHoldsAt(int day, int slot) const {
    std::vector<TPlayHoldAt> holds;
    if (!Ready() || day < 0 || day >= DayCount() || slot < 0 || slot >= SlotCount(day))
        return holds;
    const TDateTime at = SlotMoment(day, slot);
    const int rest = InPlayRest();
    for (const TPlayerInPlay& held : FPlayersInPlay) {
        // Playing and resting give different ends. With a match lasting until 11:10 and 30 minutes
        // of rest, the slot at 11:00 is held until 11:10 as playing, the one at 11:30 until 11:40
        // as resting.
        const bool playing = InPlayTakes(held.Span, at, 0);
        if (playing || (rest >= 1 && InPlayTakes(held.Span, at, rest)))
            for (TPlayer* p : held.Players)
                holds.push_back({p, nullptr, held.Span.Match,
                                 playing ? held.Span.Until : TDateTime(held.Span.Until.Value + rest / 1440.0), !playing});
    }
    // A field counts only where the match finds none because of the matches in play: the court set
    // blocks the slot for them alone, and no candidate is free but for them.
    const std::size_t d = static_cast<std::size_t>(day);
    const bool courtBlocked = IsAvailabilityBitSet(CourtAvailability[d], slot);
    // Something other than the matches in play also keeps the courts full, so no field is named
    // and only the players' holds are given back.
    if (courtBlocked && !IsAvailabilityBitSet(FCourtsHeldByPlay[d], slot))
        return holds;
    const bool freeField = FieldFree(day, slot);
    if (!courtBlocked && freeField)
        return holds;
    std::vector<TPlayHoldAt> fields;
    const auto addField = [&fields](TCourt* c, const TInPlaySpan& span) {
        // Both searches below can come upon the same court; it is listed once, with the span found
        // first.
        if (std::none_of(fields.begin(), fields.end(), [c](const TPlayHoldAt& h) { return h.Field == c; }))
            fields.push_back({nullptr, c, span.Match, span.Until, false});
    };
    if (courtBlocked)
        for (const THeldCourt& h : FHeldPlanCourts)
            if (HoldsBesidesCounters(h.Span, at))
                addField(h.Court, h.Span);
    if (!freeField) {
        // A candidate that is there, with no other match starting on it, taken by its match in play.
        const TMatchSlotIndex* index = FTournament->MatchSlotIndex();
        const std::vector<TMatch*>* starting = index ? index->Find(at) : nullptr;
        const TSlotPoint p = FTournament->DateTimeToXY(at);
        for (TCourt* c : *FFieldCandidates) {
            const TMatch* inPlay = c->MatchInPlay();
            if (!Other(inPlay) || !c->AvailableAt(p.X, p.Y))
                continue;
            const TInPlaySpan span = InPlaySpanOf(*inPlay, CommandNow());
            // A court on which another match starts at this moment would be taken in any case, so
            // its match in play is not the cause.
            const bool startsOnIt = starting && std::any_of(starting->begin(), starting->end(), [&](const TMatch* m) {
                                        return m->Court() == c && Other(m);
                                    });
            if (span.Holds(at) && !startsOnIt)
                addField(c, span);
        }
        if (fields.empty())
            return holds;
    }
    holds.insert(holds.end(), fields.begin(), fields.end());
    return holds;
}

// Gives a cause only when each slot the search could take is held by a match in play. The walk
// ends at the first slot that is not, and the result is then none. The test in front spares the
// walk when nothing in play touches the players or the courts.
TPlayHold TPlanEngine::HeldBackByPlay() const {
    TPlayHold hold;
    const bool candidateHeld = FFieldCandidates && std::any_of(FFieldCandidates->begin(), FFieldCandidates->end(),
                                                               [this](const TCourt* c) { return Other(c->MatchInPlay()); });
    if (!Ready() || (FPlayersInPlay.empty() && FHeldPlanCourts.empty() && !candidateHeld))
        return hold;
    bool every = true, any = false;
    std::vector<TPlayHoldAt> last;
    ForEachSearchedSlot([&](TSlotPoint at) {
        last = PlayHoldsAt(at.Y, at.X);
        any = true;
        every = !last.empty();
        return every;
    });
    // Without a single slot to search, the matches in play are not what stands in the way.
    if (!any || !every)
        return hold;
    // Players come first in the list, so a slot held by both a player and a field is put down to
    // the player. The names are taken from the last slot visited, and two different ones leave
    // Name empty.
    const bool byTeam = last.front().Team != nullptr;
    hold.Kind = byTeam ? TPlayHold::TKind::Team : TPlayHold::TKind::Field;
    QStringList names;
    for (const TPlayHoldAt& h : last) {
        if ((h.Team != nullptr) != byTeam)
            continue;
        const QString name = byTeam ? h.Team->FormatName() : h.Field->Name();
        if (!names.contains(name))
            names << name;
    }
    if (names.size() == 1)
        hold.Name = names.front();
    return hold;
}

bool TPlanEngine::FieldFree(int day, int slot) const {
    // No candidates means that no field is to be assigned, so a slot is not turned down for lack
    // of one.
    if (!FFieldCandidates)
        return true;
    return FirstFreeCourt(*FTournament, SlotMoment(day, slot), *FFieldCandidates, CommandNow()) != nullptr;
}

void TPlanEngine::BackupPlanning() {
    if (!FMatch)
        return;
    // Taken off its time and field, the match no longer stands in its own way while a new slot is
    // sought. There is room for one set of former values: a second call before RestorePlanning
    // would store the emptied ones.
    orgPlayTime = FMatch->PlayTime();
    orgCourt = FMatch->Court();
    orgLocation = FMatch->Location();
    FMatch->SetPlayTime(TDateTime());
    FMatch->SetCourt(nullptr);
    FMatch->SetLocation(nullptr);
    // The mirror game (a group's other cell of the pairing, the loser's place of a semi-final) carries
    // the match's time and field: left there it would hold the match's own slot against it.
    orgMirror = FMatch->ReverseMatch();
    // A match that is its own mirror has been emptied above. Kept as a mirror, its empty values
    // would be stored and written back last by RestorePlanning.
    if (orgMirror == FMatch)
        orgMirror = nullptr;
    if (orgMirror) {
        orgMirrorPlayTime = orgMirror->PlayTime();
        orgMirrorCourt = orgMirror->Court();
        orgMirrorLocation = orgMirror->Location();
        orgMirror->SetPlayTime(TDateTime());
        orgMirror->SetCourt(nullptr);
        orgMirror->SetLocation(nullptr);
    }
    SetRoundOrderBounds();
}

// Works on the match BackupPlanning was called for, so SetMatch must not change it in between. The
// bit sets are not rebuilt and still show the state without the match.
void TPlanEngine::RestorePlanning() {
    if (!FMatch)
        return;
    FMatch->SetPlayTime(orgPlayTime);
    FMatch->SetCourt(orgCourt);
    FMatch->SetLocation(orgLocation);
    if (orgMirror) {
        orgMirror->SetPlayTime(orgMirrorPlayTime);
        orgMirror->SetCourt(orgMirrorCourt);
        orgMirror->SetLocation(orgMirrorLocation);
    }
}

}  // namespace orvane
