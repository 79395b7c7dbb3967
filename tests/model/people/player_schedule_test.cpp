// A player's queries over all its entries: conflicts, availability, break time and weight classes.
#include "venues/venue_fixture.h"

#include "model/events/league.h"
#include "model/reference/date_display.h"

using namespace orvane;

namespace {

// Every test starts with one player, Me, and gives it matches or entries as needed. The tournament
// T and helpers such as At and RealMatch come from VenueFixture.
class PlayerSchedule : public VenueFixture {
protected:
    // A draw of its own (named) in which the player's new entry plays one real match at that time.
    TMatch* MatchAt(const QString& drawName, TDateTime when) {
        // A new draw per call, even for a repeated name, gives Me a separate entry for each match.
        TDraw* draw = T.Draws().Add();
        draw->SetName(drawName);
        draw->SetDrawType(1);
        draw->SetDrawSize(2);
        TMatch* m = RealMatch(draw);
        TEntry* mine = T.Entries().Add();
        mine->SetPlayer1(Me);
        // Replaces the entry on the first line only. The second line keeps the one RealMatch
        // supplied, which the last test fills with opponents.
        m->Source1()->SetEntry(mine);
        m->SetPlayTime(when);
        return m;
    }
    // A weight of 0 sets no limit on that side. Calls should follow the wanted order of classes,
    // because the first fitting class wins.
    TEvent* WeightClass(TLeague* league, int minWeight, int maxWeight) {
        TEvent* e = T.Events().Add();
        e->MinWeight = minWeight;
        e->MaxWeight = maxWeight;
        e->SetLeague(league);
        return e;
    }

    // The base class is constructed before this initialiser runs, so T can already be used in it.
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
    // Three matches at 10:00 form three pairs, so three lines and not six. The split would also
    // give a fourth, empty element if the text ended in a line break.
    ASSERT_EQ(lines.size(), 3) << Me->Conflicts.toStdString();
    const QString when = DateTimeDisplayText(At(5, 2, 10, 0));
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(QStringLiteral("Ada Brook has a conflicting match on %1 [").arg(when))) << line.toStdString();
    EXPECT_FALSE(Me->Conflicts.contains("Veterans"));
}

TEST_F(PlayerSchedule, NoConflictClearsTheTextAndEntryAsksItsPlayers) {
    MatchAt("Singles", At(5, 2, 10, 0));
    TMatch* doubles = MatchAt("Doubles", At(5, 2, 10, 0));
    // The entry passes the question on to its players, so the clash with the player's other entry
    // is found from here.
    EXPECT_TRUE(Me->Entries().First()->CheckConflicts(false));
    doubles->SetPlayTime(At(5, 2, 12, 0));
    // Once the match has moved to 12:00, a new check must also empty the text, or an old conflict
    // would stay visible.
    EXPECT_FALSE(Me->CheckConflicts(false));
    EXPECT_TRUE(Me->Conflicts.isEmpty());
}

TEST_F(PlayerSchedule, NotAvailablePercentageCountsTimedSlotsFromToday) {
    EXPECT_EQ(Me->NotAvailablePercentage(false), 100) << "no slots at all";
    // The slot at -1 has no time and is not counted: three slots on this day and four on the next
    // make seven.
    AddDay(DayOf(5, 1), {{9, 0}, {10, 0}, {11, 0}, {-1, 0}});
    AddDay(DayOf(5, 2), {{9, 0}, {10, 0}, {11, 0}, {12, 0}});
    EXPECT_EQ(Me->NotAvailablePercentage(false), 0) << "no records: every slot available";
    Me->Availability().Add(AddAvailability(DayOf(5, 1), {36, 37, 38, 39}));
    Me->Availability().Add(AddAvailability(DayOf(5, 2), {40, 41, 42, 43, 44}));
    // The records rule out one slot on the first day and two on the second: 3 / 7 is 42.86,
    // rounded to 43. With false, 1 May counts although the given time is 2 May.
    EXPECT_EQ(Me->NotAvailablePercentage(false, At(5, 2, 8, 0)), 43) << "3 of 7 slots";
    // With true, days before the given time drop out, leaving 2 of the 4 slots on 2 May. If no day
    // remains, the answer is 100, as with no slots at all.
    EXPECT_EQ(Me->NotAvailablePercentage(true, At(5, 2, 8, 0)), 50) << "only the last day";
    EXPECT_EQ(Me->NotAvailablePercentage(true, At(5, 3, 8, 0)), 100) << "no day left";
}

TEST_F(PlayerSchedule, BreakTimeIsTheWholeMinutesLeft) {
    T.Settings.PlayerBreakTime = 30;
    Me->LastTimeOnCourt = At(5, 2, 10, 0);
    // 10.5 of the 30 minutes have passed, and the 19.5 left are cut down to 19, not rounded up.
    EXPECT_EQ(Me->BreakTime(TDateTime::Encode(2026, 5, 2, 10, 10, 30)), 19);
    EXPECT_EQ(Me->BreakTime(At(5, 2, 10, 30)), 0);
    // An hour after the match the result stays at 0 and does not turn negative.
    EXPECT_EQ(Me->BreakTime(At(5, 2, 11, 0)), 0);
}

// The break is the real time since the last match: across a clock change the wall-clock difference
// would give the wrong rest.
TEST_F(PlayerSchedule, BreakTimeCountsTheRealTimeAcrossAClockChange) {
    // TZ belongs to the whole process, so the old value is kept to be put back for later tests. A
    // null array means it was not set, which differs from set but empty.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Amsterdam");
    // Makes the C library read the changed TZ; it is needed again after the restore.
    tzset();
    T.Settings.PlayerBreakTime = 30;
    Me->LastTimeOnCourt = TDateTime::Encode(2026, 3, 29, 1, 50, 0);
    // 03:05 summer time is 15 minutes after 01:50 winter time: 15 of the 30 are left.
    EXPECT_EQ(Me->BreakTime(TDateTime::Encode(2026, 3, 29, 3, 5, 0)), 15);
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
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
    // The league is chosen by age, so without a date of birth there is no league and hence no
    // class.
    EXPECT_EQ(Me->CalculateJudoEvent(), nullptr) << "no date of birth";
    Me->SetDateOfBirth(TDateTime::FromDate(2014, 3, 1));
    ASSERT_EQ(Me->CalculateJudoLeague(), juniors);
    // 45 fits both the open class and the one up to 50; list order decides, not the narrower
    // range.
    EXPECT_EQ(Me->CalculateJudoEvent(), open) << "an open class first in the list is kept";
    Me->Weight2 = 60;
    // A second weight replaces the first as soon as it is filled in. Setting it back to 0 below
    // brings back the 45, which fits the light class.
    EXPECT_EQ(Me->CurrentWeight(), 60);
    EXPECT_EQ(Me->CalculateJudoEvent(juniors), open);
    open->MinWeight = 80;
    EXPECT_EQ(Me->CalculateJudoEvent(juniors), nullptr) << "too heavy for the light class, too light for open";
    Me->Weight2 = 0;
    EXPECT_EQ(Me->CalculateJudoEvent(juniors), light);
    EXPECT_EQ(Me->CalculateJudoEvent(nullptr), nullptr);
}

TEST_F(PlayerSchedule, FirstMatchesTakeTheEarliestScheduledMatchOfEachActiveEntry) {
    TMatch* later = MatchAt("Singles", At(5, 2, 14, 0));
    MatchAt("Singles", At(5, 2, 10, 0))->SetWinner(2);  // lost: no row for this entry
    TMatch* untimed = MatchAt("Doubles", TDateTime());
    TEvent* noDraws = T.Events().Add();
    TEntry* waiting = T.Entries().Add();
    waiting->SetPlayer1(Me);
    waiting->SetEvent(noDraws);
    TStageEntry* entered = T.StageEntries().Add();
    entered->SetEntry(waiting);
    entered->SetStage(noDraws->AddStageType(1));
    // The status is worked out again after the stage entry is added; the fmNoDrawMade row below
    // depends on it.
    noDraws->UpdateStatus();
    ASSERT_EQ(noDraws->Status(), TEventStatus::esNoDraws);

    Me->MakeFirstMatches(true);
    const TFirstMatchList& rows = Me->FirstMatches();
    // Four entries, of which the lost one has no row. The others follow in the order in which they
    // were added.
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows[0]->Match, later);
    EXPECT_EQ(rows[0]->Status, fmScheduled);
    EXPECT_EQ(rows[0]->Player, Me);
    EXPECT_EQ(later->Status() & 0xF0, 0x10) << "line 1, player 1";
    EXPECT_TRUE(later->IsPlayerWarned(Me));
    EXPECT_EQ(rows[1]->Match, nullptr);
    EXPECT_EQ(rows[1]->Status, fmNotScheduled);
    // A match without a time is not marked as warned, even though the call asked for marking.
    EXPECT_EQ(untimed->Status(), 0);
    EXPECT_EQ(rows[2]->Entry, waiting);
    EXPECT_EQ(rows[2]->Status, fmNoDrawMade);
    // On the exclude list the entry is not in the draw, whatever the event's status.
    TStageEntry* excluded = T.StageEntries().Add();
    excluded->SetEntry(waiting);
    excluded->SetStage(noDraws->AddStageType(9999));
    Me->ClearFirstMatches();
    Me->MakeFirstMatches(false);
    ASSERT_EQ(Me->FirstMatches().Count(), 3);
    EXPECT_EQ(Me->FirstMatches()[2]->Status, fmNotInDraw);
    Me->ClearFirstMatches();

    // Without the warned status nothing is marked; the caller empties the rows first.
    TMatch* other = MatchAt("Mixed", At(5, 2, 16, 0));
    Me->MakeFirstMatches(false);
    // The untimed, waiting and first scheduled entries again, plus the new one at 16:00.
    EXPECT_EQ(Me->FirstMatches().Count(), 4);
    EXPECT_EQ(other->Status(), 0);
    EXPECT_FALSE(other->IsPlayerWarned(Me));
}

TEST_F(PlayerSchedule, FirstMatchAndNotWarnedListsOfTheTournament) {
    TMatch* told = MatchAt("Singles", At(5, 2, 10, 0));
    TPlayer* mailless = T.Players().Add();
    // An address of blanks counts as no address.
    mailless->Email = QStringLiteral("  ");
    // Swapping the player hands this whole entry to mailless, so Me is left with the singles
    // alone.
    MatchAt("Mixed", At(5, 2, 9, 0))->Source1()->Entry()->SetPlayer1(mailless);
    TPlayer* partner = T.Players().Add();
    Me->Email = QStringLiteral("ada@example.org");

    TPlayerList players;
    players.Add(Me);
    players.Add(mailless);
    // With both flags on, players without an address are passed over and the listed matches are
    // marked as told. With both off, mailless does get a row.
    T.MakeFirstMatchList(players, true, true);
    EXPECT_EQ(Me->FirstMatches().Count(), 1);
    EXPECT_EQ(mailless->FirstMatches().Count(), 0) << "no address: skipped";
    EXPECT_TRUE(told->IsPlayerWarned(Me));
    T.MakeFirstMatchList(players, false, false);
    EXPECT_EQ(mailless->FirstMatches().Count(), 1);
    EXPECT_EQ(Me->FirstMatches().Count(), 1) << "the rows are rebuilt, not added to";

    // A doubles match nobody was told about: a row for each listed player on its lines.
    TMatch* untold = MatchAt("Doubles", At(5, 2, 12, 0));
    untold->Source1()->Entry()->SetPlayer2(partner);
    TPlayer* opponent = T.Players().Add();
    untold->Source2()->Entry()->SetPlayer1(opponent);
    TPlayer* unlisted = T.Players().Add();
    untold->Source2()->Entry()->SetPlayer2(unlisted);
    // MakeNotWarnedList works from this list of scheduled matches, so the test fills it by hand
    // with one match already told and one not.
    T.ScheduledMatches.Clear();
    T.ScheduledMatches.Add(told);
    T.ScheduledMatches.Add(untold);
    players.Remove(mailless);
    players.Add(partner);
    players.Add(opponent);
    T.MakeNotWarnedList(players);
    // This player is no longer in the list passed in, but the row from the previous call is gone
    // all the same.
    EXPECT_EQ(mailless->FirstMatches().Count(), 0) << "emptied";
    EXPECT_EQ(unlisted->FirstMatches().Count(), 0);
    ASSERT_EQ(Me->FirstMatches().Count(), 1) << "told about the singles, not the doubles";
    EXPECT_EQ(Me->FirstMatches()[0]->Match, untold);
    // Partners each get a row of their own for the same match and entry, while the opponent's row
    // points to the entry on the second line.
    ASSERT_EQ(partner->FirstMatches().Count(), 1);
    const TFirstMatch* row = partner->FirstMatches()[0];
    EXPECT_EQ(row->Match, untold);
    EXPECT_EQ(row->Player, partner);
    EXPECT_EQ(row->Entry, untold->Source1()->Entry());
    EXPECT_EQ(row->Status, fmScheduled);
    ASSERT_EQ(opponent->FirstMatches().Count(), 1);
    EXPECT_EQ(opponent->FirstMatches()[0]->Entry, untold->Source2()->Entry());
}

}  // namespace
