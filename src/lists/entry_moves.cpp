#include "lists/entry_moves.h"

#include "model/core/tournament.h"

namespace orvane {

int StagePicture(int StageType) {
    switch (StageType) {
    case stMainDraw: return 12;
    case stQualifying: return 13;
    case stReserve: return 14;
    case stExclude: return 15;
    default: return 11;
    }
}

std::vector<TStageTarget> StageTargets(const TStage& Current) {
    std::vector<TStageTarget> targets;
    TEvent* event = Current.Event();
    if (!event)
        return targets;
    for (TStage* s : event->Stages())
        if (s != &Current)
            targets.push_back({s, true, !s->IsExclusive() && !Current.IsExclusive()});
    return targets;
}

bool EntryInDrawOfStage(const TEntry& Entry, const TStage& Stage) {
    for (TMatch* m : Entry.Matches())
        if (m->Draw() && m->Draw()->Stage() == &Stage)
            return true;
    return false;
}

QStringList MoveEntriesToStage(TTournament& Tournament, const std::vector<TEntry*>& Entries, TStage& Current,
                               TStage* Target, bool Copy) {
    QStringList refusals;
    if (!Target || (!Copy && Target == &Current))
        return refusals;
    for (auto it = Entries.rbegin(); it != Entries.rend(); ++it) {
        TEntry* entry = *it;
        if (!Copy && EntryInDrawOfStage(*entry, Current)) {
            refusals << QStringLiteral("%1 is still in a draw and cannot be moved from the %2 stage.")
                            .arg(entry->Caption(false), Current.Name());
            continue;
        }
        if (TStageEntry* existing = entry->StageEntries().FindStage(Target))
            existing->Save();
        else {
            TStageEntry* added = Tournament.StageEntries().Add();
            added->SetEntry(entry);
            added->SetStage(Target);
            added->Save();
        }
        if (Copy)
            continue;
        TStageEntryList& own = entry->StageEntries();
        for (int i = own.Count() - 1; i >= 0; --i)
            if (own.Get(i)->Stage() == &Current)
                own.Get(i)->Delete();
    }
    return refusals;
}

}  // namespace orvane
