// The tournament root object: defaults, Clear, status counters, age groups and entry fees; and the
// collection rules every kind shares (look-up by ID, removal, assignment).
#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "model/venues/tournament_day.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TEST(TournamentDefaults, NewTournamentHasTheDocumentedSettings) {
    TTournament t;
    EXPECT_EQ(t.NumSets, 5);
    EXPECT_EQ(t.DefaultScore, 0);
    EXPECT_EQ(t.Settings.PointsMatchWon, 3);
    EXPECT_EQ(t.Settings.PointsMatchLost, 0);
    EXPECT_EQ(t.Settings.PointsMatchDraw, 1);
    EXPECT_EQ(t.Settings.PointsSubMatchWon, 2);
    EXPECT_EQ(t.Settings.PointsSubMatchLost, 0);
    EXPECT_EQ(t.Settings.PointsSubMatchDraw, 1);
    // Compared as one list: won 1 to 3, lost 1 to 3, then the draw. A failure prints all seven
    // values at once.
    EXPECT_EQ(std::vector<int>({t.Settings.PointsSetWon1, t.Settings.PointsSetWon2, t.Settings.PointsSetWon3, t.Settings.PointsSetLost1,
                                t.Settings.PointsSetLost2, t.Settings.PointsSetLost3, t.Settings.PointsSetDraw}),
              std::vector<int>({2, 2, 2, 0, 0, 0, 1}));
    EXPECT_EQ(t.Settings.MaxCoaches, 5);
    EXPECT_EQ(t.Settings.PlayersPerCoach, 5);
    EXPECT_EQ(t.Settings.PlayerBreakTime, 30);
    EXPECT_EQ(t.Settings.OOPExtra, 1);
    EXPECT_TRUE(t.ShowPartnersAlpha());
    // Doubles start with their own level, ranking and rating switched on, mixed with all three
    // switched off.
    EXPECT_TRUE(t.Settings.UseDoublesLevel);
    EXPECT_TRUE(t.Settings.UseDoublesRanking);
    EXPECT_TRUE(t.Settings.UseDoublesRating);
    EXPECT_FALSE(t.Settings.UseMixedLevel);
    EXPECT_FALSE(t.Settings.UseMixedRanking);
    EXPECT_FALSE(t.Settings.UseMixedRating);
    EXPECT_EQ(t.ShowWomenFirst(), 0);
    EXPECT_EQ(t.Settings.TournamentType, ttRacquet);
    EXPECT_EQ(t.Settings.Fee1, TMoney());
    EXPECT_FALSE(t.Active());
    EXPECT_TRUE(t.State().IsEmpty());
    EXPECT_FALSE(t.Transaction().InTransaction());
    EXPECT_EQ(t.NumResultsAutoPublished(), 0);
    EXPECT_EQ(t.LocationFilter(), nullptr);
}

TEST(TournamentClear, EmptiesRecordsKeepsSettingsAndResetsStatusCounters) {
    TTournament t;
    t.Settings.PointsMatchWon = 2;
    t.Settings.Sport = 2;
    t.SetStandingRules("1,2,3");
    // Event, draw and match are linked to each other, so Clear has to free records that still
    // point at one another.
    TEvent* e = t.Events().Add();
    TDraw* d = t.Draws().Add();
    d->SetEvent(e);
    t.Matches().Add()->SetDraw(d);
    t.Players().Add()->Save();
    // The cast picks the overload for a match; a bare nullptr would not say which record type is
    // meant. Status 202 raises the first counter, so Clear has something to reset.
    t.UpdateStatus(202, static_cast<TMatch*>(nullptr));
    t.Settings.StatusUpdate2 = 4;
    t.UpdateStatus(201, d);
    t.TournamentInformation = t.MensInformation = t.WomensInformation = t.TournamentInformations().Add();
    int deletes = 0;
    t.FOnDeleteMatch = [&](TMatch*) { ++deletes; };
    t.Clear();
    EXPECT_EQ(t.Events().Count(), 0);
    EXPECT_EQ(t.Draws().Count(), 0);
    EXPECT_EQ(t.Matches().Count(), 0);
    EXPECT_EQ(t.Players().Count(), 0);
    // PlayersList is separate from the Players collection and has to be emptied as well, or it
    // could go on pointing at freed players.
    EXPECT_EQ(t.PlayersList.Count(), 0);
    EXPECT_EQ(deletes, 0);  // freeing is not deleting
    EXPECT_EQ(t.Settings.PointsMatchWon, 2);
    EXPECT_EQ(t.Settings.Sport, 2);
    EXPECT_EQ(t.StandingRules(), "1,2,3");
    // Both status counters go back to 0, while the number of changed draws still stands at 1 after
    // Clear.
    EXPECT_EQ(t.Settings.StatusUpdate1, 0);
    EXPECT_EQ(t.Settings.StatusUpdate2, 0);
    EXPECT_EQ(t.NumDrawsChanged(), 1);
    // These pointed at freed records.
    EXPECT_EQ(t.TournamentInformation, nullptr);
    EXPECT_EQ(t.MensInformation, nullptr);
    EXPECT_EQ(t.WomensInformation, nullptr);
}

TEST(TournamentClear, SaveListsOfAnOpenBatchDoNotKeepFreedRecords) {
    TTournament t;
    // With the batch open, Save puts the record in a save list until the commit. Clear frees these
    // records, so a list that kept them would have the next commit read freed memory.
    t.Transaction().BeginTransaction();
    t.Matches().Add()->Save();
    t.Clubs().Add()->Save();
    t.Clear();
    EXPECT_TRUE(t.Transaction().MatchListSave.IsEmpty());
    EXPECT_TRUE(t.Transaction().ClubListSave.IsEmpty());
}

TEST(TournamentClear, DeleteIdsOfTheClosedFileAreNotCarriedIntoTheNext) {
    TTournament t;
    t.Transaction().BeginTransaction();
    // Delete lists hold IDs and not records, so they don't become invalid when records are freed.
    // They have to be emptied for another reason: the same numbers may belong to other records in
    // the next file.
    for (int id : {5, 6}) {
        TMatch* m = t.Matches().Add();
        m->SetID(id);
        m->Delete();
    }
    TEvent* e = t.Events().Add();
    e->SetID(9);
    e->Delete();
    t.Transaction().Commit();  // no handler: the IDs stay queued
    ASSERT_EQ(t.Transaction().MatchListDelete.Count(), 2);
    t.Clear();
    EXPECT_TRUE(t.Transaction().MatchListDelete.IsEmpty());
    EXPECT_TRUE(t.Transaction().EventListDelete.IsEmpty());
    // Asks for the names of all lists that still hold something, which also covers the kinds this
    // test didn't touch.
    EXPECT_TRUE(t.Transaction().NonEmptyListNames().isEmpty());
}

TEST(TournamentStatus, CountersAndNotifications) {
    TTournament t;
    int notified = 0;
    int valueChanged = 0;
    t.FOnTournamentStatusChanged = [&] { ++notified; };
    t.FOnTournamentValueChanged = [&](int) { ++valueChanged; };
    t.UpdateStatus(202, static_cast<TMatch*>(nullptr));
    EXPECT_EQ(t.Settings.StatusUpdate1, 1);
    TMatch* m = t.Matches().Add();
    // Status 90 notifies but leaves the counter alone; 202 above did both.
    t.UpdateStatus(90, m);
    EXPECT_EQ(t.Settings.StatusUpdate1, 1);
    EXPECT_EQ(notified, 2);
    // Setting the live score sends a status notification by itself, without a call of UpdateStatus
    // here.
    m->SetLivescore(3);
    EXPECT_EQ(notified, 3);
    // While updating nothing happens, not even the counter.
    t.BeginUpdate();
    t.UpdateStatus(202, m);
    EXPECT_EQ(t.Settings.StatusUpdate1, 1);
    EXPECT_EQ(notified, 3);
    t.EndUpdate();
    // Without the open state the value change is stored but not announced.
    t.SetNumDrawsChanged(5);
    EXPECT_EQ(t.NumDrawsChanged(), 5);
    EXPECT_EQ(valueChanged, 0);
    // The open state is what lets value changes through. The next value is 6 and not 5 again, so
    // that there is a real change to announce.
    t.State().Include(TTournamentState::tsOpen);
    t.SetNumDrawsChanged(6);
    EXPECT_EQ(valueChanged, 1);
    t.ResetStatus();
    EXPECT_EQ(t.Settings.StatusUpdate1, 0);
    // ResetStatus puts the status counter back but leaves the number of changed draws as it was.
    EXPECT_EQ(t.NumDrawsChanged(), 6);
}

// One row of the age table. A TournamentYear of 0 leaves the reference at the last tournament day;
// Expected is the age group, 0 for none.
struct AgeCase {
    int BirthYear, BirthMonth, BirthDay;
    int Gender;
    int TournamentYear;
    int Expected;
};

class AgeGroups : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeGroups, ByTheLastTournamentDay) {
    TTournament t;
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2024, 5, 1));
    // The later of the two days, 15 June, is the reference; with 1 May, the player born on 15 June
    // 2012 would still be 11.
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2024, 6, 15));
    t.Settings.TournamentYear = GetParam().TournamentYear;
    const auto& c = GetParam();
    EXPECT_EQ(t.CalcEntryAgeGroup(TDateTime::FromDate(c.BirthYear, c.BirthMonth, c.BirthDay), c.Gender), c.Expected);
}

// Young ages go up to the next group: 11 gives 12, 13 gives 14, 15 gives 16. Ages 22 and 24 give
// none. From 30 on they go down in steps of five: 64 gives 60, 89 gives 85. A player of 90 needs a
// gender to get a group, and at 124 there is none even with one.
INSTANTIATE_TEST_SUITE_P(
    Table, AgeGroups,
    ::testing::Values(AgeCase{2012, 6, 15, 0, 0, 12},   // 12 on the last day
                      AgeCase{2012, 6, 16, 0, 0, 12},   // 11
                      AgeCase{2011, 6, 15, 0, 0, 14},   // 13
                      AgeCase{2008, 6, 16, 0, 0, 16},   // 15 (birthday the day after)
                      AgeCase{2006, 1, 1, 0, 0, 18},    // 18
                      AgeCase{2003, 6, 15, 0, 0, 21},   // 21
                      AgeCase{2002, 6, 15, 0, 0, 0},    // 22
                      AgeCase{1999, 6, 16, 0, 0, 0},    // 24: still within 25 years, aged on 15 June
                      AgeCase{1998, 12, 1, 0, 0, 0},    // born over 25 years back: 26 on 31 December
                      AgeCase{1994, 6, 15, 0, 0, 30},   // 30
                      AgeCase{1960, 7, 1, 0, 0, 60},    // 64 on 31 December
                      AgeCase{1935, 1, 1, 0, 0, 85},    // 89
                      AgeCase{1934, 1, 1, 1, 0, 90},    // 90, male
                      AgeCase{1934, 1, 1, 0, 0, 0},     // 90, no gender
                      AgeCase{1900, 1, 1, 2, 0, 0},     // 124
                      AgeCase{2024, 6, 15, 0, 0, 0},    // born on the reference day
                      AgeCase{2012, 6, 15, 0, 2030, 18} // the tournament year moves the reference date
                      ));

// Veterans are grouped by the age they reach in the year, younger players by their age on the day.
// The early last day, 1 March, and birthdays on 31 December keep the two rules a full year apart.
TEST(AgeGroupRules, BornMoreThan25YearsBeforeIsAgedOnTheLastDayOfTheYear) {
    TTournament t;
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2024, 3, 1));
    // On the last day (1 March) these players are a year younger than on 31 December.
    EXPECT_EQ(t.CalcEntryAgeGroup(TDateTime::FromDate(1994, 12, 31), 1), 30);  // 30 on 31 Dec, 29 on 1 Mar
    EXPECT_EQ(t.CalcEntryAgeGroup(TDateTime::FromDate(1990, 12, 31), 1), 30);  // 34 on 31 Dec
    // By the age on 1 March this player would be 34 and fall into group 30, so the result tells
    // which date was used.
    EXPECT_EQ(t.CalcEntryAgeGroup(TDateTime::FromDate(1989, 12, 31), 1), 35);  // 35 on 31 Dec, 34 on 1 Mar
}

// This variant gets its reference date from the caller and needs no tournament days. A birthday on
// the reference date already counts: 1 January 2010 to 1 January 2024 is 14 years.
TEST(AgeGroupRules, WithoutDaysTheGivenDateIsTheReference) {
    TTournament t;
    EXPECT_EQ(t.CalcEntryAgeGroupAt(TDateTime::FromDate(2010, 1, 1), 0, TDateTime::FromDate(2024, 1, 1)), 14);
}

// FeeType 0 adds up the fees of the events, 1 charges by the number of entries from Fee1, Fee2 and
// Fee3, and 2 charges nothing. With FeeCalculation 1 an entry counts when it has a match.
struct FeeCase {
    int FeeType, FeeCalculation;
    std::vector<bool> HasMatch;
    int64_t Expected;  // whole units
};

class EntryFees : public ::testing::TestWithParam<FeeCase> {};

TEST_P(EntryFees, SumsTheCountedEntries) {
    TTournament t;
    t.Settings.FeeType = GetParam().FeeType;
    t.Settings.FeeCalculation = GetParam().FeeCalculation;
    t.Settings.Fee1 = TMoney::FromInt(10);
    t.Settings.Fee2 = TMoney::FromInt(7);
    t.Settings.Fee3 = TMoney::FromInt(5);
    TEntryList list;
    // The event fees are 1, 10, 100 and so on, so each digit of the sum shows whether that entry
    // was counted: 101 means the first and the third.
    int fee = 1;
    for (bool hasMatch : GetParam().HasMatch) {
        TEvent* e = t.Events().Add();
        e->SetFee(TMoney::FromInt(fee));
        fee *= 10;
        TEntry* entry = t.Entries().Add();
        entry->SetEvent(e);
        // A match that points at the entry is what makes it count under FeeCalculation 1.
        if (hasMatch)
            t.Matches().Add()->SetEntry(entry);
        list.Add(entry);
    }
    EXPECT_EQ(t.CalculateEntryFee(list), TMoney::FromInt(GetParam().Expected));
}

// With FeeType 1 the third fee repeats for further entries: four of them cost 10+7+5+5 = 27. An
// entry without a match takes no step on that scale, so the three counted ones cost 22. An empty
// list costs 0 under both types.
INSTANTIATE_TEST_SUITE_P(Table, EntryFees,
                         ::testing::Values(FeeCase{0, 0, {true, false, true}, 111},  // event fees of all
                                           FeeCase{0, 1, {true, false, true}, 101},  // only entries with a match
                                           FeeCase{1, 0, {true, true, true, true}, 27},
                                           FeeCase{1, 1, {true, false, true, true}, 22},  // 10 + 7 + 5
                                           FeeCase{2, 0, {true}, 0}, FeeCase{0, 0, {}, 0}, FeeCase{1, 0, {}, 0}));

TEST(EntryFees, CalculateFeeAddsTheEntryFormItems) {
    TTournament t;
    t.Settings.FeeType = 1;
    t.Settings.Fee1 = TMoney::FromInt(10);
    TEntryList entries;
    entries.Add(t.Entries().Add());
    TPlayerEntryFormItemList items;
    TEntryFormItem* question = t.EntryFormItems().Add();
    question->Fee = TMoney::FromDouble(2.5);
    TPlayerEntryFormItem* item = t.PlayerEntryFormItems().Add();
    item->SetEntryFormItem(question);
    // The form item is charged by the fee of its question: one at 2.50 on top of 10 for the single
    // entry makes 12.50.
    item->Quantity = 1;
    items.Add(item);
    EXPECT_EQ(t.CalculateFee(entries, items), TMoney::FromDouble(12.5));
}

// --- The collection rules every kind shares

TEST(Collections, ItemByIdGivesTheFirstInCollectionOrderAndNothingForZero) {
    TTournament t;
    TClub* a = t.Clubs().Add();
    TClub* b = t.Clubs().Add();
    TClub* c = t.Clubs().Add();
    EXPECT_EQ(a->ID(), -1);  // a new club until the data layer gives it an ID
    // An ID of 0 can be stored, but looking for 0 finds nothing, so a reference of 0 reads as no
    // club.
    a->SetID(0);
    EXPECT_EQ(t.Clubs().ItemByID(0), nullptr);
    // The third club gets ID 5 before the second one does. The look-up still returns the second,
    // since the place in the collection decides between duplicates and not the order in which IDs
    // were set.
    c->SetID(5);
    b->SetID(5);
    EXPECT_EQ(t.Clubs().ItemByID(5), b);
    // Changing an ID must take effect in the look-up at once: 5 now leads to the next club that
    // has it, and 6 to this one.
    b->SetID(6);
    EXPECT_EQ(t.Clubs().ItemByID(5), c);
    EXPECT_EQ(t.Clubs().ItemByID(6), b);
    b->Delete();
    EXPECT_EQ(t.Clubs().ItemByID(6), nullptr);
    EXPECT_EQ(t.Clubs().Count(), 2);
    EXPECT_EQ(t.Clubs()[1], c);
    // Removing the second club moves the third from index 2 to 1, and its own Index has to agree
    // with that.
    EXPECT_EQ(c->Index(), 1);
    // A new match starts at -1 and is found by a walk.
    TMatch* m = t.Matches().Add();
    EXPECT_EQ(m->ID(), -1);
    EXPECT_EQ(t.Matches().ItemByID(-1), m);
}

TEST(Collections, OrderSurvivesManyRemovalsAndIndexAccessOutsideRaises) {
    TTournament t;
    std::vector<TNote*> notes;
    for (int i = 1; i <= 10; ++i) {
        notes.push_back(t.Notes().Add());
        notes.back()->SetID(i);
    }
    // Deletes the notes 1, 4, 7 and 10 through the pointers collected above. Indexes of the
    // collection would shift after each removal and hit other notes.
    for (int i = 0; i < 10; i += 3)
        notes[static_cast<std::size_t>(i)]->Delete();
    std::vector<int> ids;
    for (TNote* n : t.Notes())
        ids.push_back(n->ID());
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 5, 6, 8, 9}));
    // Six notes are left, so 6 is the first index past the end.
    EXPECT_THROW(t.Notes().GetItem(6), ERangeError);
    // Notes can't be assigned to one another, so replacing one through SetItem raises a conversion
    // error rather than an index error.
    EXPECT_THROW(t.Notes().SetItem(0, t.Notes()[1]), EConvertError);
    TClubList list;
    // A list of plain pointers checks its index in the same way, here with nothing in it.
    EXPECT_THROW(list.Get(0), ERangeError);
}

TEST(ListSorts, ExchangeSortAndQuickSortOrderByTheirChains) {
    std::vector<int> a{5, 3, 9, 1, 3, 7};
    // The comparison returns a difference: below zero keeps x first, above zero puts y first, and
    // zero is a tie.
    ExchangeSort(a, [](int x, int y) { return x - y; });
    EXPECT_EQ(a, (std::vector<int>{1, 3, 3, 5, 7, 9}));
    std::vector<int> b{5, 3, 9, 1, 3, 7, 2, 8};
    PivotFollowingQuickSort(b, [](int x, int y) { return x - y; });
    EXPECT_EQ(b, (std::vector<int>{1, 2, 3, 3, 5, 7, 8, 9}));
    // The exchange sort is not stable: with a key that ties everything odd, it still follows its own
    // comparison order. Elements are (key, tag); ties on key.
    std::vector<std::pair<int, char>> c{{1, 'a'}, {0, 'b'}, {1, 'c'}, {0, 'd'}};
    ExchangeSort(c, [](auto x, auto y) { return x.first - y.first; });
    std::string tags;
    for (auto& p : c)
        tags += p.second;
    // A stable sort would give "bdac". Callers that care about the order of ties have to put a
    // further key into the comparison.
    EXPECT_EQ(tags, "bdca");  // i=0: a>b swap -> b a c d; a..d: b stays; i=1: a>d swap -> b d c a
}

}  // namespace

namespace {

// A one-leg round robin of two lines and its one match.
TMatch* TwoLineRoundRobin(TTournament& t) {
    // The tournament owns the draw and the matches; the caller gets a plain pointer that is valid
    // while t is.
    TDraw* d = t.Draws().Add();
    d->SetDrawType(2);
    d->SetDrawSize(2);
    TMatch* lines[2];
    for (int i = 0; i < 2; ++i) {
        lines[i] = t.Matches().Add();
        lines[i]->SetPlanning((i + 1) * 1000);
        lines[i]->SetDraw(d);
    }
    TMatch* cell = t.Matches().Add();
    cell->SetPlanning(1002);
    cell->SetDraw(d);
    cell->SetSource1(lines[0]);
    cell->SetSource2(lines[1]);
    return cell;
}

}  // namespace

TEST(SaveBatchGuard, AFailingCommitHandlerReachesTheCallerWithTheBatchClosed) {
    TTournament t;
    TMatch* cell = TwoLineRoundRobin(t);
    // A precondition of the test: the cell has to count as a match before its place in the save
    // list says anything.
    ASSERT_TRUE(cell->IsMatch());
    int commits = 0;
    t.FOnCommitTransaction = [&] {
        ++commits;
        // Checked inside the handler, while the lists of the batch are still filled for the
        // commit.
        EXPECT_TRUE(t.Transaction().MatchListSave.Contains(cell));
        EXPECT_EQ(t.Transaction().MatchListType, TMatchListType::mltRoundNr);
        throw std::runtime_error("database is locked");
    };
    EXPECT_THROW(t.SetBalanceHomeAway(true), std::runtime_error);
    EXPECT_EQ(commits, 1);
    // The batch has to be closed although the handler threw; left open, later saves would go on
    // queuing in it. The new setting itself stays, as nothing in memory is taken back.
    EXPECT_FALSE(t.Transaction().InTransaction());
    EXPECT_TRUE(t.BalanceHomeAway());
}

TEST(SaveBatchGuard, FailingWorkStillCommitsAndItsErrorWins) {
    TTournament t;
    int commits = 0;
    t.FOnCommitTransaction = [&] {
        ++commits;
        throw std::logic_error("commit failed too");
    };
    // Work and commit both throw here. The caller gets the runtime_error of the work, since that
    // is the first cause, and the logic_error of the commit is dropped.
    EXPECT_THROW(t.Transaction().Run([] { throw std::runtime_error("save failed"); }), std::runtime_error);
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(t.Transaction().InTransaction());
    // Nested inside an open batch the guard only closes its own level.
    t.FOnCommitTransaction = [&] { ++commits; };
    t.Transaction().BeginTransaction();
    // The outer batch is still open, so the end of Run fires no commit and the count stays at 1.
    // The outer Commit then raises it to 2.
    t.Transaction().Run([] {});
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(t.Transaction().InTransaction());
    t.Transaction().Commit();
    EXPECT_EQ(commits, 2);
}

TEST(TournamentRoot, CountryTablesBelongToTheTournamentAndNewCountriesAreUnstored) {
    TTournament t;
    EXPECT_EQ(t.Countries().GetOwner(), &t);
    EXPECT_EQ(t.Counties().GetOwner(), &t);
    TCountry* c = t.Countries().Add();
    // A new country can reach the tournament through the collection that made it. Its ID of -1
    // marks it as not stored yet.
    EXPECT_EQ(c->Tournament(), &t);
    EXPECT_EQ(c->ID(), -1);
}

TEST(TournamentRoot, PlayingDatesUseTheDaysDisplayTexts) {
    TTournament t;
    EXPECT_EQ(t.PlayingDates(), "");
    const TDateTime first = TDateTime::FromDate(2024, 5, 1), last = TDateTime::FromDate(2024, 5, 4);
    t.TournamentDays().Add()->SetDate(first);
    // With a single day the text is that date alone, without a dash or a repeated date.
    EXPECT_EQ(t.PlayingDates(), DateDisplayText(first));
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2024, 5, 2));
    t.TournamentDays().Add()->SetDate(last);
    // First and last day are joined by " - "; the day between them doesn't show.
    EXPECT_EQ(t.PlayingDates(), DateDisplayText(first) + " - " + DateDisplayText(last));
    // Makes sure the display text isn't simply the ISO date, in which case the comparisons above
    // would prove little.
    EXPECT_NE(DateDisplayText(first), "2024-05-01");
}

// Whole days since the last tournament day: none without days, on the day itself or before it.
TEST(TournamentLastDay, DaysPastItCountWholeDays) {
    // A tournament without days gives 0 and has to get there without asking for a last day.
    EXPECT_EQ(TTournament().DaysPastLastDay(), 0);
    const struct {
        // The offset is counted from today, negative for the past: -3 puts the last day three days
        // back and gives 3. Taking the dates from the current date keeps the test valid whenever
        // it runs.
        int LastDayFromToday, Days;
    } cases[] = {{1, 0}, {0, 0}, {-1, 1}, {-3, 3}, {-400, 400}};
    for (const auto& c : cases) {
        TTournament t;
        const QDate last = QDate::currentDate().addDays(c.LastDayFromToday);
        t.TournamentDays().Add()->SetDate(TDateTime::FromDate(last.year(), last.month(), last.day()));
        EXPECT_EQ(t.DaysPastLastDay(), c.Days) << c.LastDayFromToday;
    }
}
