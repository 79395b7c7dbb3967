// An availability record's quarter-hours go into the file as their twelve bytes, byte 0 first and bit 0
// the least significant bit of its byte, and come back linked to their object.
#include "data_module_fixture.h"

#include "model/venues/availability.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

using AvailabilityBytes = DataModule;

TEST_F(AvailabilityBytes, QuarterHoursAreStoredAsTheirBytesAndReadBack) {
    TCourt* court = FT.Courts().Add();
    court->SetName("1");
    court->Save();
    // The record refers to its court by ID, so the court has to be saved and numbered first.
    ASSERT_GT(court->ID(), 0);
    TAvailability* a = FT.Availabilities().Add();
    a->SetObjectType(3);
    a->SetObjectID(court->ID());
    a->SetDate(TDateTime::FromDate(2024, 6, 1));
    // 00:00-00:15, 02:15-02:30, 11:00-12:00 and 23:45-24:00 not available: bit 0 of byte 0, bit 1 of
    // byte 1, bits 4 to 7 of byte 5 and bit 7 of byte 11.
    for (int q : {0, 9, 44, 45, 46, 47, 95})
        SetAvailabilityBit(a->AvailabilityBits, q);
    a->Save();

    // Reads the column with a query of its own, so a mistake made alike in writing and reading
    // back cannot hide.
    auto q = FDm.Database().Prepare(QStringLiteral("SELECT availability FROM availability"));
    ASSERT_TRUE(q.Step());
    const QByteArray stored = q.ColumnBlob(0);
    // Quarter q is bit q % 8 of byte q / 8: 9 gives 02 in byte 1, 44 to 47 give f0 in byte 5, and
    // 95 gives 80 in byte 11.
    const QByteArray expected = QByteArray::fromHex("0102000000f0000000000080");
    EXPECT_EQ(stored.toHex().toStdString(), expected.toHex().toStdString());
    EXPECT_FALSE(q.Step());

    Reopen();
    ASSERT_EQ(FT.Availabilities().Count(), 1);
    TAvailability* back = FT.Availabilities()[0];
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(back->AvailabilityBits.data()),
                         static_cast<int>(back->AvailabilityBits.size())),
              expected);
}

// Saves one record for each of four kinds of object and expects each object to have exactly its
// own after the file is read again.
TEST_F(AvailabilityBytes, ReloadedRecordsAreLinkedToTheirObjects) {
    TCourt* court = FT.Courts().Add();
    court->Save();
    TLocation* location = FT.Locations().Add();
    location->Save();
    TPlayer* player = FT.Players().Add();
    player->Save();
    TEvent* event = FT.Events().Add();
    event->Save();
    struct Object {
        int Type, ID;
    };
    // The IDs come from four separate lists and may be equal, so the type has to tell the objects
    // apart.
    const Object objects[] = {{3, court->ID()}, {5, location->ID()}, {1, player->ID()}, {4, event->ID()}};
    for (const Object& o : objects) {
        ASSERT_GT(o.ID, 0) << o.Type;
        TAvailability* a = FT.Availabilities().Add();
        a->SetObjectType(o.Type);
        a->SetObjectID(o.ID);
        a->SetDate(TDateTime::FromDate(2024, 6, 1));
        // Quarter 40 is 10:00 to 10:15, as 40 * 15 minutes is 600.
        SetAvailabilityBit(a->AvailabilityBits, 40);
        a->Save();
    }

    Reopen();
    ASSERT_EQ(FT.Availabilities().Count(), 4);
    // These counts must hold before element 0 of each list is used below.
    ASSERT_EQ(FT.Courts().Count(), 1);
    ASSERT_EQ(FT.Locations().Count(), 1);
    ASSERT_EQ(FT.Players().Count(), 1);
    ASSERT_EQ(FT.Events().Count(), 1);
    // Counted from the object's side: 0 would mean a lost link, and more than 1 a record linked to
    // the wrong object.
    const std::pair<const char*, int> lists[] = {
        {"court", FT.Courts()[0]->Availability().Count()},
        {"location", FT.Locations()[0]->Availability().Count()},
        {"player", FT.Players()[0]->Availability().Count()},
        {"event", FT.Events()[0]->Availability().Count()},
    };
    for (const auto& list : lists)
        EXPECT_EQ(list.second, 1) << list.first;
}

}  // namespace
