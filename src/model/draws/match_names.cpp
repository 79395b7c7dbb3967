// The texts that stand for the sides of a match (an entry, a link, a bye, the winner or loser of a
// numbered match, two possible participants) and the counts of what a position can still play.
#include "base/checked_int.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/draws/placement_orders.h"
#include "model/draws/side_caption.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/reference/date_display.h"
#include "model/venues/court.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace orvane {

namespace {

// Empty for a match without a time, so callers can append the result unconditionally.
QString PlayTimeSuffix(const TMatch* m) {
    if (m->PlayTime().IsZero())
        return QString();
    return QStringLiteral(" - ") + DateDisplayText(m->PlayTime()) + QStringLiteral(" ") + TimeDisplayText(m->PlayTime());
}

QString InitialNames(const TEntry* entry) {
    if (!entry)
        return QStringLiteral("??");
    QString text = SidePlayerInitialName(entry->Player1());
    if (entry->Player2())
        text += QStringLiteral("+") + SidePlayerInitialName(entry->Player2());
    return text;
}

// Describes what feeds one side of self; source is the feeding node, and an absent one gives an
// empty text. The order of the tests is the rule: a known entry hides everything else, then come
// link, bye, loser, bye winner, two known candidates and last the numbered winner. Moving a test
// up changes the text of nodes that satisfy several of them.
QString SideText(TMatch* self, TMatch* source, bool side1, bool showCountry, bool shortName, bool showSeed) {
    (void)showCountry;  // the entries' caption rules add the country
    if (!source)
        return QString();
    if (TEntry* entry = source->Entry()) {
        QString text = SideEntryCaption(entry, shortName);
        const TDraw* draw = self->Draw();
        if (showSeed && draw)
            if (const TStageEntry* se = entry->StageEntries().FindStage(draw->Stage()); se && se->Seed1() != 0) {
                const QString seed = se->Seed2() != 0 ? QStringLiteral("%1/%2").arg(se->Seed1()).arg(se->Seed2())
                                                      : QString::number(se->Seed1());
                text += QStringLiteral(" [%1]").arg(seed);
            }
        return text;
    }
    if (source->Link())
        return source->Link()->Name();
    // Passing false keeps SourceName from answering with its "Winner" text, so the call can get as
    // far as the bye name.
    if (source->IsBye())
        return source->SourceName(false);
    if (source->IsLoser())
        return source->IsByeWinner() ? QStringLiteral("Bye") : source->SourceName(false) + PlayTimeSuffix(source);
    if (source->IsByeWinner())
        return QStringLiteral("Bye");
    // Both candidates are known but the match between them is undecided, so both are named.
    // PossibleTeam cannot call back into this function here, because source has no entry and does
    // have a first source.
    if (source->Source1() && source->Source2() && source->Source1()->Entry() && source->Source2()->Entry()) {
        QString first, second;
        if (side1)
            self->PossibleTeam1(first, second);
        else
            self->PossibleTeam2(first, second);
        return first + QStringLiteral(" ") + QStringLiteral("or") + QStringLiteral(" ") + second;
    }
    return QStringLiteral("Winner %1").arg(source->MatchNrStr()) + PlayTimeSuffix(source);
}

// Fills in the one or two candidates for a side. Both texts stay empty when the side is already
// known or has no source, so callers can read an empty team1 as nothing to choose between.
void PossibleTeam(TMatch* self, TMatch* source, bool side1, QString& team1, QString& team2) {
    team1.clear();
    team2.clear();
    if (!source || source->Entry())
        return;
    // A node without sources of its own has no pair to offer, so its whole caption becomes the
    // first candidate. SideText takes its "or" branch only for a source that has sources, which
    // keeps the two functions from calling each other endlessly.
    if (!source->Source1()) {
        team1 = side1 ? self->Team1(false, false, false) : self->Team2(false, false, false);
        return;
    }
    team1 = InitialNames(source->Source1()->Entry());
    if (source->Source2())
        team2 = InitialNames(source->Source2()->Entry());
}

// Skips null and players already listed, so the callers can add freely and counts taken from the
// list count each player once.
void AddPlayer(TPlayerList& players, TPlayer* p) {
    if (p && !players.Contains(p))
        players.Add(p);
}

}  // namespace

bool TMatch::HasSeed() const {
    if (!FEntry || !FDraw)
        return false;
    const TStageEntry* se = FEntry->StageEntries().FindStage(FDraw->Stage());
    return se && se->Seed1() != 0;
}

// The most specific setting wins: the match's own court, its own location, the draw's court, then
// the draw's location. Once a court is found its location is returned even if that is null; later
// choices are not tried.
TLocation* TMatch::CalcLocation() const {
    if (FCourt)
        return FCourt->Location();
    if (FLocation)
        return FLocation;
    if (FDraw && FDraw->Court())
        return FDraw->Court()->Location();
    return FDraw ? FDraw->Location() : nullptr;
}

// With the sides reversed, the text comes from the opposite method. The flag must be off during
// that call, or Team2 would swap back to Team1 without end, and it is set again afterwards. This
// is why a method that only reads a text is not const.
QString TMatch::Team1(bool showCountry, bool shortName, bool showSeed) {
    if (FReverseHomeAway) {
        FReverseHomeAway = false;
        const QString text = Team2(showCountry, shortName, showSeed);
        FReverseHomeAway = true;
        return text;
    }
    return SideText(this, FSource1, true, showCountry, shortName, showSeed);
}

QString TMatch::Team2(bool showCountry, bool shortName, bool showSeed) {
    if (FReverseHomeAway) {
        FReverseHomeAway = false;
        const QString text = Team1(showCountry, shortName, showSeed);
        FReverseHomeAway = true;
        return text;
    }
    return SideText(this, FSource2, false, showCountry, shortName, showSeed);
}

void TMatch::PossibleTeam1(QString& team1, QString& team2) { PossibleTeam(this, FSource1, true, team1, team2); }
void TMatch::PossibleTeam2(QString& team1, QString& team2) { PossibleTeam(this, FSource2, false, team1, team2); }

// Names a position by its origin: "Loser ..." for a loser node, "Winner ..." only if showWinner is
// set, otherwise a bye text or nothing. In a round robin only a node without a first source gets a
// text.
QString TMatch::SourceName(bool showWinner) const {
    if (!FDraw)
        return QString();
    if (FDraw->IsRoundRobin())
        return FSource1 ? QString() : QStringLiteral("Bye");
    QString place;
    if (FSource1) {
        const TTournament* t = const_cast<TMatch*>(this)->Tournament();
        if (!t || !t->Settings.ShowMatchNrsInDraws) {
            // Without match numbers, the place is the span of starting positions below this node.
            // Following first sources to the end gives the low number and following second sources
            // gives the high one. Planning values 5005 and 5008 at those ends give "5-8", since
            // the remainder by 1000 is the position.
            const TMatch* first = this;
            while (first->FSource1)
                first = first->FSource1;
            const TMatch* last = this;
            while (last->FSource2)
                last = last->FSource2;
            place = QStringLiteral(" %1-%2").arg(first->FPlanning % 1000).arg(last->FPlanning % 1000);
        } else if (FSource1->FWinnerTo) {
            // The number is that of the match FSource1's winner goes to. A loser node shares its
            // sources with the match that was lost, so this names that match rather than the node
            // itself. The place stays empty if there is no such match.
            place = FSource1->FWinnerTo->MatchNrStr();
        }
    }
    const QString loserText = QStringLiteral("Loser") + QStringLiteral(" %1").arg(place);
    const int type = FDraw->DrawType();
    if (IsLoser()) {
        QString text = loserText;
        // Here the number of losers that can still arrive decides the text: 0 gives "No Match", 1
        // gives "If Loser ...", 2 to 4 keep the plain loser text and 5 or more give none. The test
        // on FSource1's own source leaves the earliest consolation round out.
        if (MatchDrawType() == 2 && FDraw->Consolation() == 2 && FSource1 && FSource1->FSource1) {
            const int expected = ExpectedLoserCount();
            if (expected == 0)
                text = QStringLiteral("No Match");
            else if (expected == 1)
                text = QStringLiteral("If") + QStringLiteral(" ") + loserText;
            else if (expected > 4)
                text.clear();
        }
        // Comes after the consolation texts so that it replaces whatever they chose.
        if (type == dtProgressiveKnockout && FWinner != 0)
            text = QStringLiteral("Bye");
        return text;
    }
    if (FSource1 && showWinner) {
        if (type == dtProgressiveKnockout && FWinner != 0)
            return QStringLiteral("Bye");
        return QStringLiteral("Winner") + QStringLiteral(" %1").arg(place);
    }
    if (IsBye())
        return ByeName();
    if (FWinner != 0)
        return QStringLiteral("Bye");
    if (type == dtDoubleElimination && FPlanning == 3002)
        return QStringLiteral("Cons. Winner");
    return QString();
}

// Adds a number to "Bye" when the tournament shows bye numbers and the position has a rank in the
// placement order. A rank of 0 means no number.
QString TMatch::ByeName() const {
    QString text = QStringLiteral("Bye");
    if (!FDraw)
        return text;
    const TTournament* t = const_cast<TMatch*>(this)->Tournament();
    const bool showNumbers = t && t->Settings.ShowByeNrs;
    const int type = FDraw->DrawType();
    const int index = FPlanning % 1000;
    if (FDraw->IsRoundRobin() || type == dtQualifyingDraw || type == dtMatchplay)
        return text;
    // Only planning values from 8000 up are numbered: 8003 can get a number, 7003 cannot.
    if (type == dtAMT) {
        const int r = PlacementOrderRank(FDraw->DrawSize(), index);
        if (showNumbers && r != 0 && FPlanning / 1000 > 7)
            text += QStringLiteral(" ") + QString::number(r);
        return text;
    }
    // A consolation part is ranked as a draw of half the size, so with a draw size of 32 its
    // positions are looked up in the order for 16.
    int r = PlacementOrderRank(IsConsolation() ? FDraw->DrawSize() / 2 : FDraw->DrawSize(), index);
    if (IsConsolation() && FDraw->Consolation() == 5)
        r = 0;
    if (showNumbers && r != 0)
        text += QStringLiteral(" ") + QString::number(r);
    // For these two consolation kinds the whole text is dropped, not just the number, so callers
    // must expect an empty bye name.
    if (IsConsolation() && (FDraw->Consolation() == 6 || FDraw->Consolation() == 7))
        text.clear();
    return text;
}

// Finds the longest way onward from this node, itself included, through winner and loser routes.
// With count set, decided matches count too; otherwise only those still to be played. Draws that
// are not elimination draws give 0.
int TMatch::EliminationRoundsToFinal(bool count) const {
    if (!FDraw || !FDraw->IsElimination())
        return 0;
    // The graph is acyclic but branches (feed-ins, double elimination): each node is counted once.
    std::unordered_map<const TMatch*, int> memo;
    // A lambda cannot call itself by name, so it receives itself as the first argument.
    auto rounds = [&](auto& self, const TMatch* m) -> int {
        if (!m)
            return 0;
        if (auto it = memo.find(m); it != memo.end())
            return it->second;
        memo[m] = 0;  // a cycle in damaged data ends here
        const int own = m->IsPlayable() && (count || m->FWinner == 0) ? 1 : 0;
        // A player follows one route only, so the longer one counts, not the sum. A node counting
        // 1 with 2 rounds after a win and 3 after a loss gives 1 + 3 = 4.
        const int value = CheckedAdd(own, std::max(self(self, m->FWinnerTo), self(self, m->FLoserTo)));
        memo[m] = value;
        return value;
    };
    return rounds(rounds, this);
}

// Adds the rounds left in this draw to the longest continuation through its links. The seen set is
// shared by the whole search, so a node contributes once and links that lead back cannot loop.
int TMatch::MaxRoundsToFinal(bool countFinishedMatches, bool rrLink1Only, bool countForwardLinks) const {
    std::unordered_set<const TMatch*> seen;
    auto maxRounds = [&](auto& self, const TMatch* node, bool link1Only) -> int {
        if (!seen.insert(node).second || !node->FDraw)
            return 0;
        const TDraw* draw = node->FDraw;
        int result = 0;
        if (draw->IsRoundRobin()) {
            for (TMatch* m : draw->Matches())
                if ((m->FSource1 == node || m->FSource2 == node) && m->IsMatch() &&
                    !(countFinishedMatches && m->FWinner != 0))
                    ++result;
        } else {
            result = node->EliminationRoundsToFinal(countFinishedMatches);
        }
        if (!countForwardLinks)
            return result;
        int extra = 0;
        for (TLink* link : const_cast<TDraw*>(draw)->Links()) {
            // With link1Only, links out of a round robin count only for first place. The recursion
            // passes false, so the restriction holds for the starting draw alone.
            if (link1Only && link->SourceDraw() && link->SourceDraw()->IsRoundRobin() && link->SourceRanking() != 1)
                continue;
            if (link->SourceRanking() <= 0)
                continue;
            // Targets that already hold an entry are taken and offer no way on. The continuations
            // are alternatives, so the maximum is kept: 2 rounds here and targets worth 3 and 4
            // give 2 + 4 = 6.
            for (TMatch* target : link->Matches())
                if (link->IsLaterStage(target) && !target->FEntry)
                    extra = std::max(extra, self(self, target, false));
        }
        return CheckedAdd(result, extra);
    };
    return maxRounds(maxRounds, this, rrLink1Only);
}

// Walks back from this node along the sources that hold the same entry and counts the matches it
// met an opponent in. The seen set ends the walk if the sources form a loop.
int TMatch::EntryMatchesPlayedInTriplePlate() const {
    int count = 0;
    std::unordered_set<const TMatch*> seen;
    for (const TMatch* node = this; node && seen.insert(node).second;) {
        // The match is counted from the side that feeds it, and only if the other side holds an
        // entry, so passing a bye adds nothing. The match this node itself leads to is therefore
        // included once its opponent is known.
        if (const TMatch* w = node->FWinnerTo) {
            if (w->FSource1 == node && w->FSource2 && w->FSource2->FEntry)
                ++count;
            if (w->FSource2 == node && w->FSource1 && w->FSource1->FEntry)
                ++count;
        }
        // Stops at a starting position, and also where the entry arrived by losing, so matches
        // before that loss are not counted.
        if (!node->FSource1 || node->FSource1->FLoserTo == node)
            break;
        if (node->FSource1->FEntry == node->FEntry)
            node = node->FSource1;
        else if (node->FSource2 && node->FSource2->FEntry == node->FEntry)
            node = node->FSource2;
        else
            break;
    }
    return count;
}

// Appends to the list without clearing it, which lets callers gather several entries in one list.
void TMatch::GetEntryPlayers(TPlayerList& players) const {
    if (!FEntry)
        return;
    AddPlayer(players, FEntry->Player1());
    AddPlayer(players, FEntry->Player2());
}

// Looks at most one match back: an undecided side contributes the players of both entries that
// meet for it. In doubles that is up to four players a side, eight in all. Anything further back
// is left out.
void TMatch::GetPotentialPlayers(TPlayerList& players) const {
    for (const TMatch* source : {FSource1, FSource2}) {
        if (!source)
            continue;
        if (source->FEntry) {
            source->GetEntryPlayers(players);
            continue;
        }
        for (const TMatch* s : {source->FSource1, source->FSource2})
            if (s)
                s->GetEntryPlayers(players);
    }
}

namespace {

// Shared search for the two methods below; same decides whether a candidate's round fits. The list
// is cleared first, so a match without a draw yields an empty list, not old contents.
template <class Same> void SameRoundMatches(const TMatch* self, TMatchList& matches, bool onlyThisDraw, Same same) {
    matches.Clear();
    const TDraw* draw = self->Draw();
    if (!draw)
        return;
    std::vector<TDraw*> draws;
    if (onlyThisDraw || !draw->Event())
        draws.push_back(const_cast<TDraw*>(draw));
    else
        for (TDraw* d : draw->Event()->Draws())
            if (d->IsSameStage(draw))
                draws.push_back(d);
    const int part = self->MatchDrawType();
    for (TDraw* d : draws)
        for (TMatch* m : d->Matches()) {
            if (!m->IsMatch() || !same(m))
                continue;
            const int other = m->MatchDrawType();
            // Draw types 0 and 1 count as one part, so a match of type 1 also finds those of type
            // 0, while type 2 finds only type 2.
            if (other == part || (other <= 1 && part <= 1))
                matches.Add(m);
        }
}

}  // namespace

void TMatch::MatchesInSameRound(TMatchList& matches, bool onlyThisDraw) const {
    SameRoundMatches(this, matches, onlyThisDraw, [this](const TMatch* m) { return m->RoundNr() == FRoundNr; });
}

// Compares names instead of numbers, so rounds numbered differently in draws of different sizes
// still belong together when they are called the same.
void TMatch::MatchesInSameRoundName(TMatchList& matches, bool onlyThisDraw) const {
    SameRoundMatches(this, matches, onlyThisDraw, [this](const TMatch* m) { return m->RoundName() == FRoundName; });
}

}  // namespace orvane
