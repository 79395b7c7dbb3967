// The tables of the tournament file, one description a stored kind (see column_map.h).
#pragma once

#include "database/column_map.h"
#include "model/core/tournament.h"

#include <vector>

namespace orvane {

const TTable<TScoringFormat>& ScoringFormatTable();
const TTable<TLocation>& LocationTable();
const TTable<TCourtType>& CourtTypeTable();
const TTable<TCourt>& CourtTable();
const TTable<TAvailability>& AvailabilityTable();
const TTable<TOfficial>& OfficialTable();
const TTable<TOfficialFunction>& OfficialFunctionTable();
const TTable<TTournamentDay>& TournamentDayTable();
const TTable<TDistrict>& DistrictTable();
const TTable<TClub>& ClubTable();
const TTable<TPlayer>& TeamTable();
const TTable<TPlayer>& PlayerTable();
const TTable<TTeamPlayer>& TeamPlayerTable();
const TTable<TEvent>& EventTable();
const TTable<TStage>& StageTable();
const TTable<TFixtureTemplate>& FixtureTemplateTable();
const TTable<TFixtureTemplateItem>& FixtureTemplateItemTable();
const TTable<TFixture>& FixtureTable();
const TTable<TFixtureItem>& FixtureItemTable();
const TTable<TEntry>& EntryTable();
const TTable<TStageEntry>& StageEntryTable();
const TTable<TPayment>& PaymentTable();
const TTable<TLink>& LinkTable();
const TTable<TDraw>& DrawTable();
const TTable<TMatch>& MatchTable();
const TTable<TMatchOfficial>& MatchOfficialTable();
const TTable<TTournamentMessage>& MessageTable();
const TTable<TMessageMatch>& MessageMatchTable();
const TTable<TTournamentSchedule>& TournamentScheduleTable();
const TTable<TOnlineEntry>& OnlineEntryTable();
const TTable<TIncome>& IncomeTable();

// Tables without a record kind of their own: the time slots (rewritten whole), the print settings of
// the draw views and the three settings tables.
const TTableInfo& TournamentTimeTable();
const TTableInfo& PrintSettingsTable();
const TTableInfo& SettingsTable();
const TTableInfo& SettingsMemoTable();
const TTableInfo& SettingsFloatTable();

// Every table of the file, in the order the loader reads them.
const std::vector<const TTableInfo*>& AllTables();

// The column names of the "Value" and "name" columns of the settings tables and their sizes.
inline constexpr int kSettingNameSize = 50;
inline constexpr int kSettingValueSize = 255;

}  // namespace orvane
