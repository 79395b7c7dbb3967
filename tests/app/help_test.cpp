#include "app/dialogs/options_dialog.h"
#include "app/help/html_help.h"
#include "controls/help_request.h"
#include "exchange/ui/import_wizard.h"
#include "model/core/tournament.h"
#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "shell/configuration.h"
#include "shell/help_contexts.h"
#include "app_fakes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTest>

using namespace orvane;

namespace {

class HelpTest : public ::testing::Test {
protected:
    void TearDown() override { HTMLHelp().Shutdown(); }
};

TEST_F(HelpTest, EveryContextTheWindowsUseHasItsOwnPageInTheSystemArchive) {
    THelpBrowser browser;
    for (int context : HelpContexts()) {
        EXPECT_TRUE(browser.ShowMember(HelpPageMember(context))) << context;
        EXPECT_FALSE(browser.toPlainText().trimmed().isEmpty()) << context;
    }
}

TEST_F(HelpTest, ShowContextOpensThePageOfTheContextAndUnknownOnesShowTheContents) {
    HTMLHelp().ShowContext(9000);
    ASSERT_NE(HTMLHelp().Window(), nullptr);
    EXPECT_TRUE(HTMLHelp().Window()->isVisible());
    EXPECT_TRUE(HTMLHelp().Window()->toPlainText().startsWith(QStringLiteral("Officials")));
    HTMLHelp().ShowContext(777);
    EXPECT_EQ(HTMLHelp().Window()->CurrentMember(), QStringLiteral("help\\1.htm"));
    EXPECT_EQ(HTMLHelp().LastContext(), 777);
}

// The wizards and dialogs of the libraries below the program: their Help buttons ask through the
// help request hook, F1 finds their context by the dialog's name, and each has a page of its own.
TEST_F(HelpTest, TheDialogsBelowTheProgramOpenTheirOwnPages) {
    HTMLHelp();
    RequestHelp(3310);
    ASSERT_NE(HTMLHelp().Window(), nullptr);
    EXPECT_EQ(HTMLHelp().Window()->CurrentMember(), QStringLiteral("help\\3310.htm"));
    EXPECT_TRUE(HTMLHelp().Window()->toPlainText().startsWith(QStringLiteral("Draw Arrangement")));
    for (const char* name : {"frmDrawWizard", "frmAutoLoot", "frmCalculation", "frmDrawProperties", "frmLinks",
                             "frmMessageWizard", "TfrmImportEntries", "TfrmPlayerMatches", "TfrmPlayerProperties",
                             "TfrmTeamProperties", "TfrmEventProperties", "TfrmInternetEntries"}) {
        QDialog dialog;
        dialog.setObjectName(QString::fromLatin1(name));
        auto* edit = new QWidget(&dialog);
        const int context = THTMLHelp::HelpContextOf(edit);
        EXPECT_NE(context, kHelpContentsContext) << name;
        EXPECT_NE(HelpPageMember(context), HelpPageMember(kHelpContentsContext)) << name << " has no page of its own";
    }
}

// The Help button of each import wizard shows the import page, whatever the wizard imports.
TEST_F(HelpTest, TheImportWizardsHelpButtonsShowTheImportPage) {
    TTournament tournament;
    test_support::TScriptedDialogs dialogs;
    TfrmImportEntries teams(tournament, dialogs.Sink());
    TfrmImportPlayers players(tournament, dialogs.Sink());
    TfrmImportOfficials officials(tournament, dialogs.Sink());
    for (TfrmImportWizard* wizard : {static_cast<TfrmImportWizard*>(&teams), static_cast<TfrmImportWizard*>(&players),
                                     static_cast<TfrmImportWizard*>(&officials)}) {
        const std::string name = wizard->objectName().toStdString();
        HTMLHelp().ShowContext(9000);
        wizard->show();
        QTest::mouseClick(wizard->btnHelp, Qt::LeftButton);
        EXPECT_EQ(HTMLHelp().LastContext(), 12200) << name;
        ASSERT_NE(HTMLHelp().Window(), nullptr) << name;
        EXPECT_EQ(HTMLHelp().Window()->CurrentMember(), HelpPageMember(12200)) << name;
        wizard->hide();
    }
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

TEST_F(HelpTest, OnlyPagesOfTheArchiveAreFollowed) {
    THelpBrowser browser;
    browser.ShowMember(HelpPageMember(1));
    emit browser.anchorClicked(QUrl(QStringLiteral("4000.htm")));
    EXPECT_EQ(browser.CurrentMember(), QStringLiteral("help\\4000.htm"));
    for (const char* link : {"https://example.org/x.htm", "file:///etc/passwd", "../bkw.vds", "sub/1.htm"}) {
        emit browser.anchorClicked(QUrl(QString::fromLatin1(link)));
        EXPECT_EQ(browser.CurrentMember(), QStringLiteral("help\\4000.htm")) << link;
    }
}

// Help asked for from a modal dialog stands in front of the dialog and takes input while the
// dialog runs; when the dialog closes it stays as a window of its own.
TEST_F(HelpTest, TheHelpWindowIsUsableBesideAModalDialog) {
    QWidget main;
    main.show();
    QDialog dialog(&main);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    // A window of its own is blocked by the dialog: it gets no keys.
    QTextBrowser other;
    other.setPlainText(QStringLiteral("other"));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QTest::keyClick(other.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_FALSE(other.textCursor().hasSelection());

    HTMLHelp().ShowContext(9000);
    THelpBrowser* help = HTMLHelp().Window();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    ASSERT_NE(help->windowHandle(), nullptr);
    EXPECT_EQ(help->windowHandle()->transientParent(), dialog.windowHandle());
    // Keys reach the help window through the window system, where a blocked window gets none.
    help->setFocus();
    QTest::keyClick(help->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(help->textCursor().hasSelection());

    dialog.hide();
    QApplication::processEvents();
    ASSERT_EQ(HTMLHelp().Window(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->parentWidget(), nullptr);
    EXPECT_TRUE(help->toPlainText().startsWith(QStringLiteral("Officials")));
}

TEST_F(HelpTest, F1InADialogShowsTheContextOfTheTabInView) {
    test_support::TScriptedDialogs dialogs;
    TUserSettingsStore store(QDir::home().filePath(QStringLiteral("help-test.ini")));
    TMemorySecretStore secrets;
    TConfiguration config(&store, &secrets);
    TfrmOptions options(config, dialogs);
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    options.edCountryCode->setFocus();
    QTest::keyClick(options.edCountryCode, Qt::Key_F1);
    EXPECT_EQ(HTMLHelp().LastContext(), 13100);
    options.Tabs->setCurrentIndex(1);
    options.edMailServer->setFocus();
    QTest::keyClick(options.edMailServer, Qt::Key_F1);
    EXPECT_EQ(HTMLHelp().LastContext(), 13400);
}

}  // namespace
