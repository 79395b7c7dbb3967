// TIntegerList: a list of integers with the index checks of the program's lists.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace orvane {

// Wraps a vector behind int indexes. Insert and Remove shift the items after them, so an index
// from Add or IndexOf may name another item afterwards. A bad index throws, while a value that is
// not found gives -1.
class TIntegerList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    int Add(int value) {
        FItems.push_back(value);
        return Count() - 1;
    }
    void Insert(int index, int value) {
        // An index equal to Count() is allowed and appends; CheckedIndex would refuse it.
        if (index < 0 || index > Count())
            throw std::out_of_range("List index out of bounds");
        FItems.insert(FItems.begin() + index, value);
    }
    int IndexOf(int value) const {
        const auto it = std::find(FItems.begin(), FItems.end(), value);
        return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
    }
    // Removes the first occurrence; its former index, or -1.
    int Remove(int value) {
        const int index = IndexOf(value);
        if (index >= 0)
            FItems.erase(FItems.begin() + index);
        return index;
    }
    int GetInteger(int index) const { return FItems.at(CheckedIndex(index)); }
    void SetInteger(int index, int value) { FItems.at(CheckedIndex(index)) = value; }
    void Clear() { FItems.clear(); }

private:
    size_t CheckedIndex(int index) const {
        // Tested while still signed, before the cast would turn a negative index into a huge one.
        if (index < 0 || index >= Count())
            throw std::out_of_range("List index out of bounds");
        return static_cast<size_t>(index);
    }
    std::vector<int> FItems;
};

}  // namespace orvane
