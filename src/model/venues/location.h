// Locations (venues) of the tournament and the capacity records that say how many of a location's
// courts can be used in one time slot.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TLocation : public TRecord {
public:
    explicit TLocation(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TCourtList& Courts() { return FCourts; }
    TMatchList& Matches() { return FMatches; }
    TLocationCapacityList& LocationCapacityList() { return FLocationCapacityList; }
    TAvailabilityList& Availability() { return FAvailability; }

    // Plain values of the venue.
    QString ForeignID, LocationID, ClubID;
    int LocationNr = 0;
    QString Address, PostalCode, City, State;
    TCountry* Country = nullptr;
    QString Phone, Contact, ExtraInfo, Description;
    double Latitude = 0.0;
    double Longitude = 0.0;

    // True when every court can be deleted and no match is placed at the location.
    bool CanDelete();
    void Save();
    // Deletes the courts, capacity links, availability records and schedule rows of the location and
    // clears every other reference to it, then frees it.
    void Delete();

private:
    QString FName;
    TCourtList FCourts;
    TMatchList FMatches;
    TLocationCapacityList FLocationCapacityList;
    TAvailabilityList FAvailability;
};

extern template class TCollection<TLocation>;
class TLocations : public TCollection<TLocation> {
public:
    using TCollection::TCollection;
    // Name compared without regard to case; none when none.
    TLocation* ItemByName(const QString& name);
    // None for a blank text; else the first location with that foreign id, case ignored.
    TLocation* ItemByForeignID(const QString& foreignId);
};

// How many courts of a location can be used in one time slot, with the planning counters of the pair.
// Written by the data layer from the slots: Save does nothing and Delete only unlinks the record.
class TLocationCapacity : public TRecord {
public:
    explicit TLocationCapacity(TCollectionBase* collection) : TRecord(collection) {}
    TLocation* Location() const { return FLocation; }
    // Moves the record from the old location's capacity list to the new one's.
    void SetLocation(TLocation* value);
    TTournamentTime* TournamentTime() const { return FTournamentTime; }
    // Moves the record from the old slot's capacity list to the new one's.
    void SetTournamentTime(TTournamentTime* value);
    int NumCourts() const { return FNumCourts; }
    void SetNumCourts(int value) { FNumCourts = value; }
    bool Updated() const { return FUpdated; }
    void SetUpdated(bool value) { FUpdated = value; }
    TCourtList& UsedCourts() { return FUsedCourts; }
    // 0 when the record's slot has no time.
    int PlanCourtsAvailable() const;
    void SetPlanCourtsAvailable(int value) { FPlanCourtsAvailable = value; }
    int PlanCourtsUsed() const { return FPlanCourtsUsed; }
    void SetPlanCourtsUsed(int value) { FPlanCourtsUsed = value; }
    int PlanCourtsFree() const;
    void Save() {}
    // Leaves the slot's and the location's lists; the record stays in the collection.
    void Delete() {
        SetTournamentTime(nullptr);
        SetLocation(nullptr);
    }

private:
    TLocation* FLocation = nullptr;
    TTournamentTime* FTournamentTime = nullptr;
    int FNumCourts = 0;
    bool FUpdated = false;
    TCourtList FUsedCourts;
    int FPlanCourtsAvailable = 0;
    int FPlanCourtsUsed = 0;
};

extern template class TCollection<TLocationCapacity>;
class TLocationCapacities : public TCollection<TLocationCapacity> {
public:
    using TCollection::TCollection;
    void Sort() {}
};

}  // namespace orvane
