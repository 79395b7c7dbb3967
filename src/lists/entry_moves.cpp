/*
 * Works out which stages an entry can go to and carries out the move or copy by adding and
 * deleting stage entries. The entry itself stays the same object; only its links to stages change.
 * A draw in the current stage blocks a move but not a copy.
 */
#include "lists/entry_moves.h"

#include "model/core/tournament.h"

namespace orvane {

int StagePicture(int stageType) {
    switch (stageType) {
    case stMainDraw: return 12;
    case stQualifying: return 13;
    case stReserve: return 14;
    case stExclude: return 15;
    default: return 11;
    }
}

std::vector<TStageTarget> StageTargets(const TStage& current) {
    std::vector<TStageTarget> targets;
    TEvent* event = current.Event();
    if (!event)
        return targets;
    for (TStage* s : event->Stages())
        if (s != &current)
            targets.push_back({s, true, !s->IsExclusive() && !current.IsExclusive()});
    return targets;
}

bool EntryInDrawOfStage(const TEntry& entry, const TStage& stage) {
    for (TMatch* m : entry.Matches())
        if (m->Draw() && m->Draw()->Stage() == &stage)
            return true;
    return false;
}

QStringList MoveEntriesToStage(TTournament& tournament, const std::vector<TEntry*>& entries, TStage& current,
                               TStage* target, bool copy) {
    QStringList refusals;
    if (!target || (!copy && target == &current))
        return refusals;
    // Refusals follow this reverse order: if A and C of A, B, C are refused, C's text comes first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        TEntry* entry = *it;
        // Checked before anything is changed, so a refused entry keeps its stage entries while the
        // others still move.
        if (!copy && EntryInDrawOfStage(*entry, current)) {
            refusals << QStringLiteral("%1 is still in a draw and cannot be moved from the %2 stage.")
                            .arg(entry->Caption(false), current.Name());
            continue;
        }
        // Reusing the existing stage entry avoids a second one for the same stage.
        if (TStageEntry* existing = entry->StageEntries().FindStage(target))
            existing->Save();
        else {
            TStageEntry* added = tournament.StageEntries().Add();
            added->SetEntry(entry);
            added->SetStage(target);
            added->Save();
        }
        if (copy)
            continue;
        TStageEntryList& own = entry->StageEntries();
        // Counting down keeps the remaining indexes valid when a deletion shortens the list.
        for (int i = own.Count() - 1; i >= 0; --i)
            if (own.Get(i)->Stage() == &current)
                own.Get(i)->Delete();
    }
    return refusals;
}

}  // namespace orvane
