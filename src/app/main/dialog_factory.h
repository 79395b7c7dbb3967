// TDialogFactory: the one door through which the main window's commands open their dialogs. Each
// dialog is one function that shows it modally for the records given and says whether the user
// confirmed; the command does the rest (reloading lists, deleting a record that was added for the
// dialog). Provides tells which dialogs exist: a command whose dialog does not exist stays disabled.
// The program's dialogs are TProgramDialogs; tests put a scripted factory in its place.
#pragma once

#include <QString>

#include <vector>

namespace orvane {

class TEntry;
class TLink;
class TLinkList;
class TMatch;
class TMatchList;
class TOfficial;
class TPlayer;
class TStageEntry;
class TStageEntryList;

enum class TDialogKind {
    TeamProperties,
    PlayerProperties,
    OfficialProperties,
    EntryProperties,
    StageEntryProperties,
    TournamentProperties,
    SelectTeam,
    SelectOfficial,
    TeamMatches,
    ChooseDrawView,
    ChooseEntryList,
    MatchProperties,
    TournamentPropertiesV2,
    Fixtures,
    SelectEntry,
};

// One row of a choice dialog ("Select Draw", "Select Entrylist").
struct TChoiceItem {
    QString Caption;
    QString Detail;   // the second column, empty for none
    int Picture = -1; // picture number, -1 for none
};

class TDialogFactory {
public:
    virtual ~TDialogFactory() = default;

    virtual bool Provides(TDialogKind Dialog) const { return false; }

    // The property dialogs: true on OK.
    virtual bool TeamProperties(TPlayer& Team) { return false; }
    virtual bool PlayerProperties(TPlayer& Player) { return false; }
    virtual bool OfficialProperties(TOfficial& Official) { return false; }
    // The entry properties dialog for an entry, or for one of its stage entries.
    virtual bool EntryProperties(TEntry& Entry) { return false; }
    virtual bool StageEntryProperties(TStageEntry& StageEntry) { return false; }
    // Page: 0 the first page, 2 events, 3 days, 6 courts.
    virtual bool TournamentProperties(int Page) { return false; }
    // The reduced tournament properties dialog (Ctrl+Alt+Shift+5).
    virtual bool TournamentPropertiesV2() { return false; }
    // The fixtures of round-robin team competitions ("Fixtures...").
    virtual bool Fixtures() { return false; }
    virtual bool MatchProperties(TMatch& Match) { return false; }

    // The choosers: true on OK with a choice, which is then set.
    virtual bool SelectTeam(const QString& Caption, TPlayer*& Team) { return false; }
    virtual bool SelectOfficial(TOfficial*& Official) { return false; }
    // Items in order; Chosen comes in as the row selected first and goes out as the row chosen.
    virtual bool ChooseDrawView(const std::vector<TChoiceItem>& Items, int& Chosen) { return false; }
    virtual bool ChooseEntryList(const std::vector<TChoiceItem>& Items, int& Chosen) { return false; }
    // The entry or link for an empty draw position, from the stage's entries, the event's other entries
    // (taken into the position's stage when chosen; only with a match) and the links (none for none):
    // true on OK, with one of Entry and Link set.
    virtual bool SelectEntry(TMatch* Match, const TStageEntryList& StageEntries, const TStageEntryList& AllEntries,
                             const TLinkList* Links, TEntry*& Entry, TLink*& Link) { return false; }

    // The matches window of a team or of an official (the other one is null), with its matches.
    virtual bool TeamMatches(TPlayer* Team, TOfficial* Official, const TMatchList& Matches) { return false; }
};

}  // namespace orvane
