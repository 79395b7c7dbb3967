/*
 * Checks how a selection in the availability grid becomes quarter-hour bits, and how those bits
 * are edited and stored. TAvailabilityLayout and SelectionBits do the arithmetic and are tested
 * without a file. TAvailabilityEdit loads one bit mask per tournament day, applies selections to
 * it through SetUnavailable and SetAvailable, and hands the days to SaveCourtAvailability. A day
 * has 96 bits, bit q starting q times 15 minutes after midnight. Selections are written as column,
 * row, column, row, where column 0 is the day column and row 0 the header.
 */
#include "setup_fixture.h"

#include "editors/setup/availability_mapping.h"
#include "model/venues/court.h"

namespace orvane::test_support {
namespace {

using namespace orvane::editors;

TEST(AvailabilityLayout, ColumnsRunFromTheStartHourToMidnightAtEachZoom) {
    struct Case {
        int StartHour, Zoom, Columns;
    } cases[] = {{7, 1, 18}, {7, 2, 35}, {7, 4, 69}, {0, 4, 97}, {23, 1, 2}};
    // The count is one day column plus Zoom columns for each hour left until midnight: start hour
    // 7 at zoom 2 gives 1 + 17 * 2 = 35.
    for (const Case& c : cases)
        EXPECT_EQ((TAvailabilityLayout{c.StartHour, c.Zoom}.ColumnCount()), c.Columns) << c.StartHour << " " << c.Zoom;
}

TEST(AvailabilityLayout, SelectionsMapOntoQuarterHourBits) {
    struct Case {
        const char* What;
        int StartHour, Zoom;
        TGridSelection Selection;
        int First, Last;
        bool WholeDay;
    } cases[] = {
        {"first slot at 07:00", 7, 1, {1, 1, 1, 1}, 28, 31, false},
        {"last slot 23:00", 7, 1, {17, 1, 17, 1}, 92, 95, false},
        {"last quarter", 7, 4, {68, 1, 68, 1}, 95, 95, false},
        {"half hours, reversed", 7, 2, {4, 2, 3, 1}, 32, 35, false},
        {"the day column is the whole shown day", 7, 1, {0, 1, 0, 3}, 28, 95, true},
        {"from the day column into the times", 7, 1, {0, 1, 2, 1}, 28, 35, false},
        {"start hour 0 never goes below bit 0", 0, 1, {0, 1, 1, 1}, 0, 3, false},
        {"first slot of the day at start hour 0", 0, 4, {1, 1, 1, 1}, 0, 0, false},
        {"beyond the last column", 7, 1, {16, 1, 40, 1}, 88, 95, false},
    };
    for (const Case& c : cases) {
        // Time column c starts at bit StartHour * 4 + (c - 1) * 4 / Zoom. The reversed case covers
        // columns 3 and 4 at zoom 2, so it runs from 28 + 4 = 32 to 28 + 6 + 1 = 35. Columns past
        // the end stop at bit 95, and WholeDay holds only when the selection stays inside column
        // 0.
        const TSelectionBits bits = SelectionBits({c.StartHour, c.Zoom}, c.Selection);
        EXPECT_EQ(bits.First, c.First) << c.What;
        EXPECT_EQ(bits.Last, c.Last) << c.What;
        EXPECT_EQ(bits.WholeDay, c.WholeDay) << c.What;
        EXPECT_TRUE(bits.Valid()) << c.What;
    }
    EXPECT_FALSE(SelectionBits({7, 1}, {1, 0, 1, 0}).Valid()) << "the header row is no day";
}

// Adds nothing to SetupFile; it gives the tests that need a tournament file their own suite name.
class AvailabilityEdit : public SetupFile {};

TEST_F(AvailabilityEdit, TheDayColumnMarksTheShownDayAndClearsTheWholeDay) {
    AddDay(10);
    AddDay(11);
    TAvailabilityList none;
    TAvailabilityEdit edit;
    edit.Load(FT, &none);
    ASSERT_EQ(edit.Days().size(), 2u);
    SetAvailabilityBit(edit.Days()[0].Bits, 3);  // 00:45, before the start hour
    const TAvailabilityLayout layout{7, 1};
    edit.SetUnavailable(layout, {0, 1, 0, 1});
    // Marking starts at bit 28, which is 07:00, and leaves the earlier bit 3 as it was.
    for (int q = 0; q < 96; ++q)
        EXPECT_EQ(IsAvailabilityBitSet(edit.Days()[0].Bits, q), q >= 28 || q == 3) << q;
    EXPECT_TRUE(AvailabilityBitsEmpty(edit.Days()[1].Bits));
    edit.SetAvailable(layout, {0, 1, 0, 1});
    EXPECT_TRUE(AvailabilityBitsEmpty(edit.Days()[0].Bits)) << "also the bits before the start hour";
}

TEST_F(AvailabilityEdit, OnlyNewlySetSlotsWarnOfAMatchStartingThere) {
    AddDay(10);
    AddMatchAt(At(10, 9, 5));
    TAvailabilityEdit edit;
    edit.Load(FT, nullptr);
    // The warning is based on the matches in this list, which the test fills itself.
    for (TMatch* m : FT.Matches())
        edit.Matches.push_back(m);
    const TAvailabilityLayout quarters{7, 4};
    // At zoom 4 column 10 is bit 28 + 9 = 37, or 09:15, and column 9 is bit 36, the quarter in
    // which the 09:05 match starts. The order matters: the last call returns false only because
    // the one before it has set that bit.
    EXPECT_FALSE(edit.SetUnavailable(quarters, {10, 1, 10, 1})) << "09:15 is 10 minutes after the start";
    EXPECT_TRUE(edit.SetUnavailable(quarters, {9, 1, 9, 1})) << "09:00, the match starts 5 minutes later";
    EXPECT_FALSE(edit.SetUnavailable(quarters, {9, 1, 9, 1})) << "already set";
}

TEST_F(AvailabilityEdit, ACourtsBitsAreSavedAndReadBackAndOtherDatesAreKept) {
    AddDay(10);
    AddDay(11);
    TCourt* court = FT.Courts().Add();
    court->SetName(QStringLiteral("Court 1"));
    court->SetLocation(Main);
    court->Save();
    // A record for a date that is no tournament day, and one for the 11th.
    for (int d : {9, 11}) {
        TAvailability* a = FT.Availabilities().Add();
        a->SetObjectType(aotCourt);
        a->SetObjectID(court->ID());
        a->SetDate(Day(d));
        FillAvailabilityBits(a->AvailabilityBits);
        a->Save();
        a->LinkToObject();
    }
    TAvailabilityEdit edit;
    edit.Load(FT, &court->Availability());
    EXPECT_TRUE(AvailabilityBitsEmpty(edit.Days()[0].Bits));
    EXPECT_EQ(CountAvailabilityBits(edit.Days()[1].Bits), 96);
    edit.SetUnavailable({7, 1}, {1, 1, 2, 1});  // 07:00-09:00 on the 10th
    edit.SetAvailable({7, 1}, {0, 2, 0, 2});    // the whole 11th
    FT.Transaction().Run([&] { SaveCourtAvailability(FT, *court, edit.Days()); });
    // The ID is taken before reopening, because the court has to be looked up again in the
    // reloaded file.
    const int id = court->ID();

    Reopen();
    TCourt* stored = FT.Courts().ItemByID(id);
    ASSERT_NE(stored, nullptr);
    QList<int> dates;
    for (TAvailability* a : stored->Availability())
        dates << static_cast<int>(a->Date().DatePart() - Day(1).DatePart()) + 1;
    std::sort(dates.begin(), dates.end());
    // The 9th survives although the grid does not show it, the 10th is new, and the 11th is gone
    // because its mask became empty.
    EXPECT_EQ(dates, (QList<int>{9, 10}));
    for (TAvailability* a : stored->Availability()) {
        if (a->Date().DatePart() != Day(10).DatePart())
            continue;
        // Two hourly columns from 07:00 cover bits 28 to 35, so 09:00 itself, bit 36, stays free.
        for (int q = 0; q < 96; ++q)
            EXPECT_EQ(IsAvailabilityBitSet(a->AvailabilityBits, q), q >= 28 && q < 36) << q;
    }
}

}  // namespace
}  // namespace orvane::test_support
