#include "model/draws/sub_match.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "base/ascii_text.h"
#include "model/reference/name_text.h"

#include <utility>

namespace orvane {

void TSubMatch::Delete() {
    SetMatch(nullptr);
    if (FCourt && FCourt->SubMatch() == this)
        FCourt->SetSubMatch(nullptr);
    SetCourt(nullptr);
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

void TSubMatch::SetLivescore(int value) {
    FLivescore = value;
    if (TTournament* t = Tournament())
        t->UpdateStatus(value > 0 ? 90 : 91, this);
}

}  // namespace orvane

namespace orvane {

void TSubMatch::SetCourt(TCourt* value) { SetMembership(FCourt, value, this, &TCourt::SubMatches); }

namespace {

// Whether the second player goes first: by gender for a mixed rubber, else by name.
bool SubMatchPartnersSwap(const TTournament& t, int matchType, const TPlayer* p1, const TPlayer* p2) {
    if (matchType == mtXD) {
        int first = 0, other = 0;
        if (t.ShowWomenFirst() == 1) {
            first = 2;
            other = 1;
        } else if (t.ShowWomenFirst() == 2) {
            first = 1;
            other = 2;
        } else {
            return false;
        }
        return (p2->Gender() == first && p1->Gender() != first) || (p2->Gender() == 0 && p1->Gender() == other);
    }
    if (!t.ShowPartnersAlpha() || p1 == p2)
        return false;
    int c = CompareTextAscii(RemoveDiacritics(p1->Name()), RemoveDiacritics(p2->Name()));
    if (c == 0)
        c = CompareTextAscii(p1->FirstName(), p2->FirstName());
    return c > 0;
}

}  // namespace

void TSubMatch::OrderPartners() {
    const TTournament* t = Tournament();
    if (!t)
        return;
    bool changed = false;
    for (auto [first, second] : {std::pair{&FTeam1Player1, &FTeam1Player2}, std::pair{&FTeam2Player1, &FTeam2Player2}})
        if (*first && *second && SubMatchPartnersSwap(*t, FMatchType, *first, *second)) {
            std::swap(*first, *second);
            changed = true;
        }
    if (changed && ID() > 0)
        Save();
}

}  // namespace orvane
