// Ranking categories and entries, rating entries and sections: the category look-ups with the
// organisation's normalisation, the lists' look-ups, batching, and deletes that leave no reference
// to a freed record.
#include "model/core/tournament.h"
#include "model/sport/organization_profile.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace orvane;

namespace {

// Keeps the program-wide ranking options of one test from leaking into the next.
class RankingOptionsGuard : public ::testing::Test {
protected:
    void TearDown() override { ProgramRankingOptions() = FSaved; }
    TProgramRankingOptions FSaved = ProgramRankingOptions();
};

TRankingCategory* AddCategory(TTournament& t, int gender, int gameType, int minAge, int maxAge,
                              TPlayerLevel* level = nullptr) {
    TRankingCategory* c = t.RankingCategories().Add();
    c->Gender = gender;
    c->GameType = gameType;
    c->MinAge = minAge;
    c->MaxAge = maxAge;
    c->Level = level;
    return c;
}

TRankingEntry* AddRanking(TTournament& t, TPlayer* player, TRankingCategory* category, int rank, double points = 0) {
    TRankingEntry* e = t.RankingEntries().Add();
    e->SetPlayer(player);
    e->SetRankingCategory(category);
    e->Rank = rank;
    e->Points = points;
    return e;
}

}  // namespace

using RankingCategoryLookUp = RankingOptionsGuard;

TEST_F(RankingCategoryLookUp, FindCategoryNormalisesAgesAndGenders) {
    TTournament t;
    TRankingCategory* openMen = AddCategory(t, 1, 1, 0, 0);
    TRankingCategory* boys14 = AddCategory(t, 4, 1, 0, 14);
    TRankingCategory* women = AddCategory(t, 2, 2, 0, 0);
    TRankingCategories& c = t.RankingCategories();
    // Adult ages fold to "no limit"; boys and men are one ranking.
    EXPECT_EQ(c.FindCategory(1, 1, nullptr, nullptr, 0, 0, 35, 18), openMen);
    EXPECT_EQ(c.FindCategory(4, 1, nullptr, nullptr, 0, 0, 0, 0), openMen);
    EXPECT_EQ(c.FindCategory(5, 2, nullptr, nullptr, 0, 0, 0, 0), women);
    // Without junior rankings the maximum age is dropped, so the junior list is only found exactly.
    EXPECT_EQ(c.FindCategory(1, 1, nullptr, nullptr, 0, 0, 14, 0), openMen);
    EXPECT_EQ(c.FindCategoryExact(1, 1, nullptr, nullptr, 0, 0, 14, 0), boys14);
    t.Settings.UseJuniorRanking = true;
    EXPECT_EQ(c.FindCategory(1, 1, nullptr, nullptr, 0, 0, 14, 0), boys14);
    EXPECT_EQ(c.FindCategory(1, 2, nullptr, nullptr, 0, 0, 0, 0), nullptr);
    // Type and edition must match.
    EXPECT_EQ(c.FindCategory(1, 1, nullptr, nullptr, 1, 0, 0, 0), nullptr);
}

TEST_F(RankingCategoryLookUp, OrganisationRulesForAgesAndLevels) {
    TTournament t;
    TPlayerLevel* level1 = t.PlayerLevels().Add();
    level1->SetID(1);
    TRankingCategory* open = AddCategory(t, 1, 1, 0, 0);
    TRankingCategory* withLevel = AddCategory(t, 1, 1, 0, 0, level1);
    TRankingCategory* veterans = AddCategory(t, 1, 1, 99, 0);
    TRankingCategory* juniors = AddCategory(t, 1, 1, 0, 99);
    TRankingCategories& c = t.RankingCategories();
    // The level counts only when the profile ranks by level.
    EXPECT_EQ(c.FindCategory(1, 1, nullptr, level1, 0, 0, 0, 0), open);
    ProgramRankingOptions().RankingCategoriesByLevel = true;
    EXPECT_EQ(c.FindCategory(1, 1, nullptr, level1, 0, 0, 0, 0), withLevel);
    EXPECT_EQ(c.FindCategoryExact(1, 1, nullptr, level1, 0, 0, 0, 0), withLevel);
    // Organisation 72 ignores level 1.
    t.Settings.Organization = 72;
    EXPECT_EQ(c.FindCategory(1, 1, nullptr, level1, 0, 0, 0, 0), open);
    // Organisation 88 maps senior and junior ages to 99 and keeps them without the settings.
    t.Settings.Organization = 88;
    EXPECT_EQ(c.FindCategory(1, 1, nullptr, nullptr, 0, 0, 0, 45), veterans);
    EXPECT_EQ(c.FindCategory(1, 1, nullptr, nullptr, 0, 0, 16, 0), juniors);
}

TEST(RankingEntryList, LookUpsByCategoryAndGender) {
    TTournament t;
    TPlayer* p = t.Players().Add();
    TRankingCategory* singles = AddCategory(t, 1, 1, 0, 0);
    TRankingCategory* doubles = AddCategory(t, 1, 2, 0, 0);
    TRankingCategory* mixed = AddCategory(t, 3, 2, 0, 0);
    AddRanking(t, p, doubles, 12, 340.5);
    AddRanking(t, p, singles, 7, 1000);
    EXPECT_EQ(p->RankingEntries().RankingCategoryRank(singles), 7);
    EXPECT_EQ(p->RankingEntries().RankingCategoryPoints(doubles), 340.5);
    EXPECT_EQ(p->RankingEntries().RankingCategoryRank(mixed), 0);
    EXPECT_EQ(p->RankingEntries().FindCategory(nullptr), nullptr);
    EXPECT_EQ(p->RankingEntries().FindCategory(1, 2)->Rank, 12);
    EXPECT_EQ(p->RankingEntries().FindCategory(3, 2), nullptr);
    EXPECT_EQ(singles->RankingEntries().Count(), 1);
    // Moving an entry to another category moves it between the categories' lists.
    p->RankingEntries().FindCategory(singles)->SetRankingCategory(mixed);
    EXPECT_TRUE(singles->RankingEntries().IsEmpty());
    EXPECT_EQ(mixed->RankingEntries().Count(), 1);
    EXPECT_EQ(t.RankingCategories().ItemByName(""), nullptr);
    mixed->SetName("Mixed Doubles");
    EXPECT_EQ(t.RankingCategories().ItemByName("mixed DOUBLES"), mixed);
}

TEST(RankingPersistence, BatchedDeletesQueueAnIdOnceAndRatingSavesEveryTime) {
    TTournament t;
    TRankingEntry* a = t.RankingEntries().Add();
    TRankingEntry* b = t.RankingEntries().Add();
    a->SetID(5);
    b->SetID(5);
    TRatingEntry* r = t.RatingEntries().Add();
    t.Transaction().BeginTransaction();
    a->Save();
    a->Delete();
    b->Delete();
    r->Save();
    r->Save();
    EXPECT_EQ(t.Transaction().RankingEntryListDelete.Count(), 1);
    EXPECT_EQ(t.Transaction().RankingEntryListSave.Count(), 0);
    EXPECT_EQ(t.Transaction().RatingEntryListSave.Count(), 2);
    t.Transaction().RankingEntryListDelete.Clear();
    t.Transaction().RatingEntryListSave.Clear();
    t.Transaction().Commit();
}

TEST(RatingEntryList, SetRatingMakesSureAnEntryOfTheTypeExists) {
    TTournament t;
    TPlayer* p = t.Players().Add();
    p->RatingEntries().SetRating(p, 2, 4.5);
    ASSERT_EQ(t.RatingEntries().Count(), 1);
    EXPECT_EQ(p->RatingEntries().FindRatingType(2), t.RatingEntries()[0]);
    p->RatingEntries().SetRating(p, 2, 5.5);
    EXPECT_EQ(t.RatingEntries().Count(), 1);
    EXPECT_EQ(p->RatingEntries().FindRatingType(1), nullptr);
}

TEST(RatingSections, FindSectionIncludesBothEndsAndTheEarlierWins) {
    TTournament t;
    TEvent* e = t.Events().Add();
    TRatingSection* high = t.RatingSections().Add();
    high->Rating1 = 5;
    high->Rating2 = 9;
    high->SetEvent(e);
    TRatingSection* low = t.RatingSections().Add();
    low->Rating1 = 1;
    low->Rating2 = 5;
    low->SetEvent(e);
    EXPECT_EQ(e->RatingSections().FindSection(5), high);
    EXPECT_EQ(e->RatingSections().FindSection(1), low);
    EXPECT_EQ(e->RatingSections().FindSection(9.5), nullptr);
    e->RatingSections().Sort();
    EXPECT_EQ(e->RatingSections().FindSection(5), low);
    t.RatingSections().Sort();
    EXPECT_EQ(t.RatingSections()[0], low);
    low->SetID(8);
    EXPECT_EQ(e->RatingSections().ItemByID(8), low);
    EXPECT_EQ(t.RatingSections().ItemByID(8), nullptr);
}

TEST(RatingSections, RecalculateTakesTheFirstAndLastEntrysAverageRating) {
    TTournament t;
    TEvent* e = t.Events().Add();
    TRatingSection* s = t.RatingSections().Add();
    s->Rating1 = 1;
    s->Rating2 = 2;
    s->Recalculate();
    EXPECT_EQ(s->Rating2, 2);  // empty: unchanged
    TPlayer* p = t.Players().Add();
    p->RatingEntries().SetRating(p, 1, 0);
    p->RatingEntries().FindRatingType(1)->Rating1 = 3.25;
    TEntry* entry = t.Entries().Add();
    entry->SetEvent(e);
    entry->SetPlayer1(p);
    entry->SetRatingSection(s);
    s->Recalculate();
    EXPECT_EQ(s->Rating1, 3.25);
    EXPECT_EQ(s->Rating2, 3.25);
}

namespace {

// One of everything of the ranking family and what refers to it.
struct TRankingWorld {
    TTournament T;
    TPlayer* Player = nullptr;
    TPlayerLevel* Level = nullptr;
    TParaClass* Para = nullptr;
    TRankingCategory *Singles = nullptr, *Doubles = nullptr;
    TEvent* Event = nullptr;
    TRatingSection* Section = nullptr;
    TEntry* Entry = nullptr;

    TRankingWorld() {
        Player = T.Players().Add();
        Level = T.PlayerLevels().Add();
        Para = T.ParaClasses().Add();
        Singles = AddCategory(T, 1, 1, 0, 0, Level);
        Singles->ParaClass = Para;
        Doubles = AddCategory(T, 1, 2, 0, 0);
        AddRanking(T, Player, Singles, 3);
        AddRanking(T, Player, Doubles, 4);
        TRatingEntry* rating = T.RatingEntries().Add();
        rating->SetPlayer(Player);
        Event = T.Events().Add();
        Section = T.RatingSections().Add();
        Section->SetEvent(Event);
        Entry = T.Entries().Add();
        Entry->SetEvent(Event);
        Entry->SetPlayer1(Player);
        Entry->SetRatingSection(Section);
    }

    std::set<const void*> Alive() {
        std::set<const void*> alive;
        auto add = [&](auto& collection) {
            for (auto* r : collection)
                alive.insert(r);
        };
        add(T.Players()), add(T.PlayerLevels()), add(T.ParaClasses()), add(T.RankingCategories());
        add(T.RankingEntries()), add(T.RatingEntries()), add(T.RatingSections()), add(T.Events());
        add(T.Entries());
        return alive;
    }

    void ExpectNoDanglingReference(const char* kind) {
        const std::set<const void*> alive = Alive();
        auto ref = [&](const void* target, const char* where) {
            EXPECT_TRUE(!target || alive.count(target)) << "deleting " << kind << " left " << where << " dangling";
        };
        auto each = [&](const auto& list, const char* where) {
            for (auto* r : list)
                ref(r, where);
        };
        for (TPlayer* p : T.Players()) {
            each(p->RankingEntries(), "Player.RankingEntries");
            each(p->RatingEntries(), "Player.RatingEntries");
            each(p->Entries(), "Player.Entries");
        }
        for (TRankingCategory* c : T.RankingCategories()) {
            ref(c->Level, "RankingCategory.Level");
            ref(c->ParaClass, "RankingCategory.ParaClass");
            each(c->RankingEntries(), "RankingCategory.RankingEntries");
        }
        for (TRankingEntry* e : T.RankingEntries()) {
            ref(e->Player(), "RankingEntry.Player");
            ref(e->RankingCategory(), "RankingEntry.RankingCategory");
        }
        for (TRatingEntry* e : T.RatingEntries())
            ref(e->Player(), "RatingEntry.Player");
        for (TRatingSection* s : T.RatingSections()) {
            ref(s->Event(), "RatingSection.Event");
            each(s->Entries(), "RatingSection.Entries");
        }
        for (TEvent* e : T.Events())
            each(e->RatingSections(), "Event.RatingSections");
        for (TEntry* e : T.Entries()) {
            ref(e->RatingSection(), "Entry.RatingSection");
            ref(e->Player1(), "Entry.Player1");
        }
        for (auto* r : T.Transaction().RankingEntryListSave.Items())
            ref(r, "RankingEntryListSave");
        for (auto* r : T.Transaction().RatingEntryListSave.Items())
            ref(r, "RatingEntryListSave");
    }
};

struct RankingDeleteCase {
    const char* Kind;
    std::function<void(TRankingWorld&)> Delete;
};

class RankingDelete : public ::testing::TestWithParam<RankingDeleteCase> {};

}  // namespace

TEST_P(RankingDelete, LeavesNoReferenceToAFreedRecord) {
    TRankingWorld w;
    w.T.Transaction().BeginTransaction();
    for (TRankingEntry* e : w.T.RankingEntries())
        e->Save();
    for (TRatingEntry* e : w.T.RatingEntries())
        e->Save();
    w.ExpectNoDanglingReference("nothing");
    GetParam().Delete(w);
    w.ExpectNoDanglingReference(GetParam().Kind);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, RankingDelete,
    ::testing::Values(
        RankingDeleteCase{"ranking category",
                          [](TRankingWorld& w) {
                              w.Singles->Delete();
                              // The category's entry went with it; the player keeps the doubles one.
                              EXPECT_EQ(w.T.RankingEntries().Count(), 1);
                              EXPECT_EQ(w.Player->RankingEntries().Count(), 1);
                          }},
        RankingDeleteCase{"ranking entry", [](TRankingWorld& w) { w.Player->RankingEntries().First()->Delete(); }},
        RankingDeleteCase{"rating entry", [](TRankingWorld& w) { w.Player->RatingEntries().First()->Delete(); }},
        RankingDeleteCase{"rating section", [](TRankingWorld& w) { w.Section->Delete(); }},
        RankingDeleteCase{"level", [](TRankingWorld& w) { w.Level->Delete(); }},
        RankingDeleteCase{"para class", [](TRankingWorld& w) { w.Para->Delete(); }},
        RankingDeleteCase{"player",
                          [](TRankingWorld& w) {
                              w.Entry->Delete();
                              w.Player->Delete();
                              EXPECT_EQ(w.T.RankingEntries().Count(), 0);
                              EXPECT_EQ(w.T.RatingEntries().Count(), 0);
                          }},
        RankingDeleteCase{"event",
                          [](TRankingWorld& w) {
                              w.Entry->Delete();
                              w.Event->Delete();
                              EXPECT_EQ(w.T.RatingSections().Count(), 0);
                          }}),
    [](const ::testing::TestParamInfo<RankingDeleteCase>& info) {
        std::string name;
        for (const char* c = info.param.Kind; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });
