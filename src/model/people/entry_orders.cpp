// Display orders of entry lists. The keys (names without diacritics above all) are computed once per
// sort rather than once per comparison; the comparisons and exchanges are those of the exchange sort.
#include "base/ascii_text.h"
#include "model/core/tournament.h"
#include "model/reference/name_text.h"

#include <algorithm>

namespace orvane {

namespace {

struct TEntryOrderKey {
    int EventSortOrder = 0;
    int EventID = 0;
    QString Text;  // club name, or empty
    QString Name;  // first player's family-name-first name without diacritics
    int PlayerID = 0;
};

TEntryOrderKey EntryOrderKey(const TEntry* e, bool withClub) {
    TEntryOrderKey k;
    if (const TEvent* ev = e->Event()) {
        k.EventSortOrder = ev->SortOrder();
        k.EventID = ev->ID();
    }
    if (const TPlayer* p = e->Player1()) {
        k.Name = RemoveDiacritics(p->LFName());
        if (withClub && p->Club())
            k.Text = p->Club()->Name();
        k.PlayerID = p->ID();
    }
    if (const TPlayer* p = e->Player2())
        k.PlayerID = std::max(k.PlayerID, p->ID());
    return k;
}

int CompareInts(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

int CompareByEvent(const TEntryOrderKey& a, const TEntryOrderKey& b) {
    if (int c = CompareInts(a.EventSortOrder, b.EventSortOrder))
        return c;
    return CompareInts(a.EventID, b.EventID);
}

}  // namespace

void TEntryList::SortName() {
    KeyedExchangeSortBy([](const TEntry* e) { return EntryOrderKey(e, false); },
                        [](const TEntryOrderKey& a, const TEntryOrderKey& b) {
                            if (int c = CompareByEvent(a, b))
                                return c;
                            if (int c = CompareTextAscii(a.Name, b.Name))
                                return c;
                            return CompareInts(a.PlayerID, b.PlayerID);
                        });
}

void TEntryList::SortClub() {
    KeyedExchangeSortBy([](const TEntry* e) { return EntryOrderKey(e, true); },
                        [](const TEntryOrderKey& a, const TEntryOrderKey& b) {
                            if (int c = CompareByEvent(a, b))
                                return c;
                            if (int c = CompareTextAscii(a.Text, b.Text))
                                return c;
                            return CompareTextAscii(a.Name, b.Name);
                        });
}

}  // namespace orvane
