// The update check: the request, the answer table and what the user is told. It only informs.
#include "online/update_check.h"

#include "base/message_sink.h"
#include "fake_transport.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace orvane;

namespace {

// Organization 17 and the build numbers 12 and 34 differ from each other, so a mix-up among them
// would show in RequestBytes. The program version and the language are left at their defaults.
TUpdateCheckRequest Request() {
    TUpdateCheckRequest r;
    r.Identity.Name = "Club";
    r.Identity.SportID = 2;
    r.Identity.OrganizationID = 17;
    r.Identity.OfficialTournament = false;  // the check always sends true
    r.BuildNumberHi = 12;
    r.BuildNumberLo = 34;
    r.Endpoint = FakeEndpoint();
    return r;
}

// The place markers follow their numbers, not the parameter order: %1 name, %2 size, %3 message,
// %4 hi, %5 file, %6 lo. One arg call fills both places of %5, the address and the file name. The
// size is in KB, so 1536 is later shown as 1.5 MB. The date is fixed at 2 May 2024, which the last
// test reads back.
QString Update(const char* name, int hi, int lo, int kb, const char* message, const char* file = "setup.exe") {
    return QStringLiteral(
               "<GROUP ID=\"Update\"><ITEM ID=\"Name\" TYPE=\"String\">%1</ITEM><ITEM ID=\"Description\" TYPE=\"String\">d</ITEM>"
               "<ITEM ID=\"URL\" TYPE=\"String\">http://downloads.example/%5</ITEM><ITEM ID=\"Filename\" TYPE=\"String\">%5</ITEM>"
               "<ITEM ID=\"Filedate\" TYPE=\"DateTime\"><DATETIME Y=\"2024\" MM=\"5\" D=\"2\" H=\"0\" M=\"0\" S=\"0\" MS=\"0\"/></ITEM>"
               "<ITEM ID=\"Filesize\" TYPE=\"Integer\">%2</ITEM><ITEM ID=\"Message\" TYPE=\"String\">%3</ITEM>"
               "<ITEM ID=\"VersionHi\" TYPE=\"Integer\">%4</ITEM><ITEM ID=\"VersionLo\" TYPE=\"Integer\">%6</ITEM></GROUP>")
        .arg(name)
        .arg(kb)
        .arg(message)
        .arg(hi)
        .arg(file)
        .arg(lo);
}

// Keeps the kind of each message too.
class TKindSink : public TRecordingMessageSink {
public:
    // The inherited method still records the text, so Messages and Kinds grow together and the
    // same index in both belongs to one message.
    void ShowMessage(const QString& text, TMessageKind kind, QWidget* parent) override {
        TRecordingMessageSink::ShowMessage(text, kind, parent);
        Kinds.push_back(kind);
    }
    std::vector<TMessageKind> Kinds;
};

}  // namespace

// The size comes in KB. Up to 1023 it is shown unchanged; from 1024 on it is divided by 1024 and
// given one decimal, so 1536 becomes 1.5 MB. The locale decides the decimal sign, hence the comma
// in German.
TEST(UpdateCheck, FileSizes) {
    const QLocale c = QLocale::c();
    EXPECT_EQ(FormatFileSize(0, c), "0 KB");
    EXPECT_EQ(FormatFileSize(1023, c), "1023 KB");
    EXPECT_EQ(FormatFileSize(1024, c), "1.0 MB");
    EXPECT_EQ(FormatFileSize(1536, c), "1.5 MB");
    EXPECT_EQ(FormatFileSize(1536, QLocale(QLocale::German)), "1,5 MB");
}

TEST(UpdateCheck, RequestBytes) {
    TFakeTransport t;
    // An empty Updates group is a valid answer meaning no updates; this test looks at the request
    // alone.
    t.Answer("<ZARADADOD><GROUP ID=\"Updates\"/></ZARADADOD>");
    RequestUpdates(Request(), t);
    const QString body = t.LastBody();
    // Request sets the flag to false, so the true found here must come from the check itself.
    EXPECT_TRUE(body.contains("<ITEM ID=\"OfficialTournament\" TYPE=\"Bool\">true</ITEM>")) << body.toStdString();
    // Matching the end of the body pins the order of the items and shows that nothing follows the
    // Product group. The version 2024.1 and the language 1 are defaults, as Request does not set
    // them.
    EXPECT_TRUE(body.endsWith(
        "<GROUP ID=\"Action\"><ITEM ID=\"ID\" TYPE=\"String\">AUTOUPDATE</ITEM><GROUP ID=\"Product\">"
        "<ITEM ID=\"OrganizationID\" TYPE=\"Integer\">17</ITEM><ITEM ID=\"ProductGroupID\" TYPE=\"Integer\">2</ITEM>"
        "<ITEM ID=\"SportID\" TYPE=\"Integer\">2</ITEM><ITEM ID=\"VersionHi\" TYPE=\"Integer\">2024</ITEM>"
        "<ITEM ID=\"VersionLo\" TYPE=\"Integer\">1</ITEM><ITEM ID=\"BuildNumberHi\" TYPE=\"Integer\">12</ITEM>"
        "<ITEM ID=\"BuildNumberLo\" TYPE=\"Integer\">34</ITEM><ITEM ID=\"LanguageID\" TYPE=\"Integer\">1</ITEM>"
        "</GROUP></GROUP></ZARADADOD>"))
        << body.toStdString();
}

// Each row takes two ways: RequestUpdates with UpdateCheckText, and CheckForUpdates with a sink.
// Both have to arrive at the same text, so a change in the wording concerns both.
TEST(UpdateCheck, AnswerTable) {
    const QLocale c = QLocale::c();
    const struct {
        const char* Case;
        // 0 lets the transport deliver Answer. Another value is the failure code it reports with
        // the text "down", and Answer is then not used.
        int Transport;
        QString Answer;
        TUpdateStatus Status;
        // The full text for the user. In the row with two updates, 1536 KB turns into 1.5 MB while
        // 800 KB stays as it is, and the empty message of Help adds no line.
        QString Text;
        // Error for a failed check and Information otherwise, even when there is nothing to
        // install.
        TMessageKind Kind;
    } cases[] = {
        {"none", 0, "<ZARADADOD><GROUP ID=\"Updates\"/></ZARADADOD>", TUpdateStatus::NoUpdates, "No updates are available.",
         TMessageKind::Information},
        {"two", 0,
         "<ZARADADOD><GROUP ID=\"Updates\">" + Update("Orvane", 2024, 2, 1536, "Fixes printing") +
             Update("Help", 2024, 3, 800, "") + "</GROUP></ZARADADOD>",
         TUpdateStatus::UpdatesAvailable,
         "A newer version of the program is available:\n\nOrvane 2024.2 (1.5 MB)\nFixes printing\nHelp 2024.3 (800 KB)"
         "\n\nInstall it through your system's package manager.",
         TMessageKind::Information},
        // A failed check is reported as a failure, not as "no updates".
        {"service error", 0,
         "<ZARADADOD><GROUP ID=\"Error\"><ITEM ID=\"ID\" TYPE=\"Integer\">5003</ITEM>"
         "<ITEM ID=\"Message\" TYPE=\"String\">Too old</ITEM></GROUP></ZARADADOD>",
         TUpdateStatus::CheckFailed, "The check for updates failed.\nError 5003 Too old\r\n\r\nWeb service: https://service.invalid:443", TMessageKind::Error},
        {"garbled", 0, "Service Unavailable", TUpdateStatus::CheckFailed,
         "The check for updates failed.\nError 0 The answer of the web service could not be read.\r\n\r\nWeb service: https://service.invalid:443", TMessageKind::Error},
        {"unreachable", kTransportUnreachable, "", TUpdateStatus::CheckFailed,
         "The check for updates failed.\nError 100 down\r\n\r\nWeb service: https://service.invalid:443", TMessageKind::Error},
        // Only a group that names an update announces one: an item in place of the update groups,
        // a nameless group or a blank name is no update.
        {"item instead of groups", 0,
         "<ZARADADOD><GROUP ID=\"Updates\"><ITEM ID=\"Message\" TYPE=\"String\">none today</ITEM></GROUP></ZARADADOD>",
         TUpdateStatus::NoUpdates, "No updates are available.", TMessageKind::Information},
        {"nameless group", 0,
         "<ZARADADOD><GROUP ID=\"Updates\"><GROUP ID=\"Update\"><ITEM ID=\"VersionHi\" TYPE=\"Integer\">0</ITEM>"
         "</GROUP></GROUP></ZARADADOD>",
         TUpdateStatus::NoUpdates, "No updates are available.", TMessageKind::Information},
        {"blank name", 0, "<ZARADADOD><GROUP ID=\"Updates\">" + Update(" ", 2024, 2, 10, "") + "</GROUP></ZARADADOD>",
         TUpdateStatus::NoUpdates, "No updates are available.", TMessageKind::Information},
        {"item beside an update", 0,
         "<ZARADADOD><GROUP ID=\"Updates\"><ITEM ID=\"Count\" TYPE=\"Integer\">1</ITEM>" +
             Update("Orvane", 2024, 2, 1536, "") + "</GROUP></ZARADADOD>",
         TUpdateStatus::UpdatesAvailable,
         "A newer version of the program is available:\n\nOrvane 2024.2 (1.5 MB)"
         "\n\nInstall it through your system's package manager.",
         TMessageKind::Information},
    };
    for (const auto& k : cases) {
        TFakeTransport t;
        if (k.Transport) t.Fail(k.Transport, "down");
        else t.Answer(k.Answer);
        // A failed exchange comes back as a status in the result, so the text can be built in the
        // same way for each row.
        const TUpdateCheckResult r = RequestUpdates(Request(), t);
        EXPECT_EQ(r.Status, k.Status) << k.Case;
        EXPECT_EQ(UpdateCheckText(r, c), k.Text) << k.Case;
        TKindSink sink;
        // The copy carries the scripted answer or failure over to the second way through the
        // check.
        TFakeTransport again = t;
        // A default-constructed QLocale holds the current default, which is put back after the
        // call so that other tests are not affected.
        const QLocale saved;
        // CheckForUpdates takes no locale, so the default one formats the sizes. Under a German
        // default the expected 1.5 MB would read 1,5 MB.
        QLocale::setDefault(c);
        CheckForUpdates(Request(), again, sink);
        QLocale::setDefault(saved);
        // Comparing whole lists also proves that the user is told once, not once for each update.
        EXPECT_EQ(sink.Messages, QStringList{k.Text}) << k.Case;
        EXPECT_EQ(sink.Kinds, std::vector<TMessageKind>{k.Kind}) << k.Case;
    }
}

TEST(UpdateCheck, AnswerValuesAreReadButNothingIsWritten) {
    TFakeTransport t;
    // The file name climbs out of the directory on purpose: it may be read but must not lead to a
    // file or appear in the text. The second group is called Odd, not Update, and still counts
    // because it has a name.
    t.Answer("<ZARADADOD><GROUP ID=\"Updates\">" + Update("Orvane", 2024, 2, 10, "m", "../../.bashrc") +
             "<GROUP ID=\"Odd\"><ITEM ID=\"Name\" TYPE=\"String\">Odd</ITEM><ITEM ID=\"Filedate\" TYPE=\"DateTime\">"
             "<DATETIME Y=\"99999\"/></ITEM></GROUP></GROUP></ZARADADOD>");
    // The names in the working directory are taken before the request and compared afterwards, so
    // that a file stored there under a new name would show.
    const QStringList before = QDir::current().entryList();
    const TUpdateCheckResult r = RequestUpdates(Request(), t);
    // Stops the test if an entry is missing, because both are accessed by index below.
    ASSERT_EQ(r.Updates.size(), 2u);
    const TProductUpdate& u = r.Updates[0];
    EXPECT_EQ(u.FName, "Orvane");
    EXPECT_EQ(u.FDescription, "d");
    EXPECT_EQ(u.FVersionHi, 2024);
    EXPECT_EQ(u.FVersionLo, 2);
    EXPECT_EQ(u.FFilesize, 10);
    EXPECT_EQ(u.FUpdateMessage, "m");
    EXPECT_EQ(u.FFiledate, TDateTime::FromDate(2024, 5, 2));
    // The year 99999 cannot be held, so the date falls back to the empty value while the update
    // itself stays in the list.
    EXPECT_EQ(r.Updates[1].FFiledate, TDateTime());  // an out-of-range date hides nothing
    EXPECT_EQ(QDir::current().entryList(), before);
    // The text for the user leaves out the file name the service sent.
    EXPECT_FALSE(UpdateCheckText(r).contains(".bashrc"));
}
