#include "planning/round_planner.h"

#include "planning/court_use_pass.h"
#include "planning/match_in_play.h"
#include "planning/plan_engine.h"
#include "planning/planning_batch.h"

#include <algorithm>

namespace orvane {

void TRoundPlanOptions::Load(TFileSettings& s) {
    TMatchPlanOptions::Load(s);
    MaxMatchesPerTimeSlot = s.GetInt(plan_setting::MaxMatchesPerTimeSlot, plan_setting::MaxMatchesPerTimeSlotDefault);
    SkipByes = s.GetBool(plan_setting::SkipByes, true);
    ForwardByes = s.GetBool(plan_setting::ForwardByes, true);
    AssignCourts = s.GetBool(plan_setting::AssignCourts, true);
}

void TRoundPlanOptions::Store(TFileSettings& s) const {
    TMatchPlanOptions::Store(s);
    s.SetInt(plan_setting::MaxMatchesPerTimeSlot, MaxMatchesPerTimeSlot);
    s.SetBool(plan_setting::SkipByes, SkipByes);
    s.SetBool(plan_setting::ForwardByes, ForwardByes);
    s.SetBool(plan_setting::AssignCourts, AssignCourts);
}

TRoundPlanner::~TRoundPlanner() {
    for (TMatch* m : RoundMatches)
        m->SetUpdatePreviousPlayTime(true);
}

void TRoundPlanner::SetMatchList(const TMatchList& matches) {
    RoundMatches.Clear();
    AllowedMatches.Clear();
    FOriginals.clear();
    InPlay = 0;
    // A match in play stays where the desk put it, with or without a time.
    const TMatchesInPlay inPlay(FTournament);
    for (TMatch* m : matches) {
        RoundMatches.Add(m);
        m->SetUpdatePreviousPlayTime(false);
        if (inPlay.Contains(m)) {
            ++InPlay;
            continue;
        }
        if (m->Winner() == 0 && m->PlayTime().IsZero()) {
            AllowedMatches.Add(m);
            FOriginals.push_back({m, m->PlayTime(), m->Court(), m->Location()});
        }
    }
    CollectScheduledMatches();
}

void TRoundPlanner::RestoreOriginal(TMatch* match) {
    for (const TOriginal& o : FOriginals)
        if (o.Match == match) {
            match->SetPlayTime(o.PlayTime);
            match->SetCourt(o.Court);
            match->SetLocation(o.Location);
            return;
        }
}

void TRoundPlanner::CollectScheduledMatches() {
    for (TMatch* m : ScheduledMatches)
        RestoreOriginal(m);
    ScheduledMatches.Clear();
    for (TMatch* m : AllowedMatches)
        if (!Options.SkipByes || m->IsPlayable())
            ScheduledMatches.Add(m);
}

void TRoundPlanner::ClearPlanning() {
    for (TMatch* m : ScheduledMatches)
        RestoreOriginal(m);
}

std::vector<TCourt*> TRoundPlanner::CandidateCourts() const {
    std::vector<TCourt*> candidates;
    const int n = static_cast<int>(StartCourts.size());
    const int first = StartCourtIndex >= 0 && StartCourtIndex < n ? StartCourtIndex : 0;
    for (int k = 0; k < n; ++k) {
        TCourt* c = StartCourts[static_cast<std::size_t>((first + k) % n)];
        if (std::find(candidates.begin(), candidates.end(), c) != candidates.end())
            continue;
        if (!AllowedCourts.IsEmpty() && !AllowedCourts.Contains(c))
            continue;
        // Only the courts the filters leave.
        if ((CourtFilter && c != CourtFilter) || (LocationFilter && c->Location() != LocationFilter))
            continue;
        candidates.push_back(c);
    }
    return candidates;
}

bool TRoundPlanner::PlanMatch(TMatch* match, TCourtUsePass& pass) {
    if (!StartDay)
        return false;
    if (!StartTime) {
        match->SetPlayTime(TDateTime(StartDay->Date().DatePart()));
        pass.Touch(match->PlayTime());
        return false;
    }
    // A match is placed only after every match that feeds it has a time.
    TMatchList feeders;
    UntimedFeeders(match, feeders);
    if (!feeders.IsEmpty()) {
        ++Waiting;
        return false;
    }
    // With fields to assign, only a time at which one of them is free will do: a match is never left
    // without a field, nor put on a field that is taken then.
    const bool assign = Options.AssignCourts || !AllowedCourts.IsEmpty();
    // Without a location or field chosen and without fields to assign, a match stays at the location it
    // holds (its field's, else its own): a slot is judged by that location's fields alone.
    TLocation* at = LocationFilter;
    if (!at && !CourtFilter && !assign)
        at = match->Court() && match->Court()->Location() ? match->Court()->Location() : match->Location();
    TPlanEngine engine;
    engine.SetCourtUsePass(&pass);
    engine.SetInitPlanning(true);
    engine.SetTournament(&FTournament);
    engine.SetMatch(match);
    engine.SetLocation(at);
    engine.SetCourt(CourtFilter);
    engine.SetMaxMatchesPerTimeSlotType(PlanType == 1 ? 1 : 0);
    engine.UpdatePlanCourts(at, CourtFilter, AllowedCourts.IsEmpty() ? nullptr : &AllowedCourts);
    engine.SetMatchNotBefore(TDateTime(StartDay->Date().DatePart() + StartTime->Time().TimePart()));
    engine.SetMaxMatchesPerTimeSlot(CourtFilter ? 0 : Options.MaxMatchesPerTimeSlot);
    engine.SetRestTime(Options.RestTime);
    engine.SetMaxMatchesPerDay(Options.MaxMatchesPerDay);
    engine.SetMaxMatchesPerEvent(Options.MaxMatchesPerEvent);
    engine.SetEventMaxMatchesPeriod(Options.EventMaxMatchesPeriod);
    engine.SetKeepRoundOrder(true);
    const std::vector<TCourt*> candidates = assign ? CandidateCourts() : std::vector<TCourt*>();
    if (assign)
        engine.SetFieldCandidates(&candidates);
    engine.SetInitPlanning(false);
    if (!engine.GotoFirstAvailableTime()) {
        HeldByPlay.Add(engine.HeldBackByPlay());
        return false;
    }
    if (!engine.PlanningValid())
        return false;
    const TDateTime time = engine.SelectedTime();
    match->SetPlayTime(time);
    if (assign) {
        SetPlannedCourt(*match, pass.FirstFreeCourt(time, candidates));
    } else {
        if (LocationFilter)
            match->SetLocation(LocationFilter);
        // A field it held before stays only at its location and where it is free then.
        if (match->Court() && !CourtStillFits(match->Court(), *match, time, match->Location()))
            match->SetCourt(nullptr);
    }
    pass.Touch(time);
    return true;
}

void TRoundPlanner::PlanRound() {
    ClearPlanning();
    Successes = 0;
    Failures = 0;
    Waiting = 0;
    HeldByPlay.Clear();
    TCourtUsePass pass(FTournament);
    for (TMatch* m : ScheduledMatches)
        PlanMatch(m, pass) ? ++Successes : ++Failures;
}

QString TRoundPlanner::ResultText() const {
    QString text = QStringLiteral("Scheduled: %1 matches.").arg(Successes);
    if (Failures > 0)
        text += QLatin1Char(' ') + QStringLiteral("%1 matches could not be scheduled with the current settings.").arg(Failures);
    if (Waiting > 0)
        text += QLatin1Char(' ') + QStringLiteral("%1 of them wait for matches that feed them and have no time yet.").arg(Waiting);
    for (const QString& line : HeldByPlay.Lines())
        text += QLatin1Char(' ') + line;
    if (InPlay > 0)
        text += QLatin1Char('\n') + MatchesInPlayMessage(InPlay);
    return text;
}

void TRoundPlanner::Commit(TFileSettings* settings) {
    if (settings)
        Options.Store(*settings);
    TPlanningBatch batch(FTournament);
    for (TMatch* m : ScheduledMatches)
        batch.GuardWithMirror(m);
    // On failure nothing is written and the matches keep the tentative plan in memory; the dialog
    // stays open, and its Cancel puts back what the matches held before.
    batch.Run(TMatchListType::mltPlanningMakeDraw, [&] {
        for (TMatch* m : ScheduledMatches) {
            m->Save();
            m->CalculateMatchOrder();
            if (TMatch* mirror = m->ReverseMatch()) {
                mirror->SetPlayTime(m->PlayTime());
                mirror->SetCourt(m->Court());
                mirror->SetLocation(m->Location());
                mirror->Save();
            }
        }
        if (!ScheduledMatches.IsEmpty())
            if (TDraw* d = ScheduledMatches.First()->Draw())
                if (TEvent* e = d->Event())
                    e->UpdateStatus();
    });
    if (Options.ForwardByes)
        for (TMatch* m : AllowedMatches)
            if (m->IsMatch())
                m->ForwardBye();
}

int ClearRoundSchedule(TMatch& selected) {
    TMatchList round;
    selected.MatchesInSameRound(round, true);
    TTournament* tournament = selected.Tournament();
    if (!tournament)
        return 0;
    const TMatchesInPlay inPlay(*tournament);
    int left = 0;
    // A match that has a result keeps its time, and so does one in play.
    for (TMatch* m : round) {
        if (m->Winner() != 0)
            continue;
        if (inPlay.Contains(m)) {
            ++left;
            continue;
        }
        m->ClearPlanning();
        if (TMatch* reverse = m->ReverseMatch(); reverse && reverse->Winner() == 0)
            reverse->ClearPlanning();
    }
    if (selected.Draw())
        selected.Draw()->Invalidate();
    return left;
}

}  // namespace orvane
