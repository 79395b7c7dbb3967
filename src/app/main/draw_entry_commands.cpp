#include "app/main/draw_entry_commands.h"

#include "app/main/dialog_factory.h"
#include "model/core/tournament.h"

namespace orvane {

void TDrawEntryCommands::DoSelectEntry(TMatch* Match, TStageEntryList* StageEntries, TStageEntryList* AllEntries,
                                       TLinkList* Links) {
    ChooseEntry(Match, true, StageEntries, AllEntries, Links);
}

void TDrawEntryCommands::DoSelectConsolationEntry(TMatch* Match, TStageEntryList* StageEntries, TLinkList* Links) {
    ChooseEntry(Match, false, StageEntries, nullptr, Links);
}

void TDrawEntryCommands::ChooseEntry(TMatch* Match, bool PassMatch, TStageEntryList* StageEntries,
                                     TStageEntryList* AllEntries, TLinkList* Links) {
    if (!Match || !FFactory.Provides(TDialogKind::SelectEntry))
        return;
    const TStageEntryList none;
    TEntry* entry = nullptr;
    TLink* link = nullptr;
    if (!FFactory.SelectEntry(PassMatch ? Match : nullptr, StageEntries ? *StageEntries : none,
                               AllEntries ? *AllEntries : none, Links, entry, link))
        return;
    if (entry)
        Match->SetEntry(entry);
    if (link)
        Match->SetLink(link);
    Match->Save();
}

}  // namespace orvane
