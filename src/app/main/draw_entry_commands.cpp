/*
 * Carries the user's choice of entry, link or partner into the model. Both select methods end in
 * ChooseEntry, which writes to the match, while DoReplacePartner changes the entry the match
 * holds. A dialog that is not provided or is cancelled ends the command before anything is set,
 * and saving is the last step.
 */
#include "app/main/draw_entry_commands.h"

#include "app/main/dialog_factory.h"
#include "base/message_sink.h"
#include "model/core/tournament.h"

namespace orvane {

void TDrawEntryCommands::DoSelectEntry(TMatch* match, TStageEntryList* stageEntries, TStageEntryList* allEntries,
                                       TLinkList* links) {
    ChooseEntry(match, true, stageEntries, allEntries, links);
}

void TDrawEntryCommands::DoSelectConsolationEntry(TMatch* match, TStageEntryList* stageEntries, TLinkList* links) {
    ChooseEntry(match, false, stageEntries, nullptr, links);
}

void TDrawEntryCommands::ChooseEntry(TMatch* match, bool passMatch, TStageEntryList* stageEntries,
                                     TStageEntryList* allEntries, TLinkList* links) {
    if (!match || !FFactory.Provides(TDialogKind::SelectEntry))
        return;
    // Stands in for a list the caller did not give, because SelectEntry takes references; the
    // consolation path relies on this for allEntries.
    const TStageEntryList none;
    TEntry* entry = nullptr;
    TLink* link = nullptr;
    if (!FFactory.SelectEntry(passMatch ? match : nullptr, stageEntries ? *stageEntries : none,
                               allEntries ? *allEntries : none, links, entry, link))
        return;
    if (entry)
        match->SetEntry(entry);
    if (link)
        match->SetLink(link);
    match->Save();
}

void TDrawEntryCommands::DoReplacePartner(TMatch* match) {
    TEntry* entry = match ? match->Entry() : nullptr;
    if (!entry || !entry->Player2() || !FFactory.Provides(TDialogKind::SelectTeam))
        return;
    TPlayer* partner = nullptr;
    if (!FFactory.SelectTeam(QStringLiteral("Replace Partner"), partner) || !partner || partner == entry->Player2())
        return;
    TEvent* event = entry->Event();
    // Starts true when the choice is the entry's own first player. The loop adds the partner's
    // other entries in this event; entries in other events do not count.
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
