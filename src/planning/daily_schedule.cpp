#include "planning/daily_schedule.h"

#include "model/reference/small_utilities.h"
#include "planning/court_use_pass.h"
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
    if (a.FMatch->Draw() != b.FMatch->Draw())
        return 0;
    return CompareKeys({Ascending(a.FMatch->RoundNr(), b.FMatch->RoundNr()),
                        Ascending(b.FHighestPriority, a.FHighestPriority), Ascending(a.FRandomValue, b.FRandomValue),
                        Ascending(b.FTotalPriority, a.FTotalPriority),
                        Ascending(a.FMatch->Planning(), b.FMatch->Planning())});
}

template <class Compare> void ExchangeSort(std::vector<std::unique_ptr<TDailyMatch>>& items, Compare compare) {
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (compare(*items[i], *items[j]) > 0)
                std::swap(items[i], items[j]);
}

}  // namespace

void TDailyMatchList::SortSchedule() {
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
    auto& item = FItems.emplace_back(std::make_unique<TPlayerMatchInfo>());
    item->FPlayer = player;
    return item.get();
}

void TDailyScheduleOptions::Load(TPlanSettings& s) {
    MaxMatchesPerTimeSlot = s.GetInt(plan_setting::MaxMatchesPerTimeSlot, plan_setting::MaxMatchesPerTimeSlotDefault);
    RestTime = s.GetInt(plan_setting::RestTime, plan_setting::RestTimeDefault);
    AssignCourts = s.GetInt(plan_setting::MultiRoundCourts, plan_setting::MultiRoundCourtsDefault) == 1;
    MatchOrder = s.GetInt(plan_setting::MultiRoundMatchOrder, plan_setting::MultiRoundMatchOrderDefault);
}

void TDailyScheduleOptions::Store(TPlanSettings& s) const {
    s.SetInt(plan_setting::MaxMatchesPerTimeSlot, MaxMatchesPerTimeSlot);
    s.SetInt(plan_setting::RestTime, RestTime);
    s.SetInt(plan_setting::MultiRoundCourts, AssignCourts ? 1 : 0);
    s.SetInt(plan_setting::MultiRoundMatchOrder, MatchOrder);
}

void TDailySchedule::CollectDailyMatches(TDailyMatchList& list, TMatchList& candidates) {
    TTournamentSchedules& rows = FTournament.TournamentSchedules();
    rows.Sort();
    TPlayerMatchInfoList players;
    int k = 0;
    for (TTournamentSchedule* row : rows) {
        if (row->TournamentDay() != FDay)
            continue;
        ++k;
        TMatchList matches;
        row->GetMatches(matches);
        matches.SortPlanningAsc();
        for (TMatch* m : matches) {
            if (!m->IsPlayable() || m->Winner() != 0)
                continue;
            candidates.Add(m);
            TDailyMatch* d = list.Add();
            d->FMatch = m;
            d->FTournamentSchedule = row;
            d->FScheduleRoundOrder = k;
            d->FRandomValue = FRandom ? FRandom() : RandomBetween(1, 10000);
            TPlayerList potential;
            m->GetPotentialPlayers(potential);
            for (TPlayer* p : potential)
                if (TPlayerMatchInfo* info = players.FindPlayer(p))
                    ++info->FNumMatches;
        }
    }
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

bool TDailySchedule::ScheduleMatchOnTime(TDailyMatch& daily) {
    TMatch* match = daily.FMatch;
    TTournamentSchedule* row = daily.FTournamentSchedule;
    TLocation* location = row ? row->Location() : nullptr;
    TPlanEngine engine;
    engine.SetCourtUsePass(FCourtUsePass);
    auto touch = [this](TDateTime time) {
        if (FCourtUsePass)
            FCourtUsePass->Touch(time);
    };
    engine.SetInitPlanning(true);
    engine.SetTournament(&FTournament);
    engine.SetMatch(match);
    engine.SetLocation(location);
    engine.SetCourt(nullptr);
    engine.SetMaxMatchesPerTimeSlotType(match->Draw() && match->Draw()->IsRoundRobin() ? 1 : 0);
    engine.UpdatePlanCourts(location, nullptr, nullptr);
    engine.SetMaxMatchesPerTimeSlot(0);
    engine.SetForceTournamentDay(row ? row->TournamentDay() : FDay);
    engine.SetLocation(location);
    engine.SetRestTime(Options.RestTime);
    engine.SetMaxMatchesPerDay(99);
    engine.SetMaxMatchesPerEvent(99);
    engine.SetEventMaxMatchesPeriod(0);
    engine.SetMaxSinglesPerDay(99);
    // With courts to assign, only a time at which a court of the row's location is free will do.
    const bool assign = Options.AssignCourts && location;
    const std::vector<TCourt*> courts = assign ? std::vector<TCourt*>(location->Courts().begin(), location->Courts().end())
                                               : std::vector<TCourt*>();
    if (assign)
        engine.SetFieldCandidates(&courts);
    // A match planned before is planned again: its own time and court must not stand in its way.
    const TDateTime formerTime = match->PlayTime();
    TCourt* const formerCourt = match->Court();
    TLocation* const formerLocation = match->Location();
    engine.BackupPlanning();
    touch(formerTime);
    engine.SetInitPlanning(false);
    TTournamentTime* slot = nullptr;
    TTournamentDay* day = nullptr;
    if (engine.GotoFirstAvailableTime() && engine.PlanningValid()) {
        slot = engine.TournamentTime();
        day = engine.TournamentDay();
    }
    if (!slot || !day) {
        // No new time: the match stays where it was, and that counts as planned when its time there
        // still passes every rule of the day.
        bool stays = false;
        if (!formerTime.IsZero()) {
            engine.Selection = FTournament.DateTimeToXY(formerTime);
            stays = engine.Selection.X >= 0 && engine.PlanningValid() &&
                    (!assign || (formerCourt && std::find(courts.begin(), courts.end(), formerCourt) != courts.end() &&
                                 !formerCourt->Busy(formerTime)));
        }
        engine.RestorePlanning();
        touch(formerTime);
        return stays;
    }
    const TDateTime time(day->Date().DatePart() + slot->Time().TimePart());
    match->SetPlayTime(time);
    match->CalculateMatchOrder();
    match->SetLocation(location ? location : formerLocation);
    if (assign)
        match->SetCourt(FirstFreeCourt(FTournament, time, courts));
    else if (formerCourt && formerCourt->Available(time) && !formerCourt->Busy(time))
        match->SetCourt(formerCourt);  // kept where it is free at the new time, never doubly booked
    touch(time);
    if (TMatch* mirror = match->ReverseMatch()) {
        touch(mirror->PlayTime());
        mirror->SetPlayTime(match->PlayTime());
        mirror->SetCourt(match->Court());
        mirror->SetLocation(match->Location());
        mirror->Save();
    }
    match->Save();
    return true;
}

void TDailySchedule::ScheduleOnTimes() {
    Planned = 0;
    Total = 0;
    TDailyMatchList list;
    TMatchList candidates;
    CollectDailyMatches(list, candidates);
    Total = list.Count();
    TPlanningBatch batch(FTournament);
    for (TMatch* m : candidates)
        batch.GuardWithMirror(m);
    TCourtUsePass pass(FTournament);
    FCourtUsePass = &pass;
    try {
        batch.Run(TMatchListType::mltPlanningMakeDraw, [&] {
            for (auto& d : list.Items)
                if (ScheduleMatchOnTime(*d))
                    ++Planned;
            UpdateEventsOfMatches(candidates);
        });
    } catch (...) {
        FCourtUsePass = nullptr;
        Planned = 0;
        throw;
    }
    FCourtUsePass = nullptr;
}

QString TDailySchedule::ShortfallMessage() const {
    if (Planned >= Total)
        return QString();
    return QStringLiteral("%1 of %2 matches scheduled.").arg(Planned).arg(Total) + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Please change your settings and schedule again.");
}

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
