/*
 * Chooses the matches whose score sheets are to be printed and keeps the dialog's choices in the
 * file settings. The selection starts from all matches of one day, removes those that fail a
 * condition and sorts what is left. The load and save functions share their setting keys, so a key
 * has to be changed in both.
 */
#include "reports/score_sheets/score_sheet_selection.h"

#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "reports/match_day_report.h"

#include <cmath>

namespace orvane::reports {

namespace {

// Drops the date and rounds to a whole minute, so a fraction a hair below 550 / 1440 still gives
// 550 and not 549. Comparing whole minutes keeps matches on the window's exact ends.
int MinuteOfDay(double dayFraction) { return static_cast<int>(std::lround((dayFraction - std::floor(dayFraction)) * 1440)); }

template <class Drop> void DropFromEnd(TMatchList& matches, Drop drop) {
    // Runs backwards because a deletion moves up the items behind it; going forwards would skip
    // the item after each deleted one.
    for (int i = matches.Count() - 1; i >= 0; --i)
        if (drop(matches[i]))
            matches.Delete(i);
}

}  // namespace

void SelectScoreSheetMatches(TTournament& t, const TScoreSheetFilter& f, TMatchList& matches) {
    // Cleared before the day is checked, so a call without a day cannot leave earlier matches in
    // the list.
    matches.Clear();
    if (!f.Day)
        return;
    t.GetMatchesPerDay(f.Day, matches);
    // The window does not wrap past midnight: from 22:00 to 01:00 means at least 1320 and at most
    // 60, which no match meets.
    const int from = MinuteOfDay(f.Time1), to = MinuteOfDay(f.Time2);
    DropFromEnd(matches, [](TMatch* m) { return m->Completed(); });
    DropFromEnd(matches, [from](TMatch* m) { return MinuteOfDay(m->PlayTime().Value) < from; });
    DropFromEnd(matches, [to](TMatch* m) { return MinuteOfDay(m->PlayTime().Value) > to; });
    if (f.SkipUnknown)
        DropFromEnd(matches, [](TMatch* m) { return !m->Entry1() || !m->Entry2(); });
    if (f.SkipPrinted)
        DropFromEnd(matches, [](TMatch* m) { return m->ScoreSheetPrinted(); });
    if (f.Event)
        DropFromEnd(matches, [&f](TMatch* m) { return !m->Draw() || m->Draw()->Event() != f.Event; });
    if (f.Location)
        DropFromEnd(matches, [&f](TMatch* m) { return m->CalcLocation() != f.Location; });
    f.ByCourt ? matches.SortCourt() : matches.SortTimeMatchOrder();
}

TTournamentDay* ScoreSheetFirstDay(TTournament& t, TDateTime today) {
    const double date = today.DatePart();
    TTournamentDay* next = nullptr;
    TTournamentDay* last = nullptr;
    // By date, whatever the days' order in their list.
    for (TTournamentDay* day : t.TournamentDays()) {
        // With days on the 3rd, 5th and 9th, the 4th gives the 5th, and the 10th gives the 9th. Of
        // two days with the same date the earlier in the list wins.
        const double d = day->Date().DatePart();
        if (d >= date && (!next || d < next->Date().DatePart()))
            next = day;
        if (!last || d > last->Date().DatePart())
            last = day;
    }
    return next ? next : last;
}

QString ScoreSheetNoDayMessage(bool hasDays) {
    return hasDays ? QStringLiteral("Please select the day whose score sheets are to be printed.")
                   : QStringLiteral("The tournament has no days. Score sheets are printed for the matches of a day: "
                                    "add the days under Tournament > Properties first.");
}

TScoreSheetOptions LoadScoreSheetOptions(TFileSettings& s) {
    TScoreSheetOptions o;
    o.Time1 = HourMinuteText(TDateTime(s.GetFloat(QStringLiteral("ScoreSheetTime1"), 0)));
    o.Time2 = HourMinuteText(TDateTime(s.GetFloat(QStringLiteral("ScoreSheetTime2"), 1439 / 1440.0)));
    o.SkipUnknown = s.GetBool(QStringLiteral("ScoreSheetSkipUnknown"), true);
    o.SkipPrinted = s.GetBool(QStringLiteral("ScoreSheetSkipPrinted"), true);
    o.Show = s.GetInt(QStringLiteral("ScoreSheetShow"), 0);
    return o;
}

void SaveScoreSheetOptions(TFileSettings& s, const TScoreSheetOptions& o, TTournament& t) {
    double time = 0;
    // A text that is not a valid time leaves the stored time as it was.
    if (ParseSelectionTime(o.Time1, time))
        s.SetFloat(QStringLiteral("ScoreSheetTime1"), time);
    if (ParseSelectionTime(o.Time2, time))
        s.SetFloat(QStringLiteral("ScoreSheetTime2"), time);
    s.SetBool(QStringLiteral("ScoreSheetSkipUnknown"), o.SkipUnknown);
    s.SetBool(QStringLiteral("ScoreSheetSkipPrinted"), o.SkipPrinted);
    s.SetInt(QStringLiteral("ScoreSheetShow"), o.Show);
    // ScoreSheetFields takes the location kind from here, so save before building the report for a
    // new choice to show.
    t.Settings.ScoreSheetInfo = s.GetInt(QStringLiteral("ScoreSheetShow"), 0);
}

}  // namespace orvane::reports
