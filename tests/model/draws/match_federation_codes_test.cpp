/*
 * Checks the codes that matches and draws produce for outside use: match IDs, team match IDs,
 * status codes in two schemes, and bracketed round names. The fixture supplies a men's singles
 * event on a draw of eight with one tournament record for men and one for women, and each test
 * changes just the fields its code depends on. IDs combine parts from the tournament record,
 * event, draw and match, so a change in one object shows up as one part of the text. Draw status
 * is then derived from the state of the matches in it.
 */
#include "draw_play_fixture.h"

#include "model/core/tournament_information.h"
#include "model/events/event.h"
#include "model/people/player.h"
#include "model/reference/countries.h"

namespace orvane {
namespace {

class FederationCodes : public DrawPlay {
protected:
    void SetUp() override {
        TDrawGenerator g;
        g.MakeProgressive(8, 1, 0, 0);
        Load(1, 8, g.DBMatches);
        FEvent = FTournament.Events().Add();
        FEvent->SetEventType(1);
        FEvent->SetGender(1);
        FDraw->SetEvent(FEvent);
        // Classification 1 appears as M in the match IDs, and 2 appears as Q in the round robin
        // test.
        FDraw->SetQAVClassification(1);
        FTournament.MensInformation = Info(1, "M-100");
        FTournament.WomensInformation = Info(2, "W-200");
    }
    TTournamentInformation* Info(int type, const char* id) {
        TTournamentInformation* info = FTournament.TournamentInformations().Add();
        info->SetTournamentInformationType(type);
        info->SetTournamentID(QString::fromLatin1(id));
        return info;
    }
    // Side entries whose first players come from these countries (empty: none).
    void Sides(int planning1, const char* country1, int planning2, const char* country2) {
        for (auto [planning, code] : {std::pair{planning1, country1}, std::pair{planning2, country2}}) {
            TEntry* e = Place({planning}).front();
            TPlayer* p = FTournament.Players().Add();
            e->SetPlayer1(p);
            // An empty code still creates an entry with a player, which keeps a side without a
            // country distinct from a side without an entry.
            if (*code) {
                TCountry* c = FTournament.Countries().Add();
                c->SetCode(QString::fromLatin1(code));
                p->SetCountry(c);
            }
        }
    }

    TEvent* FEvent = nullptr;
};

TEST_F(FederationCodes, MatchIdOfAWomensVeteranDoublesQuarterFinal) {
    FEvent->SetGender(2);
    FEvent->SetEventType(2);
    FEvent->SetMinAge(35);
    TMatch* m = Node(3004);
    m->SetRoundNr(2);
    m->SetCode(QStringLiteral("A7"));
    // Gender 2 picks the women's record W-200, age 35 and doubles give 35-D, M is the draw
    // classification, and 2 is the round number. Node 3004 becomes QF-004, and the match code A7
    // closes the ID.
    EXPECT_EQ(m->QAVMatchID(), QStringLiteral("W-200-35-D-M-2-QF-004-A7"));
}

TEST_F(FederationCodes, MatchIdPartsFollowEventKindAgeAndLevel) {
    struct Case {
        int eventType, gender, minAge, planning, roundNr;
        const char* expected;
    };
    // Age 20 adds no part but 21 does. Gender 3 in doubles gives X with the men's record, and type
    // 3 leaves its part empty, hence the double dash. The planning number supplies round and
    // position: 2002 reads SF-002 and 4005 reads 16-005.
    const Case cases[] = {
        {1, 1, 0, 1001, 3, "M-100-S-M-3-FR-001-"},
        {2, 3, 20, 2002, 2, "M-100-X-M-2-SF-002-"},
        {3, 1, 21, 4005, 0, "M-100-21--M-0-16-005-"},  // neither singles nor doubles
    };
    for (const Case& c : cases) {
        FEvent->SetEventType(c.eventType);
        FEvent->SetGender(c.gender);
        FEvent->SetMinAge(c.minAge);
        Node(c.planning)->SetRoundNr(c.roundNr);
        // Without a match code the ID still ends in its dash.
        Node(c.planning)->SetCode(QString());
        EXPECT_EQ(Node(c.planning)->QAVMatchID(), QString::fromLatin1(c.expected)) << c.planning;
    }
}

TEST_F(FederationCodes, RoundRobinMatchIdUsesRoundZeroAndTheMatchNumber) {
    TDrawGenerator g;
    g.MakeRoundRobin(4, 1);
    TDraw* rr = Load(2, 4, g.DBMatches);
    rr->SetEvent(FEvent);
    rr->SetQAVClassification(2);
    TMatch* m = rr->MatchByPlanning(1002);
    ASSERT_NE(m, nullptr);
    m->SetMatchNr(7);
    m->SetRoundNr(3);
    m->SetCode(QString());
    // Round number 3 is ignored in favour of 0, no round name such as QF appears, and 007 is the
    // match number, not the 002 of planning 1002.
    EXPECT_EQ(m->QAVMatchID(), QStringLiteral("M-100-S-Q-0-007-"));
}

// The record of type 4 supplies only the key type, which selects the layout. The ID comes from the
// record linked to the event, so T-9 appears in no result.
TEST_F(FederationCodes, TeamMatchIdFollowsTheKeyType) {
    TTournamentInformation* team = Info(4, "T-9");
    FEvent->SetTournamentInformation(Info(1, "EV-1"));
    FEvent->SetGender(4);
    FEvent->SetMinAge(35);
    TMatch* m = Node(3001);
    EXPECT_EQ(m->QAVTeamMatchID(), QString()) << "no key type";
    team->SetQAVKeyType(8);
    // Key type 8 is set by now, but the result stays empty until both sides have entries.
    EXPECT_EQ(m->QAVTeamMatchID(), QString()) << "sides without entries";
    Sides(4001, "NED", 4002, "");
    EXPECT_EQ(m->QAVTeamMatchID(), QStringLiteral("EV-1"));
    team->SetQAVKeyType(9);
    // Type 9 puts 35 and B between the event's ID and M, and type 3 below leaves them out. The
    // side without a country is skipped, so NED stands alone.
    EXPECT_EQ(m->QAVTeamMatchID(), QStringLiteral("EV-1-35-B-M-NED-01"));
    team->SetQAVKeyType(3);
    EXPECT_EQ(m->QAVTeamMatchID(), QStringLiteral("EV-1-M-NED-01"));
}

TEST_F(FederationCodes, TeamMatchIdOfARoundRobinCarriesTheGroupCode) {
    Info(4, "T")->SetQAVKeyType(5);
    TDrawGenerator g;
    g.MakeRoundRobin(4, 1);
    TDraw* rr = Load(2, 4, g.DBMatches);
    rr->SetEvent(FEvent);
    rr->SetQAVClassification(1);
    FEvent->SetTournamentInformation(Info(1, "EV"));
    // Round robin positions are whole thousands, and match 1002 joins 1000 with 2000, which puts
    // GER before FRA.
    Sides(1000, "GER", 2000, "FRA");
    TMatch* m = rr->MatchByPlanning(1002);
    // Subgroup 6 gives B, 16 gives RR2, and 13 adds no group part at all.
    for (auto [group, expected] : {std::pair{6, "EV-M-B-GER-FRA-01"}, std::pair{16, "EV-M-RR2-GER-FRA-01"},
                                   std::pair{13, "EV-M-GER-FRA-01"}}) {
        rr->SetQAVSubGroup(group);
        EXPECT_EQ(m->QAVTeamMatchID(), QString::fromLatin1(expected)) << group;
    }
}

TEST_F(FederationCodes, StatusCodesOfAMatch) {
    // Both lines are filled so that no case can be taken for a bye.
    Place({4001, 4002});
    TMatch* m = Node(3001);
    struct Case {
        int status, winner, set1, scheduled;
        const char* code;
        int junior;
    };
    // A score status outranks the winner: status 1 with winner 1 is WO, not PC. With status 0 the
    // winner decides, then a started score, then the play time. NP stands for 6 in the junior
    // scheme when it comes from status 9, but for 1 when the match merely has no time.
    const Case cases[] = {
        {1, 1, 0, 1, "WO", 5},  {6, 0, 0, 0, "", 0},   {2, 2, 0, 0, "RET", 9}, {10, 0, 0, 0, "DEF", 7},
        {7, 0, 0, 0, "ABN", 3}, {9, 0, 0, 0, "NP", 6}, {0, 1, 6, 0, "PC", 2},  {0, 0, 3, 1, "IP", 8},
        {0, 0, 0, 1, "TP", 1},  {0, 0, 0, 0, "NP", 1},
    };
    for (const Case& c : cases) {
        // Each case sets all four inputs, so nothing carries over from the case before.
        m->SetScoreStatus(c.status);
        m->SetWinner(c.winner);
        m->SetScores(1, 1, c.set1);
        m->SetPlayTime(TDateTime(c.scheduled ? 46000.5 : 0));
        EXPECT_EQ(m->QAVMatchStatus(), QString::fromLatin1(c.code)) << c.status << "/" << c.winner;
        EXPECT_EQ(m->QAVJuniorMatchStatus(), c.junior) << c.status << "/" << c.winner;
    }
}

TEST_F(FederationCodes, AWinnerAgainstAByeIsABye) {
    Place({4001});
    Result(3001, 1);
    EXPECT_EQ(Node(3001)->QAVMatchStatus(), QStringLiteral("BYE"));
    EXPECT_EQ(Node(3001)->QAVJuniorMatchStatus(), 4);
}

TEST_F(FederationCodes, RoundNameInBracketsOnlyInEliminationAndQualifying) {
    TDrawGenerator g;
    g.MakeProgressive(32, 1, 0, 0);
    TDraw* big = Load(1, 32, g.DBMatches);
    TMatch* m = big->MatchByPlanning(5003);
    m->SetRoundNr(1);
    // Node 5003 is the third of the 16 first-round matches in a draw of 32. The round number set
    // above plays no part.
    EXPECT_EQ(m->QAVRoundName(), QStringLiteral("[3/16]"));
    big->SetDrawType(6);
    EXPECT_EQ(m->QAVRoundName(), QStringLiteral("[3/16]"));
    big->SetDrawType(2);
    EXPECT_EQ(m->QAVRoundName(), QString());
}

TEST_F(FederationCodes, DrawStatusSummarisesItsMatches) {
    EXPECT_EQ(FDraw->QAVStatusCode(), QStringLiteral("TP")) << "every line empty";
    EXPECT_EQ(FDraw->QAVJuniorStatusCode(), 1);
    Place({4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008});
    // A full draw already counts as in progress before a single result.
    EXPECT_EQ(FDraw->QAVStatusCode(), QStringLiteral("IP"));
    EXPECT_EQ(FDraw->QAVJuniorStatusCode(), 2);
    // Six of the seven matches are finished here, so the final alone decides the status from now
    // on.
    for (int p : {3001, 3002, 3003, 3004, 2001, 2002})
        Result(p, 1, {{6, 1}});
    Node(1001)->SetScores(1, 1, 3);
    EXPECT_EQ(FDraw->QAVStatusCode(), QStringLiteral("IP")) << "a final under way";
    EXPECT_EQ(FDraw->QAVJuniorStatusCode(), 2);
    Node(1001)->SetScoreStatus(9);
    EXPECT_EQ(FDraw->QAVStatusCode(), QStringLiteral("IP")) << "not played is not finished";
    EXPECT_EQ(FDraw->QAVJuniorStatusCode(), 3) << "but it is for the junior circuit";
    // The status returns to 0 so that the last step tests a final ended by its winner.
    Node(1001)->SetScoreStatus(0);
    Result(1001, 2, {{3, 6}});
    EXPECT_EQ(FDraw->QAVStatusCode(), QStringLiteral("C"));
    EXPECT_EQ(FDraw->QAVJuniorStatusCode(), 3);
}

}  // namespace
}  // namespace orvane
