// What the "Scoresheets" dialog prints: the matches of one tournament day inside a time window, without
// finished ones, optionally without matches whose sides are not both known or whose sheet was printed
// already, of one event and one location when chosen, in time or court order; and the dialog's
// settings, kept in the tournament file.
#pragma once

#include "base/date_time.h"
#include "base/file_settings.h"

#include <QString>

namespace orvane {
class TEvent;
class TLocation;
class TMatchList;
class TTournament;
class TTournamentDay;
}  // namespace orvane

namespace orvane::reports {

struct TScoreSheetFilter {
    TTournamentDay* Day = nullptr;
    double Time1 = 0;               // day fractions; both ends belong to the window
    double Time2 = 1439 / 1440.0;
    bool SkipUnknown = true;
    bool SkipPrinted = true;
    const TEvent* Event = nullptr;  // none for "<All>"
    const TLocation* Location = nullptr;
    bool ByCourt = false;           // the second order: by court, else by time and match order
};

// The matches of the filter's day that pass it, sorted; empty without a day.
void SelectScoreSheetMatches(TTournament& tournament, const TScoreSheetFilter& filter, TMatchList& matches);

// The day the dialog selects when it opens: today's, else the next playing day, else (every day has
// passed) the last one; none without days.
TTournamentDay* ScoreSheetFirstDay(TTournament& tournament, TDateTime today);
// What OK says when no day is selected (hasDays: whether the tournament has any).
QString ScoreSheetNoDayMessage(bool hasDays);

// The dialog's settings: the time window as "hh:mm", the two skip options and the Show value (0 none,
// 1 country, 3 state, 4 club), with their defaults.
struct TScoreSheetOptions {
    QString Time1 = QStringLiteral("00:00");
    QString Time2 = QStringLiteral("23:59");
    bool SkipUnknown = true;
    bool SkipPrinted = true;
    int Show = 0;
};

TScoreSheetOptions LoadScoreSheetOptions(TFileSettings& settings);
// Stores the options (a time only when it is a valid time) and makes the stored Show value the
// tournament's location kind on score sheets.
void SaveScoreSheetOptions(TFileSettings& settings, const TScoreSheetOptions& options, TTournament& tournament);

}  // namespace orvane::reports
