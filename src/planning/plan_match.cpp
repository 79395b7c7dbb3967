#include "planning/plan_match.h"

#include "model/reference/date_display.h"
#include "planning/match_in_play.h"
#include "planning/plan_engine.h"
#include "model/venues/field_moves.h"

#include <cmath>

namespace orvane {

namespace {

constexpr int kCourtImage = 42;
constexpr int kLocationImage = 49;
constexpr int kPlayerImage = 68;

// A match of the player's entries that counts against the match being planned: of another event or
// stage always, of the same one only when it lies before or after it.
bool Counts(TPlanEngine& engine, TMatch* planned, TMatch* other, bool sameEventToo) {
    if (other == planned || !other->Draw() || !planned->Draw())
        return other != planned;
    const bool sameStage = other->Draw()->Stage() == planned->Draw()->Stage();
    const bool sameEvent = other->Draw()->Event() == planned->Draw()->Event();
    if (sameStage && (!sameEventToo || sameEvent))
        return engine.BeforeAfterMatches().Contains(other);
    return true;
}

}  // namespace

std::vector<TPlanInfoLine> PlanInfoLines(TPlanEngine& engine, TTournamentDay* day, TTournamentTime* slot,
                                         TLocation* locationFilter, TCourt* courtFilter, int restTime) {
    std::vector<TPlanInfoLine> lines;
    TTournament* t = engine.Tournament();
    TMatch* match = engine.Match();
    if (!t || !match || !day || !slot)
        return lines;
    const int mode = t->Settings.CourtAvailability;
    const TDateTime at(day->Date().DatePart() + slot->Time().TimePart());
    // Finished matches hold their fields, and matches in play until their expected end, as the engine
    // counts them.
    const int free =
        slot->PlanCourtsFree() - (mode == 2 ? 0 : engine.FinishedOnPlanCourts(at) + engine.HeldInPlayOnPlanCourts(at));
    const int available = slot->PlanCourtsAvailable();
    if (mode == 2)
        lines.push_back({QStringLiteral("Unlimited fields available"), kCourtImage, false});
    else
        lines.push_back({QStringLiteral("%1 of %2 fields available").arg(free).arg(available), kCourtImage, free <= 0});
    if (mode != 2 && locationFilter)
        lines.push_back({QStringLiteral("%1 of %2 fields available at %3").arg(free).arg(available).arg(locationFilter->Name()),
                         kLocationImage, free <= 0});
    if (courtFilter) {
        const bool ok = free > 0 && available > 0;
        lines.push_back({(ok ? QStringLiteral("field %1 is available") : QStringLiteral("field %1 is not available"))
                             .arg(courtFilter->Name()),
                         kCourtImage, !ok});
    }
    if (const QString feeders = UntimedFeedersWarning(*match); !feeders.isEmpty())
        lines.push_back({feeders, -1, true});
    const long long atMinutes = std::llround(at.Value * 1440.0);
    for (TPlayer* p : engine.Players()) {
        TPlanInfoLine line{p->FormatName() + QStringLiteral(" available"), kPlayerImage, false, p};
        TMatchList scheduled;
        // The matches the engine holds the player to, finished ones included.
        for (TEntry* e : p->Entries())
            for (TMatch* m : engine.PlanningMatches(e))
                if (!m->PlayTime().IsZero() && !scheduled.Contains(m))
                    scheduled.Add(m);
        for (TMatch* m : scheduled)
            if (Counts(engine, match, m, true) &&
                std::llabs(std::llround(m->PlayTime().Value * 1440.0) - atMinutes) < restTime) {
                line.Text = p->FormatName() + QStringLiteral(" Rest Time");
                line.Marked = true;
            }
        if (TPlanInfo* hint = engine.PlanInfoList.FindPlanInfo(p, day->Date(), piMaxMatchesPerDay)) {
            line.Text = hint->FComment;
            line.Marked = true;
        } else if (TPlanInfo* period = engine.PlanInfoList.FindPlanInfo(p, day->Date(), piMaxMatchesPerEventPeriod)) {
            line.Text = period->FComment;
            line.Marked = true;
        }
        for (TMatch* m : scheduled)
            if (Counts(engine, match, m, false) && std::llround(m->PlayTime().Value * 1440.0) == atMinutes) {
                const bool known = m->Player1() == p || m->Player2() == p || m->Player3() == p || m->Player4() == p;
                TEvent* event = m->Draw() ? m->Draw()->Event() : nullptr;
                line.Text = QStringLiteral("%1 is playing a match (%2)").arg(p->FormatName(), event ? event->Name() : QString()) +
                            (known ? QString() : QStringLiteral("?"));
                line.Marked = true;
            }
        lines.push_back(line);
    }
    return lines;
}

QString UntimedFeedersWarning(const TMatch& match) {
    TMatchList feeders;
    UntimedFeeders(&match, feeders);
    QStringList rounds;
    for (const TMatch* m : feeders) {
        const QString round = (m->Draw() ? m->Draw()->Name() + QLatin1Char(' ') : QString()) + m->RoundName();
        if (!rounds.contains(round))
            rounds << round;
    }
    if (rounds.isEmpty())
        return QString();
    return QStringLiteral("Matches that feed this match have no time yet: %1").arg(rounds.join(QStringLiteral(", ")));
}

QString FieldTakenMessage(const TMatch& match, const TCourt* court, TDateTime time) {
    if (!court)
        return QString();
    const TTournament* t = match.Tournament();
    if (!court->TakenAt(time, &match, t ? t->Now() : TDateTime::FromQDateTime(QDateTime::currentDateTime())))
        return QString();
    return QStringLiteral("Field %1 already has a match at %2.").arg(court->Name(), DateTimeDisplayText(time)) +
           QStringLiteral("\r\n") + QStringLiteral("Please choose another field or time.");
}

void ApplyMatchPlan(TMatch& match, const TMatchPlanChoice& choice, TDateTime now) {
    // A match in play goes with its field, as in the match dialog: the old field lets it go.
    TCourt* holding = FieldHolding(match);
    const auto apply = [&] {
        match.SetNote(choice.Note);
        if (choice.NoteChanged)
            match.SetNoteTimeStamp(now);
        match.SetPlayTime(choice.Time);
        // The match is counted at its field's location, never at one it held before.
        SetPlannedCourt(match, choice.Court);
        if (!match.Court())
            match.SetLocation(choice.LocationFilter);
        match.SetStatus(0);
        match.CalculateMatchOrder();
        match.Save();
        if (TMatch* mirror = match.ReverseMatch()) {
            mirror->SetCourt(match.Court());
            mirror->SetLocation(match.Location());
            mirror->SetPlayTime(match.PlayTime());
            mirror->Save();
        }
        FollowOwnField(match, holding);
    };
    TFieldCommand::RunFor(match, choice.Court ? choice.Court->Match() : nullptr, apply);
}

}  // namespace orvane
