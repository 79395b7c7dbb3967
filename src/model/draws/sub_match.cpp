#include "model/draws/sub_match.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

#include <algorithm>
#include <iterator>

namespace orvane {

void TSubMatch::Delete() {
    SetMatch(nullptr);
    SetOfficial1(nullptr);
    SetOfficial2(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteSubMatch, nullptr, &t->Transaction().SubMatchListSave);
}

}  // namespace orvane

namespace orvane {

// Queued every time while a batch is open. The upload events follow once the rubber's upload text is
// cached by the match persistence rules.
void TSubMatch::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::SubMatches); }

void TSubMatch::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveSubMatch, &t->Transaction().SubMatchListSave, false);
}

void TSubMatch::SetOfficial1(TOfficial* value) { SetMembership(FOfficial1, value, this, &TOfficial::SubMatches); }
void TSubMatch::SetOfficial2(TOfficial* value) { SetMembership(FOfficial2, value, this, &TOfficial::SubMatches); }

int TSubMatch::NumSamePlayers(const TSubMatch* other) const {
    if (!other)
        return 0;
    const TPlayer* theirs[] = {other->FTeam1Player1, other->FTeam1Player2, other->FTeam1Player3,
                               other->FTeam2Player1, other->FTeam2Player2, other->FTeam2Player3};
    int n = 0;
    for (const TPlayer* p : {FTeam1Player1, FTeam1Player2, FTeam1Player3, FTeam2Player1, FTeam2Player2, FTeam2Player3})
        if (p && std::find(std::begin(theirs), std::end(theirs), p) != std::end(theirs))
            ++n;
    return n;
}

void TSubMatch::SetLivescore(int value) {
    FLivescore = value;
    if (TTournament* t = Tournament())
        t->UpdateStatus(value > 0 ? 90 : 91, this);
}

}  // namespace orvane
