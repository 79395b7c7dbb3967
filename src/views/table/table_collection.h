// TTableCollection: the owning, indexed list behind the rows of a table, the cells of a row and the
// items of a cell. Each element knows its owner and its index; an index outside the list raises
// EListError.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

// An index passed to a table collection lies outside it.
class EListError : public std::out_of_range {
public:
    explicit EListError(int index)
        : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}
};

// TItem is constructed from its owner and has an int FIndex that the collection keeps in step.
template <class TItem, class TOwner>
class TTableCollection {
public:
    explicit TTableCollection(TOwner* owner) : FOwner(owner) {}
    TTableCollection(const TTableCollection&) = delete;
    TTableCollection& operator=(const TTableCollection&) = delete;

    TOwner* Owner() const { return FOwner; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // The element at index; EListError outside 0 .. Count() - 1.
    TItem* Items(int index) const {
        if (index < 0 || index >= Count())
            throw EListError(index);
        return FItems[static_cast<std::size_t>(index)].get();
    }
    // The element at index, or nullptr outside the list.
    TItem* Find(int index) const {
        return index >= 0 && index < Count() ? FItems[static_cast<std::size_t>(index)].get() : nullptr;
    }
    // A new element with its defaults, appended.
    TItem* Add() { return Insert(Count()); }
    // A new element with its defaults at index (0 .. Count()); the following ones move up.
    TItem* Insert(int index) {
        if (index < 0 || index > Count())
            throw EListError(index);
        auto it = FItems.insert(FItems.begin() + index, std::unique_ptr<TItem>(new TItem(FOwner)));
        Renumber(index);
        return it->get();
    }
    void Delete(int index) {
        if (index < 0 || index >= Count())
            throw EListError(index);
        FItems.erase(FItems.begin() + index);
        Renumber(index);
    }
    void Clear() { FItems.clear(); }
    // Appends or deletes from the end until Count() is n (a negative n counts as 0).
    void SetCount(int n) {
        if (n < 0)
            n = 0;
        while (Count() > n)
            FItems.pop_back();
        while (Count() < n)
            Add();
    }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    void Renumber(int from) {
        for (int i = from; i < Count(); ++i)
            FItems[static_cast<std::size_t>(i)]->FIndex = i;
    }

    TOwner* FOwner;
    std::vector<std::unique_ptr<TItem>> FItems;
};

}  // namespace orvane
