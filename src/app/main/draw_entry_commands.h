// The entry or link of an empty draw position, chosen when the model asks for one, and the new partner
// of a doubles entry in a draw. (Deleting draws is the draw commands' DrawDelete.)
#pragma once

namespace orvane {

class TDialogFactory;
class TLinkList;
class TMatch;
class TMessageSink;
class TStageEntryList;

class TDrawEntryCommands {
public:
    TDrawEntryCommands(TDialogFactory& factory, TMessageSink& messages) : FFactory(factory), FMessages(messages) {}

    // The model's requests for a position's entry: the choice goes into the match, which is saved. The
    // consolation's choice is not given the match (nothing is taken into the stage from elsewhere).
    void DoSelectEntry(TMatch* match, TStageEntryList* stageEntries, TStageEntryList* allEntries, TLinkList* links);
    void DoSelectConsolationEntry(TMatch* match, TStageEntryList* stageEntries, TLinkList* links);
    // The model's request to replace the partner of the position's doubles entry: the team chosen in
    // "Replace Partner" becomes the entry's second player, and the entry is saved. The entry's first
    // player, or a team already entered in the event, is refused with a message.
    void DoReplacePartner(TMatch* match);

private:
    void ChooseEntry(TMatch* match, bool passMatch, TStageEntryList* stageEntries, TStageEntryList* allEntries,
                     TLinkList* links);
    TDialogFactory& FFactory;
    TMessageSink& FMessages;
};

}  // namespace orvane
