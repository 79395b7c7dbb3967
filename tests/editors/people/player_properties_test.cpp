/*
 * Tests the logic behind the player dialog without opening a window. Values travel from a player
 * record into a plain values struct, are validated there, and are applied to the record again. The
 * first tests validate typed text alone and need no tournament file; the later ones work on an
 * open file and call Reopen to prove that the change reached it. A player found before Reopen is
 * looked up again by name afterwards, since the model is read anew.
 */
#include "people_fixture.h"

#include "editors/people/player_properties.h"
#include "model/reference/countries.h"

#include <QDate>

namespace orvane::test_support {
namespace {

using namespace orvane::editors;

struct PlayerCheckCase {
    const char* Email;
    const char* DateOfBirth;
    const char* Message;  // nullptr: accepted
    // Compared only for refused input, so accepted rows leave it at its default {}.
    TPlayerField Field;
};

class PlayerChecks : public ::testing::TestWithParam<PlayerCheckCase> {
protected:
    // These cases open no file, so the locale is pinned here: day/month order decides how 3/7/85
    // is read.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
};

TEST_P(PlayerChecks, RefuseTheFirstBadFieldWithItsMessage) {
    const auto& c = GetParam();
    TPlayerPropertiesValues v;
    v.Name = "Smith";
    v.Email = c.Email;
    v.DateOfBirth = c.DateOfBirth;
    const auto error = ValidatePlayerProperties(v);
    if (!c.Message) {
        EXPECT_FALSE(error) << error->Text.toStdString();
        return;
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Text, QString::fromUtf8(c.Message));
    EXPECT_EQ(error->Field, c.Field);
}

// An empty or blank date is accepted, as are short and ISO forms. 31/02/1990 has the right shape
// but names no existing day, so it is refused just like a word.
INSTANTIATE_TEST_SUITE_P(
    PlayerDialog, PlayerChecks,
    ::testing::Values(PlayerCheckCase{"", "", nullptr, {}},
                      PlayerCheckCase{"ann@example.org", "03/07/1985", nullptr, {}},
                      PlayerCheckCase{"", "3/7/85", nullptr, {}},
                      PlayerCheckCase{"", "  ", nullptr, {}},
                      PlayerCheckCase{"", "1985-07-03", nullptr, {}},
                      PlayerCheckCase{"ann.example.org", "", "ann.example.org is not a valid email address.",
                                      TPlayerField::Email},
                      // the e-mail address is checked before the date
                      PlayerCheckCase{"bad", "31/02/1990", "bad is not a valid email address.", TPlayerField::Email},
                      PlayerCheckCase{"", "31/02/1990", "Please enter a valid date of birth.",
                                      TPlayerField::DateOfBirth},
                      PlayerCheckCase{"", "yesterday", "Please enter a valid date of birth.",
                                      TPlayerField::DateOfBirth}));

class PlayerDialogFile : public PeopleFile {};

TEST_F(PlayerDialogFile, AppliedValuesAreTrimmedFormattedAndThereAfterReopening) {
    TClub* club = AddClub("Lawn Club");
    TPlayer* p = AddPlayer("Old");
    TPlayerPropertiesValues v = PlayerPropertiesFrom(*p);
    v.Name = "  Jansen ";
    v.FirstName = " anna ";
    v.MiddleName = "van ";
    v.MemberID = " 1234 ";
    v.Gender = 2;
    v.DateOfBirth = "03/07/1985";
    v.Club = club;
    v.Email = "anna@example.org";
    v.Mobile = "0612345678";
    ASSERT_FALSE(ValidatePlayerProperties(v));
    ApplyPlayerProperties(v, *p);
    // Applying links both sides at once: the club lists the player before anything is reopened.
    EXPECT_EQ(club->Players().IndexOf(p), 0);

    Reopen();
    TPlayer* back = PlayerNamed("Jansen");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->MiddleName(), "van");
    EXPECT_EQ(back->MemberID(), "1234");
    EXPECT_EQ(back->Gender(), 2);
    EXPECT_EQ(back->DateOfBirth().ToQDate(), QDate(1985, 7, 3));
    ASSERT_TRUE(back->Club());
    EXPECT_EQ(back->Club()->Name(), "Lawn Club");
    EXPECT_EQ(back->Email, "anna@example.org");
    EXPECT_EQ(back->Mobile, "0612345678");
    const TPlayerPropertiesValues shown = PlayerPropertiesFrom(*back);
    EXPECT_EQ(shown.DateOfBirth, "03/07/1985");
    EXPECT_FALSE(shown.FirstName.startsWith(' '));
}

TEST_F(PlayerDialogFile, DatesOfBirthAsTypedAreStoredAsTheRecordKeepsThem) {
    struct Case {
        QString Typed;
        QDate Stored;
    };
    // Computed from today so that the case stays a year ahead whenever the tests run: in 2026 it
    // types 01/01/2027 and expects 1 January 1927.
    const int next = QDate::currentDate().year() + 1;
    const std::vector<Case> cases{
        {"", QDate()},
        {"03/07/1985", QDate(1985, 7, 3)},
        // a year ahead of this one is taken a hundred years earlier
        {QStringLiteral("01/01/%1").arg(next), QDate(next - 100, 1, 1)},
        // two digits are read in this century, then moved back when they lie ahead
        {"03/07/05", QDate(2005, 7, 3)},
        {"03/07/85", QDate(1985, 7, 3)},
    };
    for (const Case& c : cases) {
        TPlayer* p = AddPlayer(QStringLiteral("P%1").arg(c.Typed));
        TPlayerPropertiesValues v = PlayerPropertiesFrom(*p);
        v.DateOfBirth = c.Typed;
        ASSERT_FALSE(ValidatePlayerProperties(v)) << c.Typed.toStdString();
        ApplyPlayerProperties(v, *p);
        // An invalid QDate stands for no date of birth, which the record keeps as the raw value 0.
        if (c.Stored.isValid())
            EXPECT_EQ(p->DateOfBirth().ToQDate(), c.Stored) << c.Typed.toStdString();
        else
            EXPECT_EQ(p->DateOfBirth().Value, 0) << c.Typed.toStdString();
    }
}

TEST_F(PlayerDialogFile, ChoosingNoClubTakesThePlayerOffTheClubsList) {
    TClub* club = AddClub("Lawn Club");
    TPlayer* p = AddPlayer("Jansen");
    p->SetClub(club);
    p->Save();
    TPlayerPropertiesValues v = PlayerPropertiesFrom(*p);
    EXPECT_EQ(v.Club, club);
    // Null means no club. Applying it must also remove the player from the list the old club
    // keeps, not just clear the player's own link.
    v.Club = nullptr;
    ApplyPlayerProperties(v, *p);
    EXPECT_EQ(club->Players().Count(), 0);
    Reopen();
    EXPECT_EQ(PlayerNamed("Jansen")->Club(), nullptr);
}

TEST_F(PlayerDialogFile, MembershipsAreAddedOnceAndRemovalQuestionsNameBoth) {
    TPlayer* p = AddPlayer("Jansen", "Anna");
    TPlayer* team = AddTeam("Eagles");
    EXPECT_FALSE(AddTeamMembership(FT, *p, *team));
    // The result is empty when the membership was added and holds the refusal text otherwise. The
    // second call must leave the list at one membership.
    const auto again = AddTeamMembership(FT, *p, *team);
    ASSERT_TRUE(again);
    // The expected texts take the name from FLName, so the test does not depend on how first and
    // last name are joined.
    EXPECT_EQ(*again, QStringLiteral("%1 is already in team Eagles").arg(p->FLName()));
    ASSERT_EQ(p->TeamPlayers().Count(), 1);
    TTeamPlayer* m = p->TeamPlayers().Get(0);
    EXPECT_FALSE(MembershipRemovalRefusal(*m));
    EXPECT_EQ(MembershipRemovalQuestion(*m), QStringLiteral("Remove %1 from team Eagles?").arg(p->FLName()));

    Reopen();
    TPlayer* back = PlayerNamed("Jansen");
    ASSERT_EQ(back->TeamPlayers().Count(), 1);
    EXPECT_EQ(back->TeamPlayers().Get(0)->Team()->Name(), "Eagles");
}

}  // namespace
}  // namespace orvane::test_support
