#include "schedule_invariants.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace orvane {

namespace {

long long Minutes(TDateTime t) { return std::llround(t.Value * 1440.0); }

std::string Str(const QString& s) { return s.toStdString(); }

// The players who play, or can still come to play, on each side: a side's team once known, else
// whoever can still win the match that feeds it. A side that waits for a link stays open.
std::set<TPlayer*> Participants(const TMatch* m) {
    std::set<TPlayer*> players;
    for (const TMatch* side : {m->Source1(), m->Source2()}) {
        if (!side)
            continue;
        TPlayerList list;
        if (TEntry* e = side->Entry()) {
            for (TPlayer* p : {e->Player1(), e->Player2()})
                if (p)
                    players.insert(p);
            continue;
        }
        if (side->Link() || !side->Source1())
            continue;
        side->FindMatchPlayers(list);
        for (TPlayer* p : list)
            players.insert(p);
    }
    return players;
}

// Two matches of one team that it may both have to play: of other events or stages always; in one
// round robin always; in one elimination only when one lies on the other's path (the final and the
// match for third place exclude each other).
class TRelation {
public:
    bool Related(TMatch* a, TMatch* b) {
        const TDraw* da = a->Draw();
        const TDraw* db = b->Draw();
        if (!da || !db || da->Event() != db->Event() || da->Stage() != db->Stage())
            return true;
        if (da->IsRoundRobin() || db->IsRoundRobin())
            return da == db;
        return PathOf(a).Contains(b) || PathOf(b).Contains(a);
    }

private:
    const TMatchList& PathOf(TMatch* m) {
        auto [it, fresh] = FPaths.try_emplace(m);
        if (fresh) {
            m->GetMatchesAfter(it->second);
            m->GetMatchesBefore(it->second);
        }
        return it->second;
    }
    std::unordered_map<TMatch*, TMatchList> FPaths;
};

// The most matches of the list that are pairwise related: what a team can be made to play.
int LargestRelatedSet(const std::vector<TMatch*>& matches, TRelation& relation) {
    const std::size_t n = std::min<std::size_t>(matches.size(), 16);
    std::vector<unsigned> related(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (i != j && relation.Related(matches[i], matches[j]))
                related[i] |= 1u << j;
    int best = 0;
    for (unsigned set = 1; set < (1u << n); ++set) {
        bool clique = true;
        for (std::size_t i = 0; i < n && clique; ++i)
            if ((set >> i & 1u) && (related[i] | (1u << i) | ~set) != ~0u)
                clique = false;
        if (clique)
            best = std::max(best, __builtin_popcount(set));
    }
    return best;
}



}  // namespace

bool InPlay(TTournament& tournament, const TMatch* m) {
    if (m->Completed())
        return false;
    const TMatch* mirror = m->ReverseMatch();
    for (const TMatch* game : {m, mirror != m ? mirror : nullptr}) {
        if (!game)
            continue;
        if (!game->StartTime().IsZero())
            return true;
        for (const TCourt* c : tournament.Courts())
            if (c->Match() == game)
                return true;
    }
    return false;
}

std::string MatchText(const TMatch* m) {
    const TDraw* d = m->Draw();
    std::string text = (d ? Str(d->Name()) + " " : std::string()) + Str(m->RoundName()) + " " +
                       std::to_string(m->Planning());
    if (!m->PlayTime().IsZero())
        text += " @" + Str(m->PlayTime().ToQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    if (m->Court())
        text += " #" + Str(m->Court()->Name());
    return text;
}

std::vector<std::string> ScheduleFaults(TTournament& tournament, const TScheduleRules& rules,
                                        const std::vector<TMatch*>& matchesWithField) {
    std::vector<std::string> faults;
    // Every timed match once: of a mirrored pair of games (a group's two cells of one pairing) only the
    // one of the lower planning code. The order of the records' addresses decides nothing here, so the
    // check reads the same in any process.
    const auto timedGame = [](const TMatch* m) {
        return m && m->IsMatch() && !m->PlayTime().IsZero() && m->PlayTime().TimePart() != 0.0;
    };
    std::vector<TMatch*> timed;
    for (TMatch* m : tournament.Matches()) {
        if (!timedGame(m))
            continue;
        if (TMatch* mirror = m->ReverseMatch();
            mirror && mirror != m && timedGame(mirror) && mirror->Draw() == m->Draw() && mirror->Planning() < m->Planning())
            continue;
        timed.push_back(m);
    }
    TRelation relation;
    std::map<TPlayer*, std::vector<TMatch*>> ofPlayer;
    for (TMatch* m : timed)
        for (TPlayer* p : Participants(m))
            ofPlayer[p].push_back(m);

    for (auto& [player, matches] : ofPlayer) {
        std::sort(matches.begin(), matches.end(),
                  [](const TMatch* a, const TMatch* b) { return a->PlayTime() < b->PlayTime(); });
        for (std::size_t i = 0; i < matches.size(); ++i)
            for (std::size_t j = i + 1; j < matches.size(); ++j) {
                TMatch* a = matches[i];
                TMatch* b = matches[j];
                if (a->PlayTime().DatePart() != b->PlayTime().DatePart() || !relation.Related(a, b))
                    continue;
                const long long gap = Minutes(b->PlayTime()) - Minutes(a->PlayTime());
                if (gap == 0)
                    faults.push_back(Str(player->FormatName()) + " in two matches at once: " + MatchText(a) +
                                     " and " + MatchText(b));
                else if (gap < rules.RestMinutes)
                    faults.push_back(Str(player->FormatName()) + " without rest between " + MatchText(a) +
                                     " and " + MatchText(b));
            }
        // The day's limits: the most related matches of one event, and of all events, on a day.
        std::map<double, std::vector<TMatch*>> byDay;
        for (TMatch* m : matches)
            byDay[m->PlayTime().DatePart()].push_back(m);
        for (auto& [day, ofDay] : byDay) {
            std::map<const TEvent*, std::vector<TMatch*>> byEvent;
            for (TMatch* m : ofDay)
                byEvent[m->Draw() ? m->Draw()->Event() : nullptr].push_back(m);
            for (auto& [event, ofEvent] : byEvent)
                if (rules.MaxMatchesPerEvent > 0 && LargestRelatedSet(ofEvent, relation) > rules.MaxMatchesPerEvent)
                    faults.push_back(Str(player->FormatName()) + " over the event's limit on the day of " +
                                     MatchText(ofEvent.front()));
            if (rules.MaxMatchesPerDay > 0 && LargestRelatedSet(ofDay, relation) > rules.MaxMatchesPerDay)
                faults.push_back(Str(player->FormatName()) + " over the day's limit on the day of " +
                                 MatchText(ofDay.front()));
        }
    }

    for (TMatch* m : timed) {
        // The matches that feed it: its sides' matches, and a group's matches behind a side's link.
        for (const TMatch* side : {m->Source1(), m->Source2()}) {
            if (!side)
                continue;
            std::vector<const TMatch*> feeding;
            if (side->IsMatch())
                feeding.push_back(side);
            if (const TLink* link = side->Link(); link && link->SourceDraw() && !side->Source1())
                for (const TMatch* g : link->SourceDraw()->Matches())
                    if (g->IsMatch())
                        feeding.push_back(g);
            for (const TMatch* f : feeding)
                if (!f->PlayTime().IsZero() && f->PlayTime().TimePart() != 0.0 && Minutes(f->PlayTime()) >= Minutes(m->PlayTime()))
                    faults.push_back(MatchText(m) + " not after the match that feeds it, " + MatchText(f));
        }
    }

    // A group's rounds in their order: no match of a round before a match of an earlier one. A later
    // round's match already played, or in play, is a fact the plan works after: the earlier round's
    // match still to play can only come after it.
    for (TMatch* a : timed)
        for (TMatch* b : timed)
            if (a->Draw() == b->Draw() && a->Draw() && a->Draw()->IsRoundRobin() && a->RoundNr() < b->RoundNr() &&
                b->Winner() == 0 && !InPlay(tournament, b) && Minutes(a->PlayTime()) > Minutes(b->PlayTime()))
                faults.push_back(MatchText(b) + " before the earlier round's " + MatchText(a));

    std::set<TCourt*> converted;
    std::map<std::pair<long long, const TCourt*>, TMatch*> onField;
    for (TMatch* m : timed) {
        if (!m->Court())
            continue;
        if (converted.insert(m->Court()).second)
            m->Court()->SetConvertedBits();
        // A field taken away while its match is on it keeps that match until it is freed.
        if (!m->Completed() && !m->Court()->Available(m->PlayTime()) && !InPlay(tournament, m))
            faults.push_back(MatchText(m) + " on a field that is not available then");
        if (m->Location() && m->Court()->Location() != m->Location())
            faults.push_back(MatchText(m) + " at " + Str(m->Location()->Name()) + " on a field of " +
                             (m->Court()->Location() ? Str(m->Court()->Location()->Name()) : std::string("no location")));
        auto [it, fresh] = onField.try_emplace({Minutes(m->PlayTime()), m->Court()}, m);
        if (!fresh)
            faults.push_back("two matches on one field: " + MatchText(it->second) + " and " + MatchText(m));
    }
    // A field that holds a match in play is taken until that match's expected end: no other match to
    // play starts on it before then.
    const TDateTime now = tournament.Now();
    for (TCourt* c : tournament.Courts()) {
        const TInPlaySpan span = c->InPlaySpan(now);
        if (!span.Match)
            continue;
        const TMatch* mirror = span.Match->ReverseMatch();
        for (TMatch* m : timed)
            if (m != span.Match && m != mirror && !m->Completed() && m->Court() == c && span.Holds(m->PlayTime()))
                faults.push_back(MatchText(m) + " on field " + Str(c->Name()) + " while it holds " +
                                 MatchText(span.Match) + " in play");
    }
    for (TMatch* m : matchesWithField)
        if (m->PlayTime().IsZero() || !m->Court())
            faults.push_back(MatchText(m) + " placed without a field");

    // No location holds more matches at one time than it has fields then: those available, and those
    // that carry a match of the time.
    if (tournament.Settings.CourtAvailability == 1) {
        std::map<std::pair<long long, TLocation*>, std::vector<TMatch*>> atLocation;
        for (TMatch* m : timed)
            if (TLocation* l = m->CalcLocation(); l && !l->Courts().IsEmpty())
                atLocation[{Minutes(m->PlayTime()), l}].push_back(m);
        for (auto& [key, matches] : atLocation) {
            const TDateTime at = matches.front()->PlayTime();
            int fields = 0;
            for (TCourt* c : key.second->Courts()) {
                if (converted.insert(c).second)
                    c->SetConvertedBits();
                const bool carries = std::any_of(matches.begin(), matches.end(), [c](const TMatch* m) { return m->Court() == c; });
                fields += c->Available(at) || carries ? 1 : 0;
            }
            if (static_cast<int>(matches.size()) > fields)
                faults.push_back(std::to_string(matches.size()) + " matches at " + Str(key.second->Name()) + " on " +
                                 std::to_string(fields) + " fields, among them " + MatchText(matches.front()));
        }
    }
    return faults;
}

}  // namespace orvane
