// What a load makes of rows that refer to what is gone, of stored values out of their range, and of
// the order in which draws come back.
#include "data_module_fixture.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/player.h"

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
    QStringList names;
    for (TDraw* d : FT.Events()[0]->Draws())
        names << d->Name();
    EXPECT_EQ(names.join(','), "A,B,Q");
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
