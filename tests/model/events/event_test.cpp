// Events: queries, age limits, the tournament's event order, list orders and moves, stage creation,
// status, delete and merge, and the TV feed fragment; stages and rubber definitions.
#include "model/core/tournament.h"
#include "model/venues/event_schedule.h"
#include "model/venues/tournament_day.h"
#include "test_support/names_of.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Adds an event through the tournament's own list and fills it with the setters. The defaults,
// type 1 and gender 1, give match type 1. Tests about pairs, youth events or mixed events pass
// other values.
TEvent* NewEvent(TTournament& t, const QString& name, int type = 1, int gender = 1) {
    TEvent* e = t.Events().Add();
    e->SetName(name);
    e->SetEventType(type);
    e->SetGender(gender);
    return e;
}

// Gives the names in list order, so a comparison with a QStringList checks the order as well as
// the content.
template <class List> QStringList Names(List& list) { return test_support::NamesOf(list); }

// --- Queries

TEST(EventQueries, MatchTypeByTypeAndGender) {
    TTournament t;
    TEvent* e = NewEvent(t, "E");
    // Each row holds type, gender and expected match type. For example {1, 4, 11} means that type
    // 1 with gender 4 gives 11. Type 2 treats gender 0 like gender 1: both give 3.
    const int cases[][3] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 1}, {1, 4, 11}, {1, 5, 12}, {1, 6, 101}, {1, 7, 7},
                            {2, 0, 3}, {2, 1, 3}, {2, 2, 4}, {2, 3, 5}, {2, 4, 13}, {2, 5, 14}, {2, 6, 102}, {2, 7, 17}};
    // One event is reused for all rows, so MatchType must follow the current type and gender and
    // not keep an earlier result.
    for (const auto& c : cases) {
        e->SetEventType(c[0]);
        e->SetGender(c[1]);
        EXPECT_EQ(e->MatchType(), c[2]) << c[0] << "/" << c[1];
    }
}

TEST(EventQueries, FullNameLeavesOutALeagueOfTheSameName) {
    TTournament t;
    TEvent* e = NewEvent(t, "Premier");
    TLeague* league = t.Leagues().Add();
    // Differs from the event name in case only. The comparison has to ignore case, or the full
    // name would repeat the league in front of the event.
    league->SetName("PREMIER");
    e->SetLeague(league);
    EXPECT_EQ(e->FullName(), "Premier");
    league->SetName("North");
    EXPECT_EQ(e->FullName(), "North Premier");
    // SetLeague also enters the event in the league's own list, and renaming the league does not
    // enter it a second time.
    EXPECT_EQ(league->Events().Count(), 1);
}

TEST(EventQueries, LookupsGiveNothingForZeroAndBlank) {
    TTournament t;
    TEvent* a = NewEvent(t, "Men");
    a->ForeignID = "F1";
    // Zero and blank text count as no key and find nothing. Real text keys are matched ignoring
    // case, so "f1" finds "F1" and "MEN" finds "Men".
    EXPECT_EQ(t.Events().ItemByID(0), nullptr);
    EXPECT_EQ(t.Events().ItemByForeignID("  "), nullptr);
    EXPECT_EQ(t.Events().ItemByForeignID("f1"), a);
    EXPECT_EQ(t.Events().ItemByName("MEN"), a);
    TLeague* league = t.Leagues().Add();
    league->SetName("L");
    // From here two events are called "Men" and only the league tells them apart. An empty league
    // name selects the one without a league, while an unknown league name gives null and does not
    // fall back to that event.
    TEvent* b = NewEvent(t, "Men");
    b->SetLeague(league);
    EXPECT_EQ(t.Events().ItemByLeagueName("l", "men"), b);
    EXPECT_EQ(t.Events().ItemByLeagueName("", "men"), a);
    EXPECT_EQ(t.Events().ItemByLeagueName("none", "men"), nullptr);
}

TEST(EventQueries, SinglesEventOfAMixedEventByGender) {
    TTournament t;
    TEvent* mixed = NewEvent(t, "XD", 2, 3);
    TEvent* boys = NewEvent(t, "BS", 1, 4);
    TEvent* girls = NewEvent(t, "GS", 1, 5);
    // The second argument is the gender of the player looked for. The mixed event has gender 3,
    // yet 1 finds the event of gender 4 and 2 finds the one of gender 5 when no adult singles
    // event exists.
    EXPECT_EQ(t.Events().FindSinglesEvent(mixed, 1), boys);
    EXPECT_EQ(t.Events().FindSinglesEvent(mixed, 2), girls);
    // The mixed event has no maximum age set, so a singles event limited to 14 no longer fits. The
    // search then gives null and not the nearest candidate.
    girls->SetMaxAge(14);
    EXPECT_EQ(t.Events().FindSinglesEvent(mixed, 2), nullptr);
}

// --- Age limits

struct DobCase {
    int Organization;
    int Sport;
    int Grading;
    int MinAge;
    int MaxAge;
    // The rules count from different days: some from the first tournament day, others from the
    // last, or from the end of the month or year. Two separate dates make a mix-up of the two
    // visible.
    QDate FirstDay;
    QDate LastDay;
    // The earliest allowed birth, derived from the maximum age. It is therefore the lower of the
    // two dates in rows where both ages have a rule.
    QDate MaxDOB;  // invalid: 0
    // The latest allowed birth, derived from the minimum age. Where no rule applies it is the far
    // date 3000-12-31 and not zero, so an upper comparison still lets every ordinary birth
    // through.
    QDate MinDOB;
};

class EventAgeLimits : public ::testing::TestWithParam<DobCase> {};

TEST_P(EventAgeLimits, LimitsByOrganisationAndSport) {
    const DobCase& c = GetParam();
    TTournament t;
    t.Settings.Organization = c.Organization;
    t.Settings.Sport = static_cast<uint8_t>(c.Sport);
    // The days are added in date order, first day and then last day, before the event is asked for
    // its limits, because the limits are counted from them.
    t.TournamentDays().Add()->SetDate(TDateTime::FromQDate(c.FirstDay));
    t.TournamentDays().Add()->SetDate(TDateTime::FromQDate(c.LastDay));
    TEvent* e = NewEvent(t, "E");
    e->Grading = c.Grading;
    e->SetMinAge(c.MinAge);
    e->SetMaxAge(c.MaxAge);
    // An invalid date in the row is turned into a zero TDateTime here. The minimum needs no such
    // step, since each row gives a valid date for it.
    EXPECT_EQ(e->MaxDOB(), c.MaxDOB.isValid() ? TDateTime::FromQDate(c.MaxDOB) : TDateTime());
    EXPECT_EQ(e->MinDOB(), TDateTime::FromQDate(c.MinDOB));
}

// The maximum age A goes back A + 1 years, because a player stays A until the next birthday. For
// organisation 31 the count starts at 2020-07-31: 19 years back and one day on gives 2001-08-01
// for 18, and 10 years back gives 2010-07-31. For organisation 1 with grading 11 in November 2018
// the count starts at the end of 2019: 18 gives 2000-12-31 and 12 gives 2007-12-31.
INSTANTIATE_TEST_SUITE_P(
    Table, EventAgeLimits,
    ::testing::Values(
        // No rule applies: no limits.
        DobCase{0, 0, 0, 10, 18, QDate(2020, 7, 1), QDate(2020, 7, 5), QDate(), QDate(3000, 12, 31)},
        // Organisation 31: months back from the end of the last day's month.
        DobCase{31, 0, 0, 10, 18, QDate(2020, 7, 1), QDate(2020, 7, 5), QDate(2001, 8, 1), QDate(2010, 7, 31)},
        // Organisation 1: the end of the year; grading 11 late in the year counts the next one.
        DobCase{1, 0, 0, 12, 18, QDate(2020, 7, 1), QDate(2020, 7, 5), QDate(2001, 12, 31), QDate(2008, 12, 31)},
        DobCase{1, 0, 11, 12, 18, QDate(2018, 11, 1), QDate(2018, 11, 5), QDate(2000, 12, 31), QDate(2007, 12, 31)},
        // ... the maximum only up to 2018, the minimum in any year.
        DobCase{1, 0, 11, 12, 18, QDate(2020, 11, 1), QDate(2020, 11, 5), QDate(2001, 12, 31), QDate(2009, 12, 31)},
        // Organisation 104: both with the year condition.
        DobCase{104, 0, 11, 12, 18, QDate(2020, 11, 1), QDate(2020, 11, 5), QDate(2001, 12, 31), QDate(2008, 12, 31)},
        // Judo: the day after the end of the year, A + 1 years back.
        DobCase{0, 13, 0, 12, 18, QDate(2020, 7, 1), QDate(2020, 7, 5), QDate(2002, 1, 1), QDate(2008, 12, 31)},
        // Squash: from the last day for the maximum and the first day for the minimum.
        DobCase{0, 1, 0, 10, 18, QDate(2020, 7, 1), QDate(2020, 7, 5), QDate(2001, 7, 6), QDate(2010, 7, 1)},
        // Badminton: no maximum rule; the minimum from the end of the first day's year, one more back.
        DobCase{0, 2, 0, 10, 18, QDate(2020, 7, 1), QDate(2020, 7, 5), QDate(), QDate(2009, 12, 31)},
        // A later rule replaces an earlier one: organisation 1 with judo.
        DobCase{1, 13, 0, 12, 18, QDate(2020, 7, 1), QDate(2020, 7, 5), QDate(2002, 1, 1), QDate(2008, 12, 31)}));

TEST(EventAgeLimits, BoundaryDaysAreAllowedAndImpossibleLimitsSayTooYoung) {
    TTournament t;
    t.Settings.Organization = 1;
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2020, 7, 5));
    TEvent* e = NewEvent(t, "U18");
    e->SetMinAge(12);
    e->SetMaxAge(18);
    TPlayer* p = t.Players().Add();
    EXPECT_EQ(e->CheckPlayerAge(p), 0);  // unknown birth
    // Both limits are inclusive: a birth exactly on MinDOB or on MaxDOB gives 0.
    p->SetDateOfBirth(e->MinDOB());
    EXPECT_EQ(e->CheckPlayerAge(p), 0);
    p->SetDateOfBirth(e->MaxDOB());
    EXPECT_EQ(e->CheckPlayerAge(p), 0);
    // Value counts in days, so adding 1 is one day after the latest allowed birth and gives -1,
    // too young. One day before the earliest allowed birth gives 1, too old.
    p->SetDateOfBirth(TDateTime(e->MinDOB().Value + 1));
    EXPECT_EQ(e->CheckPlayerAge(p), -1);
    p->SetDateOfBirth(TDateTime(e->MaxDOB().Value - 1));
    EXPECT_EQ(e->CheckPlayerAge(p), 1);
    // With a minimum of 30 and a maximum of 18 the limits become 1990-12-31 and 2001-12-31. A
    // birth in 1995 breaks both, and the result -1 shows that the minimum age is decided first.
    e->SetMinAge(30);  // the youngest allowed is born before the oldest allowed
    p->SetDateOfBirth(TDateTime::FromDate(1995, 1, 1));
    EXPECT_EQ(e->CheckPlayerAge(p), -1);
}

// The European age check applies the event's limits to under-12 and under-14 events only, and to
// none while the tournament has no days; an unknown birth counts as the earliest date.
TEST(EventAgeLimits, TheEuropeanCheckCoversOnlyUnder12AndUnder14) {
    TTournament t;
    t.Settings.Organization = 1;
    TEvent* e = NewEvent(t, "U14");
    e->SetMinAge(10);
    e->SetMaxAge(14);
    TPlayer* p = t.Players().Add();
    // A birth in 1990 is far too old for a maximum of 14, so the result 0 below can only come from
    // the missing tournament days.
    p->SetDateOfBirth(TDateTime::FromDate(1990, 1, 1));
    EXPECT_EQ(e->CheckEuropeAge(p), 0) << "no days";
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2020, 7, 5));
    // Born a day before the oldest allowed birth (too old), on it, or a day after the youngest allowed
    // (too young); the general check gives its verdict for every event.
    const struct {
        // Birth is an offset in days, counted from MaxDOB when FromMax is true and from MinDOB
        // otherwise. The row {16, -1, true, 0, 1} is a player one day too old for an under-16
        // event: the general check gives 1 and the European one stays at 0.
        int MaxAge;
        double Birth;
        bool FromMax;
        int Europe, General;
    } cases[] = {{14, -1, true, 1, 1},  {14, 0, true, 0, 0},   {14, 1, false, -1, -1}, {12, -1, true, 1, 1},
                 {12, 1, false, -1, -1}, {16, -1, true, 0, 1}, {18, 1, false, 0, -1}};
    for (const auto& c : cases) {
        // The maximum age has to be set before the birth is computed, because MaxDOB depends on
        // it.
        e->SetMaxAge(c.MaxAge);
        p->SetDateOfBirth(TDateTime((c.FromMax ? e->MaxDOB() : e->MinDOB()).Value + c.Birth));
        EXPECT_EQ(e->CheckEuropeAge(p), c.Europe) << c.MaxAge << " " << c.Birth;
        EXPECT_EQ(e->CheckPlayerAge(p), c.General) << c.MaxAge << " " << c.Birth;
    }
    e->SetMaxAge(14);
    // A zero date lies before any earliest allowed birth here, so the European check finds the
    // player too old, whereas the general check skips an unknown birth.
    p->SetDateOfBirth(TDateTime());
    EXPECT_EQ(e->CheckEuropeAge(p), 1) << "an unknown birth is not left out";
    EXPECT_EQ(e->CheckPlayerAge(p), 0);
}

// The federation's draw sizes: unusual main and qualifying sizes go up, keeping the accepted entries.
TEST(EventDrawSizes, UnusualSizesGoUpKeepingTheAcceptedEntries) {
    const struct {
        // The qualifying result depends on the size and the end size together. A size of 24 grows
        // to 32 and keeps 24 entries when the end size is 4 or 8, but stays 24 when it is 6. A
        // main draw that does not grow, such as 20, gets its own size as the maximum.
        int Main, QualSize, QualEnd;
        int NewMain, MainMax, NewQual, QualMax;
    } cases[] = {
        {12, 12, 2, 16, 12, 16, 12}, {24, 16, 6, 32, 24, 24, 16}, {48, 24, 4, 64, 48, 32, 24},
        {96, 24, 8, 128, 96, 32, 24}, {32, 32, 6, 32, 32, 48, 32}, {64, 48, 8, 64, 64, 64, 48},
        {16, 48, 4, 16, 16, 64, 48},  {128, 96, 8, 128, 128, 128, 96}, {32, 24, 6, 32, 32, 24, 0},
        {20, 12, 4, 20, 20, 12, 0},
    };
    for (const auto& c : cases) {
        TTournament t;
        TEvent* e = NewEvent(t, "Men's Singles");
        e->MainDrawSize = c.Main;
        e->QualDrawSize = c.QualSize;
        e->QualEndSize = c.QualEnd;
        // A leftover value that the call must replace in each row. Where the qualifying size stays
        // as it is, the maximum has to become 0 and not remain 7.
        e->QualMaxEntries = 7;
        e->CheckQAVDrawSize();
        EXPECT_EQ(e->MainDrawSize, c.NewMain) << c.Main;
        EXPECT_EQ(e->MainMaxEntries, c.MainMax) << c.Main;
        EXPECT_EQ(e->QualDrawSize, c.NewQual) << c.QualSize << "/" << c.QualEnd;
        EXPECT_EQ(e->QualMaxEntries, c.QualMax) << c.QualSize << "/" << c.QualEnd;
    }
}

TEST(EventQueries, GenderCheck) {
    TTournament t;
    TEvent* men = NewEvent(t, "M", 1, 1);
    TEvent* girls = NewEvent(t, "G", 1, 5);
    TPlayer* woman = t.Players().Add();
    woman->SetGender(2);
    TPlayer* man = t.Players().Add();
    man->SetGender(1);
    // The check gives 0 when the player fits and otherwise the player's own gender: 2 for the
    // woman in the men's event, 1 for the man in the girls' event.
    EXPECT_EQ(men->CheckPlayerGender(woman), 2);
    EXPECT_EQ(men->CheckPlayerGender(man), 0);
    EXPECT_EQ(girls->CheckPlayerGender(man), 1);
}

// --- Event order

TEST(EventOrder, ChildrenFollowTheirParentAndEventsWithoutInformationComeLast) {
    TTournament t;
    TTournamentInformation* info = t.TournamentInformations().Add();
    info->SetID(4);
    NewEvent(t, "A plain");
    TEvent* child = NewEvent(t, "B child");
    TEvent* parent = NewEvent(t, "C parent");
    // Only the parent has tournament information. The child has none itself but must still come
    // before "A plain", because it is placed with its parent.
    parent->SetTournamentInformation(info);
    child->SetParentEvent(parent);
    // Lower than the parent's 3, so a sort on this number alone would put the child first.
    child->SetSortOrder(-5);
    parent->SetSortOrder(3);
    t.Events().Sort();
    EXPECT_EQ(Names(t.Events()), QStringList({"C parent", "B child", "A plain"}));
    // SetParentEvent keeps the parent's child list up to date, and NumChildEvents has to agree
    // with it.
    EXPECT_EQ(parent->ChildEvents().Count(), 1);
    EXPECT_EQ(parent->NumChildEvents(), 1);
}

TEST(EventOrder, MovesRenumberAndSaveOnlyWhatChanged) {
    TTournament t;
    std::vector<TEvent*> saved;
    t.FOnSaveEvent = [&](TEvent* e) { saved.push_back(e); };
    TEvent* a = NewEvent(t, "A");
    TEvent* b = NewEvent(t, "B");
    TEvent* c = NewEvent(t, "C");
    // The orders start as 0, 1, 2, matching the positions, so a later save can only come from a
    // move that really changed a number.
    a->SetSortOrder(0);
    b->SetSortOrder(1);
    c->SetSortOrder(2);
    // Moving the first event up or the last one down has nowhere to go and must not save anything.
    t.Events().MoveUp(a);
    t.Events().MoveDown(c);
    EXPECT_TRUE(saved.empty());
    // C changes places with B: C goes from 2 to 1 and B from 1 to 2. A keeps 0 and is not saved.
    // The saves follow the new list order, C before B.
    t.Events().MoveUp(c);
    EXPECT_EQ(Names(t.Events()), QStringList({"A", "C", "B"}));
    EXPECT_EQ(saved, std::vector<TEvent*>({c, b}));

    // This separate list is in the order A, B, C, although the sort orders are now A 0, C 1 and B
    // 2. The move numbers events by their place in this list, so B gets 0, A gets 1 and C gets 2.
    TEventList list;
    list.Add(a);
    list.Add(b);
    list.Add(c);
    saved.clear();
    list.MoveDown(a);
    EXPECT_EQ(Names(list), QStringList({"B", "A", "C"}));
    EXPECT_EQ(b->SortOrder(), 0);
    EXPECT_EQ(a->SortOrder(), 1);
    EXPECT_EQ(c->SortOrder(), 2);
}

TEST(EventListOrders, DisplayOrderLevelsAndEntryCounts) {
    TTournament t;
    TPlayerLevel* l5 = t.PlayerLevels().AddLevel(5, 1, "Five");
    TPlayerLevel* l2 = t.PlayerLevels().AddLevel(2, 1, "Two");
    TEvent* a = NewEvent(t, "A");
    a->MaxLevel = l5;
    TEvent* b = NewEvent(t, "B");
    b->MaxLevel = l2;
    TEvent* c = NewEvent(t, "C");
    TEventList list;
    for (TEvent* e : {a, b, c})
        list.Add(e);
    // The event without a maximum level comes first, then level "Two" before "Five", which is the
    // reverse of the order of adding.
    list.SortDisplayOrder();
    EXPECT_EQ(Names(list), QStringList({"C", "B", "A"}));

    for (int i = 0; i < 3; ++i)
        t.Entries().Add()->SetEvent(c);
    for (int i = 0; i < 8; ++i) {
        t.Entries().Add()->SetEvent(a);
        t.Entries().Add()->SetEvent(b);
    }
    // C has 3 entries against 8 for the others and ends up last, whereas CompareNumEntries by
    // itself ranks C below A. The direction of the sort is therefore not the plain sign of that
    // comparison.
    list.SortNumEntries();
    EXPECT_EQ(list.Last(), c);
    EXPECT_LT(TEventList::CompareNumEntries(c, a), 0);
    EXPECT_LT(TEventList::CompareEventOrder(a, c), 0);
}

TEST(EventListOrders, JudoStartIsTheEarliestScheduledPart) {
    const TDateTime nine(TDateTime::FromDate(2024, 5, 2).Value + 9.0 / 24);
    const TDateTime eight(TDateTime::FromDate(2024, 5, 2).Value + 8.0 / 24);
    EXPECT_EQ(EarliestEventStart({}), TDateTime());
    // Zero and negative times count as not set and are passed over, so the earliest real time,
    // eight o'clock, is found wherever it stands in the list.
    EXPECT_EQ(EarliestEventStart({TDateTime(), nine, eight, TDateTime(-1.0)}), eight);
    // Without event schedules no part is placed: every event starts at 0 and none sorts first.
    TTournament t;
    TEvent* a = t.Events().Add();
    TEvent* b = t.Events().Add();
    EXPECT_EQ(a->JudoStartTime(), TDateTime());
    EXPECT_EQ(TEventList::CompareJudoStartTime(a, b), 0);

    // Parts placed in timed items start at their schedule day plus the item's start; an untimed
    // item does not count.
    TTournamentDay* day = t.TournamentDays().Add();
    day->SetDate(TDateTime::FromDate(2024, 5, 2));
    TEventSchedule* schedule = t.EventSchedules().Add();
    schedule->SetTournamentDay(day);
    TEventScheduleBlock* block = t.EventScheduleBlocks().Add();
    block->SetEventSchedule(schedule);
    // Builds one scheduled part. The date is reached from the item through its block and schedule
    // to the tournament day, and the item itself holds only the time as a fraction of a day, for
    // example 9 / 24.
    auto place = [&](TEvent* event, double hours) {
        TEventScheduleItem* item = t.EventScheduleItems().Add();
        item->SetBlock(block);
        item->StartTime = TDateTime(hours / 24);
        TEventPart* part = t.EventParts().Add();
        part->SetEvent(event);
        part->SetEventScheduleItem(item);
    };
    place(b, 9);
    place(b, 8);
    // The untimed item. If it counted, the event would start at midnight of that day and not at
    // eight.
    place(b, 0);
    EXPECT_EQ(b->JudoStartTime(), eight);
    EXPECT_EQ(a->JudoStartTime(), TDateTime());
    // A still has no start, and its zero time sorts before B's eight o'clock. Once A is placed at
    // nine it sorts after B.
    EXPECT_LT(TEventList::CompareJudoStartTime(a, b), 0);
    place(a, 9);
    EXPECT_GT(TEventList::CompareJudoStartTime(a, b), 0);
}

TEST(EventListOrders, GenderAgeAndWeightOrders) {
    TTournament t;
    TEvent* w = NewEvent(t, "W", 1, 2);
    TEvent* m16 = NewEvent(t, "M16", 1, 1);
    m16->SetMaxAge(16);
    m16->MinWeight = 60;
    TEvent* m = NewEvent(t, "M", 1, 1);
    m->MinWeight = 50;
    TEventList list;
    for (TEvent* e : {w, m16, m})
        list.Add(e);
    // Gender comes first, so both men's events stand before W. Within a gender the event without a
    // maximum age comes before the one limited to 16.
    list.SortGenderAge();
    EXPECT_EQ(Names(list), QStringList({"M", "M16", "W"}));
    // W has no minimum weight and comes first, followed by 50 and 60. Gender no longer leads in
    // this order.
    list.SortWeight();
    EXPECT_EQ(Names(list), QStringList({"W", "M", "M16"}));
}

// --- Stages of an event

TEST(EventStages, CheckStagesCreatesMainReserveAndExclude) {
    TTournament t;
    TEvent* e = NewEvent(t, "E");
    e->CheckStages();
    ASSERT_EQ(e->Stages().Count(), 3);
    EXPECT_EQ(e->Stages()[0]->Name(), "Main Draw");
    EXPECT_EQ(e->Stages()[0]->DisplayOrder(), 1);
    // The reserve stage uses its type number as its display order as well, which keeps it behind
    // the ordinary stages.
    EXPECT_EQ(e->Stages()[1]->StageType(), 9998);
    EXPECT_EQ(e->Stages()[1]->DisplayOrder(), 9998);
    EXPECT_EQ(e->Stages()[2]->Name(), "Exclude");
    // CheckStages only adds what is missing, so calling it again must not create a second set.
    e->CheckStages();
    EXPECT_EQ(e->Stages().Count(), 3);
}

TEST(EventStages, SeparateSeedingAddsQualifyingAndLuckyLosersForTennis) {
    TTournament t;
    TEvent* e = NewEvent(t, "E");
    e->AddStageType(1);
    // Has to be set before CheckStages, which is where the additional stages are created. The main
    // draw exists already at this point, yet the two new stages take the display orders 1 and 2.
    e->SeparateSeeding = true;
    e->CheckStages();
    ASSERT_NE(e->Stages().ItemByStageType(2), nullptr);
    EXPECT_EQ(e->Stages().ItemByStageType(2)->DisplayOrder(), 1);
    EXPECT_EQ(e->Stages().ItemByStageType(3)->DisplayOrder(), 2);
}

TEST(EventStages, AddStageTypeNumbersRepeatedNames) {
    TTournament t;
    TEvent* e = NewEvent(t, "E");
    e->AddStageType(1);
    // The lower-case name still occupies number 2. If the search for a free name respected case,
    // the next stage would be called "Main Draw #2" again.
    e->AddStageType(1)->SetName("main draw #2");
    EXPECT_EQ(e->AddStageType(1)->Name(), "Main Draw #3");
}

TEST(EventStages, InsertedStagesAreRenumberedAndTheEmptyStageIsReused) {
    TTournament t;
    TEvent* e = NewEvent(t, "E");
    e->CheckStages();
    TStage* main = e->Stages().ItemByStageType(1);
    TStage* qual = e->InsertStageTypeBefore(2, main);
    ASSERT_EQ(e->Stages().IndexOf(qual), 1);
    EXPECT_EQ(qual->DisplayOrder(), 2);
    // A stage without entries or draws is handed out again, so asking for an empty stage does not
    // pile up unused ones.
    EXPECT_EQ(e->GetEmptyStage(2), qual);
    TEntry* entry = t.Entries().Add();
    entry->SetEvent(e);
    // With an entry in it the stage is no longer empty, and the next request has to create a
    // second stage of the same type. The exclude stage must still be last after that.
    entry->AddToStage(qual);
    TStage* second = e->GetEmptyStage(2);
    ASSERT_NE(second, qual);
    EXPECT_EQ(second->StageType(), 2);
    EXPECT_EQ(e->Stages().Last()->StageType(), 9999);
    // The event has no stage of type 5, and the call gives null without creating one.
    EXPECT_EQ(e->GetEmptyStage(5), nullptr);
}

// --- Status

TEST(EventStatus, FollowsStageEntriesAndDrawStatistics) {
    TTournament t;
    std::vector<TEvent*> changed;
    t.FOnEventStatusChanged = [&](TEvent* e) { changed.push_back(e); };
    TEvent* e = NewEvent(t, "E");
    e->CheckStages();
    TEntry* entry = t.Entries().Add();
    entry->SetEvent(e);
    EXPECT_EQ(e->Status(), TEventStatus::esNoRoster);  // entries outside any stage do not count
    entry->SetToStageType(1);
    e->UpdateStatus();
    // The entry now belongs to the main stage, so there is a roster, but no draw exists yet.
    EXPECT_EQ(e->Status(), TEventStatus::esNoDraws);
    TDraw* d = t.Draws().Add();
    d->SetStage(e->Stages().ItemByStageType(1));
    d->SetEvent(e);
    EXPECT_EQ(e->Status(), TEventStatus::esNoPlayersInDraw);
    // Two changes were reported: from no roster to no draws, and then to no players in the draw.
    // The second one needs no UpdateStatus call, since linking the draw is enough.
    EXPECT_EQ(changed.size(), 2u);
    d->SetEvent(nullptr);
    d->SetStage(nullptr);
}

// Rows one and five differ only in the count of unscheduled matches: one left over gives a partial
// schedule, none gives a full one. Progress is results against matches in whole percent, so 1 of 3
// gives 33, and without matches it is 0, with no division by zero.
TEST(EventStatus, TableOfTheStatistics) {
    struct Case {
        TDrawStats Stats;
        TEventStatus Status;
        int Progress;
    };
    // Progress, entries in draw, matches, results, scheduled, not scheduled, entries, draws.
    const Case cases[] = {{{0, 4, 3, 1, 2, 1, 0, 0}, TEventStatus::esPartialSchedule, 33},
                          {{0, 4, 3, 3, 0, 0, 0, 0}, TEventStatus::esFinished, 100},
                          {{0, 0, 3, 0, 0, 3, 0, 0}, TEventStatus::esNoPlayersInDraw, 0},
                          {{0, 4, 3, 0, 0, 3, 0, 0}, TEventStatus::esNoSchedule, 0},
                          {{0, 4, 3, 1, 2, 0, 0, 0}, TEventStatus::esScheduled, 33},
                          {{0, 0, 0, 0, 0, 0, 2, 0}, TEventStatus::esNoDraws, 0},
                          {{0, 0, 0, 0, 0, 0, 2, 1}, TEventStatus::esNoPlayersInDraw, 0},
                          {{0, 0, 0, 0, 0, 0, 0, 1}, TEventStatus::esNoRoster, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(EventStatusFromDrawStats(c.Stats), c.Status);
        EXPECT_EQ(DrawStatsProgress(c.Stats), c.Progress);
    }
}

// --- Delete and merge

TEST(EventDelete, RefusedWhileEntriesOrDrawsReferToTheEvent) {
    TTournament t;
    TRecordingMessageSink sink;
    t.SetMessageSink(&sink);
    TEvent* e = NewEvent(t, "Men's Singles");
    e->CheckStages();
    TEntry* entry = t.Entries().Add();
    entry->SetEvent(e);
    // The refusal must come before anything is removed: the event and its three stages are all
    // still there, and the message gives both counts.
    e->Delete();
    ASSERT_EQ(sink.Messages.size(), 1);
    EXPECT_EQ(sink.Messages[0], "Event Men's Singles cannot be deleted: it still has 1 entries and 0 draws.");
    EXPECT_EQ(t.Events().Count(), 1);
    EXPECT_EQ(e->Stages().Count(), 3);
}

TEST(EventDelete, DeletesStagesAndDefinitionsAndUnlinksEverything) {
    TTournament t;
    TEvent* parent = NewEvent(t, "P");
    TEvent* e = NewEvent(t, "E");
    TEvent* child = NewEvent(t, "C");
    child->SetParentEvent(e);
    e->SetParentEvent(parent);
    TLeague* league = t.Leagues().Add();
    e->SetLeague(league);
    TTournamentInformation* info = t.TournamentInformations().Add();
    e->SetTournamentInformation(info);
    e->CheckStages();
    TEventSubMatch* rubber = t.EventSubMatches().Add();
    rubber->SetEvent(e);
    TOnlineEntry* online = t.OnlineEntries().Add();
    online->SetEvent(e);
    // Gives the event the ID of a stored record, so that its delete is queued. The stages get no
    // ID and therefore leave nothing to delete from storage.
    e->SetID(9);
    t.Transaction().BeginTransaction();
    e->Save();
    e->Save();
    // Delete has to withdraw the queued save, or the batch would write an event that no longer
    // exists.
    e->Delete();
    EXPECT_TRUE(t.Transaction().EventListSave.IsEmpty());
    EXPECT_EQ(t.Transaction().EventListDelete.Count(), 1);
    EXPECT_EQ(t.Transaction().StageListDelete.Count(), 0);  // the new stages were never stored
    // The lists are emptied by hand, so the commit below has nothing left to write and only closes
    // the batch.
    t.Transaction().ClearLists();
    t.Transaction().EventListDelete.Clear();
    t.Transaction().StageListDelete.Clear();
    t.Transaction().Commit();
    EXPECT_EQ(t.Stages().Count(), 0);
    EXPECT_EQ(t.EventSubMatches().Count(), 0);
    EXPECT_EQ(t.OnlineEntries().Count(), 0);
    EXPECT_EQ(child->ParentEvent(), nullptr);
    EXPECT_TRUE(parent->ChildEvents().IsEmpty());
    EXPECT_TRUE(league->Events().IsEmpty());
    EXPECT_TRUE(info->Events().IsEmpty());
    // The parent and the child survive; deleting an event does not delete the events linked to it.
    EXPECT_EQ(t.Events().Count(), 2);
}

TEST(EventMerge, SamePairIsJoinedWithTheMatchesOfBoth) {
    TTournament t;
    TEvent* from = NewEvent(t, "From", 2);
    TEvent* to = NewEvent(t, "To", 2);
    TPlayer* a = t.Players().Add();
    TPlayer* b = t.Players().Add();
    TPlayer* c = t.Players().Add();
    TEntry* old = t.Entries().Add();
    old->SetEvent(from);
    old->SetPlayer1(a);
    old->SetPlayer2(b);
    TEntry* same = t.Entries().Add();
    same->SetEvent(to);
    // The same two players as in the other event but in swapped places. The merge has to see them
    // as one pair whatever the order.
    same->SetPlayer1(b);
    same->SetPlayer2(a);
    TEntry* other = t.Entries().Add();
    other->SetEvent(from);
    other->SetPlayer1(c);
    TMatch* m = t.Matches().Add();
    m->SetEntry(old);
    TDraw* d = t.Draws().Add();
    d->SetEvent(from);
    // The pair already exists in the target, so its match moves to the target's entry and the old
    // entry goes away. The entry of player C has no counterpart and moves over as the same object,
    // which gives two entries. The draw moves too, and the source event is removed.
    from->MergeTo(to);
    EXPECT_EQ(t.Events().Count(), 1);
    EXPECT_EQ(m->Entry(), same);
    EXPECT_EQ(to->Entries().Count(), 2);
    EXPECT_TRUE(to->Entries().Contains(other));
    EXPECT_EQ(d->Event(), to);
}

// --- TV feed fragment

TEST(EventXml, EmptyEventWithTwoStagesWritesTenLines) {
    TTournament t;
    TEvent* e = NewEvent(t, "Men's Singles & Doubles");
    e->SetID(3);
    TStage* main = e->AddStageType(1);
    main->SetID(11);
    TStage* reserve = t.Stages().Add();
    reserve->SetEvent(e);
    reserve->SetStageType(9998);
    reserve->SetName("Reserve");
    reserve->SetID(12);
    // AsXML appends to the list it is given, so this line has to remain in front of the ten lines
    // written for the event.
    QStringList xml("<EVENTS>");
    e->AsXML(xml);
    EXPECT_EQ(xml, QStringList({"<EVENTS>",
                                "  <EVENT ID=\"3\" NAME=\"Men&apos;s Singles &amp; Doubles\">",
                                "  <STAGES>",
                                "  <STAGE ID=\"11\" NAME=\"Main Draw\" STAGETYPE=\"1\" />",
                                "  <STAGE ID=\"12\" NAME=\"Reserve\" STAGETYPE=\"9998\" />",
                                "  </STAGES>",
                                "  <ENTRIES>",
                                "  </ENTRIES>",
                                "<DRAWS>",
                                "</DRAWS>",
                                "  </EVENT>"}));
}

TEST(EventXml, EntriesAreWrittenPerEventAlsoWhenTheirDrawIsHidden) {
    TTournament t;
    TEvent* e = NewEvent(t, "MS");
    e->SetID(1);
    e->CheckStages();
    TPlayer* p = t.Players().Add();
    p->SetName("Smith");
    p->SetFirstName("John");
    p->SetMemberID("M1");
    TEntry* entry = t.Entries().Add();
    entry->SetEvent(e);
    entry->SetPlayer1(p);
    entry->SetID(5);
    TDraw* hidden = t.Draws().Add();
    hidden->SetShowOnTTV(false);
    hidden->SetEvent(e);
    QStringList xml;
    e->AsXML(xml);
    // The event, stage, entry and draw tags with three stages and one entry make 12 lines, so the
    // hidden draw adds none. The entry is at index 7, after the event line, five stage lines and
    // the opening entries tag.
    ASSERT_EQ(xml.size(), 12);
    // The missing second player does not shorten the line: the attributes are still written, with
    // empty values.
    EXPECT_EQ(xml[7], "    <ENTRY ID=\"5\" NAME1=\"Smith, John\" SHORTNAME1=\"Smith, J\" MEMBERID1=\"M1\" NAME2=\"\" "
                      "SHORTNAME2=\"\" MEMBERID2=\"\" />");
    hidden->SetEvent(nullptr);
}

// --- Stages

TEST(Stages, ReserveAndExcludeKeepTheirDisplayOrder) {
    TTournament t;
    TStage* s = t.Stages().Add();
    s->SetStageType(9999);
    // For types 9998 and 9999 the type decides the display order, so the 3 is ignored. After the
    // change to type 1 the same call takes effect.
    s->SetDisplayOrder(3);
    EXPECT_EQ(s->DisplayOrder(), 9999);
    s->SetStageType(1);
    s->SetDisplayOrder(3);
    EXPECT_EQ(s->DisplayOrder(), 3);
}

TEST(Stages, LastStageSkipsConsolationsAndOptionallyEmptyStages) {
    TTournament t;
    TEvent* e = NewEvent(t, "E");
    TStage* cons = e->AddStageType(5);
    TStage* main = e->AddStageType(1);
    TStage* qual = e->AddStageType(2);
    e->CheckStages();
    // The main draw is found although the consolation, qualifying, reserve and exclude stages
    // exist beside it.
    EXPECT_EQ(e->Stages().LastStage(false), main);
    // With true only stages that have draws count. None has one yet, so the result is null, and a
    // draw in the qualifying stage then makes that stage the last.
    EXPECT_EQ(e->Stages().LastStage(true), nullptr);
    TDraw* d = t.Draws().Add();
    d->SetStage(qual);
    EXPECT_EQ(e->Stages().LastStage(true), qual);
    d->SetStage(nullptr);
    EXPECT_NE(cons, nullptr);
}

TEST(Stages, NewStageOrderIgnoresReserveAndExclude) {
    TTournament t;
    TEvent* e = NewEvent(t, "E");
    e->CheckStages();
    // Leaves only the reserve and exclude stages. If their orders 9998 and 9999 counted, the next
    // new stage would be numbered behind them and not 1.
    e->Stages().ItemByStageType(1)->Delete();
    EXPECT_EQ(e->Stages().NewStageOrder(), 1);
}

TEST(Stages, MovesRefuseTheExclusiveStagesAndRenumberFromZero) {
    TTournament t;
    TRecordingMessageSink sink;
    t.SetMessageSink(&sink);
    TEvent* e = NewEvent(t, "E");
    e->CheckStages();
    TStage* qual = e->InsertStageTypeBefore(2, nullptr);
    TStage* main = e->Stages().ItemByStageType(1);
    TStageList& list = e->Stages();
    // The first stage cannot go higher. That is a silent no-op, unlike the refused moves below,
    // which give a message.
    list.MoveUp(main);
    EXPECT_TRUE(sink.Messages.isEmpty());
    // The qualifying stage stands directly above the reserve stage, so moving it down would push
    // the reserve stage up. That is refused just like moving the reserve stage itself.
    list.MoveDown(qual);
    ASSERT_EQ(sink.Messages.size(), 1);
    EXPECT_EQ(sink.Messages[0], "You cannot move the reserve or exclude stage.");
    list.MoveDown(list.ItemByStageType(9998));
    EXPECT_EQ(sink.Messages.size(), 2);
    list.MoveUp(qual);
    EXPECT_EQ(list.First(), qual);
    EXPECT_EQ(qual->DisplayOrder(), 0);
    EXPECT_EQ(main->DisplayOrder(), 1);
    // Moves number from 0, whereas CheckDisplayOrder numbers from 1. It must keep the order the
    // move produced and only shift the numbers.
    list.CheckDisplayOrder();
    EXPECT_EQ(list.First(), qual);
    EXPECT_EQ(qual->DisplayOrder(), 1);
    EXPECT_EQ(main->DisplayOrder(), 2);
}

TEST(Stages, DeleteInABatchLeavesNoSaveAndQueuesTheIdOnce) {
    TTournament t;
    TEvent* e = NewEvent(t, "E");
    TStage* s = e->AddStageType(1);
    s->SetID(7);
    TEntry* entry = t.Entries().Add();
    entry->SetEvent(e);
    entry->AddToStage(s);
    t.Transaction().BeginTransaction();
    // Two saves followed by a delete must end as a single queued delete of ID 7 and no save.
    s->Save();
    s->Save();
    s->Delete();
    EXPECT_TRUE(t.Transaction().StageListSave.IsEmpty());
    EXPECT_EQ(t.Transaction().StageListDelete.Items(), std::vector<int>({7}));
    // The stage takes its links to entries with it, but the entry itself stays in the event.
    EXPECT_TRUE(entry->StageEntries().IsEmpty());
    EXPECT_TRUE(e->Stages().IsEmpty());
    t.Transaction().ClearLists();
    t.Transaction().StageListDelete.Clear();
    t.Transaction().StageEntryListDelete.Clear();
    t.Transaction().Commit();
}

TEST(Stages, DeleteIsRefusedWhileTheStageHasDraws) {
    TTournament t;
    TRecordingMessageSink sink;
    t.SetMessageSink(&sink);
    TEvent* e = NewEvent(t, "E");
    TStage* s = e->AddStageType(1);
    TDraw* d = t.Draws().Add();
    d->SetStage(s);
    s->Delete();
    EXPECT_EQ(sink.Messages, QStringList({"Stage Main Draw cannot be deleted: it still has 1 draws."}));
    // A refused delete must not have unlinked the draw already.
    EXPECT_EQ(d->Stage(), s);
    d->SetStage(nullptr);
}

// --- Rubber definitions

TEST(EventSubMatches, NamesSortsAndPersistence) {
    TTournament t;
    TEvent* e = NewEvent(t, "Team");
    TEventSubMatch* md = t.EventSubMatches().Add();
    md->SetEvent(e);
    md->SetMatchType(3);
    // Without a number the name is the bare type; a number is simply appended, giving "MD2".
    EXPECT_EQ(md->MatchTypeName(), "MD");
    md->SetMatchTypeNo(2);
    EXPECT_EQ(md->MatchTypeName(), "MD2");
    TEventSubMatch* ms = t.EventSubMatches().Add();
    ms->SetEvent(e);
    ms->SetMatchType(1);
    ms->SetMatchOrder(2);
    md->SetMatchOrder(1);
    // Type 1 comes before type 3, so ms leads. By match order md leads with 1 against 2, so the
    // two sorts give opposite results.
    e->EventSubMatches().SortMatchType();
    EXPECT_EQ(e->EventSubMatches().First(), ms);
    e->EventSubMatches().SortMatchOrder();
    EXPECT_EQ(e->EventSubMatches().First(), md);

    int deleted = 0;
    t.FOnDeleteEventSubMatch = [&](TEventSubMatch*) { ++deleted; };
    t.Transaction().BeginTransaction();
    md->Save();
    // A second save in the same batch must not queue the definition twice.
    md->Save();
    EXPECT_EQ(t.Transaction().EventSubMatchListSave.Count(), 1);
    md->Delete();
    // The delete callback has fired while the batch is still open, and the queued save is gone, so
    // the commit does not write the deleted definition.
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(t.Transaction().EventSubMatchListSave.IsEmpty());
    EXPECT_EQ(e->EventSubMatches().Count(), 1);
    t.Transaction().Commit();
}

}  // namespace
