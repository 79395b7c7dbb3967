// The match dialog's rules apart from its window: what it shows of a match (with the sides of a
// reversed home/away match turned round), the score status and court lists, the officials moved in and
// out of the match, and the store of the edited values into the match in one save batch.
#pragma once

#include "base/date_time.h"
#include "base/score.h"
#include "model/core/record_kinds.h"
#include "model/sport/score_rules.h"
#include "model/sport/set_format.h"
#include "model/venues/field_moves.h"

#include <QString>

#include <vector>

namespace orvane::editors {

// An item of the status list: its text and the score status code it carries.
struct TScoreStatusItem {
    QString Text;
    int Code = 0;
    bool operator==(const TScoreStatusItem&) const = default;
};

// The status list: (empty), "w.o.", "Ret.", "Dis." and, for soccer, "Penalties" and "Extra Time". A
// current status that the list does not hold is added at the end, so that it is shown and kept.
std::vector<TScoreStatusItem> ScoreStatusItems(int sport, int currentStatus);

// An item of the court list: "<None>" first (no court, no picture), then every court of the
// tournament; picture 43 for a court busy at the match's play time, 42 otherwise.
struct TCourtItem {
    QString Caption;
    int Picture = -1;
    TCourt* Court = nullptr;
};
std::vector<TCourtItem> CourtItems(TTournament& tournament, const TMatch& match);

// Whether "Forward Loser" is offered: the losers of the match go on to another position and the
// status is a special result other than penalties and extra time.
bool ForwardLoserVisible(const TMatch& match, int statusCode);

// What the dialog shows and edits. Side 1 is the side shown on top: the match's side 2 when the match
// is reversed.
struct TMatchPropertiesValues {
    bool Reversed = false;
    QString Team1Name, Team2Name;        // with the seed: the score control and the penalty page
    QString Team1Caption, Team2Caption;  // without the seed: the winner buttons
    QString DrawName, RoundName, MatchNr;
    bool RoundRobin = false;  // a tie can be chosen
    TSetFormat Format;
    TScoreContext Context;
    bool Show0_0 = false;
    TScore Score;  // every set of the format, sides 1 and 2; tie-breaks are not shown
    int Winner = 0;
    int ScoreStatus = 0;
    bool ForwardLoser = false;
    TCourt* Court = nullptr;
    int Penalty1 = 0, Penalty2 = 0;
    bool Highlight = false;
    QString Note;
    bool NoteChanged = false;
    TDateTime NoteTimeStamp;
};

TMatchPropertiesValues MatchPropertiesFrom(TMatch& match);

// The winner the score gives while no status is chosen: by the tournament's default number of sets.
// A level score gives a tie (3) in a round robin only; elsewhere no winner (0), for the user to choose.
int WinnerFollowingScore(const TMatchPropertiesValues& values);
// A level score without a special status in a draw that is no round robin, with no winner chosen (or
// a tie, which such a draw cannot store): the dialog asks for the winner with LevelScoreMessage and
// stores nothing.
bool LevelScoreNeedsWinner(const TMatchPropertiesValues& values);
QString LevelScoreMessage();

// The officials of a match while the dialog edits them: the assigned and the available, and the ones
// moved since the last store.
class TMatchOfficialsEdit {
public:
    explicit TMatchOfficialsEdit(TMatch& match);

    const std::vector<TOfficial*>& Assigned() const { return FAssigned; }
    const std::vector<TOfficial*>& Available() const { return FAvailable; }
    const std::vector<TOfficial*>& AddedOfficials() const { return FAdded; }
    const std::vector<TOfficial*>& DeletedOfficials() const { return FDeleted; }

    // The other matches of the official at exactly the match's play time; none without a play time.
    std::vector<TMatch*> SameTimeMatches(TOfficial* official) const;
    void Add(TOfficial* official);
    void Remove(TOfficial* official);
    // Deletes the assignments of the removed officials and saves new ones for the added, then
    // forgets both lists.
    void Store();

private:
    TMatch& FMatch;
    std::vector<TOfficial*> FAssigned, FAvailable, FAdded, FDeleted;
};

// One row of "Matches Of Selected Official:": the match's play time, or "Not Scheduled".
QString OfficialMatchText(const TMatch& match);
// The matches of an official's assignments (assignments without a match left out).
std::vector<TMatch*> OfficialMatches(TOfficial& official);

// A match on a field goes with its field when the dialog changes it, as Match to Court moves a match
// between fields (see TFieldChange): what the change needs first.
TFieldChange FieldChangeOf(const TMatch& match, const TMatchPropertiesValues& values);

// Stores the values into the match (court, status, winner, score, penalty points, note), carries the
// result forward through the draw, stores the official changes, and lets the fields follow the match's
// field (a match with a result leaves its field; a match without one that no field holds is upcoming
// again), all in one save batch: a failing write leaves the fields and the match's field and times as
// they were. now is the note's new time stamp when the note was edited, and the match's end when this
// is its first result. The caller has asked what FieldChangeOf asks for.
void ApplyMatchProperties(TMatch& match, const TMatchPropertiesValues& values, TMatchOfficialsEdit& officials,
                          TDateTime now);

}  // namespace orvane::editors
