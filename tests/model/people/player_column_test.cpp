// What a player shows in each kind of player list column: plain fields, codes of linked records,
// numbers empty for 0, yes/no flags, dates and money in the user's locale, joined lists, and the
// sort values with and without ranking categories.
#include "model/core/tournament.h"
#include "model/reference/countries.h"
#include "model/sport/organization_profile.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Fills one player and compares what GetStringValue and GetIntegerValue give for column numbers.
// The table holds the columns that need just the player's own fields, and the fixture tests below
// add the linked records. The fixture sets the British locale, which decides the date order and
// the pound sign. The ranking options are global, so they are copied at construction and put back
// in TearDown; a test may change them freely.
class PlayerColumnTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        P = T.Players().Add();
        P->SetID(12);
        P->SetName("Berg");
        P->SetFirstName("Ann");
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        ProgramRankingOptions() = FSaved;
    }
    TRankingCategory* Category(int gender, int gameType, int maxAge = 0) {
        TRankingCategory* c = T.RankingCategories().Add();
        c->Gender = gender;
        c->GameType = gameType;
        c->MaxAge = maxAge;
        return c;
    }
    // Ties a rank to the fixture's player and to one category; the rank is a plain field set after
    // both links.
    void Rank(TRankingCategory* c, int rank) {
        TRankingEntry* e = T.RankingEntries().Add();
        e->SetPlayer(P);
        e->SetRankingCategory(c);
        e->Rank = rank;
    }

    TProgramRankingOptions FSaved = ProgramRankingOptions();
    TTournament T;
    TPlayer* P = nullptr;
};

struct PlayerColumnCase {
    int Column;
    // A plain function pointer, so the lambdas in the table cannot capture and reach the player
    // through the parameter alone.
    void (*Set)(TPlayer* p);
    const char* Text;
};

// Repeated columns show a filled and an empty case, or a fallback. Column 62 gives the home number
// when the mobile number is blank. Column 47 writes "No" while column 49 stays empty for the same
// answer. Column 89 is empty for a date without a time of day, and column 90 for a day number
// beyond 7. Column 29 shows the discount with its sign turned: -250000 appears as a positive
// amount.
const PlayerColumnCase kPlayerColumnCases[] = {
    {1, [](TPlayer*) {}, "12"},
    {39, [](TPlayer*) {}, "Berg"},
    {40, [](TPlayer*) {}, "Ann"},
    {4, [](TPlayer* p) { p->PostalCode = "1234 AB"; }, "1234 AB"},
    {31, [](TPlayer* p) { p->SetState("Utrecht"); }, "Utrecht"},
    {53, [](TPlayer* p) { p->ForeignID = "F-1"; }, "F-1"},
    {97, [](TPlayer* p) { p->Fax = "030"; }, "030"},
    {12, [](TPlayer* p) { p->SetDateOfBirth(TDateTime::FromDate(1990, 3, 4)); }, "04/03/1990"},
    {12, [](TPlayer*) {}, ""},
    {13, [](TPlayer* p) { p->SetGender(2); }, "F"},
    {13, [](TPlayer* p) { p->SetGender(3); }, ""},
    {26, [](TPlayer* p) { p->Memo = "a\r\nb"; }, "a  b"},
    {45, [](TPlayer* p) { p->BackNr = 7; }, "7"},
    {45, [](TPlayer*) {}, ""},
    {43, [](TPlayer*) {}, "100"},  // always written; a tournament without slots counts as not available
    {23, [](TPlayer* p) { p->Ranking1 = 15; }, "15"},
    {55, [](TPlayer* p) { p->Ranking12 = 3; }, "3"},
    {54, [](TPlayer* p) { p->Ranking12 = 3; }, ""},
    {47, [](TPlayer*) {}, "No"},
    {47, [](TPlayer* p) { p->SetPlaysPreviousWeek(true); }, "Yes"},
    {49, [](TPlayer*) {}, ""},
    {49, [](TPlayer* p) { p->SetCheckedIn(true); }, "Yes"},
    {62, [](TPlayer* p) { p->Mobile = "  ", p->PhoneHome = "070"; }, "070"},
    {62, [](TPlayer* p) { p->Mobile = "06", p->PhoneHome = "070"; }, "06"},
    {89, [](TPlayer* p) { p->PlanTime = TDateTime::Encode(2026, 5, 1, 9, 5); }, "09:05"},
    {89, [](TPlayer* p) { p->PlanTime = TDateTime::FromDate(2026, 5, 1); }, ""},
    {90, [](TPlayer* p) { p->DayOfWeek = 7; }, "Sunday"},
    {90, [](TPlayer* p) { p->DayOfWeek = 8; }, ""},
    {52, [](TPlayer* p) { p->Weight = 61.5, p->entryWeight = 70; }, "61.5"},
    // Money in fixed notation at any size.
    {29, [](TPlayer* p) { p->Discount = TMoney::FromInt(-250000); }, "\u00a3250,000.00"},
    {28, [](TPlayer*) {}, ""},
    {999, [](TPlayer* p) { p->Memo = "x"; }, ""},
};

// Joins the fixture's player with a table row as the test parameter.
class PlayerColumnValueTest : public PlayerColumnTest, public ::testing::WithParamInterface<PlayerColumnCase> {};

}  // namespace

TEST_P(PlayerColumnValueTest, GivesTheColumnsText) {
    // The row's setter runs after SetUp, so it starts from the player with ID 12 and a name, and
    // may add to that.
    GetParam().Set(P);
    EXPECT_EQ(P->GetStringValue(GetParam().Column), QString::fromUtf8(GetParam().Text));
}

INSTANTIATE_TEST_SUITE_P(Columns, PlayerColumnValueTest, ::testing::ValuesIn(kPlayerColumnCases));

TEST_F(PlayerColumnTest, LinkedRecordsGiveTheirNamesAndCodes) {
    // Asked before any link exists, the columns must give empty text and cope with the missing
    // country, club and district.
    EXPECT_EQ(P->GetStringValue(7), "");
    EXPECT_EQ(P->GetStringValue(16), "");
    TCountry* nl = T.Countries().Add();
    nl->SetName("Netherlands");
    nl->SetCode("NED");
    P->SetCountry(nl);
    P->SetCounty(nl);
    TClub* club = T.Clubs().Add();
    club->SetName("TC Oost");
    TDistrict* district = T.Districts().Add();
    district->SetCode("D4");
    // The district belongs to the club, so column 16 reaches it through the player's club and not
    // from the player.
    club->SetDistrict(district);
    P->SetClub(club);
    EXPECT_EQ(P->GetStringValue(7), "Netherlands");
    EXPECT_EQ(P->GetStringValue(102), "NED");
    EXPECT_EQ(P->GetStringValue(35), "NED");
    EXPECT_EQ(P->GetStringValue(15), "TC Oost");
    EXPECT_EQ(P->GetStringValue(16), "D4");
    TPlayerLevel* level = T.PlayerLevels().AddLevel(3, 2, "Kids A");
    // This makes the entry for type 2 without a level, so that the next line finds one to fill.
    // Another type's column stays empty.
    P->PlayerLevelEntries().SetPlayerLevel(P, 2, nullptr);
    P->PlayerLevelEntries().FindPlayerLevelType(2)->Level1 = level;
    EXPECT_EQ(P->GetStringValue(124), "Kids A");
    EXPECT_EQ(P->GetStringValue(17), "");
}

TEST_F(PlayerColumnTest, DrawColumnNamesTheDrawOfTheDrawId) {
    TEvent* e = T.Events().Add();
    e->SetName("MS");
    TDraw* d = T.Draws().Add();
    d->SetEvent(e);
    d->SetName("Main");
    d->SetID(5);
    // The player holds the draw's number and not a pointer, so the column has to look the draw up.
    // A number that no draw has gives empty text.
    P->DrawID = d->ID();
    EXPECT_EQ(P->GetStringValue(50), "MS - Main");
    P->DrawID = d->ID() + 100;
    EXPECT_EQ(P->GetStringValue(50), "");
}

TEST_F(PlayerColumnTest, TeamsAndEventsAreJoinedAndEventsReorderTheEntries) {
    TEvent* ms = T.Events().Add();
    ms->SetName("MS");
    TEvent* md = T.Events().Add();
    md->SetName("MD");
    // Teams are player records too, kept in a list of their own, and so can have entries like a
    // player.
    TPlayer* red = T.Teams().Add();
    red->SetName("Red");
    TPlayer* blue = T.Teams().Add();
    blue->SetName("Blue");
    for (TPlayer* team : {red, blue}) {
        TTeamPlayer* m = T.TeamPlayers().Add();
        m->SetPlayer(P);
        m->SetTeam(team);
    }
    // Entries are made in the order MD, MS, the reverse of the order in which the events were
    // created. This makes a later reordering visible.
    for (auto [player, event] : {std::pair{P, md}, std::pair{P, ms}, std::pair{blue, md}, std::pair{blue, ms}}) {
        TEntry* entry = T.Entries().Add();
        entry->SetEvent(event);
        entry->SetPlayer1(player);
    }
    EXPECT_EQ(P->GetStringValue(94), "Red; Blue");
    EXPECT_EQ(P->GetStringValue(96), "2");
    EXPECT_EQ(P->GetIntegerValue(96), 2);
    EXPECT_EQ(P->GetStringValue(27), "2");
    // The team's entries in their own order.
    EXPECT_EQ(P->GetStringValue(105), "MD; MS");
    // The order of these checks matters: reading column 99 puts the player's entries into event
    // order as a side effect. The first entry is therefore MD before that read and MS after it.
    EXPECT_EQ(P->Entries()[0]->Event(), md);
    EXPECT_EQ(P->GetStringValue(99), "MS; MD");
    EXPECT_EQ(P->Entries()[0]->Event(), ms);
}

TEST_F(PlayerColumnTest, RankingColumnsReadTheFieldsOrTheCategories) {
    T.Settings.UseJuniorRanking = true;  // else the category look-up drops the age
    P->SetGender(2);
    P->Ranking1 = 40;
    P->Ranking16 = 6;
    Rank(Category(2, 1), 11);
    Rank(Category(2, 2), 12);
    Rank(Category(3, 2), 13);
    Rank(Category(5, 1, 16), 14);
    // The three arrays run in parallel: a column, its value from the player's fields, and its
    // value from the categories. From the fields, the first three columns all read Ranking1, which
    // is 40; from the categories each has its own rank.
    const int ids[] = {23, 24, 25, 54, 56, 57};
    const int fields[] = {40, 40, 40, 0, 0, 6};
    const int categories[] = {11, 12, 13, 0, 0, 14};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(P->GetIntegerValue(ids[i]), fields[i]) << ids[i];
    // The option is global and read on each call, so the same player gives the other set of values
    // without being changed.
    ProgramRankingOptions().UseRankingCategories = true;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(P->GetIntegerValue(ids[i]), categories[i]) << ids[i];
    EXPECT_EQ(P->GetStringValue(57), "14");
    EXPECT_EQ(P->GetStringValue(54), "");
    // The first ranking entry of the gender and game type, whatever the setting.
    EXPECT_EQ(P->GetStringValue(121), "11");
    EXPECT_EQ(P->GetStringValue(122), "12");
    EXPECT_EQ(P->GetStringValue(123), "13");
    // No category was made for gender 1, so the look-up finds no entry and the text is empty.
    P->SetGender(1);
    EXPECT_EQ(P->GetStringValue(121), "");
}

TEST_F(PlayerColumnTest, RatingKzrAndUtrTextsAreEmptyWithoutValue) {
    // Checked first, while the player has no rating and no points.
    for (int column : {20, 63, 125, 126, 127, 128})
        EXPECT_EQ(P->GetStringValue(column), "") << column;
    P->RatingEntries().SetRating(P, 1, 0);
    P->RatingEntries().FindRatingType(1)->Rating1 = 4.5;
    P->KZR()->KZRDoublesPoints = 12.25;
    P->UTR()->SinglesPoints = 9.5;
    EXPECT_EQ(P->GetStringValue(20), P->Rating1AsString());
    // The line above would also hold if both texts were empty; this one rules that out.
    EXPECT_FALSE(P->Rating1AsString().isEmpty());
    EXPECT_EQ(P->GetStringValue(126), "12.25");
    // Points are written with two decimals, so 9.5 gets a trailing zero.
    EXPECT_EQ(P->GetStringValue(127), "9.50");
}
