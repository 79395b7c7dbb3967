/*
 * Counts nested batches and acts when the outermost one closes. For the save batch, that commit
 * fires the tournament's commit event, whose handler is expected to empty the queued lists, and
 * then shows a message for each reported list still filled. The classification batch instead hands
 * its queued matches to the tournament in one call. Both work through the tournament they were
 * built with and leave their lists alone when it is null.
 */
#include "model/core/orvane_transaction.h"

#include "model/core/tournament.h"

namespace orvane {

void TOrvaneTransaction::BeginTransaction() {
    ++FUpdateCount;
    // A nested begin also overwrites the kinds an outer level chose, so a caller that needs
    // another kind must set it after the last begin; Run sets its commitType just before the
    // commit for this reason.
    MatchListType = TMatchListType::mltBatch;
    EntryListType = TEntryListType::eltComplete;
    PlayerListType = TPlayerListType::pltValidate;
}

QStringList TOrvaneTransaction::NonEmptyListNames() {
    QStringList names;
    auto check = [&names](bool empty, const char* name) {
        if (!empty)
            names << QString::fromLatin1(name);
    };
    // The order in which the commit reports the lists; the rating lists of players are not reported.
    check(MatchListDelete.IsEmpty(), "MatchListDelete");
    check(EventListDelete.IsEmpty(), "EventListDelete");
    check(StageListDelete.IsEmpty(), "StageListDelete");
    check(DrawListDelete.IsEmpty(), "DrawListDelete");
    check(LinkListDelete.IsEmpty(), "LinkListDelete");
    check(PlayerListDelete.IsEmpty(), "PlayerListDelete");
    check(TeamListDelete.IsEmpty(), "TeamListDelete");
    check(EntryListDelete.IsEmpty(), "EntryListDelete");
    check(StageEntryListDelete.IsEmpty(), "StageEntryListDelete");
    check(RankingEntryListDelete.IsEmpty(), "RankingEntryListDelete");
    check(AvailabilityListDelete.IsEmpty(), "AvailabilityListDelete");
    check(MatchWarningListDelete.IsEmpty(), "MatchWarningListDelete");
    check(PlayerListSave.IsEmpty(), "PlayerListSave");
    check(TeamListSave.IsEmpty(), "TeamListSave");
    check(PlayerLevelEntryListSave.IsEmpty(), "PlayerLevelEntryListSave");
    check(RatingEntryListSave.IsEmpty(), "RatingEntryListSave");
    check(RankingEntryListSave.IsEmpty(), "RankingEntryListSave");
    check(AvailabilityListSave.IsEmpty(), "AvailabilityListSave");
    check(PlayerEntryFormItemListSave.IsEmpty(), "PlayerEntryFormItemListSave");
    check(MatchWarningListSave.IsEmpty(), "MatchWarningListSave");
    check(TournamentMessageListSave.IsEmpty(), "TournamentMessageListSave");
    check(MessageMatchListSave.IsEmpty(), "MessageMatchListSave");
    check(MatchListSave.IsEmpty(), "MatchListSave");
    check(SubMatchListSave.IsEmpty(), "SubMatchListSave");
    check(ClubListSave.IsEmpty(), "ClubListSave");
    check(LeagueListSave.IsEmpty(), "LeagueListSave");
    check(EventListSave.IsEmpty(), "EventListSave");
    check(StageListSave.IsEmpty(), "StageListSave");
    check(EventSubMatchListSave.IsEmpty(), "EventSubMatchListSave");
    check(OOPItemListSave.IsEmpty(), "OOPItemListSave");
    check(TournamentScheduleListSave.IsEmpty(), "TournamentScheduleListSave");
    check(EntryListSave.IsEmpty(), "EntryListSave");
    check(StageEntryListSave.IsEmpty(), "StageEntryListSave");
    check(LinkListSave.IsEmpty(), "LinkListSave");
    check(PaymentListSave.IsEmpty(), "PaymentListSave");
    return names;
}

// Drops the queued pointers and IDs but leaves the nesting depth and the write kinds alone, so an
// open batch stays open. A list added to the class needs its line here too, or its entries outlive
// the records they point to.
void TOrvaneTransaction::ClearLists() {
    for (TIdList* ids : {&MatchListDelete, &EventListDelete, &StageListDelete, &DrawListDelete, &LinkListDelete,
                         &PlayerListDelete, &TeamListDelete, &EntryListDelete, &StageEntryListDelete,
                         &MatchWarningListDelete, &RankingEntryListDelete, &AvailabilityListDelete})
        ids->Clear();
    PlayerListSave.Clear();
    TeamListSave.Clear();
    PlayerLevelEntryListSave.Clear();
    RatingEntryListSave.Clear();
    RankingEntryListSave.Clear();
    PlayerKZRListSave.Clear();
    PlayerUTRListSave.Clear();
    AvailabilityListSave.Clear();
    PlayerEntryFormItemListSave.Clear();
    MatchWarningListSave.Clear();
    TournamentMessageListSave.Clear();
    MessageMatchListSave.Clear();
    EntryListSave.Clear();
    StageEntryListSave.Clear();
    LinkListSave.Clear();
    PaymentListSave.Clear();
    MatchListSave.Clear();
    SubMatchListSave.Clear();
    OOPItemListSave.Clear();
    ClubListSave.Clear();
    LeagueListSave.Clear();
    EventListSave.Clear();
    StageListSave.Clear();
    EventSubMatchListSave.Clear();
    TournamentScheduleListSave.Clear();
}

void TOrvaneTransaction::Commit() {
    // With two begins, the first commit goes from 2 to 1 and returns, the second reaches 0 and
    // fires the event. A commit without a begin stays at 0 and fires it as well.
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount > 0)
        return;
    if (!FTournament)
        return;
    // The depth is already 0 here, so InTransaction() is false while the handler runs. If the
    // handler throws, the report below is skipped and the lists keep what they hold.
    if (FTournament->FOnCommitTransaction)
        FTournament->FOnCommitTransaction();
    // What the handler did not write stays queued for the next outermost commit.
    for (const QString& name : NonEmptyListNames())
        FTournament->MessageSink().ShowMessage(name + QStringLiteral(" not empty"), TMessageKind::Information);
}

void TClassifyBatch::Commit() {
    --FUpdateCount;
    // The test is <= 0 because the count can go negative: a stray commit at 0 gives -1 and still
    // classifies what is queued.
    if (FUpdateCount <= 0 && !MatchListSave.IsEmpty() && FTournament) {
        TMatchList pending;
        // The swap empties the queue before the call, so matches queued during classification go
        // into a fresh list and not into the one being worked through.
        pending.Items().swap(MatchListSave.Items());
        FTournament->ClassifyMatches(pending);
    }
}

}  // namespace orvane
