/*
 * Plans which court plays which event and when, and keeps the records of that plan. A day's
 * schedule holds blocks, a block holds events, and MakeSchedule cuts each event that has matches
 * into parts, works out the free periods of the courts and has PlaceParts create items in them.
 * Free periods are worked out again for each event, because items just placed take up court time.
 * Records are linked both ways, so the Delete methods unlink first, and the loops that empty a
 * list depend on that.
 */
#include "model/venues/event_schedule.h"

#include "base/ascii_text.h"
#include "base/list_sort.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "model/venues/tournament_day.h"

#include <QLocale>
#include <cmath>

namespace orvane {

namespace {

constexpr int kEventScheduleDayEnd = 23 * 60 + 45;  // no free period runs past 23:45

// The time of day in whole minutes.
int EventScheduleMinutes(TDateTime value) { return static_cast<int>(std::lround(value.TimePart() * 24 * 60)); }
// Gives a time of day without a date: 540 minutes become 0.375, which is 9:00.
TDateTime EventScheduleTime(int minutes) { return TDateTime(minutes / (24.0 * 60.0)); }

int EventScheduleCompare(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// No court sorts before any court. The ID comes last, so two different courts with the same number
// and name still have a fixed order.
int EventScheduleCompareCourts(const TCourt* a, const TCourt* b) {
    if (a == b)
        return 0;
    if (!a || !b)
        return a ? 1 : -1;
    if (const int c = EventScheduleCompare(a->SortOrder(), b->SortOrder()))
        return c;
    if (const int c = CompareTextAscii(a->Name(), b->Name()))
        return c;
    return EventScheduleCompare(a->ID(), b->ID());
}

int EventScheduleBlockCompare(const TEventScheduleBlock* a, const TEventScheduleBlock* b) {
    auto dayOf = [](const TEventScheduleBlock* block) {
        const TEventSchedule* s = block->EventSchedule();
        // A block without a schedule or day counts as day 0 and so sorts before the dated ones.
        return s && s->TournamentDay() ? s->TournamentDay()->Date().DatePart() : 0.0;
    };
    if (const int c = EventScheduleCompare(dayOf(a), dayOf(b)))
        return c;
    return EventScheduleCompare(a->StartTime.TimePart(), b->StartTime.TimePart());
}

// The exchange sort of a collection: each position against every later one.
template <class Collection, class Compare> void EventScheduleSortCollection(Collection& records, Compare compare) {
    const int count = records.Count();
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (compare(records.GetItem(i), records.GetItem(j)) > 0)
                records.Exchange(i, j);
}

}  // namespace

// --- TAvailableCourtTime

int TAvailableCourtTime::Duration() const {
    // The small addition offsets rounding in the fractions of a day: 45 minutes may come out as
    // 44.9999999, which floor alone would cut to 44, and a part of 45 minutes would not fit.
    return static_cast<int>(std::floor((EndTime.Value - StartTime.Value) * 24 * 60 + 1e-6));
}

bool TAvailableCourtTime::IsAvailable(TDateTime startTime, TDateTime endTime) const {
    // Both limits belong to the period: 9:00 to 10:30 has room for 9:45 to 10:30.
    return StartTime <= startTime && EndTime >= endTime;
}

// PlaceParts depends on this order twice: the first period gives the earliest trial start, and the
// next later start is found by walking forward.
void TAvailableCourtTimesList::SortTime() {
    ExchangeSortBy([](const TAvailableCourtTime* a, const TAvailableCourtTime* b) {
        if (const int c = EventScheduleCompare(a->StartTime.Value, b->StartTime.Value))
            return c;
        return EventScheduleCompareCourts(a->Court, b->Court);
    });
}

void TAvailableCourtTimesList::SortCourt() {
    // Puts the courts in their own order, so that PlaceParts can look for neighbours in one pass.
    ExchangeSortBy([](const TAvailableCourtTime* a, const TAvailableCourtTime* b) {
        return EventScheduleCompareCourts(a->Court, b->Court);
    });
}

// --- TEventPart

void TEventPart::SetEvent(TEvent* value) { SetMembership(FEvent, value, this, &TEvent::EventParts); }
void TEventPart::SetBlock(TEventScheduleBlock* value) {
    // MakeSchedule and the block's Delete empty the block's list by deleting its first part again
    // and again; they end only because a null block takes the part out of that list.
    SetMembership(FBlock, value, this, &TEventScheduleBlock::EventParts);
}
void TEventPart::SetEventScheduleItem(TEventScheduleItem* value) {
    SetMembership(FEventScheduleItem, value, this, &TEventScheduleItem::EventParts);
}

void TEventPart::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventPart, nullptr, false);
}

void TEventPart::Delete() {
    // The part leaves its event, item and block before it is freed, so none of their lists keeps
    // it.
    SetEvent(nullptr);
    SetEventScheduleItem(nullptr);
    SetBlock(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEventPart, nullptr, nullptr);
}

void TEventParts::Sort() {
    EventScheduleSortCollection(*this, [](const TEventPart* a, const TEventPart* b) {
        const TEvent* ea = a->Event();
        const TEvent* eb = b->Event();
        // The sides are swapped, so the longest event comes first; a part without an event counts
        // as 0 minutes.
        if (const int c = EventScheduleCompare(eb ? eb->Duration : 0, ea ? ea->Duration : 0))
            return c;
        if (const int c = EventScheduleCompare(ea ? ea->ID() : 0, eb ? eb->ID() : 0))
            return c;
        return EventScheduleCompare(a->PartNr, b->PartNr);
    });
}

void TEventPartList::Sort() {
    ExchangeSortBy([](const TEventPart* a, const TEventPart* b) {
        const TEvent* ea = a->Event();
        const TEvent* eb = b->Event();
        // Parts without an event go to the end and are equal among themselves; the keys below can
        // then rely on both events.
        if (!ea || !eb)
            return EventScheduleCompare(ea ? 0 : 1, eb ? 0 : 1);
        const int la = ea->Location ? ea->Location->ID() : 0;
        const int lb = eb->Location ? eb->Location->ID() : 0;
        // The first two keys are swapped and so run downwards: higher location IDs first, parts
        // without a location after those that have one, then longer events before shorter. The
        // event ID before the part number keeps the parts of one event together, which
        // MakeSchedule needs to form its groups.
        const std::pair<int, int> keys[] = {{lb, la},
                                            {eb->Duration, ea->Duration},
                                            {ea->MinAge(), eb->MinAge()},
                                            {ea->MaxAge(), eb->MaxAge()},
                                            {ea->Gender(), eb->Gender()},
                                            {ea->ID(), eb->ID()},
                                            {a->PartNr, b->PartNr}};
        for (const auto& k : keys)
            if (const int c = EventScheduleCompare(k.first, k.second))
                return c;
        return 0;
    });
}

int TEventPartList::TotalActualDuration() const {
    int total = 0;
    // Adds the lengths before rounding to quarter-hours, so the total can be less than the court
    // time planned.
    for (const TEventPart* p : FItems)
        total += p->ActualDuration;
    return total;
}

// --- TEventSchedule

void TEventSchedule::Clear() {
    // Removes the blocks' items only; the blocks, their events and their parts stay.
    for (TEventScheduleBlock* b : FBlocks)
        b->Clear();
}

bool TEventSchedule::IsUsed() {
    for (TEventScheduleBlock* b : FBlocks)
        for (TEventScheduleItem* i : b->EventScheduleItems())
            if (!i->EventParts().IsEmpty())
                return true;
    return false;
}

TDateTime TEventSchedule::StartTime() {
    // Without blocks the day starts at 9:00; otherwise at its earliest block, and never later than
    // 23:45. The result carries no date.
    if (FBlocks.IsEmpty())
        return EventScheduleTime(9 * 60);
    int earliest = kEventScheduleDayEnd;
    for (TEventScheduleBlock* b : FBlocks)
        earliest = std::min(earliest, EventScheduleMinutes(b->StartTime));
    return EventScheduleTime(earliest);
}

TDateTime TEventSchedule::EndTime() const { return EventScheduleTime(23 * 60); }

void TEventSchedule::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventSchedule, nullptr, false);
}

void TEventSchedule::Delete() {
    // Each block takes itself out of FBlocks in its Delete, which ends the loop.
    while (!FBlocks.IsEmpty())
        FBlocks.First()->Delete();
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEventSchedule, nullptr, nullptr);
}

TEventSchedule* TEventSchedules::ItemByDay(const TTournamentDay* day) {
    for (TEventSchedule* s : *this)
        if (s->TournamentDay() == day)
            return s;
    return nullptr;
}

// --- TEventScheduleBlock

void TEventScheduleBlock::SetEventSchedule(TEventSchedule* value) {
    SetMembership(FEventSchedule, value, this, &TEventSchedule::Blocks);
}

void TEventScheduleBlock::Clear() {
    // Deleting an item unlinks it from this block, so the list shrinks with each pass. Its parts
    // survive without an item.
    while (!FEventScheduleItems.IsEmpty())
        FEventScheduleItems.First()->Delete();
}

QString TEventScheduleBlock::AsString() const {
    return QLocale().toString(StartTime.ToQTime(), QLocale::ShortFormat);
}

QString TEventScheduleBlock::AsDateString() const {
    const TTournamentDay* day = FEventSchedule ? FEventSchedule->TournamentDay() : nullptr;
    // Without a day the text is a blank followed by the time.
    return (day ? day->AsString() : QString()) + QLatin1Char(' ') + AsString();
}

int TEventScheduleBlock::TotalDuration() const {
    int total = 0;
    for (const TEvent* e : FEvents)
        total += e->Duration;
    return total;
}

double TEventScheduleBlock::Progress() const {
    int results = 0, matches = 0;
    for (TEvent* e : FEvents) {
        results += e->DrawStats().NumResults;
        matches += e->DrawStats().NumMatches;
    }
    // One share over the events together, not a mean of their shares: 2 of 4 and 4 of 20 results
    // give 6 / 24 = 0.25. A block without matches gives 0 and avoids the division by zero.
    return matches == 0 ? 0.0 : static_cast<double>(results) / matches;
}

// Builds the parts anew on each call. Items already in the block are not removed here; they go on
// counting as taken court time until Clear deletes them.
void TEventScheduleBlock::MakeSchedule() {
    TTournament* t = Tournament();
    if (!t)
        return;
    FEvents.SortNumEntries();
    while (!FEventPartList.IsEmpty())
        FEventPartList.First()->Delete();
    for (TEvent* e : FEvents) {
        // Takes the event's parts from wherever they are, another block included, so that it does
        // not end up with two sets.
        while (!e->EventParts().IsEmpty())
            e->EventParts().First()->Delete();
        if (e->TotalMatches == 0)
            continue;
        // An event is cut into 1, 2 or 4 parts, with halves rounded up for the comparison. With
        // MaxDuration 120, an event of 100 minutes stays whole, 240 gives 2 parts, and 241 gives 4
        // because its half counts as 121. Four is the most, even when a quarter is still longer
        // than MaxDuration.
        int parts = 4;
        if (e->Duration <= MaxDuration)
            parts = 1;
        else if ((e->Duration + 1) / 2 <= MaxDuration)
            parts = 2;
        // The division drops the remainder, and the planned length is then raised to a full
        // quarter-hour: 250 minutes in 4 parts are 62 each, planned as 75.
        const int actual = e->Duration / parts;
        const int planned = (actual + 14) / 15 * 15;
        for (int nr = 1; nr <= parts; ++nr) {
            TEventPart* part = t->EventParts().Add();
            part->PartNr = nr;
            part->TotalParts = parts;
            part->Duration = planned;
            part->ActualDuration = actual;
            part->SetBlock(this);
            part->SetEvent(e);
            part->Save();
        }
    }
    FEventPartList.Sort();
    // A copy of the sorted pointers, so the walk does not depend on the list while parts are
    // placed and saved.
    const std::vector<TEventPart*> parts = FEventPartList.Items();
    for (std::size_t i = 0; i < parts.size();) {
        std::vector<TEventPart*> group;
        TEvent* event = parts[i]->Event();
        // Collects the run of parts of one event; the sort has put them next to each other, and i
        // moves on to the next event.
        for (; i < parts.size() && parts[i]->Event() == event; ++i)
            group.push_back(parts[i]);
        std::vector<TCourt*> courts;
        // An event with a location may use that location's courts only. Others get the first
        // NumCourts courts of the tournament, and none when the block has no schedule.
        if (event && event->Location) {
            for (TCourt* c : event->Location->Courts())
                courts.push_back(c);
        } else {
            const int numCourts = FEventSchedule ? FEventSchedule->NumCourts : 0;
            for (TCourt* c : t->Courts()) {
                if (static_cast<int>(courts.size()) >= numCourts)
                    break;
                courts.push_back(c);
            }
        }
        // Must run before each PlaceParts, since the items placed for the previous event have used
        // up periods.
        CalculateAvailableCourtTimes(courts);
        PlaceParts(group);
    }
}

// Walks each court's items in order of time and notes the gaps. With a block start of 9:00 and
// items at 10:00 to 11:00 and 12:00 to 13:00, the free periods are 9:00 to 10:00, 11:00 to 12:00
// and 13:00 to 23:45.
void TEventScheduleBlock::CalculateAvailableCourtTimes(const std::vector<TCourt*>& courts) {
    AvailableCourtTimes.clear();
    const int blockStart = EventScheduleMinutes(StartTime);
    for (TCourt* court : courts) {
        TEventScheduleItemList items;
        if (FEventSchedule) {
            // Items of the day's other blocks take the court as well. Those that ended before this
            // block starts cannot matter and are left out.
            for (TEventScheduleBlock* b : FEventSchedule->Blocks())
                for (TEventScheduleItem* item : b->EventScheduleItems())
                    if (item->Court() == court && EventScheduleMinutes(item->EndTime) >= blockStart)
                        items.Add(item);
        } else {
            for (TEventScheduleItem* item : FEventScheduleItems)
                if (item->Court() == court && EventScheduleMinutes(item->EndTime) >= blockStart)
                    items.Add(item);
        }
        // The walk below only looks forward, so the items must be in order of their start.
        items.SortTime();
        int cursor = blockStart;
        for (TEventScheduleItem* item : items) {
            const int start = EventScheduleMinutes(item->StartTime);
            // An item starting at or before the cursor leaves no gap in front of it.
            if (cursor >= start) {
                cursor = EventScheduleMinutes(item->EndTime);
            } else if (start < kEventScheduleDayEnd) {
                AvailableCourtTimes.push_back({court, EventScheduleTime(cursor), EventScheduleTime(start)});
                cursor = EventScheduleMinutes(item->EndTime);
            }
        }
        // What remains after the last item is free until the day's end; a court without items gets
        // one period from the block's start.
        if (cursor < kEventScheduleDayEnd)
            AvailableCourtTimes.push_back({court, EventScheduleTime(cursor), EventScheduleTime(kEventScheduleDayEnd)});
    }
}

// Places the group as a whole: its parts start together, each on a court of its own, and those
// courts must be neighbours. If no start allows that, no item is made and the parts stay in the
// block unplaced.
void TEventScheduleBlock::PlaceParts(const std::vector<TEventPart*>& group) {
    TTournament* t = Tournament();
    if (!t || group.empty())
        return;
    const int size = static_cast<int>(group.size());
    // One length serves for the group, because MakeSchedule gives the parts of an event the same
    // planned duration.
    const int duration = group.front()->Duration;
    TAvailableCourtTimesList candidates;
    // The candidates point into AvailableCourtTimes, so that vector must not change until this
    // method returns.
    for (TAvailableCourtTime& period : AvailableCourtTimes)
        if (period.Duration() >= duration)
            candidates.Add(&period);
    if (candidates.IsEmpty())
        return;
    candidates.SortTime();
    // Only starts of periods are tried. That is enough: the earliest moment at which several
    // periods are all open is the start of the latest of them.
    TDateTime trialStart = candidates.First()->StartTime;
    for (;;) {
        // Calculated in whole minutes like the limits of the periods, so that an end falling
        // exactly on a period's end compares as equal: 9:45 plus 75 minutes is 11:00.
        const TDateTime trialEnd = EventScheduleTime(EventScheduleMinutes(trialStart) + duration);
        TAvailableCourtTimesList chosen;
        for (TAvailableCourtTime* c : candidates)
            if (c->IsAvailable(trialStart, trialEnd))
                chosen.Add(c);
        // A single part needs no neighbour and takes the first fitting period in order of time.
        if (size > 1) {
            chosen.SortCourt();
            // Keep the first run of periods whose courts are neighbours in the tournament's courts.
            while (!chosen.IsEmpty()) {
                // Example with three parts and free courts at places 0, 2, 3 and 4: the run from 0
                // has length 1, so that court is dropped; the run from 2 has length 3 and is kept.
                // If no run is long enough, the list ends up empty.
                const int first = t->Courts().IndexOf(chosen.First()->Court);
                int run = 1;
                while (run < chosen.Count() && t->Courts().IndexOf(chosen[run]->Court) == first + run)
                    ++run;
                if (run >= size)
                    break;
                chosen.Delete(0);
            }
        }
        if (chosen.Count() >= size) {
            for (int i = 0; i < size; ++i) {
                TEventScheduleItem* item = t->EventScheduleItems().Add();
                item->SetBlock(this);
                item->StartTime = trialStart;
                item->EndTime = trialEnd;
                item->SetCourt(chosen[i]->Court);
                // The item is saved before the part that refers to it.
                item->Save();
                group[static_cast<std::size_t>(i)]->SetEventScheduleItem(item);
                group[static_cast<std::size_t>(i)]->Save();
            }
            return;
        }
        // Every later candidate start is tried, the last one too.
        const TAvailableCourtTime* next = nullptr;
        // The candidates are sorted, so the first later start is the nearest one. It must be
        // strictly later, or the loop would try the same moment for ever.
        for (TAvailableCourtTime* c : candidates)
            if (c->StartTime > trialStart) {
                next = c;
                break;
            }
        if (!next)
            return;
        trialStart = next->StartTime;
    }
}

void TEventScheduleBlock::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventScheduleBlock, nullptr, false);
}

void TEventScheduleBlock::Delete() {
    // Items go before parts; deleting an item saves its parts without it, and the parts are then
    // deleted in turn.
    Clear();
    while (!FEventPartList.IsEmpty())
        FEventPartList.First()->Delete();
    SetEventSchedule(nullptr);
    while (!FEvents.IsEmpty()) {
        TEvent* e = FEvents.First();
        // The events outlive the block: each loses its link and is saved. The loop relies on
        // SetBlock taking the event out of FEvents.
        e->SetBlock(nullptr);
        e->Save();
    }
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEventScheduleBlock, nullptr, nullptr);
}

void TEventScheduleBlockList::Sort() { ExchangeSortBy(EventScheduleBlockCompare); }

void TEventScheduleBlocks::Sort() { EventScheduleSortCollection(*this, EventScheduleBlockCompare); }

// --- TEventScheduleItem

void TEventScheduleItem::SetBlock(TEventScheduleBlock* value) {
    SetMembership(FBlock, value, this, &TEventScheduleBlock::EventScheduleItems);
}

// Gives each part an item of its own, one after the other on the same court and in the same block.
// An item at 9:00 with parts of 60 and 45 minutes becomes 9:00 to 10:00 and 10:00 to 10:45. The
// first part keeps this item.
void TEventScheduleItem::Split() {
    TTournament* t = Tournament();
    if (!t || FEventParts.Count() < 2)
        return;
    // Copied because giving a part its new item changes FEventParts during the loop.
    const std::vector<TEventPart*> parts = FEventParts.Items();
    EndTime = EventScheduleTime(EventScheduleMinutes(StartTime) + parts.front()->Duration);
    Save();
    TEventScheduleItem* previous = this;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        TEventScheduleItem* item = t->EventScheduleItems().Add();
        item->SetBlock(FBlock);
        item->SetCourt(FCourt);
        // Each item starts where the one before ends, so no gap arises between the parts.
        item->StartTime = previous->EndTime;
        item->EndTime = EventScheduleTime(EventScheduleMinutes(item->StartTime) + parts[i]->Duration);
        item->Save();
        parts[i]->SetEventScheduleItem(item);
        parts[i]->Save();
        previous = item;
    }
}

void TEventScheduleItemList::SortTime() {
    ExchangeSortBy([](const TEventScheduleItem* a, const TEventScheduleItem* b) {
        return EventScheduleCompare(a->StartTime.Value, b->StartTime.Value);
    });
}

void TEventScheduleItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEventScheduleItem, nullptr, false);
}

void TEventScheduleItem::Delete() {
    // Block and court are let go first, so that neither keeps a freed item.
    SetBlock(nullptr);
    SetCourt(nullptr);
    while (!FEventParts.IsEmpty()) {
        TEventPart* p = FEventParts.First();
        // The part is kept without an item and saved, so the stored record does not name the
        // deleted one. Unlinking also shortens the list and ends the loop.
        p->SetEventScheduleItem(nullptr);
        p->Save();
    }
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEventScheduleItem, nullptr, nullptr);
}

bool EventScheduledOnDay(const TEvent* event, const TTournamentDay* day) {
    const TEventScheduleBlock* block = event ? event->Block() : nullptr;
    // False without an event, a block or a schedule. The day is compared as an object, so another
    // day object with the same date does not match.
    return block && block->EventSchedule() && block->EventSchedule()->TournamentDay() == day;
}

}  // namespace orvane
