/*
 * Links schedule rows to matches, counts the matches of a row's round and orders the rows. A row
 * holds one match that stands for its whole round; the other matches are collected from that
 * match's draw whenever they are needed. Row and match point at each other, so setting the match
 * and deleting the row both maintain the link. The counts are stored and change only when
 * Calculate runs, so it has to be called again after matches, filter or day change.
 */
#include "model/venues/tournament_schedule.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

namespace {

// The real matches (no byes) of the match's own draw with the same round name in the same part of the
// draw.
void CollectSameRoundName(TMatch* match, TMatchList& matches) {
    // Cleared before the draw is checked, so a match without a draw leaves an empty list and not
    // the caller's old entries.
    matches.Clear();
    TDraw* draw = match->Draw();
    if (!draw)
        return;
    const int part = match->MatchDrawType();
    for (TMatch* m : draw->Matches()) {
        // IsMatch is tested first, so the sources are read only for entries that are matches.
        if (!m->IsMatch() || m->Source1()->IsBye() || m->Source2()->IsBye())
            continue;
        if (m->RoundName() == match->RoundName() && m->MatchDrawType() == part)
            matches.Add(m);
    }
}

// The location key of both row sorts: level unless both rows have a location.
int CompareRowLocations(TTournamentSchedule* a, TTournamentSchedule* b) {
    // IDs 3 and 7 give -1; a missing location on either side gives 0 and leaves the decision to
    // the sort order.
    if (!a->Location() || !b->Location())
        return 0;
    const int ia = a->Location()->ID();
    const int ib = b->Location()->ID();
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

int CompareRowSortOrders(TTournamentSchedule* a, TTournamentSchedule* b) {
    return a->SortOrder() < b->SortOrder() ? -1 : (a->SortOrder() > b->SortOrder() ? 1 : 0);
}

}  // namespace

void TTournamentSchedule::SetMatch(TMatch* value) {
    // The old match is released only if it still points at this row. Another row may have taken it
    // over since, and its link must survive. Setting the same match again clears the link and then
    // restores it.
    if (FMatch && FMatch->TournamentSchedule() == this)
        FMatch->SetTournamentSchedule(nullptr);
    FMatch = value;
    if (value)
        value->SetTournamentSchedule(this);
}

void TTournamentSchedule::GetMatches(TMatchList& matches) {
    matches.Clear();
    if (!FMatch)
        return;
    CollectSameRoundName(FMatch, matches);
    matches.FilterMatches(FMatchFilter);
}

void TTournamentSchedule::Calculate() {
    // Reset before the early return, so a row that has lost its match shows 0 and 0 instead of old
    // counts.
    FNumMatches = 0;
    FNumScheduled = 0;
    if (!FMatch)
        return;
    TMatchList matches;
    GetMatches(matches);
    // A row stands for its day: a match of the round timed on another day is not scheduled here.
    const double day = FTournamentDay ? FTournamentDay->Date().DatePart() : 0.0;
    // With 8 playable matches, 5 timed on the row's day, 2 on another day and 1 untimed, the
    // counts become 8 and 5. For a row without a day any play time counts, giving 8 and 7.
    for (TMatch* m : matches)
        if (m->IsPlayable()) {
            ++FNumMatches;
            if (!m->PlayTime().IsZero() && (!FTournamentDay || m->PlayTime().DatePart() == day))
                ++FNumScheduled;
        }
}

void TTournamentSchedule::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTournamentSchedule, &t->Transaction().TournamentScheduleListSave, false);
}

void TTournamentSchedule::Delete() {
    // The link has to go before the row is freed, or the match would keep a pointer to a dead row.
    // As in SetMatch, a link that now names another row is left alone.
    if (FMatch && FMatch->TournamentSchedule() == this)
        FMatch->SetTournamentSchedule(nullptr);
    FMatch = nullptr;
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentSchedule, nullptr, &t->Transaction().TournamentScheduleListSave);
}

// Broader than GetMatches: the part of the draw and the row's match filter are not compared, so
// rows for another part with the same round name are returned too.
void TTournamentSchedules::Find(TMatch* match, TTournamentScheduleList& rows) {
    rows.Clear();
    if (!match)
        return;
    for (TTournamentSchedule* row : *this) {
        TMatch* m = row->Match();
        if (m && m->Draw() == match->Draw() && m->RoundName() == match->RoundName())
            rows.Add(row);
    }
}

void TTournamentSchedules::Sort() {
    auto compare = [](TTournamentSchedule* a, TTournamentSchedule* b) {
        // A row without a day gets date 0 and so sorts ahead of rows with later dates.
        const double da = a->TournamentDay() ? a->TournamentDay()->Date().DatePart() : 0.0;
        const double db = b->TournamentDay() ? b->TournamentDay()->Date().DatePart() : 0.0;
        if (da != db)
            return da < db ? -1 : 1;
        // A nonzero result settles the order; 0 falls through to the sort order.
        if (int c = CompareRowLocations(a, b))
            return c;
        return CompareRowSortOrders(a, b);
    };
    const int count = Count();
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < Count(); ++j)
            if (compare(GetItem(i), GetItem(j)) > 0)
                Exchange(i, j);
}

// Uses the keys of the collection's Sort without the day, so rows of different days are mixed by
// location and sort order.
void TTournamentScheduleList::SortDisplayOrder() {
    ExchangeSortBy([](TTournamentSchedule* a, TTournamentSchedule* b) {
        if (int c = CompareRowLocations(a, b))
            return c;
        return CompareRowSortOrders(a, b);
    });
}

}  // namespace orvane
