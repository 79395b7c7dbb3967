/*
 * Checks the two filter lists built from a tournament's locations, one for court usage and one for
 * matches. Both start with an entry for all locations and then follow the order in which the
 * locations were added, but they differ in captions and in which entry is selected.
 */
#include "shell/location_filters.h"

#include "model/core/tournament.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TEST(LocationFilters, AllFirstThenEveryLocationWithItsFieldsAndTheCurrentFilterChosen) {
    TTournament tournament;
    TLocation* hall = tournament.Locations().Add();
    hall->SetName(QStringLiteral("Hall"));
    // Three courts for Hall and none for Park make the counts in the captions differ, and show
    // that zero is written out as well.
    for (int i = 0; i < 3; ++i)
        hall->Courts().Add(tournament.Courts().Add());
    TLocation* park = tournament.Locations().Add();
    park->SetName(QStringLiteral("Park"));

    TLocationFilters filters = LocationFilterEntries(tournament);
    ASSERT_EQ(filters.CourtUsage.size(), 3u);
    ASSERT_EQ(filters.Matches.size(), 3u);
    for (const auto* list : {&filters.CourtUsage, &filters.Matches}) {
        EXPECT_EQ((*list)[0].Caption, QStringLiteral("All"));
        EXPECT_EQ((*list)[0].Picture, -1);
        EXPECT_EQ((*list)[0].Location, nullptr);
        EXPECT_EQ((*list)[1].Location, hall);
        EXPECT_EQ((*list)[2].Location, park);
        EXPECT_EQ((*list)[2].Picture, 49);
    }
    EXPECT_EQ(filters.CourtUsage[1].Caption, QStringLiteral("Hall (3 fields)"));
    EXPECT_EQ(filters.CourtUsage[2].Caption, QStringLiteral("Park (0 fields)"));
    EXPECT_EQ(filters.Matches[1].Caption, QStringLiteral("Hall"));
    EXPECT_EQ(filters.CourtUsageSelected, 0);
    EXPECT_EQ(filters.MatchesSelected, 0);

    // The tournament's filter moves the selection of the matches list alone. Park is the second
    // location, and the entry for all takes index 0, so the selected index is 2.
    tournament.SetLocationFilter(park);
    filters = LocationFilterEntries(tournament);
    EXPECT_EQ(filters.CourtUsageSelected, 0);
    EXPECT_EQ(filters.MatchesSelected, 2);
}

TEST(LocationFilters, ATournamentWithoutLocationsOffersAllOnly) {
    TTournament tournament;
    const TLocationFilters filters = LocationFilterEntries(tournament);
    ASSERT_EQ(filters.CourtUsage.size(), 1u);
    ASSERT_EQ(filters.Matches.size(), 1u);
    EXPECT_EQ(filters.MatchesSelected, 0);
}

}  // namespace
