// The small planning tournament with what the planning windows work on besides: round-robin groups
// (whose cells have mirror games) and the save batch's commits, counted and made to fail.
#pragma once

#include "plan_fixture.h"
#include "model/draws/link.h"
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

    // The play-off of two groups in the stage: A1 - B2 and B1 - A2, then the final and third place.
    TDraw* AddGroupPlayOff(TEvent* event, TStage* stage, TDraw* a, TDraw* b, const QString& name) {
        TDrawGenerator g;
        g.MakeProgressive(4, 1, 4, 0);
        TDraw* d = T.Draws().Add();
        d->SetID(T.Draws().Count());
        d->SetDrawType(1);
        d->SetDrawSize(4);
        d->SetPlayOffSize(4);
        d->SetName(name);
        LoadSkeleton(*d, g.DBMatches);
        d->SetStage(stage);
        d->SetEvent(event);
        for (TMatch* m : d->Matches())
            m->SetID(++FIds);
        const std::pair<TDraw*, int> feeds[] = {{a, 1}, {b, 2}, {b, 1}, {a, 2}};
        int line = 3001;
        for (auto [group, rank] : feeds) {
            TLink* link = T.Links().Add();
            link->SetSourceDraw(group);
            link->SetSourceRanking(rank);
            Node(d, line++)->SetLink(link);
        }
        d->InitRoundNrs();
        d->InitRoundNames();
        return d;
    }

    // A location of two fields named after it ("South 1", "South 2"), the second away on the first
    // day from 12:00 to 13:45; the fields count by their own availability.
    TLocation* AddLocationAwayAtNoon(const QString& name, std::vector<TCourt*>& fields) {
        TLocation* location = T.Locations().Add();
        location->SetName(name);
        for (int c = 1; c <= 2; ++c) {
            TCourt* court = T.Courts().Add();
            court->SetID(100 + c);
            court->SetName(QStringLiteral("%1 %2").arg(name).arg(c));
            court->SetLocation(location);
            court->SetSortOrder(c);
            fields.push_back(court);
        }
        TAvailability* away = T.Availabilities().Add();
        away->SetDate(T.TournamentDays()[0]->Date());
        for (int q = 12 * 4; q < 14 * 4; ++q)
            SetAvailabilityBit(away->AvailabilityBits, q);
        fields[1]->Availability().Add(away);
        T.Settings.CourtAvailability = 1;  // "Calculate from availability per field"
        return location;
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
