// Moving and copying entries between the stages of their event, as the entry lists' "Move To" and
// "Copy To" menus do: which stages are offered, and what a move or a copy does to the stage entries.
#pragma once

#include <QStringList>

#include <vector>

namespace orvane {

class TEntry;
class TEvent;
class TStage;
class TTournament;

// The picture of a stage by its type: 1 -> 12, 2 -> 13, 9998 -> 14, 9999 -> 15, any other -> 11.
int StagePicture(int stageType);

struct TStageTarget {
    TStage* Stage = nullptr;
    bool Move = true;   // always offered for moving
    bool Copy = false;  // offered for copying: neither this stage nor the current one is exclusive
};
// The other stages of the current stage's event, in the event's order.
std::vector<TStageTarget> StageTargets(const TStage& current);

// Whether a match of the entry lies in a draw of the stage.
bool EntryInDrawOfStage(const TEntry& entry, const TStage& stage);

// Moves (or copies) the entries, from the last to the first, from the current stage to the target of
// the same event. A move refuses an entry still in a draw of the current stage: the refusal text is
// returned, one a refused entry, and that entry stays. A move makes sure the entry has a stage entry
// in the target (an existing one is saved again) and deletes its stage entries of the current stage;
// a copy only does the first. Nothing happens when the target is none, or, for a move, when the target
// is the current stage.
QStringList MoveEntriesToStage(TTournament& tournament, const std::vector<TEntry*>& entries, TStage& current,
                               TStage* target, bool copy);

}  // namespace orvane
