// First-match rows: grouping by player and the report orders.
#include "model/core/tournament.h"
#include "model/people/first_match.h"

#include <gtest/gtest.h>

#include <deque>

using namespace orvane;

namespace {

struct TFirstMatchFixture {
    TTournament T;
    // A deque keeps its elements in place when more are appended, so the pointers returned by Row
    // stay valid; a vector could move them.
    std::deque<TFirstMatch> Rows;
    TPlayer* Player(const QString& name, int id, const QString& postal = {}) {
        TPlayer* p = T.Players().Add();
        p->SetName(name);
        p->SetID(id);
        p->PostalCode = postal;
        return p;
    }
    // A zero time makes a row without a match, which is how the tests build an unscheduled player.
    TFirstMatch* Row(TPlayer* p, TDateTime time) {
        TMatch* m = nullptr;
        if (!time.IsZero()) {
            m = T.Matches().Add();
            m->SetPlayTime(time);
        }
        Rows.push_back({m, p, fmScheduled, nullptr});
        return &Rows.back();
    }
};

}  // namespace

TEST(FirstMatches, SortsPutMidnightLastAndUnscheduledFirst) {
    TFirstMatchFixture f;
    TPlayer* berg = f.Player("Berg", 2, "9999");
    TPlayer* aalst = f.Player("Aalst", 1, "1000");
    // Encoded without a time of day, so this match is at midnight and must sort behind ten o'clock
    // on the same date.
    TFirstMatch* midnight = f.Row(berg, TDateTime::Encode(2024, 5, 1));
    TFirstMatch* ten = f.Row(berg, TDateTime::Encode(2024, 5, 1, 10, 0));
    TFirstMatch* none = f.Row(aalst, TDateTime());
    TFirstMatchList list;
    for (TFirstMatch* r : {midnight, ten, none})
        list.Add(r);
    list.SortPlayerName();
    EXPECT_EQ(list.Items(), (std::vector<TFirstMatch*>{none, ten, midnight}));
    list.SortTime();
    EXPECT_EQ(list.Items(), (std::vector<TFirstMatch*>{none, ten, midnight}));
    // Postal codes compare as text: "Z" comes after "9999", so Aalst's row moves from first to
    // last.
    aalst->PostalCode = "Z";
    list.SortPostalCode();
    EXPECT_EQ(list.Items(), (std::vector<TFirstMatch*>{ten, midnight, none}));
}

TEST(FirstMatches, GroupPlayersPutsTheLastFoundRowDirectlyBehind) {
    TFirstMatchFixture f;
    TPlayer* a = f.Player("A", 1);
    TPlayer* b = f.Player("B", 2);
    TFirstMatch* a1 = f.Row(a, TDateTime());
    TFirstMatch* b1 = f.Row(b, TDateTime());
    TFirstMatch* a2 = f.Row(a, TDateTime());
    TFirstMatch* b2 = f.Row(b, TDateTime());
    TFirstMatch* a3 = f.Row(a, TDateTime());
    TFirstMatchList list;
    for (TFirstMatch* r : {a1, b1, a2, b2, a3})
        list.Add(r);
    // Each further row of a player goes right behind his first one. First a2 lands behind a1, then
    // a3 goes between them, giving a1, a3, a2.
    list.GroupPlayers();
    EXPECT_EQ(list.Items(), (std::vector<TFirstMatch*>{a1, a3, a2, b1, b2}));
}
