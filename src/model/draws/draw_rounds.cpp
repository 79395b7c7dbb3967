// Round numbers, round names and match numbers of a draw's nodes. None of them belongs to the skeleton:
// round and match numbers are computed once for a draw loaded without them, round names every time a
// draw is loaded.
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/fixture.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvane {

namespace {

// The level of a draw's first-round matches: log2 of the size taken in single precision, rounded.
int RoundsDrawLevels(int size) {
    // log2 has no finite value for 0 or below. Other sizes go to the nearest level, so 16 gives 4
    // and 24 (about 4.58) gives 5.
    if (size <= 0)
        return 0;
    return static_cast<int>(std::lround(std::log2(static_cast<float>(size))));
}

// Callers pass k - 1, which is -1 for level 0; 0.5 then rounds away from zero and gives 1.
int RoundsPow2(int x) { return static_cast<int>(std::lround(std::pow(2.0, x))); }

// A draw without a tournament counts as organization 0.
int RoundsOrganization(const TDraw& draw) {
    const TTournament* t = draw.Tournament();
    return t ? t->Settings.Organization : 0;
}

// The format with each "%d" replaced by the next number, as printf writes them: a draw names every
// match on loading, so this skips printf's parsing.
QString RoundsFormatted(const char* format, std::initializer_list<int> values) {
    QString text;
    auto next = values.begin();
    for (const char* c = format; *c; ++c) {
        // Only "%d" is recognised. Once the values run out, a further "%d" is copied as plain
        // text, and surplus values are ignored.
        if (c[0] == '%' && c[1] == 'd' && next != values.end()) {
            text += QString::number(*next++);
            ++c;
        } else {
            text += QLatin1Char(*c);
        }
    }
    return text;
}

QString RoundsNumber(const char* format, int value) { return RoundsFormatted(format, {value}); }

QString RoundsPair(const char* format, int a, int b) { return RoundsFormatted(format, {a, b}); }

// "Final", "SF" or "QF" for the last three rounds (r counted back from the final); empty otherwise.
QString RoundsLastRoundsName(int r) {
    switch (r) {
    case 1: return QStringLiteral("Final");
    case 2: return QStringLiteral("SF");
    case 3: return QStringLiteral("QF");
    default: return QString();
    }
}

// The places a play-off node decides: k = 1 its own pair, then the block of 2^k lines it lies in.
QString RoundsPlayOffName(int level, int line, int maxLevel) {
    if (level == 1)
        return RoundsPair("%d/%d", line, line + 1);
    if (level >= 2 && level <= maxLevel) {
        const int z = RoundsPow2(level);
        const int m = (line - 1) / z;
        return RoundsPair("%d/%d", m * z + 1, (m + 1) * z);
    }
    return QString();
}

// Names of the main section of an elimination (and of every Monrad node).
void RoundsNameMainSection(TMatch* m, int levels) {
    const int p = m->Planning();
    // A code is level * 1000 + line, with the section in the hundred thousands, which the next
    // step strips before taking the level.
    const int line = p % 1000;
    const int k = (p % 100000) / 1000;
    if (line <= RoundsPow2(k - 1)) {
        // This counts back from the last round and relies on round numbers already set: with 3
        // levels, round 3 gives r = 1, "Final". Only these named rounds also get a name ID.
        const int r = levels + 1 - m->RoundNr();
        const QString last = RoundsLastRoundsName(r);
        if (!last.isEmpty()) {
            m->SetRoundName(last);
            m->SetRoundNameID(10100 + r);
        } else {
            m->SetRoundName(RoundsNumber("R%d", RoundsPow2(k)));
        }
    } else {
        m->SetRoundName(RoundsPlayOffName(k, line, 10));
    }
}

// Round names of a full feed-in consolation: feed-in rounds take the same count as the round after them
// and read "-Q".
QString RoundsFeedInName(TDraw& draw, int reducedLevel) {
    const int size = draw.DrawSize();
    const int f = draw.LastFeedInRound() / 2;
    // x is the number of rounds that repeat the count of the next one. It stays 0 when f is 0, and
    // the clamp below also keeps it from going negative when f exceeds the size.
    int x = 0;
    if (f >= 1 && size >= 1)
        x = static_cast<int>(std::lround(std::log2(static_cast<double>(size)) - std::log2(static_cast<double>(f))));
    x = std::max(0, x);
    const int total = static_cast<int>(std::ceil(std::log2(static_cast<double>(std::max(size, 1))))) + 1 + x;
    std::vector<int> counts(static_cast<std::size_t>(total) + 1, 0);
    int c = size;
    // A feed-in round leaves the count as it is, and the others halve it for the next round. Size
    // 8 with last feed-in round 4 gives x = 2, total = 6 and the counts 8, 8, 4, 4, 2, 1.
    for (int j = 1; j <= total; ++j) {
        counts[static_cast<std::size_t>(j)] = c;
        const bool feedIn = j % 2 == 1 && j <= 2 * x - 1;
        if (!feedIn)
            c /= 2;
    }
    // Levels count back from the final while counts run forward, so level 1 reads the last slot. A
    // level outside the table yields a bare "C-".
    const int j = total + 1 - reducedLevel;
    if (j < 1 || j > total)
        return QStringLiteral("C-");
    int v = counts[static_cast<std::size_t>(j)];
    bool feedInRound = false;
    // The second of two equal counts is named after the round it leads to. In the size 8 example,
    // level 3 reads slot 4, where 4 equals the slot before it; v becomes 2 and the name "C-SF-Q".
    if (j > 1 && counts[static_cast<std::size_t>(j)] == counts[static_cast<std::size_t>(j - 1)]) {
        v /= 2;
        feedInRound = true;
    }
    QString name = QStringLiteral("C-");
    switch (v) {
    case 1: name += QStringLiteral("Final"); break;
    case 2: name += QStringLiteral("SF"); break;
    case 4: name += QStringLiteral("QF"); break;
    // v counts matches, so the round is named by twice that number of players: 8 gives "R16".
    case 8: case 16: case 32: case 64: case 128: case 256: case 512: name += RoundsNumber("R%d", 2 * v); break;
    default: break;
    }
    if (feedInRound)
        name += QStringLiteral("-Q");
    return name;
}

void RoundsNameConsolation(TDraw& draw, TMatch* m, int base) {
    const int p = m->Planning();
    const int kind = draw.Consolation();
    // Kind 3 leaves early because its levels include feed-in rounds, so the plain level names
    // further down do not fit it.
    if (kind == 3) {
        m->SetRoundName(p == 101003 ? QStringLiteral("C-3/4") : RoundsFeedInName(draw, (p % 100000) / 1000));
        return;
    }
    QString prefix = QStringLiteral("C-");
    int reduced = p % 100000;
    // Kind 5 holds several sections, told apart by the hundred thousands. 201001 gets "SP-" and
    // the reduced code 1001, which ends as "SP-Final".
    if (kind == 5) {
        if (p > 300000) {
            prefix = QStringLiteral("CP-");
            reduced = p - 300000;
        } else if (p > 200000) {
            prefix = QStringLiteral("SP-");
            reduced = p - 200000;
        } else {
            prefix = QStringLiteral("P-");
            reduced = p - 100000;
        }
    }
    // This must come before the level names: 101003 lies at level 1 and would otherwise read as a
    // final.
    if (p == 101003) {
        m->SetRoundName(QStringLiteral("C-3/4"));
        return;
    }
    // The level itself serves as the distance from the final here, so these names do not depend on
    // RoundNr.
    const int k = reduced / 1000;
    const QString last = RoundsLastRoundsName(k);
    if (!last.isEmpty())
        m->SetRoundName(prefix + last);
    else if (RoundsOrganization(draw) == orgROQ)
        m->SetRoundName(prefix + RoundsPair("%d (%d)", base - k + 1, draw.DrawSize() / 2));
    else
        m->SetRoundName(prefix + RoundsNumber("R%d", RoundsPow2(k)));
}

// The ranges are tested from the top down, so the later tests need only a lower bound: 201002
// gives "NE-". Codes below 100000 get no prefix.
QString RoundsCompassPrefix(int p) {
    if (p >= 700000 && p < 800000)
        return QStringLiteral("SE-");
    if (p >= 600000)
        return QStringLiteral("S-");
    if (p >= 500000)
        return QStringLiteral("NW-");
    if (p >= 400000)
        return QStringLiteral("N-");
    if (p >= 300000)
        return QStringLiteral("SW-");
    if (p >= 200000)
        return QStringLiteral("NE-");
    if (p >= 100000)
        return QStringLiteral("W-");
    return QString();
}

QString RoundsContinuousName(const TMatch* m, int levels) {
    const int p = m->Planning();
    const int line = p % 1000;
    const int k = p / 1000;
    const int n = levels + 1;
    QString name;
    if (line <= RoundsPow2(k - 1) && k <= n) {
        const int r = n - m->RoundNr();
        name = RoundsLastRoundsName(r);
        // Rounds further back than the quarter-final are named by the level in the code, not by r;
        // level 5 gives "R32".
        if (r >= 4 && r <= 8)
            name = RoundsNumber("R%d", RoundsPow2(k));
    } else if (k >= 1 && k <= 3) {
        name = RoundsPlayOffName(k, line, 3);
    } else {
        name = RoundsNumber("R%d", m->RoundNr());
    }
    struct TRange {
        int From, To;
        const char* Name;
    };
    // These ranges override whatever was worked out above. 2003, for one, lies past the two main
    // lines of level 2 and has just been named "1/4"; it ends as "C-SF".
    static const TRange kRanges[] = {{2003, 2004, "C-SF"},   {3005, 3008, "C-SF-Q"}, {4009, 4012, "C-QF"},
                                     {5017, 5024, "C-QF-Q"}, {6033, 6040, "C-R16"},  {7033, 7048, "C-R16-Q"}};
    for (const TRange& range : kRanges)
        if (p >= range.From && p <= range.To)
            name = QString::fromLatin1(range.Name);
    return name;
}

// Uses the code alone, so it works before round numbers are set. Lines up to 2^(k-1) are main
// rounds; the rest are named by places or with "CP-".
QString RoundsRankingSystemName(int p) {
    const int line = p % 1000;
    const int k = p / 1000;
    if (line <= RoundsPow2(k - 1)) {
        if (k == 4)
            return QStringLiteral("R16");
        return RoundsLastRoundsName(k);
    }
    switch (k) {
    case 1: return RoundsPair("%d/%d", line, line + 1);
    case 2: {
        const int m = (line - 1) / 4;
        return RoundsPair("%d/%d", m * 4 + 1, (m + 1) * 4);
    }
    case 3: return QStringLiteral("CP-") + QStringLiteral(" ") + QStringLiteral("QF");
    case 4: return QStringLiteral("CP-") + QStringLiteral("R16");
    default: return QString();
    }
}

// Levels 3 and 5 are extra rounds between the usual ones, which is why InitRoundNrs adds 2 to the
// level count for this draw type.
QString RoundsAMTName(int level) {
    switch (level) {
    case 1: return QStringLiteral("Final");
    case 2: return QStringLiteral("SF");
    case 3: return QStringLiteral("QF-Q");
    case 4: return QStringLiteral("QF");
    case 5: return QStringLiteral("R16-Q");
    case 6: return QStringLiteral("R16");
    case 7: return QStringLiteral("R32");
    case 8: return QStringLiteral("R64");
    default: return QString();
    }
}

bool RoundsIsRoundRobinType(int type) {
    return type == dtRoundRobin || type == dtRoundRobinHomeAndAway || type == dtRoundRobin3Times ||
           type == dtRoundRobin4Times || type == dtRoundRobin5Times || type == dtRoundRobin6Times;
}

// One pairing of the circle method: the lines of its two sides, Team1 at home.
struct TRoundRobinMatch {
    int Team1 = 0;
    int Team2 = 0;
    void SwapHomeAway() { std::swap(Team1, Team2); }
};

// Numbers the match nodes in list order; mirror nodes get the number of their match.
void RoundsNumberInOrder(const std::vector<TMatch*>& nodes) {
    int nr = 0;
    for (TMatch* m : nodes) {
        if (!m->IsMatch())
            continue;
        // The counter moves on match nodes only; the copy to the mirror uses up no number.
        m->SetMatchNr(++nr);
        if (TMatch* mirror = m->ReverseMatch())
            mirror->SetMatchNr(nr);
    }
}

// Clears the list and fills it with the first match node of each round (the same round as sameRound
// says), sorted by round.
template <class SameRound>
void RoundsFirstOfEachRound(const TMatchList& nodes, TMatchList& matches, SameRound sameRound) {
    // The target is cleared before the nodes are read, so it must not be the same list as nodes.
    matches.Clear();
    for (TMatch* m : nodes) {
        if (!m->IsMatch())
            continue;
        // The first node in list order stands for its round, so the order of nodes decides which
        // match is returned.
        bool known = false;
        for (const TMatch* listed : matches)
            known = known || sameRound(listed, m);
        if (!known)
            matches.Add(m);
    }
    matches.SortRoundNr();
}

}  // namespace

// The number of levels between the lowest and highest consolation codes. Nodes that are not
// matches count too: 101001 to 104008 gives 3. Without a code above 100000 the result has no
// meaning, so the callers here ask only when FConsolation is nonzero.
int TDraw::ConsolationRoundBase() const {
    int smallest = 10000000;
    int largest = 0;
    for (const TMatch* m : FMatches) {
        if (m->Planning() <= 100000)
            continue;
        smallest = std::min(smallest, m->Planning());
        largest = std::max(largest, m->Planning());
    }
    return (largest - smallest) / 1000;
}

void TDraw::InitRoundNrs() {
    // A draw that has a fixture keeps the round numbers it already has.
    if (FFixture)
        return;
    const int levels = RoundsDrawLevels(FDrawSize);
    switch (FDrawType) {
    case dtElimination:
    case dtQualifyingDraw: {
        const int base = FConsolation != 0 ? ConsolationRoundBase() : 0;
        for (TMatch* m : FMatches) {
            if (!m->IsMatch())
                continue;
            const int p = m->Planning();
            const int part = m->MatchDrawType();
            // Levels fall towards the final while rounds rise. With 4 levels, 4001 is round 1 and
            // 1001 round 4; with base 3, 103001 is round 1 and 101001 round 3. Nodes of other
            // parts are left as they are.
            if (part == 0 || part == 1)
                m->SetRoundNr(levels - p / 1000 + 1);
            else if (part == 2)
                m->SetRoundNr(base - (p - 100000) / 1000 + 1);
        }
        break;
    }
    case dtMonrad:
        // Play-off nodes share the round of the main matches at their level: in a draw of 8, 1001
        // and 1003 are both round 3.
        for (TMatch* m : FMatches)
            if (m->IsMatch())
                m->SetRoundNr(levels - m->Planning() / 1000 + 1);
        break;
    case dtCompass:
    case dtMatchplay:
    case dtContinuousFeedIn:
        for (TMatch* m : FMatches) {
            if (!m->IsMatch())
                continue;
            // The round is the number of matches on the path back through the first sources, the
            // node itself included. Nodes passed on the way that are not matches add nothing.
            int depth = 1;
            const TMatch* x = m;
            // A walk longer than the draw has nodes can only come from a damaged graph.
            for (int steps = 0; x && x->Source1() && steps <= FMatches.Count(); ++steps) {
                // A loser node has no match of its own, so the walk goes through its source to the
                // match that source feeds, which then counts as one step.
                x = x->IsLoser() ? x->Source1()->WinnerTo() : x->Source1();
                if (x && x->IsMatch())
                    ++depth;
            }
            m->SetRoundNr(depth);
        }
        break;
    case dtAMT:
        // The two extra levels lengthen the draw: size 16 has 4 levels, so level 6 becomes round 1
        // and the final at level 1 round 6.
        for (TMatch* m : FMatches)
            if (m->IsMatch())
                m->SetRoundNr(levels + 2 - m->Planning() / 1000 + 1);
        break;
    case dtRankingSystem16_5:
        for (TMatch* m : FMatches) {
            if (!m->IsMatch())
                continue;
            const int k = m->Planning() / 1000;
            const int line = m->Planning() % 1000;
            // Lines past the main ones are played one round later than the main matches of their
            // level: with 4 levels, 3001 is round 2 and 3005 round 3.
            m->SetRoundNr(line <= RoundsPow2(k - 1) ? levels - k + 1 : levels - k + 2);
        }
        break;
    case dtProgressiveKnockout: {
        int largest = 0;
        // The maximum is taken over all nodes, not just matches, so the highest level acts as
        // round 0. With 4016 as the largest code, 3001 is round 1 and 1001 round 3.
        for (const TMatch* m : FMatches)
            largest = std::max(largest, m->Planning());
        for (TMatch* m : FMatches)
            if (m->IsMatch())
                m->SetRoundNr(largest / 1000 - m->Planning() / 1000);
        break;
    }
    case dtSwissLadder:
        // The code carries the round in its last three digits, so 5003 is round 3. Nodes that are
        // not matches get one as well.
        for (TMatch* m : FMatches)
            m->SetRoundNr(m->Planning() % 1000);
        break;
    default:
        if (RoundsIsRoundRobinType(FDrawType))
            InitRoundRobinRounds();
        break;
    }
}

void TDraw::InitRoundRobinRounds() {
    const int size = FDrawSize;
    if (size < 2)
        return;
    // An odd size gets a dummy line n, so that each round still pairs all lines; whoever meets it
    // is free.
    const int n = size % 2 == 0 ? size : size + 1;
    const int rounds = n - 1;
    const int half = n / 2;
    // Line n stays fixed and the others rotate. For size 4 the rounds are 1-4 and 2-3, then 2-4
    // and 3-1, then 3-4 and 1-2. The pairing with the fixed line always comes first in its round.
    std::vector<std::vector<TRoundRobinMatch>> circle(static_cast<std::size_t>(rounds));
    for (int r = 0; r < rounds; ++r)
        for (int i = 0; i < half; ++i)
            circle[static_cast<std::size_t>(r)].push_back(
                {(r + i) % rounds + 1, i == 0 ? n : (rounds - i + r) % rounds + 1});
    // Even positions take the rounds 0, 1, 2 ..., odd ones half, half + 1 ...: no line plays at home
    // (or away) against the fixed line twice running.
    std::vector<std::vector<TRoundRobinMatch>> ordered;
    for (int pos = 0; pos < rounds; ++pos) {
        // With 6 lines the positions 0 to 4 take the circle rounds 0, 3, 1, 4, 2, so each round is
        // used exactly once.
        const int source = pos % 2 == 0 ? pos / 2 : half + pos / 2;
        ordered.push_back(circle[static_cast<std::size_t>(source)]);
        // front() is the pairing with the fixed line, which therefore plays at home in odd
        // positions and away in even ones.
        if (pos % 2 == 1)
            ordered.back().front().SwapHomeAway();
    }
    // A pass covers up to two legs, so three or four legs need two passes and five or six need
    // three.
    int passes = 1;
    if (FDrawType == dtRoundRobin3Times || FDrawType == dtRoundRobin4Times)
        passes = 2;
    else if (FDrawType == dtRoundRobin5Times || FDrawType == dtRoundRobin6Times)
        passes = 3;
    const bool oddLegs = FDrawType == dtRoundRobin || FDrawType == dtRoundRobin3Times || FDrawType == dtRoundRobin5Times;
    const TTournament* t = Tournament();
    const bool balance = t && t->BalanceHomeAway();
    std::unordered_map<int, TMatch*> byCode;
    // emplace keeps the first node when a code occurs twice.
    for (TMatch* m : FMatches)
        byCode.emplace(m->Planning(), m);
    auto node = [&byCode](int code) -> TMatch* {
        auto it = byCode.find(code);
        return it == byCode.end() ? nullptr : it->second;
    };
    for (int pos = 0; pos < rounds; ++pos) {
        for (const TRoundRobinMatch& pairing : ordered[static_cast<std::size_t>(pos)]) {
            // Both sides are tested because the swap at odd positions moves the fixed line to
            // Team1.
            if (pairing.Team1 > size || pairing.Team2 > size)
                continue;  // the dummy line: a free round
            for (int p = 0; p < passes; ++p) {
                int a = pairing.Team1;
                int b = pairing.Team2;
                // Earlier passes take up two full legs each: with 4 lines (3 rounds a leg), pass 1
                // starts at round 7.
                const int round = pos + 1 + 2 * p * rounds;
                if (oddLegs && p == passes - 1) {
                    // A last single leg gives both nodes of the pairing the same round and marks
                    // one as reversed. With balancing, the circle's home side stands. Without it,
                    // a is made the higher line, so for 1-4 the node 4001 is marked and 1004 is
                    // not.
                    if (!balance && a < b)
                        std::swap(a, b);
                    if (TMatch* m = node(b * 1000 + a + p * size)) {
                        m->SetRoundNr(round);
                        m->SetReverseHomeAway(balance);
                    }
                    if (TMatch* m = node(a * 1000 + b + p * size)) {
                        m->SetRoundNr(round);
                        m->SetReverseHomeAway(!balance);
                    }
                } else {
                    // With two legs, the opposite node is played one full leg later. The p * size
                    // offset gives each pass its own codes: for 1-4 of size 4, pass 0 uses 1004
                    // and pass 1 uses 1008.
                    if (TMatch* m = node(a * 1000 + b + p * size))
                        m->SetRoundNr(round);
                    if (TMatch* m = node(b * 1000 + a + p * size))
                        m->SetRoundNr(pos + 1 + (2 * p + 1) * rounds);
                }
            }
        }
    }
}

void TDraw::InitRoundNames() {
    const int levels = RoundsDrawLevels(FDrawSize);
    const int organization = RoundsOrganization(*this);
    // These types use the bare round number as the name; nodes with round 0 keep the name they
    // have.
    if (FDrawType == dtProgressiveKnockout || FDrawType == dtType16 || FDrawType == dtSwissLadder) {
        for (TMatch* m : FMatches)
            if (m->RoundNr() != 0)
                m->SetRoundName(QString::number(m->RoundNr()));
        return;
    }
    const int base = FConsolation != 0 ? ConsolationRoundBase() : 0;
    for (TMatch* m : FMatches) {
        if (!m->IsMatch())
            continue;
        const int p = m->Planning();
        const int line = p % 1000;
        const int k = p / 1000;
        switch (FDrawType) {
        case dtElimination:
            if (p <= 100000)
                RoundsNameMainSection(m, levels);
            else
                RoundsNameConsolation(*this, m, base);
            break;
        case dtMonrad: RoundsNameMainSection(m, levels); break;
        case dtCompass: {
            // Within a section only 1001 is a final; other last-round matches are named by their
            // two places. Early rounds count forwards, so with 4 levels code 4001 reads "R1", not
            // "R16".
            const int r = levels + 1 - m->RoundNr();
            QString name;
            if (r == 1)
                name = p % 100000 == 1001 ? QStringLiteral("Final") : RoundsPair("%d/%d", line, line + 1);
            else if (r == 2 || r == 3)
                name = RoundsLastRoundsName(r);
            else
                name = RoundsNumber("R%d", levels + 1 - (p % 100000) / 1000);
            m->SetRoundName(RoundsCompassPrefix(p) + name);
            break;
        }
        case dtQualifyingDraw: {
            const int r = levels + 1 - k;
            m->SetRoundName(organization == orgROQ ? RoundsPair("%d (%d)", r, FDrawSize) : RoundsNumber("R%d", r));
            break;
        }
        case dtMatchplay: {
            const bool main = p <= 100000;
            // Consolation codes carry the section in k as well: 102001 has k = 102 and level 2.
            // Rounds count from a fixed 5, so level 4 is "R1" whatever the draw size.
            const int level = main ? k : k % 100;
            const QString name = organization == orgROQ ? RoundsPair("%d (%d)", 5 - level, FDrawSize)
                                                    : RoundsNumber("R%d", 5 - level);
            m->SetRoundName(main ? name : QStringLiteral("C-") + name);
            break;
        }
        case dtContinuousFeedIn: m->SetRoundName(RoundsContinuousName(m, levels)); break;
        case dtAMT: m->SetRoundName(RoundsAMTName(k)); break;
        case dtRankingSystem16_5: m->SetRoundName(RoundsRankingSystemName(p)); break;
        default:
            if (RoundsIsRoundRobinType(FDrawType))
                m->SetRoundName(QStringLiteral("RR") + QString::number(m->RoundNr()));
            break;
        }
    }
}

bool TDraw::ApplyDefaultFixtureTemplate() {
    int legs = 0;
    switch (FDrawType) {
    case dtRoundRobin: legs = 1; break;
    case dtRoundRobinHomeAndAway: legs = 2; break;
    case dtRoundRobin3Times: legs = 3; break;
    case dtRoundRobin4Times: legs = 4; break;
    case dtRoundRobin5Times: legs = 5; break;
    case dtRoundRobin6Times: legs = 6; break;
    default: return false;
    }
    TTournament* t = Tournament();
    if (!t)
        return false;
    for (TFixtureTemplate* fixtureTemplate : t->FixtureTemplates()) {
        // The first default template with the same size and number of legs wins. If none fits, the
        // draw is left unchanged and false sends InitMatchNrs on to its own numbering.
        if (!fixtureTemplate->IsDefault() || fixtureTemplate->DrawSize() != FDrawSize ||
            fixtureTemplate->Stages() != legs)
            continue;
        FFixtureTemplate = fixtureTemplate;
        fixtureTemplate->Execute(this);
        return true;
    }
    return false;
}

void TDraw::InitMatchNrs() {
    if (ApplyDefaultFixtureTemplate())
        return;
    if (RoundsIsRoundRobinType(FDrawType)) {
        int factor = 2;
        if (FDrawType == dtRoundRobin3Times || FDrawType == dtRoundRobin4Times)
            factor = 4;
        else if (FDrawType == dtRoundRobin5Times || FDrawType == dtRoundRobin6Times)
            factor = 6;
        // A generous upper limit on the rounds, reached exactly by size 5 over two legs (10).
        // Nodes with round 0 fall outside the range and get no number from here.
        const int lastRound = factor * FDrawSize;
        std::vector<TMatch*> nodes;
        for (TMatch* m : FMatches)
            if (m->RoundNr() >= 1 && m->RoundNr() <= lastRound)
                nodes.push_back(m);
        // Stability matters: matches of the same round are numbered in their list order.
        std::stable_sort(nodes.begin(), nodes.end(),
                         [](const TMatch* a, const TMatch* b) { return a->RoundNr() < b->RoundNr(); });
        RoundsNumberInOrder(nodes);
    } else {
        // Unlike the round-robin branch, which sorts a copy, this reorders FMatches itself and
        // leaves it so.
        if (FDrawType == dtProgressiveKnockout)
            FMatches.SortRoundNr();
        else
            FMatches.SortInitMatchNr();
        RoundsNumberInOrder(std::vector<TMatch*>(FMatches.begin(), FMatches.end()));
    }
    for (TMatch* m : FMatches)
        if (m->MatchNr() != 0)
            m->SetFixtureMatchNr(m->MatchNr());
}

void TDraw::UniqueRoundNames(TMatchList& matches) const {
    RoundsFirstOfEachRound(FMatches, matches,
                           [](const TMatch* a, const TMatch* b) { return a->RoundName() == b->RoundName(); });
}

// Matches with the same number count as one round even when their names differ; UniqueRoundNames
// keeps "SF" and "C-SF" apart.
void TDraw::UniqueRoundNrs(TMatchList& matches) const {
    RoundsFirstOfEachRound(FMatches, matches,
                           [](const TMatch* a, const TMatch* b) { return a->RoundNr() == b->RoundNr(); });
}

void TDraw::GenerateScheduledFixture() {
    if (!IsRoundRobin())
        return;
    const int n = FDrawSize % 2 == 0 ? FDrawSize : FDrawSize + 1;
    // Size 0 would otherwise lead to a division by zero in the loop below.
    if (n < 2)
        return;
    TMatchList nodes;
    for (TMatch* m : FMatches)
        if (m->IsMatch())
            nodes.Add(m);
    // Scheduled time decides the numbering, so it replaces any earlier match and round numbers.
    nodes.SortTime();
    for (int i = 0; i < nodes.Count(); ++i) {
        TMatch* m = nodes[i];
        const int round = i / (n / 2) + 1;
        // This is round / (n - 1) rounded up. With size 4 a stage has 3 rounds of 2 matches, so i
        // = 6 gives round 4 and stage 2.
        const int stage = (round + n - 2) / (n - 1);
        m->SetFixtureMatchNr(i + 1);
        m->SetMatchNr(i + 1);
        m->SetRoundNr(round);
        m->SetStage(stage);
        m->Save();
        // The mirror node takes the same four values and is saved separately, so the two stay in
        // step.
        if (TMatch* mirror = m->ReverseMatch()) {
            mirror->SetStage(stage);
            mirror->SetFixtureMatchNr(i + 1);
            mirror->SetMatchNr(i + 1);
            mirror->SetRoundNr(round);
            mirror->Save();
        }
    }
}

}  // namespace orvane
