// The tournament file's settings that the planning windows read and write (rest time, limits, round
// and daily options): the keys of the file's settings rows with their defaults, here and nowhere else.
#pragma once

#include "base/file_settings.h"

#include <QString>

#include <utility>
#include <vector>

namespace orvane {

// The keys and their defaults.
namespace plan_setting {
inline const QString RestTime = QStringLiteral("RoundPlanningRestTime");
constexpr int RestTimeDefault = 60;
inline const QString MaxMatchesPerDay = QStringLiteral("MaxMatchesPerDay");
constexpr int MaxMatchesPerDayDefault = 0;  // no daily limit
inline const QString MaxMatchesPerEvent = QStringLiteral("MaxMatchesPerEvent");
constexpr int MaxMatchesPerEventDefault = 2;
inline const QString EventMaxMatchesPeriod = QStringLiteral("EventMaxMatchesPeriod");
constexpr int EventMaxMatchesPeriodDefault = 0;
inline const QString MaxMatchesPerTimeSlot = QStringLiteral("MaxMatchesPerTimeSlot");
constexpr int MaxMatchesPerTimeSlotDefault = 0;
inline const QString SkipByes = QStringLiteral("RoundPlanningSkipByes");
inline const QString ForwardByes = QStringLiteral("RoundPlanningForwardByes");
inline const QString AssignCourts = QStringLiteral("RoundPlanningAssignCourts");
inline const QString MultiRoundCourts = QStringLiteral("MultiRoundCourts");
constexpr int MultiRoundCourtsDefault = 1;
inline const QString MultiRoundMatchOrder = QStringLiteral("MultiRoundMatchOrder");
constexpr int MultiRoundMatchOrderDefault = 1;
inline const QString MultiRoundScheduleType = QStringLiteral("MultiRoundScheduleType");
inline const QString CheckRestTimeDay = QStringLiteral("CheckRestTimeDay");
}  // namespace plan_setting

// The ranges of the limit boxes: rest 0-2880 minutes; the daily limit 0-100 where 0 means no limit.
constexpr int RestTimeMaximum = 2880;
constexpr int MaxMatchesMaximum = 100;
inline const QString NoLimitText = QStringLiteral("no limit");

// The limits of planning one match, as stored in the tournament file.
struct TMatchPlanOptions {
    int RestTime = plan_setting::RestTimeDefault;
    int MaxMatchesPerDay = plan_setting::MaxMatchesPerDayDefault;
    int MaxMatchesPerEvent = plan_setting::MaxMatchesPerEventDefault;
    int EventMaxMatchesPeriod = plan_setting::EventMaxMatchesPeriodDefault;
    void Load(TFileSettings& settings);
    void Store(TFileSettings& settings) const;
};

// The periods of the per-event limit, in the order the boxes offer them: every code the engine knows.
const std::vector<std::pair<QString, int>>& EventMaxMatchesPeriodItems();

}  // namespace orvane
