// Players and teams: look-ups, name texts, ages, the club link, saving, the delete cascade, the
// photograph and the small queries; team rosters with their orders.
#include "model/core/tournament.h"
#include "test_support/file_bytes.h"
#include "test_support/names_of.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvane;

namespace {

TPlayer* Person(TTournament& t, const QString& name, const QString& first = QString(), int gender = 1) {
    TPlayer* p = t.Players().Add();
    p->SetName(name);
    p->SetFirstName(first);
    p->SetGender(gender);
    return p;
}

// --- Look-ups

TEST(PlayerLookups, MemberAndForeignIdsCompareUntrimmedIgnoringAsciiCase) {
    TTournament t;
    TPlayer* a = Person(t, "A");
    a->SetMemberID("ABC");
    a->ForeignID = "x-1";
    TPlayer* b = Person(t, "B");
    b->SetMemberID("abc");  // a later duplicate: the first in collection order wins
    EXPECT_EQ(t.Players().ItemByMemberID("abc"), a);
    EXPECT_EQ(t.Players().ItemByMemberID(" ABC"), nullptr);
    EXPECT_EQ(t.Players().ItemByMemberID("   "), nullptr);
    EXPECT_EQ(t.Players().ItemByForeignID("X-1"), a);
    EXPECT_EQ(t.Players().ItemByForeignID(""), nullptr);
    // Only A-Z fold: an accented capital is another letter.
    a->SetMemberID(QString::fromUtf8("É1"));
    EXPECT_EQ(t.Players().ItemByMemberID(QString::fromUtf8("é1")), nullptr);
}

// The name index follows renames, reordering and freeing; an event narrows the hits to its entrants.
TEST(PlayerLookups, NameIndexKeepsTheFirstHitInCollectionOrder) {
    TTournament t;
    TPlayer* a = Person(t, "Berg");
    TPlayer* b = Person(t, "BERG");
    TPlayer* c = Person(t, "Cox");
    for (TPlayer* p : {a, b, c})
        p->SetFirstName("Ann");
    EXPECT_EQ(t.Players().ItemByName("berg", "ANN"), a);
    EXPECT_EQ(t.Players().ItemByName("berg", "Bo"), nullptr);
    EXPECT_EQ(t.Players().ItemByName(" ", "Ann"), nullptr);
    TEvent* e = t.Events().Add();
    TEntry* entry = t.Entries().Add();
    entry->SetEvent(e);
    entry->SetPlayer1(b);
    EXPECT_EQ(t.Players().ItemByNameEvent("Berg", "Ann", e), b);
    t.Players().Exchange(0, 1);
    EXPECT_EQ(t.Players().ItemByName("Berg", "Ann"), b);
    b->SetName("Dahl");
    EXPECT_EQ(t.Players().ItemByName("Berg", "Ann"), a);
    EXPECT_EQ(t.Players().ItemByName("dahl", "ann"), b);
    EXPECT_EQ(t.Players().ItemByNameEvent("Berg", "Ann", e), nullptr);
    t.Players().Remove(a);
    EXPECT_EQ(t.Players().ItemByName("Berg", "Ann"), nullptr);
    c->SetMiddleName("van");
    EXPECT_EQ(t.Players().ItemByName("Cox", "Ann"), nullptr);
    EXPECT_EQ(t.Players().ItemByName("Cox", "Ann", "VAN"), c);
    t.Clear();
}

// The member-number index follows every change: a new number, a reordered collection, a freed player.
TEST(PlayerLookups, MemberIndexKeepsTheFirstHitInCollectionOrder) {
    TTournament t;
    TPlayer* a = Person(t, "A");
    TPlayer* b = Person(t, "B");
    TPlayer* c = Person(t, "C");
    a->SetMemberID("m1");
    b->SetMemberID("M1");
    c->SetMemberID(" m2 ");  // stored trimmed
    EXPECT_EQ(t.Players().ItemByMemberID("M1"), a);
    EXPECT_EQ(t.Players().ItemByMemberID("m2"), c);
    t.Players().Exchange(0, 1);
    EXPECT_EQ(t.Players().ItemByMemberID("m1"), b);
    b->SetMemberID("m3");
    EXPECT_EQ(t.Players().ItemByMemberID("m1"), a);
    EXPECT_EQ(t.Players().ItemByMemberID("m3"), b);
    t.Players().Remove(a);
    EXPECT_EQ(t.Players().ItemByMemberID("m1"), nullptr);
    c->SetMemberID("");
    EXPECT_EQ(t.Players().ItemByMemberID("m2"), nullptr);
    t.Clear();
    EXPECT_EQ(t.Players().ItemByMemberID("m3"), nullptr);
    EXPECT_EQ(Person(t, "D")->MemberID(), QString());
}

TEST(PlayerLookups, ItemByIdFindsOutOfOrderIdsAndNothingForZero) {
    TTournament t;
    TPlayer* a = Person(t, "A");
    TPlayer* b = Person(t, "B");
    TPlayer* c = Person(t, "C");
    a->SetID(30);
    b->SetID(10);
    c->SetID(0);
    EXPECT_EQ(t.Players().ItemByID(10), b);
    EXPECT_EQ(t.Players().ItemByID(30), a);
    EXPECT_EQ(t.Players().ItemByID(0), nullptr);
}

TEST(PlayerLookups, NameAndEventLookups) {
    TTournament t;
    TEvent* singles = t.Events().Add();
    TPlayer* first = Person(t, "Smith", "John");
    TPlayer* second = Person(t, "Smith", "John");
    TEntry* e = t.Entries().Add();
    e->SetEvent(singles);
    e->SetPlayer1(second);
    EXPECT_EQ(t.Players().ItemByName("SMITH", "john"), first);
    EXPECT_EQ(t.Players().ItemByName("  ", "john"), nullptr);
    EXPECT_EQ(t.Players().ItemByNameEvent("smith", "JOHN", singles), second);
    first->OnlineEntrantID = 7;
    EXPECT_EQ(t.Players().ItemByOnlineEntrantID(7), first);
    EXPECT_EQ(t.Players().ItemByOnlineEntrantID(0), nullptr);
}

// --- Names

struct NameCase {
    const char* Last;
    const char* First;
    const char* Middle;
    bool Asian;
    int Format;
    const char* LF;
    const char* FL;
    const char* Initial;
    const char* Initials;
    const char* Formatted;
};

class PlayerNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerNames, TextsFollowTheNameOrderAndFormat) {
    const NameCase& c = GetParam();
    TTournament t;
    t.Settings.PlayerNameFormat = c.Format;
    TPlayer* p = Person(t, c.Last, c.First);
    p->SetMiddleName(c.Middle);
    p->SetHasAsianName(c.Asian);
    EXPECT_EQ(p->LFName(), QString::fromUtf8(c.LF));
    EXPECT_EQ(p->FLName(), QString::fromUtf8(c.FL));
    EXPECT_EQ(p->InitialName(), QString::fromUtf8(c.Initial));
    EXPECT_EQ(p->Initials(), QString::fromUtf8(c.Initials));
    EXPECT_EQ(p->FormatName(), QString::fromUtf8(c.Formatted));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayerNames,
    ::testing::Values(NameCase{"Smith", "John", "Peter", false, 0, "Smith, John Peter", "John Peter Smith", "Smith, J Peter", "JPS",
                               "Smith, John Peter"},
                      NameCase{"Smith", "John", "Peter", false, 1, "Smith, John Peter", "John Peter Smith", "J. Peter Smith", "JPS",
                               "John Peter Smith"},
                      NameCase{"Smith", "", "", false, 1, "Smith", "Smith", "Smith", "S", "Smith"},
                      NameCase{"Smith", "", "", false, 0, "Smith", "Smith", "Smith", "S", "Smith"},
                      NameCase{"Wang", "Li", "", true, 0, "Wang Li", "Wang Li", "Wang L. ", "WL", "Wang Li"},
                      NameCase{"Smith", "John", "", false, 7, "Smith, John", "John Smith", "", "JS", ""}));

TEST(PlayerNames, WritersTrimAndApplyTheFirstNameFormat) {
    TTournament t;
    TPlayer* p = Person(t, "  van Berg\t");
    EXPECT_EQ(p->Name(), "van Berg");
    t.Settings.FirstNameFormat = 1;
    p->SetFirstName(" anne-MARIE ");
    EXPECT_EQ(p->FirstName(), "Anne-Marie");
    t.Settings.FirstNameFormat = 2;
    p->SetFirstName("anne");
    EXPECT_EQ(p->FirstName(), "ANNE");
    t.Settings.FirstNameFormat = 0;
    p->SetFirstName(" aNNe ");
    EXPECT_EQ(p->FirstName(), "aNNe");
    p->SetMemberID(" 123 ");
    EXPECT_EQ(p->MemberID(), "123");
}

TEST(PlayerNames, NewPersonOfOrganisation69HasAnAsianName) {
    TTournament t;
    EXPECT_FALSE(t.Players().Add()->HasAsianName());
    t.Settings.Organization = 69;
    EXPECT_TRUE(t.Players().Add()->HasAsianName());
}

// --- Ages

TEST(PlayerAges, CalendarAgeCountsFromTheBirthday) {
    TTournament t;
    TPlayer* p = Person(t, "A");
    p->SetDateOfBirth(TDateTime::FromDate(2000, 3, 15));
    EXPECT_EQ(p->AgeAtDate(TDateTime::FromDate(2018, 3, 14)), 17);
    EXPECT_EQ(p->AgeAtDate(TDateTime::FromDate(2018, 3, 15)), 18);
    EXPECT_EQ(p->AgeAtDate(TDateTime::FromDate(1999, 3, 15)), -1);
}

TEST(PlayerAges, FutureYearIsTakenAsTheCenturyBeforeAndTheTimeIsDropped) {
    TTournament t;
    TPlayer* p = Person(t, "A");
    const int next = QDate::currentDate().year() + 1;
    p->SetDateOfBirth(TDateTime::FromDate(next, 5, 1));
    EXPECT_EQ(p->DateOfBirth(), TDateTime::FromDate(next - 100, 5, 1));
    const int now = QDate::currentDate().year();
    p->SetDateOfBirth(TDateTime(TDateTime::FromDate(now, 1, 1).Value + 0.5));
    EXPECT_EQ(p->DateOfBirth(), TDateTime::FromDate(now, 1, 1));
}

TEST(PlayerAges, AgeOfUnknownBirthIsZeroAndSeasonAgeUsesTheLastDay) {
    TTournament t;
    TPlayer* p = Person(t, "A");
    EXPECT_EQ(p->Age(), 0);
    EXPECT_EQ(p->QAVAge(), 0);
    p->SetDateOfBirth(TDateTime::FromDate(2000, 12, 31));
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2010, 6, 1));
    t.TournamentDays().Add()->SetDate(TDateTime::FromDate(2012, 1, 2));
    EXPECT_EQ(p->SeasonAge(), 12);
    // QAV age: whole 365.25-day years to the first day for a player of no gender.
    p->SetGender(0);
    EXPECT_EQ(p->QAVAge(), 9);
}

// --- Club link and saving

TEST(PlayerClub, WriterMovesPersonsAndTeamsBetweenTheRightLists) {
    TTournament t;
    TClub* a = t.Clubs().Add();
    TClub* b = t.Clubs().Add();
    TPlayer* p = Person(t, "P");
    TPlayer* team = t.Teams().Add();
    team->SetPlayerType(2);
    p->SetClub(a);
    team->SetClub(a);
    EXPECT_EQ(a->Players().Count(), 1);
    EXPECT_EQ(a->Teams().Count(), 1);
    p->SetClub(b);
    team->SetClub(nullptr);
    EXPECT_TRUE(a->Players().IsEmpty());
    EXPECT_TRUE(a->Teams().IsEmpty());
    EXPECT_TRUE(b->Players().Contains(p));
    EXPECT_TRUE(a->CanDelete());
}

TEST(PlayerSave, PersonsAndTeamsAreListedOnceAndOtherTypesNotAtAll) {
    TTournament t;
    int saved = 0;
    t.FOnSavePlayer = [&](TPlayer*) { ++saved; };
    TPlayer* p = Person(t, "P");
    p->Save();
    p->Save();
    EXPECT_EQ(saved, 2);
    EXPECT_EQ(t.PlayersList.Count(), 1);
    t.Transaction().BeginTransaction();
    p->Save();
    p->Save();
    EXPECT_EQ(t.Transaction().PlayerListSave.Count(), 1);
    t.Transaction().PlayerListSave.Clear();
    t.Transaction().Commit();

    TPlayer* odd = Person(t, "X");
    odd->SetPlayerType(0);
    int deleted = 0;
    t.FOnDeletePlayer = [&](TPlayer*) { ++deleted; };
    odd->Save();
    EXPECT_EQ(t.PlayersList.Count(), 1);
    odd->Delete();
    EXPECT_EQ(deleted, 0);
}

// --- Delete cascade

TEST(PlayerDelete, PairKeepsThePartnerAndASingleEntryGoes) {
    TTournament t;
    TEvent* doubles = t.Events().Add();
    doubles->SetEventType(2);
    TEvent* singles = t.Events().Add();
    TPlayer* a = Person(t, "A");
    TPlayer* b = Person(t, "B");
    TEntry* pair = t.Entries().Add();
    pair->SetEvent(doubles);
    pair->SetPlayer1(a);
    pair->SetPlayer2(b);
    TEntry* single = t.Entries().Add();
    single->SetEvent(singles);
    single->SetPlayer1(a);
    int entrySaves = 0, entryDeletes = 0;
    t.FOnSaveEntry = [&](TEntry*) { ++entrySaves; };
    t.FOnDeleteEntry = [&](TEntry*) { ++entryDeletes; };
    a->Delete();
    EXPECT_EQ(t.Entries().Count(), 1);
    EXPECT_EQ(pair->Player1(), b);
    EXPECT_EQ(pair->Player2(), nullptr);
    EXPECT_EQ(entrySaves, 1);
    EXPECT_EQ(entryDeletes, 1);
    EXPECT_TRUE(singles->Entries().IsEmpty());
    EXPECT_EQ(b->Entries().Count(), 1);
}

TEST(PlayerDelete, DependentRecordsGoAndReferencesAreCleared) {
    TTournament t;
    TPlayer* p = Person(t, "P");
    TPlayer* team = t.Teams().Add();
    team->SetPlayerType(2);
    TClub* club = t.Clubs().Add();
    p->SetClub(club);
    TTeamPlayer* tp = t.TeamPlayers().Add();
    tp->SetPlayer(p);
    tp->SetTeam(team);
    TWithdrawal* w = t.Withdrawals().Add();
    w->SetPlayer(p);
    TPlayerLevelEntry* le = t.PlayerLevelEntries().Add();
    le->SetPlayer(p);
    TPlayerEntryFormItem* answer = t.PlayerEntryFormItems().Add();
    answer->SetPlayer(p);
    TOnlineEntry* online = t.OnlineEntries().Add();
    online->SetPlayer(p);
    TTournamentMessage* message = t.TournamentMessages().Add();
    message->SetPlayer(p);
    TReplacement* r = t.Replacements().Add();
    r->SetReplacing2(p);
    TDraw* d = t.Draws().Add();
    d->SetRepresentative1(p);
    int replacementSaves = 0;
    t.FOnSaveReplacement = [&](TReplacement*) { ++replacementSaves; };
    t.Transaction().BeginTransaction();
    p->SetID(12);
    p->Save();
    p->Delete();
    EXPECT_TRUE(t.Transaction().PlayerListDelete.Contains(12));
    EXPECT_TRUE(t.Transaction().PlayerListSave.IsEmpty());
    t.Transaction().PlayerListDelete.Clear();
    t.Transaction().ClearLists();
    t.Transaction().Commit();
    EXPECT_TRUE(club->Players().IsEmpty());
    EXPECT_EQ(t.TeamPlayers().Count(), 0);
    EXPECT_TRUE(team->TeamPlayers().IsEmpty());
    EXPECT_EQ(t.Withdrawals().Count(), 0);
    EXPECT_EQ(t.PlayerLevelEntries().Count(), 0);
    EXPECT_EQ(t.PlayerEntryFormItems().Count(), 0);
    EXPECT_EQ(t.OnlineEntries().Count(), 0);
    EXPECT_EQ(t.TournamentMessages().Count(), 0);
    EXPECT_EQ(r->Replacing2(), nullptr);
    EXPECT_EQ(replacementSaves, 1);
    EXPECT_EQ(d->Representative1(), nullptr);
    EXPECT_TRUE(t.PlayersList.IsEmpty());
    EXPECT_EQ(t.Players().Count(), 0);
}

TEST(PlayerDelete, CanDeleteAsksForDrawPositionsAndRubbers) {
    TTournament t;
    TPlayer* p = Person(t, "P");
    TEntry* e = t.Entries().Add();
    e->SetPlayer1(p);
    EXPECT_TRUE(p->CanDelete());
    TMatch* m = t.Matches().Add();
    e->Matches().Add(m);
    EXPECT_FALSE(p->CanDelete());
    EXPECT_TRUE(p->HasMatches());
    EXPECT_EQ(p->EventsPlayed(), 1);
    e->Matches().Clear();
}

// --- Picture

class PlayerPicture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Root.isValid());
        QDir(Root.path()).mkdir("pics");
        Folder = Root.path() + "/pics";
        T.Settings.PictureDir = Folder;
        P = Person(T, "P");
    }
    QByteArray Jpeg(int size) {
        QByteArray data(size, 'x');
        data[0] = char(0xFF);
        data[1] = char(0xD8);
        return data;
    }
    QTemporaryDir Root;
    QString Folder;
    TTournament T;
    TPlayer* P = nullptr;
};

TEST_F(PlayerPicture, LoadsASmallJpegNamedByTheMemberNumber) {
    test_support::WriteFileBytes(Folder + "/123.jpg", Jpeg(100));
    P->SetMemberID("123");
    P->LoadPicture();
    EXPECT_EQ(P->Picture.size(), 100);
}

TEST_F(PlayerPicture, LargeOrUndecodableFilesLeaveThePictureAsItWas) {
    test_support::WriteFileBytes(Folder + "/big.jpg", Jpeg(71680));
    test_support::WriteFileBytes(Folder + "/text.jpg", QByteArray("not a picture"));
    P->Picture = "old";
    for (const char* member : {"big", "text", "missing"}) {
        P->SetMemberID(member);
        P->LoadPicture();
        EXPECT_EQ(P->Picture, QByteArray("old")) << member;
    }
}

TEST_F(PlayerPicture, MemberNumbersThatLeaveTheFolderLoadNothing) {
    test_support::WriteFileBytes(Root.path() + "/secret.jpg", Jpeg(10));
    QDir(Folder).mkdir("sub");
    test_support::WriteFileBytes(Folder + "/sub/x.jpg", Jpeg(10));
    ASSERT_TRUE(QFile::link(Root.path() + "/secret.jpg", Folder + "/link.jpg"));
    for (const char* member : {"../secret", "sub/x", "sub\\x", "c:x", "a\x01", "..", "link"}) {
        P->SetMemberID(member);
        P->LoadPicture();
        EXPECT_TRUE(P->Picture.isEmpty()) << member;
    }
}

// --- Small queries

TEST(PlayerQueries, AddressLabelByOrganisation) {
    TTournament t;
    TPlayer* p = Person(t, "Smith", "Ann");
    p->Address = "1 Road";
    p->Address3 = "Flat 2";
    p->PostalCode = "12345";
    p->SetCity("Town");
    p->SetState("ST");
    EXPECT_EQ(p->AsLabel(), "Ann Smith\r\n1 Road\r\nFlat 2\r\n12345 Town\r\n");
    t.Settings.Organization = 17;
    EXPECT_EQ(p->AsLabel(), "Ann Smith\r\n1 Road\r\nFlat 2\r\nTown\r\nST\r\n12345");
}

TEST(PlayerQueries, TeamNumberFromTheTrailingDigits) {
    TTournament t;
    TPlayer* p = t.Teams().Add();
    for (auto [name, nr] : std::vector<std::pair<const char*, int>>{{"Team 12", 12}, {"Team", 0}, {"7", 7}, {"", 0}, {"A1B", 0}}) {
        p->SetName(name);
        EXPECT_EQ(p->FindTeamNr(), nr) << name;
    }
}

// --- Rosters

TEST(TeamRoster, RoleWriterAndPlayingMembers) {
    TTournament t;
    TTeamPlayer* tp = t.TeamPlayers().Add();
    for (auto [role, stored, playing] : std::vector<std::tuple<int, int, bool>>{{0, 1, true}, {4, 4, true}, {2, 2, false}, {5, 5, true}}) {
        tp->SetRole(role);
        EXPECT_EQ(tp->Role(), stored);
        EXPECT_EQ(tp->IsPlayer(), playing) << role;
    }
}

TEST(TeamRoster, FirstMembershipIsFoundByIdAndWritersKeepBothLists) {
    TTournament t;
    TPlayer* team = t.Teams().Add();
    team->SetPlayerType(2);
    TPlayer* a = Person(t, "A");
    TPlayer* b = Person(t, "B");
    TTeamPlayer* first = t.TeamPlayers().Add();
    first->SetTeam(team);
    first->SetPlayer(a);
    TTeamPlayer* second = t.TeamPlayers().Add();
    second->SetTeam(team);
    second->SetPlayer(b);
    EXPECT_EQ(t.TeamPlayers().ItemByID(1), first);
    EXPECT_EQ(t.TeamPlayers().ItemByID(2), second);
    EXPECT_EQ(t.TeamPlayers().ItemByID(0), nullptr);
    EXPECT_EQ(t.TeamPlayers().ItemByTeamPlayer(team, b), second);
    EXPECT_EQ(team->TeamPlayers().FindPlayer(b), second);
    EXPECT_EQ(a->TeamPlayers().FindTeam(team), first);
    EXPECT_EQ(team->TeamPlayers().FindPlayer(nullptr), nullptr);
    EXPECT_EQ(team->TeamPlayers().PlayerCount(), 2);
    first->Delete();
    EXPECT_TRUE(a->TeamPlayers().IsEmpty());
    EXPECT_EQ(team->TeamPlayers().Count(), 1);
}

class RosterOrder : public ::testing::Test {
protected:
    TTeamPlayer* Member(const char* name, int gender, int order, bool withdrawn = false) {
        TTeamPlayer* tp = T.TeamPlayers().Add();
        tp->SetTeam(Team);
        tp->SetPlayer(Person(T, name, "", gender));
        tp->SetPlayerOrder(order);
        tp->WithDrawn = withdrawn;
        return tp;
    }
    QStringList Names() {
        return test_support::NamesOf(Team->TeamPlayers(), [](const TTeamPlayer* tp) { return tp->Player()->Name(); });
    }
    void SetUp() override {
        Team = T.Teams().Add();
        Team->SetPlayerType(2);
    }
    TTournament T;
    TPlayer* Team = nullptr;
};

TEST_F(RosterOrder, WithdrawnLastThenPlayingOrderWithZeroLastThenNames) {
    Member("Dee", 1, 0);
    Member("Ace", 1, 1, true);
    Member("Cee", 1, 2);
    Member("bee", 1, 2);
    Team->TeamPlayers().SortPlayerOrder();
    EXPECT_EQ(Names(), QStringList({"bee", "Cee", "Dee", "Ace"}));
    Team->TeamPlayers().SortName();
    EXPECT_EQ(Names(), QStringList({"Ace", "bee", "Cee", "Dee"}));
}

TEST_F(RosterOrder, GenderComesFirstExceptInAnyGenderEvents) {
    Member("Wendy", 2, 1);
    Member("Mark", 1, 2);
    TEvent* mixed = T.Events().Add();
    mixed->SetGender(3);
    Team->TeamPlayers().SortGenderPlayerOrder(mixed);
    EXPECT_EQ(Names(), QStringList({"Mark", "Wendy"}));
    TEvent* any = T.Events().Add();
    any->SetGender(6);
    Team->TeamPlayers().SortGenderPlayerOrder(any);
    EXPECT_EQ(Names(), QStringList({"Wendy", "Mark"}));
}

TEST_F(RosterOrder, CanDeleteLooksOnlyAtTheMembershipsOwnTeam) {
    TTeamPlayer* tp = Member("Ann", 2, 1);
    TPlayer* other = T.Teams().Add();
    other->SetPlayerType(2);
    TEntry* ours = T.Entries().Add();
    ours->SetPlayer1(Team);
    TEntry* theirs = T.Entries().Add();
    theirs->SetPlayer1(other);
    // A team match of the other team (first side) against ours (second side).
    TMatch* line1 = T.Matches().Add();
    line1->SetEntry(theirs);
    TMatch* line2 = T.Matches().Add();
    line2->SetEntry(ours);
    TMatch* m = T.Matches().Add();
    m->SetSource1(line1);
    m->SetSource2(line2);
    TSubMatch* rubber = T.SubMatches().Add();
    rubber->SetMatch(m);
    rubber->SetTeam1Player1(tp->Player());  // plays for the other team only
    EXPECT_TRUE(tp->CanDelete());
    rubber->SetTeam2Player2(tp->Player());
    EXPECT_FALSE(tp->CanDelete());
}

}  // namespace
