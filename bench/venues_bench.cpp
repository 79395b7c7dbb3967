// Classification of the match lists and court availability at tournament size: matches on 40 courts
// over 5 days of 96 slots. Both must grow no faster than n log n: compare the 1,000 and 10,000 runs.
// BM_ClassifyBatch saves every match unchanged (the lists stay in order); BM_ClassifyBatchRescheduled
// saves them after each timed match moved to another slot, so the lists are sorted in full.
//   taskset -c 2 build-rel/bench/bench_venues --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
#include "bench_random.h"
#include "model/core/tournament.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

using namespace orvane;

namespace {

constexpr int kCourts = 40;
constexpr int kDays = 5;
constexpr int kSlots = 96;
constexpr int kMatchesPerDraw = 50;

struct Fixture {
    std::unique_ptr<TTournament> T = std::make_unique<TTournament>();
    std::vector<TMatch*> Matches;
    std::vector<TDateTime> Times;  // the slots' date-times, days first
    TCourtList AllCourts;
};

// Every match is real and playable (two lines with entries); a match in ten has a result, a match in
// five has no time, the others sit on a random slot and, most of them, a random court.
std::unique_ptr<Fixture> Build(int matches) {
    auto f = std::make_unique<Fixture>();
    TTournament& t = *f->T;
    t.Settings.CourtAvailability = 1;
    TLocation* location = t.Locations().Add();
    location->SetName("Park");
    for (int c = 0; c < kCourts; ++c) {
        TCourt* court = t.Courts().Add();
        court->SetID(c + 1);
        court->SetName(QString::number(c + 1));
        court->SetLocation(location);
        f->AllCourts.Add(court);
    }
    t.TournamentDays().SetNrOfTimesPerDay(kSlots);
    for (int d = 0; d < kDays; ++d) {
        TTournamentDay* day = t.TournamentDays().Add();
        day->SetDate(TDateTime::FromDate(2026, 6, 1 + d));
        int s = 0;
        for (TTournamentTime* slot : day->TournamentTimes()) {
            slot->SetTime(TDateTime((6 * 60 + 10 * s++) / 1440.0));
            f->Times.push_back(slot->DateTime());
        }
    }
    TBenchRandom random(1005);
    // Each court is away for an hour on one day.
    for (TCourt* court : t.Courts()) {
        TAvailability* a = t.Availabilities().Add();
        a->SetDate(TDateTime::FromDate(2026, 6, 1 + random.below(kDays)));
        const int from = 24 + random.below(60);
        for (int q = from; q < from + 4; ++q)
            SetAvailabilityBit(a->AvailabilityBits, q);
        court->Availability().Add(a);
    }
    TDraw* draw = nullptr;
    int id = 0;
    for (int i = 0; i < matches; ++i) {
        if (i % kMatchesPerDraw == 0) {
            draw = t.Draws().Add();
            draw->SetID(i / kMatchesPerDraw + 1);
            draw->SetDrawType(1);
            draw->SetDrawSize(64);
        }
        TMatch* lines[2];
        for (int k = 0; k < 2; ++k) {
            lines[k] = t.Matches().Add();
            lines[k]->SetID(++id);
            lines[k]->SetDraw(draw);
            lines[k]->SetPlanning(7001 + 2 * (i % kMatchesPerDraw) + k);
            lines[k]->SetEntry(t.Entries().Add());
        }
        TMatch* m = t.Matches().Add();
        m->SetID(++id);
        m->SetDraw(draw);
        m->SetPlanning(6001 + i % kMatchesPerDraw);
        m->SetSource1(lines[0]);
        m->SetSource2(lines[1]);
        m->SetMatchNr(i + 1);
        if (random.below(5) != 0)
            m->SetPlayTime(f->Times[static_cast<std::size_t>(random.below(kDays * kSlots))]);
        if (random.below(10) == 0)
            m->SetWinner(1);
        if (random.below(4) != 0)
            m->SetCourt(t.Courts()[random.below(kCourts)]);
        f->Matches.push_back(m);
    }
    t.ClassifyAllMatches();
    return f;
}

void BM_ClassifyBatch(benchmark::State& state) {
    auto f = Build(static_cast<int>(state.range(0)));
    TTournament& t = *f->T;
    for (auto _ : state) {
        t.ClassifyBatch().BeginTransaction();
        for (TMatch* m : f->Matches)
            t.ClassifyMatch(m);
        t.ClassifyBatch().Commit();
        benchmark::DoNotOptimize(t.ScheduledMatches.Count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ClassifyBatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

// The same batch after every timed match was moved to another slot (untimed): no list is in order any
// more, so each is sorted in full.
void BM_ClassifyBatchRescheduled(benchmark::State& state) {
    auto f = Build(static_cast<int>(state.range(0)));
    TTournament& t = *f->T;
    TBenchRandom random(1017);
    for (auto _ : state) {
        state.PauseTiming();
        for (TMatch* m : f->Matches)
            if (!m->PlayTime().IsZero())
                m->SetPlayTime(f->Times[static_cast<std::size_t>(random.below(kDays * kSlots))]);
        state.ResumeTiming();
        t.ClassifyBatch().BeginTransaction();
        for (TMatch* m : f->Matches)
            t.ClassifyMatch(m);
        t.ClassifyBatch().Commit();
        benchmark::DoNotOptimize(t.ScheduledMatches.Count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ClassifyBatchRescheduled)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_CourtAvailability(benchmark::State& state) {
    auto f = Build(static_cast<int>(state.range(0)));
    TTournament& t = *f->T;
    for (auto _ : state) {
        t.CalculateCourtAvailability(f->AllCourts, nullptr);
        benchmark::DoNotOptimize(t.TournamentDays()[0]->TournamentTimes()[0]->TotalCourtsUsed());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CourtAvailability)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The sort alone of the scheduled list (already in order): the n log n floor of the batch above.
void BM_SortScheduledOnly(benchmark::State& state) {
    auto f = Build(static_cast<int>(state.range(0)));
    TTournament& t = *f->T;
    for (auto _ : state) {
        t.ScheduledMatches.Sort();
        benchmark::DoNotOptimize(t.ScheduledMatches.Count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortScheduledOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
