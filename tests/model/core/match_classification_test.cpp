// The tournament's match lists: classes, filters, the classify batch and its notices; the court
// counters of every slot in each availability mode; the grid look-ups and the match selections.
#include "venues/venue_fixture.h"

#include "qt_printers.h"

#include "model/venues/order_of_play.h"

#include <algorithm>
#include <functional>
#include <utility>

using namespace orvane;

namespace {

class Classification : public VenueFixture {
protected:
    void SetUp() override {
        VenueFixture::SetUp();
        Draw = PlainDraw();
        Draw->SetID(1);
        T.FOnUpdateMatchList = [this](TMatchList* list) { Notices.push_back(list); };
    }
    std::vector<TMatchList*> Notices;
    TDraw* Draw = nullptr;
};

TEST_F(Classification, EveryRealPlayableMatchLandsInTheListOfItsClass) {
    TMatch* finished = RealMatch(Draw, 1);
    finished->SetWinner(1);
    finished->SetPlayTime(At(5, 1, 10, 0));
    TMatch* walkover = RealMatch(Draw, 2);
    walkover->SetScoreStatus(1);
    TMatch* scheduled = RealMatch(Draw, 3);
    scheduled->SetPlayTime(At(5, 1, 11, 0));
    TMatch* open = RealMatch(Draw, 4);
    TMatch* unplayable = T.Matches().Add();  // a line, not a match
    unplayable->SetDraw(Draw);
    T.ClassifyAllMatches();
    // By time: the walkover has none, which sorts before every dated match.
    EXPECT_EQ(T.FinishedMatches.Items(), (std::vector<TMatch*>{walkover, finished}));
    EXPECT_EQ(T.ScheduledMatches.Items(), std::vector<TMatch*>{scheduled});
    EXPECT_EQ(T.UnscheduledMatches.Items(), std::vector<TMatch*>{open});
    EXPECT_EQ(T.FilteredFinishedMatches.Count(), 2);
    EXPECT_EQ(Notices, (std::vector<TMatchList*>{&T.FinishedMatches, &T.ScheduledMatches, &T.UnscheduledMatches}));

    // A result moves the match on its own save.
    Notices.clear();
    scheduled->SetWinner(2);
    T.ClassifyMatch(scheduled);
    EXPECT_TRUE(T.ScheduledMatches.IsEmpty());
    EXPECT_EQ(T.FinishedMatches.Count(), 3);
    EXPECT_EQ(Notices, (std::vector<TMatchList*>{&T.FinishedMatches, &T.ScheduledMatches}));
}

TEST_F(Classification, FiltersOfTheTwinsAndTheDrawFilterOnlyOnRefilter) {
    TLocation* hall = AddLocation("Hall", 1);
    TCourt* court = AddCourt("1", hall, 1);
    TMatch* here = RealMatch(Draw, 1);
    here->SetCourt(court);
    TMatch* elsewhere = RealMatch(Draw, 2);
    T.ClassifyAllMatches();
    T.SetLocationFilter(hall);
    EXPECT_EQ(T.FilteredUnscheduledMatches.Items(), std::vector<TMatch*>{here});
    T.SetLocationFilter(nullptr);

    TDraw* other = PlainDraw();
    T.SetDrawFilter(other);
    EXPECT_TRUE(T.FilteredUnscheduledMatches.IsEmpty());
    T.ClassifyMatch(elsewhere);  // passes location and court; the draw filter is not asked
    EXPECT_EQ(T.FilteredUnscheduledMatches.Items(), std::vector<TMatch*>{elsewhere});
    T.SetDrawFilter(other);
    EXPECT_TRUE(T.FilteredUnscheduledMatches.IsEmpty());
}

TEST_F(Classification, ClassifyBatchSortsOnceAndNotifiesOncePerChangedList) {
    std::vector<TMatch*> matches;
    for (int i = 0; i < 6; ++i)
        matches.push_back(RealMatch(Draw, 10 + i));
    T.ClassifyAllMatches();
    Notices.clear();

    T.ClassifyBatch().BeginTransaction();
    T.ClassifyBatch().BeginTransaction();
    for (int i = 0; i < 6; ++i) {
        matches[static_cast<std::size_t>(i)]->SetPlayTime(At(5, 1, 15 - i, 0));
        T.ClassifyMatch(matches[static_cast<std::size_t>(i)]);
        T.ClassifyMatch(matches[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(T.UnscheduledMatches.Count(), 6);
    EXPECT_TRUE(T.ScheduledMatches.IsEmpty());
    T.ClassifyBatch().Commit();
    EXPECT_TRUE(Notices.empty());
    T.ClassifyBatch().Commit();

    EXPECT_EQ(Notices, (std::vector<TMatchList*>{&T.ScheduledMatches, &T.UnscheduledMatches}));
    EXPECT_TRUE(T.UnscheduledMatches.IsEmpty());
    ASSERT_EQ(T.ScheduledMatches.Count(), 6);
    for (int i = 0; i < 6; ++i)  // earliest first, each match once
        EXPECT_EQ(T.ScheduledMatches[i], matches[static_cast<std::size_t>(5 - i)]);
    EXPECT_EQ(T.FilteredScheduledMatches.Items(), T.ScheduledMatches.Items());
    EXPECT_TRUE(T.ClassifyBatch().MatchListSave.IsEmpty());
}

class CourtAvailability : public Classification {
protected:
    void SetUp() override {
        Classification::SetUp();
        Day = AddDay(DayOf(5, 1), {{9, 0}, {10, 0}});
        Hall = AddLocation("Hall", 1);
        Park = AddLocation("Park", 2);
        C1 = AddCourt("1", Hall, 1);
        C2 = AddCourt("2", Hall, 2);
        C3 = AddCourt("3", Park, 3);
        Plan.Add(C1);
        Plan.Add(C3);
    }
    TTournamentTime* Slot(int i) { return Day->TournamentTimes()[i]; }

    TTournamentDay* Day = nullptr;
    TLocation *Hall = nullptr, *Park = nullptr;
    TCourt *C1 = nullptr, *C2 = nullptr, *C3 = nullptr;
    TCourtList Plan;
};

TEST_F(CourtAvailability, UnlimitedAndByLocationCapacity) {
    T.Settings.CourtAvailability = 2;
    T.CalculateCourtAvailability(Plan, nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Slot(i)->TotalCourtsAvailable(), 999999);
        EXPECT_EQ(Slot(i)->PlanCourtsAvailable(), 999999);
        EXPECT_EQ(Slot(i)->GetLocationCapacity(Park), 999999);
    }
    T.Settings.CourtAvailability = 0;
    Slot(0)->SetLocationCapacity(Hall, 2);
    Slot(0)->SetLocationCapacity(Park, 1);
    T.CalculateCourtAvailability(Plan, nullptr);
    EXPECT_EQ(Slot(0)->TotalCourtsAvailable(), 3);
    T.CalculateCourtAvailability(Plan, Park);
    EXPECT_EQ(Slot(0)->PlanCourtsAvailable(), 1);
}

TEST_F(CourtAvailability, ByCourtCountsFreeBitsAndRecountsFromZero) {
    T.Settings.CourtAvailability = 1;
    TAvailability* away = AddAvailability(DayOf(5, 1), {36, 37, 38, 39});  // C1 not there at 09:00
    C1->Availability().Add(away);
    for (int run = 0; run < 2; ++run) {
        T.CalculateCourtAvailability(Plan, nullptr);
        EXPECT_EQ(Slot(0)->TotalCourtsAvailable(), 2) << run;
        EXPECT_EQ(Slot(0)->PlanCourtsAvailable(), 1) << run;
        EXPECT_EQ(Slot(1)->TotalCourtsAvailable(), 3) << run;
        EXPECT_EQ(Slot(1)->PlanCourtsAvailable(), 2) << run;
        EXPECT_EQ(Slot(0)->GetLocationCapacity(Hall), 1) << run;
        EXPECT_EQ(Slot(1)->GetLocationCapacity(Hall), 2) << run;
        EXPECT_EQ(Slot(1)->GetLocationCapacity(Park), 1) << run;
    }
    // The second run changed nothing, so nothing is marked for writing.
    for (TLocationCapacity* c : T.LocationCapacities())
        EXPECT_FALSE(c->Updated());
    EXPECT_EQ(T.LocationCapacities().Count(), 4);
}

TEST_F(CourtAvailability, UsedCourtsByWhereTheMatchPlays) {
    T.Settings.CourtAvailability = 2;
    auto planned = [&](int hour) {
        TMatch* m = RealMatch(Draw);
        m->SetPlayTime(At(5, 1, hour, 0));
        return m;
    };
    planned(9)->SetCourt(C3);
    planned(9)->SetLocation(Hall);
    planned(9)->SetLocation(Hall);
    planned(9)->SetLocation(Hall);  // both courts of the hall are taken: the first again
    planned(10);                    // no court, no location: the first free court of the tournament
    planned(11)->SetCourt(C2);      // no slot at 11:00: skipped
    TMatch* done = planned(10);
    done->SetCourt(C2);
    done->SetWinner(1);
    T.CalculateCourtAvailability(Plan, nullptr);

    EXPECT_EQ(Slot(0)->UsedCourts().Items(), (std::vector<TCourt*>{C3, C1, C2, C1}));
    EXPECT_EQ(Slot(0)->TotalCourtsUsed(), 4);
    EXPECT_EQ(Slot(0)->PlanCourtsUsed(), 3);
    EXPECT_EQ(Slot(0)->LocationCapacityList().ItemByLocation(Hall)->PlanCourtsUsed(), 3);
    EXPECT_EQ(Slot(1)->UsedCourts().Items(), std::vector<TCourt*>{C1});
    EXPECT_EQ(Slot(1)->TotalCourtsUsed(), 1);
}

TEST_F(CourtAvailability, MatchesWithoutAnyPlaceAddNoCapacityRecords) {
    T.Settings.CourtAvailability = 0;
    TTournament empty;  // no courts at all
    TTournamentDay* day = empty.TournamentDays().TCollection<TTournamentDay>::Add();
    day->SetDate(DayOf(5, 1));
    TTournamentTime* slot = day->TournamentTimes().Add();
    slot->SetTournamentDay(day);
    slot->SetTime(Hm(9, 0));
    TMatch* a = empty.Matches().Add();
    a->SetEntry(empty.Entries().Add());
    TMatch* b = empty.Matches().Add();
    b->SetEntry(empty.Entries().Add());
    TMatch* m = empty.Matches().Add();
    m->SetSource1(a);
    m->SetSource2(b);
    m->SetPlayTime(At(5, 1, 9, 0));
    for (int run = 0; run < 3; ++run)
        empty.CalculateCourtAvailability(TCourtList(), nullptr);
    EXPECT_EQ(slot->TotalCourtsUsed(), 1);
    EXPECT_EQ(slot->PlanCourtsUsed(), 1);  // no court at all counts as a planned one
    EXPECT_EQ(empty.LocationCapacities().Count(), 0);
}

TEST_F(Classification, GridLookUps) {
    AddDay(DayOf(5, 1), {{9, 0}, {10, 0}});
    AddDay(DayOf(5, 2), {{9, 0}, {10, 0}, {11, 0}});
    struct Case {
        TDateTime When;
        TSlotPoint Exact, NotBefore, NotAfter;
    };
    const Case cases[] = {
        {At(5, 1, 10, 0), {1, 0}, {1, 0}, {1, 0}},
        {At(5, 1, 9, 30), {-1, 0}, {0, 0}, {1, 0}},
        {At(5, 2, 8, 0), {-1, 1}, {1, 0}, {0, 1}},
        {At(5, 1, 8, 0), {-1, 0}, {-1, -1}, {0, 0}},
        {At(5, 1, 10, 30), {-1, 0}, {1, 0}, {0, 1}},
        {At(5, 2, 12, 0), {-1, 1}, {2, 1}, {-1, -1}},
        {DayOf(5, 2), {-1, 1}, {1, 0}, {0, 1}},
        {DayOf(5, 3), {-1, -1}, {-1, -1}, {-1, -1}},
        {TDateTime(), {-1, -1}, {-1, -1}, {-1, -1}},
    };
    for (const Case& c : cases) {
        const QString when = c.When.ToQDateTime().toString(Qt::ISODate);
        EXPECT_EQ(T.DateTimeToXY(c.When), c.Exact) << when.toStdString();
        EXPECT_EQ(T.DateTimeToNotBeforeXY(c.When), c.NotBefore) << when.toStdString();
        EXPECT_EQ(T.DateTimeToNotAfterXY(c.When), c.NotAfter) << when.toStdString();
    }
    EXPECT_EQ(T.DateTimeToTournamentTime(At(5, 2, 11, 0)), T.TournamentDays()[1]->TournamentTimes()[2]);
    EXPECT_EQ(T.DateTimeToTournamentTime(At(5, 2, 11, 1)), nullptr);
}

TEST_F(Classification, MatchSelections) {
    TTournamentDay* day = AddDay(DayOf(5, 1), {{9, 0}});
    TLocation* hall = AddLocation("Hall", 1);
    TCourt* court = AddCourt("1", hall, 1);
    TMatch* early = RealMatch(Draw, 1);
    early->SetPlayTime(At(5, 1, 9, 0));
    early->SetCourt(court);
    TMatch* late = RealMatch(Draw, 2);
    late->SetPlayTime(At(5, 1, 18, 0));
    late->SetWinner(1);
    late->SetCourt(court);
    TMatch* open = RealMatch(Draw, 3);
    TMatch* walkover = RealMatch(Draw, 4);
    walkover->SetScoreStatus(1);
    TMatch* nextDay = RealMatch(Draw, 5);
    nextDay->SetPlayTime(At(5, 2, 9, 0));
    T.ClassifyAllMatches();

    TMatchList list;
    list.Add(nextDay);
    T.GetMatchesPerDay(day, list);
    EXPECT_EQ(list.Items(), (std::vector<TMatch*>{early, late}));
    T.GetMatchesPerDay(nullptr, list);
    EXPECT_TRUE(list.IsEmpty());
    T.GetNotScheduleMatches(list);
    EXPECT_EQ(list.Items(), (std::vector<TMatch*>{open, walkover}));
    T.GetMatchesPerTime(day->TournamentTimes()[0], list);
    EXPECT_EQ(list.Items(), std::vector<TMatch*>{early});
    T.GetMatchesPerLocation(hall, list);
    EXPECT_EQ(list.Items(), (std::vector<TMatch*>{early, late}));
    TEvent* event = T.Events().Add();
    Draw->SetEvent(event);
    T.GetMatchesPerEvent(event, list);
    EXPECT_EQ(list.Count(), 5);
}

// A batch leaves the matches that stay in a list in place and sorts only when that is not the order:
// moved matches must still end where a full classification puts them, and level matches (no IDs yet)
// in the order the quicksort gives them from the list as it was, not from their old places.
TEST_F(Classification, BatchOrdersMatchesThatStayInTheirListAsAFullClassification) {
    std::vector<TMatch*> matches;
    for (int i = 0; i < 6; ++i) {
        matches.push_back(RealMatch(Draw, 20 + i));
        matches.back()->SetPlayTime(At(5, 1, 9 + i, 0));
    }
    TMatch* level1 = RealMatch(Draw);
    TMatch* level2 = RealMatch(Draw);
    level1->SetPlayTime(At(5, 1, 12, 0));
    level2->SetPlayTime(At(5, 1, 12, 0));
    T.ClassifyAllMatches();

    matches[0]->SetPlayTime(At(5, 1, 20, 0));
    matches[4]->SetPlayTime(At(5, 1, 8, 0));
    T.ClassifyBatch().BeginTransaction();
    for (TMatch* m : {matches[4], level2, matches[0], level1, matches[2]})
        T.ClassifyMatch(m);
    T.ClassifyBatch().Commit();
    const std::vector<TMatch*> batched = T.ScheduledMatches.Items();

    // The same list built as the batch starts it: the saved matches taken out and appended in order.
    TMatchList expected;
    expected.Items() = {matches[1], matches[3], matches[5], matches[4], level2, matches[0], level1, matches[2]};
    expected.SetMatchSort(T.ScheduledMatches.MatchSort());
    expected.SetSortAscending(T.ScheduledMatches.SortAscending());
    expected.Sort();
    EXPECT_EQ(batched, expected.Items());
    EXPECT_EQ(batched.front(), matches[4]);
    EXPECT_EQ(batched.back(), matches[0]);
    EXPECT_EQ(T.FilteredScheduledMatches.Items(), batched);
}

TEST_F(Classification, SortIfOrderIsUniqueLeavesListsWithLevelMatchesAsTheyAre) {
    TMatch* a = RealMatch(Draw, 2);
    TMatch* b = RealMatch(Draw, 1);
    TMatchList list;
    list.Items() = {a, b};
    EXPECT_TRUE(list.SortIfOrderIsUnique());  // by ID: one order only
    EXPECT_EQ(list.Items(), (std::vector<TMatch*>{b, a}));
    TMatch* level1 = RealMatch(Draw);
    TMatch* level2 = RealMatch(Draw);
    list.Items() = {level2, a, level1};
    EXPECT_FALSE(list.SortIfOrderIsUnique());
    EXPECT_EQ(list.Items(), (std::vector<TMatch*>{level2, a, level1}));
    EXPECT_FALSE(list.LastSortWasStrict());
}


// Single-match commits, inside a batch and outside one, must leave every list as the full way leaves
// it: the list as it was with the match taken out and, where it belongs, appended, then sorted (a
// list that only loses the match outside a batch keeps its order). Strict lists take the insertion by
// binary search; level matches (no IDs) and lists where only some matches have an order-of-play round
// must still come out as the quicksort leaves them.
struct TOrderCaseMatch {
    int ID;        // 0: level with the other matches of its time
    int Hour;      // -1: no time
    int Round;     // order-of-play round; 0 none
    bool OnCourt;  // on the filtered court
};
struct TOrderCaseStep {
    int Match;  // index into the case's matches
    int Hour;   // -1 takes the time away
    bool Finish;
};
struct TOrderCase {
    const char* Name;
    std::vector<TOrderCaseMatch> Matches;
    std::vector<TOrderCaseStep> Steps;
};

// The list the full way leaves after a commit of `batch`: the list as it was with the batch's matches
// taken out and those that belong appended in batch order, sorted where `sorted`.
std::vector<TMatch*> FullWayList(const TMatchList& list, const std::vector<TMatch*>& before,
                                 const std::vector<TMatch*>& batch, const std::vector<TMatch*>& entering, bool sorted) {
    TMatchList expected;
    expected.SetMatchSort(list.MatchSort());
    expected.SetSortAscending(list.SortAscending());
    expected.Items() = before;
    auto inBatch = [&batch](TMatch* m) { return std::find(batch.begin(), batch.end(), m) != batch.end(); };
    expected.Items().erase(std::remove_if(expected.Items().begin(), expected.Items().end(), inBatch),
                           expected.Items().end());
    for (TMatch* m : entering)
        expected.Add(m);
    if (sorted)
        expected.Sort();
    return expected.Items();
}

TEST_F(Classification, SingleMatchCommitsKeepTheOrderOfTheFullWay) {
    const std::vector<TOrderCase> cases{
        {"strict",
         {{11, 9, 0, true}, {12, 10, 0, false}, {13, 11, 0, true}, {14, 12, 0, false}, {15, -1, 0, true},
          {16, -1, 0, false}},
         {{0, 13, false}, {4, 8, false}, {2, 10, false}, {1, -1, false}, {3, 12, true}, {0, 9, false}, {5, 10, false}}},
        {"same times, told apart by ID",
         {{21, 9, 0, true}, {22, 9, 0, true}, {23, 9, 0, false}, {24, 10, 0, true}},
         {{3, 9, false}, {0, 10, false}, {1, -1, false}, {2, 9, true}, {1, 9, false}}},
        {"level matches",
         {{0, 9, 0, true}, {0, 9, 0, false}, {31, 10, 0, true}, {0, -1, 0, true}, {0, -1, 0, false}, {32, 8, 0, true}},
         {{2, 9, false}, {5, -1, false}, {0, 10, false}, {3, 9, false}, {1, -1, false}, {4, 9, true}}},
        {"rounds for some matches",
         {{41, 9, 2, true}, {42, 9, 0, false}, {43, 9, 1, true}, {44, 10, 3, false}, {45, 10, 0, true}},
         {{1, 10, false}, {2, 10, false}, {4, 9, false}, {0, 10, false}, {3, 9, true}}},
        {"level matches entering a strict list",
         {{0, 9, 0, true}, {61, 10, 0, true}, {0, -1, 0, true}, {0, -1, 0, false}, {62, 8, 0, false}},
         {{2, 9, false}, {3, 9, false}, {4, 9, false}}},
        {"rounds for all matches",
         {{51, 9, 2, true}, {52, 9, 1, false}, {53, 10, 1, true}, {54, 10, 2, false}},
         {{0, 10, false}, {2, 9, false}, {3, 9, false}, {1, 10, true}}},
    };
    for (const TOrderCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTournament& t = T;
        TLocation* park = AddLocation("Park", 1);
        TCourt* filteredCourt = AddCourt("1", park, 1);
        TCourt* otherCourt = AddCourt("2", park, 2);
        std::vector<TMatch*> matches;
        for (const TOrderCaseMatch& spec : c.Matches) {
            TMatch* m = RealMatch(Draw, spec.ID);
            if (spec.Hour >= 0)
                m->SetPlayTime(At(5, 1, spec.Hour, 0));
            m->SetCourt(spec.OnCourt ? filteredCourt : otherCourt);
            if (spec.Round > 0) {
                TOrderOfPlayItem* item = t.OrderOfPlayItems().Add();
                item->SetPlanning(spec.Round * 1000 + 1);
                item->SetMatch(m);
            }
            matches.push_back(m);
        }
        t.ClassifyAllMatches();
        t.SetCourtFilter(filteredCourt);
        const std::array<TMatchList*, 6> lists{&t.FinishedMatches,         &t.ScheduledMatches,
                                               &t.UnscheduledMatches,      &t.FilteredFinishedMatches,
                                               &t.FilteredScheduledMatches, &t.FilteredUnscheduledMatches};
        bool inBatch = false;
        for (const TOrderCaseStep& step : c.Steps) {
            inBatch = !inBatch;
            TMatch* m = matches[static_cast<std::size_t>(step.Match)];
            std::array<std::vector<TMatch*>, 6> before;
            for (std::size_t l = 0; l < lists.size(); ++l)
                before[l] = std::as_const(*lists[l]).Items();
            m->SetPlayTime(step.Hour >= 0 ? At(5, 1, step.Hour, 0) : TDateTime());
            if (step.Finish)
                m->SetWinner(1);
            const std::size_t cls = m->Winner() != 0 ? 0 : (m->PlayTime().IsZero() ? 2 : 1);
            const bool passes = m->Court() == filteredCourt;
            if (inBatch) {
                t.ClassifyBatch().BeginTransaction();
                t.ClassifyMatch(m);
                t.ClassifyBatch().Commit();
            } else {
                t.ClassifyMatch(m);
            }
            for (std::size_t l = 0; l < lists.size(); ++l) {
                SCOPED_TRACE(l);
                const std::size_t i = l % 3;
                const bool belongs = i == cls && (l < 3 || passes);
                auto contains = [m](const std::vector<TMatch*>& items) {
                    return std::find(items.begin(), items.end(), m) != items.end();
                };
                const bool touched = contains(before[i]) || contains(before[i + 3]) || i == cls;
                EXPECT_EQ(std::as_const(*lists[l]).Items(), FullWayList(*lists[l], before[l], {m}, belongs ? std::vector<TMatch*>{m}
                                                                                            : std::vector<TMatch*>{},
                                                         inBatch ? touched : belongs));
            }
        }
        t.SetCourtFilter(nullptr);
        t.Clear();
        Draw = PlainDraw();
        Draw->SetID(1);
    }
}

// Batches of several matches: every list must come out as the full way leaves it, whether the batch
// leaves all in place, moves a few (binary search, or the merge when they are many against the list),
// takes matches out of one list into another, moves matches on and off the filtered court, or saves
// every match with some of them changed.
struct TBatchCaseChange {
    int Match;
    int Hour;   // -1 takes the time away, -2 keeps it
    int Court;  // 0 keeps the court, 1 the filtered court, 2 the other one
    bool Finish;
};
struct TBatchCase {
    const char* Name;
    std::vector<std::vector<TBatchCaseChange>> Batches;  // an empty change list saves every match unchanged
};

TEST_F(Classification, BatchCommitsKeepTheOrderOfTheFullWay) {
    const std::vector<TBatchCase> cases{
        {"unchanged batches", {{}, {}, {{3, -2, 0, false}}}},
        {"a moved match, then all saved", {{{2, 15, 0, false}}, {}, {{2, 9, 0, false}, {5, -2, 0, false}}}},
        {"leaving and entering",
         {{{1, -2, 0, true}, {18, 11, 0, false}}, {{4, -1, 0, false}, {19, 8, 0, false}}, {}}},
        {"on and off the filtered court",
         {{{0, -2, 2, false}, {7, -2, 1, false}}, {{16, -2, 1, false}, {17, 12, 2, false}}, {}}},
        {"many moved against the list",
         {{{0, 16, 0, false}, {1, 15, 0, false}, {2, 14, 0, false}, {3, 13, 0, false}, {4, 12, 0, false},
           {5, 11, 0, false}},
          {}}},
        {"every match saved, some changed",
         {{{0, 17, 0, false}, {6, -1, 0, false}, {8, -2, 0, true}, {16, 7, 1, false}}}},
    };
    for (const TBatchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTournament& t = T;
        TLocation* park = AddLocation("Park", 1);
        TCourt* filteredCourt = AddCourt("1", park, 1);
        TCourt* otherCourt = AddCourt("2", park, 2);
        // 16 timed matches on two courts (two a slot, told apart by court and ID), 4 without a time.
        std::vector<TMatch*> matches;
        for (int i = 0; i < 20; ++i) {
            TMatch* m = RealMatch(Draw, 100 + i);
            if (i < 16)
                m->SetPlayTime(At(5, 1, 8 + i / 2, 0));
            m->SetCourt(i % 2 == 0 ? filteredCourt : otherCourt);
            matches.push_back(m);
        }
        t.ClassifyAllMatches();
        t.SetCourtFilter(filteredCourt);
        const std::array<TMatchList*, 6> lists{&t.FinishedMatches,         &t.ScheduledMatches,
                                               &t.UnscheduledMatches,      &t.FilteredFinishedMatches,
                                               &t.FilteredScheduledMatches, &t.FilteredUnscheduledMatches};
        for (std::size_t b = 0; b < c.Batches.size(); ++b) {
            SCOPED_TRACE(b);
            std::array<std::vector<TMatch*>, 6> before;
            for (std::size_t l = 0; l < lists.size(); ++l)
                before[l] = std::as_const(*lists[l]).Items();
            std::vector<TMatch*> batch;
            for (const TBatchCaseChange& change : c.Batches[b]) {
                TMatch* m = matches[static_cast<std::size_t>(change.Match)];
                if (change.Hour != -2)
                    m->SetPlayTime(change.Hour >= 0 ? At(5, 1, change.Hour, 0) : TDateTime());
                if (change.Court != 0)
                    m->SetCourt(change.Court == 1 ? filteredCourt : otherCourt);
                if (change.Finish)
                    m->SetWinner(1);
                batch.push_back(m);
            }
            if (batch.empty() || b + 1 == c.Batches.size())
                for (TMatch* m : matches)
                    if (std::find(batch.begin(), batch.end(), m) == batch.end())
                        batch.push_back(m);
            t.ClassifyBatch().BeginTransaction();
            for (TMatch* m : batch)
                t.ClassifyMatch(m);
            t.ClassifyBatch().Commit();
            for (std::size_t l = 0; l < lists.size(); ++l) {
                SCOPED_TRACE(l);
                const std::size_t i = l % 3;
                std::vector<TMatch*> entering;
                bool touched = false;
                for (TMatch* m : batch) {
                    const std::size_t cls = m->Winner() != 0 ? 0 : (m->PlayTime().IsZero() ? 2 : 1);
                    const bool passes = m->Court() == filteredCourt;
                    if (cls == i && (l < 3 || passes))
                        entering.push_back(m);
                    touched = touched || cls == i || std::find(before[i].begin(), before[i].end(), m) != before[i].end();
                }
                EXPECT_EQ(std::as_const(*lists[l]).Items(), FullWayList(*lists[l], before[l], batch, entering, touched));
            }
        }
        t.SetCourtFilter(nullptr);
        t.Clear();
        Draw = PlainDraw();
        Draw->SetID(1);
    }
}

// A list changed behind its order's back (through its items, or an exchange) is no longer taken to be in
// order: the next commit sorts it in full.
TEST_F(Classification, ListsChangedBehindTheirOrderAreSortedInFull) {
    std::vector<TMatch*> matches;
    for (int i = 0; i < 6; ++i) {
        matches.push_back(RealMatch(Draw, 10 + i));
        matches.back()->SetPlayTime(At(5, 1, 9 + i, 0));
    }
    T.ClassifyAllMatches();
    // Reading the items through a const list leaves its order standing.
    const TMatchList& scheduled = T.ScheduledMatches;
    const std::vector<TMatch*> sorted = scheduled.Items();
    const std::vector<std::function<void(TMatchList&)>> changes{
        [](TMatchList& list) { std::reverse(list.Items().begin(), list.Items().end()); },
        [](TMatchList& list) { list.Exchange(0, 5); },
        [](TMatchList& list) {
            TMatch* first = list.Get(0);
            list.Delete(0);
            list.Add(first);
        },
    };
    for (std::size_t c = 0; c < changes.size(); ++c) {
        SCOPED_TRACE(c);
        changes[c](T.ScheduledMatches);
        T.ClassifyMatch(matches[2]);
        EXPECT_EQ(scheduled.Items(), sorted);
        // Small commits now take the list as in order again, and still give the full sort.
        matches[2]->SetPlayTime(At(5, 1, 20, 0));
        T.ClassifyMatch(matches[2]);
        EXPECT_EQ(scheduled.Items().back(), matches[2]);
        matches[2]->SetPlayTime(At(5, 1, 11, 0));
        T.ClassifyMatch(matches[2]);
        EXPECT_EQ(scheduled.Items(), sorted);
    }
}

}  // namespace
