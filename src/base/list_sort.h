// The two sort algorithms of the model's lists (the exchange sort also with its keys computed once).
// Orders that are not total (ties left level by every key) come out exactly as these algorithms leave
// them, and stored orders and reports rely on that, so every list sorts through these and nothing else.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace orvane {

// Quadratic exchange sort: each position i is compared with every later position j and the two are
// exchanged when the earlier compares greater (compare > 0). Not stable. The outer bound is the count
// taken at the start, the inner bound the current count.
template <class T, class Compare> void ExchangeSort(std::vector<T>& items, Compare compare) {
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (compare(items[i], items[j]) > 0)
                std::swap(items[i], items[j]);
}

// The quicksort of the match and player lists: the pivot is the element at (L + R) / 2 and its index
// follows it when an exchange moves it. Not stable.
template <class T, class Compare> void PivotFollowingQuickSort(std::vector<T>& items, int left, int right,
                                                               Compare& compare) {
    while (left < right) {
        int i = left;
        int j = right;
        int p = (left + right) / 2;
        do {
            while (compare(items[i], items[p]) < 0)
                ++i;
            while (compare(items[j], items[p]) > 0)
                --j;
            if (i <= j) {
                std::swap(items[i], items[j]);
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j)
            PivotFollowingQuickSort(items, left, j, compare);
        left = i;
    }
}

template <class T, class Compare> void PivotFollowingQuickSort(std::vector<T>& items, Compare compare) {
    if (items.size() <= 1)
        return;
    PivotFollowingQuickSort(items, 0, static_cast<int>(items.size()) - 1, compare);
}

// The exchange sort of ExchangeSort with each item's sort key computed once per sort: key(item) gives
// the key, compareKeys(a, b) compares two keys as the chain would compare their items. The same
// comparisons and exchanges happen as with ExchangeSort, so the order is the same.
template <class T, class KeyOf, class CompareKeys>
void KeyedExchangeSort(std::vector<T>& items, KeyOf key, CompareKeys compareKeys) {
    using Key = decltype(key(items.front()));
    std::vector<std::pair<Key, T>> keyed;
    keyed.reserve(items.size());
    for (T& item : items)
        keyed.emplace_back(key(item), item);
    const std::size_t count = keyed.size();
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < keyed.size(); ++j)
            if (compareKeys(keyed[i].first, keyed[j].first) > 0)
                std::swap(keyed[i], keyed[j]);
    for (std::size_t i = 0; i < count; ++i)
        items[i] = keyed[i].second;
}

// Two flags: 0 when equal, else a set flag goes after an unset one.
inline int CompareBooleans(bool a, bool b) { return a == b ? 0 : (a ? 1 : -1); }

}  // namespace orvane
