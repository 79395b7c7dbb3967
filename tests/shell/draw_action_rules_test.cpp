// Which draw commands the selected cell of the draw view enables.
#include "shell/draw_action_rules.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// The five states stand for the kinds of cell a user can have selected, and each row gives the
// answer expected for one command in every state. DrawSelectEntry is on for the three line states,
// while DrawDeleteEntry is off for emptyLine too, as that line holds nothing to delete.
// DrawMakeDraw is on even for none, so it does not hang on the selection.
TEST(DrawActionRules, TheSelectionDecidesTheDrawCommands) {
    TDrawSelectionState none;
    // The flags are filled by position, so reordering the members of TDrawSelectionState changes
    // what these four states mean without a compile error.
    TDrawSelectionState match{true, true, false, false, false, false};
    TDrawSelectionState emptyLine{true, false, false, false, false, false};
    TDrawSelectionState entryLine{true, false, true, false, true, false};
    TDrawSelectionState linkLine{true, false, false, true, false, true};
    struct Case {
        const char* Action;
        bool None, Match, EmptyLine, EntryLine, LinkLine;
    } cases[] = {
        {"DrawMatchProperties", false, true, false, false, false},
        {"DrawClearMatch", false, true, false, false, false},
        {"DrawShowMatch", false, true, false, false, false},
        {"DrawClearRoundSchedule", false, true, false, false, false},
        {"DrawEntryProperties", false, false, false, true, false},
        {"DrawSelectEntry", false, false, true, true, true},
        {"DrawDeleteEntry", false, false, false, true, true},
        {"DrawStandingsThis", false, false, false, true, false},
        {"DrawScheduleRoundRobin", false, false, false, true, false},
        {"DrawLinksThis", false, false, false, false, true},
        {"DrawMakeDraw", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.Action);
        EXPECT_EQ(DrawActionEnabled(name, none), c.None) << c.Action;
        EXPECT_EQ(DrawActionEnabled(name, match), c.Match) << c.Action;
        EXPECT_EQ(DrawActionEnabled(name, emptyLine), c.EmptyLine) << c.Action;
        EXPECT_EQ(DrawActionEnabled(name, entryLine), c.EntryLine) << c.Action;
        EXPECT_EQ(DrawActionEnabled(name, linkLine), c.LinkLine) << c.Action;
    }
    // Without a cell the state must come back as not selected, so a caller can pass null here.
    EXPECT_FALSE(DrawSelectionState(nullptr).Selected);
}

}  // namespace
}  // namespace orvane
