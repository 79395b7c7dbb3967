// The entry or link of an empty draw position, chosen when the model asks for one. (Deleting draws
// is the draw commands' DrawDelete.)
#pragma once

namespace orvane {

class TDialogFactory;
class TLinkList;
class TMatch;
class TStageEntryList;

class TDrawEntryCommands {
public:
    explicit TDrawEntryCommands(TDialogFactory& Factory) : FFactory(Factory) {}

    // The model's requests for a position's entry: the choice goes into the match, which is saved. The
    // consolation's choice is not given the match (nothing is taken into the stage from elsewhere).
    void DoSelectEntry(TMatch* Match, TStageEntryList* StageEntries, TStageEntryList* AllEntries, TLinkList* Links);
    void DoSelectConsolationEntry(TMatch* Match, TStageEntryList* StageEntries, TLinkList* Links);

private:
    void ChooseEntry(TMatch* Match, bool PassMatch, TStageEntryList* StageEntries, TStageEntryList* AllEntries,
                     TLinkList* Links);
    TDialogFactory& FFactory;
};

}  // namespace orvane
