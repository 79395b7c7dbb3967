/*
 * Checks how .xlsx, .xls and .csv files become a sheet: which sheet of a workbook is taken, how
 * headers and cells are read, and which message a file gets that cannot be read or is too large.
 * Most tests write a file into a temporary folder and open it through TSheetImport, which goes by
 * the file's extension. Others work one layer down, where limits can be passed: on TXlsReader, on
 * OpenWorkbook, or on TXlsCells, which decodes the output of the separate .xls reader program.
 * That layer reports failure by throwing ESpreadsheetError, while OpenFile returns false and fills
 * in a message.
 */
#include "workbook_fixture.h"

#include "exchange/sheet_import.h"
#include "platform/spreadsheet/csv_reader.h"
#include "platform/spreadsheet/xls_reader.h"
#include "platform/spreadsheet/xlsx_reader.h"
#include "test_support/file_bytes.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace orvane::test_support {
namespace {

class SheetReader : public ::testing::Test {
protected:
    // A date typed as 03/07/1985 is read by the default locale, so the day-first British one is
    // set. If the folder cannot be made, the ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ASSERT_TRUE(FDir.isValid());
    }
    QString Path(const char* name) { return FDir.filePath(QString::fromLatin1(name)); }
    // Opens the file, counting the times the user is asked for a sheet, who answers FAnswer.
    bool Open(const QString& file) {
        // A text OpenFile would not produce, so that a test can tell a message that was cleared
        // from one that was not touched: a cancelled choice must leave it empty.
        FMessage = "(none)";
        return FImport.OpenFile(
            file,
            [this](const QStringList& names) {
                FAsked << names;
                return FAnswer;
            },
            &FMessage);
    }
    QTemporaryDir FDir;
    TSheetImport FImport;
    QString FMessage;
    QList<QStringList> FAsked;
    // An index into the names offered to the user; -1, the default, is a cancelled choice.
    int FAnswer = -1;
};

TEST_F(SheetReader, TheOnlySheetWithCellsIsTakenWithoutAsking) {
    // First and Third exist but hold no cells, so they do not count as a choice to be made.
    WriteXlsx(Path("three.xlsx"), {{"First", {}}, {"Second", {{QString("Team")}, {QString("Eagles")}}}, {"Third", {}}});
    ASSERT_TRUE(Open(Path("three.xlsx")));
    EXPECT_TRUE(FAsked.isEmpty());
    EXPECT_EQ(FImport.Sheet().Name, "Second");
    EXPECT_EQ(FImport.CellAsString(0, 1), "Eagles");
}

TEST_F(SheetReader, ASingleEmptySheetOpensWithoutFieldNames) {
    WriteXlsx(Path("empty.xlsx"), {{"Sheet1", {}}});
    ASSERT_TRUE(Open(Path("empty.xlsx")));
    EXPECT_TRUE(FImport.FieldNames().empty());
    EXPECT_EQ(FImport.LastRow(), -1);
    EXPECT_EQ(FImport.SearchField("Team"), -1);
}

TEST_F(SheetReader, TwoFilledSheetsAskTheUserAndCancelFailsQuietly) {
    WriteXlsx(Path("two.xlsx"), {{"Men", {{QString("Team")}}}, {"Women", {{QString("Name")}, {QString("Ann")}}}});
    EXPECT_FALSE(Open(Path("two.xlsx")));
    ASSERT_EQ(FAsked.size(), 1);
    EXPECT_EQ(FAsked[0], (QStringList{"Men", "Women"}));
    EXPECT_EQ(FMessage, "") << "a cancelled choice shows nothing";
    EXPECT_FALSE(FImport.HasSheet());
    FAnswer = 1;
    ASSERT_TRUE(Open(Path("two.xlsx")));
    EXPECT_EQ(FImport.Sheet().Name, "Women");
}

TEST_F(SheetReader, HeaderNamesAreTrimmedAndKeepTheirRealColumns) {
    // Column 1 is empty and gets no field name, so from there on a name's place in FieldNames
    // differs from its column: team is entry 1 in column 2, and Position is entry 2 in column 3.
    WriteXlsx(Path("header.xlsx"), {{"S", {{QString(" Team "), std::monostate{}, QString("team"), QString("Position ")}}}});
    ASSERT_TRUE(Open(Path("header.xlsx")));
    ASSERT_EQ(FImport.FieldNames().size(), 3u);
    EXPECT_EQ(FImport.FieldNames()[0].Name, "Team");
    EXPECT_EQ(FImport.FieldNames()[1].Name, "team");
    EXPECT_EQ(FImport.FieldNames()[1].Column, 2);
    EXPECT_EQ(FImport.FieldNames()[2].Column, 3);
    // Both Team and team match without regard to case, and the leftmost one is returned.
    EXPECT_EQ(FImport.ColByName("TEAM"), 0);
    EXPECT_EQ(FImport.SearchField("Positions", QString(), false), -1);
    // The second name is tried when the first is not found, and the result is the sheet's column,
    // 3, not the entry's place in FieldNames, 2.
    EXPECT_EQ(FImport.SearchField("Club", "Position"), 3);
    // a name longer than ten characters finds a column headed with its first ten
    WriteXlsx(Path("ten.xlsx"), {{"S", {{QString("Middlename")}}}});
    ASSERT_TRUE(Open(Path("ten.xlsx")));
    // The last argument switches on the match by the first ten characters: MiddlenameX shortened
    // to ten is Middlename. With false the whole name has to match, and the same search gives -1.
    EXPECT_EQ(FImport.SearchField("MiddlenameX", QString(), true), 0);
    EXPECT_EQ(FImport.SearchField("MiddlenameX", QString(), false), -1);
}

TEST_F(SheetReader, CellReadersConvertAndNeverFail) {
    WriteXlsx(Path("cells.xlsx"),
              {{"S",
                {{QString("Date"), QString("Text date"), QString("Number text"), QString("Number"), QString("Word")},
                 {QDate(1985, 7, 3), QString("03/07/1985"), QString(" 12 "), 7.5, QString("abc")}}}});
    ASSERT_TRUE(Open(Path("cells.xlsx")));
    EXPECT_EQ(FImport.CellAsDateTime(0, 1).ToQDate(), QDate(1985, 7, 3));
    EXPECT_TRUE(FImport.Cell(0, 1).IsDate);
    EXPECT_EQ(FImport.CellAsString(0, 1), "1985-07-03");
    EXPECT_EQ(FImport.CellAsDateTime(1, 1).ToQDate(), QDate(1985, 7, 3)) << "a date typed as text is read as one";
    EXPECT_EQ(FImport.CellAsInteger(2, 1), 12);
    EXPECT_EQ(FImport.CellAsFloat(2, 1), 12.0);
    EXPECT_EQ(FImport.CellAsFloat(3, 1), 7.5);
    EXPECT_FALSE(FImport.Cell(3, 1).IsDate);
    EXPECT_EQ(FImport.CellAsString(3, 1), "7.5");
    // A word gives 0 rather than an error, so a caller that must tell it from a real 0 has to look
    // at the cell itself.
    EXPECT_EQ(FImport.CellAsInteger(4, 1), 0);
    EXPECT_EQ(FImport.CellAsFloat(4, 1), 0);
    // A column of -1 is what a search without a match returns, so its result can be passed
    // straight on; a place past the sheet's edge gives an empty text as well.
    EXPECT_EQ(FImport.CellAsString(-1, 1), "");
    EXPECT_EQ(FImport.CellAsString(40, 99), "");
    EXPECT_EQ(FImport.CellAsDateTime(4, 1).Value, 0);
}

TEST_F(SheetReader, AMergedHeaderCellNamesItsFirstColumnOnly) {
    WriteXlsx(Path("merged.xlsx"), {{"S",
                                     {{}, {QString("Name"), QString("Phone")}, {QString("Ann"), QString("030")}},
                                     [](lxw_worksheet* ws, lxw_workbook*) {
                                         // The fixture's first row is left empty for this call,
                                         // which merges row 0 from column 0 to column 2. The title
                                         // belongs to the first of the three cells; the other two
                                         // are read as empty and so give no field names.
                                         worksheet_merge_range(ws, 0, 0, 0, 2, "Officials 2026", nullptr);
                                     }}});
    ASSERT_TRUE(Open(Path("merged.xlsx")));
    ASSERT_EQ(FImport.FieldNames().size(), 1u);
    EXPECT_EQ(FImport.FieldNames()[0].Name, "Officials 2026");
    EXPECT_EQ(FImport.CellAsString(1, 0), "");
    EXPECT_EQ(FImport.CellAsString(1, 2), "030");
}

TEST_F(SheetReader, ADamagedOrForeignFileGivesAClearMessage) {
    WriteXlsx(Path("good.xlsx"), {{"S", {{QString("Team")}, {QString("Eagles")}}}});
    // The good file's own bytes are cut in half for one case, which loses the zip's directory, as
    // that stands at the end of an archive.
    const QByteArray bytes = FileBytes(Path("good.xlsx"));
    ASSERT_FALSE(bytes.isEmpty());
    struct Case {
        const char* Name;
        QByteArray Bytes;
    };
    const std::vector<Case> cases{{"garbage.xlsx", QByteArray("this is no zip file at all")},
                                  {"cut.xlsx", bytes.left(bytes.size() / 2)},
                                  {"zero.xlsx", QByteArray()},
                                  {"garbage.xls", QByteArray(600, 'x')}};
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(Path(c.Name), c.Bytes));
        EXPECT_FALSE(Open(Path(c.Name))) << c.Name;
        EXPECT_EQ(FMessage, "This file cannot be read.") << c.Name;
    }
    EXPECT_FALSE(Open(Path("missing.xlsx")));
    EXPECT_EQ(FMessage, "This file cannot be read.");
    // No file of this name is written: the extension is judged before the file is looked for, or
    // the message would be the one for missing.xlsx.
    EXPECT_FALSE(Open(Path("teams.txt")));
    EXPECT_EQ(FMessage, "This file has an unknown file extension and can not be read.");
}

TEST_F(SheetReader, AnXlsWorkbookGivesTextsNumbersAndDates) {
    ASSERT_TRUE(Open(DataFile("players.xls")));
    EXPECT_TRUE(FAsked.isEmpty()) << "the second sheet is empty";
    EXPECT_EQ(FImport.Sheet().Name, "Players");
    EXPECT_EQ(FImport.ColByName("DOB"), 4);
    EXPECT_EQ(FImport.LastRow(), 3);
    EXPECT_EQ(FImport.CellAsString(1, 1), "Jansen");
    EXPECT_EQ(FImport.CellAsDateTime(4, 1).ToQDate(), QDate(1985, 7, 3));
    EXPECT_EQ(FImport.CellAsString(4, 2), "030785");
    EXPECT_EQ(FImport.CellAsInteger(9, 3), 2);
    EXPECT_EQ(FImport.CellAsString(5, 3), "") << "an empty cell";
}

// FreeXL runs in the reader program: a workbook that makes it misbehave, or a reader program that
// crashes, hangs or writes nonsense, is refused as an unreadable file, and the next file reads.
TEST_F(SheetReader, AnXlsFileThatTakesTheReaderDownIsRefusedAndTheProgramGoesOn) {
    ASSERT_FALSE(XlsReaderProgram().isEmpty()) << "the tests find the reader program of the build";
    struct Case {
        const char* Name;
        const char* File;
        const char* Mode;  // of the reader program; none: as it runs for the user
    };
    // (FreeXL reads past a buffer on its stack while it opens the first one, a fuzzer's finding)
    const std::vector<Case> cases{{"FreeXL faults on a crafted file", "freexl_open_stack_read.xls", nullptr},
                                  {"the reader crashes", "players.xls", "crash"},
                                  {"the reader hangs", "players.xls", "hang"},
                                  {"the reader writes nonsense", "players.xls", "garbage"}};
    TWorkbookLimits limits;
    // The time after which a hanging reader is given up. The test passes it to TXlsReader
    // directly, as Open has no argument for limits.
    limits.ReaderMilliseconds = 1500;
    for (const Case& c : cases) {
        if (c.Mode)
            qputenv("ORVANE_XLS_READER_TEST", c.Mode);
        try {
            TXlsReader reader(DataFile(c.File), limits);
            ADD_FAILURE() << c.Name << ": read";
        } catch (const ESpreadsheetError& e) {
            EXPECT_STREQ(e.what(), "This file cannot be read.") << c.Name;
        }
        // Removed before the next Open, which must run the reader as it runs for the user. That
        // Open shows that a failure does not spoil the following file.
        qunsetenv("ORVANE_XLS_READER_TEST");
        ASSERT_TRUE(Open(DataFile("players.xls"))) << c.Name << ": " << FMessage.toStdString();
        EXPECT_EQ(FImport.CellAsString(1, 1), "Jansen") << c.Name;
    }
    qputenv("ORVANE_XLS_READER", "/nonexistent/orvane-xls");
    EXPECT_FALSE(Open(DataFile("players.xls")));
    qunsetenv("ORVANE_XLS_READER");
    EXPECT_EQ(FMessage, "The program's .xls reader (orvane-xls) is missing: .xls files cannot be read. Install the "
                        "program again.");
}

// The reader program's output as the program decodes it: every record checked against the output's
// end and the sheet's box.
TEST(XlsCells, OutputThatIsNotWholeAndWellFormedIsRefused) {
    // Numbers in the output are four bytes, lowest first: 3 becomes 03 00 00 00.
    const auto u32 = [](quint32 v) {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b += char((v >> (8 * i)) & 0xff);
        return b;
    };
    // The records built here are N with a name's length and bytes, S with a sheet's rows, its
    // columns and a flag telling whether its cells were kept, T with the row, column, length and
    // bytes of a text, Z with a count of NULs, and E as the end.
    const QByteArray name = "N" + u32(1) + "S";
    const auto box = [&](quint32 rows, quint32 columns, char kept) { return "S" + u32(rows) + u32(columns) + kept; };
    const QByteArray text = "T" + u32(1) + u32(0) + u32(3) + "Ann";
    const QByteArray good = "OXLS1\n" + name + box(2, 1, 1) + text + "E";
    TXlsCells cells(good);
    std::size_t cellsHeld = 0;
    qint64 textHeld = 0;
    const TSheet sheet = cells.Sheet(0, {}, cellsHeld, textHeld);
    EXPECT_EQ(sheet.Name, "S");
    EXPECT_EQ(sheet.Cell(0, 1).Text, "Ann");
    // The count is the whole box, 2 rows by 1 column, and not the one cell that has a text. Sheet
    // adds to the totals it is given, which lets a caller bound several sheets together.
    EXPECT_EQ(cellsHeld, 2u);
    EXPECT_EQ(cells.NulCharacters(), 0);
    EXPECT_EQ(TXlsCells("OXLS1\n" + name + box(2, 1, 1) + text + "Z" + u32(3) + "E").NulCharacters(), 3);

    struct Case {
        const char* Name;
        QByteArray Output;
    };
    const std::vector<Case> cases{
        {"no output", QByteArray()},
        {"another program's output", "OXLS2\n" + name + box(2, 1, 1) + text + "E"},
        {"cut before its end", good.chopped(1)},
        {"cut inside a text", good.left(good.size() - 3)},
        {"bytes after its end", good + "E"},
        {"a text longer than the output", "OXLS1\n" + name + box(2, 1, 1) + "T" + u32(1) + u32(0) + u32(0x7fffffff) + "E"},
        {"a cell outside its sheet's box", "OXLS1\n" + name + box(1, 1, 1) + text + "E"},
        {"a column outside the box", "OXLS1\n" + name + box(2, 1, 1) + "I" + u32(0) + u32(1) + u32(5) + "E"},
        {"cells of a sheet left out", "OXLS1\n" + name + box(2, 1, 0) + text + "E"},
        {"a name without its sheet", "OXLS1\n" + name + "E"},
        {"an unknown record", "OXLS1\n" + name + box(2, 1, 1) + "X" + "E"},
        {"a count of NULs cut short", "OXLS1\n" + name + box(2, 1, 1) + text + "Z" + QByteArray("\x01\x00", 2) + "E"},
    };
    // The constructor checks the whole output, so a bad record is found before a sheet is asked
    // for.
    for (const Case& c : cases)
        EXPECT_THROW(TXlsCells{c.Output}, ESpreadsheetError) << c.Name;

    // A sheet the reader left out, or a box past the cells still allowed, is refused as too large.
    TWorkbookLimits limits;
    limits.Cells = 3;
    // The names come first and the boxes follow in the same order, so sheet 0 is the small one and
    // sheet 1 the box of 70,000 by 256 whose cells were not kept.
    TXlsCells twice("OXLS1\n" + name + name + box(2, 1, 1) + text + box(70000, 256, 0) + "E");
    cellsHeld = 0;
    // The first reading brings cellsHeld to 2, within 3. The second would make it 4 and throws, so
    // the limit holds for the total and not for a single sheet.
    EXPECT_NO_THROW(twice.Sheet(0, limits, cellsHeld, textHeld));
    EXPECT_THROW(twice.Sheet(0, limits, cellsHeld, textHeld), ESpreadsheetError) << "4 cells held past 3";
    cellsHeld = 0;
    EXPECT_THROW(twice.Sheet(1, {}, cellsHeld, textHeld), ESpreadsheetError);
}

TEST_F(SheetReader, CsvFilesFollowTheChosenDelimiterAndEncoding) {
    // A delimiter or a line break inside quotes belongs to the text, and a doubled quote is one
    // quote. The rows are 0 for the header, 1 for Müller, 2 for the lone semicolon, 3 for the
    // blank line and 4 for Zoë: lines without content keep their row, while the line break at the
    // end of the file adds none.
    const QString text = QStringLiteral("Name;Note\r\n\"Müller; Hans\";\"said \"\"hi\"\"\nand left\"\r\n;\r\n\r\nZoë;x\r\n");
    WriteCsv(Path("latin.csv"), text, QStringConverter::Latin1);
    TCsvOptions options;
    options.Delimiter = QLatin1Char(';');
    options.Encoding = "ISO-8859-1";
    ASSERT_TRUE(FImport.OpenFile(Path("latin.csv"), {}, &FMessage, options));
    EXPECT_EQ(FImport.Sheet().Name, "latin");
    EXPECT_EQ(FImport.ColByName("Note"), 1);
    EXPECT_EQ(FImport.CellAsString(0, 1), QStringLiteral("Müller; Hans"));
    EXPECT_EQ(FImport.CellAsString(1, 1), QStringLiteral("said \"hi\"\nand left"));
    EXPECT_EQ(FImport.Cell(0, 2).Type, TCellType::Empty);
    EXPECT_EQ(FImport.CellAsString(0, 4), QStringLiteral("Zoë"));
    EXPECT_EQ(FImport.LastRow(), 4);

    WriteCsv(Path("utf8.csv"), QStringLiteral("\uFEFFName,Club\nZoë,\"A,B\"\n"), QStringConverter::Utf8);
    ASSERT_TRUE(FImport.OpenFile(Path("utf8.csv"), {}, &FMessage));
    EXPECT_EQ(FImport.ColByName("Name"), 0) << "the byte order mark is no part of the header";
    EXPECT_EQ(FImport.CellAsString(1, 1), "A,B");

    options.Encoding = "no-such-encoding";
    EXPECT_FALSE(FImport.OpenFile(Path("utf8.csv"), {}, &FMessage, options));
    EXPECT_EQ(FMessage, "This file cannot be read.");
}

TEST_F(SheetReader, NulCharactersInACsvFileAreLeftOutAndSaidSo) {
    // The length is given because a QByteArray made from the plain literal would end at the first
    // NUL: 11 bytes for the header line and 12 for the second make 23. The blank after the other
    // NUL is data and stays in 030 1.
    WriteFileBytes(Path("nul.csv"), QByteArray("Name,Phone\nAn\0n,030\0 1\n", 23));
    ASSERT_TRUE(FImport.OpenFile(Path("nul.csv"), {}, &FMessage));
    EXPECT_EQ(FImport.CellAsString(0, 1), "Ann");
    EXPECT_EQ(FImport.CellAsString(1, 1), "030 1");
    EXPECT_EQ(FImport.ReadNotes(), QStringList{"The file holds 2 NUL characters; they are left out of the imported texts."});
    WriteFileBytes(Path("clean.csv"), "Name\nAnn\n");
    ASSERT_TRUE(FImport.OpenFile(Path("clean.csv"), {}, &FMessage));
    EXPECT_TRUE(FImport.ReadNotes().isEmpty());
}

// nul_text.xls is players.xls with the blank of "Lawn Club" made a NUL: FreeXL would end the text
// there; the reader keeps the rest and says what it left out, as for a .csv file.
TEST_F(SheetReader, ANulCharacterInAnXlsTextIsLeftOutAndSaidSo) {
    ASSERT_TRUE(Open(DataFile("nul_text.xls"))) << FMessage.toStdString();
    const int club = FImport.ColByName("Club");
    ASSERT_GE(club, 0);
    EXPECT_EQ(FImport.CellAsString(club, 1), "LawnClub");
    EXPECT_EQ(FImport.CellAsString(1, 1), "Jansen") << "the other texts as they were";
    EXPECT_EQ(FImport.ReadNotes(), QStringList{"The file holds a NUL character; it is left out of the imported texts."});
    ASSERT_TRUE(Open(DataFile("players.xls")));
    EXPECT_EQ(FImport.CellAsString(club, 1), "Lawn Club");
    EXPECT_TRUE(FImport.ReadNotes().isEmpty()) << "a workbook without NUL has no note";
}

TEST_F(SheetReader, BytesThatAreNoTextInTheChosenEncodingAreRefusedBeforeAnythingIsRead) {
    // In Latin-1 ü is the single byte FC, which cannot occur in UTF-8, so the default encoding
    // cannot decode it.
    WriteCsv(Path("latin.csv"), QStringLiteral("Name\nM\u00fcller\n"), QStringConverter::Latin1);
    FImport.SetSheet({});
    EXPECT_FALSE(FImport.OpenFile(Path("latin.csv"), {}, &FMessage));
    EXPECT_EQ(FMessage, "This file is not UTF-8 text: its names would be garbled. Choose the file's encoding under "
                        "\"Encoding (.csv):\" and it is read again.");
    EXPECT_EQ(FImport.LastRow(), -1) << "the previous sheet stays";
    TCsvOptions latin;
    latin.Encoding = "ISO-8859-1";
    ASSERT_TRUE(FImport.OpenFile(Path("latin.csv"), {}, &FMessage, latin));
    EXPECT_EQ(FImport.CellAsString(0, 1), QStringLiteral("M\u00fcller"));
    // a UTF-8 character cut off at the end of the file
    WriteFileBytes(Path("cut.csv"), QByteArray("Name\nZo\xc3", 8));
    EXPECT_FALSE(FImport.OpenFile(Path("cut.csv"), {}, &FMessage));
    EXPECT_TRUE(FMessage.startsWith("This file is not UTF-8 text")) << FMessage.toStdString();
}

// Workbooks made by hand, as a crafted file is: what a part unpacks to, the texts and the cells it
// holds are bounded, whatever the file claims.
TEST_F(SheetReader, AWorkbookPastWhatAnImportMayHoldIsRefusedWithAClearMessage) {
    const QByteArray strings = QByteArray("<si><t>Ann</t></si>").repeated(200);
    // The two cells get their texts by different routes, Ann through index 0 of the shared strings
    // and x written in the cell itself, so that both routes are counted.
    const QByteArray row = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>x</t></is></c></row>";
    // The shared strings claim to unpack to 424 MB (a 1.4 MB file did): refused before they are read.
    std::vector<TZipMember> claimed = WorkbookMembers(row, strings);
    claimed[2].ClaimedSize = 424LL << 20;
    WriteZip(Path("claimed.xlsx"), claimed);
    EXPECT_FALSE(Open(Path("claimed.xlsx")));
    EXPECT_EQ(FMessage, "This file is too large to be imported: it holds or unpacks to more than 128 MB. Save the "
                        "people to import in a smaller file.");
    // A part that inflates past what it claims stops there, as a damaged file.
    std::vector<TZipMember> lying = WorkbookMembers(row, strings);
    // The 200 strings alone take 3,800 bytes, at 19 each, far past the 100 claimed here.
    lying[2].ClaimedSize = 100;
    WriteZip(Path("lying.xlsx"), lying);
    EXPECT_FALSE(Open(Path("lying.xlsx")));
    EXPECT_EQ(FMessage, "This file cannot be read.");

    WriteZip(Path("fits.xlsx"), WorkbookMembers(row, strings));
    struct Case {
        const char* Name;
        TWorkbookLimits Limits;
        const char* Message;  // none: read
    };
    // The bounds are, in order, the bytes a part unpacks to, the characters of the texts and the
    // number of cells. A shared string counts 19 although Ann has three letters, so 200 of them
    // take 3,800: past 3,799, yet within 3,816, where it is the x in the sheet that goes over.
    // With 3,820 the texts fit, and so do the 2 cells A1 and B1.
    const std::vector<Case> cases{
        {"within every bound", {4000, 200 * 19 + 20, 2}, nullptr},
        {"a part unpacks past its bound", {1024, 1 << 20, 100}, "it holds or unpacks to more than 1 kB"},
        {"the shared strings take more texts", {1 << 20, 200 * 19 - 1, 100}, "its texts take more than 3,799 characters"},
        {"the sheet's own text tips the texts", {1 << 20, 200 * 19 + 16, 100}, "its texts take more than 3,816 characters"},
        {"too many cells", {1 << 20, 1 << 20, 1}, "its sheets hold more than 1 cells"},
    };
    for (const Case& c : cases) {
        try {
            auto reader = OpenWorkbook(Path("fits.xlsx"), {}, {}, c.Limits);
            // The sheet has to be read inside the try, as its own texts and cells are what goes
            // past some of the bounds.
            const TSheet sheet = reader->ReadSheet(0);
            EXPECT_FALSE(c.Message) << c.Name;
            EXPECT_EQ(sheet.Cell(0, 0).Text, "Ann") << c.Name;
            EXPECT_EQ(sheet.Cell(1, 0).Text, "x") << c.Name;
        } catch (const ESpreadsheetError& e) {
            ASSERT_TRUE(c.Message) << c.Name << ": " << e.what();
            EXPECT_EQ(std::string(e.what()),
                      QStringLiteral("This file is too large to be imported: %1. Save the people to import in a smaller file.")
                          .arg(QLatin1String(c.Message))
                          .toStdString())
                << c.Name;
        }
    }
    // A .csv file: its size and its cells, the empty ones included.
    WriteFileBytes(Path("commas.csv"), QByteArray(300, ','));
    // 300 commas are 300 bytes and 301 empty cells. The first call fails on size, 300 past 200,
    // the second on cells, 301 past 300, and the third passes with exactly 301, so a bound is the
    // highest value allowed.
    EXPECT_THROW(OpenWorkbook(Path("commas.csv"), {}, {}, {200, 1 << 20, 1000}), ESpreadsheetError);
    EXPECT_THROW(OpenWorkbook(Path("commas.csv"), {}, {}, {1000, 1 << 20, 300}), ESpreadsheetError);
    EXPECT_NO_THROW(OpenWorkbook(Path("commas.csv"), {}, {}, {1000, 1 << 20, 301}));
}

TEST_F(SheetReader, ALargeSheetReportsItsProgressWhileItIsRead) {
    // The names all differ, so the shared strings grow with the rows and are a part long enough to
    // report progress of their own.
    TFixtureRows rows;
    for (int r = 0; r < 5000; ++r)
        rows.push_back({QStringLiteral("Player %1").arg(r), double(r)});
    WriteXlsx(Path("large.xlsx"), {{"S", rows}});
    std::vector<int> reported;
    ASSERT_TRUE(FImport.OpenFile(Path("large.xlsx"), {}, &FMessage, {}, [&](int percent, int max) {
        EXPECT_EQ(max, 100);
        reported.push_back(percent);
    }));
    EXPECT_EQ(FImport.LastRow(), 4999);
    ASSERT_GE(reported.size(), 2u) << "the shared strings and the sheet each report";
    for (int p : reported) {
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 100);
    }
}

TEST(XlsxFormats, DateFormatsAndCellReferences) {
    struct Case {
        int Id;
        const char* Code;
        bool Date;
    };
    // Numbers 14 and 22 are date formats built into the file format, so they need no code. In a
    // custom code the letters decide, but not those in quotes or brackets: the d of "days" and of
    // [Red] makes no date, while the h:mm after the bracket in the last one does.
    for (const Case& c : std::vector<Case>{{14, "", true},
                                           {22, "", true},
                                           {0, "", false},
                                           {2, "", false},
                                           {164, "dd/mm/yyyy", true},
                                           {165, "0.00", false},
                                           {166, "#,##0 \"days\"", false},
                                           {167, "[Red]0.00", false},
                                           {168, "[$-409]h:mm AM/PM", true}})
        EXPECT_EQ(XlsxIsDateFormat(c.Id, QString::fromLatin1(c.Code)), c.Date) << c.Id << " " << c.Code;
    EXPECT_EQ(XlsxColumnOfReference("A1"), 0);
    EXPECT_EQ(XlsxColumnOfReference("Z9"), 25);
    // Letters count in base 26 with A as 1: AB is 1 * 26 + 2 = 28, which is 27 counted from 0. A
    // reference without letters has no column and gives -1.
    EXPECT_EQ(XlsxColumnOfReference("AB12"), 27);
    EXPECT_EQ(XlsxColumnOfReference("12"), -1);
    EXPECT_EQ(XlsxRowOfReference("AB12"), 11);
}

}  // namespace
}  // namespace orvane::test_support
