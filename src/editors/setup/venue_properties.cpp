/*
 * Adds and edits locations and their fields, and supplies the texts and refusals that go with it.
 * New locations and fields are saved as soon as they are added; edits arrive as value structs that
 * one function checks and another applies. Applying a location goes through StoreKeepingDays,
 * because capacities and time slots are rewritten with it, while a field's edit runs in the
 * tournament's own transaction. The order of fields is read by CourtsOfLocation and renumbered by
 * MoveCourt.
 */
#include "editors/setup/venue_properties.h"

#include "base/checked_int.h"
#include "editors/setup/days_copy.h"
#include "editors/setup/setup_store.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "model/venues/availability.h"
#include "model/venues/court.h"
#include "model/venues/tournament_day.h"

#include <algorithm>

namespace orvane::editors {

const char* const kSelectFieldMessage = "Please select a field";
const char* const kCourtDeletionQuestion = "Are you sure you want to delete this field?";

// Filled by position, so the order must follow the members of the struct, with the phone before
// the country.
TLocationPropertiesValues LocationPropertiesFrom(const TLocation& l) {
    return {l.Name(), l.Address, l.PostalCode, l.City, l.State, l.Phone, l.Country};
}

std::optional<QString> ValidateLocationProperties(const TLocationPropertiesValues& v) {
    if (v.Name.trimmed().isEmpty())
        return QStringLiteral("Please enter a name for this location.");
    return std::nullopt;
}

namespace {

// Serves both the edit and its undoing; it changes the model only and saves nothing.
void SetLocationFields(TLocation& location, const TLocationPropertiesValues& v) {
    location.SetName(v.Name);
    location.Address = v.Address;
    location.PostalCode = v.PostalCode;
    location.City = v.City;
    location.State = v.State;
    location.Country = v.Country;
    location.Phone = v.Phone;
}

}  // namespace

void ApplyLocationProperties(const TLocationPropertiesValues& v, const TCapacityGrid& courts, TLocation& location,
                             TTournament& tournament, TSetupStore& store) {
    // Taken before the work changes the location, since a failed transaction does not put the
    // model back. The last callback writes these values into it again.
    const TLocationPropertiesValues before = LocationPropertiesFrom(location);
    StoreKeepingDays(
        store, tournament,
        [&] {
            SetLocationFields(location, v);
            location.Save();
            StoreCapacities(tournament, location, courts);
            store.SaveTournamentTimes();
        },
        [&] { SetLocationFields(location, before); });
}

QString FillDayQuestion(TDateTime date, int courts) {
    return QStringLiteral("Do you want to set the number of fields on %1 to %2?").arg(DayDateText(date)).arg(courts);
}

QString FillAllDaysQuestion(int courts) {
    return QStringLiteral("Do you want to set the number of fields to %1 on all days?").arg(courts);
}

TCourt* AddCourt(TTournament& tournament, TLocation& location) {
    TCourt* court = tournament.Courts().Add();
    court->SetLocation(&location);
    // The count already includes the new field and covers all locations: with 5 fields in the
    // tournament, the next one gets 5. CourtsOfLocation needs only the relative order.
    court->SetSortOrder(tournament.Courts().Count() - 1);
    SaveNewRecord(court);
    return court;
}

std::optional<QString> CourtDeletionRefusal(TCourt& court) {
    if (court.CanDelete())
        return std::nullopt;
    return QStringLiteral("This field cannot be deleted. It is assigned to one or more matches");
}

std::vector<TCourt*> CourtsOfLocation(TLocation& location) {
    std::vector<TCourt*> courts = location.Courts().Items();
    // Sorts a copy, so the location's own list keeps its order. Fields with equal sort orders stay
    // in list order.
    std::stable_sort(courts.begin(), courts.end(), [](TCourt* a, TCourt* b) { return a->SortOrder() < b->SortOrder(); });
    return courts;
}

void MoveCourt(TCourt& court, int step) {
    if (!court.Location())
        return;
    std::vector<TCourt*> courts = CourtsOfLocation(*court.Location());
    const auto at = std::find(courts.begin(), courts.end(), &court) - courts.begin();
    const auto to = at + step;
    // A step past either end changes nothing, not even the numbering.
    if (to < 0 || to >= static_cast<std::ptrdiff_t>(courts.size()))
        return;
    std::swap(courts[static_cast<std::size_t>(at)], courts[static_cast<std::size_t>(to)]);
    // Renumbers from 0 and saves only the fields whose number changed. With sort orders 3, 7 and
    // 9, moving the last one up by one gives the first field 0, the moved one 1 and the other 2.
    for (std::size_t i = 0; i < courts.size(); ++i)
        if (courts[i]->SortOrder() != static_cast<int>(i)) {
            courts[i]->SetSortOrder(static_cast<int>(i));
            courts[i]->Save();
        }
}

std::optional<QString> ValidateCourtProperties(const TCourtPropertiesValues& v) {
    if (v.Name.trimmed().isEmpty())
        return QStringLiteral("Please enter a name for this court.");
    return std::nullopt;
}

void ApplyCourtProperties(const TCourtPropertiesValues& v, const TAvailabilityEdit* availability, TCourt& court,
                          TTournament& tournament) {
    // One transaction keeps the field and its availability together; a null availability leaves
    // the stored one as it is. A name longer than kCourtNameLength is cut, not refused.
    tournament.Transaction().Run([&] {
        court.SetName(v.Name.left(kCourtNameLength));
        court.SetCourtType(v.CourtType);
        court.Save();
        if (availability)
            SaveCourtAvailability(tournament, court, availability->Days());
    });
}

QString CourtPickerText(const TCourt& court) {
    return court.Location() ? court.Name() + QStringLiteral(" - ") + court.Location()->Name() : court.Name();
}

TLocation* AddLocation(TTournament& tournament) {
    TLocation* location = tournament.Locations().Add();
    // Counted after Add, so the first location becomes "Location 1".
    location->SetName(QStringLiteral("Location %1").arg(tournament.Locations().Count()));
    SaveNewRecord(location);
    return location;
}

std::optional<QString> LocationDeletionRefusal(TTournament& tournament, TLocation& location) {
    // Tested first, so the last location is refused even when it has no fields.
    if (tournament.Locations().Count() <= 1)
        return QStringLiteral("This location can not be deleted, you need at least 1 location.");
    if (!location.CanDelete())
        return QStringLiteral("This location still has fields assigned.");
    return std::nullopt;
}

QString LocationDeletionQuestion(const TLocation& location) {
    return QStringLiteral("Are you sure you want to delete location %1?").arg(location.Name());
}

int LocationTotalCapacity(TLocation& location) { return location.LocationCapacityList().TotalCapacity(); }

// The mode is a field availability code; any code but 0 and 2, -1 included, is calculated. On a
// single day of 10 timed slots, one field with no bits set and another with 3 set give 10 + 7 =
// 17.
QString LocationCapacityText(TTournament& tournament, TLocation& location, int mode) {
    if (mode == 0)
        return QString::number(LocationTotalCapacity(location));
    if (mode == 2)
        return QStringLiteral("Unlimited");
    // As the planning counts a field: a slot of a day whose bit in the field's availability is clear.
    int total = 0;
    for (TCourt* court : location.Courts()) {
        court->SetConvertedBits();
        std::size_t d = 0;
        for (TTournamentDay* day : tournament.TournamentDays()) {
            int t = 0;
            for (TTournamentTime* slot : day->TournamentTimes()) {
                // Slots without a time are not counted but still advance t, which keeps it equal
                // to the slot's bit number. Days past the end of PlanAvailability add nothing.
                if (t < 96 && !slot->Time().IsZero() && d < court->PlanAvailability.size() &&
                    !IsAvailabilityBitSet(court->PlanAvailability[d], t))
                    total = CheckedAdd(total, 1);
                ++t;
            }
            ++d;
        }
    }
    return QString::number(total);
}

std::optional<QString> CourtTypeDeletionRefusal(TCourtType& type) {
    if (type.CanDelete())
        return std::nullopt;
    return QStringLiteral("This fieldtype is still being used.");
}

QString CourtTypeDeletionQuestion(const TCourtType& type) {
    return QStringLiteral("Are you sure you want to delete fieldtype %1?").arg(type.Name());
}

// Minutes after midnight in steps of 5, from 420 (7:00) to 1315 (21:55). 22:00 itself is left out,
// which makes 180 choices.
std::vector<int> StartTimeChoices() {
    std::vector<int> minutes;
    for (int m = 7 * 60; m < 22 * 60; m += 5)
        minutes.push_back(m);
    return minutes;
}

}  // namespace orvane::editors
