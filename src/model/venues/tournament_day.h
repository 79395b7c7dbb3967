// Tournament days and their time slots: the start times at which matches are planned, with the court
// counters that the court availability calculation and the planners fill.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <memory>

namespace orvane {

class TTournamentDay : public TRecord {
public:
    explicit TTournamentDay(TCollectionBase* collection);
    ~TTournamentDay() override;
    const TDateTime& Date() const { return FDate; }
    void SetDate(const TDateTime& value) { FDate = value; }
    TTournamentTimes& TournamentTimes() { return *FTournamentTimes; }
    bool AllowAvailability() const { return FAllowAvailability; }
    void SetAllowAvailability(bool value) { FAllowAvailability = value; }
    TDateTime StartAvailability() const { return FStartAvailability; }
    void SetStartAvailability(TDateTime value) { FStartAvailability = value; }
    TDateTime EndAvailability() const { return FEndAvailability; }
    void SetEndAvailability(TDateTime value) { FEndAvailability = value; }

    QString AsString() const;
    // False while a match of the tournament is planned on the day's date.
    bool CanDelete();
    void Save();
    // Deletes the day's orders of play, event schedules, schedule rows and slots, then the day itself.
    void Delete();
    // Sums of PlanCourtsFree and PlanCourtsUsed over the day's slots (the latter only in the court
    // availability modes 0 to 2).
    int FreeCourts();
    int UsedCourts();

private:
    TDateTime FDate = TDateTime();
    std::unique_ptr<TTournamentTimes> FTournamentTimes;
    bool FAllowAvailability = false;
    TDateTime FStartAvailability = TDateTime();
    TDateTime FEndAvailability = TDateTime();
};

// The most time slots a day can have: one for each quarter-hour, as the availability bit sets hold.
constexpr int MaxTimesPerDay = 96;

extern template class TCollection<TTournamentDay>;
class TTournamentDays : public TCollection<TTournamentDay> {
public:
    using TCollection::TCollection;
    // Adds a day and gives it NrOfTimesPerDay slots.
    TTournamentDay* Add();
    int NrOfTimesPerDay() const { return FNrOfTimesPerDay; }
    // Stores the value (0 for a negative one, at most MaxTimesPerDay) and adds or deletes slots at the
    // end of every day until each has that many.
    void SetNrOfTimesPerDay(int value);
    TTournamentDay* ItemByDate(TDateTime date);
    TTournamentTime* TimeByID(int id);
    // Earliest date first (exchange sort of the collection).
    void Sort();

private:
    int FNrOfTimesPerDay = 0;
};

class TTournamentTime : public TRecord {
public:
    explicit TTournamentTime(TCollectionBase* collection);
    ~TTournamentTime() override;
    const TDateTime& Time() const { return FTime; }
    void SetTime(const TDateTime& value) { FTime = value; }
    TTournamentDay* TournamentDay() const { return FTournamentDay; }
    void SetTournamentDay(TTournamentDay* value) { FTournamentDay = value; }
    TLocationCapacityList& LocationCapacityList() { return FLocationCapacityList; }
    TCourtList& UsedCourts() { return FUsedCourts; }
    int TotalCourtsAvailable() const { return FTime.IsZero() ? 0 : FTotalCourtsAvailable; }
    void SetTotalCourtsAvailable(int value) { FTotalCourtsAvailable = value; }
    int TotalCourtsUsed() const { return FTotalCourtsUsed; }
    void SetTotalCourtsUsed(int value) { FTotalCourtsUsed = value; }
    int PlanCourtsAvailable() const { return FTime.IsZero() ? 0 : FPlanCourtsAvailable; }
    void SetPlanCourtsAvailable(int value) { FPlanCourtsAvailable = value; }
    int PlanCourtsUsed() const { return FPlanCourtsUsed; }
    void SetPlanCourtsUsed(int value) { FPlanCourtsUsed = value; }
    int CourtsOfSameRound() const { return FCourtsOfSameRound; }
    void SetCourtsOfSameRound(int value) { FCourtsOfSameRound = value; }
    bool Updated() const { return FUpdated; }
    void SetUpdated(bool value) { FUpdated = value; }
    TDateTime NominationStart() const { return FNominationStart; }
    void SetNominationStart(TDateTime value) { FNominationStart = value; }
    TDateTime NominationEnd() const { return FNominationEnd; }
    void SetNominationEnd(TDateTime value) { FNominationEnd = value; }

    // The day's date with the slot's time.
    TDateTime DateTime() const;
    QString AsString() const;
    void Save();
    // Takes the slot's capacity records out of their locations and the collection, then frees the slot.
    void Delete();
    // The slot's capacity record of the location, created when missing. A slot keeps one record without
    // location at most.
    TLocationCapacity* FindLocationCapacity(TLocation* location);
    // Sets the courts of the location in the slot; Updated tells whether the number changed.
    void SetLocationCapacity(TLocation* location, int capacity);
    // Courts of the location in the slot; for none, the sum over the slot's located records.
    int GetLocationCapacity(TLocation* location) const;
    int PlanCourtsFree() const;
    int TotalCourtsFree() const;
    int LocationPlanCourtsFree(TLocation* location);
    void ResetPlanCourts();

private:
    TDateTime FTime = TDateTime();
    TTournamentDay* FTournamentDay = nullptr;
    TLocationCapacityList FLocationCapacityList;
    TCourtList FUsedCourts;
    int FTotalCourtsAvailable = 0;
    int FTotalCourtsUsed = 0;
    int FPlanCourtsAvailable = 0;
    int FPlanCourtsUsed = 0;
    int FCourtsOfSameRound = 0;
    bool FUpdated = false;
    TDateTime FNominationStart = TDateTime();
    TDateTime FNominationEnd = TDateTime();
};

extern template class TCollection<TTournamentTime>;
class TTournamentTimes : public TCollection<TTournamentTime> {
public:
    using TCollection::TCollection;
    // Earliest time first; slots without a time go last.
    void Sort();
};

}  // namespace orvane
