#include "model/draws/link.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

#include <cmath>

namespace orvane {

void TLink::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveLink, nullptr, false);
}

void TLink::SetSourceDraw(TDraw* value) { SetMembership(FSourceDraw, value, this, &TDraw::Links); }

TMatch* TLink::SourceMatch() const {
    if (!FSourceDraw)
        return nullptr;
    switch (FSourceDraw->DrawType()) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 10:
    case 11:
        return FSourceRanking == 1 ? FSourceDraw->MatchByPlanning(1001) : nullptr;
    case 6: {
        const int endSize = FSourceDraw->DrawEndSize();
        if (endSize < 1)
            return nullptr;
        // The level of the qualifying finals: one node a qualifier.
        const int level = static_cast<int>(std::ceil(std::log2(static_cast<double>(endSize)))) + 1;
        const int place = FSourceRanking < 0 ? CheckedSub(0, FSourceRanking) : FSourceRanking;
        TMatch* node = FSourceDraw->MatchByPlanning(CheckedAdd(CheckedMul(level, 1000), place));
        if (!node || FSourceRanking > 0 || !node->Entry())
            return node;
        // A lucky loser: the side that lost the qualifying final.
        TMatch* s1 = node->Source1();
        TMatch* s2 = node->Source2();
        if (s1 && s2 && s1->Entry() == node->Entry() && s2->Entry())
            return s2;
        if (s1 && s2 && s2->Entry() == node->Entry() && s1->Entry())
            return s1;
        return nullptr;
    }
    default:
        return nullptr;
    }
}

void TLink::Delete() {
    SetSourceDraw(nullptr);
    // The targets in later draws must not keep a freed link.
    while (!FMatches.IsEmpty()) {
        TMatch* target = FMatches.First();
        target->SetLink(nullptr);
        if (!FMatches.IsEmpty() && FMatches.First() == target)
            FMatches.Delete(0);
        target->Save();
    }
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteLink, &t->Transaction().LinkListDelete,
                  &t->Transaction().LinkListSave);
}

}  // namespace orvane
