// The used courts of a slot, for every way a planned match can say where it plays: its own court, its
// own location, its draw's court, its draw's location, or nothing, taken in that order of groups; a
// location without courts; and a day with two slots of the same time.
#include "venue_fixture.h"

#include "qt_printers.h"

using namespace orvane;

namespace {

class CourtUsage : public VenueFixture {
protected:
    void SetUp() override {
        VenueFixture::SetUp();
        T.Settings.CourtAvailability = 2;
        Day = AddDay(DayOf(5, 1), {{9, 0}, {9, 0}, {10, 0}});
        Hall = AddLocation("Hall", 1);
        Park = AddLocation("Park", 2);
        Bare = AddLocation("Bare", 3);  // no courts
        C1 = AddCourt("1", Hall, 1);
        C2 = AddCourt("2", Hall, 2);
        C3 = AddCourt("3", Park, 3);
        Plan.Add(C1);
        Plan.Add(C3);
    }
    TMatch* Planned(TDraw* draw) {
        TMatch* m = RealMatch(draw);
        m->SetPlayTime(At(5, 1, 9, 0));
        return m;
    }
    TTournamentTime* Slot(int i) { return Day->TournamentTimes()[i]; }
    TLocationCapacity* Capacity(TLocation* l) { return Slot(0)->LocationCapacityList().ItemByLocation(l); }

    TTournamentDay* Day = nullptr;
    TLocation *Hall = nullptr, *Park = nullptr, *Bare = nullptr;
    TCourt *C1 = nullptr, *C2 = nullptr, *C3 = nullptr;
    TCourtList Plan;
};

TEST_F(CourtUsage, GroupsTakeTheirCourtsInTurnAndTheFirstOfTwoEqualSlotsCounts) {
    TDraw* plain = PlainDraw();
    TDraw* atHall = PlainDraw();
    atHall->SetLocation(Hall);
    TDraw* onC2 = PlainDraw();
    onC2->SetCourt(C2);
    // In collection order; the groups are taken as own court, own location, draw's court, draw's
    // location, nothing.
    Planned(atHall);                    // draw's location: C1 and C2 are taken by then, so C1 again
    Planned(plain)->SetLocation(Bare);  // own location without courts: counted, no court
    Planned(onC2);                      // draw's court: C2
    Planned(plain)->SetCourt(C3);       // own court: C3, first of all
    Planned(plain);                     // nothing: every court taken, the tournament's first
    Planned(plain)->SetLocation(Hall);  // own location: the first free court of the hall, C1
    T.CalculateCourtAvailability(Plan, nullptr);

    EXPECT_EQ(Slot(0)->UsedCourts().Items(), (std::vector<TCourt*>{C3, C1, C2, C1, C1}));
    EXPECT_EQ(Slot(0)->TotalCourtsUsed(), 6);
    EXPECT_EQ(Slot(0)->PlanCourtsUsed(), 4);  // C3, C1, C1, C1
    ASSERT_NE(Capacity(Bare), nullptr);
    EXPECT_EQ(Capacity(Bare)->PlanCourtsUsed(), 1);
    EXPECT_TRUE(Capacity(Bare)->UsedCourts().IsEmpty());
    EXPECT_EQ(Capacity(Hall)->PlanCourtsUsed(), 4);
    EXPECT_EQ(Capacity(Park)->PlanCourtsUsed(), 1);
    // The second slot of the same time counts nothing.
    EXPECT_EQ(Slot(1)->TotalCourtsUsed(), 0);
    EXPECT_TRUE(Slot(1)->UsedCourts().IsEmpty());
    EXPECT_EQ(T.DateTimeToTournamentTime(At(5, 1, 9, 0)), Slot(0));

    // A second run counts the same from scratch.
    T.CalculateCourtAvailability(Plan, nullptr);
    EXPECT_EQ(Slot(0)->UsedCourts().Count(), 5);
    EXPECT_EQ(Slot(0)->TotalCourtsUsed(), 6);
    EXPECT_EQ(Capacity(Hall)->PlanCourtsUsed(), 4);
}

}  // namespace
