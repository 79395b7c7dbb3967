// The tournament schedule: one row a round of a draw, placed on a day at a location, with the counts
// of the round's playable and scheduled matches.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TTournamentSchedule : public TRecord {
public:
    explicit TTournamentSchedule(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    // Keeps the match's back-reference to the row: the old match loses it, the new one gets it.
    void SetMatch(TMatch* value);
    int MatchFilter() const { return FMatchFilter; }
    void SetMatchFilter(int value) { FMatchFilter = value; }
    TTournamentDay* TournamentDay() const { return FTournamentDay; }
    void SetTournamentDay(TTournamentDay* value) { FTournamentDay = value; }
    TLocation* Location() const { return FLocation; }
    void SetLocation(TLocation* value) { FLocation = value; }
    int SortOrder() const { return FSortOrder; }
    void SetSortOrder(int value) { FSortOrder = value; }
    int MatchOrder() const { return FMatchOrder; }
    void SetMatchOrder(int value) { FMatchOrder = value; }
    int NumMatches() const { return FNumMatches; }
    int NumScheduled() const { return FNumScheduled; }

    // The matches of the row's round in its match's draw, filtered by MatchFilter.
    void GetMatches(TMatchList& matches);
    // Counts the playable matches of the round and those of them with a play time.
    void Calculate();
    void Save();
    // Clears the match's reference to the row, persists the deletion and frees the row.
    void Delete();

private:
    TMatch* FMatch = nullptr;
    int FMatchFilter = 0;
    TTournamentDay* FTournamentDay = nullptr;
    TLocation* FLocation = nullptr;
    int FSortOrder = 0;
    int FMatchOrder = 0;
    int FNumMatches = 0;
    int FNumScheduled = 0;
};

extern template class TCollection<TTournamentSchedule>;
class TTournamentSchedules : public TCollection<TTournamentSchedule> {
public:
    using TCollection::TCollection;
    // The rows whose match lies in the same draw as the match and has the same round name.
    void Find(TMatch* match, TTournamentScheduleList& rows);
    // By day, location ID (when both rows have one) and sort order.
    void Sort();
};

}  // namespace orvane
