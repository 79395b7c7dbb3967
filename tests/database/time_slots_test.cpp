/*
 * Checks that the courts each location offers per day and time slot survive a trip through the
 * tournamenttime table, and that print settings are kept by draw and sheet. The slot tests fill
 * the model through FT, let FDm.SaveTournamentTimes write it, and then either count rows with
 * Scalar or call Reopen and read the model again. Locations and days are saved before the slots,
 * whose rows refer to them.
 */
#include "data_module_fixture.h"
#include "test_support/refused_writes.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class TimeSlots : public DataModule {
protected:
    // Two stored locations and two days of two slots each; the second location offers courts only in
    // the first slot of each day.
    void FillDays() {
        // Set before the days are added, so that each new day has the two slots that GetItem(s)
        // asks for below.
        FT.TournamentDays().SetNrOfTimesPerDay(2);
        for (const char* name : {"Hall", "Park"}) {
            TLocation* l = FT.Locations().Add();
            l->SetName(QString::fromLatin1(name));
            l->Save();
        }
        TLocation* hall = FT.Locations().GetItem(0);
        TLocation* park = FT.Locations().GetItem(1);
        for (int d = 0; d < 2; ++d) {
            TTournamentDay* day = FT.TournamentDays().Add();
            day->SetDate(TDateTime::FromDate(2024, 6, 1 + d));
            day->Save();
            for (int s = 0; s < 2; ++s) {
                TTournamentTime* slot = day->TournamentTimes().GetItem(s);
                // Times are fractions of a day: slot 0 gets 9.0 / 24 = 0.375, which is 09:00, and
                // slot 1 gets 10:00.
                slot->SetTime(TDateTime((9.0 + s) / 24.0));
                // Only the second slot of the first day gives Hall an explicit 0; its other three
                // slots have 4.
                slot->SetLocationCapacity(hall, d == 0 && s == 1 ? 0 : 4);
                if (s == 0)
                    slot->SetLocationCapacity(park, 2);
            }
        }
        // Kept in the settings too, as the tests that reopen the file expect two slots a day from
        // what is stored.
        FDm.Settings().SetInt("NrOfTimesPerDay", 2);
    }
};

TEST_F(TimeSlots, RewriteStoresFirstLocationAlwaysAndOthersWhereTheyHaveCourtsAndReloads) {
    FillDays();
    std::vector<std::pair<int, int>> progress;
    FDm.OnProgressUpdate = [&progress](int done, int total) { progress.emplace_back(done, total); };
    FDm.SaveTournamentTimes();
    // Hall: a row for each of the 4 slots (a 0 included); Park: one row a day.
    EXPECT_EQ(Scalar("SELECT count(*) FROM tournamenttime"), 6);
    EXPECT_EQ(Scalar("SELECT count(*) FROM tournamenttime WHERE courts = 0"), 1);
    // Location 2 is Park, the second one saved; it has courts in slot 0 of both days.
    EXPECT_EQ(Scalar("SELECT count(*) FROM tournamenttime WHERE location = 2 AND indexnr = 0"), 2);
    // Progress is reported once per day, not per row, and the count of done days starts at 1.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    // A second rewrite replaces the rows instead of adding to them.
    FDm.SaveTournamentTimes();
    EXPECT_EQ(Scalar("SELECT count(*) FROM tournamenttime"), 6);

    Reopen();
    ASSERT_EQ(FT.TournamentDays().Count(), 2);
    ASSERT_EQ(FT.TournamentDays().NrOfTimesPerDay(), 2);
    // Pointers are taken again from the reloaded model; those used in FillDays belong to the time
    // before Reopen.
    TLocation* hall = FT.Locations().GetItem(0);
    TLocation* park = FT.Locations().GetItem(1);
    TTournamentDay* second = FT.TournamentDays().GetItem(1);
    EXPECT_EQ(second->Date().Value, TDateTime::FromDate(2024, 6, 2).Value);
    TTournamentTime* slot = second->TournamentTimes().GetItem(1);
    EXPECT_DOUBLE_EQ(slot->Time().Value, 10.0 / 24.0);
    EXPECT_GT(slot->ID(), 0);
    EXPECT_EQ(slot->GetLocationCapacity(hall), 4);
    EXPECT_EQ(slot->GetLocationCapacity(park), 0);
    EXPECT_EQ(second->TournamentTimes().GetItem(0)->GetLocationCapacity(park), 2);
}

TEST_F(TimeSlots, RowsOutsideTheSlotsOrOfGoneLocationsAreIgnoredOnLoad) {
    FillDays();
    FDm.SaveTournamentTimes();
    // Both inserts copy row 1 with one field changed: slot index 12 lies beyond the two slots, and
    // location 99 was never added. Their 9 courts exceed the highest real capacity, 4, so a 9 in
    // the model would betray them.
    FDm.Database().Execute(
        "INSERT INTO tournamenttime (tournamentday, indexnr, location, tournamenttime, courts) "
        "SELECT tournamentday, 12, location, tournamenttime, 9 FROM tournamenttime WHERE rowid = 1;"
        "INSERT INTO tournamenttime (tournamentday, indexnr, location, tournamenttime, courts) "
        "SELECT tournamentday, 0, 99, tournamenttime, 9 FROM tournamenttime WHERE rowid = 1;");
    Reopen();
    for (TTournamentDay* day : FT.TournamentDays())
        for (TTournamentTime* slot : day->TournamentTimes())
            EXPECT_LT(slot->GetLocationCapacity(nullptr), 9);
}

TEST_F(TimeSlots, AFailedRewriteKeepsTheStoredSlotsAndRaises) {
    FillDays();
    FDm.SaveTournamentTimes();
    // A trigger refuses the third insert of the next rewrite.
    test_support::TRefusedWrites refused(
        FDm.Database(), QStringLiteral("BEFORE INSERT ON tournamenttime WHEN (SELECT count(*) FROM tournamenttime) >= 2"));
    // No stored row has 7 courts, so a 7 found afterwards would come from the failed rewrite.
    FT.TournamentDays().GetItem(0)->TournamentTimes().GetItem(0)->SetLocationCapacity(FT.Locations().GetItem(0), 7);
    EXPECT_ANY_THROW(FDm.SaveTournamentTimes());
    // The failure comes after the old rows were removed and two new ones inserted, so six rows
    // without a 7 show that the whole rewrite was rolled back.
    EXPECT_FALSE(FDm.Database().InTransaction());
    EXPECT_EQ(Scalar("SELECT count(*) FROM tournamenttime"), 6);
    EXPECT_EQ(Scalar("SELECT count(*) FROM tournamenttime WHERE courts = 7"), 0);
}

TEST_F(TimeSlots, ATournamentWithoutDaysLeavesTheTableEmpty) {
    FillDays();
    FDm.SaveTournamentTimes();
    // Even with no days to write, the rewrite has to remove the six rows stored before.
    FT.TournamentDays().Clear();
    FDm.SaveTournamentTimes();
    EXPECT_EQ(Scalar("SELECT count(*) FROM tournamenttime"), 0);
}

TEST_F(DataModule, PrintSettingsAreOneRowADrawAndSheet) {
    TDrawPrintSettings kept{75, true, false, 2};
    EXPECT_FALSE(FDm.LoadOrvaneDrawSettings(5, 1, kept));
    EXPECT_EQ(kept.Zoom, 75);  // untouched without a row
    FDm.SaveOrvaneDrawSettings(5, 1, {80, true, false, 1});
    // Same draw and sheet as the line above, so this replaces that row; sheet 3 gets its own, and
    // three saves leave two rows.
    FDm.SaveOrvaneDrawSettings(5, 1, {60, false, true, 2});
    FDm.SaveOrvaneDrawSettings(5, 3, {90, false, false, 0});
    EXPECT_EQ(Scalar("SELECT count(*) FROM printsettings"), 2);
    TDrawPrintSettings read;
    ASSERT_TRUE(FDm.LoadOrvaneDrawSettings(5, 1, read));
    // All four values differ from the first save, so these checks show that no column kept its old
    // value.
    EXPECT_EQ(read.Zoom, 60);
    EXPECT_FALSE(read.FitToPage);
    EXPECT_TRUE(read.Center);
    EXPECT_EQ(read.Orientation, 2);
    ASSERT_TRUE(FDm.LoadOrvaneDrawSettings(5, 3, read));
    EXPECT_EQ(read.Zoom, 90);
}

}  // namespace
