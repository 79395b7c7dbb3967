// Picking up message replies: what is asked, which messages and matches become confirmed, and what
// the user is told.
#include "online/message_replies.h"

#include "base/message_sink.h"
#include "fake_transport.h"
#include "model/core/tournament.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Gives each test a tournament with a web code, a fake transport that returns a prepared answer,
// and a sink that keeps what the user is told. A test builds players, matches and messages, sets
// the answer with Replies or on the transport, and calls Run. It then checks the returned count,
// the statuses, the sink's texts and the objects passed to the save callbacks.
class MessageReplies : public ::testing::Test {
protected:
    void SetUp() override {
        // The callbacks keep the pointers in the order of saving, so a test can tell an object
        // that was saved from one that only changed, and see a second save.
        T.FOnSaveMatch = [this](TMatch* m) { SavedMatches.push_back(m); };
        T.FOnSaveTournamentMessage = [this](TTournamentMessage* m) { SavedMessages.push_back(m); };
        Pickup.WebCode = "WEB42";
        Pickup.ClientID = "WS";
        Pickup.Endpoint = FakeEndpoint();
        T.ClubName = "Club";
    }

    // Adds a player to the tournament on each call, even for a name already used.
    TPlayer* Player(const char* name) {
        TPlayer* p = T.Players().Add();
        p->SetName(name);
        return p;
    }
    // A match of two doubles pairs at a planned time.
    TMatch* Match(TPlayer* p1, TPlayer* p2, TPlayer* p3, TPlayer* p4, TDateTime when) {
        TMatch* m = T.Matches().Add();
        // The pairs are not set on the match itself: each is the entry of a further match, and
        // these two are the sources of the one returned. A null second player makes a side of one.
        TMatch* a = T.Matches().Add();
        TMatch* b = T.Matches().Add();
        TEntry* e1 = T.Entries().Add();
        TEntry* e2 = T.Entries().Add();
        e1->SetPlayer1(p1);
        e1->SetPlayer2(p2);
        e2->SetPlayer1(p3);
        e2->SetPlayer2(p4);
        a->SetEntry(e1);
        b->SetEntry(e2);
        m->SetSource1(a);
        m->SetSource2(b);
        m->SetPlayTime(when);
        return m;
    }
    // With a match given, the message is also linked to it, and the link keeps the play time of
    // this moment. A later SetPlayTime on the match therefore leaves the link with the old time.
    TTournamentMessage* Message(TPlayer* to, const char* guid, int status, TMatch* about = nullptr) {
        TTournamentMessage* m = T.TournamentMessages().Add();
        m->SetGUID(guid);
        m->Status = status;
        m->SetPlayer(to);
        if (about) {
            TMessageMatch* link = T.MessageMatches().Add();
            link->SetMatch(about);
            link->SetTournamentMessage(m);
            link->PlayTime = about->PlayTime();
        }
        return m;
    }
    // Builds the service's answer with one Reply group for each ID, in the given order and
    // unchanged, so duplicates and malformed IDs reach the code under test. An empty list gives an
    // answer without replies.
    void Replies(const QStringList& ids) {
        QString groups;
        for (const QString& id : ids) groups += "<GROUP ID=\"Reply\"><ITEM ID=\"ID\" TYPE=\"String\">" + id + "</ITEM></GROUP>";
        Transport.Answer("<ZARADADOD><GROUP ID=\"Replies\">" + groups + "</GROUP></ZARADADOD>");
    }
    // Forgets earlier saves, so the lists show this pickup alone. The sink is not cleared: a test
    // that runs twice and compares texts clears it itself. The result is the number of new
    // confirmations, or -1 when the pickup did not take place.
    int Run() {
        SavedMatches.clear();
        SavedMessages.clear();
        return PickupMessageConfirmations(T, Pickup, Transport, Sink);
    }

    TTournament T;
    TReplyPickup Pickup;
    TFakeTransport Transport;
    TRecordingMessageSink Sink;
    std::vector<TMatch*> SavedMatches;
    std::vector<TTournamentMessage*> SavedMessages;
    const TDateTime At10 = TDateTime::Encode(2024, 6, 1, 10, 0);
    static constexpr const char* G1 = "{0A1B2C3D-4E5F-6789-ABCD-EF0123456789}";
    static constexpr const char* G2 = "{11111111-2222-3333-4444-555555555555}";
    static constexpr const char* G3 = "{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}";
};

}  // namespace

// The spaces around the code must reach the service unchanged. The empty answer is a successful
// exchange, which the user is told as no new confirmations.
TEST_F(MessageReplies, RequestCarriesTheWebCodeAsStored) {
    Pickup.WebCode = " WEB42 ";
    Replies({});
    Run();
    ASSERT_EQ(Transport.Requests.size(), 1);
    const QString body = Transport.LastBody();
    EXPECT_TRUE(body.contains("<ITEM ID=\"ID\" TYPE=\"String\">GETMESSAGEREPLIES</ITEM><ITEM ID=\"Code\" TYPE=\"String\"> WEB42 </ITEM>"))
        << body.toStdString();
    EXPECT_TRUE(body.contains("<ITEM ID=\"Name\" TYPE=\"String\">Club</ITEM>"));
    EXPECT_TRUE(body.contains("<ITEM ID=\"OfficialTournament\" TYPE=\"Bool\">true</ITEM>"));
    EXPECT_EQ(Sink.Messages, QStringList{"There are no new confirmations."});
}

TEST_F(MessageReplies, WithoutWebCodeNothingIsSent) {
    // A code of spaces counts as none, although spaces around a real code are kept in the request.
    for (const char* code : {"", "   "}) {
        Pickup.WebCode = code;
        Sink.Messages.clear();
        EXPECT_EQ(Run(), -1);
        // The requests are never cleared, so the second pass also shows that the first sent
        // nothing.
        EXPECT_TRUE(Transport.Requests.isEmpty());
        EXPECT_EQ(Sink.Messages, QStringList{"Your tournament has not been published. You can not pickup confirmations."});
    }
}

// Three of the seven IDs belong to messages here, but the one for c is already at 100, which
// leaves a and b: the count is 2. Their starting statuses, 2 and 1, show that both can become
// confirmed.
TEST_F(MessageReplies, CountsOnlyNewConfirmationsOfWholeGuids) {
    TPlayer* ann = Player("Ann");
    TTournamentMessage* a = Message(ann, G1, 2);
    TTournamentMessage* b = Message(ann, G2, 1);
    TTournamentMessage* c = Message(ann, G3, 100);
    // Its GUID contains "9999", one of the IDs answered, so a comparison by part of the GUID would
    // confirm it.
    TTournamentMessage* untouched = Message(ann, "{99999999-9999-9999-9999-999999999999}", 2);
    // A partial, an empty and an unknown ID confirm nothing; the known ones may come in any form.
    Replies({"0A1B2C3D4E5F6789ABCDEF0123456789", "{11111111-2222-3333-4444-555555555555}", G3, "9999", "", "{}",
             "{12345678-1234-1234-1234-123456789012}"});
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(Sink.Messages, QStringList{"2 messages have been confirmed."});
    EXPECT_EQ(a->Status, 100);
    EXPECT_EQ(b->Status, 100);
    EXPECT_EQ(c->Status, 100);
    EXPECT_EQ(untouched->Status, 2);
    EXPECT_EQ(SavedMessages, (std::vector<TTournamentMessage*>{a, b}));  // the confirmed one is not saved again
}

// The message is linked to a match whose time still fits, and its ID comes twice. As its status is
// already 100, neither it nor the match is saved, and the match does not get the player's bit.
TEST_F(MessageReplies, AllAlreadyConfirmedMeansNoNewConfirmations) {
    TPlayer* ann = Player("Ann");
    TMatch* m = Match(ann, nullptr, Player("Bo"), nullptr, At10);
    Message(ann, G1, 100, m);
    Replies({G1, G1});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Sink.Messages, QStringList{"There are no new confirmations."});
    EXPECT_TRUE(SavedMessages.empty());
    EXPECT_TRUE(SavedMatches.empty());
    EXPECT_EQ(m->Status(), 0);
}

// The bit follows the player's place: 0x10 and 0x20 for the first source's pair, 0x40 and 0x80 for
// the second's. Confirming them one after another takes the status from 0x01 through 0x11, 0x31
// and 0x71 to 0xF1.
TEST_F(MessageReplies, EachPlayerOfTheMatchGetsItsBit) {
    TPlayer* p[4] = {Player("P1"), Player("P2"), Player("P3"), Player("P4")};
    TMatch* m = Match(p[0], p[1], p[2], p[3], At10);
    const char* guids[4] = {G1, G2, G3, "{44444444-4444-4444-4444-444444444444}"};
    const int bits[4] = {0x10, 0x20, 0x40, 0x80};
    int expected = 0x01;  // other bits of the status stay
    m->SetStatus(expected);
    for (int i = 0; i < 4; ++i) {
        Message(p[i], guids[i], 2, m);
        Replies({guids[i]});
        EXPECT_EQ(Run(), 1);
        expected |= bits[i];
        EXPECT_EQ(m->Status(), expected) << i;
        // Run cleared the list, so exactly one save belongs to each confirmation.
        EXPECT_EQ(SavedMatches, std::vector<TMatch*>{m}) << i;
    }
    // The same confirmation again leaves the match unsaved.
    MarkMatchConfirmation(m, p[3]);
    // The list still holds the one save of the last Run; a second entry would mean that the
    // repeated call had saved again.
    EXPECT_EQ(SavedMatches, std::vector<TMatch*>{m});
    SavedMatches.clear();
    MarkMatchConfirmation(m, p[3]);
    // A missing match or player is accepted and saves nothing.
    MarkMatchConfirmation(nullptr, p[3]);
    MarkMatchConfirmation(m, nullptr);
    EXPECT_TRUE(SavedMatches.empty());
}

// A confirmation counts for a match only if the match still has the time the message told and the
// player takes part in it. Both messages become confirmed all the same, hence the count of 2,
// while only one match gets a bit and is saved.
TEST_F(MessageReplies, RescheduledOrForeignMatchGetsNoBit) {
    TPlayer* ann = Player("Ann");
    TPlayer* stranger = Player("Stranger");
    TMatch* moved = Match(ann, nullptr, Player("Bo"), nullptr, At10);
    TMatch* kept = Match(ann, nullptr, Player("Cy"), nullptr, At10);
    TMatch* foreign = Match(Player("Di"), nullptr, Player("Ed"), nullptr, At10);
    TTournamentMessage* m = Message(ann, G1, 2, moved);
    // A second link on the same message: one reply has to be judged for each of its matches
    // separately.
    TMessageMatch* link = T.MessageMatches().Add();
    link->SetMatch(kept);
    link->SetTournamentMessage(m);
    // The value counts days, so 1/86400000 is a millisecond; a difference of 0.4 ms must still
    // pass as the same time.
    link->PlayTime = TDateTime(At10.Value + 0.4 / 86400000.0);  // the same millisecond
    // Has to follow Message, whose link took the time of 10:00:00; the match now stands at
    // 10:00:01 and no longer fits it.
    moved->SetPlayTime(TDateTime(At10.Value + 1.0 / 86400.0));  // one second later
    TTournamentMessage* other = Message(stranger, G2, 2, foreign);
    Replies({G1, G2});
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(m->Status, 100);
    EXPECT_EQ(other->Status, 100);
    EXPECT_EQ(moved->Status(), 0);
    EXPECT_EQ(kept->Status(), 0x10);
    EXPECT_EQ(foreign->Status(), 0);
    EXPECT_EQ(SavedMatches, std::vector<TMatch*>{kept});
}

// Goes through an error reported in the service's answer, a timeout and a cancelled exchange. Each
// gives -1; the first two tell the user the error's number and text with the service's address,
// the last says nothing. The message's status is checked at the end, after all three.
TEST_F(MessageReplies, FailedExchangeChangesNothing) {
    TPlayer* ann = Player("Ann");
    TTournamentMessage* m = Message(ann, G1, 2);
    Transport.Answer("<ZARADADOD><GROUP ID=\"Error\"><ITEM ID=\"ID\" TYPE=\"Integer\">17</ITEM>"
                     "<ITEM ID=\"Message\" TYPE=\"String\">Unknown tournament</ITEM></GROUP></ZARADADOD>");
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(Sink.Messages, QStringList{"Error 17 Unknown tournament\r\n\r\nWeb service: https://service.invalid:443"});
    Sink.Messages.clear();
    Transport.Fail(kTransportTimeout, "The web service did not answer within 600 seconds.");
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(Sink.Messages, QStringList{"Error 101 The web service did not answer within 600 seconds.\r\n\r\nWeb "
                                         "service: https://service.invalid:443"});
    Sink.Messages.clear();
    Transport.Fail(kTransportCancelled, "The exchange with the web service was cancelled.");
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(Sink.Messages.isEmpty());  // the user stopped it
    EXPECT_EQ(m->Status, 2);
    // Run clears this list, so it speaks for the last exchange; the unchanged status covers the
    // earlier two.
    EXPECT_TRUE(SavedMessages.empty());
}
