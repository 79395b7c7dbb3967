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

// The kinds beyond the tournament's core (record_tables.cpp). A file of the current version that lacks
// one of these tables gets it, empty, when it is opened.
const TTable<TNote>& NoteTable();
const TTable<TCodeViolation>& CodeViolationTable();
const TTable<TWithdrawal>& WithdrawalTable();
const TTable<TReplacement>& ReplacementTable();
const TTable<TOrderOfPlay>& OrderOfPlayTable();
const TTable<TOrderOfPlayItem>& OrderOfPlayItemTable();
const TTable<TLeague>& LeagueTable();
const TTable<TRankingCategory>& RankingCategoryTable();
const TTable<TRankingEntry>& RankingEntryTable();
const TTable<TRatingEntry>& RatingEntryTable();
const TTable<TPlayerKZR>& PlayerKZRTable();
const TTable<TPlayerUTR>& PlayerUTRTable();
const TTable<TPlayerLevel>& PlayerLevelTable();
const TTable<TPlayerLevelEntry>& PlayerLevelEntryTable();
const TTable<TSubMatch>& SubMatchTable();
const TTable<TSeedingRule>& SeedingRuleTable();
const TTable<TSeedingRuleItem>& SeedingRuleItemTable();
const TTable<TEventPrizeMoney>& EventPrizeMoneyTable();
const TTable<TPlayerPrizeMoney>& PlayerPrizeMoneyTable();
const TTable<TMatchWarning>& MatchWarningTable();
const TTable<TEntryFormItem>& EntryFormItemTable();
const TTable<TPlayerEntryFormItem>& PlayerEntryFormItemTable();
const TTable<TLeagueScoringFormat>& LeagueScoringFormatTable();
const TTable<TLeagueScoringFormatItem>& LeagueScoringFormatItemTable();
const TTable<TEventSubMatch>& EventSubMatchTable();
const TTable<TTournamentInformation>& TournamentInformationTable();
const TTable<TEventPart>& EventPartTable();
const TTable<TEventSchedule>& EventScheduleTable();
const TTable<TEventScheduleBlock>& EventScheduleBlockTable();
const TTable<TEventScheduleItem>& EventScheduleItemTable();
const TTable<TParaClass>& ParaClassTable();
const TTable<TMailTemplate>& MailTemplateTable();
const TTable<TDrawFormat>& DrawFormatTable();
const TTable<TDrawFormatItem>& DrawFormatItemTable();
const TTable<TRatingSection>& RatingSectionTable();
const TTable<TTournamentFile>& TournamentFileTable();
const TTable<TCountry>& CountyTable();
const std::vector<const TTableInfo*>& RecordTables();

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
