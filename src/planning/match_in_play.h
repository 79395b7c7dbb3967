// Matches in play and the field a planned match keeps. A match in play (on a field, or started, and
// without a result) is where the organiser's desk put it: every automatic planning command leaves its
// time, field and location as they are, and its field stays taken while it is on it. A planned match's
// field always lies at the match's location.
#pragma once

#include "model/core/tournament.h"

#include <QStringList>
#include <unordered_set>

namespace orvane {

class TMatchesInPlay {
public:
    // The matches the tournament's fields hold now.
    explicit TMatchesInPlay(TTournament& tournament);
    // The match, or its mirror game, is on a field or started, and has no result.
    bool Contains(const TMatch* match) const;

private:
    bool Holds(const TMatch* match) const;
    std::unordered_set<const TMatch*> FOnField;
};

// The line a planning command adds on the matches in play it left where they are; empty for none.
QString MatchesInPlayMessage(int count);

// Why a planning command found no slot for a match: a match in play holds it back at every slot it
// could still take, through a team of it (on that match until its expected end, then resting) or
// through the field it may use (held until that match's expected end). Name is the team or field that
// holds the last of those slots, empty when more than one does.
struct TPlayHold {
    enum class TKind { None, Team, Field };
    TKind Kind = TKind::None;
    QString Name;
};

// The matches a planning command could not place because matches in play hold them back, counted by
// cause, and the lines its message gives them.
class TPlayHolds {
public:
    void Clear() { *this = TPlayHolds(); }
    // Counts the match held back; a hold of none counts nothing.
    void Add(const TPlayHold& hold);
    int Count() const { return FTeams.Count + FFields.Count; }
    // One line for the matches held back by teams, one for those held back by fields (none for a cause
    // without matches); each names the team or field when one alone holds them all.
    QStringList Lines() const;

private:
    struct TCause {
        int Count = 0;
        QStringList Names;
        bool Unnamed = false;
    };
    TCause FTeams, FFields;
};

// Puts the match on the court (none: off its court); a location of the match other than the court's
// becomes the court's, so that the match is counted where it plays.
void SetPlannedCourt(TMatch& match, TCourt* court);

// Whether the match may keep the court when planning gives it the time and the location without
// assigning a field: the court lies at the location (any, when none is given), is available then and
// has no other match than the match and its mirror game starting then.
bool CourtStillFits(TCourt* court, const TMatch& match, TDateTime time, const TLocation* location);

}  // namespace orvane
