// The display orders of an event's entry list: 256 entries (names with accented letters, 16 clubs)
// sorted by the name chain and the club chain. Each is timed twice in the same run on the same
// input: as the list sorts (each key computed once per sort) and with the keys computed on every
// comparison, the cost the keyed sort avoids. The two give the same order.
#include "base/ascii_text.h"
#include "base/name_text.h"
#include "bench_random.h"
#include "model/core/tournament.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

using namespace orvane;

namespace {

struct TEntryBench {
    TTournament T;
    TEntryList Original;
};

TEntryBench& SharedEntries() {
    static std::unique_ptr<TEntryBench> b = [] {
        auto bench = std::make_unique<TEntryBench>();
        TTournament& t = bench->T;
        TEvent* event = t.Events().Add();
        event->SetID(1);
        std::vector<TClub*> clubs;
        for (int c = 0; c < 16; ++c) {
            TClub* club = t.Clubs().Add();
            club->SetName(QStringLiteral("Club %1").arg(c, 2, 10, QLatin1Char('0')));
            clubs.push_back(club);
        }
        const QString syllables[] = {QString::fromUtf8("Mü"), QString::fromUtf8("Gó"), "Ber", QString::fromUtf8("Šte"),
                                     "Lan", QString::fromUtf8("Øst"), "Kar", QString::fromUtf8("Ñu")};
        TBenchRandom rng(909);
        for (int i = 0; i < 256; ++i) {
            TPlayer* p = t.Players().Add();
            p->SetID(i + 1);
            QString name;
            for (int s = 0; s < 3; ++s)
                name += syllables[static_cast<int>(rng.next() * 8)];
            p->SetName(name);
            p->SetFirstName(syllables[static_cast<int>(rng.next() * 8)] + QStringLiteral("a"));
            p->SetClub(clubs[static_cast<std::size_t>(rng.next() * 16)]);
            TEntry* e = t.Entries().Add();
            e->SetEvent(event);
            e->SetPlayer1(p);
            bench->Original.Add(e);
        }
        return bench;
    }();
    return *b;
}

int CompareEventsOf(const TEntry* a, const TEntry* b) {
    const int sa = a->Event()->SortOrder(), sb = b->Event()->SortOrder();
    if (sa != sb)
        return sa < sb ? -1 : 1;
    return a->Event()->ID() < b->Event()->ID() ? -1 : (a->Event()->ID() > b->Event()->ID() ? 1 : 0);
}

int CompareNamesOf(const TEntry* a, const TEntry* b) {
    return CompareTextAscii(RemoveDiacritics(a->Player1()->LFName()), RemoveDiacritics(b->Player1()->LFName()));
}

// Sorts a fresh copy of the input list in every iteration.
template <class Sort> void RunEntrySort(benchmark::State& state, Sort sort) {
    TEntryBench& b = SharedEntries();
    for (auto _ : state) {
        TEntryList list = b.Original;
        sort(list);
        benchmark::DoNotOptimize(list.First());
    }
}

int ComparePlayerIDsOf(const TEntry* x, const TEntry* y) {
    const int a = x->Player1()->ID(), b = y->Player1()->ID();
    return a < b ? -1 : (a > b ? 1 : 0);
}

void BM_EntrySortName_KeysOncePerSort(benchmark::State& state) {
    RunEntrySort(state, [](TEntryList& list) { list.SortName(); });
}
BENCHMARK(BM_EntrySortName_KeysOncePerSort);

void BM_EntrySortName_KeysPerComparison(benchmark::State& state) {
    RunEntrySort(state, [](TEntryList& list) {
        list.ExchangeSortBy([](const TEntry* x, const TEntry* y) {
            if (int c = CompareEventsOf(x, y))
                return c;
            if (int c = CompareNamesOf(x, y))
                return c;
            return ComparePlayerIDsOf(x, y);
        });
    });
}
BENCHMARK(BM_EntrySortName_KeysPerComparison);

void BM_EntrySortClub_KeysOncePerSort(benchmark::State& state) {
    RunEntrySort(state, [](TEntryList& list) { list.SortClub(); });
}
BENCHMARK(BM_EntrySortClub_KeysOncePerSort);

void BM_EntrySortClub_KeysPerComparison(benchmark::State& state) {
    RunEntrySort(state, [](TEntryList& list) {
        list.ExchangeSortBy([](const TEntry* x, const TEntry* y) {
            if (int c = CompareEventsOf(x, y))
                return c;
            if (int c = CompareTextAscii(x->Player1()->Club()->Name(), y->Player1()->Club()->Name()))
                return c;
            return CompareNamesOf(x, y);
        });
    });
}
BENCHMARK(BM_EntrySortClub_KeysPerComparison);

}  // namespace
