/*
 * Keeps the two ends of a match's placement in step: the court's Match pointer, which tells what
 * is being played, and the match's own Court and Location. The functions that change these links
 * save the records they touch, and they release the old holder before they judge whether a
 * displaced match has lost its start. TFieldCommand wraps such changes: it records the fields when
 * built and the matches when guarded, then runs the work in a transaction and restores both in
 * memory on failure.
 */
#include "model/venues/field_moves.h"

#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"

#include <algorithm>

namespace orvane {

// Searches the courts and ignores the match's own Court, which may name a field that does not hold
// it. A match without a tournament is held by none.
TCourt* FieldHolding(const TMatch& match) {
    if (TTournament* t = match.Tournament())
        for (TCourt* c : t->Courts())
            if (c->Match() == &match)
                return c;
    return nullptr;
}

void ForgetStartOffField(TMatch* match) {
    if (!match)
        return;
    // Each row is tested by itself, so one row of a pairing can keep its start while the other
    // loses it.
    for (TMatch* row : {match, match->ReverseMatch()})
        if (row && !row->Completed() && !row->StartTime().IsZero() && !FieldHolding(*row)) {
            row->SetStartTime(TDateTime());
            row->Save();
        }
}

TFieldChange FieldChangeFor(const TMatch& match, const TCourt* newField, bool hasResult) {
    const TCourt* holding = FieldHolding(match);
    if (!holding || holding == newField)
        return TFieldChange::Stays;
    // With a result even an empty new field gives Moves; without one the same choice gives
    // NeedsField.
    if (hasResult)
        return TFieldChange::Moves;
    if (!newField)
        return TFieldChange::NeedsField;
    return newField->Match() && newField->Match() != &match ? TFieldChange::MovesOntoBusyField : TFieldChange::Moves;
}

QString BusyFieldQuestion() {
    return QStringLiteral("This field already has a match. Are you sure you want to continue?");
}

QString FieldNeededMessage(const TCourt& holding) {
    return QStringLiteral("This match is being played on %1.\r\nChoose the field it moves to, or free %1 first.")
        .arg(holding.Name());
}

void SetOwnField(TMatch& match, TCourt* field) {
    for (TMatch* row : {&match, match.ReverseMatch()}) {
        if (!row)
            continue;
        // A null field clears the court but leaves the location as it was.
        row->SetCourt(field);
        // The match is counted at its field's location, never at one it held before.
        if (field && row->Location() && row->Location() != field->Location())
            row->SetLocation(field->Location());
        row->Save();
    }
}

void TakeMatchOffFields(TMatch& match) {
    if (TTournament* t = match.Tournament())
        for (TCourt* c : t->Courts())
            if (c->Match() == &match) {
                c->SetMatch(nullptr);
                c->Save();
            }
}

void PutMatchOnField(TMatch& match, TCourt& field, TDateTime now) {
    // A match that goes onto a field from none starts now; one that moves between fields, or goes onto
    // its own field again, keeps the start it had.
    const bool inPlay = FieldHolding(match) != nullptr;
    // inPlay is read before this call, since afterwards no field holds the match and every move
    // would count as a fresh start.
    TakeMatchOffFields(match);
    TMatch* other = field.Match();
    field.SetMatch(&match);
    field.Save();
    // Comes after the field has taken the new match; earlier, the field would still hold the other
    // one and its start would stay.
    if (other && other != &match)
        ForgetStartOffField(other);
    if (!inPlay || match.StartTime().IsZero())
        match.SetStartTime(now);
    // Saves the match, so the start set above is written with it.
    SetOwnField(match, &field);
}

void FreeField(TCourt& field) {
    TMatch* freed = field.Match();
    field.SetMatch(nullptr);
    field.Save();
    ForgetStartOffField(freed);
}

void FollowOwnField(TMatch& match, TCourt* holding) {
    // A match that no field held is not put on one merely because its own field changed.
    if (!holding || holding == match.Court())
        return;
    holding->SetMatch(nullptr);
    holding->Save();
    TCourt* field = match.Court();
    if (!field || match.Winner() != 0)
        return;
    TMatch* other = field->Match();
    field->SetMatch(&match);
    field->Save();
    if (other && other != &match)
        ForgetStartOffField(other);
}

// --- TFieldCommand

TFieldCommand::TFieldCommand(TTournament& tournament) : FTournament(tournament) {
    // The snapshot is taken here, so the command must be built before anything is moved.
    for (TCourt* c : tournament.Courts())
        FFields.push_back({c, c->Match()});
}

void TFieldCommand::Guard(TMatch* match) {
    if (!match)
        return;
    // The first state kept for a row wins; guarding it again after a change does not overwrite it.
    for (TMatch* row : {match, match->ReverseMatch()})
        if (row && std::none_of(FMatches.begin(), FMatches.end(), [row](const TMatchState& s) { return s.Match == row; }))
            FMatches.push_back({row, row->Court(), row->Location(), row->StartTime(), row->EndTime()});
}

void TFieldCommand::RunFor(TMatch& match, TMatch* losing, const std::function<void()>& work) {
    TTournament* t = match.Tournament();
    if (!t) {
        work();
        return;
    }
    TFieldCommand command(*t);
    command.Guard(&match);
    command.Guard(losing);
    command.Run(work);
}

void TFieldCommand::Begin() {
    TOrvaneTransaction& batch = FTournament.Transaction();
    // Read before the transaction is opened, because afterwards the answer would be yes in either
    // case.
    FOutermost = !batch.InTransaction();
    batch.BeginTransaction();
}

void TFieldCommand::Commit() { FTournament.Transaction().Commit(); }

void TFieldCommand::Fail(bool committed) {
    for (const TFieldState& s : FFields)
        s.Court->SetMatch(s.Match);
    for (const TMatchState& s : FMatches) {
        s.Match->SetCourt(s.Court);
        s.Match->SetLocation(s.Location);
        s.Match->SetStartTime(s.StartTime);
        s.Match->SetEndTime(s.EndTime);
    }
    TOrvaneTransaction& batch = FTournament.Transaction();
    if (FOutermost) {
        // Nothing of the command stays queued for a later commit to write half of it.
        batch.ClearLists();
    } else {
        // Inside an outer transaction the lists may also hold that one's records, so they are not
        // emptied as a whole.
        for (const TMatchState& s : FMatches)
            batch.MatchListSave.Remove(s.Match);
    }
    // After failed work the transaction from Begin is still open and needs its closing commit.
    if (!committed) {
        try {
            batch.Commit();
        } catch (...) {  // the command's own failure is the one told
        }
    }
}

}  // namespace orvane
