/*
 * Turns the scores of one match into sets, games, differences and standings points. The
 * differences look from side 1, and side 2's are the same with the sign changed.
 * MatchStandingPoints picks a formula by points type and works on a rules struct that RulesOf
 * fills from the tournament settings at each call. TMatch's methods pass in their own fields, so
 * the set and game counts are only as current as FCalcScores.
 */
#include "model/draws/match_stats.h"

#include "model/core/tournament.h"
#include "model/draws/match.h"
#include "model/events/draw_format.h"
#include "model/events/para_class.h"
#include "model/events/seeding_rule.h"
#include "model/people/entry_form.h"

namespace orvane {

namespace {

// Adds the plain figures of each set, whatever its type, so a deciding tie-break counts with its
// full points here.
int32_t SideGames(const TScore& s, int side) {
    int32_t sum = 0;
    for (int set = 1; set <= TScore::kSets; ++set)
        sum += s(set, side);
    return sum;
}

// The same three statuses for which MatchScoreText leaves out the sets.
bool IsWalkover(int32_t status) { return status == 1 || status == 6 || status == 15; }

// By margin: 3 or more, 2, 1, 0, -1, -2, -3 or less.
int32_t ByMargin(int32_t d, int32_t won3, int32_t won2, int32_t won1, int32_t draw, int32_t lost1, int32_t lost2,
                 int32_t lost3) {
    // Tested from the highest margin down, so the final return takes everything from -3 downwards.
    if (d >= 3)
        return won3;
    if (d == 2)
        return won2;
    if (d == 1)
        return won1;
    if (d == 0)
        return draw;
    if (d == -1)
        return lost1;
    if (d == -2)
        return lost2;
    return lost3;
}

}  // namespace

bool IsDecidingTieBreakSetType(int32_t setType) {
    switch (setType) {
    case 101: case 102: case 103: case 110: case 112: case 113:
        return true;
    // Type 0, which SetTypeOfSet gives without a format, ends here, so without a format each set
    // counts by its games.
    default:
        return false;
    }
}

int32_t SetTypeOfSet(const TSetFormat* format, int setNr) { return format ? format->SetTypeForSet(setNr) : 0; }

int32_t MatchGamesFor(const TScore& calcScores) { return SideGames(calcScores, 1); }
int32_t MatchGamesAgainst(const TScore& calcScores) { return SideGames(calcScores, 2); }

// A level set is counted neither here nor in MatchSetsAgainst, so the two need not add up to the
// sets played.
int32_t MatchSetsFor(const TScore& calcScores) {
    int32_t n = 0;
    for (int set = 1; set <= TScore::kSets; ++set)
        n += calcScores(set, 1) > calcScores(set, 2) ? 1 : 0;
    return n;
}

int32_t MatchSetsAgainst(const TScore& calcScores) {
    int32_t n = 0;
    for (int set = 1; set <= TScore::kSets; ++set)
        n += calcScores(set, 2) > calcScores(set, 1) ? 1 : 0;
    return n;
}

int32_t MatchSetSaldo(const TScore& calcScores) { return MatchSetsFor(calcScores) - MatchSetsAgainst(calcScores); }

// Can differ from MatchGamesFor minus MatchGamesAgainst. For 6-4, 3-6 and a deciding 10-7 those
// give 19 - 17 = 2, while this gives 2 - 3 + 1 = 0.
int32_t MatchGameSaldo(const TScore& calcScores, const TSetFormat* format) {
    int32_t saldo = 0;
    for (int set = 1; set <= TScore::kSets; ++set) {
        const int32_t a = calcScores(set, 1);
        const int32_t b = calcScores(set, 2);
        if (IsDecidingTieBreakSetType(SetTypeOfSet(format, set)))
            saldo += a > b ? 1 : (a < b ? -1 : 0);
        else
            saldo += a - b;
    }
    return saldo;
}

int32_t MatchStandingPoints(const TStandingPointsRules& r, const TScore& scores, const TScore& calcScores,
                            int32_t winner, int32_t scoreStatus, int side) {
    // side counts from 0, but winners and score columns count from 1; a value other than 0 is
    // taken as side 2.
    const int own = side == 0 ? 1 : 2;
    const int other = side == 0 ? 2 : 1;
    const bool won = winner == own;
    const bool lost = winner == other;
    const bool drawn = winner == 3;
    // Arguments come in the order won, lost, drawn. A match without a result earns 0.
    auto byResult = [&](int32_t w, int32_t l, int32_t d) { return won ? w : (lost ? l : (drawn ? d : 0)); };

    switch (r.FPointsType) {
    case 0:
        // Must come before byResult, which would still give the walkover's loser FPointsMatchLost.
        if (lost && r.FNoLoserPointsWalkover && IsWalkover(scoreStatus))
            return 0;
        return byResult(r.FPointsMatchWon, r.FPointsMatchLost, r.FPointsMatchDraw);
    case 1: {
        int32_t points = 0;
        for (int set = 1; set <= TScore::kSets; ++set) {
            // An unplayed set is 0-0 and would otherwise earn FPointsSetDraw.
            if (scores(set, 1) == 0 && scores(set, 2) == 0)
                continue;
            // Margins come from the entered score. With the struct's initial values, 21-15, 18-21
            // and 21-19 have margins 6, -3 and 2 and earn 2 + 0 + 2 = 4.
            points += ByMargin(scores(set, own) - scores(set, other), r.FPointsSetWon3, r.FPointsSetWon2,
                               r.FPointsSetWon1, r.FPointsSetDraw, r.FPointsSetLost1, r.FPointsSetLost2,
                               r.FPointsSetLost3);
        }
        return points;
    }
    case 2: case 17: case 103:
        return byResult(2, 0, 1);
    case 3: case 10: case 12: case 13: case 15: case 16: case 18: case 100: case 101: case 102: case 200:
    case 400: case 401: case 600:
        // A draw earns nothing under these types, the same as a loss.
        return won ? 1 : 0;
    case 4:
        return SideGames(scores, own);
    case 14: {
        // The saldo is side 1's. A match won 2-1 in sets gives 1 for side 1 and -1 for side 2.
        const int32_t s = side == 0 ? MatchSetSaldo(calcScores) : -MatchSetSaldo(calcScores);
        return ByMargin(s, r.FSetsDifferenceWon3, r.FSetsDifferenceWon2, r.FSetsDifferenceWon1,
                        r.FSetsDifferenceDraw, r.FSetsDifferenceLost1, r.FSetsDifferenceLost2,
                        r.FSetsDifferenceLost3);
    }
    case 50:
        return scores(1, own);
    case 51: {
        // A first set of 0-0 counts as not played; without this check it would earn the points for
        // a draw.
        if (scores(1, 1) == 0 && scores(1, 2) == 0)
            return 0;
        const int32_t d = scores(1, own) - scores(1, other);
        if (d == 0)
            return r.FMatchPointsDifferenceDraw;
        // Index is the difference less one, capped at 7: a lead of 1 reads entry 0, and leads of 8
        // or 12 both read entry 7. The lost table works the same way, so -3 reads entry 2.
        if (d > 0)
            return r.FMatchPointsDifferenceWon[static_cast<size_t>(d >= 8 ? 7 : d - 1)];
        return r.FMatchPointsDifferenceLost[static_cast<size_t>(d <= -8 ? 7 : -d - 1)];
    }
    case 104: {
        // Only the side's own figure in set 1 matters, not who won; values below 3 or above 7 earn
        // 0.
        const int32_t v = scores(1, own);
        if (v == 3)
            return 1;
        if (v == 4)
            return 2;
        if (v >= 5 && v <= 7)
            return 3;
        return 0;
    }
    case 300: case 301:
        // A loser normally gets 1 point, but none after a walkover or a retirement (status 2).
        if (lost && (IsWalkover(scoreStatus) || scoreStatus == 2))
            return 0;
        return byResult(2, 1, 0);
    case 501:
        if (scoreStatus == 5)
            return side == 0 ? byResult(3, 1, 2) : byResult(3, 2, 3);
        return byResult(4, 1, 3);
    default:
        return 0;
    }
}

}  // namespace orvane

// ---- TMatch: statistics and standings points ----

namespace orvane {

// Returns a copy by value. Callers hand on a pointer into it, so they must keep the optional alive
// for the length of the call.
std::optional<TSetFormat> SetFormatOfScoringFormat(const TScoringFormat* f) {
    if (!f)
        return std::nullopt;
    TSetFormat s;
    s.NumSets = f->NumSets();
    s.SetType = f->SetType();
    s.LastSetType = f->LastSetType();
    return s;
}

namespace {

// Without a tournament the struct's initial values apply: points type 0 with 3 for a win, 1 for a
// draw and 0 for a loss.
TStandingPointsRules RulesOf(const TTournament* t) {
    TStandingPointsRules r;
    if (!t)
        return r;
    r.FPointsType = t->Settings.PointsType;
    r.FPointsMatchWon = t->Settings.PointsMatchWon;
    r.FPointsMatchLost = t->Settings.PointsMatchLost;
    r.FPointsMatchDraw = t->Settings.PointsMatchDraw;
    r.FNoLoserPointsWalkover = t->Settings.NoLoserPointsWalkover;
    r.FPointsSetWon1 = t->Settings.PointsSetWon1;
    r.FPointsSetWon2 = t->Settings.PointsSetWon2;
    r.FPointsSetWon3 = t->Settings.PointsSetWon3;
    r.FPointsSetLost1 = t->Settings.PointsSetLost1;
    r.FPointsSetLost2 = t->Settings.PointsSetLost2;
    r.FPointsSetLost3 = t->Settings.PointsSetLost3;
    r.FPointsSetDraw = t->Settings.PointsSetDraw;
    r.FSetsDifferenceWon1 = t->Settings.SetsDifferenceWon1;
    r.FSetsDifferenceWon2 = t->Settings.SetsDifferenceWon2;
    r.FSetsDifferenceWon3 = t->Settings.SetsDifferenceWon3;
    r.FSetsDifferenceDraw = t->Settings.SetsDifferenceDraw;
    r.FSetsDifferenceLost1 = t->Settings.SetsDifferenceLost1;
    r.FSetsDifferenceLost2 = t->Settings.SetsDifferenceLost2;
    r.FSetsDifferenceLost3 = t->Settings.SetsDifferenceLost3;
    // The order matters: MatchStandingPoints finds the entry by position, so the value for a
    // difference of 1 must come first and that for 8 or more last.
    r.FMatchPointsDifferenceWon = {t->Settings.MatchPointsDifferenceWon1, t->Settings.MatchPointsDifferenceWon2,
                                   t->Settings.MatchPointsDifferenceWon3, t->Settings.MatchPointsDifferenceWon4,
                                   t->Settings.MatchPointsDifferenceWon5, t->Settings.MatchPointsDifferenceWon6,
                                   t->Settings.MatchPointsDifferenceWon7, t->Settings.MatchPointsDifferenceWon8};
    r.FMatchPointsDifferenceDraw = t->Settings.MatchPointsDifferenceDraw;
    r.FMatchPointsDifferenceLost = {t->Settings.MatchPointsDifferenceLost1, t->Settings.MatchPointsDifferenceLost2,
                                    t->Settings.MatchPointsDifferenceLost3, t->Settings.MatchPointsDifferenceLost4,
                                    t->Settings.MatchPointsDifferenceLost5, t->Settings.MatchPointsDifferenceLost6,
                                    t->Settings.MatchPointsDifferenceLost7, t->Settings.MatchPointsDifferenceLost8};
    return r;
}

}  // namespace

int TMatch::GamesFor() const { return MatchGamesFor(FCalcScores); }
int TMatch::GamesAgainst() const { return MatchGamesAgainst(FCalcScores); }
int TMatch::SetsFor() const { return MatchSetsFor(FCalcScores); }
int TMatch::SetsAgainst() const { return MatchSetsAgainst(FCalcScores); }
int TMatch::SetSaldo() const { return MatchSetSaldo(FCalcScores); }

// Needs the format, unlike the other counts, because a deciding set counts as one.
int TMatch::GameSaldo() const {
    const auto format = SetFormatOfScoringFormat(GetMatchScoringFormat());
    return MatchGameSaldo(FCalcScores, format ? &*format : nullptr);
}

// Passes both scores: the set difference type (14) reads the calculation score, while the types
// that look at points read the entered one.
int TMatch::StandingPoints(int side) const {
    return MatchStandingPoints(RulesOf(Tournament()), FScores, FCalcScores, FWinner, FScoreStatus, side);
}

}  // namespace orvane
