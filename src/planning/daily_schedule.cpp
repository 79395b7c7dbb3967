/*
 * Gives the matches of one day's schedule rows their times and, if wanted, their courts.
 * CollectDailyMatches lists and sorts the matches, and ScheduleOnTimes takes them all off their
 * times, places them in sweeps until a sweep settles none, and then saves what changed. TakeOff
 * has to come before Place, because the state it records is what Place falls back on and what
 * Finish compares with. Each change of a play time goes through Touch to the court use pass that
 * the engines share during a run. ScheduleMatchOnTime takes the same steps for a single match.
 */
#include "planning/daily_schedule.h"

#include "model/reference/small_utilities.h"
#include "planning/court_use_pass.h"
#include "planning/match_in_play.h"
#include "planning/plan_engine.h"
#include "planning/planning_batch.h"

#include <algorithm>

namespace orvane {

namespace {

int Ascending(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The first key that differs decides.
int CompareKeys(std::initializer_list<int> keys) {
    for (int k : keys)
        if (k != 0)
            return k;
    return 0;
}

// A negative result puts a first; swapping the arguments of Ascending turns a key into a
// descending one. In order 3 the first key splits off matches with a player who has more than one
// match that day: a match with highest priority 3 in row 2 gets 0 and comes before one with
// priority 1 in row 1, which gets 1.
int CompareOrder(const TDailyMatch& a, const TDailyMatch& b, int order) {
    const int pa = a.FMatch->Planning(), pb = b.FMatch->Planning();
    switch (order) {
    case 1:
        return CompareKeys({Ascending(a.FScheduleRoundOrder, b.FScheduleRoundOrder), Ascending(pa, pb)});
    case 2:
        return CompareKeys({Ascending(a.FScheduleRoundOrder, b.FScheduleRoundOrder), Ascending(pb, pa)});
    case 3:
        return CompareKeys({Ascending(a.FHighestPriority > 1 ? 0 : 1, b.FHighestPriority > 1 ? 0 : 1),
                            Ascending(a.FScheduleRoundOrder, b.FScheduleRoundOrder),
                            Ascending(b.FHighestPriority, a.FHighestPriority),
                            Ascending(b.FTotalPriority, a.FTotalPriority), Ascending(pa, pb)});
    case 4:
        return CompareKeys({Ascending(b.FHighestPriority, a.FHighestPriority), Ascending(a.FRandomValue, b.FRandomValue)});
    default:
        return 0;
    }
}

// The second pass of the shuffle: only matches of one draw are compared, by round first.
int CompareWithinDraw(const TDailyMatch& a, const TDailyMatch& b) {
    // Equal here means not comparable: two matches of one draw may differ while both equal a match
    // of another draw. That is no strict weak ordering, so std::sort could not take this
    // comparison.
    if (a.FMatch->Draw() != b.FMatch->Draw())
        return 0;
    return CompareKeys({Ascending(a.FMatch->RoundNr(), b.FMatch->RoundNr()),
                        Ascending(b.FHighestPriority, a.FHighestPriority), Ascending(a.FRandomValue, b.FRandomValue),
                        Ascending(b.FTotalPriority, a.FTotalPriority),
                        Ascending(a.FMatch->Planning(), b.FMatch->Planning())});
}

// Compares every pair and swaps only on a positive result. With CompareWithinDraw a swap therefore
// stays inside one draw: A2, B1, A1 becomes A1, B1, A2, and the places the first sort gave to each
// draw remain with it. Equal items may change places, as the sort is not stable.
template <class Compare> void ExchangeSort(std::vector<std::unique_ptr<TDailyMatch>>& items, Compare compare) {
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (compare(*items[i], *items[j]) > 0)
                std::swap(items[i], items[j]);
}

}  // namespace

void TDailyMatchList::SortSchedule() {
    // Any other order leaves the matches as they were collected.
    if (FMatchOrder < 1 || FMatchOrder > 4)
        return;
    const int order = FMatchOrder;
    ExchangeSort(Items, [order](const TDailyMatch& a, const TDailyMatch& b) { return CompareOrder(a, b, order); });
    if (order == 4)
        ExchangeSort(Items, CompareWithinDraw);
}

TPlayerMatchInfo* TPlayerMatchInfoList::FindPlayer(TPlayer* player) {
    if (!player)
        return nullptr;
    for (auto& item : FItems)
        if (item->FPlayer == player)
            return item.get();
    // An unknown player gets a new entry, so the result is null for a null player alone. The
    // entries are held by pointer, so one returned earlier stays valid when the list grows.
    auto& item = FItems.emplace_back(std::make_unique<TPlayerMatchInfo>());
    item->FPlayer = player;
    return item.get();
}

void TDailyScheduleOptions::Load(TFileSettings& s) {
    MaxMatchesPerTimeSlot = s.GetInt(plan_setting::MaxMatchesPerTimeSlot, plan_setting::MaxMatchesPerTimeSlotDefault);
    RestTime = s.GetInt(plan_setting::RestTime, plan_setting::RestTimeDefault);
    // Any stored value other than 1 reads as no courts to assign; Store writes 1 or 0.
    AssignCourts = s.GetInt(plan_setting::MultiRoundCourts, plan_setting::MultiRoundCourtsDefault) == 1;
    MatchOrder = s.GetInt(plan_setting::MultiRoundMatchOrder, plan_setting::MultiRoundMatchOrderDefault);
}

void TDailyScheduleOptions::Store(TFileSettings& s) const {
    s.SetInt(plan_setting::MaxMatchesPerTimeSlot, MaxMatchesPerTimeSlot);
    s.SetInt(plan_setting::RestTime, RestTime);
    s.SetInt(plan_setting::MultiRoundCourts, AssignCourts ? 1 : 0);
    s.SetInt(plan_setting::MultiRoundMatchOrder, MatchOrder);
}

void TDailySchedule::CollectDailyMatches(TDailyMatchList& list, TMatchList& candidates) {
    TTournamentSchedules& rows = FTournament.TournamentSchedules();
    // Sorted before the walk, because k below numbers the rows in this order.
    rows.Sort();
    TPlayerMatchInfoList players;
    // A match in play stays where the desk put it: it is no match to plan.
    const TMatchesInPlay inPlay(FTournament);
    InPlay = 0;
    int k = 0;
    for (TTournamentSchedule* row : rows) {
        if (row->TournamentDay() != FDay)
            continue;
        // Counts the rows of this day alone: the fifth row of the tournament gets 1 if it is the
        // day's first.
        ++k;
        TMatchList matches;
        row->GetMatches(matches);
        matches.SortPlanningAsc();
        for (TMatch* m : matches) {
            if (!m->IsPlayable() || m->Winner() != 0)
                continue;
            // Counted for the message but not listed, so such a match is missing from Total and
            // from the match counts of its players too.
            if (inPlay.Contains(m)) {
                ++InPlay;
                continue;
            }
            candidates.Add(m);
            TDailyMatch* d = list.Add();
            d->FMatch = m;
            d->FTournamentSchedule = row;
            d->FScheduleRoundOrder = k;
            d->FRandomValue = FRandom ? FRandom() : RandomBetween(1, 10000);
            TPlayerList potential;
            m->GetPotentialPlayers(potential);
            // Potential players count as well, so a match whose players are not yet known adds to
            // the count of everyone who may still play in it.
            for (TPlayer* p : potential)
                if (TPlayerMatchInfo* info = players.FindPlayer(p))
                    ++info->FNumMatches;
        }
    }
    // A second walk, since the counts per player are complete only after the last row. A match
    // whose potential players have 3 and 1 matches that day gets highest priority 3 and total
    // priority 4.
    for (auto& d : list.Items) {
        TPlayerList potential;
        d->FMatch->GetPotentialPlayers(potential);
        for (TPlayer* p : potential)
            if (TPlayerMatchInfo* info = players.FindPlayer(p)) {
                d->FHighestPriority = std::max(d->FHighestPriority, info->FNumMatches);
                d->FTotalPriority += info->FNumMatches;
            }
    }
    list.FMatchOrder = Options.MatchOrder;
    list.SortSchedule();
}

namespace {

// The engine as the day's planning sets it up for the match of the row; forcedDay none lets it judge
// a time of another day.
void SetUpEngine(TPlanEngine& engine, TTournament& tournament, TMatch* match, TLocation* location,
                 TTournamentDay* forcedDay, int restTime, TCourtUsePass* pass) {
    engine.SetCourtUsePass(pass);
    // The callers switch this off again once their set-up is complete and before they ask the
    // engine for a time or a verdict.
    engine.SetInitPlanning(true);
    engine.SetTournament(&tournament);
    engine.SetMatch(match);
    engine.SetLocation(location);
    engine.SetCourt(nullptr);
    engine.SetMaxMatchesPerTimeSlotType(match->Draw() && match->Draw()->IsRoundRobin() ? 1 : 0);
    engine.UpdatePlanCourts(location, nullptr, nullptr);
    engine.SetMaxMatchesPerTimeSlot(0);
    engine.SetForceTournamentDay(forcedDay);
    engine.SetLocation(location);
    engine.SetRestTime(restTime);
    engine.SetMaxMatchesPerDay(99);
    engine.SetMaxMatchesPerEvent(99);
    engine.SetEventMaxMatchesPeriod(0);
    engine.SetMaxSinglesPerDay(99);
    engine.SetKeepRoundOrder(true);
}

// A match of an earlier round of the match's group that still waits for its time.
bool EarlierRoundPending(const TMatch* match, const std::vector<TMatch*>& pending) {
    const TDraw* draw = match->Draw();
    // Other draws are held back through their untimed feeders alone. In a round robin, a match of
    // round 2 waits while one of round 1 in the same draw is pending; matches of the same round do
    // not hold each other up.
    if (!draw || !draw->IsRoundRobin())
        return false;
    return std::any_of(pending.begin(), pending.end(), [&](const TMatch* p) {
        return p != match && p->Draw() == draw && p->RoundNr() < match->RoundNr();
    });
}

std::vector<TCourt*> CourtsOf(TLocation* location) {
    return location ? std::vector<TCourt*>(location->Courts().begin(), location->Courts().end()) : std::vector<TCourt*>();
}

}  // namespace

void TDailySchedule::Touch(TDateTime playTime) {
    // Without a pass there is nothing to report to, as the engine then counts in full on each
    // computation.
    if (FCourtUsePass)
        FCourtUsePass->Touch(playTime);
}

TDailySchedule::TFormer TDailySchedule::TakeOff(TMatch* match) {
    TFormer f;
    // Time, court and location are read before they are cleared; the old time is also the one
    // whose slot has to be counted again.
    f.PlayTime = match->PlayTime();
    Touch(f.PlayTime);
    f.Court = match->Court();
    f.Location = match->Location();
    match->SetPlayTime(TDateTime());
    match->SetCourt(nullptr);
    match->SetLocation(nullptr);
    f.Mirror = match->ReverseMatch();
    // A match that is its own reverse counts as having no mirror. Otherwise the values just
    // cleared above would be recorded as the mirror's former ones.
    if (f.Mirror == match)
        f.Mirror = nullptr;
    if (f.Mirror) {
        f.MirrorPlayTime = f.Mirror->PlayTime();
        Touch(f.MirrorPlayTime);
        f.MirrorCourt = f.Mirror->Court();
        f.MirrorLocation = f.Mirror->Location();
        f.Mirror->SetPlayTime(TDateTime());
        f.Mirror->SetCourt(nullptr);
        f.Mirror->SetLocation(nullptr);
    }
    return f;
}

TDailySchedule::TPlaced TDailySchedule::Place(TDailyMatch& daily, const TFormer& former,
                                              const std::vector<TMatch*>& pending, TPlayHold& heldBack) {
    heldBack = TPlayHold();
    TMatch* match = daily.FMatch;
    TMatchList feeders;
    UntimedFeeders(match, feeders);
    // Decided before an engine is set up. The match then stays without time, court and location,
    // and the caller either tries again or gives the location back.
    if (!feeders.IsEmpty() || EarlierRoundPending(match, pending))
        return TPlaced::Waits;
    TTournamentSchedule* row = daily.FTournamentSchedule;
    TLocation* location = row ? row->Location() : nullptr;
    TPlanEngine engine;
    SetUpEngine(engine, FTournament, match, location, row ? row->TournamentDay() : FDay, Options.RestTime, FCourtUsePass);
    // With courts to assign, only a time at which a court of the row's location is free will do.
    const bool assign = Options.AssignCourts && location;
    const std::vector<TCourt*> courts = assign ? CourtsOf(location) : std::vector<TCourt*>();
    if (assign)
        engine.SetFieldCandidates(&courts);
    engine.SetInitPlanning(false);
    if (!engine.GotoFirstAvailableTime()) {
        // Tells which play stood in the way, for the shortfall message; it is kept even when the
        // match can go back to its former time.
        heldBack = engine.HeldBackByPlay();
        return BackWhenStillValid(daily, former) ? TPlaced::OnTheDay : TPlaced::NotOnTheDay;
    }
    if (!engine.PlanningValid() || !engine.TournamentTime())
        return BackWhenStillValid(daily, former) ? TPlaced::OnTheDay : TPlaced::NotOnTheDay;
    const TDateTime time(engine.TournamentDay()->Date().DatePart() + engine.TournamentTime()->Time().TimePart());
    match->SetPlayTime(time);
    Touch(time);
    // Set before the court, because CourtStillFits is asked about the match's location. A row
    // without a location leaves the match at its former one.
    match->SetLocation(location ? location : former.Location);
    if (assign)
        match->SetCourt(FirstFreeCourt(FTournament, time, courts));
    else if (CourtStillFits(former.Court, *match, time, match->Location()))
        match->SetCourt(former.Court);  // kept at its location where it is free then, never doubly booked
    return TPlaced::OnTheDay;
}

// Tries the former time after the search found none. True means the match is back on the row's
// day. False covers two outcomes: it went back to a time elsewhere or to no slot at all, or the
// former time no longer holds and the match is left without one.
bool TDailySchedule::BackWhenStillValid(TDailyMatch& daily, const TFormer& former) {
    TMatch* match = daily.FMatch;
    const auto putBack = [&] {
        match->SetPlayTime(former.PlayTime);
        Touch(former.PlayTime);
        match->SetCourt(former.Court);
        match->SetLocation(former.Location);
    };
    const TSlotPoint at = FTournament.DateTimeToXY(former.PlayTime);
    // This check also guards the use of at.Y as an index into the days below.
    if (former.PlayTime.IsZero() || at.X < 0 || at.Y < 0) {
        putBack();  // no time, or a date alone: nothing it could clash with
        return false;
    }
    TTournamentSchedule* row = daily.FTournamentSchedule;
    TTournamentDay* rowDay = row ? row->TournamentDay() : FDay;
    const bool onTheDay = FTournament.TournamentDays()[at.Y] == rowDay;
    TLocation* location = row ? row->Location() : nullptr;
    // Judged where it goes back to: the location of its field, else its own, else the row's; the
    // capacity of one location says nothing about another's.
    TLocation* backAt = former.Court && former.Court->Location() ? former.Court->Location()
                        : former.Location                        ? former.Location
                                                                 : location;
    TPlanEngine engine;
    SetUpEngine(engine, FTournament, match, backAt, onTheDay ? rowDay : nullptr, Options.RestTime, FCourtUsePass);
    engine.SetInitPlanning(false);
    engine.InitAvailability();
    // No search here: the former slot is selected directly, and PlanningValid judges that one
    // place.
    engine.Selection = at;
    // Every rule of the day's planning, and a field that is there and free then.
    bool valid = engine.PlanningValid();
    if (valid && former.Court)
        valid = former.Court->Available(former.PlayTime) &&
                !former.Court->TakenAt(former.PlayTime, match, FCourtUsePass ? FCourtUsePass->Now() : FTournament.Now());
    // When courts are assigned, a former time on the day counts only with a court of the row's
    // location. A match that had a time but no court fails here and loses its time.
    if (valid && onTheDay && Options.AssignCourts && location) {
        const std::vector<TCourt*> courts = CourtsOf(location);
        valid = former.Court && std::find(courts.begin(), courts.end(), former.Court) != courts.end();
    }
    if (valid) {
        putBack();
        return onTheDay;
    }
    // Time and court stay empty and the location is kept. No Touch is needed, as TakeOff has
    // already reported the former time.
    match->SetPlayTime(TDateTime());
    match->SetCourt(nullptr);
    match->SetLocation(former.Location);
    return false;
}

void TDailySchedule::SyncMirror(TMatch* match, const TFormer& former) {
    if (TMatch* mirror = former.Mirror) {
        // Both the slot the mirror leaves and the one it enters have to be counted again.
        Touch(mirror->PlayTime());
        mirror->SetPlayTime(match->PlayTime());
        Touch(match->PlayTime());
        mirror->SetCourt(match->Court());
        mirror->SetLocation(match->Location());
    }
}

void TDailySchedule::Finish(TMatch* match, const TFormer& former) {
    // In a full run the placed matches have synced their mirrors already and this repeats the same
    // values; for a match still waiting it is the first time.
    SyncMirror(match, former);
    if (TMatch* mirror = former.Mirror) {
        // Judged apart from the match, and before the return below. If the match is back at 10:00
        // but its mirror stood at 11:00, the mirror is saved and the match is not.
        if (mirror->PlayTime() != former.MirrorPlayTime || mirror->Court() != former.MirrorCourt ||
            mirror->Location() != former.MirrorLocation)
            mirror->Save();
    }
    // Only a match that moved is written: a second run with nothing changed writes nothing.
    if (match->PlayTime() == former.PlayTime && match->Court() == former.Court && match->Location() == former.Location)
        return;
    if (!match->PlayTime().IsZero())
        match->CalculateMatchOrder();
    match->Save();
}

bool TDailySchedule::ScheduleMatchOnTime(TDailyMatch& daily) {
    TMatch* match = daily.FMatch;
    const TFormer former = TakeOff(match);
    TPlayHold heldBack;
    // The pending list is empty, so the rule about earlier rounds holds nothing back here; untimed
    // feeders still do.
    TPlaced placed = Place(daily, former, {}, heldBack);
    // There is no later sweep for a single match, so waiting ends as not planned, with the
    // location given back. Finish then saves the loss of the former time, if there was one.
    if (placed == TPlaced::Waits) {
        match->SetLocation(former.Location);
        placed = TPlaced::NotOnTheDay;
    }
    Finish(match, former);
    return placed == TPlaced::OnTheDay;
}

void TDailySchedule::ScheduleOnTimes() {
    Planned = 0;
    Total = 0;
    Waiting = 0;
    InPlay = 0;
    HeldByPlay.Clear();
    TDailyMatchList list;
    TMatchList candidates;
    CollectDailyMatches(list, candidates);
    // Matches in play are not part of this total; CollectDailyMatches counts them in InPlay.
    Total = list.Count();
    TPlanningBatch batch(FTournament);
    for (TMatch* m : candidates)
        batch.GuardWithMirror(m);
    TCourtUsePass pass(FTournament);
    // Points to a local object, so it has to be reset on both ways out of this function.
    FCourtUsePass = &pass;
    try {
        batch.Run(TMatchListType::mltPlanningMakeDraw, [&] {
            // Every match of the day comes off its time first: what the matches held before neither
            // blocks them nor decides where they go, so the plan comes out the same on every run.
            std::vector<TFormer> formers;
            // formers runs parallel to list.Items and pending holds indexes into both, so the list
            // must keep its order from here on.
            for (auto& d : list.Items)
                formers.push_back(TakeOff(d->FMatch));
            std::vector<std::size_t> pending;
            // Holds the matches not yet settled, for EarlierRoundPending. It shrinks at once when
            // a match is settled, while pending is replaced after the sweep, so a later match of
            // the same sweep already benefits.
            std::vector<TMatch*> waiting;
            for (std::size_t i = 0; i < list.Items.size(); ++i) {
                pending.push_back(i);
                waiting.push_back(list.Items[i]->FMatch);
            }
            // A match whose matches before it have no time yet is tried again after them.
            bool progress = true;
            // Each sweep but the last settles at least one match, so the loop ends. If A waits for
            // B and comes first, sweep 1 puts A off and places B, and sweep 2 places A. Matches
            // that wait only for matches which never get a time end the loop together.
            while (!pending.empty() && progress) {
                progress = false;
                std::vector<std::size_t> next;
                for (std::size_t i : pending) {
                    TPlayHold heldBack;
                    const TPlaced placed = Place(*list.Items[i], formers[i], waiting, heldBack);
                    if (placed == TPlaced::Waits) {
                        next.push_back(i);
                        continue;
                    }
                    // A match without a place on the day is settled too: it is not tried again and
                    // no longer holds back later rounds of its group.
                    progress = true;
                    if (placed == TPlaced::NotOnTheDay)
                        HeldByPlay.Add(heldBack);
                    // The mirror game goes with its match at once, as the matches after it see it.
                    SyncMirror(list.Items[i]->FMatch, formers[i]);
                    waiting.erase(std::find(waiting.begin(), waiting.end(), list.Items[i]->FMatch));
                    if (placed == TPlaced::OnTheDay)
                        ++Planned;
                }
                pending = std::move(next);
            }
            // What is left had its location cleared by TakeOff and gets it back; time and court
            // stay empty.
            for (std::size_t i : pending) {
                ++Waiting;
                list.Items[i]->FMatch->SetLocation(formers[i].Location);
            }
            // Saved after the last sweep, when no match moves any more.
            for (std::size_t i = 0; i < list.Items.size(); ++i)
                Finish(list.Items[i]->FMatch, formers[i]);
            UpdateEventsOfMatches(candidates);
        });
    } catch (...) {
        // The pass is destroyed when the exception leaves, so the pointer must not outlive it. The
        // counts go back to zero so that no match is reported as planned by a run that failed.
        FCourtUsePass = nullptr;
        Planned = 0;
        Waiting = 0;
        HeldByPlay.Clear();
        throw;
    }
    FCourtUsePass = nullptr;
}

QString TDailySchedule::ShortfallMessage() const {
    // Also empty when the day had no match to plan, even if some are in play. With 10 matches, 7
    // planned and 2 waiting, the text names 7 of 10 and the 2; the remaining one was tried and
    // found no place on the day.
    if (Planned >= Total)
        return QString();
    QString text = QStringLiteral("%1 of %2 matches scheduled.").arg(Planned).arg(Total) + QStringLiteral("\r\n\r\n");
    if (Waiting > 0)
        text += QStringLiteral("%1 of them wait for matches before them that have no time yet.").arg(Waiting) +
                QStringLiteral("\r\n\r\n");
    for (const QString& line : HeldByPlay.Lines())
        text += line + QStringLiteral("\r\n\r\n");
    if (InPlay > 0)
        text += InPlayMessage() + QStringLiteral("\r\n\r\n");
    return text + QStringLiteral("Please change your settings and schedule again.");
}

QString TDailySchedule::InPlayMessage() const {
    return MatchesInPlayMessage(InPlay);
}

// Each event is updated once, however many of its matches are in the list; matches without a draw
// or event are passed over.
void UpdateEventsOfMatches(const TMatchList& matches) {
    std::vector<TEvent*> events;
    for (TMatch* m : matches)
        if (TDraw* d = m->Draw())
            if (TEvent* e = d->Event(); e && std::find(events.begin(), events.end(), e) == events.end())
                events.push_back(e);
    for (TEvent* e : events)
        e->UpdateStatus();
}

}  // namespace orvane
