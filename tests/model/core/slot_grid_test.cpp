// The grid look-ups with seconds and milliseconds in the time: the exact look-up and the slot look-up
// compare to the millisecond, the not-before look-up compares the full time of day, the not-after
// look-up whole minutes.
#include "venues/venue_fixture.h"

#include "qt_printers.h"

using namespace orvane;

namespace {

using SlotGrid = VenueFixture;

TDateTime SlotGridAt(int day, int hour, int minute, double seconds) {
    return TDateTime(DayOf(5, day).Value + ((hour * 60 + minute) * 60 + seconds) / 86400.0);
}

TEST_F(SlotGrid, SecondsAndMillisecondsOfTheTime) {
    AddDay(DayOf(5, 1), {{9, 0}, {10, 0}});
    AddDay(DayOf(5, 2), {{9, 0}, {10, 0}, {11, 0}});
    struct Case {
        const char* Name;
        TDateTime When;
        TSlotPoint Exact, NotBefore, NotAfter;
        bool IsSlot;
    };
    const Case cases[] = {
        {"half a minute past a slot", SlotGridAt(1, 10, 0, 30), {-1, 0}, {1, 0}, {1, 0}, false},
        {"a second before a slot", SlotGridAt(1, 9, 59, 59), {-1, 0}, {0, 0}, {1, 0}, false},
        {"a millisecond past a slot", SlotGridAt(1, 10, 0, 0.001), {-1, 0}, {1, 0}, {1, 0}, false},
        {"the slot itself", SlotGridAt(2, 10, 0, 0), {1, 1}, {1, 1}, {1, 1}, true},
        {"within the minute of the last slot", SlotGridAt(2, 11, 0, 45), {-1, 1}, {2, 1}, {2, 1}, false},
        {"the minute after the last slot", SlotGridAt(2, 11, 1, 0), {-1, 1}, {2, 1}, {-1, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(T.DateTimeToXY(c.When), c.Exact);
        EXPECT_EQ(T.DateTimeToNotBeforeXY(c.When), c.NotBefore);
        EXPECT_EQ(T.DateTimeToNotAfterXY(c.When), c.NotAfter);
        EXPECT_EQ(T.DateTimeToTournamentTime(c.When) != nullptr, c.IsSlot);
    }
}

}  // namespace
