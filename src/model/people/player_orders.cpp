// The orders of player lists: a chain of the sort's first key, the name (last, then first) and the
// ID, run by the model's quicksort over keys computed once per player and sort.
#include "base/ascii_text.h"
#include "base/list_sort.h"
#include "model/core/tournament.h"

#include <cmath>

namespace orvane {

namespace {

// One row per player, built before the sort starts. The comparer reads only these rows, so a
// getter that builds text or has side effects runs once per player instead of once per comparison.
// A sort fills just the first key its chain selects; the others keep their defaults and are not
// looked at, or compare level.
struct TPlayerSortKey {
    // Carried through the sort and written back into the list at the end; it is dereferenced while
    // the row is built, so the list must hold no null entries when it is sorted.
    TPlayer* Player = nullptr;
    QString Text;        // the first key when it is a text
    double Number = 0;   // the first key when it is a number
    double Number2 = 0;  // a second number compared before the tie-break (0 when the sort has none)
    qint64 Whole = 0;    // the first key when it is compared exactly (dates in milliseconds)
    // Tie-break texts, filled for each sort; a sort that wants the name left out clears them in
    // its fill step.
    QString Last, First;
    // Compared only when the chain's Random flag is set, in place of the name.
    int RandomTag = 0;
    int ID = 0;
};

// How a chain ends and whether the list's direction turns it round.
struct TPlayerOrderChain {
    bool Text = false;      // the first key is Text, else Number (then Number2)
    // Text is tested before Whole, so this flag counts only while Text is false.
    bool Whole = false;     // the first key is Whole
    bool Random = false;    // the random tag instead of the name
    // When false, players level on the first key and the name compare as 0, and their relative
    // order is whatever the quicksort leaves.
    bool IDLast = true;     // the ID decides the remaining ties
    bool Reversed = true;   // negated as a whole when the list sorts descending
};

// Compares with a tolerance of 1e-12, scaled up by the smaller magnitude once both exceed 1, so
// rounding noise doesn't hide a tie from the later keys. For 1000000 and 1000000.0000005 the gap
// is 5e-7 and the tolerance 1e-6, so they are level; 1 and 2 give -1.
int PlayerOrderReals(double a, double b) {
    if (std::fabs(a - b) <= std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b))))
        return 0;
    return a < b ? -1 : 1;
}

// The first name is compared only when the last names are level, ignoring ASCII case. It is the
// counterpart of CompareName, working on the stored texts.
int PlayerOrderCompareName(const TPlayerSortKey& a, const TPlayerSortKey& b) {
    if (int c = CompareTextAscii(a.Last, b.Last))
        return c;
    return CompareTextAscii(a.First, b.First);
}

// Compares instead of subtracting, because a difference of two ints of opposite sign could
// overflow and turn the order round.
int PlayerOrderThreeWay(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Sorts by the first key, the name (or the random tag) and the ID as the chain says.
template <class Fill> void PlayerOrderSort(TPlayerList& list, TPlayerOrderChain chain, Fill fill) {
    // A reference, so the write-back at the end reorders the list itself.
    std::vector<TPlayer*>& items = list.Items();
    // Returns before any key is read, so for a list of one player the fill step and its side
    // effects, such as ordering the entries for the events text, do not happen.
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
        // Must run after the standard fields are set, because a fill step may override them:
        // SortNr clears the names here to take them out of the chain.
        fill(p, k);
        keys.push_back(std::move(k));
    }
    // Fixed once for the whole sort. With -1 the tie-breaks turn round too: two players of one
    // club, Adams and Brown, come out as Brown, Adams in a descending club sort. A chain with
    // Reversed off ignores the list's direction.
    const int sign = chain.Reversed && !list.FSortAscending ? -1 : 1;
    PivotFollowingQuickSort(keys, [chain, sign](const TPlayerSortKey& a, const TPlayerSortKey& b) {
        // Picks one kind of first key for the whole sort. Only the plain numbers go through the
        // tolerance; texts and whole values are compared without it.
        int c = chain.Text    ? CompareTextAscii(a.Text, b.Text)
                : chain.Whole ? (a.Whole < b.Whole ? -1 : (a.Whole > b.Whole ? 1 : 0))
                              : PlayerOrderReals(a.Number, b.Number);
        // The second number belongs to number keys only. Sorts that never set it leave 0 on both
        // sides, which is level and passes on to the tie-break.
        if (c == 0 && !chain.Text && !chain.Whole)
            c = PlayerOrderReals(a.Number2, b.Number2);
        if (c == 0)
            c = chain.Random ? PlayerOrderThreeWay(a.RandomTag, b.RandomTag) : PlayerOrderCompareName(a, b);
        // The ID settles players with the same key and name, which gives a repeatable result even
        // though a quicksort need not keep level items in their old order.
        if (c == 0 && chain.IDLast)
            c = PlayerOrderThreeWay(a.ID, b.ID);
        return sign * c;
    });
    // The rows hold the same pointers that were read from the list, one each, so this only
    // permutes the list; nothing is added or dropped.
    for (std::size_t i = 0; i < keys.size(); ++i)
        items[i] = keys[i].Player;
}

// The chain is taken by value, so setting its flags here leaves the caller's copy alone. Capturing
// the value function by reference is fine because the fill step has finished running when
// PlayerOrderSort returns.
template <class Value> void PlayerOrderByNumber(TPlayerList& list, Value value, TPlayerOrderChain chain = {}) {
    chain.Text = false;
    PlayerOrderSort(list, chain, [&value](TPlayer* p, TPlayerSortKey& k) { k.Number = value(p); });
}

// Keeps dates out of the tolerant comparison. As a day count of about 45000 the tolerance would be
// 4.5e-8 day, nearly 4 ms, and two entries 2 ms apart would count as level.
template <class Value> void PlayerOrderByWhole(TPlayerList& list, Value value, TPlayerOrderChain chain = {}) {
    chain.Whole = true;
    PlayerOrderSort(list, chain, [&value](TPlayer* p, TPlayerSortKey& k) { k.Whole = value(p); });
}

template <class Value> void PlayerOrderByText(TPlayerList& list, Value value, TPlayerOrderChain chain = {}) {
    chain.Text = true;
    PlayerOrderSort(list, chain, [&value](TPlayer* p, TPlayerSortKey& k) { k.Text = value(p); });
}

// Players level on the first key are ordered by their random tag, then by ID. The tags are read
// and not drawn here, so sorting again gives the same order until the tags change.
TPlayerOrderChain PlayerOrderRandomChain() {
    TPlayerOrderChain chain;
    chain.Random = true;
    return chain;
}

// Turns 0, meaning no ranking, into a number behind the real ones: 5, 0, 12 sorts as 5, 12, 0. In
// a descending sort the unranked players therefore come first.
double PlayerOrderUnranked(double v) { return v == 0 ? 999999 : v; }

// Orders by the level's ID. A player with no entry of this level type, or no level for this match
// type, gets 99999 and follows the levels with lower IDs in an ascending sort.
double PlayerOrderLevelKey(const TPlayer* p, int levelType, int matchType) {
    const TPlayerLevel* level = p->FindPlayerLevel(levelType, matchType);
    return level ? level->ID() : 99999;
}

// A player without a club compares as empty text, so such players form one group ordered by the
// tie-break.
QString PlayerOrderClubName(const TPlayer* p) { return p->Club() ? p->Club()->Name() : QString(); }

// Year of birth; a missing date gives the year of the day count's origin, as the date would.
int PlayerOrderYearOfBirth(const TPlayer* p) { return p->DateOfBirth().ToQDate().year(); }

// The level type picks the player's level entry and the match type the slot in it, as in
// FindPlayerLevel.
void PlayerOrderByLevel(TPlayerList& list, int levelType, int matchType) {
    PlayerOrderByNumber(list, [levelType, matchType](const TPlayer* p) { return PlayerOrderLevelKey(p, levelType, matchType); });
}

// Shared by country and county; a null one gives empty text instead of being dereferenced.
QString PlayerOrderCode(const TCountry* c) { return c ? c->Code() : QString(); }


// The first keys of the orders, one function each, so that a named comparer and its sort read the same
// value. Texts compare ignoring ASCII case, numbers three-way, dates in whole milliseconds.
QString PlayerKeyPostalCode(const TPlayer* p) { return p->PostalCode; }
QString PlayerKeyTeam(TPlayer* p) { return p->GetStringValue(94); }
// Reading the events text puts the player's entries in event order.
QString PlayerKeyEvents(TPlayer* p) { return p->GetStringValue(99); }
QString PlayerKeyMemberID(const TPlayer* p) { return p->MemberID(); }
QString PlayerKeyForeignID(const TPlayer* p) { return p->ForeignID; }
QString PlayerKeyContact(const TPlayer* p) { return p->Contact; }
QString PlayerKeyPhoneHome(const TPlayer* p) { return p->PhoneHome; }
QString PlayerKeyPhoneOffice(const TPlayer* p) { return p->PhoneOffice; }
QString PlayerKeyMobile(const TPlayer* p) { return p->Mobile; }
QString PlayerKeyEmail(const TPlayer* p) { return p->Email; }
QString PlayerKeyState(const TPlayer* p) { return p->State(); }
QString PlayerKeyCountry(const TPlayer* p) { return PlayerOrderCode(p->Country()); }
QString PlayerKeyCounty(const TPlayer* p) { return PlayerOrderCode(p->County()); }
double PlayerKeyBackNr(const TPlayer* p) { return p->BackNr; }
double PlayerKeyNumPlayers(const TPlayer* p) { return p->TeamPlayers().Count(); }
double PlayerKeyMatchCount(TPlayer* p) { return p->SubMatches().Count(); }
double PlayerKeyGender(const TPlayer* p) { return p->Gender(); }
double PlayerKeyPaymentIssued(const TPlayer* p) { return p->PaymentIssued; }
double PlayerKeyRandom(const TPlayer* p) { return p->RandomTag; }
// Checked-in players get the larger number, so an ascending sort puts those not checked in first.
double PlayerKeyCheckedIn(const TPlayer* p) { return p->CheckedIn() ? 1 : 0; }
double PlayerKeyTotalFee(const TPlayer* p) { return p->TotalFee().ToDouble(); }
double PlayerKeyAmountDue(const TPlayer* p) { return p->AmountDue().ToDouble(); }
double PlayerKeyPaid(const TPlayer* p) { return p->TotalPaid().ToDouble(); }
double PlayerKeyRanking1(const TPlayer* p) { return PlayerOrderUnranked(p->Ranking1); }
// Points of 0 count as none and go behind the others. The record returned by KZR() is read without
// a test, so the player must have one.
double PlayerKeyKZR1(TPlayer* p) { return PlayerOrderUnranked(p->KZR()->KZRSinglesPoints); }
double PlayerKeyKZR2(TPlayer* p) { return PlayerOrderUnranked(p->KZR()->KZRDoublesPoints); }
double PlayerKeyYOB(const TPlayer* p) { return PlayerOrderYearOfBirth(p); }
// More points first.
double PlayerKeyPoints1(const TPlayer* p) { return -p->Points1; }
double PlayerKeyPoints2(const TPlayer* p) { return -p->Points2; }
double PlayerKeyPoints3(const TPlayer* p) { return -p->Points3; }
// A rating of the player: smaller first with 0 last, or, rating high to low, larger first with 0 last.
double PlayerKeyRating(const TPlayer* p, int matchType) {
    const TTournament* t = p->Tournament();
    const double r = p->FindPlayerRating(1, matchType);
    // With RatingLowToHigh set, ratings 6.5, 3 and 0 become -6.5, -3 and 0, so the largest leads
    // and an unrated player stays last. Otherwise they become 6.5, 3 and 999999, so 3 leads. A
    // player without a tournament takes the second way.
    return t && t->Settings.RatingLowToHigh ? -r : PlayerOrderUnranked(r);
}
// Dates to the millisecond: two entries 2 ms apart are not level, whatever their size as day counts.
qint64 PlayerKeyMilliseconds(TDateTime value) { return MomentMs(value); }
qint64 PlayerKeyEntryDate(const TPlayer* p) { return PlayerKeyMilliseconds(p->EntryDate); }
qint64 PlayerKeyDOB(const TPlayer* p) { return PlayerKeyMilliseconds(p->DateOfBirth()); }

// Exact, with no tolerance, and by comparison so that far-apart values cannot overflow as a
// difference could.
int PlayerCompareWhole(qint64 a, qint64 b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

// Returns the first match in list order, ignoring ASCII case, or null. Null entries are skipped
// here, unlike in the sorts.
TPlayer* TPlayerList::ItemByMemberID(const QString& memberId) const {
    // Without this test an empty search text would match the first player who has no member ID.
    if (IsBlankText(memberId))
        return nullptr;
    for (TPlayer* p : *this)
        if (p && SameTextAscii(p->MemberID(), memberId))
            return p;
    return nullptr;
}

// --- The named comparers

int TPlayerList::CompareName(const TPlayer* a, const TPlayer* b) {
    if (int c = CompareTextAscii(a->Name(), b->Name()))
        return c;
    return CompareTextAscii(a->FirstName(), b->FirstName());
}
int TPlayerList::CompareBackNr(const TPlayer* a, const TPlayer* b) { return PlayerOrderReals(PlayerKeyBackNr(a), PlayerKeyBackNr(b)); }
int TPlayerList::ComparePostalCode(const TPlayer* a, const TPlayer* b) {
    return CompareTextAscii(PlayerKeyPostalCode(a), PlayerKeyPostalCode(b));
}
// Reads both team texts anew at each call, while SortTeam reads each once; for ordering a whole
// list the sort is the cheaper way.
int TPlayerList::CompareTeam(TPlayer* a, TPlayer* b) { return CompareTextAscii(PlayerKeyTeam(a), PlayerKeyTeam(b)); }
int TPlayerList::CompareNumPlayers(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerKeyNumPlayers(a), PlayerKeyNumPlayers(b));
}
int TPlayerList::CompareMatchCount(TPlayer* a, TPlayer* b) {
    return PlayerOrderReals(PlayerKeyMatchCount(a), PlayerKeyMatchCount(b));
}
int TPlayerList::CompareMemberID(const TPlayer* a, const TPlayer* b) {
    return CompareTextAscii(PlayerKeyMemberID(a), PlayerKeyMemberID(b));
}
int TPlayerList::CompareForeignID(const TPlayer* a, const TPlayer* b) {
    return CompareTextAscii(PlayerKeyForeignID(a), PlayerKeyForeignID(b));
}
int TPlayerList::CompareGender(const TPlayer* a, const TPlayer* b) { return PlayerOrderReals(PlayerKeyGender(a), PlayerKeyGender(b)); }
int TPlayerList::CompareContact(const TPlayer* a, const TPlayer* b) {
    return CompareTextAscii(PlayerKeyContact(a), PlayerKeyContact(b));
}
int TPlayerList::ComparePhoneHome(const TPlayer* a, const TPlayer* b) {
    return CompareTextAscii(PlayerKeyPhoneHome(a), PlayerKeyPhoneHome(b));
}
int TPlayerList::ComparePhoneOffice(const TPlayer* a, const TPlayer* b) {
    return CompareTextAscii(PlayerKeyPhoneOffice(a), PlayerKeyPhoneOffice(b));
}
int TPlayerList::CompareMobile(const TPlayer* a, const TPlayer* b) { return CompareTextAscii(PlayerKeyMobile(a), PlayerKeyMobile(b)); }
int TPlayerList::CompareEmail(const TPlayer* a, const TPlayer* b) { return CompareTextAscii(PlayerKeyEmail(a), PlayerKeyEmail(b)); }
// Goes through whole milliseconds like SortEntryDate, so the two agree on entries made a few
// milliseconds apart.
int TPlayerList::CompareEntryDate(const TPlayer* a, const TPlayer* b) {
    return PlayerCompareWhole(PlayerKeyEntryDate(a), PlayerKeyEntryDate(b));
}
int TPlayerList::CompareEvents(TPlayer* a, TPlayer* b) { return CompareTextAscii(PlayerKeyEvents(a), PlayerKeyEvents(b)); }
int TPlayerList::CompareCountry(const TPlayer* a, const TPlayer* b) {
    return CompareTextAscii(PlayerKeyCountry(a), PlayerKeyCountry(b));
}
int TPlayerList::CompareCounty(const TPlayer* a, const TPlayer* b) { return CompareTextAscii(PlayerKeyCounty(a), PlayerKeyCounty(b)); }
int TPlayerList::CompareClub(const TPlayer* a, const TPlayer* b) {
    return CompareTextAscii(PlayerOrderClubName(a), PlayerOrderClubName(b));
}
int TPlayerList::CompareState(const TPlayer* a, const TPlayer* b) { return CompareTextAscii(PlayerKeyState(a), PlayerKeyState(b)); }
int TPlayerList::CompareTotalFee(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerKeyTotalFee(a), PlayerKeyTotalFee(b));
}
int TPlayerList::CompareAmountDue(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerKeyAmountDue(a), PlayerKeyAmountDue(b));
}
int TPlayerList::ComparePaid(const TPlayer* a, const TPlayer* b) { return PlayerOrderReals(PlayerKeyPaid(a), PlayerKeyPaid(b)); }
int TPlayerList::CompareRandom(const TPlayer* a, const TPlayer* b) { return PlayerOrderReals(PlayerKeyRandom(a), PlayerKeyRandom(b)); }
int TPlayerList::CompareRanking1(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerKeyRanking1(a), PlayerKeyRanking1(b));
}
// Each key takes its direction from that player's own tournament, so the result is meaningful only
// for two players whose tournaments share the RatingLowToHigh setting.
int TPlayerList::CompareRating1(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerKeyRating(a, 1), PlayerKeyRating(b, 1));
}
int TPlayerList::CompareRating2(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerKeyRating(a, 2), PlayerKeyRating(b, 2));
}
int TPlayerList::CompareRating3(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerKeyRating(a, 3), PlayerKeyRating(b, 3));
}
int TPlayerList::ComparePoints1(const TPlayer* a, const TPlayer* b) { return PlayerOrderReals(PlayerKeyPoints1(a), PlayerKeyPoints1(b)); }
int TPlayerList::ComparePoints2(const TPlayer* a, const TPlayer* b) { return PlayerOrderReals(PlayerKeyPoints2(a), PlayerKeyPoints2(b)); }
int TPlayerList::ComparePoints3(const TPlayer* a, const TPlayer* b) { return PlayerOrderReals(PlayerKeyPoints3(a), PlayerKeyPoints3(b)); }
int TPlayerList::CompareLevel1(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerOrderLevelKey(a, 1, 1), PlayerOrderLevelKey(b, 1, 1));
}
int TPlayerList::CompareLevel2(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerOrderLevelKey(a, 1, 2), PlayerOrderLevelKey(b, 1, 2));
}
int TPlayerList::CompareLevel3(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerOrderLevelKey(a, 1, 3), PlayerOrderLevelKey(b, 1, 3));
}
// Level type 2 and its first slot, where the three comparers above read the slots of level type 1.
int TPlayerList::CompareLevelKids(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerOrderLevelKey(a, 2, 1), PlayerOrderLevelKey(b, 2, 1));
}
int TPlayerList::CompareDOB(const TPlayer* a, const TPlayer* b) { return PlayerCompareWhole(PlayerKeyDOB(a), PlayerKeyDOB(b)); }
int TPlayerList::CompareYOB(const TPlayer* a, const TPlayer* b) { return PlayerOrderReals(PlayerKeyYOB(a), PlayerKeyYOB(b)); }
int TPlayerList::CompareCheckedIn(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerKeyCheckedIn(a), PlayerKeyCheckedIn(b));
}
int TPlayerList::ComparePaymentIssued(const TPlayer* a, const TPlayer* b) {
    return PlayerOrderReals(PlayerKeyPaymentIssued(a), PlayerKeyPaymentIssued(b));
}
// Depends on RankingEvent, which SortEventRanking sets. While it is null all pairs are level.
// Players whose ranking is 0 come after the ranked ones.
int TPlayerList::CompareEventRanking(const TPlayer* a, const TPlayer* b) const {
    if (!RankingEvent)
        return 0;
    return PlayerOrderReals(PlayerOrderUnranked(a->EventRanking(RankingEvent)), PlayerOrderUnranked(b->EventRanking(RankingEvent)));
}
int TPlayerList::CompareKZR1(TPlayer* a, TPlayer* b) { return PlayerOrderReals(PlayerKeyKZR1(a), PlayerKeyKZR1(b)); }
int TPlayerList::CompareKZR2(TPlayer* a, TPlayer* b) { return PlayerOrderReals(PlayerKeyKZR2(a), PlayerKeyKZR2(b)); }

// --- The sorts, over the same keys

void TPlayerList::SortName() { PlayerOrderByNumber(*this, [](const TPlayer*) { return 0; }); }
// Leaves the ID as the only key: the first key is an empty text for all players and the names are
// cleared, so both steps tie. The list's direction still applies.
void TPlayerList::SortNr() {
    TPlayerOrderChain chain;
    chain.Text = true;
    PlayerOrderSort(*this, chain, [](TPlayer*, TPlayerSortKey& k) { k.Last.clear(), k.First.clear(); });
}

// Does not use the shared chain: the key is the postal code with the ID, and the name plays no
// part. Codes "1011ab" and "1011AB" are level, so the player with ID 4 precedes the one with ID 9.
// The comparer given here does not look at the list's direction.
void TPlayerList::SortPostalCode() {
    KeyedExchangeSortBy([](TPlayer* p) { return std::make_pair(PlayerKeyPostalCode(p), p->ID()); },
                        [](const std::pair<QString, int>& a, const std::pair<QString, int>& b) {
                            if (int c = CompareTextAscii(a.first, b.first))
                                return c;
                            return a.second < b.second ? -1 : (a.second > b.second ? 1 : 0);
                        });
}

void TPlayerList::SortClub() { PlayerOrderByText(*this, PlayerOrderClubName); }
void TPlayerList::SortState() { PlayerOrderByText(*this, PlayerKeyState); }
void TPlayerList::SortCountry() { PlayerOrderByText(*this, PlayerKeyCountry); }
void TPlayerList::SortGender() { PlayerOrderByNumber(*this, PlayerKeyGender); }
void TPlayerList::SortMemberID() { PlayerOrderByText(*this, PlayerKeyMemberID); }
void TPlayerList::SortEmail() { PlayerOrderByText(*this, PlayerKeyEmail); }
void TPlayerList::SortBackNr() { PlayerOrderByNumber(*this, PlayerKeyBackNr); }
void TPlayerList::SortDOB() { PlayerOrderByWhole(*this, PlayerKeyDOB); }
void TPlayerList::SortCheckedIn() { PlayerOrderByNumber(*this, PlayerKeyCheckedIn); }
void TPlayerList::SortRanking1() { PlayerOrderByNumber(*this, PlayerKeyRanking1); }

// Stores the event before sorting, and it stays set afterwards so that CompareEventRanking uses
// the same one. A null event clears it and leaves a plain name order, since the first key is then
// 0 for all players.
void TPlayerList::SortEventRanking(TEvent* event) {
    RankingEvent = event;
    PlayerOrderByNumber(*this, [event](const TPlayer* p) { return event ? PlayerOrderUnranked(p->EventRanking(event)) : 0; });
}

void TPlayerList::SortKZR1() { PlayerOrderByNumber(*this, PlayerKeyKZR1); }
void TPlayerList::SortKZR2() { PlayerOrderByNumber(*this, PlayerKeyKZR2); }
// Wrapped in a lambda because the key function also needs the match type: 1, 2 or 3 for the three
// ratings.
void TPlayerList::SortRating1() { PlayerOrderByNumber(*this, [](const TPlayer* p) { return PlayerKeyRating(p, 1); }); }
void TPlayerList::SortRating2() { PlayerOrderByNumber(*this, [](const TPlayer* p) { return PlayerKeyRating(p, 2); }); }
void TPlayerList::SortRating3() { PlayerOrderByNumber(*this, [](const TPlayer* p) { return PlayerKeyRating(p, 3); }); }
void TPlayerList::SortLevel1() { PlayerOrderByLevel(*this, 1, 1); }
void TPlayerList::SortLevel2() { PlayerOrderByLevel(*this, 1, 2); }
void TPlayerList::SortLevel3() { PlayerOrderByLevel(*this, 1, 3); }
void TPlayerList::SortLevelKids() { PlayerOrderByLevel(*this, 2, 1); }
void TPlayerList::SortTotalFee() { PlayerOrderByNumber(*this, PlayerKeyTotalFee); }
void TPlayerList::SortAmountDue() { PlayerOrderByNumber(*this, PlayerKeyAmountDue); }

// Keeps the players of a club together but mixes them by random tag within it, instead of listing
// them by name.
void TPlayerList::SortClubRandom() { PlayerOrderByText(*this, PlayerOrderClubName, PlayerOrderRandomChain()); }
void TPlayerList::SortYOBRandom() { PlayerOrderByNumber(*this, PlayerKeyYOB, PlayerOrderRandomChain()); }
void TPlayerList::SortGenderRandom() { PlayerOrderByNumber(*this, PlayerKeyGender, PlayerOrderRandomChain()); }
void TPlayerList::SortLevelRandom() {
    PlayerOrderByNumber(*this, [](const TPlayer* p) { return PlayerOrderLevelKey(p, 1, 1); }, PlayerOrderRandomChain());
}

// Ascending whatever the list's direction. Players with the same company and name are level, since
// the ID is left out.
void TPlayerList::SortCompany() {
    TPlayerOrderChain chain;
    chain.IDLast = false;
    chain.Reversed = false;
    PlayerOrderByText(*this, [](const TPlayer* p) { return p->Company; }, chain);
}

// Follows the list's direction, but players with the same draw ID and the same name are not
// separated by player ID.
void TPlayerList::SortDraw() {
    TPlayerOrderChain chain;
    chain.IDLast = false;
    PlayerOrderByNumber(*this, [](const TPlayer* p) { return p->DrawID; }, chain);
}

void TPlayerList::SortMemo() { PlayerOrderByText(*this, [](const TPlayer* p) { return p->Memo; }); }
// Reading the events text puts each player's entries in event order, once per sort.
void TPlayerList::SortEvents() { PlayerOrderByText(*this, PlayerKeyEvents); }
void TPlayerList::SortTeam() { PlayerOrderByText(*this, PlayerKeyTeam); }
void TPlayerList::SortCounty() { PlayerOrderByText(*this, PlayerKeyCounty); }
void TPlayerList::SortEntryDate() { PlayerOrderByWhole(*this, PlayerKeyEntryDate); }
void TPlayerList::SortContact() { PlayerOrderByText(*this, PlayerKeyContact); }
void TPlayerList::SortPhoneHome() { PlayerOrderByText(*this, PlayerKeyPhoneHome); }
void TPlayerList::SortPhoneOffice() { PlayerOrderByText(*this, PlayerKeyPhoneOffice); }
void TPlayerList::SortMobile() { PlayerOrderByText(*this, PlayerKeyMobile); }
void TPlayerList::SortForeignID() { PlayerOrderByText(*this, PlayerKeyForeignID); }
void TPlayerList::SortNumPlayers() { PlayerOrderByNumber(*this, PlayerKeyNumPlayers); }
void TPlayerList::SortMatchCount() { PlayerOrderByNumber(*this, PlayerKeyMatchCount); }

// Calls the shared sort directly because PlayerOrderByNumber fills only one number. Keys (2,0),
// (1,1) and (1,0) come out as (1,0), (1,1), (2,0) when ascending; the name and ID settle the rest.
void TPlayerList::SortGenderIssued() {
    PlayerOrderSort(*this, TPlayerOrderChain{}, [](TPlayer* p, TPlayerSortKey& k) {
        k.Number = PlayerKeyGender(p);
        k.Number2 = PlayerKeyPaymentIssued(p);
    });
}

}  // namespace orvane
