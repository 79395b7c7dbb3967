// The data steps that move an older tournament file's data into the shape later versions expect,
// each named after the version from which the new shape applies. They work on the tables of the
// open file, after its structure has been brought up to date; the caller runs each in a
// transaction and decides by the version the file had.
#pragma once

#include "base/date_time.h"

namespace orvane {

class TSqliteDatabase;
class TStageConverter;

// Payments kept on the team rows ("payed") become payment rows of type 1, dated now.
void UpdatePayments200902(TSqliteDatabase& db, TDateTime now);
void UpdatePayments200902(TSqliteDatabase& db);
// Courts and time slots get a location: the first one, or "Main Location" when there is none.
void UpdateLocationCourts200911(TSqliteDatabase& db);
// The draw groups of events without stages become stages (see TStageConverter).
void UpdateStagesDB2020(TSqliteDatabase& db);
// Old planning-code ranges move to their current places and the play-off flags become sizes.
void UpdatePlayoff201011(TSqliteDatabase& db);

// The planning-code remap of UpdatePlayoff201011 for one value.
int RemapPlanning201011(int value);

// The events without stages, read from the file for the stage conversion.
void ReadStagelessEvents(TSqliteDatabase& db, TStageConverter& converter);

}  // namespace orvane
