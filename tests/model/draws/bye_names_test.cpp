// The text of an empty position: "Bye", with the number of the position's rank in the placement
// order when the tournament shows bye numbers, by draw type and consolation kind.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ByeNames, NumbersFollowThePlacementRankByDrawTypeAndConsolationKind) {
    struct Case {
        const char* Name;
        int DrawType, DrawSize, Consolation, Planning;
        const char *Plain, *Numbered;
    };
    const Case cases[] = {
        {"opponent of line 1", 1, 8, 0, 4002, "Bye", "Bye 1"},
        {"opponent of line 8", 1, 8, 0, 4007, "Bye", "Bye 2"},
        {"third rank", 1, 8, 0, 4006, "Bye", "Bye 3"},
        {"line 1 itself", 1, 8, 0, 4001, "Bye", "Bye 8"},
        {"a group line", 2, 4, 0, 2000, "Bye", "Bye"},
        {"a qualifying draw", 6, 8, 0, 4002, "Bye", "Bye"},
        {"type 11 below level 8", 11, 8, 0, 4002, "Bye", "Bye"},
        {"type 11 from level 8", 11, 16, 0, 8002, "Bye", "Bye 1"},
        {"a triple plate consolation node", 1, 8, 5, 104002, "Bye", "Bye"},
        {"a repechage node", 1, 8, 6, 104002, "", ""},
        {"a repechage node of all rounds", 1, 8, 7, 104002, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TTournament t;
        TDraw* draw = t.Draws().Add();
        draw->SetDrawType(c.DrawType);
        draw->SetDrawSize(c.DrawSize);
        draw->SetConsolation(c.Consolation);
        TMatch* position = t.Matches().Add();
        position->SetDraw(draw);
        position->SetPlanning(c.Planning);
        for (bool numbers : {false, true}) {
            t.Settings.ShowByeNrs = numbers;
            EXPECT_EQ(position->ByeName(), QString::fromLatin1(numbers ? c.Numbered : c.Plain)) << numbers;
        }
    }
}

}  // namespace
}  // namespace orvane
