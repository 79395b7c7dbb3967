// Tournament messages: the HTML body, the strict GUID match of replies, list orders and batches.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

using namespace orvane;

// Checks messages on small tournaments: the table cut out of their HTML, the look-up by GUID, the
// comparison functions and the queues of an open transaction. The tests share no state, as each
// one builds its own tournament.
TEST(TournamentMessages, HtmlBodyRunsFromTheFirstTableToTheLastClose) {
    TTournament t;
    TTournamentMessage* m = t.TournamentMessages().Add();
    m->HTML = "<html>\n<body>\n<TABLE border=1>\n<tr>\n<td>x</td>\n</tr>\n</table>\n</body>\n</html>";
    EXPECT_EQ(m->HTMLBody(), "<TABLE border=1>\r\n<tr>\r\n<td>x</td>\r\n</tr>\r\n</table>\r\n");
    // Both ends are needed: an opening table without a close gives an empty body, and so does a
    // close that comes before the opening.
    m->HTML = "<table>\n<tr>";
    EXPECT_EQ(m->HTMLBody(), "");
    m->HTML = "</table>\n<table>";
    EXPECT_EQ(m->HTMLBody(), "");
}

TEST(TournamentMessages, FindGuidNeedsTheWholeGuid) {
    TTournament t;
    TTournamentMessage* a = t.TournamentMessages().Add();
    TTournamentMessage* b = t.TournamentMessages().Add();
    a->SetGUID("{0A1B2C3D-4E5F-6789-ABCD-EF0123456789}");
    b->SetGUID("{11111111-2222-3333-4444-555555555555}");
    // The stored GUIDs have braces and hyphens, while a token matches as 32 hex digits without
    // hyphens. Lower case, braces and surrounding blanks are accepted.
    const struct {
        const char* Token;
        TTournamentMessage* Found;
    } cases[] = {
        {"0A1B2C3D4E5F6789ABCDEF0123456789", a},
        {"{0a1b2c3d4e5f6789abcdef0123456789}", a},
        {" 0A1B2C3D4E5F6789ABCDEF0123456789 ", a},
        {"11111111222233334444555555555555", b},
        {"0A1B2C3D4E5F6789ABCDEF012345678", nullptr},    // 31 digits
        {"0A1B2C3D4E5F6789ABCDEF01234567890", nullptr},  // 33 digits
        {"0A1B2C3D-4E5F-6789-ABCD-EF0123456789", nullptr},
        {"0A1B2C3D4E5F6789ABCDEF012345678G", nullptr},
        {"2222", nullptr},  // a part of a GUID names no message
        {"", nullptr},
        {"99999999999999999999999999999999", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.TournamentMessages().FindGUID(c.Token), c.Found) << c.Token;
    TTournamentMessage* fresh = t.TournamentMessages().Add();
    // 32 digits, 4 hyphens and 2 braces make 38 characters. Removing the punctuation leaves the 32
    // that FindGUID expects.
    ASSERT_EQ(fresh->GUID().size(), 38);
    QString token = fresh->GUID();
    token.remove('{').remove('}').remove('-');
    EXPECT_EQ(t.TournamentMessages().FindGUID(token), fresh);
}

TEST(TournamentMessages, ComparisonsAndNewestFirst) {
    TTournament t;
    TPlayer* p = t.Players().Add();
    p->SetName("Berg");
    TTournamentMessage* older = t.TournamentMessages().Add();
    TTournamentMessage* newer = t.TournamentMessages().Add();
    older->Created = TDateTime(45000.25);
    newer->Created = TDateTime(45001.0);
    older->SetSubject("b");
    newer->SetSubject("A");
    newer->SetPlayer(p);
    EXPECT_LT(TTournamentMessageList::CompareCreated(older, newer), 0);
    EXPECT_GT(TTournamentMessageList::CompareSubject(older, newer), 0);
    // The older message has no player, and it sorts before the one that has.
    EXPECT_LT(TTournamentMessageList::ComparePlayer(older, newer), 0);
    EXPECT_EQ(TTournamentMessageList::CompareStatus(older, newer), 0);
    TTournamentMessageList list;
    list.Add(older);
    list.Add(newer);
    list.SortCreated_Desc();
    EXPECT_EQ(list.First(), newer);
}

TEST(TournamentMessages, BatchQueuesLinksOnceAndDeleteTakesTheLinks) {
    TTournament t;
    TMatch* match = t.Matches().Add();
    TTournamentMessage* m = t.TournamentMessages().Add();
    TMessageMatch* link = t.MessageMatches().Add();
    link->SetMatch(match);
    link->SetTournamentMessage(m);
    EXPECT_EQ(m->MessageMatches().Count(), 1);
    TOrvaneTransaction& tr = t.Transaction();
    // The queues are inspected while the transaction is open. A link saved twice is queued once,
    // but a message saved twice is queued twice.
    tr.BeginTransaction();
    link->Save();
    link->Save();
    m->Save();
    m->Save();
    EXPECT_EQ(tr.MessageMatchListSave.Count(), 1);
    EXPECT_EQ(tr.TournamentMessageListSave.Count(), 2);
    // Deleting the message has to remove its link from the tournament, from the match and from the
    // queue, and both queued copies of the message too, so that Commit finds no deleted record in
    // either queue.
    m->Delete();
    EXPECT_EQ(t.MessageMatches().Count(), 0);
    EXPECT_TRUE(match->MessageMatches().IsEmpty());
    EXPECT_TRUE(tr.MessageMatchListSave.IsEmpty());
    EXPECT_TRUE(tr.TournamentMessageListSave.IsEmpty());
    tr.Commit();
}
