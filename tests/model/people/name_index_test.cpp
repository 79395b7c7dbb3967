// The name look-ups of events, leagues, officials and ranking categories go through an index kept by the name writers:
// the first hit in collection order, the letters A to Z compared without regard to case, after
// renames, reordering and freeing.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// This adapter and the three below give each collection the same two functions, so one test body
// can run on all four.
struct EventNames {
    static TEvents& Of(TTournament& t) { return t.Events(); }
    static TEvent* Find(TTournament& t, const QString& name) { return t.Events().ItemByName(name); }
};

struct LeagueNames {
    static TLeagues& Of(TTournament& t) { return t.Leagues(); }
    static TLeague* Find(TTournament& t, const QString& name) { return t.Leagues().ItemByName(name); }
};

struct OfficialNames {
    static TOfficials& Of(TTournament& t) { return t.Officials(); }
    // The officials' look-up also takes a first name; the adapter hides that argument from the
    // shared test.
    static TOfficial* Find(TTournament& t, const QString& name) { return t.Officials().ItemByName(name, QString()); }
};

struct RankingCategoryNames {
    static TRankingCategories& Of(TTournament& t) { return t.RankingCategories(); }
    static TRankingCategory* Find(TTournament& t, const QString& name) { return t.RankingCategories().ItemByName(name); }
};

template <class Names> class NameIndex : public ::testing::Test {};
using NameIndexKinds = ::testing::Types<EventNames, LeagueNames, OfficialNames, RankingCategoryNames>;
TYPED_TEST_SUITE(NameIndex, NameIndexKinds);

}  // namespace

// Runs once for each adapter. The two names differ only in case, so position alone decides between
// them.
TYPED_TEST(NameIndex, KeepsTheFirstHitInCollectionOrder) {
    TTournament t;
    auto& records = TypeParam::Of(t);
    auto* a = records.Add();
    auto* b = records.Add();
    a->SetName("Oost");
    b->SetName("OOST");
    EXPECT_EQ(TypeParam::Find(t, "oost"), a);
    EXPECT_EQ(TypeParam::Find(t, " oost"), nullptr);
    // Reordering without any rename must change the answer as well.
    records.Exchange(0, 1);
    EXPECT_EQ(TypeParam::Find(t, "oost"), b);
    b->SetName("West");
    EXPECT_EQ(TypeParam::Find(t, "oost"), a);
    EXPECT_EQ(TypeParam::Find(t, "WEST"), b);
    // The removed record must leave the index without disturbing the other one's name.
    records.Remove(a);
    EXPECT_EQ(TypeParam::Find(t, "oost"), nullptr);
    EXPECT_EQ(TypeParam::Find(t, "west"), b);
}

TEST(NameIndex, EmptyEventAndLeagueNamesStillFindTheFirstUnnamed) {
    TTournament t;
    TEvent* named = t.Events().Add();
    named->SetName("MS");
    TEvent* unnamed = t.Events().Add();
    // An empty name is a valid search here and finds the first unnamed record, unlike in the
    // ranking categories below.
    EXPECT_EQ(t.Events().ItemByName(""), unnamed);
    TLeague* league = t.Leagues().Add();
    EXPECT_EQ(t.Leagues().ItemByName(""), league);
    // Naming the only league takes it out of the unnamed ones, so the empty search then finds
    // nothing.
    league->SetName("North");
    EXPECT_EQ(t.Leagues().ItemByName(""), nullptr);
}

TEST(NameIndex, OfficialsFilterTheFirstNameOfTheHits) {
    TTournament t;
    TOfficial* jan = t.Officials().Add();
    jan->SetName("Berg");
    jan->SetFirstName("Jan");
    TOfficial* piet = t.Officials().Add();
    piet->SetName("Berg");
    piet->SetFirstName("Piet");
    EXPECT_EQ(t.Officials().ItemByName("berg", "PIET"), piet);
    EXPECT_EQ(t.Officials().ItemByName("berg", "jan"), jan);
    // When the family name matches but no first name does, the result is nullptr, not the first
    // "Berg".
    EXPECT_EQ(t.Officials().ItemByName("berg", "Kees"), nullptr);
}

TEST(NameIndex, RankingCategoriesEmptiedOrDeletedLeaveTheIndex) {
    TTournament t;
    TRankingCategory* first = t.RankingCategories().Add();
    TRankingCategory* second = t.RankingCategories().Add();
    first->SetName("Open Singles");
    second->SetName("open singles");
    EXPECT_EQ(t.RankingCategories().ItemByName(""), nullptr);
    EXPECT_EQ(t.RankingCategories().ItemByName("  "), nullptr);
    // Emptying the name takes the first category out of the index, which lets the second, with the
    // same name but for case, be found.
    first->SetName("");
    EXPECT_EQ(t.RankingCategories().ItemByName("OPEN SINGLES"), second);
    EXPECT_EQ(t.RankingCategories().ItemByName(""), nullptr);  // an unnamed category is never found
    // Given its name back, the first wins again: the place in the collection counts, not who was
    // named last.
    first->SetName("Open Singles");
    EXPECT_EQ(t.RankingCategories().ItemByName("open singles"), first);
    // Delete must clear the index just as a rename does, or the next search would return the
    // deleted category.
    first->Delete();
    EXPECT_EQ(t.RankingCategories().ItemByName("open singles"), second);
    second->Delete();
    EXPECT_EQ(t.RankingCategories().ItemByName("open singles"), nullptr);
}
