// The tournament TV feed: the document's lines, what it selects for the display, the delivery's
// frame, the receivers' failure counter and their configuration texts, and deliveries to receivers on
// 127.0.0.1, one of them closing before the frame has arrived.
#include "online/tv_feed.h"
#include "online/tv_settings.h"

#include "base/message_sink.h"
#include "model/core/tournament.h"
#include "model/sport/stat.h"
#include "online/net/feed_socket.h"
#include "test_support/memory_settings.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QVariant>
#include <QTcpSocket>
#include <zlib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Unpacks one gzip stream in a single inflate call. The result is empty unless that call reaches
// the end of the stream, so cut or damaged data, or a text of more than 1 MiB (1 << 20 bytes),
// comes back as nothing and fails the caller's comparison.
QByteArray Gunzip(const QByteArray& gz) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // wrapper.
    inflateInit2(&z, 16 + MAX_WBITS);
    QByteArray out(1 << 20, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.constData()));
    z.avail_in = uInt(gz.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = inflate(&z, Z_FINISH);
    // Drops the zero bytes left over from the 1 MiB buffer; they would otherwise count as part of
    // the text.
    out.resize(qsizetype(z.total_out));
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : QByteArray();
}

// Every delivery is recorded; the listed addresses fail.
class TFakeFeed : public TFeedConnection {
public:
    // The address is noted before the failure check, so refused deliveries show up in Calls too.
    // Port and Frame keep the last call's values, and the error text is left as it was on success.
    bool Deliver(const QString& address, int port, const QByteArray& frame, int, int, QString& error) override {
        Calls << address;
        Port = port;
        Frame = frame;
        if (Failing.contains(address)) {
            error = "refused";
            return false;
        }
        return true;
    }
    QStringList Calls, Failing;
    int Port = 0;
    QByteArray Frame;
};

// Wires one context to the members below, so a test can change the clients, the failing addresses
// or the tournament and see the effect through the same pointers. AutomaticUpdate stays at its
// default, which sends nothing; tests of the automatic path switch it on themselves.
class TournamentTV : public ::testing::Test {
protected:
    void SetUp() override {
        T.Settings.MaxTVFinishedMatches = 30;
        T.Settings.MaxTVScheduledMatches = 30;
        // Times of day are fractions of a day: 23/24 + 59/1440 is 23:59. With the window's end
        // there, matches drop out because of their day or the maximum, not the hour, unless a test
        // narrows the window.
        T.Settings.TVFinishedTime2 = TDateTime(23.0 / 24 + 59.0 / 1440);
        T.Settings.TVScheduledTime2 = T.Settings.TVFinishedTime2;
        Context.Clients = &Clients;
        Context.Connection = &Feed;
        Context.Sink = &Sink;
        Context.Today = Today;
        Context.SaveClients = [this](const TTournamentTVClients&) { ++Saves; };
    }
    // The play time is put at 08:00 of the day on which the match ends, so callers choose ends
    // from 08:00 onwards. The match goes both into the tournament's matches and into the finished
    // list.
    TMatch* Finished(TDateTime end, TLocation* at = nullptr) {
        TMatch* m = T.Matches().Add();
        m->SetPlayTime(TDateTime(end.DatePart() + 8.0 / 24));
        m->SetEndTime(end);
        m->SetLocation(at);
        T.FinishedMatches.Add(m);
        return m;
    }
    TMatch* Scheduled(TDateTime when) {
        TMatch* m = T.Matches().Add();
        m->SetPlayTime(when);
        T.ScheduledMatches.Add(m);
        return m;
    }
    // Returns the lines strictly between a section's tags. Whole lines are compared, including the
    // one leading blank. With the opening tag at 8 and the closing one at 11 it takes two lines
    // from 9. A missing section gives the same empty list as an empty one; the empty tournament's
    // test is what pins the tags themselves.
    QStringList Section(const QStringList& doc, const char* name) {
        const qsizetype a = doc.indexOf(QStringLiteral(" <%1>").arg(name));
        const qsizetype b = doc.indexOf(QStringLiteral(" </%1>").arg(name));
        return a < 0 || b < a ? QStringList() : doc.mid(a + 1, b - a - 1);
    }

    TTournament T;
    TTournamentTVClients Clients;
    TFakeFeed Feed;
    TRecordingMessageSink Sink;
    TTournamentTVContext Context;
    int Saves = 0;
    const TDateTime Today = TDateTime::FromDate(2024, 6, 2);
};

}  // namespace

TEST_F(TournamentTV, TheDocumentOfAnEmptyTournament) {
    T.Settings.Sport = 6;
    T.Settings.Organization = 12;
    T.Settings.Show0_0 = true;
    // An ampersand and quotes, because the name is written into an attribute and has to be escaped
    // there.
    T.ClubName = "Smith & \"Sons\"";
    const QStringList doc = BuildTournamentTVDocument(T, false, 0, Today);
    EXPECT_EQ(doc, (QStringList{
                       "<?xml version=\"1.0\" encoding=\"utf-8\" ?>",
                       "<TOURNAMENT2024 Product=\"BKW\" Sport=\"6\" Version=\"2024\" ClubName=\"Smith &amp; &quot;Sons&quot;\" "
                       "Organization=\"12\" Stats=\"\">",
                       " <SETTINGS>", " <SHOW0_0>1</SHOW0_0>", " </SETTINGS>", "<MATCHES>", " <ONCOURT>", " </ONCOURT>",
                       " <FINISHED>", " </FINISHED>", " <SCHEDULED>", " </SCHEDULED>", "</MATCHES>", "<EVENTS>",
                       "</EVENTS>", "</TOURNAMENT2024>"}));
}

// A caption with a blank, a comma or an apostrophe is put in single quotes, and an apostrophe
// inside is doubled, so the comma between captions stays unambiguous.
TEST(TournamentTVStatistics, CaptionsAreQuotedWhereTheyMustBe) {
    TStat plain, blank, comma, quote;
    plain.SetCaption("W");
    blank.SetCaption("Pts won");
    comma.SetCaption("a,b");
    quote.SetCaption("it's");
    TStatList list;
    for (TStat* s : {&plain, &blank, &comma, &quote}) list.Add(s);
    EXPECT_EQ(TVStatisticsCaptions(list), "W,'Pts won','a,b','it''s'");
}

// Forty matches end today, a minute apart from 08:00 to 08:39. The maximum of 30 keeps the latest,
// newest first: entry 0 is the match of 08:39 and entry 29 that of 08:10.
TEST_F(TournamentTV, TheLatestFinishedMatchesOfTheDayWithinTheirMaximum) {
    T.TournamentDays().Add()->SetDate(TDateTime::FromDate(2024, 6, 1));
    T.TournamentDays().Add()->SetDate(Today);
    std::vector<TMatch*> today;
    for (int i = 0; i < 40; ++i) today.push_back(Finished(TDateTime(Today.Value + (8 * 60 + i) / 1440.0)));
    // Ended at 12:00, later in the day than any of today's matches, so a comparison by the hour
    // alone would put it first.
    Finished(TDateTime(Today.Value - 1 + 0.5));  // yesterday
    const QStringList finished = Section(BuildTournamentTVDocument(T, false, 0, Today), "FINISHED");
    // Stops the test here on a wrong size, since the loop below indexes 30 entries.
    ASSERT_EQ(finished.size(), 30);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(finished[i], today[std::size_t(39 - i)]->AsXML());
}

// Both ends of the window count: 10:00 and 12:00 are shown, 09:00 is not. The matches at 11:00 lie
// inside the window and are left out for other reasons, one because it has started, the other
// because it is tomorrow's.
TEST_F(TournamentTV, TheTimeWindowAndTheDayDecideWhatIsScheduled) {
    T.TournamentDays().Add()->SetDate(Today);
    T.Settings.TVScheduledTime1 = TDateTime(10.0 / 24);
    T.Settings.TVScheduledTime2 = TDateTime(12.0 / 24);
    TMatch* early = Scheduled(TDateTime(Today.Value + 9.0 / 24));
    TMatch* at10 = Scheduled(TDateTime(Today.Value + 10.0 / 24));
    TMatch* at12 = Scheduled(TDateTime(Today.Value + 12.0 / 24));
    TMatch* started = Scheduled(TDateTime(Today.Value + 11.0 / 24));
    started->SetStartTime(TDateTime(Today.Value + 11.0 / 24));
    Scheduled(TDateTime(Today.Value + 1 + 11.0 / 24));  // tomorrow
    EXPECT_EQ(Section(BuildTournamentTVDocument(T, false, 0, Today), "SCHEDULED"), (QStringList{at10->AsXML(), at12->AsXML()}));
    (void)early;
}

// No tournament day is added, so the normal document has no day to match against and both lists
// stay empty. The second argument, true, lifts that condition.
TEST_F(TournamentTV, WithoutDaysOnlyTheForcedFeedShowsMatches) {
    TMatch* done = Finished(TDateTime(Today.Value + 0.5));
    TMatch* next = Scheduled(TDateTime(Today.Value + 0.6));
    const QStringList normal = BuildTournamentTVDocument(T, false, 0, Today);
    EXPECT_TRUE(Section(normal, "FINISHED").isEmpty());
    EXPECT_TRUE(Section(normal, "SCHEDULED").isEmpty());
    const QStringList forced = BuildTournamentTVDocument(T, true, 0, Today);
    EXPECT_EQ(Section(forced, "FINISHED"), QStringList{done->AsXML()});
    EXPECT_EQ(Section(forced, "SCHEDULED"), QStringList{next->AsXML()});
}

TEST_F(TournamentTV, TheLocationFiltersOnlyWithSeveralLocations) {
    T.TournamentDays().Add()->SetDate(Today);
    TLocation* north = T.Locations().Add();
    north->SetID(1);
    TMatch* inNorth = Finished(TDateTime(Today.Value + 0.5), north);
    const int northId = north->ID();
    // One location: the setting is ignored even when it names another id.
    EXPECT_EQ(Section(BuildTournamentTVDocument(T, false, northId + 100, Today), "FINISHED").size(), 1);
    // The second location is what brings the filter into force. From here an id selects its own
    // matches and 0 means all of them, the later end (0.55 of the day, 13:12) before the earlier
    // (0.5, 12:00).
    TLocation* south = T.Locations().Add();
    south->SetID(2);
    TMatch* inSouth = Finished(TDateTime(Today.Value + 0.55), south);
    EXPECT_EQ(Section(BuildTournamentTVDocument(T, false, south->ID(), Today), "FINISHED"), QStringList{inSouth->AsXML()});
    EXPECT_EQ(Section(BuildTournamentTVDocument(T, false, 0, Today), "FINISHED"),
              (QStringList{inSouth->AsXML(), inNorth->AsXML()}));
}

// No tournament day exists here either, yet the match is listed: the day condition on finished and
// scheduled matches does not apply to those on court. Match and court are linked in both
// directions.
TEST_F(TournamentTV, MatchesOnCourt) {
    TCourt* court = T.Courts().Add();
    court->SetName("Centre");
    TMatch* m = T.Matches().Add();
    m->SetCourt(court);
    court->SetMatch(m);
    EXPECT_EQ(Section(BuildTournamentTVDocument(T, false, 0, Today), "ONCOURT"), QStringList{m->AsXML()});
}

// The length covers the payload without its own four bytes: 1000 is 3 * 256 + 232, hence 00 00 03
// E8, and the frame is 1004 bytes long.
TEST(TournamentTVFrame, LengthInNetworkOrderThenThePayload) {
    const QByteArray payload(1000, 'x');
    const QByteArray frame = TournamentTVFrame(payload);
    ASSERT_EQ(frame.size(), 1004);
    EXPECT_EQ(frame.left(4), QByteArray::fromHex("000003E8"));
    EXPECT_EQ(frame.mid(4), payload);
}

TEST(TournamentTVFrame, ThePayloadIsOneGzipMemberOfTheDocumentWithItsMark) {
    const QByteArray gz = TournamentTVPayload({"<A>", QString::fromUtf8("é")});
    EXPECT_EQ(gz.left(2), QByteArray::fromHex("1F8B"));
    // Byte 3 of a gzip header holds its flags; 0x08 announces a file name and 0x10 a comment.
    EXPECT_EQ(gz[3] & 0x18, 0) << "no file name, no comment";
    // The text starts with the UTF-8 byte order mark, and each line, the last included, ends in CR
    // LF.
    EXPECT_EQ(Gunzip(gz), QByteArray("\xEF\xBB\xBF<A>\r\n\xC3\xA9\r\n"));
}

TEST_F(TournamentTV, AutomaticUpdateOffSendsNothingButTheTestSendsToEveryReceiver) {
    Clients.Add("10.0.0.1");
    Clients.Add("10.0.0.2").FEnabled = false;
    UpdateTournamentTV(T, Context);
    EXPECT_TRUE(Feed.Calls.isEmpty());
    Context.AutomaticUpdate = true;
    UpdateTournamentTV(T, Context);
    EXPECT_EQ(Feed.Calls, QStringList{"10.0.0.1"});
    Feed.Calls.clear();
    // Off again, so the forced send has to pass over both the general switch and the second
    // receiver's own FEnabled.
    Context.AutomaticUpdate = false;
    QString failure;
    SendTournamentTVForced(T, failure, Context);
    EXPECT_EQ(Feed.Calls, (QStringList{"10.0.0.1", "10.0.0.2"}));
    // The test sets no port, so this is the default.
    EXPECT_EQ(Feed.Port, 13333);
    EXPECT_TRUE(failure.isEmpty());
}

// What counts is failures in a row. Three failures, a success and four more failures leave the
// receiver on, though seven deliveries have failed in total; the next one is the fifth in a row
// and switches it off.
TEST_F(TournamentTV, TheFifthFailureInARowSwitchesTheReceiverOff) {
    Context.AutomaticUpdate = true;
    Clients.Add("10.0.0.1");
    Clients.Add("10.0.0.2");
    Feed.Failing = QStringList{"10.0.0.1"};
    QString failure;
    for (int i = 0; i < 3; ++i) BuildTournamentTVFeed(T, false, failure, Context);
    // One line after three failing runs with the same variable: the text is started anew by each
    // run, not added to.
    EXPECT_EQ(failure, "10.0.0.1\r\n");
    EXPECT_EQ(Clients.GetItem(0).FErrorCount, 3);
    Feed.Failing.clear();
    BuildTournamentTVFeed(T, false, failure, Context);
    EXPECT_EQ(Clients.GetItem(0).FErrorCount, 0) << "a success resets the count";
    Feed.Failing = QStringList{"10.0.0.1"};
    for (int i = 0; i < 4; ++i) BuildTournamentTVFeed(T, false, failure, Context);
    EXPECT_TRUE(Clients.GetItem(0).FEnabled);
    EXPECT_TRUE(Sink.Messages.isEmpty());
    // Switching off also sets the count back to 0, saves the clients once and tells the user once.
    BuildTournamentTVFeed(T, false, failure, Context);
    EXPECT_FALSE(Clients.GetItem(0).FEnabled);
    EXPECT_EQ(Clients.GetItem(0).FErrorCount, 0);
    EXPECT_EQ(Saves, 1);
    EXPECT_EQ(Sink.Messages, QStringList{"Tournament TV on IP 10.0.0.1 has been disabled as the data could not be "
                                         "delivered several times."});
    // A receiver that is off is passed over, so it neither fails again nor brings a second
    // message.
    Feed.Calls.clear();
    BuildTournamentTVFeed(T, false, failure, Context);
    EXPECT_EQ(Feed.Calls, QStringList{"10.0.0.2"});
    EXPECT_EQ(Sink.Messages.size(), 1);
}

// Addresses and flags are two texts matched by position. Four addresses against three flags show
// both fallbacks, an unreadable flag and a missing one, and both mean on.
TEST(TournamentTVClients, ConfigurationTexts) {
    TTournamentTVClients clients;
    clients.LoadConfiguration("10.0.0.1\r\n10.0.0.2\r\n10.0.0.3\r\n10.0.0.4\r\n", "1,0,x");
    ASSERT_EQ(clients.Count(), 4);
    EXPECT_TRUE(clients.GetItem(0).FEnabled);
    EXPECT_FALSE(clients.GetItem(1).FEnabled);
    EXPECT_TRUE(clients.GetItem(2).FEnabled) << "a flag that is no number counts as 1";
    EXPECT_TRUE(clients.GetItem(3).FEnabled) << "no flag at that position";
    clients.GetItem(2).FEnabled = false;
    clients.Add(QString()).FEnabled = false;  // a row without an address is not stored
    QString ips, flags;
    // The row without an address leaves no flag behind either; a fifth flag would break the match
    // by position.
    clients.SaveConfiguration(ips, flags);
    EXPECT_EQ(ips, "10.0.0.1\r\n10.0.0.2\r\n10.0.0.3\r\n10.0.0.4\r\n");
    EXPECT_EQ(flags, "1,0,0,1");
    // Both variables still hold the previous texts, so the empty results prove that saving an
    // empty list overwrites them.
    clients.Clear();
    clients.SaveConfiguration(ips, flags);
    EXPECT_EQ(ips, "");
    EXPECT_EQ(flags, "");
}

TEST(TournamentTVSocket, AReceiverOnThisComputerGetsTheFrame) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    TTournament t;
    const QStringList doc = BuildTournamentTVDocument(t, true, 0, TDateTime());
    const QByteArray frame = TournamentTVFrame(TournamentTVPayload(doc));
    TSocketFeedConnection connection;
    QString error;
    // Delivered before the server has accepted anything: the system completes the connection from
    // the listen queue and buffers this small frame, so one thread is enough. A frame larger than
    // the buffers needs a reader at the same time, as TLoopbackReceiver below provides.
    ASSERT_TRUE(connection.Deliver("127.0.0.1", server.serverPort(), frame, 3000, 3000, error)) << error.toStdString();
    ASSERT_TRUE(server.waitForNewConnection(3000));
    QTcpSocket* peer = server.nextPendingConnection();
    QByteArray received = peer->readAll();
    // The frame may arrive in pieces. The loop ends when it is complete, when 50 ms pass without
    // data, or after 100 rounds.
    for (int i = 0; i < 100 && received.size() < frame.size() && peer->waitForReadyRead(50); ++i) received += peer->readAll();
    ASSERT_GE(received.size(), 4);
    // The casts to uchar matter where char is signed: a byte such as E8 would otherwise widen to
    // FFFFFFE8 and cover the bytes above it.
    const quint32 length = (quint32(uchar(received[0])) << 24) | (quint32(uchar(received[1])) << 16) |
                           (quint32(uchar(received[2])) << 8) | quint32(uchar(received[3]));
    ASSERT_EQ(qsizetype(length), received.size() - 4);
    QByteArray expected("\xEF\xBB\xBF");
    for (const QString& line : doc) expected += line.toUtf8() + "\r\n";
    EXPECT_EQ(Gunzip(received.mid(4)), expected);
}

TEST(TournamentTVSocket, AReceiverThatIsDownFails) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // Read before close(), since a server that no longer listens reports port 0. Listening first
    // yields a port that was free a moment ago.
    const quint16 port = server.serverPort();
    server.close();
    TSocketFeedConnection connection;
    QString error;
    EXPECT_FALSE(connection.Deliver("127.0.0.1", port, "abcd", 3000, 3000, error));
    EXPECT_FALSE(error.isEmpty());
}

// Values are read out for the dialog, spoilt, and applied again. Unusable texts fall back by
// field: port "tv" to 13333, a start of "25:00" to 00:00, an empty end to 23:59. "7:30" is
// accepted and stored as 7.5/24 of a day.
TEST_F(TournamentTV, TheDialogsValuesAreStoredWithTheirFallBacks) {
    T.TournamentDays().Add()->SetDate(TDateTime::FromDate(2024, 6, 1));
    T.TournamentDays().Add()->SetDate(Today);
    TLocation* north = T.Locations().Add();
    north->SetID(7);
    north->SetName("North");
    Clients.Add("10.0.0.1");
    TTournamentTVConfig config;
    config.UpdateDozarAziv = true;
    TTournamentTVValues v = TournamentTVValuesFrom(T, Clients, config, north->ID());
    EXPECT_EQ(v.LocationCaptions, (QStringList{"<All>", "North"}));
    // A row in the captions, not a location's id: "<All>" takes row 0, so North with id 7 is row
    // 1.
    EXPECT_EQ(v.Location, 1);
    ASSERT_EQ(v.DayCaptions.size(), 4);
    EXPECT_TRUE(v.DayCaptions[3].startsWith("Until "));
    EXPECT_EQ(v.FinishedTo, "23:59");

    v.DaysIndex = 3;  // "Until" the second day
    v.PortText = "tv";
    v.ScheduledFrom = "25:00";
    v.ScheduledTo = "";
    v.FinishedFrom = "7:30";
    v.Receivers.clear();
    v.Location = 0;
    test_support::TMemorySettings store;
    // Starts at -1, as do the defaults in the reads from the store below, so a value that was
    // never written cannot pass for 0.
    int location = -1;
    ApplyTournamentTVValues(v, T, Clients, config, location, store);
    EXPECT_EQ(store.GetInt("SettingTVScheduledMatches", -1), 3);
    EXPECT_EQ(config.DozarAzivPort, 13333);
    EXPECT_EQ(config.DozarAzivIP, "");
    EXPECT_EQ(config.DozarAzivEnabled, "");
    EXPECT_EQ(Clients.Count(), 0);
    EXPECT_EQ(location, 0);
    EXPECT_EQ(store.GetInt("TournamentTVLocation", -1), 0);
    EXPECT_EQ(TVTimeText(T.Settings.TVScheduledTime1), "00:00");
    EXPECT_EQ(TVTimeText(T.Settings.TVScheduledTime2), "23:59");
    EXPECT_EQ(TVTimeText(T.Settings.TVFinishedTime1), "07:30");
    EXPECT_DOUBLE_EQ(store.GetFloat("TVFinishedTime1", -1), 7.5 / 24);
    EXPECT_EQ(TVReceiverAddress(QString(60, '1')).size(), 50);
}

namespace {

// A TV receiver on 127.0.0.1 in a thread of its own, serving a number of deliveries one after the
// other: a healthy one reads each frame whole before it closes; a dropping one, with its receive
// buffer made small, reads the four bytes of the length and closes before the rest has arrived.
// Every wait is bounded.
class TLoopbackReceiver {
public:
    // Listens before the thread starts, so a sender can connect as soon as the constructor
    // returns. Port 0 in the address lets the system choose one, which getsockname reads back. If
    // a step fails FPort stays 0, Serve ends at once and the test stops at its check of Port().
    TLoopbackReceiver(bool readsAll, int deliveries) {
        FListen = ::socket(AF_INET, SOCK_STREAM, 0);
        if (!readsAll) {
            // Set on the listening socket before any connection exists; the accepted sockets take
            // it over.
            const int small = 4096;
            ::setsockopt(FListen, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (::bind(FListen, reinterpret_cast<sockaddr*>(&at), size) == 0 && ::listen(FListen, 8) == 0 &&
            ::getsockname(FListen, reinterpret_cast<sockaddr*>(&at), &size) == 0)
            FPort = ntohs(at.sin_port);
        FThread = std::thread([this, readsAll, deliveries] { Serve(readsAll, deliveries); });
    }
    // The thread must end first: it still polls and accepts on FListen, and destroying a running
    // std::thread would terminate the program.
    ~TLoopbackReceiver() {
        Join();
        ::close(FListen);
    }
    // The thread holds this object's address, and a copy would close the same descriptor a second
    // time.
    TLoopbackReceiver(const TLoopbackReceiver&) = delete;
    TLoopbackReceiver& operator=(const TLoopbackReceiver&) = delete;

    int Port() const { return FPort; }
    // The bytes read of each delivery, once every delivery was served (or a wait ran out).
    std::vector<qint64> Join() {
        // The test joins and the destructor joins again; the check makes the second call harmless.
        // FReceived needs no lock because it is read after the thread that fills it has ended.
        if (FThread.joinable())
            FThread.join();
        return FReceived;
    }

private:
    // Waits up to ten seconds. On the listening socket readiness means a connection to accept; on
    // an accepted one it means data or its end, which recv then tells apart. A timeout and an
    // error both give false.
    static bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 10000) == 1;
    }
    // recv may hand over less than asked for, so the pieces are added up until the wanted count is
    // reached. A close, an error or a timeout ends it early with the smaller count.
    static qint64 Read(int fd, char* into, qint64 wanted) {
        qint64 got = 0;
        while (got < wanted && Readable(fd)) {
            const ssize_t n = ::recv(fd, into + got, static_cast<size_t>(wanted - got), 0);
            if (n <= 0)
                break;
            got += n;
        }
        return got;
    }
    void Serve(bool readsAll, int deliveries) {
        for (int d = 0; d < deliveries && FPort > 0 && Readable(FListen); ++d) {
            const int fd = ::accept(FListen, nullptr, nullptr);
            if (fd < 0)
                return;
            unsigned char length[4] = {};
            qint64 got = Read(fd, reinterpret_cast<char*>(length), 4);
            if (readsAll && got == 4) {
                // Widened to qint64 before shifting, since a first byte of 80 or more (hex) moved
                // up 24 bits would not fit an int.
                const qint64 size = (qint64(length[0]) << 24) | (qint64(length[1]) << 16) | (qint64(length[2]) << 8) | length[3];
                std::vector<char> rest(static_cast<size_t>(size));
                got += Read(fd, rest.data(), size);
            }
            // Closed with the rest of the frame unread: the sender's connection is reset.
            ::close(fd);
            // An incomplete read is recorded with its short count, so it shows in the test's
            // comparison.
            FReceived.push_back(got);
        }
    }

    int FListen = -1;
    int FPort = 0;
    std::vector<qint64> FReceived;
    std::thread FThread;
};

// The socket connection, with each receiver's name standing for a port on 127.0.0.1.
class TLoopbackFeed : public TFeedConnection {
public:
    // The port passed in is ignored: the feed uses one port for its receivers, while two receivers
    // on the same machine need different ones. The name finds the port instead, and an unknown
    // name gives 0.
    bool Deliver(const QString& address, int, const QByteArray& frame, int connectTimeout, int writeTimeout,
                 QString& error) override {
        return Socket.Deliver(QStringLiteral("127.0.0.1"), Ports.value(address), frame, connectTimeout, writeTimeout,
                              error);
    }
    QMap<QString, int> Ports;
    TSocketFeedConnection Socket;
};

}  // namespace

// A receiver that reads the length and closes while the program is still writing the frame fails
// every delivery: told on the fifth and switched off in the stored settings, while the healthy one
// beside it gets every frame whole and stays on.
TEST(TournamentTVSocket, AReceiverThatClosesDuringTheFrameFailsAndIsSwitchedOffOnTheFifth) {
    // The count must match the five deliveries made below; with a higher one, Join would sit out
    // the ten seconds' wait for a connection that never comes.
    TLoopbackReceiver healthy(true, 5);
    TLoopbackReceiver dropping(false, 5);
    ASSERT_GT(healthy.Port(), 0);
    ASSERT_GT(dropping.Port(), 0);
    TLoopbackFeed feed;
    feed.Ports = {{"tv-court-1", healthy.Port()}, {"tv-court-2", dropping.Port()}};
    TTournamentTVClients clients;
    clients.Add("tv-court-1");
    clients.Add("tv-court-2");
    TRecordingMessageSink sink;
    int saves = 0;
    QString ips, flags;
    TTournamentTVContext context;
    context.Clients = &clients;
    context.Connection = &feed;
    context.Sink = &sink;
    context.SaveClients = [&](const TTournamentTVClients& stored) {
        ++saves;
        stored.SaveConfiguration(ips, flags);
    };
    TTournament t;
    QStringList doc = BuildTournamentTVDocument(t, false, 0, TDateTime());
    // A document far larger than what the two sockets buffer between them: text that packs badly.
    QRandomGenerator random(89);
    // 4 MiB of random letters out of 64 carry six bits per byte, so packing cannot get far below
    // three quarters, about 3 MiB, well above the 2 MiB required below. The fixed seed gives the
    // same text in every run.
    QByteArray filler(4 << 20, '\0');
    // There is no hyphen among the letters, so the filler cannot end the XML comment around it.
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (char& c : filler)
        c = kLetters[random.bounded(64)];
    // Placed before the last line, the closing root tag, so the document stays well formed.
    doc.insert(doc.size() - 1, QStringLiteral("<!-- %1 -->").arg(QString::fromLatin1(filler)));
    const qint64 frameSize = TournamentTVFrame(TournamentTVPayload(doc)).size();
    ASSERT_GT(frameSize, 2 << 20);

    // The dropping receiver's count runs 1, 2, 3, 4 and is back at 0 on the fifth delivery, when
    // it is switched off and the one message appears. The healthy receiver's count stays at 0
    // beside it.
    for (int delivery = 1; delivery <= 5; ++delivery) {
        SCOPED_TRACE(delivery);
        QString failure;
        SendTournamentTV(doc, false, failure, context);
        EXPECT_EQ(failure, "tv-court-2\r\n");
        EXPECT_EQ(clients.GetItem(0).FErrorCount, 0);
        EXPECT_TRUE(clients.GetItem(0).FEnabled);
        EXPECT_EQ(clients.GetItem(1).FErrorCount, delivery < 5 ? delivery : 0);
        EXPECT_EQ(clients.GetItem(1).FEnabled, delivery < 5);
        EXPECT_EQ(sink.Messages.size(), delivery < 5 ? 0 : 1);
    }
    EXPECT_EQ(sink.Messages, QStringList{"Tournament TV on IP tv-court-2 has been disabled as the data could not be "
                                         "delivered several times."});
    EXPECT_EQ(saves, 1);
    // The receiver that was switched off keeps its address in the stored list; its flag 0 is what
    // records the state.
    EXPECT_EQ(ips, "tv-court-1\r\ntv-court-2\r\n");
    EXPECT_EQ(flags, "1,0");
    // Each entry is the four length bytes plus the payload, which is the whole frame. The dropping
    // receiver's entries are 4, the length alone.
    EXPECT_EQ(healthy.Join(), std::vector<qint64>(5, frameSize));
    EXPECT_EQ(dropping.Join(), std::vector<qint64>(5, 4));
}
