// Lists of the nodes related to one node: a Swiss line's byes and a round-robin line's group matches.
#include "model/core/enumerations.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"

namespace orvane {

void TMatch::GetSwissByeMatches(TMatchList& matches) const {
    if (!FDraw || FDraw->DrawType() != dtSwissLadder)
        return;
    matches.Clear();
    for (TMatch* m : FDraw->Matches())
        if (m->FSource1 == this && !m->FSource2)
            matches.Add(m);
}

void TMatch::GetPouleMatches(TMatchList& matches) const {
    if (!FDraw || !FDraw->IsRoundRobin())
        return;
    matches.Clear();
    for (TMatch* m : FDraw->Matches())
        if ((m->FSource1 == this || m->FSource2 == this) && m->IsMatch())
            matches.Add(m);
}

}  // namespace orvane
