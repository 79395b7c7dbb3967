// An availability record of an event joins that event's availability list.
#include "venue_fixture.h"

#include "model/venues/availability.h"

using namespace orvane;

namespace {

using AvailabilityOfEvents = VenueFixture;

TEST_F(AvailabilityOfEvents, LinkToObjectFindsTheEvent) {
    TEvent* event = T.Events().Add();
    event->SetID(7);
    TAvailability* a = T.Availabilities().Add();
    a->SetObjectType(4);
    a->SetObjectID(7);
    a->LinkToObject();
    ASSERT_EQ(event->Availability().Count(), 1);
    EXPECT_EQ(event->Availability().First(), a);
}

}  // namespace
