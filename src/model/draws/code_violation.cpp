/*
 * Keeps a violation in step with its match, rubber and player, derives its penalty code and report
 * section, and orders lists of violations. CalculateOffence writes Code, which AutoAppeal later
 * reads together with Reason, so the code must be set before the appeal is asked for. The report
 * section depends on the offence alone and is also the first key of SortQAV. Saving and deleting
 * go through the tournament's transaction and handlers.
 */
#include "model/draws/code_violation.h"

#include "base/ascii_text.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

#include <QDate>

namespace orvane {

TCodeViolation::TCodeViolation(TCollectionBase* collection)
    : TRecord(collection), Date(TDateTime::FromQDate(QDate::currentDate())) {}

void TCodeViolation::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::CodeViolations); }
void TCodeViolation::SetSubMatch(TSubMatch* value) {
    SetMembership(FSubMatch, value, this, &TSubMatch::CodeViolations);
}
void TCodeViolation::SetPlayer(TPlayer* value) { SetMembership(FPlayer, value, this, &TPlayer::CodeViolations); }

void TCodeViolation::CalculateOffence() {
    if (OffenceType != 1 || !FPlayer)
        return;
    const TTournament* t = Tournament();
    // Under orgROQ the code is the offence number plus 100, so 52 gives 152. Other numbers leave
    // Code as it was, and the prize money is not looked at.
    if (t && t->Settings.Organization == orgROQ) {
        if (EntryOffence >= 51 && EntryOffence <= 53)
            Code = EntryOffence + 100;
        return;
    }
    const TTournamentInformation* info =
        t ? (FPlayer->Gender() == 2 ? t->WomensInformation : t->MensInformation) : nullptr;
    // Without a tournament or an information record the prize money counts as 0 and takes the
    // lower codes. The limit itself belongs to the upper group: offence 3 gives 111 at 59999 and
    // 112 at 60000.
    const bool low = (info ? info->PrizeMoney() : 0) < 60000;
    switch (EntryOffence) {
    case 2: Code = 35; break;
    case 3: Code = low ? 111 : 112; break;
    case 4: Code = low ? 103 : 104; break;
    case 5: Code = low ? 131 : 132; break;
    case 6: Code = 45; break;
    case 7: Code = low ? 135 : 136; break;
    default: Code = low ? 101 : 102; break;
    }
}

bool TCodeViolation::AutoAppeal() const {
    // Codes 105 to 108 are listed although CalculateOffence does not produce them; Code is a
    // public field and can be set directly.
    switch (Code) {
    case 101:
    case 102:
    case 105:
    case 106: return Reason == 2 || Reason == 3 || Reason == 5;
    case 107:
    case 108:
    case 111:
    case 112:
    case 131:
    case 132:
    case 135:
    case 136: return Reason == 3;
    default: return false;
    }
}

QString TCodeViolation::QAVReportSection() const {
    if (OffenceType != 1)
        return QStringLiteral("A");
    switch (EntryOffence) {
    case 1: return QStringLiteral("B");
    case 3: return QStringLiteral("C");
    case 4:
    case 6: return QStringLiteral("D");
    case 5:
    case 7: return QStringLiteral("E");
    default: return QStringLiteral("A");
    }
}

void TCodeViolation::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveCodeViolation, nullptr, false);
}

void TCodeViolation::Delete() {
    // The links go first, while the record still exists, so that no CodeViolations list keeps a
    // pointer to it after either way of removal below.
    SetMatch(nullptr);
    SetSubMatch(nullptr);
    SetPlayer(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteCodeViolation, nullptr, nullptr);
}

// --- Lists

namespace {

int CodeViolationCompareInts(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A violation without a player sorts as one with empty names rather than failing.
int CodeViolationComparePlayerMatch(const TCodeViolation* a, const TCodeViolation* b) {
    const TPlayer* pa = a->Player();
    const TPlayer* pb = b->Player();
    if (int c = CompareTextAscii(pa ? pa->Name() : QString(), pb ? pb->Name() : QString()))
        return c;
    if (int c = CompareTextAscii(pa ? pa->FirstName() : QString(), pb ? pb->FirstName() : QString()))
        return c;
    // A violation without a match counts as match id 0; SortOrder decides between violations of
    // one player in the same match.
    if (int c = CodeViolationCompareInts(a->Match() ? a->Match()->ID() : 0, b->Match() ? b->Match()->ID() : 0))
        return c;
    return CodeViolationCompareInts(a->SortOrder, b->SortOrder);
}

}  // namespace

TCodeViolation* TCodeViolationList::FindEntryOffence(const TPlayer* player, const TEvent* event) const {
    for (TCodeViolation* v : FItems)
        if (v->Player() == player && v->Event() == event && v->OffenceType == 1)
            return v;
    return nullptr;
}

TMoney TCodeViolationList::TotalFines() const {
    TMoney total;
    for (const TCodeViolation* v : FItems)
        total += v->Fine;
    return total;
}

void TCodeViolationList::Sort() { ExchangeSortBy(CodeViolationComparePlayerMatch); }

void TCodeViolationList::SortQAV() {
    ExchangeSortBy([](const TCodeViolation* a, const TCodeViolation* b) {
        if (int c = QString::compare(a->QAVReportSection(), b->QAVReportSection()))
            return c < 0 ? -1 : 1;
        // Only the day counts, so two violations of one day fall through to the player names
        // whatever their times.
        if (a->Date.DatePart() != b->Date.DatePart())
            return a->Date.DatePart() < b->Date.DatePart() ? -1 : 1;
        return CodeViolationComparePlayerMatch(a, b);
    });
}

}  // namespace orvane
