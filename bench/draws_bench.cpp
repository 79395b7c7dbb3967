// Results entered one at a time through the program's own result path (scores, winner, forwarding,
// the save batch, the standings), on the fixed workload W2 (64 round-robin groups of 6, 960 results)
// and on a 256-line elimination draw (255 results), each also at a quarter of its size: the cost must
// grow at most linearly in the number of results. The second argument 1 puts the draws into one stage
// of one event, as a tournament holds them, so that every result also brings the event's counters and
// status up to date. The round-robin case times the building of its groups too (the draws, their
// skeletons and entries); the elimination case builds its draw untimed. Each run prints its digest
// after the timing, so that a second run (or another program) proves the same work.
#include "bench_random.h"
#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_generator.h"
#include "model/draws/match.h"
#include "model/draws/skeleton_loader.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/sport/rule.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using namespace orvane;

namespace {

// The result of ranks a < b: whether a wins and the sets from the winner's view.
struct TPairResult {
    bool betterWins;
    std::vector<std::pair<int, int>> sets;
};

TPairResult PairResult(int a, int b) {
    TBenchRandom r(static_cast<uint32_t>(a * 1000 + b));
    TPairResult result;
    result.betterWins = r.next() < 0.5 + 0.3 * (b - a) / 383.0;
    const int sets = r.next() < 0.5 ? 2 : 3;
    for (int s = 1; s <= sets; ++s) {
        const int loserGames = static_cast<int>(r.next() * 5);
        const bool winnerTakes = sets == 2 || s != 2;
        result.sets.push_back(winnerTakes ? std::pair{6, loserGames} : std::pair{loserGames, 6});
    }
    return result;
}

// Enters the result of the meeting at node m between the lines holding ranks rank1 (side 1) and
// rank2 (side 2) as the match dialog does: set scores, winner, then forwarding.
void EnterResult(TMatch* m, int rank1, int rank2) {
    const int a = std::min(rank1, rank2), b = std::max(rank1, rank2);
    const TPairResult r = PairResult(a, b);
    const bool side1Wins = r.betterWins == (rank1 == a);
    int set = 1;
    for (auto [w, l] : r.sets) {
        m->SetScores(set, 1, side1Wins ? w : l);
        m->SetScores(set, 2, side1Wins ? l : w);
        ++set;
    }
    m->SetScoreStatus(0);
    m->SetWinner(side1Wins ? 1 : 2);
    m->ProcessWinner();
}

std::unique_ptr<TTournament> NewTournament() {
    auto t = std::make_unique<TTournament>();
    TTournament* raw = t.get();
    // The data layer writes every batch at its commit.
    t->FOnCommitTransaction = [raw] { raw->Transaction().ClearLists(); };
    // Match points, then set and game difference.
    for (int id : {1, 2, 3}) {
        TRule* rule = t->Rules.ItemByID(id);
        rule->SetActive(true);
        t->RuleList.Add(rule);
    }
    return t;
}

// Every match of a tournament file has its record ID (the data layer gives one at the first save);
// the match lists tell level matches apart by it, so the inputs carry IDs as the program's do.
void NumberMatches(TTournament& t) {
    int next = 0;
    for (TDraw* draw : t.Draws())
        for (TMatch* m : draw->Matches())
            if (m->ID() <= 0)
                m->SetID(++next);
}

// Puts the draw into the tournament's one event and its one stage, made at the first call.
void PutIntoEvent(TTournament& t, TDraw* draw) {
    if (t.Events().Count() == 0) {
        TEvent* event = t.Events().Add();
        TStage* stage = t.Stages().Add();
        stage->SetEvent(event);
    }
    TEvent* event = t.Events()[0];
    draw->SetStage(event->Stages()[0]);
    draw->SetEvent(event);
}

struct TGroups {
    std::unique_ptr<TTournament> Tournament;
    std::vector<TDraw*> Draws;
    // The cells in the order their results come: group by group, row by row.
    std::vector<TMatch*> Play;
};

// An entry's rank is its record ID, so that the timed loops find it without a look-up of their own.
int RankOf(const TMatch* line) { return line->Entry()->ID(); }

// W2 with `groups` groups (64 for the workload): group g holds ranks g, 2G+1-g, 2G+g, 4G+1-g, 4G+g,
// 6G+1-g with G = groups, the snake order of 6G entries.
TGroups BuildGroups(int groups, bool inEvent) {
    TGroups w;
    w.Tournament = NewTournament();
    TDrawGenerator g;
    g.MakeRoundRobin(6, 1);
    const int G = groups;
    for (int group = 1; group <= groups; ++group) {
        TDraw* draw = w.Tournament->Draws().Add();
        draw->SetDrawType(2);
        draw->SetDrawSize(6);
        LoadSkeleton(*draw, g.DBMatches);
        if (inEvent)
            PutIntoEvent(*w.Tournament, draw);
        const int ranks[6] = {group, 2 * G + 1 - group, 2 * G + group, 4 * G + 1 - group, 4 * G + group,
                              6 * G + 1 - group};
        for (int line = 1; line <= 6; ++line) {
            TMatch* node = draw->MatchByPlanning(line * 1000);
            node->AddRankingStats();
            TEntry* e = w.Tournament->Entries().Add();
            e->SetID(ranks[line - 1]);
            node->SetEntry(e);
        }
        w.Draws.push_back(draw);
        for (int i = 1; i <= 6; ++i)
            for (int j = i + 1; j <= 6; ++j)
                w.Play.push_back(draw->MatchByPlanning(i * 1000 + j));
    }
    NumberMatches(*w.Tournament);
    return w;
}

int PlayGroups(TGroups& w) {
    int results = 0;
    for (TMatch* m : w.Play) {
        EnterResult(m, RankOf(m->Source1()), RankOf(m->Source2()));
        ++results;
    }
    return results;
}

std::string GroupsDigest(TGroups& w, long& winnersRankSum) {
    std::string text;
    winnersRankSum = 0;
    for (TDraw* draw : w.Draws) {
        if (!text.empty())
            text += '|';
        bool first = true;
        for (TMatch* line : draw->RankingList()) {
            const int rank = RankOf(line);
            if (first)
                winnersRankSum += rank;
            else
                text += '.';
            text += std::to_string(rank);
            first = false;
        }
    }
    char digest[16];
    std::snprintf(digest, sizeof digest, "%08x", Fnv1a(text));
    return digest;
}

void BM_RoundRobinGroupResults(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    const bool inEvent = state.range(1) != 0;
    std::string digest;
    long winners = 0;
    int results = 0;
    for (auto _ : state) {
        TGroups w = BuildGroups(groups, inEvent);
        results = PlayGroups(w);
        state.PauseTiming();
        digest = GroupsDigest(w, winners);
        w = TGroups();
        state.ResumeTiming();
    }
    state.counters["results"] = results;
    state.counters["per_result_us"] =
        benchmark::Counter(static_cast<double>(results), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
    state.SetLabel("winners " + std::to_string(winners) + " digest " + digest);
}
BENCHMARK(BM_RoundRobinGroupResults)
    ->Args({16, 0})
    ->Args({64, 0})
    ->Args({16, 1})
    ->Args({64, 1})
    ->Unit(benchmark::kMillisecond);

// An elimination draw of `lines` lines, line i holding rank i, every result entered round by round.
void BM_EliminationResults(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const bool inEvent = state.range(1) != 0;
    TDrawGenerator g;
    g.MakeProgressive(lines, 1, 0, 0);
    std::string digest;
    int results = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = NewTournament();
        TDraw* draw = t->Draws().Add();
        draw->SetDrawType(1);
        draw->SetDrawSize(lines);
        LoadSkeleton(*draw, g.DBMatches);
        if (inEvent)
            PutIntoEvent(*t, draw);
        std::unordered_map<int, TMatch*> node;
        for (TMatch* m : draw->Matches())
            node[m->Planning()] = m;
        int level = 1;
        while ((1 << (level - 1)) < lines)
            ++level;
        for (int line = 1; line <= lines; ++line) {
            TEntry* e = t->Entries().Add();
            e->SetID(line);
            node[level * 1000 + line]->SetEntry(e);
        }
        NumberMatches(*t);
        // The matches in the order their results come: round by round from the first.
        std::vector<TMatch*> play;
        for (int round = level - 1; round >= 1; --round)
            for (int index = 1; index <= (1 << (round - 1)); ++index)
                play.push_back(node[round * 1000 + index]);
        state.ResumeTiming();
        results = 0;
        for (TMatch* m : play) {
            EnterResult(m, RankOf(m->Source1()), RankOf(m->Source2()));
            ++results;
        }
        state.PauseTiming();
        std::string text;
        for (int round = 1; round < level; ++round)
            for (int index = 1; index <= (1 << (round - 1)); ++index)
                text += std::to_string(RankOf(node[round * 1000 + index])) + ',';
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%08x", Fnv1a(text));
        digest = buffer;
        t.reset();
        state.ResumeTiming();
    }
    state.counters["results"] = results;
    state.counters["per_result_us"] =
        benchmark::Counter(static_cast<double>(results), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
    state.SetLabel("digest " + digest);
}
BENCHMARK(BM_EliminationResults)
    ->Args({64, 0})
    ->Args({256, 0})
    ->Args({64, 1})
    ->Args({256, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
