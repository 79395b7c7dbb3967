// The one door of the main window's commands, on a real tournament file with the program's own dialog
// factory and message sink (scripted): every action of the action table run with no file, with a
// populated tournament and after Close lets nothing escape and follows the enable rule; a property
// dialog whose OK the file refuses (a full disk, simulated with a limit on the size of the files this
// process writes) says so and stays open with what was typed, the file as it was, and stores it once
// the file can be written again; the court menus and the TV feed follow what the commands changed.
#include "app/main/action_dialogs.h"
#include "app/main/command_runner.h"
#include "app/main/dialog_factory.h"
#include "app/main/main_window.h"
#include "app/pages/draws_page.h"
#include "app/pages/matches_page.h"
#include "app/pages/officials_page.h"
#include "app/pages/people_pages.h"
#include "app_fakes.h"
#include "controls/orvane_listview.h"
#include "editors/ui/match_properties_dialog.h"
#include "editors/ui/people/official_properties_dialog.h"
#include "editors/ui/people/player_matches_window.h"
#include "editors/ui/people/team_properties_dialog.h"
#include "editors/ui/score_edit_box.h"
#include "editors/ui/entry_properties_dialog.h"
#include "editors/ui/setup/event_dialogs.h"
#include "editors/ui/setup/tournament_properties_dialog.h"
#include "editors/ui/setup/venue_dialogs.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/core/tournament_information.h"
#include "editors/ui/select_dialogs.h"
#include "model/core/tournament.h"
#include "model/people/official.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "pages_fixture.h"
#include "pdf_reader.h"
#include "platform/shell_services.h"
#include "reports/ui/report_preview.h"
#include "shell/action_table.h"
#include "shell/draw_action_rules.h"
#include "shell/tournament_file_store.h"
#include "test_support/full_disk.h"
#include "test_support/modal_windows.h"
#include "test_support/refused_writes.h"
#include "test_support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <optional>

using namespace orvane;

namespace {

using test_support::TeamNamed;
using test_support::TFullDisk;

class CommandDoor : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override {
        // Nothing reaches the internet or the desktop: the web service is a closed local port and no
        // program is started.
        Config.WebServiceAddress = QStringLiteral("https://127.0.0.1:9/");
        SetDetachedStarter(
            [this](const QString& program, const QStringList& arguments, const QString&, qint64*) {
                Started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
                return true;
            });
        WriteFile(QStringLiteral("door.bkw"), test_support::WritePagesTournamentFile);
        MakeWindow({1100, 700});
    }
    void TearDown() override {
        Window.reset();
        SetDetachedStarter(nullptr);
    }

    // Triggers the action with every window it opens closed as soon as it shows (its Cancel), and says
    // what escaped, if anything.
    QString TriggerClosingWindows(QAction* action) {
        QString escaped;
        test_support::WindowsClosedWhile([action, &escaped] {
            try {
                action->trigger();
            } catch (const std::exception& e) {
                escaped = QString::fromUtf8(e.what());
            } catch (...) {
                escaped = QStringLiteral("an unknown exception");
            }
        });
        return escaped;
    }

    // Runs every action that is enabled and visible, except those that change the state under test
    // (closing the file, leaving the program); returns the failures' messages by action.
    QStringList RunEveryAction(const char* state) {
        QStringList failures;
        for (const TActionInfo& info : ActionTable()) {
            const QString name = QString::fromLatin1(info.Name);
            QAction* action = Action(name);
            if (!action || !action->isEnabled() || !action->isVisible() ||
                name == QLatin1String("FileClose") || name == QLatin1String("FileExit1"))
                continue;
            const qsizetype before = Dialogs.Messages.size();
            const QString escaped = TriggerClosingWindows(action);
            EXPECT_TRUE(escaped.isEmpty())
                << state << ": " << info.Name << " let escape: " << escaped.toStdString();
            for (qsizetype i = before; i < Dialogs.Messages.size(); ++i)
                if (Dialogs.Messages[i].contains(QLatin1String("could not be completed")))
                    failures << name + QStringLiteral(": ") + Dialogs.Messages[i];
        }
        return failures;
    }

    // The enable rule of the menus: the tournament's commands only while one is open, the others
    // always, each once its command exists. The program's own factory provides every dialog a command
    // opens, so no command is held back for want of one. The commands on the current draw view's
    // selection follow the selection, which none is made here.
    void ExpectEnableRule(bool open, const char* state) {
        for (const TActionInfo& info : ActionTable()) {
            const QString name = QString::fromLatin1(info.Name);
            if (open && ActionHasCommand(name)) {
                EXPECT_TRUE(ActionDialogsProvided(Window->DialogFactory(), name)) << state << ": " << info.Name << " lacks a dialog";
            }
            // A hidden action is disabled with it; its rule is the visibility's.
            if (SelectionDrawActions().contains(name) || !Action(name)->isVisible())
                continue;
            const bool expected = ActionHasCommand(name) && (!info.NeedsTournament || open);
            EXPECT_EQ(Action(name)->isEnabled(), expected) << state << ": " << info.Name;
            if (info.NeedsTournament) {
                EXPECT_TRUE(open || !Action(name)->isEnabled()) << state << ": " << info.Name;
            }
        }
    }

    QStringList Started;
};

TEST_F(CommandDoor, EveryActionInTheThreeStatesLetsNothingEscapeAndFollowsTheEnableRule) {
    // The questions are answered no: nothing is deleted or overwritten on the way.
    Dialogs.Answer = false;
    ExpectEnableRule(false, "no file");
    EXPECT_EQ(RunEveryAction("no file"), QStringList());
    EXPECT_FALSE(Window->Tournament().Active());

    Open();
    ExpectEnableRule(true, "open");
    const QStringList openFailures = RunEveryAction("open");
    // A command may fail on the way (the closed web service port), but it says so and the program goes on.
    for (const QString& failure : openFailures)
        ADD_FAILURE() << failure.toStdString();

    Action(QStringLiteral("FileClose"))->trigger();
    ASSERT_FALSE(Window->Tournament().Active());
    ExpectEnableRule(false, "after Close");
    EXPECT_EQ(RunEveryAction("after Close"), QStringList());
}

// A command the menus have not caught up with (a stale enabled state, a shortcut) is refused when it
// runs: after Close, "Schedule Per Day..." opens nothing and reads nothing of the closed file.
TEST_F(CommandDoor, ACommandWhoseRuleRefusesItNowDoesNotRunEvenWhenItsActionIsEnabled) {
    Open();
    Action(QStringLiteral("FileClose"))->trigger();
    QAction* perDay = Action(QStringLiteral("DrawSchedulePerDay"));
    EXPECT_FALSE(perDay->isEnabled());
    perDay->setEnabled(true);
    EXPECT_EQ(test_support::ModalWindowsWhile([perDay] {
                  EXPECT_NO_THROW(perDay->trigger());
                  QApplication::processEvents();
              }),
              QStringList());
    EXPECT_EQ(Dialogs.Messages, QStringList());
    EXPECT_FALSE(
        Window->Runner().Run(QStringLiteral("DrawSchedulePerDay"), [] { throw std::runtime_error("ran"); }));
}

TEST_F(CommandDoor, WhatACommandThrowsIsShownNamingTheCommandAndTheProgramGoesOn) {
    Open();
    EXPECT_FALSE(Window->Runner().Run(QStringLiteral("FileProperties"),
                                      [] { throw std::runtime_error("disk I/O error"); }));
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_EQ(Dialogs.Messages[0],
              QStringLiteral("\"Properties\" could not be completed.\r\n\r\ndisk I/O error"));
    EXPECT_EQ(Dialogs.Kinds[0], TMessageKind::Error);
    EXPECT_TRUE(Window->Tournament().Active());
}

// One property dialog: how it is opened through the factory (and, for a dialog that another one opens,
// how it is reached from there), what is typed into it, how the value is read from the model and the
// texts of the page that lists it (none for a record no page lists by that value).
struct TPropertyCase {
    const char* Name;
    std::function<void(TfrmMain&)> OpenDialog;
    // Called once for each dialog on the way that is not the one under test; none when OpenDialog
    // shows the one under test.
    std::function<void(QDialog&)> Reach;
    std::function<bool(QDialog&)> IsTarget;
    std::function<void(QDialog&)> Type;
    std::function<QString(TfrmMain&)> Stored;
    std::function<QStringList(TfrmMain&)> Listed;
    QString Typed;
};

template <class D> std::function<bool(QDialog&)> DialogIs() {
    return [](QDialog& dialog) { return dynamic_cast<D*>(&dialog) != nullptr; };
}

TMatch* ScheduledSemiFinal(TTournament& t) {
    return t.Events().ItemByName(QStringLiteral("Boys U12"))->Draws().Get(0)->MatchByPlanning(2002);
}

TStageEntry* FalconsStageEntry(TTournament& t) {
    TStage* stage = t.Events().ItemByName(QStringLiteral("Girls U14"))->Stages().Get(0);
    for (int i = 0; i < stage->StageEntries().Count(); ++i)
        if (TStageEntry* se = stage->StageEntries().Get(i); se->Entry()->Player1()->Name() == QLatin1String("Falcons"))
            return se;
    return nullptr;
}

// Every text a list shows, its rows' children included.
QStringList ItemTexts(const QAbstractItemModel& model, const QModelIndex& parent = {}) {
    QStringList texts;
    for (int r = 0; r < model.rowCount(parent); ++r)
        for (int c = 0; c < model.columnCount(parent); ++c) {
            const QModelIndex index = model.index(r, c, parent);
            texts << index.data().toString();
            if (c == 0)
                texts << ItemTexts(model, index);
        }
    return texts;
}

// The row of a tree showing Text, made current and double-clicked.
void DoubleClickRow(QTreeWidget* tree, const QString& text) {
    const QList<QTreeWidgetItem*> items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(items.isEmpty()) << text.toStdString();
    tree->setCurrentItem(items[0]);
    emit tree->itemDoubleClicked(items[0], 0);
}

// The first line edit of a dialog whose text is Text.
QLineEdit* EditShowing(QDialog& dialog, const QString& text) {
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (edit->text() == text)
            return edit;
    return nullptr;
}

std::function<void(QDialog&)> Retype(const QString& from, const QString& to) {
    return [from, to](QDialog& d) {
        QLineEdit* edit = EditShowing(d, from);
        ASSERT_NE(edit, nullptr) << from.toStdString();
        edit->setText(to);
    };
}

QString LocationName(TfrmMain& w) { return w.Tournament().Locations().Items(0)->Name(); }

QString ThirdCourtName(TfrmMain& w) {
    for (TCourt* court : w.Tournament().Courts())
        if (court->Name() == QLatin1String("Pitch 3"))
            return court->Name();
    return QStringLiteral("Field 3");
}

std::vector<TPropertyCase> PropertyCases() {
    auto teams = [](TfrmMain& w) { return ItemTexts(*w.TeamsPage()->List()->model()); };
    auto officials = [](TfrmMain& w) { return ItemTexts(*w.OfficialsPage()->List()->model()); };
    return {
        {"team", [](TfrmMain& w) { w.DialogFactory().TeamProperties(*TeamNamed(w.Tournament(), QStringLiteral("Cobras")), nullptr); },
         {}, DialogIs<editors::TfrmTeamProperties>(), Retype(QStringLiteral("Cobras"), QStringLiteral("Renamed Rovers")),
         [](TfrmMain& w) { return TeamNamed(w.Tournament(), QStringLiteral("Renamed Rovers")) ? QStringLiteral("Renamed Rovers") : QStringLiteral("Cobras"); },
         teams, QStringLiteral("Renamed Rovers")},
        // Through the command, which refreshes the page's list after the dialog.
        {"official",
         [](TfrmMain& w) {
             w.SetActivePage(4);
             TOrvaneListview* list = w.OfficialsPage()->List();
             list->setCurrentIndex(list->model()->index(0, 0));
             w.Action(QStringLiteral("OfficialProperties"))->trigger();
         },
         {},
         DialogIs<editors::TfrmOfficialProperties>(),
         [](QDialog& d) { dynamic_cast<editors::TfrmOfficialProperties&>(d).edtName->setText(QStringLiteral("Umpireson")); },
         [](TfrmMain& w) {
             for (TOfficial* official : w.Tournament().Officials())
                 if (official->Name() == QLatin1String("Umpireson"))
                     return official->Name();
             return QStringLiteral("none so named");
         },
         officials, QStringLiteral("Umpireson")},
        {"match", [](TfrmMain& w) { w.DialogFactory().MatchProperties(*ScheduledSemiFinal(w.Tournament())); }, {},
         DialogIs<editors::TfrmMatchProperties>(),
         [](QDialog& d) { dynamic_cast<editors::TfrmMatchProperties&>(d).MatchMemo->setPlainText(QStringLiteral("Played in the rain")); },
         [](TfrmMain& w) { return ScheduledSemiFinal(w.Tournament())->Note(); }, {}, QStringLiteral("Played in the rain")},
        {"stage entry", [](TfrmMain& w) { w.DialogFactory().StageEntryProperties(*FalconsStageEntry(w.Tournament())); },
         [](QDialog& d) { dynamic_cast<editors::TfrmEntryProperties&>(d).OpenStageEntry(0); },
         DialogIs<editors::TfrmStageEntryProperties>(),
         [](QDialog& d) { dynamic_cast<editors::TfrmStageEntryProperties&>(d).FSeed1->setText(QStringLiteral("2")); },
         [](TfrmMain& w) { return QString::number(FalconsStageEntry(w.Tournament())->Seed1()); }, {}, QStringLiteral("2")},
        {"tournament", [](TfrmMain& w) { w.DialogFactory().TournamentProperties(0); }, {},
         DialogIs<editors::TfrmTournamentProperties>(), Retype(QStringLiteral("Summer Cup"), QStringLiteral("Winter Cup")),
         [](TfrmMain& w) { return w.Tournament().TournamentInformation->TournamentName(); }, {}, QStringLiteral("Winter Cup")},
        {"event", [](TfrmMain& w) { w.DialogFactory().TournamentProperties(2); },
         [](QDialog& d) { DoubleClickRow(dynamic_cast<editors::TfrmTournamentProperties&>(d).lvEvents, QStringLiteral("Girls U14")); },
         DialogIs<editors::TfrmEventProperties>(), Retype(QStringLiteral("Girls U14"), QStringLiteral("Girls U15")),
         [](TfrmMain& w) { return w.Tournament().Events().ItemByName(QStringLiteral("Girls U15")) ? QStringLiteral("Girls U15") : QStringLiteral("Girls U14"); }, {}, QStringLiteral("Girls U15")},
        {"location", [](TfrmMain& w) { w.DialogFactory().TournamentProperties(6); },
         [](QDialog& d) { DoubleClickRow(dynamic_cast<editors::TfrmTournamentProperties&>(d).lvLocations, QStringLiteral("Sports Park")); },
         DialogIs<editors::TfrmLocationProperties>(), Retype(QStringLiteral("Sports Park"), QStringLiteral("City Park")),
         LocationName, {}, QStringLiteral("City Park")},
        {"court", [](TfrmMain& w) { w.DialogFactory().TournamentProperties(6); },
         [](QDialog& d) {
             if (auto* properties = dynamic_cast<editors::TfrmTournamentProperties*>(&d))
                 DoubleClickRow(properties->lvLocations, properties->lvLocations->topLevelItem(0)->text(0));
             else if (auto* location = dynamic_cast<editors::TfrmLocationProperties*>(&d))
                 DoubleClickRow(location->lvCourt, QStringLiteral("Field 3"));
         },
         DialogIs<editors::TfrmCourtProperties>(), Retype(QStringLiteral("Field 3"), QStringLiteral("Pitch 3")),
         ThirdCourtName, {}, QStringLiteral("Pitch 3")},
    };
}

// How the first OK of a case is refused: refuse runs the press of OK while the file cannot take it.
using TRefusal = std::function<void(const std::function<void()>& press)>;

// Opens the case's dialog, types into it and presses OK while refuse keeps the file from taking it:
// the message, the dialog still open with what was typed, and what whileOpen checks then. Then, as
// thenStore says, Cancel or OK with the file writable again; the dialogs on the way are closed with
// Cancel.
void RunRefused(test_support::TScriptedDialogs& dialogs, TfrmMain& window, const TPropertyCase& propertyCase, bool thenStore,
                const TRefusal& refuse, const std::function<void()>& whileOpen = {}) {
    dialogs.Messages.clear();
    bool checked = false;
    const auto check = [&](QDialog& dialog) {
        checked = true;
        propertyCase.Type(dialog);
        QPushButton* ok = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QLatin1String("OK"))
                ok = button;
        ASSERT_NE(ok, nullptr);
        refuse([ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialogs.Messages.size(), 1) << dialogs.Messages.join(QLatin1Char('\n')).toStdString();
        if (!dialogs.Messages.isEmpty()) {
            EXPECT_TRUE(dialogs.Messages[0].contains(QLatin1String("could not be stored")))
                << dialogs.Messages[0].toStdString();
            EXPECT_EQ(dialogs.Kinds[0], TMessageKind::Error);
        }
        if (whileOpen)
            whileOpen();
        test_support::SaveScreenshot(dialog, QStringLiteral("door-full-disk-%1").arg(QString::fromLatin1(propertyCase.Name)));
        if (thenStore) {
            // What was typed is still there: OK now stores it.
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible());
        }
    };
    // The case's dialog, where it opens at once or from the dialogs on the way, each of which reaches the
    // next; every other window is closed with its Cancel, as are those on the way once the case's
    // dialog is done.
    std::function<void(QWidget&)> drive = [&](QWidget& opened) {
        auto* dialog = qobject_cast<QDialog*>(&opened);
        if (!dialog || checked)
            return;
        if (propertyCase.IsTarget(*dialog))
            check(*dialog);
        else if (propertyCase.Reach)
            test_support::ModalWindowsWhile([&] { propertyCase.Reach(*dialog); }, drive);
    };
    test_support::ModalWindowsWhile([&] { propertyCase.OpenDialog(window); }, drive);
    EXPECT_TRUE(checked);
}

// The same with the disk full at the first OK.
void RunWithFullDisk(test_support::TScriptedDialogs& dialogs, TfrmMain& window, const TPropertyCase& propertyCase,
                     bool thenStore) {
    RunRefused(dialogs, window, propertyCase, thenStore, [](const std::function<void()>& press) {
        TFullDisk full;
        press();
    });
}

// A store the file refuses leaves the model as the file has it: after Cancel the model and the page's
// list show the values from before, as they do when the file is opened again. OK with the disk
// writable again stores what was typed.
TEST_F(CommandDoor, OKOfAPropertyDialogWhileTheFileCannotBeWrittenTellsKeepsTheDialogAndTheFileThenStores) {
    for (const TPropertyCase& c : PropertyCases()) {
        SCOPED_TRACE(c.Name);
        Open();
        const QString before = c.Stored(*Window);
        ASSERT_NE(before, c.Typed);
        RunWithFullDisk(Dialogs, *Window, c, false);
        EXPECT_EQ(c.Stored(*Window), before);
        if (c.Listed) {
            EXPECT_FALSE(c.Listed(*Window).join(QLatin1Char('|')).contains(c.Typed));
        }
        Window->CloseTournament();
        Open();
        EXPECT_EQ(c.Stored(*Window), before);
        // OK once the disk is writable again stores what was typed.
        RunWithFullDisk(Dialogs, *Window, c, true);
        EXPECT_EQ(Dialogs.Messages.size(), 1);
        EXPECT_EQ(c.Stored(*Window), c.Typed);
        if (c.Listed) {
            EXPECT_TRUE(c.Listed(*Window).join(QLatin1Char('|')).contains(c.Typed));
        }
        Window->CloseTournament();
        Open();
        EXPECT_EQ(c.Stored(*Window), c.Typed);
        Window->CloseTournament();
    }
}

// What the tournament and location properties change in the model: the tournament's name and city,
// the field availability, the slots a day, the locations' names and every day with its slots' times
// and fields; one text, so that a failure shows it.
std::string SetUpState(TfrmMain& w) {
    TTournament& t = w.Tournament();
    QStringList state{t.TournamentInformation->TournamentName(), t.Settings.City,
                      QStringLiteral("availability %1").arg(t.Settings.CourtAvailability),
                      QStringLiteral("%1 slots").arg(t.TournamentDays().NrOfTimesPerDay())};
    for (TLocation* location : t.Locations())
        state << location->Name();
    for (TTournamentDay* day : t.TournamentDays()) {
        QStringList times;
        for (TTournamentTime* slot : day->TournamentTimes())
            times << (slot->Time().IsZero() ? QStringLiteral("--:--") : slot->Time().ToQTime().toString(QStringLiteral("HH:mm"))) +
                         QLatin1Char('/') + QString::number(slot->GetLocationCapacity(nullptr));
        state << day->Date().ToQDate().toString(Qt::ISODate) + QStringLiteral(": ") + times.join(QLatin1Char(' '));
    }
    return state.join(QLatin1Char('|')).toStdString();
}

// A writer the file refuses part-way through a store, after rows of it were written: for the
// tournament properties a settings row of the Address page (after the Info page's rows, the new day
// and the time slots), for a location the time slots (after the location's own row). The dialog says
// so and stays open with what was typed, the model as the file holds it; after Cancel the model and
// the file are as before; OK with the writer working again stores all that was typed.
TEST_F(CommandDoor, OKOfASetUpDialogWhoseWriterIsRefusedPartWayKeepsModelAndFileAsBeforeThenStoresAll) {
    struct TRefusedCase {
        TPropertyCase Dialog;
        const char* Title;
        const char* Refused;  // the trigger event of the refused statements
        std::vector<std::string> Typed;  // what the model and the file hold once stored
    };
    const std::vector<TRefusedCase> cases = {
        {{"tournament", [](TfrmMain& w) { w.DialogFactory().TournamentProperties(0); }, {},
          DialogIs<editors::TfrmTournamentProperties>(),
          [](QDialog& d) {
              auto& p = dynamic_cast<editors::TfrmTournamentProperties&>(d);
              p.edtName->setText(QStringLiteral("Winter Cup"));
              p.edtCity->setText(QStringLiteral("Rotterdam"));
              p.cbCourtAvailability->setCurrentIndex(2);
              p.Calendar->setSelectedDate(QDate(2026, 7, 6));
              p.AddDay();
              // Fewer slots a day: the last one of each day goes, with its fields.
              p.udTimesPerDay->setValue(9);
              p.sgTimes->item(0, 0)->setText(QStringLiteral("08:30"));
              p.sgTimes->item(0, 8)->setText(QStringLiteral("19:00"));
          },
          {}, {}, {}},
         "Tournament Properties",
         "BEFORE INSERT ON settings WHEN NEW.name = 'LocationCity'",
         {"Winter Cup", "Rotterdam", "availability 2", "9 slots", "2026-07-04: 08:30/3 10:00/3", "16:00/3 19:00/3|",
          "2026-07-05: 09:00/3", "16:00/3 17:00/3|", "2026-07-06: --:--/0"}},
        {{"location", [](TfrmMain& w) { w.DialogFactory().TournamentProperties(6); },
          [](QDialog& d) { DoubleClickRow(dynamic_cast<editors::TfrmTournamentProperties&>(d).lvLocations, QStringLiteral("Sports Park")); },
          DialogIs<editors::TfrmLocationProperties>(),
          [](QDialog& d) {
              Retype(QStringLiteral("Sports Park"), QStringLiteral("City Park"))(d);
              dynamic_cast<editors::TfrmLocationProperties&>(d).sgCourts->item(1, 2)->setText(QStringLiteral("2"));
          },
          {}, {}, {}},
         "Location Properties",
         "BEFORE INSERT ON tournamentTime",
         {"City Park", "2026-07-05: 09:00/3 10:00/3 11:00/2 12:00/3"}},
    };
    for (const TRefusedCase& c : cases) {
        SCOPED_TRACE(c.Dialog.Name);
        Open();
        const std::string before = SetUpState(*Window);
        const TRefusal refuse = [this, &c](const std::function<void()>& press) {
            test_support::TRefusedWrites refused(Files.DataModule()->Database(), QString::fromLatin1(c.Refused));
            press();
        };
        RunRefused(Dialogs, *Window, c.Dialog, false, refuse, [&] { EXPECT_EQ(SetUpState(*Window), before); });
        ASSERT_FALSE(Dialogs.Messages.isEmpty());
        EXPECT_TRUE(Dialogs.Messages[0].startsWith(QStringLiteral("%1: the changes could not be stored.\r\n\r\n").arg(QLatin1String(c.Title))))
            << Dialogs.Messages[0].toStdString();
        EXPECT_TRUE(Dialogs.Messages[0].contains(QLatin1String("refused"))) << Dialogs.Messages[0].toStdString();
        EXPECT_EQ(SetUpState(*Window), before);
        Window->CloseTournament();
        Open();
        EXPECT_EQ(SetUpState(*Window), before) << "the file";

        RunRefused(Dialogs, *Window, c.Dialog, true, refuse);
        const std::string stored = SetUpState(*Window);
        for (const std::string& typed : c.Typed)
            EXPECT_NE(stored.find(typed), std::string::npos) << typed << " in " << stored;
        Window->CloseTournament();
        Open();
        EXPECT_EQ(SetUpState(*Window), stored) << "the file";
        Window->CloseTournament();
    }
}

// The court menus of the Match tool bar follow the tournament properties at once: a field added
// there is offered by "Match to Court" and "Free Court" when the dialog closes.
// A new team, event or location is stored as soon as it is added (its dialog works with its ID). When the
// disk is full by the time its dialog is cancelled, the delete the Cancel asks for is refused: the
// record stays, the user is told which one and that it stays, the lists show it and the file holds it;
// a command run while the disk is still full leaves it without a word, and the first command once there
// is room takes it away, from the model, the lists and the file.
TEST_F(CommandDoor, ACancelledAddWhoseDeleteTheDiskRefusesIsToldListedAndGoesAtTheNextChance) {
    struct TAddCase {
        const char* Name;
        const char* Table;
        int Page;  // of Tournament Properties, or 0 for Team > Add Team...
        QString Told;
        std::function<int(TTournament&)> Count;
        std::function<QStringList(TfrmMain&, QWidget&)> Listed;  // the list the window shows it in
        QString Shown;                                            // what that list shows of it
    };
    const auto teamsPage = [](TfrmMain& w, QWidget&) { return ItemTexts(*w.TeamsPage()->List()->model()); };
    const auto tree = [](QTreeWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(0);
        return texts;
    };
    const std::vector<TAddCase> cases = {
        {"team", "team", 0, QStringLiteral("The new team without a name could not be taken away again"),
         [](TTournament& t) { return t.Teams().Count(); }, teamsPage, QString()},
        {"event", "event", 2, QStringLiteral("The new event \"Name\" could not be taken away again"),
         [](TTournament& t) { return t.Events().Count(); },
         [tree](TfrmMain&, QWidget& d) { return tree(dynamic_cast<editors::TfrmTournamentProperties&>(d).lvEvents); },
         QStringLiteral("Name")},
        {"location", "location", 6, QStringLiteral("The new location \"Location 2\" could not be taken away again"),
         [](TTournament& t) { return t.Locations().Count(); },
         [tree](TfrmMain&, QWidget& d) { return tree(dynamic_cast<editors::TfrmTournamentProperties&>(d).lvLocations); },
         QStringLiteral("Location 2")},
    };
    const auto stored = [this](const char* table) {
        auto q = Files.DataModule()->Database().Prepare(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
        return q.Step() ? q.ColumnInt(0) : -1;
    };
    // A command that changes nothing: Tournament > Properties, cancelled.
    const auto anotherCommand = [this] {
        EXPECT_TRUE(test_support::WhileModal<editors::TfrmTournamentProperties>(
            [this] { Action(QStringLiteral("FileProperties"))->trigger(); },
            [](editors::TfrmTournamentProperties& d) { d.reject(); }));
    };
    for (const TAddCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Open();
        TTournament& t = Window->Tournament();
        const int count = c.Count(t);
        const int rows = stored(c.Table);
        const int teamRows = Window->TeamsPage()->List()->model()->rowCount();
        std::optional<TFullDisk> full;
        QStringList listed;
        Dialogs.Messages.clear();
        // The window showing the record, saved with the limit lifted for the picture alone.
        const auto picture = [&full](QWidget& window, const char* name) {
            full.reset();
            QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
            EXPECT_TRUE(window.grab().save(
                QStringLiteral(BKW_SCREENSHOT_DIR "cancelled-add-listed-%1.png").arg(QString::fromLatin1(name))));
            full.emplace();
        };
        // The new record's dialog is cancelled with the disk full.
        const auto cancelFull = [&full](QDialog& d) {
            full.emplace();
            ASSERT_TRUE(full->Full());
            d.reject();
        };
        if (c.Page == 0) {
            EXPECT_TRUE(test_support::WhileModal<editors::TfrmTeamProperties>(
                [this] { Action(QStringLiteral("TeamAdd"))->trigger(); }, [&](editors::TfrmTeamProperties& d) { cancelFull(d); }));
            listed = c.Listed(*Window, *Window);
            EXPECT_EQ(Window->TeamsPage()->List()->model()->rowCount(), teamRows + 1);
            picture(*Window, c.Name);
        } else {
            EXPECT_TRUE(test_support::WhileModal<editors::TfrmTournamentProperties>(
                [this] { Action(QStringLiteral("FileProperties"))->trigger(); },
                [&](editors::TfrmTournamentProperties& properties) {
                    properties.ShowPage(c.Page);
                    QTreeWidget* list = c.Page == 2 ? properties.lvEvents : properties.lvLocations;
                    QPushButton* add = nullptr;
                    for (QPushButton* button : list->parentWidget()->findChildren<QPushButton*>())
                        if (button->text() == QLatin1String("Add"))
                            add = button;
                    ASSERT_NE(add, nullptr);
                    const auto press = [add] { QTest::mouseClick(add, Qt::LeftButton); };
                    if (c.Page == 2) {
                        EXPECT_TRUE(test_support::WhileModal<editors::TfrmEventProperties>(
                            press, [&](editors::TfrmEventProperties& d) { cancelFull(d); }));
                    } else {
                        EXPECT_TRUE(test_support::WhileModal<editors::TfrmLocationProperties>(
                            press, [&](editors::TfrmLocationProperties& d) { cancelFull(d); }));
                    }
                    listed = c.Listed(*Window, properties);
                    picture(properties, c.Name);
                    // Cancel with the disk still full.
                    properties.reject();
                }));
        }
        ASSERT_TRUE(full.has_value());
        // Told once, naming what stays.
        ASSERT_EQ(Dialogs.Messages.size(), 1) << Dialogs.Messages.join('\n').toStdString();
        EXPECT_TRUE(Dialogs.Messages[0].startsWith(c.Told)) << Dialogs.Messages[0].toStdString();
        EXPECT_TRUE(Dialogs.Messages[0].contains(QStringLiteral("it stays in the tournament and in the tournament file")));
        EXPECT_EQ(Dialogs.Kinds[0], TMessageKind::Error);
        EXPECT_TRUE(listed.contains(c.Shown)) << listed.join('|').toStdString();
        EXPECT_EQ(c.Count(t), count + 1);
        EXPECT_EQ(stored(c.Table), rows + 1);
        // Still full: the next command leaves it, and says nothing of it.
        anotherCommand();
        EXPECT_EQ(Dialogs.Messages.size(), 1) << Dialogs.Messages.join('\n').toStdString();
        EXPECT_EQ(c.Count(t), count + 1);
        full.reset();
        QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
        EXPECT_TRUE(test_support::MessageBoxPicture(Dialogs.Messages[0], Dialogs.Kinds[0])
                        .save(QStringLiteral(BKW_SCREENSHOT_DIR "cancelled-add-kept-%1.png").arg(QString::fromLatin1(c.Name))));
        // With room again the next command takes it away, as the Cancel asked.
        anotherCommand();
        EXPECT_EQ(Dialogs.Messages.size(), 1) << Dialogs.Messages.join('\n').toStdString();
        EXPECT_EQ(c.Count(t), count);
        EXPECT_EQ(stored(c.Table), rows);
        if (c.Page == 0) {
            EXPECT_EQ(Window->TeamsPage()->List()->model()->rowCount(), teamRows);
        }
        Window->CloseTournament();
        Open();
        EXPECT_EQ(c.Count(Window->Tournament()), count);
        Window->CloseTournament();
    }
}

TEST_F(CommandDoor, AFieldAddedInThePropertiesIsInTheCourtMenusAtOnce) {
    Open();
    const auto offered = [this](const char* menuName) {
        QStringList names;
        if (auto* menu = Window->findChild<QMenu*>(QString::fromLatin1(menuName)))
            for (QAction* a : menu->actions())
                names << a->text();
        return names;
    };
    ASSERT_FALSE(offered("PopupCourts").contains(QStringLiteral("Field 4")));
    ASSERT_TRUE(test_support::OnlyModal<editors::TfrmTournamentProperties>(
        [this] { Trigger("FileProperties"); },
        [this](editors::TfrmTournamentProperties&) {
            // What the courts page's "Add" stores.
            TCourt* court = T().Courts().Add();
            court->SetName(QStringLiteral("Field 4"));
            court->SetLocation(T().Locations().Items(0));
            court->Save();
        }));
    EXPECT_TRUE(offered("PopupCourts").contains(QStringLiteral("Field 4")))
        << offered("PopupCourts").join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(offered("PopupCourtsFree").contains(QStringLiteral("Field 4")));
}

// A result stored in the match dialog reaches the display: the TV feed is pushed to the receiver
// (here a server on this computer) with the automatic update on.
TEST_F(CommandDoor, AStoredResultSendsATVFrameToTheReceiver) {
    QTcpServer receiver;
    ASSERT_TRUE(receiver.listen(QHostAddress::LocalHost));
    Config.UpdateDozarAziv = true;
    Config.DozarAzivIP = QStringLiteral("127.0.0.1");
    Config.DozarAzivEnabled = QStringLiteral("1");
    Config.DozarAzivPort = receiver.serverPort();
    Open();
    // Opening the file pushed the first frame.
    ASSERT_TRUE(receiver.waitForNewConnection(3000));
    delete receiver.nextPendingConnection();
    EXPECT_FALSE(receiver.hasPendingConnections());

    TMatch* semi = ScheduledSemiFinal(Window->Tournament());
    bool stored = false;
    EXPECT_TRUE(test_support::OnlyModal<editors::TfrmMatchProperties>([semi] { semi->Properties(); }, [&stored](editors::TfrmMatchProperties& dialog) {
        // The score typed into the score control, as the user types it.
        editors::TScoreEditBox* box = dialog.ScoreEditBox1;
        const int w = box->width() - 4, h = box->height() - 4;
        const int x = 2 + w - box->Entry().NumSets() * box->SetSize() + box->SetSize() / 2;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, 2 + h / 4));
        QTest::keyClicks(box->EditBox(), "2-1");
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        stored = !dialog.isVisible();
    }));
    ASSERT_TRUE(stored) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(receiver.waitForNewConnection(3000));
    QTcpSocket* peer = receiver.nextPendingConnection();
    QByteArray frame = peer->readAll();
    for (int i = 0; i < 100 && frame.size() < 4 && peer->waitForReadyRead(50); ++i)
        frame += peer->readAll();
    ASSERT_GE(frame.size(), 4);
    const quint32 length = (quint32(uchar(frame[0])) << 24) | (quint32(uchar(frame[1])) << 16) |
                           (quint32(uchar(frame[2])) << 8) | quint32(uchar(frame[3]));
    for (int i = 0; i < 100 && frame.size() < qsizetype(length) + 4 && peer->waitForReadyRead(50); ++i)
        frame += peer->readAll();
    EXPECT_EQ(frame.size(), qsizetype(length) + 4);
    delete peer;
    EXPECT_EQ(semi->Winner(), 1);
}

// The matches window of a team or an official, as the running program opens it: its rows, its picture,
// its "Print" (the report's PDF, read back) and what its "Show Match" and "Show Draw" lead to.
struct TMatchesWindowCase {
    const char* Name;
    const char* Action;
    std::function<void(TfrmMain&)> Select;
    QString Caption;
    QStringList RowTexts;   // what the one row shows
    QStringList ReportTexts;  // what the printed report says
    QAction* editors::TfrmPlayerMatches::*Leave;
    int PageAfter;
};

TEST_F(CommandDoor, TheMatchesOfATeamOrOfAnOfficialOpenPrintTheirReportAndShowTheChosenMatch) {
    Open();
    for (const char* name : {"TeamShowMatches", "PlayerMatches", "OfficialShowMatches", "OfficialMatches"})
        EXPECT_TRUE(Action(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_EQ(Action(QStringLiteral("PlayerMatches"))->shortcut(), QKeySequence(Qt::Key_F10));
    const std::vector<TMatchesWindowCase> cases = {
        // Cobras play the second semi-final, scheduled and not yet played.
        {"team", "TeamShowMatches",
         [](TfrmMain& w) {
             w.SetActivePage(2);
             w.TeamsPage()->SelectRecord(TeamNamed(w.Tournament(), QStringLiteral("Cobras")));
         },
         QStringLiteral("Matches of Cobras"), {QStringLiteral("Cobras"), QStringLiteral("Dynamo Kids")},
         {QStringLiteral("Matches of"), QStringLiteral("Cobras"), QStringLiteral("Dynamo Kids")},
         &editors::TfrmPlayerMatches::actShowMatch, 7},
        // The umpire was assigned the first semi-final, played 3-1.
        {"official", "OfficialShowMatches",
         [](TfrmMain& w) {
             w.SetActivePage(4);
             w.OfficialsPage()->SelectRecord(w.Tournament().Officials().Items(0));
         },
         QStringLiteral("Matches of Umpire"), {QStringLiteral("Ajax Juniors"), QStringLiteral("Blue Lions")},
         {QStringLiteral("Matches of"), QStringLiteral("Umpire"), QStringLiteral("Ajax Juniors"),
          QStringLiteral("Blue Lions")},
         &editors::TfrmPlayerMatches::actShowDraw, 6},
    };
    for (const TMatchesWindowCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Select(*Window);
        const QString pdf = File(QStringLiteral("matches-%1.pdf").arg(QString::fromLatin1(c.Name)));
        TMatch* shown = nullptr;
        ASSERT_TRUE(test_support::OnlyModal<editors::TfrmPlayerMatches>([&] { Trigger(c.Action); }, [&](editors::TfrmPlayerMatches& matches) {
            editors::TfrmPlayerMatches* window = &matches;
            EXPECT_EQ(window->windowTitle(), c.Caption);
            ASSERT_EQ(window->lvMatch->topLevelItemCount(), 1);
            QStringList row;
            for (int column = 0; column < window->lvMatch->columnCount(); ++column)
                row << window->lvMatch->topLevelItem(0)->text(column);
            for (const QString& text : c.RowTexts)
                EXPECT_TRUE(row.join(QLatin1Char('|')).contains(text)) << row.join(QLatin1Char('|')).toStdString();
            test_support::SaveScreenshot(*window, QStringLiteral("matches-window-%1").arg(QString::fromLatin1(c.Name)));
            // "Print" previews the report (laying it out lets events run before the preview shows);
            // its PDF is what is read back.
            EXPECT_TRUE(test_support::WhileModal<reports::TReportPreview>(
                [window] { window->actPrint->trigger(); },
                [this, &pdf](reports::TReportPreview& shown) {
                    Dialogs.ChosenFile = pdf;
                    shown.Action(QStringLiteral("Export PDF"))->trigger();
                }));
            shown = window->SelectedMatch();
            (window->*c.Leave)->trigger();
            EXPECT_FALSE(window->isVisible());
        }));
        const reports::TPdfContents contents = reports::ReadPdf(pdf);
        ASSERT_TRUE(contents.Loaded);
        for (const QString& text : c.ReportTexts)
            EXPECT_TRUE(contents.AllText().contains(text)) << text.toStdString() << " in " << contents.AllText().toStdString();
        // The window closed; the main window shows the chosen match where the button said.
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(Window->ActivePage(), c.PageAfter);
        if (c.PageAfter == 7) {
            EXPECT_EQ(Window->MatchesPage()->SelectedMatch(), shown);
        }
    }
    EXPECT_EQ(Dialogs.Messages, QStringList());
}

// "Show Matches of Team" (F10), which the Draws and Matches pages offer in their status bars, asks
// for the team in "Select Team" and then shows its matches.
TEST_F(CommandDoor, F10AsksForTheTeamAndShowsItsMatches) {
    Open();
    for (int page : {6, 7}) {
        Window->SetActivePage(page);
        EXPECT_TRUE(Window->StatusText().contains(QLatin1String("[F10] Team Matches"))) << page;
    }
    int rows = -1;
    const QStringList shown = test_support::ModalWindowsInTurn(
        [this] { Trigger("PlayerMatches"); },
        {test_support::OfType<editors::TfrmSelectTeam>([](editors::TfrmSelectTeam& select) {
             // The rows name each team with its events.
             const QList<QTreeWidgetItem*> found = select.lvTeams->findItems(QStringLiteral("Cobras"), Qt::MatchStartsWith, 0);
             ASSERT_EQ(found.size(), 1);
             select.lvTeams->setCurrentItem(found.front());
             QTest::mouseClick(select.btnOK, Qt::LeftButton);
         }),
         test_support::OfType<editors::TfrmPlayerMatches>([&rows](editors::TfrmPlayerMatches& matches) {
             rows = matches.lvMatch->topLevelItemCount();
             matches.actClose->trigger();
         })});
    EXPECT_EQ(shown, QStringList({QStringLiteral("Select Team"), QStringLiteral("Matches of Cobras")}));
    EXPECT_EQ(rows, 1);
}

// After Save As New Tournament the tournament properties follow on their first page, whatever the
// wizard did: here it is cancelled, and the tournament that was open is the one whose properties show.
TEST_F(CommandDoor, SaveAsNewTournamentIsFollowedByTheTournamentProperties) {
    Open();
    Dialogs.Answer = true;  // OK to the save-as notice
    // The wizard, cancelled, then the properties, pictured and cancelled.
    const QStringList shown = test_support::ModalWindowsInTurn(
        [this] { Trigger("FileSaveAs"); },
        {test_support::OfType<QDialog>({}),
         test_support::OfType<QDialog>([](QDialog& properties) { test_support::SaveScreenshot(properties, QStringLiteral("save-as-then-properties")); })});
    EXPECT_EQ(Dialogs.Questions.size(), 1);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("Save As New Tournament"));
    EXPECT_EQ(shown[1], QStringLiteral("Tournament Properties"));
    EXPECT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Files.OpenFileName(), FileName);
}

} // namespace
