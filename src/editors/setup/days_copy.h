// The tournament's days as a store of the set-up dialogs finds them, and the store run so that a file
// that refuses it leaves the model as the file still holds it: the days in their order, the slots a
// day, each slot's time, id and courts per location, and the field availability.
#pragma once

#include "base/date_time.h"

#include <functional>
#include <utility>
#include <vector>

namespace orvane {
class TLocation;
class TTournament;
class TTournamentDay;
class TTournamentTime;
}  // namespace orvane

namespace orvane::editors {

class TSetupStore;

class TDaysCopy {
public:
    explicit TDaysCopy(TTournament& tournament);
    // The days added since leave the model without a write (the file does not hold them); the others
    // get back their order, their slots and each slot's time, id and courts. Days deleted since cannot
    // come back: a store deletes none while a copy is kept.
    void PutBack();

private:
    struct TSlotCopy {
        TDateTime Time;
        int ID = 0;
        std::vector<std::pair<TLocation*, int>> Courts;
    };
    struct TDayCopy {
        TTournamentDay* Day = nullptr;
        std::vector<TSlotCopy> Slots;
    };
    void PutCourtsBack(TTournamentTime& slot, const std::vector<std::pair<TLocation*, int>>& courts);

    TTournament& FTournament;
    int FSlotsPerDay = 0;
    int FCourtAvailability = 0;
    std::vector<TDayCopy> FDays;
};

// Runs work, which writes through the store, as one transaction of the file. When it fails, the file
// keeps none of it, the days are put back as they were (TDaysCopy), then putBack gives back what else
// work changed in the model, and the error is passed on.
void StoreKeepingDays(TSetupStore& store, TTournament& tournament, const std::function<void()>& work,
                      const std::function<void()>& putBack = {});

}  // namespace orvane::editors
