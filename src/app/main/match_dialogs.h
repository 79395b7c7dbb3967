// TMatchDialogs: the dialogs of the match and draw-position commands, one group of the dialog
// factory: the match dialog and the choice of an entry for an empty draw position.
#pragma once

namespace orvane {

class TEntry;
class TLink;
class TLinkList;
class TMatch;
class TStageEntryList;

class TMatchDialogs {
public:
    virtual ~TMatchDialogs() = default;

    // The match dialog: true on OK.
    virtual bool MatchProperties(TMatch& Match) { return false; }
    // The entry or link for an empty draw position, from the stage's entries, the event's other entries
    // (taken into the position's stage when chosen; only with a match) and the links (none for none):
    // true on OK, with one of Entry and Link set.
    virtual bool SelectEntry(TMatch* Match, const TStageEntryList& StageEntries,
                             const TStageEntryList& AllEntries, const TLinkList* Links, TEntry*& Entry,
                             TLink*& Link) {
        return false;
    }
};

} // namespace orvane
