// The location, court and court-type dialogs without their windows, and what the tournament
// properties dialog's Locations/Fields and Field Types pages add and refuse to delete: the values,
// checks and stores of a location (with its court numbers per day and slot) and of a court (with its
// availability), the courts' order, and the times dialog's start list.
#pragma once

#include "editors/people/field_error.h"
#include "editors/setup/availability_mapping.h"
#include "editors/setup/day_time_grid.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvane {
class TCountry;
class TCourt;
class TCourtType;
class TLocation;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

class TSetupStore;

struct TLocationPropertiesValues {
    QString Name, Address, PostalCode, City, State, Phone;
    TCountry* Country = nullptr;
};
TLocationPropertiesValues LocationPropertiesFrom(const TLocation& location);
std::optional<QString> ValidateLocationProperties(const TLocationPropertiesValues& values);
// Writes and saves the location, then its court numbers in every slot, and rewrites the time slots
// through the store, all in one transaction of the store: when the file refuses any of it, it keeps
// none, the location and the slots' courts are put back as they were, and the error is raised.
void ApplyLocationProperties(const TLocationPropertiesValues& values, const TCapacityGrid& courts,
                             TLocation& location, TTournament& tournament, TSetupStore& store);
// "Do you want to set the number of fields on %s to %d?" and "... to %d on all days?".
QString FillDayQuestion(TDateTime date, int courts);
QString FillAllDaysQuestion(int courts);

// A new saved court of the location, last in the tournament's order.
TCourt* AddCourt(TTournament& tournament, TLocation& location);
extern const char* const kSelectFieldMessage;  // "Please select a field"
std::optional<QString> CourtDeletionRefusal(TCourt& court);
extern const char* const kCourtDeletionQuestion;
// The location's courts by sort order.
std::vector<TCourt*> CourtsOfLocation(TLocation& location);
// Moves the court one place within its location and numbers the location's courts 0..n-1 anew,
// saving those whose number changed.
void MoveCourt(TCourt& court, int step);

struct TCourtPropertiesValues {
    QString Name;  // at most 20 characters
    TCourtType* CourtType = nullptr;
};
inline constexpr int kCourtNameLength = 20;
std::optional<QString> ValidateCourtProperties(const TCourtPropertiesValues& values);
// Writes and saves the court, and its availability when the working copy changed.
void ApplyCourtProperties(const TCourtPropertiesValues& values, const TAvailabilityEdit* availability,
                          TCourt& court, TTournament& tournament);
// "Court - Location" as the court picker shows it.
QString CourtPickerText(const TCourt& court);

// The Locations/Fields page: a new saved location "Location n", and the refusals of Delete.
TLocation* AddLocation(TTournament& tournament);
std::optional<QString> LocationDeletionRefusal(TTournament& tournament, TLocation& location);
QString LocationDeletionQuestion(const TLocation& location);
// The location's capacity over all slots, as the list shows it in mode 0.
int LocationTotalCapacity(TLocation& location);
// The location's capacity as the planning counts it in the field-availability mode: in mode 0 its
// capacity records; in mode 1 (by field) the slots with a time in which each of its fields is
// available, summed over its fields; "Unlimited" in mode 2.
QString LocationCapacityText(TTournament& tournament, TLocation& location, int mode);

// The Field Types page.
std::optional<QString> CourtTypeDeletionRefusal(TCourtType& type);
QString CourtTypeDeletionQuestion(const TCourtType& type);

// The times dialog's start list: 07:00 to 21:55 in steps of 5 minutes, as minutes after midnight;
// 09:00 (item 24) is preselected.
std::vector<int> StartTimeChoices();
inline constexpr int kDefaultStartItem = 24;
inline constexpr int kDefaultInterval = 30;

}  // namespace orvane::editors
