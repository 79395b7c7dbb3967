// Result forwarding: a decided node passes its winner on, its loser into the loser node of the same
// meeting, its result onto the mirror node, and byes advance. Also the walks over the nodes that come
// before and after a node, which scheduling and the views use. Every walk keeps a visited set, so that
// branching graphs (feed-in consolations, double elimination, links) visit each node once.
#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"

#include <unordered_set>
#include <vector>

namespace orvane {

namespace {

using TVisited = std::unordered_set<const TMatch*>;

void EmptyNode(TMatch* node) {
    node->SetEntry(nullptr);
    node->SetLink(nullptr);
}

// One result from start to end: the saves of the changed nodes go into one save batch and one
// classify batch; the standings and the event status are brought up to date once at the end.
class TForwardingScope {
public:
    explicit TForwardingScope(TMatch& match) : FTournament(match.Tournament()), FDraw(match.Draw()) {
        if (FTournament) {
            FTournament->Transaction().BeginTransaction();
            FTournament->ClassifyBatch().BeginTransaction();
        }
        if (FDraw)
            ++FDraw->ForwardingDepth;
    }
    TForwardingScope(const TForwardingScope&) = delete;
    TForwardingScope& operator=(const TForwardingScope&) = delete;
    ~TForwardingScope() {
        if (FDraw && --FDraw->ForwardingDepth == 0) {
            if (FDraw->RankingPending) {
                FDraw->RankingPending = false;
                FDraw->CalculateRanking();
            }
            if (FDraw->EventStatusPending) {
                FDraw->EventStatusPending = false;
                if (FDraw->Event())
                    FDraw->Event()->UpdateStatus();
            }
        }
        if (FTournament) {
            FTournament->ClassifyBatch().Commit();
            FTournament->Transaction().Commit();
        }
    }

private:
    TTournament* FTournament;
    TDraw* FDraw;
};

// The real matches the loser had already won on his way to this node (First Match consolations).
int RealMatchesWon(const TMatch* start) {
    int count = 0;
    TVisited seen;
    for (const TMatch* x = start; x && seen.insert(x).second;) {
        if (x->IsMatch() && x->Winner() != 0 && x->Entry1() && x->Entry2() &&
            (x->ScoreStatus() == 0 || x->ScoreStatus() == 2))
            ++count;
        if (x->Source1() && x->Source1()->Entry() == x->Entry())
            x = x->Source1();
        else if (x->Source2() && x->Source2()->Entry() == x->Entry())
            x = x->Source2();
        else
            break;
    }
    return count;
}

bool Listed(const TMatchList& list, const TMatch* m) { return list.Contains(m); }

}  // namespace

bool TMatch::ManualForwardLoser() const {
    return FScoreStatus > 0 && FSource1 && FSource1->FLoserTo && FSource1->FLoserTo->FWinnerTo;
}

void TMatch::ProcessWinner() {
    if (!FSource1)
        return;
    TForwardingScope scope(*this);
    TMatch* s1 = FSource1;
    TMatch* s2 = FSource2;
    switch (FWinner) {
    case 0:
    case 3:
        EmptyNode(this);
        break;
    case 1:
        SetEntry(s1->FEntry);
        if (!s1->FEntry)
            SetLink(s1->FLink);
        break;
    case 2:
        if (s2) {
            SetEntry(s2->FEntry);
            if (!s2->FEntry)
                SetLink(s2->FLink);
        }
        break;
    default:
        break;
    }
    TMatch* reverse = ReverseMatch();
    if (reverse) {
        if (s1->FLoserTo)
            EmptyNode(s1->FLoserTo);
        if (s2 && s2->FLoserTo)
            EmptyNode(s2->FLoserTo);
    }
    if (FDraw)
        FDraw->UpdateDrawStructure();
    if (reverse) {
        const bool withhold = FScoreStatus > 0 && FScoreStatus != 5 && FScoreStatus != 14 && !FForwardLoser &&
                              ManualForwardLoser();
        // The loser (on loserSource) goes on to loserSource's loser target by the rules of that target's part.
        auto sendLoser = [&](TMatch* loserSource, bool countAlways) {
            if (!loserSource || !loserSource->FLoserTo)
                return;
            TMatch* target = loserSource->FLoserTo;
            const int part = target->MatchDrawType();
            auto entryAndLink = [&] {
                target->SetEntry(loserSource->FEntry);
                target->SetLink(loserSource->FLink);
            };
            if (part == 0 || part == 1 || part == 3) {
                if (withhold)
                    EmptyNode(target);
                else
                    entryAndLink();
            } else if (part == 2) {
                if (withhold) {
                    EmptyNode(target);
                } else if (reverse->FDraw && reverse->FDraw->Consolation() == 2) {
                    const bool count = countAlways || (MatchDrawType() == 0 && reverse->MatchDrawType() == 2);
                    const int won = count ? RealMatchesWon(loserSource) : 0;
                    if (won == 0 || MatchDrawType() == 2)
                        entryAndLink();
                    else
                        EmptyNode(target);
                } else {
                    target->SetEntry(loserSource->FEntry);
                }
            } else {
                target->SetEntry(loserSource->FEntry);
            }
        };
        switch (FWinner) {
        case 0:
        case 3:
            reverse->SetWinner(FWinner);
            if (s1->FLoserTo)
                EmptyNode(s1->FLoserTo);
            break;
        case 1:
            reverse->SetWinner(2);
            sendLoser(s2, true);
            break;
        case 2:
            reverse->SetWinner(1);
            sendLoser(s1, false);
            break;
        default:
            break;
        }
        reverse->SetPlayTime(FPlayTime);
        reverse->SetCourt(FCourt);
        if (reverse->FEntry || (reverse->FDraw && reverse->FDraw->IsRoundRobin())) {
            reverse->SetScoreStatus(FScoreStatus);
            reverse->SetDuration(FDuration);
            for (int set = 1; set <= TScore::kSets; ++set) {
                reverse->SetScores(set, 1, FScores(set, 2));
                reverse->SetScores(set, 2, FScores(set, 1));
                reverse->SetScores(set, 3, FScores(set, 3));
            }
        } else {
            for (int set = 1; set <= TScore::kSets; ++set) {
                reverse->SetScores(set, 1, 0);
                reverse->SetScores(set, 2, 0);
                reverse->SetScores(set, 3, -1);
            }
        }
        reverse->Save();
    }
    Save();
    // A round robin's standings follow from all its cells and run once at the end of the result. In
    // any other draw the standings only refresh calculation scores, and only this meeting's two nodes
    // changed theirs: refreshing those keeps the cost of a result independent of the draw's size.
    if (FDraw && FDraw->IsRoundRobin()) {
        FDraw->RankingPending = true;
    } else {
        InitCalcSore();
        if (reverse)
            reverse->InitCalcSore();
    }
    if (FDraw && FDraw->DrawType() == dtDoubleElimination) {
        // The losers' bracket champion meets the winners' champion; a win of the latter ends the draw.
        if (FPlanning == 101001) {
            if (TMatch* decider = FDraw->MatchByPlanning(3002); decider && decider->FEntry != FEntry) {
                decider->SetEntry(FEntry);
                decider->Save();
            }
        } else if (FPlanning == 2001 && FEntry == s1->FEntry && FWinnerTo && FWinnerTo->FEntry != FEntry) {
            FWinnerTo->SetEntry(FEntry);
            FWinnerTo->Save();
        }
    }
    if (!FDraw || FDraw->Consolation() != 5) {
        if (FWinnerTo)
            FWinnerTo->ForwardBye();
        if (s1->FLoserTo && s1->FLoserTo->FWinnerTo)
            s1->FLoserTo->FWinnerTo->ForwardBye();
    }
}

bool TMatch::ForwardBye() {
    if (!FSource1 || !FSource2 || FWinner != 0 || !FDraw || !FDraw->IsElimination())
        return false;
    if (FSource1->HasParticipant() && FSource2->HasBye()) {
        SetWinner(1);
    } else if (FSource2->HasParticipant() && FSource1->HasBye()) {
        SetWinner(2);
    } else if (MatchDrawType() == 2 && FSource1->HasBye() && FSource2->HasBye()) {
        SetWinner(1);
        ProcessWinner();
        return true;
    } else {
        return false;
    }
    ProcessWinner();
    if (FWinnerTo)
        FWinnerTo->ForwardBye();
    if (FLoserTo)
        FLoserTo->ForwardBye();
    return true;
}

// --- Walks

namespace {

// The walk enters a node only when it lists it, and never enters a listed node again: the list keeps
// the walk from going round, save for the node it starts from, which it never lists. (A set of the
// nodes seen cost an allocation a node, and planning walks every team's path for every match.)
void FollowingMatches(const TMatch* node, const TMatch* start, TEntry* entry, TMatchList& matches, bool includeFinished) {
    if (TMatch* w = node->WinnerTo()) {
        if (w->Winner() != 0 && w->Entry() != entry) {
            if (includeFinished && !Listed(matches, w))
                matches.Add(w);
            return;
        }
        if (!Listed(matches, w)) {
            matches.Add(w);
            if (w != start)
                FollowingMatches(w, start, entry, matches, includeFinished);
        }
    }
    TMatch* l = node->LoserTo();
    if (l && (l->Winner() == 0 || l->Entry() == entry) && !Listed(matches, l)) {
        const TDraw* draw = node->Draw();
        if (l->MatchDrawType() != 2 || !draw || draw->Consolation() != 2 || !l->Source1() ||
            !l->Source1()->Source1() || l->ExpectedLoserCount() > 0) {
            matches.Add(l);
            if (l != start)
                FollowingMatches(l, start, entry, matches, includeFinished);
        }
    }
}

void MatchesBefore(const TMatch* node, TMatchList& matches, TVisited& seen) {
    if (!seen.insert(node).second)
        return;
    for (TMatch* x : {node->Source1(), node->Source2()}) {
        if (!x)
            continue;
        if (x->IsLoser() && x->Source1())
            x = x->Source1()->WinnerTo();
        if (!x || Listed(matches, x))
            continue;
        if (x->IsMatch())
            matches.Add(x);
        MatchesBefore(x, matches, seen);
    }
    const TLink* link = node->Link();
    if (node->Entry() || !link || !link->SourceDraw())
        return;
    if (link->SourceDraw()->IsRoundRobin()) {
        for (TMatch* m : link->SourceDraw()->Matches())
            if (m->IsMatch() && !Listed(matches, m))
                matches.Add(m);
    } else if (TMatch* source = link->SourceMatch(); source && source->IsMatch() && !Listed(matches, source)) {
        matches.Add(source);
        MatchesBefore(source, matches, seen);
    }
}

void MatchesAfter(const TMatch* node, TMatchList& matches, TVisited& seen) {
    if (!seen.insert(node).second)
        return;
    for (TMatch* x : {node->WinnerTo(), node->LoserTo()}) {
        if (!x || Listed(matches, x))
            continue;
        if (x->IsMatch())
            matches.Add(x);
        MatchesAfter(x, matches, seen);
    }
    if (node->WinnerTo() || !node->Draw())
        return;
    for (TLink* link : const_cast<TDraw*>(node->Draw())->Links()) {
        if (link->SourceMatch() == node)
            for (TMatch* target : link->Matches())
                if (!target->Entry())
                    MatchesAfter(target, matches, seen);
        for (TMatch* target : link->Matches()) {
            if (!target->Draw() || !target->Draw()->IsRoundRobin())
                continue;
            for (TMatch* m : target->Draw()->Matches())
                if ((m->Source1() == target || m->Source2() == target) && m->IsMatch() && m->IsPlayable() &&
                    m->Winner() == 0 && !Listed(matches, m))
                    matches.Add(m);
        }
    }
}

void OtherRoundRobinMatches(const TMatch* node, TMatchList& matches, bool includeLinks, TVisited& seen) {
    const TDraw* draw = node->Draw();
    if (!draw || !draw->IsRoundRobin() || !seen.insert(node).second)
        return;
    for (TMatch* m : draw->Matches()) {
        if (m == node || !m->IsMatch() || Listed(matches, m))
            continue;
        const bool shares = m->Source1() == node->Source1() || m->Source1() == node->Source2() ||
                            m->Source2() == node->Source1() || m->Source2() == node->Source2();
        if (shares)
            matches.Add(m);
    }
    if (!includeLinks)
        return;
    for (TLink* link : const_cast<TDraw*>(draw)->Links())
        for (TMatch* target : link->Matches()) {
            if (target->Entry() || !link->IsLaterStage(target))
                continue;
            if (target->Draw() && target->Draw()->IsRoundRobin()) {
                OtherRoundRobinMatches(target, matches, true, seen);
            } else {
                TVisited after;
                MatchesAfter(target, matches, after);
            }
        }
}

}  // namespace

void TMatch::GetFollowingMatches(TEntry* entry, TMatchList& matches, bool includeFinished) const {
    FollowingMatches(this, this, entry, matches, includeFinished);
}

void TMatch::GetMatchesBefore(TMatchList& matches) const {
    TVisited seen;
    MatchesBefore(this, matches, seen);
}

void TMatch::GetMatchesAfter(TMatchList& matches) const {
    TVisited seen;
    MatchesAfter(this, matches, seen);
}

bool TMatch::CanReachLink(const TLink* link) const {
    if (!link)
        return false;
    const int type = FDraw ? FDraw->DrawType() : 0;
    if (type != dtElimination && type != dtQualifyingDraw)
        return true;
    if (link->SourceMatch() == this)
        return true;
    TMatchList following;
    GetFollowingMatches(nullptr, following, false);
    return following.Contains(link->SourceMatch());
}

void TMatch::GetOtherRoundRobinMatches(TMatchList& matches, bool includeLinks) const {
    TVisited seen;
    OtherRoundRobinMatches(this, matches, includeLinks, seen);
}

}  // namespace orvane
