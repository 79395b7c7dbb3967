// Look-up and orders of draw lists.
#include "base/ascii_text.h"
#include "model/core/record_kinds.h"
#include "model/draws/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"

namespace orvane {

namespace {

// Finds a draw by name and puts a draw list into one of several orders. Each order is a chain of
// small comparators that answer -1, 0 or 1. The first nonzero answer decides, so the steps of a
// chain stand in order of importance, and the draw name settles the last ties in every chain.
int DrawListThreeWay(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

int DrawListEventID(const TDraw* d) { return d->Event() ? d->Event()->ID() : 0; }

int DrawListCompareEvent(const TDraw* a, const TDraw* b) { return DrawListThreeWay(DrawListEventID(a), DrawListEventID(b)); }

// A draw without a stage counts as display order 0, just as one without an event counts as event
// 0.
int DrawListCompareStageOrder(const TDraw* a, const TDraw* b) {
    const int first = a->Stage() ? a->Stage()->DisplayOrder() : 0;
    const int second = b->Stage() ? b->Stage()->DisplayOrder() : 0;
    return DrawListThreeWay(first, second);
}

// A draw that feeds the other comes first.
int DrawListCompareLinks(const TDraw* a, const TDraw* b) {
    if (a->LinksTo(b))
        return -1;
    // Draws that do not link either way tie here, which leaves the decision to the next step of
    // the chain.
    return b->LinksTo(a) ? 1 : 0;
}

int DrawListCompareName(const TDraw* a, const TDraw* b) { return CompareTextAscii(a->Name(), b->Name()); }

// The first step of the chain that does not give 0.
template <class... Steps> int DrawListChain(const TDraw* a, const TDraw* b, Steps... steps) {
    // The fold runs the steps from left to right; once c is nonzero the conditional no longer
    // calls them.
    int c = 0;
    ((c = c != 0 ? c : steps(a, b)), ...);
    return c;
}

int DrawListComparePosition(const TDraw* a, const TDraw* b) { return DrawListThreeWay(a->Position(), b->Position()); }

int DrawListCompareSize(const TDraw* a, const TDraw* b) { return DrawListThreeWay(a->DrawSize(), b->DrawSize()); }

}  // namespace

// When several draws share a name, the first in list order is returned.
TDraw* TDrawList::ItemByName(const QString& name) const {
    for (TDraw* d : FItems)
        if (SameTextAscii(d->Name(), name))
            return d;
    return nullptr;
}

void TDrawList::Sort() {
    ExchangeSortBy([](const TDraw* a, const TDraw* b) {
        return DrawListChain(a, b, DrawListCompareEvent, DrawListCompareStageOrder, DrawListComparePosition,
                             DrawListCompareName);
    });
}

// The same chain as Sort: positions compare three-way in both.
void TDrawList::SortFinalPositions() { Sort(); }

void TDrawList::SortSize() {
    ExchangeSortBy([](const TDraw* a, const TDraw* b) {
        return DrawListChain(a, b, DrawListCompareSize, DrawListCompareEvent, DrawListCompareName);
    });
}

void TDrawList::SortSizeDesc() {
    ExchangeSortBy([](const TDraw* a, const TDraw* b) {
        // Only the size step has its arguments swapped; equal sizes still sort by ascending event
        // and name.
        return DrawListChain(
            a, b, [](const TDraw* x, const TDraw* y) { return DrawListCompareSize(y, x); }, DrawListCompareEvent,
            DrawListCompareName);
    });
}

void TDrawList::SortPlayOrder() {
    ExchangeSortBy([](const TDraw* a, const TDraw* b) {
        return DrawListChain(a, b, DrawListCompareEvent, DrawListCompareLinks, DrawListCompareStageOrder,
                             DrawListCompareName);
    });
}

}  // namespace orvane
