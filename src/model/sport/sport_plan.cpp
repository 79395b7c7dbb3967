/*
 * Builds the set-up of a sport as plain data from the sport, the tournament type and the
 * organisation code, without touching a tournament. A switch on the sport fills the scoring
 * defaults and picks the id lists: racket sports and judo offer one pair of lists for racket and
 * one for racket league, while the team sports take one pair whatever the type. Captions travel
 * beside the lists and may name ids that no list holds. Rules and columns are later added in the
 * order written here, so moving an id changes the standings table.
 */
#include "model/sport/sport_plan.h"

#include "model/core/enumerations.h"

namespace orvane {

namespace {

using TCaptions = QList<std::pair<int32_t, QString>>;

// Sports that count points within games: rules and the composed columns speak of games and points.
// ExtraRules are the sport's further rule captions.
void PointSetCaptions(TSportPlan& plan, int tournamentType, const TCaptions& extraRules) {
    // The rule captions are set for every tournament type, even one that gets no rule list; the
    // column captions further down depend on the type.
    plan.RuleCaptions = {{2, "Game Difference"},
                         {3, "Point Difference"},
                         {6, "Relative Game Difference"},
                         {7, "Relative Point Difference"}};
    plan.RuleCaptions << extraRules;
    // The two types use different composed columns, 51 and 52 against 54 and 55. The catalogue
    // calls each pair "Sets" and "Games", so the words move down one level here: sets become games
    // and games become points.
    if (tournamentType == ttRacquet)
        plan.StatCaptions = {{51, "Games"}, {52, "Points"}};
    else if (tournamentType == ttRacquetLeague)
        plan.StatCaptions = {{54, "Games"}, {55, "Points"}};
}

// Built on first use rather than at start-up, so that a caller during start-up finds it filled.
const TCaptions& GamesAndPointsFor() {
    static const TCaptions captions = {{17, "Games For"}, {4, "Points For"}};
    return captions;
}

void SetValues(TSportPlan& plan, const char* pointsName, int32_t numSets, int32_t defaultScore) {
    // A null name must leave the optional empty. Converting it would store an empty word, which
    // would then replace the tournament's own.
    if (pointsName)
        plan.PointsName = QString::fromLatin1(pointsName);
    plan.NumSets = numSets;
    plan.DefaultScore = defaultScore;
}

// Racket sports and judo: the lists depend on the tournament type; a team-sport tournament gets none.
void ChooseLists(TSportPlan& plan, int tournamentType, QList<int32_t> rules0, QList<int32_t> stats0,
                 QList<int32_t> rules1, QList<int32_t> stats1) {
    // Any other type falls through both tests, so the lists keep what they held, which is nothing
    // in a fresh plan.
    if (tournamentType == ttRacquet) {
        plan.RuleIDs = std::move(rules0);
        plan.StatIDs = std::move(stats0);
    } else if (tournamentType == ttRacquetLeague) {
        plan.RuleIDs = std::move(rules1);
        plan.StatIDs = std::move(stats1);
    }
}

void TennisPlan(TSportPlan& plan, int tournamentType, int32_t organization) {
    SetValues(plan, "Games", 3, 6);
    // The order is built up before it is handed over: for orgROQ the columns run 3, 4, 5, 6, 2,
    // 53, 54, 21, 55, 22, with each percentage right after its composed column.
    QList<int32_t> leagueStats = {3, 4, 5, 6, 2, 53};
    if (organization == orgROQ || organization == 28)
        leagueStats << 54 << 21 << 55 << 22;
    else
        leagueStats << 54 << 55;
    // This assigns the whole column list, so it has to run before the organisation overrides
    // below, which replace it.
    ChooseLists(plan, tournamentType, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14, 25, 26}, {3, 2, 51, 52},
                {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19, 21, 13, 14, 22, 15}, leagueStats);
    // The overrides below are for the racket type. Racket league already has its organisation
    // columns through leagueStats.
    if (tournamentType != ttRacquet)
        return;
    switch (organization) {
    case orgROQ: case 26: case 84: case orgVORDA: case 126: case 131:
        plan.StatIDs = {4, 3, 21, 22};
        plan.StatCaptions << std::pair<int32_t, QString>(4, "Wins");
        break;
    default: break;
    }
    // This has to follow the switch, which also matches orgVORDA and would otherwise leave it with
    // the columns 4, 3, 21, 22.
    if (organization == orgVORDA)
        plan.StatIDs = {3, 2, 51, 52, 21, 22};
}

}  // namespace

QList<int32_t> SwissStatIDs() { return {3, 4, 23, 51, 52}; }

TSportPlan SportPlan(int sport, int tournamentType, int32_t organization) {
    TSportPlan plan;
    // Known starts true and the default case alone clears it, so a new sport needs a case of its
    // own but no extra flag.
    plan.Known = true;
    switch (sport) {
    case spTennis:
    case spPadel:
        TennisPlan(plan, tournamentType, organization);
        break;
    case spSquash:
        SetValues(plan, "Points", 5, 11);
        ChooseLists(plan, tournamentType, {1, 2, 3, 4, 17, 5, 6, 7, 16, 18, 15, 10, 19}, {2, 3, 51, 52},
                    {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10}, {2, 3, 4, 5, 6, 53, 54, 55});
        // Both squash lists hold rules 17 and 4, so their captions are passed for either type.
        PointSetCaptions(plan, tournamentType, GamesAndPointsFor());
        break;
    case spBadminton:
    case spPickleball:
        SetValues(plan, "Points", 3, 21);
        ChooseLists(plan, tournamentType, {1, 2, 3, 5, 6, 7, 15, 10}, {2, 3, 51, 52},
                    {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19, 15}, {3, 4, 5, 6, 2, 53, 54, 55});
        // The racket list here has neither rule 17 nor rule 4, so their captions are passed for
        // racket league alone.
        PointSetCaptions(plan, tournamentType, tournamentType == ttRacquetLeague ? GamesAndPointsFor() : TCaptions());
        break;
    case spTableTennis:
        SetValues(plan, "Points", 7, 11);
        ChooseLists(plan, tournamentType, {1, 2, 3, 4, 5, 6, 7, 15}, {2, 3, 51, 52},
                    {1, 11, 2, 3, 4, 5, 12, 6, 7, 16, 18, 19}, {2, 3, 53, 54, 55});
        // Neither table tennis list holds rule 17, so rule 4 is the one extra caption.
        PointSetCaptions(plan, tournamentType, {{4, "Points For"}});
        break;
    case spSpeedminton:
        SetValues(plan, "Points", 5, 16);
        ChooseLists(plan, tournamentType, {1, 2, 3, 5, 6, 7, 15, 10}, {2, 3, 51, 52},
                    {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19}, {2, 3, 53, 54, 55});
        PointSetCaptions(plan, tournamentType, tournamentType == ttRacquetLeague ? GamesAndPointsFor() : TCaptions());
        break;
    case spDarts:
        SetValues(plan, "Legs", 5, 6);
        ChooseLists(plan, tournamentType, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14}, {2, 3, 51, 52},
                    {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19}, {2, 3, 4, 5, 6, 53});
        // Darts renames a single composed column: 52 for racket, and 53 for racket league, whose
        // list has no 54 or 55.
        if (tournamentType == ttRacquet)
            plan.StatCaptions = {{52, "Legs"}};
        else if (tournamentType == ttRacquetLeague)
            plan.StatCaptions = {{53, "Legs"}};
        break;
    case spJudo:  // judo keeps the tournament's word for the scoring unit
        SetValues(plan, nullptr, 1, 10);
        ChooseLists(plan, tournamentType, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14}, {2, 3, 9},
                    {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19}, {2, 3, 4, 5, 6, 53});
        break;
    case spVolleyball:  // volleyball, whatever the tournament type
        SetValues(plan, "Points", 5, 0);
        // The lists are assigned directly because ChooseLists would leave them empty for a
        // team-sport tournament.
        plan.RuleIDs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 23, 24, 16};
        plan.StatIDs = {2, 3, 4, 6, 51, 13, 52, 14};
        plan.RuleCaptions = {{3, "Point Difference"}, {4, "Points For"}, {7, "Relative Point Difference"},
                             {9, "Point Ratio"}, {24, "Relative Point Ratio"}};
        // Statistics 9 and 10 are not columns of this list, but the catalogue names them as the
        // two halves of composed column 52.
        plan.StatCaptions = {{9, "P+"}, {10, "P-"}, {14, "PRatio"}, {52, "Points"}};
        break;
    case spSoccer:
    case spHockey:
    case spHandball:
    case spKorfball:
        SetValues(plan, "Goals", 1, 0);
        plan.Show0_0 = true;
        plan.RuleIDs = {1, 3, 4, 5, 7, 9, 16};
        plan.StatIDs = {2, 3, 4, 5, 6, 52};
        plan.RuleCaptions = {{3, "Goal Difference"}, {4, "Goals For"}, {7, "Relative Goal Difference"},
                             {9, "Goal Ratio"}};
        plan.StatCaptions = {{52, "Goals"}};
        break;
    case spBasketball:
        SetValues(plan, "Points", 1, 0);
        plan.Show0_0 = true;
        // The same order as for the goal sports except at the end, where rule 24 stands in place
        // of 16 and so needs a caption below.
        plan.RuleIDs = {1, 3, 4, 5, 7, 9, 24};
        plan.StatIDs = {2, 3, 4, 5, 6, 52};
        plan.RuleCaptions = {{3, "Point Difference"}, {4, "Points For"}, {7, "Relative Point Difference"},
                             {9, "Point Ratio"}, {24, "Relative Point Ratio"}};
        plan.StatCaptions = {{9, "P+"}, {10, "P-"}, {52, "Points"}};
        break;
    default:  // 12, 14 and every code above 16
        // The numbers stay 0 and the lists empty, so a caller has to test Known before it copies
        // them.
        plan.Known = false;
        break;
    }
    return plan;
}

}  // namespace orvane
