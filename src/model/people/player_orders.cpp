// The orders of player lists: a chain of the sort's first key, the name (last, then first) and the
// ID, run by the model's quicksort over keys computed once per player and sort.
#include "base/ascii_text.h"
#include "base/list_sort.h"
#include "model/core/tournament.h"

#include <cmath>

namespace orvane {

namespace {

struct TPlayerSortKey {
    TPlayer* Player = nullptr;
    QString Text;        // the first key when it is a text
    double Number = 0;   // the first key when it is a number
    double Number2 = 0;  // a second number compared before the tie-break (0 when the sort has none)
    QString Last, First;
    int RandomTag = 0;
    int ID = 0;
};

// How a chain ends and whether the list's direction turns it round.
struct TPlayerOrderChain {
    bool Text = false;      // the first key is Text, else Number (then Number2)
    bool Random = false;    // the random tag instead of the name
    bool IDLast = true;     // the ID decides the remaining ties
    bool Reversed = true;   // negated as a whole when the list sorts descending
};

int PlayerOrderReals(double a, double b) {
    if (std::fabs(a - b) <= std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b))))
        return 0;
    return a < b ? -1 : 1;
}

int PlayerOrderCompareName(const TPlayerSortKey& a, const TPlayerSortKey& b) {
    if (int c = CompareTextAscii(a.Last, b.Last))
        return c;
    return CompareTextAscii(a.First, b.First);
}

int PlayerOrderThreeWay(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Sorts by the first key, the name (or the random tag) and the ID as the chain says.
template <class Fill> void PlayerOrderSort(TPlayerList& list, TPlayerOrderChain chain, Fill fill) {
    std::vector<TPlayer*>& items = list.Items();
    if (items.size() <= 1)
        return;
    std::vector<TPlayerSortKey> keys;
    keys.reserve(items.size());
    for (TPlayer* p : items) {
        TPlayerSortKey k;
        k.Player = p;
        k.Last = p->Name();
        k.First = p->FirstName();
        k.RandomTag = p->RandomTag;
        k.ID = p->ID();
        fill(p, k);
        keys.push_back(std::move(k));
    }
    const int sign = chain.Reversed && !list.FSortAscending ? -1 : 1;
    PivotFollowingQuickSort(keys, [chain, sign](const TPlayerSortKey& a, const TPlayerSortKey& b) {
        int c = chain.Text ? CompareTextAscii(a.Text, b.Text) : PlayerOrderReals(a.Number, b.Number);
        if (c == 0 && !chain.Text)
            c = PlayerOrderReals(a.Number2, b.Number2);
        if (c == 0)
            c = chain.Random ? PlayerOrderThreeWay(a.RandomTag, b.RandomTag) : PlayerOrderCompareName(a, b);
        if (c == 0 && chain.IDLast)
            c = PlayerOrderThreeWay(a.ID, b.ID);
        return sign * c;
    });
    for (std::size_t i = 0; i < keys.size(); ++i)
        items[i] = keys[i].Player;
}

template <class Value> void PlayerOrderByNumber(TPlayerList& list, Value value, TPlayerOrderChain chain = {}) {
    chain.Text = false;
    PlayerOrderSort(list, chain, [&value](TPlayer* p, TPlayerSortKey& k) { k.Number = value(p); });
}

template <class Value> void PlayerOrderByText(TPlayerList& list, Value value, TPlayerOrderChain chain = {}) {
    chain.Text = true;
    PlayerOrderSort(list, chain, [&value](TPlayer* p, TPlayerSortKey& k) { k.Text = value(p); });
}

TPlayerOrderChain PlayerOrderRandomChain() {
    TPlayerOrderChain chain;
    chain.Random = true;
    return chain;
}

double PlayerOrderUnranked(double v) { return v == 0 ? 999999 : v; }

double PlayerOrderLevelKey(const TPlayer* p, int levelType, int matchType) {
    const TPlayerLevel* level = p->FindPlayerLevel(levelType, matchType);
    return level ? level->ID() : 99999;
}

QString PlayerOrderClubName(const TPlayer* p) { return p->Club() ? p->Club()->Name() : QString(); }

// Year of birth; a missing date gives the year of the day count's origin, as the date would.
int PlayerOrderYearOfBirth(const TPlayer* p) { return p->DateOfBirth().ToQDate().year(); }

// A rating of the player: smaller first with 0 last, or, rating high to low, larger first.
void PlayerOrderByRating(TPlayerList& list, int matchType) {
    PlayerOrderByNumber(list, [matchType](const TPlayer* p) {
        const TTournament* t = p->Tournament();
        const double r = p->FindPlayerRating(1, matchType);
        return t && t->Settings.RatingLowToHigh ? -r : PlayerOrderUnranked(r);
    });
}

void PlayerOrderByLevel(TPlayerList& list, int levelType, int matchType) {
    PlayerOrderByNumber(list, [levelType, matchType](const TPlayer* p) { return PlayerOrderLevelKey(p, levelType, matchType); });
}

QString PlayerOrderCode(const TCountry* c) { return c ? c->Code() : QString(); }

}  // namespace

void TPlayerList::SortName() { PlayerOrderByNumber(*this, [](const TPlayer*) { return 0; }); }
void TPlayerList::SortNr() {
    TPlayerOrderChain chain;
    chain.Text = true;
    PlayerOrderSort(*this, chain, [](TPlayer*, TPlayerSortKey& k) { k.Last.clear(), k.First.clear(); });
}

void TPlayerList::SortPostalCode() {
    KeyedExchangeSortBy([](TPlayer* p) { return std::make_pair(p->PostalCode, p->ID()); },
                        [](const std::pair<QString, int>& a, const std::pair<QString, int>& b) {
                            if (int c = CompareTextAscii(a.first, b.first))
                                return c;
                            return a.second < b.second ? -1 : (a.second > b.second ? 1 : 0);
                        });
}

void TPlayerList::SortClub() { PlayerOrderByText(*this, PlayerOrderClubName); }
void TPlayerList::SortState() { PlayerOrderByText(*this, [](const TPlayer* p) { return p->State(); }); }
void TPlayerList::SortCountry() { PlayerOrderByText(*this, [](const TPlayer* p) { return PlayerOrderCode(p->Country()); }); }
void TPlayerList::SortGender() { PlayerOrderByNumber(*this, [](const TPlayer* p) { return p->Gender(); }); }
void TPlayerList::SortMemberID() { PlayerOrderByText(*this, [](const TPlayer* p) { return p->MemberID(); }); }
void TPlayerList::SortEmail() { PlayerOrderByText(*this, [](const TPlayer* p) { return p->Email; }); }
void TPlayerList::SortBackNr() { PlayerOrderByNumber(*this, [](const TPlayer* p) { return p->BackNr; }); }
void TPlayerList::SortDOB() { PlayerOrderByNumber(*this, [](const TPlayer* p) { return p->DateOfBirth().Value; }); }
void TPlayerList::SortCheckedIn() { PlayerOrderByNumber(*this, [](const TPlayer* p) { return p->CheckedIn() ? 1 : 0; }); }
void TPlayerList::SortRanking1() {
    PlayerOrderByNumber(*this, [](const TPlayer* p) { return PlayerOrderUnranked(p->Ranking1); });
}

void TPlayerList::SortEventRanking(TEvent* event) {
    RankingEvent = event;
    PlayerOrderByNumber(*this, [event](const TPlayer* p) { return event ? PlayerOrderUnranked(p->EventRanking(event)) : 0; });
}

void TPlayerList::SortKZR1() {
    PlayerOrderByNumber(*this, [](TPlayer* p) { return PlayerOrderUnranked(p->KZR()->KZRSinglesPoints); });
}
void TPlayerList::SortKZR2() {
    PlayerOrderByNumber(*this, [](TPlayer* p) { return PlayerOrderUnranked(p->KZR()->KZRDoublesPoints); });
}
void TPlayerList::SortRating1() { PlayerOrderByRating(*this, 1); }
void TPlayerList::SortRating2() { PlayerOrderByRating(*this, 2); }
void TPlayerList::SortRating3() { PlayerOrderByRating(*this, 3); }
void TPlayerList::SortLevel1() { PlayerOrderByLevel(*this, 1, 1); }
void TPlayerList::SortLevel2() { PlayerOrderByLevel(*this, 1, 2); }
void TPlayerList::SortLevel3() { PlayerOrderByLevel(*this, 1, 3); }
void TPlayerList::SortLevelKids() { PlayerOrderByLevel(*this, 2, 1); }
void TPlayerList::SortTotalFee() { PlayerOrderByNumber(*this, [](const TPlayer* p) { return p->TotalFee().ToDouble(); }); }
void TPlayerList::SortAmountDue() { PlayerOrderByNumber(*this, [](const TPlayer* p) { return p->AmountDue().ToDouble(); }); }

void TPlayerList::SortClubRandom() { PlayerOrderByText(*this, PlayerOrderClubName, PlayerOrderRandomChain()); }
void TPlayerList::SortYOBRandom() {
    PlayerOrderByNumber(*this, [](const TPlayer* p) { return PlayerOrderYearOfBirth(p); }, PlayerOrderRandomChain());
}
void TPlayerList::SortGenderRandom() {
    PlayerOrderByNumber(*this, [](const TPlayer* p) { return p->Gender(); }, PlayerOrderRandomChain());
}
void TPlayerList::SortLevelRandom() {
    PlayerOrderByNumber(*this, [](const TPlayer* p) { return PlayerOrderLevelKey(p, 1, 1); }, PlayerOrderRandomChain());
}

void TPlayerList::SortCompany() {
    TPlayerOrderChain chain;
    chain.IDLast = false;
    chain.Reversed = false;
    PlayerOrderByText(*this, [](const TPlayer* p) { return p->Company; }, chain);
}

void TPlayerList::SortDraw() {
    TPlayerOrderChain chain;
    chain.IDLast = false;
    PlayerOrderByNumber(*this, [](const TPlayer* p) { return p->DrawID; }, chain);
}

void TPlayerList::SortMemo() { PlayerOrderByText(*this, [](const TPlayer* p) { return p->Memo; }); }
// Reading the events text puts each player's entries in event order, once per sort.
void TPlayerList::SortEvents() { PlayerOrderByText(*this, [](TPlayer* p) { return p->GetStringValue(99); }); }
void TPlayerList::SortTeam() { PlayerOrderByText(*this, [](TPlayer* p) { return p->GetStringValue(94); }); }
void TPlayerList::SortCounty() { PlayerOrderByText(*this, [](const TPlayer* p) { return PlayerOrderCode(p->County()); }); }
void TPlayerList::SortEntryDate() { PlayerOrderByNumber(*this, [](const TPlayer* p) { return p->EntryDate.Value; }); }
void TPlayerList::SortContact() { PlayerOrderByText(*this, [](const TPlayer* p) { return p->Contact; }); }
void TPlayerList::SortPhoneHome() { PlayerOrderByText(*this, [](const TPlayer* p) { return p->PhoneHome; }); }
void TPlayerList::SortPhoneOffice() { PlayerOrderByText(*this, [](const TPlayer* p) { return p->PhoneOffice; }); }
void TPlayerList::SortMobile() { PlayerOrderByText(*this, [](const TPlayer* p) { return p->Mobile; }); }
void TPlayerList::SortForeignID() { PlayerOrderByText(*this, [](const TPlayer* p) { return p->ForeignID; }); }
void TPlayerList::SortNumPlayers() {
    PlayerOrderByNumber(*this, [](const TPlayer* p) { return p->TeamPlayers().Count(); });
}
void TPlayerList::SortMatchCount() {
    PlayerOrderByNumber(*this, [](TPlayer* p) { return p->SubMatches().Count(); });
}

void TPlayerList::SortGenderIssued() {
    PlayerOrderSort(*this, TPlayerOrderChain{}, [](TPlayer* p, TPlayerSortKey& k) {
        k.Number = p->Gender();
        k.Number2 = p->PaymentIssued;
    });
}

}  // namespace orvane
