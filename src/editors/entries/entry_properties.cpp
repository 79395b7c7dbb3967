#include "editors/entries/entry_properties.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <algorithm>

namespace orvane::editors {

TEntryPropertiesValues EntryPropertiesFrom(TEntry& Entry) {
    TEntryPropertiesValues v;
    if (TPlayer* p = Entry.Player1()) {
        v.Name = p->Name();
        v.EntryDate = DateDisplayText(p->EntryDate);
    }
    if (TEvent* e = Entry.Event())
        v.Event = e->Name();
    TStageEntryList Sorted = Entry.StageEntries();
    Sorted.Sort();
    for (TStageEntry* se : Sorted)
        if (se->Stage() && se->Stage()->CanHaveDraws())
            v.StageEntries.push_back({se->Stage()->Name(), se->Seed(), se->StatusName(), se});
    return v;
}

std::vector<TStageEntryStatusItem> StageEntryStatusItems(const TStageEntry& StageEntry) {
    std::vector<TStageEntryStatusItem> Items;
    if (const TTournament* t = StageEntry.Tournament()) {
        const bool Qualifying = StageEntry.Stage() && StageEntry.Stage()->StageType() == stQualifying;
        const auto& Set = Qualifying ? t->QualStatus : t->MainStatus;
        for (int s = 0; s < 256; ++s)
            if (Set.test(s))
                Items.push_back({StageEntryStatusText(s), s});
    }
    Items.push_back({"<None>", 0});
    Items.push_back({"Withdrawn", 109});
    const int Current = StageEntry.Status();
    if (std::none_of(Items.begin(), Items.end(), [&](const TStageEntryStatusItem& i) { return i.Status == Current; })) {
        const QString Text = StageEntryStatusText(Current);
        Items.push_back({Text.isEmpty() ? QString::number(Current) : Text, Current});
    }
    return Items;
}

TStageEntryPropertiesValues StageEntryPropertiesFrom(const TStageEntry& StageEntry) {
    TStageEntryPropertiesValues v;
    if (const TEntry* e = StageEntry.Entry()) {
        if (e->Player1())
            v.Name = e->Player1()->FormatName();
        if (e->Event())
            v.Event = e->Event()->Name();
    }
    if (StageEntry.Stage())
        v.Stage = StageEntry.Stage()->Name();
    v.Seed1 = StageEntry.Seed1() >= 1 ? QString::number(StageEntry.Seed1()) : QString();
    v.Seed2 = StageEntry.Seed2() >= 1 ? QString::number(StageEntry.Seed2()) : QString();
    v.Status = StageEntry.Status();
    return v;
}

int SeedFromText(const QString& Text) {
    bool Ok = false;
    const int Seed = Text.trimmed().toInt(&Ok);
    return Ok ? Seed : 0;
}

void ApplyStageEntryProperties(TStageEntry& StageEntry, const TStageEntryPropertiesValues& Values) {
    StageEntry.SetSeed1(SeedFromText(Values.Seed1));
    StageEntry.SetSeed2(SeedFromText(Values.Seed2));
    StageEntry.SetStatus(Values.Status);
    StageEntry.Save();
}

}  // namespace orvane::editors
