// The progress counters of a draw and the look-ups of the tournament's draw collection.
#include "base/money.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"

#include <unordered_set>

namespace orvane {

void TDraw::CalculateStats() {
    TDrawStats& s = FDrawStats;
    s.NumScheduled = s.NumNotScheduled = s.NumMatches = s.NumResults = s.NumEntriesInDraw = s.NumEntries = 0;
    s.NumDraws = 1;
    std::unordered_set<const TEntry*> entries;
    for (TMatch* m : FMatches) {
        if (m->Entry())
            entries.insert(m->Entry());
        if (!m->IsMatch() || !m->IsPlayable())
            continue;
        ++s.NumMatches;
        if (m->Completed())
            ++s.NumResults;
        else if (!m->PlayTime().IsZero())
            ++s.NumScheduled;
        else
            ++s.NumNotScheduled;
    }
    s.NumEntriesInDraw = static_cast<int>(entries.size());
    s.Progress = s.NumMatches == 0 ? 0 : static_cast<int>(RoundHalfEven(double(s.NumResults) / s.NumMatches * 100.0));
    FStatsStale = false;
}

void TDraw::UpdateStats() {
    if (FStatsStale)
        CalculateStats();
}

TDraw* TDraws::ItemByForeignID(const QString& foreignId) {
    if (foreignId.trimmed().isEmpty())
        return nullptr;
    for (TDraw* d : *this)
        if (d->ForeignID().compare(foreignId, Qt::CaseInsensitive) == 0)
            return d;
    return nullptr;
}

}  // namespace orvane
