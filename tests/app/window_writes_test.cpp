// The writes a window starts itself, outside the command runner, on a real tournament file with the
// program's own dialog factory and message sink (scripted) and the disk full (a limit on the size of
// the files this process writes): "Next" of the draw wizard's layout page, Page Down and the "<" / ">"
// buttons of the team and player dialogs tell the refusal and keep the window with what was typed;
// every Add the disk refuses leaves no record the file lacks; every window whose store is refused
// tells the full disk naming the file, stays with what was chosen and leaves on Cancel; what still escapes a handler is caught by the program's application, told naming the window, and the
// program goes on; and a sweep through every dialog and wizard of the factory presses each of its
// buttons, tabs and page keys with every write refused.
#include "app/main/command_runner.h"
#include "app/main/dialog_factory.h"
#include "app/main/main_window.h"
#include "app/main/orvane_application.h"
#include "app/pages/officials_page.h"
#include "app/pages/people_pages.h"
#include "app/pages/roster_page.h"
#include "app_fakes.h"
#include "database/data_module.h"
#include "editors/draws/draw_wizard.h"
#include "editors/ui/draws/draw_wizard_dialog.h"
#include "editors/ui/draws/wizard_frame.h"
#include "editors/ui/people/official_properties_dialog.h"
#include "editors/ui/people/player_properties_dialog.h"
#include "editors/ui/people/team_properties_dialog.h"
#include "editors/ui/setup/event_dialogs.h"
#include "editors/ui/setup/tournament_properties_dialog.h"
#include "editors/ui/setup/venue_dialogs.h"
#include "exchange/ui/import_wizard.h"
#include "lists/event_list_model.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/core/record_kinds.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/official.h"
#include "model/people/player.h"
#include "model/people/tournament_message.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "model/venues/tournament_day.h"
#include "online/messages_ui/tournament_tv_dialog.h"
#include "pages_fixture.h"
#include "planning/plan_settings.h"
#include "planning/ui/schedule_per_day_dialog.h"
#include "platform/shell_services.h"
#include "platform/tournament_file_messages.h"
#include "reports/list_reports.h"
#include "reports/ui/court_schedule_dialog.h"
#include "reports/ui/print_draws_dialog.h"
#include "shell/tournament_file_store.h"
#include "test_support/failing_disk.h"
#include "test_support/file_bytes.h"
#include "test_support/full_disk.h"
#include "test_support/modal_windows.h"
#include "test_support/tournament_builder.h"
#include "test_support/memory_settings.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>

using namespace orvane;

namespace {

using test_support::TFullDisk;

// The pages' tournament with two players of the Cobras, for the player dialog's previous and next.
void WriteSweepTournamentFile(const QString& fileName) {
    test_support::WritePagesTournamentFile(fileName);
    TTournament t;
    Tdm dm(t);
    test_support::OpenTournamentFileToAdd(dm, fileName);
    test_support::TTournamentBuilder build(t, dm);
    TPlayer* cobras = nullptr;
    for (TPlayer* team : t.Teams())
        if (team->Name() == QLatin1String("Cobras"))
            cobras = team;
    for (const char* name : {"Akker", "Bosman"}) {
        TPlayer* player = build.Player(QString::fromLatin1(name), QStringLiteral("Pim"));
        TTeamPlayer* membership = t.TeamPlayers().Add();
        membership->SetTeam(cobras);
        membership->SetPlayer(player);
        membership->Save();
    }
    dm.Close();
}

class WindowWrites : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override {
        // Nothing reaches the internet or the desktop: every service is a closed port of this computer
        // and no program is started.
        Config.WebServiceAddress = QStringLiteral("https://127.0.0.1:9/");
        Config.DozarAzivIP = QStringLiteral("127.0.0.1");
        Config.DozarAzivPort = 9;
        SetDetachedStarter([](const QString&, const QStringList&, const QString&, qint64*) { return true; });
        WriteFile(QStringLiteral("writes.bkw"), WriteSweepTournamentFile);
        MakeWindow({1100, 700});
    }
    void TearDown() override {
        Window.reset();
        SetDetachedStarter(nullptr);
    }
    // The tournament file made afresh and opened: what an earlier case stored is gone.
    void OpenAfresh() {
        Window->CloseTournament();
        for (const QString& f : {FileName, FileName + QStringLiteral("-wal"), FileName + QStringLiteral("-shm")})
            QFile::remove(f);
        WriteSweepTournamentFile(FileName);
        Open();
    }
    TPlayer* Player(const QString& name) {
        for (TPlayer* player : Window->Tournament().Players())
            if (player->Name() == name)
                return player;
        return nullptr;
    }
};

// The escapes that reach the application go to hook while it lives, instead of failing the test.
class TEscapesTo {
public:
    explicit TEscapesTo(TOrvaneApplication::TEscapeHook hook) : FTestHook(TOrvaneApplication::EscapeHook()) {
        TOrvaneApplication::SetEscapeHook(std::move(hook));
    }
    ~TEscapesTo() { TOrvaneApplication::SetEscapeHook(FTestHook); }
    TEscapesTo(const TEscapesTo&) = delete;
    TEscapesTo& operator=(const TEscapesTo&) = delete;

private:
    TOrvaneApplication::TEscapeHook FTestHook;
};

// What a refused write of a window on a full disk says: the window's caption, and below it the full
// disk, naming the file and what to do.
void ExpectStoreFailure(const QStringList& messages, const QString& caption, const QString& fileName) {
    ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(messages[0].toStdString(),
              (caption + QStringLiteral(": the changes could not be stored.\r\n\r\n") + DiskFullMessage(fileName)).toStdString());
}

TEST_F(WindowWrites, NextOnTheDrawWizardsLayoutPageOnAFullDiskSaysSoAndStaysOnThePage) {
    Open();
    TEvent* girls = Window->Tournament().Events().ItemByName(QStringLiteral("Girls U14"));
    ASSERT_NE(girls, nullptr);
    const QByteArray before = test_support::FileBytes(FileName);
    QImage picture;
    const bool seen = test_support::WhileModal<editors::TfrmDrawWizard>(
        [&] { Window->DialogFactory().DrawWizard(*girls); }, [&](editors::TfrmDrawWizard& wizard) {
            // One elimination draw: Next through the pages to the layout.
            for (int i = 0; i < 10 && wizard.Page() != editors::wpLayout; ++i)
                QTest::mouseClick(wizard.Frame.Next, Qt::LeftButton);
            ASSERT_EQ(wizard.Page(), editors::wpLayout) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
            Dialogs.Messages.clear();
            Dialogs.Kinds.clear();
            const QString name = wizard.edtMainDrawName->text();
            {
                TFullDisk full;
                ASSERT_TRUE(full.Full());
                QTest::mouseClick(wizard.Frame.Next, Qt::LeftButton);
            }
            ExpectStoreFailure(Dialogs.Messages, QStringLiteral("Draw Wizard - Girls U14"), FileName);
            EXPECT_EQ(Dialogs.Kinds.value(0), TMessageKind::Error);
            EXPECT_TRUE(wizard.isVisible());
            EXPECT_EQ(wizard.Page(), editors::wpLayout);
            EXPECT_EQ(wizard.edtMainDrawName->text(), name);
            picture = wizard.grab().toImage();
            EXPECT_EQ(test_support::FileBytes(FileName), before);
            // With room again the same Next goes on to the draws it will make.
            Dialogs.Messages.clear();
            QTest::mouseClick(wizard.Frame.Next, Qt::LeftButton);
            EXPECT_EQ(Dialogs.Messages, QStringList());
            EXPECT_EQ(wizard.Page(), editors::wpFinish);
            wizard.reject();
        });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Window->Tournament().Active());
    test_support::SaveScreenshot(picture, QStringLiteral("draw-wizard-layout-full-disk"));
}

// One way to the neighbouring record from a property dialog: a key or a button.
struct TNavigationCase {
    const char* Name;
    std::function<void(editors::TPropertiesFrame&, QLineEdit* focus)> Go;
};

std::vector<TNavigationCase> NavigationCases() {
    return {
        {"Page Down", [](editors::TPropertiesFrame&, QLineEdit* focus) { QTest::keyClick(focus, Qt::Key_PageDown); }},
        {"Page Up", [](editors::TPropertiesFrame&, QLineEdit* focus) { QTest::keyClick(focus, Qt::Key_PageUp); }},
        {">", [](editors::TPropertiesFrame& d, QLineEdit*) { QTest::mouseClick(d.btnNext, Qt::LeftButton); }},
        {"<", [](editors::TPropertiesFrame& d, QLineEdit*) { QTest::mouseClick(d.btnPrevious, Qt::LeftButton); }},
    };
}

// A property dialog with previous and next, on its record in the middle of its page's list.
struct TNavigatedDialog {
    const char* Name;
    QString Caption;
    QString Record;  // the record's name, whose neighbours both exist
    std::function<void(TfrmMain&, TPlayer&)> Open;
    std::function<QLineEdit*(editors::TPropertiesFrame&)> NameEdit;
    std::function<TPlayer*(editors::TPropertiesFrame&)> Shown;
};

TEST_F(WindowWrites, APageKeyOrArrowButtonOnAFullDiskSaysSoAndKeepsTheDialogOnTheTypedRecord) {
    const std::vector<TNavigatedDialog> dialogs = {
        {"team", QStringLiteral("Team Properties"), QStringLiteral("Cobras"),
         [](TfrmMain& w, TPlayer& team) {
             w.TeamsPage()->SelectRecord(&team);
             w.DialogFactory().TeamProperties(team, w.TeamsPage());
         },
         [](editors::TPropertiesFrame& d) { return dynamic_cast<editors::TfrmTeamProperties&>(d).edtName; },
         [](editors::TPropertiesFrame& d) { return dynamic_cast<editors::TfrmTeamProperties&>(d).Team(); }},
        {"player", QStringLiteral("Player Properties"), QStringLiteral("Bosman"),
         [](TfrmMain& w, TPlayer& player) {
             w.PlayersPage()->SelectRecord(&player);
             w.DialogFactory().PlayerProperties(player, w.PlayersPage());
         },
         [](editors::TPropertiesFrame& d) { return dynamic_cast<editors::TfrmPlayerProperties&>(d).edtName; },
         [](editors::TPropertiesFrame& d) { return dynamic_cast<editors::TfrmPlayerProperties&>(d).Player(); }},
    };
    Open();
    const QByteArray before = test_support::FileBytes(FileName);
    for (const TNavigatedDialog& dialog : dialogs)
        for (const TNavigationCase& go : NavigationCases()) {
            SCOPED_TRACE(std::string(dialog.Name) + ": " + go.Name);
            TPlayer* record = dialog.Name == std::string("team") ? Team(dialog.Record) : Player(dialog.Record);
            ASSERT_NE(record, nullptr);
            Dialogs.Messages.clear();
            QImage picture;
            const bool seen = test_support::WhileModal<editors::TPropertiesFrame>(
                [&] { dialog.Open(*Window, *record); }, [&](editors::TPropertiesFrame& d) {
                    QLineEdit* name = dialog.NameEdit(d);
                    name->setFocus();
                    name->setText(QStringLiteral("Typed Name"));
                    {
                        TFullDisk full;
                        ASSERT_TRUE(full.Full());
                        go.Go(d, name);
                    }
                    ExpectStoreFailure(Dialogs.Messages, dialog.Caption, FileName);
                    EXPECT_TRUE(d.isVisible());
                    EXPECT_EQ(dialog.Shown(d), record);
                    EXPECT_EQ(name->text(), QStringLiteral("Typed Name"));
                    picture = d.grab().toImage();
                    d.reject();
                });
            EXPECT_TRUE(seen);
            EXPECT_EQ(test_support::FileBytes(FileName), before);
            if (!picture.isNull() && go.Name == std::string(">"))
                test_support::SaveScreenshot(picture, QStringLiteral("%1-properties-next-full-disk").arg(QString::fromLatin1(dialog.Name)));
            // The dialog was cancelled: the model is read again from the file as it is.
            Window->CloseTournament();
            Open();
        }

    // With room again the typed name is stored on the way to the next record.
    Dialogs.Messages.clear();
    TPlayer* cobras = Team(QStringLiteral("Cobras"));
    TPlayer* shown = nullptr;
    EXPECT_TRUE(test_support::WhileModal<editors::TfrmTeamProperties>(
        [&] { dialogs[0].Open(*Window, *cobras); }, [&](editors::TfrmTeamProperties& d) {
            d.edtName->setFocus();
            d.edtName->setText(QStringLiteral("Typed Name"));
            QTest::keyClick(d.edtName, Qt::Key_PageDown);
            shown = d.Team();
            d.reject();
        }));
    EXPECT_NE(shown, cobras);
    EXPECT_EQ(Dialogs.Messages, QStringList());
    Window->CloseTournament();
    Open();
    EXPECT_NE(Team(QStringLiteral("Typed Name")), nullptr);
}

// --- Refused stores: no ghost, the window kept

// A shown button of the window by its caption.
QPushButton* ShownButton(QWidget& window, const QString& caption) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == caption)
            return button;
    ADD_FAILURE() << "no button " << caption.toStdString() << " in " << window.windowTitle().toStdString();
    return nullptr;
}

void Click(QAbstractButton* button) {
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

// Runs what the user does with the disk full.
using TOnFullDisk = std::function<void(const std::function<void()>&)>;

// One Add of the program with the disk full: what the user presses (the Add, and the OK of the dialog
// it opens) before cancelling every window; the records of the kind in the model, and the rows that
// list them in the main window (-1 where no list shows them).
struct TRefusedAddCase {
    const char* Name;
    std::function<void(TfrmMain&, const TOnFullDisk&, QImage& picture)> Add;
    std::function<int(TTournament&)> Count;
    std::function<int(TfrmMain&)> Listed;
};

// The tournament's properties opened from the Tournament menu, on a page.
void InTournamentProperties(TfrmMain& w, int page, const std::function<void(editors::TfrmTournamentProperties&)>& act) {
    EXPECT_TRUE(test_support::WhileModal<editors::TfrmTournamentProperties>(
        [&] { w.Action(QStringLiteral("FileProperties"))->trigger(); },
        [&](editors::TfrmTournamentProperties& d) {
            d.ShowPage(page);
            act(d);
            d.reject();
        }));
}

std::vector<TRefusedAddCase> RefusedAddCases() {
    using TP = editors::TfrmTournamentProperties;
    return {
        {"team",
         [](TfrmMain& w, const TOnFullDisk& full, QImage& picture) {
             test_support::ModalWindowsWhile([&] { full([&] { w.Action(QStringLiteral("TeamAdd"))->trigger(); }); });
             picture = w.grab().toImage();
         },
         [](TTournament& t) { return t.Teams().Count(); }, [](TfrmMain& w) { return w.TeamsPage()->Model().rowCount(); }},
        {"official",
         [](TfrmMain& w, const TOnFullDisk& full, QImage& picture) {
             w.SetActivePage(4);
             EXPECT_TRUE(test_support::WhileModal<editors::TfrmOfficialProperties>(
                 [&] { w.Action(QStringLiteral("OfficialAdd"))->trigger(); },
                 [&](editors::TfrmOfficialProperties& d) {
                     d.edtName->setText(QStringLiteral("Umpire"));
                     full([&] { Click(d.btnOK); });
                     picture = d.grab().toImage();
                     d.reject();
                 }));
         },
         [](TTournament& t) { return t.Officials().Count(); }, [](TfrmMain& w) { return w.OfficialsPage()->Model().rowCount(); }},
        {"event",
         [](TfrmMain& w, const TOnFullDisk& full, QImage& picture) {
             InTournamentProperties(w, TP::pgEvents, [&](TP& d) {
                 full([&] { Click(ShownButton(d, QStringLiteral("Add"))); });
                 picture = d.grab().toImage();
             });
         },
         [](TTournament& t) { return t.Events().Count(); }, [](TfrmMain& w) { return w.RosterPage()->EventModel().rowCount(); }},
        {"stage",
         [](TfrmMain& w, const TOnFullDisk& full, QImage& picture) {
             InTournamentProperties(w, TP::pgEvents, [&](TP& d) {
                 d.lvEvents->setCurrentItem(d.lvEvents->topLevelItem(0));
                 EXPECT_TRUE(test_support::WhileModal<editors::TfrmEventProperties>(
                     [&] { d.EditSelectedEvent(); }, [&](editors::TfrmEventProperties& e) {
                         e.Pages->setCurrentIndex(1);  // Stages
                         full([&] { Click(ShownButton(e, QStringLiteral("Add"))); });
                         picture = e.grab().toImage();
                         e.reject();
                     }));
             });
         },
         [](TTournament& t) { return t.Stages().Count(); }, {}},
        {"field type",
         [](TfrmMain& w, const TOnFullDisk& full, QImage& picture) {
             InTournamentProperties(w, TP::pgFieldTypes, [&](TP& d) {
                 EXPECT_TRUE(test_support::WhileModal<editors::TfrmCourtTypeProperties>(
                     [&] { Click(ShownButton(d, QStringLiteral("Add"))); }, [&](editors::TfrmCourtTypeProperties& c) {
                         c.edtName->setText(QStringLiteral("Grass"));
                         full([&] { Click(c.btnOK); });
                         picture = c.grab().toImage();
                         c.reject();
                     }));
             });
         },
         [](TTournament& t) { return t.CourtTypes().Count(); }, {}},
        {"location",
         [](TfrmMain& w, const TOnFullDisk& full, QImage& picture) {
             InTournamentProperties(w, TP::pgLocations, [&](TP& d) {
                 full([&] { Click(ShownButton(d, QStringLiteral("Add"))); });
                 picture = d.grab().toImage();
             });
         },
         [](TTournament& t) { return t.Locations().Count(); },
         [](TfrmMain& w) { return w.findChild<QComboBox*>(QStringLiteral("cbMatchLocation"))->count(); }},
        {"field",
         [](TfrmMain& w, const TOnFullDisk& full, QImage& picture) {
             InTournamentProperties(w, TP::pgLocations, [&](TP& d) {
                 d.lvLocations->setCurrentItem(d.lvLocations->topLevelItem(0));
                 EXPECT_TRUE(test_support::WhileModal<editors::TfrmLocationProperties>(
                     [&] { d.EditSelectedLocation(); }, [&](editors::TfrmLocationProperties& l) {
                         full([&] { Click(ShownButton(l, QStringLiteral("Add"))); });
                         picture = l.grab().toImage();
                         l.reject();
                     }));
             });
         },
         [](TTournament& t) { return t.Courts().Count(); }, {}},
        {"day",
         [](TfrmMain& w, const TOnFullDisk& full, QImage& picture) {
             InTournamentProperties(w, TP::pgDays, [&](TP& d) {
                 d.Calendar->setSelectedDate(QDate(2026, 7, 6));
                 Click(ShownButton(d, QStringLiteral("Add")));
                 full([&] { Click(d.btnOK); });
                 picture = d.grab().toImage();
             });
         },
         [](TTournament& t) { return t.TournamentDays().Count(); }, {}},
    };
}

// Every Add the disk refuses takes its new record out again: the model, the lists of the main window
// and the file agree, after the windows are cancelled and after the file is read again.
TEST_F(WindowWrites, ARefusedAddLeavesNoRecordTheFileDoesNotHave) {
    for (const TRefusedAddCase& c : RefusedAddCases()) {
        SCOPED_TRACE(c.Name);
        Open();
        const int stored = c.Count(Window->Tournament());
        const int listed = c.Listed ? c.Listed(*Window) : -1;
        Dialogs.Messages.clear();
        QImage picture;
        c.Add(*Window, [](const std::function<void()>& press) {
            TFullDisk full;
            ASSERT_TRUE(full.Full());
            press();
        }, picture);
        ASSERT_FALSE(Dialogs.Messages.isEmpty()) << "the refusal is told";
        EXPECT_TRUE(Dialogs.Messages[0].endsWith(DiskFullMessage(FileName))) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(c.Count(Window->Tournament()), stored) << "in the model";
        if (c.Listed) {
            EXPECT_EQ(c.Listed(*Window), listed) << "in the main window's list";
        }
        if (!picture.isNull())
            test_support::SaveScreenshot(picture, QStringLiteral("refused-add-%1").arg(QString::fromLatin1(c.Name).replace(QLatin1Char(' '), QLatin1Char('-'))));
        Window->CloseTournament();
        Open();
        EXPECT_EQ(c.Count(Window->Tournament()), stored) << "in the file";
        Window->CloseTournament();
    }
}

// A window that stores what was chosen, with the disk refusing: how the program opens it, the choice
// made in it (and whether it is still shown), the press that stores it, and where the window's only
// button stores (its Close), the first line of the refusal that tells so.
struct TRefusedStoreCase {
    const char* Name;
    QString Caption;
    std::function<void(TfrmMain&)> Open;
    std::function<void(QWidget&)> Choose;
    std::function<bool(QWidget&)> Chosen;
    std::function<void(QWidget&)> Store;
    bool OnlyClose = false;
};

// The first line of a refused store of the window: its caption and that the changes could not be
// stored; where Close is the only button, what the next Close does.
QString RefusedFirstLine(const TRefusedStoreCase& c) {
    return c.Caption + (c.OnlyClose ? QStringLiteral(": the changes could not be stored. Close tries again, and closes "
                                                     "the window without them when they still cannot be stored.")
                                    : QStringLiteral(": the changes could not be stored."));
}

// A disk that refuses the writes: full (no file grows past a few kilobytes), or failing (every write
// past a few kilobytes fails with an I/O error, in SQLite's file layer); while runs the user's press
// with the disk refusing, and says is what the user is told of it for the file.
struct TRefusingDisk {
    const char* Name;
    std::function<void(const std::function<void()>& press)> While;
    std::function<QString(const QString& fileName)> Says;
};

// Runs press while a disk of type D refuses the writes, once it is in force.
template <class D, bool (D::*InForce)() const> void WhileRefusing(const std::function<void()>& press) {
    D disk;
    ASSERT_TRUE((disk.*InForce)());
    press();
}

std::vector<TRefusingDisk> RefusingDisks() {
    return {
        {"full", &WhileRefusing<TFullDisk, &TFullDisk::Full>,
         [](const QString& file) {
             return QStringLiteral("The disk holding the tournament file %1 is full. Make room on it and try again; "
                                   "the file itself is whole.")
                 .arg(file);
         }},
        {"failing", &WhileRefusing<test_support::TFailingDisk, &test_support::TFailingDisk::Failing>,
         [](const QString& file) {
             return QStringLiteral("The tournament file %1 cannot be read or written (disk I/O error). Check the disk or "
                                   "the network folder it is on and try again.")
                 .arg(file);
         }},
    };
}

template <class D> std::function<void(QWidget&)> On(std::function<void(D&)> act) {
    return [act](QWidget& w) { act(dynamic_cast<D&>(w)); };
}
template <class D> std::function<bool(QWidget&)> Is(std::function<bool(D&)> check) {
    return [check](QWidget& w) { return check(dynamic_cast<D&>(w)); };
}

TPlayer* TeamOf(TTournament& t, const char* name);

std::vector<TRefusedStoreCase> RefusedStoreCases() {
    using TP = editors::TfrmTournamentProperties;
    using SPD = TfrmPlanMultiRound;
    using FS = reports::TfrmCourtSchedule;
    using PD = reports::TfrmPrintDraws;
    using TV = TfrmTournamentTV;
    using DW = editors::TfrmDrawWizard;
    using TeP = editors::TfrmTeamProperties;
    return {
        {"tournament properties", QStringLiteral("Tournament Properties"),
         [](TfrmMain& w) { w.Action(QStringLiteral("FileProperties"))->trigger(); },
         On<TP>([](TP& d) { d.edtName->setText(QStringLiteral("Typed Cup")); }),
         Is<TP>([](TP& d) { return d.edtName->text() == QLatin1String("Typed Cup"); }), On<TP>([](TP& d) { Click(d.btnOK); })},
        {"tournament properties apply", QStringLiteral("Tournament Properties"),
         [](TfrmMain& w) { w.Action(QStringLiteral("FileProperties"))->trigger(); },
         On<TP>([](TP& d) { d.edtName->setText(QStringLiteral("Typed Cup")); }),
         Is<TP>([](TP& d) { return d.edtName->text() == QLatin1String("Typed Cup"); }), On<TP>([](TP& d) { Click(d.btnApply); })},
        {"tournament properties location add", QStringLiteral("Tournament Properties"),
         [](TfrmMain& w) { w.Action(QStringLiteral("FileProperties"))->trigger(); },
         On<TP>([](TP& d) { d.ShowPage(TP::pgLocations); }), Is<TP>([](TP& d) { return d.lvLocations->isVisible(); }),
         On<TP>([](TP& d) { Click(ShownButton(d, QStringLiteral("Add"))); })},
        // A window that writes through the model's own save, beside those with a transaction of their own.
        {"team properties", QStringLiteral("Team Properties"),
         [](TfrmMain& w) {
             w.SetActivePage(2);
             w.TeamsPage()->SelectRecord(TeamOf(w.Tournament(), "Cobras"));
             w.Action(QStringLiteral("TeamProperties"))->trigger();
         },
         On<TeP>([](TeP& d) { d.edtName->setText(QStringLiteral("Typed Team")); }),
         Is<TeP>([](TeP& d) { return d.edtName->text() == QLatin1String("Typed Team"); }), On<TeP>([](TeP& d) { Click(d.btnOK); })},
        {"draw wizard", QStringLiteral("Draw Wizard - Girls U14"),
         [](TfrmMain& w) { w.DialogFactory().DrawWizard(*w.Tournament().Events().ItemByName(QStringLiteral("Girls U14"))); },
         On<DW>([](DW& d) {
             for (int i = 0; i < 10 && d.Page() != editors::wpLayout; ++i)
                 Click(d.Frame.Next);
             d.edtMainDrawName->setText(QStringLiteral("Typed Draw"));
         }),
         Is<DW>([](DW& d) { return d.Page() == editors::wpLayout && d.edtMainDrawName->text() == QLatin1String("Typed Draw"); }),
         On<DW>([](DW& d) { Click(d.Frame.Next); })},
        {"schedule per day", QStringLiteral("Schedule Per Day"),
         [](TfrmMain& w) { w.Action(QStringLiteral("DrawSchedulePerDay"))->trigger(); },
         On<SPD>([](SPD& d) { d.cbDay->setCurrentIndex(1); }),
         Is<SPD>([](SPD& d) { return d.cbDay->currentIndex() == 1; }),
         On<SPD>([](SPD& d) { Click(d.btnClose); }), true},
        {"field schedule", QStringLiteral("Field Schedule"),
         [](TfrmMain& w) { w.Action(QStringLiteral("ReportCourtSchedule"))->trigger(); },
         On<FS>([](FS& d) {
             d.lvDay->item(0)->setCheckState(Qt::Checked);
             d.udCourtsPerPage->setValue(d.udCourtsPerPage->value() + 1);
             d.rbLandscape->setChecked(true);
         }),
         Is<FS>([](FS& d) { return d.rbLandscape->isChecked() && d.lvDay->IsChecked(0); }),
         On<FS>([](FS& d) { Click(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)); })},
        {"print draws", QStringLiteral("Print Draws"),
         [](TfrmMain& w) { w.Action(QStringLiteral("ReportDraws"))->trigger(); },
         On<PD>([](PD& d) { d.cbScheduled->setCurrentIndex(d.cbScheduled->count() - 1); }),
         Is<PD>([](PD& d) { return d.cbScheduled->count() > 1 && d.cbScheduled->currentIndex() == d.cbScheduled->count() - 1; }),
         On<PD>([](PD& d) { Click(d.btnOK); })},
        {"tournament tv", QStringLiteral("Tournament TV"),
         [](TfrmMain& w) { w.Action(QStringLiteral("ExtraTournamentTV"))->trigger(); },
         On<TV>([](TV& d) { d.Port()->setText(QStringLiteral("4242")); }),
         Is<TV>([](TV& d) { return d.Port()->text() == QLatin1String("4242"); }),
         On<TV>([](TV& d) { Click(ShownButton(d, QStringLiteral("Close"))); }), true},
    };
}

// The message as the program shows it: its own message box, over parent.
QImage MessagePicture(test_support::TScriptedDialogs& dialogs, const QString& text, TMessageKind kind, QWidget* parent) {
    QImage picture;
    dialogs.SetScript(nullptr);
    test_support::ModalWindowsWhile([&] { dialogs.ShowMessage(text, kind, parent); },
                                    [&](QWidget& box) { picture = box.grab().toImage(); });
    dialogs.SetScript(&dialogs.Script);
    return picture;
}

QString PictureName(const char* name) { return QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('-')); }

// A window whose store the disk refuses, full or failing, tells it in one form in every window: its
// caption, and below it what the disk did, naming the file and what to do. It keeps the file's bytes and
// stays open with what was chosen; its Cancel then leaves.
TEST_F(WindowWrites, ARefusedStoreOnAFullOrFailingDiskIsToldInOneFormAndKeepsTheWindowWithWhatWasChosen) {
    // Under the connection the window tests open, so that its writes can be made to fail.
    ASSERT_TRUE(test_support::TFailingDisk::InstallLayer());
    const QString file = QFileInfo(FileName).absoluteFilePath();
    QStringList table;
    for (const TRefusingDisk& disk : RefusingDisks()) {
        // Each disk on the file as it was made (a value stored already is not written again).
        OpenAfresh();
        for (const TRefusedStoreCase& c : RefusedStoreCases()) {
            SCOPED_TRACE(std::string(c.Name) + ", " + disk.Name + " disk");
            Dialogs.Messages.clear();
            QImage picture;
            bool stayed = false, chosen = false, left = false;
            QStringList told;
            QList<TMessageKind> kinds;
            const QStringList shown = test_support::ModalWindowsWhile([&] { c.Open(*Window); }, [&](QWidget& window) {
                if (!picture.isNull())
                    return;
                c.Choose(window);
                ASSERT_TRUE(c.Chosen(window)) << "the choice is made";
                Dialogs.Messages.clear();
                Dialogs.Kinds.clear();
                const QByteArray before = test_support::FileBytes(FileName);
                disk.While([&] { c.Store(window); });
                EXPECT_EQ(test_support::FileBytes(FileName), before) << "the file changed";
                told = Dialogs.Messages;
                kinds = Dialogs.Kinds;
                stayed = window.isVisible();
                chosen = c.Chosen(window);
                picture = window.grab().toImage();
                Dialogs.Messages.clear();
                QTest::keyClick(&window, Qt::Key_Escape);
                left = !window.isVisible();
            });
            ASSERT_FALSE(picture.isNull()) << "the window did not open: " << shown.join(QLatin1Char('|')).toStdString();
            ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(told[0].toStdString(), (RefusedFirstLine(c) + QStringLiteral("\r\n\r\n") + disk.Says(file)).toStdString());
            EXPECT_EQ(kinds.value(0), TMessageKind::Error);
            EXPECT_FALSE(told[0].contains(QStringLiteral("database or disk is full"))) << "SQLite's own words";
            EXPECT_TRUE(stayed);
            EXPECT_TRUE(chosen);
            EXPECT_TRUE(left) << "Cancel leaves";
            EXPECT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
            table << QStringLiteral("%1 | %2 disk | %3")
                         .arg(QString::fromLatin1(c.Name), QString::fromLatin1(disk.Name),
                              QString(told[0]).replace(QStringLiteral("\r\n\r\n"), QStringLiteral(" / ")));
            const QString name = QStringLiteral("refused-store-%1%2").arg(
                PictureName(c.Name), disk.Name == std::string("full") ? QString() : QStringLiteral("-failing-disk"));
            test_support::SaveScreenshot(picture, name);
            test_support::SaveScreenshot(MessagePicture(Dialogs, told[0], TMessageKind::Error, Window.get()), name + QStringLiteral("-message"));
        }
    }
    // What each window says, for the record of the run.
    std::cout << table.join(QLatin1Char('\n')).toStdString() << "\n";
    EXPECT_TRUE(Window->Tournament().Active());
}

// Schedule Per Day and the Tournament TV have only Close, which stores: refused, the window stays with
// what was chosen and says what the next Close does; the next Close refused as well leaves, telling
// what is not stored, and the file keeps its bytes. With room again Close stores and leaves at once.
TEST_F(WindowWrites, TheOnlyButtonOfAWindowThatStoresLeavesAfterAToldRefusalTellingWhatIsNotStored) {
    ASSERT_TRUE(test_support::TFailingDisk::InstallLayer());
    const QString file = QFileInfo(FileName).absoluteFilePath();
    const std::map<std::string, QString> unstored = {
        {"schedule per day", QStringLiteral("the schedule type and the day chosen")},
        {"tournament tv",
         QStringLiteral("the receivers, the port, the location, the automatic update and the matches and draws to show")},
    };
    for (const TRefusingDisk& disk : RefusingDisks())
        for (const TRefusedStoreCase& c : RefusedStoreCases()) {
            if (!c.OnlyClose)
                continue;
            SCOPED_TRACE(std::string(c.Name) + ", " + disk.Name + " disk");
            ASSERT_TRUE(unstored.count(c.Name));
            OpenAfresh();
            const QByteArray before = test_support::FileBytes(FileName);
            QStringList first, second;
            bool stayed = false, left = false;
            QImage picture;
            const QStringList shown = test_support::ModalWindowsWhile([&] { c.Open(*Window); }, [&](QWidget& window) {
                if (!picture.isNull())
                    return;
                c.Choose(window);
                Dialogs.Messages.clear();
                disk.While([&] {
                    c.Store(window);
                    first = Dialogs.Messages;
                    stayed = window.isVisible() && c.Chosen(window);
                    picture = window.grab().toImage();
                    Dialogs.Messages.clear();
                    c.Store(window);
                    second = Dialogs.Messages;
                    left = !window.isVisible();
                });
            });
            EXPECT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(first, QStringList{RefusedFirstLine(c) + QStringLiteral("\r\n\r\n") + disk.Says(file)});
            EXPECT_TRUE(stayed) << "the first refusal keeps the window with what was chosen";
            const QString leaving = c.Caption +
                                    QStringLiteral(": the changes could not be stored again. The window is closed without "
                                                   "storing %1.\r\n\r\n")
                                        .arg(unstored.at(c.Name)) +
                                    disk.Says(file);
            EXPECT_EQ(second, QStringList{leaving});
            EXPECT_TRUE(left) << "the next Close leaves";
            EXPECT_EQ(test_support::FileBytes(FileName), before) << "the file changed";
            if (!second.isEmpty() && disk.Name == std::string("full"))
                test_support::SaveScreenshot(MessagePicture(Dialogs, second[0], TMessageKind::Error, Window.get()),
                            QStringLiteral("close-after-refusal-%1-message").arg(PictureName(c.Name)));

            // With room again: Close stores the choice and leaves; the window shows it when opened again.
            Dialogs.Messages.clear();
            bool closed = false;
            test_support::ModalWindowsWhile([&] { c.Open(*Window); }, [&](QWidget& window) {
                c.Choose(window);
                c.Store(window);
                closed = !window.isVisible();
            });
            EXPECT_TRUE(closed);
            EXPECT_EQ(Dialogs.Messages, QStringList());
            bool kept = false;
            test_support::ModalWindowsWhile([&] { c.Open(*Window); }, [&](QWidget& window) { kept = c.Chosen(window); });
            EXPECT_TRUE(kept) << "the choice is stored";
            EXPECT_NE(test_support::FileBytes(FileName), before);
        }
}

// The name typed into the tournament's properties and OK pressed with the disk as disk runs the press;
// what the program said, the window cancelled if the store kept it.
QStringList StoreTournamentName(TfrmMain& w, test_support::TScriptedDialogs& dialogs, const QString& name,
                                const std::function<void(const std::function<void()>&)>& disk) {
    using TP = editors::TfrmTournamentProperties;
    QStringList told;
    EXPECT_TRUE(test_support::WhileModal<TP>([&] { w.Action(QStringLiteral("FileProperties"))->trigger(); }, [&](TP& d) {
        d.edtName->setText(name);
        dialogs.Messages.clear();
        disk([&] { Click(d.btnOK); });
        told = dialogs.Messages;
    }));
    return told;
}

// A change the disk took into the log beside the file but not into the file itself is told as made, with
// a warning; the refusals that follow on the disk say that the file alone is not whole and is kept with
// its log, not that it is whole; once the file caught up with room again, a refusal says it is whole.
TEST_F(WindowWrites, ARefusalAfterAChangeMadeOnlyInTheLogSaysTheFileAloneIsNotWhole) {
    ASSERT_TRUE(test_support::TFailingDisk::InstallLayer());
    Open();
    const QString file = QFileInfo(FileName).absoluteFilePath();
    const QString log = file + QStringLiteral("-wal");
    // A large change first, so that the log is long enough to take the next one while the file itself
    // cannot grow by it.
    Files.Settings().SetMemo(QStringLiteral("Large"), QStringList(400, QString(500, QLatin1Char('l'))));
    Dialogs.Messages.clear();
    Dialogs.Kinds.clear();
    {
        TFullDisk full(static_cast<rlim_t>(QFileInfo(FileName).size()));
        ASSERT_TRUE(full.Full());
        Files.Settings().SetMemo(QStringLiteral("Late"), QStringList(40, QString(400, QLatin1Char('n'))));
    }
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_TRUE(Dialogs.Messages[0].contains(QStringLiteral("your changes are made and kept in %1").arg(log)))
        << Dialogs.Messages[0].toStdString();
    EXPECT_EQ(Dialogs.Kinds.value(0), TMessageKind::Warning) << "the change is made";
    test_support::SaveScreenshot(MessagePicture(Dialogs, Dialogs.Messages[0], Dialogs.Kinds.value(0), Window.get()),
                QStringLiteral("made-in-the-log-message"));

    const QString keepWithLog = QStringLiteral("The changes made before are kept in %1, the log beside the file: until "
                                               "they are written into the file itself, keep the two files together (the "
                                               "file alone is not whole).")
                                    .arg(log);
    const std::map<std::string, QString> behind = {
        {"full", QStringLiteral("The disk holding the tournament file %1 is full. Make room on it and try again. %2")
                     .arg(file, keepWithLog)},
        {"failing", QStringLiteral("The tournament file %1 cannot be read or written (disk I/O error). Check the disk or "
                                   "the network folder it is on and try again. %2")
                        .arg(file, keepWithLog)},
    };
    const QString failed = QStringLiteral("Tournament Properties: the changes could not be stored.\r\n\r\n");
    for (const TRefusingDisk& disk : RefusingDisks()) {
        SCOPED_TRACE(disk.Name);
        const QStringList told = StoreTournamentName(*Window, Dialogs, QStringLiteral("Typed Cup"), disk.While);
        EXPECT_EQ(told.join(QLatin1Char('\n')).toStdString(), (failed + behind.at(disk.Name)).toStdString());
        if (!told.isEmpty())
            test_support::SaveScreenshot(MessagePicture(Dialogs, told[0], TMessageKind::Error, Window.get()),
                        QStringLiteral("refused-behind-the-log-%1-disk-message").arg(QString::fromLatin1(disk.Name)));
    }
    // With room again the next change brings the file up to date: a refusal after it says it is whole.
    const auto room = [](const std::function<void()>& press) { press(); };
    EXPECT_EQ(StoreTournamentName(*Window, Dialogs, QStringLiteral("Typed Cup"), room), QStringList());
    for (const TRefusingDisk& disk : RefusingDisks()) {
        SCOPED_TRACE(disk.Name);
        EXPECT_EQ(StoreTournamentName(*Window, Dialogs, QStringLiteral("Typed Cup 2"), disk.While).join(QLatin1Char('\n')).toStdString(),
                  (failed + disk.Says(file)).toStdString());
    }
    // The file alone, copied while it is open, holds the change the log held.
    const QString alone = File(QStringLiteral("alone.bkw"));
    ASSERT_TRUE(QFile::copy(FileName, alone));
    Window->CloseTournament();
    TTournamentFileStore store;
    TTournament t;
    store.Open(alone, t);
    EXPECT_EQ(store.Settings().GetMemo(QStringLiteral("Late")).size(), 40);
    store.Close();
}

class TCarelessWindow : public QDialog {
public:
    static constexpr QEvent::Type Store = QEvent::Type(QEvent::User + 67);
    using QDialog::QDialog;

protected:
    bool event(QEvent* event) override {
        if (event->type() == Store)
            throw std::runtime_error("database or disk is full");
        return QDialog::event(event);
    }
};

// What a handler still lets out of a window is caught by the program's application, told through the
// main window's sink naming the window, and the program and the window go on.
TEST_F(WindowWrites, AnExceptionThatReachesTheEventDispatchIsToldNamingTheWindowAndTheProgramGoesOn) {
    auto* app = dynamic_cast<TOrvaneApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr) << "the tests run under the program's own application";
    QStringList caught;
    const TEscapesTo escapes([&caught](const QString& window, const QString& cause) { caught << window + QStringLiteral(" | ") + cause; });
    app->SetMessages(&Dialogs);

    // A window whose handler of an event throws (sent straight to it: an exception through Qt's own
    // handling of a click leaves what Qt held on the way, which the leak check would report).
    TCarelessWindow dialog(Window.get());
    dialog.setWindowTitle(QStringLiteral("Careless Window"));
    auto* button = new QPushButton(QStringLiteral("Store"), &dialog);
    dialog.show();
    QEvent store(TCarelessWindow::Store);
    QCoreApplication::sendEvent(&dialog, &store);

    app->SetMessages(nullptr);
    EXPECT_EQ(caught, QStringList{QStringLiteral("Careless Window | database or disk is full")});
    EXPECT_EQ(Dialogs.Messages,
              QStringList{QStringLiteral("Careless Window: the action could not be completed.\r\n\r\ndatabase or disk is full")});
    EXPECT_EQ(Dialogs.Kinds.value(0), TMessageKind::Error);
    EXPECT_TRUE(dialog.isVisible());
    // The window still takes its events.
    bool clicked = false;
    QObject::connect(button, &QPushButton::clicked, [&clicked] { clicked = true; });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(clicked);
}

// --- The sweep

// One dialog or wizard of the factory and how the program opens it.
struct TSweepCase {
    TDialogKind Kind;
    const char* Name;
    std::function<void(TfrmMain&)> Open;
    // Where no printer is installed the printer's own dialog is not shown: that is told instead.
    bool NeedsPrinter = false;
};

TPlayer* TeamOf(TTournament& t, const char* name) {
    for (TPlayer* team : t.Teams())
        if (team->Name() == QLatin1String(name))
            return team;
    return nullptr;
}

TDraw* MainDraw(TTournament& t) { return t.Events().ItemByName(QStringLiteral("Boys U12"))->Draws().Get(0); }
TMatch* OpenSemiFinal(TTournament& t) { return MainDraw(t)->MatchByPlanning(2002); }
TStageEntry* GirlsStageEntry(TTournament& t) {
    return t.Events().ItemByName(QStringLiteral("Girls U14"))->Stages().Get(0)->StageEntries().Get(0);
}

// The settings the planning dialogs read and write; the open file's own are behind the commands.
TFileSettings& PlanSettings() {
    static test_support::TMemorySettings settings;
    return settings;
}

// Opens a dialog through its action, with the page it needs shown and its record selected.
std::function<void(TfrmMain&)> ByAction(const char* action, std::function<void(TfrmMain&)> select = {}) {
    return [action, select](TfrmMain& w) {
        if (select)
            select(w);
        w.Action(QString::fromLatin1(action))->trigger();
    };
}

void SelectCobras(TfrmMain& w) {
    w.SetActivePage(2);
    w.TeamsPage()->SelectRecord(TeamOf(w.Tournament(), "Cobras"));
}

std::vector<TSweepCase> SweepCases() {
    using K = TDialogKind;
    const auto factory = [](std::function<void(TDialogFactory&, TTournament&)> open) {
        return [open](TfrmMain& w) { open(w.DialogFactory(), w.Tournament()); };
    };
    return {
        // People
        {K::TeamProperties, "team", ByAction("TeamProperties", SelectCobras)},
        {K::PlayerProperties, "player", ByAction("PlayerProperties", [](TfrmMain& w) {
             w.SetActivePage(3);
             w.PlayersPage()->SelectRecord(w.Tournament().Players().Items(0));
         })},
        {K::OfficialProperties, "official", factory([](TDialogFactory& f, TTournament& t) { f.OfficialProperties(*t.Officials().Items(0)); })},
        {K::EntryProperties, "entry", factory([](TDialogFactory& f, TTournament& t) { f.EntryProperties(*GirlsStageEntry(t)->Entry()); })},
        {K::StageEntryProperties, "stage entry", factory([](TDialogFactory& f, TTournament& t) { f.StageEntryProperties(*GirlsStageEntry(t)); })},
        {K::SelectTeam, "select team", factory([](TDialogFactory& f, TTournament&) {
             TPlayer* team = nullptr;
             f.SelectTeam(QStringLiteral("Select Team"), team);
         })},
        {K::SelectOfficial, "select official", factory([](TDialogFactory& f, TTournament&) {
             TOfficial* official = nullptr;
             f.SelectOfficial(official);
         })},
        {K::ChooseDrawView, "choose draw", factory([](TDialogFactory& f, TTournament&) {
             int chosen = 0;
             f.ChooseDrawView({{QStringLiteral("Main Draw"), QStringLiteral("Boys U12")}}, chosen);
         })},
        {K::ChooseEntryList, "choose entry list", factory([](TDialogFactory& f, TTournament&) {
             int chosen = 0;
             f.ChooseEntryList({{QStringLiteral("Boys U12"), QString()}}, chosen);
         })},
        {K::TeamMatches, "team matches", ByAction("TeamShowMatches", SelectCobras)},
        // Matches
        {K::MatchProperties, "match", factory([](TDialogFactory& f, TTournament& t) { f.MatchProperties(*OpenSemiFinal(t)); })},
        {K::SelectEntry, "select entry", factory([](TDialogFactory& f, TTournament& t) {
             TEntry* entry = nullptr;
             TLink* link = nullptr;
             const TStageEntryList& entries = t.Events().ItemByName(QStringLiteral("Boys U12"))->Stages().Get(0)->StageEntries();
             f.SelectEntry(OpenSemiFinal(t), entries, entries, nullptr, entry, link);
         })},
        // Set-up
        {K::TournamentProperties, "tournament", factory([](TDialogFactory& f, TTournament&) { f.TournamentProperties(0); })},
        {K::TournamentPropertiesV2, "tournament reduced", factory([](TDialogFactory& f, TTournament&) { f.TournamentPropertiesV2(); })},
        {K::Fixtures, "fixtures", factory([](TDialogFactory& f, TTournament&) { f.Fixtures(); })},
        // Draws
        {K::DrawWizard, "draw wizard", factory([](TDialogFactory& f, TTournament& t) { f.DrawWizard(*t.Events().ItemByName(QStringLiteral("Girls U14"))); })},
        {K::DrawProperties, "draw", factory([](TDialogFactory& f, TTournament& t) { f.DrawProperties(*MainDraw(t)); })},
        {K::MakeDraws, "make draws", factory([](TDialogFactory& f, TTournament&) { f.MakeDraws(nullptr); })},
        {K::Standings, "standings", factory([](TDialogFactory& f, TTournament& t) { f.Standings(MainDraw(t)); })},
        {K::Links, "links", factory([](TDialogFactory& f, TTournament& t) { f.Links(MainDraw(t)); })},
        {K::ClearDraws, "clear draws", factory([](TDialogFactory& f, TTournament&) { f.ClearDraws(); })},
        {K::DrawLocation, "draw location", factory([](TDialogFactory& f, TTournament&) { f.DrawLocation(); })},
        {K::Calculation, "calculation", factory([](TDialogFactory& f, TTournament&) { f.Calculation(60); })},
        // Planning
        {K::PlanMatch, "plan match", factory([](TDialogFactory& f, TTournament& t) { f.PlanMatch(*OpenSemiFinal(t), PlanSettings()); })},
        {K::PlanRound, "plan round", factory([](TDialogFactory& f, TTournament& t) {
             TMatchList matches;
             matches.Add(OpenSemiFinal(t));
             f.PlanRound(*OpenSemiFinal(t), matches, false, PlanSettings());
         })},
        {K::SchedulePerDay, "schedule per day", factory([](TDialogFactory& f, TTournament&) { f.SchedulePerDay(PlanSettings()); })},
        {K::MatchNumbers, "match numbers", factory([](TDialogFactory& f, TTournament&) { f.MatchNumbers(); })},
        // Reports
        {K::Preview, "preview", factory([](TDialogFactory& f, TTournament& t) { f.Preview(reports::TeamMatchesReport(t, {TeamOf(t, "Cobras")}, false)); })},
        {K::PreviewScoreSheets, "score sheets preview", factory([](TDialogFactory& f, TTournament& t) {
             TMatchList matches;
             matches.Add(OpenSemiFinal(t));
             f.PreviewScoreSheets(matches, [] {});
         })},
        {K::MatchesPerDay, "matches per day", factory([](TDialogFactory& f, TTournament&) { f.MatchesPerDay(); })},
        {K::MatchesPerEvent, "matches per event", factory([](TDialogFactory& f, TTournament&) { f.MatchesPerEvent(); })},
        {K::MatchCards, "match cards", factory([](TDialogFactory& f, TTournament&) { f.MatchCards(); })},
        {K::MatchCardsPerDraw, "match cards per draw", factory([](TDialogFactory& f, TTournament&) { f.MatchCardsPerDraw(); })},
        {K::PrintEntries, "print entries", factory([](TDialogFactory& f, TTournament&) { f.PrintEntries(); })},
        {K::PrintRoster, "print roster", factory([](TDialogFactory& f, TTournament&) { f.PrintRoster(); })},
        {K::PrintTeamMatches, "print team matches", factory([](TDialogFactory& f, TTournament&) { f.PrintTeamMatches(); })},
        {K::CourtSchedule, "court schedule", factory([](TDialogFactory& f, TTournament&) { f.CourtSchedule(); })},
        {K::PrintScoreSheets, "print score sheets", factory([](TDialogFactory& f, TTournament&) { f.PrintScoreSheets(); })},
        {K::PrintFinalPositions, "print final positions", factory([](TDialogFactory& f, TTournament&) { f.PrintFinalPositions(); })},
        {K::SelectPeople, "select people", factory([](TDialogFactory& f, TTournament&) {
             std::vector<TPlayer*> chosen;
             f.SelectPeople(true, chosen);
         })},
        {K::PrintPeople, "print people", factory([](TDialogFactory& f, TTournament& t) { f.PrintPeople(true, {TeamOf(t, "Cobras")}); })},
        {K::SelectRoundRobins, "select round robins", factory([](TDialogFactory& f, TTournament&) {
             std::vector<TDraw*> draws;
             f.SelectRoundRobins(draws);
         })},
        {K::PrintDraws, "print draws", ByAction("ReportDraws")},
        {K::DrawLayout, "draw layout", factory([](TDialogFactory& f, TTournament&) { f.DrawLayout(); })},
        {K::PrintDocument, "print document", factory([](TDialogFactory& f, TTournament&) {
             QTextDocument document(QStringLiteral("Summer Cup"));
             f.PrintDocument(document, 1);
         }), true},
        // Files and the program
        {K::BackupWizard, "backup", ByAction("FileBackup")},
        {K::RestoreWizard, "restore", ByAction("FileRestore")},
        {K::SaveAsWizard, "save as", ByAction("FileSaveAs")},
        {K::Options, "options", factory([](TDialogFactory& f, TTournament&) { f.Options(); })},
        {K::About, "about", factory([](TDialogFactory& f, TTournament&) { f.About(); })},
        {K::SelectSport, "select sport", factory([](TDialogFactory& f, TTournament&) {
             int sport = 0;
             f.SelectSport(sport);
         })},
        {K::SystemInfo, "system info", factory([](TDialogFactory& f, TTournament&) { f.SystemInfo(); })},
        // Messages
        {K::MailTeams, "mail teams", factory([](TDialogFactory& f, TTournament& t) { f.MailTeams({TeamOf(t, "Cobras")}, mtEmail); })},
        {K::MessageWizard, "send messages", factory([](TDialogFactory& f, TTournament&) { f.MessageWizard(); })},
        {K::SelectTeams, "select teams", factory([](TDialogFactory& f, TTournament&) {
             std::vector<TPlayer*> teams;
             f.SelectTeams(teams);
         })},
        {K::TournamentTV, "tournament tv", ByAction("ExtraTournamentTV")},
        // The web service and the imports
        {K::Publish, "publish", ByAction("InternetPublish")},
        {K::InternetEntries, "online entries", ByAction("InternetEntries")},
        {K::ImportWizard, "import", factory([](TDialogFactory& f, TTournament&) { f.ImportWizard(TImportKind::Teams); })},
    };
}

constexpr int kLastDialogKind = static_cast<int>(TDialogKind::ImportWizard);

// A line edit the user types into: shown, writable, free text (no validator or mask), not the editor
// of a spin box or a combo box, and not a folder's field (which the program puts back to a folder
// that exists).
bool IsTypingEdit(const QLineEdit* edit) {
    if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly() || edit->validator() || !edit->inputMask().isEmpty())
        return false;
    if (!edit->text().isEmpty() && QFileInfo(edit->text()).isDir())
        return false;
    for (QObject* o = edit->parent(); o; o = o->parent())
        if (qobject_cast<QAbstractSpinBox*>(o) || qobject_cast<QComboBox*>(o))
            return false;
    return true;
}

// A button that ends the window at once; pressed after the others.
bool Closes(const QAbstractButton* button) {
    const QString text = button->text().remove(QLatin1Char('&')).trimmed();
    return text == QLatin1String("Cancel") || text == QLatin1String("Close");
}

bool ChangesPage(const QAbstractButton* button) {
    const QString text = button->text().remove(QLatin1Char('&'));
    return text.contains(QLatin1String("Next")) || text.contains(QLatin1String("Back"));
}

// What the sweep of one window met: the escapes (by press), the texts typed that were gone and the
// captions of the windows its presses opened.
struct TSweepLog {
    QStringList Escapes;
    QStringList LostTyping;
    QString Pressing;
    QStringList Opened;
};

// Whether a message tells a write the full disk refused: it carries the disk's words for the file.
bool TellsARefusal(const QString& message, const QString& fileName) {
    return message.contains(DiskFullMessage(fileName)) || message.contains(DiskFullMessage(fileName, true));
}

// The first line of a refusal met in the sweep, in one of the program's forms: a window's (one of the
// windows shown) in the window guard's words, or a command's in the command door's; a cancelled Add
// whose record the file would not take away again says that it stays.
bool IsARefusalsFirstLine(const QString& first, const QStringList& captions) {
    for (const QString& caption : captions)
        if (!caption.isEmpty() &&
            first.startsWith(caption + QStringLiteral(": the changes could not be stored")))
            return true;
    return (first.startsWith(QLatin1Char('"')) &&
            first.endsWith(QStringLiteral("\" could not be completed."))) ||
           first.contains(QStringLiteral(" could not be taken away again: it stays in the tournament"));
}

// One pass over a window: types into its first free text, then presses what it shows, each button
// once (the closing ones last, the page changes again on each new page), each tab, then Page Down and
// Page Up; every window a press opens is closed at once. The keys pressed in earlier passes (the
// window was closed by a press and opened again) are left out. False when the window closed.
class TWindowSweep {
public:
    TWindowSweep(QWidget& window, std::set<QString>& pressed, TSweepLog& log) : FWindow(&window), FPressed(pressed), FLog(log) {}

    bool Run() {
        Type();
        for (int step = 0; step < 400 && FWindow && FWindow->isVisible(); ++step) {
            std::function<void()> press;
            QString key;
            if (!Next(key, press))
                break;
            FPressed.insert(key);
            FLog.Pressing = key;
            FLog.Opened << test_support::WindowsClosedWhile(press);
            CheckTyping(key);
        }
        if (!FWindow || !FWindow->isVisible())
            return false;
        for (Qt::Key pageKey : {Qt::Key_PageDown, Qt::Key_PageUp}) {
            const QString key = pageKey == Qt::Key_PageDown ? QStringLiteral("Page Down") : QStringLiteral("Page Up");
            if (FPressed.count(key))
                continue;
            FPressed.insert(key);
            FLog.Pressing = key;
            FLog.Opened << test_support::WindowsClosedWhile([this, pageKey] {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus && FWindow->isAncestorOf(focus) ? focus : FWindow.data(), pageKey);
            });
            CheckTyping(key);
            if (!FWindow || !FWindow->isVisible())
                return false;
        }
        return true;
    }

private:
    // Makes the first row of every list current, so that its Edit, Delete and Move buttons act on
    // a record, and types into the first free text.
    void Type() {
        for (QAbstractItemView* list : FWindow->findChildren<QAbstractItemView*>())
            if (list->isVisible() && list->model() && list->model()->rowCount() > 0 && !list->currentIndex().isValid())
                list->setCurrentIndex(list->model()->index(0, 0));
        for (QLineEdit* edit : FWindow->findChildren<QLineEdit*>())
            if (IsTypingEdit(edit)) {
                edit->setFocus();
                edit->setText(edit->text() + QStringLiteral("Swept"));
                FEdit = edit;
                FTyped = edit->text();
                return;
            }
    }

    // What was typed is still there: as it was, or taken into the field's full form (a file name
    // completed with its folder).
    void CheckTyping(const QString& key) {
        if (FWindow && FWindow->isVisible() && FEdit && !FEdit->text().contains(FTyped))
            FLog.LostTyping << QStringLiteral("%1 after %2: \"%3\" instead of \"%4\"")
                                   .arg(FWindow->windowTitle(), key, FEdit->text(), FTyped);
        FTyped = FEdit ? FEdit->text() : QString();
    }

    // The next thing to press: a button not pressed yet (the closing ones last), a page change again
    // when it leads to a page not seen, or a tab.
    bool Next(QString& key, std::function<void()>& press) {
        const QList<QAbstractButton*> buttons = FWindow->findChildren<QAbstractButton*>();
        QAbstractButton* closing = nullptr;
        QString closingKey;
        for (int i = 0; i < buttons.size(); ++i) {
            QAbstractButton* b = buttons[i];
            if (!b->isVisible() || !b->isEnabled() || qobject_cast<QTabBar*>(b->parent()))
                continue;
            QString k = QStringLiteral("%1 \"%2\"").arg(i).arg(b->text());
            if (ChangesPage(b))
                k += QStringLiteral(" on ") + PageKey();
            if (FPressed.count(k))
                continue;
            if (Closes(b)) {
                if (!closing) {
                    closing = b;
                    closingKey = k;
                }
                continue;
            }
            key = k;
            press = [b] { QTest::mouseClick(b, Qt::LeftButton); };
            return true;
        }
        const QList<QTabWidget*> tabs = FWindow->findChildren<QTabWidget*>();
        for (int t = 0; t < tabs.size(); ++t) {
            QTabWidget* tab = tabs[t];
            if (!tab->isVisible())
                continue;
            for (int i = 0; i < tab->count(); ++i) {
                const QString k = QStringLiteral("tab %1.%2 \"%3\"").arg(t).arg(i).arg(tab->tabText(i));
                if (FPressed.count(k) || !tab->isTabEnabled(i))
                    continue;
                key = k;
                QPointer<QTabWidget> pointer(tab);
                press = [pointer, i] {
                    if (!pointer)
                        return;
                    QTabBar* bar = pointer->tabBar();
                    if (bar->isVisible())
                        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                    else
                        pointer->setCurrentIndex(i);
                };
                return true;
            }
        }
        if (closing) {
            key = closingKey;
            press = [closing] { QTest::mouseClick(closing, Qt::LeftButton); };
            return true;
        }
        return false;
    }

    // Which page a wizard shows: the visible pages of its stacks and tabs.
    QString PageKey() const {
        QStringList pages;
        for (QWidget* w : FWindow->findChildren<QWidget*>())
            if (w->isVisible() && w->parentWidget() && w->parentWidget()->inherits("QStackedWidget"))
                pages << QString::number(w->parentWidget()->children().indexOf(w));
        return pages.join(QLatin1Char('/'));
    }

    QPointer<QWidget> FWindow;
    std::set<QString>& FPressed;
    TSweepLog& FLog;
    QPointer<QLineEdit> FEdit;
    QString FTyped;
};

// The command groups of the factory, a test each, so that the shards share the sweep.
struct TSweepGroup {
    const char* Name;
    TDialogKind First, Last;
};

class WindowSweep : public WindowWrites, public ::testing::WithParamInterface<TSweepGroup> {};

// Every dialog and wizard of the group on a file whose every write is refused, each of its buttons,
// tabs and page keys pressed: nothing reaches the event dispatch, the program goes on with the
// tournament open, the file keeps its bytes and what was typed stays in the window.
TEST_P(WindowSweep, EveryButtonAndPageOfEveryDialogWithEveryWriteRefusedLetsNothingOutAndKeepsTheFile) {
    Dialogs.Answer = true;  // yes to every question, so that the writes behind them are tried
    auto* app = dynamic_cast<TOrvaneApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    TSweepLog log;
    const TEscapesTo escapes([&log](const QString& window, const QString& cause) {
        log.Escapes << QStringLiteral("%1, %2: %3").arg(window, log.Pressing, cause);
    });
    const TSweepGroup group = GetParam();
    int swept = 0;
    for (const TSweepCase& c : SweepCases()) {
        if (c.Kind < group.First || c.Kind > group.Last || !Window->DialogFactory().Provides(c.Kind))
            continue;
        SCOPED_TRACE(c.Name);
        ++swept;
        Open();
        const QByteArray before = test_support::FileBytes(FileName);
        ASSERT_FALSE(before.isEmpty());
        Dialogs.Messages.clear();
        log.Opened.clear();
        std::set<QString> pressed;
        QImage picture;
        QString caption;
        bool opened = true;
        for (int pass = 0; pass < 30 && opened; ++pass) {
            opened = false;
            bool done = false;
            test_support::ModalWindowsWhile(
                [&] {
                    TFullDisk full;
                    ASSERT_TRUE(full.Full());
                    // As the commands open them: what the command itself fails at is told naming it.
                    Window->Runner().RunCaught(QString::fromLatin1(c.Name), [&] { c.Open(*Window); });
                },
                [&](QWidget& window) {
                    if (opened)
                        return;
                    opened = true;
                    if (picture.isNull()) {
                        picture = window.grab().toImage();
                        caption = window.windowTitle();
                    }
                    done = TWindowSweep(window, pressed, log).Run();
                });
            if (done)
                break;
        }
        if (caption.isEmpty() && c.NeedsPrinter)
            EXPECT_FALSE(Dialogs.Messages.isEmpty()) << "no printer, and nothing told";
        else
            EXPECT_FALSE(caption.isEmpty()) << "the dialog did not open: " << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
        // Every refusal told is in one of the program's forms, naming the window it came from.
        QStringList captions = log.Opened;
        captions << caption;
        std::set<QString> firstLines;
        int refusals = 0;
        for (const QString& told : Dialogs.Messages) {
            if (!TellsARefusal(told, QFileInfo(FileName).absoluteFilePath()))
                continue;
            ++refusals;
            const QString first = told.left(told.indexOf(QStringLiteral("\r\n\r\n")));
            firstLines.insert(first);
            EXPECT_TRUE(IsARefusalsFirstLine(first, captions))
                << "a refusal in a form of its own: " << first.toStdString()
                << "\nthe windows shown: " << captions.join(QStringLiteral(", ")).toStdString();
        }
        std::cout << c.Name << ": \"" << caption.toStdString() << "\", " << pressed.size() << " presses, "
                  << refusals << " refusals told\n";
        for (const QString& first : firstLines)
            std::cout << "    " << first.toStdString() << "\n";
        EXPECT_TRUE(caption.isEmpty() || !pressed.empty());
        EXPECT_TRUE(Window->isVisible());
        EXPECT_TRUE(Window->Tournament().Active());
        EXPECT_EQ(test_support::FileBytes(FileName), before) << "the file changed";
        if (!picture.isNull())
            test_support::SaveScreenshot(picture, QStringLiteral("sweep-%1").arg(QString::fromLatin1(c.Name).replace(QLatin1Char(' '), QLatin1Char('-'))));
        Window->CloseTournament();
    }
    EXPECT_GT(swept, 0);
    EXPECT_EQ(log.Escapes.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(log.LostTyping.join(QLatin1Char('\n')).toStdString(), "");
    // The program runs: a command after the sweep does its work.
    Open();
    EXPECT_TRUE(Window->Tournament().Active());
}

INSTANTIATE_TEST_SUITE_P(
    Groups, WindowSweep,
    ::testing::Values(TSweepGroup{"PeopleAndMatches", TDialogKind::TeamProperties, TDialogKind::MatchProperties},
                      TSweepGroup{"SetUpAndEntries", TDialogKind::TournamentPropertiesV2, TDialogKind::SelectEntry},
                      TSweepGroup{"Draws", TDialogKind::DrawWizard, TDialogKind::Calculation},
                      TSweepGroup{"Planning", TDialogKind::PlanMatch, TDialogKind::MatchNumbers},
                      TSweepGroup{"Reports", TDialogKind::Preview, TDialogKind::PrintDocument},
                      TSweepGroup{"Files", TDialogKind::BackupWizard, TDialogKind::SystemInfo},
                      TSweepGroup{"MessagesAndOnline", TDialogKind::MailTeams, TDialogKind::ImportWizard}),
    [](const ::testing::TestParamInfo<TSweepGroup>& info) { return std::string(info.param.Name); });

// The sweep knows every dialog the program's factory provides, so that a new one is swept as well.
TEST_F(WindowWrites, TheSweepCoversEveryDialogTheFactoryProvides) {
    Open();
    std::set<int> covered;
    for (const TSweepCase& c : SweepCases())
        covered.insert(static_cast<int>(c.Kind));
    for (int kind = 0; kind <= kLastDialogKind; ++kind)
        if (Window->DialogFactory().Provides(static_cast<TDialogKind>(kind))) {
            EXPECT_TRUE(covered.count(kind)) << "dialog kind " << kind << " is not swept";
        }
}

}  // namespace
