// What an entry asks about its matches, on hand-built draws: the matches to play along the paths of an
// elimination draw and in a round-robin group, across a link, the active and on-court tests, the stage
// look-ups and the not-available percentage.
#include "test_support/draw_nodes.h"
#include "venues/venue_fixture.h"

using namespace orvane;

namespace {

// VenueFixture supplies the tournament T and the date, court and day helpers. This class adds one
// event and one entry, Me, and leaves the draws to each test. The node pointers stay null until
// EliminationOfFour has run, so a test that uses Lines, Semi1, Semi2 or Final must call it first.
class EntryMatches : public VenueFixture {
protected:
    TMatch* Node(TDraw* d, int planning, TEntry* entry = nullptr) { return test_support::AddDrawNode(T, d, planning, entry); }
    TMatch* Meet(TDraw* d, int planning, TMatch* s1, TMatch* s2) { return test_support::AddMeetingNode(T, d, planning, s1, s2); }
    // An elimination draw of four: semi-finals 2001 and 2002, final 1001; Me stands on line 1.
    void SetUp() override {
        VenueFixture::SetUp();
        Me->SetEvent(Event);
    }
    TDraw* EliminationOfFour() {
        TDraw* d = T.Draws().Add();
        d->SetDrawType(1);
        d->SetDrawSize(4);
        d->SetEvent(Event);
        for (int i = 0; i < 4; ++i)
            Lines[i] = Node(d, 3001 + i, i == 0 ? Me : T.Entries().Add());
        Semi1 = Meet(d, 2001, Lines[0], Lines[1]);
        Semi2 = Meet(d, 2002, Lines[2], Lines[3]);
        Final = Meet(d, 1001, Semi1, Semi2);
        return d;
    }
    // A fresh list on each call keeps the results of two calls in one test from mixing.
    std::vector<TMatch*> ToPlay(bool finished, bool unscheduled) {
        TMatchList list;
        Me->GetMatchesToPlay(list, finished, unscheduled);
        return list.Items();
    }

    TEvent* Event = T.Events().Add();
    TEntry* Me = T.Entries().Add();
    TMatch* Lines[4] = {};
    TMatch *Semi1 = nullptr, *Semi2 = nullptr, *Final = nullptr;
};

TEST_F(EntryMatches, EliminationPathFirstNodeCountsEvenUnscheduled) {
    EliminationOfFour();
    // Neither match has a time. The semi-final is returned anyway as the entry's next node, while
    // the final behind it needs the unscheduled flag.
    EXPECT_EQ(ToPlay(false, false), std::vector<TMatch*>{Semi1});
    EXPECT_EQ(ToPlay(false, true), (std::vector<TMatch*>{Semi1, Final}));
    Final->SetPlayTime(At(5, 2, 10, 0));
    Me->GetScheduledMatches();  // the next match counts even without a time
    EXPECT_EQ(Me->ScheduledMatches().Items(), (std::vector<TMatch*>{Semi1, Final}));
    EXPECT_TRUE(Me->Active());

    // Someone else won the semi-final: the path ends there.
    Semi1->SetWinner(2);
    // Side 2 is Lines[1], so Me is out and the final drops from the path. Asking for finished
    // matches brings back the lost semi-final alone.
    EXPECT_TRUE(ToPlay(false, true).empty());
    EXPECT_EQ(ToPlay(true, true), std::vector<TMatch*>{Semi1});
    EXPECT_FALSE(Me->Active());
    // Score status 1 takes the decided semi-final out of the count; back at 0 it counts as played
    // again.
    Semi1->SetScoreStatus(1);
    EXPECT_EQ(Me->NumMatchesPlayedExclWalkovers(), 0);
    Semi1->SetScoreStatus(0);
    EXPECT_EQ(Me->NumMatchesPlayedExclWalkovers(), 1);
}

TEST_F(EntryMatches, OnCourtIsTheCurrentMatchOfTheCourtOfTheNextNode) {
    EliminationOfFour();
    TCourt* court = AddCourt("1", nullptr, 1);
    Semi1->SetCourt(court);
    // Having a court assigned to the match is not enough: the court must also hold Semi1 as its
    // current match.
    EXPECT_EQ(Me->IsOnCourt(), nullptr);
    court->SetMatch(Semi1);
    EXPECT_EQ(Me->IsOnCourt(), court);
}

TEST_F(EntryMatches, RoundRobinGroupMatchesAndLinksIntoTheNextStage) {
    TStage* groups = T.Stages().Add();
    TStage* finals = T.Stages().Add();
    TDraw* group = T.Draws().Add();
    group->SetDrawType(4);
    group->SetDrawSize(3);
    group->SetEvent(Event);
    group->SetStage(groups);
    TMatch* line[3];
    for (int r = 0; r < 3; ++r)
        line[r] = Node(group, (r + 1) * 1000, r == 0 ? Me : T.Entries().Add());
    auto cell = [&](int a, int b, int planning) {
        TMatch* m = Node(group, planning);
        m->SetSource1(line[a]);
        m->SetSource2(line[b]);
        return m;
    };
    TMatch* ab = cell(0, 1, 1002);
    TMatch* ac = cell(0, 2, 1003);
    TMatch* bc = cell(1, 2, 2003);
    ab->SetWinner(1);
    EXPECT_EQ(ToPlay(false, false), std::vector<TMatch*>{ac});
    EXPECT_EQ(ToPlay(true, false), (std::vector<TMatch*>{ab, ac}));
    bc->SetPlayTime(At(5, 1, 9, 0));  // not the entry's match

    // A link from the group into a knock-out: its open target counts while the entry is not placed
    // in that stage.
    TDraw* knockout = T.Draws().Add();
    knockout->SetDrawType(1);
    knockout->SetEvent(Event);
    knockout->SetStage(finals);
    // This line has no entry, only the link set below, so it stands for a place still to be filled
    // from the group.
    TMatch* targetLine = Node(knockout, 2001);
    TMatch* otherLine = Node(knockout, 2002, T.Entries().Add());
    TMatch* knockoutFinal = Meet(knockout, 1001, targetLine, otherLine);
    TLink* link = T.Links().Add();
    link->SetSourceDraw(group);
    // The link is tied to the group from both ends by hand: its source draw, and the group's own
    // list of links.
    group->Links().Add(link);
    targetLine->SetLink(link);
    EXPECT_TRUE(Me->LinkLeadsOn(link));
    // The linked line itself is not a match to play; the match it feeds is, here the knock-out
    // final, even without a time. The decided ab and the foreign bc stay out.
    EXPECT_EQ(ToPlay(false, false), (std::vector<TMatch*>{ac, knockoutFinal}));
    EXPECT_FALSE(Me->IsPlacedInStage(finals));
    EXPECT_TRUE(Me->IsPlacedInStage(groups));

    // 999 is the answer for no ranking: first because the line has no stats yet, and below for a
    // stage where the entry has no line.
    EXPECT_EQ(Me->StageGroupRanking(groups), 999);
    line[0]->AddRankingStats();
    line[0]->EntryStats()->FCalcRanking = 2;
    EXPECT_EQ(Me->StageGroupRanking(groups), 2);
    EXPECT_EQ(Me->StageGroupRanking(finals), 999);
}

TEST_F(EntryMatches, MatchesOnDateCountOnlyThePathWithinTheMatchsOwnEventAndStage) {
    EliminationOfFour();
    Semi1->SetPlayTime(At(5, 1, 10, 0));
    Semi2->SetPlayTime(At(5, 1, 11, 0));
    Final->SetPlayTime(At(5, 1, 16, 0));
    // The count reads the list that GetScheduledMatches fills, so it is 0 before that call even
    // though the matches have times.
    EXPECT_EQ(Me->MatchesOnDate(Final, DayOf(5, 1)), 0);  // nothing filled yet
    Me->GetScheduledMatches();
    ASSERT_EQ(Me->ScheduledMatches().Items(), (std::vector<TMatch*>{Semi1, Final}));
    TDraw* doubles = T.Draws().Add();
    doubles->SetDrawType(1);
    doubles->SetEvent(T.Events().Add());
    TMatch* elsewhere = Node(doubles, 1001);
    elsewhere->SetPlayTime(At(5, 1, 18, 0));
    // Added by hand, because GetScheduledMatches would not find a match whose node does not lead
    // back to Me.
    Me->ScheduledMatches().Add(elsewhere);
    TDraw* group = T.Draws().Add();
    group->SetDrawType(2);
    group->SetEvent(Event);
    TMatch* groupMatch = Node(group, 1002);

    EXPECT_EQ(Me->MatchesOnDate(Final, DayOf(5, 1)), 2);  // the semi-final before it, the other event
    EXPECT_EQ(Me->MatchesOnDate(Semi2, DayOf(5, 1)), 2);  // the final after it, the other event
    EXPECT_EQ(Me->MatchesOnDate(groupMatch, DayOf(5, 1)), 1);  // only the other event
    EXPECT_EQ(Me->MatchesOnDate(Final, DayOf(5, 2)), 0);
    // Without a match to compare with, nothing is filtered out: semi-final, final and the doubles
    // match make 3.
    EXPECT_EQ(Me->MatchesOnDate(nullptr, DayOf(5, 1)), 3);
}

TEST_F(EntryMatches, MaxMatchesToFinalCountsOnlyTheFurthestPositions) {
    EliminationOfFour();
    // Taken before the semi-final is won, to show that the number falls once Me stands a round
    // further.
    const int fromLine = Me->MaxMatchesToFinal();
    EXPECT_EQ(fromLine, Lines[0]->MaxRoundsToFinal(false, false, false));
    EXPECT_GT(fromLine, 0);
    Semi1->SetWinner(1);
    Semi1->SetEntry(Me);
    EXPECT_EQ(Me->MaxMatchesToFinal(), Semi1->MaxRoundsToFinal(false, false, false));
    EXPECT_LT(Me->MaxMatchesToFinal(), fromLine);
}

TEST_F(EntryMatches, FindInDrawGivesOneNodePerDrawAndPart) {
    TDraw* knockout = EliminationOfFour();
    Semi1->SetEntry(Me);
    TMatch* consolation = Node(knockout, 102001, Me);
    TDraw* group = T.Draws().Add();
    group->SetDrawType(4);
    TMatch* groupLine = Node(group, 2000, Me);
    TDraw* compass = T.Draws().Add();
    compass->SetDrawType(5);
    Node(compass, 3001, Me);
    Node(compass, 101001, Me);
    TMatch* furthest = Node(compass, 202001, Me);
    Node(compass, 202003, Me);
    TDraw* swiss = T.Draws().Add();
    swiss->SetDrawType(17);
    Node(swiss, 1000, Me);

    TMatchList found;
    Me->FindInDraw(found);
    EXPECT_EQ(found.Items(), (std::vector<TMatch*>{Semi1, consolation, groupLine, furthest}));
    Me->FindInDraw(found);  // nothing is added twice
    EXPECT_EQ(found.Count(), 4);
}

TEST_F(EntryMatches, NotAvailablePercentage) {
    EXPECT_EQ(Me->NotAvailablePercentage(0), 100);  // no days at all
    // The slot with hour -1 has no time and is left out of the total, so day 1 counts 3 slots and
    // not 4.
    AddDay(DayOf(5, 1), {{9, 0}, {10, 0}, {11, 0}, {-1, 0}});
    AddDay(DayOf(5, 2), {{9, 0}, {10, 0}, {11, 0}, {12, 0}});
    TPlayer* first = T.Players().Add();
    TPlayer* partner = T.Players().Add();
    Me->SetPlayer1(first);
    Me->SetPlayer2(partner);
    EXPECT_EQ(Me->NotAvailablePercentage(0), 0);
    // The numbers are quarters of an hour from midnight: 36 / 4 = 9, so 36 to 39 block the 09:00
    // slot. The partner's 40 to 44 block 10:00 and 11:00 on day 2. Either player's absence counts:
    // 3 of 7 slots, 42.86, rounds to 43.
    first->Availability().Add(AddAvailability(DayOf(5, 1), {36, 37, 38, 39}));  // 09:00-10:00
    partner->Availability().Add(AddAvailability(DayOf(5, 2), {40, 41, 42, 43, 44}));  // 10:00-11:15
    // Day 1: 1 of 3 timed slots; day 2: 2 of 4.
    EXPECT_EQ(Me->NotAvailablePercentage(0), 43);
    // With 1 the result is day 1's share alone, 1 of 3.
    EXPECT_EQ(Me->NotAvailablePercentage(1), 33);
}

}  // namespace

// Each entry gets a ranking and a rating, with one 0 in each array, so that a missing value is met
// in both averages. The two semi-finals then decide whose values count.
TEST_F(EntryMatches, TopAveragesCountThePlayersWhoPlayedAndFillMissingRanksWithNumRanked) {
    EliminationOfFour();
    const int rankings[] = {2, 0, 3, 1};
    const double ratings[] = {4.0, 6.0, 0, 2.0};
    for (int i = 0; i < 4; ++i) {
        TEntry* e = Lines[i]->Entry();
        e->SetEvent(Event);
        TPlayer* p = T.Players().Add();
        p->Ranking1 = rankings[i];
        p->RatingEntries().SetRating(p, 1, 0);
        p->RatingEntries().FindRatingType(1)->Rating1 = ratings[i];
        e->SetPlayer1(p);
    }
    Event->NumRanked = 64;
    EXPECT_EQ(Event->Top8AVGRank(), 64);  // nobody has played: eight missing places
    Semi1->SetWinner(1);
    Semi2->SetWinner(2);
    // Entry 1 has ranking 0 and counts as missing, so three known ranks and five times 64 give 326
    // / 8 = 40.75.
    EXPECT_DOUBLE_EQ(Event->Top8AVGRank(), (1 + 2 + 3 + 5 * 64) / 8.0);
    // Missing ratings are not filled up as ranks are: the 0 is left out and the divisor becomes 3.
    EXPECT_DOUBLE_EQ(Event->Top4AVGRating(), (2.0 + 4.0 + 6.0) / 3);
    Semi2->SetScoreStatus(1);  // a walkover: its two entries drop out
    EXPECT_DOUBLE_EQ(Event->Top4AVGRating(), (4.0 + 6.0) / 2);
    // With no number of ranked players there is nothing to fill the gaps with, and the average is
    // 0 although one played entry has ranking 2.
    Event->NumRanked = 0;
    EXPECT_EQ(Event->Top8AVGRank(), 0);
}
