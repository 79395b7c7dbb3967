// Event schedules: the parts, blocks and items that plan an event over the days.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TEventPart : public TRecord {
public:
    explicit TEventPart(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TEventParts : public TCollection<TEventPart> {
public:
    using TCollection::TCollection;
};

class TEventSchedule : public TRecord {
public:
    explicit TEventSchedule(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TEventSchedules : public TCollection<TEventSchedule> {
public:
    using TCollection::TCollection;
};

class TEventScheduleBlock : public TRecord {
public:
    explicit TEventScheduleBlock(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TEventScheduleBlocks : public TCollection<TEventScheduleBlock> {
public:
    using TCollection::TCollection;
};

class TEventScheduleItem : public TRecord {
public:
    explicit TEventScheduleItem(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TEventScheduleItems : public TCollection<TEventScheduleItem> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
