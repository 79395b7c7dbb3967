/*
 * Shows a round robin's standings and changes them through the manual ranking kept in the entry
 * stats of each position. StandingRows and MoveStanding walk the same bounded list, so a row's
 * index in the one is the index the other takes. Each change saves the positions it touches and
 * then has the draw calculate its ranking again, so rows read earlier should be read afresh. A
 * manual ranking of 0 means that the position is not ranked by hand.
 */
#include "editors/draws/standings_adjustment.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/entry_stats.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/people/entry.h"
#include "model/sport/stat.h"

namespace orvane::editors {

std::vector<TDraw*> StandingsDraws(TTournament& tournament) {
    std::vector<TDraw*> draws;
    for (TEvent* e : tournament.Events())
        for (TDraw* d : e->Draws())
            if (d->IsRoundRobin())
                draws.push_back(d);
    return draws;
}

namespace {

// The positions 0 .. size - 1 of the ranking list that carry figures.
std::vector<TMatch*> RankedPositions(TDraw& draw) {
    std::vector<TMatch*> positions;
    TMatchList& list = draw.RankingList();
    // Both limits matter: 5 positions in a draw of size 4 give 4 rows, and 3 positions give 3.
    for (int i = 0; i < list.Count() && i < draw.DrawSize(); ++i)
        positions.push_back(list[i]);
    return positions;
}

int ManualRankingOf(const TMatch* m) { return m && m->EntryStats() ? m->EntryStats()->FManualRanking : 0; }

void SetManualRanking(TMatch* m, int value) {
    // A position without entry stats has nowhere to keep a ranking; it is passed over and not
    // saved.
    if (!m || !m->EntryStats())
        return;
    m->EntryStats()->FManualRanking = value;
    m->Save();
}

}  // namespace

std::vector<TStandingRow> StandingRows(TDraw& draw) {
    std::vector<TStandingRow> rows;
    TTournament* t = draw.Tournament();
    for (TMatch* m : RankedPositions(draw)) {
        TStandingRow row;
        row.Position = m;
        row.Team = m->Entry() ? m->Entry()->Caption(false) : m->Link() ? m->Link()->Name() : QString();
        const int manual = ManualRankingOf(m);
        row.ManualRanking = manual != 0 ? QString::number(manual) : QString();
        row.Ranking = m->EntryStats() ? QString::number(m->EntryStats()->FCalcRanking) : QString();
        if (t)
            for (TStat* s : t->StatList)
                row.Statistics << m->StandingValue(s->StatID());
        rows.push_back(row);
    }
    return rows;
}

bool MoveStanding(TDraw& draw, int row, int delta, QString& information) {
    information.clear();
    const std::vector<TMatch*> positions = RankedPositions(draw);
    const int other = row + delta;
    // Moving the first row up or the last one down ends here with the information empty, so there
    // is no message to show.
    if (row < 0 || row >= static_cast<int>(positions.size()) || other < 0 || other >= static_cast<int>(positions.size()))
        return false;
    TMatch* moved = positions[static_cast<std::size_t>(row)];
    const int m = ManualRankingOf(moved);
    if (m == 0) {
        information = QStringLiteral("This draw is not ranked manually.") + QStringLiteral("\n") +
                      QStringLiteral("Use the button \"Manual\" to switch.");
        return false;
    }
    // With rankings 2 and 3 in neighbouring rows, moving the upper one down writes 3 to it and 2
    // to the other. The old value was read beforehand, since the first write replaces it.
    SetManualRanking(moved, m + delta);
    SetManualRanking(positions[static_cast<std::size_t>(other)], m);
    draw.CalculateRanking();
    return true;
}

void SwitchToManualRanking(TDraw& draw) {
    const std::vector<TMatch*> positions = RankedPositions(draw);
    // The current order is kept as the starting point: in a draw whose position is 5, the first
    // three rows get 5, 6 and 7.
    for (std::size_t k = 0; k < positions.size(); ++k)
        SetManualRanking(positions[k], static_cast<int>(k) + draw.Position());
    draw.CalculateRanking();
}

void SwitchToCalculatedRanking(TDraw& draw) {
    for (TMatch* m : RankedPositions(draw))
        SetManualRanking(m, 0);
    draw.CalculateRanking();
}

}  // namespace orvane::editors
