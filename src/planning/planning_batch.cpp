/*
 * Copies the planning fields of matches, schedule rows and order-of-play cells into three lists
 * and puts them back when a mass change fails. Records have to be guarded before the work touches
 * them, since Restore has no other source for the old values. Begin opens the save batch and then
 * the classification batch, and Finish commits them in the same order. FOpen and FClassifyOpen
 * tell Fail which of the two it still has to close.
 */
#include "planning/planning_batch.h"

#include <algorithm>

namespace orvane {

void TPlanningBatch::Guard(TMatch* match) {
    if (!match || std::any_of(FMatches.begin(), FMatches.end(), [match](const TMatchState& s) { return s.Match == match; }))
        return;
    // The values fill TMatchState in member order; the last four are all int, so swapping two of
    // them would compile and restore wrong numbers.
    FMatches.push_back({match, match->PlayTime(), match->Court(), match->Location(), match->MatchNr(),
                        match->FixtureMatchNr(), match->Status(), match->MatchOrder()});
}

void TPlanningBatch::GuardWithMirror(TMatch* match) {
    Guard(match);
    if (match)
        Guard(match->ReverseMatch());
}

void TPlanningBatch::Guard(TTournamentSchedule* row) {
    if (!row || std::any_of(FRows.begin(), FRows.end(), [row](const TRowState& s) { return s.Row == row; }))
        return;
    FRows.push_back({row, row->TournamentDay(), row->Location(), row->SortOrder(), row->MatchFilter()});
}

void TPlanningBatch::Guard(TOrderOfPlayItem* item) {
    if (!item || std::any_of(FItems.begin(), FItems.end(), [item](const TItemState& s) { return s.Item == item; }))
        return;
    FItems.push_back({item, item->Match()});
}

void TPlanningBatch::Restore() {
    for (const TMatchState& s : FMatches) {
        s.Match->SetPlayTime(s.PlayTime);
        s.Match->SetCourt(s.Court);
        s.Match->SetLocation(s.Location);
        s.Match->SetMatchNr(s.MatchNr);
        s.Match->SetFixtureMatchNr(s.FixtureMatchNr);
        s.Match->SetStatus(s.Status);
        s.Match->SetMatchOrder(s.MatchOrder);
    }
    for (const TRowState& s : FRows) {
        s.Row->SetTournamentDay(s.Day);
        s.Row->SetLocation(s.Location);
        s.Row->SetSortOrder(s.SortOrder);
        s.Row->SetMatchFilter(s.MatchFilter);
    }
    for (const TItemState& s : FItems)
        s.Item->SetMatch(s.Match);
}

void TPlanningBatch::Begin() {
    FTournament.Transaction().BeginTransaction();
    FOpen = true;
    FTournament.ClassifyBatch().BeginTransaction();
    FClassifyOpen = true;
}

void TPlanningBatch::Finish(TMatchListType listType) {
    FTournament.Transaction().MatchListType = listType;
    // Cleared before the commit: if Commit throws, Fail does not commit this batch a second time,
    // while FClassifyOpen is still true and makes it close the other one.
    FOpen = false;
    FTournament.Transaction().Commit();
    FClassifyOpen = false;
    FTournament.ClassifyBatch().Commit();
}

void TPlanningBatch::Fail(TMatchListType listType) {
    Restore();
    TOrvaneTransaction& batch = FTournament.Transaction();
    for (const TMatchState& s : FMatches) {
        // Runs after Restore, so saves queued up to this point are dropped; the match then goes to
        // classification with its old values.
        batch.MatchListSave.Remove(s.Match);
        FTournament.ClassifyBatch().MatchListSave.Add(s.Match);
    }
    for (const TRowState& s : FRows)
        batch.TournamentScheduleListSave.Remove(s.Row);
    for (const TItemState& s : FItems)
        batch.OOPItemListSave.Remove(s.Item);
    // The batches close; what is left queued of ours is nothing, so a failing writer stays quiet.
    if (FOpen) {
        FOpen = false;
        // An exception leaving this block would replace the one Run rethrows and skip the
        // classification below.
        try {
            batch.MatchListType = listType;
            batch.Commit();
        } catch (...) {
        }
    }
    if (FClassifyOpen) {
        FClassifyOpen = false;
        FTournament.ClassifyBatch().Commit();
    } else {
        // The matches put back are classified again.
        FTournament.ClassifyBatch().BeginTransaction();
        FTournament.ClassifyBatch().Commit();
    }
}

}  // namespace orvane
