// Small tournaments of days, slots, locations and courts built in code for the venue tests.
#pragma once

#include "model/core/tournament.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace orvane {

// Helpers that fill one tournament, T, which is new for each test. A date is a number of days and
// a time is a fraction of a day, so 9:00 is 540 / 1440 = 0.375 and the two can simply be added.
// The Add helpers put objects into T's collections and return pointers to them for the test to
// link further.
inline TDateTime Hm(int hour, int minute) { return TDateTime((hour * 60 + minute) / 1440.0); }

inline TDateTime DayOf(int month, int day) { return TDateTime::FromDate(2026, month, day); }

inline TDateTime At(int month, int day, int hour, int minute) {
    return TDateTime(DayOf(month, day).Value + Hm(hour, minute).Value);
}

class VenueFixture : public ::testing::Test {
protected:
    // The default locale holds for the whole process, so it is fixed here for texts that depend on
    // it and set back in TearDown.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // A day with slots at the given times (hour, minute); {-1, 0} gives a slot without a time.
    TTournamentDay* AddDay(TDateTime date, std::initializer_list<std::pair<int, int>> times) {
        // Calls the base collection's Add by its full name, because the day list's own Add would
        // also create its set number of slots. The day then has just the slots given.
        TTournamentDay* day = T.TournamentDays().TCollection<TTournamentDay>::Add();
        day->SetDate(date);
        for (auto [h, m] : times) {
            TTournamentTime* slot = day->TournamentTimes().Add();
            slot->SetTournamentDay(day);
            slot->SetTime(h < 0 ? TDateTime() : Hm(h, m));
        }
        return day;
    }
    TLocation* AddLocation(const QString& name, int id) {
        TLocation* l = T.Locations().Add();
        l->SetName(name);
        l->SetID(id);
        return l;
    }
    TCourt* AddCourt(const QString& name, TLocation* location, int id) {
        TCourt* c = T.Courts().Add();
        c->SetName(name);
        c->SetID(id);
        c->SetLocation(location);
        return c;
    }
    TAvailability* AddAvailability(TDateTime date, std::initializer_list<int> quarters) {
        TAvailability* a = T.Availabilities().Add();
        a->SetDate(date);
        for (int q : quarters)
            SetAvailabilityBit(a->AvailabilityBits, q);
        return a;
    }

    // A real, playable match of the draw: two first-round lines with entries meeting in one node.
    TMatch* RealMatch(TDraw* draw, int id = 0) {
        auto line = [&]() {
            TMatch* n = T.Matches().Add();
            n->SetDraw(draw);
            n->SetPlanning(2001 + LineCount++);
            n->SetEntry(T.Entries().Add());
            return n;
        };
        TMatch* a = line();
        TMatch* b = line();
        TMatch* m = T.Matches().Add();
        m->SetDraw(draw);
        m->SetPlanning(1001);
        m->SetSource1(a);
        m->SetSource2(b);
        // The link is set from both ends, since a match knows its sources and a line knows where
        // its winner goes.
        a->SetWinnerTo(m);
        b->SetWinnerTo(m);
        if (id != 0)
            m->SetID(id);
        return m;
    }
    TDraw* PlainDraw() {
        TDraw* d = T.Draws().Add();
        d->SetDrawType(1);
        d->SetDrawSize(2);
        return d;
    }

    TTournament T;
    int LineCount = 0;
};

}  // namespace orvane
