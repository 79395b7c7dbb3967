// The progress counters of a draw and the look-ups of the tournament's draw collection. The counters
// are kept node by node: each node remembers what it added, and a change of a node (or of a node it
// depends on) puts it on the draw's list of nodes to count again, so that a result costs what it
// changed, not what the draw holds.
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"

namespace orvane {

namespace {

void DrawStatsFinish(TDrawStats& s, std::size_t entries) {
    s.NumEntriesInDraw = static_cast<int>(entries);
    s.Progress = DrawStatsProgress(s);
}

}  // namespace

void TDraw::QueueInStage() {
    if (!FQueuedInStage && FStage) {
        FQueuedInStage = true;
        FStage->DrawStatsMayChange(this);
    }
}

void TDraw::CalculateStats() {
    QueueInStage();
    TDrawStats& s = FDrawStats;
    s.NumScheduled = s.NumNotScheduled = s.NumMatches = s.NumResults = s.NumEntriesInDraw = s.NumEntries = 0;
    s.NumDraws = 1;
    for (TMatch* m : FChangedNodes)
        m->FCountChanged = false;
    FChangedNodes.clear();
    FEntryNodes.clear();
    for (TMatch* m : FMatches) {
        TakeNodeCount(m);
        AddNodeCount(m, 1);
    }
    DrawStatsFinish(s, FEntryNodes.size());
    FStatsStale = false;
}

void TDraw::TakeNodeCount(TMatch* m) {
    m->FCountedEntry = m->Entry();
    if (!m->IsMatch() || !m->IsPlayable())
        m->FCountedAs = 0;
    else if (m->Completed())
        m->FCountedAs = 1;
    else
        m->FCountedAs = m->PlayTime().IsZero() ? 3 : 2;
}

void TDraw::AddNodeCount(const TMatch* m, int sign) {
    if (const TEntry* entry = m->FCountedEntry) {
        int& nodes = FEntryNodes[entry];
        nodes += sign;
        if (nodes == 0)
            FEntryNodes.erase(entry);
    }
    TDrawStats& s = FDrawStats;
    if (m->FCountedAs != 0)
        s.NumMatches += sign;
    if (m->FCountedAs == 1)
        s.NumResults += sign;
    else if (m->FCountedAs == 2)
        s.NumScheduled += sign;
    else if (m->FCountedAs == 3)
        s.NumNotScheduled += sign;
}

void TDraw::MarkStatsStale() {
    FStatsStale = true;
    QueueInStage();
    for (TMatch* m : FChangedNodes)
        m->FCountChanged = false;
    FChangedNodes.clear();
}

void TDraw::NodeCountChanged(TMatch* node) {
    if (FStatsStale || node->FCountChanged)
        return;
    node->FCountChanged = true;
    FChangedNodes.push_back(node);
    QueueInStage();
}

void TDraw::NodeLeaves(TMatch* node) {
    // Counted again from the nodes that remain.
    MarkStatsStale();
    node->FCountChanged = false;
}

void TDraw::UpdateStats() {
    if (FStatsStale) {
        CalculateStats();
        return;
    }
    if (FChangedNodes.empty())
        return;
    // Taking a node's count reads the participant counts of its sources, which changes no node.
    for (TMatch* m : FChangedNodes) {
        m->FCountChanged = false;
        AddNodeCount(m, -1);
        TakeNodeCount(m);
        AddNodeCount(m, 1);
    }
    FChangedNodes.clear();
    TDrawStats& s = FDrawStats;
    DrawStatsFinish(s, FEntryNodes.size());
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
