// Availability, orders of play, event schedules and the tournament schedule.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>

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

class TOrderOfPlay : public TRecord {
public:
    explicit TOrderOfPlay(TCollectionBase* collection) : TRecord(collection) {}
    TTournamentDay* TournamentDay() const { return FTournamentDay; }
    void SetTournamentDay(TTournamentDay* value) { FTournamentDay = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TTournamentDay* FTournamentDay = nullptr;
};

class TOrderOfPlays : public TCollection<TOrderOfPlay> {
public:
    using TCollection::TCollection;
};

class TOrderOfPlayItem : public TRecord {
public:
    explicit TOrderOfPlayItem(TCollectionBase* collection) : TRecord(collection) {}
    int Planning() const { return FPlanning; }
    void SetPlanning(int value) { FPlanning = value; }
    TOrderOfPlay* OrderOfPlay() const { return FOrderOfPlay; }
    void SetOrderOfPlay(TOrderOfPlay* value) { FOrderOfPlay = value; }
    TMatch* Match() const { return FMatch; }
    void SetMatch(TMatch* value) { FMatch = value; }
    TSubMatch* SubMatch() const { return FSubMatch; }
    void SetSubMatch(TSubMatch* value) { FSubMatch = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    int FPlanning = 0;
    TOrderOfPlay* FOrderOfPlay = nullptr;
    TMatch* FMatch = nullptr;
    TSubMatch* FSubMatch = nullptr;
};

class TOrderOfPlayItems : public TCollection<TOrderOfPlayItem> {
public:
    using TCollection::TCollection;
};

class TTournamentSchedule : public TRecord {
public:
    explicit TTournamentSchedule(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    void SetMatch(TMatch* value) { FMatch = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TMatch* FMatch = nullptr;
};

class TTournamentSchedules : public TCollection<TTournamentSchedule> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
