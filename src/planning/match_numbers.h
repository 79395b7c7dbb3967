// Match numbers: the matches played on one tournament day (optionally at one location) numbered
// consecutively from a start value in playing order, written to both number fields. A round-robin
// pairing and its mirror game share one number, given when the first of the two comes, so that the
// numbers have no gaps. And the match filter of one schedule row.
#pragma once

#include "model/core/tournament.h"

#include <QString>

namespace orvane {

// The scheduled and finished matches played on the day; with a location only those whose location
// (the court's, else their own, else the draw's) is that one.
void DayMatchesForNumbering(TTournament& tournament, TTournamentDay* day, TLocation* location, TMatchList& matches);

// Numbers the matches in the list's order (the caller sorts) from start; mirrors get their pair's
// number. Gives back the mirrors numbered, in order.
void NumberMatches(const TMatchList& matches, int start, TMatchList& mirrors);

// The OK of the match numbers dialog: sorts the day's matches by playing order, numbers them and saves
// the numbered matches and their mirrors in one batch (rolled back on failure).
void ApplyMatchNumbers(TTournament& tournament, TTournamentDay* day, TLocation* location, int start);

// The first day whose date is today or later; none when every day lies in the past.
TTournamentDay* FirstDayFromToday(TTournament& tournament);

// The match filters of a schedule row and their texts, in the order the box lists them.
const std::vector<std::pair<QString, int>>& MatchFilterItems();
inline const QString NoMatchFilterMessage = QStringLiteral("Please select a match filter.");
// Sets and saves the row's filter; false (and nothing changed) for no filter (-1).
bool ApplyMatchFilter(TTournamentSchedule& row, int filter);

}  // namespace orvane
