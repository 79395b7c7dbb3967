/*
 * Explains in words how a slot suits a match, and writes a chosen plan to the match. PlanInfoLines
 * turns the engine's state into lines for the fields and for each player; InvalidSlotMessage takes
 * those lines back and merges the marked ones into the reasons for a refusal. Both must therefore
 * be asked about the same slot, as the second reads it from the engine's Selection. ApplyMatchPlan
 * does not consult the engine, so it stores the choice as given.
 */
#include "planning/plan_match.h"

#include "model/reference/date_display.h"
#include "planning/match_in_play.h"
#include "planning/plan_engine.h"
#include "model/venues/field_moves.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr int kCourtImage = 42;
constexpr int kLocationImage = 49;
constexpr int kPlayerImage = 68;

// A match of the player's entries that counts against the match being planned: of another event or
// stage always, of the same one only when it lies before or after it.
bool Counts(TPlanEngine& engine, TMatch* planned, TMatch* other, bool sameEventToo) {
    // The planned match never counts against itself. When either match has no draw there is no
    // stage or event to compare, and the other match counts.
    if (other == planned || !other->Draw() || !planned->Draw())
        return other != planned;
    const bool sameStage = other->Draw()->Stage() == planned->Draw()->Stage();
    const bool sameEvent = other->Draw()->Event() == planned->Draw()->Event();
    // With sameEventToo, a match of the same stage but another event counts outright. Without it,
    // sharing the stage is enough to make the match count only when the engine lists it as before
    // or after.
    if (sameStage && (!sameEventToo || sameEvent))
        return engine.BeforeAfterMatches().Contains(other);
    return true;
}

// What a match in play holding the match back at the slot means, in the organiser's words.
QString PlayHoldText(const TPlanEngine::TPlayHoldAt& h) {
    // Resting is tested first because the plain Team test below would catch those holds as well. A
    // hold without a team must carry a field, since the last text reads its name.
    if (h.Team && h.Resting)
        return QStringLiteral("%1 rests after its match in play until %2.").arg(h.Team->FormatName(), HourMinuteText(h.Until));
    if (h.Team)
        return QStringLiteral("%1 is still playing a match expected to end at %2.").arg(h.Team->FormatName(), HourMinuteText(h.Until));
    return QStringLiteral("Field %1 holds a match in play expected to end at %2.").arg(h.Field->Name(), HourMinuteText(h.Until));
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
    // The date comes from the day and the time from the slot, so a date part in the slot's own
    // time has no influence.
    const TDateTime at(day->Date().DatePart() + slot->Time().TimePart());
    // Finished matches hold their fields, and matches in play until their expected end, as the engine
    // counts them.
    const int free =
        slot->PlanCourtsFree() - (mode == 2 ? 0 : engine.FinishedOnPlanCourts(at) + engine.HeldInPlayOnPlanCourts(at));
    // With 6 fields free in the plan, 2 held by finished matches and 1 by a match in play, free is
    // 3. The subtraction has no floor at zero, which is why the tests below use free <= 0.
    const int available = slot->PlanCourtsAvailable();
    if (mode == 2)
        lines.push_back({QStringLiteral("Unlimited fields available"), kCourtImage, false});
    else
        lines.push_back({QStringLiteral("%1 of %2 fields available").arg(free).arg(available), kCourtImage, free <= 0});
    if (mode != 2 && locationFilter)
        lines.push_back({QStringLiteral("%1 of %2 fields available at %3").arg(free).arg(available).arg(locationFilter->Name()),
                         kLocationImage, free <= 0});
    const std::vector<TPlanEngine::TPlayHoldAt> holds =
        engine.PlayHoldsAt(t->TournamentDays().IndexOf(day), day->TournamentTimes().IndexOf(slot));
    if (courtFilter) {
        // Free fields elsewhere do not free the field a match in play holds.
        const bool heldInPlay =
            std::any_of(holds.begin(), holds.end(), [courtFilter](const TPlanEngine::TPlayHoldAt& h) { return h.Field == courtFilter; });
        const bool ok = free > 0 && available > 0 && !heldInPlay;
        lines.push_back({(ok ? QStringLiteral("field %1 is available") : QStringLiteral("field %1 is not available"))
                             .arg(courtFilter->Name()),
                         kCourtImage, !ok});
    }
    if (const QString feeders = UntimedFeedersWarning(*match); !feeders.isEmpty())
        lines.push_back({feeders, -1, true});
    // Times are fractions of a day, so 10:30 is 0.4375 and becomes minute 630. Rounding to whole
    // minutes removes floating-point noise, without which the equality test for a clash further
    // down could miss.
    const long long atMinutes = std::llround(at.Value * 1440.0);
    // Each player gets one line, and the checks run from weak to strong: rest, limits, a match at
    // the same time, a match in play. A later hit overwrites the text of an earlier one, so
    // changing the order changes which reason is shown. Marked is never taken back.
    for (TPlayer* p : engine.Players()) {
        TPlanInfoLine line{p->FormatName() + QStringLiteral(" available"), kPlayerImage, false, p};
        // A match can be reached through more than one entry of the player and is kept once;
        // matches without a time are left out.
        TMatchList scheduled;
        // The matches the engine holds the player to, finished ones included.
        for (TEntry* e : p->Entries())
            for (TMatch* m : engine.PlanningMatches(e))
                if (!m->PlayTime().IsZero() && !scheduled.Contains(m))
                    scheduled.Add(m);
        // The distance runs from start to start, in both directions, and must be below restTime.
        // With 60 minutes and a slot at 10:30, a match at 11:29 marks the player and one at 11:30
        // does not.
        for (TMatch* m : scheduled)
            if (Counts(engine, match, m, true) &&
                std::llabs(std::llround(m->PlayTime().Value * 1440.0) - atMinutes) < restTime) {
                line.Text = p->FormatName() + QStringLiteral(" Rest Time");
                line.Marked = true;
            }
        // A day limit hides the period limit, which is looked up only when no day hint exists.
        if (TPlanInfo* hint = engine.PlanInfoList.FindPlanInfo(p, day->Date(), piMaxMatchesPerDay)) {
            line.Text = hint->FComment;
            line.Marked = true;
        } else if (TPlanInfo* period = engine.PlanInfoList.FindPlanInfo(p, day->Date(), piMaxMatchesPerEventPeriod)) {
            line.Text = period->FComment;
            line.Marked = true;
        }
        for (TMatch* m : scheduled)
            if (Counts(engine, match, m, false) && std::llround(m->PlayTime().Value * 1440.0) == atMinutes) {
                // The engine may hold a player to a match whose four places do not name that
                // player; the question mark sets those matches apart.
                const bool known = m->Player1() == p || m->Player2() == p || m->Player3() == p || m->Player4() == p;
                TEvent* event = m->Draw() ? m->Draw()->Event() : nullptr;
                line.Text = QStringLiteral("%1 is playing a match (%2)").arg(p->FormatName(), event ? event->Name() : QString()) +
                            (known ? QString() : QStringLiteral("?"));
                line.Marked = true;
            }
        // Still on a match in play, or resting after it, as the engine holds the player.
        for (const TPlanEngine::TPlayHoldAt& h : holds)
            if (h.Team == p) {
                line.Text = PlayHoldText(h);
                line.Marked = true;
            }
        lines.push_back(line);
    }
    return lines;
}

QString InvalidSlotMessage(TPlanEngine& engine, const std::vector<TPlanInfoLine>& lines) {
    using R = TPlanEngine::TRefusal;
    const R refusal = engine.Refusal();
    if (refusal == R::None)
        return QString();
    QStringList reasons;
    // The same hold can arrive twice, directly from the engine and through a player's marked line.
    // Both texts come from PlayHoldText, so comparing them is enough to list it once.
    const auto add = [&reasons](const QString& reason) {
        if (!reason.isEmpty() && !reasons.contains(reason))
            reasons << reason;
    };
    switch (refusal) {
    case R::BeforeStart:
        add(QStringLiteral("It lies before the start of the draw (%1).").arg(DateDisplayText(engine.StartDate())));
        break;
    case R::AfterEnd:
        add(QStringLiteral("It lies after the end of the draw (%1).").arg(DateDisplayText(engine.EndDate())));
        break;
    case R::NotAfterMatchBefore:
        add(QStringLiteral("A match before it is planned at %1.").arg(DateTimeDisplayText(engine.MatchBefore())));
        break;
    case R::BeforeNotBefore:
        add(QStringLiteral("It lies before %1, the earliest time for this match.").arg(DateTimeDisplayText(engine.MatchNotBefore())));
        break;
    case R::OtherDay:
        add(QStringLiteral("Only %1 can be planned.").arg(DateDisplayText(engine.ForceTournamentDay()->Date())));
        break;
    case R::NotBeforeMatchAfter:
        add(QStringLiteral("A match after it is planned at %1.").arg(DateTimeDisplayText(engine.MatchAfter())));
        break;
    case R::RoundOrder:
        add(QStringLiteral("It breaks the order of the group's rounds."));
        break;
    case R::NoFreeField:
        add(QStringLiteral("No field is free at this time."));
        break;
    case R::Blocked: {
        // Y is the index of the day and X that of the slot. The availability tables are indexed by
        // day without a range check, with one bit per slot, so the selection must be a real one
        // here.
        const int day = engine.Selection.Y, slot = engine.Selection.X;
        const std::size_t d = static_cast<std::size_t>(day);
        if (IsAvailabilityBitSet(engine.PlayerAvailability[d], slot)) {
            for (TPlayer* p : engine.Players()) {
                // The engine's combined bits do not tell which player is away, so each player's
                // bits are gathered alone in a fresh list. AddPlayerAway has to fill it as far as
                // the selected day before it is read.
                std::vector<TAvailabilityBits> away;
                engine.AddPlayerAway(*p, away);
                if (IsAvailabilityBitSet(away[d], slot))
                    add(QStringLiteral("%1 is not available at this time.").arg(p->FormatName()));
            }
            // Nothing has been added before this point, so an empty list means that no single
            // player explains the bit, and the general sentence stands in.
            if (reasons.isEmpty())
                add(QStringLiteral("A team is not available at this time."));
        }
        if (IsAvailabilityBitSet(engine.EventAvailability[d], slot))
            add(QStringLiteral("The event is not played at this time."));
        for (const TPlanEngine::TPlayHoldAt& h : engine.PlayHoldsAt(day, slot))
            add(PlayHoldText(h));
        // The slot's own lines that tell it does not fit; a warning of feeding matches without a time
        // blocks nothing.
        const QString feeders = engine.Match() ? UntimedFeedersWarning(*engine.Match()) : QString();
        for (const TPlanInfoLine& line : lines)
            if (line.Marked && line.Text != feeders)
                add(line.Text);
        if (IsAvailabilityBitSet(engine.SinglesDoublesAvailability[d], slot))
            add(QStringLiteral("Its teams play singles before doubles at this time."));
        // This is the last resort: the bit is reported only when no more specific reason was
        // found.
        if (reasons.isEmpty() && IsAvailabilityBitSet(engine.MatchAvailability[d], slot))
            add(QStringLiteral("A match of its group, or one before or after it, is planned at this time."));
        break;
    }
    // NoDay adds no reason, which leaves the opening sentence alone.
    case R::NoDay:
    case R::None:
        break;
    }
    QString text = QStringLiteral("This time cannot be planned for this match.");
    for (const QString& reason : reasons)
        text += QLatin1Char('\n') + reason;
    return text;
}

QString UntimedFeedersWarning(const TMatch& match) {
    TMatchList feeders;
    UntimedFeeders(&match, feeders);
    QStringList rounds;
    for (const TMatch* m : feeders) {
        const QString round = (m->Draw() ? m->Draw()->Name() + QLatin1Char(' ') : QString()) + m->RoundName();
        // Several feeders of one round are named once: two in Mixed A Round 3 and one in Mixed B
        // Round 3 give two names.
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
    // The tournament's own clock decides what now is; the system clock serves only a match without
    // a tournament.
    if (!court->TakenAt(time, &match, t ? t->Now() : TDateTime::FromQDateTime(QDateTime::currentDateTime())))
        return QString();
    return QStringLiteral("Field %1 already has a match at %2.").arg(court->Name(), DateTimeDisplayText(time)) +
           QStringLiteral("\r\n") + QStringLiteral("Please choose another field or time.");
}

void ApplyMatchPlan(TMatch& match, const TMatchPlanChoice& choice, TDateTime now) {
    // A match in play goes with its field, as in the match dialog: the old field lets it go.
    TCourt* holding = FieldHolding(match);
    // The field held so far is read before this runs, because SetPlannedCourt changes it and
    // FollowOwnField needs the old one at the end. The captures are references, so the lambda must
    // have finished before ApplyMatchPlan returns.
    const auto apply = [&] {
        match.SetNote(choice.Note);
        if (choice.NoteChanged)
            match.SetNoteTimeStamp(now);
        match.SetPlayTime(choice.Time);
        // The match is counted at its field's location, never at one it held before.
        SetPlannedCourt(match, choice.Court);
        // The test looks at the match after its field was set, so the filter is used only when no
        // field came of it. A null filter then leaves the match without a location.
        if (!match.Court())
            match.SetLocation(choice.LocationFilter);
        match.SetStatus(0);
        match.CalculateMatchOrder();
        match.Save();
        // The mirror copies from the match and not from the choice, so it also gets a location
        // that came with the field. Note, status and order are not passed on.
        if (TMatch* mirror = match.ReverseMatch()) {
            mirror->SetCourt(match.Court());
            mirror->SetLocation(match.Location());
            mirror->SetPlayTime(match.PlayTime());
            mirror->Save();
        }
        FollowOwnField(match, holding);
    };
    // The match now on the chosen field is looked up before any change and handed over with the
    // planned one; without a field there is none.
    TFieldCommand::RunFor(match, choice.Court ? choice.Court->Match() : nullptr, apply);
}

}  // namespace orvane
