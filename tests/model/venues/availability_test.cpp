// Availability bit sets as stored bytes, the conversion of quarter-hours onto a day's time slots, the
// texts of a record and of a list, and the record's persistence.
#include "venue_fixture.h"

#include "qt_printers.h"

using namespace orvane;

namespace {

// Reuses the venue fixture under a suite name of its own.
class Availability : public VenueFixture {};

// Bit n lies in byte n / 8 with the value 1 << (n % 8). Bit 44 is in byte 5 at place 4, which
// gives 16; bit 95, the last quarter-hour of the day, gives 128 in byte 11.
TEST(AvailabilityBits, BitsLieLeastSignificantFirstInTheirByte) {
    struct Case {
        int Bit;
        std::size_t Byte;
        uint8_t Value;
    };
    for (Case c : {Case{0, 0, 1}, Case{7, 0, 128}, Case{9, 1, 2}, Case{44, 5, 16}, Case{95, 11, 128}}) {
        TAvailabilityBits bits{};
        SetAvailabilityBit(bits, c.Bit);
        TAvailabilityBits expected{};
        expected[c.Byte] = c.Value;
        // Comparing the whole set also shows that no other byte was touched.
        EXPECT_EQ(bits, expected) << "bit " << c.Bit;
        EXPECT_TRUE(IsAvailabilityBitSet(bits, c.Bit));
        EXPECT_EQ(CountAvailabilityBits(bits), 1);
        ClearAvailabilityBit(bits, c.Bit);
        EXPECT_TRUE(AvailabilityBitsEmpty(bits));
    }
}

TEST(AvailabilityBits, FillMergeAndCount) {
    TAvailabilityBits bits{};
    EXPECT_TRUE(AvailabilityBitsEmpty(bits));
    FillAvailabilityBits(bits);
    // A day has 24 times 4 quarter-hours, so a full set counts 96, and no byte has an unused bit.
    EXPECT_EQ(CountAvailabilityBits(bits), 96);
    for (uint8_t b : bits)
        EXPECT_EQ(b, 255);
    ClearAvailabilityBits(bits);
    EXPECT_EQ(CountAvailabilityBits(bits), 0);

    TAvailabilityBits a{}, b{};
    SetAvailabilityBit(a, 3);
    SetAvailabilityBit(b, 3);
    SetAvailabilityBit(b, 90);
    // Merging is a union into the first set: bit 3 is in both and counts once, bit 90 is new,
    // which makes two.
    MergeAvailabilityBits(a, b);
    EXPECT_EQ(CountAvailabilityBits(a), 2);
    EXPECT_TRUE(IsAvailabilityBitSet(a, 90));
}

TEST(AvailabilityBits, BitNumbersOutsideTheDayRaiseAndChangeNothing) {
    TAvailabilityBits bits{};
    SetAvailabilityBit(bits, 5);
    const TAvailabilityBits before = bits;
    // Valid numbers are 0 to 95, so -1 and 96 are the nearest misses on either side. Reading is
    // checked as strictly as writing, and the bit set beforehand shows that a refused call alters
    // nothing.
    for (int bad : {-1, 96, 1000}) {
        EXPECT_THROW(SetAvailabilityBit(bits, bad), ERangeError);
        EXPECT_THROW(ClearAvailabilityBit(bits, bad), ERangeError);
        EXPECT_THROW((void)IsAvailabilityBitSet(bits, bad), ERangeError);
    }
    EXPECT_EQ(bits, before);
}

// Bits 44 to 47 are the hour from 11:00 to 12:00, which is slot 2 of this day.
TEST_F(Availability, WorkedExampleMarksTheSlotAndTheSlotsAMatchWouldRunOver) {
    AddDay(DayOf(5, 1), {{9, 0}, {10, 0}, {11, 0}});
    T.Settings.ScheduleMatchDuration = 90;
    TAvailability* a = AddAvailability(DayOf(5, 1), {44, 45, 46, 47});

    a->SetConvertedBits(false);
    TAvailabilityBits slotOnly{};
    SetAvailabilityBit(slotOnly, 2);
    EXPECT_EQ(a->ConvertedBits, slotOnly);

    // With the duration included, a 90-minute match from 10:00 would run until 11:30 and into the
    // marked hour, so slot 1 is marked too. One from 9:00 ends at 10:30, so slot 0 stays clear.
    a->SetConvertedBits(true);
    TAvailabilityBits withDuration = slotOnly;
    SetAvailabilityBit(withDuration, 1);
    EXPECT_EQ(a->ConvertedBits, withDuration);
}

// A slot is marked when enough of its quarter-hours are. From 8:00 to 10:00 it covers 32 to 39, so
// 39 alone is one in eight and enough; from 8:00 to 11:00 it is one in twelve, which falls below a
// tenth.
TEST_F(Availability, SlotBoundariesAndTheTenPercentRule) {
    struct Case {
        const char* Name;
        // Hour and minute of each slot; a negative hour makes a slot without a time.
        std::initializer_list<std::pair<int, int>> Times;
        std::initializer_list<int> Quarters;
        int Slot;
        bool Marked;
    };
    const Case cases[] = {
        {"a slot without a time covers nothing", {{-1, 0}, {10, 0}}, {0, 1, 2, 3}, 0, false},
        {"the last slot at 23:30 examines quarter-hour 94", {{23, 30}}, {94}, 0, true},
        {"... and not quarter-hour 95", {{23, 30}}, {95}, 0, false},
        {"a slot followed by an earlier one lasts an hour", {{10, 0}, {9, 0}}, {43}, 0, true},
        {"... and not beyond it", {{10, 0}, {9, 0}}, {44}, 0, false},
        {"1 of 8 quarter-hours is 12.5 %", {{8, 0}, {10, 0}}, {39}, 0, true},
        {"1 of 12 quarter-hours is 8.3 %", {{8, 0}, {11, 0}}, {39}, 0, false},
        {"a slot ending at the next slot", {{8, 0}, {10, 0}}, {40}, 0, false},
    };
    for (const Case& c : cases) {
        // Each case gets a new tournament, so that slots from the previous one can't lengthen or
        // shorten the slot under test.
        TTournament fresh;
        // The qualified name calls the base collection's Add, not one that the day collection may
        // declare itself; the date is set separately afterwards.
        TTournamentDay* day = fresh.TournamentDays().TCollection<TTournamentDay>::Add();
        day->SetDate(DayOf(5, 1));
        for (auto [h, m] : c.Times)
            day->TournamentTimes().Add()->SetTime(h < 0 ? TDateTime() : Hm(h, m));
        TAvailability* a = fresh.Availabilities().Add();
        a->SetDate(At(5, 1, 14, 30));  // only the date part counts
        for (int q : c.Quarters)
            SetAvailabilityBit(a->AvailabilityBits, q);
        a->SetConvertedBits(false);
        EXPECT_EQ(IsAvailabilityBitSet(a->ConvertedBits, c.Slot), c.Marked) << c.Name;
    }
}

TEST_F(Availability, DateWithoutTournamentDayAndTooManySlots) {
    TTournamentDay* day = AddDay(DayOf(5, 1), {{9, 0}});
    TAvailability* other = AddAvailability(DayOf(5, 2), {36});
    // Filled first, so that the check below proves that stale bits are removed when the date has
    // no tournament day.
    FillAvailabilityBits(other->ConvertedBits);
    other->SetConvertedBits(false);
    EXPECT_TRUE(AvailabilityBitsEmpty(other->ConvertedBits));

    // Only slots added past the day's writer can exceed the bit set.
    while (day->TournamentTimes().Count() <= 96)
        day->TournamentTimes().Add()->SetTime(Hm(10, 0));
    TAvailability* a = AddAvailability(DayOf(5, 1), {36});
    // Bit 7 serves as a marker: with 97 slots the conversion raises, and the earlier result must
    // survive complete, so a partly converted set may not be stored.
    SetAvailabilityBit(a->ConvertedBits, 7);
    const TAvailabilityBits before = a->ConvertedBits;
    EXPECT_THROW(a->SetConvertedBits(false), ERangeError);
    EXPECT_EQ(a->ConvertedBits, before);
}

TEST_F(Availability, AwaySlotCountTestsEachTimedSlotOnce) {
    // Slot 1 has no time: it never counts, even when marked.
    TTournamentDay* day = AddDay(DayOf(5, 1), {{9, 0}, {-1, 0}, {10, 0}, {11, 0}});
    auto bits = [](std::initializer_list<int> marked) {
        TAvailabilityBits b{};
        for (int s : marked)
            SetAvailabilityBit(b, s);
        return b;
    };
    // These sets are named variables because the cases below hold their addresses.
    const TAvailabilityBits none{}, first = bits({0}), untimed = bits({1, 2}), last = bits({3});
    struct Case {
        const TAvailabilityBits* first;  // nullptr: the player has no record for the day
        const TAvailabilityBits* second;
        int away;
        const char* why;
    };
    const Case cases[] = {
        {nullptr, nullptr, 0, "no records"},
        {nullptr, &none, 0, "a player without a record, one with nothing marked"},
        {&untimed, nullptr, 1, "the untimed slot is skipped"},
        {&first, &last, 2, "away when either is away"},
        {&first, &first, 1, "a slot counts once"},
        {nullptr, &last, 1, "the second set alone"},
    };
    for (const Case& c : cases) {
        TAwaySlotCount count;
        count.AddDay(*day, {c.first, c.second});
        // The day has four slots, but the one without a time is left out of the total as well as
        // out of the away count.
        EXPECT_EQ(count.Slots(), 3) << c.why;
        EXPECT_EQ(count.Away(), c.away) << c.why;
    }

    TAwaySlotCount empty;
    // With no slot counted there is nothing to divide by, and the result is defined as 100.
    EXPECT_EQ(empty.Percentage(), 100) << "no slot counted";
    TTournamentDay* eight = AddDay(DayOf(5, 2), {{9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}});
    // One of eight is 12.5 and becomes 12, three of eight is 37.5 and becomes 38. Rounding halves
    // upwards would give 13 for the first.
    for (auto [away, percentage] : {std::pair{bits({0}), 12}, std::pair{bits({0, 1, 2}), 38}, std::pair{bits({}), 0}}) {
        TAwaySlotCount count;
        count.AddDay(*eight, {&away});
        EXPECT_EQ(count.Percentage(), percentage) << "halves go to the even neighbour";
    }
}

TEST_F(Availability, TextsOfARecord) {
    TAvailability* a = AddAvailability(DayOf(5, 1), {36, 37, 38, 39, 88, 89, 90, 91, 92, 93, 94, 95});
    // Each run of set bits becomes one range: 36 to 39 is 9:00 to 10:00. A run that reaches the
    // end of the day is written as 23:59, and each range is followed by a blank.
    EXPECT_EQ(a->AsString(), QStringLiteral("09:00-10:00 22:00-23:59 "));
    const QString bits = a->AsBitString();
    EXPECT_EQ(bits.size(), 96);
    // Character n of the text stands for bit n, so this excerpt covers bits 34 to 40, of which 36
    // to 39 are set.
    EXPECT_EQ(bits.mid(34, 7), QStringLiteral("0011110"));
    EXPECT_EQ(bits.count(QLatin1Char('1')), 12);

    TAvailability* midnight = AddAvailability(DayOf(5, 1), {0, 1});
    // A run that begins at midnight is written without a start time.
    EXPECT_EQ(midnight->AsString(), QStringLiteral("-00:30 "));
    EXPECT_EQ(AddAvailability(DayOf(5, 1), {})->AsString(), QString());
}

TEST_F(Availability, DaysAsStringJoinsConsecutiveDays) {
    TAvailabilityList list;
    // Added out of order on purpose. The text needs the days in date order to find neighbours, and
    // the list itself is in that order afterwards, as the index checks below show.
    for (int d : {10, 2, 1, 11, 3})
        list.Add(AddAvailability(DayOf(5, d), {}));
    EXPECT_EQ(list.DaysAsString(), QStringLiteral("01/05/2026 - 03/05/2026\r10/05/2026 - 11/05/2026\r"));
    EXPECT_EQ(list[0]->Date(), DayOf(5, 1));
    // The look-up compares only the date part, so 15:00 on the tenth still finds that day's
    // record.
    EXPECT_EQ(list.ItemByDate(At(5, 10, 15, 0)), list[3]);
    EXPECT_EQ(list.ItemByDate(DayOf(5, 4)), nullptr);

    TAvailabilityList single;
    single.Add(AddAvailability(At(5, 7, 12, 0), {}));
    // A day without neighbours is still written as a range, with the same date at both ends.
    EXPECT_EQ(single.DaysAsString(), QStringLiteral("07/05/2026 - 07/05/2026\r"));
    EXPECT_EQ(TAvailabilityList().DaysAsString(), QString());
}

// The team, court and location all have ID 7, so only the object type decides which list the
// record joins.
TEST_F(Availability, LinkToObjectFindsPlayersTeamsCourtsAndLocations) {
    TPlayer* team = T.Teams().Add();
    team->SetID(7);
    TCourt* court = AddCourt("1", nullptr, 7);
    TLocation* location = AddLocation("Hall", 7);
    struct Case {
        int Type;
        TAvailabilityList* List;
    };
    for (Case c : {Case{1, &team->Availability()}, Case{3, &court->Availability()},
                   Case{5, &location->Availability()}}) {
        TAvailability* a = T.Availabilities().Add();
        a->SetObjectType(c.Type);
        a->SetObjectID(7);
        a->LinkToObject();
        EXPECT_EQ(c.List->Count(), 1) << c.Type;
        EXPECT_EQ(c.List->First(), a);
    }
    // No court has ID 8: the link quietly does nothing, and the court's list keeps its single
    // entry.
    TAvailability* stray = T.Availabilities().Add();
    stray->SetObjectType(3);
    stray->SetObjectID(8);
    stray->LinkToObject();
    EXPECT_EQ(court->Availability().Count(), 1);
}

TEST_F(Availability, BatchedSavesAndDeletes) {
    TAvailability* a = AddAvailability(DayOf(5, 1), {});
    a->SetID(12);
    int fired = 0;
    T.FOnSaveAvailability = [&](TAvailability*) { ++fired; };
    // Inside a transaction saves are queued instead of reported, which is why the save event never
    // fires here.
    T.Transaction().BeginTransaction();
    a->Save();
    a->Save();
    EXPECT_EQ(T.Transaction().AvailabilityListSave.Occurrences(a), 2);
    // Deleting removes both queued saves, so the record is not saved after its removal. The delete
    // list keeps the ID, 12, and not the record, which has left its collection.
    a->Delete();
    EXPECT_FALSE(T.Transaction().AvailabilityListSave.Contains(a));
    EXPECT_EQ(T.Transaction().AvailabilityListDelete.Items(), std::vector<int>{12});
    EXPECT_EQ(T.Availabilities().Count(), 0);
    EXPECT_EQ(fired, 0);
    T.Transaction().ClearLists();
}

}  // namespace
