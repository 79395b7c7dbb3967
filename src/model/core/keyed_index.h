// Records filed under a key, several under one key, kept by whoever writes the key: the writer moves
// its record from the entry of the old key to that of the new one. No key files nothing.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

namespace orvane {

template <class Key, class R> class TKeyedIndex {
public:
    void Move(R* record, const std::optional<Key>& oldKey, const std::optional<Key>& newKey) {
        if (oldKey) {
            auto it = FItems.find(*oldKey);
            if (it != FItems.end()) {
                std::erase(it->second, record);
                if (it->second.empty())
                    FItems.erase(it);
            }
        }
        if (newKey)
            FItems[*newKey].push_back(record);
    }
    // The records filed under the key, in no particular order; none when there are none.
    const std::vector<R*>* Find(const Key& key) const {
        auto it = FItems.find(key);
        return it == FItems.end() ? nullptr : &it->second;
    }
    // The number of keys that hold a record.
    int KeyCount() const { return static_cast<int>(FItems.size()); }

private:
    std::unordered_map<Key, std::vector<R*>> FItems;
};

}  // namespace orvane
