/*
 * Builds match nodes straight in the tournament's Matches and links a meeting node with its
 * sources in both directions.
 */
#include "draw_nodes.h"

#include "model/core/tournament.h"
#include "model/draws/match.h"

namespace orvane::test_support {

TMatch* AddDrawNode(TTournament& tournament, TDraw* draw, int planning, TEntry* entry) {
    TMatch* m = tournament.Matches().Add();
    m->SetDraw(draw);
    m->SetPlanning(planning);
    if (entry)
        m->SetEntry(entry);
    return m;
}

TMatch* AddMeetingNode(TTournament& tournament, TDraw* draw, int planning, TMatch* source1, TMatch* source2) {
    TMatch* m = AddDrawNode(tournament, draw, planning);
    m->SetSource1(source1);
    m->SetSource2(source2);
    // Both sources must be given: unlike the entry, they are used without a null test.
    source1->SetWinnerTo(m);
    source2->SetWinnerTo(m);
    return m;
}

} // namespace orvane::test_support
