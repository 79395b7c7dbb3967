/*
 * Checks how a link carries the entry on a given place of a group into a line of a knock-out.
 * SetUp builds both draws and hangs the link on node 3001 of the knock-out; PlayGroup then decides
 * the group. From there the tests ask the link for its ranked entry, let AutoForward write it to
 * the target node, and read status, correctness and the draw's counters. The recording sink stands
 * between AutoForward and the user: it collects the questions and gives the prepared answer.
 * Further tests cover names, sorting and a link that travels through the knock-out before the
 * qualifier is known.
 */
#include "draw_play_fixture.h"

#include "base/message_sink.h"
#include "model/draws/link.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/player.h"

namespace orvane {
namespace {

// A group "A" of three at a given first place feeding line 1 of a knock-out "KO".
class Links : public DrawPlay {
protected:
    void SetUp() override {
        FTournament.Settings.PointsType = 17;
        FTournament.SetMessageSink(&FSink);
        event = FTournament.Events().Add();
        event->SetName(QStringLiteral("MS"));
        TDrawGenerator ko;
        ko.MakeProgressive(4, 1, 0, 0);
        target = Load(1, 4, ko.DBMatches);
        target->SetName(QStringLiteral("KO"));
        target->SetEvent(event);
        TDrawGenerator rr;
        rr.MakeRoundRobin(3, 1);
        group = Load(2, 3, rr.DBMatches);
        group->SetName(QStringLiteral("A"));
        group->SetEvent(event);
        lines = Place({1000, 2000, 3000});
        link = FTournament.Links().Add();
        link->SetSourceDraw(group);
        link->SetSourceRanking(1);
        target->MatchByPlanning(3001)->SetLink(link);
    }
    void PlayGroup(bool tie) {
        Result(1002, tie ? 3 : 1);
        Result(1003, 1);
        Result(2003, 1);
    }
    TMatch* Target() { return target->MatchByPlanning(3001); }

    TRecordingMessageSink FSink;
    TEvent* event = nullptr;
    TDraw* target = nullptr;
    TDraw* group = nullptr;
    std::vector<TEntry*> lines;
    TLink* link = nullptr;
};

TEST_F(Links, GroupWinnerIsForwardedOnceThePlaceIsDecided) {
    EXPECT_EQ(link->Status(), TLinkStatus::lsLinked);
    PlayGroup(true);  // lines 1 and 2 share the first place
    TEntry* ranked = nullptr;
    // The return value counts the entries on the place. With 2 of them no entry is handed out, so
    // AutoForward leaves the target empty.
    EXPECT_EQ(link->RankedEntry(ranked), 2);
    EXPECT_EQ(ranked, nullptr);
    link->AutoForward(false);
    EXPECT_EQ(Target()->Entry(), nullptr);

    PlayGroup(false);
    EXPECT_EQ(link->RankedEntry(ranked), 1);
    EXPECT_EQ(ranked, lines[0]);
    link->AutoForward(false);
    EXPECT_EQ(Target()->Entry(), lines[0]);
    EXPECT_EQ(link->Status(), TLinkStatus::lsForwarded);
    EXPECT_TRUE(link->IsCorrect());
    // Forwarding again onto the same entry asks nothing.
    link->AutoForward(false);
    EXPECT_TRUE(FSink.Questions.isEmpty());
}

TEST_F(Links, ReplacingAnotherEntryAsksFirst) {
    auto person = [this](const char* name, const char* first) {
        TPlayer* p = FTournament.Players().Add();
        p->SetName(QString::fromLatin1(name));
        p->SetFirstName(QString::fromLatin1(first));
        return p;
    };
    lines[0]->SetPlayer1(person("Jones", "Mary"));
    lines[0]->SetPartnerWanted(true);
    PlayGroup(false);
    TEntry* other = NewEntry();
    other->SetPlayer1(person("Smith", "Anna"));
    other->SetPlayer2(person("Brown", "Lucy"));
    // Another entry on the target makes the link incorrect, and replacing it is what needs the
    // user's consent.
    Target()->SetEntry(other);
    EXPECT_FALSE(link->IsCorrect());
    FSink.Answer = false;
    link->AutoForward(false);
    ASSERT_EQ(FSink.Questions.size(), 1);
    // Both entries are named by their whole captions: first names, partners and a wanted partner.
    EXPECT_EQ(FSink.Questions[0], QStringLiteral("Line 1 of draw MS - KO already has entry Smith, Anna+Brown, Lucy.\n"
                                                 "Do you want to replace this by Jones, Mary+<Partner Wanted>?"));
    EXPECT_EQ(Target()->Entry(), other);
    link->AutoForward(true);  // suppressed: no question, replaced
    EXPECT_EQ(FSink.Questions.size(), 1);
    EXPECT_EQ(Target()->Entry(), lines[0]);
}

TEST_F(Links, AGroupForLowerPlacesForwardsItsFirstLine) {
    group->SetPosition(5);
    PlayGroup(false);
    EXPECT_EQ(lines[0]->Matches().Count(), 1);
    EXPECT_EQ(group->MatchByPlanning(1000)->EntryStats()->FCalcRanking, 5);
    TEntry* ranked = nullptr;
    EXPECT_EQ(link->RankedEntry(ranked), 1);
    EXPECT_EQ(ranked, lines[0]);
}

TEST_F(Links, ForwardedQualifierGetsTheQualifierStatusOnlyFromZero) {
    TStage* qualifying = FTournament.Stages().Add();
    qualifying->SetStageType(2);
    TStage* main = FTournament.Stages().Add();
    main->SetStageType(1);
    group->SetStage(qualifying);
    target->SetStage(main);
    for (int status : {0, 5}) {
        SCOPED_TRACE(status);
        TStageEntry* se = FTournament.StageEntries().Add();
        se->SetStage(main);
        se->SetStatus(status);
        // The entry must hold just the stage entry of this round of the loop, or the one from the
        // round before would still be found on it.
        lines[0]->StageEntries().Clear();
        lines[0]->StageEntries().Add(se);
        PlayGroup(false);
        link->AutoForward(true);
        EXPECT_EQ(se->Status(), status == 0 ? 3 : status);
    }
}

TEST_F(Links, NamesTargetsAndDisplayOrder) {
    link->SetSourceRanking(2);
    link->GenerateName();
    // The source draw's own name, as the links made with a new draw are named.
    EXPECT_EQ(link->Name(), QStringLiteral("A #2"));
    EXPECT_EQ(link->Target(), QStringLiteral("MS - KO Line 1"));

    TLink* intoGroup = FTournament.Links().Add();
    EXPECT_EQ(intoGroup->Target(), QString());
    group->MatchByPlanning(3000)->SetEntry(nullptr);
    group->MatchByPlanning(3000)->SetLink(intoGroup);
    EXPECT_EQ(intoGroup->Target(), QStringLiteral("MS - A Line 3"));

    TLink* lucky = FTournament.Links().Add();
    lucky->SetSourceDraw(target);
    // A negative ranking stands for a lucky loser; such a link counts as correct although it feeds
    // no node yet.
    lucky->SetSourceRanking(-1);
    EXPECT_TRUE(lucky->IsCorrect());

    TLinkList list;
    for (int ranking : {2, -1, 1, 0}) {
        TLink* l = FTournament.Links().Add();
        l->SetSourceDraw(group);
        l->SetSourceRanking(ranking);
        list.Add(l);
    }
    list.SortPosition();
    std::vector<int> order;
    for (TLink* l : list)
        order.push_back(l->SourceRanking());
    // Positive places come first in ascending order, then 0, then the negative ones, so 2, -1, 1,
    // 0 becomes 1, 2, 0, -1.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, -1}));
    EXPECT_EQ(list.FindRanking(0), list[2]);
    EXPECT_EQ(list.FindRanking(7), nullptr);
}

TEST(LinkRecord, ANewLinkIsUnstored) {
    TTournament t;
    EXPECT_EQ(t.Links().Add()->ID(), -1);
}

TEST_F(Links, DrawCountsUnforwardedAndIncorrectLinks) {
    FTournament.Links().Add()->SetSourceDraw(group);  // feeds no node: counted nowhere
    EXPECT_EQ(group->UnforwardedLinks(), 1);
    EXPECT_EQ(group->InCorrectLinks(), 0);
    PlayGroup(false);
    link->AutoForward(false);
    ASSERT_EQ(Target()->Entry(), lines[0]);
    EXPECT_EQ(group->UnforwardedLinks(), 0);
    EXPECT_EQ(group->InCorrectLinks(), 0);
    Target()->SetEntry(lines[1]);  // the winner was moved by hand
    // Forwarded asks whether the target is filled, correct asks whether the right entry fills it;
    // a wrong entry therefore moves the link from neither counter into the second.
    EXPECT_EQ(group->UnforwardedLinks(), 0);
    EXPECT_EQ(group->InCorrectLinks(), 1);
}

TEST_F(Links, AQualifierNotYetKnownPlaysOnAsItsLink) {
    // Node and Result work on FDraw, which is still the group after SetUp.
    FDraw = target;
    // Before its group is played the link stands for the qualifier: what comes before it is the group.
    TMatchList before;
    Target()->GetMatchesBefore(before);
    EXPECT_EQ(before.Count(), 3);
    EXPECT_TRUE(before.Contains(group->MatchByPlanning(2003)));

    Node(3002)->SetEntry(NewEntry());
    // Side 1 of 2001 is node 3001, which holds a link and no entry, so the link itself moves up as
    // the winner.
    Result(2001, 1);
    EXPECT_EQ(Node(2001)->Link(), link);
    EXPECT_EQ(Node(2001)->Entry(), nullptr);
    // A link against an empty position goes through by bye, and on to the final.
    TLink* runnerUp = FTournament.Links().Add();
    runnerUp->SetSourceDraw(group);
    runnerUp->SetSourceRanking(2);
    Node(3003)->SetLink(runnerUp);
    EXPECT_TRUE(Node(2002)->ForwardBye());
    EXPECT_EQ(Node(2002)->Link(), runnerUp);
    // Side 2 of the final is node 2002, so the runner-up's link arrives in 1001.
    Result(1001, 2);
    EXPECT_EQ(Node(1001)->Link(), runnerUp);
    EXPECT_EQ(Node(1001)->Entry(), nullptr);
}

}  // namespace
}  // namespace orvane
