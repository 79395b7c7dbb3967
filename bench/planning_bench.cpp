// The scheduling engine on the fixed workload W3: 16 elimination draws of 64 (1,008 matches) on 20
// courts over two days, every match 30 minutes on a 30-minute grid, a match no earlier than 60 minutes
// after the start of each of its feeding matches, at most 6 matches a player a day. The matches are
// planned in the workload's order (day 1 the first rounds, day 2 the rest, round by round) as the
// plan-round dialog plans them: a fresh engine a match, the first available time from the day's start,
// the first free court of the location. The tournament is built untimed; the clock runs over the
// planning alone. After the timing the run prints the matches scheduled, each rule's violations and
// the digest over the sorted "draw/round/position@dateTtime#court" texts joined by ",".
//
// The argument is the number of draws (4, 8, 16: 252, 504, 1,008 matches), so that the cost a match
// can be compared as the tournament grows. Figures:
//   taskset -c 2 build-rel/bench/bench_planning --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
// Instructions a match, without the host's caches deciding (one planning run each):
//   taskset -c 2 valgrind --tool=callgrind --toggle-collect='*PlanWorkload*' build-rel/bench/bench_planning
//       --benchmark_filter='BM_W3_PlanMatches/16$' --benchmark_min_time=0   (one run; divide by the matches)
#include "planning/court_use_pass.h"
#include "planning/daily_schedule.h"
#include "planning/plan_engine.h"
#include "planning_workload.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::w3;

namespace {

struct TFigures {
    int Scheduled = 0;
    int WithoutCourt = 0;
    int DoubleBooked = 0;
    int OverCapacity = 0;
    int OutsideHours = 0;
    int RestBroken = 0;
    int OverDailyLimit = 0;
    std::string Digest;
};

long long Minutes(TDateTime time) { return std::llround(time.Value * 1440.0); }

TFigures Figures(const TWorkload& w) {
    TFigures f;
    std::map<std::pair<long long, const TCourt*>, int> onCourt;
    std::map<long long, int> inSlot;
    std::vector<std::string> texts;
    for (auto [m, dayIndex] : w.Order) {
        const TDateTime time = m->PlayTime();
        if (time.IsZero())
            continue;
        ++f.Scheduled;
        if (!m->Court())
            ++f.WithoutCourt;
        else if (++onCourt[{Minutes(time), m->Court()}] == 2)
            ++f.DoubleBooked;
        if (++inSlot[Minutes(time)] == kCourts + 1)
            ++f.OverCapacity;
        const long long minuteOfDay = Minutes(time) % 1440;
        if (minuteOfDay < 8 * 60 || minuteOfDay + 30 > 22 * 60)
            ++f.OutsideHours;
        for (const TMatch* s : {m->Source1(), m->Source2()})
            if (s && !s->Entry() && (s->PlayTime().IsZero() || Minutes(time) - Minutes(s->PlayTime()) < kRestMinutes))
                ++f.RestBroken;
        const QString court = m->Court() ? m->Court()->Name() : QStringLiteral("-");
        texts.push_back(QStringLiteral("%1/%2/%3@%4#%5")
                            .arg(m->Draw()->ID())
                            .arg(RoundOf(m))
                            .arg(PositionOf(m))
                            .arg(time.ToQDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm")), court)
                            .toStdString());
    }
    // A player could play every match of the path from the line to the final: at most kMaxPerDay a day.
    for (const TDraw* draw : w.Draws)
        for (TMatch* line : const_cast<TDraw*>(draw)->Matches()) {
            if (!line->Entry())
                continue;
            std::map<double, int> perDay;
            for (const TMatch* m = line->WinnerTo(); m; m = m->WinnerTo())
                if (!m->PlayTime().IsZero() && ++perDay[m->PlayTime().DatePart()] == kMaxPerDay + 1)
                    ++f.OverDailyLimit;
        }
    std::sort(texts.begin(), texts.end());
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty())
            joined += ',';
        joined += text;
    }
    char digest[16];
    std::snprintf(digest, sizeof digest, "%08x", Fnv1a(joined));
    f.Digest = digest;
    return f;
}

void Report(benchmark::State& state, const TWorkload& w, const TFigures& f) {
    state.counters["matches"] = static_cast<double>(w.Order.size());
    state.counters["scheduled"] = f.Scheduled;
    state.counters["no_court"] = f.WithoutCourt;
    state.counters["double_booked"] = f.DoubleBooked;
    state.counters["over_20"] = f.OverCapacity;
    state.counters["outside_hours"] = f.OutsideHours;
    state.counters["rest_broken"] = f.RestBroken;
    state.counters["over_6_a_day"] = f.OverDailyLimit;
    state.counters["per_match"] = benchmark::Counter(static_cast<double>(w.Order.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    state.SetLabel("digest " + f.Digest);
}

// The workload built untimed and planned timed by plan; the figures of the last run reported. The
// workload is handed back for what a case counts besides.
template <class Plan> TWorkload TimeFirstPlanning(benchmark::State& state, Plan plan) {
    TWorkload w;
    TFigures f;
    for (auto _ : state) {
        state.PauseTiming();
        w = BuildW3(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(plan(w));
        state.PauseTiming();
        f = Figures(w);
        state.ResumeTiming();
    }
    Report(state, w, f);
    return w;
}

void BM_W3_PlanMatches(benchmark::State& state) { TimeFirstPlanning(state, [](TWorkload& w) { return PlanWorkload(w); }); }
BENCHMARK(BM_W3_PlanMatches)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// The first planning with "Max matches per time slot" at 16: at most 16 matches of one round of the
// event's main draw at a time, which spreads the first round over more slots of the first day. The
// argument is the number of draws (4, 8, 16, 32: 252, 504, 1,008, 2,016 matches; 32 draws get four
// days), so that the limit's cost can be compared with the planning without one:
//   taskset -c 2 valgrind --tool=callgrind --toggle-collect='*PlanWorkloadWithSlotLimit*'
//       build-rel/bench/bench_planning --benchmark_filter='BM_W3_PlanMatchesSlotLimit/16$' --benchmark_min_time=0
constexpr int kMaxPerSlot = 16;

void BM_W3_PlanMatchesSlotLimit(benchmark::State& state) {
    const TWorkload w =
        TimeFirstPlanning(state, [](TWorkload& planned) { return PlanWorkloadWithSlotLimit(planned, kMaxPerSlot); });
    // The largest number of matches of one round of the draws at one time: at most the limit.
    std::map<std::pair<long long, int>, int> perSlotAndRound;
    int most = 0;
    for (auto [m, day] : w.Order)
        if (!m->PlayTime().IsZero())
            most = std::max(most, ++perSlotAndRound[{Minutes(m->PlayTime()), RoundOf(m)}]);
    state.counters["most_of_a_round"] = most;
}
BENCHMARK(BM_W3_PlanMatchesSlotLimit)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

// Planning again after results: the workload planned and its first round played (half of the
// matches), everything else cleared and planned again from the first day on, the played matches
// keeping their times and fields. The argument is the number of draws (4, 8, 16, 32: 252, 504, 1,008,
// 2,016 matches; 32 draws get four days). Instructions of the planning again alone:
//   taskset -c 2 valgrind --tool=callgrind --toggle-collect='*PlanWorkloadAgain*' build-rel/bench/bench_planning
//       --benchmark_filter='BM_W3_Replan/32$' --benchmark_min_time=0
void BM_W3_Replan(benchmark::State& state) {
    TWorkload w;
    TFigures f;
    std::size_t replanned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w = BuildW3(static_cast<int>(state.range(0)));
        PlanWorkload(w);
        const std::vector<std::pair<TMatch*, int>> rest = PlayFirstRoundAndClearTheRest(w);
        replanned = rest.size();
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlanWorkloadAgain(w, rest));
        state.PauseTiming();
        f = Figures(w);
        state.ResumeTiming();
    }
    Report(state, w, f);
    state.counters["replanned"] = static_cast<double>(replanned);
}
BENCHMARK(BM_W3_Replan)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

// The day's schedule after results: the workload planned, its first round played, the rest cleared,
// and one schedule row a round of every draw (rounds 2 to the final, draw by draw) put on the second
// day, which "Schedule Per Day" then plans as its "Generate Daily Schedule" does: top to bottom, rest
// 60 minutes, fields assigned. The 496 matches of the 16 draws, in memory (the file's writes are not
// counted):
//   taskset -c 2 build-rel/bench/bench_planning --benchmark_filter='BM_W3_SchedulePerDay'
//       --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
[[gnu::noinline]] int ScheduleDay(TTournament& t, TTournamentDay* day, int& total) {
    TDailySchedule schedule(t, day);
    schedule.Options.MatchOrder = 1;
    schedule.Options.RestTime = kRestMinutes;
    schedule.Options.MaxMatchesPerTimeSlot = 0;
    schedule.Options.AssignCourts = true;
    schedule.FRandom = [] { return 1; };
    schedule.ScheduleOnTimes();
    total = schedule.Total;
    return schedule.Planned;
}

void BM_W3_SchedulePerDay(benchmark::State& state) {
    TWorkload w;
    int planned = 0;
    int total = 0;
    std::size_t toPlan = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w = BuildW3(static_cast<int>(state.range(0)));
        PlanWorkload(w);
        toPlan = PlayFirstRoundAndClearTheRest(w).size();
        TTournamentDay* day = w.Tournament->TournamentDays()[1];
        // A row covers the matches of its round by the round's name.
        for (TDraw* draw : w.Draws)
            draw->InitRoundNames();
        int sortOrder = 0;
        for (int round = 2; round <= kRounds; ++round)
            for (TDraw* draw : w.Draws)
                for (TMatch* m : draw->Matches())
                    if (RoundOf(m) == round && PositionOf(m) == 1) {
                        TTournamentSchedule* row = w.Tournament->TournamentSchedules().Add();
                        row->SetMatch(m);
                        row->SetTournamentDay(day);
                        row->SetLocation(w.Location);
                        row->SetSortOrder(sortOrder++);
                    }
        state.ResumeTiming();
        planned = ScheduleDay(*w.Tournament, day, total);
    }
    state.counters["to_plan"] = static_cast<double>(toPlan);
    state.counters["rows_cover"] = total;
    state.counters["planned"] = planned;
}
BENCHMARK(BM_W3_SchedulePerDay)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
