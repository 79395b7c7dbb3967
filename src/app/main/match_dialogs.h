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
    virtual bool MatchProperties(TMatch& match) { return false; }
    // The entry or link for an empty draw position, from the stage's entries, the event's other entries
    // (taken into the position's stage when chosen; only with a match) and the links (none for none):
    // true on OK, with one of entry and link set.
    virtual bool SelectEntry(TMatch* match, const TStageEntryList& stageEntries,
                             const TStageEntryList& allEntries, const TLinkList* links, TEntry*& entry,
                             TLink*& link) {
        return false;
    }
};

} // namespace orvane
