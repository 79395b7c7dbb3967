/*
 * Checks the texts shown for the sides of a match and the lookups built on them. A side is read
 * from its entry, its link, or the match that feeds it, and falls back to a bye. The consolation
 * tests do the same for positions filled by losers of the main draw. The last test counts the
 * rounds still ahead of a position, which works differently in elimination and in round robin.
 */
#include "draw_play_fixture.h"

#include "model/draws/link.h"
#include "model/people/player.h"

namespace orvane {
namespace {

class MatchNames : public DrawPlay {
protected:
    TEntry* Named(const char* name) {
        TEntry* e = NewEntry();
        TPlayer* p = FTournament.Players().Add();
        p->SetName(QString::fromLatin1(name));
        e->SetPlayer1(p);
        return e;
    }
    void Eight() {
        TDrawGenerator g;
        g.MakeProgressive(8, 1, 0, 0);
        Load(1, 8, g.DBMatches);
    }
};

TEST_F(MatchNames, SidesReadEntriesByesLinksAndPossibleParticipants) {
    Eight();
    Node(4001)->SetEntry(Named("Ann"));
    Node(4003)->SetEntry(Named("Bea"));
    Node(4004)->SetEntry(Named("Cat"));
    EXPECT_EQ(Node(3001)->Team1(false, false, false), QStringLiteral("Ann"));
    EXPECT_EQ(Node(3001)->Team2(false, false, false), QStringLiteral("Bye"));
    // Match 3002 has entries on both lines, so both names are listed. Match 3001 has only Ann, so
    // the next check gets the winner text with the match number instead.
    EXPECT_EQ(Node(2001)->Team2(false, false, false), QStringLiteral("Bea or Cat"));
    EXPECT_EQ(Node(2001)->Team1(false, false, false), QStringLiteral("Winner "));  // 3001 has no number yet
    Node(3001)->SetMatchNr(5);
    EXPECT_EQ(Node(2001)->Team1(false, false, false), QStringLiteral("Winner #5"));
    Node(2001)->SetReverseHomeAway(true);
    // Reversing swaps the sides as they are read: Team1 now describes 3002.
    EXPECT_EQ(Node(2001)->Team1(false, false, false), QStringLiteral("Bea or Cat"));
    EXPECT_TRUE(Node(2001)->ReverseHomeAway());

    TLink* link = FTournament.Links().Add();
    link->SetName(QStringLiteral("A #1"));
    Node(4005)->SetLink(link);
    EXPECT_EQ(Node(3003)->Team1(false, false, false), QStringLiteral("A #1"));
    FTournament.Settings.ShowByeNrs = true;
    EXPECT_TRUE(Node(4002)->ByeName().startsWith(QStringLiteral("Bye ")));
}

TEST_F(MatchNames, DrawFindsMatchesBySideTexts) {
    Eight();
    Node(4001)->SetEntry(Named("Ann"));
    Node(4002)->SetEntry(Named("Bea"));
    // Case is ignored, but the order of the sides counts, and a blank name finds nothing, as the
    // next two checks show.
    EXPECT_EQ(FDraw->FindMatch(QStringLiteral("ann"), QStringLiteral("BEA")), Node(3001));
    EXPECT_EQ(FDraw->FindMatch(QStringLiteral("Bea"), QStringLiteral("Ann")), nullptr);
    EXPECT_EQ(FDraw->FindMatch(QStringLiteral(" "), QStringLiteral("Bea")), nullptr);
    TMatchList found;
    FDraw->FindMatches(QStringLiteral("Bye"), QStringLiteral("Bye"), found);
    // These are 3002, 3003 and 3004. Later rounds are not counted although no entry stands there.
    EXPECT_EQ(found.Count(), 3);  // the other first-round matches between empty positions
}

TEST_F(MatchNames, LoserPositionsNameTheLinesOrTheMatchNumber) {
    LoadEightWithConsolation(1);
    TMatch* loser = Node(103002);
    ASSERT_TRUE(loser->IsLoser());
    // The loser comes from 3002, whose lines are 4003 and 4004, hence 3-4.
    EXPECT_EQ(loser->SourceName(false), QStringLiteral("Loser  3-4"));
    FTournament.Settings.ShowMatchNrsInDraws = true;
    Node(3002)->SetMatchNr(12);
    EXPECT_EQ(loser->SourceName(false), QStringLiteral("Loser #12"));
}

TEST_F(MatchNames, FirstMatchConsolationPositionsSayWhetherALoserCanCome) {
    LoadEightWithConsolation(2);
    Place({4001, 4002, 4003, 4004});
    TMatch* position = Node(103002);  // takes the second-round loser of 2001
    // Nobody has a result yet, so whoever reaches 2001 will have played a match before and cannot
    // drop into this position.
    EXPECT_EQ(position->ExpectedLoserCount(), 0);
    EXPECT_EQ(position->SourceName(false), QStringLiteral("No Match"));
    Result(3001, 1, {}, 1);  // a walkover: its winner has not played a real match yet
    EXPECT_EQ(position->ExpectedLoserCount(), 1);
    EXPECT_TRUE(position->SourceName(false).startsWith(QStringLiteral("If Loser")));
}

TEST_F(MatchNames, RoundsToFinalCountUnfinishedGroupMatchesOrTheWayToTheFinal) {
    Eight();
    Place({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
    // The way from 4001 leads through 3001, 2001 and 1001, which makes three. The result in 3001
    // then leaves two.
    EXPECT_EQ(Node(4001)->MaxRoundsToFinal(false, false, false), 3);
    Result(3001, 1);
    EXPECT_EQ(Node(4001)->MaxRoundsToFinal(false, false, false), 2);
    EXPECT_EQ(Node(4001)->MaxRoundsToFinal(true, false, false), 3);  // finished matches count too

    TDrawGenerator rr;
    rr.MakeRoundRobin(4, 1);
    Load(2, 4, rr.DBMatches);
    Place({1000, 2000, 3000, 4000});
    Result(1002, 1);
    // In a group of four each position has three matches, and 1002 is already decided. The first
    // flag works the other way round here: true leaves finished matches out, while in the
    // elimination draw it brings them in.
    EXPECT_EQ(Node(1000)->MaxRoundsToFinal(false, false, false), 3);
    EXPECT_EQ(Node(1000)->MaxRoundsToFinal(true, false, false), 2);  // only the unfinished ones
}

}  // namespace
}  // namespace orvane
