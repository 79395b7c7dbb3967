// Planning one match: the lines that tell why the chosen slot is or is not fit (courts free, the
// chosen location and court, each player's rest, limits and other matches at that time), and putting
// the chosen day, time, court or location and note on the match and its mirror game.
#pragma once

#include "base/date_time.h"
#include "model/core/tournament.h"

#include <QString>
#include <vector>

namespace orvane {

class TPlanEngine;

struct TPlanInfoLine {
    QString Text;
    int Image = -1;
    bool Marked = false;  // drawn in red: the slot does not fit
    TPlayer* Player = nullptr;
};

// The lines for the slot of the day (none without a slot); the engine is set up for the match.
std::vector<TPlanInfoLine> PlanInfoLines(TPlanEngine& engine, TTournamentDay* day, TTournamentTime* slot,
                                         TLocation* locationFilter, TCourt* courtFilter, int restTime);

struct TMatchPlanChoice {
    TDateTime Time;                    // a date alone for a day without a slot
    TCourt* Court = nullptr;
    TLocation* LocationFilter = nullptr;  // the match's location when it gets no court
    QString Note;
    bool NoteChanged = false;
};

// Why the engine does not allow its selection for the match, as the tip of Plan Match's disabled OK
// tells it: "This time cannot be planned for this match." and, a line each, the reasons the engine has for it (the bound it
// breaks, the teams or the event not available, the teams and fields a match in play holds, and the
// marked lines of the slot: fields, rest, limits, other matches). Empty when the selection is valid.
QString InvalidSlotMessage(TPlanEngine& engine, const std::vector<TPlanInfoLine>& lines);

// The refusal when the chosen field already has another match (finished or not) starting at the time,
// else empty; the match's own mirror game does not count.
QString FieldTakenMessage(const TMatch& match, const TCourt* court, TDateTime time);

// The warning when the match is planned while matches that feed it have no time yet, naming their
// rounds ("Mixed A Round 3, Mixed B Round 3"), else empty. Planning by hand may still place it.
QString UntimedFeedersWarning(const TMatch& match);

// The OK of the plan-a-match dialog: note (time-stamped when edited), time, court or location,
// status 0, order in the slot; the mirror game gets the same court, location and time. A match in play
// goes with its field (FollowOwnField: the caller has asked what FieldChangeFor asks for). All in one
// save batch: a failing write leaves the fields as they were.
void ApplyMatchPlan(TMatch& match, const TMatchPlanChoice& choice, TDateTime now);

}  // namespace orvane
