// Every text field of the property dialogs holds at most what its column of the tournament file keeps,
// so that the user meets the limit while typing rather than finding the text cut once it is stored. Each
// dialog is opened as the program opens it, on a real tournament file: through the program's dialog
// factory, the draw commands, or the button of the dialog that opens it; each edit's maximum length is
// its column's size in the file's tables. Each dialog's picture goes to the screenshots folder.
#include "app/main/dialog_factory.h"
#include "app/main/draw_commands.h"
#include "app/main/main_window.h"
#include "app/pages/page_list.h"
#include "app/pages/roster_page.h"
#include "app_fakes.h"
#include "database/tournament_tables.h"
#include "editors/ui/draws/draw_maintenance_dialogs.h"
#include "editors/ui/draws/draw_properties_dialog.h"
#include "editors/ui/draws/draw_wizard_dialog.h"
#include "editors/ui/entry_properties_dialog.h"
#include "editors/ui/people/payment_properties_dialog.h"
#include "editors/ui/people/team_properties_dialog.h"
#include "editors/ui/setup/fixture_dialogs.h"
#include "editors/ui/setup/tournament_properties_dialog.h"
#include "model/core/tournament.h"
#include "pages_fixture.h"
#include "shell/tournament_file_store.h"
#include "test_support/modal_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <typeinfo>
#include <vector>

using namespace orvane;
using test_support::WhileModal;

namespace {

// The size of a short text column of the file's tables.
int SizeOf(const TTableInfo& table, const char* column) {
    const TColumnInfo* info = table.FindColumn(QLatin1String(column));
    EXPECT_NE(info, nullptr) << column;
    return info ? info->Size : -1;
}

// An edit of a dialog and what it may hold: its column's size, or none for an edit that only shows a
// text (read-only, nothing typed is stored).
struct TLimitedEdit {
    const char* Name;
    QLineEdit* Edit;
    int Length;
};

using TDialogCheck = std::function<void(QDialog&)>;

QAction* ToolBarAction(QDialog& dialog, const char* text) {
    for (QToolBar* bar : dialog.findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->text() == QLatin1String(text))
                return action;
    return nullptr;
}

// Opens the fixtures dialog through the factory and from it, by its tool bar's action, the dialog checked.
std::function<void(TfrmMain&, const TDialogCheck&)> ThroughFixtures(const char* action) {
    return [action](TfrmMain& w, const TDialogCheck& check) {
        EXPECT_TRUE(WhileModal<QDialog>([&w] { w.DialogFactory().Fixtures(); }, [action, &check](QDialog& fixtures) {
            QAction* add = ToolBarAction(fixtures, action);
            ASSERT_NE(add, nullptr) << action;
            EXPECT_TRUE(WhileModal<QDialog>([add] { add->trigger(); }, check));
        }));
    };
}

struct TLimitCase {
    const char* Name;
    // Opens the dialog as the program does and runs the check while it is shown.
    std::function<void(TfrmMain&, const TDialogCheck&)> Open;
    std::function<std::vector<TLimitedEdit>(QDialog&)> Edits;
};

TEvent* Boys(TfrmMain& w) { return w.Tournament().Events().ItemByName(QStringLiteral("Boys U12")); }

std::vector<TLimitCase> LimitCases() {
    const auto value = SizeOf(SettingsTable(), "Value");
    return {
        {"tournament-properties",
         [](TfrmMain& w, const TDialogCheck& check) {
             EXPECT_TRUE(WhileModal<QDialog>([&] { w.DialogFactory().TournamentProperties(0); }, check));
         },
         [value](QDialog& dialog) {
             auto& d = dynamic_cast<editors::TfrmTournamentProperties&>(dialog);
             return std::vector<TLimitedEdit>{
                 {"name", d.edtName, value},
                 {"director", d.edtDirector, value},
                 {"director's phone", d.edtDirectorPhone, value},
                 {"director's e-mail", d.edtDirectorEmail, value},
                 {"referee", d.edtReferee, value},
                 {"venue", d.edtVenue, value},
                 {"address 1", d.edtAddress1, value},
                 {"address 2", d.edtAddress2, value},
                 {"address 3", d.edtAddress3, value},
                 {"postal code", d.edtPostalCode, value},
                 // The dialog's own, shorter limits.
                 {"city", d.edtCity, 50},
                 {"state", d.edtState, 50},
                 {"website", d.edtWebsite, 50},
                 {"phone", d.edtPhone, 50},
                 {"fax", d.edtFax, 50},
                 {"e-mail", d.edtEmail, 50},
                 {"twitter", d.edtTwitter, 50},
                 // A memo's first line, which has no length of its own: a path of any length the system
                 // opens.
                 {"logo", d.edtLogo, editors::kPicturePathLength},
                 {"banner", d.edtBanner, editors::kPicturePathLength},
             };
         }},
        {"fixture-template",
         ThroughFixtures("Add Fixture Template"),
         [](QDialog& dialog) {
             auto& d = dynamic_cast<editors::TfrmFixtureTemplateProperties&>(dialog);
             return std::vector<TLimitedEdit>{{"name", d.edtName, SizeOf(FixtureTemplateTable(), "name")}};
         }},
        {"fixture",
         ThroughFixtures("Add Fixture"),
         [](QDialog& dialog) {
             auto& d = dynamic_cast<editors::TfrmFixtureProperties&>(dialog);
             return std::vector<TLimitedEdit>{{"name", d.edtName, SizeOf(FixtureTable(), "name")}};
         }},
        {"payment",
         [](TfrmMain& w, const TDialogCheck& check) {
             const auto addPayment = [&check](QDialog& dialog) {
                 auto& team = dynamic_cast<editors::TfrmTeamProperties&>(dialog);
                 EXPECT_TRUE(WhileModal<QDialog>([&team] { QTest::mouseClick(team.btnAddPayment, Qt::LeftButton); }, check));
             };
             EXPECT_TRUE(WhileModal<QDialog>(
                 [&w] { w.DialogFactory().TeamProperties(*w.Tournament().Teams()[0], nullptr); }, addPayment));
         },
         [](QDialog& dialog) {
             auto& d = dynamic_cast<editors::TfrmPaymentProperties&>(dialog);
             return std::vector<TLimitedEdit>{{"code", d.edtCode, SizeOf(PaymentTable(), "code")}};
         }},
        {"entry-properties",
         [](TfrmMain& w, const TDialogCheck& check) {
             EXPECT_TRUE(WhileModal<QDialog>([&] { w.DialogFactory().EntryProperties(*w.Tournament().Entries()[0]); }, check));
         },
         [](QDialog& dialog) {
             auto& d = dynamic_cast<editors::TfrmEntryProperties&>(dialog);
             return std::vector<TLimitedEdit>{{"name", d.edtName, 0}};
         }},
        // Opened from the entry's dialog for a stage's row (its double-click); its seeds are numbers.
        {"stage-entry-properties",
         [](TfrmMain& w, const TDialogCheck& check) {
             const auto openStageEntry = [&check](QDialog& dialog) {
                 auto& entry = dynamic_cast<editors::TfrmEntryProperties&>(dialog);
                 ASSERT_GT(entry.lvStageEntries->topLevelItemCount(), 0);
                 EXPECT_TRUE(WhileModal<QDialog>([&entry] { entry.OpenStageEntry(0); }, check));
             };
             EXPECT_TRUE(WhileModal<QDialog>(
                 [&w] { w.DialogFactory().StageEntryProperties(*w.Tournament().StageEntries()[0]); }, openStageEntry));
         },
         [](QDialog& dialog) {
             auto& d = dynamic_cast<editors::TfrmStageEntryProperties&>(dialog);
             return std::vector<TLimitedEdit>{{"name", d.edtName, 0}};
         }},
        {"draw-properties",
         [](TfrmMain& w, const TDialogCheck& check) {
             w.SetActivePage(5);
             w.SelectEvent(Boys(w));
             SelectOnlyRow(*w.RosterPage()->DrawList(), 0);
             EXPECT_TRUE(WhileModal<QDialog>([&] { w.DrawCommands().DrawProperties(); }, check));
         },
         [](QDialog& dialog) {
             auto& d = dynamic_cast<editors::TfrmDrawProperties&>(dialog);
             return std::vector<TLimitedEdit>{{"name", d.edtName, SizeOf(DrawTable(), "name")}};
         }},
        // The names of the draws the wizard makes.
        {"draw-wizard",
         [](TfrmMain& w, const TDialogCheck& check) {
             w.SetActivePage(5);
             w.SelectEvent(Boys(w));
             EXPECT_TRUE(WhileModal<QDialog>([&] { w.DrawCommands().DrawNew(); }, check));
         },
         [](QDialog& dialog) {
             auto& d = dynamic_cast<editors::TfrmDrawWizard&>(dialog);
             const int name = SizeOf(DrawTable(), "name");
             return std::vector<TLimitedEdit>{{"group name", d.edtGroupName, name},
                                              {"qualifying name", d.edtQualificationName, name},
                                              {"main draw name", d.edtMainDrawName, name}};
         }},
        // The program opens it from the links dialog for a link chosen there.
        {"link-properties",
         [](TfrmMain& w, const TDialogCheck& check) {
             editors::TfrmLinkProperties dialog(&w, NullMessageSink());
             EXPECT_TRUE(WhileModal<QDialog>([&] { dialog.exec(); }, check));
         },
         [](QDialog& dialog) {
             auto& d = dynamic_cast<editors::TfrmLinkProperties&>(dialog);
             return std::vector<TLimitedEdit>{{"name", d.edtName, SizeOf(LinkTable(), "name")}};
         }},
    };
}

class ColumnLimits : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override {
        WriteFile(QStringLiteral("limits.bkw"), test_support::WritePagesTournamentFile);
        MakeWindow({1100, 700});
        Open();
    }
    void TearDown() override { Window.reset(); }
};

TEST_F(ColumnLimits, EveryTextFieldOfTheDialogsHoldsWhatItsColumnKeeps) {
    QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
    for (const TLimitCase& c : LimitCases()) {
        SCOPED_TRACE(c.Name);
        bool checked = false;
        c.Open(*Window, [&](QDialog& dialog) {
            checked = true;
            std::vector<TLimitedEdit> edits;
            try {
                edits = c.Edits(dialog);
            } catch (const std::bad_cast&) {
                FAIL() << "another dialog is shown: " << dialog.objectName().toStdString();
            }
            for (const auto& [name, edit, length] : edits) {
                ASSERT_NE(edit, nullptr) << name;
                if (length == 0) {
                    EXPECT_TRUE(edit->isReadOnly()) << name;
                    continue;
                }
                EXPECT_GT(length, 0) << name;
                EXPECT_EQ(edit->maxLength(), length) << name;
            }
            dialog.grab().save(QStringLiteral(BKW_SCREENSHOT_DIR "limits-%1.png").arg(QString::fromLatin1(c.Name)));
        });
        EXPECT_TRUE(checked) << "the dialog was not shown";
    }
}

// What is typed past the limit is not taken, and what was taken is what the file keeps.
TEST_F(ColumnLimits, ANameTypedPastItsColumnsLengthStopsThereAndIsStoredWhole) {
    const int length = SizeOf(FixtureTable(), "name");
    const TLimitCase fixture = LimitCases()[2];
    bool stored = false;
    fixture.Open(*Window, [&](QDialog& dialog) {
        auto& d = dynamic_cast<editors::TfrmFixtureProperties&>(dialog);
        d.edtName->clear();
        QTest::keyClicks(d.edtName, QString(length + 10, QLatin1Char('f')));
        EXPECT_EQ(d.edtName->text().size(), length);
        for (QPushButton* button : d.findChildren<QPushButton*>())
            if (button->text() == QLatin1String("OK")) {
                QTest::mouseClick(button, Qt::LeftButton);
                stored = true;
            }
    });
    ASSERT_TRUE(stored);
    ASSERT_EQ(Window->Tournament().Fixtures().Count(), 1);
    EXPECT_EQ(Window->Tournament().Fixtures()[0]->Name(), QString(length, QLatin1Char('f')));
    // As the file gives it back.
    const QString file = Files.OpenFileName();
    Window->CloseTournament();
    Window->OpenFile(file);
    ASSERT_EQ(Window->Tournament().Fixtures().Count(), 1);
    EXPECT_EQ(Window->Tournament().Fixtures()[0]->Name(), QString(length, QLatin1Char('f')));
}

}  // namespace
