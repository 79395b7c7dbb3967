// The rows of the player-matches window: the matches of one team or one official, one row a match in
// the list's order.
#pragma once

#include <QString>

#include <vector>

namespace orvane {
class TMatch;
class TMatchList;
}  // namespace orvane

namespace orvane::editors {

struct TPlayerMatchRow {
    TMatch* Match = nullptr;
    QString Draw;
    QString Team1;
    QString Team2;
    QString Day;  // date and time of play joined by a blank; empty without a time
    QString Field;
    QString Location;  // always empty
    QString Score;     // from the home side's view, reversed when home and away are reversed
};

std::vector<TPlayerMatchRow> PlayerMatchRows(const TMatchList& matches);
// "Matches of %s".
QString PlayerMatchesCaption(const QString& name);

}  // namespace orvane::editors
