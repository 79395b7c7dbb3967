/*
 * Keeps the courts, their types and their orders, and answers whether a court is free at a given
 * moment. Availability records are first turned into one bit set a day by SetConvertedBits, which
 * Available and AvailableAt then only read, so the sets must be rebuilt when records or days
 * change. Whether a match occupies the court is a separate question: TakenAt joins the matches
 * starting at that moment with the span of the match in play, whose end comes from the planned
 * match length. Deleting a court first removes the references to it held elsewhere in the
 * tournament, then the record itself.
 */
#include "model/venues/court.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/draws/match.h"
#include "model/draws/match_slot_index.h"
#include "model/draws/sub_match.h"
#include "model/venues/event_schedule.h"
#include "model/venues/order_of_play.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// The keys of both court sorts: the location's name, then the sort order, then the name.
int CompareCourtPlaces(TCourt* a, TCourt* b) {
    // A court without a location compares with an empty name, so it sorts before courts whose
    // location has one.
    const QString la = a->Location() ? a->Location()->Name() : QString();
    const QString lb = b->Location() ? b->Location()->Name() : QString();
    if (int c = la.compare(lb, Qt::CaseInsensitive))
        return c;
    if (a->SortOrder() != b->SortOrder())
        return a->SortOrder() < b->SortOrder() ? -1 : 1;
    return a->Name().compare(b->Name(), Qt::CaseInsensitive);
}

}  // namespace

// --- TCourt

void TCourt::SetLocation(TLocation* value) {
    // The court leaves the old list before FLocation changes, so it is not left in two locations'
    // lists. Setting the same location again removes it and adds it anew.
    if (FLocation)
        FLocation->Courts().Remove(this);
    FLocation = value;
    if (value)
        value->Courts().Add(this);
}

QString TCourt::FullName() const { return FLocation ? FName + QStringLiteral(" - ") + FLocation->Name() : FName; }

bool TCourt::CanDelete() {
    TTournament* t = Tournament();
    // Without a tournament only the court's own match list can be asked; with one, the matches and
    // rubbers themselves are searched for this court.
    if (!t)
        return FMatches.IsEmpty();
    for (TMatch* m : t->Matches())
        if (m->Court() == this)
            return false;
    for (TSubMatch* r : t->SubMatches())
        if (r->Court() == this)
            return false;
    return true;
}

void TCourt::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveCourt, nullptr, false);
    if (t->FOnUploadCourt)
        t->FOnUploadCourt(this);
}

// The order matters: lists and records that point at the court are cleared while it still exists,
// and the record goes last.
void TCourt::Delete() {
    TTournament* t = Tournament();
    // A filter must not keep the record.
    if (t && t->CourtFilter() == this)
        t->SetCourtFilter(nullptr);
    SetLocation(nullptr);
    FMatch = nullptr;
    FSubMatch = nullptr;
    FCourtType = nullptr;
    // The record leaves the list before its own Delete frees it, because TAvailability::Delete
    // does not unlink it; the other way round the list would hold a freed pointer.
    while (!FAvailability.IsEmpty()) {
        TAvailability* record = FAvailability.First();
        FAvailability.Delete(0);
        record->Delete();
    }
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Every order of play drops the court from its grid (and is saved); its print selection must not
    // keep the freed court either.
    for (TOrderOfPlay* oop : t->OrderOfPlays()) {
        oop->RemoveCourt(this);
        // Repeated until Remove finds nothing, so a court that is listed twice goes completely.
        while (oop->PrintCourts().Remove(this) >= 0) {
        }
    }
    for (TEventScheduleItem* item : t->EventScheduleItems())
        if (item->Court() == this) {
            // The schedule item keeps its block and times and only loses its court.
            item->SetCourt(nullptr);
            item->Save();
        }
    for (TDraw* draw : t->Draws())
        if (draw->Court() == this) {
            draw->SetCourt(nullptr);
            draw->Save();
        }
    // Nothing may keep pointing at the freed court: matches and rubbers lose it (and are saved so that
    // the file agrees), and so do the slot counters and the main window's filter.
    while (!FMatches.IsEmpty()) {
        TMatch* m = FMatches.First();
        m->SetCourt(nullptr);
        // The loop ends only when the list is empty, so a match still listed after SetCourt is
        // taken out here.
        if (FMatches.Contains(m))
            FMatches.Remove(m);
        m->Save();
    }
    for (TMatch* m : t->Matches())
        if (m->OrgCourt() == this)
            m->SetOrgCourt(nullptr);
    // Rubbers are found through the tournament and not through FSubMatches, so one that names the
    // court without being in its list is cleared too.
    for (TSubMatch* r : t->SubMatches())
        if (r->Court() == this) {
            r->SetCourt(nullptr);
            r->Save();
        }
    FSubMatches.Clear();
    for (TTournamentDay* day : t->TournamentDays())
        for (TTournamentTime* slot : day->TournamentTimes()) {
            while (slot->UsedCourts().Remove(this) >= 0) {
            }
            for (TLocationCapacity* c : slot->LocationCapacityList())
                while (c->UsedCourts().Remove(this) >= 0) {
                }
        }
    if (t->CourtFilter() == this)
        t->SetCourtFilter(nullptr);
    PersistDelete(this, t->Transaction(), t->FOnDeleteCourt, nullptr, nullptr);
}

void TCourt::SetConvertedBits() {
    TTournament* t = Tournament();
    const int days = t ? t->TournamentDays().Count() : 0;
    // Every day starts with an empty set, so days without a record count as available and bits
    // from an earlier call do not survive.
    PlanAvailability.assign(static_cast<std::size_t>(days), TAvailabilityBytes{});
    if (!t)
        return;
    for (TAvailability* record : FAvailability) {
        // False marks slots by the not-available quarter-hours alone, without looking ahead over
        // the length of a match.
        record->SetConvertedBits(false);
        int d = 0;
        for (TTournamentDay* day : t->TournamentDays()) {
            // Only the date parts are compared, so a time of day in either value does not matter.
            // Several records of one date merge into the same set, and a record whose date is no
            // tournament day changes nothing.
            if (day->Date().DatePart() == record->Date().DatePart()) {
                MergeAvailabilityBits(PlanAvailability[static_cast<std::size_t>(d)], record->ConvertedBits);
                break;
            }
            ++d;
        }
    }
}

bool TCourt::Available(TDateTime time) {
    TTournament* t = Tournament();
    if (!t)
        return true;
    const TSlotPoint p = t->DateTimeToXY(time);
    return AvailableAt(p.X, p.Y);
}

bool TCourt::AvailableAt(int x, int y) const {
    // A point outside the plan counts as available: with three days, y = 3 gives true, and before
    // SetConvertedBits has run every point does. The limit of 95 also keeps IsAvailabilityBitSet
    // from raising ERangeError.
    if (x < 0 || y < 0 || y >= static_cast<int>(PlanAvailability.size()) || x > 95)
        return true;
    return !IsAvailabilityBitSet(PlanAvailability[static_cast<std::size_t>(y)], x);
}

TMatch* TCourt::MatchInPlay() const {
    // The match goes before the rubber: the rubber's match is looked at only when no match is set.
    TMatch* held = FMatch ? FMatch : FSubMatch ? FSubMatch->Match() : nullptr;
    return held && !held->Completed() ? held : nullptr;
}

TInPlaySpan TCourt::InPlaySpan(TDateTime now) const {
    const TMatch* held = MatchInPlay();
    return held ? InPlaySpanOf(*held, now) : TInPlaySpan{};
}

bool TCourt::TakenAt(TDateTime time, const TMatch* match, TDateTime now) const {
    const TTournament* t = Tournament();
    // With the tournament's index the matches starting then come from one lookup; without it they
    // are collected from the court's own list.
    if (const TMatchSlotIndex* index = t ? t->MatchSlotIndex() : nullptr)
        return TakenAt(time, match, now, index->Find(time));
    std::vector<TMatch*> startingThen;
    for (TMatch* m : FMatches)
        if (SameMoment(m->PlayTime(), time))
            startingThen.push_back(m);
    return TakenAt(time, match, now, &startingThen);
}

bool TCourt::TakenAt(TDateTime time, const TMatch* match, TDateTime now, const std::vector<TMatch*>* startingThen) const {
    if (time.IsZero() || !time.HasTime())
        return false;
    const TMatch* mirror = match ? match->ReverseMatch() : nullptr;
    // False for null as well, so a court that holds nothing needs no test of its own.
    const auto other = [&](const TMatch* m) { return m && m != match && m != mirror; };
    // The list may cover matches of other courts, hence the comparison with this court.
    if (startingThen)
        for (const TMatch* m : *startingThen)
            if (m->Court() == this && other(m))
                return true;
    const TMatch* held = MatchInPlay();
    // The test with other comes first because it rejects a null match before it is dereferenced.
    return other(held) && InPlaySpanOf(*held, now).Holds(time);
}

bool TCourt::Busy(TDateTime time) {
    TTournament* t = Tournament();
    // No match is excluded here, so whatever starts or plays on the court counts. The system clock
    // stands in when there is no tournament.
    return TakenAt(time, nullptr, t ? t->Now() : TDateTime::FromQDateTime(QDateTime::currentDateTime()));
}

namespace {

// The minutes planning gives a match starting at the moment: the tournament's match length, else the
// interval of the slots of that day around it (to the next slot; the last slot keeps the interval
// before it).
long long PlannedMatchMs(TTournament* t, TDateTime at) {
    if (!t)
        return 0;
    // A fixed length in minutes wins over the slots: 30 gives 1,800,000 ms.
    if (t->Settings.ScheduleMatchDuration > 0)
        return static_cast<long long>(t->Settings.ScheduleMatchDuration) * 60000;
    TTournamentDay* day = t->TournamentDays().ItemByDate(at);
    if (!day)
        return 0;
    std::vector<long long> starts;
    for (TTournamentTime* slot : day->TournamentTimes())
        starts.push_back(TimeOfDayMs(slot->Time()));
    // Sorted because the neighbours' distance is wanted, and without duplicates because two equal
    // starts would give an interval of 0.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    if (starts.size() < 2)
        return 0;
    // Finds the first slot strictly later. With slots at 9:00, 9:40 and 10:30, both 9:40 and 9:50
    // give 50 minutes; 8:30 lies before the first slot and gives 40, and 11:00 lies after the last
    // and gives 50.
    const auto next = std::upper_bound(starts.begin(), starts.end(), TimeOfDayMs(at));
    if (next == starts.begin())
        return starts[1] - starts[0];
    if (next == starts.end())
        return starts.back() - starts[starts.size() - 2];
    return *next - *(next - 1);
}

}  // namespace

TDateTime ExpectedEndOfPlay(const TMatch& match, TDateTime now) {
    TDateTime from = match.StartTime();
    if (from.IsZero())
        from = match.PlayTime().HasTime() ? match.PlayTime() : now;
    // The value counts days, so milliseconds are divided by those of a day. Started at 10:00 with
    // 30 minutes planned, the end is 10:30 when it is 10:20 now, but 10:45 when it is already
    // 10:45.
    const TDateTime end(from.Value + static_cast<double>(PlannedMatchMs(match.Tournament(), from)) / 86400000.0);
    return CompareMoments(end, now) < 0 ? now : end;
}

TInPlaySpan InPlaySpanOf(const TMatch& match, TDateTime now) {
    TInPlaySpan span;
    span.Match = &match;
    span.Now = now;
    // From its planned time or the moment it went onto the field, whichever came first; from now when
    // neither is known.
    span.From = TDateTime();
    // Takes the earlier of the two known times, whereas the end counts from the start if there is
    // one: planned 10:00, started 10:10, length 30 minutes gives 10:00 to 10:40.
    for (TDateTime t : {match.PlayTime(), match.StartTime()})
        if (t.HasTime() && (!span.From.HasTime() || CompareMoments(t, span.From) < 0))
            span.From = t;
    if (!span.From.HasTime())
        span.From = now;
    span.Until = ExpectedEndOfPlay(match, now);
    return span;
}

bool TInPlaySpan::Holds(TDateTime time) const {
    // Until itself is free again, but Now is still held: for an overdue match both are 10:45, so
    // 10:45 is taken and 10:46 is not.
    return Match && time.HasTime() && CompareMoments(time, From) >= 0 &&
           (CompareMoments(time, Until) < 0 || CompareMoments(time, Now) <= 0);
}

// --- TCourts

TCourt* TCourts::FindMatch(int id) {
    if (id == 0)
        return nullptr;
    for (TCourt* c : *this)
        if (c->Match() && c->Match()->ID() == id)
            return c;
    return nullptr;
}

TCourt* TCourts::FindSubMatch(int id) {
    if (id == 0)
        return nullptr;
    for (TCourt* c : *this)
        if (c->SubMatch() && c->SubMatch()->ID() == id)
            return c;
    return nullptr;
}

void TCourts::Sort() {
    const int count = Count();
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < Count(); ++j)
            if (CompareCourtPlaces(GetItem(i), GetItem(j)) > 0)
                Exchange(i, j);
}

void TCourts::Renumber() {
    int position = 0;
    for (TCourt* c : *this) {
        // Only changed numbers are saved: after one swap in a collection numbered 0, 1, 2 that is
        // two courts.
        if (c->SortOrder() != position) {
            c->SetSortOrder(position);
            c->Save();
        }
        ++position;
    }
}

void TCourts::MoveUp(TCourt* court) {
    // A null court gives -1 and is ignored like the first court, whereas MoveDown raises
    // ERangeError for it.
    const int i = court ? IndexOf(court) : -1;
    if (i <= 0)
        return;
    Exchange(i, i - 1);
    Renumber();
}

void TCourts::MoveDown(TCourt* court) {
    const int i = court ? IndexOf(court) : -1;
    if (i < 0)
        throw ERangeError("List index out of bounds");
    if (i >= Count() - 1)
        return;
    Exchange(i, i + 1);
    Renumber();
}

// --- TCourtList

void TCourtList::Sort() {
    ExchangeSortBy([](TCourt* a, TCourt* b) {
        if (int c = CompareCourtPlaces(a, b))
            return c;
        // The ID decides between courts with equal place, number and name, so their order does not
        // depend on where they stood before.
        return a->ID() < b->ID() ? -1 : (a->ID() > b->ID() ? 1 : 0);
    });
}

namespace {

// Numbers courts by their place in this list, from 0, even if the list holds only some of the
// tournament's courts.
void RenumberCourtList(TCourtList& list) {
    for (int i = 0; i < list.Count(); ++i) {
        TCourt* c = list[i];
        if (c->SortOrder() != i) {
            c->SetSortOrder(i);
            c->Save();
        }
    }
}

}  // namespace

void TCourtList::MoveUp(TCourt* court) {
    const int i = IndexOf(court);
    if (i <= 0)
        return;
    Exchange(i, i - 1);
    RenumberCourtList(*this);
}

void TCourtList::MoveDown(TCourt* court) {
    const int i = IndexOf(court);
    if (i < 0)
        throw ERangeError("List index out of bounds");
    if (i >= Count() - 1)
        return;
    Exchange(i, i + 1);
    RenumberCourtList(*this);
}

// --- TCourtType

bool TCourtType::CanDelete() {
    TTournament* t = Tournament();
    if (!t)
        return true;
    for (TCourt* c : t->Courts())
        if (c->CourtType() == this)
            return false;
    return true;
}

void TCourtType::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveCourtType, nullptr, false);
}

// Courts are not touched here, so one that still has this type would keep pointing at it; hence
// the CanDelete check beforehand.
void TCourtType::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteCourtType, nullptr, nullptr);
}

}  // namespace orvane
