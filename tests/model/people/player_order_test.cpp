// Player list orders: the chain of first key, name and ID, the direction, and the postal-code order
// that ignores it.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class PlayerOrderTest : public ::testing::Test {
protected:
    TPlayer* Add(const QString& name, int id, int ranking1 = 0) {
        TPlayer* p = T.Players().Add();
        p->SetID(id);
        p->SetName(name);
        p->SetFirstName("X");
        p->Ranking1 = ranking1;
        List.Add(p);
        return p;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const TPlayer* p : List)
            ids.push_back(p->ID());
        return ids;
    }
    TTournament T;
    TPlayerList List;
};

}  // namespace

TEST_F(PlayerOrderTest, EqualNamesSortByIdAndDescendingReversesTheWholeChain) {
    Add("Berg", 3), Add("Aa", 9), Add("Berg", 1), Add("Cox", 2);
    List.SortName();
    EXPECT_EQ(Ids(), (std::vector<int>{9, 1, 3, 2}));
    List.FSortAscending = false;
    List.SortName();
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1, 9}));
    List.SortNr();
    EXPECT_EQ(Ids(), (std::vector<int>{9, 3, 2, 1}));
}

TEST_F(PlayerOrderTest, PostalCodeOrderIgnoresTheDirection) {
    Add("a", 4)->PostalCode = "2000";
    Add("b", 2)->PostalCode = "1000";
    Add("c", 1)->PostalCode = "2000";
    List.FSortAscending = false;
    List.SortPostalCode();
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 4}));
}

TEST_F(PlayerOrderTest, UnrankedPlayersLastAscendingAndFirstDescending) {
    Add("a", 1, 0), Add("b", 2, 5), Add("c", 3, 2);
    List.SortRanking1();
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
    List.FSortAscending = false;
    List.SortRanking1();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
}

TEST_F(PlayerOrderTest, RatingHighToLowPutsTheHighestFirstAndUnratedLast) {
    const double ratings[] = {0, 3.5, 5.0};
    for (int i = 0; i < 3; ++i) {
        TPlayer* p = Add(QStringLiteral("p%1").arg(i), i + 1);
        p->RatingEntries().SetRating(p, 1, 0);
        p->RatingEntries().FindRatingType(1)->Rating1 = ratings[i];
    }
    List.SortRating1();
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1}));
    T.Settings.RatingLowToHigh = true;
    List.SortRating1();
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
}

TEST_F(PlayerOrderTest, EventRankingWithoutEventOrdersByNameAndOneItemIsUntouched) {
    Add("b", 1, 1), Add("a", 2, 9);
    List.SortEventRanking(nullptr);
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1}));
    TEvent* e = T.Events().Add();
    List.SortEventRanking(e);
    EXPECT_EQ(List.RankingEvent, e);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
    TPlayerList one;
    one.Add(List[1]);
    one.SortName();
    EXPECT_EQ(one[0]->ID(), 2);
}
