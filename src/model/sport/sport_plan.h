// What choosing a sport sets up, as plain data: the word for the scoring unit, the default sets and set
// score, the ordered standings rules and statistics columns for a tournament type, and the captions the
// sport gives catalogue entries. Applying the plan to a tournament is the sport set-up's job.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace orvane {

struct TSportPlan {
    bool Known = false;                    // false: the sport is not set up ("Sport not initialized")
    std::optional<QString> PointsName;     // none: the tournament keeps its word
    int32_t NumSets = 0;
    int32_t DefaultScore = 0;
    bool Show0_0 = false;                  // true: the tournament shows 0-0 scores
    QList<int32_t> RuleIDs;                // the standings rules, in the order they are applied
    QList<int32_t> StatIDs;                // the columns of a normal standings table
    QList<std::pair<int32_t, QString>> RuleCaptions;
    QList<std::pair<int32_t, QString>> StatCaptions;
};

// The columns of a Swiss-ladder standings table, whatever the sport.
QList<int32_t> SwissStatIDs();

// The plan for sport (sport code) under tournamentType (0 racket, 1 racket league, 2 team sport) and the
// tournament's organisation code.
TSportPlan SportPlan(int sport, int tournamentType, int32_t organization);

}  // namespace orvane
