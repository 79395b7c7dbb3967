// The save batch of a tournament (TOrvaneTransaction) and the classification batch (TClassifyBatch).
// While a batch is open the batched record kinds queue themselves here instead of firing their events;
// the outermost Commit hands the lists to the data layer through the tournament's commit event.
#pragma once

#include "model/core/record_kinds.h"

#include <QStringList>

#include <optional>

namespace orvane {

enum class TMatchListType { mltRoundNr, mltPlanningMakeDraw, mltClearDraw, mltBatch, mltCode };
enum class TPlayerListType { pltValidate, pltImport, pltRanking };
enum class TEntryListType { eltComplete, eltImport, eltQAVImport, eltAcceptance, eltStatusListType, eltSignIn, eltEvent };

class TOrvaneTransaction {
public:
    explicit TOrvaneTransaction(TTournament* tournament) : FTournament(tournament) {}
    TOrvaneTransaction(const TOrvaneTransaction&) = delete;
    TOrvaneTransaction& operator=(const TOrvaneTransaction&) = delete;

    // Opens (or nests) a batch and resets the three write kinds at every level.
    void BeginTransaction();
    // Closes one level (never below 0); the outermost level fires the commit event and then reports
    // each list the handler left filled.
    void Commit();
    bool InTransaction() const { return FUpdateCount > 0; }
    int UpdateCount() const { return FUpdateCount; }

    // Runs a long operation inside one batch and commits also when the work fails, so that what was
    // queued is written and the batch closes. A failing commit (a locked database in the handler)
    // reaches the caller; when the work failed as well, the work's error is the one reported.
    // commitType, when given, is the write kind set just before the commit.
    template <class Work> void Run(Work&& work, std::optional<TMatchListType> commitType = std::nullopt) {
        BeginTransaction();
        try {
            work();
        } catch (...) {
            try {
                Finish(commitType);
            } catch (...) {
            }
            throw;
        }
        Finish(commitType);
    }

    // The names of the lists still filled, in the order the commit reports them.
    QStringList NonEmptyListNames();
    // Empties the save lists and the delete-ID lists (the tournament does this when it is cleared: the
    // records are gone, and the next file's rows may carry the same IDs).
    void ClearLists();

    TIdList MatchListDelete, EventListDelete, StageListDelete, DrawListDelete, LinkListDelete,
        PlayerListDelete, TeamListDelete, EntryListDelete, StageEntryListDelete, MatchWarningListDelete,
        RankingEntryListDelete, AvailabilityListDelete;

    TBatchList<TPlayer> PlayerListSave, TeamListSave;
    TBatchList<TPlayerLevelEntry> PlayerLevelEntryListSave;
    TBatchList<TRatingEntry> RatingEntryListSave;
    TBatchList<TRankingEntry> RankingEntryListSave;
    TBatchList<TPlayerKZR> PlayerKZRListSave;
    TBatchList<TPlayerUTR> PlayerUTRListSave;
    TBatchList<TAvailability> AvailabilityListSave;
    TBatchList<TPlayerEntryFormItem> PlayerEntryFormItemListSave;
    TBatchList<TMatchWarning> MatchWarningListSave;
    TBatchList<TTournamentMessage> TournamentMessageListSave;
    TBatchList<TMessageMatch> MessageMatchListSave;
    TBatchList<TEntry> EntryListSave;
    TBatchList<TStageEntry> StageEntryListSave;
    TBatchList<TLink> LinkListSave;
    TBatchList<TPayment> PaymentListSave;
    TBatchList<TMatch> MatchListSave;
    TBatchList<TSubMatch> SubMatchListSave;
    TBatchList<TOrderOfPlayItem> OOPItemListSave;
    TBatchList<TClub> ClubListSave;
    TBatchList<TLeague> LeagueListSave;
    TBatchList<TEvent> EventListSave;
    TBatchList<TStage> StageListSave;
    TBatchList<TEventSubMatch> EventSubMatchListSave;
    TBatchList<TTournamentSchedule> TournamentScheduleListSave;

    TMatchListType MatchListType = TMatchListType::mltRoundNr;
    TPlayerListType PlayerListType = TPlayerListType::pltValidate;
    TEntryListType EntryListType = TEntryListType::eltComplete;

private:
    void Finish(std::optional<TMatchListType> commitType) {
        if (commitType)
            MatchListType = *commitType;
        Commit();
    }

    TTournament* FTournament;
    int FUpdateCount = 0;
};

// Holds back the classification of saved matches until the outermost commit, so that the match lists
// are re-sorted once.
class TClassifyBatch {
public:
    explicit TClassifyBatch(TTournament* tournament) : FTournament(tournament) {}
    TClassifyBatch(const TClassifyBatch&) = delete;
    TClassifyBatch& operator=(const TClassifyBatch&) = delete;

    void BeginTransaction() { ++FUpdateCount; }
    // No floor at 0: a stray commit keeps the batch closed until enough begins bring it back above 0.
    void Commit();
    bool InTransaction() const { return FUpdateCount > 0; }
    int UpdateCount() const { return FUpdateCount; }

    // Matches waiting for classification (a match may appear more than once).
    TMatchList MatchListSave;

private:
    TTournament* FTournament;
    int FUpdateCount = 0;
};

}  // namespace orvane
