// A tournament with draws made from the generator's skeletons, for the draw view's tests: a draw of a
// type and size with its consolation and play-offs, entries to place, and the views the loader makes.
#pragma once

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_generator.h"
#include "model/draws/match.h"
#include "model/draws/skeleton_loader.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "views/draw/draw_view_factory.h"
#include "views/draw/orvane_draw.h"

#include "base/message_sink.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvane::test {

struct TViewDrawSpec {
    int Type = 1;
    int Size = 8;
    int EndSize = 0;
    int PlayOff = 0;
    int Consolation = 0;
    int ConsolationSize = 0;
    int Rounds = 0;  // Swiss ladder
};

// The skeleton the database layer writes for such a draw: the maker of its type, then its consolation.
inline TDBMatches SkeletonOf(const TViewDrawSpec& s) {
    TDrawGenerator g;
    switch (s.Type) {
    case 1: g.MakeProgressive(s.Size, 1, s.PlayOff, 0); break;
    case 2: g.MakeRoundRobin(s.Size, 1); break;
    case 3: g.MakeProgressive(s.Size, 1, s.Size, 0); break;
    case 4: g.MakeRoundRobin(s.Size, 2); break;
    case 5: g.MakeCompass(s.Size); break;
    case 6: g.MakeProgressive(s.Size, s.EndSize, s.PlayOff, 0); break;
    case 7: g.MakeMatchplay(s.Size); break;
    case 8: g.MakeRoundRobin(s.Size, 3); break;
    case 10: g.MakeContinuous(s.Size); break;
    case 11: g.MakeAMT(s.Size); break;
    case 14: g.MakeRankingSystem16_5(s.Size); break;
    case 17: g.MakeSwissLadder(s.Size, s.Rounds); break;
    default: break;
    }
    TDrawGenerator cons;
    switch (s.Consolation) {
    case 1: cons.MakeConsolationFirstRound(s.Size); break;
    case 2: cons.MakeConsolationFirstMatch(s.Size); break;
    case 4: cons.MakeConsolationCustom(s.Size, s.ConsolationSize); break;
    case 5: cons.MakeConsolationTriplePlate(s.Size); break;
    default: break;
    }
    if (s.Consolation)
        AddConsolationRecords(g.DBMatches, cons.DBMatches);
    return std::move(g.DBMatches);
}

class DrawViewFixture : public ::testing::Test {
protected:
    DrawViewFixture() {
        FEvent = FTournament.Events().Add();
        FStage = FTournament.Stages().Add();
        FStage->SetStageType(1);
        FTournament.SetMessageSink(&FSink);
    }

    TDraw& MakeDraw(const TViewDrawSpec& s) {
        TDraw* d = FTournament.Draws().Add();
        d->SetID(++FNextDrawID);
        d->SetName(QStringLiteral("Draw %1").arg(FNextDrawID));
        d->SetDrawType(s.Type);
        d->SetDrawSize(s.Size);
        d->SetDrawEndSize(s.EndSize);
        d->SetPlayOffSize(s.PlayOff);
        d->SetConsolation(s.Consolation);
        d->SetConsolationSize(s.ConsolationSize);
        d->SetDrawRounds(s.Rounds);
        d->SetEvent(FEvent);
        d->SetStage(FStage);
        LoadSkeleton(*d, SkeletonOf(s));
        for (TMatch* m : d->Matches())
            if (!m->Source1())
                m->AddRankingStats();
        return *d;
    }

    // A player's entry in the event, with a stage entry in the draws' stage.
    TEntry* NewEntry(const QString& name) {
        TEntry* e = FTournament.Entries().Add();
        TPlayer* p = FTournament.Players().Add();
        p->SetName(name);
        e->SetPlayer1(p);
        e->SetEvent(FEvent);
        e->AddToStage(FStage);
        return e;
    }

    std::vector<std::unique_ptr<TOrvaneDraw>> Views(TDraw& d) { return MakeDrawViews(d, {}); }

    // The k-th visible cell of row r (hidden information columns skipped), or nullptr: the columns as
    // the user sees them.
    static TOrvaneTableCell* Cell(const TCustomOrvaneTable& t, int k, int r) {
        const TOrvaneTableRow* row = t.RowAt(r);
        if (!row)
            return nullptr;
        for (const auto& cell : row->OrvaneTableCells())
            if (cell->Visible && k-- == 0)
                return cell.get();
        return nullptr;
    }
    static int VisibleCols(const TCustomOrvaneTable& t, int r) {
        int n = 0;
        for (const auto& cell : t.RowAt(r)->OrvaneTableCells())
            n += cell->Visible;
        return n;
    }

    TTournament FTournament;
    TRecordingMessageSink FSink;
    TEvent* FEvent = nullptr;
    TStage* FStage = nullptr;
    int FNextDrawID = 0;
};

}  // namespace orvane::test
