#include "data_module_fixture.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A distinct value for the n-th column of a table: references point at ID 1.
TColumnValue RecordKindsSampleValue(TColumnType type, int n) {
    switch (type) {
    case TColumnType::ctReference: return int64_t{1};
    case TColumnType::ctFlag: return int64_t{1};
    case TColumnType::ctText:
    case TColumnType::ctMemo: return QStringLiteral("v%1 \u00e9").arg(n);
    case TColumnType::ctDateTime: return 45000.25 + n;
    case TColumnType::ctFloat: return 0.5 + n;
    case TColumnType::ctBlob: return QByteArray("\x01\x00\xff", 3) + QByteArray::number(n);
    // Small, so that a column holding an enumeration gets one of its values.
    default: return int64_t{1 + n % 7};
    }
}

// Every kind beyond the core goes through its save event into the file and back, column by column of
// its table: a distinct value in each column, and every reference pointing at the first stored record
// of its target (each target is the first row of its table, so its ID is 1).
class StoredRecordKinds : public DataModule {
protected:
    void StoreTargets() {
        TEvent* event = FT.Events().Add();
        event->Save();
        TPlayer* team = FT.Teams().Add();
        team->SetPlayerType(2);
        team->Save();
        TPlayer* player = FT.Players().Add();
        player->SetPlayerType(1);
        TCountry* county = FT.Counties().Add();
        county->SetName("Kent");
        county->SetCode("KT");
        player->SetCounty(county);
        player->Save();
        TEntry* entry = FT.Entries().Add();
        entry->SetEvent(event);
        entry->SetPlayer1(team);
        entry->Save();
        TDraw* draw = FT.Draws().Add();
        draw->SetEvent(event);
        draw->SetDrawType(1);
        draw->Save();
        TMatch* match = FT.Matches().Add();
        match->SetDraw(draw);
        match->SetPlanning(1001);
        match->SetStoreDrawInfo(true);
        match->Save();
        TLocation* location = FT.Locations().Add();
        location->Save();
        TCourt* court = FT.Courts().Add();
        court->SetLocation(location);
        court->Save();
        FT.Officials().Add()->Save();
        FT.ScoringFormats().Add()->Save();
        TTournamentDay* day = FT.TournamentDays().Add();
        day->SetDate(TDateTime::FromDate(2024, 5, 1));
        day->Save();
        TSubMatch* rubber = FT.SubMatches().Add();
        rubber->SetMatch(match);
        rubber->Save();
        TOrderOfPlay* order = FT.OrderOfPlays().Add();
        order->SetTournamentDay(day);
        order->Save();
        FT.PlayerLevels().Add()->Save();
        FT.RankingCategories().Add()->Save();
        FT.EntryFormItems().Add()->Save();
        FT.LeagueScoringFormats().Add()->Save();
        FT.Clubs().Add()->Save();
        FT.Districts().Add()->Save();
        FT.FixtureTemplates().Add()->Save();
        FT.RatingSections().Add()->Save();
        TStage* stage = FT.Stages().Add();
        stage->SetEvent(event);
        stage->Save();
        FT.SeedingRules().Add()->Save();
        FT.ParaClasses().Add()->Save();
        FT.CourtTypes().Add()->Save();
        FT.TournamentMessages().Add()->Save();
        FT.Leagues().Add()->Save();
        FT.DrawFormats().Add()->Save();
        FT.TournamentInformations().Init();
        for (TTournamentInformation* info : FT.TournamentInformations())
            info->Save();
        TEventSchedule* schedule = FT.EventSchedules().Add();
        schedule->SetTournamentDay(day);
        schedule->Save();
        TEventScheduleBlock* block = FT.EventScheduleBlocks().Add();
        block->SetEventSchedule(schedule);
        block->Save();
        TEventScheduleItem* item = FT.EventScheduleItems().Add();
        item->SetBlock(block);
        item->Save();
    }

    template <class R, class C>
    void RoundTrip(const TTable<R>& table, C& (TTournament::*collection)(), const std::function<void(R&)>& prepare = {},
                   bool inBatch = false) {
        SCOPED_TRACE(table.Name().toStdString());
        R* record = (FT.*collection)().Add();
        if (prepare)
            prepare(*record);
        int n = 0;
        for (const TColumn<R>& c : table.Columns) {
            ++n;
            if (!c.Set)
                continue;
            const TColumnValue value = RecordKindsSampleValue(c.Info.Type, n);
            c.Set(*record, value, FT);
            // A reference finds its target; other values may be brought into their range by the setter.
            if (c.Info.Type == TColumnType::ctReference) {
                ASSERT_TRUE(c.Get(*record) == value) << c.Info.Name.toStdString();
            }
        }
        if (inBatch) {
            // Queued, and written by the batch's commit.
            FT.Transaction().BeginTransaction();
            record->Save();
            FT.Transaction().Commit();
        } else {
            record->Save();
        }
        ASSERT_GT(record->ID(), 0);
        const int id = record->ID();
        std::vector<TColumnValue> stored;
        for (const TColumn<R>& c : table.Columns)
            stored.push_back(c.Get ? c.Get(*record) : TColumnValue());
        Reopen();
        // A scan, not ItemByID: some collections keep no look-up by ID.
        R* loaded = nullptr;
        for (int i = 0; i < (FT.*collection)().Count() && !loaded; ++i)
            if ((FT.*collection)()[i]->ID() == id)
                loaded = (FT.*collection)()[i];
        ASSERT_NE(loaded, nullptr);
        for (size_t i = 0; i < table.Columns.size(); ++i) {
            const TColumn<R>& c = table.Columns[i];
            if (c.Get && c.Set) {
                EXPECT_TRUE(c.Get(*loaded) == stored[i]) << c.Info.Name.toStdString();
            }
        }
        // The delete event removes the row.
        loaded->Delete();
        EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM [%1] WHERE id = %2").arg(table.Name()).arg(id)), 0);
    }
};

TEST_F(StoredRecordKinds, EveryKindRoundTripsColumnByColumn) {
    StoreTargets();
    RoundTrip(NoteTable(), &TTournament::Notes);
    RoundTrip(CodeViolationTable(), &TTournament::CodeViolations);
    RoundTrip(WithdrawalTable(), &TTournament::Withdrawals);
    RoundTrip(ReplacementTable(), &TTournament::Replacements);
    RoundTrip(OrderOfPlayTable(), &TTournament::OrderOfPlays);
    RoundTrip(OrderOfPlayItemTable(), &TTournament::OrderOfPlayItems);
    RoundTrip(LeagueTable(), &TTournament::Leagues);
    RoundTrip(RankingCategoryTable(), &TTournament::RankingCategories);
    RoundTrip(RankingEntryTable(), &TTournament::RankingEntries);
    RoundTrip(RatingEntryTable(), &TTournament::RatingEntries);
    RoundTrip(PlayerLevelTable(), &TTournament::PlayerLevels);
    RoundTrip(PlayerLevelEntryTable(), &TTournament::PlayerLevelEntries);
    RoundTrip(SubMatchTable(), &TTournament::SubMatches);
    RoundTrip(SeedingRuleTable(), &TTournament::SeedingRules);
    RoundTrip(SeedingRuleItemTable(), &TTournament::SeedingRuleItems);
    RoundTrip(EventPrizeMoneyTable(), &TTournament::EventPrizeMoneys);
    RoundTrip(PlayerPrizeMoneyTable(), &TTournament::PlayerPrizeMoneys);
    RoundTrip(MatchWarningTable(), &TTournament::MatchWarnings);
    RoundTrip(EntryFormItemTable(), &TTournament::EntryFormItems);
    RoundTrip(PlayerEntryFormItemTable(), &TTournament::PlayerEntryFormItems);
    RoundTrip(LeagueScoringFormatTable(), &TTournament::LeagueScoringFormats);
    RoundTrip(LeagueScoringFormatItemTable(), &TTournament::LeagueScoringFormatItems);
    RoundTrip(EventSubMatchTable(), &TTournament::EventSubMatches);
    RoundTrip(EventPartTable(), &TTournament::EventParts);
    RoundTrip(EventScheduleTable(), &TTournament::EventSchedules);
    RoundTrip(EventScheduleBlockTable(), &TTournament::EventScheduleBlocks);
    RoundTrip(EventScheduleItemTable(), &TTournament::EventScheduleItems);
    RoundTrip(ParaClassTable(), &TTournament::ParaClasses);
    RoundTrip(MailTemplateTable(), &TTournament::MailTemplates);
    RoundTrip(DrawFormatTable(), &TTournament::DrawFormats);
    RoundTrip(DrawFormatItemTable(), &TTournament::DrawFormatItems);
    RoundTrip(RatingSectionTable(), &TTournament::RatingSections);
    RoundTrip(TournamentFileTable(), &TTournament::TournamentFiles);
}

// The core kinds whose every column the model holds, walked the same way.
TEST_F(StoredRecordKinds, CoreKindsRoundTripColumnByColumn) {
    StoreTargets();
    Reopen();  // the countries a location or a team refers to come with the load
    RoundTrip(LocationTable(), &TTournament::Locations);
    RoundTrip(CourtTable(), &TTournament::Courts);
    RoundTrip(EventTable(), &TTournament::Events);
    RoundTrip<TPlayer>(TeamTable(), &TTournament::Teams, [](TPlayer& p) { p.SetPlayerType(2); });
    RoundTrip<TPlayer>(PlayerTable(), &TTournament::Players, [](TPlayer& p) { p.SetPlayerType(1); });
    RoundTrip(PaymentTable(), &TTournament::Payments);
    RoundTrip(ClubTable(), &TTournament::Clubs);
    RoundTrip(IncomeTable(), &TTournament::Incomes);
    RoundTrip(EntryTable(), &TTournament::Entries);
    RoundTrip(StageEntryTable(), &TTournament::StageEntries);
    RoundTrip(OnlineEntryTable(), &TTournament::OnlineEntries);
    RoundTrip(MessageMatchTable(), &TTournament::MessageMatches);
    RoundTrip(TournamentDayTable(), &TTournament::TournamentDays);
    RoundTrip(MessageTable(), &TTournament::TournamentMessages);
    RoundTrip(TournamentScheduleTable(), &TTournament::TournamentSchedules);
    RoundTrip(OfficialTable(), &TTournament::Officials);
    RoundTrip(LinkTable(), &TTournament::Links);
    RoundTrip(FixtureTemplateItemTable(), &TTournament::FixtureTemplateItems);
    RoundTrip(FixtureTable(), &TTournament::Fixtures);
    RoundTrip(ScoringFormatTable(), &TTournament::ScoringFormats);
    RoundTrip(CourtTypeTable(), &TTournament::CourtTypes);
    RoundTrip(OfficialFunctionTable(), &TTournament::OfficialFunctions);
    RoundTrip(DistrictTable(), &TTournament::Districts);
    RoundTrip(FixtureTemplateTable(), &TTournament::FixtureTemplates);
}

// A fixture's rounds and their play times come back in their fixture, and a template's rows in theirs.
TEST_F(StoredRecordKinds, FixtureRowsReturnToTheirFixtureAndTemplate) {
    TFixtureTemplate* tpl = FT.FixtureTemplates().Add();
    tpl->Save();
    TFixtureTemplateItem* row = FT.FixtureTemplateItems().Add();
    row->SetFixtureTemplate(tpl);
    row->Team1 = 3;
    row->Team2 = 4;
    row->Round = 2;
    row->RowNr = 5;
    row->Save();
    TFixture* fixture = FT.Fixtures().Add();
    fixture->SetFixtureTemplate(tpl);
    fixture->DateSetting = 1;
    fixture->Save();
    for (int round = 1; round <= 2; ++round) {
        TFixtureItem* item = FT.FixtureItems().Add();
        item->SetFixture(fixture);
        item->Round = round;
        item->PlayTime = TDateTime::FromDate(2024, 5, round);
        item->Save();
    }
    Reopen();
    ASSERT_EQ(FT.Fixtures().Count(), 1);
    TFixture* loaded = FT.Fixtures()[0];
    EXPECT_EQ(loaded->FixtureTemplate(), FT.FixtureTemplates()[0]);
    EXPECT_EQ(loaded->DateSetting, 1);
    ASSERT_EQ(loaded->FixtureItems().Count(), 2);
    EXPECT_EQ(loaded->FixtureItems().Get(1)->Round, 2);
    EXPECT_EQ(loaded->FixtureItems().Get(1)->PlayTime.Value, TDateTime::FromDate(2024, 5, 2).Value);
    ASSERT_EQ(FT.FixtureTemplateItems().Count(), 1);
    const TFixtureTemplateItem* loadedRow = FT.FixtureTemplateItems()[0];
    EXPECT_EQ(loadedRow->FixtureTemplate(), FT.FixtureTemplates()[0]);
    EXPECT_EQ(loadedRow->Team2, 4);
    EXPECT_EQ(loadedRow->RowNr, 5);
}

// The tournament information's general, men's and women's records are found again by their type:
// a load makes none anew, and the stored prize table wins over the one its prize money would give.
TEST_F(StoredRecordKinds, TournamentInformationIsFoundAgainByType) {
    FT.TournamentInformations().Init();
    TTournamentInformation* general = FT.TournamentInformation;
    general->SetTournamentName("Spring Open");
    general->SetPrizeMoney(25000);
    general->MainPrizes[0] = 1234.5;
    general->Referee = "A. Referee";
    for (TTournamentInformation* info : FT.TournamentInformations())
        info->Save();
    Reopen();
    EXPECT_EQ(FT.TournamentInformations().Count(), 3);
    ASSERT_NE(FT.TournamentInformation, nullptr);
    EXPECT_EQ(FT.TournamentInformation->TournamentName(), "Spring Open");
    EXPECT_EQ(FT.TournamentInformation->PrizeMoney(), 25000);
    EXPECT_DOUBLE_EQ(FT.TournamentInformation->MainPrizes[0], 1234.5);
    EXPECT_EQ(FT.TournamentInformation->Referee, "A. Referee");
    EXPECT_EQ(FT.MensInformation->Circuit, "QAV Open Circuit");
    EXPECT_EQ(Scalar("SELECT count(*) FROM tournamentinformation"), 3);
}

// The loader writes the names through their writers, so the name look-ups find every loaded record.
TEST_F(StoredRecordKinds, LoadedRecordsAreFoundByTheirNames) {
    FT.RankingCategories().Add()->SetName("Open Singles");
    FT.Clubs().Add()->SetName("TC Oost");
    FT.Events().Add()->SetName("Men's Singles");
    FT.Leagues().Add()->SetName("North");
    FT.Officials().Add()->SetName("Berg");
    FT.RankingCategories()[0]->Save();
    FT.Clubs()[0]->Save();
    FT.Events()[0]->Save();
    FT.Leagues()[0]->Save();
    FT.Officials()[0]->Save();
    Reopen();
    ASSERT_NE(FT.RankingCategories().ItemByName("OPEN singles"), nullptr);
    EXPECT_EQ(FT.RankingCategories().ItemByName("OPEN singles")->Name(), "Open Singles");
    EXPECT_NE(FT.Clubs().FindName("tc oost"), nullptr);
    EXPECT_NE(FT.Events().ItemByName("MEN'S SINGLES"), nullptr);
    EXPECT_NE(FT.Leagues().ItemByName("north"), nullptr);
    EXPECT_NE(FT.Officials().ItemByName("BERG", QString()), nullptr);
}

// A county gets its row once, when the first player that refers to it is saved, alone or in a batch;
// the players find it again after a load.
TEST_F(StoredRecordKinds, APlayersCountyIsStoredWithThePlayerAndFoundAgain) {
    TCountry* kent = FT.Counties().Add();
    kent->SetName("Kent");
    kent->SetCode("KT");
    TCountry* surrey = FT.Counties().Add();
    surrey->SetName("Surrey");
    surrey->SetCode("SY");
    TPlayer* alone = FT.Players().Add();
    alone->SetCounty(kent);
    alone->Save();
    ASSERT_GT(kent->ID(), 0);
    TPlayer* first = FT.Players().Add();
    TPlayer* second = FT.Players().Add();
    FT.Transaction().Run([&] {
        first->SetCounty(surrey);
        first->Save();
        second->SetCounty(kent);
        second->Save();
    });
    FT.Players().Add()->Save();  // without a county
    EXPECT_EQ(Scalar("SELECT count(*) FROM county"), 2);
    const int ids[3] = {alone->ID(), first->ID(), second->ID()};
    Reopen();
    ASSERT_EQ(FT.Counties().Count(), 2);
    const char* codes[3] = {"KT", "SY", "KT"};
    for (int i = 0; i < 3; ++i) {
        const TPlayer* p = FT.Players().ItemByID(ids[i]);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->County(), nullptr) << i;
        EXPECT_EQ(p->County()->Code(), codes[i]);
    }
    EXPECT_EQ(FT.Players().ItemByID(ids[0])->County()->Name(), "Kent");
    EXPECT_EQ(FT.Players().ItemByID(ids[0])->County(), FT.Players().ItemByID(ids[2])->County());
}

// References to records that come later in their own table, or whose table is read later, are found
// again: a league's parent, a league's levels, an event's parent and its schedule block.
TEST_F(StoredRecordKinds, ReferencesToRecordsReadLaterAreFoundAgain) {
    TLeague* child = FT.Leagues().Add();
    child->Save();
    TLeague* parent = FT.Leagues().Add();
    parent->Save();
    TPlayerLevel* level = FT.PlayerLevels().Add();
    level->Save();
    child->SetParent(parent);
    child->MinLevel = level;
    child->Save();
    TEvent* sub = FT.Events().Add();
    sub->Save();
    TEvent* main = FT.Events().Add();
    main->Save();
    TEventSchedule* schedule = FT.EventSchedules().Add();
    schedule->Save();
    TEventScheduleBlock* block = FT.EventScheduleBlocks().Add();
    block->SetEventSchedule(schedule);
    block->Save();
    sub->SetParentEvent(main);
    sub->SetBlock(block);
    sub->SetLeague(child);
    sub->Save();
    const int ids[4] = {child->ID(), parent->ID(), sub->ID(), main->ID()};
    Reopen();
    TLeague* loadedChild = FT.Leagues().ItemByID(ids[0]);
    TLeague* loadedParent = FT.Leagues().ItemByID(ids[1]);
    ASSERT_NE(loadedChild, nullptr);
    EXPECT_EQ(loadedChild->Parent(), loadedParent);
    EXPECT_TRUE(loadedParent->Leagues().Contains(loadedChild));
    EXPECT_NE(loadedChild->MinLevel, nullptr);
    TEvent* loadedSub = FT.Events().ItemByID(ids[2]);
    ASSERT_NE(loadedSub, nullptr);
    EXPECT_EQ(loadedSub->ParentEvent(), FT.Events().ItemByID(ids[3]));
    EXPECT_TRUE(FT.Events().ItemByID(ids[3])->ChildEvents().Contains(loadedSub));
    ASSERT_NE(loadedSub->Block(), nullptr);
    EXPECT_TRUE(loadedSub->Block()->Events().Contains(loadedSub));
    EXPECT_EQ(loadedSub->League(), loadedChild);
    EXPECT_TRUE(loadedChild->Events().Contains(loadedSub));
}

// The columns a draw and a node gained since the file's first tables: each value set on a stored draw
// and node comes back after a load. (The structure columns and the numbering are the loader's own.)
template <class R> std::vector<TColumnValue> RecordKindsFillAdded(const TTable<R>& table, R& record, TTournament& t) {
    std::vector<TColumnValue> values;
    int n = 0;
    for (const TColumn<R>& c : table.Columns)
        if (c.Info.Added) {
            c.Set(record, RecordKindsSampleValue(c.Info.Type, ++n), t);
            values.push_back(c.Get(record));
        }
    return values;
}

template <class R> std::vector<TColumnValue> RecordKindsAddedValues(const TTable<R>& table, const R& record) {
    std::vector<TColumnValue> values;
    for (const TColumn<R>& c : table.Columns)
        if (c.Info.Added)
            values.push_back(c.Get(record));
    return values;
}

TEST_F(StoredRecordKinds, TheAddedDrawAndNodeColumnsRoundTrip) {
    StoreTargets();
    Reopen();
    TDraw* draw = FT.Draws().ItemByID(1);
    TMatch* node = FT.Matches().ItemByID(1);
    ASSERT_NE(draw, nullptr);
    ASSERT_NE(node, nullptr);
    const std::vector<TColumnValue> drawValues = RecordKindsFillAdded(DrawTable(), *draw, FT);
    const std::vector<TColumnValue> nodeValues = RecordKindsFillAdded(MatchTable(), *node, FT);
    ASSERT_GT(drawValues.size(), 10u);
    ASSERT_GT(nodeValues.size(), 10u);
    EXPECT_NE(node->Official1(), nullptr);
    draw->Save();
    node->Save();
    Reopen();
    ASSERT_NE(FT.Draws().ItemByID(1), nullptr);
    ASSERT_NE(FT.Matches().ItemByID(1), nullptr);
    EXPECT_TRUE(RecordKindsAddedValues(DrawTable(), *FT.Draws().ItemByID(1)) == drawValues);
    EXPECT_TRUE(RecordKindsAddedValues(MatchTable(), *FT.Matches().ItemByID(1)) == nodeValues);
}

// A batch writes every column of the kinds it queues, not only those of the file's first tables: each
// kind with a batch list, filled in every column and saved inside a batch, comes back whole.
TEST_F(StoredRecordKinds, EveryKindSavedInABatchRoundTripsColumnByColumn) {
    StoreTargets();
    Reopen();
    RoundTrip<TPlayer>(TeamTable(), &TTournament::Teams, [](TPlayer& p) { p.SetPlayerType(2); }, true);
    RoundTrip<TPlayer>(PlayerTable(), &TTournament::Players, [](TPlayer& p) { p.SetPlayerType(1); }, true);
    RoundTrip(ClubTable(), &TTournament::Clubs, {}, true);
    RoundTrip(EventTable(), &TTournament::Events, {}, true);
    RoundTrip(EntryTable(), &TTournament::Entries, {}, true);
    RoundTrip(StageEntryTable(), &TTournament::StageEntries, {}, true);
    RoundTrip(TournamentScheduleTable(), &TTournament::TournamentSchedules, {}, true);
    RoundTrip(PaymentTable(), &TTournament::Payments, {}, true);
    RoundTrip(MessageTable(), &TTournament::TournamentMessages, {}, true);
    RoundTrip(MessageMatchTable(), &TTournament::MessageMatches, {}, true);
    RoundTrip(SubMatchTable(), &TTournament::SubMatches, {}, true);
    RoundTrip(OrderOfPlayItemTable(), &TTournament::OrderOfPlayItems, {}, true);
    RoundTrip(LeagueTable(), &TTournament::Leagues, {}, true);
    RoundTrip(RankingEntryTable(), &TTournament::RankingEntries, {}, true);
    RoundTrip(RatingEntryTable(), &TTournament::RatingEntries, {}, true);
    RoundTrip(PlayerLevelEntryTable(), &TTournament::PlayerLevelEntries, {}, true);
    RoundTrip(MatchWarningTable(), &TTournament::MatchWarnings, {}, true);
    RoundTrip(PlayerEntryFormItemTable(), &TTournament::PlayerEntryFormItems, {}, true);
    RoundTrip(EventSubMatchTable(), &TTournament::EventSubMatches, {}, true);
}

// A stored node changed in every column the map holds (officials, times, duration, live score, status,
// original court and time, schedule row...) and saved inside a general batch keeps every value.
TEST_F(StoredRecordKinds, ANodeSavedInABatchKeepsEveryColumn) {
    StoreTargets();
    TLink* link = FT.Links().Add();
    link->Save();
    TTournamentSchedule* row = FT.TournamentSchedules().Add();
    row->Save();
    const int rowId = row->ID();
    Reopen();
    TMatch* node = FT.Matches().ItemByID(1);
    ASSERT_NE(node, nullptr);
    const TTable<TMatch>& table = MatchTable();
    std::vector<TColumnValue> values;
    int n = 0;
    for (const TColumn<TMatch>& c : table.Columns) {
        ++n;
        if (c.Group != cgPlain || !c.Set || !c.Get)
            continue;
        c.Set(*node, RecordKindsSampleValue(c.Info.Type, n), FT);
        values.push_back(c.Get(*node));
    }
    ASSERT_NE(node->Official2(), nullptr);
    ASSERT_NE(node->OrgCourt(), nullptr);
    ASSERT_NE(node->TournamentSchedule(), nullptr);
    FT.Transaction().BeginTransaction();
    node->Save();
    EXPECT_EQ(FT.Transaction().MatchListSave.Count(), 1);
    FT.Transaction().Commit();
    EXPECT_TRUE(FT.Transaction().MatchListSave.IsEmpty());
    Reopen();
    TMatch* loaded = FT.Matches().ItemByID(1);
    ASSERT_NE(loaded, nullptr);
    size_t k = 0;
    for (const TColumn<TMatch>& c : table.Columns) {
        if (c.Group != cgPlain || !c.Set || !c.Get)
            continue;
        EXPECT_TRUE(c.Get(*loaded) == values[k]) << c.Info.Name.toStdString();
        ++k;
    }
    ASSERT_NE(loaded->TournamentSchedule(), nullptr);
    EXPECT_EQ(loaded->TournamentSchedule()->ID(), rowId);
}

// A roster row, found by its player and team, keeps the member's role and withdrawal.
TEST_F(StoredRecordKinds, ARosterRowKeepsTheRoleAndTheWithdrawal) {
    TPlayer* team = FT.Teams().Add();
    team->SetPlayerType(2);
    team->Save();
    TPlayer* member = FT.Players().Add();
    member->Save();
    TPlayer* replacement = FT.Players().Add();
    replacement->Save();
    TTeamPlayer* row = FT.TeamPlayers().Add();
    row->SetTeam(team);
    row->SetPlayer(member);
    row->SetRole(4);
    row->WithDrawn = true;
    row->WithDrawalDate = TDateTime::FromDate(2024, 5, 2);
    row->WithDrawalReason = 3;
    row->WithDrawalNote = "injured";
    row->WithDrawalReplacedByPlayer = replacement;
    row->Save();
    const int replacementId = replacement->ID();
    Reopen();
    ASSERT_EQ(FT.TeamPlayers().Count(), 1);
    const TTeamPlayer* loaded = FT.TeamPlayers()[0];
    EXPECT_EQ(loaded->Role(), 4);
    EXPECT_TRUE(loaded->WithDrawn);
    EXPECT_EQ(loaded->WithDrawalDate.Value, TDateTime::FromDate(2024, 5, 2).Value);
    EXPECT_EQ(loaded->WithDrawalReason, 3);
    EXPECT_EQ(loaded->WithDrawalNote, "injured");
    ASSERT_NE(loaded->WithDrawalReplacedByPlayer, nullptr);
    EXPECT_EQ(loaded->WithDrawalReplacedByPlayer->ID(), replacementId);
}

TEST_F(StoredRecordKinds, ARubberStoresAllSevenSetsWithTheirTieBreaks) {
    StoreTargets();
    TSubMatch* rubber = FT.SubMatches().Add();
    TScore score;
    for (int set = 1; set <= TScore::kSets; ++set) {
        score(set, 1) = set;
        score(set, 2) = 10 + set;
        score(set, 3) = set == 4 ? -1 : 20 + set;
    }
    rubber->SetScores(score);
    rubber->Save();
    const int id = rubber->ID();
    Reopen();
    EXPECT_EQ(FT.SubMatches().ItemByID(id)->Scores(), score);
    EXPECT_EQ(FT.SubMatches().ItemByID(id)->Match(), nullptr);
}

// A file of the current version made before these kinds were stored gets their tables, empty.
TEST_F(StoredRecordKinds, AFileWithoutTheirTablesGainsThemWhenOpened) {
    FDm.Close();
    {
        TSqliteDatabase db;
        db.Open(FFile, false);
        db.Execute("DROP TABLE note; DROP TABLE submatch;");
    }
    Reopen();
    EXPECT_EQ(Scalar("SELECT count(*) FROM sqlite_master WHERE name IN ('note', 'submatch')"), 2);
    TNote* note = FT.Notes().Add();
    note->SetText("kept");
    note->Save();
    EXPECT_EQ(Scalar("SELECT count(*) FROM note"), 1);
    // A column added since, missing from an official's table, is added too, and the rows keep theirs.
    FDm.Close();
    {
        TSqliteDatabase db;
        db.Open(FFile, false);
        db.Execute("ALTER TABLE Official DROP COLUMN remarks; INSERT INTO Official (name) VALUES ('Umpire');");
    }
    Reopen();
    ASSERT_EQ(FT.Officials().Count(), 1);
    EXPECT_EQ(FT.Officials()[0]->Name(), "Umpire");
    FT.Officials()[0]->Remarks = "kept";
    FT.Officials()[0]->Save();
    EXPECT_EQ(Scalar("SELECT count(*) FROM Official WHERE remarks = 'kept'"), 1);
    // So are the node's, the club's, the stored files', the players' and the teams' later columns.
    const std::vector<std::pair<const char*, const char*>> later = {
        {"teammatch", "livescore"}, {"club", "numcourts3"},   {"tournamentfile", "contents"},
        {"player", "quadplayer"},   {"player", "firstcheckin"}, {"player", "location"},
        {"team", "jugend"},         {"team", "entryweight"},
    };
    FDm.Close();
    {
        TSqliteDatabase db;
        db.Open(FFile, false);
        for (const auto& [table, column] : later)
            db.Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column).toUtf8().constData());
    }
    Reopen();
    for (const auto& [table, column] : later)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name = '%2'")
                             .arg(table, column)),
                  1)
            << table << "." << column;
    // A table of the core that is missing is still refused.
    FDm.Close();
    {
        TSqliteDatabase db;
        db.Open(FFile, false);
        db.Execute("DROP TABLE court;");
    }
    EXPECT_THROW(FDm.Open(FFile), EDatabaseError);
}

}  // namespace

namespace {

// After a load each event's stages are numbered from 1 in their order, and the changed ones saved.
TEST_F(DataModule, LoadingNumbersTheStagesOfEachEvent) {
    TDraw* draw = AddStoredDraw();
    TEvent* event = draw->Event();
    for (int order : {7, 3}) {
        TStage* stage = FT.Stages().Add();
        stage->SetEvent(event);
        stage->SetDisplayOrder(order);
        stage->Save();
    }
    Reopen();
    std::vector<int> orders;
    for (TStage* s : FT.Stages())
        orders.push_back(s->DisplayOrder());
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (std::vector<int>{1, 2}));
    EXPECT_EQ(Scalar("SELECT max(displayorder) FROM stage"), 2);
}

}  // namespace

namespace {

// A player's KZR and UTR records go through their save events into the file and come back to the same
// player, column by column of their tables; deleting the player removes their rows.
template <class R> void FillRatingColumns(const TTable<R>& table, R& record, TTournament& t) {
    int n = 0;
    for (const TColumn<R>& c : table.Columns) {
        ++n;
        if (c.Info.Type != TColumnType::ctReference)
            c.Set(record, c.Info.Type == TColumnType::ctFloat ? TColumnValue(0.25 + n) : TColumnValue(int64_t{n}), t);
    }
}

template <class R> std::vector<TColumnValue> NonReferenceValues(const TTable<R>& table, const R& record) {
    std::vector<TColumnValue> values;
    for (const TColumn<R>& c : table.Columns)
        if (c.Info.Type != TColumnType::ctReference)
            values.push_back(c.Get(record));
    return values;
}

TEST_F(DataModule, APlayersKZRAndUTRRecordsRoundTripWithThePlayer) {
    FT.Players().Add()->Save();  // a player without ratings stored
    TPlayer* player = FT.Players().Add();
    player->Save();
    FillRatingColumns(PlayerKZRTable(), *player->KZR(), FT);
    FillRatingColumns(PlayerUTRTable(), *player->UTR(), FT);
    player->KZR()->Save();
    player->UTR()->Save();
    ASSERT_GT(player->KZR()->ID(), 0);
    const int id = player->ID();
    const int kzrId = player->KZR()->ID();
    const std::vector<TColumnValue> kzr = NonReferenceValues(PlayerKZRTable(), *player->KZR());
    const std::vector<TColumnValue> utr = NonReferenceValues(PlayerUTRTable(), *player->UTR());
    Reopen();
    TPlayer* loaded = FT.Players().ItemByID(id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->KZR()->Player(), loaded);
    EXPECT_EQ(loaded->KZR()->ID(), kzrId);
    EXPECT_TRUE(NonReferenceValues(PlayerKZRTable(), *loaded->KZR()) == kzr);
    EXPECT_TRUE(NonReferenceValues(PlayerUTRTable(), *loaded->UTR()) == utr);
    FDm.ConnectDB();
    loaded->Delete();
    EXPECT_EQ(Scalar("SELECT count(*) FROM playerkzr"), 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM playerutr"), 0);
}

// Availability rows come back with their twelve bytes into the lists of the court, the location, the
// player and the event they belong to; a row holding fewer bytes than a day's bits is damage, and the load fails.
TEST_F(DataModule, AvailabilityJoinsItsOwnerAndAShortRowIsRefused) {
    TLocation* location = FT.Locations().Add();
    location->Save();
    TCourt* court = FT.Courts().Add();
    court->SetLocation(location);
    court->Save();
    TPlayer* player = FT.Players().Add();
    player->SetPlayerType(1);
    player->Save();
    TEvent* event = FT.Events().Add();
    event->Save();
    const std::vector<std::pair<TAvailabilityObjectType, int>> owners = {
        {aotCourt, court->ID()}, {aotLocation, location->ID()}, {aotPlayer, player->ID()}, {aotEvent, event->ID()}};
    int n = 0;
    for (const auto& [type, id] : owners) {
        TAvailability* a = FT.Availabilities().Add();
        a->SetObjectType(type);
        a->SetObjectID(id);
        a->SetDate(TDateTime::FromDate(2024, 5, 1 + n));
        a->AvailabilityBits[0] = static_cast<uint8_t>(0x0f + n);
        a->AvailabilityBits[11] = 0x80;
        a->Save();
        ++n;
    }
    Reopen();
    TAvailabilityList* lists[] = {&FT.Courts()[0]->Availability(), &FT.Locations()[0]->Availability(),
                                  &FT.Players()[0]->Availability(), &FT.Events()[0]->Availability()};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(lists[i]->Count(), 1);
        const TAvailability* a = (*lists[i])[0];
        EXPECT_EQ(a->AvailabilityBits[0], 0x0f + i);
        EXPECT_EQ(a->AvailabilityBits[11], 0x80);
        EXPECT_EQ(a->Date().Value, TDateTime::FromDate(2024, 5, 1 + i).Value);
    }
    FDm.Database().Execute("UPDATE availability SET availability = x'0f0000' WHERE objecttype = 3");
    ExpectReopenRefused();
}

}  // namespace
