/*
 * Decides which draw commands are enabled in two steps: the selected node is first reduced to a
 * set of flags, then a command name is looked up against those flags. The second step needs no
 * model object, so the flags must be taken again whenever the selection or its contents change.
 */
#include "shell/draw_action_rules.h"

#include "model/draws/draw.h"
#include "model/draws/match.h"

namespace orvane {

TDrawSelectionState DrawSelectionState(const TMatch* selected) {
    TDrawSelectionState s;
    if (!selected)
        return s;
    s.Selected = true;
    s.RealMatch = selected->Source1() != nullptr;
    s.HoldsEntry = selected->Entry() != nullptr;
    s.HoldsLink = selected->Link() != nullptr;
    // A node without a draw leaves RoundRobin and HasLinks false, which keeps their commands
    // disabled.
    if (TDraw* d = selected->Draw()) {
        s.RoundRobin = d->IsRoundRobin();
        s.HasLinks = !d->Links().IsEmpty();
    }
    return s;
}

const QStringList& SelectionDrawActions() {
    static const QStringList names = {
        QStringLiteral("DrawMatchProperties"), QStringLiteral("DrawClearMatch"),    QStringLiteral("DrawShowMatch"),
        QStringLiteral("DrawSchedule"),        QStringLiteral("DrawScheduleRound"), QStringLiteral("DrawClearRoundSchedule"),
        QStringLiteral("DrawEntryProperties"), QStringLiteral("DrawSelectEntry"),   QStringLiteral("DrawDeleteEntry"),
        QStringLiteral("DrawScheduleRoundRobin"), QStringLiteral("DrawStandingsThis"), QStringLiteral("DrawLinksThis"),
    };
    return names;
}

bool DrawActionEnabled(const QString& name, const TDrawSelectionState& s) {
    // This test comes before the selection test, so commands outside the list stay enabled with
    // nothing selected.
    if (!SelectionDrawActions().contains(name))
        return true;
    if (!s.Selected)
        return false;
    if (name == QLatin1String("DrawEntryProperties"))
        return s.HoldsEntry;
    if (name == QLatin1String("DrawSelectEntry"))
        return !s.RealMatch;
    if (name == QLatin1String("DrawDeleteEntry"))
        return !s.RealMatch && (s.HoldsEntry || s.HoldsLink);
    if (name == QLatin1String("DrawScheduleRoundRobin") || name == QLatin1String("DrawStandingsThis"))
        return s.RoundRobin;
    if (name == QLatin1String("DrawLinksThis"))
        return s.HasLinks;
    // Match, schedule and round commands end here, as does any name added to the list without a
    // branch above.
    return s.RealMatch;
}

}  // namespace orvane
