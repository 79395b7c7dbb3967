/*
 * Lists the time zones known to Qt and converts clock times between a zone and UTC. FillTimeZones
 * reduces the system's IANA ids to distinct Windows ids and resolves each through
 * TimeZoneForKeyName, the lookup the conversions also use, so the key name of a listed zone is one
 * they accept. Filling does not order the records; Sort is a separate call. The collection owns
 * its records, and pointers to them end with Clear, which FillTimeZones calls first.
 */
#include "model/reference/time_zones.h"

#include "base/ascii_text.h"
#include "base/checked_int.h"

#include <QDateTime>

#include <string>

namespace orvane {

// Each record has its own allocation, so the returned pointer survives later additions, Exchange
// and Sort.
TTimeZone* TTimeZones::Add() {
    FItems.push_back(std::make_unique<TTimeZone>());
    return FItems.back().get();
}

TTimeZone* TTimeZones::Items(int index) const {
    if (index < 0 || index >= Count()) throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return FItems[std::size_t(index)].get();
}

// Copies the fields into the existing record, so pointers already held to it see the new values.
void TTimeZones::SetItems(int index, const TTimeZone& value) { *Items(index) = value; }

TTimeZone* TTimeZones::ItemByKeyName(const QString& text) const {
    if (IsBlankText(text)) return nullptr;
    for (const auto& zone : FItems)
        if (zone->KeyName() == text) return zone.get();
    return nullptr;
}

TTimeZone* TTimeZones::ItemByStandardName(const QString& text) const {
    if (IsBlankText(text)) return nullptr;
    for (const auto& zone : FItems)
        if (zone->StandardName() == text) return zone.get();
    return nullptr;
}

void TTimeZones::Exchange(int index1, int index2) {
    // Called for their range checks alone: a bad index raises before anything is swapped.
    Items(index1);
    Items(index2);
    std::swap(FItems[std::size_t(index1)], FItems[std::size_t(index2)]);
}

void TTimeZones::Sort() {
    auto compare = [](const TTimeZone& a, const TTimeZone& b) {
        // Bias is UTC minus local time, so UTC-5 has 300 and UTC+1 has -60; the larger one lies
        // further west and comes first.
        if (a.Bias() != b.Bias()) return a.Bias() > b.Bias() ? -1 : 1;
        return CompareTextAscii(a.DisplayName(), b.DisplayName());
    };
    // After each round of i, position i holds the first of the remaining zones. Exchange moves
    // only the owning pointers.
    for (int i = 0; i < Count() - 1; ++i)
        for (int j = i + 1; j < Count(); ++j)
            if (compare(*Items(i), *Items(j)) > 0) Exchange(i, j);
}

QTimeZone TimeZoneForKeyName(const QString& keyName) {
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(keyName.toUtf8());
    if (iana.isEmpty()) return QTimeZone();
    return QTimeZone(iana);
}

void FillTimeZones(TTimeZones& zones) {
    zones.Clear();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<QByteArray> windowsIds;
    // Many IANA ids share one Windows id, so each Windows id is kept once.
    for (const QByteArray& iana : QTimeZone::availableTimeZoneIds()) {
        const QByteArray windowsId = QTimeZone::ianaIdToWindowsId(iana);
        if (!windowsId.isEmpty() && !windowsIds.contains(windowsId)) windowsIds.append(windowsId);
    }
    for (const QByteArray& windowsId : windowsIds) {
        const QTimeZone zone = TimeZoneForKeyName(QString::fromUtf8(windowsId));
        if (!zone.isValid()) continue;
        // The standard offset leaves daylight saving out, so the list reads the same in summer and
        // winter. The current moment matters because a zone's standard offset can change over the
        // years.
        const int offset = zone.standardTimeOffset(now);  // seconds east of UTC
        const int minutes = offset / 60;
        // The sign is taken off first so that hours and minutes divide cleanly: -210 minutes
        // prints as "-03:30" and gives a bias of 210.
        const QString sign = minutes < 0 ? QStringLiteral("-") : QStringLiteral("+");
        const int absolute = minutes < 0 ? -minutes : minutes;
        TTimeZone* item = zones.Add();
        item->SetKeyName(QString::fromUtf8(windowsId));
        item->SetStandardName(item->KeyName());
        QString daylight = item->KeyName();
        // An id without "Standard Time" in it, such as "UTC", keeps the same text as its daylight
        // name.
        daylight.replace(QStringLiteral("Standard Time"), QStringLiteral("Daylight Time"));
        item->SetDaylightName(daylight);
        item->SetBias(-minutes);
        item->SetDisplayName(QStringLiteral("(UTC%1%2:%3) %4")
                                 .arg(sign)
                                 .arg(absolute / 60, 2, 10, QLatin1Char('0'))
                                 .arg(absolute % 60, 2, 10, QLatin1Char('0'))
                                 .arg(QString::fromUtf8(zone.id())));
    }
}

namespace {

QTimeZone RequireZone(const QString& keyName) {
    const QTimeZone zone = TimeZoneForKeyName(keyName);
    if (!zone.isValid()) throw ETimeZoneError("Unknown time zone " + keyName.toStdString());
    return zone;
}

}  // namespace

TDateTime ZoneTimeToUtc(const QString& keyName, TDateTime local) {
    const QTimeZone zone = RequireZone(keyName);
    // The zone's rules for that date apply, daylight saving included, so the result can differ
    // from one computed with Bias.
    const QDateTime zoned(local.ToQDate(), local.ToQTime(), zone);
    const QDateTime utc = zoned.toUTC();
    return TDateTime::FromQDateTime(QDateTime(utc.date(), utc.time()));
}

TDateTime UtcToZoneTime(const QString& keyName, TDateTime utc) {
    const QTimeZone zone = RequireZone(keyName);
    // Marked as UTC so that toTimeZone shifts the clock. In the hour repeated when daylight saving
    // ends, two UTC times give the same local time, so converting back can restore only one of
    // them.
    const QDateTime universal(utc.ToQDate(), utc.ToQTime(), QTimeZone::utc());
    const QDateTime local = universal.toTimeZone(zone);
    return TDateTime::FromQDateTime(QDateTime(local.date(), local.time()));
}

}  // namespace orvane
