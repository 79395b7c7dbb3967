#include "model/venues/court.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/venues/event_schedule.h"
#include "model/venues/order_of_play.h"

#include <cmath>

namespace orvane {

namespace {

// The keys of both court sorts: the location's name, then the sort order, then the name.
int CompareCourtPlaces(TCourt* a, TCourt* b) {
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
    if (FLocation)
        FLocation->Courts().Remove(this);
    FLocation = value;
    if (value)
        value->Courts().Add(this);
}

QString TCourt::FullName() const { return FLocation ? FName + QStringLiteral(" - ") + FLocation->Name() : FName; }

bool TCourt::CanDelete() {
    TTournament* t = Tournament();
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

void TCourt::Delete() {
    TTournament* t = Tournament();
    // A filter must not keep the record.
    if (t && t->CourtFilter() == this)
        t->SetCourtFilter(nullptr);
    SetLocation(nullptr);
    FMatch = nullptr;
    FSubMatch = nullptr;
    FCourtType = nullptr;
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
        while (oop->PrintCourts().Remove(this) >= 0) {
        }
    }
    for (TEventScheduleItem* item : t->EventScheduleItems())
        if (item->Court() == this) {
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
        if (FMatches.Contains(m))
            FMatches.Remove(m);
        m->Save();
    }
    for (TMatch* m : t->Matches())
        if (m->OrgCourt() == this)
            m->SetOrgCourt(nullptr);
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
    PlanAvailability.assign(static_cast<std::size_t>(days), TAvailabilityBytes{});
    if (!t)
        return;
    for (TAvailability* record : FAvailability) {
        record->SetConvertedBits(false);
        int d = 0;
        for (TTournamentDay* day : t->TournamentDays()) {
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
    if (x < 0 || y < 0 || y >= static_cast<int>(PlanAvailability.size()) || x > 95)
        return true;
    return !IsAvailabilityBitSet(PlanAvailability[static_cast<std::size_t>(y)], x);
}

bool TCourt::Busy(TDateTime time) {
    const long long wanted = std::llround(time.Value * 86400000.0);
    for (TMatch* m : FMatches)
        if (std::llround(m->PlayTime().Value * 86400000.0) == wanted)
            return true;
    return false;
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
        if (c->SortOrder() != position) {
            c->SetSortOrder(position);
            c->Save();
        }
        ++position;
    }
}

void TCourts::MoveUp(TCourt* court) {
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
        return a->ID() < b->ID() ? -1 : (a->ID() > b->ID() ? 1 : 0);
    });
}

namespace {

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

void TCourtType::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteCourtType, nullptr, nullptr);
}

}  // namespace orvane
