/*
 * Manages clubs and districts: the links between them, lookups by text, fees, coach cards, home
 * and away counts and deletion. The amount due starts from the entries of the club's players, and
 * coach cards start from those entries on one day. Counting home and away needs
 * TDayHomeAwayCounters::Init to have run first, since matches on a day without a counter are
 * skipped. Club names also live in an index on the collection, which SetName and the destructor
 * keep in step.
 */
#include "model/people/club.h"

#include "base/ascii_text.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/venues/event_schedule.h"

#include <cmath>

namespace orvane {

namespace {

template <class R, class Field> R* FindClubBy(TCollection<R>& records, const QString& text, Field field) {
    // A blank text is refused, as it could otherwise match the first record whose field is empty.
    if (IsBlankText(text))
        return nullptr;
    for (R* c : records)
        if (SameTextAscii(field(c), text))
            return c;
    return nullptr;
}

}  // namespace

void TDayHomeAwayCounters::Init(TTournamentDays& days, const std::vector<TDateTime>& timeList) {
    FItems.clear();
    for (TTournamentDay* day : days) {
        auto counter = std::make_unique<TDayHomeAwayCounter>();
        counter->TournamentDay = day;
        // Each day takes only the times that fall on its date, so a time outside the tournament
        // days gets no counter; a time listed twice gets two, and both count.
        for (const TDateTime& time : timeList)
            if (time.DatePart() == day->Date().DatePart()) {
                auto tc = std::make_unique<TTimeHomeAwayCounter>();
                tc->Time = time;
                counter->TimeHomeAwayCounters.push_back(std::move(tc));
            }
        FItems.push_back(std::move(counter));
    }
}

TDayHomeAwayCounter* TDayHomeAwayCounters::FindDay(const TTournamentDay* day) const {
    for (auto& c : FItems)
        if (c->TournamentDay == day)
            return c.get();
    return nullptr;
}

void TClub::SetDistrict(TDistrict* value) {
    if (FDistrict)
        FDistrict->Clubs().Remove(this);
    FDistrict = value;
    if (value)
        value->Clubs().Add(this);
}

int TClub::NumCourts(int index) const {
    if (index < 1 || index > 7)
        throw ERangeError("Range check error");
    // The courts are indexed from 1 but stored from 0, so index 7 reads the last of the seven
    // elements.
    return FNumCourts[static_cast<std::size_t>(index - 1)];
}

void TClub::SetNumCourts(int index, int value) {
    if (index < 1 || index > 7)
        throw ERangeError("Range check error");
    FNumCourts[static_cast<std::size_t>(index - 1)] = value;
}

TMoney TClub::TotalFee() const {
    const TTournament* t = Tournament();
    if (!t)
        return TMoney();
    TEntryList entries;
    for (TPlayer* p : FPlayers)
        for (TEntry* e : p->Entries())
            entries.Add(e);
    return t->CalculateEntryFee(entries);
}

TMoney TClub::AmountDue() const {
    // More paid than owed gives a negative amount: a fee of 50 with payments of 30 and 30 leaves
    // -10.
    TMoney paid;
    for (TPayment* p : FPayments)
        paid += p->Amount();
    return TotalFee() - paid;
}

int TClub::JudoPlayers(const TTournamentDay* day) const {
    int n = 0;
    for (TPlayer* p : FPlayers)
        for (TEntry* e : p->Entries())
            if (e->Event() && EventScheduledOnDay(e->Event(), day))
                ++n;
    return n;
}

// A setting below 1 would divide by zero; it gives no coach cards.
int TClub::CoachCards(const TTournamentDay* day) const {
    const TTournament* t = Tournament();
    if (!t || t->Settings.PlayersPerCoach < 1)
        return 0;
    const int perCoach = t->Settings.PlayersPerCoach;
    const int players = JudoPlayers(day);
    // Rounds up: 11 entries at 5 per coach give 2 full groups and a remainder, so 3 cards, or 2
    // when MaxCoaches is 2.
    const int cards = players / perCoach + (players % perCoach != 0 ? 1 : 0);
    return std::min(cards, t->Settings.MaxCoaches);
}

void TClub::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveClub, &t->Transaction().ClubListSave, false);
}

void TClub::Delete() {
    SetDistrict(nullptr);
    while (!FPayments.IsEmpty()) {
        TPayment* p = FPayments.First();
        // Taken off the list first, so the loop advances whatever the payment's own Delete does to
        // the list.
        FPayments.Delete(0);
        p->Delete();
    }
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Callers ask CanDelete; players and teams that are still here lose their club rather than point
    // at a freed one.
    for (TPlayer* p : std::vector<TPlayer*>(FPlayers.Items()))
        p->SetClub(nullptr);
    // Walks a copy, as in the loop above, so that SetClub may change the team list meanwhile.
    for (TPlayer* p : std::vector<TPlayer*>(FTeams.Items()))
        p->SetClub(nullptr);
    PersistDelete(this, t->Transaction(), t->FOnDeleteClub, nullptr, &t->Transaction().ClubListSave);
}

void TClubList::Sort() {
    ExchangeSortBy([](const TClub* a, const TClub* b) {
        if (int c = CompareTextAscii(a->Name(), b->Name()))
            return c;
        // The ID settles equal names, so the order does not depend on how the list stood before.
        return a->ID() < b->ID() ? -1 : (a->ID() > b->ID() ? 1 : 0);
    });
}

TClub* TClubs::FindName(const QString& text) {
    return IsBlankText(text) ? nullptr : FByName.First(text, [](const TClub*) { return true; });
}

TClub::~TClub() {
    ReindexInCollection(this, &TClubs::FByName, FName, QString());
}

void TClub::SetName(const QString& value) {
    // Has to run before the assignment, while FName still holds the name the club is indexed
    // under.
    ReindexInCollection(this, &TClubs::FByName, FName, value);
    FName = value;
}
TClub* TClubs::FindClubID(const QString& text) { return FindClubBy(*this, text, [](TClub* c) { return c->ClubID; }); }
TClub* TClubs::FindAbbreviation(const QString& text) {
    return FindClubBy(*this, text, [](TClub* c) { return c->Abbreviation(); });
}
TClub* TClubs::FindForeignID(const QString& text) {
    return FindClubBy(*this, text, [](TClub* c) { return c->ForeignID; });
}

void TClub::CountHomeAway() {
    TTournament* t = Tournament();
    if (!t)
        return;
    for (TPlayer* team : FTeams) {
        TMatchList matches;
        for (TEntry* entry : team->Entries())
            entry->GetMatchesToPlay(matches, true, false);
        for (TMatch* m : matches) {
            TTournamentDay* day = t->TournamentDays().ItemByDate(m->PlayTime());
            TDayHomeAwayCounter* counter = day ? FDayHomeAwayCounters.FindDay(day) : nullptr;
            if (!counter)
                continue;
            const bool side1 = m->Player1() == team || m->Player2() == team;
            const bool side2 = m->Player3() == team || m->Player4() == team;
            if (!side1 && !side2)
                continue;
            // The first side is home unless the match is reversed, and the second side is the
            // opposite. When two teams of the club meet, the match is counted once for each, one
            // home and one away.
            const bool home = side1 != m->ReverseHomeAway();
            // The day is counted even when no time counter fits the match's time.
            ++(home ? counter->Home : counter->Away);
            for (auto& time : counter->TimeHomeAwayCounters)
                if (SameMoment(time->Time, m->PlayTime()))
                    ++(home ? time->Home : time->Away);
        }
    }
}

TDistrict* TDistricts::FindName(const QString& text) {
    return FindClubBy(*this, text, [](TDistrict* d) { return d->Name(); });
}
TDistrict* TDistricts::FindDistrictCode(const QString& text) {
    return FindClubBy(*this, text, [](TDistrict* d) { return d->Code(); });
}

void TDistrict::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveDistrict, nullptr, false);
}

void TDistrict::Delete() {
    // SetDistrict takes the club out of FClubs, so the list shrinks until the loop ends.
    while (!FClubs.IsEmpty())
        FClubs.First()->SetDistrict(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteDistrict, nullptr, nullptr);
}

}  // namespace orvane
