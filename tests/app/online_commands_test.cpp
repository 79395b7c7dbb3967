// The main window's online commands: what the publish and entries windows leave behind, and the
// web site's address.
#include "app/main/main_window.h"
#include "app/main/online_commands.h"
#include "app_fakes.h"
#include "model/core/tournament.h"
#include "test_support/modal_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTextBrowser>
#include <QTimer>

using namespace orvane;
using test_support::TFakeFileService;

namespace {

class OnlineCommands : public test_support::TMainWindowTest<TFakeFileService> {
protected:
    void SetUp() override {
        MakeWindow();
        WriteFile(QStringLiteral("cup.bkw"), [](const QString& file) { TFakeFileService::WriteFile(file, QStringLiteral("Spring Cup")); });
        OpenFromTheMenu();
    }
    // Triggers the action and closes the window it shows at once; the window's object name.
    QString TriggerAndClose(const char* action) {
        QString shown;
        test_support::ModalWindowsWhile([&] { Window->Action(QString::fromLatin1(action))->trigger(); },
                                        [&shown](QWidget& window) {
                                            if (shown.isEmpty())
                                                shown = window.objectName();
                                        });
        return shown;
    }

};

}  // namespace

TEST_F(OnlineCommands, ClosingThePublishWindowReloadsTheLinkCodeAndTheStartPage) {
    TTournamentInformation* info = Window->Tournament().TournamentInformation;
    ASSERT_TRUE(info);
    info->LinkCode = QStringLiteral("STALE");
    Window->BuildStartPage();
    const QString before = Window->StartPage()->toHtml();
    EXPECT_EQ(TriggerAndClose("InternetPublish"), QStringLiteral("TfrmPublish"));
    // Nothing was published: the stored code (none) replaces the stale one.
    EXPECT_EQ(info->LinkCode, QString());
    EXPECT_NE(Window->StartPage()->toHtml(), before);
}

TEST_F(OnlineCommands, TheEntriesWindowOpensModally) {
    EXPECT_EQ(TriggerAndClose("InternetEntries"), QStringLiteral("TfrmInternetEntries"));
}

TEST(OnlineCommandAddresses, TheWebsiteIsOpenedOverHttps) {
    const struct {
        const char *Website, *Address;
    } cases[] = {{"http://www.example.org/tournaments", "https://www.example.org"},
                 {"www.example.org", "https://www.example.org"},
                 {"", "https://www.orvane.com"}};
    for (const auto& c : cases) EXPECT_EQ(TournamentWebsiteAddress(QString::fromLatin1(c.Website)), c.Address) << c.Website;
}
