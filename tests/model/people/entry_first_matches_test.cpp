// The scheduled first matches of an entry on hand-built draws: in an elimination draw the scheduled,
// undecided nodes after each position whose next node is still open; in a group its scheduled,
// undecided group matches.
#include "test_support/draw_nodes.h"
#include "venues/venue_fixture.h"

using namespace orvane;

namespace {

// An elimination draw of four: lines 3001 to 3004, semi-finals 2001 and 2002, final 1001; the entry
// stands on line 3001.
struct FirstMatchesOfFour {
    TTournament T;
    // Initialised from T, which therefore has to be declared first.
    TEntry* Me = T.Entries().Add();
    TDraw* Draw = T.Draws().Add();
    TMatch *Semi1 = nullptr, *Semi2 = nullptr, *Final = nullptr;

    FirstMatchesOfFour() {
        Draw->SetDrawType(1);
        Draw->SetDrawSize(4);
        TMatch* lines[4];
        for (int i = 0; i < 4; ++i)
            lines[i] = Node(3001 + i, i == 0 ? Me : T.Entries().Add());
        // Built from the lines inward, since a node is given its two sources: first the lines,
        // then the semi-finals, then the final.
        Semi1 = Meet(2001, lines[0], lines[1]);
        Semi2 = Meet(2002, lines[2], lines[3]);
        Final = Meet(1001, Semi1, Semi2);
    }
    TMatch* Node(int planning, TEntry* entry = nullptr) { return test_support::AddDrawNode(T, Draw, planning, entry); }
    TMatch* Meet(int planning, TMatch* s1, TMatch* s2) { return test_support::AddMeetingNode(T, Draw, planning, s1, s2); }
};

TEST(EntryFirstMatches, EliminationTakesTheScheduledOpenNodesAfterAnOpenPosition) {
    // Every state except smOpen also gets a play time, so a lost or won semi-final is left out
    // because it is decided and not for want of a schedule.
    enum TSemi { smOpen, smScheduled, smLost, smWon };
    struct Case {
        const char* Name;
        TSemi Semi;
        bool FinalScheduled;
        bool ExpectSemi, ExpectFinal;
    };
    const Case cases[] = {
        {"nothing scheduled", smOpen, false, false, false},
        {"only the final scheduled", smOpen, true, false, true},
        {"semi-final and final scheduled", smScheduled, true, true, true},
        {"semi-final lost: the next node is decided", smLost, true, false, false},
        {"semi-final won: from the new position on", smWon, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FirstMatchesOfFour d;
        const TDateTime at = At(5, 1, 9, 0);
        if (c.Semi != smOpen)
            d.Semi1->SetPlayTime(at);
        if (c.Semi == smLost)
            d.Semi1->SetWinner(2);
        if (c.Semi == smWon) {
            d.Semi1->SetWinner(1);
            d.Semi1->SetEntry(d.Me);
        }
        if (c.FinalScheduled)
            d.Final->SetPlayTime(At(5, 1, 15, 0));
        // Semi2 is not on the entry's path, so the comparison below fails if it is left over.
        d.Me->ScheduledMatches().Add(d.Semi2);  // what was there before is cleared
        d.Me->GetScheduledMatches_FirstMatch();
        std::vector<TMatch*> expected;
        if (c.ExpectSemi)
            expected.push_back(d.Semi1);
        if (c.ExpectFinal)
            expected.push_back(d.Final);
        // Whole lists are compared, so the order counts and the final may not appear twice.
        EXPECT_EQ(d.Me->ScheduledMatches().Items(), expected);
    }
}

TEST(EntryFirstMatches, GroupTakesItsScheduledUndecidedMatchesOnly) {
    TTournament t;
    TEntry* me = t.Entries().Add();
    TDraw* group = t.Draws().Add();
    group->SetDrawType(4);
    group->SetDrawSize(3);
    TMatch* line[3];
    for (int r = 0; r < 3; ++r) {
        line[r] = t.Matches().Add();
        line[r]->SetDraw(group);
        line[r]->SetPlanning((r + 1) * 1000);
        line[r]->SetEntry(r == 0 ? me : t.Entries().Add());
    }
    auto cell = [&](int a, int b, bool scheduled, int winner) {
        TMatch* m = t.Matches().Add();
        m->SetDraw(group);
        m->SetPlanning((a + 1) * 1000 + b + 1);
        m->SetSource1(line[a]);
        m->SetSource2(line[b]);
        if (scheduled)
            m->SetPlayTime(At(5, 1, 10 + a + b, 0));
        m->SetWinner(winner);
        return m;
    };
    TMatch* open = cell(0, 1, true, 0);
    cell(0, 2, true, 1);   // decided
    cell(1, 2, true, 0);   // not the entry's
    TMatch* later = cell(0, 2, false, 0);  // not scheduled
    me->GetScheduledMatches_FirstMatch();
    EXPECT_EQ(me->ScheduledMatches().Items(), std::vector<TMatch*>{open});
    // The play time is the one thing changed, so the match's appearance in the second result shows
    // that its absence kept it out before.
    later->SetPlayTime(At(5, 2, 9, 0));
    me->GetScheduledMatches_FirstMatch();
    EXPECT_EQ(me->ScheduledMatches().Items(), (std::vector<TMatch*>{open, later}));
}

}  // namespace
