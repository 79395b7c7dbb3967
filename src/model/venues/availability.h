// Availability: which quarter-hours of a day (or which time slots of a tournament day) a player or team,
// court, event or location is not available. The 12-byte bit set is stored in the tournament file as it
// lies in memory: bit i in byte i / 8 at position i % 8, least significant bit first; set = not available.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <initializer_list>

namespace orvane {

using TAvailabilityBits = TAvailabilityBytes;

// Bit numbers run from 0 to 95; any other number raises ERangeError and changes nothing.
void ClearAvailabilityBits(TAvailabilityBits& bits);
void FillAvailabilityBits(TAvailabilityBits& bits);
void SetAvailabilityBit(TAvailabilityBits& bits, int index);
void ClearAvailabilityBit(TAvailabilityBits& bits, int index);
void MergeAvailabilityBits(TAvailabilityBits& bits, const TAvailabilityBits& other);
bool IsAvailabilityBitSet(const TAvailabilityBits& bits, int index);
bool AvailabilityBitsEmpty(const TAvailabilityBits& bits);
int CountAvailabilityBits(const TAvailabilityBits& bits);

// The text of a not-available run from quarter-hour first to quarter-hour end (exclusive; 96 shows as
// 23:59), followed by one blank.
QString AvailabilityRangeText(int first, int end);

// Counts the time slots of tournament days, and those in which someone is away: every slot with a time
// of day counts, and counts as away when one of the day's converted bit sets marks the slot's index.
// The not-available shares of a player, an entry and a match all walk their days' slots this way.
class TAwaySlotCount {
public:
    // converted: the day's converted bits of each record that applies; nullptr for one without a record.
    void AddDay(TTournamentDay& day, std::initializer_list<const TAvailabilityBits*> converted);
    int Slots() const { return FSlots; }
    int Away() const { return FAway; }
    // round(away x 100 / slots), halves to the even neighbour; 100 when no slot was counted.
    int Percentage() const;

private:
    int FSlots = 0;
    int FAway = 0;
};

// Object kinds of an availability record.
enum TAvailabilityObjectType { aotPlayer = 1, aotCourt = 3, aotEvent = 4, aotLocation = 5 };

class TAvailability : public TRecord {
public:
    explicit TAvailability(TCollectionBase* collection) : TRecord(collection) {}
    int ObjectType() const { return FObjectType; }
    void SetObjectType(int value) { FObjectType = value; }
    int ObjectID() const { return FObjectID; }
    void SetObjectID(int value) { FObjectID = value; }
    const TDateTime& Date() const { return FDate; }
    void SetDate(const TDateTime& value) { FDate = value; }

    // Quarter-hours of the date; set = not available.
    TAvailabilityBits AvailabilityBits{};
    // Time slots of the tournament day of the date, filled by SetConvertedBits; set = not available.
    TAvailabilityBits ConvertedBits{};

    void Save();
    // Persists the deletion and frees the record; the caller takes it out of its object's list.
    void Delete();
    // Appends the record to the Availability list of the object it names (nothing when not found).
    void LinkToObject();
    // Maps the quarter-hours onto the time slots of the tournament day of the record's date. With
    // applyMatchDuration a slot is also marked when a match of the planned length started there would
    // run into a not-available stretch.
    void SetConvertedBits(bool applyMatchDuration);
    // 96 characters, "1" for a set quarter-hour.
    QString AsBitString() const;
    // The not-available periods as text, one AvailabilityRangeText per run.
    QString AsString() const;

private:
    int FObjectType = 0;
    int FObjectID = 0;
    TDateTime FDate = TDateTime();
};

extern template class TCollection<TAvailability>;
class TAvailabilities : public TCollection<TAvailability> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
