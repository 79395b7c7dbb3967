/*
 * Implements the records for scoring formats and league scoring formats, and connects them to the
 * plain score rules. A league format reaches a scoring format through items, one per match type;
 * each item is also listed in both formats it points to, and its setters keep those lists in step.
 * Deleting a record first cuts the references to it and only then removes it. Saving and deleting
 * go through the tournament's transaction and hooks; without a tournament, Save does nothing and
 * Delete just takes the record out of its collection. The last functions convert records to the
 * values that the score rules take.
 */
#include "model/sport/scoring_format.h"

#include "base/ascii_text.h"
#include "model/core/enumerations.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

namespace {

// Rubber match types that a league format names a scoring format for, in the order they are made.
QList<int> LeagueMatchTypes(int sport) {
    QList<int> types = {mtMS, mtWS, mtMD, mtWD, mtXD, mtS, mtD};
    // mtT is added for badminton only, in the middle, so the other types keep the same relative
    // order in every sport.
    if (sport == spBadminton)
        types << mtT;
    types << mtBS << mtGS << mtBD << mtGD;
    return types;
}

// The format marked default, else the first; an empty collection gets a new saved default.
template <class TFormats> auto* DefaultOf(TFormats& formats) {
    // If several formats are marked, the first in collection order wins. Falling back on the first
    // unmarked one below does not mark it.
    for (auto* f : formats)
        if (f->IsDefault())
            return f;
    if (formats.Count() > 0)
        return formats.GetItem(0);
    // Name and flag are set before Save so that the stored record already carries them.
    auto* f = formats.Add();
    f->SetName(QStringLiteral("Default"));
    f->SetIsDefault(true);
    f->Save();
    return f;
}

}  // namespace

// --- TScoringFormat

TScoringFormat::TScoringFormat(TCollectionBase* collection) : TRecord(collection) {
    // A new format starts from the tournament's own defaults; without a tournament both fields
    // keep their initial values.
    if (const TTournament* t = Tournament()) {
        FNumSets = t->NumSets;
        FScore = t->DefaultScore;
    }
}

int TScoringFormat::SetScore(int setNr) const {
    const TTournament* t = Tournament();
    return SetFormat().SetScore(setNr, t ? t->DefaultScore : 0);
}

// The old default is cleared and saved first, because DefaultOf takes the first marked format and
// a second mark could hide this one. If this format was the default already, it is cleared and
// then marked again.
void TScoringFormat::MakeDefault() {
    if (TTournament* t = Tournament()) {
        for (TScoringFormat* f : t->ScoringFormats())
            if (f->IsDefault()) {
                f->SetIsDefault(false);
                f->Save();
            }
    }
    SetIsDefault(true);
    Save();
}

void TScoringFormat::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveScoringFormat, nullptr, false);
}

void TScoringFormat::Delete() {
    // Each call takes the item out of this list, which is what ends the loop. The items themselves
    // survive without a format, so their league format then returns null for that match type.
    while (!FLeagueScoringFormatItems.IsEmpty())
        FLeagueScoringFormatItems.Last()->SetScoringFormat(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Stages, matches and rubbers would otherwise keep pointing at the freed format; without it they
    // fall back to the stage's or the tournament's default format.
    for (TStage* stage : t->Stages()) {
        if (stage->ScoringFormat() == this)
            stage->SetScoringFormat(nullptr);
        if (stage->ScoringFormatCons() == this)
            stage->SetScoringFormatCons(nullptr);
    }
    for (TMatch* match : t->Matches())
        if (match->ScoringFormat() == this)
            match->SetScoringFormat(nullptr);
    for (TSubMatch* rubber : t->SubMatches())
        if (rubber->ScoringFormat() == this)
            rubber->SetScoringFormat(nullptr);
    FStages.Clear();
    FConsStages.Clear();
    // Comes last, once the items, stages, matches and rubbers have let go of this format.
    PersistDelete(this, t->Transaction(), t->FOnDeleteScoringFormat, nullptr, nullptr);
}

// --- TScoringFormats

TScoringFormat* TScoringFormats::ItemByName(const QString& name) {
    // No guard for an empty name: an unnamed format is found by it.
    for (TScoringFormat* f : *this)
        if (SameTextAscii(f->Name(), name))
            return f;
    return nullptr;
}

TScoringFormat* TScoringFormats::ItemByType(int numSets, int setType, int lastSetType) {
    // Only these three values are compared; among formats that differ in other respects the first
    // one is returned.
    for (TScoringFormat* f : *this)
        if (f->NumSets() == numSets && f->SetType() == setType && f->LastSetType() == lastSetType)
            return f;
    return nullptr;
}

// Not a mere look-up: on an empty collection it adds a format and saves it.
TScoringFormat* TScoringFormats::DefaultScoring() { return DefaultOf(*this); }

// --- TLeagueScoringFormat

TScoringFormat* TLeagueScoringFormat::MatchTypeScoringFormat(int matchType) const {
    // The result is null both when there is no item for the match type and when the item has no
    // scoring format.
    const TLeagueScoringFormatItem* item = FLeagueScoringFormatItems.FindMatchType(matchType);
    return item ? item->ScoringFormat() : nullptr;
}

void TLeagueScoringFormat::InitDefaultItems() {
    TTournament* t = Tournament();
    if (!t)
        return;
    for (int type : LeagueMatchTypes(t->Settings.Sport)) {
        // Existing items are kept with their formats, so the method can be called again to add
        // just the missing types. The new items are given no scoring format here.
        if (FLeagueScoringFormatItems.FindMatchType(type))
            continue;
        TLeagueScoringFormatItem* item = t->LeagueScoringFormatItems().Add();
        // Puts the item into the list that FindMatchType searches, so the type is found on a later
        // call.
        item->SetLeagueScoringFormat(this);
        item->SetMatchType(type);
        item->Save();
    }
}

void TLeagueScoringFormat::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveLeagueScoringFormat, nullptr, false);
}

void TLeagueScoringFormat::Delete() {
    TTournament* t = Tournament();
    // Events name their league format; none may keep the freed one.
    while (!FEvents.IsEmpty()) {
        // The event is also taken out of the list here, so the end of the loop does not depend on
        // what its setter does.
        TEvent* event = FEvents.Last();
        event->SetLeagueScoringFormat(nullptr);
        FEvents.Remove(event);
    }
    // Covers events that name this format without being in FEvents.
    if (t)
        for (TEvent* event : t->Events())
            if (event->LeagueScoringFormat() == this)
                event->SetLeagueScoringFormat(nullptr);
    // Unlike in TScoringFormat::Delete, the items go with their format. Each item's Delete
    // detaches it from this list, which ends the loop.
    while (!FLeagueScoringFormatItems.IsEmpty())
        FLeagueScoringFormatItems.Last()->Delete();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteLeagueScoringFormat, nullptr, nullptr);
}

// --- TLeagueScoringFormats

TLeagueScoringFormat* TLeagueScoringFormats::DefaultScoring() { return DefaultOf(*this); }

// --- TLeagueScoringFormatItem

void TLeagueScoringFormatItem::SetLeagueScoringFormat(TLeagueScoringFormat* value) {
    // Leaves the old format's list before joining the new one, so the item is not listed under two
    // league formats. Null only detaches it.
    if (FLeagueScoringFormat)
        FLeagueScoringFormat->LeagueScoringFormatItems().Remove(this);
    FLeagueScoringFormat = value;
    if (value)
        value->LeagueScoringFormatItems().Add(this);
}

void TLeagueScoringFormatItem::SetScoringFormat(TScoringFormat* value) {
    if (FScoringFormat)
        FScoringFormat->LeagueScoringFormatItems().Remove(this);
    FScoringFormat = value;
    if (value)
        value->LeagueScoringFormatItems().Add(this);
}

void TLeagueScoringFormatItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveLeagueScoringFormatItem, nullptr, false);
}

void TLeagueScoringFormatItem::Delete() {
    // Both formats list this item by pointer, so both links are undone before the record goes.
    SetLeagueScoringFormat(nullptr);
    SetScoringFormat(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteLeagueScoringFormatItem, nullptr, nullptr);
}

TLeagueScoringFormatItem* TLeagueScoringFormatItemList::FindMatchType(int matchType) const {
    for (TLeagueScoringFormatItem* item : FItems)
        if (item->MatchType() == matchType)
            return item;
    return nullptr;
}

// --- The score rules over format records

TScoreContext ScoreContextOf(const TTournament& tournament) {
    // The values are matched by position to the fields of TScoreContext. The last two are both
    // numbers, so swapping them would still compile.
    return {tournament.Settings.Sport, tournament.Settings.PointsType, tournament.NumSets, tournament.DefaultScore};
}

bool IsSetScoreComplete(const TScoringFormat& format, int setNr, int32_t scoreA, int32_t scoreB) {
    const TTournament* t = format.Tournament();
    // Without a tournament the defaults apply, which means the tennis rules and a default score of
    // 0.
    const TScoreContext context = t ? ScoreContextOf(*t) : TScoreContext();
    return IsSetScoreComplete(context, format.SetFormat(), setNr, scoreA, scoreB);
}

int32_t WinnerFromScore(const TTournament& tournament, const TScore& score, const TScoringFormat* format) {
    // A local copy gives the score rules something to point at during the call. When format is
    // null a null pointer is passed on, not this empty value, and the rules then assume set type
    // 0.
    const TSetFormat values = format ? format->SetFormat() : TSetFormat();
    return WinnerFromScore(ScoreContextOf(tournament), score, format ? &values : nullptr);
}

int32_t WinnerBySets(const TScore& score, const TScoringFormat* format) {
    const TSetFormat values = format ? format->SetFormat() : TSetFormat();
    return WinnerBySets(score, format ? &values : nullptr);
}

void CopyScore(const TScoringFormat*, int32_t scoreStatus, int32_t winner, TScore& dest, const TScore& src) {
    // The cast selects the overload: a bare nullptr would fit both the TSetFormat and the
    // TScoringFormat version and be ambiguous.
    CopyScore(static_cast<const TSetFormat*>(nullptr), scoreStatus, winner, dest, src);
}

}  // namespace orvane
