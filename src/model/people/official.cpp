/*
 * Keeps officials, their functions and their match assignments linked to the rest of the
 * tournament, and builds the officials' display names, lookups and list orders. Saves and
 * deletions of officials and functions go through the persistence helpers with the tournament's
 * transaction and event handler. A deletion first clears the references held by other records and
 * saves those records, then removes its own. Name changes pass through the name index of the
 * collection, which the lookup by name relies on.
 */
#include "model/people/official.h"

#include "base/ascii_text.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

namespace {

TDateTime OfficialToday() { return TDateTime::FromQDate(QDate::currentDate()); }

}  // namespace

// --- Match officials

void TMatchOfficial::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::MatchOfficials); }

void TMatchOfficial::SetOfficial(TOfficial* value) {
    SetMembership(FOfficial, value, this, &TOfficial::MatchOfficials);
}

void TMatchOfficial::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    // Without a tournament there is neither a transaction nor a handler, so the return above
    // leaves the record unsaved.
    PersistSave(this, t->Transaction(), t->FOnSaveMatchOfficial, nullptr, false);
}

// The handler sees the record with its match and official; only then does it leave their lists.
void TMatchOfficial::Delete() {
    TTournament* t = Tournament();
    if (t && t->FOnDeleteMatchOfficial)
        t->FOnDeleteMatchOfficial(this);
    SetMatch(nullptr);
    SetOfficial(nullptr);
    FOfficialFunction = nullptr;
    // Comes last, because the record is freed here.
    Collection()->RemoveRecord(this);
}

// --- Officials

TOfficial::TOfficial(TCollectionBase* collection)
    : TRecord(collection), FStartDate(OfficialToday()), FEndDate(OfficialToday()) {}

TOfficial::~TOfficial() {
    // Leaves the name index under the current name, so that no lookup can return a freed official.
    ReindexInCollection(this, &TOfficials::FByName, FName, QString());
}

// The zero date is replaced at the time of the call: it stores that day's date, which does not
// move on later.
void TOfficial::SetStartDate(TDateTime value) { FStartDate = value.IsZero() ? OfficialToday() : value; }
void TOfficial::SetEndDate(TDateTime value) { FEndDate = value.IsZero() ? OfficialToday() : value; }

// "Anna", "Maria" and "Berg" give "Anna Maria Berg"; without a middle name "Anna Berg". Each given
// part brings its own blank, so a missing one leaves no double blank.
QString TOfficial::FLName() const {
    QString s = TrimText(FFirstName);
    if (!FFirstName.isEmpty())
        s += QLatin1Char(' ');
    if (!FMiddleName.isEmpty())
        s += TrimText(FMiddleName) + QLatin1Char(' ');
    return s + FName;
}

// The same parts give "Berg, Anna Maria"; without a first name the comma goes too.
QString TOfficial::LFName() const {
    QString s = TrimText(FName);
    if (!FFirstName.isEmpty())
        s += QStringLiteral(", ") + FFirstName;
    if (!FMiddleName.isEmpty())
        s += QLatin1Char(' ') + TrimText(FMiddleName);
    return s;
}

// Shortens just the first name: "A. Maria Berg".
QString TOfficial::InitialName() const {
    const QString first = TrimText(FFirstName);
    QString s = first.left(1);
    if (!FFirstName.isEmpty())
        s += QStringLiteral(". ");
    if (!FMiddleName.isEmpty())
        s += TrimText(FMiddleName) + QLatin1Char(' ');
    return s + FName;
}

void TOfficial::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveOfficial, nullptr, false);
}

void TOfficial::Delete() {
    // Every match and rubber that names the official forgets it and is saved, so that the file keeps
    // no reference to a row that is gone.
    const std::vector<TMatch*> matches = FMatches.Items();
    // Walks a copy, so the loop stays valid if the setters take the match out of FMatches. Both
    // slots are tested, as one official may hold both, and the match is saved once after them.
    for (TMatch* m : matches) {
        if (m->Official1() == this)
            m->SetOfficial1(nullptr);
        if (m->Official2() == this)
            m->SetOfficial2(nullptr);
        m->Save();
    }
    FMatches.Clear();
    const std::vector<TSubMatch*> rubbers = FSubMatches.Items();
    for (TSubMatch* r : rubbers) {
        if (r->Official1() == this)
            r->SetOfficial1(nullptr);
        if (r->Official2() == this)
            r->SetOfficial2(nullptr);
        r->Save();
    }
    FSubMatches.Clear();
    // The assignments have no meaning without the official, so they are deleted instead of
    // cleared.
    DeleteEachRecord(FMatchOfficials);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // The official keeps no list of its code violations, so the tournament's are searched.
    for (TCodeViolation* v : t->CodeViolations())
        if (v->Official() == this) {
            v->SetOfficial(nullptr);
            v->Save();
        }
    // Must stay the last step: it frees the official, and the loops above still compare with this.
    PersistDelete(this, t->Transaction(), t->FOnDeleteOfficial, nullptr, nullptr);
}

TOfficial* TOfficials::ItemByName(const QString& name, const QString& firstName) {
    if (IsBlankText(name))
        return nullptr;
    // The index finds the candidates by last name; the test then picks the first whose first name
    // matches too.
    return FByName.First(name, [&firstName](const TOfficial* o) { return SameTextAscii(o->FirstName(), firstName); });
}

void TOfficial::SetName(const QString& value) {
    // Runs before the assignment, because the index needs the old name to find the present place.
    ReindexInCollection(this, &TOfficials::FByName, FName, value);
    FName = value;
}

TOfficial* TOfficials::ItemByOfficialID(const QString& officialID) {
    if (officialID.isEmpty())
        return nullptr;
    for (TOfficial* o : *this)
        if (SameTextAscii(o->OfficialID(), officialID))
            return o;
    return nullptr;
}

// --- Official lists

TOfficial* TOfficialList::ItemByOfficialID(const QString& officialID) const {
    // A text of blanks also finds none here, while the lookup in TOfficials turns away just the
    // empty text.
    if (IsBlankText(officialID))
        return nullptr;
    for (TOfficial* o : FItems)
        if (SameTextAscii(o->OfficialID(), officialID))
            return o;
    return nullptr;
}

int TOfficialList::CompareName(const TOfficial* a, const TOfficial* b) { return CompareTextAscii(a->Name(), b->Name()); }
int TOfficialList::CompareEmail(const TOfficial* a, const TOfficial* b) { return CompareTextAscii(a->Email, b->Email); }
int TOfficialList::CompareMobile(const TOfficial* a, const TOfficial* b) {
    return CompareTextAscii(a->Mobile, b->Mobile);
}
int TOfficialList::ComparePhoneHome(const TOfficial* a, const TOfficial* b) {
    return CompareTextAscii(a->PhoneHome, b->PhoneHome);
}
int TOfficialList::ComparePhoneOffice(const TOfficial* a, const TOfficial* b) {
    return CompareTextAscii(a->PhoneOffice, b->PhoneOffice);
}

void TOfficialList::SortName() {
    ExchangeSortBy([](const TOfficial* a, const TOfficial* b) { return CompareName(a, b); });
}

// Sorts by function, then certification, both ascending, then last name and first name. Two
// officials with function 1 and certifications 3 and 2 come out as 2, 3 whatever their names.
void TOfficialList::SortFunction() {
    ExchangeSortBy([](const TOfficial* a, const TOfficial* b) {
        if (a->QAVfunction != b->QAVfunction)
            return a->QAVfunction < b->QAVfunction ? -1 : 1;
        if (a->Certification != b->Certification)
            return a->Certification < b->Certification ? -1 : 1;
        if (const int c = CompareName(a, b); c != 0)
            return c;
        return CompareTextAscii(a->FirstName(), b->FirstName());
    });
}

// --- Official functions

void TOfficialFunction::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveOfficialFunction, nullptr, false);
}

void TOfficialFunction::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // A function does not know its assignments, so all of the tournament's are searched. They stay
    // in place without a function and are saved before the function is freed.
    for (TMatchOfficial* mo : t->MatchOfficials())
        if (mo->OfficialFunction() == this) {
            mo->SetOfficialFunction(nullptr);
            mo->Save();
        }
    PersistDelete(this, t->Transaction(), t->FOnDeleteOfficialFunction, nullptr, nullptr);
}

}  // namespace orvane
