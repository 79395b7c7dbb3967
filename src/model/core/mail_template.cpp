/*
 * Routes a mail template's save and delete through its tournament's transaction and handlers;
 * without a tournament, a save does nothing.
 */
#include "model/core/mail_template.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TMailTemplate::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveMailTemplate, nullptr, false);
}

void TMailTemplate::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        // No tournament means no transaction or handler to use, so the record only leaves its
        // collection.
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteMailTemplate, nullptr, nullptr);
}

}  // namespace orvane
