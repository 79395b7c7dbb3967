// Publishing against the web service played on 127.0.0.1: the dialog's settings, the checks in
// their order, the codes of the answer, the failures by result id, the uploaded copy and its name,
// the copy that cannot be packed, and the client messages.
#include "online/publish.h"

#include "archive/archive.h"
#include "archive/memory_stream.h"
#include "base/message_sink.h"
#include "publish_fixture.h"
#include "service_double.h"
#include "test_support/file_bytes.h"
#include "test_support/memory_settings.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// An answer with all three codes, which end up in the settings webcode, LinkCode and WebID. The
// order of the items matters: ACutAnswerIsNoPublication cuts the text just before the last one, so
// the first two stay complete.
const QString kPublished = QStringLiteral(
    "<ZARADADOD><GROUP ID=\"Result\"><ITEM ID=\"WEBCODE\" TYPE=\"String\">W123</ITEM>"
    "<ITEM ID=\"Code\" TYPE=\"String\">L456</ITEM><ITEM ID=\"ID\" TYPE=\"Integer\">789</ITEM></GROUP></ZARADADOD>");

// Wires a tournament, a real file and the local service into one session. GoogleTest builds a new
// object for each test, so answers, messages and counts never carry over from one test to the
// next.
class Publishing : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion in SetUp keeps the test body from running, so no test goes on without
        // the file it has to pack.
        ASSERT_TRUE(QFileInfo(File.FileName).isFile());
        File.Flush = [this] { ++Flushes; };
        Session.Transport = &Service.Transport;
        Session.Endpoint = Service.Endpoint();
        Session.Sink = &Sink;
        // A fixed clock lets the tests compare LastPublication exactly instead of within a
        // tolerance.
        Session.Environment.Now = TDateTime::Encode(2024, 5, 1, 8, 0);
        // Addresses are collected instead of opened, so no browser starts and FailuresByResultId
        // can compare the list.
        Session.OpenUrl = [this](const QString& url) { Opened << url; };
    }
    // Publishes and notes each progress call as "task:state" in numbers. In the tests below a task
    // starts with state 0 and ends with 1, or with 2 when it fails, so "1:2" means that task 1
    // failed.
    bool Publish() {
        return PublishTournament(F.T, F.S, Session, File, [this](TPublishTask task, TPublishTaskState state) {
            Tasks << QStringLiteral("%1:%2").arg(int(task)).arg(int(state));
        });
    }

    TPublishFixture F;
    TServiceDouble Service;
    TRecordingMessageSink Sink;
    // Holds pointers to Service.Transport and Sink. Both are declared before it and so are
    // destroyed after it; keep that order.
    TWebSession Session;
    TFileToUpload Upload;
    // Dir and File are references into Upload, so Upload has to stay declared before them.
    QTemporaryDir& Dir = Upload.Dir;
    TTournamentFileCopy& File = Upload.File;
    int Flushes = 0;
    QStringList Opened, Tasks;
};

}  // namespace

TEST(PublishValues, DefaultsAndTheRulesOfSaving) {
    TPublishFixture f;
    // Empty only for the first loads. SavePublishValues writes into this same store further down,
    // and the later loads read those values back.
    test_support::TMemorySettings empty;
    // The day is passed in, so the defaults can be checked without depending on the date of the
    // test run.
    const QDate today(2024, 4, 2);
    TPublishValues v = LoadPublishValues(f.T, empty, today);
    EXPECT_TRUE(v.ShowCountryFlags);
    EXPECT_TRUE(v.OnlineEntry);
    EXPECT_EQ(v.StartEntry, today);
    EXPECT_EQ(v.StartTime, "00:00");
    EXPECT_EQ(v.FinalEntry, QDate(2024, 5, 19));  // the first day (as listed) less 14 days
    EXPECT_EQ(v.FinalTime, "23:59");
    // Without tournament days there is nothing to count back from, and the final entry date falls
    // back to today.
    TPublishFixture noDays(false);
    EXPECT_EQ(LoadPublishValues(noDays.T, empty, today).FinalEntry, today);

    // An end before the start moves the start; times that are none save the defaults.
    v.StartEntry = QDate(2024, 5, 10);
    // The end is now nine days before the start of 10 May. Saving keeps the end and pulls the
    // start back to 1 May.
    v.FinalEntry = QDate(2024, 5, 1);
    v.StartTime = "25:99";
    v.FinalTime = "later";
    v.ShowCountryFlags = false;
    v.Regulations = QStringList{"One", "Two"};
    // The values are corrected in the caller's object as well as in the store, which is why
    // v.StartEntry has changed on the next line.
    SavePublishValues(v, empty);
    EXPECT_EQ(v.StartEntry, QDate(2024, 5, 1));
    EXPECT_EQ(empty.GetFloat("SettingStartEntry", 0), TDateTime::FromDate(2024, 5, 1).Value);
    EXPECT_EQ(empty.GetFloat("FinalEntry", 0), TDateTime::FromDate(2024, 5, 1).Value);
    // The fallback of -1 tells a stored midnight from a missing setting: "25:99" is no time, so
    // the default 00:00 is saved as 0.
    EXPECT_EQ(empty.GetFloat("SettingStartEntryTime", -1), 0.0);
    EXPECT_EQ(empty.GetFloat("FinalEntryTime", 0), TDateTime::FromQTime(QTime(23, 59)).Value);

    const TPublishValues back = LoadPublishValues(f.T, empty, today);
    EXPECT_FALSE(back.ShowCountryFlags);
    EXPECT_EQ(back.StartEntry, QDate(2024, 5, 1));
    EXPECT_EQ(back.FinalTime, "23:59");
    EXPECT_EQ(back.Regulations, (QStringList{"One", "Two"}));
    // A time with a one-digit hour is valid. It is stored as a number, so loading gives it back in
    // the two-digit form "09:05".
    v.StartTime = "9:05";
    SavePublishValues(v, empty);
    EXPECT_EQ(LoadPublishValues(f.T, empty, today).StartTime, "09:05");
}

// Each case spoils a complete tournament and expects the same text twice: from PublishCheckMessage
// alone, and in the sink after PublishTournament has refused.
TEST_F(Publishing, ChecksInTheirOrderSendNothing) {
    const struct {
        const char* Case;
        std::function<void(TPublishFixture&)> Break;
        QString Message;
    } cases[] = {
        {"no days", [](TPublishFixture& f) { f.T.TournamentDays().Clear(); },
         "Please add some days to your tournament. This tournament can not be published"},
        {"no city", [](TPublishFixture& f) { f.S.SetString("LocationCity", ""); },
         "Please specify the city and country in the tournament properties before publishing."},
        {"no zone", [](TPublishFixture& f) { f.S.SetString("TimeZone", ""); },
         "Please specify the timezone in the tournament properties before publishing."},
        {"blank location", [](TPublishFixture& f) { f.Location->SetName(" "); },
         "1 or more locations have no name. Please check your tournament properties (TAB Locations/Courts) before "
         "publishing."},
        {"blank draw", [](TPublishFixture& f) { f.Draw->SetName("  "); },
         "In event Open you have a draw with an empty name. Please specify a drawname before publishing"},
        {"empty court", [](TPublishFixture& f) { f.Court->SetName(""); },
         "1 or more courts have no name. Please check your tournament properties (TAB Locations/Courts) before "
         "publishing."},
        {"the zone before the locations",
         [](TPublishFixture& f) {
             // Two faults at once: only the message about the zone may appear, which pins the
             // order of the checks.
             f.S.SetString("TimeZone", "");
             f.Location->SetName("");
         },
         "Please specify the timezone in the tournament properties before publishing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // A new tournament for each case, because a fault left over from an earlier row could
        // answer first and hide the one under test.
        TPublishFixture f;
        c.Break(f);
        EXPECT_EQ(PublishCheckMessage(f.T, f.S), c.Message);
        Sink.Messages.clear();
        EXPECT_FALSE(PublishTournament(f.T, f.S, Session, File));
        EXPECT_EQ(Sink.Messages, QStringList{c.Message});
    }
    // Checked once after the loop, as the service keeps its list of actions over all cases: not
    // one of the refused attempts reached it.
    EXPECT_TRUE(Service.Actions().isEmpty());
    // A court named by a single blank passes.
    F.Court->SetName(" ");
    // This differs from the location and the draw above, where a name of blanks is refused; for a
    // court only the empty name is.
    EXPECT_EQ(PublishCheckMessage(F.T, F.S), "");
}

TEST_F(Publishing, AnswerCodesUploadAndClientMessages) {
    Service.Answer("PUBLISHTOURNAMENT", kPublished);
    Service.Answer("GETCLIENTMESSAGES",
                   "<ZARADADOD><GROUP ID=\"Messages\"><GROUP ID=\"M\"><ITEM ID=\"Message\" TYPE=\"String\">Welcome"
                   "</ITEM></GROUP><GROUP ID=\"M\"><ITEM ID=\"Message\" TYPE=\"String\">Bye</ITEM></GROUP></GROUP>"
                   "</ZARADADOD>");
    // The slash cannot be part of a file name. It is dropped for the upload, which makes the name
    // "AB.BKWBACKUP" below.
    F.T.TournamentInformation->SetTournamentName("A/B");
    ASSERT_TRUE(Publish());
    // The upload has no answer set, so the service replies with its plain OK group. The order
    // matters because the upload carries the web code that the first answer brings.
    EXPECT_EQ(Service.Actions(), (QStringList{"PUBLISHTOURNAMENT", "UPLOADTOURNAMENTFILES", "GETCLIENTMESSAGES"}));
    EXPECT_EQ(F.S.GetString("webcode", ""), "W123");
    EXPECT_EQ(F.S.GetString("LinkCode", ""), "L456");
    EXPECT_EQ(F.S.GetInt("WebID", 0), 789);
    EXPECT_EQ(F.S.GetFloat("LastPublication", 0), Session.Environment.Now.Value);
    EXPECT_EQ(Sink.Messages, (QStringList{"Welcome", "Bye"}));
    EXPECT_EQ(Tasks, (QStringList{"0:0", "0:1", "1:0", "1:1", "2:0", "2:1"}));
    EXPECT_EQ(Flushes, 1);

    // The upload carries the new web code and a packed copy that unpacks to the file.
    TZaradaDod upload;
    // The request is parsed again from the text the service received, so the test sees what was
    // really sent. The nodes used below belong to this document and live only as long as it does.
    upload.LoadFromString(Service.Request("UPLOADTOURNAMENTFILES"));
    const TXMLNode* action = upload.XmlDoc().SelectSingleNode("ZARADADOD/GROUP[@ID=\"Action\"]");
    EXPECT_EQ(TZaradaDod::GetItemAsString(action, "Code"), "W123");
    const TXMLNode* file = TZaradaDod::GetGroup(TZaradaDod::GetGroup(action, "Files"), "File");
    ASSERT_TRUE(file);
    EXPECT_EQ(TZaradaDod::GetItemAsString(file, "Filename"), "AB.BKWBACKUP");
    EXPECT_EQ(TZaradaDod::GetItemAsInteger(file, "FileType"), 1);
    // Written as a plain file into the same folder. It does not disturb the last check of this
    // test, which lists folders only.
    const QString packed = Dir.filePath("received.bkwarchive");
    ASSERT_TRUE(test_support::WriteFileBytes(packed, TZaradaDod::GetItemAsBinary(file, "Data")));
    TArchive archive;
    archive.Open(packed);
    // Stops here if the count is wrong, because the extraction below reads entry 0.
    ASSERT_EQ(archive.NrArchiveFiles(), 1);
    TMemoryStream unpacked;
    archive.ExtractFileToStream(unpacked, 0);
    const QByteArray original = test_support::FileBytes(File.FileName);
    // Two empty arrays would also compare equal, so the original must have content for the
    // comparison to prove anything.
    ASSERT_FALSE(original.isEmpty());
    EXPECT_EQ(unpacked.Data(), original);
    // Nothing is left in the temporary folder.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(Publishing, EmptyCodesNeverOverwriteAndNoResultStillCounts) {
    // Old values in all three settings make an unwanted overwrite visible.
    F.S.SetString("webcode", "OLD");
    F.S.SetString("LinkCode", "OLDLINK");
    F.S.SetInt("WebID", 5);
    // Three ways of bringing no code: WEBCODE is there but empty, Code is missing altogether, and
    // ID is 0. The old value survives each of them, while the publication still counts and its
    // time is stored.
    Service.Answer("PUBLISHTOURNAMENT",
                   "<ZARADADOD><GROUP ID=\"Result\"><ITEM ID=\"WEBCODE\" TYPE=\"String\" />"
                   "<ITEM ID=\"ID\" TYPE=\"Integer\">0</ITEM></GROUP></ZARADADOD>");
    ASSERT_TRUE(Publish());
    EXPECT_EQ(F.S.GetString("webcode", ""), "OLD");
    EXPECT_EQ(F.S.GetString("LinkCode", ""), "OLDLINK");
    EXPECT_EQ(F.S.GetInt("WebID", 0), 5);
    EXPECT_EQ(F.S.GetFloat("LastPublication", 0), Session.Environment.Now.Value);
}

// The ids 5001 and 5003 have their own texts, which replace the "Not now" of the service. Another
// id, here 42, shows the number, the service's message and the server address.
TEST_F(Publishing, FailuresByResultId) {
    const struct {
        int Id;
        QString Message;
        bool OpensUpdatePage;
    } cases[] = {
        {5001,
         "Your account is unknown on the server. You cannot publish at this moment. Our webmaster has been notified, "
         "Please try again after one day or contact support@orvane.com",
         false},
        {5003, "This version can not publish. You need an update. You can order the update on https://www.orvane.com",
         true},
        {42, "Error 42 Not now\r\n\r\nWeb service: " + Service.Endpoint().ServerText(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        Sink.Messages.clear();
        Opened.clear();
        Tasks.clear();
        // Replaces the answer of the previous case, since the service keeps one document per
        // action.
        Service.Refuse("PUBLISHTOURNAMENT", c.Id, "Not now");
        EXPECT_FALSE(Publish());
        EXPECT_EQ(Sink.Messages, QStringList{c.Message});
        EXPECT_EQ(Opened, c.OpensUpdatePage ? QStringList{"https://www.orvane.com/update"} : QStringList());
        EXPECT_EQ(Tasks.last(), "1:2");
    }
    // Holds after all the refusals together: none of them stored a publication time or went on to
    // the upload.
    EXPECT_FALSE(F.S.HasFloat("LastPublication"));
    EXPECT_EQ(Service.Actions().count("UPLOADTOURNAMENTFILES"), 0);

    // Nobody listening: the connection message.
    TWebSession offline = Session;
    // Only the copied session is redirected; the fixture's own session keeps pointing at the
    // running service.
    offline.Endpoint.BaseAddress = "http://127.0.0.1:1";
    Sink.Messages.clear();
    EXPECT_FALSE(PublishTournament(F.T, F.S, offline, File));
    // The checks below read the first message, so the test has to stop here when there is none.
    ASSERT_EQ(Sink.Messages.size(), 1);
    EXPECT_TRUE(Sink.Messages[0].startsWith("A connection with the webserver cannot be made.")) << Sink.Messages[0].toStdString();
    // The box sends the user to the service set under the options, not to the program's web site.
    EXPECT_TRUE(Sink.Messages[0].contains("Please try to open http://127.0.0.1:1 in your web browser."));
    EXPECT_TRUE(Sink.Messages[0].contains("You may have a firewall or virusscanner which prevents internet access."));
    EXPECT_TRUE(Sink.Messages[0].endsWith("\r\n\r\nWeb service: http://127.0.0.1:1"));
    EXPECT_FALSE(Sink.Messages[0].contains(Session.Website));
}

// An answer cut after its first items is no publication: the failure is told, and none of its codes
// nor the publication time is stored.
TEST_F(Publishing, ACutAnswerIsNoPublication) {
    F.S.SetString("webcode", "OLD");
    // Both code items are complete in the remaining text, but the Result group and the root
    // element are never closed. The reader refuses such a document whole, so not even the complete
    // codes are used.
    Service.Answer("PUBLISHTOURNAMENT", kPublished.left(kPublished.indexOf("<ITEM ID=\"ID\"")));
    EXPECT_FALSE(Publish());
    EXPECT_EQ(Tasks.last(), "1:2");
    EXPECT_EQ(Sink.Messages, QStringList{"Error 0 The answer of the web service could not be read.\r\n\r\nWeb service: " +
                                         Service.Endpoint().ServerText()});
    EXPECT_EQ(F.S.GetString("webcode", ""), "OLD");
    // The fallback "none" comes back only if the setting was never written; an empty LinkCode
    // would show up as a difference.
    EXPECT_EQ(F.S.GetString("LinkCode", "none"), "none");
    EXPECT_FALSE(F.S.HasFloat("LastPublication"));
    EXPECT_EQ(Service.Actions().count("UPLOADTOURNAMENTFILES"), 0);
    // The service whole again: published.
    Service.Answer("PUBLISHTOURNAMENT", kPublished);
    Sink.Messages.clear();
    EXPECT_TRUE(Publish());
    EXPECT_EQ(F.S.GetString("webcode", ""), "W123");
    EXPECT_EQ(F.S.GetFloat("LastPublication", 0), Session.Environment.Now.Value);
}

// A copy that cannot be made is reported but does not undo the publication: PublishTournament
// still returns true, skips the upload and goes on to fetch the client messages.
TEST_F(Publishing, CopyThatCannotBePackedIsNotUploaded) {
    Service.Answer("PUBLISHTOURNAMENT", kPublished);
    const struct {
        const char* Case;
        std::function<void(TTournamentFileCopy&)> Break;
    } cases[] = {
        {"file gone", [this](TTournamentFileCopy& f) { f.FileName = Dir.filePath("missing.bkw"); }},
        {"no temporary folder", [this](TTournamentFileCopy& f) { f.TempFolder = Dir.filePath("no/such/folder"); }},
        {"flush fails", [](TTournamentFileCopy& f) { f.Flush = [] { throw std::runtime_error("database is locked"); }; }},
        {"no file open", [](TTournamentFileCopy& f) { f.FileName.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Sink.Messages.clear();
        // Each case spoils its own copy, so the fixture's File stays intact for the next one.
        TTournamentFileCopy broken = File;
        c.Break(broken);
        // The service's list grows over the cases, so the count is compared with the one taken
        // just before the call.
        const int uploads = Service.Actions().count("UPLOADTOURNAMENTFILES");
        EXPECT_TRUE(PublishTournament(F.T, F.S, Session, broken));
        EXPECT_EQ(Service.Actions().count("UPLOADTOURNAMENTFILES"), uploads);
        ASSERT_FALSE(Sink.Messages.isEmpty());
        EXPECT_TRUE(Sink.Messages[0].startsWith("The tournament file could not be packed for the upload"))
            << Sink.Messages[0].toStdString();
        EXPECT_EQ(Service.Actions().last(), "GETCLIENTMESSAGES");  // publishing went on
    }
}

TEST_F(Publishing, FailedUploadIsShownAndPublishingGoesOn) {
    Service.Answer("PUBLISHTOURNAMENT", kPublished);
    // The service takes the publication but refuses the file. The refusal is shown with its id,
    // and the result remains true.
    Service.Refuse("UPLOADTOURNAMENTFILES", 9, "Too big");
    EXPECT_TRUE(Publish());
    EXPECT_EQ(Sink.Messages, QStringList{"Error 9 Too big\r\n\r\nWeb service: " + Service.Endpoint().ServerText()});
    EXPECT_EQ(Service.Actions().last(), "GETCLIENTMESSAGES");
    // Quotes and angle brackets are dropped, while the spaces between the words stay.
    EXPECT_EQ(UploadFileName("Cup \"2024\" <East>"), "Cup 2024 East.BKWBACKUP");
}
