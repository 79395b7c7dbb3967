/*
 * Loads a match into the values its dialog edits and stores them again together with its officials
 * and its place on the courts. When home and away are reversed, the scores, winner and penalty
 * points are swapped on loading and swapped back on storing, so that in between they follow the
 * sides as shown. Changes to the officials are collected in TMatchOfficialsEdit and reach the
 * records only through its Store. ApplyMatchProperties puts all the writing into one callback,
 * which it hands to TFieldCommand.
 */
#include "editors/match/match_properties.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/match_score.h"
#include "model/reference/date_display.h"
#include "model/sport/scoring_format.h"

#include <algorithm>

namespace orvane::editors {

std::vector<TScoreStatusItem> ScoreStatusItems(int sport, int currentStatus) {
    std::vector<TScoreStatusItem> Items{{QString(), 0}, {"w.o.", 1}, {"Ret.", 2}, {"Dis.", 3}};
    if (sport == spSoccer) {
        Items.push_back({"Penalties", 5});
        Items.push_back({"Extra Time", 14});
    }
    const bool Listed =
        std::any_of(Items.begin(), Items.end(), [&](const TScoreStatusItem& i) { return i.Code == currentStatus; });
    // A status the sport does not offer, such as 5 on a match that is not soccer, is added so that
    // the dialog can show and keep it. A code without a word shows as its number.
    if (!Listed) {
        const QString Word = ScoreStatusWord(currentStatus);
        Items.push_back({Word.isEmpty() ? QString::number(currentStatus) : Word, currentStatus});
    }
    return Items;
}

std::vector<TCourtItem> CourtItems(TTournament& tournament, const TMatch& match) {
    std::vector<TCourtItem> Items{{"<None>", -1, nullptr}};
    for (TCourt* c : tournament.Courts()) {
        QString Caption = c->Name();
        if (c->Location())
            Caption += " - " + c->Location()->Name();
        // The number beside the caption tells a court that is busy at this match's play time (43)
        // from one that is not (42); the item for no court carries -1.
        Items.push_back({Caption, c->Busy(match.PlayTime()) ? 43 : 42, c});
    }
    return Items;
}

bool ForwardLoserVisible(const TMatch& match, int statusCode) {
    // The first source match must have somewhere to send its loser. Codes 5 and 14 are "Penalties"
    // and "Extra Time" in ScoreStatusItems, so they are excluded along with 0, while "w.o.",
    // "Ret." and "Dis." pass.
    return match.Source1() && match.Source1()->LoserTo() && statusCode > 0 && statusCode != 5 && statusCode != 14;
}

namespace {

// Winner codes seen from the other side: 1 and 2 change places, none and a tie stay.
int Crosswise(int winner) { return winner == 1 ? 2 : winner == 2 ? 1 : winner; }

}  // namespace

TMatchPropertiesValues MatchPropertiesFrom(TMatch& match) {
    TMatchPropertiesValues v;
    // The orientation is kept in the values, and the store uses this copy, so loading and storing
    // swap in the same way.
    v.Reversed = match.ReverseHomeAway();
    v.Team1Name = match.Team1(false, false, true);
    v.Team2Name = match.Team2(false, false, true);
    v.Team1Caption = match.Team1(false, false, false);
    v.Team2Caption = match.Team2(false, false, false);
    if (TDraw* d = match.Draw()) {
        v.DrawName = d->DrawName();
        v.RoundRobin = d->IsRoundRobin();
    }
    v.RoundName = match.RoundName();
    v.MatchNr = match.MatchNrStr();
    if (TTournament* t = match.Tournament()) {
        v.Context = ScoreContextOf(*t);
        v.Show0_0 = t->Settings.Show0_0;
    }
    // The context has to be filled before this step, because a match without a scoring format
    // takes its number of sets from it.
    if (const TScoringFormat* f = match.GetMatchScoringFormat())
        v.Format = f->SetFormat();
    else
        v.Format = {v.Context.NumSets, 0, 0, 0};
    // Every set the match can hold is loaded, so that sets 6 and 7 of a long format are kept.
    for (int s = 1; s <= TScore::kSets; ++s) {
        // In a reversed match a stored 21-15 is loaded as 15-21.
        v.Score(s, 1) = match.GetScores(s, v.Reversed ? 2 : 1);
        v.Score(s, 2) = match.GetScores(s, v.Reversed ? 1 : 2);
    }
    v.Winner = v.Reversed ? Crosswise(match.Winner()) : match.Winner();
    v.Penalty1 = v.Reversed ? match.Team2PenaltyPoints() : match.Team1PenaltyPoints();
    v.Penalty2 = v.Reversed ? match.Team1PenaltyPoints() : match.Team2PenaltyPoints();
    v.ScoreStatus = match.ScoreStatus();
    v.ForwardLoser = match.ForwardLoser();
    v.Court = match.Court();
    v.Highlight = match.Highlight() != 0;
    v.Note = match.Note();
    v.NoteTimeStamp = match.NoteTimeStamp();
    return v;
}

int WinnerFollowingScore(const TMatchPropertiesValues& values) {
    const int winner = WinnerFromScore(values.Context, values.Score, nullptr);
    // Only a round robin knows a tie; elsewhere a level score leaves the winner to the user.
    return winner == 3 && !values.RoundRobin ? 0 : winner;
}

QString LevelScoreMessage() {
    return QStringLiteral("The score is level, but a match of this draw needs a winner.\r\n"
                          "Choose the winner, or correct the score.");
}

bool LevelScoreNeedsWinner(const TMatchPropertiesValues& values) {
    // A round robin may end in a tie, a score status explains a result by itself, and a winner of
    // 1 or 2 has already been chosen; none of these needs the question.
    if (values.RoundRobin || values.ScoreStatus != 0 || (values.Winner != 0 && values.Winner != 3))
        return false;
    // A score without a point in any set counts as not played, so an empty score never asks for a
    // winner.
    bool played = false;
    for (int s = 1; s <= TScore::kSets; ++s)
        played = played || values.Score(s, 1) > 0 || values.Score(s, 2) > 0;
    return played && WinnerFromScore(values.Context, values.Score, nullptr) == 3;
}

TMatchOfficialsEdit::TMatchOfficialsEdit(TMatch& match) : FMatch(match) {
    // An official recorded twice on the match is listed once, and a record without an official is
    // skipped. Everyone else in the tournament becomes available, so the two lists share nobody.
    for (TMatchOfficial* mo : match.MatchOfficials())
        if (mo->Official() && std::find(FAssigned.begin(), FAssigned.end(), mo->Official()) == FAssigned.end())
            FAssigned.push_back(mo->Official());
    if (TTournament* t = match.Tournament())
        for (TOfficial* o : t->Officials())
            if (std::find(FAssigned.begin(), FAssigned.end(), o) == FAssigned.end())
                FAvailable.push_back(o);
}

namespace {

template <class T> bool Take(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

}  // namespace

std::vector<TMatch*> TMatchOfficialsEdit::SameTimeMatches(TOfficial* official) const {
    std::vector<TMatch*> Matches;
    // A play time of 0 means not scheduled. Without this test all the official's other unscheduled
    // matches would count as being at the same time.
    if (FMatch.PlayTime().Value == 0)
        return Matches;
    for (TMatchOfficial* mo : official->MatchOfficials())
        if (mo->Match() && mo->Match() != &FMatch && mo->Match()->PlayTime() == FMatch.PlayTime())
            Matches.push_back(mo->Match());
    return Matches;
}

void TMatchOfficialsEdit::Add(TOfficial* official) {
    if (!Take(FAvailable, official))
        return;
    if (std::find(FAssigned.begin(), FAssigned.end(), official) == FAssigned.end())
        FAssigned.push_back(official);
    // FAdded and FDeleted hold only the net change. An official removed and then added again just
    // leaves FDeleted, so Store does not touch the existing record.
    if (!Take(FDeleted, official))
        FAdded.push_back(official);
}

void TMatchOfficialsEdit::Remove(TOfficial* official) {
    if (!Take(FAssigned, official))
        return;
    FAvailable.push_back(official);
    // The reverse case: an official added in this dialog and removed again leaves FAdded, and no
    // record is ever made.
    if (!Take(FAdded, official))
        FDeleted.push_back(official);
}

void TMatchOfficialsEdit::Store() {
    for (TOfficial* o : FDeleted)
        for (TMatchOfficial* mo : FMatch.MatchOfficials())
            if (mo->Official() == o) {
                mo->Delete();
                // The walk ends with the deletion, so it does not go on over a list the deletion
                // may have changed.
                break;
            }
    // Both change lists are emptied once handled, so a second Store neither deletes nor adds the
    // same officials again.
    FDeleted.clear();
    if (TTournament* t = FMatch.Tournament())
        for (TOfficial* o : FAdded) {
            TMatchOfficial* mo = t->MatchOfficials().Add();
            mo->SetMatch(&FMatch);
            mo->SetOfficial(o);
            mo->Save();
        }
    FAdded.clear();
}

QString OfficialMatchText(const TMatch& match) {
    if (match.PlayTime().Value == 0)
        return "Not Scheduled";
    return DateDisplayText(match.PlayTime()) + " " + TimeDisplayText(match.PlayTime());
}

std::vector<TMatch*> OfficialMatches(TOfficial& official) {
    std::vector<TMatch*> Matches;
    for (TMatchOfficial* mo : official.MatchOfficials())
        if (mo->Match())
            Matches.push_back(mo->Match());
    return Matches;
}

namespace {

// The winner as it is stored: a tie outside a round robin would empty the next round's position.
int StoredWinner(const TMatchPropertiesValues& v) { return v.Winner == 3 && !v.RoundRobin ? 0 : v.Winner; }

}  // namespace

TFieldChange FieldChangeOf(const TMatch& match, const TMatchPropertiesValues& values) {
    // The winner is taken as it will be stored, so a tie outside a round robin counts here as no
    // result.
    return FieldChangeFor(match, values.Court, StoredWinner(values) != 0);
}

void ApplyMatchProperties(TMatch& match, const TMatchPropertiesValues& v, TMatchOfficialsEdit& officials,
                          TDateTime now) {
    // The court holding the match is noted before anything is written, because the store changes
    // the match's own court and FollowOwnField later needs the earlier holder.
    TCourt* holding = FieldHolding(match);
    auto Store = [&] {
        match.SetCourt(v.Court);
        match.SetScoreStatus(v.ScoreStatus);
        match.SetForwardLoser(v.ForwardLoser);
        match.SetWinner(0);
        const int winner = StoredWinner(v);
        match.SetWinner(v.Reversed ? Crosswise(winner) : winner);
        for (int s = 1; s <= TScore::kSets; ++s) {
            // The swap made on loading is undone: 15-21 shown in a reversed match goes back as
            // 21-15.
            match.SetScores(s, v.Reversed ? 2 : 1, v.Score(s, 1));
            match.SetScores(s, v.Reversed ? 1 : 2, v.Score(s, 2));
        }
        match.SetTeam1PenaltyPoints(v.Reversed ? v.Penalty2 : v.Penalty1);
        match.SetTeam2PenaltyPoints(v.Reversed ? v.Penalty1 : v.Penalty2);
        match.SetHighlight(v.Highlight ? 1 : 0);
        match.SetNote(v.Note);
        // Storing other changes leaves the note's time stamp alone.
        if (v.NoteChanged)
            match.SetNoteTimeStamp(now);
        // A match ends when its result is first stored (a later correction keeps that end); taking
        // the result back forgets it.
        if (!match.Completed())
            match.SetEndTime(TDateTime());
        else if (match.EndTime().IsZero())
            match.SetEndTime(now);
        match.ProcessWinner();
        officials.Store();
        // Once the match is stored, the fields follow it: no field holds a match whose field is another,
        // and a match with a result is on none. The start stays, as when Match to Court moves a match
        // between fields; a match without a result on no field (a result taken back) is upcoming again.
        FollowOwnField(match, holding);
        if (match.Winner() != 0)
            TakeMatchOffFields(match);
        ForgetStartOffField(&match);
    };
    // Store has written nothing up to this point; it is handed over to be run. The second argument
    // is the other match now on the chosen court, and is null when no court is chosen, the court
    // is empty or it already holds this match.
    TFieldCommand::RunFor(match, v.Court && v.Court->Match() != &match ? v.Court->Match() : nullptr, Store);
}

}  // namespace orvane::editors
