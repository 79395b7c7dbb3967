// Player list orders: the chain of first key, name and ID, the direction, and the postal-code order
// that ignores it.
#include "model/core/tournament.h"
#include "model/people/club.h"
#include "model/people/payment.h"
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvane;

namespace {

// Fills a player list, runs one sort and compares the resulting IDs. Most sorts form a chain of a
// first key, then the name, then the ID, and the list's direction flag turns the whole chain
// round; the exceptions have their own tests or table rows. The list is separate from the
// tournament's player list and holds the same pointers, so sorting it leaves the tournament's
// order alone. Add gives everyone the same first name, which leaves the last name and the ID to
// settle ties. A derived fixture runs a table of sorts in both directions, and another checks
// sorts against their named comparers.
class PlayerOrderTest : public ::testing::Test {
protected:
    TPlayer* Add(const QString& name, int id, int ranking1 = 0) {
        TPlayer* p = T.Players().Add();
        p->SetID(id);
        p->SetName(name);
        p->SetFirstName("X");
        p->Ranking1 = ranking1;
        List.Add(p);
        return p;
    }
    // Reduces the order to IDs, which stay distinct where names repeat.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const TPlayer* p : List)
            ids.push_back(p->ID());
        return ids;
    }
    TTournament T;
    TPlayerList List;
};

}  // namespace

TEST_F(PlayerOrderTest, EqualNamesSortByIdAndDescendingReversesTheWholeChain) {
    Add("Berg", 3), Add("Aa", 9), Add("Berg", 1), Add("Cox", 2);
    List.SortName();
    // Aa has ID 9, the two Bergs follow as 1 and 3, and Cox has ID 2. Descending gives the exact
    // reverse, so the Bergs change places too: 2, 3, 1, 9.
    EXPECT_EQ(Ids(), (std::vector<int>{9, 1, 3, 2}));
    List.FSortAscending = false;
    List.SortName();
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1, 9}));
    // The direction flag belongs to the list and still holds, so the numbers also run from high to
    // low.
    List.SortNr();
    EXPECT_EQ(Ids(), (std::vector<int>{9, 3, 2, 1}));
}

TEST_F(PlayerOrderTest, PostalCodeOrderIgnoresTheDirection) {
    Add("a", 4)->PostalCode = "2000";
    Add("b", 2)->PostalCode = "1000";
    Add("c", 1)->PostalCode = "2000";
    List.FSortAscending = false;
    List.SortPostalCode();
    // 1000 comes first although descending is set. The two players with 2000 go by ID, 1 before 4;
    // by name, "a" with ID 4 would come before "c".
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 4}));
}

TEST_F(PlayerOrderTest, UnrankedPlayersLastAscendingAndFirstDescending) {
    Add("a", 1, 0), Add("b", 2, 5), Add("c", 3, 2);
    List.SortRanking1();
    // Ranking 0 means unranked and sorts behind the real ranks 2 and 5. Descending turns the whole
    // order round, which brings the unranked player to the front.
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
    List.FSortAscending = false;
    List.SortRanking1();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
}

TEST_F(PlayerOrderTest, RatingHighToLowPutsTheHighestFirstAndUnratedLast) {
    const double ratings[] = {0, 3.5, 5.0};
    for (int i = 0; i < 3; ++i) {
        TPlayer* p = Add(QStringLiteral("p%1").arg(i), i + 1);
        // Makes the entry for rating type 1, which the next line then finds and fills.
        p->RatingEntries().SetRating(p, 1, 0);
        p->RatingEntries().FindRatingType(1)->Rating1 = ratings[i];
    }
    List.SortRating1();
    // Before the setting is turned on, 3.5 comes ahead of 5.0; with it on, 5.0 comes first. The
    // player with rating 0 is last both times, so unrated is handled apart from the direction of
    // the ratings.
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1}));
    T.Settings.RatingLowToHigh = true;
    List.SortRating1();
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
}

TEST_F(PlayerOrderTest, EventRankingWithoutEventOrdersByNameAndOneItemIsUntouched) {
    Add("b", 1, 1), Add("a", 2, 9);
    // Without an event there is no ranking to use, and "a" comes before "b" whatever their ranks.
    List.SortEventRanking(nullptr);
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1}));
    TEvent* e = T.Events().Add();
    List.SortEventRanking(e);
    // The sort leaves the event on the list. With an event the ranks decide: 1 for "b" goes before
    // 9 for "a".
    EXPECT_EQ(List.RankingEvent, e);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
    TPlayerList one;
    one.Add(List[1]);
    one.SortName();
    EXPECT_EQ(one[0]->ID(), 2);
}

namespace {

// Four players (IDs 4, 2, 3, 1; names Berg, Aa, Berg, Cox) given a key by position. Keys "b", "b",
// "a", "a" make the name decide inside each key and the ID between the two Bergs.
struct PlayerOrderCase {
    const char* Sort;
    // Pointers to member functions let one test body run every sort in the table.
    void (TPlayerList::*Run)();
    // The setter gets the player's position in the fill order, which selects his key.
    void (*Set)(TPlayer* p, int index);
    std::vector<int> Ascending, Descending;
};

const char* const kPlayerOrderTexts[] = {"b", "b", "a", "a"};
const int kPlayerOrderTags[] = {5, 9, 7, 7};

// For the text keys the two players with "a" come first, Berg 3 before Cox 1, then those with "b",
// Aa 2 before Berg 4: 3, 1, 2, 4. The issued row has gender 1 first, where Berg 3 without a
// payment precedes Aa 2 with one, then gender 2 by name: 3, 2, 4, 1.
const PlayerOrderCase kPlayerOrderCases[] = {
    {"Memo", &TPlayerList::SortMemo, [](TPlayer* p, int i) { p->Memo = kPlayerOrderTexts[i]; }, {3, 1, 2, 4}, {4, 2, 1, 3}},
    {"Contact", &TPlayerList::SortContact, [](TPlayer* p, int i) { p->Contact = kPlayerOrderTexts[i]; }, {3, 1, 2, 4}, {4, 2, 1, 3}},
    {"PhoneHome", &TPlayerList::SortPhoneHome, [](TPlayer* p, int i) { p->PhoneHome = kPlayerOrderTexts[i]; }, {3, 1, 2, 4}, {4, 2, 1, 3}},
    {"PhoneOffice", &TPlayerList::SortPhoneOffice, [](TPlayer* p, int i) { p->PhoneOffice = kPlayerOrderTexts[i]; }, {3, 1, 2, 4}, {4, 2, 1, 3}},
    {"Mobile", &TPlayerList::SortMobile, [](TPlayer* p, int i) { p->Mobile = kPlayerOrderTexts[i]; }, {3, 1, 2, 4}, {4, 2, 1, 3}},
    {"ForeignID", &TPlayerList::SortForeignID, [](TPlayer* p, int i) { p->ForeignID = kPlayerOrderTexts[i]; }, {3, 1, 2, 4}, {4, 2, 1, 3}},
    {"EntryDate", &TPlayerList::SortEntryDate,
     [](TPlayer* p, int i) { p->EntryDate = TDateTime(i < 2 ? 45000.5 : 45000.25); }, {3, 1, 2, 4}, {4, 2, 1, 3}},
    // Lower case sorts with upper case; the direction is never read and equal companies fall to the name.
    {"Company", &TPlayerList::SortCompany, [](TPlayer* p, int i) { p->Company = i < 2 ? "B" : "a"; }, {3, 1, 2, 4}, {3, 1, 2, 4}},
    // The draw ID, then the name.
    {"Draw", &TPlayerList::SortDraw, [](TPlayer* p, int i) { p->DrawID = i < 2 ? 7 : 3; }, {3, 1, 2, 4}, {4, 2, 1, 3}},
    // The random tag replaces the name: Cox (tag 7, ID 1) before Berg (tag 7, ID 3).
    {"GenderRandom", &TPlayerList::SortGenderRandom,
     [](TPlayer* p, int i) { p->SetGender(i < 2 ? 2 : 1), p->RandomTag = kPlayerOrderTags[i]; }, {1, 3, 4, 2}, {2, 4, 3, 1}},
    {"YOBRandom", &TPlayerList::SortYOBRandom,
     [](TPlayer* p, int i) {
         // Months alternate between January and December within a year. By full date, ID 3 from
         // January 1980 would come before ID 1 from December; expecting ID 1 first shows that just
         // the year is compared.
         p->SetDateOfBirth(TDateTime::FromDate(i < 2 ? 1990 : 1980, i % 2 ? 12 : 1, 1));  // not by date
         p->RandomTag = kPlayerOrderTags[i];
     },
     {1, 3, 4, 2}, {2, 4, 3, 1}},
    // Gender, then issued payments, then the name.
    {"GenderIssued", &TPlayerList::SortGenderIssued,
     [](TPlayer* p, int i) { p->SetGender(i == 1 || i == 2 ? 1 : 2), p->PaymentIssued = i == 1 ? 1 : 0; },
     {3, 2, 4, 1}, {1, 4, 2, 3}},
};

class PlayerOrderChainTest : public PlayerOrderTest, public ::testing::WithParamInterface<PlayerOrderCase> {
protected:
    // Called from the test body. Each player is added to the list first and then given the row's
    // key for his position.
    void Fill() {
        const char* names[] = {"Berg", "Aa", "Berg", "Cox"};
        // The IDs do not follow the order of adding, so leaving tied players where they stood
        // would not give the expected result.
        const int ids[] = {4, 2, 3, 1};
        for (int i = 0; i < 4; ++i)
            GetParam().Set(Add(names[i], ids[i]), i);
    }
};

}  // namespace

TEST_P(PlayerOrderChainTest, FirstKeyThenNameThenIdInBothDirections) {
    Fill();
    (List.*GetParam().Run)();
    EXPECT_EQ(Ids(), GetParam().Ascending);
    // The second run starts from the ascending result, not from the fill order, and must still
    // give its own full order.
    List.FSortAscending = false;
    (List.*GetParam().Run)();
    EXPECT_EQ(Ids(), GetParam().Descending);
}

// The row's name becomes part of the test's name. GoogleTest needs these names to be unique and
// made of letters, digits or underscores, so a new row needs a fresh, plain name.
INSTANTIATE_TEST_SUITE_P(Sorts, PlayerOrderChainTest, ::testing::ValuesIn(kPlayerOrderCases),
                         [](const ::testing::TestParamInfo<PlayerOrderCase>& info) { return std::string(info.param.Sort); });

TEST_F(PlayerOrderTest, ClubLevelAndCountyRandomAndPlainOrders) {
    TClub* north = T.Clubs().Add();
    north->SetName("north");
    TClub* east = T.Clubs().Add();
    east->SetName("East");
    TCountry* nl = T.Countries().Add();
    nl->SetCode("NL");
    TPlayerLevel* high = T.PlayerLevels().AddLevel(2, 1, "High");
    TPlayer* a = Add("Aa", 1);
    TPlayer* b = Add("Bo", 2);
    TPlayer* c = Add("Cy", 3);
    a->SetClub(north), b->SetClub(east), c->SetClub(east);
    a->RandomTag = 1, b->RandomTag = 8, c->RandomTag = 4;
    // Within East the tags decide, Cy with 4 before Bo with 8. The plain club sort that follows
    // ignores the tags and puts Bo before Cy by name.
    List.SortClubRandom();
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
    List.SortClub();
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1}));
    // A missing level counts as 99999, after every level.
    b->PlayerLevelEntries().SetPlayerLevel(b, 1, nullptr);
    b->PlayerLevelEntries().FindPlayerLevelType(1)->Level1 = high;
    List.SortLevelRandom();
    // Bo is the one player with a level and so comes first. The other two tie on the missing level
    // and go by their tags, 1 before 4.
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 3}));
    // A missing county is the empty code, first.
    a->SetCounty(nl), c->SetCounty(nl);
    List.SortCounty();
    // Bo has no county; Aa and Cy share one and go by name.
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 3}));
}

TEST_F(PlayerOrderTest, TeamMembershipsCountAndNameTheTeamsAndEventsReorderEntries) {
    TPlayer* zed = T.Teams().Add();
    zed->SetName("Zed");
    TPlayer* ann = T.Teams().Add();
    ann->SetName("Ann");
    TPlayer* a = Add("Aa", 1);
    TPlayer* b = Add("Bo", 2);
    TPlayer* c = Add("Cy", 3);
    for (auto [player, team] : {std::pair{a, zed}, std::pair{b, ann}, std::pair{b, zed}}) {
        TTeamPlayer* m = T.TeamPlayers().Add();
        m->SetPlayer(player);
        m->SetTeam(team);
    }
    List.SortTeam();  // "", "Ann; Zed", "Zed"
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
    // For a player this counts the teams he belongs to: none for Cy, one for Aa, two for Bo.
    List.SortNumPlayers();
    EXPECT_EQ(Ids(), (std::vector<int>{3, 1, 2}));

    TEvent* first = T.Events().Add();
    first->SetName("MS");
    TEvent* second = T.Events().Add();
    second->SetName("BS");
    // The first player enters the later event before the earlier one, so his entries start out of
    // event order.
    for (auto [player, event] : {std::pair{a, second}, std::pair{a, first}, std::pair{c, second}}) {
        TEntry* e = T.Entries().Add();
        e->SetEvent(event);
        e->SetPlayer1(player);
    }
    List.SortEvents();  // "", "BS", then "MS; BS" (the entries put in event order)
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1}));
    // The order of the players would be the same with "BS; MS" as the text, so this check is what
    // shows that the sort really rearranged the entries.
    EXPECT_EQ(a->Entries()[0]->Event(), first);
}

namespace {

// Seven players whose keys differ, tie in pairs, and run against the name, so that a sort that read
// another key than its comparer would show.
class PlayerComparerTest : public PlayerOrderTest {
protected:
    void Fill() {
        TClub* clubs[] = {T.Clubs().Add(), T.Clubs().Add()};
        clubs[0]->SetName("b club");
        clubs[1]->SetName("A club");
        const char* names[] = {"Zeta", "Alpha", "Moss", "alpha", "Kerr", "Berg", "Ames"};
        const char* texts[] = {"c", "A", "b", "a", "", "C", "b"};
        for (int i = 0; i < 7; ++i) {
            // Multiplying by 5 modulo 7 gives seven different results, so the IDs 10 to 16 are
            // each used once and in mixed order. The test needs distinct IDs, because they settle
            // the final tie between "Alpha" and "alpha".
            TPlayer* p = Add(QString::fromLatin1(names[i]), 10 + (i * 5) % 7);
            const QString text = QString::fromLatin1(texts[i]);
            p->SetMemberID(text);
            p->Email = text;
            p->Contact = text;
            p->PhoneHome = text + "1";
            p->PhoneOffice = text + "2";
            p->Mobile = text + "3";
            p->ForeignID = text + "4";
            p->PostalCode = text;
            p->SetState(text);
            p->SetGender(i % 3);
            p->BackNr = (i * 3) % 4;
            // The remainders run 0, 2, 4, 1, 3, 0, 2: two players are unranked and two share rank
            // 2, so both the special value and a tie are met.
            p->Ranking1 = (i * 2) % 5;
            p->SetCheckedIn(i % 2 == 0);
            p->KZR()->KZRSinglesPoints = (i * 4) % 3;
            p->KZR()->KZRDoublesPoints = i % 2 ? 0 : 7 - i;
            // Entry dates a few milliseconds apart and equal in pairs.
            p->EntryDate = TDateTime(45000.5 + (i / 2) * 0.002 / 86400.0 * (i % 2 ? -1 : 1));
            // Dates are counted in days, so dividing by 86400 turns seconds into days. The birth
            // dates are 0, 1 or 2 milliseconds apart.
            p->SetDateOfBirth(TDateTime(30000.0 + (i % 3) * 0.001 / 86400.0));
            // One player stays without a club, so the club sort and its comparer also meet a
            // missing one.
            if (i != 4)
                p->SetClub(clubs[i % 2]);
        }
    }
};

struct ComparerCase {
    const char* Name;
    void (TPlayerList::*Sort)();
    // The comparer is called outside the list. It returns a negative number, zero or a positive
    // number, for before, equal or after.
    std::function<int(TPlayer*, TPlayer*)> Compare;
};

// The name in a row labels failures, and "PostalCode" is also compared in the test to choose the
// tie rule. For keys that Fill does not set, such as teams and events, all players tie and the
// rest of the chain is what gets checked.
const ComparerCase kComparerCases[] = {
    {"Name", &TPlayerList::SortName, TPlayerList::CompareName},
    {"Club", &TPlayerList::SortClub, TPlayerList::CompareClub},
    {"State", &TPlayerList::SortState, TPlayerList::CompareState},
    {"Gender", &TPlayerList::SortGender, TPlayerList::CompareGender},
    {"MemberID", &TPlayerList::SortMemberID, TPlayerList::CompareMemberID},
    {"Email", &TPlayerList::SortEmail, TPlayerList::CompareEmail},
    {"BackNr", &TPlayerList::SortBackNr, TPlayerList::CompareBackNr},
    {"DOB", &TPlayerList::SortDOB, TPlayerList::CompareDOB},
    {"CheckedIn", &TPlayerList::SortCheckedIn, TPlayerList::CompareCheckedIn},
    {"Ranking1", &TPlayerList::SortRanking1, TPlayerList::CompareRanking1},
    {"KZR1", &TPlayerList::SortKZR1, TPlayerList::CompareKZR1},
    {"KZR2", &TPlayerList::SortKZR2, TPlayerList::CompareKZR2},
    {"Rating1", &TPlayerList::SortRating1, TPlayerList::CompareRating1},
    {"Level1", &TPlayerList::SortLevel1, TPlayerList::CompareLevel1},
    {"LevelKids", &TPlayerList::SortLevelKids, TPlayerList::CompareLevelKids},
    {"TotalFee", &TPlayerList::SortTotalFee, TPlayerList::CompareTotalFee},
    {"AmountDue", &TPlayerList::SortAmountDue, TPlayerList::CompareAmountDue},
    {"Team", &TPlayerList::SortTeam, TPlayerList::CompareTeam},
    {"Events", &TPlayerList::SortEvents, TPlayerList::CompareEvents},
    {"County", &TPlayerList::SortCounty, TPlayerList::CompareCounty},
    {"Country", &TPlayerList::SortCountry, TPlayerList::CompareCountry},
    {"EntryDate", &TPlayerList::SortEntryDate, TPlayerList::CompareEntryDate},
    {"Contact", &TPlayerList::SortContact, TPlayerList::CompareContact},
    {"PhoneHome", &TPlayerList::SortPhoneHome, TPlayerList::ComparePhoneHome},
    {"PhoneOffice", &TPlayerList::SortPhoneOffice, TPlayerList::ComparePhoneOffice},
    {"Mobile", &TPlayerList::SortMobile, TPlayerList::CompareMobile},
    {"ForeignID", &TPlayerList::SortForeignID, TPlayerList::CompareForeignID},
    {"NumPlayers", &TPlayerList::SortNumPlayers, TPlayerList::CompareNumPlayers},
    {"MatchCount", &TPlayerList::SortMatchCount, TPlayerList::CompareMatchCount},
    {"PostalCode", &TPlayerList::SortPostalCode, TPlayerList::ComparePostalCode},
};

}  // namespace

// Each sort runs its chain over the key its named comparer compares: after the sort every neighbour
// pair is in the comparer's order, and a tie is in the order of the rest of the chain (name and ID,
// or the ID alone for the postal code).
TEST_F(PlayerComparerTest, EachSortOrdersByItsNamedComparer) {
    Fill();
    // The list is not filled again between rows, so each sort starts from the order that the one
    // before it left.
    for (const ComparerCase& c : kComparerCases) {
        SCOPED_TRACE(c.Name);
        (List.*c.Sort)();
        for (int i = 0; i + 1 < List.Count(); ++i) {
            TPlayer* a = List[i];
            TPlayer* b = List[i + 1];
            // Looking at neighbours is enough, as a consistent comparer carries their order over
            // to the whole list.
            const int first = c.Compare(a, b);
            EXPECT_LE(first, 0) << a->Name().toStdString() << " before " << b->Name().toStdString();
            // When the first key already separates the two, the names and IDs may stand in either
            // order.
            if (first != 0)
                continue;
            const bool byName = std::string(c.Name) != "PostalCode";
            const int name = byName ? TPlayerList::CompareName(a, b) : 0;
            EXPECT_LE(name, 0);
            // With the names equal as well, the ID must rise strictly; equal IDs would leave the
            // order open.
            if (name == 0) {
                EXPECT_LT(a->ID(), b->ID());
            }
        }
    }
}

TEST_F(PlayerOrderTest, EntryDatesCompareToTheMillisecond) {
    const TDateTime first = TDateTime::Encode(2026, 3, 1, 10, 0, 0, 0);
    // A day has 86400000 milliseconds, so this is two milliseconds later. Aa would win by name,
    // and finding Zz first shows that the small difference counts.
    Add("Aa", 1)->EntryDate = TDateTime(first.Value + 2.0 / 86400000.0);
    Add("Zz", 2)->EntryDate = first;
    List.SortEntryDate();
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1}));
    EXPECT_GT(TPlayerList::CompareEntryDate(List[1], List[0]), 0);
    // Within half a millisecond two dates are the same moment, and the name decides.
    List[1]->EntryDate = TDateTime(first.Value + 0.2 / 86400000.0);  // "Aa"
    List.SortEntryDate();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
}

TEST_F(PlayerOrderTest, PointsAndPaymentsCompareOnTheirOwn) {
    TPlayer* many = Add("a", 1);
    TPlayer* few = Add("b", 2);
    many->Points1 = 10, few->Points1 = 5;
    many->Points2 = 1, few->Points2 = 1;
    many->Points3 = 0, few->Points3 = 2.5;
    // These comparers are called directly and look at their own key alone: with equal points the
    // result is 0, although the names and IDs differ.
    EXPECT_LT(TPlayerList::ComparePoints1(many, few), 0);  // more points first
    EXPECT_EQ(TPlayerList::ComparePoints2(many, few), 0);
    EXPECT_GT(TPlayerList::ComparePoints3(many, few), 0);
    TPayment* pay = T.Payments().Add();
    pay->SetPlayer(many);
    pay->SetAmount(TMoney::FromRaw(12500));
    // The payment is raw 12500, or 1.25, against nothing paid. The sign is opposite to that of the
    // points, where the larger value comes first.
    EXPECT_GT(TPlayerList::ComparePaid(many, few), 0);  // the smaller total first
    EXPECT_EQ(TPlayerList::ComparePaid(few, few), 0);
}

TEST_F(PlayerOrderTest, MemberNumberLookUpIgnoresCaseButNotBlanks) {
    Add("a", 1)->SetMemberID("ab12");
    Add("b", 2)->SetMemberID("AB12");
    Add("c", 3)->SetMemberID(" x9");
    // Two players match when case is ignored, and the first in the list is returned.
    EXPECT_EQ(List.ItemByMemberID("Ab12")->ID(), 1);
    // The stored number is trimmed when it is set; the argument is compared as it is.
    EXPECT_EQ(List.ItemByMemberID("x9")->ID(), 3);
    EXPECT_EQ(List.ItemByMemberID(" x9"), nullptr);
    // Blank and empty arguments find nobody.
    EXPECT_EQ(List.ItemByMemberID("  "), nullptr);
    EXPECT_EQ(List.ItemByMemberID(""), nullptr);
    List.Lock();
    // Both calls come from the same thread, so the lock must allow nesting or the second call
    // could wait for itself. Each Lock is paired with its own Unlock.
    List.Lock();  // the owner may take it again
    List.Unlock();
    List.Unlock();
}
