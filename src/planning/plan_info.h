// What the scheduling engine tells about a player's limits (the hints the plan dialogs show), the
// tournament's weeks that the per-week limits count in, and the periods of the per-event limit.
#pragma once

#include "base/date_time.h"

#include <QString>
#include <memory>
#include <vector>

namespace orvane {

class TPlayer;

// Kinds of hints: the most matches a day, the most matches of the event within the period, the most
// singles a day.
enum TPlanInfoType { piMaxMatchesPerDay = 1, piMaxMatchesPerEventPeriod = 2, piMaxSinglesPerDay = 3 };

struct TPlanInfo {
    TPlayer* FPlayer = nullptr;
    TDateTime FDate;
    QString FComment;
    int FPlanInfoType = 0;
};

class TPlanInfoList {
public:
    void AddPlanInfo(TPlayer* aPlayer, TDateTime aDate, int aPlanInfoType, const QString& aComment);
    // The first hint of the player on that calendar day of that type; none when there is none.
    TPlanInfo* FindPlanInfo(const TPlayer* aPlayer, TDateTime aDate, int aPlanInfoType) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    TPlanInfo* Items(int index) const { return FItems[static_cast<std::size_t>(index)].get(); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TPlanInfo>> FItems;
};

// A calendar week: keyed by its ISO week-year and ISO week number, so that the days of a week that
// spans New Year (2024-12-30 to 2025-01-05) are one week.
struct TTournamentWeek {
    int FYear = 0;
    int FWeekNr = 0;
    int FNumMatches = 0;
    TDateTime FDate;  // the Monday of the week
};

class TTournamentWeekList {
public:
    TTournamentWeek* FindWeek(int yearNr, int weekNr) const;
    TTournamentWeek* FindWeek(TDateTime aDate) const;
    // The week of the date, appended when missing.
    TTournamentWeek* AddWeek(TDateTime aDate);
    int Count() const { return static_cast<int>(FItems.size()); }
    TTournamentWeek* Items(int index) const { return FItems[static_cast<std::size_t>(index)].get(); }

private:
    std::vector<std::unique_ptr<TTournamentWeek>> FItems;
};

// The ISO week-year and week of a date.
void IsoWeekOf(TDateTime date, int& year, int& week);

// The period codes of the per-event limit: 0, 1, 2 for 1, 2, 3 days, 101 to 104 for 1 to 4 weeks.
// The name is empty for any other code, which switches the period limit off.
QString EventMaxMatchesPeriodName(int code);
// The days (codes 0-2) or weeks (101-104) the window of the code covers; 0 for any other code.
int EventMaxMatchesPeriodDays(int code);
int EventMaxMatchesPeriodWeeks(int code);

}  // namespace orvane
