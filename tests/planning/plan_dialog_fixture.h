// The small planning tournament with what the planning windows work on besides: round-robin groups
// (whose cells have mirror games) and the save batch's commits, counted and made to fail.
#pragma once

#include "plan_fixture.h"
#include "test_support/batch_commits.h"

#include <stdexcept>

namespace orvane {

class PlanDialogFixture : public PlanFixture {
protected:
    // An elimination draw whose rounds carry their numbers and names, as a made draw's do.
    TDraw* AddNamedElimination(TEvent* event, int size, std::vector<TPlayer*> players = {}, int playoff = 0) {
        TDraw* d = AddElimination(event, size, std::move(players), playoff);
        d->InitRoundNrs();
        d->InitRoundNames();
        return d;
    }

    // A round robin of the event with a line of its own player each; cell (i, j) plays line i against j.
    TDraw* AddRoundRobin(TEvent* event, int size) {
        TDrawGenerator g;
        g.MakeRoundRobin(size, 1);
        TDraw* d = T.Draws().Add();
        d->SetID(T.Draws().Count());
        d->SetDrawType(2);
        d->SetDrawSize(size);
        d->SetName(event->Name() + QStringLiteral(" RR"));
        LoadSkeleton(*d, g.DBMatches);
        for (TStage* s : Stages)
            if (s->Event() == event)
                d->SetStage(s);
        d->SetEvent(event);
        for (TMatch* m : d->Matches()) {
            m->SetID(++FIds);
            if (m->Planning() % 1000 == 0) {
                TEntry* e = T.Entries().Add();
                e->SetEvent(event);
                e->SetPlayer1(AddPlayer());
                m->SetEntry(e);
            }
        }
        d->InitRoundNrs();
        d->InitRoundNames();
        return d;
    }

    // The first-round matches of an elimination draw of that size, in planning order.
    static TMatchList FirstRound(TDraw* d, int size) {
        int lines = 0;
        for (int k = size; k > 1; k /= 2)
            ++lines;
        TMatchList round;
        for (int p = 1; p <= size / 2; ++p)
            round.Add(Node(d, lines * 1000 + p));
        return round;
    }

    // The save batch's commits, counted and made to fail.
    test_support::TBatchCommits Batch{T};
};

}  // namespace orvane
