// The measures of the score sheets that follow from their data: the tennis set blocks' rows, point
// columns and ball-change marks, the badminton sheet's scale and point grid, the table tennis game
// columns and the volleyball point rows. All values are design units (tenths of a millimetre).
#pragma once

#include <vector>

namespace orvane::reports {

// Tennis set block n (1..3): game rows, the grid's and the block's bottom.
int TennisGameRows(int set);
double TennisGridBottom(int set);
double TennisBlockBottom(int set);
// The k-th line (1..17) between the 18 point columns, from x 250 to 850; thick for even k from 6 on.
double TennisPointLineX(int k);
bool TennisPointLineThick(int k);
// Where set block n draws a ball-change mark with its line (the bottoms of those game rows).
std::vector<double> TennisBallChangeMarks(int set);

struct TBadmintonGeometry {
    double Scale = 1;  // horizontal header positions are multiplied by it
    int N = 65;        // width of a point column
    int E = 2705;      // right edge of the point grid
};
// From the sheet's width; 2717 is the width the sheet was laid out for.
TBadmintonGeometry BadmintonGeometryFor(double width);
// The scaled position of a header value laid out for the width 2717.
double BadmintonX(const TBadmintonGeometry& g, double x);
// The height of a score row: 60 for more than three sets, else 70.
int BadmintonScoreRowHeight(int bestOfSets);

// The table tennis players box's right half from mid to right holds bestOfSets game columns and the
// result column in bestOfSets + 1 equal parts (integer division): the lines between them, the last
// being the end of the game columns.
std::vector<int> TableTennisGameLines(int mid, int right, int bestOfSets);

// Volleyball point row j (0..29) of a set column: its top and bottom.
int VolleyballRowTop(int row);
inline int VolleyballRowBottom(int row) { return VolleyballRowTop(row + 1); }

}  // namespace orvane::reports
