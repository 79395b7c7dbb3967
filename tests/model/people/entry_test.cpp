// Entries and stage entries: links, partners, stages, captions, the entry line, moving and copying;
// clubs; entry forms, online entries and levels; withdrawals, tournament information and notes.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Shares one tournament between the builders and the test body. The builders add each record
// through the tournament's own collections and hand back plain pointers, which the tests here
// don't free.
class EntryFixture : public ::testing::Test {
protected:
    TPlayer* Person(const QString& name, const QString& first, int gender) {
        TPlayer* p = T.Players().Add();
        p->SetName(name);
        p->SetFirstName(first);
        p->SetGender(gender);
        return p;
    }
    // The defaults give a singles event; the tests pass type 2 for doubles and gender 3 for mixed.
    // CheckStages comes last, once type and gender are known, and the tests then count on finding
    // stages by type, such as 1 and 9998.
    TEvent* Event(const QString& name, int type = 1, int gender = 1) {
        TEvent* e = T.Events().Add();
        e->SetName(name);
        e->SetEventType(type);
        e->SetGender(gender);
        e->CheckStages();
        return e;
    }
    // The event is set before the players because the partner order depends on it. Setting the
    // second player can swap the two, so Player1() need not be a unless the ordering rules are
    // off. Without b the entry has no partner.
    TEntry* Enter(TEvent* e, TPlayer* a, TPlayer* b = nullptr) {
        TEntry* entry = T.Entries().Add();
        entry->SetEvent(e);
        entry->SetPlayer1(a);
        entry->SetPlayer2(b);
        return entry;
    }
    TTournament T;
    TRecordingMessageSink Sink;
    // Refused moves and copies report through the sink, so the tests read their wording from
    // Sink.Messages.
    void SetUp() override { T.SetMessageSink(&Sink); }
};

// --- Life and links

TEST_F(EntryFixture, DeleteInABatchQueuesTheIdOnceAndDeletesStageEntriesFirst) {
    TEvent* e = Event("MS");
    TPlayer* a = Person("A", "", 1);
    TEntry* entry = Enter(e, a);
    // The IDs 4 and 8 stand for stored rows; without them the delete queues would have no ID to
    // receive.
    entry->SetID(4);
    TStageEntry* se = entry->SetToStageType(1);
    se->SetID(8);
    // Inside a transaction Save only queues the record. The entry is saved twice on purpose: the
    // queue must still hold it once.
    T.Transaction().BeginTransaction();
    entry->Save();
    se->Save();
    entry->Save();
    EXPECT_EQ(T.Transaction().EntryListSave.Count(), 1);
    // One call has to take both records out of the save queues, queue their IDs for deletion, and
    // unlink them from the player, the event and the stage. The pointers entry and se are not used
    // after it.
    entry->Delete();
    EXPECT_EQ(T.Transaction().EntryListDelete.Items(), std::vector<int>({4}));
    EXPECT_EQ(T.Transaction().StageEntryListDelete.Items(), std::vector<int>({8}));
    EXPECT_TRUE(T.Transaction().EntryListSave.IsEmpty());
    EXPECT_TRUE(T.Transaction().StageEntryListSave.IsEmpty());
    EXPECT_EQ(T.Entries().Count(), 0);
    EXPECT_EQ(T.StageEntries().Count(), 0);
    EXPECT_TRUE(a->Entries().IsEmpty());
    EXPECT_TRUE(e->Entries().IsEmpty());
    EXPECT_TRUE(e->Stages().ItemByStageType(1)->StageEntryList().IsEmpty());
    // The queues are emptied by hand, so Commit has no queued deletions left to carry out.
    T.Transaction().EntryListDelete.Clear();
    T.Transaction().StageEntryListDelete.Clear();
    T.Transaction().Commit();
}

TEST_F(EntryFixture, SwitchOfAnUnsavedPairDoesNotSave) {
    // With the alphabetical rule off, the partners stay in the order in which they were entered,
    // and only Switch changes it.
    T.SetShowPartnersAlpha(false);
    TEvent* e = Event("MD", 2);
    TEntry* pair = Enter(e, Person("A", "", 1), Person("B", "", 1));
    int saves = 0;
    T.FOnSaveEntry = [&](TEntry*) { ++saves; };
    TPlayer* first = pair->Player1();
    pair->Switch();
    EXPECT_EQ(pair->Player2(), first);
    EXPECT_EQ(saves, 0);
    // The same call now reaches the save hook: the ID decides whether a switch is saved. The
    // second switch also restores the first order, and the player still lists the entry once, so
    // relinking adds no duplicate.
    pair->SetID(3);
    pair->Switch();
    EXPECT_EQ(pair->Player1(), first);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(first->Entries().Count(), 1);
}

TEST_F(EntryFixture, PartnerOrderRules) {
    TEvent* mixed = Event("XD", 2, 3);
    // Setting 1 puts the woman first, although she is entered as the second player; setting 2 puts
    // the man first. The entry already exists when the setting changes, so the rule is applied
    // again by calling ShowWomenFirst on it.
    T.SetShowWomenFirst(1);
    TEntry* x = Enter(mixed, Person("Man", "", 1), Person("Woman", "", 2));
    EXPECT_EQ(x->Player1()->Name(), "Woman");
    T.SetShowWomenFirst(2);
    x->ShowWomenFirst();
    EXPECT_EQ(x->Player1()->Name(), "Man");
    // Alphabetical by family name without diacritics, then first name; not in mixed doubles.
    TEvent* md = Event("MD", 2, 1);
    // Nothing here turns the alphabetical rule on, so these cases rely on it being the default.
    TEntry* d = Enter(md, Person(QString::fromUtf8("Ábel"), "", 1), Person("Bela", "", 1));
    EXPECT_EQ(d->Player1()->Name(), QString::fromUtf8("Ábel"));  // by code the accented letter would go last
    TEntry* e = Enter(md, Person("Nagy", "", 1), Person("Kis", "", 1));
    EXPECT_EQ(e->Player1()->Name(), "Kis");
    // "Kim" and "KIM" are level because case is ignored, so the first names decide: "Al" comes
    // before "Zed" and the second player moves to the front.
    TEntry* same = Enter(md, Person("Kim", "Zed", 1), Person("KIM", "Al", 1));
    EXPECT_EQ(same->Player1()->FirstName(), "Al");
}

TEST_F(EntryFixture, SetToStageTypeKeepsAnExistingStageOrReplacesTheOthers) {
    TEvent* e = Event("MS");
    TEntry* both = Enter(e, Person("A", "", 1));
    both->AddToStageType(1);
    both->AddToStageType(9998);
    // The entry is already in stage type 1, so nothing is replaced and its place in 9998 stays,
    // which gives two stage entries.
    both->SetToStageType(1);
    EXPECT_EQ(both->StageEntries().Count(), 2);
    TEntry* reserve = Enter(e, Person("B", "", 1));
    reserve->AddToStageType(9998);
    // This entry is only in 9998, so that stage entry gives way to a new one in type 1.
    TStageEntry* main = reserve->SetToStageType(1);
    ASSERT_EQ(reserve->StageEntries().Count(), 1);
    EXPECT_EQ(reserve->StageEntries().First(), main);
    EXPECT_TRUE(reserve->IsOnMainList());
    EXPECT_FALSE(reserve->IsOnReserveList());
    // The event has no stage of type 5. An unknown stage and a null stage both give nullptr
    // instead of a new stage entry.
    EXPECT_EQ(reserve->SetToStageType(5), nullptr);
    EXPECT_EQ(reserve->AddToStage(nullptr), nullptr);
    // Adding to a stage the entry is already in returns the existing stage entry, so callers can
    // repeat the call without making duplicates.
    EXPECT_EQ(reserve->AddToStageType(1), main);
    // The one reserve team is the first entry, which kept its 9998 place next to the main list;
    // the second has left it.
    EXPECT_EQ(e->NumReserveTeams(), 1);
}

// The rule for joining differs by text: an equal club name is written once, while equal member IDs
// are still written twice, as "7/7".
TEST_F(EntryFixture, PairTextsJoinDifferingValues) {
    TEvent* md = Event("MD", 2);
    T.SetShowPartnersAlpha(false);
    TClub* club = T.Clubs().Add();
    club->SetName("TC");
    TPlayer* a = Person("Smith", "John", 1);
    TPlayer* b = Person("Jones", "Bob", 1);
    a->SetClub(club);
    b->SetClub(club);
    a->SetMemberID("7");
    b->SetMemberID("7");
    TEntry* pair = Enter(md, a, b);
    EXPECT_EQ(pair->Club(), "TC");
    EXPECT_EQ(pair->MemberID(), "7/7");
    EXPECT_EQ(pair->Caption(false), "Smith, John+Jones, Bob");
    EXPECT_EQ(pair->FLCaption(), "John Smith+Bob Jones");
    // This caption swaps the partners, the second player coming first, but keeps the family name
    // ahead of the first name.
    EXPECT_EQ(pair->LFCaption21(), "Jones, Bob+Smith, John");
    b->SetState("NY");
    // Only the second partner has a state. The slash stays in front, so the empty first half still
    // shows whose state it is.
    EXPECT_EQ(pair->StateCode(), "/NY");
    TEntry* alone = Enter(md, Person("Solo", "", 1));
    // The flag fills the empty partner's place with a placeholder. Without it the place stays
    // blank but the plus sign remains, and since this caption starts with the second player the
    // result is "+Solo".
    alone->SetPartnerWanted(true);
    EXPECT_EQ(alone->Caption(false), "Solo+<Partner Wanted>");
    alone->SetPartnerWanted(false);
    EXPECT_EQ(alone->LFCaption21(), "+Solo");
}

TEST_F(EntryFixture, EntryLineEscapesAndOrdersItsAttributes) {
    TEvent* md = Event("MD", 2);
    // Needed for the expected line: by name "Berg" would come before "O"Neil", and every attribute
    // numbered 1 or 2 would change sides.
    T.SetShowPartnersAlpha(false);
    TCountry* country = T.Countries().Add();
    country->SetCode("NED");
    // The flag attribute carries this image index, while the country attribute carries the code.
    country->SetImageIndex(42);
    TClub* club = T.Clubs().Add();
    club->SetName("A&B <Club>");
    TPlayer* a = Person("O\"Neil", "Ann", 2);
    a->SetClub(club);
    a->SetCountry(country);
    TPlayer* b = Person("Berg", "Bo", 2);
    TEntry* pair = Enter(md, a, b);
    pair->SetID(9);
    // Seed and status belong to the stage entry, not to the entry itself, yet they appear in the
    // entry's line.
    TStageEntry* se = pair->SetToStageType(1);
    se->SetSeed1(2);
    se->SetStatus(1);
    QStringList xml;
    pair->DrawXML(xml);
    ASSERT_EQ(xml.size(), 1);
    // The whole line is compared as one string, so indentation and attribute order count. An empty
    // member ID is still written, but the second player, who has no club or country, gets no
    // CLUB2, COUNTRY2 or FLAG2. The short name cuts the first name to its initial, "Ann" to "A".
    EXPECT_EQ(xml[0], "    <ENTRY ID=\"9\" SEED=\"2\" STATUS=\"" + StageEntryStatusText(1) +
                          "\" NAME1=\"O&quot;Neil, Ann\" SHORTNAME1=\"O&quot;Neil, A\" MEMBERID1=\"\" "
                          "NAME2=\"Berg, Bo\" SHORTNAME2=\"Berg, B\" MEMBERID2=\"\" CLUB1=\"A&amp;B &lt;Club&gt;\" "
                          "COUNTRY1=\"NED\" FLAG1=\"42\" />");
}

TEST_F(EntryFixture, MoveAndCopyRefuseWhenThePlayersAreThere) {
    TEvent* from = Event("From");
    TEvent* to = Event("To");
    TPlayer* a = Person("Smith", "Ann", 2);
    TEntry* entry = Enter(from, a);
    // Moving to the event the entry is already in is refused like any other event where the player
    // is present, since the player is found there.
    entry->MoveTo(from);
    ASSERT_EQ(Sink.Messages.size(), 1);
    EXPECT_EQ(Sink.Messages[0], "Smith, Ann has already entered event From. This entry cannot be moved.");
    TMatch* m = T.Matches().Add();
    // A match that refers to the entry ties it to its event. The move is refused until that link
    // is cleared below.
    m->SetEntry(entry);
    entry->MoveTo(to);
    EXPECT_EQ(Sink.Messages[1], "Smith, Ann still has matches in event From. The entry cannot be moved.");
    m->SetEntry(nullptr);
    // The entry is put in 9998 of the old event to show that this place isn't carried along: after
    // the move it has a single stage entry, on the main list of the new event.
    entry->AddToStageType(9998);
    entry->MoveTo(to);
    EXPECT_EQ(entry->Event(), to);
    EXPECT_TRUE(entry->IsOnMainList());
    EXPECT_EQ(entry->StageEntries().Count(), 1);
    entry->CopyTo(from);
    ASSERT_EQ(from->Entries().Count(), 1);
    EXPECT_EQ(from->Entries().First()->Player1(), a);
    EXPECT_TRUE(from->Entries().First()->IsOnMainList());
    // The first copy put the player in this event, so the second is refused. Three messages in
    // total also prove that the successful move and copy reported nothing.
    entry->CopyTo(from);
    EXPECT_EQ(Sink.Messages.size(), 3);
}

TEST_F(EntryFixture, PartnersOfADoublesEntry) {
    TEvent* md = Event("MD", 2);
    T.SetShowPartnersAlpha(false);
    TPlayer* a = Person("A", "", 1);
    TPlayer* b = Person("B", "", 1);
    TPlayer* c = Person("C", "", 1);
    TPlayer* x = Person("X", "", 1);
    TEntry* pair = Enter(md, a, b);
    Enter(md, c);
    // An entry without a partner, but in stage type 9999. That keeps it out of both the partner
    // list and the count of incomplete teams.
    Enter(md, x)->AddToStageType(9999);
    TPlayerList list;
    // The list holds the current partner B first and then C, who is alone in the same event. A is
    // not offered as a partner to himself.
    pair->GetPartners(a, list);
    EXPECT_EQ(list.Items(), std::vector<TPlayer*>({b, c}));
    EXPECT_EQ(md->NumIncompleteTeams(), 1);
    EXPECT_EQ(md->NumCompleteTeams(), 1);
}

TEST_F(EntryFixture, DisplayOrdersByNameAndClubIgnoreDiacritics) {
    TEvent* second = Event("Second");
    // The sort orders run against the order of creation, so the event order in the results can
    // only come from SortOrder.
    second->SetSortOrder(2);
    TEvent* first = Event("First");
    first->SetSortOrder(1);
    TClub* zed = T.Clubs().Add();
    zed->SetName("Zed");
    TClub* alpha = T.Clubs().Add();
    alpha->SetName("alpha");
    TPlayer* muller = Person(QString::fromUtf8("Müller"), "", 1);
    TPlayer* mullerPlain = Person("Muller", "", 1);
    TPlayer* adams = Person("Adams", "", 1);
    TPlayer* nagy = Person("Nagy", "", 1);
    // The IDs run against the order in which the two entries are added to the list, so the tie on
    // the name is visibly settled by ID: 3 before 9.
    muller->SetID(9);
    mullerPlain->SetID(3);
    muller->SetClub(alpha);
    nagy->SetClub(alpha);
    adams->SetClub(zed);
    TEntryList list;
    list.Add(Enter(second, adams));
    list.Add(Enter(first, nagy));
    list.Add(Enter(first, muller));
    list.Add(Enter(first, mullerPlain));
    auto names = [&] {
        QStringList out;
        for (TEntry* e : list)
            out << e->Player1()->Name();
        return out;
    };
    // Müller and Muller are level on the name: the player ID decides.
    list.SortName();
    // The event comes before the name: Adams is last because his event has sort order 2, although
    // his name would come first.
    EXPECT_EQ(names(), QStringList({"Muller", QString::fromUtf8("Müller"), "Nagy", "Adams"}));
    list.SortClub();
    // Within the first event Muller has no club and so comes before the two players of "alpha",
    // who then follow by name. Adams stays last through his event, not through his club "Zed".
    EXPECT_EQ(names(), QStringList({"Muller", QString::fromUtf8("Müller"), "Nagy", "Adams"}));
    // With sort order 0 the second event now comes before the first with 1, which moves Adams to
    // the front and leaves the rest as it was.
    second->SetSortOrder(0);
    list.SortClub();
    EXPECT_EQ(names(), QStringList({"Adams", "Muller", QString::fromUtf8("Müller"), "Nagy"}));
}

TEST(StageEntries, SeedAndStatusTexts) {
    TTournament t;
    TStageEntry* se = t.StageEntries().Add();
    // A second seed alone gives no text; it shows only behind a first seed, as in "3/5".
    se->SetSeed2(5);
    EXPECT_EQ(se->Seed(), "");
    se->SetSeed1(3);
    EXPECT_EQ(se->Seed(), "3/5");
    se->SetStatus(3);
    EXPECT_EQ(se->StatusName(), "Q");
    // The two status texts differ in coverage: status 4 has an empty name but still has the string
    // "DA".
    se->SetStatus(4);
    EXPECT_EQ(se->StatusName(), "");
    EXPECT_EQ(se->StatusString(), "DA");
}

TEST(StageEntries, DeleteOfAPendingStageEntry) {
    TTournament t;
    TStageEntry* stored = t.StageEntries().Add();
    stored->SetID(6);
    // Keeps ID 0, so deleting it must only take it out of the save queue.
    TStageEntry* fresh = t.StageEntries().Add();
    t.Transaction().BeginTransaction();
    stored->Save();
    fresh->Save();
    stored->Delete();
    fresh->Delete();
    EXPECT_TRUE(t.Transaction().StageEntryListSave.IsEmpty());
    // A stage entry never stored (ID 0) has no row to delete.
    EXPECT_EQ(t.Transaction().StageEntryListDelete.Items(), std::vector<int>({6}));
    t.Transaction().StageEntryListDelete.Clear();
    t.Transaction().Commit();
}

// --- Clubs

// The name index follows renames, reordering and freeing: the first hit in collection order.
TEST(Clubs, NameIndexKeepsTheFirstHitInCollectionOrder) {
    TTournament t;
    TClub* a = t.Clubs().Add();
    TClub* b = t.Clubs().Add();
    a->SetName("Oost");
    b->SetName("OOST");
    // Both clubs match because case is ignored, and the one earlier in the collection wins. Spaces
    // in the search text are not trimmed, so " oost" finds nothing.
    EXPECT_EQ(t.Clubs().FindName("oost"), a);
    EXPECT_EQ(t.Clubs().FindName(" oost"), nullptr);
    // No name changes here, only positions, and the answer must still change from a to b.
    t.Clubs().Exchange(0, 1);
    EXPECT_EQ(t.Clubs().FindName("oost"), b);
    // The rename has to do two things: release "oost", so that a is found again, and make the club
    // findable under its new name.
    b->SetName("West");
    EXPECT_EQ(t.Clubs().FindName("oost"), a);
    EXPECT_EQ(t.Clubs().FindName("WEST"), b);
    // Once the club leaves the collection the index must drop it too, or a search would return a
    // record that is no longer there.
    t.Clubs().Remove(a);
    EXPECT_EQ(t.Clubs().FindName("oost"), nullptr);
    EXPECT_EQ(t.Clubs().FindName(""), nullptr);
}

TEST(Clubs, LookupsNamesAndOrder) {
    TTournament t;
    TClub* b = t.Clubs().Add();
    b->SetName("beta");
    b->ClubID = "C2";
    TClub* a = t.Clubs().Add();
    a->SetName("Alpha");
    a->SetAbbreviation("ALP");
    // The abbreviation is preferred for display; a club without one falls back to its full name.
    EXPECT_EQ(b->DisplayName(), "beta");
    EXPECT_EQ(a->DisplayName(), "ALP");
    EXPECT_EQ(t.Clubs().FindName("ALPHA"), a);
    EXPECT_EQ(t.Clubs().FindClubID("c2"), b);
    // Club b has no abbreviation, but a blank search text must not match it.
    EXPECT_EQ(t.Clubs().FindAbbreviation(" "), nullptr);
    TDistrict* north = t.Districts().Add();
    north->SetName("North");
    north->SetCode("N1");
    EXPECT_EQ(t.Districts().FindName("north"), north);
    EXPECT_EQ(t.Districts().FindDistrictCode("n1"), north);
    EXPECT_EQ(t.Districts().FindDistrictCode(" N1"), nullptr);  // the text is compared untrimmed
    EXPECT_EQ(t.Districts().FindName("  "), nullptr);
    TClubList list;
    list.Add(b);
    list.Add(a);
    list.Sort();
    EXPECT_EQ(list.First(), a);
    // The valid slots run from 1 to 7. Both 0 and 8 raise ERangeError, for reading and writing
    // alike, and 7 is the last that works.
    EXPECT_THROW(a->NumCourts(0), ERangeError);
    EXPECT_THROW(a->SetNumCourts(8, 1), ERangeError);
    a->SetNumCourts(7, 3);
    EXPECT_EQ(a->NumCourts(7), 3);
}

TEST(Clubs, CoachCardsNeverDivideByZero) {
    TTournament t;
    TClub* c = t.Clubs().Add();
    TTournamentDay* day = t.TournamentDays().Add();
    // A quota of zero and a negative quota both mean no cards.
    for (int perCoach : {0, -1}) {
        t.Settings.PlayersPerCoach = perCoach;
        EXPECT_EQ(c->CoachCards(day), 0);
    }
}

TEST(Clubs, DeleteUnlinksDistrictPaymentsAndMembers) {
    TTournament t;
    TDistrict* district = t.Districts().Add();
    TClub* c = t.Clubs().Add();
    c->SetDistrict(district);
    TPlayer* p = t.Players().Add();
    p->SetClub(c);
    TPayment* pay = t.Payments().Add();
    // The payment is tied to the club through the club's own list. Deleting the club removes the
    // payment from the tournament, whereas the player remains and only loses his club.
    c->Payments().Add(pay);
    int deleted = 0;
    t.FOnDeleteClub = [&](TClub*) { ++deleted; };
    c->Delete();
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(district->Clubs().IsEmpty());
    EXPECT_EQ(t.Payments().Count(), 0);
    EXPECT_EQ(p->Club(), nullptr);
}

TEST(Clubs, HomeAwayCountersPerDayAndTime) {
    TTournament t;
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2024, 5, 1));
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2024, 5, 2));
    TClub* c = t.Clubs().Add();
    // A date-time counts in days, so 10.0 / 24 added to a date is ten o'clock.
    const TDateTime ten(TDateTime::FromDate(2024, 5, 2).Value + 10.0 / 24);
    // Each day gets a counter, but the times go only to the day they fall on: none to 1 May, both
    // to 2 May.
    c->DayHomeAwayCounters().Init(t.TournamentDays(), {ten, TDateTime(ten.Value + 1.0 / 24)});
    ASSERT_EQ(c->DayHomeAwayCounters().Count(), 2);
    EXPECT_TRUE(c->DayHomeAwayCounters().Get(0)->TimeHomeAwayCounters.empty());
    EXPECT_EQ(c->DayHomeAwayCounters().Get(1)->TimeHomeAwayCounters.size(), 2u);
}

// A round robin of three team lines in which the club's team plays a home and an away match on the
// second day and a third match that nobody has scheduled.
TEST(Clubs, CountHomeAwayAddsTheTeamsScheduledMatches) {
    TTournament t;
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2024, 5, 1));
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2024, 5, 2));
    TClub* club = t.Clubs().Add();
    TDraw* draw = t.Draws().Add();
    draw->SetDrawType(2);
    draw->SetDrawSize(3);
    TPlayer* teams[3];
    TMatch* lines[3];
    for (int i = 0; i < 3; ++i) {
        teams[i] = t.Players().Add();
        teams[i]->SetPlayerType(2);
        TEntry* e = t.Entries().Add();
        e->SetPlayer1(teams[i]);
        lines[i] = t.Matches().Add();
        lines[i]->SetDraw(draw);
        lines[i]->SetPlanning((i + 1) * 1000);
        lines[i]->SetEntry(e);
    }
    teams[1]->SetClub(club);
    auto cell = [&t, draw](TMatch* a, TMatch* b, int planning) {
        TMatch* m = t.Matches().Add();
        m->SetDraw(draw);
        m->SetPlanning(planning);
        // The two lines are the sides of the match. Through them the count finds which team plays
        // on which side.
        m->SetSource1(a);
        m->SetSource2(b);
        return m;
    };
    const TDateTime ten(TDateTime::FromDate(2024, 5, 2).Value + 10.0 / 24);
    const TDateTime noon(TDateTime::FromDate(2024, 5, 2).Value + 12.0 / 24);
    TMatch* vsFirst = cell(lines[0], lines[1], 1002);  // our team on side 2
    vsFirst->SetPlayTime(ten);
    TMatch* vsThird = cell(lines[1], lines[2], 2003);  // our team on side 1
    vsThird->SetPlayTime(noon);
    vsThird->SetWinner(1);  // finished matches count too
    cell(lines[0], lines[2], 1003)->SetPlayTime(ten);  // not our team's
    // The time slots are ten and eleven o'clock. The noon match has no slot, so it counts for the
    // day alone.
    club->DayHomeAwayCounters().Init(t.TournamentDays(), {ten, TDateTime(ten.Value + 1.0 / 24)});

    // Side 1 plays at home: the noon match gives Home 1 and the ten o'clock match Away 1.
    club->CountHomeAway();
    TDayHomeAwayCounter* day2 = club->DayHomeAwayCounters().Get(1);
    EXPECT_EQ(day2->Home, 1);
    EXPECT_EQ(day2->Away, 1);
    EXPECT_EQ(day2->TimeHomeAwayCounters[0]->Away, 1);  // ten o'clock
    EXPECT_EQ(day2->TimeHomeAwayCounters[0]->Home, 0);
    EXPECT_EQ(day2->TimeHomeAwayCounters[1]->Home + day2->TimeHomeAwayCounters[1]->Away, 0);  // noon has none
    EXPECT_EQ(club->DayHomeAwayCounters().Get(0)->Home + club->DayHomeAwayCounters().Get(0)->Away, 0);

    vsFirst->SetReverseHomeAway(true);  // side 2 now plays at home; the counters keep adding up
    // Counting again doesn't reset: Home goes from 1 to 3, because both matches are now at home,
    // and Away keeps its 1 from the first pass. Call Init first when fresh totals are wanted.
    club->CountHomeAway();
    EXPECT_EQ(day2->Home, 3);
    EXPECT_EQ(day2->Away, 1);
    EXPECT_EQ(day2->TimeHomeAwayCounters[0]->Home, 1);
}

TEST(PlayerEntries, ActiveEventsAreTheEntriesStillToPlay) {
    TTournament t;
    TPlayer* p = t.Players().Add();
    TDraw* draw = t.Draws().Add();
    draw->SetDrawType(1);
    TMatch* final = t.Matches().Add();
    final->SetDraw(draw);
    final->SetPlanning(1001);
    // Two lines feed the final 1001: p stands on 2001 and an opponent on 2002. The link is made in
    // both directions, by WinnerTo on the line and by the source on the final.
    for (int line : {2001, 2002}) {
        TEntry* e = t.Entries().Add();
        e->SetPlayer1(line == 2001 ? p : t.Players().Add());
        TMatch* m = t.Matches().Add();
        m->SetDraw(draw);
        m->SetPlanning(line);
        m->SetEntry(e);
        m->SetWinnerTo(final);
        (line == 2001 ? final->SetSource1(m) : final->SetSource2(m));
    }
    t.Entries().Add()->SetPlayer1(p);  // not in a draw
    // Only the entry in the draw counts, because its final is undecided; the loose entry adds
    // nothing.
    EXPECT_EQ(p->ActiveEvents(), 1);
    // Side 2 is the opponent's line, so p has lost and has nothing left to play.
    final->SetWinner(2);
    EXPECT_EQ(p->ActiveEvents(), 0);
}

// --- Entry forms, online entries and levels

TEST(EntryForms, FeesCountsAndMoves) {
    TTournament t;
    TEntryFormItem* shirts = t.EntryFormItems().Add();
    shirts->Fee = TMoney::FromDouble(12.5);
    TEntryFormItem* dinner = t.EntryFormItems().Add();
    dinner->FieldType = 3;
    dinner->Fee = TMoney::FromInt(5);
    TEntryFormItem* remark = t.EntryFormItems().Add();
    remark->FieldType = 2;
    remark->DisplayOrder = 2;
    TPlayer* p = t.Players().Add();
    auto answer = [&](TEntryFormItem* item, int quantity, const QString& text = QString()) {
        TPlayerEntryFormItem* a = t.PlayerEntryFormItems().Add();
        a->SetPlayer(p);
        a->SetEntryFormItem(item);
        a->Quantity = quantity;
        a->Text = text;
    };
    answer(shirts, 3);
    answer(dinner, 1);
    answer(dinner, 0);
    answer(remark, 0, "  ");
    answer(remark, 0, "vegan");
    // Fee times quantity: 3 x 12.5 = 37.5 for the shirts plus 1 x 5 for the dinner makes 42.5.
    EXPECT_EQ(p->PlayerEntryFormItems().TotalFee(), TMoney::FromDouble(42.5));
    EXPECT_EQ(shirts->TotalCount(), 3);
    EXPECT_EQ(dinner->TotalCount(), 1);
    // For this text item the answers are counted, not the quantities: "vegan" counts although its
    // quantity is 0, and the answer with only spaces doesn't.
    EXPECT_EQ(remark->TotalCount(), 1);

    std::vector<TEntryFormItem*> saved;
    t.FOnSaveEntryFormItem = [&](TEntryFormItem* i) { saved.push_back(i); };
    // The move swaps the two items and then numbers them by position, saving only those whose
    // number changes. Shirts goes from 0 to 1; the remark already has 2.
    t.EntryFormItems().MoveUp(dinner);
    EXPECT_EQ(t.EntryFormItems()[0], dinner);
    EXPECT_EQ(saved, std::vector<TEntryFormItem*>({shirts}));  // dinner's order 0 already matched
    EXPECT_EQ(shirts->DisplayOrder, 1);
    // The item takes its two answers along, from the tournament and from the player: 5 - 2 = 3.
    dinner->Delete();
    EXPECT_EQ(t.PlayerEntryFormItems().Count(), 3);
    EXPECT_EQ(p->PlayerEntryFormItems().Count(), 3);
}

TEST(PlayerLevels, CatalogueAndLevelEntries) {
    TTournament t;
    TPlayerLevel* a = t.PlayerLevels().Add();
    EXPECT_EQ(a->ID(), 1);
    // A level type below 1 is raised to 1.
    a->SetLevelType(0);
    EXPECT_EQ(a->LevelType(), 1);
    a->Name = "";
    // The level has an empty name, yet a blank search text doesn't find it.
    EXPECT_EQ(t.PlayerLevels().FindName(1, "  "), nullptr);
    TPlayerLevel* b = t.PlayerLevels().AddLevel(20, 2, "Gold");
    EXPECT_EQ(t.PlayerLevels().FindName(2, "GOLD"), b);
    EXPECT_EQ(t.PlayerLevels().ItemByLevelTypeID(2, 20), b);
    // Type and ID must both match: ID 20 exists, but under type 2.
    EXPECT_EQ(t.PlayerLevels().ItemByLevelTypeID(1, 20), nullptr);

    TPlayer* p = t.Players().Add();
    p->PlayerLevelEntries().SetPlayerLevel(p, 2, b);
    // Repeating the call reuses the player's entry for this level type, so there is still one.
    p->PlayerLevelEntries().SetPlayerLevel(p, 2, b);
    ASSERT_EQ(t.PlayerLevelEntries().Count(), 1);
    TPlayerLevelEntry* le = p->PlayerLevelEntries().FindPlayerLevelType(2);
    ASSERT_NE(le, nullptr);
    EXPECT_TRUE(le->IsEmpty());
    le->Level2 = b;
    TEvent* e = t.Events().Add();
    e->MaxLevel = b;
    // Deleting a level clears the references held by level entries and events, which would
    // otherwise point to a deleted record.
    b->Delete();
    EXPECT_EQ(le->Level2, nullptr);
    EXPECT_EQ(e->MaxLevel, nullptr);
}

TEST(OnlineEntries, WritersKeepBothListsAndFindEvent) {
    TTournament t;
    TEvent* e = t.Events().Add();
    TPlayer* p = t.Players().Add();
    TOnlineEntry* o = t.OnlineEntries().Add();
    o->SetEvent(e);
    o->SetPlayer(p);
    EXPECT_EQ(p->OnlineEntries().FindEvent(e), o);
    EXPECT_EQ(p->OnlineEntries().FindEvent(nullptr), nullptr);
    // The online entry is listed by both its event and its player, so the deletion has to unlink
    // it on both sides.
    o->Delete();
    EXPECT_TRUE(e->OnlineEntries().IsEmpty());
    EXPECT_TRUE(p->OnlineEntries().IsEmpty());
}

// --- Withdrawals, tournament information

TEST(Withdrawals, DefaultsColumnsAndLookup) {
    TTournament t;
    TWithdrawal* w = t.Withdrawals().Add();
    // A new withdrawal starts as type 1 with follow-up on and a date already filled in. Its name
    // column must cope with having no player yet.
    EXPECT_EQ(w->WithdrawalType, 1);
    EXPECT_TRUE(w->FollowUp);
    EXPECT_FALSE(w->Date().IsZero());
    EXPECT_EQ(w->GetStringValue(2), "");
    TPlayer* p = t.Players().Add();
    p->SetName("Smith");
    p->SetMemberID("12");
    TEvent* e = t.Events().Add();
    w->SetPlayer(p);
    w->SetEvent(e);
    w->MedicalCertificate = true;
    w->WithdrawalType = 2;
    EXPECT_EQ(w->GetStringValue(2), "Smith");
    EXPECT_EQ(w->GetStringValue(3), "12");
    // Columns 8 and 9 show the same type 2, first in full and then abbreviated.
    EXPECT_EQ(w->GetStringValue(8), "Retirement");
    EXPECT_EQ(w->GetStringValue(9), "Ret.");
    EXPECT_EQ(w->GetStringValue(10), "Yes");
    EXPECT_EQ(t.Withdrawals().ItemByPlayerEvent(p, e), w);
    // The event is part of the key; the player alone isn't enough.
    EXPECT_EQ(t.Withdrawals().ItemByPlayerEvent(p, nullptr), nullptr);
}

TEST(TournamentInformation, PrizeTablesRoundsAndTexts) {
    TTournament t;
    TTournamentInformation* women = t.TournamentInformations().Add();
    women->Gender = 2;
    women->Hospitality = true;
    // Setting the amount also fills the money per round. The gender is set beforehand, and
    // hospitality only adds "+H" to the text.
    women->SetPrizeMoney(25000);
    EXPECT_EQ(women->PrizeMoneyAsString(), "25000+H");
    // Pairs of round code and expected amount. Codes without an amount, 0 and 106 among them, must
    // give 0.
    const std::pair<int, double> rounds[] = {{1, 3935}, {7, 0}, {2, 2107}, {101, 1437}, {105, 131},
                                             {1001, 126}, {1003, 0}, {8, 0}, {0, 0}, {106, 0}};
    for (auto [round, money] : rounds)
        EXPECT_EQ(women->RoundMoney(round), money) << round;
    TEvent* ws = t.Events().Add();
    ws->SetGender(2);
    ws->MainDrawSize = 48;
    ws->QualDrawSize = 32;
    // The amount is unchanged but set again, now that a women's event with draw sizes 48 and 32
    // exists. Round 7 goes from 0 to 107 and round 1001 from 126 to 96.5.
    women->SetPrizeMoney(25000);
    EXPECT_EQ(women->RoundMoney(7), 107);
    EXPECT_EQ(women->RoundMoney(1001), 96.5);
}

TEST(TournamentInformation, InitKeepsTheGeneralRecordAndAddsTheGenderRecords) {
    TTournament t;
    TTournamentInformation* general = t.TournamentInformations().Add();
    // A record of type 1 is already there, so Init adopts it and adds just the men's and women's
    // records, three in all.
    general->SetTournamentInformationType(1);
    t.TournamentInformations().Init();
    EXPECT_EQ(t.TournamentInformation, general);
    ASSERT_NE(t.MensInformation, nullptr);
    EXPECT_EQ(t.MensInformation->Circuit, "QAV Open Circuit");
    EXPECT_EQ(t.MensInformation->Gender, 1);
    EXPECT_EQ(t.WomensInformation->Gender, 2);
    EXPECT_EQ(t.TournamentInformations().Count(), 3);
    // Without a record of type 5 the organization is -1; with 7 and then 9 added it is 9.
    EXPECT_EQ(t.TournamentInformations().TournamentOrganization(), -1);
    for (int org : {7, 9}) {
        TTournamentInformation* r = t.TournamentInformations().Add();
        r->SetTournamentInformationType(5);
        r->Organization = org;
    }
    EXPECT_EQ(t.TournamentInformations().TournamentOrganization(), 9);
    TEvent* e = t.Events().Add();
    e->SetTournamentInformation(t.MensInformation);
    // Both the event's link and the tournament's own shortcut pointer must be cleared.
    t.MensInformation->Delete();
    EXPECT_EQ(e->TournamentInformation(), nullptr);
    EXPECT_EQ(t.MensInformation, nullptr);
}

}  // namespace
