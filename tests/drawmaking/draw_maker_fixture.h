// A tournament with one event and one stage, draws loaded from generated skeletons, entries with
// clubs and seeds, and a draw maker on the stage with a fixed seed.
#pragma once

#include "drawmaking/draw_maker.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_generator.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/draws/skeleton_loader.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace orvane {

class DrawMakerTest : public ::testing::Test {
protected:
    DrawMakerTest() {
        FEvent = T.Events().Add();
        FEvent->SetName(QStringLiteral("Men's Singles"));
        FStage = T.Stages().Add();
        FStage->SetName(QStringLiteral("Main Draw"));
        FStage->SetEvent(FEvent);
        Maker.Stage = FStage;
        Maker.RandomSeed = 7;
        Maker.SeparationType = 1;
        Maker.SeparationOptimization = 2;
    }

    TDraw* AddDraw(int type, int size, const TDBMatches& records, const QString& name) {
        TDraw* d = T.Draws().Add();
        d->SetDrawType(type);
        d->SetDrawSize(size);
        d->SetName(name);
        LoadSkeleton(*d, records);
        d->SetStage(FStage);
        d->SetEvent(FEvent);
        for (TMatch* m : d->Matches())
            if (!m->Source1() && d->IsRoundRobin())
                m->AddRankingStats();
        return d;
    }
    TDraw* AddElimination(int size, const QString& name = QStringLiteral("Main")) {
        TDrawGenerator g;
        g.MakeProgressive(size, 1, 0, 0);
        return AddDraw(1, size, g.DBMatches, name);
    }
    TDraw* AddRoundRobin(int size, const QString& name) {
        TDrawGenerator g;
        g.MakeRoundRobin(size, 1);
        return AddDraw(2, size, g.DBMatches, name);
    }

    TClub* Club(const QString& name) {
        if (name.isEmpty())
            return nullptr;
        if (TClub* c = T.Clubs().FindName(name))
            return c;
        TClub* c = T.Clubs().Add();
        c->SetName(name);
        return c;
    }
    TPlayer* NewPlayer(const QString& name, const QString& club) {
        TPlayer* p = T.Players().Add();
        p->SetName(name);
        p->SetClub(Club(club));
        return p;
    }
    // An entry of a new player of that club in the stage, with that seed (0 unseeded).
    TEntry* AddEntry(const QString& name, const QString& club, int seed = 0) {
        TEntry* e = T.Entries().Add();
        e->SetEvent(FEvent);
        e->SetPlayer1(NewPlayer(name, club));
        e->AddToStage(FStage)->SetSeed1(seed);
        return e;
    }
    // Entries named prefix1, prefix2, ... of one club.
    std::vector<TEntry*> AddEntries(int count, const QString& club, const QString& prefix) {
        std::vector<TEntry*> added;
        for (int i = 1; i <= count; ++i)
            added.push_back(AddEntry(prefix + QString::number(i), club));
        return added;
    }

    // Where the best placement put each entry: draw index in the draw order.
    std::map<const TEntry*, int> DrawIndexOfEntries() const {
        std::map<const TEntry*, int> at;
        for (int i = 0; i < Maker.LotteryDrawOrder.Count(); ++i)
            if (const TEntryPlaceHolder* p = Maker.LotteryDrawOrder[i]->FEntryPlaceHolder)
                if (p->FEntry)
                    at[p->FEntry] = i;
        return at;
    }
    // The entry's first-round line after the search, 0 when it has none.
    int LineOf(const TEntry* e) const {
        for (const TMatchPlaceHolder* r : Maker.LotteryDrawOrder.Items)
            if (r->FEntryPlaceHolder && r->FEntryPlaceHolder->FEntry == e && r->FMatch)
                return r->FMatch->Planning() % 1000;
        return 0;
    }
    const TEntryPlaceHolder* OnLine(int line) const {
        for (const TMatchPlaceHolder* r : Maker.LotteryDrawOrder.Items)
            if (r->FMatch && r->FMatch->Planning() % 1000 == line)
                return r->FEntryPlaceHolder;
        return nullptr;
    }

    TTournament T;
    TEvent* FEvent = nullptr;
    TStage* FStage = nullptr;
    TDrawMaker Maker;
};

}  // namespace orvane
