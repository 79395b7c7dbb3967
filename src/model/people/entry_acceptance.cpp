// The acceptance orders of entry lists: by acceptance list and position, by national ranking and
// the lucky losers.
#include "base/ascii_text.h"
#include "model/core/tournament.h"
#include "model/people/entry_compare.h"
#include "model/people/entry_sort_key.h"

namespace orvane {

namespace {

int AcceptanceTypeKey(int acceptType) {
    switch (acceptType) {
    case 0: return 99;
    case 5: return 2;
    case 6:
    case 7: return 3;
    default: return acceptType;
    }
}

bool AcceptanceOnSite(int acceptType) { return acceptType == 4 || acceptType == 11; }

int AcceptanceCompareQAVOrder(const TEntry* a, const TEntry* b) {
    auto key = [](const TEntry* e) { return e->QAVOrder == 0 ? 99999 : e->QAVOrder; };
    return EntryKeyThreeWay(key(a), key(b));
}

}  // namespace

int TEntryList::CompareAcceptType(const TEntry* a, const TEntry* b) {
    return AcceptanceTypeKey(a->AcceptType) - AcceptanceTypeKey(b->AcceptType);
}

int TEntryList::CompareAcceptPosition(const TEntry* a, const TEntry* b) {
    if (AcceptanceOnSite(a->AcceptType) && AcceptanceOnSite(b->AcceptType))
        return 0;
    auto key = [](const TEntry* e) { return e->AcceptPosition == 0 ? 99999 : e->AcceptPosition; };
    return EntryKeyThreeWay(key(a), key(b));
}

void TEntryList::SortAcceptType() {
    ExchangeSortBy([](const TEntry* a, const TEntry* b) {
        if (int c = CompareAcceptType(a, b))
            return c;
        return CompareAcceptPosition(a, b);
    });
}

void TEntryList::SortAcceptMethod() {
    if (IsEmpty())
        return;
    SortEntriesByKeys(*this, ekRanking, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = CompareAcceptType(a.Entry, b.Entry))
            return c;
        if (int c = CompareAcceptPosition(a.Entry, b.Entry))
            return c;
        return EntryKeyCompareRanking(a, b);
    });
}

void TEntryList::SortStatusAcceptMethod() { SortAcceptType(); }

void TEntryList::SortQAVOrder() {
    SortEntriesByKeys(*this, ekStageType, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyThreeWay(a.StageTypeKey, b.StageTypeKey))
            return c;
        if (int c = AcceptanceCompareQAVOrder(a.Entry, b.Entry))
            return c;
        if (int c = CompareAcceptType(a.Entry, b.Entry))
            return c;
        return CompareAcceptPosition(a.Entry, b.Entry);
    });
}

void TEntryList::SortNationalRanking() {
    SortEntriesByKeys(*this, ekNational | ekName, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = CompareTextAscii(a.NationalCountry, b.NationalCountry))
            return c;
        if (int c = EntryKeyThreeWay(a.NationalRanking, b.NationalRanking))
            return c;
        if (int c = EntryKeyThreeWay(a.Entry->AcceptTieBreak, b.Entry->AcceptTieBreak))
            return c;
        return EntryKeyCompareName(a, b);
    });
}

void TEntryList::SortLuckyLoser() {
    SortEntriesByKeys(*this, ekLostInRound | ekStage | ekName, [](const TEntrySortKey& a, const TEntrySortKey& b) {
        if (int c = EntryKeyThreeWay(b.LostInRound, a.LostInRound))
            return c;
        if (int c = EntryKeyCompareStageTieBreak(a, b))
            return c;
        return EntryKeyCompareName(a, b);
    });
}

}  // namespace orvane
