// TCatalogue: owns the entries of one of the tournament's fixed catalogues (the standings rules and
// statistics) in catalogue order, with the look-up by the entry's own id.
#pragma once

#include "base/checked_int.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

template <class T, int32_t (T::*CatalogueID)() const> class TCatalogue {
public:
    T* Add() {
        FItems.push_back(std::make_unique<T>());
        return FItems.back().get();
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    T* GetItem(int index) const {
        if (index < 0 || index >= Count())
            throw ERangeError("List index out of bounds");
        return FItems[static_cast<std::size_t>(index)].get();
    }
    T* Items(int index) const { return GetItem(index); }
    // The first entry with that id; none for 0 or when there is none.
    T* ItemByID(int32_t id) const {
        if (id == 0)
            return nullptr;
        for (const auto& item : FItems)
            if (((*item).*CatalogueID)() == id)
                return item.get();
        return nullptr;
    }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

}  // namespace orvane
