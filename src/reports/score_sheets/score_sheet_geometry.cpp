/*
 * Turns set numbers, sheet widths and game counts into the positions of lines and rows, keeping no
 * state between calls.
 */
#include "reports/score_sheets/score_sheet_geometry.h"

#include <algorithm>
#include <cmath>

namespace orvane::reports {

int TennisGameRows(int set) { return set == 3 ? 16 : 12; }
double TennisGridBottom(int set) { return set == 3 ? 1560 : 1200; }
double TennisBlockBottom(int set) { return set == 3 ? 1560 : 1290; }

double TennisPointLineX(int k) { return 250 + k * 600.0 / 18; }
bool TennisPointLineThick(int k) { return k >= 6 && k % 2 == 0; }

std::vector<double> TennisBallChangeMarks(int set) {
    if (set == 1)
        return {750, 930, 1110};
    std::vector<double> marks;
    // Set 3 has 16 rows, so its last mark is at 210 + 90 * 15 = 1560, the bottom of its grid.
    for (int g = 0; g < TennisGameRows(set); ++g)
        marks.push_back(210 + 90 * g);
    return marks;
}

TBadmintonGeometry BadmintonGeometryFor(double width) {
    TBadmintonGeometry g;
    const double w = std::round(width);
    g.Scale = w / 2717.0;
    // A width of 2717 gives 2287 / 35 = 65.3, so N is 65 and E is 2705.
    g.N = static_cast<int>(std::round((w - 430) / 35.0));
    g.E = 35 * g.N + 430;
    return g;
}

double BadmintonX(const TBadmintonGeometry& g, double x) { return std::round(g.Scale * x); }

int BadmintonScoreRowHeight(int bestOfSets) { return bestOfSets > 3 ? 60 : 70; }

std::vector<int> TableTennisGameLines(int mid, int right, int bestOfSets) {
    const int s = std::max(1, bestOfSets);
    std::vector<int> lines;
    for (int k = 1; k <= s; ++k)
        lines.push_back(mid + ((right - mid) * k) / (s + 1));
    return lines;
}

// Rounding the whole offset keeps errors from adding up: rows 0, 1 and 2 start at 750, 803 and
// 857, and row 30 gives 2350.
int VolleyballRowTop(int row) { return 750 + static_cast<int>(std::lround(1600.0 * row / 30)); }

}  // namespace orvane::reports
