// The averages of an event's best rated and best ranked players who took part in a match.
#include "model/core/tournament.h"

namespace orvane {

namespace {

// The distinct first and second players of the entries that played a match not won by walkover,
// in entry order.
TPlayerList EventAveragePlayers(TEvent& event) {
    TPlayerList players;
    for (TEntry* e : event.Entries())
        if (e && e->NumMatchesPlayedExclWalkovers() > 0)
            for (TPlayer* p : {e->Player1(), e->Player2()})
                if (p && !players.Contains(p))
                    players.Add(p);
    return players;
}

}  // namespace

double TEvent::Top4AVGRating() {
    TPlayerList players = EventAveragePlayers(*this);
    if (IsDoubles())
        players.SortRating2();
    else
        players.SortRating1();
    double sum = 0;
    int counted = 0;
    for (TPlayer* p : players) {
        if (counted == 4)
            break;
        const double rating = p->EventRating(this);
        if (rating != 0) {
            sum += rating;
            ++counted;
        }
    }
    return counted == 0 ? 0 : sum / counted;
}

double TEvent::Top8AVGRank() {
    if (NumRanked == 0)
        return 0;
    TPlayerList players = EventAveragePlayers(*this);
    players.SortEventRanking(this);
    double sum = 0;
    int counted = 0;
    for (TPlayer* p : players) {
        if (counted == 8)
            break;
        if (const int rank = p->EventRanking(this)) {
            sum += rank;
            ++counted;
        }
    }
    sum += static_cast<double>(8 - counted) * NumRanked;
    return sum / 8;
}

}  // namespace orvane
