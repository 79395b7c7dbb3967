/*
 * Keeps the prize amounts per round in step with prize money, currency and gender, and manages the
 * records that carry them. Setting the amount or the currency copies a built-in table into
 * MainPrizes and QualPrizes, which RoundMoney then reads by round number. Assigning Gender refills
 * nothing by itself, so it must be set before the amount or currency, or be followed by
 * SetPrizeMoneyTable. The collection creates the three standard records, points the tournament at
 * them and finds records by type or tournament id.
 */
#include "model/core/tournament_information.h"

#include "base/ascii_text.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

namespace {

struct TPrizeTable {
    TPrizeMoneyCurrency Currency;
    int Gender;
    int Total;
    std::array<double, 12> Main;
    std::array<double, 3> Qual;
};

// Main: rounds 7 down to 1, then doubles rounds 105 down to 101; qualifying: rounds 1003 down to 1001.
const TPrizeTable kBaseTables[] = {
    {pmUSD, 1, 15000, {0, 156, 258, 438, 753, 1272, 2160, 108, 192, 324, 540, 930}, {0, 0, 0}},
    {pmUSD, 2, 25000, {0, 244, 408, 672, 1162, 2107, 3935, 131, 196, 359, 719, 1437}, {0, 68, 126}},
};
// Women's variants for a 48-entry main draw and for a large qualifying.
const TPrizeTable kMain48Tables[] = {
    {pmUSD, 2, 25000, {107, 244, 408, 617, 1001, 1684, 3188, 131, 196, 359, 719, 1437}, {0, 68, 126}},
};
// SetPrizeMoneyTable takes just the qualifying half from this table, so Main can stay empty.
const TPrizeTable kLargeQualTables[] = {
    {pmUSD, 2, 25000, {}, {0, 50, 96.5}},
};

template <std::size_t N>
const TPrizeTable* FindPrizeTable(const TPrizeTable (&tables)[N], TPrizeMoneyCurrency c, int gender, int total) {
    for (const TPrizeTable& t : tables)
        if (t.Currency == c && t.Gender == gender && t.Total == total)
            return &t;
    return nullptr;
}

}  // namespace

void TTournamentInformation::SetPrizeMoney(int value) {
    FPrizeMoney = value;
    SetPrizeMoneyTable();
}

void TTournamentInformation::SetPrizeMoneyCurrency(TPrizeMoneyCurrency value) {
    FPrizeMoneyCurrency = value;
    SetPrizeMoneyTable();
}

void TTournamentInformation::SetPrizeMoneyTable() {
    // Without gender 1 or 2, or without an exact match on currency, gender and amount, both arrays
    // keep what they held before, including amounts from an earlier setting.
    if (Gender != 1 && Gender != 2)
        return;
    const TPrizeTable* base = FindPrizeTable(kBaseTables, FPrizeMoneyCurrency, Gender, FPrizeMoney);
    if (!base)
        return;
    MainPrizes = base->Main;
    QualPrizes = base->Qual;
    TTournament* t = Tournament();
    if (Gender != 2 || FPrizeMoney == 15000 || !t)
        return;
    // The base amounts are already in place, so an event overrides just the half its draw size
    // concerns. For USD 25000, a main draw of 48 changes round 7 from 0 to 107, and a qualifying
    // draw of 32 or 64 changes round 1001 from 126 to 96.5. One matching event is enough.
    for (TEvent* e : t->Events()) {
        if (e->Gender() != 2 || e->EventType() != 1)
            continue;
        if (e->MainDrawSize == 48)
            if (const TPrizeTable* v = FindPrizeTable(kMain48Tables, FPrizeMoneyCurrency, 2, FPrizeMoney))
                MainPrizes = v->Main;
        if (e->QualDrawSize == 32 || e->QualDrawSize == 64)
            if (const TPrizeTable* v = FindPrizeTable(kLargeQualTables, FPrizeMoneyCurrency, 2, FPrizeMoney))
                QualPrizes = v->Qual;
    }
}

QString TTournamentInformation::PrizeMoneyAsString() const {
    return QString::number(FPrizeMoney) + (Hospitality ? QStringLiteral("+H") : QString());
}

double TTournamentInformation::RoundMoney(int round) const {
    // The index runs against the round number, as the tables do: round 7 is at 0 and round 1 at 6,
    // doubles round 105 at 7 and 101 at 11.
    if (round >= 1 && round <= 7)
        return MainPrizes[static_cast<std::size_t>(7 - round)];
    if (round >= 101 && round <= 105)
        return MainPrizes[static_cast<std::size_t>(7 + 105 - round)];
    if (round >= 1001 && round <= 1003)
        return QualPrizes[static_cast<std::size_t>(1003 - round)];
    return 0;
}

void TTournamentInformation::Save() {
    TTournament* t = Tournament();
    if (t && t->FOnSaveTournamentInformation)
        t->FOnSaveTournamentInformation(this);
}

void TTournamentInformation::Delete() {
    // Events must let go of the record first, or they would keep a pointer to freed memory. The
    // body shrinks the list, so the loop takes the first item until none is left instead of
    // iterating.
    while (!FEvents.IsEmpty()) {
        TEvent* e = FEvents.First();
        e->SetTournamentInformation(nullptr);
        FEvents.Remove(e);
    }
    TTournament* t = Tournament();
    if (t) {
        // The handler runs while the record still exists. The tournament's direct pointers are
        // cleared next, and removal comes last because it frees this object.
        if (t->FOnDeleteTournamentInformation)
            t->FOnDeleteTournamentInformation(this);
        if (t->TournamentInformation == this)
            t->TournamentInformation = nullptr;
        if (t->MensInformation == this)
            t->MensInformation = nullptr;
        if (t->WomensInformation == this)
            t->WomensInformation = nullptr;
    }
    Collection()->RemoveRecord(this);
}

void TTournamentInformations::Init() {
    TTournament* t = Tournament();
    // An existing record is returned untouched, so repeated calls add no duplicates and keep an
    // edited circuit or gender; the defaults go to new records only.
    auto ensure = [this](int type, int gender, bool circuit) {
        TTournamentInformation* r = ItemByType(type);
        if (!r) {
            r = Add();
            r->SetTournamentInformationType(type);
            if (circuit) {
                r->Circuit = QStringLiteral("QAV Open Circuit");
                r->Gender = gender;
            }
        }
        return r;
    };
    TTournamentInformation* general = ensure(1, 0, false);
    TTournamentInformation* men = ensure(2, 1, true);
    TTournamentInformation* women = ensure(3, 2, true);
    if (t) {
        t->TournamentInformation = general;
        t->MensInformation = men;
        t->WomensInformation = women;
    }
}

TTournamentInformation* TTournamentInformations::ItemByType(int type) {
    // 0 is the type of a record that was never given one, so it does not identify a record.
    if (type == 0)
        return nullptr;
    for (TTournamentInformation* r : *this)
        if (r->TournamentInformationType() == type)
            return r;
    return nullptr;
}

TTournamentInformation* TTournamentInformations::ItemByTournamentID(const QString& id) {
    // An empty id would otherwise match the first record that has no id.
    if (id.isEmpty())
        return nullptr;
    for (TTournamentInformation* r : *this)
        if (SameTextAscii(r->TournamentID(), id))
            return r;
    return nullptr;
}

TTournamentInformation* TTournamentInformations::ItemByTypeTournamentID(int type, const QString& id) {
    if (id.isEmpty())
        return nullptr;
    for (TTournamentInformation* r : *this)
        if (r->TournamentInformationType() == type && SameTextAscii(r->TournamentID(), id))
            return r;
    return nullptr;
}

int TTournamentInformations::TournamentOrganization() {
    int organization = -1;
    for (TTournamentInformation* r : *this)
        if (r->TournamentInformationType() == 5)
            organization = r->Organization;
    return organization;
}

}  // namespace orvane
