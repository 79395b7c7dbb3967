// The catalogue of time zones the tournament's zone is chosen from, keyed by the Windows zone ids
// that tournament files store, and the conversions between a zone's local time and UTC.
#pragma once

#include "base/date_time.h"

#include <QString>
#include <QTimeZone>

#include <memory>
#include <stdexcept>
#include <vector>

namespace orvane {

class ETimeZoneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TTimeZone {
public:
    const QString& KeyName() const { return FKeyName; }  // the stored Windows zone id
    void SetKeyName(const QString& value) { FKeyName = value; }
    const QString& DisplayName() const { return FDisplayName; }
    void SetDisplayName(const QString& value) { FDisplayName = value; }
    const QString& StandardName() const { return FStandardName; }
    void SetStandardName(const QString& value) { FStandardName = value; }
    const QString& DaylightName() const { return FDaylightName; }
    void SetDaylightName(const QString& value) { FDaylightName = value; }
    // Minutes such that UTC = local standard time + Bias.
    int Bias() const { return FBias; }
    void SetBias(int value) { FBias = value; }

private:
    QString FKeyName, FDisplayName, FStandardName, FDaylightName;
    int FBias = 0;
};

// A collection of time zones; owns its records. Not stored: rebuilt from the system when needed.
class TTimeZones {
public:
    TTimeZone* Add();
    int Count() const { return int(FItems.size()); }
    TTimeZone* Items(int index) const;  // ERangeError outside 0..Count-1
    void SetItems(int index, const TTimeZone& value);
    void Clear() { FItems.clear(); }

    // Exact, case-sensitive; none for a text that is blank.
    TTimeZone* ItemByKeyName(const QString& text) const;
    TTimeZone* ItemByStandardName(const QString& text) const;
    void Exchange(int index1, int index2);
    // West to east (larger bias first), then by display name without regard to ASCII letter case.
    void Sort();

private:
    std::vector<std::unique_ptr<TTimeZone>> FItems;
};

// Clears zones and fills it with every Windows zone id the system's time-zone data can map.
void FillTimeZones(TTimeZones& zones);

// The zone for a stored Windows zone id (Qt's own Windows-to-IANA mapping); invalid when unknown.
QTimeZone TimeZoneForKeyName(const QString& keyName);

// Conversions of a wall-clock time in the zone of keyName; ETimeZoneError for an unknown zone.
TDateTime ZoneTimeToUtc(const QString& keyName, TDateTime local);
TDateTime UtcToZoneTime(const QString& keyName, TDateTime utc);

}  // namespace orvane
