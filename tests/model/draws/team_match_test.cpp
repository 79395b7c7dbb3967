/*
 * Exercises a team match and its rubbers on a small draw: how rubbers are created from the event's
 * definitions, put in order, scored, printed, exported, cleared and deleted. The TeamMatch fixture
 * prepares an event, two placed lines and the match node 1001. Definitions added with Define
 * become rubbers through CreateSubMatches, while Decided attaches a rubber directly, without a
 * definition. The settings that steer the scoring live in FTournament, so a test sets them before
 * it reads a total. TeamStandings at the end checks the same kind of rubber sums in a round-robin
 * table.
 */
#include "draw_play_fixture.h"

#include "model/core/enumerations.h"
#include "model/draws/sub_match.h"
#include "model/events/event.h"
#include "model/events/event_sub_match.h"
#include "model/people/player.h"
#include "model/venues/court.h"

#include <tuple>

namespace orvane {
namespace {

// A team event with one team match (node 1001 between the lines 2001 and 2002).
class TeamMatch : public DrawPlay {
protected:
    // Can be called again within a test: each call loads a draw and adds a new event, then points
    // FEvent and FMatch at them. Definitions made earlier stay with the earlier event.
    void SetUp() override {
        TDrawGenerator g;
        g.MakeProgressive(2, 1, 0, 0);
        Load(1, 2, g.DBMatches);
        FEvent = FTournament.Events().Add();
        FDraw->SetEvent(FEvent);
        Place({2001, 2002});
        FMatch = Node(1001);
    }
    // The order argument is the place in the order of play and is independent of the order in
    // which definitions are added. Number 0 stands for a type without a number, so its rubber
    // reads "MD" and not "MD1".
    TEventSubMatch* Define(int type, int number, int order) {
        TEventSubMatch* d = FTournament.EventSubMatches().Add();
        d->SetEvent(FEvent);
        d->SetMatchType(type);
        d->SetMatchTypeNo(number);
        d->SetMatchOrder(order);
        return d;
    }
    TPlayer* NewPlayer(const QString& last, const QString& first = QString(), int gender = 0) {
        TPlayer* p = FTournament.Players().Add();
        p->SetName(last);
        p->SetFirstName(first);
        p->SetGender(gender);
        return p;
    }
    // Looks a rubber up by its present number, which CreateSubMatches may change: a rubber found
    // as (mtMS, 0) can later be found as (mtMS, 1). Returns null when nothing matches, and the
    // tests that chain a call onto the result rely on the rubber being there.
    TSubMatch* Rubber(int type, int number) const {
        for (TSubMatch* r : FMatch->SubMatches())
            if (r->MatchType() == type && r->MatchTypeNo() == number)
                return r;
        return nullptr;
    }
    // Joins the names in list order with single spaces, so one comparison checks which rubbers
    // exist, how they are numbered and the order they are played in.
    std::string Names() const {
        std::string out;
        for (const TSubMatch* r : FMatch->SubMatches())
            out.append(out.empty() ? "" : " ").append(r->MatchTypeName().toStdString());
        return out;
    }
    // A decided rubber with these sets (team 1's games first).
    TSubMatch* Decided(int type, int number, int winner, std::initializer_list<std::pair<int, int>> sets) {
        // Winner 0 leaves the rubber undecided and an empty list leaves it without scores; several
        // tests use both to get a bare rubber. The winner is stored as given and is not worked out
        // here from the sets.
        TSubMatch* r = FTournament.SubMatches().Add();
        r->SetMatch(FMatch);
        r->SetMatchType(type);
        r->SetMatchTypeNo(number);
        int set = 1;
        for (const auto& s : sets) {
            r->SetScores(set, 1, s.first);
            r->SetScores(set, 2, s.second);
            ++set;
        }
        r->SetWinner(winner);
        return r;
    }
    std::pair<int, int> TeamScore() const {
        // No total in these tests is negative, so a pair still at -1 shows that CalcTeamScores did
        // not write its outputs.
        int a = -1, b = -1;
        FMatch->CalcTeamScores(a, b);
        return {a, b};
    }

    TEvent* FEvent = nullptr;
    TMatch* FMatch = nullptr;
};

TEST_F(TeamMatch, RubbersFollowTheDefinitionsOfBadmintonTennisAndSquashEvents) {
    struct TCase {
        const char* Sport;
        std::vector<std::tuple<int, int, int>> Definitions;  // type, number, play order
        const char* Rubbers;                                  // in play order
    };
    const TCase cases[] = {
        {"badminton", {{mtMS, 0, 2}, {mtWS, 0, 3}, {mtMD, 0, 1}, {mtWD, 0, 4}, {mtXD, 0, 5}}, "MD MS WS WD XD"},
        {"tennis", {{mtS, 1, 1}, {mtS, 2, 2}, {mtD, 0, 3}}, "S1 S2 D"},
        {"squash", {{mtS, 1, 3}, {mtS, 2, 2}, {mtS, 3, 1}}, "S3 S2 S1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sport);
        // Starts again with a fresh event and match, so the definitions of the previous sport do
        // not add to this one's rubbers.
        SetUp();
        for (const auto& [type, number, order] : c.Definitions)
            Define(type, number, order);
        FMatch->CreateSubMatches();
        EXPECT_EQ(Names(), c.Rubbers);
        for (const TSubMatch* r : FMatch->SubMatches()) {
            EXPECT_EQ(r->Match(), FMatch);
            EXPECT_EQ(r->Code().size(), 36);
            EXPECT_EQ(r->Code(), r->Code().toUpper());
        }
        FMatch->CreateSubMatches();  // already fitted: nothing added
        EXPECT_EQ(FMatch->SubMatches().Count(), static_cast<int>(c.Definitions.size()));
    }
}

TEST_F(TeamMatch, ASecondDefinitionOfATypeNumbersBothRubbersAndDroppedOnesGoOnlyWhenEmpty) {
    // The definition keeps number 0 throughout. Once a second MS definition exists, the rubber
    // already made from it must become MS1 and stay the same object, because players and scores
    // may hang on it.
    Define(mtMS, 0, 1);
    FMatch->CreateSubMatches();
    ASSERT_EQ(Names(), "MS");
    TSubMatch* first = Rubber(mtMS, 0);
    TEventSubMatch* second = Define(mtMS, 2, 2);
    FMatch->CreateSubMatches();
    EXPECT_EQ(Names(), "MS1 MS2");
    EXPECT_EQ(Rubber(mtMS, 1), first);
    // The event drops both definitions: the rubber with a player stays, the empty one goes.
    first->SetTeam1Player1(NewPlayer("Kept"));
    second->Delete();
    // The pointers are copied into a vector first, so the loop does not walk the event's own list
    // while Delete takes entries out of it.
    for (TEventSubMatch* d : std::vector<TEventSubMatch*>(FEvent->EventSubMatches().begin(),
                                                          FEvent->EventSubMatches().end()))
        d->Delete();
    // The empty MS2 must leave the tournament's list as well as the match, hence one fewer in
    // total. The kept rubber stays MS1 although no second one is left.
    const int before = FTournament.SubMatches().Count();
    FMatch->CreateSubMatches();
    EXPECT_EQ(Names(), "MS1");
    EXPECT_EQ(FTournament.SubMatches().Count(), before - 1);
}

TEST_F(TeamMatch, AutoOrderAvoidsAPlayerPlayingTwiceRunning) {
    for (auto [type, order] : {std::pair{mtMS, 1}, std::pair{mtWS, 2}, std::pair{mtMD, 3}, std::pair{mtWD, 4},
                               std::pair{mtXD, 5}})
        Define(type, 0, order);
    FMatch->CreateSubMatches();
    // She plays in WD and XD, which are neighbours in the defined order. In the expected result XD
    // comes first and WD last, with three rubbers between them.
    TPlayer* woman = NewPlayer("Doubles", "W", 2);
    Rubber(mtWD, 0)->SetTeam1Player1(woman);
    Rubber(mtXD, 0)->SetTeam1Player2(woman);
    // The first candidates put WD next to XD; the third one does not.
    FMatch->AutoOrderMatches();
    EXPECT_EQ(Names(), "XD MS MD WS WD");
    // Nobody can rest: the default order.
    TPlayer* everyone = NewPlayer("Everywhere");
    // With the same player in all five rubbers, any two neighbours clash whatever the order, so no
    // candidate can pass.
    for (TSubMatch* r : FMatch->SubMatches())
        r->SetTeam2Player1(everyone);
    FMatch->AutoOrderMatches();
    EXPECT_EQ(Names(), "MS WS MD WD XD");
    // The new place is stored in the rubber itself and not just reflected in the list order.
    EXPECT_EQ(Rubber(mtXD, 0)->MatchOrder(), 5);
}

TEST_F(TeamMatch, AutoOrderOfThreeSinglesAndTwoDoubles) {
    for (int i = 1; i <= 3; ++i)
        Define(mtMS, i, i);
    Define(mtMD, 1, 4);
    Define(mtMD, 2, 5);
    FMatch->CreateSubMatches();
    // The player is in MS1 and MD1. The expected order puts them first and fourth, with MD2 and
    // MS2 between them.
    TPlayer* p = NewPlayer("Twice");
    Rubber(mtMS, 1)->SetTeam1Player1(p);
    Rubber(mtMD, 1)->SetTeam1Player1(p);
    FMatch->AutoOrderMatches();
    EXPECT_EQ(Names(), "MS1 MD2 MS2 MD1 MS3");
}

TEST_F(TeamMatch, TeamTotalsUnderTheSubPointsTypesAndBonuses) {
    FTournament.Settings.BonusPointsRubbersWon = 10;
    FTournament.Settings.BonusPointsRubbersLost = 1;
    FTournament.Settings.PointsSubMatchWon = 2;
    FTournament.Settings.PointsSetWon3 = 5;
    FTournament.Settings.PointsSetWon1 = 3;
    FTournament.Settings.PointsSetLost1 = 1;
    FTournament.Settings.PointsSetLost3 = 0;
    // One set per rubber, with margins of 3, 1, 1, 3 and 2 games. The test sets point values for
    // margins 3 and 1 only; the 0 and 2 expected for the 4-6 set come from settings it leaves
    // untouched. Type 1 therefore gives 21 to 10, type 0 gives 16 to 5 and type 4 gives 36 to 27,
    // bonuses included.
    Decided(mtS, 1, 1, {{6, 3}});
    Decided(mtS, 2, 1, {{6, 5}});
    Decided(mtS, 3, 1, {{7, 6}});
    Decided(mtS, 4, 2, {{3, 6}});
    Decided(mtS, 5, 2, {{4, 6}});
    // Rubbers 3-2: team 1 gets the won bonus, team 2 the lost bonus.
    const std::tuple<int, int, int> table[] = {
        {0, 3 * 2 + 10, 2 * 2 + 1},                // rubber points
        {1, 5 + 3 + 3 + 0 + 0 + 10, 0 + 1 + 1 + 5 + 2 + 1},  // set points by margin
        {4, 6 + 6 + 7 + 3 + 4 + 10, 3 + 5 + 6 + 6 + 6 + 1},  // games
        {106, 4, 6},                                // first set of the last decided rubber, no bonus
    };
    for (const auto& [type, team1, team2] : table) {
        SCOPED_TRACE(type);
        FTournament.Settings.SubPointsType = static_cast<uint16_t>(type);
        EXPECT_EQ(TeamScore(), std::make_pair(team1, team2));
    }
    FTournament.Settings.SubPointsType = 77;
    EXPECT_EQ(TeamScore(), std::make_pair(-1, -1));  // no rule: outputs unchanged
    // Back to rubber points, so Team1CalcScore must agree with the first table row: 3 * 2 + 10 =
    // 16.
    FTournament.Settings.SubPointsType = 0;
    EXPECT_EQ(FMatch->Team1CalcScore(), 16);
    EXPECT_EQ(Node(2001)->Team1CalcScore(), 0);  // a line is no match
    // The sums over the rubbers ignore points and bonuses: three sets won, and 3 + 5 + 6 + 6 + 6 =
    // 26 games against, level with the 26 games for.
    EXPECT_EQ(FMatch->TeamSetsFor(), 3);
    EXPECT_EQ(FMatch->TeamGamesAgainst(), 26);
    EXPECT_EQ(FMatch->TeamGameSaldo(), 26 - 26);
}

TEST_F(TeamMatch, LevelTeamsDrawExceptInSquashWhereTheFirstStringDecides) {
    FTournament.Settings.BonusPointsRubbersDraw = 4;
    FTournament.Settings.BonusPointsRubbersWon = 9;
    FTournament.Settings.PointsSubMatchWon = 1;
    Decided(mtS, 1, 2, {{3, 6}});
    Decided(mtS, 2, 1, {{6, 3}});
    // One rubber each: 1 point for the win plus the draw bonus of 4 on both sides.
    EXPECT_EQ(TeamScore(), std::make_pair(1 + 4, 1 + 4));
    // With this sport a 1-1 tie is not a draw. Team 2 won rubber number 1, so it takes the won
    // bonus of 9 and team 1 keeps its single point.
    FTournament.Settings.Sport = 1;
    EXPECT_EQ(TeamScore(), std::make_pair(1, 1 + 9));
}

TEST_F(TeamMatch, AWalkoverRubberCountsAsWonAndReadsAsWalkover) {
    TSubMatch* played = Decided(mtS, 1, 1, {{6, 2}, {6, 2}});
    TSubMatch* walkover = Decided(mtS, 2, 2, {});
    // The "w.o." text can come from status 1 alone or from the flag. Status 2 reads as a
    // retirement as soon as the flag is off, and since no set was entered the score part becomes
    // "0-0".
    walkover->SetScoreStatus(1);
    EXPECT_EQ(walkover->Score(), "w.o.");
    walkover->SetWalkover(true);
    walkover->SetScoreStatus(2);
    EXPECT_EQ(walkover->Score(), "w.o.");  // the flag wins over any status
    walkover->SetWalkover(false);
    EXPECT_EQ(walkover->Score(), "0-0 Ret.");
    walkover->SetScoreStatus(1);
    EXPECT_TRUE(FMatch->TeamMatchCompleted());
    EXPECT_TRUE(FMatch->SubMatchesFinished());
    // All rubbers are finished, yet they count as in progress until the team match has a winner;
    // SetWinner further down ends that.
    EXPECT_TRUE(FMatch->SubMatchesInProgress());
    FTournament.Settings.SubPointsType = 0;
    FTournament.Settings.PointsSubMatchWon = 1;
    const auto [team1, team2] = TeamScore();
    EXPECT_EQ(team1, 1);
    EXPECT_EQ(team2, 1);
    // Each set is followed by a space, the last one too. The press, log and XML texts carry the
    // same trailing space.
    EXPECT_EQ(played->Score(), "6-2 6-2 ");
    FMatch->SetWinner(1);
    EXPECT_FALSE(FMatch->SubMatchesInProgress());
}

TEST_F(TeamMatch, WithoutRubbersATeamMatchIsCompleteAndFinished) {
    // With no rubber to contradict them, the completeness checks hold for an empty list, so a
    // caller cannot take them as proof that anything was played.
    EXPECT_TRUE(FMatch->TeamMatchCompleted());
    EXPECT_TRUE(FMatch->SubMatchesFinished());
    EXPECT_TRUE(FMatch->SubMatchesComplete());
    EXPECT_FALSE(FMatch->SubMatchesInProgress());
    EXPECT_EQ(FMatch->TeamSetsFor(), 0);
}

TEST_F(TeamMatch, RubberPointsBySetScoresAndTheBonusRubber) {
    // Under type 999 the points come from the set scores: 6-5 gives 2 and 1, 3-6 gives 0 and 2, so
    // the rubber stands at 2 to 3. The bonus adds 7 to team 2, which is marked for it and won the
    // rubber, and leaves team 1 at 2.
    TSubMatch* r = Decided(mtS, 1, 2, {{6, 5}, {3, 6}});
    FTournament.Settings.SubPointsType = 999;
    EXPECT_EQ(r->TeamPoints1(), 2 + 0);
    EXPECT_EQ(r->TeamPoints2(), 1 + 2);
    FTournament.Settings.EnableBonusMatchSelection = true;
    FTournament.Settings.PointsBonusSubMatchWon = 7;
    r->SetTeam2BonusMatch(true);
    EXPECT_EQ(r->TeamPoints2(), 3 + 7);
    EXPECT_EQ(r->TeamPoints1(), 2);
}

TEST_F(TeamMatch, MixedPartnersAreOrderedOnceAtTheEndOfAnUpdate) {
    FTournament.SetShowWomenFirst(1);
    TSubMatch* r = Decided(mtXD, 0, 0, {});
    r->SetID(5);
    int saves = 0;
    FTournament.FOnSaveSubMatch = [&saves](TSubMatch*) { ++saves; };
    TPlayer* man = NewPlayer("Man", "M", 1);
    TPlayer* woman = NewPlayer("Woman", "W", 2);
    // The man is passed first and must end up second. Swapping the partners belongs to the same
    // update, so the save callback runs once and not again for the swap.
    r->SetTeam1Players(man, woman, nullptr);
    EXPECT_EQ(r->Team1Player1(), woman);
    EXPECT_EQ(r->Team1Player2(), man);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(woman->SubMatches().Contains(r));
    EXPECT_TRUE(r->PlayersComplete() == false);
}

TEST_F(TeamMatch, RubberXMLOfAReversedTeamMatchEscapesItsTexts) {
    TSubMatch* r = Decided(mtMS, 2, 1, {{6, 4}, {7, 5}});
    r->SetTeam1Player1(NewPlayer("Home", "Harry"));
    r->SetTeam2Player1(NewPlayer("O'Neil & <Sons>", "\"Al\""));
    // Reversing puts team 2 first: its player fills N1 and F1, the home player moves to N3 and F3,
    // and 6-4 7-5 is written as 4-6 5-7. A missing partner still gets an empty N2, while WO is
    // left out altogether for a rubber without a walkover.
    FMatch->SetReverseHomeAway(true);
    QString xml;
    r->AsXML(xml);
    const std::string text = xml.toStdString();
    EXPECT_NE(text.find("<SUBMATCH ID=\"0\" E=\"MS2\" D=\"0\""), std::string::npos) << text;
    EXPECT_NE(text.find("N1=\"O&apos;Neil &amp; &lt;Sons&gt;\" F1=\"&quot;Al&quot;\""), std::string::npos) << text;
    EXPECT_NE(text.find("N3=\"Home\" F3=\"Harry\""), std::string::npos) << text;
    EXPECT_NE(text.find("N2=\"\""), std::string::npos);
    EXPECT_NE(text.find("W=\"1\" S=\"4-6 5-7 \""), std::string::npos) << text;
    EXPECT_NE(text.find("<SET S1=\"4\" S2=\"6\"/>\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("WO="), std::string::npos);
}

TEST_F(TeamMatch, ClearingTheTeamResultClearsItsRubbersButKeepsTheThirdPlayers) {
    TSubMatch* r = Decided(mtT, 0, 1, {{6, 3}});
    TPlayer* p1 = NewPlayer("One");
    TPlayer* p3 = NewPlayer("Three");
    // The second slot stays empty, so the test can tell the first player, who is removed, from the
    // third, who stays.
    r->SetTeam1Players(p1, nullptr, p3);
    int saves = 0;
    FTournament.FOnSaveSubMatch = [&saves](TSubMatch*) { ++saves; };
    FMatch->ClearMatch(false, true, false, false, false, false);
    EXPECT_EQ(r->Winner(), 0);
    EXPECT_EQ(r->GetScores(1, 1), 0);
    EXPECT_EQ(r->Team1Player1(), nullptr);
    // The link has to go from both sides, or the player would still list a rubber he no longer
    // plays.
    EXPECT_FALSE(p1->SubMatches().Contains(r));
    EXPECT_EQ(r->Team1Player3(), p3);
    EXPECT_EQ(saves, 1);
}

TEST_F(TeamMatch, DeletedRubberLeavesNoReferenceBehind) {
    TSubMatch* r = Decided(mtMD, 0, 0, {});
    TPlayer* p = NewPlayer("Player");
    TCourt* court = FTournament.Courts().Add();
    r->SetTeam1Player1(p);
    // The same player sits in two slots on purpose. His list of rubbers may drop this one only
    // when the last slot is cleared, which is why it is still there after slot 2 is emptied.
    r->SetTeam2Player2(p);
    r->SetCourt(court);
    // The court refers to the rubber in two ways, through its list and as its current rubber, and
    // Delete has to undo both.
    court->SetSubMatch(r);
    EXPECT_TRUE(r->OnCourt());
    r->SetTeam2Player2(nullptr);
    EXPECT_TRUE(p->SubMatches().Contains(r));  // still in the first slot
    r->Delete();
    EXPECT_TRUE(FMatch->SubMatches().IsEmpty());
    EXPECT_TRUE(p->SubMatches().IsEmpty());
    EXPECT_TRUE(court->SubMatches().IsEmpty());
    EXPECT_EQ(court->SubMatch(), nullptr);
    EXPECT_EQ(FTournament.SubMatches().Count(), 0);
}

TEST_F(TeamMatch, PressTextLogLineAndRosterOfARubber) {
    TSubMatch* r = Decided(mtMD, 0, 1, {{6, 3}});
    TPlayer* a = NewPlayer("Adams", "Ann");
    TPlayer* b = NewPlayer("Brown", "Bob");
    TPlayer* c = NewPlayer("Clark", "Cy");
    r->SetTeam1Players(a, b, nullptr);
    r->SetTeam2Players(c, nullptr, nullptr);
    // The slash is printed even without a second partner, which leaves "Clark / " and then another
    // space before the score.
    EXPECT_EQ(r->AsPress(2), "MD: Adams / Brown - Clark /  6-3 ");
    const QString log = r->LogInfo();
    EXPECT_TRUE(log.startsWith("Match[ID:0] ")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("[Score:6-3 ][Winner:1]")) << log.toStdString();
    EXPECT_TRUE(log.contains(a->FLName() + "/" + b->FLName())) << log.toStdString();
    // The home team's roster gains the two players who are not on it yet; the away side has no team.
    TPlayer* team = NewPlayer("Club");
    team->SetPlayerType(2);
    Node(2001)->Entry()->SetPlayer1(team);
    r->CheckTeamPlayers();
    EXPECT_NE(team->TeamPlayers().FindPlayer(a), nullptr);
    EXPECT_NE(team->TeamPlayers().FindPlayer(b), nullptr);
    EXPECT_EQ(team->TeamPlayers().FindPlayer(c), nullptr);
    // A second call must find both players already on the roster and add nobody twice.
    const int members = FTournament.TeamPlayers().Count();
    r->CheckTeamPlayers();
    EXPECT_EQ(FTournament.TeamPlayers().Count(), members);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

class TeamStandings : public DrawPlay {};

TEST_F(TeamStandings, RoundRobinLinesSumTheRubbersOfTheirTeamMatches) {
    TDrawGenerator g;
    g.MakeRoundRobin(2, 1);
    Load(2, 2, g.DBMatches);
    Place({1000, 2000});
    TMatch* cell = Node(1002);
    for (auto [winner, a, b] : {std::tuple{1, 6, 2}, std::tuple{2, 4, 6}, std::tuple{1, 7, 5}}) {
        TSubMatch* r = FTournament.SubMatches().Add();
        r->SetMatch(cell);
        r->SetScores(1, 1, a);
        r->SetScores(1, 2, b);
        r->SetWinner(winner);
    }
    Result(1002, 1, {{2, 1}});
    const TEntryStats* home = Node(1000)->EntryStats();
    const TEntryStats* away = Node(2000)->EntryStats();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->FTeamSetsFor, 2);
    EXPECT_EQ(home->FTeamSetsAgainst, 1);
    EXPECT_EQ(home->FTeamGamesFor, 6 + 4 + 7);
    EXPECT_EQ(away->FTeamGamesFor, 2 + 6 + 5);
    EXPECT_EQ(away->FTeamSetsFor, 1);
}

}  // namespace
}  // namespace orvane
