// Workload W3 (1,008 matches of 16 draws of 64 on 20 courts over two days) planned, its first round
// played (half of the matches), and everything not yet played planned again from the first day on:
// the played matches keep their times and fields, and the plan still keeps every rule.
#include "planning_workload.h"
#include "schedule_invariants.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

std::string Joined(const std::vector<std::string>& lines, std::size_t most = 20) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < most; ++i)
        text += lines[i] + "\n";
    if (lines.size() > most)
        text += "... " + std::to_string(lines.size() - most) + " more\n";
    return text;
}

TEST(W3Replanning, HalfPlayedAndTheRestPlannedAgainKeepsEveryRule) {
    w3::TWorkload w = w3::BuildW3(16);
    ASSERT_EQ(w3::PlanWorkload(w), 1008);
    const TScheduleRules rules{w3::kRestMinutes, w3::kMaxPerDay, 0};
    std::vector<TMatch*> all;
    for (auto [m, day] : w.Order)
        all.push_back(m);
    ASSERT_EQ(Joined(ScheduleFaults(*w.Tournament, rules, all)), "") << "the plan before any result";

    std::vector<std::pair<TMatch*, int>> rest;
    for (auto [m, day] : w.Order) {
        if (w3::RoundOf(m) == 1) {
            m->SetWinner(1);
            m->ProcessWinner();
        } else {
            m->ClearPlanning();
            rest.emplace_back(m, 0);
        }
    }
    ASSERT_EQ(rest.size(), 496u);
    EXPECT_EQ(w3::PlanMatches(w, rest), 496);
    EXPECT_EQ(Joined(ScheduleFaults(*w.Tournament, rules, all)), "");
}

}  // namespace
}  // namespace orvane
