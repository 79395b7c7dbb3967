/*
 * Checks how a match becomes the values its dialog shows, which choices the dialog offers and what
 * storing them changes. Most tests read the values with MatchPropertiesFrom, edit them, and store
 * them with ApplyMatchProperties together with an edit of the officials and a given time. Reopen
 * then loads the file again, after which a match has to be fetched anew by its planning number.
 * The rules tests at the end need no file and work on a bare tournament or on the values alone.
 */
#include "editors/match/match_properties.h"
#include "match_file_fixture.h"

#include "model/core/enumerations.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace orvane::editors;

using MatchProperties = MatchFile;

// Sets are numbered from 1, and the first number of a pair belongs to the side shown on top. Sets
// not listed keep their score, so an empty list changes nothing and clearing a set takes an
// explicit 0-0.
void TypeSets(TMatchPropertiesValues& v, const std::vector<std::pair<int, int>>& sets) {
    int s = 1;
    for (auto [a, b] : sets) {
        v.Score(s, 1) = a;
        v.Score(s, 2) = b;
        ++s;
    }
}

TEST_F(MatchProperties, AReversedMatchShowsSide2OnTopAndIsStoredCrosswise) {
    TMatch* m = Match(1002);
    // Planning 1002 is Adams against Brown. Reversed, the dialog shows Brown on top, and names,
    // penalties, scores and winner all have to cross over together.
    m->SetReverseHomeAway(true);
    m->SetTeam1PenaltyPoints(1);
    m->SetTeam2PenaltyPoints(4);
    m->Save();
    TMatchPropertiesValues v = MatchPropertiesFrom(*m);
    EXPECT_TRUE(v.Reversed);
    EXPECT_EQ(v.Team1Caption, "Brown");  // the match's side 2 on top
    EXPECT_EQ(v.Team2Caption, "Adams");
    EXPECT_EQ(v.Penalty1, 4);
    EXPECT_EQ(v.Penalty2, 1);
    EXPECT_TRUE(v.RoundRobin);
    EXPECT_EQ(v.DrawName, Draw->DrawName());

    TypeSets(v, {{6, 3}, {4, 6}, {6, 1}});  // typed 3-1 in sets for the top side
    v.Winner = 1;                            // the top team
    v.Penalty1 = 2;
    TMatchOfficialsEdit officials(*m);
    ApplyMatchProperties(*m, v, officials, T.Now());
    Reopen();
    m = Match(1002);
    // Everything typed is turned back for storing: top side 1 is the match's side 2, the first set
    // 6-3 is kept as 3-6, and the top penalty of 2 goes to team 2. The other penalty was not
    // touched and stays 1.
    EXPECT_EQ(m->Winner(), 2);
    EXPECT_EQ(m->GetScores(1, 1), 3);
    EXPECT_EQ(m->GetScores(1, 2), 6);
    EXPECT_EQ(m->GetScores(2, 1), 6);
    EXPECT_EQ(m->GetScores(3, 2), 6);
    EXPECT_EQ(m->Team2PenaltyPoints(), 2);
    EXPECT_EQ(m->Team1PenaltyPoints(), 1);
    // And shown the same way round again.
    v = MatchPropertiesFrom(*m);
    EXPECT_EQ(v.Winner, 1);
    EXPECT_EQ(v.Score(1, 1), 6);
    EXPECT_EQ(v.Score(1, 2), 3);
}

TEST_F(MatchProperties, SetsSixAndSevenOfALongFormatAreLoadedAndStored) {
    Format->SetNumSets(7);
    // The format is stored as well, since Reopen reads it back and the number of sets comes from
    // it.
    Format->Save();
    TMatch* m = Match(1003);
    TMatchPropertiesValues v = MatchPropertiesFrom(*m);
    EXPECT_EQ(v.Format.NumSets, 7);
    TypeSets(v, {{11, 9}, {9, 11}, {11, 9}, {9, 11}, {11, 9}, {9, 11}, {12, 10}});
    v.Winner = 1;
    TMatchOfficialsEdit officials(*m);
    ApplyMatchProperties(*m, v, officials, T.Now());
    Reopen();
    m = Match(1003);
    // Sets 6 and 7 were typed as 9-11 and 12-10, and both must survive the reopening.
    EXPECT_EQ(m->GetScores(6, 2), 11);
    EXPECT_EQ(m->GetScores(7, 1), 12);
    EXPECT_EQ(m->GetScores(7, 2), 10);
    v = MatchPropertiesFrom(*m);
    EXPECT_EQ(v.Score(7, 1), 12);
    EXPECT_EQ(v.Score(6, 2), 11);
}

TEST_F(MatchProperties, AStatusTheListDoesNotHoldIsShownAndKept) {
    EXPECT_EQ(ScoreStatusItems(spTennis, 0),
              (std::vector<TScoreStatusItem>{{"", 0}, {"w.o.", 1}, {"Ret.", 2}, {"Dis.", 3}}));
    EXPECT_EQ(ScoreStatusItems(spSoccer, 14).size(), 6u);
    EXPECT_EQ(ScoreStatusItems(spSoccer, 14)[5], (TScoreStatusItem{"Extra Time", 14}));
    // A code outside the sport's own list is added at the end, under its name if it has one and
    // otherwise as its number, so 99 reads "99".
    EXPECT_EQ(ScoreStatusItems(spTennis, 7).back(), (TScoreStatusItem{"Abandoned", 7}));
    EXPECT_EQ(ScoreStatusItems(spTennis, 99).back(), (TScoreStatusItem{"99", 99}));

    TMatch* m = Match(1004);
    m->SetScoreStatus(7);
    m->Save();
    TMatchPropertiesValues v = MatchPropertiesFrom(*m);
    EXPECT_EQ(v.ScoreStatus, 7);
    // Only the note is edited; the status goes through the values unchanged and must come out of
    // the file as it went in.
    v.Note = "Rain";
    TMatchOfficialsEdit officials(*m);
    ApplyMatchProperties(*m, v, officials, T.Now());
    Reopen();
    EXPECT_EQ(Match(1004)->ScoreStatus(), 7);
    EXPECT_EQ(Match(1004)->Note(), "Rain");
}

TEST_F(MatchProperties, TheCourtListMarksBusyCourtsAndNoneClearsTheCourt) {
    TMatch* other = Match(3004);
    // Both matches are set for ten o'clock, so the court of the other match is taken at the time
    // of the one being edited.
    other->SetPlayTime(MatchFileTime(10));
    other->SetCourt(Centre);
    other->Save();
    TMatch* m = Match(1002);
    m->SetPlayTime(MatchFileTime(10));
    m->SetCourt(Court1);
    m->Save();
    const auto items = CourtItems(T, *m);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Caption, "<None>");
    EXPECT_EQ(items[0].Court, nullptr);
    // A court at a location has the location in its caption, while Centre has none and shows its
    // name alone. The other match stands on Centre, so that item gets the picture for a busy
    // court.
    EXPECT_EQ(items[1].Caption, "Court 1 - North Park");
    EXPECT_EQ(items[2].Caption, "Centre");
    EXPECT_EQ(items[2].Picture, 43);
    TMatchPropertiesValues v = MatchPropertiesFrom(*m);
    EXPECT_EQ(v.Court, Court1);
    // A null court is the value of the <None> item, and storing it takes the match off its court.
    v.Court = nullptr;
    TMatchOfficialsEdit officials(*m);
    ApplyMatchProperties(*m, v, officials, T.Now());
    Reopen();
    EXPECT_EQ(Match(1002)->Court(), nullptr);
}

TEST_F(MatchProperties, OfficialsMovedInAndOutAreStoredOnceAndAClashIsFound) {
    TMatch* m = Match(1002);
    m->SetPlayTime(MatchFileTime(11));
    m->Save();
    TMatch* other = Match(3004);
    other->SetPlayTime(MatchFileTime(11));
    other->Save();
    // Official 2, the Linesman, already works at the other match at eleven, while official 0, the
    // Umpire, is assigned to the match being edited.
    TMatchOfficial* busy = T.MatchOfficials().Add();
    busy->SetMatch(other);
    busy->SetOfficial(Officials[2]);
    busy->Save();
    TMatchOfficial* assigned = T.MatchOfficials().Add();
    assigned->SetMatch(m);
    assigned->SetOfficial(Officials[0]);
    assigned->Save();

    // The edit starts from the stored assignments and gathers changes without writing them. An
    // official with a clash stays available; SameTimeMatches names the other match.
    TMatchOfficialsEdit edit(*m);
    EXPECT_EQ(edit.Assigned(), (std::vector<TOfficial*>{Officials[0]}));
    EXPECT_EQ(edit.Available(), (std::vector<TOfficial*>{Officials[1], Officials[2]}));
    EXPECT_EQ(edit.SameTimeMatches(Officials[2]), (std::vector<TMatch*>{other}));
    EXPECT_TRUE(edit.SameTimeMatches(Officials[1]).empty());
    // Removed and added again before storing: nothing changes.
    edit.Remove(Officials[0]);
    // A removal is remembered as pending, and adding the same official again cancels it instead of
    // counting as an addition.
    EXPECT_EQ(edit.DeletedOfficials(), (std::vector<TOfficial*>{Officials[0]}));
    edit.Add(Officials[0]);
    EXPECT_TRUE(edit.DeletedOfficials().empty());
    EXPECT_TRUE(edit.AddedOfficials().empty());
    // Added and removed again: nothing either.
    edit.Add(Officials[1]);
    edit.Remove(Officials[1]);
    EXPECT_TRUE(edit.AddedOfficials().empty());
    edit.Add(Officials[2]);
    edit.Remove(Officials[0]);

    int commits = 0;
    // The original commit is kept and still called, so the data reaches the file while the wrapper
    // counts.
    auto commit = T.FOnCommitTransaction;
    T.FOnCommitTransaction = [&] {
        ++commits;
        commit();
    };
    TMatchPropertiesValues v = MatchPropertiesFrom(*m);
    ApplyMatchProperties(*m, v, edit, T.Now());
    // The match and its officials are stored in one transaction.
    EXPECT_EQ(commits, 1);
    // Storing empties the pending lists, so applying the same edit again would not repeat the
    // changes.
    EXPECT_TRUE(edit.AddedOfficials().empty());
    EXPECT_TRUE(edit.DeletedOfficials().empty());
    Reopen();
    m = Match(1002);
    ASSERT_EQ(m->MatchOfficials().Count(), 1);
    EXPECT_EQ(m->MatchOfficials()[0]->Official()->Name(), "Linesman");
    // The Umpire's assignment is gone and the Linesman's was added, so the file holds two in all,
    // both for the Linesman: one at each match.
    EXPECT_EQ(T.MatchOfficials().Count(), 2);
    std::vector<TMatch*> matches = OfficialMatches(*m->MatchOfficials()[0]->Official());
    EXPECT_EQ(matches.size(), 2u);
    EXPECT_EQ(OfficialMatchText(*Match(1003)), "Not Scheduled");
}

TEST_F(MatchProperties, AnEditedNoteGetsTheTimeAndTheResultGoesToTheStandings) {
    TMatch* m = Match(1002);
    TMatchPropertiesValues v = MatchPropertiesFrom(*m);
    TypeSets(v, {{6, 1}, {6, 2}, {6, 0}});
    v.Winner = 1;
    v.Highlight = true;
    v.Note = "Fast court";
    // The time given to ApplyMatchProperties becomes the note's time only with this flag. T.Now()
    // is 18 o'clock here by the fixture's clock.
    v.NoteChanged = true;
    TMatchOfficialsEdit officials(*m);
    ApplyMatchProperties(*m, v, officials, T.Now());
    EXPECT_EQ(m->NoteTimeStamp(), MatchFileTime(18));
    // The mirror cell of the round robin carries the result too.
    TMatch* mirror = m->ReverseMatch();
    ASSERT_NE(mirror, nullptr);
    // The mirror cell sees the same match from the other side, so winner 1 is winner 2 there.
    EXPECT_EQ(mirror->Winner(), 2);
    Reopen();
    m = Match(1002);
    EXPECT_EQ(m->Highlight(), 1);
    EXPECT_EQ(m->NoteTimeStamp(), MatchFileTime(18));
    EXPECT_EQ(m->Winner(), 1);

    v = MatchPropertiesFrom(*m);
    v.Note = "Fast court, new balls";  // not marked as edited: the time stays
    TMatchOfficialsEdit again(*m);
    // A later time, 20 o'clock, is passed so that a wrongly renewed stamp would differ from the
    // old one.
    ApplyMatchProperties(*m, v, again, MatchFileTime(20));
    EXPECT_EQ(m->NoteTimeStamp(), MatchFileTime(18));
}

// The end of a match is when its first result is stored: a later correction keeps it, the file keeps
// it, taking the result back forgets it, and a walkover ends the match too.
TEST_F(MatchProperties, AMatchEndsWhenItsFirstResultIsStored) {
    struct TStep {
        const char* What;
        std::vector<std::pair<int, int>> Sets;
        int Winner, Status, Hour;
        int EndHour;  // 0: no end
    };
    // The steps run in order on one match, each starting from what the last one left in the file.
    // The result at 11 sets the end, the correction at 12 keeps 11, taking it back at 13 clears
    // it, and the walkover at 14 sets a new end without any score.
    const TStep steps[] = {
        {"a note, no result", {}, 0, 0, 10, 0},
        {"the result", {{6, 1}, {6, 2}}, 1, 0, 11, 11},
        {"a corrected result", {{6, 1}, {6, 3}}, 1, 0, 12, 11},
        {"the result taken back", {{0, 0}, {0, 0}}, 0, 0, 13, 0},
        {"a walkover", {}, 2, 1, 14, 14},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        // Fetched again on each pass, because Reopen at the end of the last one renewed the
        // matches.
        TMatch* m = Match(1002);
        TMatchPropertiesValues v = MatchPropertiesFrom(*m);
        TypeSets(v, step.Sets);
        v.Winner = step.Winner;
        v.ScoreStatus = step.Status;
        TMatchOfficialsEdit officials(*m);
        ApplyMatchProperties(*m, v, officials, MatchFileTime(step.Hour));
        // A default TDateTime stands for a match with no end.
        const TDateTime end = step.EndHour ? MatchFileTime(step.EndHour) : TDateTime();
        EXPECT_EQ(m->EndTime(), end);
        Reopen();
        EXPECT_EQ(Match(1002)->EndTime(), end) << "read back";
    }
}

TEST(MatchPropertiesRules, ForwardLoserOnlyForSpecialResultsOfMatchesWhoseLosersGoOn) {
    TTournament t;
    TMatch* target = t.Matches().Add();
    TMatch* source = t.Matches().Add();
    TMatch* m = t.Matches().Add();
    m->SetSource1(source);
    // Status 1 would qualify, but the source's loser goes nowhere yet, so there is nothing to
    // forward. Once LoserTo is set, the status code alone decides.
    EXPECT_FALSE(ForwardLoserVisible(*m, 1));
    source->SetLoserTo(target);
    for (auto [code, visible] : {std::pair{0, false}, {1, true}, {2, true}, {3, true}, {5, false}, {14, false}, {7, true}})
        EXPECT_EQ(ForwardLoserVisible(*m, code), visible) << code;
}

TEST(MatchPropertiesRules, WhileNoStatusIsChosenTheWinnerFollowsTheSetsWon) {
    TMatchPropertiesValues v;
    EXPECT_EQ(WinnerFollowingScore(v), 0);
    // Side 1 wins the first and third set, two sets to one. Turning the last set round gives the
    // match to side 2.
    TypeSets(v, {{6, 4}, {3, 6}, {7, 5}});
    EXPECT_EQ(WinnerFollowingScore(v), 1);
    TypeSets(v, {{6, 4}, {3, 6}, {5, 7}});
    EXPECT_EQ(WinnerFollowingScore(v), 2);
    // The same values are used throughout, so the third set has to be cleared with 0-0. That
    // leaves one set each.
    TypeSets(v, {{6, 4}, {3, 6}, {0, 0}});
    EXPECT_EQ(WinnerFollowingScore(v), 0);  // no tie outside a round robin
    v.RoundRobin = true;
    // Winner 3 stands for a tie, which a round robin allows.
    EXPECT_EQ(WinnerFollowingScore(v), 3);
}

// A level score in a draw that needs a winner asks for one, unless a winner or a status is chosen.
TEST(MatchPropertiesRules, ALevelScoreOutsideARoundRobinNeedsAWinner) {
    // A tie, winner 3, does not count as a chosen winner outside a round robin, so the second row
    // still asks. Status 1 settles the match without a winner, and an empty score is not taken for
    // a level one.
    const struct {
        const char* Case;
        bool RoundRobin;
        std::vector<std::pair<int, int>> Sets;
        int Winner, Status;
        bool Needs;
    } cases[] = {
        {"level, no winner", false, {{6, 4}, {4, 6}}, 0, 0, true},
        {"level, a tie", false, {{6, 4}, {4, 6}}, 3, 0, true},
        {"level, winner chosen", false, {{6, 4}, {4, 6}}, 2, 0, false},
        {"level, walkover", false, {{6, 4}, {4, 6}}, 0, 1, false},
        {"decided", false, {{6, 4}, {6, 3}}, 0, 0, false},
        {"no score", false, {}, 0, 0, false},
        {"round robin tie", true, {{6, 4}, {4, 6}}, 3, 0, false},
    };
    for (const auto& c : cases) {
        // New values for each case, since TypeSets would leave an earlier row's sets in place.
        TMatchPropertiesValues v;
        v.RoundRobin = c.RoundRobin;
        TypeSets(v, c.Sets);
        v.Winner = c.Winner;
        v.ScoreStatus = c.Status;
        EXPECT_EQ(LevelScoreNeedsWinner(v), c.Needs) << c.Case;
    }
}

}  // namespace
}  // namespace orvane
