// Workload W3 built in memory: 16 elimination draws of 64 (1,008 matches) on 20 courts of one
// location over two days (larger versions get two more days for every 16 draws more), 28 slots a day every 30 minutes from 08:00, the entries placed by lot, and
// the matches in the workload's planning order (day 1 the first rounds, day 2 the rest, round by
// round). Shared by the planning benchmark and the planning tests that check the plan it gives.
#pragma once

#include "bench_random.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_generator.h"
#include "model/draws/match.h"
#include "model/draws/skeleton_loader.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "planning/court_use_pass.h"
#include "planning/plan_engine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::w3 {

constexpr int kDrawSize = 64;
constexpr int kRounds = 6;
constexpr int kCourts = 20;
constexpr int kSlots = 28;  // 08:00 to 21:30, every 30 minutes
constexpr int kRestMinutes = 60;
constexpr int kMaxPerDay = 6;

struct TWorkload {
    std::unique_ptr<TTournament> Tournament;
    TLocation* Location = nullptr;
    std::vector<TCourt*> Courts;
    std::vector<TDraw*> Draws;
    // The matches in planning order with the day each is planned on.
    std::vector<std::pair<TMatch*, int>> Order;
};

inline int RoundOf(const TMatch* m) { return kRounds + 1 - m->Planning() / 1000; }
inline int PositionOf(const TMatch* m) { return m->Planning() % 1000; }

inline TWorkload BuildW3(int draws) {
    TWorkload w;
    w.Tournament = std::make_unique<TTournament>();
    TTournament& t = *w.Tournament;
    t.Settings.CourtAvailability = 1;
    t.FClock = [] { return TDateTime::Encode(2025, 6, 1, 12, 0); };
    w.Location = t.Locations().Add();
    w.Location->SetName(QStringLiteral("Park"));
    for (int c = 1; c <= kCourts; ++c) {
        TCourt* court = t.Courts().Add();
        court->SetID(c);
        court->SetName(QString::number(c));
        court->SetLocation(w.Location);
        w.Courts.push_back(court);
    }
    t.TournamentDays().SetNrOfTimesPerDay(kSlots);
    // Two days for up to 16 draws, two more for every further 16, so that the fields keep up.
    const int days = 2 * ((draws + 15) / 16);
    for (int d = 0; d < days; ++d) {
        TTournamentDay* day = t.TournamentDays().Add();
        day->SetDate(TDateTime::FromDate(2025, 6, 7 + d));
        int s = 0;
        for (TTournamentTime* slot : day->TournamentTimes())
            slot->SetTime(TDateTime((8 * 60 + 30 * s++) / 1440.0));
    }
    TEvent* event = t.Events().Add();
    event->SetName(QStringLiteral("MS"));
    TStage* stage = t.Stages().Add();
    stage->SetName(QStringLiteral("Main Draw"));
    stage->SetEvent(event);
    TBenchRandom lot(3001);
    int id = 0;
    for (int d = 1; d <= draws; ++d) {
        TDrawGenerator g;
        g.MakeProgressive(kDrawSize, 1, 0, 0);
        TDraw* draw = t.Draws().Add();
        draw->SetID(d);
        draw->SetDrawType(1);
        draw->SetDrawSize(kDrawSize);
        draw->SetName(QStringLiteral("D%1").arg(d));
        LoadSkeleton(*draw, g.DBMatches);
        draw->SetStage(stage);
        draw->SetEvent(event);
        draw->SetLocation(w.Location);
        std::vector<TEntry*> entries;
        for (int k = 1; k <= kDrawSize; ++k) {
            TPlayer* p = t.Players().Add();
            p->SetName(QStringLiteral("P%1").arg((d - 1) * kDrawSize + k, 4, 10, QLatin1Char('0')));
            TEntry* e = t.Entries().Add();
            e->SetEvent(event);
            e->SetPlayer1(p);
            entries.push_back(e);
        }
        for (int i = kDrawSize - 1; i > 0; --i)
            std::swap(entries[std::size_t(i)], entries[std::size_t(std::floor(lot.next() * (i + 1)))]);
        for (TMatch* m : draw->Matches()) {
            m->SetID(++id);
            if (m->Planning() / 1000 == kRounds + 1)
                m->SetEntry(entries[std::size_t(m->Planning() % 1000 - 1)]);
        }
        w.Draws.push_back(draw);
    }
    for (int round = 1; round <= kRounds; ++round)
        for (TDraw* draw : w.Draws) {
            std::vector<TMatch*> matches;
            for (TMatch* m : draw->Matches())
                if (m->Planning() / 1000 == kRounds + 1 - round)
                    matches.push_back(m);
            std::sort(matches.begin(), matches.end(),
                      [](const TMatch* a, const TMatch* b) { return a->Planning() < b->Planning(); });
            for (TMatch* m : matches)
                w.Order.emplace_back(m, round == 1 ? 0 : 1);
        }
    return w;
}

// Plans the matches in order as the plan-round dialog plans one, each from the first slot of its day,
// with at most maxPerSlot matches of a round (of the event and stage) in a slot when it is above 0:
// returns how many found a time.
[[gnu::noinline]] inline int PlanMatches(TWorkload& w, const std::vector<std::pair<TMatch*, int>>& order,
                                         int maxPerSlot = 0) {
    TTournament& t = *w.Tournament;
    TCourtUsePass pass(t);
    int scheduled = 0;
    for (auto [match, dayIndex] : order) {
        TTournamentDay* day = t.TournamentDays()[dayIndex];
        TPlanEngine engine;
        engine.SetCourtUsePass(&pass);
        engine.SetInitPlanning(true);
        engine.SetTournament(&t);
        engine.SetMatch(match);
        engine.SetLocation(w.Location);
        engine.SetCourt(nullptr);
        engine.SetMaxMatchesPerTimeSlotType(0);
        engine.UpdatePlanCourts(w.Location, nullptr, nullptr);
        engine.SetMatchNotBefore(day->TournamentTimes()[0]->DateTime());
        engine.SetMaxMatchesPerTimeSlot(maxPerSlot);
        engine.SetRestTime(kRestMinutes);
        engine.SetMaxMatchesPerDay(kMaxPerDay);
        engine.SetMaxMatchesPerEvent(0);
        engine.SetEventMaxMatchesPeriod(0);
        engine.SetFieldCandidates(&w.Courts);  // fields assigned: only a time with a free field will do
        engine.SetInitPlanning(false);
        if (!engine.GotoFirstAvailableTime() || !engine.PlanningValid())
            continue;
        const TDateTime time = engine.SelectedTime();
        match->SetPlayTime(time);
        match->SetCourt(pass.FirstFreeCourt(time, w.Courts));
        pass.Touch(time);
        ++scheduled;
    }
    return scheduled;
}

// The workload's own order.
[[gnu::noinline]] inline int PlanWorkload(TWorkload& w) { return PlanMatches(w, w.Order); }

// The workload's own order with "Max matches per time slot" set.
[[gnu::noinline]] inline int PlanWorkloadWithSlotLimit(TWorkload& w, int maxPerSlot) {
    return PlanMatches(w, w.Order, maxPerSlot);
}

// The first round played (side 1 wins every match), every other match's planning cleared: returns
// those matches, each to be planned from the first day on.
inline std::vector<std::pair<TMatch*, int>> PlayFirstRoundAndClearTheRest(TWorkload& w) {
    std::vector<std::pair<TMatch*, int>> rest;
    for (auto [m, day] : w.Order) {
        if (RoundOf(m) == 1) {
            m->SetWinner(1);
            m->ProcessWinner();
        } else {
            m->ClearPlanning();
            rest.emplace_back(m, 0);
        }
    }
    return rest;
}

// Everything not played planned again, in the workload's order, from the first day on.
[[gnu::noinline]] inline int PlanWorkloadAgain(TWorkload& w, const std::vector<std::pair<TMatch*, int>>& rest) {
    return PlanMatches(w, rest);
}

}  // namespace orvane::w3
