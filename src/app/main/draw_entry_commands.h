// The draw commands that need no draw dialog: "Delete" on the roster page's draw list (with the Draw
// menu's and the roster tool bar's action), and the entry or link of an empty draw position, chosen
// when the model asks for one.
#pragma once

#include <functional>

namespace orvane {

class TDialogFactory;
class TDrawsPage;
class TLinkList;
class TMatch;
class TRosterPage;
class TStageEntryList;
class TUserDialogs;

struct TDrawEntryCommandParts {
    TUserDialogs& Dialogs;
    TDialogFactory& Factory;
    TRosterPage& Roster;
    TDrawsPage& Draws;
    std::function<void(int Page)> SetActivePage;
    std::function<void()> UpdateStatusText;
};

class TDrawEntryCommands {
public:
    explicit TDrawEntryCommands(TDrawEntryCommandParts Parts) : P(std::move(Parts)) {}

    // Asks, then deletes the draws selected in the roster's draw list, from the last to the first: their
    // sheets go first.
    void DrawDelete();
    // The model's requests for a position's entry: the choice goes into the match, which is saved. The
    // consolation's choice is not given the match (nothing is taken into the stage from elsewhere).
    void DoSelectEntry(TMatch* Match, TStageEntryList* StageEntries, TStageEntryList* AllEntries, TLinkList* Links);
    void DoSelectConsolationEntry(TMatch* Match, TStageEntryList* StageEntries, TLinkList* Links);

private:
    void ChooseEntry(TMatch* Match, bool PassMatch, TStageEntryList* StageEntries, TStageEntryList* AllEntries,
                     TLinkList* Links);
    TDrawEntryCommandParts P;
};

}  // namespace orvane
