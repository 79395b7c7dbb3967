// TIntegerList: a list of integers with the index checks of the program's lists.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace orvane {

class TIntegerList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    int Add(int Value) {
        FItems.push_back(Value);
        return Count() - 1;
    }
    void Insert(int Index, int Value) {
        if (Index < 0 || Index > Count())
            throw std::out_of_range("List index out of bounds");
        FItems.insert(FItems.begin() + Index, Value);
    }
    int IndexOf(int Value) const {
        const auto it = std::find(FItems.begin(), FItems.end(), Value);
        return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
    }
    // Removes the first occurrence; its former index, or -1.
    int Remove(int Value) {
        const int index = IndexOf(Value);
        if (index >= 0)
            FItems.erase(FItems.begin() + index);
        return index;
    }
    int GetInteger(int Index) const { return FItems.at(CheckedIndex(Index)); }
    void SetInteger(int Index, int Value) { FItems.at(CheckedIndex(Index)) = Value; }
    void Clear() { FItems.clear(); }

private:
    size_t CheckedIndex(int Index) const {
        if (Index < 0 || Index >= Count())
            throw std::out_of_range("List index out of bounds");
        return static_cast<size_t>(Index);
    }
    std::vector<int> FItems;
};

}  // namespace orvane
