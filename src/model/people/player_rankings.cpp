// Which of a player's rankings, ratings, levels and points apply to an event.
#include "base/checked_int.h"
#include "base/money.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/people/entry_compare.h"
#include "model/sport/organization_profile.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace orvane {

namespace {

// Lets callers read settings without testing for a tournament: a player without one gets default
// settings. The default object is static because a reference to it is returned.
const TTournamentSettings& PlayerRankingSettings(const TPlayer* player) {
    static const TTournamentSettings none;
    const TTournament* t = player->Tournament();
    return t ? t->Settings : none;
}

// Null when the player has no tournament or nothing matches. The level, para class, type and
// edition are optional parts of the lookup.
TRankingCategory* PlayerRankingCategory(const TPlayer* player, int gender, int gameType, int minAge, int maxAge,
                                        const TPlayerLevel* level = nullptr, const TParaClass* paraClass = nullptr,
                                        int rankingType = 0, int rankingEdition = 0) {
    TTournament* t = player->Tournament();
    if (!t)
        return nullptr;
    // FindCategory takes the maximum age before the minimum, the reverse of this helper's own
    // parameters; swapping them would still compile.
    return t->RankingCategories().FindCategory(gender, gameType, paraClass, level, rankingEdition, rankingType,
                                               maxAge, minAge);
}

// The player's gender when it is a man's or a woman's, else the fallback.
int PlayerRankingGender(const TPlayer* player, int fallback) {
    return player->Gender() == 1 || player->Gender() == 2 ? player->Gender() : fallback;
}

// The singles, doubles or mixed value of a record by match type; anything else gives the fallback.
template <class V> V PlayerRankingByMatchType(int matchType, V singles, V doubles, V mixed, V fallback) {
    switch (matchType) {
    case 1: return singles;
    case 2: return doubles;
    case 3: return mixed;
    default: return fallback;
    }
}

// Returns the first entry of the type. The cast only gives access to the list from a const player;
// the loop changes nothing.
const TPlayerLevelEntry* PlayerLevelEntryOfType(const TPlayer* player, int levelType) {
    for (TPlayerLevelEntry* e : const_cast<TPlayer*>(player)->PlayerLevelEntries())
        if (e->LevelType == levelType)
            return e;
    return nullptr;
}

// A ranking of 0 means none and is shown as empty text.
QString PlayerRankingNumberText(int value) { return value == 0 ? QString() : QString::number(value); }

}  // namespace

// Gives 0 both for a missing entry and for a match type outside 1 to 3; the rating sorts and
// ROQTeamRating treat 0 as unrated.
double TPlayer::FindPlayerRating(int ratingType, int matchType) const {
    const TRatingEntry* e = FRatingEntries.FindRatingType(ratingType);
    if (!e)
        return 0;
    return PlayerRankingByMatchType(matchType, e->Rating1, e->Rating2, e->Rating3, 0.0);
}

// Null when there is no entry of this type, the slot is empty or the match type is unknown.
TPlayerLevel* TPlayer::FindPlayerLevel(int levelType, int matchType) const {
    const TPlayerLevelEntry* e = PlayerLevelEntryOfType(this, levelType);
    if (!e)
        return nullptr;
    // The type is spelled out because nullptr has a type of its own and deduction would fail.
    return PlayerRankingByMatchType<TPlayerLevel*>(matchType, e->Level1, e->Level2, e->Level3, nullptr);
}

// Translates the event into the gender, game type and ages under which its ranking is kept, then
// looks from specific to general. The settings decide which translations and fallbacks apply, so
// the order of the steps matters. Null means no category applies.
TRankingCategory* TPlayer::EventRankingCategory(const TEvent* event) const {
    if (!event)
        return nullptr;
    const TTournamentSettings& s = PlayerRankingSettings(this);
    const int org = s.Organization;
    const int g = event->Gender();
    int t = event->EventType();
    const int minEvent = event->MinAge(), maxEvent = event->MaxAge();
    TPlayerLevel* level = event->MaxLevel;
    TParaClass* para = event->ParaClass;
    // Returns whatever this lookup finds, even null, so the translations and fallbacks below are
    // skipped.
    if (org == 34 && (maxEvent == 8 || maxEvent == 10) && t == 2 && g == 6)
        return PlayerRankingCategory(this, 6, 2, minEvent, maxEvent, level, para);
    // Events from minimum age 35 up share the 35 category: an event for 50 looks up 35 with no
    // maximum, again without a fallback.
    if (org == 71 && minEvent > 34)
        return PlayerRankingCategory(this, g, t, 35, 0, level, para);

    // Gender 6 becomes the player's own 1 or 2, except for two organizations. Both tests read the
    // event's gender and not the adjusted one, so at most one of them applies.
    int a = g;
    if (g == 6 && org != 42 && org != 128)
        a = PlayerRankingGender(this, 6);
    // A mixed event uses the player's own gender when there is no mixed ranking, or when seniors
    // have rankings but no mixed one and the event starts at 30 or above.
    if (g == 3 && (!s.UseMixedRanking || (s.UseSeniorRanking && !s.UseSeniorMixedRanking && minEvent >= 30)))
        a = PlayerRankingGender(this, a);
    // Doubles fall back to the singles ranking when no doubles ranking fits the age group. With
    // junior rankings but no junior doubles ranking, a maximum age of 15 gives type 1; a maximum
    // of 0 means no limit and isn't treated as junior.
    if (t == 2 && (!s.UseDoublesRanking ||
                   (s.UseJuniorRanking && !s.UseJuniorDoublesRanking && maxEvent > 0 && maxEvent <= 21) ||
                   (s.UseSeniorRanking && !s.UseSeniorDoublesRanking && minEvent >= 30)))
        t = 1;
    int g2;
    if (org == 89) {
        t = 1;
        g2 = 0;
    } else if (org == 3) {
        // Here singles use gender 3 even when rankings are kept by gender; the other game types
        // follow the usual rule.
        g2 = s.UseGenderLessRanking || t == 1 ? 3 : a;
    } else {
        g2 = s.UseGenderLessRanking ? 3 : a;
    }

    TRankingCategory* c = PlayerRankingCategory(this, g2, t, minEvent, maxEvent, level, para);
    // Tries one year lower for youth events: a category with maximum 14 can serve an event whose
    // maximum is 15.
    if (!c && maxEvent < 20 && s.Sport == spBadminton)
        c = PlayerRankingCategory(this, g2, t, minEvent, maxEvent - 1, level, para);
    if (c)
        return c;
    // When age group rankings are in use, a missing age category must not be replaced by the
    // general one.
    if (s.UseSeniorRanking || s.UseJuniorRanking)
        return nullptr;
    // Drops the ages, level and para class to reach the general category.
    c = PlayerRankingCategory(this, g2, t, 0, 0);
    if (c || g2 != 6)
        return c;
    // Last attempt for gender 6, with the player's own gender; a player whose gender is neither 1
    // nor 2 repeats the same lookup.
    return PlayerRankingCategory(this, PlayerRankingGender(this, 6), t, 0, 0);
}

// The sources exclude each other in this order: the special organization, the ranking categories,
// then the player's separate ranking fields.
int TPlayer::EventRanking(const TEvent* event) const {
    if (!event)
        return 0;
    const TTournamentSettings& s = PlayerRankingSettings(this);
    if (s.Organization == 52)
        return event->MinAge() < 30 ? WOLKRGJUAK : WOLKRGSEN;
    if (ProgramRankingOptions().UseRankingCategories)
        return FRankingEntries.RankingCategoryRank(EventRankingCategory(event));
    int result = Ranking1;
    // A mixed event without a mixed ranking is treated as doubles, and doubles without a doubles
    // ranking use Ranking1.
    if (event->IsDoubles())
        result = s.UseMixedRanking && event->Gender() == 3 ? Ranking3 : (s.UseDoublesRanking ? Ranking2 : Ranking1);
    // An age group ranking replaces the singles or doubles choice made above, even when it is 0.
    // Other maximum ages, such as 13, fall through to the senior test.
    if (s.UseJuniorRanking) {
        switch (event->MaxAge()) {
        case 12: return Ranking12;
        case 14: return Ranking14;
        case 16: return Ranking16;
        case 18: return Ranking18;
        default: break;
        }
    }
    if (s.UseSeniorRanking) {
        const int senior[] = {Ranking35, Ranking40, Ranking45, Ranking50, Ranking55,
                              Ranking60, Ranking65, Ranking70, Ranking75, Ranking80};
        const int age = event->MinAge();
        // The bounds and the step keep the index inside the ten entries: 50 gives index 3,
        // Ranking50, and 80 gives 9. An age such as 52 keeps the general result.
        if (age >= 35 && age <= 80 && age % 5 == 0)
            return senior[(age - 35) / 5];
    }
    return result;
}

// Looks up exactly the event's own gender, type and ages, with none of the translations or
// fallbacks of EventRankingCategory.
int TPlayer::Rank(const TEvent* event) const {
    if (!event)
        return 0;
    return FRankingEntries.RankingCategoryRank(PlayerRankingCategory(
        this, event->Gender(), event->EventType(), event->MinAge(), event->MaxAge(), event->MaxLevel, event->ParaClass));
}

int TPlayer::WheelSeedRank(const TEvent* event) const {
    const int rank = Rank(event);
    // A player of gender 2 in a gender 6 event counts with twice the rank: 7 becomes 14, and 0
    // stays 0. The event is tested again because Rank accepts null.
    return event && FGender == 2 && event->Gender() == 6 ? CheckedMul(rank, 2) : rank;
}

// Takes the first positive rank from the event's minimum age and the three steps above it: for 40
// it tries 40, 45, 50 and 55. A better rank in an older group is not considered once one is found.
int TPlayer::SeniorSeedRank(const TEvent* event) const {
    if (!event)
        return 0;
    int rank = 0;
    for (int step = 0; step <= 15; step += 5) {
        rank = FRankingEntries.RankingCategoryRank(PlayerRankingCategory(this, event->Gender(), event->EventType(),
                                                                         CheckedAdd(event->MinAge(), step),
                                                                         event->MaxAge(), event->MaxLevel,
                                                                         event->ParaClass));
        if (rank > 0)
            break;
    }
    return rank;
}

// Uses the event of the first entry only, so the order of the entries matters.
int TPlayer::TeamRanking() const {
    if (FEntries.IsEmpty())
        return 0;
    return EventRanking(FEntries.First()->Event());
}

// Converts the pro ranking to a junior equivalent by gender and takes the better of that and the
// junior ranking. The event plays no part.
int TPlayer::VirtualSeedRanking(const TEvent*) const {
    struct TBand {
        int Upto, Value;
    };
    // Each limit is inclusive and the first one reached wins, so the rows must stay ascending: a
    // man ranked 300 falls in the row up to 350 and gets 2. Rankings beyond the last row get no
    // band.
    static const TBand men[] = {{250, 1},  {350, 2},  {450, 4},  {500, 6},  {550, 12},
                                {600, 18}, {650, 24}, {700, 30}, {750, 35}};
    static const TBand women[] = {{150, 1},  {175, 2},  {200, 4},  {225, 6},  {250, 8}, {275, 11},
                                  {300, 14}, {325, 19}, {350, 24}, {375, 29}, {400, 35}};
    int band = 0;
    auto lookUp = [&](const TBand* bands, std::size_t count) {
        if (SeedRankingPro < 1)
            return;
        for (std::size_t i = 0; i < count; ++i)
            if (SeedRankingPro <= bands[i].Upto) {
                band = bands[i].Value;
                return;
            }
    };
    if (FGender == 1)
        lookUp(men, std::size(men));
    else if (FGender == 2)
        lookUp(women, std::size(women));
    const int junior = SeedRankingJunior;
    // With a pro ranking of 460 a man's band is 6: a junior ranking of 10 or none gives 6, while a
    // junior ranking of 3 is better and is returned below.
    if (band != 0 && (junior == 0 || junior >= band))
        return band;
    if (junior != 0)
        return junior;
    // Neither ranking exists; the large number keeps such players behind the others when smaller
    // is better.
    return 999999;
}

int TPlayer::RankingGroup() const { return RankingBandGroup(SeedRankingJunior, SeedRankingPro, FGender); }

// Unlike EventRanking, the separate points fields have no junior or senior variants.
double TPlayer::EventPoints(const TEvent* event) const {
    if (!event)
        return 0;
    if (ProgramRankingOptions().UseRankingCategories)
        return FRankingEntries.RankingCategoryPoints(EventRankingCategory(event));
    if (!event->IsDoubles())
        return Points1;
    return PlayerRankingSettings(this).UseMixedPoints && event->Gender() == 3 ? Points3 : Points2;
}

// Older age groups count at a falling share: full, 70%, 40% and 10%. For age 40 with 100 points
// and 200 points at 45, the result is 140. The shares are compared and not added up, and the
// result is at least 0.
double TPlayer::SeniorCategoryPoints(int gender, int gameType, int minAge, int maxAge, int rankingType,
                                     int rankingEdition) const {
    auto points = [&](int age) {
        return FRankingEntries.RankingCategoryPoints(
            PlayerRankingCategory(this, gender, gameType, age, maxAge, nullptr, nullptr, rankingType, rankingEdition));
    };
    double best = std::max(0.0, points(minAge));
    best = std::max(best, 0.7 * points(CheckedAdd(minAge, 5)));
    best = std::max(best, 0.4 * points(CheckedAdd(minAge, 10)));
    best = std::max(best, 0.1 * points(CheckedAdd(minAge, 15)));
    return best;
}

double TPlayer::SeniorSeedPoints(const TEvent* event) const {
    if (!event)
        return 0;
    return SeniorCategoryPoints(event->Gender(), event->EventType(), event->MinAge(), event->MaxAge(), 0, 0);
}

// Also considers the singles points, looked up with the event's gender and not the player's.
double TPlayer::SeniorSeedPointsDoubles(const TEvent* event) const {
    if (!event)
        return 0;
    return std::max(SeniorSeedPoints(event),
                    SeniorCategoryPoints(event->Gender(), 1, event->MinAge(), event->MaxAge(), 0, 0));
}

// Uses the player's own entry age group as the minimum age instead of the event's.
double TPlayer::OAGPoints(const TEvent* event) const {
    if (!event)
        return 0;
    return FRankingEntries.RankingCategoryPoints(
        PlayerRankingCategory(this, event->Gender(), event->EventType(), entryAgeGroup(), 0));
}

// Singles points under the player's own gender. The first positive value from the event's age
// upward wins at full weight, unlike the shares in SeniorCategoryPoints.
double TPlayer::SiOAGPoints(const TEvent* event) const {
    if (!event)
        return 0;
    auto points = [this, event](int years) {
        return FRankingEntries.RankingCategoryPoints(
            PlayerRankingCategory(this, FGender, 1, CheckedAdd(event->MinAge(), years), event->MaxAge()));
    };
    for (int years : {0, 5, 10})
        if (const double value = points(years); value > 0)
            return value;
    return points(15);
}

double TPlayer::DoOAGPoints(const TEvent* event) const { return std::max(OAGPoints(event), SiOAGPoints(event)); }

double TPlayer::EventRating(const TEvent* event) const {
    if (!event)
        return 0;
    const TTournamentSettings& s = PlayerRankingSettings(this);
    double value = 0;
    // This case reads the second rating of type 3; other events use the type 1 entry, and a player
    // without one gets 0.
    if (s.Organization == orgVORDA && event->Grading == 14) {
        value = FindPlayerRating(3, 2);
    } else if (const TRatingEntry* e = FRatingEntries.FindRatingType(1)) {
        value = e->Rating1;
        // The mixed rating depends on UseMixedLevel, the same switch that EventLevel uses.
        if (event->IsDoubles())
            value = s.UseMixedLevel && event->Gender() == 3 ? e->Rating3 : (s.UseDoublesRating ? e->Rating2 : e->Rating1);
    }
    // The round trip through TMoney brings the rating to that type's precision.
    return TMoney::FromDouble(value).ToDouble();
}

TPlayerLevel* TPlayer::EventLevel(const TEvent* event) const {
    if (!event)
        return nullptr;
    const TTournamentSettings& s = PlayerRankingSettings(this);
    // These gradings have level types of their own; events of this organization outside them use
    // the general rule below.
    if (s.Organization == orgVORDA) {
        const int sub = event->SubGrading;
        if ((sub >= 110 && sub <= 112) || (sub >= 1103 && sub <= 1105))
            return FindPlayerLevel(2, 1);
        if (event->Grading == 14)
            return FindPlayerLevel(3, 2);
    }
    if (!event->IsDoubles())
        return FindPlayerLevel(1, 1);
    return FindPlayerLevel(1, s.UseMixedLevel && event->Gender() == 3 ? 3 : 2);
}

double TPlayer::EventKZR(const TEvent* event) const {
    if (!event)
        return 0;
    return event->IsDoubles() ? FKZR->KZRDoublesPoints : FKZR->KZRSinglesPoints;
}

int TPlayer::EventKZRConfidence(const TEvent* event) const {
    if (!event)
        return 0;
    return event->IsDoubles() ? FKZR->KZRDoublesConfidence : FKZR->KZRSinglesConfidence;
}

// For doubles, status 1 outranks the size of the rating: singles 8.2 with status 1 beats doubles
// 9.0 with status 2. If both or neither have status 1, the higher value is used.
double TPlayer::EventUTR(const TEvent* event) const {
    if (!event)
        return 0;
    const TPlayerUTR& u = *FUTR;
    if (!event->IsDoubles())
        return u.SinglesPoints;
    if ((u.SinglesStatus == 1) != (u.DoublesStatus == 1))
        return u.SinglesStatus == 1 ? u.SinglesPoints : u.DoublesPoints;
    return u.SinglesPoints <= u.DoublesPoints ? u.DoublesPoints : u.SinglesPoints;
}

int TPlayer::EventUTRStatus(const TEvent* event) const {
    if (!event)
        return 9999;
    const TPlayerUTR& u = *FUTR;
    int status;
    if (!event->IsDoubles())
        status = u.SinglesStatus;
    else if (u.SinglesStatus == 1 || u.DoublesStatus == 1)
        status = 1;
    else
        status = u.DoublesPoints >= u.SinglesPoints ? u.DoublesStatus : u.SinglesStatus;
    // A status of 0 is reported as 9999, the same value as for a null event.
    return status == 0 ? 9999 : status;
}

namespace {

// The team rating points of a singles rating of type 1, by the rating times ten.
int PlayerRankingTeamRatingValue(double rating) {
    static const int tenths[] = {11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62, 71, 72, 81, 82, 91,
                                 92, 101, 102, 111, 112, 113, 114, 121, 122, 123, 124, 131, 132, 133, 134};
    // Rounds because a product such as a decimal rating times ten may land just beside the whole
    // number. 1.1 gives key 11, the first entry, worth 32; 13.4 gives the last, worth 1; 1.3 is
    // not listed and gives 0.
    const long long key = std::llround(rating * 10.0);
    for (std::size_t i = 0; i < std::size(tenths); ++i)
        if (tenths[i] == key)
            return 32 - int(i);
    return 0;
}

}  // namespace

// Averages the points of the first numPlayers members in rating order. The sort works on a local
// list, so the team's own order is untouched.
double TPlayer::ROQTeamRating(int numPlayers) const {
    TPlayerList members;
    for (const TTeamPlayer* tp : FTeamPlayers)
        if (tp && tp->Team() == this && tp->Player())
            members.Add(tp->Player());
    members.SortRating1();
    int sum = 0, counted = 0;
    for (int i = 0; i < std::min(numPlayers, members.Count()); ++i) {
        const double rating = members.Get(i)->FindPlayerRating(1, 1);
        // Unrated members still use up one of the numPlayers places but don't lower the average.
        if (rating == 0)
            continue;
        if (const int value = PlayerRankingTeamRatingValue(rating); value != 0) {
            sum += value;
            ++counted;
        }
    }
    // Divides by the members counted, not by numPlayers: values 32 and 31 give 31.5. The cast
    // prevents whole-number division.
    return counted == 0 ? 0 : double(sum) / counted;
}

QString TPlayer::RankAsString(const TEvent* event) const { return PlayerRankingNumberText(Rank(event)); }

QString TPlayer::EventRankingAsString(const TEvent* event) const {
    return PlayerRankingNumberText(EventRanking(event));
}

QString TPlayer::EventKZRConfAsString(const TEvent* event) const {
    return PlayerRankingNumberText(EventKZRConfidence(event));
}

// The organization is passed along because the text format depends on it; a null event is
// formatted as a rating of 0.
QString TPlayer::EventRatingAsString(const TEvent* event) const {
    return RatingText(EventRating(event), PlayerRankingSettings(this).Organization);
}

QString TPlayer::EventPointsAsString(const TEvent* event) const {
    return PointsText(EventPoints(event), PlayerRankingSettings(this).Organization);
}

// Empty text when the event is null or the player has no level for it.
QString TPlayer::EventLevelAsString(const TEvent* event) const {
    const TPlayerLevel* level = EventLevel(event);
    return level ? level->Name : QString();
}

}  // namespace orvane
