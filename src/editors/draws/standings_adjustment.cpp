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

std::vector<TDraw*> StandingsDraws(TTournament& Tournament) {
    std::vector<TDraw*> draws;
    for (TEvent* e : Tournament.Events())
        for (TDraw* d : e->Draws())
            if (d->IsRoundRobin())
                draws.push_back(d);
    return draws;
}

namespace {

// The positions 0 .. size - 1 of the ranking list that carry figures.
std::vector<TMatch*> RankedPositions(TDraw& Draw) {
    std::vector<TMatch*> positions;
    TMatchList& list = Draw.RankingList();
    for (int i = 0; i < list.Count() && i < Draw.DrawSize(); ++i)
        positions.push_back(list[i]);
    return positions;
}

int ManualRankingOf(const TMatch* m) { return m && m->EntryStats() ? m->EntryStats()->FManualRanking : 0; }

void SetManualRanking(TMatch* m, int value) {
    if (!m || !m->EntryStats())
        return;
    m->EntryStats()->FManualRanking = value;
    m->Save();
}

}  // namespace

std::vector<TStandingRow> StandingRows(TDraw& Draw) {
    std::vector<TStandingRow> rows;
    TTournament* t = Draw.Tournament();
    for (TMatch* m : RankedPositions(Draw)) {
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

bool MoveStanding(TDraw& Draw, int Row, int Delta, QString& Information) {
    Information.clear();
    const std::vector<TMatch*> positions = RankedPositions(Draw);
    const int other = Row + Delta;
    if (Row < 0 || Row >= static_cast<int>(positions.size()) || other < 0 || other >= static_cast<int>(positions.size()))
        return false;
    TMatch* moved = positions[static_cast<std::size_t>(Row)];
    const int m = ManualRankingOf(moved);
    if (m == 0) {
        Information = QStringLiteral("This draw is not ranked manually.") + QStringLiteral("\n") +
                      QStringLiteral("Use the button \"Manual\" to switch.");
        return false;
    }
    SetManualRanking(moved, m + Delta);
    SetManualRanking(positions[static_cast<std::size_t>(other)], m);
    Draw.CalculateRanking();
    return true;
}

void SwitchToManualRanking(TDraw& Draw) {
    const std::vector<TMatch*> positions = RankedPositions(Draw);
    for (std::size_t k = 0; k < positions.size(); ++k)
        SetManualRanking(positions[k], static_cast<int>(k) + Draw.Position());
    Draw.CalculateRanking();
}

void SwitchToCalculatedRanking(TDraw& Draw) {
    for (TMatch* m : RankedPositions(Draw))
        SetManualRanking(m, 0);
    Draw.CalculateRanking();
}

}  // namespace orvane::editors
