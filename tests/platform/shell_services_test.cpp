/*
 * Checks how addresses, files and programs are handed to the desktop and which values are refused
 * first. The fixture swaps the function that starts processes for a recorder, so its tests read
 * program, arguments and folder from the fixture's fields while nothing runs. The plain tests go
 * without the recorder, and one starts a real script to show that arguments and working folder
 * arrive unchanged. The starter and the list of written files outlive a test, so TearDown has to
 * clear both.
 */
#include "platform/shell_services.h"

#include "test_support/file_bytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <cerrno>

using namespace orvane;

namespace {

// Records what would have been started instead of starting it.
class ShellServices : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder captures this fixture, so it must be taken out before the fixture is
        // destroyed. The process id it hands out, 4242, is what ExecuteShellFile and StartProcess
        // are expected to return.
        SetDetachedStarter([this](const QString& program, const QStringList& arguments, const QString& folder,
                                  qint64* pid) {
            Program = program;
            Arguments = arguments;
            Folder = folder;
            ++Started;
            if (pid) *pid = 4242;
            return true;
        });
    }
    void TearDown() override {
        SetDetachedStarter(nullptr);
        // Without this a path remembered by one test would still be accepted in the next.
        ForgetWrittenFiles();
    }
    QString Program, Folder;
    QStringList Arguments;
    int Started = 0;
};

}  // namespace

TEST(ShellServicesPlain, GuidTextIsUpperCaseWithoutBraces) {
    const QRegularExpression form("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    const QString a = NewGuidText(), b = NewGuidText();
    EXPECT_TRUE(form.match(a).hasMatch()) << a.toStdString();
    // The pattern's $ also matches before a final line break, so the length is checked too: 32
    // digits and 4 hyphens make 36.
    EXPECT_EQ(a.size(), 36);
    EXPECT_NE(a, b);
}

TEST(ShellServicesPlain, FoldersAndErrorTexts) {
    EXPECT_TRUE(TempFolder().endsWith(QDir::separator()));
    EXPECT_EQ(SpecialFolderPath(4), "");
    EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
    EXPECT_FALSE(SystemErrorText(EACCES).endsWith('.'));
    EXPECT_EQ(SystemErrorText(999999), "");
    EXPECT_EQ(FindProcessWindow(1), 0u);
}

TEST_F(ShellServices, AddressesGoToTheOpenerAsOneArgument) {
    // A shell would split this at the blank and the semicolon; it has to arrive as a single list
    // element.
    const QString address = "https://example.org/a b?x=1;rm -rf /";
    EXPECT_EQ(ExecuteShellFile(address), 4242);
    EXPECT_EQ(Program, "xdg-open");
    EXPECT_EQ(Arguments, QStringList{address});
}

// Without the desktop's opener the user reads plainly that the address could not be opened, and the
// address itself, to copy it.
TEST_F(ShellServices, WithoutAnOpenerTheMessageSaysSoAndShowsTheAddress) {
    // Takes the place of SetUp's recorder and reports that the start failed.
    SetDetachedStarter([](const QString&, const QStringList&, const QString&, qint64*) { return false; });
    const QString address = "https://example.org/results";
    try {
        ExecuteShellFile(address);
        ADD_FAILURE() << "no error";
    } catch (const EShellError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.startsWith("The address could not be opened")) << text.toStdString();
        EXPECT_TRUE(text.endsWith("\n" + address)) << text.toStdString();
        EXPECT_FALSE(text.contains("xdg-open"));
        EXPECT_FALSE(text.contains("No such file"));
    }
}

TEST_F(ShellServices, MissingFilesAndOptionLikeValuesAreNotOpened) {
    EXPECT_THROW(ExecuteShellFile("/nonexistent/file.pdf"), EShellError);
    EXPECT_THROW(ExecuteShellFile("--help"), EShellError);
    // Both values must be turned down before the starter is reached, not merely fail afterwards.
    EXPECT_EQ(Started, 0);
}

TEST_F(ShellServices, OutsideValuesOpenOnlyWebAddressesAndFilesTheProgramWrote) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both files exist in one folder with the same contents, so only RememberWrittenFile can make
    // the difference between them.
    const QString written = dir.filePath("draw.pdf"), foreign = dir.filePath("other.pdf");
    for (const QString& path : {written, foreign})
        ASSERT_TRUE(test_support::WriteFileBytes(path, "x"));
    RememberWrittenFile(written);

    EXPECT_TRUE(IsSafeToOpen("http://example.org/"));
    EXPECT_TRUE(IsSafeToOpen("HTTPS://example.org/results"));
    EXPECT_TRUE(IsSafeToOpen(written));
    // A file URL and a path with a redundant "/./" must be recognised as the same written file.
    EXPECT_TRUE(IsSafeToOpen(QUrl::fromLocalFile(written).toString()));
    EXPECT_TRUE(IsSafeToOpen(dir.path() + "/./draw.pdf"));
    const char* refused[] = {"", "https://", "file:///etc/passwd", "/etc/passwd", "javascript:alert(1)",
                             "mailto:a@example.org", "smb://host/share", "ftp://example.org/x", "--help",
                             "/bin/sh"};
    for (const char* value : refused) EXPECT_FALSE(IsSafeToOpen(value)) << value;
    EXPECT_FALSE(IsSafeToOpen(foreign));

    EXPECT_THROW(OpenOutsideValue(foreign), EShellError);
    EXPECT_THROW(OpenOutsideValue("file:///etc/passwd"), EShellError);
    EXPECT_EQ(Started, 0);
    OpenOutsideValue(QUrl::fromLocalFile(written).toString());
    // The URL reaches the opener as a plain path with links resolved.
    EXPECT_EQ(Arguments, QStringList{QFileInfo(written).canonicalFilePath()});
    OpenOutsideValue("https://example.org/x");
    EXPECT_EQ(Arguments, QStringList{"https://example.org/x"});
    EXPECT_EQ(Started, 2);
}

TEST_F(ShellServices, StartProcessPassesAnArgumentVectorAndTheProgramsFolder) {
    EXPECT_EQ(StartProcess("/opt/my tools/updater", {"--from", "a b", "; echo x"}), 4242);
    EXPECT_EQ(Program, "/opt/my tools/updater");
    EXPECT_EQ(Arguments, (QStringList{"--from", "a b", "; echo x"}));
    EXPECT_EQ(Folder, "/opt/my tools");
}

TEST(ShellServicesPlain, StartProcessRunsAProgramWhosePathHasBlanks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("with blank"));
    const QString script = dir.filePath("with blank/write args.sh");
    const QString output = dir.filePath("with blank/out.txt");
    // The relative names land beside the script only if it runs in its own folder. The final mv
    // makes out.txt appear complete, so the wait below cannot read it half written.
    ASSERT_TRUE(test_support::WriteFileBytes(script, "#!/bin/sh\nprintf '%s|' \"$@\" > out.tmp\npwd >> out.tmp\nmv out.tmp out.txt\n"));
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_NE(StartProcess(script, {"a b", "$HOME"}), 0);
    QElapsedTimer timer;
    // The script runs detached, so its output is polled for, at most ten seconds.
    timer.start();
    while (!QFile::exists(output) && timer.elapsed() < 10000) QThread::msleep(20);
    EXPECT_EQ(QString::fromUtf8(test_support::FileBytes(output)).trimmed(), "a b|$HOME|" + QFileInfo(dir.filePath("with blank")).canonicalFilePath());
    EXPECT_EQ(StartProcess(dir.filePath("missing program"), {}), 0);
}
