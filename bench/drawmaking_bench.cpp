// The draw maker on the fixed workload W1: 200 entries of 32 countries in a tennis draw of 256 with 64
// seeds (56 byes), separated by country in optimal mode. The clock runs over the whole work: building
// the tournament and its draw, preparing the participants and the fill order, the lottery (with its
// whole attempt budget unless an attempt without errors ends it) and saving the placement into the
// draw. After the timing the run prints what the saved draw looks like: seeds on their seed lines, byes
// next to seeds, same-country pairs by the round of their earliest meeting, the attempts run and the
// digest of the 256 lines.
//
// BM_LotteryGrowth/N runs the same kind of stage at N lines (N * 200 / 256 entries, N / 4 seeds) with
// the whole budget, for counting the instructions of one attempt as the draw grows:
//   valgrind --tool=callgrind --toggle-collect='orvane::TDrawMaker::DoLottery()'
//     bench_drawmaking --benchmark_filter='BM_LotteryGrowth/64$' --benchmark_min_time=0
// (one command line)
// then the total divided by the attempts the run prints.
#include "bench_random.h"
#include "drawmaking/draw_maker.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_generator.h"
#include "model/draws/match.h"
#include "model/draws/placement_orders.h"
#include "model/draws/skeleton_loader.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/reference/countries.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace orvane;

namespace {

constexpr int Entries = 200;
constexpr int DrawSize = 256;
constexpr int Seeds = 64;

const std::array<const char*, 32> Countries = {"AUS", "AUT", "BEL", "BRA", "CAN", "CHN", "CRO", "CZE",
                                              "DEN", "ESP", "FIN", "FRA", "GBR", "GER", "GRE", "HUN",
                                              "IND", "IRL", "ITA", "JPN", "KOR", "MEX", "NED", "NOR",
                                              "POL", "POR", "ROU", "RSA", "SRB", "SUI", "SWE", "USA"};

struct TWorkload {
    std::unique_ptr<TTournament> Tournament;
    TDraw* Draw = nullptr;
    std::map<const TEntry*, int> Rank;
    std::map<const TEntry*, int> Country;
    std::unique_ptr<TDrawMaker> Maker;
};

// The tournament, the entries with their countries and seeds, and a draw maker on the stage: W1 with
// its 200 entries in 256 lines, or the same kind of stage at another size.
TWorkload BuildW1(int drawSize = DrawSize, int entries = Entries, int seeds = Seeds) {
    TWorkload w;
    w.Tournament = std::make_unique<TTournament>();
    TTournament& t = *w.Tournament;
    t.Settings.Sport = 0;
    TEvent* event = t.Events().Add();
    event->SetName(QStringLiteral("MS"));
    TStage* stage = t.Stages().Add();
    stage->SetName(QStringLiteral("Main Draw"));
    stage->SetEvent(event);
    TDrawGenerator g;
    g.MakeProgressive(drawSize, 1, 0, 0);
    w.Draw = t.Draws().Add();
    w.Draw->SetDrawType(1);
    w.Draw->SetDrawSize(drawSize);
    LoadSkeleton(*w.Draw, g.DBMatches);
    w.Draw->SetStage(stage);
    w.Draw->SetEvent(event);
    std::vector<TCountry*> countries;
    for (const char* code : Countries) {
        TCountry* c = t.Countries().Add();
        c->SetName(QString::fromLatin1(code));
        countries.push_back(c);
    }
    TBenchRandom r(101);
    for (int rank = 1; rank <= entries; ++rank) {
        const int country = static_cast<int>(r.next() * 32);
        TPlayer* p = t.Players().Add();
        p->SetName(QStringLiteral("P%1").arg(rank, 3, 10, QLatin1Char('0')));
        p->SetCountry(countries[std::size_t(country)]);
        TEntry* e = t.Entries().Add();
        e->SetEvent(event);
        e->SetPlayer1(p);
        e->AddToStage(stage)->SetSeed1(rank <= seeds ? rank : 0);
        w.Rank[e] = rank;
        w.Country[e] = country;
    }
    w.Maker = std::make_unique<TDrawMaker>();
    TDrawMaker& m = *w.Maker;
    m.Stage = stage;
    m.SeparationType = 4;
    m.SeparationOptimization = 2;
    m.RandomSeed = 1001;
    return w;
}

// The data layer writes every batch at its commit: here the batch is only emptied.
void CommitWithoutFile(TTournament& t) {
    t.FOnCommitTransaction = [&t] { t.Transaction().ClearLists(); };
}

struct TFigures {
    int SeedsOnSeedLines = 0;
    int ByesNextToSeeds = 0;
    int Byes = 0;
    std::array<int, 5> SameCountryByRound{};  // index 1..4
    int Placed = 0;
    std::string Digest;
};

// The fill positions (1-based) among which seed s is drawn in a tennis draw: 1, 2, 3-4, 5-8, 9-12,
// 13-16, 17-24, 25-32, and from 33 on a line of its own.
std::pair<int, int> SeedPositions(int s) {
    if (s <= 2) return {s, s};
    if (s <= 4) return {3, 4};
    if (s <= 8) return {5, 8};
    if (s <= 12) return {9, 12};
    if (s <= 16) return {13, 16};
    if (s <= 24) return {17, 24};
    if (s <= 32) return {25, 32};
    return {s, s};
}

TFigures Figures(const TWorkload& w) {
    TFigures f;
    std::vector<const TEntry*> onLine(DrawSize + 1, nullptr);
    // As the draw holds them after the save.
    for (const TMatchPlaceHolder* r : w.Maker->LotteryDrawOrder.Items)
        if (r->FMatch)
            onLine[std::size_t(r->FMatch->Planning() % 1000)] = r->FMatch->Entry();
    std::string text;
    for (int line = 1; line <= DrawSize; ++line) {
        if (line > 1)
            text += ',';
        const TEntry* e = onLine[std::size_t(line)];
        if (!e) {
            text += '-';
            ++f.Byes;
            continue;
        }
        ++f.Placed;
        char id[8];
        std::snprintf(id, sizeof id, "P%03d", w.Rank.at(e));
        text += id;
        const int rank = w.Rank.at(e);
        if (rank <= Seeds) {
            const auto [lo, hi] = SeedPositions(rank);
            bool onSeedLine = false;
            for (int k = lo; k <= hi; ++k)
                onSeedLine = onSeedLine || PlacementOrderPosition(DrawSize, k) == line;
            f.SeedsOnSeedLines += onSeedLine;
            const int opponent = line % 2 == 1 ? line + 1 : line - 1;
            f.ByesNextToSeeds += onLine[std::size_t(opponent)] == nullptr;
        }
    }
    for (int i = 0; i < DrawSize; ++i)
        for (int j = i + 1; j < DrawSize; ++j) {
            const TEntry* a = onLine[std::size_t(i + 1)];
            const TEntry* b = onLine[std::size_t(j + 1)];
            if (!a || !b || w.Country.at(a) != w.Country.at(b))
                continue;
            int round = 0;
            for (int x = i ^ j; x; x >>= 1)
                ++round;
            if (round <= 4)
                ++f.SameCountryByRound[std::size_t(round)];
        }
    char digest[16];
    std::snprintf(digest, sizeof digest, "%08x", Fnv1a(text));
    f.Digest = digest;
    return f;
}

// Argument 0: the search ends at its first attempt without errors, as in use; 1: it runs its whole
// budget of 1000 attempts (more than 128 participants), the longest a lottery of W1 can take.
void BM_W1_DrawLottery(benchmark::State& state) {
    const bool wholeBudget = state.range(0) != 0;
    TFigures f;
    int attempts = 0, errors = 0;
    bool saved = false;
    for (auto _ : state) {
        TWorkload w = BuildW1();
        CommitWithoutFile(*w.Tournament);
        w.Maker->StopAtFirstClean = !wholeBudget;
        w.Maker->PrepareEntries();
        w.Maker->SetFillOrder();
        w.Maker->DoLottery();
        saved = w.Maker->SaveLottery();
        state.PauseTiming();
        attempts = w.Maker->AttemptsRun;
        errors = w.Maker->BestNumErrors;
        f = Figures(w);
        w = TWorkload();
        state.ResumeTiming();
    }
    if (!saved)
        state.SkipWithError("the draw was not saved");
    state.counters["attempts"] = attempts;
    state.counters["errors"] = errors;
    state.counters["seeds_on_lines"] = f.SeedsOnSeedLines;
    state.counters["byes_by_seeds"] = f.ByesNextToSeeds;
    state.counters["same_r1"] = f.SameCountryByRound[1];
    state.counters["same_r2"] = f.SameCountryByRound[2];
    state.counters["same_r3"] = f.SameCountryByRound[3];
    state.counters["same_r4"] = f.SameCountryByRound[4];
    state.SetLabel("placed " + std::to_string(f.Placed) + " byes " + std::to_string(f.Byes) + " digest " + f.Digest);
}
BENCHMARK(BM_W1_DrawLottery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The lottery alone, whole budget, at 64, 128, 256 and 512 lines: the work of one attempt must grow
// as n log n at most (at most x2.2 a doubling of the lines).
void BM_LotteryGrowth(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    int attempts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TWorkload w = BuildW1(lines, lines * Entries / DrawSize, lines / 4);
        w.Maker->StopAtFirstClean = false;
        w.Maker->PrepareEntries();
        w.Maker->SetFillOrder();
        state.ResumeTiming();
        w.Maker->DoLottery();
        state.PauseTiming();
        attempts = w.Maker->AttemptsRun;
        w = TWorkload();
        state.ResumeTiming();
    }
    state.counters["attempts"] = attempts;
    state.counters["per_attempt_us"] = benchmark::Counter(static_cast<double>(attempts),
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_LotteryGrowth)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
