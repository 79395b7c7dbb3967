// Availability records: which quarter-hour slots of a day a player, official or court is not available.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

namespace orvane {

class TAvailability : public TRecord {
public:
    explicit TAvailability(TCollectionBase* collection) : TRecord(collection) {}
    int ObjectType() const { return FObjectType; }
    void SetObjectType(int value) { FObjectType = value; }
    int ObjectID() const { return FObjectID; }
    void SetObjectID(int value) { FObjectID = value; }
    const TDateTime& Date() const { return FDate; }
    void SetDate(const TDateTime& value) { FDate = value; }
    const TAvailabilityBytes& AvailabilityBits() const { return FAvailabilityBits; }
    void SetAvailabilityBits(const TAvailabilityBytes& value) { FAvailabilityBits = value; }
    const TAvailabilityBytes& ConvertedBits() const { return FConvertedBits; }
    void SetConvertedBits(const TAvailabilityBytes& value) { FConvertedBits = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    int FObjectType = 0;
    int FObjectID = 0;
    TDateTime FDate = TDateTime();
    TAvailabilityBytes FAvailabilityBits = TAvailabilityBytes{};
    TAvailabilityBytes FConvertedBits = TAvailabilityBytes{};
};

class TAvailabilities : public TCollection<TAvailability> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
