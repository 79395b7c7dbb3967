/*
 * Drives the import wizards for teams, players and officials through their real widgets, from
 * source file to stored data. A test writes or picks a workbook or CSV file, hands it to the
 * wizard, then clicks Next through the field mapping and the preview, with an extra event page for
 * teams. The database behind FT and the scripted sink FSaid are shared by test and wizard: the
 * script supplies answers and a chosen file beforehand and records messages and questions for
 * checking afterwards. Where stored data matters, the test calls Reopen and looks the records up
 * again. Screenshots are saved along the way, and a last test covers the sheet selection dialog by
 * itself.
 */
#include "people_fixture.h"
#include "workbook_fixture.h"

#include "archive/ui/progress_window.h"
#include "base/message_sink.h"
#include "exchange/ui/import_wizard.h"
#include "exchange/ui/select_sheet_dialog.h"
#include "model/people/entry.h"
#include "model/people/official.h"
#include "test_support/file_bytes.h"
#include "test_support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

namespace orvane::test_support {
namespace {

// Callers append the bare file name to the result, so BKW_PICTURE_DIR has to end in a slash;
// without it the last folder name would become a prefix of the file name. A folder that could not
// be made shows up later, when saving the picture fails.
QString PictureDir() {
    const QString dir = QStringLiteral(BKW_PICTURE_DIR);
    QDir().mkpath(dir);
    return dir;
}

// GoogleTest builds a new fixture for each test, so the messages and questions in FSaid start
// empty. That is why tests can compare the whole list instead of searching it.
class ImportWizards : public PeopleFile {
protected:
    // The ASSERT makes this helper return void, and a failure leaves only the helper: the calling
    // test is marked failed but runs on.
    void Picture(TfrmImportWizard& wizard, const QString& name) {
        // Pending layout and paint events are handled first, so that the grab shows the page as it
        // stands after the last click.
        QApplication::processEvents();
        ASSERT_TRUE(wizard.grab().save(PictureDir() + name + QStringLiteral(".png")));
    }
    // The program's sink under a script.
    TScriptedMessages FSaid;
};

TEST_F(ImportWizards, TeamsAreImportedPageByPageWithTheirPreviewAndEvents) {
    // Eagles exists beforehand with a shirt colour that the sheet has no column for. The import
    // must update the city and leave the colour alone, which the checks after Reopen confirm.
    TPlayer* existing = AddTeam("Eagles");
    existing->ShirtColor = "Blue";
    existing->Save();
    AddEvent("Men");
    AddEvent("Women");
    const QString file = FDir.filePath("teams.xlsx");
    // The rows cover three outcomes: Hawks is new, "Eagles " has a trailing space yet must match
    // the stored Eagles, and Owls lacks its City cell and is unchecked later on.
    WriteXlsx(file, {{"Teams",
                      {{QString("Team"), QString("Contact"), QString("City")},
                       {QString("Hawks"), QString("Cy"), QString("Delft")},
                       {QString("Eagles "), QString("Ann"), QString("Utrecht")},
                       {QString("Owls"), QString("Ed")}}}});
    TfrmImportEntries wizard(FT, FSaid.Sink);
    wizard.show();
    EXPECT_EQ(wizard.lblTitle->text(), "File");
    EXPECT_FALSE(wizard.btnNext->isEnabled());
    EXPECT_FALSE(wizard.btnBack->isEnabled());
    // No teams.txt is ever written here, so the refusal rests on the extension and not on the
    // content.
    wizard.TakeFile(FDir.filePath("teams.txt"));
    EXPECT_EQ(FSaid.Script.Messages, QStringList{"This file has an unknown file extension and can not be read."});
    // The script has to know the chosen file before the click, because the file chooser is
    // answered from it during the click.
    FSaid.Script.ChosenFile = file;
    QTest::mouseClick(wizard.btnBrowse, Qt::LeftButton);
    EXPECT_EQ(wizard.edtFile->text(), file);
    ASSERT_EQ(FSaid.Script.Choosers.size(), 1);
    EXPECT_EQ(FSaid.Script.Choosers[0].Filter, "Spreadsheets (*.xlsx *.xls *.csv);;All files (*)");
    ASSERT_TRUE(wizard.btnNext->isEnabled());
    Picture(wizard, "import_teams_file");

    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.lblTitle->text(), "Fields");
    EXPECT_EQ(wizard.Mappings[tifTeam]->currentText(), "Team");
    EXPECT_EQ(wizard.Mappings[tifCity]->currentText(), "City");
    // Index 0 is the entry for a field without a matching column; the sheet has none for the shirt
    // colour.
    EXPECT_EQ(wizard.Mappings[tifShirtColor]->currentIndex(), 0);
    Picture(wizard, "import_teams_fields");

    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    ASSERT_EQ(wizard.lvResult->topLevelItemCount(), 3);
    EXPECT_EQ(wizard.lvResult->topLevelItem(0)->text(0), "Eagles ") << "sorted by name, as read";
    const int action = 1;
    EXPECT_EQ(wizard.lvResult->topLevelItem(0)->text(action), "Update");
    EXPECT_EQ(wizard.lvResult->topLevelItem(1)->text(action), "Add");
    // Row 2 is Owls in sorted order. Unchecking it turns its action to Skip, which leaves one team
    // to add and one to update.
    wizard.lvResult->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(wizard.lvResult->topLevelItem(2)->text(action), "Skip");
    // Typing "ha" moves the current row to Hawks, so the search ignores case.
    wizard.edtSearch->setText("ha");
    EXPECT_EQ(wizard.lvResult->currentItem()->text(0), "Hawks");
    Picture(wizard, "import_teams_result");

    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.btnNext->text(), "Finish");
    ASSERT_EQ(wizard.lvEvent->count(), 2);
    // Item 1 is Women. Both the added and the updated team must be entered in it, and neither in
    // Men.
    wizard.lvEvent->item(1)->setCheckState(Qt::Checked);
    Picture(wizard, "import_teams_events");
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(FSaid.Script.Questions,
              QStringList{"You will now import the teams into the database.\nAre you sure you want to continue?"});
    EXPECT_EQ(wizard.lblStatus->text(), "Status: 1 teams added, 1 teams updated.");
    // The same button serves as Next, Finish and Close, so the next click on it closes the wizard
    // with Accepted.
    EXPECT_EQ(wizard.btnNext->text(), "Close");
    EXPECT_TRUE(wizard.btnNext->isEnabled());
    EXPECT_FALSE(wizard.btnCancel->isEnabled());
    EXPECT_EQ(wizard.lblTitle->text(), "Finished") << "the heading no longer asks to wait";
    EXPECT_EQ(wizard.lblSubtitle->text(), "The teams have been imported");
    Picture(wizard, "import_teams_importing");
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.result(), QDialog::Accepted);

    Reopen();
    ASSERT_EQ(FT.Teams().Count(), 2);
    TPlayer* eagles = TeamNamed("Eagles");
    EXPECT_EQ(eagles->City(), "Utrecht");
    EXPECT_EQ(eagles->ShirtColor, "Blue");
    ASSERT_EQ(eagles->Entries().Count(), 1);
    EXPECT_EQ(eagles->Entries().Get(0)->Event()->Name(), "Women");
    EXPECT_EQ(TeamNamed("Hawks")->Entries().Count(), 1);
    EXPECT_EQ(TeamNamed("Owls"), nullptr);
}

// The second row of a team (by its Team-ID, or by its name without one) updates the team the first
// adds, and the preview says so; unchecking the first makes the second the one that adds it.
TEST_F(ImportWizards, ThePreviewSaysUpdateForTheSecondRowOfATeam) {
    const QString file = FDir.filePath("twice.xlsx");
    // Hawks and Hawks B share T7, while the two Owls rows have no Team-ID and match by name
    // regardless of case. Five rows therefore make three teams.
    WriteXlsx(file, {{"Teams",
                      {{QString("Team"), QString("TeamID")},
                       {QString("Hawks"), QString("T7")},
                       {QString("Hawks B"), QString("T7")},
                       {QString("Owls")},
                       {QString("owls")},
                       {QString("Robins"), QString("T8")}}}});
    TfrmImportEntries wizard(FT, FSaid.Sink);
    wizard.show();
    FSaid.Script.ChosenFile = file;
    QTest::mouseClick(wizard.btnBrowse, Qt::LeftButton);
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    ASSERT_EQ(wizard.lvResult->topLevelItemCount(), 5);
    const int action = 1;
    // Reads the preview afresh at each call as "name: action", because a change to one check box
    // can alter the action of another row.
    auto actions = [&] {
        QStringList texts;
        for (int i = 0; i < wizard.lvResult->topLevelItemCount(); ++i)
            texts << wizard.lvResult->topLevelItem(i)->text(0) + ": " + wizard.lvResult->topLevelItem(i)->text(action);
        return texts;
    };
    EXPECT_EQ(actions(), (QStringList{"Hawks: Add", "Hawks B: Update", "Owls: Add", "owls: Update", "Robins: Add"}));
    Picture(wizard, "import_teams_twice");
    wizard.lvResult->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(actions(), (QStringList{"Hawks: Skip", "Hawks B: Add", "Owls: Add", "owls: Update", "Robins: Add"}));
    // With all rows unchecked, no row counts as the first of its team, so even the second rows say
    // Skip. Checking all of them brings back the original actions.
    QTest::mouseClick(wizard.btnNone, Qt::LeftButton);
    EXPECT_EQ(actions(), (QStringList{"Hawks: Skip", "Hawks B: Skip", "Owls: Skip", "owls: Skip", "Robins: Skip"}));
    QTest::mouseClick(wizard.btnAll, Qt::LeftButton);
    EXPECT_EQ(actions(), (QStringList{"Hawks: Add", "Hawks B: Update", "Owls: Add", "owls: Update", "Robins: Add"}));
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    // Two questions need a yes: one because no event was selected, one to confirm the import
    // itself.
    FSaid.Script.Answers = {true, true};
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.lblStatus->text(), "Status: 3 teams added, 2 teams updated.") << "as the preview said";
    Reopen();
    EXPECT_EQ(FT.Teams().Count(), 3);
    ASSERT_NE(FT.Teams().ItemByMemberID("T7"), nullptr);
    // The second T7 row is applied after the first, so its name is the one that stays.
    EXPECT_EQ(FT.Teams().ItemByMemberID("T7")->Name(), "Hawks B");
}

TEST_F(ImportWizards, AFileNameTypedIntoTheBoxIsReadOnNext) {
    AddEvent("Men");
    const QString file = FDir.filePath("typed.xlsx");
    WriteXlsx(file, {{"Teams", {{QString("Team"), QString("E-mail")}, {QString("Hawks"), QString("h@example.org")}}}});
    TfrmImportEntries wizard(FT, FSaid.Sink);
    wizard.show();
    EXPECT_FALSE(wizard.btnNext->isEnabled());
    // Typing only enables Next; the file is not opened until the click, which is where the missing
    // file gets its message.
    QTest::keyClicks(wizard.edtFile, FDir.filePath("missing.xlsx"));
    ASSERT_TRUE(wizard.btnNext->isEnabled()) << "a typed name enables Next";
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.lblTitle->text(), "File") << "a file that cannot be read keeps the page";
    EXPECT_FALSE(FSaid.Script.Messages.isEmpty());
    // The box must be emptied first, or the second path would be typed after the first one.
    wizard.edtFile->clear();
    EXPECT_FALSE(wizard.btnNext->isEnabled());
    QTest::keyClicks(wizard.edtFile, file);
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.lblTitle->text(), "Fields");
    EXPECT_EQ(wizard.Mappings[tifTeam]->currentText(), "Team");
    EXPECT_EQ(wizard.Mappings[tifEmail]->currentText(), "E-mail") << "the wizard's own label is matched";
}

TEST_F(ImportWizards, WithoutEventsTheTeamWizardAsksFirstAndNoStaysOnItsPage) {
    const QString file = FDir.filePath("teams.csv");
    WriteCsv(file, "Team\nHawks\n", QStringConverter::Utf8);
    TfrmImportEntries wizard(FT, FSaid.Sink);
    wizard.TakeFile(file);
    // Three clicks lead from the file page over fields and preview to the events page; the fourth
    // one, below, tries to start the import.
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    FSaid.Script.Answer = false;
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    // A single recorded question shows that the no ended the attempt before the confirmation of
    // the import was asked.
    EXPECT_EQ(FSaid.Script.Questions,
              QStringList{"You did not select any event for these teams. Are you sure you want to continue?"});
    EXPECT_EQ(wizard.Page(), TfrmImportWizard::pgEvents);
    EXPECT_EQ(FT.Teams().Count(), 0);
    QTest::mouseClick(wizard.btnBack, Qt::LeftButton);
    EXPECT_EQ(wizard.Page(), TfrmImportWizard::pgResult);
}

TEST_F(ImportWizards, PlayersComeFromAnXlsWorkbook) {
    AddTeam("Eagles");
    TfrmImportPlayers wizard(FT, FSaid.Sink);
    wizard.show();
    wizard.TakeFile(DataFile("players.xls"));
    ASSERT_TRUE(wizard.ValidFile());
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.Mappings[pifDateOfBirth]->currentText(), "DOB");
    EXPECT_EQ(wizard.Mappings[pifClubID]->currentText(), "Club-ID");
    Picture(wizard, "import_players_fields");
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    // Players have no events page, so the preview is already the last step before the import.
    EXPECT_EQ(wizard.btnNext->text(), "Finish");
    ASSERT_EQ(wizard.lvResult->topLevelItemCount(), 3);
    EXPECT_EQ(wizard.lvResult->topLevelItem(0)->text(5), "03/07/1985");
    EXPECT_EQ(wizard.lvResult->topLevelItem(0)->text(6), "F");
    Picture(wizard, "import_players_result");
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.lblStatus->text(), "Status: 3 players added, 0 players updated.");
    Picture(wizard, "import_players_importing");
    Reopen();
    EXPECT_EQ(FT.Players().Count(), 3);
    // Two of the three imported players belong to Eagles, the team that had to exist before the
    // import.
    EXPECT_EQ(TeamNamed("Eagles")->TeamPlayers().Count(), 2);
}

TEST_F(ImportWizards, OfficialsComeFromACsvFileWithTheChosenSeparator) {
    const QString file = FDir.filePath("officials.csv");
    WriteCsv(file, QStringLiteral("Name;Phone;PhoneWork;Mobile;Email\nZwart;1;;;\nAppel;2;3;4;a@example.org\n"),
             QStringConverter::Utf8);
    TfrmImportOfficials wizard(FT, FSaid.Sink);
    wizard.show();
    // Entry 1 is the semicolon used by this file. It is set before TakeFile, since the file is
    // read as soon as it is taken.
    wizard.cbDelimiter->setCurrentIndex(1);
    wizard.TakeFile(file);
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.Mappings[oifOffice]->currentText(), "PhoneWork");
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    ASSERT_EQ(wizard.lvResult->topLevelItemCount(), 2);
    EXPECT_EQ(wizard.lvResult->topLevelItem(0)->text(0), "Appel");
    // Clearing all rows and checking only the first leaves Appel, which stands second in the file
    // but first in the sorted preview.
    QTest::mouseClick(wizard.btnNone, Qt::LeftButton);
    wizard.lvResult->topLevelItem(0)->setCheckState(0, Qt::Checked);
    Picture(wizard, "import_officials_result");
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.lblStatus->text(), "Status: 1 officials added, 0 officials updated.");
    Reopen();
    ASSERT_EQ(FT.Officials().Count(), 1);
    EXPECT_EQ(FT.Officials()[0]->Name(), "Appel");
    EXPECT_EQ(FT.Officials()[0]->Mobile, "4");
}

TEST_F(ImportWizards, ADamagedWorkbookIsRefusedWithItsMessage) {
    const QString file = FDir.filePath("broken.xlsx");
    // An .xlsx file is a ZIP archive, and those start with "PK". The content has that start but no
    // archive behind it, so the extension passes and the reading fails.
    ASSERT_TRUE(WriteFileBytes(file, "PK broken"));
    TfrmImportOfficials wizard(FT, FSaid.Sink);
    wizard.TakeFile(file);
    EXPECT_FALSE(wizard.ValidFile());
    EXPECT_FALSE(wizard.btnNext->isEnabled());
    EXPECT_EQ(FSaid.Script.Messages, QStringList{"This file cannot be read."});
}

TEST_F(ImportWizards, ALatin1CsvReadAsUtf8IsRefusedUntilItsEncodingIsChosen) {
    const QString file = FDir.filePath("officials.csv");
    // Latin-1 stores the u-umlaut as the single byte FC, which can never occur in UTF-8, so the
    // default reading has to fail.
    WriteCsv(file, QStringLiteral("Name;Phone\nM\u00fcller;1\n"), QStringConverter::Latin1);
    TfrmImportOfficials wizard(FT, FSaid.Sink);
    wizard.show();
    wizard.cbDelimiter->setCurrentIndex(1);
    wizard.TakeFile(file);
    EXPECT_FALSE(wizard.ValidFile());
    EXPECT_FALSE(wizard.btnNext->isEnabled()) << "nothing can be imported";
    ASSERT_EQ(FSaid.Script.Messages.size(), 1);
    EXPECT_EQ(FSaid.Script.Messages[0], "This file is not UTF-8 text: its names would be garbled. Choose the file's "
                                     "encoding under \"Encoding (.csv):\" and it is read again.");
    // The path stays in the box after the refusal, so that choosing another encoding can read the
    // same file without browsing again.
    EXPECT_EQ(wizard.edtFile->text(), file);
    Picture(wizard, "import_csv_encoding");
    wizard.cbEncoding->setCurrentIndex(wizard.cbEncoding->findData(QByteArray("ISO-8859-1")));
    EXPECT_TRUE(wizard.ValidFile()) << "read again in the chosen encoding";
    // Still one message: the second reading succeeded without adding another.
    EXPECT_EQ(FSaid.Script.Messages.size(), 1);
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    ASSERT_EQ(wizard.lvResult->topLevelItemCount(), 1);
    EXPECT_EQ(wizard.lvResult->topLevelItem(0)->text(0), QStringLiteral("M\u00fcller"));
    EXPECT_EQ(ProgressWindow(), nullptr) << "the progress window of the reading is gone";
    EXPECT_TRUE(wizard.isEnabled());
}

TEST_F(ImportWizards, NulCharactersAreLeftOutWithAWarningAndCutTextsAreListedAfterTheImport) {
    const QString file = FDir.filePath("officials.csv");
    // The length 22 is given because the text would otherwise end at the NUL: 11 bytes of header,
    // 7 for "Appel,0", the NUL, then "30" and a newline. The literal is split since "\x0030" would
    // be read as one escape. The second name, 60 letters long, is there to be cut.
    WriteFileBytes(file, QByteArray("Name,Phone\nAppel,0\x00" "30\n", 22) + QString(60, QLatin1Char('z')).toUtf8() + ",1\n");
    TfrmImportOfficials wizard(FT, FSaid.Sink);
    wizard.show();
    wizard.TakeFile(file);
    ASSERT_TRUE(wizard.ValidFile());
    EXPECT_EQ(FSaid.Script.Messages, QStringList{"The file holds a NUL character; it is left out of the imported texts."});
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    ASSERT_EQ(wizard.lvResult->topLevelItemCount(), 2);
    EXPECT_EQ(wizard.lvResult->topLevelItem(0)->text(2), "030");
    EXPECT_FALSE(wizard.lvCut->isVisibleTo(&wizard));
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    EXPECT_EQ(wizard.lblStatus->text(), "Status: 2 officials added, 0 officials updated.");
    ASSERT_EQ(wizard.lvCut->count(), 1);
    // Rows are counted as in the file, with the header as row 1 and Appel as row 2. The official
    // with the cut name is still added.
    EXPECT_EQ(wizard.lvCut->item(0)->text(), "Row 3: Name");
    EXPECT_TRUE(wizard.lvCut->isVisibleTo(&wizard));
    Picture(wizard, "import_officials_cut_texts");
}

// Needs no database, hence a plain TEST without the fixture. The first OK comes with no row
// selected and must not close the dialog; after selecting row 1, "Women", OK accepts and Sheet
// holds that zero-based index.
TEST(SelectSheet, OkWithoutARowKeepsTheDialogOpen) {
    TfrmSelectSheet dialog;
    dialog.SetSheets({"Men", "Women"});
    dialog.show();
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    dialog.lvSheet->setCurrentRow(1);
    ASSERT_TRUE(dialog.grab().save(PictureDir() + QStringLiteral("select_sheet.png")));
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Sheet, 1);
}

}  // namespace
}  // namespace orvane::test_support
