// Rows of the first-match reports: one per player and match, for the lists of players' first matches
// and of players not yet told their times.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

enum TFirstMatchStatus { fmNoDrawMade, fmNotInDraw, fmNotScheduled, fmScheduled, fmLost };

struct TFirstMatch {
    TMatch* Match = nullptr;
    TPlayer* Player = nullptr;
    TFirstMatchStatus Status = fmNotInDraw;
    TEntry* Entry = nullptr;
    // The match's play time; 0 without a match.
    TDateTime Time() const;
};

// The rows belong to whoever made the list.
class TFirstMatchList : public TTypedList<TFirstMatch> {
public:
    TFirstMatch* GetFirstMatch(int index) const { return Get(index); }
    void SetFirstMatch(int index, TFirstMatch* value) { Set(index, value); }
    // Moves the later rows of each player directly behind its first row.
    void GroupPlayers();
    // By name (last name first), player ID and time; by postal code first; by time alone. Times
    // compare with 00:00 as the last moment of the day.
    void SortPlayerName();
    void SortPostalCode();
    void SortTime();
};

}  // namespace orvane
