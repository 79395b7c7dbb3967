// An index of records by a text key with the letters a to z raised to A to Z, kept by the key's writer;
// a look-up gives the candidates, of which callers take the first in collection order.
#pragma once

#include "base/ascii_text.h"

#include <QString>
#include <unordered_map>
#include <vector>

namespace orvane {

template <class R> class TRecordTextIndex {
public:
    // Moves the record from the old key's entry to the new one's; empty keys are not indexed.
    void Reindex(R* record, const QString& oldKey, const QString& newKey) {
        if (!oldKey.isEmpty()) {
            auto it = FItems.find(AsciiUpper(oldKey));
            if (it != FItems.end()) {
                std::erase(it->second, record);
                if (it->second.empty())
                    FItems.erase(it);
            }
        }
        if (!newKey.isEmpty())
            FItems[AsciiUpper(newKey)].push_back(record);
    }
    // The records whose key equals the text ignoring case (ASCII letters), in no particular order.
    const std::vector<R*>* Find(const QString& text) const {
        auto it = FItems.find(AsciiUpper(text));
        return it == FItems.end() ? nullptr : &it->second;
    }
    // The first of the candidates in collection order that passes the filter; none when none does.
    template <class Filter> R* First(const QString& text, Filter filter) const {
        const std::vector<R*>* hits = Find(text);
        R* first = nullptr;
        if (hits)
            for (R* r : *hits)
                if ((!first || r->CollectionOrder() < first->CollectionOrder()) && filter(r))
                    first = r;
        return first;
    }

private:
    std::unordered_map<QString, std::vector<R*>> FItems;
};

// The key writers' step: moves the record from the old key to the new one in the index that its
// collection (of kind Owner) keeps; a record outside such a collection has nothing to move.
template <class Owner, class R>
void ReindexInCollection(R* record, TRecordTextIndex<R> Owner::*index, const QString& oldKey, const QString& newKey) {
    if (auto* owner = dynamic_cast<Owner*>(record->Collection()))
        (owner->*index).Reindex(record, oldKey, newKey);
}

}  // namespace orvane
