// Look-ups and save batches of the tournament model at realistic sizes: 10,000 matches in 200 draws
// for the look-ups; 1,000 and 10,000 saves and deletes in one batch, whose cost must grow linearly.
// Every tournament here has draws of kNodesPerDraw nodes, their number growing with the matches, so
// that the batch case measures the batch and not the length of a draw's match list.
#include "model/core/tournament.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace orvane;

namespace {

constexpr int kNodesPerDraw = 50;

// Draws of kNodesPerDraw nodes each, wired as binary trees (node k sends its winner to node k / 2),
// with IDs given as the data layer would.
std::unique_ptr<TTournament> BuildTournament(int matches) {
    auto t = std::make_unique<TTournament>();
    const int draws = matches / kNodesPerDraw;
    int matchId = 0;
    for (int d = 1; d <= draws; ++d) {
        TDraw* draw = t->Draws().Add();
        draw->SetID(d);
        draw->SetDrawType(1);
        draw->SetDrawSize(32);
        std::vector<TMatch*> nodes(kNodesPerDraw + 1, nullptr);
        for (int k = 1; k <= kNodesPerDraw; ++k) {
            TMatch* m = t->Matches().Add();
            m->SetID(++matchId);
            m->SetPlanning(1000 * (32 - __builtin_clz(static_cast<unsigned>(k))) + k);
            m->SetDraw(draw);
            nodes[static_cast<std::size_t>(k)] = m;
            if (k > 1) {
                TMatch* target = nodes[static_cast<std::size_t>(k / 2)];
                m->SetWinnerTo(target);
                if (k % 2 == 0)
                    target->SetSource1(m);
                else
                    target->SetSource2(m);
            }
        }
    }
    return t;
}

TTournament& Shared() {
    static std::unique_ptr<TTournament> t = BuildTournament(10000);
    return *t;
}

void BM_MatchItemByID(benchmark::State& state) {
    TTournament& t = Shared();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> id(1, 10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(t.Matches().ItemByID(id(rng)));
}
BENCHMARK(BM_MatchItemByID);

void BM_MatchByDrawPlanning(benchmark::State& state) {
    TTournament& t = Shared();
    std::vector<std::pair<int, int>> keys;
    for (TMatch* m : t.Matches())
        keys.emplace_back(m->Draw()->ID(), m->Planning());
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [draw, planning] = keys[i++ % keys.size()];
        benchmark::DoNotOptimize(t.Matches().MatchByDrawPlanning(draw, planning));
    }
}
BENCHMARK(BM_MatchByDrawPlanning);

// N saves and then N deletes of every match inside one batch, committed to a handler that empties
// the lists as the data layer does.
void BM_BatchSaveThenDelete(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto t = BuildTournament(n);
        std::vector<TMatch*> matches;
        for (TMatch* m : t->Matches())
            matches.push_back(m);
        t->FOnCommitTransaction = [&t] {
            t->Transaction().MatchListSave.Clear();
            t->Transaction().MatchListDelete.Clear();
        };
        state.ResumeTiming();
        t->Transaction().BeginTransaction();
        for (TMatch* m : matches)
            m->Save();
        for (TMatch* m : matches)
            m->Delete();
        t->Transaction().Commit();
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_BatchSaveThenDelete)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
