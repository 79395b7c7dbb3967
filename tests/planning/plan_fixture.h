// A small tournament to plan in: days of slots every 30 minutes from 08:00, courts at one location,
// events with elimination draws whose lines hold entries of their own players, and the clock pinned
// before the first day; capacity is counted from the courts.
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

#include <gtest/gtest.h>

#include <vector>

namespace orvane {

class PlanFixture : public ::testing::Test {
protected:
    PlanFixture() {
        T.FClock = [this] { return Now; };
        T.Settings.CourtAvailability = 1;  // the courts' own availability
        Park = T.Locations().Add();
        Park->SetName(QStringLiteral("Park"));
    }

    // Days from the date on, each with the same slotCount every 30 minutes from 08:00.
    void AddDays(TDateTime first, int days, int slotCount) {
        T.TournamentDays().SetNrOfTimesPerDay(slotCount);
        for (int d = 0; d < days; ++d) {
            TTournamentDay* day = T.TournamentDays().Add();
            day->SetDate(TDateTime(first.Value + d));
            int s = 0;
            for (TTournamentTime* slot : day->TournamentTimes())
                slot->SetTime(SlotTime(s++));
        }
    }
    static TDateTime SlotTime(int s) { return TDateTime((8 * 60 + 30 * s) / 1440.0); }
    TDateTime At(int day, int slot) {
        return TDateTime(T.TournamentDays()[day]->Date().DatePart() + SlotTime(slot).Value);
    }

    void AddCourts(int n) {
        for (int c = 1; c <= n; ++c) {
            TCourt* court = T.Courts().Add();
            court->SetID(c);
            court->SetName(QString::number(c));
            court->SetLocation(Park);
            Courts.push_back(court);
        }
    }

    // The court taken away on the day from one quarter of an hour of the day up to another.
    void TakeAway(TCourt* court, int day, int fromQuarter, int toQuarter) {
        TAvailability* away = T.Availabilities().Add();
        away->SetDate(T.TournamentDays()[day]->Date());
        for (int q = fromQuarter; q < toQuarter; ++q)
            SetAvailabilityBit(away->AvailabilityBits, q);
        court->Availability().Add(away);
        court->SetConvertedBits();
    }

    TEvent* AddEvent(const QString& name, bool doubles = false) {
        TEvent* e = T.Events().Add();
        e->SetName(name);
        e->SetEventType(doubles ? 2 : 1);
        TStage* stage = T.Stages().Add();
        stage->SetName(QStringLiteral("Main Draw"));
        stage->SetEvent(e);
        Stages.push_back(stage);
        return e;
    }

    // An elimination draw of the event whose lines get the players in order (new ones where the list
    // runs out); a play-off size of 4 adds the match for the third place.
    TDraw* AddElimination(TEvent* event, int size, std::vector<TPlayer*> players = {}, int playoff = 0) {
        TDrawGenerator g;
        g.MakeProgressive(size, 1, playoff, 0);
        TDraw* d = T.Draws().Add();
        d->SetID(T.Draws().Count());
        d->SetDrawType(1);
        d->SetDrawSize(size);
        d->SetPlayOffSize(playoff);
        d->SetName(event->Name());
        LoadSkeleton(*d, g.DBMatches);
        TStage* stage = nullptr;
        for (TStage* s : Stages)
            if (s->Event() == event)
                stage = s;
        d->SetStage(stage);
        d->SetEvent(event);
        int lines = 0;
        for (int k = size; k > 1; k /= 2)
            ++lines;
        for (TMatch* m : d->Matches()) {
            m->SetID(++FIds);
            if (m->Planning() / 1000 != lines + 1)
                continue;
            const std::size_t i = static_cast<std::size_t>(m->Planning() % 1000 - 1);
            TPlayer* p = i < players.size() ? players[i] : AddPlayer();
            TEntry* e = T.Entries().Add();
            e->SetEvent(event);
            e->SetPlayer1(p);
            m->SetEntry(e);
        }
        return d;
    }

    TPlayer* AddPlayer() {
        TPlayer* p = T.Players().Add();
        p->SetName(QStringLiteral("Player %1").arg(T.Players().Count()));
        return p;
    }

    // The node of the draw with that planning code.
    static TMatch* Node(TDraw* d, int planning) {
        for (TMatch* m : d->Matches())
            if (m->Planning() == planning)
                return m;
        ADD_FAILURE() << "no node " << planning;
        return nullptr;
    }

    TTournament T;
    TDateTime Now = TDateTime::Encode(2025, 6, 1, 12, 0);
    TLocation* Park = nullptr;
    std::vector<TCourt*> Courts;
    std::vector<TStage*> Stages;
    int FIds = 0;
};

}  // namespace orvane
