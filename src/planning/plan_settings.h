// The tournament file's settings that the planning windows read and write (rest time, limits, round
// and daily options), behind a small interface: the program hands in the open file's settings store,
// tests a map. Each key has its default here and nowhere else.
#pragma once

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace orvane {

class TPlanSettings {
public:
    virtual ~TPlanSettings() = default;
    virtual int GetInt(const QString& name, int defaultValue) = 0;
    virtual bool GetBool(const QString& name, bool defaultValue) = 0;
    virtual void SetInt(const QString& name, int value) = 0;
    virtual void SetBool(const QString& name, bool value) = 0;
};

// Settings kept in memory (tests, and a program without an open file store).
class TMemoryPlanSettings : public TPlanSettings {
public:
    int GetInt(const QString& name, int defaultValue) override { return FInts.value(name, defaultValue); }
    bool GetBool(const QString& name, bool defaultValue) override { return FBools.value(name, defaultValue); }
    void SetInt(const QString& name, int value) override { FInts[name] = value; }
    void SetBool(const QString& name, bool value) override { FBools[name] = value; }
    bool Has(const QString& name) const { return FInts.contains(name) || FBools.contains(name); }

private:
    QHash<QString, int> FInts;
    QHash<QString, bool> FBools;
};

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
    void Load(TPlanSettings& settings);
    void Store(TPlanSettings& settings) const;
};

// The periods of the per-event limit, in the order the boxes offer them: every code the engine knows.
const std::vector<std::pair<QString, int>>& EventMaxMatchesPeriodItems();

}  // namespace orvane
