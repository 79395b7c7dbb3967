// Notices to the players of a match as its play time changes, and officials' neutrality.
#include "draw_play_fixture.h"

#include "model/draws/match_warning.h"
#include "model/people/club.h"
#include "model/people/official.h"
#include "model/people/player.h"
#include "model/reference/countries.h"

namespace orvane {
namespace {

// Both times lie on the day after the fixture's clock, so the match is still ahead when notices
// are made.
TDateTime NoticeTen() { return TDateTime::Encode(2024, 5, 1, 10, 0); }
TDateTime NoticeEleven() { return TDateTime::Encode(2024, 5, 1, 11, 0); }

class MatchNotices : public DrawPlay {
protected:
    void SetUp() override {
        TDrawGenerator g;
        g.MakeProgressive(4, 1, 0, 0);
        Load(1, 4, g.DBMatches);
        FDraw->SetName(QStringLiteral("MS"));
        for (int planning : {3001, 3002}) {
            TEntry* e = Place({planning}).front();
            TPlayer* p = FTournament.Players().Add();
            e->SetPlayer1(p);
            FPlayers.push_back(p);
        }
        FMatch = Node(2001);
        // The clock reads FNow at each call, so a test moves time forward by assigning that field.
        FTournament.FClock = [this] { return FNow; };
    }
    // Returns a snapshot in the order of the player's own list. Take a new one after a call that
    // may remove notices, since the old pointers can then be stale.
    std::vector<TMatchWarning*> Notices(TPlayer* p) const {
        std::vector<TMatchWarning*> list;
        for (TMatchWarning* w : p->MatchWarnings())
            list.push_back(w);
        return list;
    }

    std::vector<TPlayer*> FPlayers;
    TMatch* FMatch = nullptr;
    TDateTime FNow = TDateTime::Encode(2024, 4, 30, 18, 0);
};

TEST_F(MatchNotices, ANewTimeGetsANewNoticeAndTheStaleUnconfirmedOneGoes) {
    TPlayer* p = FPlayers[0];
    FMatch->SetPlayTime(NoticeTen());
    TMatchWarning* first = FMatch->CheckMatchPlayerWarnings(p);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PlayTime(), NoticeTen());
    EXPECT_EQ(first->TimeStamp(), FNow);
    EXPECT_EQ(first->DrawName(), FMatch->DrawName());
    EXPECT_EQ(first->Status(), 0);
    // Repeating the check is harmless: as long as the play time is the same, the existing notice
    // is returned.
    EXPECT_EQ(FMatch->CheckMatchPlayerWarnings(p), first) << "the same time keeps its notice";

    FMatch->SetPlayTime(NoticeEleven());
    TMatchWarning* second = FMatch->CheckMatchPlayerWarnings(p);
    // Only the 11:00 notice is left in the list, so first must not be used from here on.
    ASSERT_EQ(Notices(p).size(), 1u);
    EXPECT_EQ(Notices(p).front(), second);
    EXPECT_EQ(second->PlayTime(), NoticeEleven());
}

TEST_F(MatchNotices, AConfirmedNoticeStaysUntilANewerOneIsConfirmed) {
    TPlayer* p = FPlayers[1];
    FMatch->SetPlayTime(NoticeTen());
    FMatch->SetPlayerWarned(p, true);
    EXPECT_TRUE(FMatch->IsPlayerWarned(p));
    TMatchWarning* confirmed = Notices(p).front();
    // Status 100 marks a confirmed notice, and 0 one that is not confirmed.
    EXPECT_EQ(confirmed->Status(), 100);

    FMatch->SetPlayTime(NoticeEleven());
    // The confirmation was for 10:00, so it does not count for 11:00.
    EXPECT_FALSE(FMatch->IsPlayerWarned(p));
    // An hour passes so that the new notice gets a later time stamp than the confirmed one.
    FNow = TDateTime::Encode(2024, 4, 30, 19, 0);
    FMatch->CheckMatchWarnings();
    ASSERT_EQ(Notices(p).size(), 2u);
    EXPECT_EQ(Notices(p).front(), confirmed);

    // Confirming the 11:00 notice removes the older confirmed one, which brings the list from two
    // back to one.
    FMatch->SetPlayerWarned(p, true);
    ASSERT_EQ(Notices(p).size(), 1u);
    EXPECT_EQ(Notices(p).front()->PlayTime(), NoticeEleven());
    EXPECT_TRUE(FMatch->IsPlayerWarned(p));
    // Taking the confirmation back resets the status to 0 but keeps the notice.
    FMatch->SetPlayerWarned(p, false);
    EXPECT_FALSE(FMatch->IsPlayerWarned(p));
    EXPECT_EQ(Notices(p).front()->Status(), 0);
}

TEST_F(MatchNotices, AFinishedMatchGetsNoNewNoticesButLosesStaleOnes) {
    TPlayer* p = FPlayers[0];
    FMatch->SetPlayTime(NoticeTen());
    FMatch->CheckMatchPlayerWarnings(p);
    FMatch->SetPlayTime(NoticeEleven());
    FMatch->SetWinner(1);
    // A match with a winner yields no notice for 11:00, yet the check still removes the
    // unconfirmed one for 10:00.
    EXPECT_EQ(FMatch->CheckMatchPlayerWarnings(p), nullptr);
    EXPECT_TRUE(Notices(p).empty());
}

TEST_F(MatchNotices, AnUnscheduledMatchGetsANoticeOnlyAfterAConfirmation) {
    TPlayer* p = FPlayers[0];
    EXPECT_EQ(FMatch->CheckMatchPlayerWarnings(p), nullptr);
    FMatch->SetPlayTime(NoticeTen());
    FMatch->SetPlayerWarned(p, true);
    // A default TDateTime is zero, which unschedules the match. As the player had confirmed 10:00,
    // the check now creates an unconfirmed notice with a zero play time to report the change.
    FMatch->SetPlayTime(TDateTime());
    TMatchWarning* cancelled = FMatch->CheckMatchPlayerWarnings(p);
    ASSERT_NE(cancelled, nullptr);
    EXPECT_TRUE(cancelled->PlayTime().IsZero());
    EXPECT_EQ(cancelled->Status(), 0);
}

TEST_F(MatchNotices, OnlyThePlayersOfTheMatchCanBeWarned) {
    TPlayer* stranger = FTournament.Players().Add();
    FMatch->SetPlayTime(NoticeTen());
    // This asks whether the player takes part in the match, not whether a notice was confirmed:
    // FPlayers[1] passes without having one.
    EXPECT_FALSE(FMatch->IsPlayerConfirmed(stranger));
    EXPECT_TRUE(FMatch->IsPlayerConfirmed(FPlayers[1]));
    FMatch->SetPlayerWarned(stranger, true);
    EXPECT_TRUE(stranger->MatchWarnings().IsEmpty());
    // The tournament's list is checked too, so a notice created but not attached to the player
    // would also be noticed.
    EXPECT_EQ(FTournament.MatchWarnings().Count(), 0);
}

TEST_F(MatchNotices, CleaningKeepsTheLastConfirmedUnconfirmedAndSentNotices) {
    TPlayer* p = FPlayers[0];
    // Stamps are offsets from one base day, so a larger number means a later notice.
    auto add = [&](int status, double stamp) {
        TMatchWarning* w = FTournament.MatchWarnings().Add();
        w->SetPlayer(p);
        w->SetMatch(FMatch);
        w->SetStatus(status);
        w->SetTimeStamp(TDateTime(45000.0 + stamp));
        return w;
    };
    add(100, 1);
    TMatchWarning* sent = add(9, 2);
    add(0, 3);
    TMatchWarning* confirmed = add(100, 4);
    TMatchWarning* unconfirmed = add(0, 5);
    FMatch->CleanMatchWarnings(p);
    // The confirmed notice at 1 gives way to the one at 4, and the unconfirmed one at 3 to the one
    // at 5. The sent notice with status 9 stays although it is older than both.
    EXPECT_EQ(Notices(p), (std::vector<TMatchWarning*>{sent, confirmed, unconfirmed}));
    // Moves the confirmation past the unconfirmed notice at 45005, which makes that one obsolete.
    confirmed->SetTimeStamp(TDateTime(45010.0));
    FMatch->CleanMatchWarnings(p);
    EXPECT_EQ(Notices(p), (std::vector<TMatchWarning*>{sent, confirmed})) << "older than the confirmation";
}

// The check returns true when the official shares a country or club with a player of the match,
// and false otherwise, which includes a null official.
TEST_F(MatchNotices, AnOfficialSharingACountryOrClubIsNotNeutral) {
    TCountry* ned = FTournament.Countries().Add();
    TClub* club = FTournament.Clubs().Add();
    // Country and club go to different players, so the two positive results also cover both sides
    // of the match.
    FPlayers[1]->SetCountry(ned);
    FPlayers[0]->SetClub(club);
    TOfficial* o = FTournament.Officials().Add();
    EXPECT_FALSE(FMatch->CheckOfficalNeutrality(nullptr));
    EXPECT_FALSE(FMatch->CheckOfficalNeutrality(o)) << "without country and club";
    // Neither country has a code, so the two differ only as records.
    o->SetCountry(FTournament.Countries().Add());
    EXPECT_FALSE(FMatch->CheckOfficalNeutrality(o));
    o->SetCountry(ned);
    EXPECT_TRUE(FMatch->CheckOfficalNeutrality(o));
    // The country is cleared first so that the next true can come only from the club.
    o->SetCountry(nullptr);
    o->SetClub(club);
    EXPECT_TRUE(FMatch->CheckOfficalNeutrality(o));
}

}  // namespace
}  // namespace orvane
