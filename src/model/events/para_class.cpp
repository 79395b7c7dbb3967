/*
 * Saves, deletes and finds para classes. Saving and deleting go through the tournament's
 * transaction; without a tournament a save does nothing, and a deletion removes the record without
 * looking for references to it.
 */
#include "model/events/para_class.h"

#include "base/ascii_text.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "model/people/player.h"

namespace orvane {

void TParaClass::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveParaClass, nullptr, false);
}

void TParaClass::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Events, players and ranking categories of the class go without one rather than keep a freed class.
    for (TEvent* e : t->Events())
        if (e->ParaClass == this)
            e->ParaClass = nullptr;
    // Compared by pointer, so players of another class with the same name keep theirs.
    for (TPlayer* p : t->Players())
        if (p->ParaClass == this)
            p->ParaClass = nullptr;
    t->RankingCategories().ClearParaClass(this);
    // Comes last because it frees the class whose pointer the loops above compare.
    PersistDelete(this, t->Transaction(), t->FOnDeleteParaClass, nullptr, nullptr);
}

TParaClass* TParaClasses::FindName(const QString& name) {
    if (IsBlankText(name))
        return nullptr;
    for (TParaClass* p : *this)
        if (SameTextAscii(p->Name, name))
            return p;
    return nullptr;
}

}  // namespace orvane
