// Event schedules: a tournament day divided into blocks of whole events, each event cut into parts
// that are played side by side on adjacent courts, placed as schedule items into the courts' free
// periods.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <vector>

namespace orvane {

// A free period of a court, computed while a block is scheduled.
struct TAvailableCourtTime {
    TCourt* Court = nullptr;
    TDateTime StartTime, EndTime;
    // Whole minutes from start to end.
    int Duration() const;
    // The period starts at or before the start and ends at or after the end.
    bool IsAvailable(TDateTime startTime, TDateTime endTime) const;
};

class TAvailableCourtTimesList : public TTypedList<TAvailableCourtTime> {
public:
    // By start time, then court order, name (ignoring case) and ID.
    void SortTime();
    // By court order, name (ignoring case) and ID.
    void SortCourt();
};

// One of 1, 2 or 4 equal pieces of an event.
class TEventPart : public TRecord {
public:
    explicit TEventPart(TCollectionBase* collection) : TRecord(collection) {}

    TEvent* Event() const { return FEvent; }
    void SetEvent(TEvent* value);
    TEventScheduleBlock* Block() const { return FBlock; }
    void SetBlock(TEventScheduleBlock* value);
    TEventScheduleItem* EventScheduleItem() const { return FEventScheduleItem; }
    void SetEventScheduleItem(TEventScheduleItem* value);

    int PartNr = 0;
    int TotalParts = 0;
    int Duration = 0;        // planned: the actual duration raised to a multiple of 15
    int ActualDuration = 0;  // the event's duration over the number of parts

    void Save();
    // Leaves its event, item and block, persists the deletion and frees it: the caller's pointer is
    // invalid afterwards.
    void Delete();

private:
    TEvent* FEvent = nullptr;
    TEventScheduleBlock* FBlock = nullptr;
    TEventScheduleItem* FEventScheduleItem = nullptr;
};

extern template class TCollection<TEventPart>;
class TEventParts : public TCollection<TEventPart> {
public:
    using TCollection::TCollection;
    // By the event's duration (longest first), the event's ID and the part number.
    void Sort();
};

// The event plan of one tournament day.
class TEventSchedule : public TRecord {
public:
    explicit TEventSchedule(TCollectionBase* collection) : TRecord(collection) {}

    TTournamentDay* TournamentDay() const { return FTournamentDay; }
    void SetTournamentDay(TTournamentDay* value) { FTournamentDay = value; }
    // Kept by the blocks' writer.
    TEventScheduleBlockList& Blocks() { return FBlocks; }
    // Courts used for events without a location.
    int NumCourts = 0;
    // A view object of the user interface; the model does not use it.
    void* OrvaneEventSchedule = nullptr;

    // Deletes the schedule items of every block.
    void Clear();
    // Some item of some block holds a part.
    bool IsUsed();
    // 09:00 without blocks, else the earliest block start but not later than 23:45.
    TDateTime StartTime();
    TDateTime EndTime() const;

    void Save();
    // Deletes its blocks, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TTournamentDay* FTournamentDay = nullptr;
    TEventScheduleBlockList FBlocks;
};

extern template class TCollection<TEventSchedule>;
class TEventSchedules : public TCollection<TEventSchedule> {
public:
    using TCollection::TCollection;
    TEventSchedule* ItemByDay(const TTournamentDay* day);
};

// A block of a day's schedule: its events, their parts and the items that place the parts on courts.
class TEventScheduleBlock : public TRecord {
public:
    explicit TEventScheduleBlock(TCollectionBase* collection) : TRecord(collection) {}

    TEventSchedule* EventSchedule() const { return FEventSchedule; }
    void SetEventSchedule(TEventSchedule* value);
    // Kept by the event's Block writer.
    TEventList& Events() { return FEvents; }
    TEventPartList& EventParts() { return FEventPartList; }
    TEventScheduleItemList& EventScheduleItems() { return FEventScheduleItems; }

    TDateTime StartTime;
    int MaxDuration = 0;  // longest duration of a part
    TDateTime WeighStart, WeighFinish;
    // Free court periods of the last scheduling step.
    std::vector<TAvailableCourtTime> AvailableCourtTimes;

    // Deletes the block's schedule items.
    void Clear();
    // The start time in the short time format; the day's text, a blank and that.
    QString AsString() const;
    QString AsDateString() const;
    // The sum of the events' durations.
    int TotalDuration() const;
    // Results over matches of the events' draw statistics; 0 without matches.
    double Progress() const;
    // Cuts the events into parts and places the parts on adjacent free courts.
    void MakeSchedule();
    // Recomputes AvailableCourtTimes for the courts from the items of every block of the schedule.
    void CalculateAvailableCourtTimes(const std::vector<TCourt*>& courts);

    void Save();
    // Deletes its items and parts, leaves its events without a block, persists the deletion and frees
    // it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    void PlaceParts(const std::vector<TEventPart*>& group);

    TEventSchedule* FEventSchedule = nullptr;
    TEventList FEvents;
    TEventPartList FEventPartList;
    TEventScheduleItemList FEventScheduleItems;
};

extern template class TCollection<TEventScheduleBlock>;
class TEventScheduleBlocks : public TCollection<TEventScheduleBlock> {
public:
    using TCollection::TCollection;
    // By the date of the schedule's day, then the start time.
    void Sort();
};

// A part placed on a court for a period.
class TEventScheduleItem : public TRecord {
public:
    explicit TEventScheduleItem(TCollectionBase* collection) : TRecord(collection) {}

    TEventScheduleBlock* Block() const { return FBlock; }
    void SetBlock(TEventScheduleBlock* value);
    TCourt* Court() const { return FCourt; }
    void SetCourt(TCourt* value) { FCourt = value; }
    // Kept by the parts' writer.
    TEventPartList& EventParts() { return FEventParts; }

    TDateTime StartTime, EndTime;

    // Gives each part after the first an item of its own on the same court, one after the other.
    void Split();

    void Save();
    // Leaves its block, frees its parts (saving them), persists the deletion and frees it: the
    // caller's pointer is invalid afterwards.
    void Delete();

private:
    TEventScheduleBlock* FBlock = nullptr;
    TCourt* FCourt = nullptr;
    TEventPartList FEventParts;
};

extern template class TCollection<TEventScheduleItem>;
class TEventScheduleItems : public TCollection<TEventScheduleItem> {
public:
    using TCollection::TCollection;
};

// Whether the event lies in a block of that day's schedule.
bool EventScheduledOnDay(const TEvent* event, const TTournamentDay* day);

}  // namespace orvane
