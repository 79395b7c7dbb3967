// Draw formats and their items: the shape of the draws an event is made of.
#pragma once

#include "model/core/record_kinds.h"
#include "model/sport/scoring_format.h"

namespace orvane {

class TDrawFormat : public TRecord {
public:
    explicit TDrawFormat(TCollectionBase* collection) : TRecord(collection) {}

    // Events that refer to this record; kept by the event's writer.
    TEventList& Events() { return FEvents; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEventList FEvents;

};

class TDrawFormats : public TCollection<TDrawFormat> {
public:
    using TCollection::TCollection;
};

class TDrawFormatItem : public TRecord {
public:
    explicit TDrawFormatItem(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TDrawFormatItems : public TCollection<TDrawFormatItem> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
