#include "model/events/draw_format.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/events/event.h"

namespace orvane {

void TDrawFormat::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveDrawFormat, nullptr, false);
}

void TDrawFormat::Delete() {
    // Its events fall back to no draw format rather than keep a freed one.
    while (!FEvents.IsEmpty())
        FEvents.First()->SetDrawFormat(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteDrawFormat, nullptr, nullptr);
}

void TDrawFormatItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveDrawFormatItem, nullptr, false);
}

void TDrawFormatItem::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteDrawFormatItem, nullptr, nullptr);
}

}  // namespace orvane
