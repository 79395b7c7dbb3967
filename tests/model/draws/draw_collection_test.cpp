// A draw added to an open tournament counts as a changed draw; while the file is loading, or before it
// is open, adding one reports nothing.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(DrawCollection, AddingADrawReportsAChangeOnlyWhenOpenAndNotLoading) {
    struct Case {
        const char* Name;
        bool Open, Loading;
        int Changed, Notices;
    };
    const Case cases[] = {
        {"open", true, false, 1, 1},
        {"loading", true, true, 0, 0},
        {"not open", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TTournament t;
        int notices = 0;
        t.FOnTournamentStatusChanged = [&notices] { ++notices; };
        if (c.Open)
            t.State().Include(TTournamentState::tsOpen);
        if (c.Loading)
            t.State().Include(TTournamentState::tsLoading);
        const int before = t.NumDrawsChanged();
        TDraw* d = t.Draws().Add();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(t.NumDrawsChanged() - before, c.Changed);
        EXPECT_EQ(notices, c.Notices);
        EXPECT_EQ(t.Draws().Count(), 1);
    }
}

}  // namespace
}  // namespace orvane
