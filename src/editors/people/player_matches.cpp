/*
 * Turns a match list into display rows, one per match in list order, and words the window's
 * caption. Each row keeps a plain pointer to its match, so that pointer must not be used once the
 * match is gone.
 */
#include "editors/people/player_matches.h"

#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/reference/date_display.h"
#include "model/venues/court.h"

namespace orvane::editors {

std::vector<TPlayerMatchRow> PlayerMatchRows(const TMatchList& matches) {
    std::vector<TPlayerMatchRow> rows;
    rows.reserve(static_cast<std::size_t>(matches.Count()));
    for (int i = 0; i < matches.Count(); ++i) {
        TMatch* m = matches.Get(i);
        TPlayerMatchRow row;
        row.Match = m;
        row.Draw = m->Draw() ? m->Draw()->DrawName() : QString();
        row.Team1 = m->Team1(false, false, false);
        row.Team2 = m->Team2(false, false, false);
        // A zero play time means none and leaves Day empty; trimming drops the joining blank when
        // one of the two texts is empty.
        if (m->PlayTime().Value != 0)
            row.Day = (DateDisplayText(m->PlayTime()) + QLatin1Char(' ') + TimeDisplayText(m->PlayTime())).trimmed();
        row.Field = m->Court() ? m->Court()->Name() : QString();
        row.Score = m->ReverseHomeAway() ? m->ReverseScore() : m->Score();
        rows.push_back(std::move(row));
    }
    return rows;
}

QString PlayerMatchesCaption(const QString& name) { return QStringLiteral("Matches of %1").arg(name); }

}  // namespace orvane::editors
