// Team matches: the rubbers a team match has by its event's definitions, their play order, and the
// team result summed from them under the tournament's rubber points rules.
#include "base/guid_text.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/draws/match_play_order.h"
#include "model/draws/sub_match.h"
#include "model/events/event.h"
#include "model/events/event_sub_match.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orvane {

namespace {

// The order in which the match types of rubbers are fitted and listed.
constexpr std::array<int, 12> kTeamMatchTypeOrder = {mtMS, mtWS, mtMD, mtWD, mtXD, mtS, mtD, mtT,
                                                      mtBS, mtGS, mtBD, mtGD};

// Listed types rank 0 to 11 by position. An unlisted type ranks 12 plus its own value, so type 50
// gets 62 and follows the listed ones.
int TeamMatchTypeRank(int type) {
    for (std::size_t i = 0; i < kTeamMatchTypeOrder.size(); ++i)
        if (kTeamMatchTypeOrder[i] == type)
            return static_cast<int>(i);
    return static_cast<int>(kTeamMatchTypeOrder.size()) + type;
}

// Reorders the list itself. The sort is stable, so rubbers with equal type and number keep their
// present sequence.
void TeamMatchSortByType(TSubMatchList& rubbers) {
    std::stable_sort(rubbers.Items().begin(), rubbers.Items().end(), [](const TSubMatch* a, const TSubMatch* b) {
        if (TeamMatchTypeRank(a->MatchType()) != TeamMatchTypeRank(b->MatchType()))
            return TeamMatchTypeRank(a->MatchType()) < TeamMatchTypeRank(b->MatchType());
        return a->MatchTypeNo() < b->MatchTypeNo();
    });
}

// Match order leads; rubbers that share one, such as those still at 0, fall back to type and
// number.
void TeamMatchSortByPlayOrder(TSubMatchList& rubbers) {
    std::stable_sort(rubbers.Items().begin(), rubbers.Items().end(), [](const TSubMatch* a, const TSubMatch* b) {
        if (a->MatchOrder() != b->MatchOrder())
            return a->MatchOrder() < b->MatchOrder();
        if (TeamMatchTypeRank(a->MatchType()) != TeamMatchTypeRank(b->MatchType()))
            return TeamMatchTypeRank(a->MatchType()) < TeamMatchTypeRank(b->MatchType());
        return a->MatchTypeNo() < b->MatchTypeNo();
    });
}

// Only the winner and the six player slots count. A rubber with just a court, a time or a score
// still passes as empty, and CreateSubMatches may then delete it.
bool TeamMatchRubberIsEmpty(const TSubMatch* r) {
    return r->Winner() == 0 && !r->Team1Player1() && !r->Team1Player2() && !r->Team1Player3() && !r->Team2Player1() &&
           !r->Team2Player2() && !r->Team2Player3();
}

// Points of a set by the margin of games, from the view of the side whose margin it is.
int TeamMatchSetPoints(const TTournamentSettings& s, int d) {
    // Margins beyond three fall into the outer classes: a 6-2 set has margin 4 and earns
    // PointsSetWon3, while the other side's -4 reaches the final return, PointsSetLost3.
    if (d >= 3)
        return s.PointsSetWon3;
    if (d == 2)
        return s.PointsSetWon2;
    if (d == 1)
        return s.PointsSetWon1;
    if (d == 0)
        return s.PointsSetDraw;
    if (d == -1)
        return s.PointsSetLost1;
    if (d == -2)
        return s.PointsSetLost2;
    return s.PointsSetLost3;
}

// Number follows the numbering of CreateSubMatches: 0 where the type occurs once, otherwise
// counted from 1.
struct TRubberSlot {
    int Type;
    int Number;
};
using TPlayOrderCandidate = std::array<TRubberSlot, 5>;

// The candidate orders of the three standard line-ups; the default one of each is marked by index.
const std::vector<TPlayOrderCandidate>& TeamMatchFiveTypeCandidates() {
    // Built on the first call and then shared by reference. Every number is 0 because each type
    // occurs once in this line-up.
    static const std::vector<TPlayOrderCandidate> candidates = {
        {{{mtMD, 0}, {mtWS, 0}, {mtMS, 0}, {mtWD, 0}, {mtXD, 0}}},
        {{{mtMS, 0}, {mtWS, 0}, {mtMD, 0}, {mtWD, 0}, {mtXD, 0}}},
        {{{mtXD, 0}, {mtMS, 0}, {mtMD, 0}, {mtWS, 0}, {mtWD, 0}}},
        {{{mtXD, 0}, {mtMS, 0}, {mtWS, 0}, {mtMD, 0}, {mtWD, 0}}},
        {{{mtXD, 0}, {mtWS, 0}, {mtMS, 0}, {mtWD, 0}, {mtMD, 0}}},
        {{{mtWS, 0}, {mtMS, 0}, {mtWD, 0}, {mtMD, 0}, {mtXD, 0}}},
        {{{mtMD, 0}, {mtWD, 0}, {mtMS, 0}, {mtWS, 0}, {mtXD, 0}}},
    };
    return candidates;
}
// Zero-based index, so the default is the second row: MS, WS, MD, WD, XD. Inserting a row before
// it shifts the default.
constexpr int kTeamMatchFiveTypeDefault = 1;

// In each table pair the first value picks singles (0) or doubles (1) and the second is the number
// within the type. With mtMS and mtMD the first row reads MS1, MD1, MS2, MD2, MS3.
std::vector<TPlayOrderCandidate> TeamMatchThreeTwoCandidates(int singles, int doubles) {
    // Singles number s, doubles number d in play order 1 to 5.
    static const int kOrders[8][5][2] = {
        {{0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}}, {{0, 1}, {1, 2}, {0, 2}, {1, 1}, {0, 3}},
        {{0, 1}, {0, 2}, {1, 1}, {0, 3}, {1, 2}}, {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 1}},
        {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}}, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 1}},
        {{0, 1}, {1, 1}, {0, 2}, {0, 3}, {1, 2}}, {{0, 1}, {1, 2}, {0, 2}, {0, 3}, {1, 1}},
    };
    std::vector<TPlayOrderCandidate> candidates;
    for (const auto& order : kOrders) {
        TPlayOrderCandidate c{};
        for (int i = 0; i < 5; ++i)
            c[static_cast<std::size_t>(i)] = {order[i][0] == 0 ? singles : doubles, order[i][1]};
        candidates.push_back(c);
    }
    return candidates;
}
// Zero-based as well: the fifth row, with singles 1 to 3 followed by doubles 1 and 2.
constexpr int kTeamMatchThreeTwoDefault = 4;

int TeamMatchSum(const TSubMatchList& rubbers, int (TSubMatch::*count)() const) {
    int sum = 0;
    for (const TSubMatch* r : rubbers)
        sum += (r->*count)();
    return sum;
}

}  // namespace

// Fits the rubbers to the event's definitions type by type: missing ones are added, surplus ones
// are deleted only while empty. Without a tournament or an event nothing changes.
void TMatch::CreateSubMatches() {
    TTournament* t = Tournament();
    TEvent* event = FDraw ? FDraw->Event() : nullptr;
    if (!t || !event)
        return;
    // A local list, so the two sorts below leave the event's own list in its order.
    TEventSubMatchList definitions;
    for (TEventSubMatch* d : event->EventSubMatches())
        definitions.Add(d);
    definitions.SortMatchType();
    // Puts rubbers of one type in number order, so that the renumbering below keeps their
    // sequence.
    TeamMatchSortByType(FSubMatches);
    bool added = false;
    for (int type : kTeamMatchTypeOrder) {
        int k = 0;
        for (const TEventSubMatch* d : definitions)
            k += d->MatchType() == type ? 1 : 0;
        // A separate snapshot is needed because SetMatch and Delete change FSubMatches while the
        // loops below run.
        std::vector<TSubMatch*> ofType;
        for (TSubMatch* r : FSubMatches)
            if (r->MatchType() == type)
                ofType.push_back(r);
        const int l = static_cast<int>(ofType.size());
        // With three definitions and one rubber, the existing one becomes number 1 and the new
        // ones 2 and 3. A type defined once uses number 0 instead.
        if (l < k) {
            int n = 0;
            for (TSubMatch* r : ofType)
                r->SetMatchTypeNo(k < 2 ? 0 : ++n);
            for (int number = l + 1; number <= k; ++number) {
                TSubMatch* r = t->SubMatches().Add();
                // This call is what enters the new rubber in FSubMatches, where the play-order
                // loop and the final sort find it.
                r->SetMatch(this);
                r->SetMatchType(type);
                r->SetCode(NewGuidText());
                r->SetMatchTypeNo(k < 2 ? 0 : number);
                added = true;
            }
        } else if (k < l) {
            // With two definitions and rubbers numbered 1 to 4, numbers 3 and 4 go if they are
            // empty. A rubber with a player or a winner stays even when its type is no longer
            // defined.
            for (TSubMatch* r : ofType)
                if ((k == 0 || r->MatchTypeNo() > k) && TeamMatchRubberIsEmpty(r))
                    r->Delete();
        }
    }
    // The defined play orders are applied only after an addition, so a call that adds nothing
    // keeps orders set elsewhere, for instance by AutoOrderMatches.
    if (added) {
        definitions.SortMatchOrder();
        for (TSubMatch* r : FSubMatches)
            for (const TEventSubMatch* d : definitions)
                if (d->MatchType() == r->MatchType() && d->MatchTypeNo() == r->MatchTypeNo()) {
                    if (r->MatchOrder() != d->MatchOrder()) {
                        r->SetMatchOrder(d->MatchOrder());
                        // A rubber whose ID is not positive gets its order in memory but is not
                        // saved here.
                        if (r->ID() > 0)
                            r->Save();
                    }
                    // The definitions are now in match order, so the earliest one with the same
                    // type and number decides.
                    break;
                }
    }
    // Runs even when nothing was added, since the sort by type above has disturbed the play order.
    TeamMatchSortByPlayOrder(FSubMatches);
}

void TMatch::AutoOrderMatches() {
    int ms = 0, ws = 0, md = 0, wd = 0, xd = 0;
    // Types other than these five are not counted, so an additional rubber of such a type does not
    // stop a standard line-up from being recognised.
    for (const TSubMatch* r : FSubMatches) {
        switch (r->MatchType()) {
        case mtMS: ++ms; break;
        case mtWS: ++ws; break;
        case mtMD: ++md; break;
        case mtWD: ++wd; break;
        case mtXD: ++xd; break;
        default: break;
        }
    }
    std::vector<TPlayOrderCandidate> candidates;
    int fallback = 0;
    if (ms == 1 && ws == 1 && md == 1 && wd == 1 && xd == 1) {
        candidates = TeamMatchFiveTypeCandidates();
        fallback = kTeamMatchFiveTypeDefault;
    } else if (ms == 3 && md == 2 && ws == 0 && wd == 0 && xd == 0) {
        candidates = TeamMatchThreeTwoCandidates(mtMS, mtMD);
        fallback = kTeamMatchThreeTwoDefault;
    } else if (ws == 3 && wd == 2 && ms == 0 && md == 0 && xd == 0) {
        candidates = TeamMatchThreeTwoCandidates(mtWS, mtWD);
        fallback = kTeamMatchThreeTwoDefault;
    } else {
        // With any other line-up the present match orders stay as they are.
        return;
    }
    // The candidates as play-order rule lists: the first that suits the match, else the default.
    TMatchPlayerOrderListCollection lists;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        TMatchPlayerOrderList* list = lists.Add();
        list->SetIsDefault(static_cast<int>(k) == fallback);
        // Play orders count from 1, so the slot at index 0 becomes play order 1.
        for (std::size_t i = 0; i < candidates[k].size(); ++i)
            list->AddPlayOrder(candidates[k][i].Type, candidates[k][i].Number, static_cast<int>(i) + 1);
    }
    // When no list is chosen, the rubbers keep their orders.
    if (const TMatchPlayerOrderList* chosen = lists.ChooseFor(this))
        chosen->SetMatchPlayOrder(this);
}

// The results are written only in the final switch. Without a tournament, or with a sub points
// type not listed there, both arguments keep the caller's values, so callers must initialise them.
void TMatch::CalcTeamScores(int& team1, int& team2) const {
    const TTournament* t = Tournament();
    if (!t)
        return;
    const TTournamentSettings& s = t->Settings;
    int won1 = 0, won2 = 0, teamPoints1 = 0, teamPoints2 = 0, setPoints1 = 0, setPoints2 = 0;
    int setsFor = 0, setsAgainst = 0, gamesFor = 0, gamesAgainst = 0, firstSet1 = 0, firstSet2 = 0;
    int squashWinner = 0;
    for (TSubMatch* r : FSubMatches) {
        // Must precede the GetCalcScores calls below. It is not a const method, so this
        // calculation works on the rubbers themselves although it is const for the team match.
        r->InitCalcScore();
        won1 += r->Winner() == 1 ? 1 : 0;
        won2 += r->Winner() == 2 ? 1 : 0;
        // Added before the winner check, so an undecided rubber can contribute team points, while
        // its sets and games are left out.
        teamPoints1 += r->TeamPoints1();
        teamPoints2 += r->TeamPoints2();
        if (r->Winner() == 0)
            continue;
        for (int set = 1; set <= TScore::kSets; ++set) {
            const int a = r->GetCalcScores(set, 1);
            const int b = r->GetCalcScores(set, 2);
            // Without this skip, every unplayed set would count as a draw and give both sides
            // PointsSetDraw.
            if (a == 0 && b == 0)
                continue;
            // Each side is rated from its own margin: 6-4 gives side 1 PointsSetWon2 and side 2
            // PointsSetLost2.
            setPoints1 += TeamMatchSetPoints(s, a - b);
            setPoints2 += TeamMatchSetPoints(s, b - a);
        }
        setsFor += r->SetsFor();
        setsAgainst += r->SetsAgainst();
        gamesFor += r->GamesFor();
        gamesAgainst += r->GamesAgainst();
        // Assigned, not summed: after the loop these hold the first set of the last decided rubber
        // in list order. Only sub points type 106 uses them.
        firstSet1 = r->GetCalcScores(1, 1);
        firstSet2 = r->GetCalcScores(1, 2);
        if (r->MatchTypeNo() == 1)
            squashWinner = r->Winner();
    }
    // 3 stands for a level tie. Rubbers won decide first, then sets, then games: at 3-3 in rubbers
    // and 7-6 in sets, team 1 wins whatever the games say.
    int outcome = 3;
    if (won1 != won2)
        outcome = won1 > won2 ? 1 : 2;
    else if (setsFor != setsAgainst)
        outcome = setsFor > setsAgainst ? 1 : 2;
    else if (gamesFor != gamesAgainst)
        outcome = gamesFor > gamesAgainst ? 1 : 2;
    else if (s.Sport == spSquash && (squashWinner == 1 || squashWinner == 2))
        outcome = squashWinner;  // the first string decides a level squash tie
    // Both start with the draw bonus, which remains only if the outcome stays 3.
    int bonus1 = s.BonusPointsRubbersDraw;
    int bonus2 = s.BonusPointsRubbersDraw;
    if (outcome == 1) {
        bonus1 = s.BonusPointsRubbersWon;
        bonus2 = s.BonusPointsRubbersLost;
    } else if (outcome == 2) {
        bonus1 = s.BonusPointsRubbersLost;
        bonus2 = s.BonusPointsRubbersWon;
    }
    // The type selects which total becomes the team score. The bonus is added for 0, 1 and 4, but
    // not for 106.
    switch (s.SubPointsType) {
    case 0:
        team1 = teamPoints1 + bonus1;
        team2 = teamPoints2 + bonus2;
        break;
    case 1:
        team1 = setPoints1 + bonus1;
        team2 = setPoints2 + bonus2;
        break;
    case 4:
        team1 = gamesFor + bonus1;
        team2 = gamesAgainst + bonus2;
        break;
    case 106:
        team1 = firstSet1;
        team2 = firstSet2;
        break;
    default:
        break;
    }
}

// Gives 0 when IsMatch is false. Each call recalculates all rubbers, and Team2CalcScore repeats
// the same work for the other side.
int TMatch::Team1CalcScore() const {
    int a = 0, b = 0;
    if (IsMatch())
        CalcTeamScores(a, b);
    return a;
}

int TMatch::Team2CalcScore() const {
    int a = 0, b = 0;
    if (IsMatch())
        CalcTeamScores(a, b);
    return b;
}

// These four sums include rubbers without a winner, so during play they can differ from the totals
// CalcTeamScores compares.
int TMatch::TeamGamesFor() const { return TeamMatchSum(FSubMatches, &TSubMatch::GamesFor); }
int TMatch::TeamGamesAgainst() const { return TeamMatchSum(FSubMatches, &TSubMatch::GamesAgainst); }
int TMatch::TeamSetsFor() const { return TeamMatchSum(FSubMatches, &TSubMatch::SetsFor); }
int TMatch::TeamSetsAgainst() const { return TeamMatchSum(FSubMatches, &TSubMatch::SetsAgainst); }

// A rubber also counts as completed without a winner when its score status is 4 or 9. With no
// rubbers the result is true.
bool TMatch::TeamMatchCompleted() const {
    return std::all_of(FSubMatches.begin(), FSubMatches.end(), [](const TSubMatch* r) { return r->Completed(); });
}

// Stricter than TeamMatchCompleted: a rubber with score status 4 but no winner is completed, yet
// not finished. With no rubbers this too is true.
bool TMatch::SubMatchesFinished() const {
    return std::all_of(FSubMatches.begin(), FSubMatches.end(), [](const TSubMatch* r) { return r->Winner() != 0; });
}

// Looks at the players alone, not at results, and is likewise true for a match without rubbers.
bool TMatch::SubMatchesComplete() const {
    return std::all_of(FSubMatches.begin(), FSubMatches.end(), [](const TSubMatch* r) { return r->PlayersComplete(); });
}

// Needs at least one decided rubber, so an empty list gives false. Once the team match has a
// winner it is false as well, even if some rubbers are still open.
bool TMatch::SubMatchesInProgress() const {
    return FWinner == 0 &&
           std::any_of(FSubMatches.begin(), FSubMatches.end(), [](const TSubMatch* r) { return r->Winner() != 0; });
}

}  // namespace orvane
