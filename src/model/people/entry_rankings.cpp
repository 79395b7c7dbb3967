// The rankings, ratings and points of an entry, combined from its players' values for its event.
#include "base/checked_int.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"

#include <type_traits>

namespace orvane {

namespace {

// Player 1's value, plus player 2's for a doubles event; a missing player gives the placeholder,
// and so does a zero value when zeroIsMissing.
template <class V, class F>
V EntryRankingSum(const TEntry* entry, F value, V missing, bool zeroIsMissing) {
    // The placeholder also enters the sum when just one partner lacks a value. With 999999 and
    // zeroIsMissing, rankings 12 and 0 give 12 + 999999 = 1000011, so the pair keeps a trace of
    // the 12 but lands behind pairs whose two rankings are small.
    auto one = [&](const TPlayer* p) {
        if (!p)
            return missing;
        const V v = value(p);
        return zeroIsMissing && v == V(0) ? missing : v;
    };
    const V first = one(entry->Player1());
    // An entry without an event is handled as singles, so its second player is ignored.
    if (!entry->Event() || !entry->Event()->IsDoubles())
        return first;
    if constexpr (std::is_integral_v<V>)
        return CheckedAdd(first, one(entry->Player2()));
    else
        return first + one(entry->Player2());
}

}  // namespace

int TEntry::Ranking() const {
    return EntryRankingSum(this, [this](const TPlayer* p) { return p->EventRanking(FEvent); }, 999999, true);
}

double TEntry::KZR() const {
    return EntryRankingSum(this, [this](const TPlayer* p) { return p->EventKZR(FEvent); }, 999999.0, true);
}

int TEntry::KZRConfidence() const {
    // Zero is kept as a real confidence here; only a missing player brings in 999999.
    return EntryRankingSum(this, [this](const TPlayer* p) { return p->EventKZRConfidence(FEvent); }, 999999, false);
}

double TEntry::UTR() const {
    return EntryRankingSum(this, [this](const TPlayer* p) { return p->EventUTR(FEvent); }, 0.0, false);
}

double TEntry::Points() const {
    return EntryRankingSum(this, [this](const TPlayer* p) { return p->EventPoints(FEvent); }, 0.0, false);
}

double TEntry::Rating() const {
    const TTournament* t = Tournament();
    // The placeholder follows the rating direction. For ratings 5.5 and 0 in doubles the result is
    // 5.5 with RatingLowToHigh set, and 1000004.5 with it off or without a tournament.
    const double missing = t && t->Settings.RatingLowToHigh ? 0.0 : 999999.0;
    return EntryRankingSum(this, [this](const TPlayer* p) { return p->EventRating(FEvent); }, missing, true);
}

int TEntry::ROQPseudoRating() const {
    // The zero test applies to the result of ROQRatingIndex, not to the rating that goes into it.
    return EntryRankingSum(
        this, [this](const TPlayer* p) { return ROQRatingIndex(p->EventRating(FEvent)); }, 999999, true);
}

int TEntry::Level() const {
    // Both player slots count whatever the event type, so a singles entry with level ID 3 gives 3
    // + 99999 = 100002. The same amount is added to singles entries with an empty second slot, so
    // their order among themselves is unaffected.
    auto one = [this](const TPlayer* p) {
        const TPlayerLevel* level = p ? p->EventLevel(FEvent) : nullptr;
        return level ? level->ID() : 99999;
    };
    return CheckedAdd(one(FPlayer1), one(FPlayer2));
}

double TEntry::AvgRating() const {
    if (!FEvent || !FEvent->IsDoubles())
        return FPlayer1 ? FPlayer1->EventRating(FEvent) : 0;
    // Without player 2 a pair averages 0, while a missing player 1 only counts as 0 in the sum: a
    // second player rated 6 then gives 3.
    if (!FPlayer2)
        return 0;
    const double first = FPlayer1 ? FPlayer1->EventRating(FEvent) : 0;
    return (first + FPlayer2->EventRating(FEvent)) / 2;
}

double TEntry::TeamRating() const {
    if (!FPlayer1)
        return 0;
    // The five singles match types among the event's sub-matches are counted, and player 1's team
    // rating is asked for that number. Without an event the number is 0.
    int singles = 0;
    if (FEvent)
        for (const TEventSubMatch* s : FEvent->EventSubMatches())
            switch (s->MatchType()) {
            case mtMS: case mtWS: case mtBS: case mtGS: case mtS: ++singles; break;
            default: break;
            }
    return FPlayer1->ROQTeamRating(singles);
}

}  // namespace orvane

namespace orvane {

namespace {

// Sum of the pair's two values; 0 unless a doubles entry with both players.
template <class F> int EntryRankingPairSum(const TEntry* e, F value) {
    if (!e->Event() || !e->Event()->IsDoubles() || !e->Player1() || !e->Player2())
        return 0;
    return CheckedAdd(value(e->Player1()), value(e->Player2()));
}

// The pair's sum of a seeding ranking; 0 when either partner has none.
int EntryRankingSeedSum(const TEntry* e, int TPlayer::*field) {
    if (!e->Event() || !e->Event()->IsDoubles() || !e->Player1() || !e->Player2())
        return 0;
    const int a = e->Player1()->*field, b = e->Player2()->*field;
    // A single zero cancels the sum, so 12 and 0 give 0 and not 12, which would look better than a
    // fully ranked pair.
    return a == 0 || b == 0 ? 0 : CheckedAdd(a, b);
}

}  // namespace

int TEntry::RankingGroup() const {
    return EntryRankingSum(this, [](const TPlayer* p) { return p->RankingGroup(); }, 999, true);
}

int TEntry::CombinedJuniorRankingGroup() const {
    return EntryRankingPairSum(this, [](const TPlayer* p) {
        // An even group is folded into the odd one below it, so 3 and 4 both count as 3. Group 0
        // becomes -1 and then 999, which makes a pair with groups 4 and 0 come to 3 + 999 = 1002.
        int g = p->RankingGroup();
        if (g % 2 == 0)
            --g;
        return g <= 0 ? 999 : g;
    });
}

int TEntry::CombinedSeedRankingJunior() const { return EntryRankingSeedSum(this, &TPlayer::SeedRankingJunior); }

int TEntry::CombinedRankingJunior() const {
    // An absent player adds nothing, whereas a present player without a ranking adds 999999. The
    // sum is therefore 0 only for an entry without players, and callers in the seeding code turn
    // that 0 into 999999.
    int sum = 0;
    for (const TPlayer* p : {FPlayer1, FPlayer2})
        if (p)
            sum = CheckedAdd(sum, p->SeedRankingJunior <= 0 ? 999999 : p->SeedRankingJunior);
    return sum;
}

int TEntry::CombinedSeedRankingPro() const { return EntryRankingSeedSum(this, &TPlayer::SeedRankingPro); }

}  // namespace orvane
