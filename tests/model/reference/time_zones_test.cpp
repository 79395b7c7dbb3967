/*
 * Builds lists of time zones, checks how they sort and how they are found, and converts moments
 * between a zone's local time and UTC. The list tests fill a list by hand through AddZone or from
 * the system catalogue with FillTimeZones, while the conversions take a zone's key name and need
 * no list. A zone's bias is the number of minutes to add to its standard time to get UTC, so it is
 * negative east of Greenwich.
 */
#include "base/checked_int.h"
#include "model/reference/time_zones.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The list creates the zone and hands back a pointer for filling in, so callers don't delete it.
// Key and standard name get the same text, which lets either look-up find the zone.
TTimeZone* AddZone(TTimeZones& zones, const char* key, const char* display, int bias) {
    TTimeZone* zone = zones.Add();
    zone->SetKeyName(key);
    zone->SetStandardName(key);
    zone->SetDisplayName(display);
    zone->SetBias(bias);
    return zone;
}

QStringList Keys(const TTimeZones& zones) {
    QStringList keys;
    for (int i = 0; i < zones.Count(); ++i) keys << zones.Items(i)->KeyName();
    return keys;
}

}  // namespace

TEST(TimeZones, SortRunsWestToEastThenByNameIgnoringCase) {
    TTimeZones zones;
    AddZone(zones, "W. Europe Standard Time", "(UTC+01:00) Amsterdam", -60);
    AddZone(zones, "GMT Standard Time", "(UTC+00:00) London", 0);
    AddZone(zones, "Eastern Standard Time", "(UTC-05:00) New York", 300);
    AddZone(zones, "Romance Standard Time", "(utc+01:00) Brussels", -60);
    AddZone(zones, "Central Europe Standard Time", "(UTC+01:00) Belgrade", -60);
    zones.Sort();
    // The highest bias comes first: 300, then 0, then -60. Within -60 the display names decide,
    // Amsterdam, Belgrade, Brussels; sorting by key would have put Central Europe before W.
    // Europe.
    EXPECT_EQ(Keys(zones), (QStringList{"Eastern Standard Time", "GMT Standard Time", "W. Europe Standard Time",
                                        "Central Europe Standard Time", "Romance Standard Time"}));
}

TEST(TimeZones, LookUpsAreExactAndCaseSensitive) {
    TTimeZones zones;
    TTimeZone* europe = AddZone(zones, "W. Europe Standard Time", "Amsterdam", -60);
    EXPECT_EQ(zones.ItemByKeyName("W. Europe Standard Time"), europe);
    EXPECT_EQ(zones.ItemByKeyName("w. europe standard time"), nullptr);
    EXPECT_EQ(zones.ItemByKeyName(" W. Europe Standard Time"), nullptr);
    EXPECT_EQ(zones.ItemByKeyName("  "), nullptr);
    EXPECT_EQ(zones.ItemByStandardName("W. Europe Standard Time"), europe);
    // The list holds one zone, so index 1 is out of range.
    EXPECT_THROW(zones.Exchange(0, 1), ERangeError);
}

TEST(TimeZones, SystemCatalogueHoldsTheStoredWindowsIds) {
    TTimeZones zones;
    FillTimeZones(zones);
    // Stops the test when the catalogue is missing or nearly empty; the exact number is left open.
    ASSERT_GT(zones.Count(), 50);
    const TTimeZone* europe = zones.ItemByKeyName("W. Europe Standard Time");
    ASSERT_NE(europe, nullptr);
    EXPECT_EQ(europe->Bias(), -60);
    EXPECT_EQ(europe->DaylightName(), "W. Europe Daylight Time");
    ASSERT_NE(zones.ItemByKeyName("Eastern Standard Time"), nullptr);
    EXPECT_EQ(zones.ItemByKeyName("Eastern Standard Time")->Bias(), 300);
    zones.Sort();
    // Neighbours may have equal biases, as many zones share an offset.
    for (int i = 1; i < zones.Count(); ++i) EXPECT_GE(zones.Items(i - 1)->Bias(), zones.Items(i)->Bias());
}

TEST(TimeZones, ConversionsFollowDaylightSavingChanges) {
    struct TCase {
        const char* Zone;
        TDateTime Local, Utc;
    };
    // Each pair is checked in both directions, so no local time may fall in an hour that a clock
    // change skips or repeats. In Amsterdam 01:30 and 03:30 on 29 March are only one hour apart in
    // UTC. New York is five hours behind on 7 March and four on the 9th, and London returns to UTC
    // on 25 October, so one fixed bias can't satisfy these rows.
    const TCase cases[] = {
        // Winter and summer in Amsterdam; summer time began at 02:00 on 29 March 2026.
        {"W. Europe Standard Time", TDateTime::Encode(2026, 1, 15, 12, 0), TDateTime::Encode(2026, 1, 15, 11, 0)},
        {"W. Europe Standard Time", TDateTime::Encode(2026, 3, 29, 1, 30), TDateTime::Encode(2026, 3, 29, 0, 30)},
        {"W. Europe Standard Time", TDateTime::Encode(2026, 3, 29, 3, 30), TDateTime::Encode(2026, 3, 29, 1, 30)},
        {"W. Europe Standard Time", TDateTime::Encode(2026, 7, 1, 12, 0), TDateTime::Encode(2026, 7, 1, 10, 0)},
        {"Eastern Standard Time", TDateTime::Encode(2026, 3, 7, 12, 0), TDateTime::Encode(2026, 3, 7, 17, 0)},
        {"Eastern Standard Time", TDateTime::Encode(2026, 3, 9, 12, 0), TDateTime::Encode(2026, 3, 9, 16, 0)},
        {"GMT Standard Time", TDateTime::Encode(2026, 10, 25, 0, 30), TDateTime::Encode(2026, 10, 24, 23, 30)},
        {"GMT Standard Time", TDateTime::Encode(2026, 10, 25, 3, 0), TDateTime::Encode(2026, 10, 25, 3, 0)},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ZoneTimeToUtc(c.Zone, c.Local).ToQDateTime(), c.Utc.ToQDateTime()) << c.Zone;
        EXPECT_EQ(UtcToZoneTime(c.Zone, c.Utc).ToQDateTime(), c.Local.ToQDateTime()) << c.Zone;
    }
    // An unknown zone name raises an error instead of returning the time unchanged.
    EXPECT_THROW(ZoneTimeToUtc("Atlantis Standard Time", TDateTime::Encode(2026, 1, 1)), ETimeZoneError);
}
