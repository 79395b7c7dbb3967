// TPeopleDialogs: the dialogs of the team, player, official and entry commands, one group of the
// dialog factory. Each shows its dialog modally for the records given and says whether the user
// confirmed; a dialog the factory does not provide answers false.
#pragma once

#include <QString>

#include <vector>

namespace orvane {

namespace editors {
class TRecordNavigator;
}

class TEntry;
class TMatch;
class TMatchList;
class TOfficial;
class TPlayer;
class TStageEntry;

// What the matches window of a team or an official was closed with: a match to show in its draw or
// in the match lists, or nothing.
struct TMatchesWindowChoice {
    enum TShow { None, InDraw, InLists };
    TShow Show = None;
    TMatch* Match = nullptr;
};

// One row of a choice dialog ("Select Draw", "Select Entrylist").
struct TChoiceItem {
    QString Caption;
    QString Detail;   // the second column, empty for none
    int Picture = -1; // picture number, -1 for none
};

class TPeopleDialogs {
public:
    virtual ~TPeopleDialogs() = default;

    // The property dialogs: true on OK. List: the list the dialog was opened from, whose previous and
    // next records the dialog's previous and next buttons show; none when it was opened elsewhere.
    virtual bool TeamProperties(TPlayer& team, editors::TRecordNavigator* list) { return false; }
    virtual bool PlayerProperties(TPlayer& player, editors::TRecordNavigator* list) { return false; }
    virtual bool OfficialProperties(TOfficial& official) { return false; }
    // The entry properties dialog for an entry, or for one of its stage entries.
    virtual bool EntryProperties(TEntry& entry) { return false; }
    virtual bool StageEntryProperties(TStageEntry& stageEntry) { return false; }

    // The choosers: true on OK with a choice, which is then set.
    virtual bool SelectTeam(const QString& caption, TPlayer*& team) { return false; }
    virtual bool SelectOfficial(TOfficial*& official) { return false; }
    // items in order; chosen comes in as the row selected first and goes out as the row chosen.
    virtual bool ChooseDrawView(const std::vector<TChoiceItem>& items, int& chosen) { return false; }
    virtual bool ChooseEntryList(const std::vector<TChoiceItem>& items, int& chosen) { return false; }

    // The matches window of a team or of an official (the other one is null), with its matches; its
    // "Print" previews the team's or the official's matches report.
    virtual TMatchesWindowChoice TeamMatches(TPlayer* team, TOfficial* official, const TMatchList& matches) {
        return {};
    }
};

} // namespace orvane
