// Draw list look-up and orders.
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "test_support/names_of.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Draw creates a draw in T and also puts its pointer in List, a separate list in call order. Sorts
// and look-ups run on List, and Names shows whatever order List has at that moment.
class DrawListOrders : public ::testing::Test {
protected:
    TDraw* Draw(const QString& name, TEvent* event, TStage* stage, int position, int size = 8) {
        TDraw* d = T.Draws().Add();
        d->SetName(name);
        d->SetEvent(event);
        d->SetStage(stage);
        d->SetPosition(position);
        d->SetDrawSize(size);
        List.Add(d);
        return d;
    }
    TEvent* NewEvent(int id) {
        TEvent* e = T.Events().Add();
        e->SetID(id);
        return e;
    }
    QStringList Names() { return test_support::NamesOf(List); }

    TTournament T;
    TDrawList List;
};

// The keys apply in turn. "Other event" is added first and has position 1, yet its event 2 puts it
// last; "Qualifying" has position 5 but stage order 1 beats 2. "main a" before "Main B" shows that
// names compare without case, since a plain character compare puts "M" before "m".
TEST_F(DrawListOrders, SortByEventStagePositionAndName) {
    TEvent* first = NewEvent(1);
    TEvent* second = NewEvent(2);
    TStage* qualifying = T.Stages().Add();
    TStage* main = T.Stages().Add();
    qualifying->SetDisplayOrder(1);
    main->SetDisplayOrder(2);
    Draw("Other event", second, main, 1);
    Draw("Main B", first, main, 2);
    Draw("main a", first, main, 2);
    Draw("Main C", first, main, 1);
    Draw("Qualifying", first, qualifying, 5);
    List.Sort();
    EXPECT_EQ(Names(), (QStringList{"Qualifying", "Main C", "main a", "Main B", "Other event"}));
    List.SortFinalPositions();
    EXPECT_EQ(Names(), (QStringList{"Qualifying", "Main C", "main a", "Main B", "Other event"}));
}

// Reversing the size order must not reverse the tie-break: the two draws of 64 stay in event order
// 1, 2 both ways. "Second 64" is added first, so insertion order alone would give the wrong
// result.
TEST_F(DrawListOrders, SizeOrdersBreakTiesByTheSmallerEvent) {
    TEvent* first = NewEvent(1);
    TEvent* second = NewEvent(2);
    Draw("Second 64", second, nullptr, 1, 64);
    Draw("First 32", first, nullptr, 1, 32);
    Draw("First 64", first, nullptr, 1, 64);
    List.SortSizeDesc();
    EXPECT_EQ(Names(), (QStringList{"First 64", "Second 64", "First 32"}));
    List.SortSize();
    EXPECT_EQ(Names(), (QStringList{"First 32", "First 64", "Second 64"}));
}

TEST_F(DrawListOrders, PlayOrderPutsAFeedingDrawFirstWhateverItsStage) {
    TEvent* event = NewEvent(1);
    TStage* main = T.Stages().Add();
    TStage* qualifying = T.Stages().Add();
    // The main stage comes first in display order, so Sort and SortPlayOrder must disagree here.
    main->SetDisplayOrder(1);
    qualifying->SetDisplayOrder(2);
    TDraw* mainDraw = Draw("Main", event, main, 1);
    TDraw* qualifyingDraw = Draw("Qualifying", event, qualifying, 1);
    TMatch* line = T.Matches().Add();
    line->SetDraw(mainDraw);
    TLink* link = T.Links().Add();
    link->SetSourceDraw(qualifyingDraw);
    line->SetLink(link);
    // Without this link the two orders would have no reason to differ, so the test stops here if
    // it is not seen.
    ASSERT_TRUE(qualifyingDraw->LinksTo(mainDraw));
    List.Sort();
    EXPECT_EQ(Names(), (QStringList{"Main", "Qualifying"}));
    List.SortPlayOrder();
    EXPECT_EQ(Names(), (QStringList{"Qualifying", "Main"}));
}

TEST_F(DrawListOrders, ItemByNameIgnoresCaseButNotBlanks) {
    TDraw* main = Draw("Main Draw", nullptr, nullptr, 1);
    EXPECT_EQ(List.ItemByName("MAIN DRAW"), main);
    EXPECT_EQ(List.ItemByName("main draw "), nullptr);
    EXPECT_EQ(List.ItemByName(""), nullptr);
}

}  // namespace
