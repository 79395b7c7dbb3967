// Compression and extraction of a 20 MB member in every mode, with raw zlib at the same level on
// the same bytes, so the zlib mode's cost reads as a ratio to plain zlib. Run pinned to one core,
// e.g. taskset -c 5 bench_archive --benchmark_filter='RawZlibInflate|Extract/3' --benchmark_repetitions=5
#include "archive/compressors.h"
#include "archive/memory_stream.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <stdexcept>

using namespace orvane;

namespace {

constexpr int kMemberSize = 20 * 1024 * 1024;

// Text-like bytes: names, numbers and words of a tournament's lists.
const QByteArray& Member() {
    static const QByteArray data = [] {
        static const char* words[] = {"match", "draw",  "court", "player", "score", "round", "final",  "semi",
                                      "the",   "of",    "and",   "seed",   "entry", "club",  "event",  "mixed",
                                      "women", "men's", "doubles", "singles", "Jansen", "de Vries", "Bakker"};
        std::mt19937 rng(20240601);
        QByteArray out;
        out.reserve(kMemberSize + 64);
        while (out.size() < kMemberSize) {
            out += words[rng() % 23];
            const unsigned r = rng() % 10;
            if (r == 0)
                out += "\r\n";
            else if (r == 1)
                out += " " + QByteArray::number(int(rng() % 100)) + "-" + QByteArray::number(int(rng() % 100)) + " ";
            else
                out += ' ';
        }
        out.truncate(kMemberSize);
        return out;
    }();
    return data;
}

QByteArray Stored(int mode) {
    TMemoryStream source(Member()), dest;
    MakeCompressor(mode)->CompressStream(source, dest, kMemberSize);
    return dest.Data();
}

void BM_Compress(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    int64_t stored = 0;
    for (auto _ : state) {
        TMemoryStream source(Member()), dest;
        MakeCompressor(mode)->CompressStream(source, dest, kMemberSize);
        stored = dest.Data().size();
        benchmark::DoNotOptimize(stored);
    }
    state.SetBytesProcessed(state.iterations() * kMemberSize);
    state.counters["ratio_pct"] = 100.0 * double(stored) / kMemberSize;
}

void BM_Extract(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const QByteArray stored = Stored(mode);
    for (auto _ : state) {
        TMemoryStream source(stored), dest;
        MakeCompressor(mode)->DecompressStream(source, dest, stored.size(), kMemberSize);
        if (dest.Data().size() != kMemberSize)
            throw std::runtime_error("wrong size");
    }
    state.SetBytesProcessed(state.iterations() * kMemberSize);
}

void BM_RawZlibDeflate(benchmark::State& state) {
    const QByteArray& in = Member();
    for (auto _ : state) {
        // A fresh output buffer each time, as the archive's extraction and compression have.
        QByteArray out(static_cast<qsizetype>(compressBound(kMemberSize)), Qt::Uninitialized);
        uLongf n = static_cast<uLongf>(out.size());
        if (compress2(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(in.constData()),
                      kMemberSize, 9) != Z_OK)
            throw std::runtime_error("deflate");
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(state.iterations() * kMemberSize);
}

// The same work as BM_Extract/3: the zlib payload of the stored member, inflated into one output
// allocated each time at the member's size.
void BM_RawZlibInflate(benchmark::State& state) {
    const QByteArray packed = Stored(cmGZip).mid(8);
    const auto n = static_cast<uLong>(packed.size());
    for (auto _ : state) {
        QByteArray out(kMemberSize, Qt::Uninitialized);
        uLongf m = kMemberSize;
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &m, reinterpret_cast<const Bytef*>(packed.constData()), n) !=
            Z_OK || m != kMemberSize)
            throw std::runtime_error("inflate");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * kMemberSize);
}

}  // namespace

BENCHMARK(BM_RawZlibDeflate)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawZlibInflate)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Compress)->Arg(cmGZip)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Extract)->Arg(cmGZip)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Compress)->Arg(cmStore)->Arg(cmFast)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Extract)->Arg(cmStore)->Arg(cmFast)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Compress)->Arg(cmGood)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Extract)->Arg(cmGood)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
