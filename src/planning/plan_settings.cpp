/*
 * Moves the planning limits between an options object and the settings, and supplies the choices
 * for the limit's period. Load and Store go through the same keys, so a limit added to one must be
 * added to the other or it will not survive a round trip.
 */
#include "planning/plan_settings.h"

#include "planning/plan_info.h"

namespace orvane {

void TMatchPlanOptions::Load(TFileSettings& s) {
    RestTime = s.GetInt(plan_setting::RestTime, plan_setting::RestTimeDefault);
    MaxMatchesPerDay = s.GetInt(plan_setting::MaxMatchesPerDay, plan_setting::MaxMatchesPerDayDefault);
    MaxMatchesPerEvent = s.GetInt(plan_setting::MaxMatchesPerEvent, plan_setting::MaxMatchesPerEventDefault);
    // The code is taken without a check; an unknown one later yields an empty name and a window of
    // 0.
    EventMaxMatchesPeriod = s.GetInt(plan_setting::EventMaxMatchesPeriod, plan_setting::EventMaxMatchesPeriodDefault);
}

void TMatchPlanOptions::Store(TFileSettings& s) const {
    s.SetInt(plan_setting::RestTime, RestTime);
    s.SetInt(plan_setting::MaxMatchesPerDay, MaxMatchesPerDay);
    s.SetInt(plan_setting::MaxMatchesPerEvent, MaxMatchesPerEvent);
    s.SetInt(plan_setting::EventMaxMatchesPeriod, EventMaxMatchesPeriod);
}

const std::vector<std::pair<QString, int>>& EventMaxMatchesPeriodItems() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<std::pair<QString, int>> items = [] {
        std::vector<std::pair<QString, int>> list;
        for (int code : {0, 1, 2, 101, 102, 103, 104})
            list.emplace_back(EventMaxMatchesPeriodName(code), code);
        return list;
    }();
    return items;
}

}  // namespace orvane
