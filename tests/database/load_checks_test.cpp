// What a load makes of rows that refer to what is gone, of stored values out of their range, and of
// the order in which draws come back.
#include "data_module_fixture.h"

#include "model/core/tournament.h"
#include "database/file_admission.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/player.h"
#include "platform/tournament_file_messages.h"
#include "test_support/names_of.h"

namespace orvane {
namespace {

// A membership whose team or player row is gone leaves no trace in the side that is still there:
// every list the load put it in forgets it before it is freed.
TEST_F(DataModule, AMembershipMissingEitherSideIsDroppedFromEveryList) {
    for (const char* gone : {"team", "player"}) {
        SCOPED_TRACE(gone);
        TPlayer* team = FT.Teams().Add();
        team->SetPlayerType(2);
        team->SetName("Team A");
        team->Save();
        TPlayer* player = FT.Players().Add();
        player->SetName("Smith");
        player->Save();
        TTeamPlayer* member = FT.TeamPlayers().Add();
        member->SetTeam(team);
        member->SetPlayer(player);
        member->Save();
        const int teamId = team->ID();
        const int playerId = player->ID();
        auto del = FDm.Database().Prepare(QStringLiteral("DELETE FROM [%1] WHERE [id] = @id").arg(QString::fromLatin1(gone)));
        del.BindInt("@id", QString::fromLatin1(gone) == "team" ? teamId : playerId);
        del.Execute();

        Reopen();
        EXPECT_EQ(FT.TeamPlayers().Count(), 0);
        // Reading the lists of the side that stayed touches no freed membership (the sanitizers see it).
        if (TPlayer* left = FT.Teams().ItemByID(teamId)) {
            EXPECT_TRUE(left->TeamPlayers().IsEmpty());
            for (TTeamPlayer* m : left->TeamPlayers())
                EXPECT_NE(m->Player(), nullptr);
        }
        if (TPlayer* left = FT.Players().ItemByID(playerId)) {
            EXPECT_TRUE(left->TeamPlayers().IsEmpty());
            for (TTeamPlayer* m : left->TeamPlayers())
                EXPECT_NE(m->Team(), nullptr);
        }
        // Clean up for the next round: the file keeps only what the load kept.
        auto wipe = FDm.Database().Prepare("DELETE FROM [teamplayer]");
        wipe.Execute();
        Reopen();
    }
}

// The draw keeps its type in a byte; the stored integer is checked before it is narrowed.
TEST_F(DataModule, ADrawTypeOutsideItsRangeIsRefusedNotTruncated) {
    for (int stored : {256, 257, -1, 21}) {
        SCOPED_TRACE(stored);
        TDraw* draw = AddStoredDraw();
        auto set = FDm.Database().Prepare("UPDATE [draw] SET [drawtype] = @t WHERE [id] = @id");
        set.BindInt("@t", stored);
        set.BindInt("@id", draw->ID());
        set.Execute();
        ExpectReopenRefused();
        // The next round starts from a file that loads.
        FDm.Open(FFile);
        auto wipe = FDm.Database().Prepare("DELETE FROM [draw]");
        wipe.Execute();
        FDm.Close();
        FT.Clear();
        FDm.Open(FFile);
        FDm.OpenTournament();
    }
}

// An event's draws come back in the draw list's order (stage, position, name), not in the order of
// their rows.
TEST_F(DataModule, AnEventsDrawsAreSortedAtLoad) {
    TEvent* event = FT.Events().Add();
    event->SetName("MS");
    event->Save();
    auto addStage = [&](int type, int order) {
        TStage* s = FT.Stages().Add();
        s->SetEvent(event);
        s->SetStageType(type);
        s->SetDisplayOrder(order);
        s->Save();
        return s;
    };
    TStage* main = addStage(1, 1);
    TStage* qualifying = addStage(2, 2);
    for (auto [name, stage] : {std::pair{"Q", qualifying}, std::pair{"B", main}, std::pair{"A", main}}) {
        TDraw* d = FT.Draws().Add();
        d->SetEvent(event);
        d->SetStage(stage);
        d->SetName(QString::fromLatin1(name));
        d->Save();
    }
    Reopen();
    ASSERT_EQ(FT.Events().Count(), 1);
    EXPECT_EQ(test_support::NamesOf(FT.Events()[0]->Draws()).join(','), "A,B,Q");
}

// A link is named after its draw's own name, whether the file's writer or the link itself names it.
TEST_F(DataModule, AddedAndGeneratedLinkNamesAgree) {
    TEvent* event = FT.Events().Add();
    event->SetName("MS");
    event->Save();
    for (const char* name : {"Main", "A"}) {
        TDraw* d = FT.Draws().Add();
        d->SetEvent(event);
        d->SetName(QString::fromLatin1(name));
        d->SetDrawType(1);
        d->Save();
    }
    TDraw* main = event->Draws()[0];
    FDm.AddLinks(main);
    ASSERT_EQ(main->Links().Count(), 1);
    TLink* added = main->Links()[0];
    const QString stored = added->Name();
    added->GenerateName();
    EXPECT_EQ(stored, "Main #1");
    EXPECT_EQ(added->Name(), stored);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// Values a file may hold that the model cannot: refused at load, never cut into something else.
TEST_F(DataModule, HostileIdsAndDatesAreRefusedAtLoad) {
    struct Case {
        const char* Sql;
        const char* What;
    };
    const Case cases[] = {
        {"INSERT INTO team (id, name) VALUES (4294967297, 'wraps to 1')", "an id beyond 32 bits"},
        {"INSERT INTO team (id, name) VALUES (2147483648, 'just beyond')", "an id of 2^31"},
        {"INSERT INTO team (id, name) VALUES (-5, 'negative')", "a negative id"},
        {"INSERT INTO teammatch (id, draw, planning) VALUES (-1, 1, 1001)", "a negative node id"},
        {"INSERT INTO teammatch (draw, planning, plandate) VALUES (1, 1001, 1e300)", "a plan date of 1e300"},
        {"INSERT INTO teammatch (draw, planning, plandate) VALUES (1, 1001, 9e999)", "an infinite plan date"},
        {"INSERT INTO player (name, dob) VALUES ('x', -1e9)", "a birth date before the year 1"},
        {"INSERT INTO teammatch (draw, planning) VALUES (1, 4294968297)", "a planning code that wraps to 1001"},
        {"INSERT INTO teammatch (draw, planning, winner) VALUES (1, 1001, 2147483648)", "an integer of 2^31"},
        {"INSERT INTO teammatch (draw, planning, winner) VALUES (1, 1001, -2147483649)", "an integer below -2^31"},
        {"INSERT INTO entry (event, team) VALUES (1, 4294967297)", "a reference that wraps to 1"},
    };
    TDraw* draw = AddStoredDraw();
    ASSERT_EQ(draw->ID(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FDm.Database().Execute(c.Sql);
        ExpectReopenRefused();
        FDm.Open(FFile);
        FDm.Database().Execute("DELETE FROM team; DELETE FROM player; DELETE FROM teammatch; DELETE FROM entry;");
        Reopen();
    }
}

// A trigger or a view in a file runs or reads behind the program's back: the file is refused.
TEST_F(DataModule, AFileWithATriggerOrAViewIsRefused) {
    for (const char* sql : {"CREATE TRIGGER wipe AFTER UPDATE ON event BEGIN DELETE FROM teammatch; END",
                            "CREATE VIEW v AS SELECT * FROM event"}) {
        SCOPED_TRACE(sql);
        FDm.Database().Execute(sql);
        FDm.Close();
        try {
            FDm.Open(FFile);
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("holds what no tournament file has"))) << e.what();
        }
        EXPECT_FALSE(FDm.IsOpen());
        {
            TSqliteDatabase db;
            db.Open(FFile, false);
            DropForeignSchemaObjects(db);
        }
        FDm.Open(FFile);
    }
}

// A table whose "id" is not the rows' key, or whose columns SQLite would turn into other types, is
// refused at open, before anything is written back to it.
TEST_F(DataModule, ATableWithoutItsKeyOrWithColumnsOfAnotherTypeIsRefused) {
    QString definition;
    {
        auto q = FDm.Database().Prepare("SELECT sql FROM sqlite_master WHERE name = 'court'");
        ASSERT_TRUE(q.Step());
        definition = q.ColumnText(0);
    }
    struct Case {
        const char* From;
        const char* To;
        const char* Fault;
    };
    const Case cases[] = {
        {"[id] INTEGER PRIMARY KEY AUTOINCREMENT", "[id] INTEGER", "no integer key"},
        {"[name] TEXT", "[name] INTEGER", "column name of table court is declared INTEGER"},
        {"[location] INTEGER", "[location] VARCHAR(10)", "column location of table court is declared VARCHAR(10)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.To);
        ASSERT_TRUE(definition.contains(QLatin1String(c.From)));
        FDm.Database().Execute("DROP TABLE court");
        FDm.Database().Execute(QString(definition).replace(QLatin1String(c.From), QLatin1String(c.To)).toUtf8().constData());
        FDm.Close();
        try {
            FDm.Open(FFile);
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.Fault))) << e.what();
        }
        EXPECT_FALSE(FDm.IsOpen());
        TSqliteDatabase db;
        db.Open(FFile, false);
        db.Execute("DROP TABLE court");
        db.Execute(definition.toUtf8().constData());
        db.Close();
        FDm.Open(FFile);
    }
}

}  // namespace
}  // namespace orvane
