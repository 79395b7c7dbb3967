// The entry and stage-entry dialogs' rules apart from their windows: the stage entries an entry shows,
// the status list of a stage entry (which always holds the stage entry's own status), the seeds as
// typed, and the store of a stage entry.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

#include <vector>

namespace orvane::editors {

// What the entry dialog shows: the first player's last name (a team's name), the event's name, the
// entry date, and one row per stage entry in a stage that can have draws, in the stages' display order.
struct TEntryStageEntryRow {
    QString Stage, Seed, Status;
    TStageEntry* StageEntry = nullptr;
};
struct TEntryPropertiesValues {
    QString Name, Event, EntryDate;
    std::vector<TEntryStageEntryRow> StageEntries;
};
TEntryPropertiesValues EntryPropertiesFrom(TEntry& entry);

// An item of the stage entry's status list and the status value it carries.
struct TStageEntryStatusItem {
    QString Text;
    int Status = 0;
    bool operator==(const TStageEntryStatusItem&) const = default;
};
// The statuses of the tournament's set for the stage (qualifying or main), "<None>" and "Withdrawn";
// a current status that none of them carries is added, so that it is shown and kept.
std::vector<TStageEntryStatusItem> StageEntryStatusItems(const TStageEntry& stageEntry);

struct TStageEntryPropertiesValues {
    QString Name, Event, Stage;
    QString Seed1, Seed2;  // as typed; a seed below 1 shows empty
    int Status = 0;
};
TStageEntryPropertiesValues StageEntryPropertiesFrom(const TStageEntry& stageEntry);

// A typed seed: its number, 0 when it is empty or not a number.
int SeedFromText(const QString& text);

// Stores the seeds and the status and saves the stage entry; its seed tie-break stays.
void ApplyStageEntryProperties(TStageEntry& stageEntry, const TStageEntryPropertiesValues& values);

}  // namespace orvane::editors
