// An index of records by a text key with the letters a to z raised to A to Z, kept by the key's writer;
// a look-up gives the candidates, of which callers take the first in collection order.
#pragma once

#include "base/ascii_text.h"
#include "model/core/keyed_index.h"

#include <QString>
#include <optional>
#include <vector>

namespace orvane {

template <class R> class TRecordTextIndex {
public:
    // Moves the record from the old key's entry to the new one's; empty keys are not indexed.
    void Reindex(R* record, const QString& oldKey, const QString& newKey) {
        FItems.Move(record, IndexKey(oldKey), IndexKey(newKey));
    }
    // The records whose key equals the text ignoring case (ASCII letters), in no particular order.
    const std::vector<R*>* Find(const QString& text) const { return FItems.Find(AsciiUpper(text)); }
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
    static std::optional<QString> IndexKey(const QString& key) {
        return key.isEmpty() ? std::nullopt : std::optional<QString>(AsciiUpper(key));
    }
    TKeyedIndex<QString, R> FItems;
};

// The key writers' step: moves the record from the old key to the new one in the index that its
// collection (of kind Owner) keeps; a record outside such a collection has nothing to move.
template <class Owner, class R>
void ReindexInCollection(R* record, TRecordTextIndex<R> Owner::*index, const QString& oldKey, const QString& newKey) {
    if (auto* owner = dynamic_cast<Owner*>(record->Collection()))
        (owner->*index).Reindex(record, oldKey, newKey);
}

}  // namespace orvane
