// A deleted court leaves no order of play that still lists it among its courts: each such order of
// play drops it and is saved, the others are left alone.
#include "venue_fixture.h"

#include "model/venues/order_of_play.h"

using namespace orvane;

namespace {

using CourtDelete = VenueFixture;

TEST_F(CourtDelete, EveryOrderOfPlayThatListsTheCourtDropsItAndIsSaved) {
    TTournamentDay* day = AddDay(DayOf(5, 1), {{9, 0}});
    TCourt* gone = AddCourt("1", nullptr, 1);
    TCourt* stays = AddCourt("2", nullptr, 2);
    TOrderOfPlay* with = T.OrderOfPlays().Add();
    with->SetTournamentDay(day);
    with->Courts().Add(stays);
    with->Courts().Add(gone);
    TOrderOfPlay* without = T.OrderOfPlays().Add();
    without->SetTournamentDay(day);
    without->Courts().Add(stays);
    std::vector<TOrderOfPlay*> saved;
    T.FOnSaveOrderOfPlay = [&saved](TOrderOfPlay* oop) { saved.push_back(oop); };

    gone->Delete();
    EXPECT_EQ(with->Courts().Items(), std::vector<TCourt*>{stays});
    EXPECT_EQ(without->Courts().Items(), std::vector<TCourt*>{stays});
    EXPECT_EQ(saved, std::vector<TOrderOfPlay*>{with});
}

}  // namespace
