// Matches going onto their fields and off them as the day is played. A field holds at most one match,
// and the match it holds names that field, on both rows of a round-robin pairing; a match that leaves
// its field without a result was not played there and is upcoming again. A command that moves matches
// between fields writes everything it changes in one save batch (TFieldCommand), so that the file holds
// all of the command or none of it.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>

#include <functional>
#include <vector>

namespace orvane {

// The field that holds the match now; none when no field holds it.
TCourt* FieldHolding(const TMatch& match);

// A match without a result that no field holds has no start: the lists, the tournament TV and the
// planning commands read a start as "in play". Both rows of a pairing are cleared; a match with a
// result, or one a field holds, is left as it is. Saves what it clears.
void ForgetStartOffField(TMatch* match);

// What a new own field for a match means for the fields (the match dialog's field, Plan Match's cell):
enum class TFieldChange {
    Stays,               // no field holds the match, or the one that holds it is the new field
    Moves,               // the match leaves its field (for the new one, when it has no result)
    MovesOntoBusyField,  // the new field holds another match, which loses it: asked first
    NeedsField,          // no new field for a match on a field without a result: refused
};
TFieldChange FieldChangeFor(const TMatch& match, const TCourt* newField, bool hasResult);
QString BusyFieldQuestion();
QString FieldNeededMessage(const TCourt& holding);

// The match's own field is the field (both rows), its location the field's when it had one.
void SetOwnField(TMatch& match, TCourt* field);

// Match to Court: the field holds the match (taken off any other field; the match the field held is
// upcoming again), both rows name the field, and a match that comes onto a field from none starts now.
void PutMatchOnField(TMatch& match, TCourt& field, TDateTime now);
// Free Court: the field holds nothing; its match, without a result, is upcoming again.
void FreeField(TCourt& field);
// Every field that holds the match lets it go (a match that now has a result).
void TakeMatchOffFields(TMatch& match);
// Once the match's own field has changed (the match dialog, Plan Match): the field that held it lets it
// go, and the new field holds it when the match has no result (the match it takes the field from is
// upcoming again). holding is the field that held the match before the change.
void FollowOwnField(TMatch& match, TCourt* holding);

// One court command as one save batch (the file writes the fields saved in a batch with the batch):
// what the fields held, and the guarded matches (both rows) as they were, are put back in memory when
// the command or its write fails, and nothing of it stays queued, so that the file holds all of the
// command or none of it and the same command can run again.
class TFieldCommand {
public:
    explicit TFieldCommand(TTournament& tournament);
    TFieldCommand(const TFieldCommand&) = delete;
    TFieldCommand& operator=(const TFieldCommand&) = delete;

    // Keeps the match's and its mirror's own field, location, start and end (once a match).
    void Guard(TMatch* match);

    template <class Work> void Run(Work&& work) {
        Begin();
        try {
            work();
        } catch (...) {
            Fail(false);
            throw;
        }
        try {
            Commit();
        } catch (...) {
            Fail(true);
            throw;
        }
    }

    // The work as one field command of the match's tournament (the match and the one losing its field
    // guarded); a match of no tournament has no file and no fields to keep: the work alone.
    static void RunFor(TMatch& match, TMatch* losing, const std::function<void()>& work);

private:
    void Begin();
    void Commit();
    // Puts back what was kept; committed: the batch was closed by its failing commit.
    void Fail(bool committed);

    struct TFieldState {
        TCourt* Court;
        TMatch* Match;
    };
    struct TMatchState {
        TMatch* Match;
        TCourt* Court;
        TLocation* Location;
        TDateTime StartTime, EndTime;
    };
    TTournament& FTournament;
    std::vector<TFieldState> FFields;
    std::vector<TMatchState> FMatches;
    bool FOutermost = false;
};

}  // namespace orvane
