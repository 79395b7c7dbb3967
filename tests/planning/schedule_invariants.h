// One check of a tournament's stored schedule against what can actually be played: no team in two
// matches at one time, a team's rest kept between any two of its matches (played or not), no match at
// or before a match that feeds it, a group's rounds in their order, no two matches on one field at one
// time, no match to play on a field while the field is not available (but for one in play, which
// keeps its field until it is freed), no match on a field that holds a match in play until that
// match's expected end, a field for every match that was to get one, a match's field at
// the match's location, no location with more matches at one time than its fields, and the day's and
// the event's limits of matches a team can play. Each fault
// comes back as a line that names the matches, so that a failing test reads as the schedule does.
#pragma once

#include "model/core/tournament.h"

#include <string>
#include <vector>

namespace orvane {

struct TScheduleRules {
    int RestMinutes = 0;
    int MaxMatchesPerDay = 0;    // 0: no limit
    int MaxMatchesPerEvent = 0;  // a day's matches of one event; 0: no limit
};

// The faults of every match of the tournament that has a play time; matchesWithField must each have a
// play time and a field (the matches placed with "Assign Fields").
std::vector<std::string> ScheduleFaults(TTournament& tournament, const TScheduleRules& rules,
                                        const std::vector<TMatch*>& matchesWithField = {});

// On a field of the desk, or started, and without a result: where the desk put it.
bool InPlay(TTournament& tournament, const TMatch* m);

// "Final @2025-06-08 09:00 #1" and the like.
std::string MatchText(const TMatch* m);

}  // namespace orvane
