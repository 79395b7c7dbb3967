/*
 * Exercises the data module against real SQLite files, mostly in one cycle: build records in the
 * model, save them, look at the file with plain SQL through Scalar, then Reopen and compare what
 * was loaded with what was stored. Tests on the fixture share its tournament FT, its module FDm
 * and its file FFile; those under DataModuleFiles make their own files and modules, because they
 * switch files or need files that must not open. Outside a batch a Save writes at once; between
 * BeginTransaction and Commit it only queues, and the commit writes the queued lists in one
 * transaction. Failures are provoked with refused writes, renamed tables, damaged files and a full
 * disk, after which both the file and the model are checked. The query builder and the progress
 * percentages are tested on their own, without a file.
 */
#include "data_module_fixture.h"
#include "database/file_upgrade.h"
#include "model/draws/draw_generator.h"
#include "model/people/tournament_message.h"
#include "platform/tournament_file_messages.h"
#include "test_support/file_bytes.h"
#include "test_support/full_disk.h"
#include "test_support/refused_writes.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <QTemporaryDir>

using namespace orvane;

namespace {

// A fresh tournament file changed by sql.
void DataModuleFilesAltered(const QString& file, const char* sql) {
    // The file exists before the raw connection opens it, so Open gets false here, against true
    // where a test below builds a database from nothing. The change goes past Tdm, so no module
    // has cached the altered schema.
    Tdm::CreateFile(file);
    TSqliteDatabase db;
    db.Open(file, false);
    db.Execute(sql);
}

// Builds one record of many kinds, each saved after the records it refers to, since a reference
// can only be stored once its target has an ID. The second half walks the same references in the
// reloaded model and compares pointers, which shows that a reference leads to the one loaded
// object and not to a copy of it.
TEST_F(DataModule, EveryKindRoundTripsWithItsReferences) {
    TScoringFormat* format = FT.ScoringFormats().Add();
    format->SetName("Best of three");
    format->SetNumSets(3);
    format->SetIsDefault(true);
    format->Save();
    TLocation* location = FT.Locations().Add();
    location->SetName("Hall");
    location->Save();
    TCourt* court = FT.Courts().Add();
    court->SetName("Court 1");
    court->SetLocation(location);
    court->Save();
    TDistrict* district = FT.Districts().Add();
    district->SetName("North");
    district->SetCode("N");
    district->Save();
    TClub* club = FT.Clubs().Add();
    club->SetName("Smash");
    club->SetDistrict(district);
    club->Save();
    TEvent* event = FT.Events().Add();
    event->SetName("Men's singles");
    // The fee is set and compared as a raw value, so that no conversion or formatting can hide a
    // lost digit.
    event->SetFee(TMoney::FromRaw(123456));
    event->Save();
    TStage* stage = FT.Stages().Add();
    stage->SetName("Main");
    stage->SetEvent(event);
    stage->SetScoringFormat(format);
    stage->SetStageType(1);
    stage->Save();
    TPlayer* team = FT.Teams().Add();
    team->SetPlayerType(2);
    team->SetName("Team A");
    team->SetClub(club);
    team->Save();
    TPlayer* player = FT.Players().Add();
    player->SetName("Smith");
    player->SetFirstName(QStringLiteral("J\u00f6rg"));
    player->SetDateOfBirth(TDateTime::FromDate(1990, 5, 17));
    player->SetGender(1);
    player->Save();
    TTeamPlayer* member = FT.TeamPlayers().Add();
    member->SetTeam(team);
    member->SetPlayer(player);
    member->SetPlayerOrder(2);
    member->Save();
    TEntry* entry = FT.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(team);
    entry->Save();
    TStageEntry* stageEntry = FT.StageEntries().Add();
    stageEntry->SetEntry(entry);
    stageEntry->SetStage(stage);
    stageEntry->SetSeed1(3);
    stageEntry->Save();
    TDraw* draw = FT.Draws().Add();
    draw->SetName("Main draw");
    draw->SetEvent(event);
    draw->SetStage(stage);
    draw->SetDrawType(1);
    draw->SetDrawSize(2);
    draw->Save();
    TLink* link = FT.Links().Add();
    link->SetSourceDraw(draw);
    link->SetSourceRanking(1);
    link->Save();
    TMatch* final = FT.Matches().Add();
    final->SetDraw(draw);
    final->SetPlanning(1001);
    TMatch* line = FT.Matches().Add();
    line->SetDraw(draw);
    line->SetPlanning(2001);
    line->SetEntry(entry);
    // First of two rounds of saves: the final and the line will point at each other, so both need
    // a row and an ID before either reference can be stored.
    for (TMatch* m : {final, line}) {
        m->SetStoreDrawInfo(true);
        m->Save();
    }
    // Both directions are set by hand, WinnerTo on the feeding match and Source1 on the fed one;
    // the checks after the reload follow them round from f to its source and back to f.
    line->SetWinnerTo(final);
    final->SetSource1(line);
    final->SetCourt(court);
    final->SetScores(7, 1, 7);
    final->SetScores(7, 2, 6);
    final->SetScores(7, 3, 5);
    // The note holds a CR LF pair, which must come back unchanged.
    final->SetNote(QStringLiteral("long\r\nnote"));
    for (TMatch* m : {final, line})
        m->Save();  // structure comes next with the flag set
    for (TMatch* m : {final, line}) {
        m->SetStoreDrawInfo(true);
        m->Save();
        m->SetStoreDrawInfo(false);
    }
    // Court and match refer to each other as well. The court was stored before the match had an
    // ID, so it is saved a second time now that it can name the match.
    court->SetMatch(final);
    court->Save();
    TOfficial* official = FT.Officials().Add();
    official->SetName("Ref");
    official->Save();
    TMatchOfficial* assignment = FT.MatchOfficials().Add();
    assignment->SetMatch(final);
    assignment->SetOfficial(official);
    assignment->Save();
    TPayment* payment = FT.Payments().Add();
    payment->SetPlayer(team);
    payment->SetAmount(TMoney::FromInt(25));
    payment->Save();
    // Kept as a plain number because the reloaded matches are found by ID, not through the
    // pointers used so far.
    const int finalId = final->ID();
    EXPECT_GT(finalId, 0);

    Reopen();

    ASSERT_EQ(FT.Events().Count(), 1);
    TEvent* e = FT.Events()[0];
    EXPECT_EQ(e->Name(), "Men's singles");
    EXPECT_EQ(e->Fee().Raw(), 123456);
    TStage* s = FT.Stages()[0];
    EXPECT_EQ(s->Event(), e);
    EXPECT_EQ(s->ScoringFormat(), FT.ScoringFormats()[0]);
    EXPECT_TRUE(FT.ScoringFormats()[0]->IsDefault());
    ASSERT_EQ(FT.Teams().Count(), 1);
    TPlayer* t = FT.Teams()[0];
    EXPECT_EQ(t->PlayerType(), 2);
    EXPECT_EQ(t->Club()->District()->Code(), "N");
    EXPECT_EQ(FT.TeamsList.Count(), 1);
    TPlayer* p = FT.Players()[0];
    EXPECT_EQ(p->FirstName(), QStringLiteral("J\u00f6rg"));
    EXPECT_EQ(p->DateOfBirth().Value, TDateTime::FromDate(1990, 5, 17).Value);
    ASSERT_EQ(FT.TeamPlayers().Count(), 1);
    EXPECT_EQ(FT.TeamPlayers()[0]->Team(), t);
    EXPECT_EQ(FT.TeamPlayers()[0]->PlayerOrder(), 2);
    TEntry* en = FT.Entries()[0];
    EXPECT_EQ(en->Event(), e);
    EXPECT_EQ(en->Player1(), t);
    EXPECT_EQ(FT.StageEntries()[0]->Seed1(), 3);
    TDraw* d = FT.Draws()[0];
    EXPECT_EQ(d->Stage(), s);
    // The reloaded draw must hold its own nodes too, besides their being in the tournament's match
    // list.
    ASSERT_EQ(d->Matches().Count(), 2);
    TMatch* f = FT.Matches().ItemByID(finalId);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Draw(), d);
    EXPECT_EQ(f->Source1()->Planning(), 2001);
    EXPECT_EQ(f->Source1()->WinnerTo(), f);
    EXPECT_EQ(f->Source1()->Entry(), en);
    EXPECT_EQ(f->Court(), FT.Courts()[0]);
    EXPECT_EQ(f->GetScores(7, 1), 7);
    EXPECT_EQ(f->GetScores(7, 3), 5);
    // A third value that was never set reads as -1, so it can be told apart from a real 0.
    EXPECT_EQ(f->GetScores(1, 3), -1);
    EXPECT_EQ(f->Note(), QStringLiteral("long\r\nnote"));
    EXPECT_EQ(FT.Courts()[0]->Match(), f);  // read after the draws
    EXPECT_EQ(FT.Links()[0]->SourceDraw(), d);
    EXPECT_EQ(FT.MatchOfficials()[0]->Match(), f);
    EXPECT_EQ(FT.Payments()[0]->Amount().Raw(), TMoney::FromInt(25).Raw());
    EXPECT_EQ(FT.Payments()[0]->Player(), t);
}

// Follows one event through insert, update, insert after its row has vanished, and delete. The
// table holds at most one row throughout, which is why the queries need no condition.
TEST_F(DataModule, SavesInsertThenUpdateAndDeletesRemoveTheRow) {
    TEvent* event = FT.Events().Add();
    event->SetName(QString(80, 'x'));  // longer than its column
    event->Save();
    const int id = event->ID();
    EXPECT_GT(id, 0);
    event->SetName("Doubles");
    event->Save();
    EXPECT_EQ(event->ID(), id);
    EXPECT_EQ(Scalar("SELECT count(*) FROM event"), 1);
    // A row deleted behind the model's back is appended again with a new id.
    FDm.Database().Execute("DELETE FROM event");
    // The update finds no row, so the record is inserted. In an emptied table SQLite would by
    // default start again at row ID 1; the greater ID shows that an ID once given out is not
    // handed to another row.
    event->Save();
    EXPECT_GT(event->ID(), id);
    event->Delete();
    EXPECT_EQ(Scalar("SELECT count(*) FROM event"), 0);

    TEvent* long_ = FT.Events().Add();
    long_->SetName(QString(80, 'y'));
    long_->Save();
    // Of the 80 characters given, 50 are stored: a name too long for its column is cut when
    // written, not refused.
    EXPECT_EQ(Scalar("SELECT length(name) FROM event"), 50);
}

// With the store-draw-info flag off, a save must leave the structure columns alone even when the
// model holds other values, so that entering a result cannot damage the draw's tree.
TEST_F(DataModule, AMatchSavedWithoutItsStructureKeepsTheStructureColumns) {
    TDraw* draw = AddStoredDraw();
    TEvent* event = draw->Event();
    TMatch* m = FT.Matches().Add();
    m->SetDraw(draw);
    m->SetPlanning(2001);
    m->SetStoreDrawInfo(true);
    m->Save();
    m->SetStoreDrawInfo(false);
    // 9999 is a marker that must not reach the file: the row keeps planning 2001 from the first
    // save, while the winner set beside it is written.
    m->SetPlanning(9999);
    m->SetWinner(1);
    m->Save();
    EXPECT_EQ(Scalar("SELECT planning FROM teammatch"), 2001);
    EXPECT_EQ(Scalar("SELECT winner FROM teammatch"), 1);
    // The match was never given an event itself; the column is filled from the event of its draw.
    EXPECT_EQ(Scalar("SELECT event FROM teammatch"), event->ID());
}

TEST_F(DataModule, ThirdPlaceNodeIsAddedOnceToADrawWithAPlayOff) {
    TEvent* event = FT.Events().Add();
    event->Save();
    TDraw* draw = FT.Draws().Add();
    draw->SetEvent(event);
    draw->SetDrawType(1);
    draw->SetPlayOffSize(4);
    draw->Save();
    // A planning code is a round counted back from the final times 1000, plus a position: 1001 is
    // the final, 2001 and 2002 the matches that feed it. The match for third place would be 1002,
    // and it is left out here on purpose.
    for (int code : {1001, 2001, 2002}) {
        TMatch* m = FT.Matches().Add();
        m->SetDraw(draw);
        m->SetPlanning(code);
        m->SetStoreDrawInfo(true);
        m->Save();
    }
    FDm.LoadDraw(draw);
    // Three nodes were saved and four are stored: the load itself added 1002. Its first source is
    // 2001, and both semi-finals now name 1002 in vn, the column of the loser's target.
    EXPECT_EQ(Scalar("SELECT count(*) FROM teammatch"), 4);
    EXPECT_EQ(Scalar("SELECT van1 FROM teammatch WHERE planning = 1002"), 2001);
    EXPECT_EQ(Scalar("SELECT count(*) FROM teammatch WHERE vn = 1002"), 2);
    Reopen();
    // The second load finds 1002 in place and must not add another.
    EXPECT_EQ(Scalar("SELECT count(*) FROM teammatch"), 4);
    TMatch* third = FT.Draws()[0]->Matches().ItemByDrawPlanning(FT.Draws()[0]->ID(), 1002);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Source2()->LoserTo(), third);
}

// The view layer builds a draw's views while the draw is still loading, from its linked nodes, the
// repaired third-place node among them: once a draw, whether loaded alone or with the tournament.
TEST_F(DataModule, DrawViewsAreBuiltFromTheLinkedNodesWhileTheDrawLoads) {
    TDraw* draw = AddStoredDraw();
    draw->SetDrawType(1);
    draw->SetPlayOffSize(4);
    draw->Save();
    TMatch* final = nullptr;
    // The order of the codes matters: 1001 comes first, so that final is set by the time 2001 and
    // 2002 link their winners to it.
    for (int code : {1001, 2001, 2002}) {
        TMatch* m = FT.Matches().Add();
        m->SetDraw(draw);
        m->SetPlanning(code);
        if (final) {
            m->SetWinnerTo(final);
        } else {
            final = m;
        }
        m->SetStoreDrawInfo(true);
        m->Save();
    }
    AddStoredDraw();  // a draw without nodes gets its views too
    struct Seen {
        TDraw* Draw;
        bool Loading;
        int Nodes;
        bool Linked;
    };
    std::vector<Seen> seen;
    // What the hook sees is copied out at once, because DrawLoading is false again when LoadDraw
    // returns and could not be checked afterwards.
    FDm.OnBuildDrawViews = [&seen](TDraw* d) {
        // No LoserTo is set anywhere in this test, so a semi-final that has one proves that the
        // third-place node was added and linked before the hook ran.
        const TMatch* semi = d->Matches().ItemByDrawPlanning(d->ID(), 2001);
        seen.push_back({d, d->DrawLoading(), d->Matches().Count(), semi && semi->WinnerTo() && semi->LoserTo()});
    };
    FDm.LoadDraw(draw);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Draw, draw);
    EXPECT_TRUE(seen[0].Loading);
    EXPECT_EQ(seen[0].Nodes, 4);  // the third-place node is there already
    EXPECT_TRUE(seen[0].Linked);
    EXPECT_FALSE(draw->DrawLoading());
    seen.clear();
    Reopen();
    // The hook stays set across Reopen and is called once for each of the two draws: first the one
    // with four nodes, then the empty one.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Nodes, 4);
    EXPECT_EQ(seen[1].Nodes, 0);
    EXPECT_TRUE(seen[0].Loading && seen[1].Loading);
}

// Draws of files older than 201102, and draws whose nodes all have round number 0, are numbered and
// written as one round-number batch at load; other draws are only read. (A file may hold no trigger to
// watch the writes: what is stored shows them, the numbered draw's nodes carrying round numbers that
// numbering would change.)
TEST_F(DataModule, OldOrUnnumberedDrawsAreNumberedAndSavedAtLoad) {
    int drawIds[2] = {0, 0};
    // Both draws have the same type and size, so the count of numbered nodes taken from the first
    // holds for the second as well.
    for (int& id : drawIds) {
        TDraw* draw = AddStoredDraw();
        draw->SetDrawType(2);
        draw->SetDrawSize(4);
        draw->Save();
        FDm.CreateDraw(draw);
        FDm.LoadDraw(draw);
        id = draw->ID();
    }
    // The condition is the tail of a comparison, so one helper counts both numbered nodes ("<> 0")
    // and nodes that still carry a planted value ("= 7"). A NULL round number counts as 0.
    auto nodes = [&](int draw, const char* condition) {
        return Scalar(QStringLiteral("SELECT count(*) FROM teammatch WHERE draw = %1 AND ifnull(roundnr, 0) %2")
                          .arg(draw)
                          .arg(QLatin1String(condition)));
    };
    const int64_t numbered = nodes(drawIds[0], "<> 0");
    // With no numbered node at the start, the comparisons below would hold for empty results and
    // prove nothing.
    ASSERT_GT(numbered, 0);
    // The first draw loses its round numbers. The second gets 7 as a marker, which lasts when the
    // draw is only read and is gone once it has been numbered again. Nodes at 0 are left so, which
    // keeps the count of numbered nodes the same.
    FDm.Database().Execute(QStringLiteral("UPDATE teammatch SET roundnr = 0 WHERE draw = %1;"
                                          "UPDATE teammatch SET roundnr = 7 WHERE draw = %2 AND roundnr <> 0")
                               .arg(drawIds[0])
                               .arg(drawIds[1])
                               .toUtf8()
                               .constData());
    EXPECT_EQ(FDm.TournamentFileVersion(), kCurrentFileVersion);  // a new file is at the current version
    Reopen();
    EXPECT_EQ(nodes(drawIds[0], "<> 0"), numbered) << "the unnumbered draw is numbered and saved";
    EXPECT_EQ(nodes(drawIds[1], "= 7"), numbered) << "the numbered draw is only read";
    // 201101 is just below the 201102 limit, so on the next load the version alone is reason
    // enough to number the second draw, though its nodes have round numbers.
    FDm.Settings().SetInt("Version", 201101);
    Reopen();
    EXPECT_EQ(FDm.TournamentFileVersion(), 201101);
    EXPECT_EQ(nodes(drawIds[1], "= 7"), 0) << "a draw of an old file is numbered again and saved";
    EXPECT_EQ(nodes(drawIds[1], "<> 0"), numbered);
    // The load's own batch must be closed and its list empty, or the next save would land in a
    // batch that nobody commits.
    EXPECT_FALSE(FT.Transaction().InTransaction());
    EXPECT_TRUE(FT.Transaction().MatchListSave.IsEmpty());
    for (TDraw* d : FT.Draws())
        EXPECT_FALSE(d->NeedInit());
    // The file service gives the version the file had before its upgrade.
    FDm.SetTournamentFileVersion(kCurrentFileVersion);
    EXPECT_EQ(FDm.TournamentFileVersion(), kCurrentFileVersion);
}

TEST_F(DataModule, BatchCommitWritesListsInOneTransactionEach) {
    TEvent* event = FT.Events().Add();
    event->Save();
    TPlayer* team = FT.Teams().Add();
    team->SetPlayerType(2);
    team->Save();
    // The event and the team are saved before the batch starts, so both have IDs when the entries
    // that refer to them are written.
    FT.Transaction().BeginTransaction();
    std::vector<TEntry*> entries;
    for (int i = 0; i < 3; ++i) {
        TEntry* e = FT.Entries().Add();
        e->SetEvent(event);
        e->SetPlayer1(team);
        e->Save();
        entries.push_back(e);
    }
    // Inside the batch Save only queues, so the file has no entry yet.
    EXPECT_EQ(Scalar("SELECT count(*) FROM entry"), 0);
    FT.Transaction().Commit();
    EXPECT_EQ(Scalar("SELECT count(*) FROM entry"), 3);
    EXPECT_TRUE(FT.Transaction().EntryListSave.IsEmpty());
    // Entries are written in the order they were saved, so their IDs rise in that order.
    EXPECT_LT(entries[0]->ID(), entries[2]->ID());
}

// Placing an entry in a batch marks its draw changed since printing: the draw's row is written with the
// batch, in its one transaction, so that a batch the file refuses (or a kill before its commit) leaves
// neither the entry nor the draw's flag on disk.
TEST_F(DataModule, ADrawSavedInABatchIsWrittenInTheBatchsTransaction) {
    TEvent* event = Build.Event(QStringLiteral("MS"));
    TStage* stage = Build.Stage(event, QStringLiteral("Main Draw"));
    TDraw* draw = Build.Draw(stage, QStringLiteral("MS"), 1, 4);
    const std::vector<TEntry*> entries = Build.Entries(stage, 1);
    draw->SetPrintModified(false);
    ASSERT_EQ(Scalar(QStringLiteral("SELECT printmodified FROM draw WHERE id = %1").arg(draw->ID())), 0);
    TMatch* node = draw->EntryMatchByLineNr(1);
    ASSERT_NE(node, nullptr);
    int commits = 0;
    // SQLite calls the hook for each commit on this connection. The comma expression counts and
    // then returns 0, since any other value would turn the commit into a rollback.
    sqlite3_commit_hook(FDm.Database().Handle(), [](void* n) { return ++*static_cast<int*>(n), 0; }, &commits);
    // The refused pass comes first: it must leave the file as it was, so the second pass starts
    // from the same rows and can expect exactly the opposite results.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "written");
        std::optional<test_support::TRefusedWrites> refuse;
        if (refused)
            refuse.emplace(FDm.Database(), QStringLiteral("BEFORE UPDATE ON teammatch"));
        // Reset only here, because setting up the refusal may itself commit something.
        commits = 0;
        bool failed = false;
        try {
            FT.Transaction().Run([&] {
                node->SetEntry(entries[0]);
                node->Save();
                // The flag is set in the model while the batch still runs; the queries after it
                // check when it reaches the file.
                EXPECT_TRUE(draw->PrintModified());
            });
        } catch (const ESqliteError&) {
            failed = true;
        }
        EXPECT_EQ(failed, refused);
        // One commit for a batch that writes both the match and the draw: a draw row written on
        // its own would make it two.
        EXPECT_EQ(commits, refused ? 0 : 1);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT printmodified FROM draw WHERE id = %1").arg(draw->ID())), refused ? 0 : 1);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM teammatch WHERE entry = %1").arg(entries[0]->ID())), refused ? 0 : 1);
        // Takes the model back for the second pass. A failed batch keeps its lists, so the queued
        // match has to be cleared by hand; otherwise the next batch would start with it.
        if (refused) {
            refuse->Lift();
            node->SetEntry(nullptr);
            draw->InitPrintModified(false);
            FT.Transaction().MatchListSave.Clear();
        }
    }
    // The hook holds the address of the local commits, and the connection belongs to the fixture
    // and outlives this body, so it must be removed before returning.
    sqlite3_commit_hook(FDm.Database().Handle(), nullptr, nullptr);
}

TEST_F(DataModule, AFailedBatchRollsBackAndKeepsItsLists) {
    TEvent* event = FT.Events().Add();
    event->Save();
    FT.Transaction().BeginTransaction();
    TEntry* e = FT.Entries().Add();
    e->SetEvent(event);
    e->Save();
    // A pending deletion stands beside the save, to show that delete lists survive a failed commit
    // just as save lists do.
    FT.Transaction().TeamListDelete.AddOnce(5);
    // Entries cannot be written: the table is gone behind the module's back.
    FDm.Database().Execute("ALTER TABLE entry RENAME TO entry_gone");
    EXPECT_THROW(FT.Transaction().Commit(), std::exception);
    EXPECT_EQ(e->ID(), -1);  // still the ID of a new entry
    EXPECT_EQ(FT.Transaction().EntryListSave.Count(), 1);
    EXPECT_EQ(FT.Transaction().TeamListDelete.Count(), 1);
}

TEST_F(DataModule, MatchBatchWritesOnlyTheColumnsOfItsKind) {
    TDraw* draw = AddStoredDraw();
    TMatch* m = FT.Matches().Add();
    m->SetDraw(draw);
    m->SetStoreDrawInfo(true);
    m->Save();
    FT.Transaction().BeginTransaction();
    m->SetRoundNr(3);
    m->SetScores(1, 1, 6);
    m->Save();
    // The kind is read at commit, not at save: one match is queued with a new round number and a
    // new score, and only the columns of this kind are written. The score of 6 stays in the model
    // and the file keeps 0.
    FT.Transaction().MatchListType = TMatchListType::mltRoundNr;
    FT.Transaction().Commit();
    EXPECT_EQ(Scalar("SELECT roundnr FROM teammatch"), 3);
    EXPECT_EQ(Scalar("SELECT team1set1 FROM teammatch"), 0);
}

// Compares whole statement texts, line breaks and spaces included, so any change in the builder's
// layout shows here.
TEST(QueryBuilder, StatementTextsAreByteExact) {
    TOrvaneDBTable table;
    table.FName = "entry";
    TOrvaneDBField event{"event", 0, TColumnType::ctReference, {}, 0};
    TOrvaneDBField name{"name", 50, TColumnType::ctText, {}, 0};
    TOrvaneDBField penalty{"Team1PenaltyPoints", 0, TColumnType::ctInteger, {}, 0};
    TOrvaneQueryBuilder b;
    // An empty text stands for a statement that cannot be built; an insert needs a table.
    EXPECT_EQ(b.InsertCommand(), "");
    b.FTable = &table;
    b.Params = {&event, &name};
    // Without a condition there is no update text, and below no select text either, so a forgotten
    // key cannot turn into an update of every row.
    EXPECT_EQ(b.UpdateCommand(), "");
    // A short text is cut by its writer before it is bound (a statement would stop at a NUL in it).
    EXPECT_EQ(b.InsertCommand(), "INSERT INTO [entry] \r\n ([event], [name])\r\n VALUES \r\n(@event, @name);");
    EXPECT_EQ(b.SelectCommand(), "");
    b.FWhere << "id";
    EXPECT_EQ(b.UpdateCommand(), "UPDATE [entry] SET \r\n[event] = @event, \r\n[name] = @name \r\nWHERE ([id] = @id) ;");
    EXPECT_EQ(b.SelectCommand(), "SELECT [event], [name] FROM [entry] WHERE ([id] = @id) ;");
    b.Params = {&penalty};
    // Several key columns are joined with AND, each in its own brackets. The mixed case of
    // Team1PenaltyPoints is kept in both the column and the parameter name.
    b.FWhere = QStringList{"a", "b"};
    EXPECT_EQ(b.UpdateCommand(),
              "UPDATE [entry] SET \r\n[Team1PenaltyPoints] = @Team1PenaltyPoints \r\nWHERE ([a] = @a) AND ([b] = @b) ;");
}

// The column cache belongs to the file open: a module that opens another file reads that file's
// tables and columns and prepares its statements anew, so nothing of the first file is written to the
// second, or back.
TEST(DataModuleFiles, TheColumnCacheIsReadAgainForEveryFileOpened) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.bkw");
    const QString wider = dir.filePath("wider.bkw");
    Tdm::CreateFile(plain);
    DataModuleFilesAltered(wider, "ALTER TABLE event ADD COLUMN extra INTEGER");
    TTournament t;
    Tdm dm(t);
    // Calls SaveRecord directly, because this test makes a bare tournament and module without the
    // event wiring of the fixture, on which a record's own Save relies there.
    auto saveEvent = [&t, &dm](const char* name) {
        TEvent* event = t.Events().Add();
        event->SetName(name);
        dm.SaveRecord(EventTable(), *event);
    };
    // Reads the names through a connection of its own, so the result is what the file holds and
    // not what the module remembers.
    auto names = [](const QString& file) {
        TSqliteDatabase db;
        db.Open(file, false);
        QStringList out;
        auto q = db.Prepare("SELECT name FROM event ORDER BY id");
        while (q.Step())
            out << q.ColumnText(0);
        return out;
    };
    dm.Open(wider);
    EXPECT_EQ(dm.Schema().Table("event").OrvaneDBFields.count("extra"), 1u);
    saveEvent("in wider");
    // Opened while the other file is still open, with no Close between them: the switch itself has
    // to drop the cached columns and prepared statements.
    dm.Open(plain);
    EXPECT_EQ(dm.Schema().Table("event").OrvaneDBFields.count("extra"), 0u);
    saveEvent("in plain");
    dm.Open(wider);
    saveEvent("in wider again");
    dm.Close();
    EXPECT_EQ(names(plain), QStringList{"in plain"});
    EXPECT_EQ(names(wider), (QStringList{"in wider", "in wider again"}));
}

TEST_F(DataModule, SettingsEncodingsAndLookups) {
    TSettingsStore& s = FDm.Settings();
    s.SetBool("ShowMatchNrsInDraws", true);
    // True is stored as -1, not 1. Reading must also accept "1" and "TRUE", as the next lines
    // show.
    EXPECT_EQ(s.GetInt("ShowMatchNrsInDraws", 0), -1);
    s.SetString("Flag1", "1");
    EXPECT_TRUE(s.GetBool("Flag1", false));
    s.SetString("Flag2", "TRUE");
    EXPECT_TRUE(s.GetBool("Flag2", false));
    s.SetString("Bad", "yes");
    // A text that is no boolean raises an error, while the same text read as an integer falls back
    // to the default; callers cannot treat the two getters alike.
    EXPECT_THROW(s.GetBool("Bad", false), EConversionError);
    EXPECT_EQ(s.GetInt("Bad", 7), 7);
    EXPECT_EQ(s.GetInt("Missing", 10), 10);
    s.SetString("director", QString(300, 'd'));
    // Of 300 characters only kSettingValueSize are kept, and the cut is silent.
    EXPECT_EQ(s.GetString("director", "").size(), kSettingValueSize);
    s.SetFloat("SettingStartEntry", 45000.5);
    // Stored under mixed case and found in lower case: setting names are looked up without regard
    // to case.
    EXPECT_EQ(s.GetFloat("settingstartentry", 0), 45000.5);
    s.SetMemoText("Regulations", "a\nb\rc\r\n");
    auto q = FDm.Database().Prepare("SELECT Value FROM SettingsMemo");
    ASSERT_TRUE(q.Step());
    // A lone LF, a lone CR and a CR LF pair each become one CR LF, so the three lines stay three
    // and no break is doubled.
    EXPECT_EQ(q.ColumnText(0), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(s.GetMemoFirstLine("Regulations"), "a");
    // The same name can live in the plain settings and in the memo table. DeleteSetting removes
    // the plain one and leaves the memo.
    s.SetMemoText("director", "memo");
    s.DeleteSetting("director");
    EXPECT_EQ(s.GetString("director", "gone"), "gone");
    EXPECT_EQ(s.GetMemoFirstLine("director"), "memo");
    // SQLite lets a text stand in a numeric column. Reading it gives the default and also removes
    // the row, so the bad value is met only once.
    FDm.Database().Execute("INSERT INTO SettingsFloat (name, Value) VALUES ('Broken', 'abc')");
    EXPECT_EQ(s.GetFloat("Broken", 2.5), 2.5);
    EXPECT_EQ(Scalar("SELECT count(*) FROM SettingsFloat WHERE name = 'Broken'"), 0);
}

TEST(DataModuleFiles, FilesThatAreNotTournamentFilesAreRefusedUnchanged) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    // The files whose missing tables cannot be added keep a rollback journal: a refused file must not
    // even have its journal mode changed. A table of the current kinds is missing in each, so that the
    // refusal comes after a table was added in the same transaction.
    const std::vector<Case> cases = {
        {"text", [](const QString& f) { test_support::WriteFileBytes(f, QByteArray(5000, 'x')); }},
        {"truncated", [](const QString& f) { Tdm::CreateFile(f); QFile q(f); q.resize(1024); }},
        // The header's page count is zero (as files written by old SQLite versions have it): committing
        // even an empty transaction would have SQLite rewrite the header.
        {"an SQLite file with a stale header", [](const QString& f) {
             {
                 // The block ends the connection's life before the bytes are patched; a connection
                 // still open could write its own header over them.
                 TSqliteDatabase db;
                 db.Open(f, true);
                 db.Execute("PRAGMA journal_mode=DELETE; CREATE TABLE other (x); INSERT INTO other VALUES (1);");
             }
             QFile q(f);
             q.open(QIODevice::ReadWrite);
             // Bytes 28 to 31 of an SQLite header hold the page count.
             q.seek(28);
             q.write(QByteArray(4, '\0'));
         }},
        {"missing table", [](const QString& f) { DataModuleFilesAltered(f, "DROP TABLE link"); }},
        {"missing column", [](const QString& f) { DataModuleFilesAltered(f, "ALTER TABLE draw DROP COLUMN showonttv"); }},
        {"a missing table's name held by a view", [](const QString& f) {
             // Tables, views and indexes share one set of names in SQLite, so submatch cannot be
             // created while a view holds the name, though no table of that name exists. The next
             // case does the same with an index.
             DataModuleFilesAltered(f, "PRAGMA journal_mode=DELETE; DROP TABLE note; DROP TABLE submatch;"
                                       "CREATE VIEW submatch AS SELECT 1 AS id;");
         }},
        {"a missing table's name held by an index", [](const QString& f) {
             DataModuleFilesAltered(f, "PRAGMA journal_mode=DELETE; DROP TABLE note; DROP TABLE submatch;"
                                       "CREATE INDEX submatch ON player (name);");
         }},
        {"a table that cannot take its added columns", [](const QString& f) {
             // SQLite cannot add columns to a virtual table, so this table is there under the
             // right name and still cannot be completed.
             DataModuleFilesAltered(f, "PRAGMA journal_mode=DELETE; DROP TABLE note; DROP TABLE tournamentfile;"
                                       "CREATE VIRTUAL TABLE tournamentfile USING fts5(id);");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name) + ".bkw");
        c.make(file);
        const QByteArray bytes = test_support::FileBytes(file);
        // Guards the comparison at the end: if the case failed to make its file, an empty result
        // would equal another empty result and the case would pass.
        ASSERT_FALSE(bytes.isEmpty());
        TTournament t;
        Tdm dm(t);
        try {
            dm.Open(file);
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& e) {
            // Every refusal names the file.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(file)) << e.what();
        }
        EXPECT_FALSE(dm.IsOpen());
        // The whole file is compared byte for byte, so even a changed header counter counts as a
        // change.
        EXPECT_EQ(test_support::FileBytes(file), bytes);
    }
}

// Every way the program writes the file, refused by a full disk, says so naming the file and what to
// do (SQLite itself says only "database or disk is full"), and stays an error of the disk.
TEST_F(DataModule, EveryWriteRefusedByAFullDiskNamesTheFileAndWhatToDo) {
    TPlayer* team = FT.Teams().Add();
    team->SetPlayerType(2);
    team->SetName(QStringLiteral("Ajax"));
    team->Save();
    // 6000 characters are more than SQLite's default page of 4096 bytes, so the write needs new
    // space. A short text might fit in room the file already has and never meet the full disk.
    const QString large(6000, QLatin1Char('x'));
    struct TWrite {
        const char* Name;
        std::function<void()> Write;
    };
    const std::vector<TWrite> writes = {
        {"a record's save", [&] {
             team->Memo = large;
             team->Save();
         }},
        {"a save batch", [&] {
             FT.Transaction().Run([&] {
                 team->Memo = large + large;
                 team->Save();
             });
         }},
        {"a transaction of a window", [&] {
             FDm.RunInTransaction([&] { FDm.Settings().SetMemo(QStringLiteral("Large"), {large}); });
         }},
        {"a setting", [&] { FDm.Settings().SetMemo(QStringLiteral("Large"), {large}); }},
    };
    for (const TWrite& w : writes) {
        SCOPED_TRACE(w.Name);
        test_support::TFullDisk full;
        // If the disk could not be filled, the writes would succeed for the wrong reason, so the
        // test stops here.
        ASSERT_TRUE(full.Full());
        try {
            w.Write();
            full.Free();
            ADD_FAILURE() << "written on a full disk";
        } catch (const ESqliteError& e) {
            full.Free();
            // The whole message is compared, so the text is the same whichever way the write was
            // started. DiskFull must still be true: callers can test the cause without reading the
            // text.
            EXPECT_EQ(QString::fromUtf8(e.what()).toStdString(), DiskFullMessage(FFile).toStdString());
            EXPECT_TRUE(e.DiskFull());
        }
    }
}

// A message keeps the subject it was sent with, however long, saved alone or in a save batch.
TEST_F(DataModule, AMessageKeepsItsWholeSubject) {
    // The clef lies outside the basic plane and takes two UTF-16 units. After 254 letters it fills
    // units 255 and 256, so a cut at 255 would split it in half, which a plain string of letters
    // would not show.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const std::vector<QString> subjects = {QString(255, QLatin1Char('s')), QString(256, QLatin1Char('s')),
                                           QString(300, QLatin1Char('s')), QString(254, QLatin1Char('s')) + clef + QStringLiteral("tail"),
                                           QString(4000, QLatin1Char('l'))};
    std::vector<int> ids;
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        TTournamentMessage* m = FT.TournamentMessages().Add();
        m->SetSubject(subjects[i]);
        // Even positions are saved alone, odd ones in a batch, so the 256-unit subject and the one
        // with the clef go through the batch.
        if (i % 2 == 0)
            m->Save();
        else
            FT.Transaction().Run([m] { m->Save(); });
        // Also valid for a batch: Run has committed by now, and the commit gave the message its
        // ID.
        ids.push_back(m->ID());
    }
    Reopen();
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        SCOPED_TRACE(i);
        const TTournamentMessage* m = FT.TournamentMessages().ItemByID(ids[i]);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Subject(), subjects[i]);
    }
    // The load must have nothing to report; if it has, the notes are printed with the failure.
    EXPECT_TRUE(FDm.LoadNotes().isEmpty()) << FDm.LoadNotes().join(QLatin1Char('\n')).toStdString();
}

TEST(LoadProgress, RowsAreShownAsWholePercentsWithHalvesToEven) {
    struct Case {
        std::int64_t Row, Rows;
        int Percent;
    };
    // Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives
    // 38. 2984 of 3000 is 99.47 and gives 99, but 2990 is 99.67 and already shows 100 before the
    // last row. 0 of 0 gives 0 without a division.
    for (const Case& c : {Case{1, 8, 12}, Case{3, 8, 38}, Case{5, 8, 62}, Case{1, 200, 0}, Case{3, 200, 2},
                          Case{1, 3, 33}, Case{2, 3, 67}, Case{7, 7, 100}, Case{1, 1, 100}, Case{0, 0, 0},
                          Case{2999, 3000, 100}, Case{2990, 3000, 100}, Case{2984, 3000, 99}})
        EXPECT_EQ(LoadProgressPercent(c.Row, c.Rows), c.Percent) << c.Row << " of " << c.Rows;
}

// Each table step of a load counts its rows up to 100, each value once; the tables without rows and
// the time slots report nothing.
TEST_F(DataModule, ALoadReportsEachTableStepUpToAHundred) {
    for (int i = 0; i < 3; ++i)
        FT.Players().Add()->Save();
    for (int i = 0; i < 8; ++i)
        FT.Clubs().Add()->Save();
    std::vector<int> reported;
    FDm.OnLoadProgress = [&reported](int percent, int max) {
        EXPECT_EQ(max, 100);
        reported.push_back(percent);
    };
    Reopen();
    // Clubs are read before players: 8 rows, then 3; then the tables the model writes by itself.
    const std::vector<int> clubs{12, 25, 38, 50, 62, 75, 88, 100};
    const std::vector<int> players{33, 67, 100};
    ASSERT_GE(reported.size(), clubs.size() + players.size());
    // Looks for the run of the clubs instead of fixing a position, because other tables may report
    // before them. The players' run must follow directly.
    auto at = std::search(reported.begin(), reported.end(), clubs.begin(), clubs.end());
    ASSERT_NE(at, reported.end());
    EXPECT_TRUE(std::equal(players.begin(), players.end(), at + static_cast<std::ptrdiff_t>(clubs.size())));
    // Values rise strictly within a step, so no percentage comes twice in a row; a fall is allowed
    // only after a 100, where the next table begins.
    for (std::size_t i = 1; i < reported.size(); ++i)
        EXPECT_TRUE(reported[i] > reported[i - 1] || reported[i - 1] == 100) << "at " << i;
    EXPECT_EQ(reported.back(), 100);
    EXPECT_EQ(FT.Players().Count(), 3);
}

TEST_F(DataModule, ALoadErrorLeavesTheModuleClosedAndTheModelEmpty) {
    TEvent* event = FT.Events().Add();
    event->Save();
    // The row is written past the model, and its draw type 21 makes the load fail. The event is
    // valid and stored, so a count of 0 afterwards shows that nothing of the half-finished load
    // stays behind.
    FDm.Database().Execute("INSERT INTO draw (drawtype) VALUES (21)");
    ExpectReopenRefused();
    EXPECT_EQ(FT.Events().Count(), 0);
}

}  // namespace

namespace {

TEST_F(DataModule, CreateDrawWritesTheSkeletonAndLoadDrawLinksIt) {
    TDraw* draw = AddStoredDraw();
    draw->SetDrawType(1);
    draw->SetDrawSize(8);
    draw->Save();
    FDm.CreateDraw(draw);
    // CreateDraw only writes rows and marks the draw; its matches and their links appear in the
    // model when LoadDraw reads them.
    EXPECT_TRUE(draw->NeedInit());
    TDrawGenerator g;
    // The generator is run with the same size and no play-off, and gives the expected number of
    // nodes and the expected source of the final.
    g.MakeProgressive(8, 1, 0, 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM teammatch"), g.DBMatches.Count());
    FDm.LoadDraw(draw);
    ASSERT_EQ(draw->Matches().Count(), g.DBMatches.Count());
    TMatch* final = draw->Matches().ItemByDrawPlanning(draw->ID(), 1001);
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->Source1()->Planning(), g.DBMatches.ItemByPlanning(1001)->Source1());
    EXPECT_EQ(final->Source1()->WinnerTo(), final);
}

TEST_F(DataModule, DrawWritersRaiseTheirErrorsAndRefuseUnsizableTypes) {
    TDraw* draw = AddStoredDraw();
    draw->SetDrawSize(16);
    // Types without a skeleton to resize to are refused before anything of the draw is touched.
    draw->SetDrawType(1);
    FDm.CreateDraw(draw);
    FDm.LoadDraw(draw);
    const int64_t nodes = Scalar("SELECT count(*) FROM teammatch");
    // Types 1, 2, 4 and 6 are left out, as this refusal is not for them. The count is checked in
    // the model after each call and in the file after the loop.
    for (int type : {0, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        SCOPED_TRACE(type);
        draw->SetDrawType(type);
        EXPECT_THROW(FDm.ResizeDraw(draw), EDatabaseError);
        EXPECT_EQ(draw->Matches().Count(), nodes);
    }
    EXPECT_EQ(Scalar("SELECT count(*) FROM teammatch"), nodes);
    // A consolation whose loser targets cannot be written leaves the main draw as it was, its
    // consolation rows not added.
    draw->SetDrawType(1);
    draw->SetConsolation(1);
    // Only updates of vn are refused, so the new consolation rows can still be inserted and the
    // failure comes after them. An unchanged row count then proves that the inserts were rolled
    // back.
    test_support::TRefusedWrites refusedVn(FDm.Database(), QStringLiteral("BEFORE UPDATE OF vn ON teammatch"));
    EXPECT_THROW(FDm.AddConsolation(draw), ESqliteError);
    EXPECT_FALSE(FDm.Database().InTransaction());
    EXPECT_EQ(Scalar("SELECT count(*) FROM teammatch"), nodes);
    refusedVn.Lift();
    FDm.Database().Execute("ALTER TABLE teammatch RENAME TO teammatch_gone");
    EXPECT_THROW(FDm.CreateDraw(draw), ESqliteError);
    // A failed writer must not leave its transaction open, or later saves would silently become
    // part of it.
    EXPECT_FALSE(FDm.Database().InTransaction());
}

TEST_F(DataModule, LinksByDrawType) {
    TDraw* rr = AddStoredDraw();
    rr->SetDrawType(2);
    rr->SetDrawSize(4);
    // Rankings 1 and 2 exist already. For a round robin of 4, AddLinks must add just 3 and 4,
    // which gives 1,2,3,4 without duplicates.
    for (int n : {1, 2}) {
        TLink* l = FT.Links().Add();
        l->SetSourceDraw(rr);
        l->SetSourceRanking(n);
        l->Save();
    }
    FDm.AddLinks(rr);
    auto q = FDm.Database().Prepare("SELECT group_concat(src_pos, ',') FROM (SELECT src_pos FROM link ORDER BY id)");
    q.Step();
    EXPECT_EQ(q.ColumnText(0), "1,2,3,4");
    TDraw* qual = AddStoredDraw();
    qual->SetDrawType(6);
    qual->SetDrawEndSize(2);
    FDm.AddLinks(qual);
    auto q2 = FDm.Database().Prepare(
        "SELECT group_concat(src_pos, ',') FROM (SELECT src_pos FROM link WHERE src_draw = @d ORDER BY id)");
    q2.BindInt("@d", qual->ID());
    q2.Step();
    // Each of the two qualifying places gets a pair: the positive number for the qualifier and the
    // negative one for the loser, in the order 1, -1, 2, -2.
    EXPECT_EQ(q2.ColumnText(0), "1,-1,2,-2");
}

}  // namespace

namespace {

// A draw's node table as "planning:van1,van2,wn,vn" in planning order.
QStringList NodeTable(TSqliteDatabase& db, int drawId) {
    auto q = db.Prepare("SELECT planning, van1, van2, wn, vn FROM teammatch WHERE draw = @d ORDER BY planning");
    q.BindInt("@d", drawId);
    QStringList rows;
    while (q.Step())
        rows << QStringLiteral("%1:%2,%3,%4,%5")
                    .arg(q.ColumnInt(0))
                    .arg(q.ColumnInt(1))
                    .arg(q.ColumnInt(2))
                    .arg(q.ColumnInt(3))
                    .arg(q.ColumnInt(4));
    return rows;
}

// Gives the generator's matches in the same text form as NodeTable, so the two lists can be
// compared directly; it also shows the pairing of columns: van1 and van2 are the sources, wn the
// winner's target and vn the loser's. Pointers are sorted, not the matches, so the generator's own
// order stays untouched.
QStringList GeneratorTable(const TDBMatches& matches) {
    std::vector<const TDBMatch*> sorted;
    for (int i = 0; i < matches.Count(); ++i)
        sorted.push_back(matches[i]);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TDBMatch* a, const TDBMatch* b) { return a->Planning() < b->Planning(); });
    QStringList rows;
    for (const TDBMatch* m : sorted)
        rows << QStringLiteral("%1:%2,%3,%4,%5").arg(m->Planning()).arg(m->Source1()).arg(m->Source2()).arg(m->WinnerTo()).arg(m->LoserTo());
    return rows;
}

// The stored node table of every draw type at sizes 8 and 16 is the generator's skeleton for that
// type, row for row; types without a skeleton store nothing.
TEST_F(DataModule, CreateDrawStoresTheSkeletonOfEachDrawType) {
    struct Case {
        int type;
        std::function<void(TDrawGenerator&, int)> make;
    };
    // The expected arguments follow the draw set up below: types 1 and 6 take the play-off size of
    // 4, and type 6 also the end size of 2. Type 3 takes the draw size n as its play-off size,
    // whatever the draw says.
    const std::vector<Case> cases = {
        {1, [](TDrawGenerator& g, int n) { g.MakeProgressive(n, 1, 4, 0); }},
        {2, [](TDrawGenerator& g, int n) { g.MakeRoundRobin(n, 1); }},
        {3, [](TDrawGenerator& g, int n) { g.MakeProgressive(n, 1, n, 0); }},
        {4, [](TDrawGenerator& g, int n) { g.MakeRoundRobin(n, 1); }},
        {5, [](TDrawGenerator& g, int n) { g.MakeCompass(n); }},
        {6, [](TDrawGenerator& g, int n) { g.MakeProgressive(n, 2, 4, 0); }},
        {7, [](TDrawGenerator& g, int n) { g.MakeMatchplay(n); }},
        {8, [](TDrawGenerator& g, int n) { g.MakeRoundRobin(n, 2); }},
        {10, [](TDrawGenerator& g, int n) { g.MakeContinuous(n); }},
        {11, [](TDrawGenerator& g, int n) { g.MakeAMT(n); }},
        {9, [](TDrawGenerator& g, int n) { g.MakeRoundRobin(n, 2); }},
        {12, [](TDrawGenerator& g, int n) { g.MakeRoundRobin(n, 3); }},
        {13, [](TDrawGenerator& g, int n) { g.MakeRoundRobin(n, 3); }},
        {14, [](TDrawGenerator& g, int n) { g.MakeRankingSystem16_5(n); }},
        {0, nullptr},
        {15, nullptr},
    };
    for (const Case& c : cases)
        for (int size : {8, 16}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " size " << size);
            TDraw* draw = AddStoredDraw();
            draw->SetDrawType(c.type);
            draw->SetDrawSize(size);
            draw->SetPlayOffSize(4);
            draw->SetDrawEndSize(2);
            FDm.CreateDraw(draw);
            TDrawGenerator g;
            // Types 0 and 15 have no maker, and calling an empty std::function would throw. The
            // generator then stays empty and the expected table has no rows.
            if (c.make)
                c.make(g, size);
            // Read straight after CreateDraw, with no LoadDraw between, because a load may add
            // nodes or renumber rounds.
            const QStringList stored = NodeTable(FDm.Database(), draw->ID());
            EXPECT_EQ(stored, GeneratorTable(g.DBMatches));
            if (!c.make) {
                EXPECT_TRUE(stored.isEmpty());
            }
        }
    // One golden table pins the generator's elimination of 8 itself: lines feed the quarter-finals.
    TDraw* draw = AddStoredDraw();
    draw->SetDrawType(1);
    draw->SetDrawSize(8);
    FDm.CreateDraw(draw);
    const QStringList stored = NodeTable(FDm.Database(), draw->ID());
    // The comparisons above would still hold if generator and writer changed together; these fixed
    // rows would not. The final takes 2001 and 2002 and sends nobody on, hence the zeros; 2001
    // takes 3001 and 3002 and sends its winner to 1001.
    EXPECT_EQ(stored.first(), "1001:2001,2002,0,0");
    EXPECT_TRUE(stored.contains("2001:3001,3002,1001,0"));
}

TEST_F(DataModule, ConsolationPlayoffIsAddedThenOnlyItsLoserTargetsRewritten) {
    TDraw* draw = AddStoredDraw();
    draw->SetDrawType(1);
    draw->SetDrawSize(8);
    FDm.AddConsolationPlayoff(draw);
    EXPECT_TRUE(draw->NeedInit());
    TDrawGenerator g;
    g.MakeConsolationPlayOff();
    EXPECT_EQ(NodeTable(FDm.Database(), draw->ID()), GeneratorTable(g.DBMatches));
    // Again on a stored play-off: no new rows; a changed feed stays, the loser target is the skeleton's.
    const int semi = g.DBMatches[g.DBMatches.Count() - 1]->Planning();
    // Damages both columns in every row, so the second call shows which one it rewrites: vn 99
    // goes back to the skeleton's target, while van1 7 must stay.
    FDm.Database().Execute("UPDATE teammatch SET van1 = 7, vn = 99");
    std::vector<std::pair<int, int>> progress;
    FDm.OnProgressUpdate = [&progress](int done, int total) { progress.emplace_back(done, total); };
    FDm.AddConsolationPlayoff(draw);
    EXPECT_EQ(Scalar("SELECT count(*) FROM teammatch"), g.DBMatches.Count());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT van1 FROM teammatch WHERE planning = %1").arg(semi)), 7);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT vn FROM teammatch WHERE planning = %1").arg(semi)),
              g.DBMatches.ItemByPlanning(semi)->LoserTo());
    // One report per match, counted from 0, with the last index as the total: four matches would
    // give (0, 3) to (3, 3), so the last call reads as complete.
    ASSERT_EQ(progress.size(), static_cast<size_t>(g.DBMatches.Count()));
    EXPECT_EQ(progress.front(), std::make_pair(0, g.DBMatches.Count() - 1));
    EXPECT_EQ(progress.back(), std::make_pair(g.DBMatches.Count() - 1, g.DBMatches.Count() - 1));
}

TEST_F(DataModule, LinksAreNamedAfterTheirDraw) {
    TDraw* main = AddStoredDraw();
    main->SetName("Main");
    main->SetDrawType(1);
    FDm.AddLinks(main);
    TDraw* qual = AddStoredDraw();
    qual->SetName("Qual");
    qual->SetDrawType(6);
    qual->SetDrawEndSize(2);
    FDm.AddLinks(qual);
    // Type 3 gets no links, so its draw must not appear in the joined names.
    TDraw* none = AddStoredDraw();
    none->SetDrawType(3);
    FDm.AddLinks(none);
    auto q = FDm.Database().Prepare("SELECT group_concat(name, '|') FROM (SELECT name FROM link ORDER BY id)");
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.ColumnText(0), "Main #1|Qual - Q1|Qual - Loser Q1|Qual - Q2|Qual - Loser Q2");
    Reopen();
    EXPECT_EQ(FT.Links()[0]->Name(), "Main #1");
}

// Each kind of match batch writes its own columns and leaves the others as they were in the file.
TEST_F(DataModule, EachMatchListTypeWritesItsColumnSet) {
    // Each list is a sample of the columns a kind must have, not its full set; the checks after
    // the loop name columns that a kind must not have.
    const std::vector<std::pair<TMatchListType, QStringList>> sets = {
        {TMatchListType::mltRoundNr, {"reversehomeaway", "stage", "matchnr", "roundnr", "plandate", "prevplaytime", "matchorder"}},
        {TMatchListType::mltPlanningMakeDraw, {"entry", "link", "winner", "plandate", "prevplaytime", "matchorder", "court", "location"}},
        {TMatchListType::mltClearDraw, {"entry", "winner", "scorestatus", "team1set1", "team2set7", "tiebreak7",
                                        "team1penaltypoints", "scoresheetprinted", "forwardloser", "reversehomeaway"}},
        {TMatchListType::mltBatch, {"entry", "court", "team1set1", "tiebreak7", "winner", "stage", "roundnr",
                                    "highlight", "note", "plandate", "ranking"}},
    };
    for (const auto& [type, names] : sets) {
        const QStringList& columns = Tdm::MatchListColumnNames(type);
        for (const QString& n : names)
            EXPECT_TRUE(columns.contains(n)) << n.toStdString();
    }
    EXPECT_TRUE(Tdm::MatchListColumnNames(TMatchListType::mltCode).isEmpty());
    EXPECT_FALSE(Tdm::MatchListColumnNames(TMatchListType::mltRoundNr).contains("winner"));
    EXPECT_FALSE(Tdm::MatchListColumnNames(TMatchListType::mltPlanningMakeDraw).contains("team1set1"));
    EXPECT_FALSE(Tdm::MatchListColumnNames(TMatchListType::mltClearDraw).contains("roundnr"));

    // What reaches the file: a match changed in every column, committed under each kind.
    for (const auto& [type, names] : sets) {
        TDraw* draw = AddStoredDraw();
        TMatch* m = FT.Matches().Add();
        m->SetDraw(draw);
        m->SetStoreDrawInfo(true);
        m->Save();
        FT.Transaction().BeginTransaction();
        m->SetRoundNr(4);
        m->SetWinner(2);
        m->SetScores(1, 1, 6);
        m->Save();
        FT.Transaction().MatchListType = type;
        FT.Transaction().Commit();
        // Rows from the earlier kinds stay in the table, so each check is tied to this match's ID.
        const QString where = QStringLiteral(" FROM teammatch WHERE id = %1").arg(m->ID());
        const QStringList& columns = Tdm::MatchListColumnNames(type);
        // The expected value comes from the column list itself. For mltClearDraw, which has winner
        // and team1set1 but not roundnr, the file must hold 0, 2 and 6; a list that disagrees with
        // what the commit writes fails here.
        EXPECT_EQ(Scalar("SELECT roundnr" + where), columns.contains("roundnr") ? 4 : 0);
        EXPECT_EQ(Scalar("SELECT winner" + where), columns.contains("winner") ? 2 : 0);
        EXPECT_EQ(Scalar("SELECT team1set1" + where), columns.contains("team1set1") ? 6 : 0);
    }
}

}  // namespace

namespace orvane {
namespace {

// A batch whose commit fails leaves nothing of it in the file: the lists written before the failing one
// are rolled back with it, their new records are new again and every list keeps what it held, so that
// a later commit writes the whole batch.
TEST_F(DataModule, AFailedBatchCommitWritesNothingAndKeepsTheBatch) {
    TEvent* event = FT.Events().Add();
    event->Save();
    // Only inserts into entry are refused. The teams are written before the entries, so the
    // failure comes when the three team rows are already in the open transaction.
    test_support::TRefusedWrites refused(FDm.Database(), QStringLiteral("BEFORE INSERT ON entry"));
    FT.Transaction().BeginTransaction();
    std::vector<TPlayer*> teams;
    for (int i = 0; i < 3; ++i) {
        TPlayer* team = FT.Teams().Add();
        team->SetPlayerType(2);
        team->Save();
        TEntry* entry = FT.Entries().Add();
        entry->SetEvent(event);
        entry->SetPlayer1(team);
        entry->Save();
        teams.push_back(team);
    }
    EXPECT_THROW(FT.Transaction().Commit(), ESqliteError);
    EXPECT_EQ(Scalar("SELECT count(*) FROM team"), 0);
    // Each team had received an ID from its insert. After the rollback that ID names no row, so it
    // must go back to 0 and the team count as new.
    for (TPlayer* team : teams)
        EXPECT_EQ(team->ID(), 0);
    EXPECT_EQ(FT.Transaction().TeamListSave.Items().size(), 3u);
    EXPECT_EQ(FT.Transaction().EntryListSave.Items().size(), 3u);

    refused.Lift();
    // Nothing is saved again here: the new batch commits what the failed one left in the lists.
    FT.Transaction().BeginTransaction();
    FT.Transaction().Commit();
    EXPECT_EQ(Scalar("SELECT count(*) FROM team"), 3);
    // The join finds three rows only if each entry was written with the ID its team got in this
    // second commit.
    EXPECT_EQ(Scalar("SELECT count(*) FROM entry JOIN team ON team.id = entry.team"), 3);
    EXPECT_TRUE(FT.Transaction().TeamListSave.IsEmpty());
    EXPECT_TRUE(FT.Transaction().EntryListSave.IsEmpty());
}

// A write the file refuses puts the model's records back as the file holds them: every changed column
// of every record the failed batch had written (the batch is rolled back as a whole), and the changed
// columns of a single save; what was not changed, and what the file never held, stays as it is.
TEST_F(DataModule, AFailedWritePutsTheRecordsBackAsTheFileHoldsThem) {
    TEvent* event = FT.Events().Add();
    event->SetName(QStringLiteral("Boys U12"));
    event->Save();
    TPlayer* team = FT.Teams().Add();
    team->SetPlayerType(2);
    team->SetName(QStringLiteral("Ajax"));
    team->SetCity(QStringLiteral("Leiden"));
    team->Save();
    // ABORT undoes only the statement that fails and leaves the transaction open, so taking back
    // the team written before it is up to the module.
    FDm.Database().Execute("CREATE TRIGGER refuse BEFORE UPDATE ON event BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");

    // One batch: the team is written first, then the event is refused.
    FT.Transaction().BeginTransaction();
    team->SetName(QStringLiteral("Ajax Juniors"));
    team->Memo = QStringLiteral("New memo");
    team->Save();
    event->SetName(QStringLiteral("Boys U13"));
    event->Save();
    EXPECT_THROW(FT.Transaction().Commit(), ESqliteError);
    EXPECT_EQ(team->Name(), QStringLiteral("Ajax"));
    // The team never had a memo in the file, so the new text goes back to an empty one and not to
    // some earlier value.
    EXPECT_EQ(team->Memo, QString());
    EXPECT_EQ(team->City(), QStringLiteral("Leiden"));
    // The rollback restores values in the same object: the team keeps its ID and is still found
    // under it.
    EXPECT_EQ(FT.Teams().ItemByID(team->ID()), team);
    EXPECT_EQ(event->Name(), QStringLiteral("Boys U12"));

    // A single save outside a batch.
    event->SetName(QStringLiteral("Boys U14"));
    EXPECT_THROW(event->Save(), ESqliteError);
    EXPECT_EQ(event->Name(), QStringLiteral("Boys U12"));

    // Once the file takes it, what is written again stays.
    FDm.Database().Execute("DROP TRIGGER refuse");
    event->SetName(QStringLiteral("Boys U15"));
    event->Save();
    EXPECT_EQ(event->Name(), QStringLiteral("Boys U15"));
    Reopen();
    EXPECT_EQ(FT.Events()[0]->Name(), QStringLiteral("Boys U15"));
    // The team was not saved again after the failed batch, so the file must still hold its first
    // name.
    EXPECT_EQ(FT.Teams()[0]->Name(), QStringLiteral("Ajax"));
}

}  // namespace
}  // namespace orvane
