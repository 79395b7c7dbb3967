// Sport set-up: fills the standings rule order and statistics columns from a sport plan, applies a
// stored standings-rule order, and gives the stage-entry status sets and the program-wide sport globals.
#pragma once

#include "model/sport/rule.h"
#include "model/sport/sport_plan.h"
#include "model/sport/stat.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>

namespace orvane {

class TTournament;

// A set of byte codes (stage-entry statuses).
using TByteSet = std::bitset<256>;

// Empties ruleList, statList and swissStatList, fills the first two from the plan (ids looked up in the
// catalogues, unknown ids skipped), gives the catalogue entries the plan's captions and fills the Swiss
// list. A plan of an unknown sport leaves the rule and statistic lists empty.
void ApplySportPlan(const TSportPlan& plan, const TRules& rules, TRuleList& ruleList, const TStats& stats,
                    TStatList& statList, TStatList& swissStatList);

// Applies a stored rule order (comma text of rule ids): the listed rules become active and go first in
// the listed order, each once; the other rules of ruleList follow in their old order, inactive.
void ApplyStandingRules(const QString& value, const TRules& rules, TRuleList& ruleList);

// The comma-text split of the run time's string lists: items separated by commas or blanks, an item
// may be enclosed in double quotes (a doubled quote inside stands for one).
QStringList SplitCommaText(const QString& value);

// The stage-entry statuses offered for main-draw and qualifying stages of the sport.
TByteSet MainEntryStatus(int sport);
TByteSet QualEntryStatus(int sport);

// Program-wide sport words and icons that the main window and the tournament dialogs read.
struct TSportGlobals {
    QString SportName;
    std::array<int32_t, 4> SportImageIndexes{15, 21, 86, 250};
    bool SportPointsPerSet = true;  // whether the points type "Points Per Set" is offered
};
TSportGlobals& SportGlobals();

// Sets the globals for the team ball sports (4 to 9); other sports leave them as they are.
void InitSportSettings(int sport, TSportGlobals& globals);

// Sets the tournament up for a sport and tournament type: stores the sport, applies its plan (word for
// the scoring unit, sets, default set score, rule and column orders, captions, 0-0 display), fills the
// Swiss columns and fires FOnChangeSport. An unknown sport shows "Sport not initialized" and leaves the
// rule and column lists empty.
void InitSport(TTournament& tournament, int aSport, int tournamentType);

// Fills the tournament's MainStatus and QualStatus for its sport.
void InitEntryStatus(TTournament& tournament);

// InitSportSettings for the sport of the global Tournament (nothing without one).
void InitSportSettings();

}  // namespace orvane
