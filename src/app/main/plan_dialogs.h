// TPlanDialogs: the planning dialogs of the schedule commands, one group of the dialog factory:
// scheduling a match, a round or a round robin, the day schedule and the match numbers. They read and
// write the planning settings they are given.
#pragma once

namespace orvane {

class TMatch;
class TMatchList;
class TFileSettings;

class TPlanDialogs {
public:
    virtual ~TPlanDialogs() = default;

    // "Schedule Match" for the match: true on OK.
    virtual bool PlanMatch(TMatch& match, TFileSettings& settings) { return false; }
    // "Schedule Round" (or the round robin) of match with the matches to plan.
    virtual bool PlanRound(TMatch& match, const TMatchList& matches, bool roundRobin, TFileSettings& settings) {
        return false;
    }
    virtual bool SchedulePerDay(TFileSettings& settings) { return false; }
    virtual bool MatchNumbers() { return false; }
};

}  // namespace orvane
