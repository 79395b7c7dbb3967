/*
 * Keeps notices about a match's time linked to a match and a player, and finds what was last
 * announced. A record searches its player's warnings in the order they are held, while the list
 * class sorts itself by time stamp before each of its searches, so that later entries are newer.
 * Saving and deleting go through the tournament's transaction.
 */
#include "model/draws/match_warning.h"

#include "base/ascii_text.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <QUuid>

namespace orvane {

TMatchWarning::TMatchWarning(TCollectionBase* collection)
    : TRecord(collection), FGUID(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()) {}

void TMatchWarning::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::MatchWarnings); }

void TMatchWarning::SetPlayer(TPlayer* value) { SetMembership(FPlayer, value, this, &TPlayer::MatchWarnings); }

// The last hit in the player's list wins, without comparing time stamps. A record whose own status
// is not 0 can be its own result.
TMatchWarning* TMatchWarning::LastConfirmation() const {
    if (!FMatch || !FPlayer)
        return nullptr;
    TMatchWarning* last = nullptr;
    for (TMatchWarning* w : FPlayer->MatchWarnings())
        if (w->FMatch == FMatch && w->FStatus != 0)
            last = w;
    return last;
}

// Compares IDs, not times or places in the list. With no match set, it is measured against the
// player's other warnings without a match.
bool TMatchWarning::IsLastWarning() const {
    if (!FPlayer)
        return true;
    for (const TMatchWarning* w : FPlayer->MatchWarnings())
        if (w->FMatch == FMatch && w->ID() > ID())
            return false;
    return true;
}

QString TMatchWarning::ShortDescription() const {
    QString s;
    if (FMatch)
        s = (FMatch->Draw() ? FMatch->Draw()->Name() : QString()) + QLatin1Char(' ') + FMatch->RoundName() +
            QStringLiteral(": ");
    // The confirmed warning supplies the old time: with a new time it separates moved from
    // scheduled, without one it separates cancelled from not scheduled.
    const TMatchWarning* confirmed = LastConfirmation();
    if (!FPlayTime.IsZero()) {
        if (confirmed && !confirmed->FPlayTime.IsZero())
            return s + QStringLiteral("Match %1 moved to %2")
                           .arg(DateTimeDisplayText(confirmed->FPlayTime), DateTimeDisplayText(FPlayTime));
        return s + QStringLiteral("Match scheduled %1").arg(DateTimeDisplayText(FPlayTime));
    }
    if (confirmed)
        return s + QStringLiteral("Match %1 cancelled").arg(DateTimeDisplayText(confirmed->FPlayTime));
    return s + QStringLiteral("Not scheduled");
}

void TMatchWarning::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveMatchWarning, &t->Transaction().MatchWarningListSave, false);
}

void TMatchWarning::Delete() {
    // The links go first, so that neither the match nor the player keeps a pointer to the freed
    // record.
    SetMatch(nullptr);
    SetPlayer(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteMatchWarning, &t->Transaction().MatchWarningListDelete, &t->Transaction().MatchWarningListSave);
}

TMatchWarning* TMatchWarnings::ItemByGUID(const QString& guid) {
    if (guid.isEmpty())
        return nullptr;
    for (TMatchWarning* w : *this)
        if (SameTextAscii(w->GUID(), guid))
            return w;
    return nullptr;
}

// --- Lists

void TMatchWarningList::Sort() {
    ExchangeSortBy([](const TMatchWarning* a, const TMatchWarning* b) { return a->TimeStamp() > b->TimeStamp() ? 1 : 0; });
}

void TMatchWarningList::SortWarningTime() {
    // The sort key is the earlier of the warning's own time and the last confirmed one. A match
    // moved from 10:00 to 14:00 sorts at 10:00, and a warning without a time takes the confirmed
    // time.
    auto effective = [](const TMatchWarning* w) {
        const TMatchWarning* confirmed = w->LastConfirmation();
        if (confirmed && !confirmed->PlayTime().IsZero() &&
            (w->PlayTime().IsZero() || confirmed->PlayTime() < w->PlayTime()))
            return confirmed->PlayTime();
        return w->PlayTime();
    };
    KeyedExchangeSortBy(
        [&effective](const TMatchWarning* w) { return std::make_pair(effective(w), w->Match() ? w->Match()->ID() : 0); },
        [](const std::pair<TDateTime, int>& a, const std::pair<TDateTime, int>& b) {
            // Times are equal to the millisecond.
            if (const auto order = CompareMoments(a.first, b.first); order != 0)
                return order < 0 ? -1 : 1;
            // Match IDs break ties only when both are set; a warning without a match carries 0 and
            // stays equal to others of its time.
            if (a.second != 0 && b.second != 0 && a.second != b.second)
                return a.second < b.second ? -1 : 1;
            return 0;
        });
}

// Sorts even for a null match, so the list order changes on each call. Only status 100 counts
// here, unlike the record's own method of this name.
TMatchWarning* TMatchWarningList::LastConfirmation(const TMatch* match) {
    Sort();
    if (!match)
        return nullptr;
    TMatchWarning* last = nullptr;
    for (TMatchWarning* w : FItems)
        if (w->Match() == match && w->Status() == 100)
            last = w;
    return last;
}

TMatchWarning* TMatchWarningList::FindLastSent(const TMatch* match) {
    Sort();
    if (!match)
        return nullptr;
    // Walking back from the newest entry makes the first hit the latest one.
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
        if ((*it)->Match() == match && ((*it)->Status() == 9 || (*it)->Status() == 10 || (*it)->Status() == 100))
            return *it;
    return nullptr;
}

// Status plays no part: the newest warning that carries the match's present play time is returned.
TMatchWarning* TMatchWarningList::FindMatchPlayTime(const TMatch* match) {
    Sort();
    if (!match)
        return nullptr;
    TMatchWarning* last = nullptr;
    for (TMatchWarning* w : FItems)
        if (w->Match() == match && w->PlayTime() == match->PlayTime())
            last = w;
    return last;
}

}  // namespace orvane
