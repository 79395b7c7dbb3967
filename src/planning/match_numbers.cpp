/*
 * Numbers the matches of one day in playing order and saves them as one batch, with small helpers
 * for choosing the day and the filter. ApplyMatchNumbers keeps a fixed order: collect, sort, guard
 * in the batch, then number and save inside its run.
 */
#include "planning/match_numbers.h"

#include "planning/planning_batch.h"

namespace orvane {

void DayMatchesForNumbering(TTournament& tournament, TTournamentDay* day, TLocation* location, TMatchList& matches) {
    tournament.GetMatchesPerDay(day, matches);
    if (!location)
        return;
    // Runs backwards so that a deletion does not shift the matches still to be looked at.
    for (int i = matches.Count() - 1; i >= 0; --i)
        if (matches[i]->CalcLocation() != location)
            matches.Delete(i);
}

void NumberMatches(const TMatchList& matches, int start, TMatchList& mirrors) {
    mirrors.Clear();
    int n = start;
    for (TMatch* m : matches) {
        // With start 5 and the list A, B, mirror of A, C: A and its mirror get 5, B gets 6, the
        // mirror is skipped without raising n, and C gets 7.
        if (mirrors.Contains(m))
            continue;  // numbered with its pair
        m->SetMatchNr(n);
        m->SetFixtureMatchNr(n);
        if (TMatch* mirror = m->ReverseMatch(); mirror && mirror != m) {
            mirror->SetMatchNr(n);
            mirror->SetFixtureMatchNr(n);
            if (!mirrors.Contains(mirror))
                mirrors.Add(mirror);
        }
        ++n;
    }
}

void ApplyMatchNumbers(TTournament& tournament, TTournamentDay* day, TLocation* location, int start) {
    if (!day)
        return;
    TMatchList matches;
    DayMatchesForNumbering(tournament, day, location, matches);
    matches.SortTimeMatchOrder();
    TPlanningBatch batch(tournament);
    // Mirrors are guarded too, because they are renumbered even when the day's list does not hold
    // them.
    for (TMatch* m : matches)
        batch.GuardWithMirror(m);
    batch.Run(TMatchListType::mltRoundNr, [&] {
        TMatchList mirrors;
        NumberMatches(matches, start, mirrors);
        for (TMatch* m : matches)
            m->Save();
        // A mirror that is also in the list was saved by the loop above.
        for (TMatch* m : mirrors)
            if (!matches.Contains(m))
                m->Save();
    });
}

TTournamentDay* FirstDayFromToday(TTournament& tournament) {
    const double today = tournament.Now().DatePart();
    // Takes the first hit in list order, which is the nearest day as long as the days are listed
    // by date.
    for (TTournamentDay* d : tournament.TournamentDays())
        if (d->Date().DatePart() >= today)
            return d;
    return nullptr;
}

const std::vector<std::pair<QString, int>>& MatchFilterItems() {
    static const std::vector<std::pair<QString, int>> items = [] {
        std::vector<std::pair<QString, int>> list;
        for (int v = 0; v <= 4; ++v)
            list.emplace_back(ScheduleSelectionText(v), v);
        return list;
    }();
    return items;
}

bool ApplyMatchFilter(TTournamentSchedule& row, int filter) {
    if (filter < 0)
        return false;
    row.SetMatchFilter(filter);
    row.Save();
    return true;
}

}  // namespace orvane
