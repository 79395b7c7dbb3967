// The standings of a round-robin group or Swiss ladder: the statistics of every line, the ranking
// passes of the points types and tie-break rules, and the manual ranking that may override them.
// Nothing here is stored: every call rebuilds the figures and the ranking list from the nodes.
#include "base/checked_int.h"
#include "base/money.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/draws/sub_match.h"
#include "model/sport/rule.h"
#include "model/sport/score_rules.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace orvane {

namespace {

// Marks a ratio whose divisor is 0. Gather stores it and RatioPass tests against it, so both must
// use this same constant.
constexpr double kNoneAgainst = 999999.0;

// Sort keys are whole numbers so that ties are exact: values that agree after scaling and rounding
// share a ranking. A fraction of 2/3 scaled by 10000 becomes 6667. A value that does not fit an
// int goes through the checked cast instead of wrapping silently.
int RoundKey(double value) { return CheckedCast<int>(RoundHalfEven(value)); }

// Status 2 counts only under retirements and the statuses listed below only under walkovers; with
// both flags false nothing matches. It does not look at who lost: the caller must have established
// that first.
bool LostByStatus(int scoreStatus, bool walkovers, bool retirements) {
    if (retirements && scoreStatus == 2)
        return true;
    if (walkovers)
        switch (scoreStatus) {
        case 1:
        case 3:
        case 6:
        case 8:
        case 10:
        case 11:
        case 15:
            return true;
        default:
            break;
        }
    return false;
}

// What one line gets of one match, seen from its own side.
struct TSideView {
    // The two functions below fill this by position, so reordering the fields means reordering
    // both initialisers.
    int GamesFor, GamesAgainst, SetsFor, SetsAgainst, SetSaldo, GameSaldo;
};

// The figures as the match holds them, which is the view of side 1.
TSideView StandingsFiguresOf(const TMatch* m) {
    return {m->GamesFor(), m->GamesAgainst(), m->SetsFor(), m->SetsAgainst(), m->SetSaldo(), m->GameSaldo()};
}

// For side 2 the for and against figures change places and the saldos change sign: games 12-9 with
// saldo 3 become 9-12 with saldo -3.
TSideView StandingsSeenFrom(const TSideView& v, bool side1) {
    if (side1)
        return v;
    return {v.GamesAgainst, v.GamesFor, v.SetsAgainst, v.SetsFor, -v.SetSaldo, -v.GameSaldo};
}

// One run of the standings over a draw. The lines and their round matches are gathered once; every
// pass takes the lines in draw order, since the exchange sort of the ranking step is not stable.
class TStandings {
public:
    explicit TStandings(TDraw& draw) : FDraw(draw), FTournament(draw.Tournament()) {
        draw.GetRoundRobinEntryMatches(FLineList);
        FLines = FLineList.Items();
        // S() dereferences EntryStats() without a check, so every line must have its statistics
        // before the first pass runs.
        for (TMatch* line : FLines)
            line->AddRankingStats();
        FRoundMatches.resize(FLines.size());
        // A match is filed under each line that is one of its sources, so a meeting of two lines
        // appears in two lists. FRoundMatches[i] belongs to FLines[i], which is why FLines must
        // not be reordered afterwards.
        for (TMatch* m : draw.Matches()) {
            if (!m->IsMatch())
                continue;
            for (std::size_t i = 0; i < FLines.size(); ++i)
                if (m->Source1() == FLines[i] || m->Source2() == FLines[i])
                    FRoundMatches[i].push_back(m);
        }
        // The last ranking number this draw can give. Rankings start at Position(), so 4 lines
        // from position 5 have rankings 5 to 8, and FLast is 8.
        FLast = CheckedSub(CheckedAdd(draw.DrawSize(), draw.Position()), 1);
    }

    // Gather has to come first, as it resets the statistics and puts the lines level. Each pass
    // after it only separates lines that still share a ranking, so the order of the passes is the
    // order of the tie-breaks.
    void Run() {
        const int pointsType = FTournament ? FTournament->Settings.PointsType : 0;
        // A Swiss ladder has its own fixed sequence whatever the points type, and returns before
        // the manual ranking is applied.
        if (FDraw.DrawType() == dtSwissLadder) {
            Gather(false, false, false);
            RankMatchesWon();
            RankBuchholz();
            RankHeadToHead();
            RankSetDifference();
            RankGameDifference();
            return;
        }
        using P = TStandings;
        // Head to head acts only on exactly two tied lines, which is why many sequences repeat it.
        // Three lines on ranking 1 are left alone; if set percentage then makes them 1, 2, 2, the
        // next head to head can decide the pair on 2.
        const TPass mp = &P::RankMatchPoints, h2h = &P::RankHeadToHead, setPct = &P::RankSetPercentage,
                    gamePct = &P::RankGamePercentage, setDiff = &P::RankSetDifference,
                    gameDiff = &P::RankGameDifference, rubberDiff = &P::RankRubberPointsDifference,
                    relMp = &P::RankRelativeMatchPoints, relGameDiff = &P::RankRelativeGameDifference;
        // The points types with a fixed sequence: the gatherer's exclusion flags, then the passes.
        struct TSequence {
            std::vector<int> Types;
            bool Walkovers, Retirements, Withdrawn;
            std::vector<TPass> Passes;
        };
        // Built once and shared by all runs. That works because it holds only numbers, flags and
        // member function pointers, nothing tied to one TStandings object.
        static const std::vector<TSequence> sequences = {
            {{2}, true, true, false, {mp, relMp, gamePct, relGameDiff}},
            {{3}, true, true, false, {mp, h2h, setPct, h2h, gamePct, h2h}},
            {{10, 18}, true, false, false, {mp, h2h, setPct, h2h, gamePct, h2h}},
            {{13}, false, false, false, {mp, h2h, setPct, h2h, gamePct, h2h}},
            {{12, 16}, true, true, true, {mp, h2h, rubberDiff, setPct, gamePct}},
            {{15}, true, true, false, {mp, &P::RankFewerPlayed, h2h, setDiff, gameDiff}},
            {{17, 100}, true, true, false, {mp, h2h, setDiff, h2h, gameDiff, h2h}},
            {{101}, true, true, false, {mp, setDiff, gameDiff, relMp, &P::RankRelativeSetDifference, relGameDiff}},
            {{102}, true, true, true, {mp, h2h, rubberDiff, h2h, setDiff, h2h, gameDiff, h2h}},
            {{103}, true, true, true, {mp, rubberDiff, h2h, setPct, h2h, gamePct, h2h}},
            {{104}, true, true, true, {mp, rubberDiff, setDiff, gameDiff}},
            {{300}, false, false, false, {mp, &P::LoopOf300}},
            {{301}, false, false, false, {mp, relMp, &P::LoopOf301}},
            {{400}, false, false, false, {mp, h2h, &P::RankSetsFor, h2h, setDiff, h2h, gameDiff, h2h}},
            {{401}, false, false, true, {mp, h2h, rubberDiff, h2h, setDiff, h2h, gameDiff, h2h}},
            {{600}, true, true, false, {mp, &P::RankGamesFor, h2h}},
        };
        // Each points type occurs in one row at most, so the search needs no early exit. A type
        // without a row, such as the 0 used when there is no tournament, goes to DefaultPath.
        const TSequence* fixed = nullptr;
        for (const TSequence& sequence : sequences)
            if (std::find(sequence.Types.begin(), sequence.Types.end(), pointsType) != sequence.Types.end())
                fixed = &sequence;
        if (fixed) {
            Gather(fixed->Walkovers, fixed->Retirements, fixed->Withdrawn);
            for (TPass pass : fixed->Passes)
                (this->*pass)();
        } else {
            DefaultPath();
        }
        // Has to be last: every pass rewrites the ranking list, and would undo a manual order set
        // earlier.
        ApplyManualRanking();
    }

private:
    TEntryStats& S(std::size_t i) const { return *FLines[i]->EntryStats(); }
    // The figures of a round match, read from its calculation score once per run (after the gatherer
    // refreshed it) rather than again by every pass.
    TSideView Figures(const TMatch* m) const {
        // The binary search relies on Gather having sorted FFigures with the same std::less order;
        // change both together. A match that is not in the list is read directly from its node.
        const auto it = std::lower_bound(FFigures.begin(), FFigures.end(), m, [](const auto& entry, const TMatch* key) {
            return std::less<>()(entry.first, key);
        });
        return it != FFigures.end() && it->first == m ? it->second : StandingsFiguresOf(m);
    }
    TSideView ViewOf(const TMatch* m, bool side1) const { return StandingsSeenFrom(Figures(m), side1); }
    bool Excluded(const TMatch* m) const {
        return std::find(FExcluded.begin(), FExcluded.end(), m) != FExcluded.end();
    }
    // Gives -1 for a node that is not a line of this draw; RelativePass counts on that to skip
    // such opponents.
    int IndexOfLine(const TMatch* m) const {
        for (std::size_t i = 0; i < FLines.size(); ++i)
            if (FLines[i] == m)
                return static_cast<int>(i);
        return -1;
    }

    using TPass = int (TStandings::*)();

    // At most 50 rounds; a round ends at the first pass that changes a ranking.
    int LoopOf300() {
        // The || chain stops at the first pass that changes something, and continue starts again
        // from the top, so the earlier criteria are retried on the smaller ties. The loop ends
        // once a whole round changes nothing. The result 0 only satisfies the TPass signature; Run
        // does not use it.
        for (int round = 0; round < 50; ++round) {
            if (RankRelativeMatchPoints() > 0 || RankRelativeSetRatio() > 0 || RankRelativeGameRatio() > 0 ||
                RankTiedSetRatio() > 0)
                continue;
            if (RankTiedGameRatio() == 0)
                break;
        }
        return 0;
    }
    int LoopOf301() {
        // The same restart scheme as LoopOf300, but games are compared before sets, and relative
        // match points are not retried: the table runs them once before this loop.
        for (int round = 0; round < 50; ++round) {
            if (RankRelativeGameRatio() > 0 || RankRelativeSetRatio() > 0 || RankRelativeGameRatio() > 0)
                continue;
            if (RankRelativeSetRatio() == 0)
                break;
        }
        return 0;
    }

    // Used for points types without a fixed sequence: the active rules choose the passes. Without
    // a tournament no rule is active, so the lines are gathered and stay level, apart from those
    // that Gather puts last.
    void DefaultPath() {
        auto active = [this](int id) {
            if (!FTournament)
                return false;
            const TRule* rule = FTournament->Rules.ItemByID(id);
            return rule && rule->Active();
        };
        // Rule 10 switches on both the walkover and the retirement exclusion; rule 19 adds the
        // withdrawn status. Both must be known before Gather, which decides there which matches
        // count.
        const bool retired = active(10);
        Gather(retired, retired, active(19));
        if (active(21))
            RankAllMatchesWon();
        if (!FTournament)
            return;
        // The order of RuleList is the tie-break priority: moving a rule in the list changes the
        // standings even if the same rules stay active.
        for (TRule* rule : FTournament->RuleList) {
            if (!rule || !rule->Active())
                continue;
            switch (rule->RuleID()) {
            case 1: RankMatchPoints(); break;
            case 16: RankMatchesWon(); break;
            // Differs from rule 4: this takes the total built by Gather, with rubber penalties
            // deducted and without undecided matches or matches of excluded lines. RankGamesFor
            // sums the figures of all the line's matches and knows no penalties.
            case 18: PlainPass([this](std::size_t i) { return -S(i).FGamesFor; }); break;
            case 2: RankSetDifference(); break;
            case 17: RankSetsFor(); break;
            case 3: RankGameDifference(); break;
            case 4: RankGamesFor(); break;
            case 5: RankRelativeMatchPoints(); break;
            case 15: RankHeadToHead(); break;
            case 13: RankSetPercentage(); break;
            case 14: RankGamePercentage(); break;
            case 6: RankRelativeSetDifference(); break;
            case 7: RankRelativeGameDifference(); break;
            // Rules 8 and 9 use the ratio over all counted matches of the group, stored by Gather;
            // rules 23 and 24 work it out again from the matches among the tied lines.
            case 8: RatioPass([this](std::size_t i) { return S(i).FSetRatio; }); break;
            case 9: RatioPass([this](std::size_t i) { return S(i).FGameRatio; }); break;
            case 11: RankRubberPointsDifference(); break;
            case 12: RankRelativeRubberPoints(); break;
            case 22: RankRubberPercentage(); break;
            case 23: RankRelativeSetRatio(); break;
            case 24: RankRelativeGameRatio(); break;
            case 25: RelativePass(Fold::SetPercentage, false, false); break;
            case 26: RelativePass(Fold::GamePercentage, false, false); break;
            default: break;  // 10, 19 and 21 are options read before the loop
            }
        }
    }

    // --- Gathering

    void GetExcludedPositions(bool walkovers, bool retirements, bool withdrawn) {
        FExcluded.clear();
        // A line is excluded by its stage status or by a single match lost with a matching score
        // status. One such loss is enough to take all of the line's matches out of the statistics,
        // not just that one.
        for (std::size_t i = 0; i < FLines.size(); ++i) {
            TMatch* line = FLines[i];
            bool add = false;
            if (TEntry* entry = line->Entry()) {
                const TStageEntry* se = entry->StageEntries().FindStage(FDraw.Stage());
                // An entry without a stage entry counts as status 0 and is not excluded on this
                // ground.
                const int status = se ? se->Status() : 0;
                if (status == 7 || (withdrawn && status == 109))
                    add = true;
            }
            for (const TMatch* m : FRoundMatches[i]) {
                const bool side1 = m->Source1() == line;
                // Winner 3, a draw, is a loss for neither side, so a drawn match never excludes a
                // line whatever its score status.
                const bool lost = side1 ? m->Winner() == 2 : m->Winner() == 1;
                if (lost && LostByStatus(m->ScoreStatus(), walkovers, retirements))
                    add = true;
            }
            if (add)
                FExcluded.push_back(line);
        }
    }

    void Gather(bool walkovers, bool retirements, bool withdrawn) {
        // Comes before the statistics, because both the starting ranking and the choice of matches
        // below depend on the excluded list.
        GetExcludedPositions(walkovers, retirements, withdrawn);
        // The team sums below read the rubbers' calculation scores: bring them up to date as well.
        for (TMatch* m : FDraw.Matches()) {
            m->InitCalcSore();
            for (TSubMatch* rubber : m->SubMatches())
                rubber->InitCalcScore();
        }
        // Sorted by the match for the look-up; a match is listed under both its lines.
        FFigures.clear();
        // The matches go in with blank figures first; the figures are read only after sorting and
        // removing duplicates, so a match listed under two lines is read once.
        for (const std::vector<TMatch*>& matches : FRoundMatches)
            for (const TMatch* m : matches)
                FFigures.emplace_back(m, TSideView{});
        const auto byMatch = [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); };
        const auto sameMatch = [](const auto& a, const auto& b) { return a.first == b.first; };
        std::sort(FFigures.begin(), FFigures.end(), byMatch);
        FFigures.erase(std::unique(FFigures.begin(), FFigures.end(), sameMatch), FFigures.end());
        for (auto& entry : FFigures)
            entry.second = StandingsFiguresOf(entry.first);
        const TTournamentSettings* settings = FTournament ? &FTournament->Settings : nullptr;
        for (std::size_t i = 0; i < FLines.size(); ++i) {
            TMatch* line = FLines[i];
            TEntryStats& s = S(i);
            // These three values survive the reset of the statistics. The manual ranking is input,
            // read later by ApplyManualRanking, and cannot be worked out again from the matches.
            const int manual = s.FManualRanking, tempFor = s.TempFor, tempAgainst = s.TempAgainst;
            s = TEntryStats();
            s.FManualRanking = manual;
            // Lines that count all start level on the first ranking; empty and excluded lines
            // start on the last. As passes separate only equal rankings, no tie-break can lift an
            // excluded line above the others.
            s.FCalcRanking = (!line->Entry() || Excluded(line)) ? FLast : FDraw.Position();
            s.TempFor = tempFor;
            s.TempAgainst = tempAgainst;
            for (const TMatch* m : FRoundMatches[i]) {
                // A match with an excluded line on either side counts for neither, so the opponent
                // also loses the points and sets won in it.
                if (Excluded(m->Source1()) || Excluded(m->Source2()))
                    continue;
                const bool side1 = m->Source1() == line;
                const int penalty = side1 ? m->Team1PenaltyPoints() : m->Team2PenaltyPoints();
                const int penaltyRubbers = side1 ? m->Team1PenaltyPointsRubbers() : m->Team2PenaltyPointsRubbers();
                // Penalties are deducted before the check for a winner, so they count even while
                // the match is undecided. With a penalty of 2 and no result yet, the line stands
                // at -2 match points. Rubber penalties lower FGamesFor, and through it the game
                // ratio and percentage worked out below.
                s.FPenaltyPoints = CheckedSub(s.FPenaltyPoints, penalty);
                s.FPenaltyPointsRubbers = CheckedSub(s.FPenaltyPointsRubbers, penaltyRubbers);
                s.FMatchPoints = CheckedSub(s.FMatchPoints, penalty);
                s.FGamesFor = CheckedSub(s.FGamesFor, penaltyRubbers);
                const int winner = m->Winner();
                if (winner == 0)
                    continue;
                const TSideView v = ViewOf(m, side1);
                s.FMatchPoints = CheckedAdd(s.FMatchPoints, m->StandingPoints(side1 ? 0 : 1));
                s.FNumPlayed = CheckedAdd(s.FNumPlayed, 1);
                s.FSetSaldo = CheckedAdd(s.FSetSaldo, v.SetSaldo);
                s.FSetsFor = CheckedAdd(s.FSetsFor, v.SetsFor);
                s.FSetsAgainst = CheckedAdd(s.FSetsAgainst, v.SetsAgainst);
                s.FGameSaldo = CheckedAdd(s.FGameSaldo, v.GameSaldo);
                s.FGamesFor = CheckedAdd(s.FGamesFor, v.GamesFor);
                s.FGamesAgainst = CheckedAdd(s.FGamesAgainst, v.GamesAgainst);
                // Team matches add their rubbers' sets and games (0 without rubbers).
                s.FTeamSetsFor = CheckedAdd(s.FTeamSetsFor, side1 ? m->TeamSetsFor() : m->TeamSetsAgainst());
                s.FTeamSetsAgainst = CheckedAdd(s.FTeamSetsAgainst, side1 ? m->TeamSetsAgainst() : m->TeamSetsFor());
                s.FTeamGamesFor = CheckedAdd(s.FTeamGamesFor, side1 ? m->TeamGamesFor() : m->TeamGamesAgainst());
                s.FTeamGamesAgainst =
                    CheckedAdd(s.FTeamGamesAgainst, side1 ? m->TeamGamesAgainst() : m->TeamGamesFor());
                if (m->ShootOutWinner() == (side1 ? 1 : 2) && settings)
                    s.FMatchPoints = CheckedAdd(s.FMatchPoints, settings->ShootoutBonus);
                // Points type 2 shows the summed set points of each side in place of sets.
                int a = 0, b = 0, pointsFor = 0, pointsAgainst = 0;
                // The sums come out as seen from side 1 and are swapped for a line on side 2. The
                // values a and b are needed only for the call.
                WinnerByPoints(const_cast<TMatch*>(m)->CalcScores(), a, b, pointsFor, pointsAgainst);
                if (!side1)
                    std::swap(pointsFor, pointsAgainst);
                s.FPartijPuntenVoor = CheckedAdd(s.FPartijPuntenVoor, pointsFor);
                s.FPartijPuntenTegen = CheckedAdd(s.FPartijPuntenTegen, pointsAgainst);
                const int own = side1 ? 1 : 2;
                // Winner 3 is a draw. Otherwise 3 - own is the other side: 2 for a line on side 1
                // and 1 for a line on side 2. The bonus of each outcome is added on top of the
                // standing points.
                if (winner == 3) {
                    s.FMatchesDraw = CheckedAdd(s.FMatchesDraw, 1);
                    if (settings)
                        s.FMatchPoints = CheckedAdd(s.FMatchPoints, settings->BonusPointsDraw);
                } else if (winner == own) {
                    s.FMatchesWon = CheckedAdd(s.FMatchesWon, 1);
                    if (settings)
                        s.FMatchPoints = CheckedAdd(s.FMatchPoints, settings->BonusPointsWon);
                } else if (winner == 3 - own) {
                    s.FMatchesLost = CheckedAdd(s.FMatchesLost, 1);
                    if (settings)
                        s.FMatchPoints = CheckedAdd(s.FMatchPoints, settings->BonusPointsLost);
                }
            }
            // A bye counts as a match won but not as one played. It has to be added before the
            // Buchholz loop below, so that the opponents of this line get credit for it too.
            if (FDraw.DrawType() == dtSwissLadder) {
                TMatchList byes;
                line->GetSwissByeMatches(byes);
                s.FMatchesWon = CheckedAdd(s.FMatchesWon, byes.Count());
            }
            // The percentages are stored as fractions, and 0 when there is nothing to divide by;
            // the passes scale them. Sets 4-2 give 0.6667, which RankSetPercentage turns into the
            // key -6667.
            s.FGameRatio = s.FGamesAgainst == 0 ? kNoneAgainst : double(s.FGamesFor) / s.FGamesAgainst;
            s.FSetRatio = s.FSetsAgainst == 0 ? kNoneAgainst : double(s.FSetsFor) / s.FSetsAgainst;
            const int sets = CheckedAdd(s.FSetsFor, s.FSetsAgainst);
            const int games = CheckedAdd(s.FGamesFor, s.FGamesAgainst);
            s.FSetPercentage = sets == 0 ? 0.0 : double(s.FSetsFor) / sets;
            s.FGamePercentage = games == 0 ? 0.0 : double(s.FGamesFor) / games;
            s.FMatchPercentage = s.FNumPlayed == 0 ? 0.0 : double(s.FMatchesWon) / s.FNumPlayed;
        }
        // Buchholz counts every decided match, excluded lines or not.
        for (std::size_t i = 0; i < FLines.size(); ++i)
            for (const TMatch* m : FRoundMatches[i]) {
                if (m->Winner() == 0)
                    continue;
                const TMatch* other = m->Source1() == FLines[i] ? m->Source2() : m->Source1();
                if (other && other->EntryStats())
                    S(i).FBHZ = CheckedAdd(S(i).FBHZ, other->EntryStats()->FMatchesWon);
            }
        // All sort values are equal at this point, so no ranking changes; the call only gives the
        // ranking list a first order, which stands if no pass follows.
        RankTiedEntries();
    }

    // --- The ranking step every pass ends with

    int RankTiedEntries() {
        // Sorts a copy by ranking and then by sort value, lowest first, and hands out new rankings
        // within each group of equal rankings. Returns how many lines changed, which the loops of
        // types 300 and 301 use to see whether they are done. A ranking number can only grow here,
        // never shrink.
        std::vector<TMatch*> sorted = FLines;
        auto calc = [](const TMatch* m) { return m->EntryStats()->FCalcRanking; };
        auto key = [](const TMatch* m) { return m->EntryStats()->FSortValue; };
        for (std::size_t i = 0; i < sorted.size(); ++i)
            for (std::size_t j = i + 1; j < sorted.size(); ++j)
                if (calc(sorted[j]) < calc(sorted[i]) ||
                    (calc(sorted[j]) == calc(sorted[i]) && key(sorted[j]) < key(sorted[i])))
                    std::swap(sorted[i], sorted[j]);
        int changed = 0;
        if (!sorted.empty()) {
            int group = calc(sorted[0]);
            int given = group;
            int since = 0;
            // Lines with equal keys share a ranking and the next one skips the places they took.
            // Four lines on ranking 1 with keys -6, -4, -4, 0 get 1, 2, 2, 4: since counts the
            // lines passed since given last moved, and is 2 at the fourth line.
            for (std::size_t i = 1; i < sorted.size(); ++i) {
                TEntryStats& s = *sorted[i]->EntryStats();
                since = CheckedAdd(since, 1);
                // The next group starts at its own ranking, whatever was handed out in the group
                // before, so a pass never moves a line across groups.
                if (s.FCalcRanking != group) {
                    group = given = s.FCalcRanking;
                    since = 0;
                    continue;
                }
                int ranking = given;
                if (s.FSortValue != key(sorted[i - 1])) {
                    given = CheckedAdd(given, since);
                    // Keeps several excluded lines together on the last ranking: with FLast 4 and
                    // two lines on it, differing keys would otherwise put the second on 5.
                    if (given > FLast)
                        given = FLast;
                    ranking = given;
                    since = 0;
                }
                if (ranking != s.FCalcRanking) {
                    s.FCalcRanking = ranking;
                    ++changed;
                }
            }
        }
        // Every pass replaces the whole list, so after a run it shows the order left by the last
        // one.
        FDraw.RankingList().Items() = sorted;
        return changed;
    }

    // --- Plain passes

    template <class Key> int PlainPass(Key key) {
        // The lowest key ranks first, so callers negate figures where more is better. Every line
        // gets a key, but it matters only against lines on the same ranking.
        for (std::size_t i = 0; i < FLines.size(); ++i)
            S(i).FSortValue = key(i);
        return RankTiedEntries();
    }

    // Ratios are compared to three decimals: 1.5 becomes -1500, and 1.5004 gives the same key, so
    // those two lines stay tied.
    template <class Ratio> int RatioPass(Ratio ratio) {
        return PlainPass([&](std::size_t i) {
            const double r = ratio(i);
            return r < kNoneAgainst ? -RoundKey(1000.0 * r) : -1;
        });
    }

    // Equal match points are split at once by matches played, fewer first: 6 points from 2 matches
    // rank above 6 points from 3. Every sequence with this pass therefore includes that second
    // criterion.
    int RankMatchPoints() {
        const int changed = PlainPass([this](std::size_t i) { return -S(i).FMatchPoints; });
        return changed + RankFewerPlayed();
    }
    int RankFewerPlayed() { return PlainPass([this](std::size_t i) { return S(i).FNumPlayed; }); }
    int RankBuchholz() { return PlainPass([this](std::size_t i) { return -S(i).FBHZ; }); }
    int RankMatchesWon() { return PlainPass([this](std::size_t i) { return -S(i).FMatchesWon; }); }
    int RankRubberPercentage() {
        return PlainPass([this](std::size_t i) {
            const int sum = CheckedAdd(S(i).FGamesFor, S(i).FGamesAgainst);
            return sum == 0 ? 0 : -RoundKey(10000.0 * S(i).FGamesFor / sum);
        });
    }
    // Against minus for, so a better difference gives a lower key: 12-9 gives -3. It reads the
    // totals of Gather, rubber penalties included, while RankGameDifference adds up the saldos of
    // the matches.
    int RankRubberPointsDifference() {
        return PlainPass([this](std::size_t i) { return CheckedSub(S(i).FGamesAgainst, S(i).FGamesFor); });
    }
    int RankGamePercentage() {
        return PlainPass([this](std::size_t i) { return -RoundKey(10000.0 * S(i).FGamePercentage); });
    }
    int RankSetPercentage() {
        return PlainPass([this](std::size_t i) { return -RoundKey(10000.0 * S(i).FSetPercentage); });
    }
    // Over the line's round matches, decided or not, between lines outside the excluded list.
    template <class Value> int DifferencePass(Value value) {
        return PlainPass([&](std::size_t i) {
            int key = 0;
            for (const TMatch* m : FRoundMatches[i]) {
                if (Excluded(m->Source1()) || Excluded(m->Source2()))
                    continue;
                // The saldo is seen from side 1. A saldo of 3 lowers the key of the line on side 1
                // by 3 and raises that of its opponent by 3.
                key = m->Source1() == FLines[i] ? CheckedSub(key, value(m)) : CheckedAdd(key, value(m));
            }
            return key;
        });
    }
    int RankGameDifference() { return DifferencePass([this](const TMatch* m) { return Figures(m).GameSaldo; }); }
    int RankSetDifference() { return DifferencePass([this](const TMatch* m) { return Figures(m).SetSaldo; }); }
    // Over all the line's round matches, excluded or not.
    template <class Own> int ForPass(Own own) {
        return PlainPass([&](std::size_t i) {
            int key = 0;
            for (const TMatch* m : FRoundMatches[i])
                key = CheckedSub(key, own(ViewOf(m, m->Source1() == FLines[i])));
            return key;
        });
    }
    int RankGamesFor() { return ForPass([](const TSideView& v) { return v.GamesFor; }); }
    int RankSetsFor() { return ForPass([](const TSideView& v) { return v.SetsFor; }); }

    int RankAllMatchesWon() {
        // Separates only lines that have played their full programme: those that won everything go
        // first, those that won nothing go last, and the rest stay level between them.
        int counted = 0;
        for (TMatch* line : FLines)
            if (!Excluded(line))
                ++counted;
        int legs = 1;
        switch (FDraw.DrawType()) {
        case dtRoundRobinHomeAndAway: legs = 2; break;
        case dtRoundRobin3Times: legs = 3; break;
        case dtRoundRobin4Times: legs = 4; break;
        case dtRoundRobin5Times: legs = 5; break;
        case dtRoundRobin6Times: legs = 6; break;
        default: break;
        }
        // The number of matches in a full programme, without excluded lines: 4 counted lines
        // playing home and away give 3 * 2 = 6.
        const int n = CheckedMul(counted - 1, legs);
        return PlainPass([&](std::size_t i) {
            int key = 0;
            if (S(i).FNumPlayed >= n) {
                if (S(i).FMatchesWon >= n)
                    key = -1;
                if (S(i).FMatchesWon == 0)
                    key = 1;
            }
            return key;
        });
    }

    // --- Relative passes: only the matches among the lines still tied on one ranking

    enum class Fold {
        MatchPoints,
        RubberPoints,
        GameDifference,
        SetDifference,
        SetRatio,
        GameRatio,
        SetPercentage,
        GamePercentage
    };

    int RelativePass(Fold fold, bool pairsOnly, bool allRoundMatches) {
        int changed = 0;
        // Runs from the last ranking up to the first. Splitting a group moves lines only to higher
        // numbers, which have been handled already, so a smaller tie that arises here waits for
        // the next pass. That is why sequences repeat passes or loop over them.
        for (int k = FDraw.DrawSize(); k >= 1; --k) {
            const int r = CheckedSub(CheckedAdd(FDraw.Position(), k), 1);
            std::vector<bool> inGroup(FLines.size(), false);
            int groupSize = 0;
            for (std::size_t i = 0; i < FLines.size(); ++i) {
                TEntryStats& s = S(i);
                // Cleared for all lines, not just the group: RankTiedEntries looks at every line,
                // and keys left from another ranking would split groups that are not being
                // considered now.
                s.FSortValue = 0;
                s.TempFor = s.TempAgainst = 0;
                if (s.FCalcRanking == r) {
                    inGroup[i] = true;
                    ++groupSize;
                }
            }
            // Head to head leaves a tie of three or more untouched, even if one of the lines beat
            // all the others.
            if (pairsOnly && groupSize != 2)
                continue;
            for (std::size_t i = 0; i < FLines.size(); ++i) {
                if (!inGroup[i])
                    continue;
                TEntryStats& s = S(i);
                for (const TMatch* m : FRoundMatches[i]) {
                    const bool side1 = m->Source1() == FLines[i];
                    const int other = IndexOfLine(side1 ? m->Source2() : m->Source1());
                    // Normally only matches between two lines of the tied group count. With
                    // allRoundMatches the tied lines are compared on all their matches, including
                    // those against lines outside the group and excluded ones.
                    if (!allRoundMatches && (other < 0 || !inGroup[static_cast<std::size_t>(other)]))
                        continue;
                    FoldMatch(s, m, side1, fold);
                }
            }
            // Done for each ranking separately, because the next turn of the loop clears the keys
            // again.
            changed += RankTiedEntries();
        }
        return changed;
    }

    // Adds one match to the key of a line. Points and differences are subtracted directly, so more
    // is better; ratios and percentages first collect both totals in TempFor and TempAgainst.
    void FoldMatch(TEntryStats& s, const TMatch* m, bool side1, Fold fold) const {
        const TSideView v = ViewOf(m, side1);
        switch (fold) {
        case Fold::MatchPoints:
            s.FSortValue = CheckedSub(s.FSortValue, m->StandingPoints(side1 ? 0 : 1));
            return;
        case Fold::RubberPoints:
            s.FSortValue = CheckedSub(s.FSortValue, CheckedSub(v.GamesFor, v.GamesAgainst));
            return;
        case Fold::GameDifference:
            s.FSortValue = CheckedSub(s.FSortValue, v.GameSaldo);
            return;
        case Fold::SetDifference:
            s.FSortValue = CheckedSub(s.FSortValue, v.SetSaldo);
            return;
        case Fold::SetRatio:
        case Fold::SetPercentage:
            s.TempFor = CheckedAdd(s.TempFor, v.SetsFor);
            s.TempAgainst = CheckedAdd(s.TempAgainst, v.SetsAgainst);
            break;
        case Fold::GameRatio:
        case Fold::GamePercentage:
            s.TempFor = CheckedAdd(s.TempFor, v.GamesFor);
            s.TempAgainst = CheckedAdd(s.TempAgainst, v.GamesAgainst);
            break;
        }
        // The key is worked out again from the running totals after each match, so the value after
        // the last match is the one that ranks. Totals of 4-3 give -1333 as a ratio and -5714 as a
        // percentage.
        if (fold == Fold::SetRatio || fold == Fold::GameRatio) {
            s.FSortValue = s.TempAgainst == 0 ? 999999 : -RoundKey(1000.0 * s.TempFor / s.TempAgainst);
        } else {
            const int sum = CheckedAdd(s.TempFor, s.TempAgainst);
            s.FSortValue = sum == 0 ? 0 : -RoundKey(10000.0 * s.TempFor / sum);
        }
    }

    int RankRelativeMatchPoints() { return RelativePass(Fold::MatchPoints, false, false); }
    // Counts every meeting of the two tied lines, so in a draw with several legs the points of all
    // their matches decide together.
    int RankHeadToHead() { return RelativePass(Fold::MatchPoints, true, false); }
    int RankRelativeRubberPoints() { return RelativePass(Fold::RubberPoints, false, false); }
    int RankRelativeGameDifference() { return RelativePass(Fold::GameDifference, false, false); }
    int RankRelativeSetDifference() { return RelativePass(Fold::SetDifference, false, false); }
    int RankRelativeSetRatio() { return RelativePass(Fold::SetRatio, false, false); }
    int RankRelativeGameRatio() { return RelativePass(Fold::GameRatio, false, false); }
    // Unlike the relative ratios above, these two take all round matches of the tied lines, not
    // just the matches among them.
    int RankTiedSetRatio() { return RelativePass(Fold::SetRatio, false, true); }
    int RankTiedGameRatio() { return RelativePass(Fold::GameRatio, false, true); }

    // --- Manual ranking

    void ApplyManualRanking() {
        // A draw that is calculated keeps the list of the last pass; only otherwise does the
        // manual ranking decide the order.
        if (FDraw.IsCalculated())
            return;
        std::vector<TMatch*> order = FLines;
        for (std::size_t i = 0; i < order.size(); ++i)
            for (std::size_t j = i + 1; j < order.size(); ++j) {
                const bool swap = (!order[i]->Entry() && order[j]->Entry()) ||
                                  order[i]->EntryStats()->FManualRanking > order[j]->EntryStats()->FManualRanking;
                if (swap)
                    std::swap(order[i], order[j]);
            }
        // Only the list is replaced. FCalcRanking keeps what the passes worked out, so the two can
        // differ in a manually ranked draw.
        FDraw.RankingList().Items() = order;
    }

    TDraw& FDraw;
    // May be null: the points type is then 0, no rule is active, and bonus points are left out.
    TTournament* FTournament;
    TMatchList FLineList;
    std::vector<TMatch*> FLines;
    std::vector<std::vector<TMatch*>> FRoundMatches;
    std::vector<std::pair<const TMatch*, TSideView>> FFigures;
    // Holds line nodes rather than matches or entries; filled anew by each Gather, before anything
    // reads it.
    std::vector<TMatch*> FExcluded;
    int FLast = 0;
};

}  // namespace

void TDraw::GetRoundRobinEntryMatches(TMatchList& lines) const {
    // The lines are the nodes without a first source whose planning number is a multiple of 1000:
    // 1000 and 2000 qualify, 2001 does not. They keep the order of FMatches, which is the order
    // every pass starts from.
    lines.Clear();
    for (TMatch* m : FMatches)
        if (!m->Source1() && m->Planning() % 1000 == 0)
            lines.Add(m);
}

// Entry point for the standings. After a result, the forwarding scope calls it once at the end for
// a round robin, however many nodes changed. Draws of other kinds have no ranking to work out, so
// only the calculation scores of their matches and rubbers are refreshed.
void TDraw::CalculateRanking() {
    if (!IsRoundRobin()) {
        for (TMatch* m : FMatches) {
            m->InitCalcSore();
            for (TSubMatch* rubber : m->SubMatches())
                rubber->InitCalcScore();
        }
        return;
    }
    // A new object for each call: figures, excluded lines and round matches last for one run, and
    // what remains is the statistics on the lines and the ranking list of the draw.
    TStandings(*this).Run();
}

void TDraws::CalculateRanking() {
    for (TDraw* draw : *this)
        draw->CalculateRanking();
}

}  // namespace orvane
