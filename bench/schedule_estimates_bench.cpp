// The scheduler's estimates for every node of a large draw: the share of time its players are away,
// the earliest start after the matches that feed it, the latest start before the matches ahead, the
// priority and the players who may still arrive. Two draws:
// 128 lines with a full feed-in consolation, and a 64-line double elimination. Inputs are built
// untimed; each run prints a digest of the answers so that a second run proves the same work. Last, the
// order within its time slot of every match of the first draw, all of them planned.
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_generator.h"
#include "model/draws/match.h"
#include "model/draws/skeleton_loader.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venues/tournament_day.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

using namespace orvane;

namespace {

struct TEstimateWorkload {
    TTournament T;
    TDraw* Draw = nullptr;
};

std::unique_ptr<TEstimateWorkload> MakeEstimateWorkload(bool doubleElimination) {
    auto w = std::make_unique<TEstimateWorkload>();
    TTournament& t = w->T;
    t.FClock = [] { return TDateTime::FromDate(2026, 6, 1); };
    for (int day = 1; day <= 3; ++day) {
        TTournamentDay* d = t.TournamentDays().TCollection<TTournamentDay>::Add();
        d->SetDate(TDateTime::FromDate(2026, 6, day));
        for (int hour = 9; hour < 17; ++hour) {
            TTournamentTime* slot = d->TournamentTimes().Add();
            slot->SetTournamentDay(d);
            slot->SetTime(TDateTime(hour / 24.0));
        }
    }
    TDrawGenerator main;
    int size = 128;
    if (doubleElimination) {
        size = 64;
        main.MakeDoubleElimination(size);
    } else {
        main.MakeProgressive(size, 1, 0, 0);
        TDrawGenerator cons;
        cons.MakeConsolationFullFeedIn(size, 4);  // losers fed in down to the semi-finals
        AddConsolationRecords(main.DBMatches, cons.DBMatches);
    }
    w->Draw = t.Draws().Add();
    w->Draw->SetDrawType(doubleElimination ? 18 : 1);
    w->Draw->SetDrawSize(size);
    if (!doubleElimination)
        w->Draw->SetConsolation(3);
    LoadSkeleton(*w->Draw, main.DBMatches);
    for (TMatch* m : w->Draw->Matches()) {
        if (m->Source1() || m->IsConsolation())
            continue;
        TEntry* e = t.Entries().Add();
        e->SetPlayer1(t.Players().Add());
        m->SetEntry(e);
    }
    // The first matches are scheduled, an hour apart.
    int k = 0;
    for (TMatch* m : w->Draw->Matches())
        if (m->IsMatch() && m->Source1() && m->Source1()->Entry())
            m->SetPlayTime(TDateTime(TDateTime::FromDate(2026, 6, 1).Value + (9 + (k++ % 8)) / 24.0));
    return w;
}

void RunEstimates(benchmark::State& state, bool doubleElimination) {
    auto w = MakeEstimateWorkload(doubleElimination);
    uint32_t digest = 0;
    for (auto _ : state) {
        digest = 0x811c9dc5u;
        for (TMatch* m : w->Draw->Matches()) {
            if (!m->Source1())
                continue;
            TDateTime first;
            m->FindMatchFirstTime(first);
            TPlayerList players;
            const bool complete = m->FindMatchPlayers(players);
            const int away = m->NotAvailablePercentage();
            TDateTime last;
            m->FindMatchLastTime(last, true);
            const int priority = m->CalculateSchedulePriority();
            for (uint32_t v : {static_cast<uint32_t>(first.Value * 24.0 + 0.5), static_cast<uint32_t>(players.Count()),
                               static_cast<uint32_t>(complete), static_cast<uint32_t>(away),
                               static_cast<uint32_t>(last.Value * 24.0 + 0.5), static_cast<uint32_t>(priority)})
                digest = (digest ^ v) * 0x01000193u;
        }
        benchmark::DoNotOptimize(digest);
    }
    state.counters["nodes"] = w->Draw->Matches().Count();
    std::printf("digest %08x\n", digest);
}

void BM_EstimatesFeedIn128(benchmark::State& state) { RunEstimates(state, false); }
void BM_EstimatesDoubleElimination64(benchmark::State& state) { RunEstimates(state, true); }

// The order within its time slot of every match of the 128-line draw, each of its matches planned
// into one of the 24 hours of the three days: a slot holds about a 24th of the tournament's matches.
void BM_MatchOrderOfEverySlot(benchmark::State& state) {
    auto w = MakeEstimateWorkload(false);
    std::vector<TMatch*> planned;
    int k = 0;
    for (TMatch* m : w->Draw->Matches())
        if (m->IsMatch()) {
            m->SetPlayTime(TDateTime(TDateTime::FromDate(2026, 6, 1 + (k / 8) % 3).Value + (9 + k % 8) / 24.0));
            planned.push_back(m);
            ++k;
        }
    uint32_t digest = 0;
    for (auto _ : state) {
        for (TMatch* m : planned)
            m->SetMatchOrder(0);
        digest = 0x811c9dc5u;
        for (TMatch* m : planned) {
            m->CalculateMatchOrder();
            digest = (digest ^ static_cast<uint32_t>(m->MatchOrder())) * 0x01000193u;
        }
        benchmark::DoNotOptimize(digest);
    }
    state.counters["matches"] = static_cast<double>(planned.size());
    std::printf("digest %08x\n", digest);
}

}  // namespace

BENCHMARK(BM_EstimatesFeedIn128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstimatesDoubleElimination64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchOrderOfEverySlot)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
