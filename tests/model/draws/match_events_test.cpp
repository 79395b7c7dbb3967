#include "draw_play_fixture.h"

#include "model/core/orvane_transaction.h"
#include "model/draws/link.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/player.h"
#include "model/venues/court.h"

#include <QStringList>

namespace orvane {
namespace {

class MatchEvents : public DrawPlay {
protected:
    // The repaint hook is set after Load, so nothing that loading may trigger can reach the log.
    void SetUp() override {
        TDrawGenerator g;
        g.MakeProgressive(4, 1, 0, 0);
        Load(1, 4, g.DBMatches);
        FTournament.FOnInvalidateDraw = [this](TDraw*) { FLog << QStringLiteral("invalidate"); };
    }
    QStringList FLog;
};

// Show leaves one log line, while Properties and EntryProperties each add an invalidate after
// their own. SetEntry adds none, otherwise the exact comparison would fail.
TEST_F(MatchEvents, ActionsFireTheirEventThenRepaint) {
    TMatch* m = Node(2001);
    FTournament.FShowMatchEvent = [&](TMatch* x) { FLog << QStringLiteral("show %1").arg(x->Planning()); };
    FTournament.FOnMatchProperties = [&](TMatch*) { FLog << QStringLiteral("properties"); };
    FTournament.FOnEntryProperties = [&](TEntry*) { FLog << QStringLiteral("entry"); };
    m->Show();
    m->Properties();
    m->EntryProperties();  // no entry: nothing at all
    Node(3001)->SetEntry(NewEntry());
    Node(3001)->EntryProperties();
    EXPECT_EQ(FLog, (QStringList{"show 2001", "properties", "invalidate", "entry", "invalidate"}));
    // Unassigned events are skipped.
    FTournament.FShowMatchEvent = nullptr;
    // The size stays 5, so an action without its callback does not repaint either.
    m->Show();
    m->ShowOOP();
    m->ShowInDraw();
    EXPECT_EQ(FLog.size(), 5);
}

TEST_F(MatchEvents, ReplacePartnerOnlyForADoublesEntryWithAPartner) {
    TEvent* event = FTournament.Events().Add();
    FDraw->SetEvent(event);
    int fired = 0;
    FTournament.FOnReplacePartner = [&](TMatch*) { ++fired; };
    TEntry* e = NewEntry();
    e->SetPlayer2(FTournament.Players().Add());
    Node(3001)->SetEntry(e);
    Node(3001)->ReplacePartner();  // a singles event: nothing, not even a repaint
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(FLog.isEmpty());
    // Type 2 makes the event doubles. The entry and its partner are unchanged, so the event type
    // alone decides between the refused call above and the one below.
    event->SetEventType(2);
    Node(3001)->ReplacePartner();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(FLog, QStringList{"invalidate"});
}

TEST_F(MatchEvents, SelectEntryOffersUnplacedStageEntriesAndConsolationSelectionSkipsPlacedOnes) {
    TStage* stage = FTournament.Stages().Add();
    FDraw->SetStage(stage);
    auto stageEntry = [&](TEntry* e) {
        TStageEntry* se = FTournament.StageEntries().Add();
        se->SetEntry(e);
        se->SetStage(stage);  // the writers put it in both lists
        return se;
    };
    TEntry* placed = NewEntry();
    TEntry* free = NewEntry();
    stageEntry(placed);
    TStageEntry* freeSe = stageEntry(free);
    Node(3001)->SetEntry(placed);
    // The callback copies the items, so the checks do not depend on how long the passed list
    // lives.
    std::vector<TStageEntry*> offered;
    bool linksGiven = false;
    FTournament.FOnSelectEntry = [&](TMatch*, TStageEntryList* stageEntries, TStageEntryList*, TLinkList* links) {
        offered = stageEntries->Items();
        linksGiven = links != nullptr;
    };
    Node(3002)->SelectEntry();
    EXPECT_EQ(offered, (std::vector<TStageEntry*>{freeSe}));
    EXPECT_TRUE(linksGiven);
    // Both values must flip here, from one offered entry to two and from links to null, which also
    // proves that the callback ran again.
    Node(3002)->SelectConsolationEntry();
    EXPECT_EQ(offered.size(), 2u);  // nobody stands on a consolation node
    EXPECT_FALSE(linksGiven);
}

TEST_F(MatchEvents, CacheValueAndSavesInABatch) {
    TMatch* m = Node(2001);
    EXPECT_EQ(m->CacheValue(), QStringLiteral("00") + m->Score());
    TCourt* court = FTournament.Courts().Add();
    court->SetID(7);
    m->SetCourt(court);
    m->SetScores(1, 1, 6);
    m->SetScores(1, 2, 3);
    m->InitCalcSore();
    m->SetWinner(1);
    m->CacheUpdate();
    // Setting winner 1 turns the leading 00 into 10, and the court with ID 7 appends C7 after the
    // score.
    EXPECT_EQ(m->CacheString(), QStringLiteral("10") + m->Score() + QStringLiteral("C7"));

    int saveEvents = 0;
    FTournament.FOnSaveMatch = [&](TMatch*) { ++saveEvents; };
    FTournament.Transaction().BeginTransaction();
    m->Save();
    // Inside a transaction a save only queues the match, and a second save does not queue it
    // twice.
    m->Save();
    EXPECT_EQ(saveEvents, 0);
    EXPECT_EQ(FTournament.Transaction().MatchListSave.Occurrences(m), 1);
    // The queue is emptied before the commit, so the later count of 1 comes from the direct Save
    // alone.
    FTournament.Transaction().MatchListSave.Clear();
    FTournament.Transaction().Commit();
    m->Save();
    EXPECT_EQ(saveEvents, 1);
}

TEST_F(MatchEvents, SaveAnnouncesTheNodeThenClassifiesThenUpdatesTheEventThenUploads) {
    TEvent* event = FTournament.Events().Add();
    TStage* stage = FTournament.Stages().Add();
    stage->SetEvent(event);
    FDraw->SetEvent(event);
    FDraw->SetStage(stage);
    Node(3001)->SetEntry(NewEntry());
    Node(3002)->SetEntry(NewEntry());
    // Event status and match cache are brought up to date before the 6-1 result goes in, so Save
    // has that result to react to.
    event->UpdateStatus();
    TMatch* m = Node(2001);
    m->CacheUpdate();
    m->SetScores(1, 1, 6);
    m->SetScores(1, 2, 1);
    m->SetWinner(1);
    // The callbacks read Modified and FinishedMatches while they run. The log thus pins the state
    // at each step: still modified at the save, already classified at the status change.
    FTournament.FOnSaveMatch = [&](TMatch* x) {
        FLog << QStringLiteral("save %1 modified %2").arg(x->Planning()).arg(x->Modified());
    };
    FTournament.FOnEventStatusChanged = [&](TEvent*) {
        FLog << QStringLiteral("status, classified %1").arg(FTournament.FinishedMatches.Contains(m));
    };
    FTournament.FOnUploadMatch = [&](TMatch* x) { FLog << QStringLiteral("upload %1").arg(x->Planning()); };
    m->Save();
    EXPECT_EQ(FLog, (QStringList{"save 2001 modified 1", "status, classified 1", "upload 2001"}));
    EXPECT_FALSE(m->Modified());
}

}  // namespace
}  // namespace orvane
