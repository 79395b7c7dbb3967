/*
 * Finds, links and persists ranking categories and the entries that rank players in them. A
 * request for a category has its ages and level normalised by FindCategory, or taken as given by
 * FindCategoryExact, and both end in the same scan for an exact match. Entries sit in the lists of
 * their player and their category, and their setters keep those lists in step. Names go through an
 * index that must follow every rename and destruction.
 */
#include "model/people/ranking.h"

#include "base/ascii_text.h"
#include "model/core/enumerations.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/people/player.h"
#include "model/people/player_level.h"
#include "model/reference/small_utilities.h"
#include "model/sport/organization_profile.h"

namespace orvane {

void TRankingCategory::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveRankingCategory, nullptr, false);
}

void TRankingCategory::Delete() {
    // A ranking entry without its category has no meaning: the entries go with it.
    DeleteEachRecord(FRankingEntries);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteRankingCategory, nullptr, nullptr);
}

// Takes the name out of the collection's index, so that a later ItemByName cannot reach the
// destroyed record.
TRankingCategory::~TRankingCategory() { ReindexInCollection(this, &TRankingCategories::FByName, FName, QString()); }

void TRankingCategory::SetName(const QString& value) {
    // Must run before FName changes, because the index entry to replace is found by the old name.
    ReindexInCollection(this, &TRankingCategories::FByName, FName, value);
    FName = value;
}

TRankingCategory* TRankingCategories::ItemByName(const QString& name) {
    if (IsBlankText(name))
        return nullptr;
    return FByName.First(name, [](const TRankingCategory*) { return true; });
}

TRankingCategory* TRankingCategories::ScanCategories(int gender, int gameType, const TParaClass* paraClass,
                                                     const TPlayerLevel* level, int rankingEdition,
                                                     int rankingType, int maxAge, int minAge) {
    // With the level dropped, only categories that have no level can match.
    if (!ProgramRankingOptions().RankingCategoriesByLevel)
        level = nullptr;
    const int adult = AdultGender(gender);
    // All eight criteria must be equal and the first match in collection order wins; there is no
    // fallback to a near category. Level and para class are compared as pointers, so null matches
    // only null.
    for (TRankingCategory* c : *this)
        if (c->RankingType == rankingType && c->RankingEdition == rankingEdition &&
            AdultGender(c->Gender) == adult && c->GameType == gameType && c->MinAge == minAge &&
            c->MaxAge == maxAge && c->Level == level && c->ParaClass == paraClass)
            return c;
    return nullptr;
}

TRankingCategory* TRankingCategories::FindCategory(int gender, int gameType, const TParaClass* paraClass,
                                                   const TPlayerLevel* level, int rankingEdition,
                                                   int rankingType, int maxAge, int minAge) {
    // Folds open age limits to 0, meaning none: a minAge of 21 becomes 0 and 22 stays, a maxAge of
    // 30 becomes 0 and 29 stays.
    if (minAge <= 21)
        minAge = 0;
    if (maxAge >= 30)
        maxAge = 0;
    const TTournament* t = Tournament();
    const int organization = t ? t->Settings.Organization : 0;
    if (organization == 72 && level && level->ID() == 1)
        level = nullptr;
    // Here a minAge of 45 and a maxAge of 17 both become 99, while a maxAge of 0 stays 0. This has
    // to follow the folding above, which would turn a maxAge of 99 into 0.
    if (organization == 88) {
        if (minAge >= 40)
            minAge = 99;
        if (maxAge >= 1 && maxAge <= 21)
            maxAge = 99;
    }
    // The junior and senior settings can drop an age limit, except for these three organisations.
    // Without a tournament there are no settings and the limits stay.
    if (t && organization != 57 && organization != 59 && organization != 88) {
        if (!t->Settings.UseJuniorRanking)
            maxAge = 0;
        if (!t->Settings.UseSeniorRanking)
            minAge = 0;
    }
    return ScanCategories(gender, gameType, paraClass, level, rankingEdition, rankingType, maxAge, minAge);
}

TRankingCategory* TRankingCategories::FindCategoryExact(int gender, int gameType, const TParaClass* paraClass,
                                                        const TPlayerLevel* level, int rankingEdition,
                                                        int rankingType, int maxAge, int minAge) {
    return ScanCategories(gender, gameType, paraClass, level, rankingEdition, rankingType, maxAge, minAge);
}

// Only resets the pointers; the categories stay and from then on match requests without a level.
void TRankingCategories::ClearLevel(const TPlayerLevel* level) {
    for (TRankingCategory* c : *this)
        if (c->Level == level)
            c->Level = nullptr;
}

void TRankingCategories::ClearParaClass(const TParaClass* paraClass) {
    for (TRankingCategory* c : *this)
        if (c->ParaClass == paraClass)
            c->ParaClass = nullptr;
}

void TRankingEntry::SetPlayer(TPlayer* value) { SetMembership(FPlayer, value, this, &TPlayer::RankingEntries); }

void TRankingEntry::SetRankingCategory(TRankingCategory* value) {
    SetMembership(FRankingCategory, value, this, &TRankingCategory::RankingEntries);
}

QString TRankingEntry::PointsAsString() const {
    // The organisation influences the text; 0 is passed when there is no tournament.
    const TTournament* t = Tournament();
    return PointsText(Points, t ? t->Settings.Organization : 0);
}

void TRankingEntry::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveRankingEntry, &t->Transaction().RankingEntryListSave, true);
}

void TRankingEntry::Delete() {
    // Both lists let go of the entry before either path below removes it.
    SetRankingCategory(nullptr);
    SetPlayer(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // The save list is passed along with the delete list, as Save may have put the entry there.
    PersistDelete(this, t->Transaction(), t->FOnDeleteRankingEntry, &t->Transaction().RankingEntryListDelete,
                  &t->Transaction().RankingEntryListSave);
}

// --- Ranking entry lists

TRankingEntry* TRankingEntryList::FindCategory(const TRankingCategory* category) const {
    // Without this check a null category would match an entry that is linked to no category.
    if (!category)
        return nullptr;
    for (TRankingEntry* e : *this)
        if (e->RankingCategory() == category)
            return e;
    return nullptr;
}

TRankingEntry* TRankingEntryList::FindCategory(int gender, int gameType) const {
    // Genders are compared exactly here, not as adult genders: 1 does not find a category of 4.
    // Ages, level, type and edition are ignored, so the first entry in list order wins.
    for (TRankingEntry* e : *this)
        if (const TRankingCategory* c = e->RankingCategory(); c && c->Gender == gender && c->GameType == gameType)
            return e;
    return nullptr;
}

int TRankingEntryList::RankingCategoryRank(const TRankingCategory* category) const {
    const TRankingEntry* e = FindCategory(category);
    // 0 stands both for no entry in the category and for an entry without a rank.
    return e ? e->Rank : 0;
}

double TRankingEntryList::RankingCategoryPoints(const TRankingCategory* category) const {
    const TRankingEntry* e = FindCategory(category);
    return e ? e->Points : 0;
}

}  // namespace orvane
