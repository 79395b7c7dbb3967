// The entries of the main window's two location filters, the one of the Field Usage tab and the one
// of the match page: "All" first, then every location of the tournament in its order.
#pragma once

#include <QString>

#include <vector>

namespace orvane {

class TLocation;
class TTournament;

struct TLocationFilterEntry {
    QString Caption;
    int Picture = -1;               // -1 for no picture
    TLocation* Location = nullptr;  // none for "All"
};

struct TLocationFilters {
    // The court usage filter: each location's name with "(%d fields)" and its number of courts.
    std::vector<TLocationFilterEntry> CourtUsage;
    // The match filter: the names alone.
    std::vector<TLocationFilterEntry> Matches;
    // The court usage filter starts at "All"; the match filter at the tournament's location filter.
    int CourtUsageSelected = 0;
    int MatchesSelected = 0;
};

TLocationFilters LocationFilterEntries(TTournament& tournament);

}  // namespace orvane
