// Courts and locations: names, sorts and moves, the plan bits and their look-ups, and the deletion
// cascades, after which nothing refers to the deleted record.
#include "venue_fixture.h"

#include "qt_printers.h"
#include "test_support/names_of.h"

using namespace orvane;

namespace {

// Adds a way to compare a court list by names, which keeps the expected orders below readable.
class CourtsAndLocations : public VenueFixture {
protected:
    QStringList CourtNames(TCourts& courts) { return test_support::NamesOf(courts); }
};

TEST_F(CourtsAndLocations, NamesAndTextSortOfCourts) {
    TLocation* hall = AddLocation("Hall", 1);
    AddCourt("2", hall, 1);
    AddCourt("10", hall, 2);
    TCourt* loose = AddCourt("Centre", nullptr, 3);
    EXPECT_EQ(loose->FullName(), QStringLiteral("Centre"));
    // A court with a location shows it after its own name; one without has nothing to add.
    EXPECT_EQ(T.Courts()[0]->FullName(), QStringLiteral("2 - Hall"));
    T.Courts().Sort();
    // The court without a location comes first, although digits sort before letters. Within the
    // hall the names compare as text, so "10" precedes "2".
    EXPECT_EQ(CourtNames(T.Courts()), QStringList({"Centre", "10", "2"}));
    EXPECT_EQ(hall->Courts().Count(), 2);
    // The hall keeps its own list of courts with its own order, so sorting the tournament's list
    // does not sort this one.
    hall->Courts().Sort();
    EXPECT_EQ(hall->Courts()[0]->Name(), QStringLiteral("10"));
}

TEST_F(CourtsAndLocations, MovesRenumberAndSaveOnlyWhatChanged) {
    TLocation* hall = AddLocation("Hall", 1);
    TCourt* a = AddCourt("A", hall, 1);
    TCourt* b = AddCourt("B", hall, 2);
    TCourt* c = AddCourt("C", hall, 3);
    a->SetSortOrder(5);
    b->SetSortOrder(6);
    c->SetSortOrder(7);
    int saves = 0;
    T.FOnSaveCourt = [&](TCourt*) { ++saves; };

    // The first court can't go up and the last can't go down. Such a move does nothing at all: the
    // sort orders 5, 6 and 7 are not even renumbered, so nothing is saved.
    T.Courts().MoveUp(a);
    hall->Courts().MoveDown(c);
    EXPECT_EQ(saves, 0);

    // A real move numbers the list from 0 in its new order. B goes from 6 to 0, A from 5 to 1 and
    // C from 7 to 2, so all three changed and three saves follow.
    hall->Courts().MoveDown(a);
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(hall->Courts()[0], b);
    EXPECT_EQ(b->SortOrder(), 0);
    EXPECT_EQ(a->SortOrder(), 1);
    EXPECT_EQ(c->SortOrder(), 2);

    TCourt* stranger = AddCourt("D", nullptr, 4);
    // A court that is not in the list is refused, although it exists in the tournament.
    EXPECT_THROW(hall->Courts().MoveDown(stranger), ERangeError);
    // The tournament's own list still had A first, so the same move is made there separately. Its
    // numbering includes D, which gets 3.
    T.Courts().MoveDown(a);
    EXPECT_EQ(CourtNames(T.Courts()), QStringList({"B", "A", "C", "D"}));
    EXPECT_EQ(stranger->SortOrder(), 3);
}

// Plan bits are a stored conversion of the availability records into slots, so changes to the
// records only count after SetConvertedBits has run.
TEST_F(CourtsAndLocations, PlanBitsAvailableAndBusy) {
    AddDay(DayOf(5, 1), {{10, 0}, {10, 30}});
    AddDay(DayOf(5, 2), {{10, 0}, {10, 30}});
    TCourt* court = AddCourt("1", nullptr, 1);
    TAvailability* a = AddAvailability(DayOf(5, 2), {42, 43});  // 10:30 to 11:00
    court->Availability().Add(a);
    AddAvailability(DayOf(5, 9), {40});  // not the court's, and no tournament day
    // With no plan bits there is nothing to rule the time out, so the answer is yes.
    EXPECT_TRUE(court->Available(At(5, 2, 10, 30)));  // not built yet
    court->SetConvertedBits();
    // One set per tournament day, in the order of the days. The index 0 below is therefore 1 May,
    // for which the court has no record.
    ASSERT_EQ(court->PlanAvailability.size(), 2u);
    EXPECT_TRUE(AvailabilityBitsEmpty(court->PlanAvailability[0]));
    // Quarter-hours 42 and 43 fill the slot at 10:30, so it is refused, while the slot at 10:00
    // remains free.
    EXPECT_FALSE(court->Available(At(5, 2, 10, 30)));
    EXPECT_TRUE(court->Available(At(5, 2, 10, 0)));
    EXPECT_TRUE(court->Available(At(5, 2, 10, 15)));  // between slots
    EXPECT_TRUE(court->Available(At(5, 1, 10, 30)));

    TMatch* m = T.Matches().Add();
    m->SetCourt(court);
    m->SetPlayTime(At(5, 1, 10, 0));
    EXPECT_TRUE(court->Busy(At(5, 1, 10, 0)));
    // A match that is only planned occupies the court at exactly its play time: half a minute
    // later the court counts as free. A TDateTime value is in days, hence the division by 86400.
    EXPECT_FALSE(court->Busy(TDateTime(At(5, 1, 10, 0).Value + 30.0 / 86400)));
}

// A field holding a match in play is taken from now until the end expected for that match: from the
// moment it went onto the field, with the tournament's match length (else the interval of the day's
// slots), never earlier than now; any other match starting on the field takes it at its own time.
TEST_F(CourtsAndLocations, AFieldHoldingAMatchInPlayIsTakenUntilItsExpectedEnd) {
    // Slots an hour apart supply the length for the rows that set no match duration.
    AddDay(DayOf(5, 1), {{10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}});
    TCourt* north = AddCourt("North 2", nullptr, 1);
    struct TCase {
        const char* Name;
        int Length;               // the tournament's match length in minutes; 0: the slots' interval
        std::pair<int, int> Now;  // on the day
        bool Timed;               // the match in play has its 11:00; else it was called without a time
        bool Result;              // its result is in
        // Moments at which the field must be taken or free. Pairs such as 12:50 and 12:55 enclose
        // the expected end: 11:25 plus ninety minutes is 12:55, and that moment itself is already
        // free.
        std::vector<std::pair<int, int>> Taken, Free;
    };
    const std::vector<TCase> cases{
        {"called at 11:25, an hour's slots", 0, {11, 35}, true, false, {{11, 0}, {11, 35}, {12, 0}}, {{13, 0}, {14, 0}}},
        {"ninety minutes", 90, {11, 35}, true, false, {{12, 0}, {12, 50}}, {{12, 55}, {13, 0}}},
        {"two hours", 120, {11, 35}, true, false, {{12, 0}, {13, 0}, {13, 20}}, {{13, 25}, {14, 0}}},
        {"past its expected end", 60, {13, 10}, true, false, {{12, 0}, {13, 0}, {13, 10}}, {{13, 11}, {14, 0}}},
        {"called without a time", 0, {11, 35}, false, false, {{11, 25}, {12, 0}}, {{10, 0}, {13, 0}}},
        {"its result in", 60, {11, 35}, true, true, {{11, 0}}, {{12, 0}, {13, 0}}},
    };
    for (const TCase& c : cases) {
        T.Settings.ScheduleMatchDuration = c.Length;
        // Fixes the tournament's clock to the row's moment, as the expected end depends on it.
        T.FClock = [&c] { return At(5, 1, c.Now.first, c.Now.second); };
        TMatch* held = T.Matches().Add();
        // The row without a time gives the match neither court nor play time, so only the field's
        // own reference connects the two.
        held->SetCourt(c.Timed ? north : nullptr);
        held->SetPlayTime(c.Timed ? At(5, 1, 11, 0) : TDateTime());
        // The length counts from this moment and not from the 11:00 on the plan. With an hour's
        // slots the end is 12:25, so 12:00 is taken and 13:00 is free.
        held->SetStartTime(At(5, 1, 11, 25));
        // Once a winner is set the match no longer counts as in play. The field then counts as
        // taken only at the match's own play time, 11:00.
        if (c.Result)
            held->SetWinner(1);
        north->SetMatch(held);
        // A second match does the asking, because a match doesn't block itself.
        TMatch* planned = T.Matches().Add();
        for (auto [h, m] : c.Taken) {
            EXPECT_TRUE(north->TakenAt(At(5, 1, h, m), planned, T.Now())) << c.Name << " at " << h << ":" << m;
            // Busy is asked without a match or a moment and must agree with TakenAt.
            EXPECT_TRUE(north->Busy(At(5, 1, h, m))) << c.Name << " at " << h << ":" << m;
        }
        for (auto [h, m] : c.Free)
            EXPECT_FALSE(north->TakenAt(At(5, 1, h, m), planned, T.Now())) << c.Name << " at " << h << ":" << m;
        // The match itself is never in its own way, and a date alone takes no field.
        EXPECT_FALSE(north->TakenAt(At(5, 1, 12, 0), held, T.Now())) << c.Name;
        EXPECT_FALSE(north->TakenAt(DayOf(5, 1), planned, T.Now())) << c.Name;
        EXPECT_EQ(north->MatchInPlay(), c.Result ? nullptr : held) << c.Name;
        // Takes the match off the field and clears its time and court. It stays in the tournament,
        // and its 11:00 would otherwise occupy the field in the next row.
        north->SetMatch(nullptr);
        held->SetPlayTime(TDateTime());
        held->SetCourt(nullptr);
    }
}

TEST_F(CourtsAndLocations, TheExpectedEndOfAMatchInPlayIsNeverBeforeNow) {
    AddDay(DayOf(5, 1), {{9, 0}, {9, 30}, {10, 0}});
    TMatch* m = T.Matches().Add();
    m->SetPlayTime(At(5, 1, 9, 0));
    // Without a start the play time counts; the last slot keeps the interval before it.
    EXPECT_EQ(MomentMs(ExpectedEndOfPlay(*m, At(5, 1, 8, 0))), MomentMs(At(5, 1, 9, 30)));
    // The match now starts after the last slot, at 10:00, whose length is taken from the half hour
    // before it: 10:05 plus 30 minutes is 10:35.
    m->SetStartTime(At(5, 1, 10, 5));
    EXPECT_EQ(MomentMs(ExpectedEndOfPlay(*m, At(5, 1, 10, 10))), MomentMs(At(5, 1, 10, 35)));
    // The calculated 10:35 has already passed at 11:00, so the current moment is returned instead.
    EXPECT_EQ(MomentMs(ExpectedEndOfPlay(*m, At(5, 1, 11, 0))), MomentMs(At(5, 1, 11, 0)));
    // A set duration takes precedence over the slot interval: 10:05 plus 45 minutes is 10:50.
    T.Settings.ScheduleMatchDuration = 45;
    EXPECT_EQ(MomentMs(ExpectedEndOfPlay(*m, At(5, 1, 10, 10))), MomentMs(At(5, 1, 10, 50)));
}

// One of every record that can name a court or a location.
class Referrers : public CourtsAndLocations {
protected:
    // Links records of many kinds to the hall and its first court, so that a deletion has a
    // reference to clear in each. The references are set before the court availability is
    // calculated, since that calculation fills the lists of used courts from them.
    void SetUp() override {
        CourtsAndLocations::SetUp();
        AddDay(DayOf(5, 1), {{9, 0}, {10, 0}, {11, 0}});
        Hall = AddLocation("Hall", 1);
        Other = AddLocation("Other", 2);
        Court1 = AddCourt("1", Hall, 11);
        Court2 = AddCourt("2", Hall, 12);
        OtherCourt = AddCourt("3", Other, 13);
        // Gives each of the three slots a capacity record for the hall, which the deletion later
        // has to detach.
        for (TTournamentTime* slot : T.TournamentDays()[0]->TournamentTimes())
            slot->SetLocationCapacity(Hall, 2);
        Record = AddAvailability(DayOf(5, 1), {36});
        Record->SetID(99);
        Hall->Availability().Add(Record);
        CourtRecord = AddAvailability(DayOf(5, 1), {40});
        CourtRecord->SetID(98);
        Court1->Availability().Add(CourtRecord);
        Draw = T.Draws().Add();
        Draw->SetLocation(Hall);
        Draw->SetCourt(Court1);
        TDraw* plain = PlainDraw();
        OnCourt = RealMatch(plain);
        OnCourt->SetCourt(Court1);
        OnCourt->SetOrgCourt(Court1);
        OnCourt->SetPlayTime(At(5, 1, 9, 0));
        // A match with a location but no court, so the hall is also referred to directly and not
        // just through its courts.
        AtHall = RealMatch(plain);
        AtHall->SetLocation(Hall);
        AtHall->SetPlayTime(At(5, 1, 10, 0));
        Rubber = T.SubMatches().Add();
        Rubber->SetCourt(Court1);
        Court1->SetMatch(OnCourt);
        Row = T.TournamentSchedules().Add();
        Row->SetLocation(Hall);
        Event = T.Events().Add();
        Event->Location = Hall;
        Team = T.Players().Add();
        Team->PreferredLocation1 = Hall;
        // Refers to the location that is not deleted, and so shows that clearing is selective.
        Team->PreferredLocation2 = Other;
        Team->Location = Hall;
        TeamRecord = T.Teams().Add();
        TeamRecord->SetPlayerType(2);
        TeamRecord->PreferredLocation2 = Hall;
        TeamRecord->Location = Hall;
        Club = T.Clubs().Add();
        Club->Location = Hall;
        T.SetLocationFilter(Hall);
        T.SetCourtFilter(Court1);
        // Must stay last: it fills the used courts that ExpectUsedCourtsFilled asks for.
        T.CalculateCourtAvailability(TCourtList(), nullptr);
    }
    // Guards against an empty success: if no slot had listed the court to begin with, the later
    // check that no slot lists it would prove nothing.
    void ExpectUsedCourtsFilled() {
        TTournamentTimes& times = T.TournamentDays()[0]->TournamentTimes();
        ASSERT_TRUE(times[0]->UsedCourts().Contains(Court1));
        ASSERT_TRUE(times[1]->UsedCourts().Contains(Court1));
    }
    // The court may already be deleted, so the pointer is used only for comparing addresses and is
    // never followed.
    void ExpectNoCourtReferences(const TCourt* court) {
        for (TMatch* m : T.Matches()) {
            EXPECT_NE(m->Court(), court);
            EXPECT_NE(m->OrgCourt(), court);
        }
        for (TSubMatch* r : T.SubMatches())
            EXPECT_NE(r->Court(), court);
        for (TDraw* d : T.Draws())
            EXPECT_NE(d->Court(), court);
        for (TLocation* l : T.Locations())
            EXPECT_FALSE(l->Courts().Contains(court));
        for (TTournamentTime* slot : T.TournamentDays()[0]->TournamentTimes()) {
            EXPECT_FALSE(slot->UsedCourts().Contains(court));
            for (TLocationCapacity* c : slot->LocationCapacityList())
                EXPECT_FALSE(c->UsedCourts().Contains(court));
        }
        EXPECT_NE(T.CourtFilter(), court);
    }

    // The tournament's collections created these records, so the fixture only points at them and
    // does not delete them.
    TLocation* Hall = nullptr;
    TLocation* Other = nullptr;
    TCourt *Court1 = nullptr, *Court2 = nullptr, *OtherCourt = nullptr;
    TAvailability* Record = nullptr;
    TAvailability* CourtRecord = nullptr;
    TDraw* Draw = nullptr;
    TMatch* OnCourt = nullptr;
    TMatch* AtHall = nullptr;
    TSubMatch* Rubber = nullptr;
    TTournamentSchedule* Row = nullptr;
    TEvent* Event = nullptr;
    TPlayer* Team = nullptr;
    TPlayer* TeamRecord = nullptr;  // a record of the team collection
    TClub* Club = nullptr;
};

// The first court has matches and the second has none. The hall is held back by its court and by
// the match placed there directly. The other location may go although a player prefers it, so a
// preference alone does not block deletion.
TEST_F(Referrers, CanDeleteAsksEveryCourtAndTheMatches) {
    EXPECT_FALSE(Court1->CanDelete());
    EXPECT_TRUE(Court2->CanDelete());
    EXPECT_FALSE(Hall->CanDelete());
    EXPECT_TRUE(Other->CanDelete());
}

TEST_F(Referrers, DeletingACourtFreesEveryReferenceToIt) {
    int courtEvents = 0, drawSaves = 0;
    T.FOnDeleteCourt = [&](TCourt*) { ++courtEvents; };
    T.FOnSaveDraw = [&](TDraw*) { ++drawSaves; };
    ExpectUsedCourtsFilled();
    // Keeps the address for the checks after the deletion.
    TCourt* court = Court1;
    // Makes sure the link from court to rubber exists before its removal is tested.
    ASSERT_TRUE(court->SubMatches().Contains(Rubber));
    court->Delete();
    EXPECT_EQ(courtEvents, 1);
    // Clearing the court on the draw changes that record, so it is saved once.
    EXPECT_EQ(drawSaves, 1);
    EXPECT_EQ(Hall->Courts().Count(), 1);
    EXPECT_EQ(T.Availabilities().Count(), 1);  // the court's record went, the location's stays
    ExpectNoCourtReferences(court);
    EXPECT_EQ(T.CourtFilter(), nullptr);
}

TEST_F(Referrers, DeletingALocationFreesEveryReferenceToIt) {
    int courtEvents = 0, locationEvents = 0, rowEvents = 0;
    T.FOnDeleteCourt = [&](TCourt*) { ++courtEvents; };
    T.FOnDeleteLocation = [&](TLocation*) { ++locationEvents; };
    T.FOnDeleteTournamentSchedule = [&](TTournamentSchedule*) { ++rowEvents; };
    ExpectUsedCourtsFilled();
    // With a transaction open the deleted availability records are collected as IDs, while the
    // events for courts, location and schedule row still fire at once.
    T.Transaction().BeginTransaction();
    TLocation* hall = Hall;
    TCourt* c1 = Court1;
    TCourt* c2 = Court2;
    hall->Delete();
    EXPECT_EQ(courtEvents, 2);
    EXPECT_EQ(locationEvents, 1);
    EXPECT_EQ(rowEvents, 1);
    // The order shows the cascade: the court's record, 98, goes with its court before the
    // location's own record, 99.
    EXPECT_EQ(T.Transaction().AvailabilityListDelete.Items(), (std::vector<int>{98, 99}));
    T.Transaction().ClearLists();
    EXPECT_EQ(T.Locations().Count(), 1);
    // Both courts of the hall went with it; the court of the other location remains.
    EXPECT_EQ(T.Courts().Count(), 1);
    EXPECT_EQ(T.TournamentSchedules().Count(), 0);
    EXPECT_EQ(T.Availabilities().Count(), 0);
    // The capacity records stay in the collection, without slot and location.
    EXPECT_EQ(T.LocationCapacities().Count(), 3);
    for (TLocationCapacity* c : T.LocationCapacities()) {
        EXPECT_EQ(c->Location(), nullptr);
        EXPECT_EQ(c->TournamentTime(), nullptr);
    }
    for (TMatch* m : T.Matches()) {
        EXPECT_NE(m->Location(), hall);
        // The calculated location is checked as well, since a match can reach the hall through its
        // court without naming it.
        EXPECT_NE(m->CalcLocation(), hall);
    }
    for (TDraw* d : T.Draws())
        EXPECT_NE(d->Location(), hall);
    for (TTournamentTime* slot : T.TournamentDays()[0]->TournamentTimes())
        EXPECT_EQ(slot->LocationCapacityList().ItemByLocation(hall), nullptr);
    EXPECT_EQ(T.LocationFilter(), nullptr);
    EXPECT_EQ(Event->Location, nullptr);
    EXPECT_EQ(Team->PreferredLocation1, nullptr);
    EXPECT_EQ(Team->PreferredLocation2, Other);
    EXPECT_EQ(Team->Location, nullptr);
    // This record is in the team collection and not among the players, so the clean-up has to go
    // through both.
    EXPECT_EQ(TeamRecord->PreferredLocation2, nullptr);
    EXPECT_EQ(TeamRecord->Location, nullptr);
    EXPECT_EQ(Club->Location, nullptr);
    ExpectNoCourtReferences(c1);
    ExpectNoCourtReferences(c2);
}

TEST_F(Referrers, RubberCourtWriterKeepsTheCourtsListBothWays) {
    // Moving the rubber must update two lists: it leaves the old court's and joins the new one's.
    Rubber->SetCourt(Court2);
    EXPECT_FALSE(Court1->SubMatches().Contains(Rubber));
    EXPECT_TRUE(Court2->SubMatches().Contains(Rubber));
    Court2->SetSubMatch(Rubber);
    // The second court knows the rubber twice, in its list and as its current rubber, and the
    // deletion has to clear both.
    Rubber->Delete();
    EXPECT_TRUE(Court2->SubMatches().IsEmpty());
    EXPECT_EQ(Court2->SubMatch(), nullptr);
}

TEST_F(CourtsAndLocations, LocationLookUps) {
    TLocation* hall = AddLocation("Sports Hall", 1);
    hall->ForeignID = QStringLiteral("AB12");
    TLocation* blank = AddLocation("Blank", 2);
    blank->ForeignID = QStringLiteral("  ");
    EXPECT_EQ(T.Locations().ItemByName("sports HALL"), hall);
    EXPECT_EQ(T.Locations().ItemByForeignID("ab12"), hall);
    // Case is ignored, but the text is not trimmed, so a leading blank prevents a match.
    EXPECT_EQ(T.Locations().ItemByForeignID(" AB12"), nullptr);
    // A location with exactly this blank ID exists, yet it is not found: a blank foreign ID
    // identifies nothing.
    EXPECT_EQ(T.Locations().ItemByForeignID("  "), nullptr);
}

}  // namespace

// The court whose current rubber has that ID; none for 0, and a match's ID does not find a rubber.
TEST_F(CourtsAndLocations, TheCourtOfARubberIsFoundByTheRubbersId) {
    TCourt* a = AddCourt("A", nullptr, 1);
    TCourt* b = AddCourt("B", nullptr, 2);
    TSubMatch* rubber = T.SubMatches().Add();
    rubber->SetID(7);
    TSubMatch* unsaved = T.SubMatches().Add();
    TMatch* match = T.Matches().Add();
    match->SetID(8);
    a->SetMatch(match);
    b->SetSubMatch(rubber);
    // Without this court the look-up of 0 at the end would find nothing anyway. Its current rubber
    // was never given an ID, so the rule for 0 is really put to the test.
    AddCourt("C", nullptr, 3)->SetSubMatch(unsaved);
    EXPECT_EQ(T.Courts().FindSubMatch(7), b);
    // ID 8 belongs to the match on court A. Matches and rubbers are looked up apart, so neither
    // search may return the other's court.
    EXPECT_EQ(T.Courts().FindSubMatch(8), nullptr);
    EXPECT_EQ(T.Courts().FindMatch(8), a);
    EXPECT_EQ(T.Courts().FindMatch(7), nullptr);
    EXPECT_EQ(T.Courts().FindSubMatch(0), nullptr) << "a rubber without an ID is not looked up";
}
