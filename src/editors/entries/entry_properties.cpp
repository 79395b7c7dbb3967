/*
 * Turns an entry or a stage entry into the plain values its dialog shows, and writes edited seeds
 * and status back to the stage entry. Seeds travel as text in both directions: one below 1 is
 * shown empty, and empty text is stored as 0.
 */
#include "editors/entries/entry_properties.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <algorithm>

namespace orvane::editors {

TEntryPropertiesValues EntryPropertiesFrom(TEntry& entry) {
    TEntryPropertiesValues v;
    if (TPlayer* p = entry.Player1()) {
        v.Name = p->Name();
        v.EntryDate = DateDisplayText(p->EntryDate);
    }
    if (TEvent* e = entry.Event())
        v.Event = e->Name();
    TStageEntryList Sorted = entry.StageEntries();
    Sorted.Sort();
    for (TStageEntry* se : Sorted)
        if (se->Stage() && se->Stage()->CanHaveDraws())
            v.StageEntries.push_back({se->Stage()->Name(), se->Seed(), se->StatusName(), se});
    return v;
}

std::vector<TStageEntryStatusItem> StageEntryStatusItems(const TStageEntry& stageEntry) {
    std::vector<TStageEntryStatusItem> Items;
    if (const TTournament* t = stageEntry.Tournament()) {
        const bool Qualifying = stageEntry.Stage() && stageEntry.Stage()->StageType() == stQualifying;
        const auto& Set = Qualifying ? t->QualStatus : t->MainStatus;
        // Each status value has its own bit in the set, and the set bits are offered in ascending
        // order.
        for (int s = 0; s < 256; ++s)
            if (Set.test(s))
                Items.push_back({StageEntryStatusText(s), s});
    }
    Items.push_back({"<None>", 0});
    Items.push_back({"Withdrawn", 109});
    // This check comes after the fixed items, so a current status of 0 or 109 finds its item and
    // is not listed twice. A status without a text shows its number.
    const int Current = stageEntry.Status();
    if (std::none_of(Items.begin(), Items.end(), [&](const TStageEntryStatusItem& i) { return i.Status == Current; })) {
        const QString Text = StageEntryStatusText(Current);
        Items.push_back({Text.isEmpty() ? QString::number(Current) : Text, Current});
    }
    return Items;
}

TStageEntryPropertiesValues StageEntryPropertiesFrom(const TStageEntry& stageEntry) {
    TStageEntryPropertiesValues v;
    if (const TEntry* e = stageEntry.Entry()) {
        if (e->Player1())
            v.Name = e->Player1()->FormatName();
        if (e->Event())
            v.Event = e->Event()->Name();
    }
    if (stageEntry.Stage())
        v.Stage = stageEntry.Stage()->Name();
    v.Seed1 = stageEntry.Seed1() >= 1 ? QString::number(stageEntry.Seed1()) : QString();
    v.Seed2 = stageEntry.Seed2() >= 1 ? QString::number(stageEntry.Seed2()) : QString();
    v.Status = stageEntry.Status();
    return v;
}

int SeedFromText(const QString& text) {
    bool Ok = false;
    // " 4 " gives 4, while "3/4" gives 0. A negative number is passed on as typed and shows empty
    // the next time.
    const int Seed = text.trimmed().toInt(&Ok);
    return Ok ? Seed : 0;
}

void ApplyStageEntryProperties(TStageEntry& stageEntry, const TStageEntryPropertiesValues& values) {
    stageEntry.SetSeed1(SeedFromText(values.Seed1));
    stageEntry.SetSeed2(SeedFromText(values.Seed2));
    stageEntry.SetStatus(values.Status);
    stageEntry.Save();
}

}  // namespace orvane::editors
