/*
 * These tests drive the options dialog, the second-copy message, the system information tree and
 * the about box as real widgets, and check what they show, store and report. The options tests
 * share a fixture whose configuration writes to an ini file in a temporary folder and to a secret
 * store in memory, while scripted dialogs record messages instead of showing them. Values a dialog
 * should show are set in the configuration before the dialog is built. Some tests also save a
 * picture of the window under the screenshot folder.
 */
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/options_dialog.h"
#include "app/dialogs/system_info_dialog.h"
#include "app/main/single_copy.h"
#include "shell/single_instance.h"
#include "app_fakes.h"
#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "shell/configuration.h"
#include "shell/version_info.h"
#include "test_support/file_bytes.h"
#include "test_support/modal_windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTreeWidget>
#include <QMessageBox>
#include <QTimer>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

class OptionsDialog : public ::testing::Test {
protected:
    // Load comes first, because it could replace values set before it. The values below live only
    // in memory, so the store has no Hockey group until a dialog applies its settings.
    void SetUp() override {
        Config.Load(QStringLiteral("Hockey"));
        Config.FTournamentFolder = Folder.path();
        Config.MailServer = QStringLiteral("smtp.club");
        Config.MailPort = 465;
        Config.DatumDisplay = 1;
    }
    // The order of these members matters. Store takes its path from Folder, and Config takes the
    // addresses of Store and Secrets, so each must be constructed before its user. Destruction
    // runs the other way round.
    QTemporaryDir Folder;
    TUserSettingsStore Store{Folder.filePath(QStringLiteral("BKW.ini"))};
    TMemorySecretStore Secrets;
    TConfiguration Config{&Store, &Secrets};
    test_support::TScriptedDialogs Dialogs;
};

TEST_F(OptionsDialog, TheControlsShowTheConfigurationAndAMissingFolderItsDefault) {
    // This folder is never created, so the dialog must offer the default below the home directory.
    // The tournament folder does exist and is shown unchanged.
    Config.FBackupFolder = Folder.filePath(QStringLiteral("gone"));
    TfrmOptions dialog(Config, Dialogs);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(dialog.edTournamentFolder->text(), Folder.path());
    EXPECT_EQ(dialog.edBackupFolder->text(), QDir::homePath() + QStringLiteral("/Documents/Tournaments/"));
    EXPECT_EQ(dialog.edMailPort->text(), QStringLiteral("465"));
    // The radio buttons are indexed by the stored value: DatumDisplay 1 checks rbDate[1].
    EXPECT_TRUE(dialog.rbDate[1]->isChecked());
    EXPECT_EQ(dialog.Tabs->currentIndex(), 0);
    EXPECT_EQ(dialog.edPassword->echoMode(), QLineEdit::Password);
}

TEST_F(OptionsDialog, TheProxyAndLogInEditsFollowTheirCheckBoxes) {
    TfrmOptions dialog(Config, Dialogs);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.edProxyAddress->isEnabled());
    EXPECT_FALSE(dialog.lblProxyPort->isEnabled());
    dialog.Tabs->setCurrentIndex(1);
    // The click lands near the left edge, on the box itself. A check box wider than its text does
    // not react to a click in the blank part, which the centre could hit.
    QTest::mouseClick(dialog.cbUseProxy, Qt::LeftButton, {}, QPoint(5, dialog.cbUseProxy->height() / 2));
    EXPECT_TRUE(dialog.edProxyAddress->isEnabled());
    EXPECT_EQ(dialog.edProxyAddress->palette().color(QPalette::Base), QColor(Qt::white));

    dialog.cbMailLogin->setChecked(true);
    dialog.edAccount->setText(QStringLiteral("me"));
    dialog.edPassword->setText(QStringLiteral("pw"));
    EXPECT_TRUE(dialog.edAccount->isEnabled());
    // Switching the log-in off must empty both edits as well as disable them, so no account or
    // password stays behind in a greyed field.
    dialog.cbMailLogin->setChecked(false);
    EXPECT_FALSE(dialog.edAccount->isEnabled());
    EXPECT_TRUE(dialog.edAccount->text().isEmpty());
    EXPECT_TRUE(dialog.edPassword->text().isEmpty());
}

TEST_F(OptionsDialog, AWebServiceAddressThatIsNotHttpsIsRefusedOnTheInternetPage) {
    Config.WebServiceAddress = QStringLiteral("https://old.example");
    TfrmOptions dialog(Config, Dialogs);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.Tabs->setCurrentIndex(1);
    EXPECT_EQ(dialog.edWebService->text(), QStringLiteral("https://old.example"));
    // File names are appended directly to this path, so the macro has to end with a slash.
    const QString folder = QStringLiteral(BKW_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("options-internet.png")));
    // keyClicks types into the present text, so the old address has to be cleared first.
    dialog.edWebService->clear();
    QTest::keyClicks(dialog.edWebService, QStringLiteral("http://service.example"));
    QTest::mouseClick(dialog.btnApply, Qt::LeftButton);
    // Comparing the whole list also proves that the refusal is told exactly once. The
    // configuration keeps the old address, and the same dialog can then apply a corrected one.
    EXPECT_EQ(Dialogs.Messages, QStringList{QString::fromLatin1(kWebServiceAddressMessage)});
    EXPECT_EQ(Config.WebServiceAddress, QStringLiteral("https://old.example"));
    dialog.edWebService->setText(QStringLiteral("https://new.example"));
    QTest::mouseClick(dialog.btnApply, Qt::LeftButton);
    EXPECT_EQ(Config.WebServiceAddress, QStringLiteral("https://new.example"));
}

TEST_F(OptionsDialog, OkWithACountryCodeStartingWithZeroShowsTheErrorAndStoresNothing) {
    TfrmOptions dialog(Config, Dialogs);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.edCountryCode->setText(QStringLiteral("031"));
    // This second, valid change shows that the check runs before anything is stored: the bad
    // country code must hold back the mail server too.
    dialog.edMailServer->setText(QStringLiteral("changed"));
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_TRUE(Dialogs.Messages[0].startsWith(QStringLiteral("Please enter a correct country code.")));
    EXPECT_EQ(Dialogs.Kinds[0], TMessageKind::Error);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Config.MailServer, QStringLiteral("smtp.club"));
    EXPECT_FALSE(Store.GroupExists(QStringLiteral("Hockey")));
}

TEST_F(OptionsDialog, ApplyStoresAndStaysOkClosesAndLogInWithoutEncryptionWarns) {
    TfrmOptions dialog(Config, Dialogs);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A port that is not a number is no error: Apply stores 25 in its place and shows no message.
    dialog.edMailPort->setText(QStringLiteral("abc"));
    dialog.rbDate[2]->setChecked(true);
    QTest::mouseClick(dialog.btnApply, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Config.MailPort, 25);
    EXPECT_EQ(Store.ReadInteger(QStringLiteral("Hockey"), QStringLiteral("DatumDisplay")), 2);
    EXPECT_TRUE(Dialogs.Messages.isEmpty());

    // Log-in is now on while encryption was never ticked. That gives a warning, not an error, so
    // OK still stores the settings and closes the dialog.
    dialog.cbMailLogin->setChecked(true);
    dialog.edAccount->setText(QStringLiteral("me"));
    dialog.edPassword->setText(QStringLiteral("pw"));
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_EQ(Dialogs.Kinds[0], TMessageKind::Warning);
    // The secret's key is the name given to Load, a slash and MailPassword.
    EXPECT_EQ(Secrets.ReadSecret(QStringLiteral("Hockey/MailPassword")), QStringLiteral("pw"));
}

// A desktop without a password store: every write is refused.
class TRefusingSecretStore : public TMemorySecretStore {
public:
    // Only writing is overridden. Reading is inherited and finds no password, since none ever
    // reaches the memory store.
    bool WriteSecret(const QString&, const QString&) override { return false; }
};

TEST_F(OptionsDialog, WithoutAPasswordStoreTheUserIsToldOnceAndThePasswordKeptForTheRun) {
    TRefusingSecretStore refusing;
    Config.SetStore(&Store, &refusing);
    TfrmOptions dialog(Config, Dialogs);
    dialog.cbMailLogin->setChecked(true);
    // Encryption is ticked so that the warning about an unencrypted log-in stays away and the
    // password message is the only one expected.
    dialog.cbMailSSL->setChecked(true);
    dialog.edAccount->setText(QStringLiteral("me"));
    dialog.edPassword->setText(QStringLiteral("pa55-word"));
    QTest::mouseClick(dialog.btnApply, Qt::LeftButton);
    EXPECT_EQ(Dialogs.Messages, QStringList({QString::fromLatin1(kPasswordNotStoredMessage)}));
    EXPECT_EQ(Dialogs.Kinds.value(0), TMessageKind::Warning);
    EXPECT_EQ(Config.MailPassword, QStringLiteral("pa55-word"));
    // The password is still not stored, yet a second Apply adds no message.
    QTest::mouseClick(dialog.btnApply, Qt::LeftButton);
    EXPECT_EQ(Dialogs.Messages.size(), 1);

    // The next showing of the dialog has the password of the run and tells nothing again.
    TfrmOptions again(Config, Dialogs);
    // The store refused the password, so this text can only come from the configuration, which
    // both dialogs share.
    EXPECT_EQ(again.edPassword->text(), QStringLiteral("pa55-word"));
    QTest::mouseClick(again.btnOK, Qt::LeftButton);
    EXPECT_EQ(Dialogs.Messages.size(), 1);
    // Flush brings the settings to disk before the file is read. The check that the file is not
    // empty keeps the search for the password from passing merely because nothing was written.
    Store.Flush();
    const QByteArray stored = test_support::FileBytes(Store.FileName());
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains("pa55-word"));
}

TEST_F(OptionsDialog, CancelAppliesNothingAndTheFolderButtonTakesTheChosenFolder) {
    TfrmOptions dialog(Config, Dialogs);
    // The scripted folder dialog answers with this path. It reaches the edit although no such
    // folder exists.
    Dialogs.ChosenFolder = Folder.filePath(QStringLiteral("chosen"));
    QTest::mouseClick(dialog.btnBackupFolder, Qt::LeftButton);
    EXPECT_EQ(dialog.edBackupFolder->text(), Dialogs.ChosenFolder);
    dialog.edMailServer->setText(QStringLiteral("changed"));
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    EXPECT_EQ(Config.MailServer, QStringLiteral("smtp.club"));
}

// A second copy is refused in a message box titled with the program's display name.
TEST(SingleCopy, ASecondCopyIsToldInABoxWithTheProgramsName) {
    QTemporaryDir dir;
    // The guard lives until the end of the test and so keeps its claim while the second one tries.
    // The temporary folder keeps the test apart from a copy of the program running on the same
    // computer.
    TSingleInstanceGuard first(QStringLiteral("Orvane"), dir.path());
    TUserDialogs dialogs;
    ASSERT_TRUE(AcquireSingleCopy(first, dialogs));
    TSingleInstanceGuard second(QStringLiteral("Orvane"), dir.path());
    QString title, text;
    // Starting from true, the variable can only become false through the call's own result.
    bool acquired = true;
    // The box is modal, so the call returns only after the second function has read and accepted
    // it.
    test_support::ModalWindowsWhile([&] { acquired = AcquireSingleCopy(second, dialogs); }, [&](QWidget& window) {
        if (auto* box = qobject_cast<QMessageBox*>(&window)) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    EXPECT_FALSE(acquired);
    EXPECT_EQ(title, QStringLiteral("Marlenvik"));
    EXPECT_EQ(text, QStringLiteral("This application is already active."));
}

// The tree of the requirements check: a failing item is marked and opened, the others closed.
TEST(SystemInfo, TheTreeMarksAndOpensTheFailingItems) {
    TFormSystemInfo info;
    const TSystemFacts facts{QStringLiteral("Debian GNU/Linux 12"), 24, QStringLiteral("6.4.2"), QStringLiteral("3.40.1"),
                             QStringLiteral("1.2.13"), QStringLiteral("7.88.1"), QString()};
    // One failing item is enough to make the whole result false.
    EXPECT_FALSE(info.AnalyzeSystem(facts));
    EXPECT_EQ(info.windowTitle(), QStringLiteral("System Info"));
    QStringList open, marked;
    for (int i = 0; i < info.tvInfo->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = info.tvInfo->topLevelItem(i);
        EXPECT_TRUE(item->font(0).bold());
        EXPECT_FALSE(item->icon(0).isNull());
        if (item->isExpanded())
            open << item->text(0);
        // The item's user data holds whether it passed. An item without that data reads as false
        // and would be listed as marked.
        if (!item->data(0, Qt::UserRole).toBool())
            marked << item->text(0);
    }
    EXPECT_EQ(open, QStringList({QStringLiteral("libcurl")}));
    EXPECT_EQ(marked, open);
    info.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
    const QString folder = QStringLiteral(BKW_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(info.grab().save(folder + QStringLiteral("system-info.png")));
    // This computer: the facts the program gathers pass.
    EXPECT_TRUE(info.AnalyzeSystem());
}

TEST(AboutBox, CaptionPictureAndVersionLine) {
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Marlenvik"));
    EXPECT_EQ(about.size(), QSize(400, 300));  // the splash picture's size
    EXPECT_EQ(about.lblVersion->text(), AboutVersionText(ProgramVersionRecord()));
    EXPECT_TRUE(about.lblVersion->text().startsWith(QStringLiteral("Version ")));
}

// A build made in the evening tells its own time, the last minute of the day too.
TEST(AboutBox, ABuildLateInTheDayShowsItsTime) {
    // The month name must be Dec whatever the computer's language. The default locale belongs to
    // the whole process, so it is set back at the end.
    QLocale::setDefault(QLocale::c());
    const auto builtAt = [](int hour, int minute) {
        // The seconds are fixed at 59 and count in the last version number, which is half the
        // seconds since midnight: 18:13:59 is 65639 seconds and gives 32819. The three evening
        // cases exceed 32767, the largest signed 16-bit value, so a number cut to that size would
        // show a wrong time.
        return QDateTime(QDate(2026, 12, 17), QTime(hour, minute, 59), Qt::UTC).toSecsSinceEpoch();
    };
    const struct {
        int Hour, Minute;
        const char* Line;
    } cases[] = {
        {0, 0, "Version 2024.1.9847.29 (17-Dec-2026 00:00)"},
        {18, 13, "Version 2024.1.9847.32819 (17-Dec-2026 18:13)"},
        {18, 57, "Version 2024.1.9847.34139 (17-Dec-2026 18:57)"},
        {23, 59, "Version 2024.1.9847.43199 (17-Dec-2026 23:59)"},
    };
    for (const auto& c : cases) {
        TfrmAbout about(nullptr, BuildVersionRecord(2024, 1, builtAt(c.Hour, c.Minute)));
        EXPECT_EQ(about.lblVersion->text(), QString::fromLatin1(c.Line));
        // Only the last minute of the day is saved as a picture.
        if (c.Hour == 23) {
            about.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
            const QString folder = QStringLiteral(BKW_SCREENSHOT_DIR);
            QDir().mkpath(folder);
            EXPECT_TRUE(about.grab().save(folder + QStringLiteral("about-built-at-23-59.png")));
        }
    }
    QLocale::setDefault(QLocale::system());
}

}  // namespace
