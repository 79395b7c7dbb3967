// The standings adjustment's rules apart from its window: the round-robin draws listed, the rows of a
// draw's standings, moving a position up or down in a manually ranked draw, and switching a draw
// between calculated and manual ranking. Every change is saved at once.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane {
class TDraw;
class TMatch;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

// Every round-robin draw, events and draws in list order.
std::vector<TDraw*> StandingsDraws(TTournament& tournament);

struct TStandingRow {
    TMatch* Position = nullptr;
    QString Team, ManualRanking, Ranking;
    QStringList Statistics;  // one value per statistic of the tournament's list
};
std::vector<TStandingRow> StandingRows(TDraw& draw);

// Moves the position of row row (from 0) up (delta -1) or down (+1) by swapping manual rankings with
// its neighbour. False when nothing moved; information then holds the refusal to show, if any.
bool MoveStanding(TDraw& draw, int row, int delta, QString& information);

// Manual ranking: position k of the ranking list gets k + the draw's position.
void SwitchToManualRanking(TDraw& draw);
// Calculated ranking: every manual ranking is cleared.
void SwitchToCalculatedRanking(TDraw& draw);

}  // namespace orvane::editors
