// Finding a draw's matches by the texts of their two sides, as imports and result lines name them.
#include "model/draws/draw.h"
#include "model/draws/match.h"

namespace orvane {

namespace {

// IsMatch is asked first, so the side texts are built for match nodes alone. The order of the
// sides counts: a search for A against B does not find B against A.
bool SidesAre(TMatch* m, const QString& t1, const QString& t2) {
    return m->IsMatch() && m->Team1(false, false, false).compare(t1, Qt::CaseInsensitive) == 0 &&
           m->Team2(false, false, false).compare(t2, Qt::CaseInsensitive) == 0;
}

}  // namespace

TMatch* TDraw::FindMatch(const QString& t1, const QString& t2) const {
    if (t1.trimmed().isEmpty() || t2.trimmed().isEmpty())
        return nullptr;
    for (TMatch* m : FMatches)
        if (SidesAre(m, t1, t2))
            return m;
    return nullptr;
}

void TDraw::FindMatches(const QString& t1, const QString& t2, TMatchList& matches) const {
    // Emptied before the blank test, so a blank text does not leave the matches of an earlier call
    // behind.
    matches.Clear();
    if (t1.trimmed().isEmpty() || t2.trimmed().isEmpty())
        return;
    for (TMatch* m : FMatches)
        if (SidesAre(m, t1, t2))
            matches.Add(m);
}

TMatch* TDraw::FindMatchHomeAway(const TPlayer* team1, const TPlayer* team2) const {
    // Without this test a null team would equal a side whose player is null.
    if (!team1 || !team2)
        return nullptr;
    for (TMatch* m : FMatches)
        if (m->IsMatch() && m->Player1() == team1 && m->Player3() == team2)
            return m;
    return nullptr;
}

}  // namespace orvane
