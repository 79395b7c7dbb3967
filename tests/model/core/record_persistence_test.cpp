// Save and delete of every record kind, inside and outside a save batch.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>

using namespace orvane;

namespace {

// Runs the same save and delete scenarios over a list of record kinds and compares the results
// with a table of expected modes. A probe per kind hides its type behind function objects. The
// fixture looks up the kind's modes, hooks counters into a fresh tournament, and each test body
// drives the probe with no batch open, inside one or between two. Plain tests then cover the save
// batch's nesting, leftover reports and write kinds, and the separate classification batch, whose
// counter behaves differently. Queued and QueuedOnce differ only when one record is saved twice in
// a batch: two list entries against one.
enum class S { Nothing, Event, EventUpload, Queued, QueuedOnce };
// Event and Queued differ only inside a batch: Event still fires the delete handler at once, while
// Queued puts the record's ID in a delete list and fires nothing. Outside a batch both fire the
// handler.
enum class D { Nothing, Event, Queued };

// How each kind persists, as the data layer relies on it.
const std::map<std::string, std::pair<S, D>> kExpected = {
    {"Availability", {S::Queued, D::Queued}},     {"Club", {S::Queued, D::Event}},
    {"CodeViolation", {S::Event, D::Event}},      {"Court", {S::EventUpload, D::Event}},        {"CourtType", {S::Event, D::Event}},
    {"District", {S::Event, D::Event}},           {"Draw", {S::Event, D::Queued}},
    {"DrawFormat", {S::Event, D::Event}},         {"DrawFormatItem", {S::Event, D::Event}},
    {"Entry", {S::QueuedOnce, D::Queued}},        {"EntryFormItem", {S::Event, D::Event}},
    {"Event", {S::Queued, D::Queued}},            {"EventPart", {S::Event, D::Event}},
    {"EventPrizeMoney", {S::Event, D::Event}},    {"EventSchedule", {S::Event, D::Event}},
    {"EventScheduleBlock", {S::Event, D::Event}}, {"EventScheduleItem", {S::Event, D::Event}},
    {"EventSubMatch", {S::QueuedOnce, D::Event}}, {"Fixture", {S::Event, D::Event}},
    {"FixtureItem", {S::Event, D::Event}},        {"FixtureTemplate", {S::Event, D::Event}},
    {"FixtureTemplateItem", {S::Event, D::Event}}, {"Income", {S::Event, D::Event}},
    {"League", {S::Queued, D::Event}},            {"LeagueScoringFormat", {S::Event, D::Event}},
    {"LeagueScoringFormatItem", {S::Event, D::Event}}, {"Link", {S::Event, D::Queued}},
    {"Location", {S::EventUpload, D::Event}},     {"MailTemplate", {S::Event, D::Event}},
    {"Match", {S::QueuedOnce, D::Queued}},        {"MatchOfficial", {S::Event, D::Event}},
    {"MatchWarning", {S::Queued, D::Queued}},     {"MessageMatch", {S::QueuedOnce, D::Event}},
    {"Note", {S::Event, D::Event}},               {"Official", {S::Event, D::Event}},
    {"OfficialFunction", {S::Event, D::Event}},   {"OnlineEntry", {S::Event, D::Event}},
    {"OrderOfPlay", {S::Event, D::Event}},        {"OrderOfPlayItem", {S::Queued, D::Event}},
    {"ParaClass", {S::Event, D::Event}},          {"Payment", {S::Queued, D::Event}},
    {"Player", {S::QueuedOnce, D::Queued}},       {"Team", {S::QueuedOnce, D::Queued}},
    {"PlayerEntryFormItem", {S::Queued, D::Event}}, {"PlayerKZR", {S::Queued, D::Event}},
    {"PlayerLevel", {S::Event, D::Event}},        {"PlayerLevelEntry", {S::Queued, D::Event}},
    {"PlayerPrizeMoney", {S::Event, D::Event}},   {"PlayerUTR", {S::Queued, D::Event}},
    {"RankingCategory", {S::Event, D::Event}},    {"RankingEntry", {S::QueuedOnce, D::Queued}},
    {"RatingEntry", {S::Queued, D::Event}},       {"RatingSection", {S::Event, D::Event}},
    {"Replacement", {S::Event, D::Event}},        {"ScoringFormat", {S::Event, D::Event}},
    {"SeedingRule", {S::Event, D::Event}},        {"SeedingRuleItem", {S::Event, D::Event}},
    {"Stage", {S::Queued, D::Queued}},            {"StageEntry", {S::QueuedOnce, D::Queued}},
    {"SubMatch", {S::Queued, D::Event}},          {"TeamPlayer", {S::Event, D::Event}},
    {"TournamentDay", {S::Event, D::Event}},      {"TournamentFile", {S::Event, D::Event}},
    {"TournamentInformation", {S::Event, D::Event}}, {"TournamentMessage", {S::Queued, D::Event}},
    {"TournamentSchedule", {S::Queued, D::Event}}, {"TournamentTime", {S::Event, D::Event}},
    {"Withdrawal", {S::Event, D::Event}},
};

// The mechanics of one kind, type-erased so that one table drives every case.
struct KindProbe {
    // Serves both as the key into kExpected and as the suffix of the generated test name, so it
    // must match the table's spelling, be unique and hold only characters googletest accepts in a
    // test name.
    std::string Name;
    // Adds a new record to the given tournament and returns it as the common base. The tournament
    // side keeps ownership, so tests never free the pointer themselves.
    std::function<TRecord*(TTournament&)> Create;
    // Both cast the base pointer back to the probe's own type without a check, so they may only be
    // given a record made by the same probe's Create.
    std::function<void(TRecord*)> Save, Delete;
    std::function<void(TTournament&, int&, int&, int&)> Hook;  // save, delete and upload counters
    // The record as its own kind, taken while it is alive: after a delete only the address is compared.
    std::function<const void*(TRecord*)> Typed;
    // Takes the address from Typed, not a TRecord pointer. Yields 0 for a kind that was given no
    // save list.
    std::function<int(TTournament&, const void*)> Queued;       // occurrences in the save list
    // Yields false for a kind that was given no delete list.
    std::function<bool(TTournament&, int)> IdQueued;             // the ID is in the delete list
    // Yields -1 when the probe was given no counter, which tells the delete test to skip its size
    // check.
    std::function<int(TTournament&)> Count;                      // records in the owning collection
};

// Googletest finds this through argument-dependent lookup, so it must stay in the namespace of
// KindProbe. Without it, a failing case would print the parameter as raw bytes instead of the
// kind's name.
void PrintTo(const KindProbe& p, std::ostream* os) { *os << p.Name; }

// Builds a probe from pointers to members of the tournament and its transaction, so the same code
// can reach a different handler or list for each kind. T has to be written out at the call,
// because it can't be deduced from a lambda passed for a std::function parameter. The save and
// delete handlers are required; lists, upload handler and counter may be null. A kind the table
// marks as queued must pass its list, otherwise Queued reports 0 where the table asks for 1 or 2.
template <class T>
KindProbe Probe(std::string name, std::function<T*(TTournament&)> create,
                std::function<void(T*)> TTournament::*onSave, std::function<void(T*)> TTournament::*onDelete,
                TBatchList<T> TOrvaneTransaction::*saveList = nullptr,
                TIdList TOrvaneTransaction::*deleteList = nullptr,
                std::function<void(T*)> TTournament::*onUpload = nullptr,
                std::function<int(TTournament&)> count = nullptr) {
    KindProbe p;
    p.Name = std::move(name);
    // The factory is captured by value because the probe outlives this call. The typed pointer it
    // returns converts to TRecord* here.
    p.Create = [create](TTournament& t) -> TRecord* { return create(t); };
    p.Save = [](TRecord* r) { static_cast<T*>(r)->Save(); };
    p.Delete = [](TRecord* r) { static_cast<T*>(r)->Delete(); };
    // The member pointers are copied into the closure, but the counters are captured by reference.
    // They must therefore live as long as the tournament may still call the handlers; the fixture
    // ensures this by holding both for the test.
    p.Hook = [onSave, onDelete, onUpload](TTournament& t, int& saves, int& deletes, int& uploads) {
        t.*onSave = [&saves](T*) { ++saves; };
        t.*onDelete = [&deletes](T*) { ++deletes; };
        // Only kinds with an upload handler get this hook. For the others the upload counter has
        // nothing to raise it and stays at 0, which is what the save test expects of them.
        if (onUpload)
            t.*onUpload = [&uploads](T*) { ++uploads; };
    };
    // The cast to T comes before the conversion to void because base and derived addresses need
    // not be equal. Queued turns the void pointer back into a T pointer, which is only valid if it
    // was made from one.
    p.Typed = [](TRecord* r) -> const void* { return static_cast<T*>(r); };
    // The address is used only as a search key, so a test may pass that of a record already
    // deleted. With no save list the answer is a constant 0, and such a kind is then judged by its
    // event counter.
    p.Queued = [saveList](TTournament& t, const void* typed) {
        return saveList ? (t.Transaction().*saveList).Occurrences(reinterpret_cast<const T*>(typed)) : 0;
    };
    // The null test comes first, since a null member pointer can't be applied to the transaction.
    p.IdQueued = [deleteList](TTournament& t, int id) {
        return deleteList && (t.Transaction().*deleteList).Contains(id);
    };
    // A real collection size can't be negative, so -1 is free to stand for "no counter given".
    p.Count = count ? count : [](TTournament&) { return -1; };
    return p;
}

// Expands to a lambda without captures that calls the named collection accessor and returns its
// size. It is the last argument of a probe, so a row that uses it must fill the optional places
// before it, with nullptr where needed.
#define COUNT(Field) [](TTournament& t) { return t.Field().Count(); }
using Tr = TOrvaneTransaction;

// Builds the probes afresh on each call, once for the parameterised suite and once for the table
// check. After the name and factory, a row gives the save handler, delete handler, save list,
// delete list, upload handler and counter. The position of a nullptr thus decides which feature
// the kind lacks. A new kind needs a row here and one in kExpected, or the table check fails.
std::vector<KindProbe> AllKinds() {
    using T = TTournament;
    // Order has no effect on the results: tests find their expectations by name, not by position.
    std::vector<KindProbe> k;
    // clang-format off
    k.push_back(Probe<TAvailability>("Availability", [](T& t) { return t.Availabilities().Add(); }, &T::FOnSaveAvailability, &T::FOnDeleteAvailability, &Tr::AvailabilityListSave, &Tr::AvailabilityListDelete, nullptr, COUNT(Availabilities)));
    // A save list without a delete list: saves wait for the commit, while a delete inside a batch
    // still fires its handler at once.
    k.push_back(Probe<TClub>("Club", [](T& t) { return t.Clubs().Add(); }, &T::FOnSaveClub, &T::FOnDeleteClub, &Tr::ClubListSave, nullptr, nullptr, COUNT(Clubs)));
    k.push_back(Probe<TCodeViolation>("CodeViolation", [](T& t) { return t.CodeViolations().Add(); }, &T::FOnSaveCodeViolation, &T::FOnDeleteCodeViolation, nullptr, nullptr, nullptr, COUNT(CodeViolations)));
    // Passes an upload handler after two null lists. The table lists this kind as EventUpload, so
    // one save outside a batch must raise both the save and the upload counter to 1.
    k.push_back(Probe<TCourt>("Court", [](T& t) { return t.Courts().Add(); }, &T::FOnSaveCourt, &T::FOnDeleteCourt, nullptr, nullptr, &T::FOnUploadCourt, COUNT(Courts)));
    k.push_back(Probe<TCourtType>("CourtType", [](T& t) { return t.CourtTypes().Add(); }, &T::FOnSaveCourtType, &T::FOnDeleteCourtType, nullptr, nullptr, nullptr, COUNT(CourtTypes)));
    k.push_back(Probe<TDistrict>("District", [](T& t) { return t.Districts().Add(); }, &T::FOnSaveDistrict, &T::FOnDeleteDistrict, nullptr, nullptr, nullptr, COUNT(Districts)));
    // The reverse of Club: saves fire at once even in a batch, but deletes are queued by ID, so
    // only the delete list is given.
    k.push_back(Probe<TDraw>("Draw", [](T& t) { return t.Draws().Add(); }, &T::FOnSaveDraw, &T::FOnDeleteDraw, nullptr, &Tr::DrawListDelete, nullptr, COUNT(Draws)));
    k.push_back(Probe<TDrawFormat>("DrawFormat", [](T& t) { return t.DrawFormats().Add(); }, &T::FOnSaveDrawFormat, &T::FOnDeleteDrawFormat, nullptr, nullptr, nullptr, COUNT(DrawFormats)));
    k.push_back(Probe<TDrawFormatItem>("DrawFormatItem", [](T& t) { return t.DrawFormatItems().Add(); }, &T::FOnSaveDrawFormatItem, &T::FOnDeleteDrawFormatItem, nullptr, nullptr, nullptr, COUNT(DrawFormatItems)));
    k.push_back(Probe<TEntry>("Entry", [](T& t) { return t.Entries().Add(); }, &T::FOnSaveEntry, &T::FOnDeleteEntry, &Tr::EntryListSave, &Tr::EntryListDelete, nullptr, COUNT(Entries)));
    k.push_back(Probe<TEntryFormItem>("EntryFormItem", [](T& t) { return t.EntryFormItems().Add(); }, &T::FOnSaveEntryFormItem, &T::FOnDeleteEntryFormItem, nullptr, nullptr, nullptr, COUNT(EntryFormItems)));
    k.push_back(Probe<TEvent>("Event", [](T& t) { return t.Events().Add(); }, &T::FOnSaveEvent, &T::FOnDeleteEvent, &Tr::EventListSave, &Tr::EventListDelete, nullptr, COUNT(Events)));
    k.push_back(Probe<TEventPart>("EventPart", [](T& t) { return t.EventParts().Add(); }, &T::FOnSaveEventPart, &T::FOnDeleteEventPart, nullptr, nullptr, nullptr, COUNT(EventParts)));
    k.push_back(Probe<TEventPrizeMoney>("EventPrizeMoney", [](T& t) { return t.EventPrizeMoneys().Add(); }, &T::FOnSaveEventPrizeMoney, &T::FOnDeleteEventPrizeMoney, nullptr, nullptr, nullptr, COUNT(EventPrizeMoneys)));
    k.push_back(Probe<TEventSchedule>("EventSchedule", [](T& t) { return t.EventSchedules().Add(); }, &T::FOnSaveEventSchedule, &T::FOnDeleteEventSchedule, nullptr, nullptr, nullptr, COUNT(EventSchedules)));
    k.push_back(Probe<TEventScheduleBlock>("EventScheduleBlock", [](T& t) { return t.EventScheduleBlocks().Add(); }, &T::FOnSaveEventScheduleBlock, &T::FOnDeleteEventScheduleBlock, nullptr, nullptr, nullptr, COUNT(EventScheduleBlocks)));
    k.push_back(Probe<TEventScheduleItem>("EventScheduleItem", [](T& t) { return t.EventScheduleItems().Add(); }, &T::FOnSaveEventScheduleItem, &T::FOnDeleteEventScheduleItem, nullptr, nullptr, nullptr, COUNT(EventScheduleItems)));
    k.push_back(Probe<TEventSubMatch>("EventSubMatch", [](T& t) { return t.EventSubMatches().Add(); }, &T::FOnSaveEventSubMatch, &T::FOnDeleteEventSubMatch, &Tr::EventSubMatchListSave, nullptr, nullptr, COUNT(EventSubMatches)));
    k.push_back(Probe<TFixture>("Fixture", [](T& t) { return t.Fixtures().Add(); }, &T::FOnSaveFixture, &T::FOnDeleteFixture, nullptr, nullptr, nullptr, COUNT(Fixtures)));
    k.push_back(Probe<TFixtureItem>("FixtureItem", [](T& t) { return t.FixtureItems().Add(); }, &T::FOnSaveFixtureItem, &T::FOnDeleteFixtureItem, nullptr, nullptr, nullptr, COUNT(FixtureItems)));
    k.push_back(Probe<TFixtureTemplate>("FixtureTemplate", [](T& t) { return t.FixtureTemplates().Add(); }, &T::FOnSaveFixtureTemplate, &T::FOnDeleteFixtureTemplate, nullptr, nullptr, nullptr, COUNT(FixtureTemplates)));
    k.push_back(Probe<TFixtureTemplateItem>("FixtureTemplateItem", [](T& t) { return t.FixtureTemplateItems().Add(); }, &T::FOnSaveFixtureTemplateItem, &T::FOnDeleteFixtureTemplateItem, nullptr, nullptr, nullptr, COUNT(FixtureTemplateItems)));
    k.push_back(Probe<TIncome>("Income", [](T& t) { return t.Incomes().Add(); }, &T::FOnSaveIncome, &T::FOnDeleteIncome, nullptr, nullptr, nullptr, COUNT(Incomes)));
    k.push_back(Probe<TLeague>("League", [](T& t) { return t.Leagues().Add(); }, &T::FOnSaveLeague, &T::FOnDeleteLeague, &Tr::LeagueListSave, nullptr, nullptr, COUNT(Leagues)));
    k.push_back(Probe<TLeagueScoringFormat>("LeagueScoringFormat", [](T& t) { return t.LeagueScoringFormats().Add(); }, &T::FOnSaveLeagueScoringFormat, &T::FOnDeleteLeagueScoringFormat, nullptr, nullptr, nullptr, COUNT(LeagueScoringFormats)));
    k.push_back(Probe<TLeagueScoringFormatItem>("LeagueScoringFormatItem", [](T& t) { return t.LeagueScoringFormatItems().Add(); }, &T::FOnSaveLeagueScoringFormatItem, &T::FOnDeleteLeagueScoringFormatItem, nullptr, nullptr, nullptr, COUNT(LeagueScoringFormatItems)));
    // The save list is passed although the table expects saves to fire at once. Queued therefore
    // searches the real list, and the tests confirm that saving a link leaves it without an entry.
    k.push_back(Probe<TLink>("Link", [](T& t) { return t.Links().Add(); }, &T::FOnSaveLink, &T::FOnDeleteLink, &Tr::LinkListSave, &Tr::LinkListDelete, nullptr, COUNT(Links)));
    k.push_back(Probe<TLocation>("Location", [](T& t) { return t.Locations().Add(); }, &T::FOnSaveLocation, &T::FOnDeleteLocation, nullptr, nullptr, &T::FOnUploadLocation, COUNT(Locations)));
    k.push_back(Probe<TMailTemplate>("MailTemplate", [](T& t) { return t.MailTemplates().Add(); }, &T::FOnSaveMailTemplate, &T::FOnDeleteMailTemplate, nullptr, nullptr, nullptr, COUNT(MailTemplates)));
    k.push_back(Probe<TMatch>("Match", [](T& t) { return t.Matches().Add(); }, &T::FOnSaveMatch, &T::FOnDeleteMatch, &Tr::MatchListSave, &Tr::MatchListDelete, nullptr, COUNT(Matches)));
    k.push_back(Probe<TMatchOfficial>("MatchOfficial", [](T& t) { return t.MatchOfficials().Add(); }, &T::FOnSaveMatchOfficial, &T::FOnDeleteMatchOfficial, nullptr, nullptr, nullptr, COUNT(MatchOfficials)));
    k.push_back(Probe<TMatchWarning>("MatchWarning", [](T& t) { return t.MatchWarnings().Add(); }, &T::FOnSaveMatchWarning, &T::FOnDeleteMatchWarning, &Tr::MatchWarningListSave, &Tr::MatchWarningListDelete, nullptr, COUNT(MatchWarnings)));
    k.push_back(Probe<TMessageMatch>("MessageMatch", [](T& t) { return t.MessageMatches().Add(); }, &T::FOnSaveMessageMatch, &T::FOnDeleteMessageMatch, &Tr::MessageMatchListSave, nullptr, nullptr, COUNT(MessageMatches)));
    k.push_back(Probe<TNote>("Note", [](T& t) { return t.Notes().Add(); }, &T::FOnSaveNote, &T::FOnDeleteNote, nullptr, nullptr, nullptr, COUNT(Notes)));
    k.push_back(Probe<TOfficial>("Official", [](T& t) { return t.Officials().Add(); }, &T::FOnSaveOfficial, &T::FOnDeleteOfficial, nullptr, nullptr, nullptr, COUNT(Officials)));
    k.push_back(Probe<TOfficialFunction>("OfficialFunction", [](T& t) { return t.OfficialFunctions().Add(); }, &T::FOnSaveOfficialFunction, &T::FOnDeleteOfficialFunction, nullptr, nullptr, nullptr, COUNT(OfficialFunctions)));
    k.push_back(Probe<TOnlineEntry>("OnlineEntry", [](T& t) { return t.OnlineEntries().Add(); }, &T::FOnSaveOnlineEntry, &T::FOnDeleteOnlineEntry, nullptr, nullptr, nullptr, COUNT(OnlineEntries)));
    k.push_back(Probe<TOrderOfPlay>("OrderOfPlay", [](T& t) { return t.OrderOfPlays().Add(); }, &T::FOnSaveOrderOfPlay, &T::FOnDeleteOrderOfPlay, nullptr, nullptr, nullptr, COUNT(OrderOfPlays)));
    k.push_back(Probe<TOrderOfPlayItem>("OrderOfPlayItem", [](T& t) { return t.OrderOfPlayItems().Add(); }, &T::FOnSaveOrderOfPlayItem, &T::FOnDeleteOrderOfPlayItem, &Tr::OOPItemListSave, nullptr, nullptr, COUNT(OrderOfPlayItems)));
    k.push_back(Probe<TParaClass>("ParaClass", [](T& t) { return t.ParaClasses().Add(); }, &T::FOnSaveParaClass, &T::FOnDeleteParaClass, nullptr, nullptr, nullptr, COUNT(ParaClasses)));
    k.push_back(Probe<TPayment>("Payment", [](T& t) { return t.Payments().Add(); }, &T::FOnSavePayment, &T::FOnDeletePayment, &Tr::PaymentListSave, nullptr, nullptr, COUNT(Payments)));
    k.push_back(Probe<TPlayer>("Player", [](T& t) { return t.Players().Add(); }, &T::FOnSavePlayer, &T::FOnDeletePlayer, &Tr::PlayerListSave, &Tr::PlayerListDelete, nullptr, COUNT(Players)));
    // Shares the class TPlayer with the Player row, so the two are told apart by collection,
    // handlers and lists. The player type is set inside the factory, so the tests receive the
    // record with it already in place.
    k.push_back(Probe<TPlayer>("Team", [](T& t) { auto* p = t.Teams().Add(); p->SetPlayerType(2); return p; }, &T::FOnSaveTeam, &T::FOnDeleteTeam, &Tr::TeamListSave, &Tr::TeamListDelete, nullptr, COUNT(Teams)));
    k.push_back(Probe<TPlayerEntryFormItem>("PlayerEntryFormItem", [](T& t) { return t.PlayerEntryFormItems().Add(); }, &T::FOnSavePlayerEntryFormItem, &T::FOnDeletePlayerEntryFormItem, &Tr::PlayerEntryFormItemListSave, nullptr, nullptr, COUNT(PlayerEntryFormItems)));
    // This record is reached through a newly added player instead of a collection of its own, so
    // no counter is passed and the size check is skipped. PlayerUTR works the same way.
    k.push_back(Probe<TPlayerKZR>("PlayerKZR", [](T& t) { return t.Players().Add()->KZR(); }, &T::FOnSavePlayerKZR, &T::FOnDeletePlayerKZR, &Tr::PlayerKZRListSave));
    k.push_back(Probe<TPlayerLevel>("PlayerLevel", [](T& t) { return t.PlayerLevels().Add(); }, &T::FOnSavePlayerLevel, &T::FOnDeletePlayerLevel, nullptr, nullptr, nullptr, COUNT(PlayerLevels)));
    k.push_back(Probe<TPlayerLevelEntry>("PlayerLevelEntry", [](T& t) { return t.PlayerLevelEntries().Add(); }, &T::FOnSavePlayerLevelEntry, &T::FOnDeletePlayerLevelEntry, &Tr::PlayerLevelEntryListSave, nullptr, nullptr, COUNT(PlayerLevelEntries)));
    k.push_back(Probe<TPlayerPrizeMoney>("PlayerPrizeMoney", [](T& t) { return t.PlayerPrizeMoneys().Add(); }, &T::FOnSavePlayerPrizeMoney, &T::FOnDeletePlayerPrizeMoney, nullptr, nullptr, nullptr, COUNT(PlayerPrizeMoneys)));
    k.push_back(Probe<TPlayerUTR>("PlayerUTR", [](T& t) { return t.Players().Add()->UTR(); }, &T::FOnSavePlayerUTR, &T::FOnDeletePlayerUTR, &Tr::PlayerUTRListSave));
    k.push_back(Probe<TRankingCategory>("RankingCategory", [](T& t) { return t.RankingCategories().Add(); }, &T::FOnSaveRankingCategory, &T::FOnDeleteRankingCategory, nullptr, nullptr, nullptr, COUNT(RankingCategories)));
    k.push_back(Probe<TRankingEntry>("RankingEntry", [](T& t) { return t.RankingEntries().Add(); }, &T::FOnSaveRankingEntry, &T::FOnDeleteRankingEntry, &Tr::RankingEntryListSave, &Tr::RankingEntryListDelete, nullptr, COUNT(RankingEntries)));
    k.push_back(Probe<TRatingEntry>("RatingEntry", [](T& t) { return t.RatingEntries().Add(); }, &T::FOnSaveRatingEntry, &T::FOnDeleteRatingEntry, &Tr::RatingEntryListSave, nullptr, nullptr, COUNT(RatingEntries)));
    k.push_back(Probe<TRatingSection>("RatingSection", [](T& t) { return t.RatingSections().Add(); }, &T::FOnSaveRatingSection, &T::FOnDeleteRatingSection, nullptr, nullptr, nullptr, COUNT(RatingSections)));
    k.push_back(Probe<TReplacement>("Replacement", [](T& t) { return t.Replacements().Add(); }, &T::FOnSaveReplacement, &T::FOnDeleteReplacement, nullptr, nullptr, nullptr, COUNT(Replacements)));
    k.push_back(Probe<TScoringFormat>("ScoringFormat", [](T& t) { return t.ScoringFormats().Add(); }, &T::FOnSaveScoringFormat, &T::FOnDeleteScoringFormat, nullptr, nullptr, nullptr, COUNT(ScoringFormats)));
    k.push_back(Probe<TSeedingRule>("SeedingRule", [](T& t) { return t.SeedingRules().Add(); }, &T::FOnSaveSeedingRule, &T::FOnDeleteSeedingRule, nullptr, nullptr, nullptr, COUNT(SeedingRules)));
    k.push_back(Probe<TSeedingRuleItem>("SeedingRuleItem", [](T& t) { return t.SeedingRuleItems().Add(); }, &T::FOnSaveSeedingRuleItem, &T::FOnDeleteSeedingRuleItem, nullptr, nullptr, nullptr, COUNT(SeedingRuleItems)));
    k.push_back(Probe<TStage>("Stage", [](T& t) { return t.Stages().Add(); }, &T::FOnSaveStage, &T::FOnDeleteStage, &Tr::StageListSave, &Tr::StageListDelete, nullptr, COUNT(Stages)));
    // The handlers spell the name as EntryStage while the lists and collection use StageEntry. The
    // probe's name must follow the table, which has StageEntry.
    k.push_back(Probe<TStageEntry>("StageEntry", [](T& t) { return t.StageEntries().Add(); }, &T::FOnSaveEntryStage, &T::FOnDeleteEntryStage, &Tr::StageEntryListSave, &Tr::StageEntryListDelete, nullptr, COUNT(StageEntries)));
    k.push_back(Probe<TSubMatch>("SubMatch", [](T& t) { return t.SubMatches().Add(); }, &T::FOnSaveSubMatch, &T::FOnDeleteSubMatch, &Tr::SubMatchListSave, nullptr, nullptr, COUNT(SubMatches)));
    k.push_back(Probe<TTeamPlayer>("TeamPlayer", [](T& t) { return t.TeamPlayers().Add(); }, &T::FOnSaveTeamPlayer, &T::FOnDeleteTeamPlayer, nullptr, nullptr, nullptr, COUNT(TeamPlayers)));
    k.push_back(Probe<TTournamentDay>("TournamentDay", [](T& t) { return t.TournamentDays().Add(); }, &T::FOnSaveTournamentDay, &T::FOnDeleteTournamentDay, nullptr, nullptr, nullptr, COUNT(TournamentDays)));
    k.push_back(Probe<TTournamentFile>("TournamentFile", [](T& t) { return t.TournamentFiles().Add(); }, &T::FOnSaveTournamentFile, &T::FOnDeleteTournamentFile, nullptr, nullptr, nullptr, COUNT(TournamentFiles)));
    k.push_back(Probe<TTournamentInformation>("TournamentInformation", [](T& t) { return t.TournamentInformations().Add(); }, &T::FOnSaveTournamentInformation, &T::FOnDeleteTournamentInformation, nullptr, nullptr, nullptr, COUNT(TournamentInformations)));
    k.push_back(Probe<TTournamentMessage>("TournamentMessage", [](T& t) { return t.TournamentMessages().Add(); }, &T::FOnSaveTournamentMessage, &T::FOnDeleteTournamentMessage, &Tr::TournamentMessageListSave, nullptr, nullptr, COUNT(TournamentMessages)));
    k.push_back(Probe<TTournamentSchedule>("TournamentSchedule", [](T& t) { return t.TournamentSchedules().Add(); }, &T::FOnSaveTournamentSchedule, &T::FOnDeleteTournamentSchedule, &Tr::TournamentScheduleListSave, nullptr, nullptr, COUNT(TournamentSchedules)));
    // Times sit in a collection inside a day, so the factory adds a day first. With no counter
    // given, the delete test checks the handler but not the collection size.
    k.push_back(Probe<TTournamentTime>("TournamentTime", [](T& t) { return t.TournamentDays().Add()->TournamentTimes().Add(); }, &T::FOnSaveTournamentTime, &T::FOnDeleteTournamentTime));
    k.push_back(Probe<TWithdrawal>("Withdrawal", [](T& t) { return t.Withdrawals().Add(); }, &T::FOnSaveWithdrawal, &T::FOnDeleteWithdrawal, nullptr, nullptr, nullptr, COUNT(Withdrawals)));
    // clang-format on
    return k;
}

// Googletest constructs a new fixture for each combination of test and kind, so the tournament,
// message sink and counters start fresh and no batch or filled list carries over.
class RecordKinds : public ::testing::TestWithParam<KindProbe> {
protected:
    void SetUp() override {
        auto it = kExpected.find(GetParam().Name);
        // A fatal failure in SetUp also keeps the test body from running. A probe missing from the
        // table is thus reported by name, and the end iterator is never dereferenced below.
        ASSERT_NE(it, kExpected.end()) << GetParam().Name;
        Save = it->second.first;
        Del = it->second.second;
        // Hooked before the body creates a record, so the counters cover all the saves and deletes
        // the test makes.
        GetParam().Hook(T, Saves, Deletes, Uploads);
        // Commit reports lists that are still filled through this sink, and the batch tests read
        // those messages back.
        T.SetMessageSink(&Sink);
    }
    TTournament T;
    TRecordingMessageSink Sink;
    int Saves = 0, Deletes = 0, Uploads = 0;
    S Save = S::Nothing;
    D Del = D::Nothing;
};

// With no batch open, even the queued kinds must fire at once. For example, Club gives Saves 1,
// Uploads 0 and no list entry; Court gives Saves 1 and Uploads 1.
TEST_P(RecordKinds, SaveOutsideBatchFiresTheEventAtOnce) {
    TRecord* r = GetParam().Create(T);
    GetParam().Save(r);
    EXPECT_EQ(Saves, Save == S::Nothing ? 0 : 1);
    EXPECT_EQ(Uploads, Save == S::EventUpload ? 1 : 0);
    EXPECT_EQ(GetParam().Queued(T, GetParam().Typed(r)), 0);
}

// Two saves of one record separate the modes. Club (Queued) ends with 2 list entries and 0 events,
// Entry (QueuedOnce) with 1 entry and 0 events, and Draw (Event) with 0 entries and 2 events. The
// batch is not committed, so the counts show the effect of Save alone.
TEST_P(RecordKinds, SaveTwiceInsideBatchQueuesOnceOrTwiceOrFires) {
    TRecord* r = GetParam().Create(T);
    T.Transaction().BeginTransaction();
    GetParam().Save(r);
    GetParam().Save(r);
    const bool queued = Save == S::Queued || Save == S::QueuedOnce;
    EXPECT_EQ(GetParam().Queued(T, GetParam().Typed(r)), Save == S::Queued ? 2 : Save == S::QueuedOnce ? 1 : 0);
    EXPECT_EQ(Saves, queued || Save == S::Nothing ? 0 : 2);
}

// Also covers kinds whose deletes are queued: outside a batch they must fire the handler once and
// put nothing in the delete list.
TEST_P(RecordKinds, DeleteOutsideBatchFiresTheEventAndFreesTheRecord) {
    TRecord* r = GetParam().Create(T);
    // A positive ID is needed to make the later check meaningful, because IDs 0 and -1 are kept
    // out of the delete list anyway.
    r->SetID(17);
    // The size is compared with this earlier value, so the test need not assume how many records
    // the collection held at the start. It also has to be read before the record is gone.
    const int before = GetParam().Count(T);
    GetParam().Delete(r);
    EXPECT_EQ(Deletes, Del == D::Nothing ? 0 : 1);
    EXPECT_FALSE(GetParam().IdQueued(T, 17));
    // Skips kinds that have no counter, for which the size is -1.
    if (before >= 0) {
        EXPECT_EQ(GetParam().Count(T), Del == D::Nothing ? before : before - 1);
    }
}

// Saving first puts the record into its save list, twice for a Queued kind, so the delete has to
// remove every occurrence and not just the first. A pointer left behind would have the commit
// handler read a freed record.
TEST_P(RecordKinds, DeleteInsideBatchQueuesTheIdOnceAndLeavesNoSavedReference) {
    TRecord* r = GetParam().Create(T);
    r->SetID(17);
    T.Transaction().BeginTransaction();
    GetParam().Save(r);
    GetParam().Save(r);
    // Must be taken before the delete, as converting the pointer is only valid while the record
    // lives. Afterwards it serves purely as an address to search for.
    const void* key = GetParam().Typed(r);
    GetParam().Delete(r);
    if (Del == D::Nothing)
        return;
    // Whatever the kind's delete column says, the commit must not meet the freed record.
    EXPECT_EQ(GetParam().Queued(T, key), 0);
    // For example, Match expects ID 17 in its delete list and 0 delete events, whereas Club
    // expects no ID and 1 event.
    EXPECT_EQ(GetParam().IdQueued(T, 17), Del == D::Queued);
    EXPECT_EQ(Deletes, Del == D::Event ? 1 : 0);
    // No commit handler is installed, so nothing empties the delete list and the commit has to
    // report it. That makes the message a second proof that the ID was queued and the save list
    // was not left filled.
    T.Transaction().Commit();
    if (Del == D::Queued) {
        // Fatal on purpose: front() on an empty list is undefined, so the test has to stop here if
        // nothing was reported.
        ASSERT_FALSE(Sink.Messages.isEmpty());
        EXPECT_TRUE(Sink.Messages.front().endsWith("ListDelete not empty"));
        for (const QString& m : Sink.Messages)
            EXPECT_FALSE(m.contains("ListSave")) << m.toStdString();
    }
}

// A record can still sit in a save list when no batch is open, because a commit keeps whatever its
// handler did not clear. Delete must therefore search the save list regardless of the batch state,
// or the next commit would meet a freed record.
TEST_P(RecordKinds, DeleteBetweenBatchesTakesTheRecordOutOfTheListACommitLeftFilled) {
    TRecord* r = GetParam().Create(T);
    r->SetID(17);
    T.Transaction().BeginTransaction();
    GetParam().Save(r);
    T.Transaction().Commit();  // no handler: the list stays filled for the next commit
    const void* key = GetParam().Typed(r);
    GetParam().Delete(r);
    if (Del == D::Nothing)
        return;
    EXPECT_EQ(GetParam().Queued(T, key), 0);
}

// IDs 0 and -1 mark a record with nothing stored to remove, so even a kind with queued deletes
// must not add them to its list. Each round uses its own record and closes its batch, so the
// second starts at nesting level zero again.
TEST_P(RecordKinds, ARecordNeverStoredLeavesNoIdToDelete) {
    for (int id : {0, -1}) {
        TRecord* r = GetParam().Create(T);
        r->SetID(id);
        T.Transaction().BeginTransaction();
        GetParam().Delete(r);
        EXPECT_FALSE(GetParam().IdQueued(T, id)) << id;
        T.Transaction().Commit();
    }
}

// The probe's name becomes the last part of the test name, so a single kind can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(AllKinds, RecordKinds, ::testing::ValuesIn(AllKinds()),
                         [](const auto& info) { return info.param.Name; });

// Compares the two lists in both directions. The loop finds table rows without a probe; once it
// passes, equal sizes mean that no probe lacks a table row either. Names are gathered in a set, so
// a repeated name counts once.
TEST(RecordKindsTable, EveryKindHasAProbe) {
    std::set<std::string> probed;
    for (auto& p : AllKinds())
        probed.insert(p.Name);
    for (auto& [name, modes] : kExpected)
        EXPECT_TRUE(probed.count(name)) << name;
    EXPECT_EQ(probed.size(), kExpected.size());
}

// --- The batch itself

TEST(RecordKindsTable, CountriesAreNeverWrittenBack) {
    // Both handlers share one counter, so either of them firing fails the test. The final count of
    // 1 shows that Delete leaves the country in its collection as well as staying silent.
    TTournament t;
    int events = 0;
    t.FOnSaveCountry = [&](TCountry*) { ++events; };
    t.FOnDeleteCountry = [&](TCountry*) { ++events; };
    TCountry* c = t.Countries().Add();
    c->Save();
    c->Delete();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(t.Countries().Count(), 1);
}

// The level goes 1, 2 on the two begins and 1, 0 on the two commits; only the step to 0 fires the
// event. The save counter stays at 0 because the commit does not replay queued saves through the
// save handler: writing them is the commit handler's job.
TEST(SaveBatch, NestedBatchesFireTheCommitEventOnceAtTheOutermostCommit) {
    TTournament t;
    int commits = 0;
    int saves = 0;
    t.FOnCommitTransaction = [&] {
        ++commits;
        // Checked inside the handler to show that the queue is still filled when the event fires.
        // The handler must then clear what it has written, or the list is kept and reported.
        EXPECT_EQ(t.Transaction().MatchListSave.Count(), 1);
        t.Transaction().MatchListSave.Clear();
    };
    t.FOnSaveMatch = [&](TMatch*) { ++saves; };
    TMatch* m = t.Matches().Add();
    t.Transaction().BeginTransaction();
    t.Transaction().BeginTransaction();
    m->Save();
    t.Transaction().Commit();
    EXPECT_EQ(commits, 0);
    EXPECT_TRUE(t.Transaction().InTransaction());
    t.Transaction().Commit();
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(t.Transaction().InTransaction());
}

// An extra commit can't push the counter below zero, so the next begin opens a batch normally. The
// event fires all the same, so a commit handler has to cope with empty lists.
TEST(SaveBatch, StrayCommitStaysAtZeroAndStillFiresTheEvent) {
    TTournament t;
    int commits = 0;
    t.FOnCommitTransaction = [&] { ++commits; };
    t.Transaction().Commit();
    EXPECT_EQ(t.Transaction().UpdateCount(), 0);
    EXPECT_EQ(commits, 1);
}

// The inner begin overwrites what the outer batch had chosen, for example mltRoundNr goes back to
// mltBatch. Code that needs a special write kind must set it after the last begin, and again after
// any nested one.
TEST(SaveBatch, BeginResetsTheWriteKindsAtEveryLevel) {
    TTournament t;
    t.Transaction().BeginTransaction();
    t.Transaction().MatchListType = TMatchListType::mltRoundNr;
    t.Transaction().EntryListType = TEntryListType::eltImport;
    t.Transaction().PlayerListType = TPlayerListType::pltRanking;
    t.Transaction().BeginTransaction();
    EXPECT_EQ(t.Transaction().MatchListType, TMatchListType::mltBatch);
    EXPECT_EQ(t.Transaction().EntryListType, TEntryListType::eltComplete);
    EXPECT_EQ(t.Transaction().PlayerListType, TPlayerListType::pltValidate);
}

// Shows that the report follows a fixed order of its own, that a list the handler cleared is not
// mentioned, and that reporting a list does not empty it.
TEST(SaveBatch, ListsLeftFilledAreReportedInOrderAndKept) {
    TTournament t;
    TRecordingMessageSink sink;
    t.SetMessageSink(&sink);
    TEvent* e = t.Events().Add();
    TClub* c = t.Clubs().Add();
    TPayment* p = t.Payments().Add();
    TMatch* m = t.Matches().Add();
    TPlayer* player = t.Players().Add();
    TPlayerKZR* kzr = player->KZR();
    TDraw* d = t.Draws().Add();
    // Needs a positive ID, since a delete with ID 0 or -1 would not enter the delete list and the
    // first expected message would be missing.
    d->SetID(4);
    t.Transaction().BeginTransaction();
    // Saved in an order unlike the report order.
    p->Save();
    c->Save();
    m->Save();
    e->Save();
    kzr->Save();
    player->Save();
    d->Delete();
    // The handler writes the players only.
    t.FOnCommitTransaction = [&] { t.Transaction().PlayerListSave.Clear(); };
    // The handler runs before the lists are examined, which is why the player list, filled by the
    // save above, is absent from the messages.
    t.Transaction().Commit();
    EXPECT_EQ(sink.Messages, (QStringList{"DrawListDelete not empty", "MatchListSave not empty", "ClubListSave not empty",
                                          "EventListSave not empty", "PaymentListSave not empty"}));
    EXPECT_EQ(t.Transaction().ClubListSave.Count(), 1);
    EXPECT_EQ(t.Transaction().PlayerKZRListSave.Count(), 1);  // kept, never reported
    // Reported again by the next outermost commit.
    sink.Messages.clear();
    // Nothing is saved in this batch, so the five messages can only come from the lists kept since
    // the first commit. The handler is still installed and again clears just the players.
    t.Transaction().BeginTransaction();
    t.Transaction().Commit();
    EXPECT_EQ(sink.Messages.size(), 5);
}

// This batch is separate from the save batch: its commit empties the match list with no handler
// installed. Its counter runs 1, 0, -1 through one begin and two commits, so the next begin only
// brings it back to 0 and InTransaction stays false; the second begin reaches 1. Each unmatched
// commit therefore cancels one later begin.
TEST(ClassifyBatch, QueuesClassificationAndHasNoFloorAtZero) {
    TTournament t;
    TMatch* m = t.Matches().Add();
    t.ClassifyBatch().BeginTransaction();
    m->Save();
    m->Save();
    EXPECT_EQ(t.ClassifyBatch().MatchListSave.Count(), 2);  // duplicates allowed
    t.ClassifyBatch().Commit();
    EXPECT_TRUE(t.ClassifyBatch().MatchListSave.IsEmpty());
    t.ClassifyBatch().Commit();
    EXPECT_EQ(t.ClassifyBatch().UpdateCount(), -1);
    t.ClassifyBatch().BeginTransaction();
    EXPECT_FALSE(t.ClassifyBatch().InTransaction());
    t.ClassifyBatch().BeginTransaction();
    EXPECT_TRUE(t.ClassifyBatch().InTransaction());
}

// The list holds m, other, m before the delete. Both entries for m must go, which leaves other
// alone at index 0; removing just the first would leave a pointer to a deleted match.
TEST(ClassifyBatch, DeletedMatchLeavesThePendingClassification) {
    TTournament t;
    TMatch* m = t.Matches().Add();
    TMatch* other = t.Matches().Add();
    t.ClassifyBatch().BeginTransaction();
    m->Save();
    other->Save();
    m->Save();
    m->Delete();
    EXPECT_EQ(t.ClassifyBatch().MatchListSave.Count(), 1);
    EXPECT_EQ(t.ClassifyBatch().MatchListSave[0], other);
}

}  // namespace
