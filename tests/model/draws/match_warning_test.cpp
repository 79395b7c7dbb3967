// Match warnings: what a warning reads, which one was confirmed, look-ups and deletes in a batch.
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Sets up one match in a draw and one player. Warnings made through Warn() belong to both, so the
// match's list and the player's list can be checked against the same objects.
struct TWarningFixture {
    TTournament T;
    TMatch* Match = nullptr;
    TPlayer* Player = nullptr;
    TWarningFixture() {
        TDraw* d = T.Draws().Add();
        d->SetName("MS Main");
        Match = T.Matches().Add();
        Match->SetDraw(d);
        Match->SetRoundName("Final");
        Player = T.Players().Add();
    }
    // The id also sets the time stamp, one day per id: id 3 is stamped 45003, a day after id 2. A
    // higher id therefore means a later warning, whatever the order of the calls.
    TMatchWarning* Warn(TDateTime playTime, int status, int id) {
        TMatchWarning* w = T.MatchWarnings().Add();
        w->SetMatch(Match);
        w->SetPlayer(Player);
        w->SetPlayTime(playTime);
        w->SetStatus(status);
        w->SetID(id);
        w->SetTimeStamp(TDateTime(45000.0 + id));
        return w;
    }
};

// Functions, not constants: the date epoch of another file may not be ready at static initialisation.
TDateTime Ten() { return TDateTime::Encode(2024, 5, 1, 10, 0); }
TDateTime Twelve() { return TDateTime::Encode(2024, 5, 1, 12, 0); }

}  // namespace

TEST(MatchWarnings, ShortDescriptionAgainstTheLastConfirmedTime) {
    TWarningFixture f;
    TMatchWarning* first = f.Warn(Ten(), 0, 1);
    EXPECT_EQ(first->ShortDescription(), "MS Main Final: Match scheduled " + DateTimeDisplayText(Ten()));
    // Only from here on is there a confirmed time for the next warning to be compared with.
    first->SetStatus(100);
    TMatchWarning* moved = f.Warn(Twelve(), 0, 2);
    EXPECT_EQ(moved->ShortDescription(),
              "MS Main Final: Match " + DateTimeDisplayText(Ten()) + " moved to " + DateTimeDisplayText(Twelve()));
    // The 12:00 warning is still at status 0, so the text names the confirmed 10:00 as the
    // cancelled time.
    TMatchWarning* cancelled = f.Warn(TDateTime(), 0, 3);
    EXPECT_EQ(cancelled->ShortDescription(), "MS Main Final: Match " + DateTimeDisplayText(Ten()) + " cancelled");

    TMatchWarning* loose = f.T.MatchWarnings().Add();
    EXPECT_EQ(loose->ShortDescription(), "Not scheduled");
}

TEST(MatchWarnings, ConfirmationsOfTheItemAndOfTheList) {
    TWarningFixture f;
    TMatchWarning* confirmed = f.Warn(Ten(), 100, 1);
    TMatchWarning* sent = f.Warn(Twelve(), 1, 2);
    TMatchWarning* fresh = f.Warn(Twelve(), 0, 3);
    EXPECT_EQ(fresh->LastConfirmation(), sent);  // any status but 0
    EXPECT_EQ(f.Player->MatchWarnings().LastConfirmation(f.Match), confirmed);  // status 100 only
    EXPECT_EQ(f.Player->MatchWarnings().LastConfirmation(nullptr), nullptr);
    EXPECT_TRUE(fresh->IsLastWarning());
    EXPECT_FALSE(confirmed->IsLastWarning());
    // Two warnings carry 12:00, ids 2 and 3; the look-up has to return the later one.
    f.Match->SetPlayTime(Twelve());
    EXPECT_EQ(f.Match->MatchWarnings().FindMatchPlayTime(f.Match), fresh);
    EXPECT_EQ(f.Match->MatchWarnings().FindLastSent(f.Match), confirmed);
}

TEST(MatchWarnings, SortsByTimeStampAndByTheTimeThePlayerKnows) {
    TWarningFixture f;
    TMatchWarning* late = f.Warn(Twelve(), 0, 5);
    TMatchWarning* early = f.Warn(Ten(), 0, 1);
    TMatchWarningList list;
    list.Add(late);
    list.Add(early);
    list.Sort();
    EXPECT_EQ(list.Items(), (std::vector<TMatchWarning*>{early, late}));

    TMatch* other = f.T.Matches().Add();
    TMatchWarning* eleven = f.T.MatchWarnings().Add();
    eleven->SetMatch(other);
    eleven->SetPlayTime(TDateTime::Encode(2024, 5, 1, 11, 0));
    // The ids are set against the times: sorting by match first would put eleven, of match 1,
    // ahead of early.
    other->SetID(1);
    f.Match->SetID(2);
    list.Clear();
    list.Add(late);
    list.Add(early);
    list.Add(eleven);
    list.SortWarningTime();
    EXPECT_EQ(list.Items(), (std::vector<TMatchWarning*>{early, eleven, late}));
    // A confirmed earlier time counts for a warning announcing a later one.
    early->SetStatus(100);
    list.SortWarningTime();
    // With 10:00 confirmed, late sorts by 10:00 instead of its own 12:00 and passes 11:00. The
    // order of early and late between themselves is left open.
    EXPECT_EQ(list[2], eleven);
}

TEST(MatchWarnings, GuidLookupIgnoresCaseAndDeleteInABatchQueuesTheIdOnce) {
    TWarningFixture f;
    TMatchWarning* w = f.Warn(Ten(), 0, 7);
    // 32 hex digits, four hyphens and two braces make 38 characters.
    ASSERT_EQ(w->GUID().size(), 38);
    EXPECT_TRUE(w->GUID().startsWith('{'));
    EXPECT_EQ(f.T.MatchWarnings().ItemByGUID(w->GUID().toLower()), w);
    EXPECT_EQ(f.T.MatchWarnings().ItemByGUID(""), nullptr);

    TOrvaneTransaction& tr = f.T.Transaction();
    tr.BeginTransaction();
    // Id 7 is queued by hand first, so the count of 1 below shows that Delete() does not add it a
    // second time.
    tr.MatchWarningListDelete.AddOnce(7);
    w->Save();
    w->Delete();
    EXPECT_EQ(tr.MatchWarningListDelete.Count(), 1);
    EXPECT_FALSE(tr.MatchWarningListSave.Contains(w));
    EXPECT_TRUE(f.Player->MatchWarnings().IsEmpty());
    EXPECT_TRUE(f.Match->MatchWarnings().IsEmpty());
    // Emptied so that Commit() finds no queued delete.
    tr.MatchWarningListDelete.Clear();
    tr.Commit();
}
