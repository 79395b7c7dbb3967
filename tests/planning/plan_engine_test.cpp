// The scheduling engine on small tournaments: the six sets, the limits and their hints, the periods,
// the search and the judgement of a chosen slot, and backup and restore.
#include "plan_fixture.h"
#include "planning/court_use_pass.h"
#include "planning/plan_engine.h"
#include "test_support/memory_holes.h"

#include <QDate>

#include <memory>

namespace orvane {
namespace {

bool Bit(const std::vector<TAvailabilityBits>& set, int day, int slot) {
    return IsAvailabilityBitSet(set[static_cast<std::size_t>(day)], slot);
}

class PlanEngineTest : public PlanFixture {
protected:
    PlanEngineTest() {
        AddDays(TDateTime::FromDate(2025, 6, 7), 3, 8);
        AddCourts(4);
        Singles = AddEvent(QStringLiteral("Men's Singles"));
        Draw = AddElimination(Singles, 8);
        for (TMatch* m : Draw->Matches())
            if (m->Entry())
                Line.push_back(m);
    }
    // The engine set up for the match as the planning dialogs do, with no limit of its own.
    void Prepare(TMatch* m, int maxPerDay = 0) {
        E.SetInitPlanning(true);
        E.SetTournament(&T);
        E.SetMatch(m);
        E.SetMaxMatchesPerDay(maxPerDay);
        E.SetInitPlanning(false);
    }
    TPlayer* PlayerOf(int line) {
        for (TMatch* m : Line)
            if (m->Planning() % 1000 == line)
                return m->Entry()->Player1();
        return nullptr;
    }
    // A match of another event at that time for the players (a final of a draw of 2).
    TMatch* OtherMatch(std::vector<TPlayer*> players, TDateTime at, bool doubles = false) {
        TEvent* other = AddEvent(doubles ? QStringLiteral("Men's Doubles") : QStringLiteral("Open Singles"), doubles);
        TDraw* d = AddElimination(other, 2, players);
        TMatch* final = Node(d, 1001);
        final->SetPlayTime(at);
        return final;
    }

    TEvent* Singles = nullptr;
    TDraw* Draw = nullptr;
    std::vector<TMatch*> Line;
    TPlanEngine E;
};

TEST_F(PlanEngineTest, RestTimeBlocksTheSlotsCloserThanTheRestTime) {
    TMatch* quarter = Node(Draw, 3001);
    OtherMatch({PlayerOf(1)}, At(0, 4));  // 10:00
    Prepare(quarter);
    E.SetRestTime(60);
    E.InitAvailability();
    EXPECT_TRUE(Bit(E.MatchAvailability, 0, 4));
    for (int s : {3, 4, 5})  // 09:30, 10:00, 10:30
        EXPECT_TRUE(Bit(E.RestAvailability, 0, s)) << s;
    for (int s : {2, 6})  // 09:00 and 11:00: 60 minutes are not below 60
        EXPECT_FALSE(Bit(E.RestAvailability, 0, s)) << s;
    for (int s = 0; s < 8; ++s)  // rest never reaches into another day
        EXPECT_FALSE(Bit(E.RestAvailability, 1, s));
}

TEST_F(PlanEngineTest, DailyLimitsBlockTheWholeDayWithTheirHints) {
    TMatch* quarter = Node(Draw, 3001);
    TPlayer* p = PlayerOf(1);
    OtherMatch({p}, At(1, 2));
    struct Case {
        int perDay, perEvent, singles;
        bool dayBlocked;
        int hintType;
    };
    const Case cases[] = {
        {0, 0, 0, false, 0},  // 0 is no limit
        {1, 0, 0, true, piMaxMatchesPerDay},
        {2, 0, 0, false, 0},
        {0, 1, 0, false, 0},  // the other match is of another event
        {0, 0, 1, true, piMaxSinglesPerDay},
    };
    for (const Case& c : cases) {
        Prepare(quarter, c.perDay);
        E.SetMaxMatchesPerEvent(c.perEvent);
        E.SetMaxSinglesPerDay(c.singles);
        E.InitAvailability();
        SCOPED_TRACE(testing::Message() << c.perDay << "/" << c.perEvent << "/" << c.singles);
        EXPECT_EQ(Bit(E.RestAvailability, 1, 7), c.dayBlocked);
        EXPECT_EQ(Bit(E.RestAvailability, 1, 0), c.dayBlocked);
        EXPECT_FALSE(Bit(E.RestAvailability, 0, 0));
        TPlanInfo* hint = c.hintType ? E.PlanInfoList.FindPlanInfo(p, At(1, 0), c.hintType) : nullptr;
        EXPECT_EQ(E.PlanInfoList.Count(), c.hintType ? 1 : 0);
        if (c.hintType == piMaxMatchesPerDay) {
            ASSERT_TRUE(hint);
            EXPECT_EQ(hint->FComment, p->FormatName() + QStringLiteral(" plays maximum matches this day"));
        }
        if (c.hintType == piMaxSinglesPerDay) {
            ASSERT_TRUE(hint);
            EXPECT_EQ(hint->FComment, p->FormatName() + QStringLiteral(" plays maximum singles this day"));
        }
    }
}

TEST_F(PlanEngineTest, PerEventLimitCountsTheMatchesOnTheMatchsPath) {
    // The semi-final's players already play their quarter-finals on day 1.
    TMatch* semi = Node(Draw, 2001);
    Node(Draw, 3001)->SetPlayTime(At(0, 1));
    Node(Draw, 3002)->SetPlayTime(At(0, 1));
    Prepare(semi);
    E.SetMaxMatchesPerEvent(1);
    E.SetEventMaxMatchesPeriod(-1);  // no period: only the daily test
    E.InitAvailability();
    EXPECT_TRUE(Bit(E.RestAvailability, 0, 7));
    EXPECT_FALSE(Bit(E.RestAvailability, 1, 0));
    E.SetMaxMatchesPerEvent(0);
    EXPECT_FALSE(Bit(E.RestAvailability, 0, 7)) << "0 switches the per-event limit off";
}

TEST_F(PlanEngineTest, TwoDayPeriodBlocksBothDaysOfAFullWindowOnly) {
    // One match of the event on day 2 and one on day 3 for the players of the final.
    TMatch* final = Node(Draw, 1001);
    Node(Draw, 2001)->SetPlayTime(At(1, 1));
    Node(Draw, 3001)->SetPlayTime(At(2, 1));
    Prepare(final);
    E.SetMaxMatchesPerEvent(2);
    E.SetEventMaxMatchesPeriod(1);
    E.InitAvailability();
    EXPECT_FALSE(Bit(E.RestAvailability, 0, 0)) << "the window of days 1-2 sums to 1";
    EXPECT_TRUE(Bit(E.RestAvailability, 1, 0));
    EXPECT_TRUE(Bit(E.RestAvailability, 2, 0));
    TPlayer* p = PlayerOf(1);
    const QString text =
        p->FormatName() + QStringLiteral(" plays maximum ") + Singles->FullName() + QStringLiteral(" per 2 days");
    for (int d : {1, 2}) {
        TPlanInfo* hint = E.PlanInfoList.FindPlanInfo(p, At(d, 0), piMaxMatchesPerEventPeriod);
        ASSERT_TRUE(hint) << d;
        EXPECT_EQ(hint->FComment, text);
    }
    EXPECT_FALSE(E.PlanInfoList.FindPlanInfo(p, At(0, 0), piMaxMatchesPerEventPeriod));
}

TEST(TournamentWeeks, AWeekAcrossNewYearIsOneWeek) {
    TTournamentWeekList weeks;
    TTournamentWeek* first = weeks.AddWeek(TDateTime::FromDate(2024, 12, 30));
    for (int d = 31; d <= 36; ++d)
        EXPECT_EQ(weeks.AddWeek(TDateTime(TDateTime::FromDate(2024, 12, 30).Value + (d - 30))), first);
    EXPECT_EQ(weeks.Count(), 1);
    EXPECT_EQ(first->FYear, 2025);
    EXPECT_EQ(first->FWeekNr, 1);
    EXPECT_EQ(first->FDate, TDateTime::FromDate(2024, 12, 30));
    // A January week of the same calendar year lies a year later.
    EXPECT_NE(weeks.AddWeek(TDateTime::FromDate(2024, 1, 3)), first);
    EXPECT_EQ(weeks.AddWeek(TDateTime::FromDate(2025, 1, 6))->FWeekNr, 2);
}

TEST(TournamentWeeks, PeriodNamesAndWindows) {
    const struct {
        int code;
        const char* name;
        int days, weeks;
    } cases[] = {{0, "Per day", 1, 0},      {1, "Per 2 days", 2, 0},   {2, "Per 3 days", 3, 0},
                 {101, "Per week", 0, 1},   {102, "Per 2 weeks", 0, 2}, {103, "Per 3 weeks", 0, 3},
                 {104, "Per 4 weeks", 0, 4}, {-1, "", 0, 0},          {3, "", 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(EventMaxMatchesPeriodName(c.code), QString::fromLatin1(c.name)) << c.code;
        EXPECT_EQ(EventMaxMatchesPeriodDays(c.code), c.days) << c.code;
        EXPECT_EQ(EventMaxMatchesPeriodWeeks(c.code), c.weeks) << c.code;
    }
}

class PlanEngineYearEndTest : public PlanFixture {};

TEST_F(PlanEngineYearEndTest, WeekLimitCountsTheDaysOfTheWeekAcrossNewYear) {
    Now = TDateTime::FromDate(2024, 12, 1);
    AddDays(TDateTime::FromDate(2024, 12, 30), 7, 4);  // Monday 30 December to Sunday 5 January
    AddCourts(2);
    TEvent* e = AddEvent(QStringLiteral("Men's Singles"));
    TDraw* d = AddElimination(e, 4);
    Node(d, 2001)->SetPlayTime(At(0, 0));  // 30 December
    Node(d, 2002)->SetPlayTime(At(3, 0));  // 2 January
    TPlanEngine engine;
    engine.SetInitPlanning(true);
    engine.SetTournament(&T);
    engine.SetMatch(Node(d, 1001));
    engine.SetMaxMatchesPerDay(0);
    engine.SetMaxMatchesPerEvent(1);
    engine.SetEventMaxMatchesPeriod(101);
    engine.SetInitPlanning(false);
    engine.InitAvailability();
    // Each player of the final has one match in the week: the whole week is blocked, both years.
    for (int day = 0; day < 7; ++day)
        EXPECT_TRUE(Bit(engine.RestAvailability, day, 0)) << day;
}

TEST_F(PlanEngineTest, SearchStartsAfterTheMatchBefore) {
    // The previous-round match sits at slot 4 of day 2, no rest time: slot 5 of day 2 is the first.
    Node(Draw, 3001)->SetPlayTime(At(1, 4));
    Node(Draw, 3002)->SetPlayTime(At(0, 0));
    Prepare(Node(Draw, 2001));
    ASSERT_TRUE(E.GotoFirstAvailableTime());
    EXPECT_EQ(E.Selection, (TSlotPoint{5, 1}));
    EXPECT_EQ(E.SelectedTime(), At(1, 5));
    for (TSlotPoint p : {TSlotPoint{4, 1}, TSlotPoint{0, 1}, TSlotPoint{7, 0}, TSlotPoint{0, 0}}) {
        E.Selection = p;
        EXPECT_FALSE(E.PlanningValid()) << p.X << "," << p.Y;
    }
    E.Selection = {6, 1};
    EXPECT_TRUE(E.PlanningValid());
}

TEST_F(PlanEngineTest, SearchSkipsThePastWhileTheTournamentRuns) {
    TMatch* quarter = Node(Draw, 3001);
    Now = TDateTime(At(1, 2).Value + 1.0 / 1440);  // day 2, 09:01
    Prepare(quarter);
    ASSERT_TRUE(E.GotoFirstAvailableTime());
    EXPECT_EQ(E.Selection, (TSlotPoint{3, 1}));
    Now = At(1, 2);  // a slot starting now passes
    ASSERT_TRUE(E.GotoFirstAvailableTime());
    EXPECT_EQ(E.Selection, (TSlotPoint{2, 1}));
    Now = TDateTime::FromDate(2025, 6, 10);  // the tournament is over
    ASSERT_TRUE(E.GotoFirstAvailableTime());
    EXPECT_EQ(E.Selection, (TSlotPoint{0, 0}));
}

TEST_F(PlanEngineTest, NotBeforeAndForcedDayNarrowTheSearch) {
    Prepare(Node(Draw, 3001));
    E.SetMatchNotBefore(At(0, 6));
    ASSERT_TRUE(E.GotoFirstAvailableTime());
    EXPECT_EQ(E.Selection, (TSlotPoint{6, 0})) << "at the not-before slot itself";
    E.SetForceTournamentDay(T.TournamentDays()[2]);
    ASSERT_TRUE(E.GotoFirstAvailableTime());
    EXPECT_EQ(E.Selection, (TSlotPoint{0, 2}));
    E.Selection = {0, 1};
    EXPECT_FALSE(E.PlanningValid());
}

TEST_F(PlanEngineTest, ADayWithoutASlotIsAValidChoice) {
    Prepare(Node(Draw, 3001));
    E.Selection = {-1, 1};
    EXPECT_TRUE(E.PlanningValid());
    EXPECT_EQ(E.SelectedTime(), T.TournamentDays()[1]->Date());
    E.Selection = {-1, -1};
    EXPECT_FALSE(E.PlanningValid());
    EXPECT_EQ(E.SelectedTime(), TDateTime());
    E.SetDay(T.TournamentDays()[2]->Date());
    E.SetTime(SlotTime(3));
    EXPECT_EQ(E.Selection, (TSlotPoint{3, 2}));
    E.SetTime(TDateTime(7.0 / 24));  // 07:00 is no slot
    EXPECT_EQ(E.Selection, (TSlotPoint{3, 2}));
}

TEST_F(PlanEngineTest, ForcePlanningKeepsTheMatchesAroundAndThePlayersClashes) {
    TMatch* semi = Node(Draw, 2001);
    Node(Draw, 3001)->SetPlayTime(At(0, 2));
    Node(Draw, 1001)->SetPlayTime(At(2, 2));
    OtherMatch({PlayerOf(3)}, At(1, 3));
    TAvailability* away = T.Availabilities().Add();
    away->SetDate(T.TournamentDays()[1]->Date());
    FillAvailabilityBits(away->AvailabilityBits);
    PlayerOf(1)->Availability().Add(away);
    Prepare(semi);
    E.SetRestTime(120);
    E.SetForcePlanning(true);
    E.InitAvailability();
    EXPECT_FALSE(Bit(E.PlayerAvailability, 1, 0)) << "availability is not applied";
    EXPECT_FALSE(Bit(E.RestAvailability, 1, 4)) << "nor rest";
    EXPECT_TRUE(Bit(E.MatchAvailability, 1, 3)) << "the player's other match";
    for (TSlotPoint p : {TSlotPoint{2, 0}, TSlotPoint{1, 0}, TSlotPoint{3, 1}, TSlotPoint{2, 2}, TSlotPoint{3, 2}}) {
        E.Selection = p;
        EXPECT_FALSE(E.PlanningValid()) << p.X << "," << p.Y;
    }
    E.Selection = {4, 1};
    EXPECT_TRUE(E.PlanningValid());
    E.SetForcePlanning(false);
    E.InitAvailability();
    EXPECT_TRUE(Bit(E.PlayerAvailability, 1, 0));
    EXPECT_FALSE(E.PlanningValid());
}

TEST_F(PlanEngineTest, AvailabilityOfPlayersEventsAndCourts) {
    T.Settings.CourtAvailability = 1;
    TMatch* quarter = Node(Draw, 3001);
    // The player is away 10:00-11:00 of day 1; a match of the planned length (none) keeps to it.
    TAvailability* away = T.Availabilities().Add();
    away->SetDate(T.TournamentDays()[0]->Date());
    for (int q = 40; q < 44; ++q)
        SetAvailabilityBit(away->AvailabilityBits, q);
    PlayerOf(2)->Availability().Add(away);
    // The event starts on day 2; every court is away on day 3 before 09:00.
    Singles->StartDate = T.TournamentDays()[1]->Date();
    for (TCourt* c : Courts) {
        TAvailability* a = T.Availabilities().Add();
        a->SetDate(T.TournamentDays()[2]->Date());
        for (int q = 0; q < 36; ++q)
            SetAvailabilityBit(a->AvailabilityBits, q);
        c->Availability().Add(a);
    }
    Prepare(quarter);
    E.InitAvailability();
    EXPECT_TRUE(Bit(E.PlayerAvailability, 0, 4));
    EXPECT_TRUE(Bit(E.PlayerAvailability, 0, 5));
    EXPECT_FALSE(Bit(E.PlayerAvailability, 0, 6));
    EXPECT_TRUE(Bit(E.EventAvailability, 0, 0));
    EXPECT_FALSE(Bit(E.EventAvailability, 1, 0));
    EXPECT_TRUE(Bit(E.CourtAvailability, 2, 1));
    EXPECT_FALSE(Bit(E.CourtAvailability, 2, 2));
    ASSERT_TRUE(E.GotoFirstAvailableTime());
    EXPECT_EQ(E.Selection, (TSlotPoint{0, 1}));
}

TEST_F(PlanEngineTest, FullSlotsAndTheSameRoundLimitBlockTheCourtSet) {
    T.Settings.CourtAvailability = 1;
    // Three quarter-finals at 08:00 on the four courts, one of them of another draw.
    for (int i = 0; i < 3; ++i) {
        Node(Draw, 3002 + i)->SetPlayTime(At(0, 0));
        Node(Draw, 3002 + i)->SetCourt(Courts[std::size_t(i)]);
    }
    Prepare(Node(Draw, 3001));
    E.InitAvailability();
    EXPECT_FALSE(Bit(E.CourtAvailability, 0, 0)) << "one court is left";
    E.SetMaxMatchesPerTimeSlot(3);
    E.InitAvailability();
    EXPECT_TRUE(Bit(E.CourtAvailability, 0, 0)) << "three of the round start then";
    E.SetMaxMatchesPerTimeSlot(0);
    OtherMatch({AddPlayer()}, At(0, 0))->SetCourt(Courts[3]);
    E.InitAvailability();
    EXPECT_TRUE(Bit(E.CourtAvailability, 0, 0)) << "no court left";
    // Restricted to the two courts the other matches use.
    TCourtList two;
    two.Add(Courts[0]);
    two.Add(Courts[1]);
    E.UpdatePlanCourts(nullptr, nullptr, &two);
    E.InitAvailability();
    EXPECT_TRUE(Bit(E.CourtAvailability, 0, 0));
    EXPECT_FALSE(Bit(E.CourtAvailability, 0, 1));
}

TEST_F(PlanEngineTest, SinglesBeforeDoublesUsesTheSlotsOfTheDoublesOwnDay) {
    // Day 2 has more slots than day 1: the singles must still come before the doubles there.
    TTournamentDay* day2 = T.TournamentDays()[1];
    for (int s = 8; s < 12; ++s)
        day2->TournamentTimes().Add()->SetTime(SlotTime(s));
    TPlayer* p = PlayerOf(1);
    OtherMatch({p, AddPlayer()}, At(1, 5), true);
    Prepare(Node(Draw, 3001));
    E.SetSinglesBeforeDoubles(true);
    for (int s = 0; s < 5; ++s)
        EXPECT_FALSE(Bit(E.SinglesDoublesAvailability, 1, s)) << s;
    for (int s = 5; s < 12; ++s)
        EXPECT_TRUE(Bit(E.SinglesDoublesAvailability, 1, s)) << s;
    E.SetForcePlanning(true);
    E.SetSinglesBeforeDoubles(true);
    EXPECT_FALSE(Bit(E.SinglesDoublesAvailability, 1, 5)) << "not under ForcePlanning";
}

TEST_F(PlanEngineTest, DoublesComeAfterTheSinglesOfTheDay) {
    TEvent* doubles = AddEvent(QStringLiteral("Men's Doubles"), true);
    TDraw* d = AddElimination(doubles, 2, {PlayerOf(1), AddPlayer()});
    Node(Draw, 3001)->SetPlayTime(At(0, 3));
    Prepare(Node(d, 1001));
    E.SetSinglesBeforeDoubles(true);
    for (int s = 0; s <= 3; ++s)
        EXPECT_TRUE(Bit(E.SinglesDoublesAvailability, 0, s)) << s;
    EXPECT_FALSE(Bit(E.SinglesDoublesAvailability, 0, 4));
}

TEST_F(PlanEngineTest, BackupAndRestoreLeaveTheMatchAsItWas) {
    TMatch* quarter = Node(Draw, 3001);
    quarter->SetPlayTime(At(0, 2));
    quarter->SetCourt(Courts[1]);
    quarter->SetLocation(Park);
    Prepare(quarter);
    EXPECT_EQ(E.MatchCurrentXY, (TSlotPoint{2, 0}));
    E.BackupPlanning();
    EXPECT_TRUE(quarter->PlayTime().IsZero());
    EXPECT_EQ(quarter->Court(), nullptr);
    EXPECT_EQ(quarter->Location(), nullptr);
    EXPECT_FALSE(Courts[1]->Matches().Contains(quarter));
    ASSERT_TRUE(E.GotoFirstAvailableTime());
    EXPECT_EQ(E.Selection, (TSlotPoint{0, 0})) << "the match does not block itself";
    E.RestorePlanning();
    EXPECT_EQ(quarter->PlayTime(), At(0, 2));
    EXPECT_EQ(quarter->Court(), Courts[1]);
    EXPECT_EQ(quarter->Location(), Park);
    EXPECT_TRUE(Courts[1]->Matches().Contains(quarter));
    ASSERT_NE(T.MatchSlotIndex(), nullptr);
    EXPECT_EQ(T.MatchSlotIndex()->Slot(At(0, 2)).size(), 1u);
}

TEST_F(PlanEngineTest, NothingIsComputedWhileInitPlanning) {
    TMatch* quarter = Node(Draw, 3001);
    OtherMatch({PlayerOf(1)}, At(0, 4));
    E.SetTournament(&T);
    E.SetMatch(quarter);
    E.SetRestTime(60);
    E.InitAvailability();
    EXPECT_FALSE(Bit(E.MatchAvailability, 0, 4));
    EXPECT_FALSE(Bit(E.RestAvailability, 0, 4));
    ASSERT_TRUE(E.GotoFirstAvailableTime());  // which ends it
    EXPECT_FALSE(E.InitPlanning());
    EXPECT_TRUE(Bit(E.RestAvailability, 0, 4));
}

// At 09:10 field 1 still holds the quarter-final of 08:30, called at 09:00: with an hour a match it
// cannot end before 10:00. The field is taken until then for every match (its free-field answer, the
// court set of a match bound to it, the search), and the quarter-final's players are held until then
// and rest from there.
TEST_F(PlanEngineTest, AFieldHoldingAMatchInPlayIsTakenUntilItsExpectedEndAndItsPlayersRestFromIt) {
    Now = TDateTime(At(0, 0).Value + 70 / 1440.0);  // 09:10
    T.Settings.ScheduleMatchDuration = 60;
    TMatch* late = Node(Draw, 3001);
    late->SetPlayTime(At(0, 1));
    late->SetCourt(Courts[0]);
    Courts[0]->SetMatch(late);
    late->SetStartTime(At(0, 2));
    EXPECT_EQ(FirstFreeCourt(T, At(0, 3), Courts), Courts[1]) << "09:30: field 1 is taken";
    EXPECT_EQ(FirstFreeCourt(T, At(0, 4), Courts), Courts[0]) << "10:00: field 1 is free again";

    TMatch* other = OtherMatch({}, TDateTime());
    Prepare(other);
    E.UpdatePlanCourts(nullptr, Courts[0], nullptr);
    const std::vector<TCourt*> first{Courts[0]};
    E.SetFieldCandidates(&first);
    ASSERT_TRUE(E.GotoFirstAvailableTime());
    EXPECT_EQ(E.Selection, (TSlotPoint{4, 0})) << "the first time field 1 is free";
    EXPECT_TRUE(Bit(E.CourtAvailability, 0, 3));
    EXPECT_FALSE(Bit(E.CourtAvailability, 0, 4));
    E.Selection = {3, 0};
    EXPECT_FALSE(E.PlanningValid());

    TMatch* semi = Node(Draw, 2001);
    Prepare(semi);
    E.SetRestTime(60);
    E.InitAvailability();
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(Bit(E.MatchAvailability, 0, s), s >= 1 && s <= 3) << "playing at slot " << s;
        EXPECT_EQ(Bit(E.RestAvailability, 0, s), s <= 5) << "resting at slot " << s;
    }
    ASSERT_TRUE(E.GotoFirstAvailableTime());
    EXPECT_EQ(E.Selection, (TSlotPoint{6, 0})) << "11:00: the end and an hour's rest";
}

// What holds a match back when the search finds no slot for it: a match in play on field 1 (called for
// its slot, with an hour a match) holds a team of the match to plan, or the only field it may have,
// at every slot of the day still to come; a slot left free of it (later that day, the next day) is
// found, and a slot that something else blocks leaves the cause untold.
struct THeldBackCase {
    const char* Name;
    int PlaySlot;         // the match in play's slot on the first day
    int StartMinutes;     // after its slot it went onto field 1
    int NowMinutes;       // after its slot, the command's moment
    int Rest;
    bool PlanQuarter;     // another quarter-final (no team of it in play), else a final of a team in play
    int Fields;           // the match is to be given one of the first fields; 0: none asked
    bool ForcedDay;       // the first day only, as Schedule Per Day plans
    bool AwayAtLastSlot;  // the final's other team is away at 11:30
    TSlotPoint Found;     // {-1, -1}: nothing found
    TPlayHold::TKind Kind;
};
void PrintTo(const THeldBackCase& c, std::ostream* os) { *os << c.Name; }

class PlanEngineHeldBack : public PlanEngineTest, public ::testing::WithParamInterface<THeldBackCase> {};

TEST_P(PlanEngineHeldBack, TheSearchTellsWhatInPlayHoldsTheMatchBackAtEverySlotLeft) {
    const THeldBackCase& c = GetParam();
    T.Settings.ScheduleMatchDuration = 60;
    TMatch* late = Node(Draw, 3001);
    late->SetPlayTime(At(0, c.PlaySlot));
    late->SetCourt(Courts[0]);
    Courts[0]->SetMatch(late);
    late->SetStartTime(TDateTime(At(0, c.PlaySlot).Value + c.StartMinutes / 1440.0));
    Now = TDateTime(At(0, c.PlaySlot).Value + c.NowMinutes / 1440.0);
    TPlayer* partner = AddPlayer();
    TMatch* planned = c.PlanQuarter ? Node(Draw, 3003) : OtherMatch({PlayerOf(1), partner}, TDateTime());
    if (c.AwayAtLastSlot) {
        TAvailability* away = T.Availabilities().Add();
        away->SetDate(T.TournamentDays()[0]->Date());
        for (int q = 46; q < 48; ++q)  // 11:30 to 12:00
            SetAvailabilityBit(away->AvailabilityBits, q);
        partner->Availability().Add(away);
    }
    Prepare(planned);
    E.SetRestTime(c.Rest);
    const std::vector<TCourt*> fields(Courts.begin(), Courts.begin() + c.Fields);
    if (c.Fields > 0)
        E.SetFieldCandidates(&fields);
    if (c.ForcedDay)
        E.SetForceTournamentDay(T.TournamentDays()[0]);

    const bool found = E.GotoFirstAvailableTime();
    ASSERT_EQ(found, c.Found.X >= 0);
    if (found) {
        EXPECT_EQ(E.Selection, c.Found);
    }
    const TPlayHold hold = E.HeldBackByPlay();
    EXPECT_EQ(hold.Kind, c.Kind);
    TPlayHolds holds;
    holds.Add(hold);
    QString line;
    if (c.Kind == TPlayHold::TKind::Team)
        line = QStringLiteral("1 of them waits for %1, whose match in play with its rest lasts until after the day's last slot.")
                   .arg(PlayerOf(1)->FormatName());
    else if (c.Kind == TPlayHold::TKind::Field)
        line = QStringLiteral("1 of them waits for field 1, which holds a match in play until after the day's last slot.");
    EXPECT_EQ(holds.Lines().join(QLatin1Char('|')), line);
}

using K = TPlayHold::TKind;
INSTANTIATE_TEST_SUITE_P(
    InPlay, PlanEngineHeldBack,
    ::testing::Values(
        // 10:30's match called at 10:35, 10:40 now: its team plays until 11:35, past 11:30, the last slot.
        THeldBackCase{"TeamPastTheLastSlot", 5, 5, 10, 0, false, 0, true, false, {-1, -1}, K::Team},
        // 10:00's match, 10:10 now: it ends at 11:00, and the team's hour of rest lasts past 11:30.
        THeldBackCase{"TeamRestingPastTheLastSlot", 4, 0, 10, 60, false, 0, true, false, {-1, -1}, K::Team},
        // Field 1 alone may be given, and it holds the match in play until 11:35.
        THeldBackCase{"FieldPastTheLastSlotWithNoOtherField", 5, 5, 10, 0, true, 1, true, false, {-1, -1}, K::Field},
        THeldBackCase{"FieldHeldWithAnotherFieldFree", 5, 5, 10, 0, true, 2, true, false, {6, 0}, K::None},
        // 10:00's match, 10:10 now: its team is free again at 11:30.
        THeldBackCase{"HeldButALaterSlotIsFree", 4, 5, 10, 0, false, 0, true, false, {7, 0}, K::None},
        THeldBackCase{"HeldButTheNextDayIsFree", 5, 5, 10, 0, false, 0, false, false, {0, 1}, K::None},
        // The one slot the match in play leaves is taken by the other team's absence: no cause of play.
        THeldBackCase{"TheSlotLeftIsBlockedOtherwise", 4, 5, 10, 0, false, 0, true, true, {-1, -1}, K::None}),
    [](const ::testing::TestParamInfo<THeldBackCase>& info) { return std::string(info.param.Name); });

// The lines a command's message gives the matches held back: one a cause, naming the team or field that
// holds them all, else telling them in general.
TEST(PlayHolds, OneLineACauseNamingTheTeamOrFieldThatHoldsThemAll) {
    const struct {
        std::vector<TPlayHold> Holds;
        QStringList Lines;
    } cases[] = {
        {{}, {}},
        {{{K::None, QString()}}, {}},
        {{{K::Team, QStringLiteral("Aarhus")}, {K::Team, QStringLiteral("Aarhus")}},
         {QStringLiteral("2 of them wait for Aarhus, whose match in play with its rest lasts until after the day's last slot.")}},
        {{{K::Team, QStringLiteral("Aarhus")}, {K::Team, QStringLiteral("Caen")}},
         {QStringLiteral("2 of them wait for teams whose matches in play with their rest last until after the day's last slot.")}},
        {{{K::Team, QString()}},
         {QStringLiteral("1 of them waits for teams whose matches in play with their rest last until after the day's last slot.")}},
        {{{K::Field, QStringLiteral("North 2")}, {K::Team, QStringLiteral("Aarhus")}, {K::Field, QStringLiteral("North 1")}},
         {QStringLiteral("1 of them waits for Aarhus, whose match in play with its rest lasts until after the day's last slot."),
          QStringLiteral("2 of them wait for fields that hold matches in play until after the day's last slot.")}},
    };
    for (const auto& c : cases) {
        TPlayHolds holds;
        for (const TPlayHold& h : c.Holds)
            holds.Add(h);
        EXPECT_EQ(holds.Lines(), c.Lines);
        int counted = 0;
        for (const TPlayHold& h : c.Holds)
            counted += h.Kind == K::None ? 0 : 1;
        EXPECT_EQ(holds.Count(), counted);
    }
}

// A pass that recounts only the touched slots gives the counters of a full count after every move.
TEST_F(PlanEngineTest, CourtUsePassKeepsTheCountersOfAFullCount) {
    T.Settings.CourtAvailability = 1;
    TCourtUsePass pass(T);
    TCourtList plan;
    for (TCourt* c : Courts)
        plan.Add(c);
    pass.Calculate(plan, nullptr);
    TMatch* quarter = Node(Draw, 3001);
    TMatch* other = Node(Draw, 3002);
    Draw->SetLocation(Park);
    auto counters = [this] {
        std::vector<int> v;
        for (TTournamentDay* day : T.TournamentDays())
            for (TTournamentTime* slot : day->TournamentTimes()) {
                v.push_back(slot->PlanCourtsUsed());
                v.push_back(slot->TotalCourtsUsed());
                v.push_back(slot->UsedCourts().Count());
            }
        return v;
    };
    const struct {
        TMatch* m;
        int day, slot;
        TCourt* court;
    } moves[] = {{quarter, 0, 1, nullptr}, {other, 0, 1, Courts[0]}, {quarter, 1, 2, Courts[0]}, {other, 1, 2, nullptr}};
    for (const auto& mv : moves) {
        pass.Touch(mv.m->PlayTime());
        mv.m->SetPlayTime(At(mv.day, mv.slot));
        mv.m->SetCourt(mv.court);
        pass.Touch(mv.m->PlayTime());
        pass.Calculate(plan, nullptr);
        const std::vector<int> incremental = counters();
        T.CalculateCourtAvailability(plan, nullptr);
        EXPECT_EQ(incremental, counters());
    }
    EXPECT_EQ(T.TournamentDays()[1]->TournamentTimes()[2]->PlanCourtsUsed(), 2);
    EXPECT_EQ(pass.FirstFreeCourt(At(1, 2), Courts), Courts[1]) << "court 1 is busy and court 2 free";
}

// Counted from the fields' own availability, a match on a field that is not available at its time (the
// field taken away while its match is on it) takes none of the fields that are: the slot keeps them free.
TEST_F(PlanEngineTest, AMatchOnAFieldTakenAwayTakesNoneOfTheFieldsThatAreAvailable) {
    TMatch* onIt = Node(Draw, 3001);
    TMatch* beside = Node(Draw, 3002);
    onIt->SetPlayTime(At(0, 4));  // 10:00
    onIt->SetCourt(Courts[0]);
    beside->SetPlayTime(At(0, 4));
    beside->SetCourt(Courts[1]);
    TakeAway(Courts[0], 0, 10 * 4, 11 * 4);
    ASSERT_FALSE(Courts[0]->Available(At(0, 4)));
    TCourtList all;
    SelectPlanCourts(all, &T, nullptr, nullptr);
    T.CalculateCourtAvailability(all, nullptr);
    TTournamentTime* slot = T.TournamentDays()[0]->TournamentTimes()[4];
    EXPECT_EQ(slot->PlanCourtsAvailable(), 3);
    EXPECT_EQ(slot->PlanCourtsFree(), 2) << "fields 3 and 4";
    // The same with the field available: the two matches take two of the four.
    Courts[0]->Availability().Clear();
    Courts[0]->SetConvertedBits();
    T.CalculateCourtAvailability(all, nullptr);
    EXPECT_EQ(slot->PlanCourtsAvailable(), 4);
    EXPECT_EQ(slot->PlanCourtsFree(), 2);
}

// Counted from the fields' own availability, every slot gets each location's capacity in the order
// the tournament lists its locations, whatever the order of their places in memory: six more
// locations, made after memory was left in holes, each with a field.
TEST_F(PlanEngineTest, ASlotsCapacitiesComeInTheOrderOfTheLocations) {
    const std::vector<std::unique_ptr<char[]>> kept = test_support::MemoryHoles();
    for (int l = 1; l <= 6; ++l) {
        TLocation* location = T.Locations().Add();
        location->SetID(10 + l);
        location->SetName(QStringLiteral("Hall %1").arg(l));
        TCourt* court = T.Courts().Add();
        court->SetID(100 + l);
        court->SetLocation(location);
    }
    TCourtList all;
    SelectPlanCourts(all, &T, nullptr, nullptr);
    T.CalculateCourtAvailability(all, nullptr);
    for (TTournamentDay* day : T.TournamentDays())
        for (TTournamentTime* slot : day->TournamentTimes()) {
            QStringList made;
            for (TLocationCapacity* c : slot->LocationCapacityList())
                made << c->Location()->Name() + QLatin1Char(' ') + QString::number(c->NumCourts());
            ASSERT_EQ(made.join(QLatin1String(", ")).toStdString(),
                      "Park 4, Hall 1 1, Hall 2 1, Hall 3 1, Hall 4 1, Hall 5 1, Hall 6 1");
        }
}

}  // namespace
}  // namespace orvane
