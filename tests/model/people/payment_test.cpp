// Payments, incomes and prize money: GUIDs, the lists the writers keep, deletions that unlink, and
// exact money sums.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Checks payments, incomes, expenses and prize money by linking records through setters, then
// comparing totals, orders and look-ups. This helper makes the amounts: raw money counts
// ten-thousandths, so 1250 cents become raw 125000, or 12.50, with no floating point on the way.
// Sums can therefore be compared for equality. The deletion tests link one record from two sides,
// delete one side and check that the other side's list is empty too.
TMoney Cents(int64_t cents) { return TMoney::FromRaw(cents * 100); }

}  // namespace

TEST(Payment, NewPaymentsGetDistinctBracedUpperCaseGuidsFoundInAnyCase) {
    TTournament t;
    TPayment* a = t.Payments().Add();
    TPayment* b = t.Payments().Add();
    // The length is 32 digits, four hyphens and two braces.
    EXPECT_EQ(a->GUID().size(), 38);
    EXPECT_NE(a->GUID(), b->GUID());
    EXPECT_TRUE(a->GUID().startsWith('{') && a->GUID().endsWith('}'));
    EXPECT_EQ(a->GUID(), a->GUID().toUpper());
    EXPECT_EQ(a->GUID().count('-'), 4);
    // The stored text is upper case, so finding it by its lower-case form shows that the look-up
    // ignores case.
    EXPECT_EQ(t.Payments().ItemByGUID(b->GUID().toLower()), b);
    EXPECT_EQ(t.Payments().ItemByGUID(QString()), nullptr);
    EXPECT_EQ(t.Payments().ItemByGUID(QStringLiteral("{00000000-0000-0000-0000-000000000000}")), nullptr);
}

TEST(Payment, WritersKeepListsAndDeletingPlayerOrClubDeletesAndUnlinks) {
    TTournament t;
    TPlayer* p = t.Players().Add();
    TPlayer* q = t.Players().Add();
    TClub* club = t.Clubs().Add();
    TPayment* pay = t.Payments().Add();
    pay->SetPlayer(p);
    pay->SetClub(club);
    pay->SetAmount(Cents(1250));
    // Changing the player moves the payment from p's list to q's and leaves the club link as it
    // was. The total paid follows the list.
    pay->SetPlayer(q);
    EXPECT_TRUE(p->Payments().IsEmpty());
    ASSERT_EQ(q->Payments().Count(), 1);
    EXPECT_EQ(club->Payments().Count(), 1);
    EXPECT_EQ(q->TotalPaid(), Cents(1250));

    std::vector<TPayment*> deleted;
    t.FOnDeletePayment = [&](TPayment* d) { deleted.push_back(d); };
    // Deleting the player takes his payments with him. The club still exists, so the payment has
    // to leave the club's list as well.
    q->Delete();
    EXPECT_EQ(deleted.size(), 1u);
    EXPECT_TRUE(club->Payments().IsEmpty());  // no dangling payment left in the club's list
    EXPECT_EQ(t.Payments().Count(), 0);
}

TEST(Payment, ListTotalIsExactAndSortsByPlayerNameThenID) {
    TTournament t;
    auto player = [&t](const char* name, int id) {
        TPlayer* p = t.Players().Add();
        p->SetName(name);
        p->SetID(id);
        return p;
    };
    TPlayer* smith9 = player("Smith", 9);
    TPlayer* adams = player("adams", 4);
    TPlayer* smith2 = player("SMITH", 2);
    TPaymentList list;
    // An empty list adds up to zero money.
    EXPECT_EQ(list.Total(), TMoney());
    for (TPlayer* p : {smith9, adams, smith2}) {
        TPayment* pay = t.Payments().Add();
        pay->SetPlayer(p);
        pay->SetAmount(Cents(10));  // 0.10 three times is exactly 0.30
        list.Add(pay);
    }
    EXPECT_EQ(list.Total(), Cents(30));
    EXPECT_EQ(list.Total().ToString(2), "0.30");
    // Case is ignored, so adams comes before both Smiths; by character code the capitals would
    // come first. The two Smiths tie on the name and go by ID, 2 before 9, against the order they
    // were added in.
    list.SortPlayerName();
    EXPECT_EQ(list[0]->Player(), adams);
    EXPECT_EQ(list[1]->Player(), smith2);
    EXPECT_EQ(list[2]->Player(), smith9);
}

TEST(Payment, IncomesAndExpensesTotalSeparately) {
    TTournament t;
    std::vector<TIncome*> saved;
    t.FOnSaveIncome = [&](TIncome* i) { saved.push_back(i); };
    // The large and the small amount test the precision of the sum: 1500000.00 plus 0.01 must keep
    // its last cent. The callback fires once for each Save.
    for (int64_t cents : {150000000, 1}) {
        TIncome* i = t.Incomes().Add();
        i->SetName(QStringLiteral("Sponsor"));
        i->SetAmount(Cents(cents));
        i->Save();
    }
    t.Expenses().Add()->SetAmount(Cents(99));
    EXPECT_EQ(saved.size(), 2u);
    EXPECT_EQ(t.Incomes().Total(), Cents(150000001));
    EXPECT_EQ(t.Incomes().Total().ToString(2), "1500000.01");
    EXPECT_EQ(t.Expenses().Total(), Cents(99));
}

TEST(PrizeMoney, PositionTextAndFindPosition) {
    struct {
        // A second position of 0 or equal to the first gives a single place. Without a first
        // position the text is empty, whatever the second says.
        int P1, P2;
        const char* Text;
    } const cases[] = {{3, 4, "3/4"}, {1, 1, "1"}, {1, 0, "1"}, {0, 5, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(PrizePositionAsString(c.P1, c.P2), QString::fromLatin1(c.Text)) << c.P1 << "/" << c.P2;

    TTournament t;
    TEvent* e = t.Events().Add();
    auto prize = [&](int p1, int p2, int64_t cents) {
        TEventPrizeMoney* m = t.EventPrizeMoneys().Add();
        m->SetEvent(e);
        m->Position1 = p1, m->Position2 = p2, m->Amount = Cents(cents);
        return m;
    };
    TEventPrizeMoney* semis = prize(3, 4, 5000);
    TEventPrizeMoney* winner = prize(1, 0, 20000);
    TEventPrizeMoney* runnerUp = prize(2, 2, 10000);
    // The winner's prize is stored as 1 and 0 but is found as 1 and 1, since a zero second
    // position stands for the first. A range has to match at both ends: 3 to 3 does not find 3 to
    // 4.
    EXPECT_EQ(e->EventPrizeMoneys().FindPosition(1, 1), winner);
    EXPECT_EQ(e->EventPrizeMoneys().FindPosition(3, 4), semis);
    EXPECT_EQ(e->EventPrizeMoneys().FindPosition(3, 3), nullptr);
    e->EventPrizeMoneys().Sort();
    EXPECT_EQ(e->EventPrizeMoneys()[0], winner);
    EXPECT_EQ(e->EventPrizeMoneys()[1], runnerUp);
    EXPECT_EQ(e->EventPrizeMoneys()[2], semis);
}

TEST(PrizeMoney, PlayerSumsBySinglesDoublesAndMixed) {
    TTournament t;
    auto event = [&t](int type, int gender) {
        TEvent* e = t.Events().Add();
        e->SetEventType(type);
        e->SetGender(gender);
        return e;
    };
    TEvent* singles = event(1, 1);
    TEvent* doubles = event(2, 1);
    // A mixed event has the doubles type and is told apart by gender 3. Its 25.50 must stay out of
    // the doubles sum, which is 40.00 and not 65.50, yet count in the total.
    TEvent* mixed = event(2, 3);
    TPlayer* p = t.Players().Add();
    for (auto [e, cents] : {std::pair{singles, 10000}, std::pair{doubles, 4000}, std::pair{mixed, 2550}}) {
        TPlayerPrizeMoney* m = t.PlayerPrizeMoneys().Add();
        m->SetEvent(e);
        m->SetPlayer(p);
        m->Amount = Cents(cents);
    }
    const TPlayerPrizeMoneyList& won = p->PlayerPrizeMoneys();
    EXPECT_EQ(won.SinglesPrizeMoney(), Cents(10000));
    EXPECT_EQ(won.DoublesPrizeMoney(), Cents(4000));
    EXPECT_EQ(won.MixedPrizeMoney(), Cents(2550));
    EXPECT_EQ(won.Total(), Cents(16550));
    EXPECT_EQ(won.Total().ToString(2), "165.50");
    EXPECT_EQ(won.FindEvent(mixed)->Amount, Cents(2550));
    EXPECT_EQ(won.FindEvent(nullptr), nullptr);
}

TEST(PrizeMoney, DeletingAnEventUnlinksItsPlayerRecordsFromThePlayer) {
    TTournament t;
    TEvent* e = t.Events().Add();
    e->SetEventType(1);
    TPlayer* p = t.Players().Add();
    TPlayerPrizeMoney* m = t.PlayerPrizeMoneys().Add();
    m->SetEvent(e);
    m->SetPlayer(p);
    t.EventPrizeMoneys().Add()->SetEvent(e);
    // One counter serves both callbacks: the event has one player record and one prize of its own,
    // so deleting it must report two.
    int deleted = 0;
    t.FOnDeletePlayerPrizeMoney = [&](TPlayerPrizeMoney*) { ++deleted; };
    t.FOnDeleteEventPrizeMoney = [&](TEventPrizeMoney*) { ++deleted; };
    e->Delete();
    EXPECT_EQ(deleted, 2);
    EXPECT_TRUE(p->PlayerPrizeMoneys().IsEmpty());  // the player keeps no freed record
    EXPECT_EQ(t.PlayerPrizeMoneys().Count(), 0);
}
