// TPlanningBatch: a mass change of matches (planning a round, a day's schedule, clearing a day,
// numbering) inside one save batch and one classification batch of the tournament. The change is
// written only when the work succeeds; when the work or the write fails, every guarded record gets
// back what it held before, its queued saves are dropped, and the error reaches the caller.
#pragma once

#include "base/date_time.h"
#include "model/core/tournament.h"

#include <vector>

namespace orvane {

class TPlanningBatch {
public:
    explicit TPlanningBatch(TTournament& tournament) : FTournament(tournament) {}

    // Keeps what the record holds now (once; a later call for the same record keeps the first state).
    void Guard(TMatch* match);
    void Guard(TTournamentSchedule* row);
    void Guard(TOrderOfPlayItem* item);
    // A match and its mirror game.
    void GuardWithMirror(TMatch* match);

    // Runs the work inside both batches; the list type is set just before the final commit.
    template <class Work> void Run(TMatchListType listType, Work&& work) {
        Begin();
        try {
            work();
            Finish(listType);
        } catch (...) {
            Fail(listType);
            throw;
        }
    }

    // Puts back what the guarded records held (also used by dialogs that cancel).
    void Restore();

private:
    struct TMatchState {
        TMatch* Match;
        TDateTime PlayTime;
        TCourt* Court;
        TLocation* Location;
        int MatchNr, FixtureMatchNr, Status, MatchOrder;
    };
    struct TRowState {
        TTournamentSchedule* Row;
        TTournamentDay* Day;
        TLocation* Location;
        int SortOrder, MatchFilter;
    };
    struct TItemState {
        TOrderOfPlayItem* Item;
        TMatch* Match;
    };
    void Begin();
    void Finish(TMatchListType listType);
    void Fail(TMatchListType listType);

    TTournament& FTournament;
    bool FOpen = false;
    bool FClassifyOpen = false;
    std::vector<TMatchState> FMatches;
    std::vector<TRowState> FRows;
    std::vector<TItemState> FItems;
};

}  // namespace orvane
