/*
 * Tells which matches are being played right now and puts into words what that does to planning. A
 * TMatchesInPlay notes the fields' matches once, when it is built, and answers from that note, so
 * it has to be built anew after a match goes on or off a field. TPlayHolds gathers the causes
 * match by match and turns them into message lines at the end.
 */
#include "planning/match_in_play.h"

#include "model/draws/match.h"
#include "model/draws/sub_match.h"
#include "model/venues/court.h"


namespace orvane {

TMatchesInPlay::TMatchesInPlay(TTournament& tournament) {
    for (TCourt* court : tournament.Courts()) {
        if (court->Match())
            FOnField.insert(court->Match());
        // A field may hold a sub match instead; the match it belongs to then counts as on the
        // field.
        if (court->SubMatch() && court->SubMatch()->Match())
            FOnField.insert(court->SubMatch()->Match());
    }
}

// The start time and the result are read live, the field from the note; a completed match is out
// even if a field still showed it.
bool TMatchesInPlay::Holds(const TMatch* match) const {
    return match && !match->Completed() && (!match->StartTime().IsZero() || FOnField.count(match) != 0);
}

bool TMatchesInPlay::Contains(const TMatch* match) const {
    if (!match)
        return false;
    // Either row of a pairing may be the one on the field, so both are asked.
    const TMatch* mirror = match->ReverseMatch();
    return Holds(match) || (mirror && mirror != match && Holds(mirror));
}

QString MatchesInPlayMessage(int count) {
    if (count == 1)
        return QStringLiteral("1 match in play stays where it is.");
    return count > 0 ? QStringLiteral("%1 matches in play stay where they are.").arg(count) : QString();
}

void TPlayHolds::Add(const TPlayHold& hold) {
    if (hold.Kind == TPlayHold::TKind::None)
        return;
    TCause& cause = hold.Kind == TPlayHold::TKind::Team ? FTeams : FFields;
    ++cause.Count;
    // One unnamed hold spoils the naming for the whole cause: after team A, team A and an unnamed
    // one, Count is 3 and Lines uses the general wording.
    if (hold.Name.isEmpty())
        cause.Unnamed = true;
    else if (!cause.Names.contains(hold.Name))
        cause.Names << hold.Name;
}

QStringList TPlayHolds::Lines() const {
    QStringList lines;
    const auto who = [](int count) {
        return count == 1 ? QStringLiteral("1 of them waits for") : QStringLiteral("%1 of them wait for").arg(count);
    };
    const auto named = [](const TCause& c) { return !c.Unnamed && c.Names.size() == 1; };
    if (FTeams.Count > 0)
        lines << who(FTeams.Count) + QLatin1Char(' ') +
                     (named(FTeams) ? QStringLiteral("%1, whose match in play with its rest lasts until after the day's last slot.")
                                          .arg(FTeams.Names.front())
                                    : QStringLiteral("teams whose matches in play with their rest last until after the day's last slot."));
    if (FFields.Count > 0)
        lines << who(FFields.Count) + QLatin1Char(' ') +
                     (named(FFields) ? QStringLiteral("field %1, which holds a match in play until after the day's last slot.")
                                           .arg(FFields.Names.front())
                                     : QStringLiteral("fields that hold matches in play until after the day's last slot."));
    return lines;
}

void SetPlannedCourt(TMatch& match, TCourt* court) {
    match.SetCourt(court);
    // A match without a location is not given one here.
    if (court && match.Location() && match.Location() != court->Location())
        match.SetLocation(court->Location());
}

bool CourtStillFits(TCourt* court, const TMatch& match, TDateTime time, const TLocation* location) {
    if (!court || (location && court->Location() != location) || !court->Available(time))
        return false;
    TTournament* t = court->Tournament();
    // A court without a tournament falls back on the computer's clock.
    return !court->TakenAt(time, &match, t ? t->Now() : TDateTime::FromQDateTime(QDateTime::currentDateTime()));
}

}  // namespace orvane
