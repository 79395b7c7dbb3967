/*
 * Keeps the availability of a player, team, court, location or event on one date as 96 bits, one
 * per quarter hour from midnight. SetConvertedBits maps these onto the tournament times of that
 * day; in its result a bit index means the position of a time in the day and no longer a quarter
 * hour. TAwaySlotCount reads such converted bits and counts a set bit as away, so the conversion
 * has to be done first and again whenever the day's times change. The remaining code links records
 * to their owners and renders bits and dates as text.
 */
#include "model/venues/availability.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "model/reference/date_display.h"
#include "model/venues/tournament_day.h"

#include <QLocale>
#include <bit>
#include <cmath>

namespace orvane {

namespace {

void CheckAvailabilityIndex(int index) {
    if (index < 0 || index > 95)
        throw ERangeError("Range check error");
}

// Minutes after midnight of a time of day (seconds and milliseconds dropped).
int MinuteOfDay(TDateTime time) {
    return static_cast<int>(TimeOfDayMs(time) / 60000);
}

}  // namespace

void ClearAvailabilityBits(TAvailabilityBits& bits) { bits.fill(0); }

void FillAvailabilityBits(TAvailabilityBits& bits) { bits.fill(255); }

void SetAvailabilityBit(TAvailabilityBits& bits, int index) {
    CheckAvailabilityIndex(index);
    // Bits are stored lowest first: index 37, the quarter from 9:15, is bit 5 of byte 4.
    bits[static_cast<std::size_t>(index / 8)] |= static_cast<uint8_t>(1u << (index % 8));
}

void ClearAvailabilityBit(TAvailabilityBits& bits, int index) {
    CheckAvailabilityIndex(index);
    bits[static_cast<std::size_t>(index / 8)] &= static_cast<uint8_t>(~(1u << (index % 8)));
}

void MergeAvailabilityBits(TAvailabilityBits& bits, const TAvailabilityBits& other) {
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] |= other[i];
}

bool IsAvailabilityBitSet(const TAvailabilityBits& bits, int index) {
    CheckAvailabilityIndex(index);
    return (bits[static_cast<std::size_t>(index / 8)] >> (index % 8)) & 1u;
}

bool AvailabilityBitsEmpty(const TAvailabilityBits& bits) {
    for (uint8_t b : bits)
        if (b != 0)
            return false;
    return true;
}

int CountAvailabilityBits(const TAvailabilityBits& bits) {
    int count = 0;
    for (uint8_t b : bits)
        count += std::popcount(static_cast<unsigned>(b));
    return count;
}

QString AvailabilityRangeText(int first, int end) {
    const TDateTime start(first * 15 / 1440.0);
    // The end is exclusive, so 36 and 40 give 9:00 to 10:00. An end of 96 would be midnight of the
    // next day and is shown as 23:59 instead. The blank after the text separates the ranges that
    // AsString strings together.
    const TDateTime finish(end >= 96 ? (23 * 60 + 59) / 1440.0 : end * 15 / 1440.0);
    return TimeDisplayText(start) + QStringLiteral("-") + TimeDisplayText(finish) + QStringLiteral(" ");
}

// --- TAvailability

void TAvailability::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveAvailability, &t->Transaction().AvailabilityListSave, false);
}

void TAvailability::Delete() {
    TTournament* t = Tournament();
    // Without a tournament there is no transaction to record the deletion in, so the record just
    // leaves its collection.
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteAvailability, &t->Transaction().AvailabilityListDelete, &t->Transaction().AvailabilityListSave);
}

void TAvailability::LinkToObject() {
    TTournament* t = Tournament();
    if (!t)
        return;
    switch (FObjectType) {
    case aotPlayer: {
        TPlayer* p = t->Players().ItemByID(FObjectID);
        // Teams share the player object type, so an id not found among the players is tried as a
        // team. An id found in neither leaves the record unlinked without an error.
        if (!p)
            p = t->Teams().ItemByID(FObjectID);
        if (p)
            p->Availability().Add(this);
        break;
    }
    case aotCourt:
        if (TCourt* c = t->Courts().ItemByID(FObjectID))
            c->Availability().Add(this);
        break;
    case aotLocation:
        if (TLocation* l = t->Locations().ItemByID(FObjectID))
            l->Availability().Add(this);
        break;
    case aotEvent:
        if (TEvent* e = t->Events().ItemByID(FObjectID))
            e->Availability().Add(this);
        break;
    default:
        break;
    }
}

void TAvailability::SetConvertedBits(bool applyMatchDuration) {
    TTournament* t = Tournament();
    TTournamentDay* day = t ? t->TournamentDays().ItemByDate(FDate) : nullptr;
    // ConvertedBits and the arrays below have room for 96 times. The test comes before the
    // clearing, so the old bits survive the exception.
    if (day && day->TournamentTimes().Count() > 96)
        throw ERangeError("Range check error");
    ClearAvailabilityBits(ConvertedBits);
    if (!day)
        return;
    TTournamentTimes& times = day->TournamentTimes();
    const int count = times.Count();
    int first[96];
    int end[96];
    int startMinute[96];
    for (int j = 0; j < count; ++j) {
        // An empty range, kept for a time of zero: its loop below examines nothing and its
        // converted bit stays clear.
        first[j] = 0;
        end[j] = -1;
        TTournamentTime* slot = times[j];
        const TDateTime start = slot->Time();
        startMinute[j] = MinuteOfDay(start);
        int fromMinute = startMinute[j];
        int toMinute;
        long long toMs;
        if (j + 1 < count) {
            toMinute = MinuteOfDay(times[j + 1]->Time());
            toMs = TimeOfDayMs(times[j + 1]->Time());
        } else {
            const long long ms = TimeOfDayMs(start);
            const int hour = static_cast<int>(ms / 3600000);
            // The last time has no successor and gets one hour, cut at 23:59. Its seconds are
            // added back so that a start at 23:59:30 does not seem to lie after its own end.
            const long long rest = ms % 60000;  // seconds and milliseconds are kept
            toMinute = hour == 23 ? 23 * 60 + 59 : (hour + 1) * 60 + fromMinute % 60;
            toMs = static_cast<long long>(toMinute) * 60000 + rest;
        }
        // The next time lies earlier in the day, so it cannot serve as the end; an hour is taken
        // instead, up to 23:59.
        if (TimeOfDayMs(start) > toMs)
            toMinute = std::min(fromMinute + 60, 1439);
        if (start.IsZero())
            continue;
        // Both ends are rounded to the nearest quarter and held to the last valid bit: 9:10 is
        // minute 550 and becomes quarter 37.
        first[j] = std::min(static_cast<int>(std::lround(fromMinute / 15.0)), 95);
        end[j] = std::min(static_cast<int>(std::lround(toMinute / 15.0)), 95);
    }
    const int duration = t->Settings.ScheduleMatchDuration;
    for (int j = 0; j < count; ++j) {
        // The end quarter belongs to the next time: 9:00 to 10:00 examines 36 to 39. When both
        // ends round to the same quarter, that one is examined, so a short slot still counts.
        const int last = first[j] == end[j] ? end[j] : end[j] - 1;
        int examined = 0;
        int set = 0;
        for (int q = first[j]; q <= last; ++q) {
            ++examined;
            if (!IsAvailabilityBitSet(AvailabilityBits, q))
                continue;
            ++set;
            // A blocked range begins at q. Earlier times are marked too if a match started then
            // would still be running: with a duration of 60 and a range from 10:00 the limit is
            // minute 540, so 9:15 is marked and 9:00 is not. Stopping at the first time within the
            // limit relies on the times being in ascending order.
            if (applyMatchDuration && q >= 2 && j > 0 && !IsAvailabilityBitSet(AvailabilityBits, q - 1)) {
                const int limit = q * 15 - duration;
                for (int k = j - 1; k >= 0; --k) {
                    if (startMinute[k] <= limit)
                        break;
                    SetAvailabilityBit(ConvertedBits, k);
                }
            }
        }
        // A tenth of the quarters is enough to mark the time. One set quarter marks a slot of up
        // to ten quarters, while a slot of twelve needs two.
        if (examined > 0 && set * 10 >= examined)
            SetAvailabilityBit(ConvertedBits, j);
    }
}

QString TAvailability::AsBitString() const {
    QString text;
    text.reserve(96);
    for (int i = 0; i < 96; ++i)
        text += IsAvailabilityBitSet(AvailabilityBits, i) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QString TAvailability::AsString() const {
    QString text;
    int i = 0;
    while (i < 96) {
        if (!IsAvailabilityBitSet(AvailabilityBits, i)) {
            ++i;
            continue;
        }
        // Extends the run to its last set bit, then continues behind it: bits 36 to 39 and 44 give
        // the ranges 9:00 to 10:00 and 11:00 to 11:15.
        int last = i;
        while (last + 1 < 96 && IsAvailabilityBitSet(AvailabilityBits, last + 1))
            ++last;
        text += AvailabilityRangeText(i, last + 1);
        i = last + 1;
    }
    return text;
}

// --- TAvailabilityList

TAvailability* TAvailabilityList::ItemByDate(TDateTime date) const {
    // The time of day is ignored, and the first of several records for one date wins.
    for (TAvailability* a : FItems)
        if (a->Date().DatePart() == date.DatePart())
            return a;
    return nullptr;
}

void TAvailabilityList::Sort() {
    ExchangeSortBy([](TAvailability* a, TAvailability* b) {
        return a->Date() < b->Date() ? -1 : (b->Date() < a->Date() ? 1 : 0);
    });
}

QString TAvailabilityList::DaysAsString() {
    // The merging below needs ascending dates. The list itself is reordered, so callers see the
    // new order too.
    Sort();
    if (FItems.empty())
        return QString();
    const QLocale locale;
    auto day = [&](double d) { return locale.toString(TDateTime(d).ToQDate(), QLocale::ShortFormat); };
    QString text;
    double first = FItems.front()->Date().DatePart();
    double last = first;
    for (std::size_t i = 1; i < FItems.size(); ++i) {
        const double d = FItems[i]->Date().DatePart();
        // The next day or a repeated date extends the range: days 1, 2, 2 and 4 give 1 - 2 and 4 -
        // 4.
        if (d <= last + 1) {
            last = std::max(last, d);
            continue;
        }
        text += day(first) + QStringLiteral(" - ") + day(last) + QLatin1Char('\r');
        first = last = d;
    }
    // The last range is still open when the loop ends.
    text += day(first) + QStringLiteral(" - ") + day(last) + QLatin1Char('\r');
    return text;
}

void TAwaySlotCount::AddDay(TTournamentDay& day, std::initializer_list<const TAvailabilityBits*> converted) {
    int index = 0;
    for (TTournamentTime* time : day.TournamentTimes()) {
        // The position is counted before zero times are skipped, because converted bits are
        // numbered over all times of the day.
        const int slot = index++;
        if (time->Time().IsZero())
            continue;
        ++FSlots;
        // Such a time has no converted bit; it counts as a slot but not as away.
        if (slot >= MaxTimesPerDay)
            continue;
        for (const TAvailabilityBits* bits : converted)
            if (bits && IsAvailabilityBitSet(*bits, slot)) {
                // Leaving the loop here counts a slot once, however many of the bit sets mark it.
                ++FAway;
                break;
            }
    }
}

int TAwaySlotCount::Percentage() const {
    // Avoids a division by zero; with no times to play at, the result is fully away.
    if (FSlots == 0)
        return 100;
    // In the default rounding mode halves go to the even number: 1 of 8 is 12.5 and gives 12, 3 of
    // 8 is 37.5 and gives 38.
    return static_cast<int>(std::nearbyint(100.0 * FAway / FSlots));
}

}  // namespace orvane
