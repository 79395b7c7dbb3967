/*
 * Tests the editing of locations, courts and court types against a tournament file. A location is
 * stored with a grid of court numbers, one row a day and one column a time slot, and is read again
 * after reopening. Other tests cover name checks, the refusals that guard deletions, and the order
 * of courts within a location. The last one needs no file and checks the start times offered.
 */
#include "setup_fixture.h"

#include "editors/setup/venue_properties.h"
#include "model/venues/court.h"

namespace orvane::test_support {
namespace {

using namespace orvane::editors;

class VenueFile : public SetupFile {
protected:
    TCourt* AddCourtNamed(TLocation& location, const QString& name) {
        TCourt* court = editors::AddCourt(FT, location);
        court->SetName(name);
        court->Save();
        return court;
    }
};

TEST_F(VenueFile, TheCourtNumbersOfALocationAreSavedPerDayAndSlot) {
    AddDay(10);
    AddDay(11);
    FT.TournamentDays().SetNrOfTimesPerDay(3);
    // The line above changes the model only. Reopening loads the settings back into the model, so
    // the count has to be stored as well for three slots to return.
    Store.Settings().SetInt(QStringLiteral("NrOfTimesPerDay"), 3);
    for (TTournamentDay* day : FT.TournamentDays())
        for (int s = 0; s < 3; ++s)
            day->TournamentTimes().Items(s)->SetTime(TDateTime((9 + s) / 24.0));
    TLocation* park = AddLocation(FT);
    EXPECT_EQ(park->Name(), QStringLiteral("Location 2"));
    TCapacityGrid grid;
    grid.Load(FT, *park);
    ASSERT_EQ(grid.RowCount(), 2);
    // Fills the whole first day with 4. The cells of the second day then try a padded number, a
    // text that is no number, and a number above the courts there are.
    grid.Fill(0, 4);
    grid.SetCell(1, 0, QStringLiteral(" 2 "));
    grid.SetCell(1, 1, QStringLiteral("xx"));
    grid.SetCell(1, 2, QStringLiteral("12"));  // more than the location has: kept
    TLocationPropertiesValues v = LocationPropertiesFrom(*park);
    v.Name = QStringLiteral("North Park");
    v.City = QStringLiteral("Leeds");
    ASSERT_FALSE(ValidateLocationProperties(v));
    ApplyLocationProperties(v, grid, *park, FT, Store);
    const int id = park->ID();

    Reopen();
    // The location is looked up by its ID, as the pointer from before the reopening belongs to the
    // model that was closed.
    TLocation* stored = FT.Locations().ItemByID(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Name(), QStringLiteral("North Park"));
    EXPECT_EQ(stored->City, QStringLiteral("Leeds"));
    TCapacityGrid read;
    read.Load(FT, *stored);
    EXPECT_EQ(read.Rows()[0].Cells, (QStringList{"4", "4", "4"}));
    EXPECT_EQ(read.Rows()[1].Cells, (QStringList{"2", "", "12"})) << "a cell that is no number is 0";
    // The sum over all days and slots: 3 * 4 on the first day and 2 + 0 + 12 on the second make
    // 26.
    EXPECT_EQ(LocationTotalCapacity(*stored), 26);
}

TEST_F(VenueFile, ALocationNeedsANameAndACourtANameOfTwentyCharacters) {
    TLocationPropertiesValues blank;
    blank.Name = QStringLiteral(" ");
    EXPECT_EQ(ValidateLocationProperties(blank), QStringLiteral("Please enter a name for this location."));
    EXPECT_EQ(ValidateCourtProperties(TCourtPropertiesValues{}), QStringLiteral("Please enter a name for this court."));
    TCourt* court = AddCourtNamed(*Main, QStringLiteral("C"));
    // A longer name is not refused but cut to its first 20 characters, which here ends inside a
    // word.
    ApplyCourtProperties({QStringLiteral("A court with a rather long name"), nullptr}, nullptr, *court, FT);
    EXPECT_EQ(court->Name(), QStringLiteral("A court with a rathe"));
}

TEST_F(VenueFile, DeletionsThatMatchesStillUseAreRefused) {
    TCourt* court = AddCourtNamed(*Main, QStringLiteral("Court 1"));
    TCourtType* grass = FT.CourtTypes().Add();
    grass->SetName(QStringLiteral("Grass"));
    grass->Save();
    court->SetCourtType(grass);
    // This location also has a court, yet the answer is about the last location, so that check
    // comes first. The court is named as the reason only once a second location exists.
    EXPECT_EQ(LocationDeletionRefusal(FT, *Main), QStringLiteral("This location can not be deleted, you need at least 1 location."));
    TLocation* park = AddLocation(FT);
    EXPECT_FALSE(LocationDeletionRefusal(FT, *park));
    EXPECT_FALSE(CourtDeletionRefusal(*court));
    TMatch* match = AddMatchAt(At(10, 9));
    // Assigning the match is all that turns the court from deletable to refused.
    match->SetCourt(court);
    EXPECT_EQ(CourtDeletionRefusal(*court), QStringLiteral("This field cannot be deleted. It is assigned to one or more matches"));
    EXPECT_EQ(LocationDeletionRefusal(FT, *Main), QStringLiteral("This location still has fields assigned."));
    EXPECT_EQ(CourtTypeDeletionRefusal(*grass), QStringLiteral("This fieldtype is still being used."));
    EXPECT_EQ(LocationDeletionQuestion(*park), QStringLiteral("Are you sure you want to delete location Location 2?"));
}

TEST_F(VenueFile, MovingACourtNumbersTheLocationsCourtsAnew) {
    TCourt* a = AddCourtNamed(*Main, QStringLiteral("A"));
    TCourt* b = AddCourtNamed(*Main, QStringLiteral("B"));
    TCourt* c = AddCourtNamed(*Main, QStringLiteral("C"));
    MoveCourt(*c, -1);
    // The first court has no place to move up to, so this must change neither the order nor the
    // numbers.
    MoveCourt(*a, -1);  // already first
    const auto names = [this] {
        QStringList n;
        for (TCourt* court : CourtsOfLocation(*Main))
            n << court->Name() + QString::number(court->SortOrder());
        return n;
    };
    // Moving C up gives A, C, B, and the sort numbers run from 0 without gaps.
    EXPECT_EQ(names(), (QStringList{"A0", "C1", "B2"}));
    (void)b;
    Reopen();
    // The same answer after reopening shows that a move is stored by itself. The lambda reads Main
    // anew, which Reopen has set to the reloaded location.
    EXPECT_EQ(names(), (QStringList{"A0", "C1", "B2"}));
}

TEST(VenueDialogs, TheTimesDialogOffersEveryFiveMinutesFromSevenToTenToTen) {
    const std::vector<int> starts = StartTimeChoices();
    // From 420 to 1315 minutes in steps of 5 there are 895 / 5 + 1 = 180 choices. The default of
    // 09:00 is item 24, as 120 / 5 = 24.
    ASSERT_EQ(starts.size(), 180u);
    EXPECT_EQ(starts.front(), 7 * 60);
    EXPECT_EQ(starts.back(), 21 * 60 + 55);
    EXPECT_EQ(starts[kDefaultStartItem], 9 * 60);
}

}  // namespace
}  // namespace orvane::test_support
