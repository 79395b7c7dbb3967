#include "shell/draw_action_rules.h"

#include "model/draws/draw.h"
#include "model/draws/match.h"

namespace orvane {

TDrawSelectionState DrawSelectionState(const TMatch* Selected) {
    TDrawSelectionState s;
    if (!Selected)
        return s;
    s.Selected = true;
    s.RealMatch = Selected->Source1() != nullptr;
    s.HoldsEntry = Selected->Entry() != nullptr;
    s.HoldsLink = Selected->Link() != nullptr;
    if (TDraw* d = Selected->Draw()) {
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

bool DrawActionEnabled(const QString& Name, const TDrawSelectionState& S) {
    if (!SelectionDrawActions().contains(Name))
        return true;
    if (!S.Selected)
        return false;
    if (Name == QLatin1String("DrawEntryProperties"))
        return S.HoldsEntry;
    if (Name == QLatin1String("DrawSelectEntry"))
        return !S.RealMatch;
    if (Name == QLatin1String("DrawDeleteEntry"))
        return !S.RealMatch && (S.HoldsEntry || S.HoldsLink);
    if (Name == QLatin1String("DrawScheduleRoundRobin") || Name == QLatin1String("DrawStandingsThis"))
        return S.RoundRobin;
    if (Name == QLatin1String("DrawLinksThis"))
        return S.HasLinks;
    return S.RealMatch;
}

}  // namespace orvane
