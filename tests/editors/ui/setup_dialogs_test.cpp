/*
 * Drives the setup dialogs of the tournament program (tournament, location, court, event, stage,
 * scoring format, template and fixture) the way a user would, with typed text, clicks and key
 * presses, and checks what they tell, keep and store. Messages go to a scripted sink, which
 * records them and supplies the answers to text and file prompts, so a refusal can be checked by
 * its wording without a box opening. Hooks such as EditCourt, EditStage and AskTimes take the
 * place of nested dialogs. A typical test fills a dialog, calls Store or clicks OK, then calls
 * Reopen and compares what the tournament holds with what was entered. Many tests also save
 * pictures of the windows along the way.
 */
#include "setup_fixture.h"

#include "dialog_test_support.h"

#include "archive/ui/progress_window.h"
#include "base/message_sink.h"
#include "editors/ui/setup/availability_grid.h"
#include "editors/ui/setup/event_dialogs.h"
#include "editors/ui/setup/fixture_dialogs.h"
#include "editors/ui/setup/time_grid_table.h"
#include "editors/ui/setup/tournament_properties_dialog.h"
#include "editors/ui/setup/venue_dialogs.h"
#include "model/venues/court.h"
#include "test_support/modal_windows.h"
#include "test_support/scripted_messages.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <stdexcept>

namespace orvane::test_support {
namespace {

using namespace orvane::editors;

// Pictures a window as it stands. Events are processed between show and grab so that the layout
// and pending repaints are done first. The name is appended straight to BKW_PICTURE_DIR, so that
// macro has to end in a path separator for the picture to land inside the directory. The ASSERT
// leaves only this helper: a failed save marks the test as failed, but the caller goes on.
void SaveWindow(QWidget& window, const QString& name) {
    window.show();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(BKW_PICTURE_DIR));
    ASSERT_TRUE(window.grab().save(QStringLiteral(BKW_PICTURE_DIR) + name + QStringLiteral(".png")));
}

void SavePages(TPropertiesFrame& dialog, const QString& name) { ASSERT_TRUE(SavePagePictures(dialog, name)); }

// Finds a button by its exact caption and returns the first match, or null when there is none.
// isVisibleTo asks whether the button would be seen if the window were shown, so it works on a
// window not yet shown and skips buttons on pages that are not in front, which may carry the same
// caption.
QPushButton* ButtonNamed(QWidget& window, const QString& caption) {
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == caption && b->isVisibleTo(&window))
            return b;
    return nullptr;
}

class SetupDialogs : public SetupFile {
protected:
    // The Tournament Properties dialog shown and active on its Times page, over one day of two time
    // slots, the first at 09:00.
    std::unique_ptr<TfrmTournamentProperties> OpenTimesPage() {
        // The day and its slots must exist before the dialog is built, because the tests expect
        // its grid to open with them. A time is a fraction of a day, so 09:00 is 9 / 24 = 0.375.
        // The second slot gets no time here.
        AddDay(9);
        FT.TournamentDays().SetNrOfTimesPerDay(2);
        FT.TournamentDays()[0]->TournamentTimes().GetItem(0)->SetTime(TDateTime(9 / 24.0));
        auto dialog = std::make_unique<TfrmTournamentProperties>(FT, Store, FSaid.Sink);
        dialog->edtName->setText(QStringLiteral("Summer Open"));
        dialog->ShowPage(TfrmTournamentProperties::pgTimes);
        dialog->show();
        // The tests that use this page check QApplication::focusWidget, which is only meaningful
        // while the dialog is the active window, so the activation is awaited. EXPECT is used
        // because ASSERT cannot return from a function that has a result.
        QApplication::setActiveWindow(dialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }

    // The program's sink under a script.
    TScriptedMessages FSaid;
};

TEST_F(SetupDialogs, TournamentPropertiesSetUpDaysAndTimesThatAreThereAfterReopening) {
    TfrmTournamentProperties dialog(FT, Store, FSaid.Sink);
    dialog.edtName->setText(QStringLiteral("Summer Open"));
    dialog.edtDirectorEmail->setText(QStringLiteral("not an address"));
    dialog.Calendar->setSelectedDate(QDate(2026, 7, 10));
    dialog.ShowPage(TfrmTournamentProperties::pgDays);
    dialog.show();
    QApplication::processEvents();
    QPushButton* add = ButtonNamed(dialog, QStringLiteral("Add"));  // the other pages' Add buttons are hidden
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(dialog.lvDays->count(), 1);
    EXPECT_EQ(dialog.Calendar->selectedDate(), QDate(2026, 7, 11)) << "the calendar moves on";
    // The 9th is added after the 10th, so the days are entered out of date order. Adding it moves
    // the calendar to the 10th, which is why the 9th has to be selected again before the duplicate
    // is tried.
    dialog.Calendar->setSelectedDate(QDate(2026, 7, 9));
    dialog.AddDay();
    dialog.Calendar->setSelectedDate(QDate(2026, 7, 9));
    dialog.AddDay();
    EXPECT_EQ(FSaid.Script.Messages.last(), QStringLiteral("This day is already used in your tournament."));
    // A refused duplicate moves the calendar on as well: from the 9th to the 10th.
    EXPECT_EQ(dialog.Calendar->selectedDate(), QDate(2026, 7, 10));
    dialog.udTimesPerDay->setValue(3);
    // Answers the question for the first time and the interval, both in minutes: 9 * 60 = 540 is
    // 09:00. Returning true stands for OK.
    dialog.AskTimes = [](int& start, int& interval) {
        start = 9 * 60;
        interval = 45;
        return true;
    };
    dialog.FillTimes(true);
    // Row 1 is the second day and column 2 the third slot: 09:00 plus two intervals of 45 minutes
    // gives 10:30.
    EXPECT_EQ(dialog.sgTimes->item(1, 2)->text(), QStringLiteral("10:30"));
    SavePages(dialog, QStringLiteral("tournament_properties"));

    // The bad address has to stop the store before anything is written. The days added above
    // therefore live only in the dialog so far, and the tournament still counts none.
    EXPECT_FALSE(dialog.Store());
    EXPECT_EQ(FSaid.Script.Messages.last(), QStringLiteral("not an address is not a valid email address."));
    // The default "unset" tells a key that was never written from one written as an empty text.
    EXPECT_EQ(Store.Settings().GetString(QStringLiteral("tournament"), QStringLiteral("unset")), QStringLiteral("unset")) << "nothing written";
    EXPECT_EQ(FT.TournamentDays().Count(), 0);
    dialog.edtDirectorEmail->clear();
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // From here on the checks read the reopened tournament, so they prove what reached the file
    // and not what was left in memory.
    Reopen();
    ASSERT_EQ(FT.TournamentDays().Count(), 2);
    EXPECT_EQ(FT.TournamentInformation->TournamentName(), QStringLiteral("Summer Open"));
    QStringList times;
    // The day is looked up by date and not by position, since the 9th was entered second.
    for (TTournamentTime* slot : FT.TournamentDays().ItemByDate(Day(9))->TournamentTimes())
        times << slot->AsString();
    EXPECT_EQ(times, (QStringList{"09:00", "09:45", "10:30"}));
}

// OK stores behind the progress window: it shows without a caption while the days and the time slots
// are written, its bar where the slots got to, the dialog taking no input meanwhile; it closes and
// the dialog takes input again whether the file took the store or refused it.
TEST_F(SetupDialogs, TournamentPropertiesStoreBehindTheProgressWindow) {
    struct TCase {
        const char* Name;
        bool Refused;
    };
    for (const TCase& c : {TCase{"stored", false}, TCase{"refused", true}}) {
        SCOPED_TRACE(c.Name);
        TfrmTournamentProperties dialog(FT, Store, FSaid.Sink);
        dialog.edtName->setText(QStringLiteral("Summer Open"));
        for (int d : {9, 10}) {
            dialog.Calendar->setSelectedDate(QDate(2026, 7, d));
            dialog.AddDay();
        }
        // Two days with three slots each make the six slots that the progress bar counts further
        // down.
        dialog.udTimesPerDay->setValue(3);
        dialog.ShowPage(TfrmTournamentProperties::pgTimes);
        dialog.show();
        QApplication::processEvents();
        const QPixmap before = dialog.grab();
        // These start at values that the checks below would reject, so a hook that never runs
        // makes the test fail instead of passing by default.
        bool shown = false, dialogTookInput = true;
        QString caption = QStringLiteral("unset");
        int bar = -1;
        // Called from inside the store while the click on OK is still being handled, the only
        // moment at which the progress window can be looked at. It notes what it sees in locals
        // and leaves the checks for later. Each call overwrites the values of the one before, so
        // the last call counts.
        Store.OnSaveTimes = [&] {
            TfrmProgress* window = ProgressWindow();
            shown = window && window->isVisible();
            if (!window)
                return;
            caption = window->windowTitle();
            bar = window->ProgressBar()->value();
            dialogTookInput = dialog.isEnabled();
            if (!c.Refused) {
                // The dialog as the user sees it meanwhile: as it was (it paints nothing anew while
                // the window shows), the progress window over it.
                QPixmap shot = before;
                QPainter painter(&shot);
                // The window's top left corner is taken to screen coordinates and back into the
                // dialog's own, which gives the place where it lies over the earlier picture.
                painter.drawPixmap(dialog.mapFromGlobal(window->mapToGlobal(QPoint(0, 0))), window->grab());
                painter.end();
                ASSERT_TRUE(shot.save(QStringLiteral(BKW_PICTURE_DIR "tournament_properties_storing.png")));
            }
            // Thrown after the readings are taken, so that the refused run is checked for the same
            // window, caption and bar as the stored one.
            if (c.Refused)
                throw std::runtime_error("the disk is full");
        };
        // Counted after the days were added, so that messages from the preparation do not enter
        // the difference checked below.
        const int told = FSaid.Script.Messages.size();
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        // The hook holds references to this round's locals and must be gone before they are.
        Store.OnSaveTimes = nullptr;
        EXPECT_TRUE(shown);
        EXPECT_EQ(caption, QString());
        // The last slot reported: the first five of six done.
        EXPECT_EQ(bar, 83);
        EXPECT_FALSE(dialogTookInput);
        EXPECT_EQ(ProgressWindow(), nullptr);
        // Checked for both cases: the window, the disabled state and the wait cursor have to be
        // undone when the store throws as well as when it succeeds.
        EXPECT_TRUE(dialog.isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, !c.Refused);
        // A refused store is told exactly once and a successful one says nothing.
        EXPECT_EQ(FSaid.Script.Messages.size() - told, c.Refused ? 1 : 0);
    }
}

// A time cell refused while the cursor leaves it keeps the typed text and the cursor, whichever way
// the user leaves it (Tab, Enter, an arrow, a click on another cell, OK), with the refusal told once;
// Escape gives the text up, and a time that is one is taken and the cursor moves on.
TEST_F(SetupDialogs, ARefusedTimeCellKeepsTheTypedTextAndTheCursor) {
    const std::unique_ptr<TfrmTournamentProperties> shown = OpenTimesPage();
    TfrmTournamentProperties& dialog = *shown;
    TTimeGridTable* grid = dialog.sgTimes;
    ASSERT_EQ(grid->item(0, 0)->text(), QStringLiteral("09:00"));
    const QString refusal = QStringLiteral("\"25:99\" is not a valid time.");
    // Opens the editor of a cell in the first row with F2 and replaces its text. selectAll makes
    // the keys overwrite the old time instead of adding to it. Only digits are typed: "2599"
    // stands in the editor as "25:99". Returns null if the cell did not open, which the callers
    // have to check before using the editor.
    const auto typeInto = [&](int column, const char* keys) -> QLineEdit* {
        grid->setFocus();
        grid->setCurrentCell(0, column);
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit* editor = grid->TimeEditor();
        if (!editor)
            return nullptr;
        editor->selectAll();
        QTest::keyClicks(editor, keys);
        return editor;
    };
    struct TLeaving {
        const char* Name;
        std::function<void()> Leave;
    };
    // visualItemRect answers in viewport coordinates, so the click further down is sent to the
    // viewport and not to the grid itself.
    const QPoint otherCell = grid->visualItemRect(grid->item(0, 1)).center();
    // The key presses ask for the editor at the moment they run, because each round opens the cell
    // anew.
    const TLeaving ways[] = {
        {"Tab", [&] { QTest::keyClick(grid->TimeEditor(), Qt::Key_Tab); }},
        {"Enter", [&] { QTest::keyClick(grid->TimeEditor(), Qt::Key_Return); }},
        {"Down", [&] { QTest::keyClick(grid->TimeEditor(), Qt::Key_Down); }},
        {"a click on another cell", [&] { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, otherCell); }},
        {"OK", [&] { QTest::mouseClick(dialog.btnOK, Qt::LeftButton); }},
    };
    for (const TLeaving& way : ways) {
        SCOPED_TRACE(way.Name);
        // Only the first way is pictured, as the refused cell should look the same after each of
        // them.
        const bool first = &way == &ways[0];
        QLineEdit* editor = typeInto(0, "2599");
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->text(), QStringLiteral("25:99"));
        const int told = FSaid.Script.Messages.size();
        way.Leave();
        QApplication::processEvents();
        // The pointer is compared, not just checked for null: closing the editor and opening
        // another one would lose the cursor position and the typed text.
        ASSERT_EQ(grid->TimeEditor(), editor) << "the cell is still being typed in";
        EXPECT_EQ(editor->text(), QStringLiteral("25:99"));
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_EQ(grid->currentColumn(), 0);
        // mid(told) holds just the messages of this attempt, so the comparison fails both when the
        // refusal is missing and when it is told twice, for instance once by the key and again by
        // the loss of focus.
        EXPECT_EQ(FSaid.Script.Messages.mid(told), QStringList{refusal});
        EXPECT_EQ(FSaid.Script.Kinds.last(), TMessageKind::Error);
        // The cell's item is separate from its editor: the editor still shows 25:99 while the item
        // keeps the last accepted time.
        EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("09:00")) << "not taken";
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        if (first)
            SaveWindow(dialog, QStringLiteral("tournament_properties_refused_time"));
        // Escape closes the editor without taking the text, so the next way starts again from a
        // closed cell at 09:00.
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(grid->TimeEditor(), nullptr);
        EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("09:00"));
    }
    const int told = FSaid.Script.Messages.size();
    // The counterpart to the refusals: "1030" is a time, so Tab puts it into the cell, moves to
    // column 1 and says nothing, and OK then stores it.
    QLineEdit* editor = typeInto(0, "1030");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("10:30"));
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_EQ(FSaid.Script.Messages.size(), told);
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(FT.TournamentDays()[0]->TournamentTimes().GetItem(0)->AsString(), QStringLiteral("10:30"));
}

// Once a refusal has been told, every further attempt to leave the cell or the dialog tells it again
// (Tab again, OK, Apply, a click on another cell), never twice for one attempt, and stores nothing;
// Cancel gives the typed text up and closes the dialog.
TEST_F(SetupDialogs, EveryRefusedAttemptToLeaveATimeCellTellsWhy) {
    const std::unique_ptr<TfrmTournamentProperties> shown = OpenTimesPage();
    TfrmTournamentProperties& dialog = *shown;
    TTimeGridTable* grid = dialog.sgTimes;
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid, Qt::Key_F2);
    // Unlike the test before, this one keeps a single editor open through all attempts, without
    // Escape in between. That way an attempt made after an earlier refusal is tested too, where a
    // flag left over from the first one could silence the message.
    QLineEdit* editor = grid->TimeEditor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "2577");
    ASSERT_EQ(editor->text(), QStringLiteral("25:77"));
    const QString refusal = QStringLiteral("\"25:77\" is not a valid time.");
    const QPoint otherCell = grid->visualItemRect(grid->item(0, 1)).center();
    struct TAttempt {
        const char* Name;
        std::function<void()> Make;
    };
    // The order matters: repeated attempts follow each other directly, and OK is tried once more
    // after the click on another cell, since each attempt starts from the state the one before
    // left behind.
    const TAttempt attempts[] = {
        {"Tab", [&] { QTest::keyClick(editor, Qt::Key_Tab); }},
        {"Tab again", [&] { QTest::keyClick(editor, Qt::Key_Tab); }},
        {"OK", [&] { QTest::mouseClick(dialog.btnOK, Qt::LeftButton); }},
        {"OK again", [&] { QTest::mouseClick(dialog.btnOK, Qt::LeftButton); }},
        {"Apply", [&] { QTest::mouseClick(dialog.btnApply, Qt::LeftButton); }},
        {"a click on another cell", [&] { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, otherCell); }},
        {"OK after the click", [&] { QTest::mouseClick(dialog.btnOK, Qt::LeftButton); }},
        {"Enter", [&] { QTest::keyClick(editor, Qt::Key_Return); }},
    };
    for (const TAttempt& attempt : attempts) {
        SCOPED_TRACE(attempt.Name);
        const int told = FSaid.Script.Messages.size();
        attempt.Make();
        QApplication::processEvents();
        EXPECT_EQ(FSaid.Script.Messages.mid(told), QStringList{refusal});
        EXPECT_EQ(FSaid.Script.Kinds.last(), TMessageKind::Error);
        ASSERT_EQ(grid->TimeEditor(), editor) << "the cell is still being typed in";
        EXPECT_EQ(editor->text(), QStringLiteral("25:77"));
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(grid->currentColumn(), 0);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // Taken after the second OK, when several refusals have already been told and the cell
        // must still look open for typing.
        if (QString::fromLatin1(attempt.Name) == QLatin1String("OK again"))
            SaveWindow(dialog, QStringLiteral("tournament_properties_time_cell_after_ok"));
    }
    // Apply and OK were both among the attempts, so the slot in the tournament still has to hold
    // the time it was opened with.
    EXPECT_EQ(FT.TournamentDays()[0]->TournamentTimes().GetItem(0)->AsString(), QStringLiteral("09:00")) << "nothing stored";
    const int told = FSaid.Script.Messages.size();
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(FSaid.Script.Messages.size(), told) << "Cancel gives the text up without a word";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Rejected is also the result a QDialog starts with, so the result alone would not show that
    // Cancel worked. That the dialog is hidden does.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(grid->TimeEditor(), nullptr);
    EXPECT_EQ(FT.TournamentDays()[0]->TournamentTimes().GetItem(0)->AsString(), QStringLiteral("09:00"));
}

TEST_F(SetupDialogs, ADayThatMatchesUseIsNotDeletedFromTheDialog) {
    AddDay(10);
    // A match on the 10th puts the day in use. The refusal must leave both the dialog's list and
    // the tournament's own days as they were.
    AddMatchAt(At(10, 11));
    TfrmTournamentProperties dialog(FT, Store, FSaid.Sink);
    dialog.lvDays->setCurrentRow(0);
    dialog.DeleteSelectedDay();
    EXPECT_EQ(FSaid.Script.Messages.last(), QStringLiteral("This day cannot be deleted. It is assigned to one or more matches"));
    EXPECT_EQ(dialog.lvDays->count(), 1);
    EXPECT_EQ(FT.TournamentDays().Count(), 1);
}

// A picture's file name of any length is stored whole; one its memo would not give back is refused
// with a message, and nothing is written.
TEST_F(SetupDialogs, APicturesFileNameIsStoredWholeOrRefusedWithAMessage) {
    // The two paths have 20 + 90 + 4 = 114 and 29 + 200 + 4 = 233 characters, both well under the
    // limit of 4096, and have to come back without a character cut off.
    const QString logo = QStringLiteral("/home/club/pictures/") + QString(90, QLatin1Char('l')) + QStringLiteral(".png");
    const QString banner = QStringLiteral("/home/club/pictures/sponsors/") + QString(200, QLatin1Char('b')) + QStringLiteral(".png");
    {
        TfrmTournamentProperties dialog(FT, Store, FSaid.Sink);
        dialog.edtName->setText(QStringLiteral("Summer Open"));
        dialog.edtLogo->setText(logo);
        dialog.edtBanner->setText(banner);
        EXPECT_EQ(dialog.edtLogo->maxLength(), kPicturePathLength);
        ASSERT_TRUE(dialog.Store()) << FSaid.Script.Messages.join(' ').toStdString();
    }
    Reopen();
    EXPECT_EQ(FT.Settings.Logo, logo);
    EXPECT_EQ(FT.Settings.DrawBanner, banner);
    // A second dialog on the reopened tournament shows that the names also find their way back
    // into the edits. It then serves to try a name with a line break.
    TfrmTournamentProperties dialog(FT, Store, FSaid.Sink);
    EXPECT_EQ(dialog.edtLogo->text(), logo);
    EXPECT_EQ(dialog.edtBanner->text(), banner);
    dialog.edtBanner->setText(QStringLiteral("/home/club/two\nlines.png"));
    EXPECT_FALSE(dialog.Store());
    EXPECT_EQ(FSaid.Script.Messages.last(), QStringLiteral("The name of the picture file holds a line break and cannot be "
                                                             "stored. Rename the file or choose another."));
    Reopen();
    EXPECT_EQ(FT.Settings.DrawBanner, banner) << "nothing written";
    // The limit itself is allowed: 4097 characters give the refusal and 4096 give no value, which
    // means that the path is accepted.
    EXPECT_EQ(PicturePathRefusal(QString(kPicturePathLength + 1, QLatin1Char('p'))),
              QStringLiteral("The name of the picture file is longer than 4096 characters and cannot be stored."));
    EXPECT_FALSE(PicturePathRefusal(QString(kPicturePathLength, QLatin1Char('p'))).has_value());
}

// The points of a sets difference and a picture's file are asked through the dialog's message sink: a
// value typed that is no whole number is refused with a message and the row keeps its points, Cancel
// keeps them too; a picture's file the memo would not keep is refused before the edit takes it.
TEST_F(SetupDialogs, ThePointsAndThePictureAreAskedThroughTheMessageSink) {
    TfrmTournamentProperties dialog(FT, Store, FSaid.Sink);
    ASSERT_NE(dialog.lvSetsDifference, nullptr);
    // Column 0 of a row names the sets difference and column 1 holds its points. The row is
    // addressed by its index, and the same index 2 goes to EditSetsDifference.
    QTreeWidgetItem* row = dialog.lvSetsDifference->topLevelItem(2);
    const QString before = row->text(1);
    // Emptied so that the comparison with a one-message list, and the total of two at the end,
    // count only what this test brings about.
    FSaid.Script.Messages.clear();
    FSaid.Script.Texts = {QStringLiteral("abc")};
    dialog.EditSetsDifference(2);
    EXPECT_EQ(FSaid.Script.Messages, QStringList{QStringLiteral("abc is not a valid value.")});
    EXPECT_EQ(row->text(1), before);
    // Blanks around the number are dropped: " 7 " is taken as 7 and shown without them.
    FSaid.Script.Texts = {QStringLiteral(" 7 ")};
    dialog.EditSetsDifference(2);
    EXPECT_EQ(row->text(1), QStringLiteral("7"));
    EXPECT_EQ(FSaid.Script.TextCaptions.last(), QStringLiteral("Please enter the points"));
    EXPECT_EQ(FSaid.Script.TextLabels.last(), QStringLiteral("Points ") + row->text(0) + QStringLiteral(":"));
    dialog.EditSetsDifference(2); // no line typed: Cancel
    EXPECT_EQ(row->text(1), QStringLiteral("7"));
    // One label for each of the three questions, the cancelled one included, so a refused or
    // cancelled entry is not asked again by itself.
    EXPECT_EQ(FSaid.Script.TextLabels.size(), 3);

    dialog.edtLogo->setText(QStringLiteral("/home/club/logo.png"));
    FSaid.Script.ChosenFile = QStringLiteral("/home/club/two\nlines.png");
    dialog.ChoosePicture(*dialog.edtLogo);
    EXPECT_EQ(FSaid.Script.Messages.last(),
              QStringLiteral("The name of the picture file holds a line break and cannot be "
                             "stored. Rename the file or choose another."));
    // The refusal comes before the edit is touched, so the earlier file name is still there.
    EXPECT_EQ(dialog.edtLogo->text(), QStringLiteral("/home/club/logo.png"));
    ASSERT_EQ(FSaid.Script.Choosers.size(), 1);
    EXPECT_EQ(FSaid.Script.Choosers[0].Filter, QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    FSaid.Script.ChosenFile = QStringLiteral("/home/club/crest.png");
    dialog.ChoosePicture(*dialog.edtLogo);
    EXPECT_EQ(dialog.edtLogo->text(), QStringLiteral("/home/club/crest.png"));
    FSaid.Script.ChosenFile.clear();
    dialog.ChoosePicture(*dialog.edtLogo); // Cancel
    EXPECT_EQ(dialog.edtLogo->text(), QStringLiteral("/home/club/crest.png"));
    // One message for "abc" and one for the line break. The accepted values and both cancelled
    // prompts added none.
    EXPECT_EQ(FSaid.Script.Messages.size(), 2);
}

TEST_F(SetupDialogs, TheReducedDialogAndTheVolleyballScorePage) {
    // Set before either dialog is built, as the score page's list is expected to exist straight
    // after construction.
    FT.Settings.Sport = 4;
    TfrmTournamentProperties full(FT, Store, FSaid.Sink);
    EXPECT_EQ(full.lvMenu->count(), 10);
    ASSERT_NE(full.lvScoringFormats, nullptr);
    full.ShowPage(TfrmTournamentProperties::pgScore);
    EXPECT_EQ(full.lblCaption->text(), QStringLiteral("Score"));
    SaveWindow(full, QStringLiteral("tournament_properties_volleyball_score"));
    // The last argument asks for the reduced form, which has one page fewer in its menu. The
    // controls it leaves out are not hidden but never made, so their pointers are null and code
    // shared by both forms has to check them before use.
    TfrmTournamentProperties reduced(FT, Store, FSaid.Sink, true);
    EXPECT_EQ(reduced.lvMenu->count(), 9);
    EXPECT_EQ(reduced.edtBanner, nullptr);
    EXPECT_EQ(reduced.btnCopyTimes, nullptr);
    QStringList scoring;
    for (int i = 0; i < reduced.cbPointsType->count(); ++i)
        scoring << reduced.cbPointsType->itemText(i);
    EXPECT_EQ(scoring, (QStringList{"Points Per Match", "Points Per Set"}));
    SavePages(reduced, QStringLiteral("tournament_properties_reduced"));
}

TEST_F(SetupDialogs, ALocationWithItsCourtNumbersAndACancelledCourt) {
    AddDay(10);
    FT.TournamentDays().SetNrOfTimesPerDay(2);
    // The days in memory and the stored setting get the same number of slots, so that the two
    // agree when the tournament is reopened.
    Store.Settings().SetInt(QStringLiteral("NrOfTimesPerDay"), 2);
    TfrmLocationProperties dialog(FT, Store, FSaid.Sink);
    dialog.SetLocation(Main);
    // Returning false stands for Cancel in the court's dialog. AddCourt makes the court first and
    // then asks, so it has to take the new court away again.
    dialog.EditCourt = [](TCourt&, const std::vector<TCourt*>&) { return false; };
    dialog.AddCourt();
    EXPECT_EQ(FT.Courts().Count(), 0) << "a court whose dialog was cancelled is gone";
    // Stands for OK: the court is named and saved within the hook, and AddCourt then lists it.
    dialog.EditCourt = [](TCourt& court, const std::vector<TCourt*>&) {
        court.SetName(QStringLiteral("Centre"));
        court.Save();
        return true;
    };
    dialog.AddCourt();
    ASSERT_EQ(dialog.lvCourt->topLevelItemCount(), 1);
    dialog.sgCourts->item(0, 0)->setText(QStringLiteral("3"));
    // A text that is no number is not stored. After reopening, the cell reads back as empty while
    // its neighbour keeps the 3.
    dialog.sgCourts->item(0, 1)->setText(QStringLiteral("x"));
    SavePages(dialog, QStringLiteral("location_properties"));
    ASSERT_TRUE(dialog.Store());
    Reopen();
    TCapacityGrid grid;
    grid.Load(FT, *Main);
    EXPECT_EQ(grid.Rows()[0].Cells, (QStringList{"3", ""}));
    ASSERT_EQ(Main->Courts().Count(), 1);
    EXPECT_EQ(Main->Courts()[0]->Name(), QStringLiteral("Centre"));
}

// The Locations/Fields page shows a location's capacity in every field-availability mode as the
// planning computes it: its capacity records by location, the slots in which each of its fields is
// available by field, "Unlimited" with unlimited fields; changing the mode refills the column.
TEST_F(SetupDialogs, TheLocationsPageShowsTheCapacityThePlanningComputes) {
    AddDay(10);
    FT.TournamentDays().SetNrOfTimesPerDay(4);
    Store.Settings().SetInt(QStringLiteral("NrOfTimesPerDay"), 4);
    TTournamentTimes& times = FT.TournamentDays()[0]->TournamentTimes();
    for (int s = 0; s < 4; ++s) {
        times.Items(s)->SetTime(TDateTime((9 + s) / 24.0));
        times.Items(s)->SetLocationCapacity(Main, 2);  // by location: 2 fields in each slot
    }
    // Two fields; the first is not available from 09:00 to 10:00, marked in its dialog.
    for (const char* name : {"Field 1", "Field 2"}) {
        TCourt* court = editors::AddCourt(FT, *Main);
        court->SetName(QString::fromLatin1(name));
        court->Save();
    }
    TfrmCourtProperties field(FT, FSaid.Sink);
    field.SetCourt(Main->Courts()[0]);
    field.Pages->setCurrentIndex(1);
    field.show();
    QApplication::processEvents();
    // Column 0 is the day and column 1 begins at 07:00, so column 3 is the hour from 09:00. Space
    // marks it as not available.
    field.Grid->setCurrentCell(0, 3);  // 09:00 on the 10th
    QTest::keyClick(field.Grid, Qt::Key_Space);
    // The mark has to be stored before the tournament dialog is opened, since that dialog works
    // out the capacity from the fields' own availability.
    ASSERT_TRUE(field.Store());
    field.hide();

    TfrmTournamentProperties dialog(FT, Store, FSaid.Sink);
    dialog.ShowPage(TfrmTournamentProperties::pgLocations);
    dialog.show();
    QApplication::processEvents();
    ASSERT_EQ(dialog.lvLocations->topLevelItemCount(), 1);
    const struct {
        int Mode;
        QString Capacity;
        const char* Picture;
    } modes[] = {{1, QStringLiteral("7"), "tournament_properties_locations_by_field"},
                 {0, QStringLiteral("8"), "tournament_properties_locations_by_location"},
                 {2, QStringLiteral("Unlimited"), "tournament_properties_locations_unlimited"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.Mode);
        dialog.cbCourtAvailability->setCurrentIndex(m.Mode);
        QApplication::processEvents();
        QTreeWidgetItem* row = dialog.lvLocations->topLevelItem(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(0).toStdString(), "Main Location");
        EXPECT_EQ(row->text(1).toStdString(), "2");
        EXPECT_EQ(row->text(2).toStdString(), m.Capacity.toStdString());
        SaveWindow(dialog, QString::fromLatin1(m.Picture));
    }
    EXPECT_TRUE(FSaid.Script.Messages.isEmpty()) << FSaid.Script.Messages.join(QLatin1Char('|')).toStdString();

    // What the planning takes as the location's capacity by field: the same free slots of its fields
    // (3 of the first, 4 of the second).
    FT.Settings.CourtAvailability = 1;
    // Writes each slot's capacity from the fields. The slots held 2 each before, a sum of 8.
    // Afterwards the 09:00 slot has only the second field, so the sum is 1 + 2 + 2 + 2 = 7.
    FT.CalculateCourtAvailability(TCourtList(), nullptr);
    int planned = 0;
    for (TTournamentTime* slot : times)
        planned += slot->GetLocationCapacity(Main);
    EXPECT_EQ(planned, 7);
}

TEST_F(SetupDialogs, TheCourtsAvailabilityIsMarkedWithSpaceAndReadBackAsBits) {
    AddDay(10);
    AddDay(11);
    TCourt* court = editors::AddCourt(FT, *Main);
    court->SetName(QStringLiteral("Court 1"));
    court->Save();
    TfrmCourtProperties dialog(FT, FSaid.Sink);
    dialog.SetCourt(court);
    dialog.Pages->setCurrentIndex(1);
    dialog.show();
    QApplication::processEvents();
    // One day column and the 17 hours from 07:00 to midnight.
    EXPECT_EQ(dialog.Grid->columnCount(), 18);
    // Space on the day column marks that day's whole visible range at once.
    dialog.Grid->setCurrentCell(1, 0);  // the day column of the 11th
    QTest::keyClick(dialog.Grid, Qt::Key_Space);
    dialog.Grid->setCurrentCell(0, 3);  // 09:00 on the 10th
    QTest::keyClick(dialog.Grid, Qt::Key_Space);
    EXPECT_TRUE(dialog.CourtAvailabilityChanged);
    SavePages(dialog, QStringLiteral("court_properties"));
    QPushButton* quarters = ButtonNamed(dialog, QStringLiteral("15"));
    ASSERT_NE(quarters, nullptr);
    QTest::mouseClick(quarters, Qt::LeftButton);
    // The same 17 hours in quarters: 1 + 17 * 4 = 69 columns. The marks were made in the hourly
    // view, and the store below happens in this one, so they have to survive the switch.
    EXPECT_EQ(dialog.Grid->columnCount(), 69);
    SaveWindow(dialog, QStringLiteral("court_properties_availability_15"));
    ASSERT_TRUE(dialog.Store());
    // Only the ID is kept across Reopen; the court is looked up again by it, as the old pointer
    // belongs to the tournament before reopening.
    const int id = court->ID();

    Reopen();
    TCourt* stored = FT.Courts().ItemByID(id);
    ASSERT_NE(stored, nullptr);
    TAvailabilityEdit read;
    read.Load(FT, &stored->Availability());
    // A day has 96 quarters, and bit q stands for the quarter starting at q * 15 minutes. 09:00 to
    // 10:00 is therefore 36 to 39. The day column of the 11th marked 07:00 to midnight, 28 to 95,
    // and left the hours before 07:00 alone because the grid does not show them.
    for (int q = 0; q < 96; ++q) {
        EXPECT_EQ(IsAvailabilityBitSet(read.Days()[0].Bits, q), q >= 36 && q < 40) << q;
        EXPECT_EQ(IsAvailabilityBitSet(read.Days()[1].Bits, q), q >= 28) << q;
    }
}

TEST_F(SetupDialogs, AnHourCellIsPaintedInQuarterStrips) {
    AddDay(13);  // a Monday
    TAvailabilityGrid grid(FSaid.Sink);
    grid.resize(500, 200);
    grid.SetTournament(&FT);
    grid.SetAvailabilityList(nullptr);
    // Quarter 29 starts at 29 * 15 = 435 minutes, which is 07:15. The bit is set directly in the
    // edit data, so only the painting is under test.
    SetAvailabilityBit(grid.Edit().Days()[0].Bits, 29);  // 07:15, the second quarter of the first column
    grid.show();
    // The current cell is moved to the day column and the selection cleared, so that no highlight
    // or focus frame changes the colours of the cell measured below.
    grid.setCurrentCell(0, 0);
    grid.clearSelection();
    QApplication::processEvents();
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.model()->index(0, 1));
    const auto colourAt = [&](int quarter) {
        // Samples one pixel inside the left edge of a quarter's strip, halfway down the cell. In a
        // cell 40 pixels wide the quarters 0, 1 and 2 are read at 1, 11 and 21 pixels from its
        // left edge.
        return image.pixelColor(cell.left() + cell.width() * quarter / 4 + 1, cell.center().y());
    };
    EXPECT_EQ(colourAt(0), QColor(Qt::white));
    EXPECT_EQ(colourAt(1), QColor(255, 128, 128));
    EXPECT_EQ(colourAt(2), QColor(Qt::white));
}

TEST_F(SetupDialogs, TheSmallVenueDialogs) {
    AddDay(10);
    AddDay(11);
    TCourt* court = editors::AddCourt(FT, *Main);
    court->SetName(QStringLiteral("Court 1"));
    TfrmSelectCourt picker(FT);
    ASSERT_EQ(picker.lvCourts->topLevelItemCount(), 1);
    EXPECT_EQ(picker.lvCourts->topLevelItem(0)->text(0), QStringLiteral("Court 1 - Main Location"));
    SaveWindow(picker, QStringLiteral("select_court"));
    TfrmCopyDays days({Day(10), Day(11)});
    days.SetDay(1);
    // One flag for each day handed to the dialog, in the same order.
    EXPECT_EQ(days.Targets(), (std::vector<bool>{true, true}));
    SaveWindow(days, QStringLiteral("copy_days"));
    TfrmMaakTijden times(FSaid.Sink);
    EXPECT_EQ(times.cbStart->count(), 180);
    // Minutes after midnight: 540 is 09:00.
    EXPECT_EQ(times.StartMinute(), 540);
    EXPECT_EQ(times.Interval(), 30);
    SaveWindow(times, QStringLiteral("times"));
    TCourtType* type = FT.CourtTypes().Add();
    TfrmCourtTypeProperties typeDialog(FSaid.Sink);
    typeDialog.SetCourtType(type);
    typeDialog.edtName->setText(QStringLiteral("Clay"));
    SavePages(typeDialog, QStringLiteral("court_type_properties"));
    ASSERT_TRUE(typeDialog.Store());
    EXPECT_EQ(type->Name(), QStringLiteral("Clay"));
}

TEST_F(SetupDialogs, EventStageAndScoringFormatDialogs) {
    TEvent* event = AddEvent(FT, false);
    TfrmEventProperties dialog(FT, FSaid.Sink);
    dialog.SetEvent(event);
    dialog.edtName->setText(QStringLiteral("Mixed Doubles"));
    dialog.edtFee->setText(QStringLiteral("abc"));
    // The invalid fee stops the whole store: the new name typed above is not taken either, and the
    // event keeps the one it had.
    EXPECT_FALSE(dialog.Store());
    EXPECT_EQ(FSaid.Script.Messages.last(), QStringLiteral("Invalid amount"));
    EXPECT_EQ(event->Name(), QStringLiteral("Name"));
    // As with courts, the new stage is made before its dialog is asked, and a cancelled one must
    // not be left in the event.
    dialog.EditStage = [](TStage&) { return false; };
    const int stages = event->Stages().Count();
    dialog.AddStage();
    EXPECT_EQ(event->Stages().Count(), stages) << "a cancelled new stage is deleted";
    dialog.lvStages->setCurrentItem(dialog.lvStages->topLevelItem(0));
    dialog.DeleteSelectedStage();
    EXPECT_EQ(FSaid.Script.Messages.last(), QStringLiteral("This is a standard stage and it cannot be deleted."));
    SavePages(dialog, QStringLiteral("event_properties"));

    FT.Settings.Sport = 4;
    TStage* stage = editors::AddStage(FT, *event);
    TfrmStageProperties stageDialog(FT, FSaid.Sink);
    stageDialog.SetStage(stage);
    stageDialog.edtName->setText(QStringLiteral("Qualifying"));
    // No stage type is chosen yet, so a valid name alone is not enough.
    EXPECT_FALSE(stageDialog.Store());
    EXPECT_EQ(FSaid.Script.Messages.last(), QStringLiteral("Please select a stage type."));
    stageDialog.cbType->setCurrentIndex(0);
    SavePages(stageDialog, QStringLiteral("stage_properties"));
    ASSERT_TRUE(stageDialog.Store());
    // The stage type is not the position in the list: the entry at index 0 stands for type 2. Code
    // that stored the index itself would fail here.
    EXPECT_EQ(stage->StageType(), 2);

    TScoringFormat* format = FT.ScoringFormats().Add();
    format->SetName(QStringLiteral("Beach"));
    // A set type the list has no entry for. The dialog adds it as "Other (204)" so that storing an
    // untouched dialog keeps the value, which is checked again after reopening.
    format->SetSetType(204);
    format->Save();
    TfrmScoreFormatProperties formatDialog(FT, FSaid.Sink);
    formatDialog.SetScoreFormat(format);
    EXPECT_EQ(formatDialog.cbSet->currentText(), QStringLiteral("Other (204)"));
    EXPECT_TRUE(formatDialog.cbLastSet->isVisibleTo(&formatDialog)) << "volleyball";
    SavePages(formatDialog, QStringLiteral("scoring_format_properties"));
    ASSERT_TRUE(formatDialog.Store());
    const int id = format->ID();
    Reopen();
    EXPECT_EQ(FT.ScoringFormats().ItemByID(id)->SetType(), 204);
}

// Validate in the template editor names a row in which a team plays itself, with the pair's count
// the row leaves short, in the program's own error box.
TEST_F(SetupDialogs, ValidateNamesATemplateRowWithATeamAgainstItself) {
    TFixtureTemplate* tpl = FT.FixtureTemplates().Add();
    tpl->SetName(QStringLiteral("Four"));
    tpl->SetDrawSize(4);
    tpl->SetStages(1);
    tpl->Save();
    TfrmFixtureTemplateProperties editor(FT, FSaid.Sink);
    editor.SetFixtureTemplate(tpl);
    editor.Pages->setCurrentIndex(1);
    editor.show();
    QApplication::processEvents();
    // Each of the four teams meets each other once in a single stage: 4 * 3 / 2 = 6 rows.
    ASSERT_EQ(editor.sgFixtures->rowCount(), 6);
    // A round robin of four as the user types it, with "4 4" in row 2 where "3 4" belongs.
    // A cell typed into and its text taken with Return in the cell's editor.
    const auto type = [&editor](int r, int c, const QString& text) {
        editor.sgFixtures->setFocus();
        editor.sgFixtures->setCurrentCell(r, c);
        QTest::keyClicks(editor.sgFixtures->viewport(), text);
        // Typing into the table opens a line edit as its child, and Return there takes the text.
        // Editors closed earlier may still be children waiting to be deleted, so only the visible
        // one gets the key.
        for (QLineEdit* cell : editor.sgFixtures->findChildren<QLineEdit*>())
            if (cell->isVisible())
                QTest::keyClick(cell, Qt::Key_Return);
        QApplication::processEvents();
    };
    // Teams as typed, one pair to a row. The second row should pair 3 with 4; with 4 against 4 in
    // its place, that pair is never played.
    const int pairs[6][2] = {{1, 2}, {4, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 2; ++c)
            type(r, c, QString::number(pairs[r][c]));
    ASSERT_EQ(editor.sgFixtures->item(1, 0)->text(), QStringLiteral("4"));
    QPushButton* validate = ButtonNamed(editor, QStringLiteral("Validate"));
    ASSERT_NE(validate, nullptr);

    // Rows are numbered from 1 in the message, and each finding ends with a carriage return, the
    // last one too.
    const QString expected =
        QStringLiteral("Row 2 has the same team1 and team2 (4)\rTeam 3 and team 4 play each other 0 times\r");
    QTest::mouseClick(validate, Qt::LeftButton);
    ASSERT_FALSE(FSaid.Script.Messages.isEmpty());
    EXPECT_EQ(FSaid.Script.Messages.last().toStdString(), expected.toStdString());
    EXPECT_EQ(FSaid.Script.Kinds.last(), TMessageKind::Error);

    // The box the user reads, pictured.
    FSaid.Sink.SetScript(nullptr);
    QString shown;
    EXPECT_TRUE(test_support::OnlyModal<QMessageBox>([validate] { QTest::mouseClick(validate, Qt::LeftButton); }, [&shown](QMessageBox& box) {
        shown = box.text();
        box.grab().save(QStringLiteral(BKW_PICTURE_DIR) + QStringLiteral("fixture_template_validate_team_against_itself.png"));
        box.button(QMessageBox::Ok)->click();
    }));
    // The script has to be back before the next click on Validate, or that click would open a
    // modal box with nobody to close it.
    FSaid.Sink.SetScript(&FSaid.Script);
    EXPECT_EQ(shown.toStdString(), expected.toStdString());

    // Put right, the template has no errors.
    type(1, 0, QStringLiteral("3"));
    ASSERT_EQ(editor.sgFixtures->item(1, 0)->text().toStdString(), "3");
    QTest::mouseClick(validate, Qt::LeftButton);
    EXPECT_EQ(FSaid.Script.Messages.last().toStdString(), "No errors have been found.");
}

TEST_F(SetupDialogs, TheFixtureDialogs) {
    TfrmFixtures manager(FT, FSaid.Sink);
    // Accepts the new template without changing anything, so it keeps the values it was made with.
    manager.EditTemplate = [](TFixtureTemplate&) { return true; };
    manager.AddTemplate();
    ASSERT_EQ(FT.FixtureTemplates().Count(), 1);
    TFixtureTemplate* tpl = FT.FixtureTemplates().Items(0);
    TfrmFixtureTemplateProperties editor(FT, FSaid.Sink);
    editor.SetFixtureTemplate(tpl);
    // The new template starts with 8 teams and 2 stages: 8 * 7 / 2 = 28 pairs, played twice. With
    // a draw size of 4 the grid shrinks to 6 * 2 = 12 rows.
    EXPECT_EQ(editor.sgFixtures->rowCount(), 56);
    editor.udDrawSize->setValue(4);
    EXPECT_EQ(editor.sgFixtures->rowCount(), 12);
    // No teams have been entered, so the first row is already at fault. Store below accepts the
    // template all the same and writes all 12 rows: validating is a help to the user and no
    // condition for storing.
    editor.Validate();
    EXPECT_TRUE(FSaid.Script.Messages.last().startsWith(QStringLiteral("Row 1 has invalid team1 or team2\r")));
    SavePages(editor, QStringLiteral("fixture_template_properties"));
    ASSERT_TRUE(editor.Store());
    EXPECT_EQ(tpl->FixtureTemplateItems().Count(), 12);

    manager.EditFixture = [](TFixture&) { return false; };
    manager.AddFixture();
    EXPECT_EQ(FT.Fixtures().Count(), 0) << "a cancelled new fixture is deleted";
    TFixture* fixture = FT.Fixtures().Add();
    fixture->SetName(QStringLiteral("League"));
    fixture->Save();
    TfrmFixtureProperties fixtureEditor(FT, FSaid.Sink);
    fixtureEditor.SetFixture(fixture);
    fixtureEditor.cbTemplate->setCurrentIndex(1);
    // Setting the index from code does not emit activated, which Qt sends only for a choice made
    // by the user. It is emitted by hand so that the dialog reacts as it would to a real choice.
    emit fixtureEditor.cbTemplate->activated(1);
    // Four teams need 3 rounds to meet each other once, so 2 stages make 6 rounds.
    EXPECT_EQ(fixtureEditor.lvFixtureItems->topLevelItemCount(), 6) << "size 4, 2 stages";
    SavePages(fixtureEditor, QStringLiteral("fixture_properties"));
    TfrmFixtureItemProperties round(FSaid.Sink);
    round.SetFixtureItem(fixture->FixtureItems()[0]);
    round.edtDate->setText(QStringLiteral("12/09/2026"));
    round.edtTime->setText(QStringLiteral("19:30"));
    ASSERT_TRUE(round.Store());
    // The date is read day first: 12/09/2026 is 12 September. 19:30 adds 19.5 / 24 = 0.8125 of a
    // day, which a binary fraction holds exactly, so comparing for equality works here.
    EXPECT_EQ(fixture->FixtureItems()[0]->PlayTime.Value, TDateTime::FromDate(2026, 9, 12).Value + 19.5 / 24);
    SavePages(round, QStringLiteral("fixture_item_properties"));
    // A fresh window, built after the template and the fixture exist, so that both lists are
    // filled when its two pages are pictured.
    TfrmFixtures shown(FT, FSaid.Sink);
    SaveWindow(shown, QStringLiteral("fixtures"));
    shown.Pages->setCurrentIndex(1);
    SaveWindow(shown, QStringLiteral("fixtures_draws"));
}

}  // namespace
}  // namespace orvane::test_support
