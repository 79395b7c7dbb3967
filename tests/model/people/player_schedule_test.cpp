// A player's queries over all its entries: conflicts, availability, break time and weight classes.
#include "venues/venue_fixture.h"

#include "model/events/league.h"
#include "model/reference/date_display.h"

using namespace orvane;

namespace {

class PlayerSchedule : public VenueFixture {
protected:
    // A draw of its own (named) in which the player's new entry plays one real match at that time.
    TMatch* MatchAt(const QString& drawName, TDateTime when) {
        TDraw* draw = T.Draws().Add();
        draw->SetName(drawName);
        draw->SetDrawType(1);
        draw->SetDrawSize(2);
        TMatch* m = RealMatch(draw);
        TEntry* mine = T.Entries().Add();
        mine->SetPlayer1(Me);
        m->Source1()->SetEntry(mine);
        m->SetPlayTime(when);
        return m;
    }
    TEvent* WeightClass(TLeague* league, int minWeight, int maxWeight) {
        TEvent* e = T.Events().Add();
        e->MinWeight = minWeight;
        e->MaxWeight = maxWeight;
        e->SetLeague(league);
        return e;
    }

    TPlayer* Me = [this] {
        TPlayer* p = T.Players().Add();
        p->SetName("Brook");
        p->SetFirstName("Ada");
        return p;
    }();
};

TEST_F(PlayerSchedule, ConflictsAreListedOncePerPair) {
    MatchAt("Singles", At(5, 2, 10, 0));
    MatchAt("Doubles", At(5, 2, 10, 0));
    MatchAt("Mixed", At(5, 2, 10, 0));
    MatchAt("Veterans", At(5, 2, 14, 0));
    EXPECT_TRUE(Me->CheckConflicts(false));
    const QStringList lines = Me->Conflicts.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << Me->Conflicts.toStdString();
    const QString when = DateTimeDisplayText(At(5, 2, 10, 0));
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(QStringLiteral("Ada Brook has a conflicting match on %1 [").arg(when))) << line.toStdString();
    EXPECT_FALSE(Me->Conflicts.contains("Veterans"));
}

TEST_F(PlayerSchedule, NoConflictClearsTheTextAndEntryAsksItsPlayers) {
    MatchAt("Singles", At(5, 2, 10, 0));
    TMatch* doubles = MatchAt("Doubles", At(5, 2, 10, 0));
    EXPECT_TRUE(Me->Entries().First()->CheckConflicts(false));
    doubles->SetPlayTime(At(5, 2, 12, 0));
    EXPECT_FALSE(Me->CheckConflicts(false));
    EXPECT_TRUE(Me->Conflicts.isEmpty());
}

TEST_F(PlayerSchedule, NotAvailablePercentageCountsTimedSlotsFromToday) {
    EXPECT_EQ(Me->NotAvailablePercentage(false), 100) << "no slots at all";
    AddDay(DayOf(5, 1), {{9, 0}, {10, 0}, {11, 0}, {-1, 0}});
    AddDay(DayOf(5, 2), {{9, 0}, {10, 0}, {11, 0}, {12, 0}});
    EXPECT_EQ(Me->NotAvailablePercentage(false), 0) << "no records: every slot available";
    Me->Availability().Add(AddAvailability(DayOf(5, 1), {36, 37, 38, 39}));
    Me->Availability().Add(AddAvailability(DayOf(5, 2), {40, 41, 42, 43, 44}));
    EXPECT_EQ(Me->NotAvailablePercentage(false, At(5, 2, 8, 0)), 43) << "3 of 7 slots";
    EXPECT_EQ(Me->NotAvailablePercentage(true, At(5, 2, 8, 0)), 50) << "only the last day";
    EXPECT_EQ(Me->NotAvailablePercentage(true, At(5, 3, 8, 0)), 100) << "no day left";
}

TEST_F(PlayerSchedule, BreakTimeIsTheWholeMinutesLeft) {
    T.Settings.PlayerBreakTime = 30;
    Me->LastTimeOnCourt = At(5, 2, 10, 0);
    EXPECT_EQ(Me->BreakTime(TDateTime::Encode(2026, 5, 2, 10, 10, 30)), 19);
    EXPECT_EQ(Me->BreakTime(At(5, 2, 10, 30)), 0);
    EXPECT_EQ(Me->BreakTime(At(5, 2, 11, 0)), 0);
}

TEST_F(PlayerSchedule, WeightClasses) {
    TLeague* juniors = T.Leagues().Add();
    juniors->MinAge = 10;
    juniors->MaxAge = 14;
    juniors->Gender = 4;  // boys: men's side
    TLeague* girls = T.Leagues().Add();
    girls->MinAge = 1;
    girls->Gender = 5;
    TEvent* open = WeightClass(juniors, 0, 0);
    TEvent* light = WeightClass(juniors, 0, 50);
    WeightClass(girls, 0, 0);
    Me->SetGender(1);
    Me->Weight = 45;
    EXPECT_EQ(Me->CalculateJudoEvent(), nullptr) << "no date of birth";
    Me->SetDateOfBirth(TDateTime::FromDate(2014, 3, 1));
    ASSERT_EQ(Me->CalculateJudoLeague(), juniors);
    EXPECT_EQ(Me->CalculateJudoEvent(), open) << "an open class first in the list is kept";
    Me->Weight2 = 60;
    EXPECT_EQ(Me->CurrentWeight(), 60);
    EXPECT_EQ(Me->CalculateJudoEvent(juniors), open);
    open->MinWeight = 80;
    EXPECT_EQ(Me->CalculateJudoEvent(juniors), nullptr) << "too heavy for the light class, too light for open";
    Me->Weight2 = 0;
    EXPECT_EQ(Me->CalculateJudoEvent(juniors), light);
    EXPECT_EQ(Me->CalculateJudoEvent(nullptr), nullptr);
}

}  // namespace
