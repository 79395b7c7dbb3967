// The acceptance order and the seeding order of a 256-entry singles event whose players have ranks
// in four ranking categories (the event's ranking is looked up through the categories) and
// availability on five tournament days, with acceptance lists and positions from a fixed random
// stream and the seeds of the main stage set.
#include "bench_random.h"
#include "model/core/tournament.h"
#include "model/sport/organization_profile.h"
#include "model/venues/availability.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

using namespace orvane;

namespace {

struct TAcceptanceBench {
    TTournament T;
    TEntryList Original;
    TStage* Main = nullptr;
};

TAcceptanceBench& SharedAcceptanceEntries() {
    static std::unique_ptr<TAcceptanceBench> b = [] {
        ProgramRankingOptions().UseRankingCategories = true;
        auto bench = std::make_unique<TAcceptanceBench>();
        TTournament& t = bench->T;
        TEvent* event = t.Events().Add();
        event->SetID(1);
        event->CheckStages();
        bench->Main = event->Stages().ItemByStageType(1);
        // Four categories; the event's is the open singles list, looked up behind the other three.
        const int genders[] = {2, 1, 3, 1};
        const int gameTypes[] = {1, 2, 2, 1};
        std::vector<TRankingCategory*> categories;
        for (int c = 0; c < 4; ++c) {
            TRankingCategory* category = t.RankingCategories().Add();
            category->Gender = genders[c];
            category->GameType = gameTypes[c];
            categories.push_back(category);
        }
        // Five days of eight hourly slots from 09:00.
        std::vector<TDateTime> days;
        for (int d = 0; d < 5; ++d) {
            TTournamentDay* day = t.TournamentDays().TCollection<TTournamentDay>::Add();
            day->SetDate(TDateTime::FromDate(2026, 6, 1 + d));
            for (int h = 9; h < 17; ++h) {
                TTournamentTime* slot = day->TournamentTimes().Add();
                slot->SetTournamentDay(day);
                slot->SetTime(TDateTime(h / 24.0));
            }
            days.push_back(day->Date());
        }
        TBenchRandom rng(2024);
        TBenchRandom availability(7);  // a stream of its own, so that the ranks stay as they were
        const int acceptTypes[] = {1, 1, 1, 2, 2, 3, 4, 0};
        for (int i = 0; i < 256; ++i) {
            TPlayer* p = t.Players().Add();
            p->SetID(i + 1);
            p->SetGender(1);
            p->SetName(QStringLiteral("Player%1").arg(i, 3, 10, QLatin1Char('0')));
            for (TRankingCategory* category : categories) {
                TRankingEntry* r = t.RankingEntries().Add();
                r->SetPlayer(p);
                r->SetRankingCategory(category);
                r->Rank = 1 + static_cast<int>(rng.next() * 300);
            }
            for (TDateTime date : days) {
                TAvailability* a = t.Availabilities().Add();
                a->SetDate(date);
                for (int q = 36; q < 68; ++q)
                    if (availability.next() < 0.2)
                        SetAvailabilityBit(a->AvailabilityBits, q);
                p->Availability().Add(a);
            }
            TEntry* e = t.Entries().Add();
            e->SetEvent(event);
            e->SetPlayer1(p);
            e->AcceptType = acceptTypes[static_cast<int>(rng.next() * 8)];
            e->AcceptPosition = static_cast<int>(rng.next() * 40);
            TStageEntry* se = e->AddToStage(bench->Main);
            if (i < 32)
                se->SetSeed1(32 - i);
            bench->Original.Add(e);
        }
        return bench;
    }();
    return *b;
}

void BM_AcceptanceOrder256(benchmark::State& state) {
    TAcceptanceBench& b = SharedAcceptanceEntries();
    for (auto _ : state) {
        TEntryList list = b.Original;
        list.SortAcceptMethod();
        benchmark::DoNotOptimize(list.First());
    }
}
BENCHMARK(BM_AcceptanceOrder256)->Unit(benchmark::kMillisecond);

void BM_SeedingOrder256(benchmark::State& state) {
    TAcceptanceBench& b = SharedAcceptanceEntries();
    for (auto _ : state) {
        TEntryList list = b.Original;
        list.Stage = b.Main;
        list.SortSeedRanking();
        benchmark::DoNotOptimize(list.First());
    }
}
BENCHMARK(BM_SeedingOrder256)->Unit(benchmark::kMillisecond);

}  // namespace
