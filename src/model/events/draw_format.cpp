/*
 * Picks the draw layout for a given number of entries and keeps each format tied to its items,
 * events and leagues. A format holds separate item lists for the main draw and for the other
 * stages. The items' setters move them between those lists, and the lookup sorts a list and takes
 * the first item that is large enough. A tournament without formats gets a default one on first
 * request, filled by sport or organisation. Saving and deleting go through the tournament's
 * transaction, and links are cut before a record goes.
 */
#include "model/events/draw_format.h"

#include "model/core/enumerations.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "model/events/league.h"

namespace orvane {

namespace {

// One default main-draw item: composition, consolation, maximum entries, largest group, group method
// (0 keeps the item's own).
struct TDrawFormatDefaultItem {
    int Composition, Consolation, MaxEntries, MaxGroupSize, GroupMethod;
};

}  // namespace

// --- TDrawFormat

TDrawFormatItem* TDrawFormat::FindItem(int numEntries, int stageType) {
    TDrawFormatItemList* list = stageType == stMainDraw ? &FMainDrawFormatItems
                                : stageType == stQualifying ? &FQualDrawFormatItems
                                                 : nullptr;
    if (!list)
        return nullptr;
    // Ascending order makes the first fit the smallest fit: with maximums 5, 8 and 256, seven
    // entries get the item for 8. The list is reordered even when the lookup then finds nothing.
    list->ExchangeSortBy([](const TDrawFormatItem* a, const TDrawFormatItem* b) {
        return a->MaxEntries < b->MaxEntries ? -1 : (a->MaxEntries > b->MaxEntries ? 1 : 0);
    });
    if (numEntries < 2)
        return nullptr;
    for (TDrawFormatItem* item : *list)
        if (item->MaxEntries >= numEntries)
            return item;
    return nullptr;
}

void TDrawFormat::InitDefaultItems() {
    TTournament* t = Tournament();
    // Existing main-draw items stop the setup, so a second call adds no duplicates. Qualifying
    // items do not count here.
    if (!t || !FMainDrawFormatItems.IsEmpty())
        return;
    std::vector<TDrawFormatDefaultItem> items;
    if (t->Settings.Sport == spJudo)
        items = {{1, 0, 10, 5, 0}, {0, 7, 256, 5, 0}};
    else if (t->Settings.Organization == 123)
        items = {{3, 0, 6, 6, 1}, {1, 0, 256, 4, 1}};
    else
        items = {{3, 0, 5, 5, 0}, {1, 0, 8, 4, 0}, {0, 0, 256, 5, 0}};
    for (const TDrawFormatDefaultItem& d : items) {
        TDrawFormatItem* item = t->DrawFormatItems().Add();
        item->DrawComposition = d.Composition;
        item->Consolation = d.Consolation;
        item->MaxEntries = d.MaxEntries;
        item->MaxGroupSize = d.MaxGroupSize;
        // Passing 0 on would not keep the item's own value, because the setter turns 0 into a
        // method chosen by sport.
        if (d.GroupMethod)
            item->SetGroupMethod(d.GroupMethod);
        item->SetNumToPlayoff(1);
        // The new item still has stage type 1, so this files it in the main-draw list. It happens
        // before the save, so the item already has its format then.
        item->SetDrawFormat(this);
        item->Save();
    }
}

void TDrawFormat::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveDrawFormat, nullptr, false);
}

void TDrawFormat::Delete() {
    // Its events and leagues fall back to no draw format rather than keep a freed one.
    while (!FEvents.IsEmpty())
        FEvents.First()->SetDrawFormat(nullptr);
    // Each setter call takes the league out of this list, which is what ends the loop. An iterator
    // over the list would be disturbed by those removals.
    while (!FLeagues.IsEmpty())
        FLeagues.First()->SetDrawFormat(nullptr);
    while (!FMainDrawFormatItems.IsEmpty())
        FMainDrawFormatItems.First()->Delete();
    while (!FQualDrawFormatItems.IsEmpty())
        FQualDrawFormatItems.First()->Delete();
    TTournament* t = Tournament();
    if (!t) {
        // Without a tournament there is no transaction to record the deletion, so the record is
        // just taken out of its collection.
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteDrawFormat, nullptr, nullptr);
}

// --- TDrawFormats

TDrawFormat* TDrawFormats::DefaultFormat() {
    for (TDrawFormat* f : *this)
        if (f->IsDefault())
            return f;
    // With no format marked default, the first one serves, but it is not marked.
    if (Count() > 0)
        return GetItem(0);
    TDrawFormat* f = Add();
    f->SetIsDefault(true);
    f->SetName(QStringLiteral("Default"));
    f->Save();
    f->InitDefaultItems();
    return f;
}

// --- TDrawFormatItem

void TDrawFormatItem::UnlinkFromFormat() {
    if (!FDrawFormat)
        return;
    // Both lists are tried, so this works whatever the stage type is at the moment.
    FDrawFormat->MainDrawFormatItems().Remove(this);
    FDrawFormat->QualDrawFormatItems().Remove(this);
}

void TDrawFormatItem::LinkToFormat() {
    if (!FDrawFormat)
        return;
    TDrawFormatItemList& list =
        FStageType == stMainDraw ? FDrawFormat->MainDrawFormatItems() : FDrawFormat->QualDrawFormatItems();
    if (!list.Contains(this))
        list.Add(this);
}

void TDrawFormatItem::SetDrawFormat(TDrawFormat* value) {
    UnlinkFromFormat();
    FDrawFormat = value;
    LinkToFormat();
}

void TDrawFormatItem::SetStageType(int value) {
    const int stageType = value == 0 ? 1 : value;
    // Only a change to or from the main draw moves the item; going from 2 to 3 stays in the same
    // list. The new type must be stored before linking, because linking reads it to choose the
    // list.
    if ((stageType == stMainDraw) != (FStageType == stMainDraw)) {
        UnlinkFromFormat();
        FStageType = stageType;
        LinkToFormat();
    } else {
        FStageType = stageType;
    }
}

void TDrawFormatItem::SetGroupMethod(int value) {
    if (value == 0) {
        const TTournament* t = Tournament();
        value = t && t->Settings.Sport == spJudo ? 1 : 2;
    }
    FGroupMethod = value;
}

void TDrawFormatItem::FullName(QString& result) const {
    result = DrawFormatItemTypeText(DrawComposition);
    if (Consolation > 0)
        result += QStringLiteral(" (") + FeedInKindText(Consolation) + QLatin1Char(')');
}

QString TDrawFormatItem::FullName() const {
    QString result;
    FullName(result);
    return result;
}

bool TDrawFormatItem::IsRoundRobin() const {
    switch (DrawComposition) {
    case 1: case 3: case 4: case 6: case 7:
        return true;
    default:
        return false;
    }
}

void TDrawFormatItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveDrawFormatItem, nullptr, false);
}

void TDrawFormatItem::Delete() {
    // Leaving the format first keeps its lists from holding a pointer to a deleted item.
    SetDrawFormat(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteDrawFormatItem, nullptr, nullptr);
}

}  // namespace orvane
