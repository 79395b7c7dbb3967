#include "app/main/draw_entry_commands.h"

#include "app/main/dialog_factory.h"
#include "base/message_sink.h"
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

void TDrawEntryCommands::DoReplacePartner(TMatch* Match) {
    TEntry* entry = Match ? Match->Entry() : nullptr;
    if (!entry || !entry->Player2() || !FFactory.Provides(TDialogKind::SelectTeam))
        return;
    TPlayer* partner = nullptr;
    if (!FFactory.SelectTeam(QStringLiteral("Replace Partner"), partner) || !partner || partner == entry->Player2())
        return;
    TEvent* event = entry->Event();
    bool entered = partner == entry->Player1();
    for (TEntry* other : partner->Entries())
        entered = entered || (other != entry && other->Event() == event);
    if (entered) {
        FMessages.ShowMessage(QStringLiteral("%1 is already entered in %2.")
                                  .arg(partner->FormatName(), event ? event->FullName() : QString()),
                              TMessageKind::Error);
        return;
    }
    entry->SetPlayer2(partner);
    entry->Save();
}

}  // namespace orvane
