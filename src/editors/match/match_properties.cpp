#include "editors/match/match_properties.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/match_score.h"
#include "model/reference/date_display.h"
#include "model/sport/scoring_format.h"

#include <algorithm>

namespace orvane::editors {

std::vector<TScoreStatusItem> ScoreStatusItems(int Sport, int CurrentStatus) {
    std::vector<TScoreStatusItem> Items{{QString(), 0}, {"w.o.", 1}, {"Ret.", 2}, {"Dis.", 3}};
    if (Sport == spSoccer) {
        Items.push_back({"Penalties", 5});
        Items.push_back({"Extra Time", 14});
    }
    const bool Listed =
        std::any_of(Items.begin(), Items.end(), [&](const TScoreStatusItem& i) { return i.Code == CurrentStatus; });
    if (!Listed) {
        const QString Word = ScoreStatusWord(CurrentStatus);
        Items.push_back({Word.isEmpty() ? QString::number(CurrentStatus) : Word, CurrentStatus});
    }
    return Items;
}

std::vector<TCourtItem> CourtItems(TTournament& Tournament, const TMatch& Match) {
    std::vector<TCourtItem> Items{{"<None>", -1, nullptr}};
    for (TCourt* c : Tournament.Courts()) {
        QString Caption = c->Name();
        if (c->Location())
            Caption += " - " + c->Location()->Name();
        Items.push_back({Caption, c->Busy(Match.PlayTime()) ? 43 : 42, c});
    }
    return Items;
}

bool ForwardLoserVisible(const TMatch& Match, int StatusCode) {
    return Match.Source1() && Match.Source1()->LoserTo() && StatusCode > 0 && StatusCode != 5 && StatusCode != 14;
}

namespace {

// Winner codes seen from the other side: 1 and 2 change places, none and a tie stay.
int Crosswise(int Winner) { return Winner == 1 ? 2 : Winner == 2 ? 1 : Winner; }

}  // namespace

TMatchPropertiesValues MatchPropertiesFrom(TMatch& Match) {
    TMatchPropertiesValues v;
    v.Reversed = Match.ReverseHomeAway();
    v.Team1Name = Match.Team1(false, false, true);
    v.Team2Name = Match.Team2(false, false, true);
    v.Team1Caption = Match.Team1(false, false, false);
    v.Team2Caption = Match.Team2(false, false, false);
    if (TDraw* d = Match.Draw()) {
        v.DrawName = d->DrawName();
        v.RoundRobin = d->IsRoundRobin();
    }
    v.RoundName = Match.RoundName();
    v.MatchNr = Match.MatchNrStr();
    if (TTournament* t = Match.Tournament()) {
        v.Context = ScoreContextOf(*t);
        v.Show0_0 = t->Settings.Show0_0;
    }
    if (const TScoringFormat* f = Match.GetMatchScoringFormat())
        v.Format = f->SetFormat();
    else
        v.Format = {v.Context.NumSets, 0, 0, 0};
    // Every set the match can hold is loaded, so that sets 6 and 7 of a long format are kept.
    for (int s = 1; s <= TScore::kSets; ++s) {
        v.Score(s, 1) = Match.GetScores(s, v.Reversed ? 2 : 1);
        v.Score(s, 2) = Match.GetScores(s, v.Reversed ? 1 : 2);
    }
    v.Winner = v.Reversed ? Crosswise(Match.Winner()) : Match.Winner();
    v.Penalty1 = v.Reversed ? Match.Team2PenaltyPoints() : Match.Team1PenaltyPoints();
    v.Penalty2 = v.Reversed ? Match.Team1PenaltyPoints() : Match.Team2PenaltyPoints();
    v.ScoreStatus = Match.ScoreStatus();
    v.ForwardLoser = Match.ForwardLoser();
    v.Court = Match.Court();
    v.Highlight = Match.Highlight() != 0;
    v.Note = Match.Note();
    v.NoteTimeStamp = Match.NoteTimeStamp();
    return v;
}

int WinnerFollowingScore(const TMatchPropertiesValues& Values) {
    const int winner = WinnerFromScore(Values.Context, Values.Score, nullptr);
    // Only a round robin knows a tie; elsewhere a level score leaves the winner to the user.
    return winner == 3 && !Values.RoundRobin ? 0 : winner;
}

QString LevelScoreMessage() {
    return QStringLiteral("The score is level, but a match of this draw needs a winner.\r\n"
                          "Choose the winner, or correct the score.");
}

bool LevelScoreNeedsWinner(const TMatchPropertiesValues& Values) {
    if (Values.RoundRobin || Values.ScoreStatus != 0 || (Values.Winner != 0 && Values.Winner != 3))
        return false;
    bool played = false;
    for (int s = 1; s <= TScore::kSets; ++s)
        played = played || Values.Score(s, 1) > 0 || Values.Score(s, 2) > 0;
    return played && WinnerFromScore(Values.Context, Values.Score, nullptr) == 3;
}

TMatchOfficialsEdit::TMatchOfficialsEdit(TMatch& Match) : FMatch(Match) {
    for (TMatchOfficial* mo : Match.MatchOfficials())
        if (mo->Official() && std::find(FAssigned.begin(), FAssigned.end(), mo->Official()) == FAssigned.end())
            FAssigned.push_back(mo->Official());
    if (TTournament* t = Match.Tournament())
        for (TOfficial* o : t->Officials())
            if (std::find(FAssigned.begin(), FAssigned.end(), o) == FAssigned.end())
                FAvailable.push_back(o);
}

namespace {

template <class T> bool Take(std::vector<T*>& List, T* Item) {
    auto it = std::find(List.begin(), List.end(), Item);
    if (it == List.end())
        return false;
    List.erase(it);
    return true;
}

}  // namespace

std::vector<TMatch*> TMatchOfficialsEdit::SameTimeMatches(TOfficial* Official) const {
    std::vector<TMatch*> Matches;
    if (FMatch.PlayTime().Value == 0)
        return Matches;
    for (TMatchOfficial* mo : Official->MatchOfficials())
        if (mo->Match() && mo->Match() != &FMatch && mo->Match()->PlayTime() == FMatch.PlayTime())
            Matches.push_back(mo->Match());
    return Matches;
}

void TMatchOfficialsEdit::Add(TOfficial* Official) {
    if (!Take(FAvailable, Official))
        return;
    if (std::find(FAssigned.begin(), FAssigned.end(), Official) == FAssigned.end())
        FAssigned.push_back(Official);
    if (!Take(FDeleted, Official))
        FAdded.push_back(Official);
}

void TMatchOfficialsEdit::Remove(TOfficial* Official) {
    if (!Take(FAssigned, Official))
        return;
    FAvailable.push_back(Official);
    if (!Take(FAdded, Official))
        FDeleted.push_back(Official);
}

void TMatchOfficialsEdit::Store() {
    for (TOfficial* o : FDeleted)
        for (TMatchOfficial* mo : FMatch.MatchOfficials())
            if (mo->Official() == o) {
                mo->Delete();
                break;
            }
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

QString OfficialMatchText(const TMatch& Match) {
    if (Match.PlayTime().Value == 0)
        return "Not Scheduled";
    return DateDisplayText(Match.PlayTime()) + " " + TimeDisplayText(Match.PlayTime());
}

std::vector<TMatch*> OfficialMatches(TOfficial& Official) {
    std::vector<TMatch*> Matches;
    for (TMatchOfficial* mo : Official.MatchOfficials())
        if (mo->Match())
            Matches.push_back(mo->Match());
    return Matches;
}

void ApplyMatchProperties(TMatch& Match, const TMatchPropertiesValues& v, TMatchOfficialsEdit& Officials,
                          TDateTime Now) {
    auto Store = [&] {
        Match.SetCourt(v.Court);
        Match.SetScoreStatus(v.ScoreStatus);
        Match.SetForwardLoser(v.ForwardLoser);
        Match.SetWinner(0);
        // A tie outside a round robin would empty the next round's position: never stored.
        const int winner = v.Winner == 3 && !v.RoundRobin ? 0 : v.Winner;
        Match.SetWinner(v.Reversed ? Crosswise(winner) : winner);
        for (int s = 1; s <= TScore::kSets; ++s) {
            Match.SetScores(s, v.Reversed ? 2 : 1, v.Score(s, 1));
            Match.SetScores(s, v.Reversed ? 1 : 2, v.Score(s, 2));
        }
        Match.SetTeam1PenaltyPoints(v.Reversed ? v.Penalty2 : v.Penalty1);
        Match.SetTeam2PenaltyPoints(v.Reversed ? v.Penalty1 : v.Penalty2);
        Match.SetHighlight(v.Highlight ? 1 : 0);
        Match.SetNote(v.Note);
        if (v.NoteChanged)
            Match.SetNoteTimeStamp(Now);
        Match.ProcessWinner();
        Officials.Store();
    };
    if (TTournament* t = Match.Tournament())
        t->Transaction().Run(Store);
    else
        Store();
}

}  // namespace orvane::editors
