/*
 * Builds both location filters in one pass over the tournament's locations, so the same index
 * means the same location in either list.
 */
#include "shell/location_filters.h"

#include "model/core/tournament.h"

namespace orvane {

namespace {
constexpr int kLocationPicture = 49;
}

TLocationFilters LocationFilterEntries(TTournament& tournament) {
    TLocationFilters filters;
    const TLocationFilterEntry all{QStringLiteral("All"), -1, nullptr};
    filters.CourtUsage.push_back(all);
    filters.Matches.push_back(all);
    TLocations& locations = tournament.Locations();
    for (int i = 0; i < locations.Count(); ++i) {
        TLocation* location = locations.Items(i);
        filters.CourtUsage.push_back(
            {location->Name() + QStringLiteral(" (%1 fields)").arg(location->Courts().Count()), kLocationPicture, location});
        filters.Matches.push_back({location->Name(), kLocationPicture, location});
        // The entry was just appended, so its index is size minus one: the first location gives 1.
        // Without a match the selection stays 0, "All".
        if (location == tournament.LocationFilter())
            filters.MatchesSelected = static_cast<int>(filters.Matches.size()) - 1;
    }
    return filters;
}

}  // namespace orvane
