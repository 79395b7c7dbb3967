// The look-ups, counts and print layout of entry lists.
#include "model/core/tournament.h"

#include <QStringList>
#include <algorithm>

namespace orvane {

namespace {

// An entry without an event counts as singles, in the look-up by member ID as well as in the two
// counts.
bool EntryListIsDoubles(const TEntry* e) { return e->Event() && e->Event()->IsDoubles(); }

// The static empty string gives the returned reference something lasting to refer to when there is
// no player.
const QString& EntryListMemberID(const TPlayer* p) {
    static const QString none;
    return p ? p->MemberID() : none;
}

}  // namespace

TEntry* TEntryList::FindEntry(const TEntry* entry) const {
    if (!entry)
        return nullptr;
    for (TEntry* e : *this)
        if (e == entry)
            return e;
    return nullptr;
}

TEntry* TEntryList::FindEvent(const TEvent* event) const {
    if (!event)
        return nullptr;
    for (TEntry* e : *this)
        if (e && e->Event() == event)
            return e;
    return nullptr;
}

TEntry* TEntryList::FindPlayer(const TPlayer* player) const {
    if (!player)
        return nullptr;
    for (TEntry* e : *this)
        if (e && (e->Player1() == player || e->Player2() == player))
            return e;
    return nullptr;
}

// The order of the two players does not matter. With one of them null, this finds an entry that
// has just the other player.
TEntry* TEntryList::FindPlayer(const TPlayer* a, const TPlayer* b) const {
    if (!a && !b)
        return nullptr;
    for (TEntry* e : *this)
        if (e && ((e->Player1() == a && e->Player2() == b) || (e->Player1() == b && e->Player2() == a)))
            return e;
    return nullptr;
}

// A doubles entry needs both IDs, in either order; a singles entry matches only when id2 is empty,
// so a pair's IDs never find a singles entry.
TEntry* TEntryList::FindMemberID(const QString& id1, const QString& id2) const {
    for (TEntry* e : *this) {
        if (!e)
            continue;
        const QString& m1 = EntryListMemberID(e->Player1());
        if (EntryListIsDoubles(e)) {
            if (id1.isEmpty() || id2.isEmpty() || !e->Player2())
                continue;
            const QString& m2 = EntryListMemberID(e->Player2());
            if ((m1 == id1 && m2 == id2) || (m1 == id2 && m2 == id1))
                return e;
        } else if (!id1.isEmpty() && id2.isEmpty() && m1 == id1) {
            return e;
        }
    }
    return nullptr;
}

int TEntryList::NumSingles() const {
    return static_cast<int>(std::count_if(begin(), end(), [](const TEntry* e) { return e && !EntryListIsDoubles(e); }));
}

int TEntryList::NumDoubles() const {
    return static_cast<int>(std::count_if(begin(), end(), [](const TEntry* e) { return e && EntryListIsDoubles(e); }));
}

QString TEntryList::EventNames() const {
    QString text;
    for (const TEntry* e : *this)
        if (e)
            text += (e->Event() ? e->Event()->FullName() : QString()) + QLatin1Char(' ');
    return text.trimmed();
}

// Reorders the list so that, printed row by row in numPerPage columns, it reads down the columns.
// Gaps become null entries, which is why the look-ups and counts above test for null.
void TEntryList::SortStacked(int numPerPage) {
    // No columns gives no layout; the list stays as it is.
    if (numPerPage <= 0 || IsEmpty())
        return;
    const int count = Count();
    // Rounded up: 7 entries in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + numPerPage - 1) / numPerPage;
    std::vector<TEntry*> stacked;
    stacked.reserve(static_cast<std::size_t>(rows) * numPerPage);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < numPerPage; ++c) {
            // The entry of row r and column c was at r + rows * c. With 7 entries in 3 columns the
            // new order is 0 3 6, 1 4 null, 2 5 null.
            const int old = r + rows * c;
            stacked.push_back(old < count ? Items()[old] : nullptr);
        }
    Items() = std::move(stacked);
}

}  // namespace orvane
