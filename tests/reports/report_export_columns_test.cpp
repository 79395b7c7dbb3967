// The preview's exports read back as their receivers read them: the CSV parsed by the RFC 4180 rules,
// the HTML as a browser's table (QTextDocument), the text by tabs, the workbook by the program's own
// reader, the Word document by the cells of its content.xml. Every report with a column header puts
// each value under its heading, empty cells before it or not.
#include "pdf_reader.h"
#include "platform/spreadsheet/sheet_reader.h"
#include "platform/spreadsheet/zip_reader.h"
#include "report_fixture.h"
#include "reports/list_reports.h"
#include "reports/match_day_report.h"
#include "reports/people_lists.h"
#include "reports/report_export.h"
#include "reports/report_layout.h"
#include "test_support/file_bytes.h"

#include "model/reference/date_display.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace orvane::reports {
namespace {

using TRows = std::vector<QStringList>;

// Reads one character at a time, with commas and line ends inside quotes taken as data. Only CR
// followed by LF ends a row; a lone LF stays in the field, so an export with other line ends shows
// up as wrong cells.
TRows ParseCsv(const QString& text) {
    TRows rows;
    QStringList row;
    QString field;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A doubled quote stands for one quote, and the index steps over the second, which
            // would otherwise end the field. The field "b ""x""" reads as b "x".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row << field;
            rows.push_back(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
        any = true;
    }
    // Keeps a last row that has no line end. After a closing CR LF both row and field are empty,
    // so no blank row is added.
    if (any && (!field.isEmpty() || !row.isEmpty())) {
        row << field;
        rows.push_back(row);
    }
    return rows;
}

// Tabs at the start of a line give empty first cells, so a cell's index stays its column. Blank
// lines, and the empty part after the last line end, are dropped.
TRows ParseText(const QString& text) {
    TRows rows;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        rows.push_back(line.split('\t'));
    return rows;
}

// QTextCursor gives paragraph ends and line breaks as Unicode separators; both become a newline
// here so that cells compare with ordinary strings.
QString CellText(QTextTable* table, int r, int c) {
    const QTextTableCell cell = table->cellAt(r, c);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}

// Reads the tables that stand directly in the document's root frame. Each row gets as many cells
// as the table has columns, so empty cells keep their place.
TRows ParseHtml(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    TRows rows;
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            for (int r = 0; r < table->rows(); ++r) {
                QStringList row;
                for (int c = 0; c < table->columns(); ++c)
                    row << CellText(table, r, c);
                rows.push_back(row);
            }
    return rows;
}

// Every row is read out to the sheet's last used column, so all rows have the same length and
// empty cells are present. Note that Cell takes the column first.
TRows ReadWorkbook(const QString& file) {
    const TSheet sheet = OpenWorkbook(file)->ReadSheet(0);
    TRows rows;
    for (int r = 0; r <= sheet.LastRow(); ++r) {
        QStringList row;
        for (int c = 0; c <= sheet.LastColumn(); ++c)
            row << sheet.Cell(c, r).AsText();
        rows.push_back(row);
    }
    return rows;
}

// The table rows of an OpenDocument text as a word processor shows them: each table:table-cell one
// cell (repeated cells repeated), its paragraphs and line breaks as line breaks, tabs as tabs, the
// white space of the markup collapsed as the format says, and what stands at a line's end unseen.
TRows ReadOdtTable(const QString& file) {
    TZipReader zip;
    EXPECT_TRUE(zip.Open(file));
    std::unique_ptr<QIODevice> content = zip.OpenMember("content.xml");
    // Without content there are no rows, which makes the callers fail on their own searches rather
    // than here on a null device.
    if (!content)
        return {};
    QXmlStreamReader xml(content->readAll());
    TRows rows;
    QString cell;
    int repeat = 1, paragraphs = 0;
    bool inCell = false, inParagraph = false;
    // Runs on the finished cell, because only then is it known what stands at the end of a line.
    // It trims each line by itself: "a \nb " becomes "a\nb".
    auto shown = [](const QString& text) {
        QStringList lines = text.split('\n');
        for (QString& line : lines) {
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
        }
        return lines.join('\n');
    };
    while (!xml.atEnd()) {
        xml.readNext();
        // Names are compared with their prefix as written in the file, so the export has to use
        // the prefixes table and text.
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement()) {
            if (name == u"table:table-row") {
                // Cells covered by a span are read like ordinary ones; leaving them out would
                // shift the cells after them to the left.
                rows.emplace_back();
            } else if (name == u"table:table-cell" || name == u"table:covered-table-cell") {
                inCell = true;
                cell.clear();
                paragraphs = 0;
                // An absent attribute converts to 0 and is raised to 1. An empty cell repeated 3
                // times thus adds three empty strings at its end tag.
                repeat = std::max(1, xml.attributes().value("table:number-columns-repeated").toInt());
            } else if (inCell && name == u"text:p") {
                inParagraph = true;
                // The line break goes between paragraphs, so the first one in a cell adds none.
                if (paragraphs++ > 0)
                    cell += '\n';
            } else if (inParagraph && name == u"text:line-break") {
                cell += '\n';
            } else if (inParagraph && name == u"text:tab") {
                cell += '\t';
            } else if (inParagraph && name == u"text:s") {
                // These spaces are explicit and are not collapsed as the markup's white space is;
                // without a count the element stands for one.
                cell += QString(std::max(1, xml.attributes().value("text:c").toInt()), ' ');
            }
        } else if (xml.isEndElement()) {
            if (name == u"text:p") {
                inParagraph = false;
            } else if (name == u"table:table-cell" || name == u"table:covered-table-cell") {
                // The row check keeps a cell outside any row from reaching back() on an empty
                // vector.
                for (int i = 0; i < repeat && !rows.empty(); ++i)
                    rows.back() << shown(cell);
                inCell = false;
            }
        } else if (xml.isCharacters() && inParagraph) {
            // White space in a paragraph's markup is one space, none at the paragraph's start.
            QString text = xml.text().toString();
            text.replace(QRegularExpression("[ \\t\\r\\n]+"), " ");
            // Leading space goes only at the start of a line. A run that follows other text keeps
            // its one space, so "a" and then " b" give "a b".
            if (cell.isEmpty() || cell.back() == '\n')
                while (text.startsWith(' '))
                    text.remove(0, 1);
            cell += text;
        }
    }
    return rows;
}

// The rows of the document's export in the format, as its receiver reads the file.
TRows ReadBack(const TReportDocument& doc, TExportFormat format, const QString& name) {
    // The format's numeric value is the index, so the order here must follow that of
    // TExportFormat.
    static const char* const kExtensions[] = {"txt", "csv", "htm", "xlsx", "odt"};
    const QString file = PictureDir() + "export-" + name + "." + kExtensions[int(format)];
    QString error;
    // A function that returns a value cannot use ASSERT, so a failed write is noted and the
    // reading goes on.
    EXPECT_TRUE(WriteReportExport(doc, format, file, &error)) << error.toStdString();
    // The bytes are decoded for each format, but only the three text formats use them; the
    // workbook and the Word document are opened again from the file.
    const QString text = QString::fromUtf8(test_support::FileBytes(file));
    switch (format) {
    case TExportFormat::Text: return ParseText(text);
    case TExportFormat::Csv: return ParseCsv(text);
    case TExportFormat::Html: return ParseHtml(text);
    case TExportFormat::Excel: return ReadWorkbook(file);
    case TExportFormat::Word: return ReadOdtTable(file);
    }
    return {};
}

// Heading must be one of the report's captions, since its index there is the column expected for
// Value.
struct TProbe {
    QString Value;    // a cell's whole text
    QString Heading;  // the caption it stands under
};

// Captions holds the header row's cells from column 0 on, empty captions included. Name becomes
// part of the export's file name and of the failure messages, so it has to be unique among the
// reports.
struct TColumnReport {
    const char* Name;
    std::function<TReportDocument(TReportTournament&)> Make;
    QStringList Captions;
    std::vector<TProbe> Probes;  // each value sits in a row that has empty cells before it
};

class ReportExportColumns : public ::testing::Test {
protected:
    // The date display is set before each test, so that dates do not depend on what an earlier
    // test chose. F is built anew for each test, before this runs.
    void SetUp() override { SetDateDisplaySetting(0); }
    TReportTournament F;
};

// Each report is built once, written in all five formats and read back; then each probe's column
// is compared with its caption's. The officials have no office or mobile number, so their address
// belongs in column 4, and an export that dropped empty cells would put it in column 2.
TEST_F(ReportExportColumns, EveryValueOfEveryReportStandsUnderItsHeadingInEveryFormat) {
    const std::vector<TColumnReport> reports = {
        {"officials", [](TReportTournament& f) { return OfficialsReport(f.T, f.Context); },
         {"Name", "Phone", "Office", "Mobile", "E-mail"},
         {{"uu@example.org", "E-mail"}, {"rr@example.org", "E-mail"}, {"0711-222", "Phone"}}},
        {"matches-per-day",
         [](TReportTournament& f) {
             // The report is handed a ready list: only real matches with a play time, put in order
             // of time.
             TMatchList matches;
             for (TMatch* m : f.T.Matches())
                 if (m->IsMatch() && !m->PlayTime().IsZero())
                     matches.Add(m);
             matches.SortTime();
             return MatchesPerDayReport(f.T, matches, 0, false, f.Context);
         },
         {"Draw", "Nr", "Field", "Location", "Team1", "", "Team2", "Score", "Official"},
         {{"Court 1", "Field"}, {"Centre", "Field"}, {"North Park", "Location"}}},
        {"matches-per-event", [](TReportTournament& f) { return MatchesPerEventReport(f.T, f.MenSingles, f.Context); },
         {"Nr", "Time", "Field", "Location", "Team1", "", "Team2", "Score", "Official"},
         {{"Court 1", "Field"}, {"Centre", "Field"}, {"North Park", "Location"}}},
        {"draws", [](TReportTournament& f) { return DrawsReport(f.T, f.Context); },
         {"Name", "Size", "Stage", "Type", "Playoff", "Consolation", "Cons.Playoff"},
         {{"8", "Size"}, {"Round Robin", "Type"}, {"No", "Playoff"}}},
        {"final-positions",
         [](TReportTournament& f) { return FinalPositionsReport(f.T, {f.MenSingles}, f.Context); },
         {"Position", "Team", "Country"},
         {{"Belgium", "Country"}, {"Netherlands", "Country"}}},
        {"entries",
         [](TReportTournament& f) {
             TEntryList rows;
             GatherEntries({f.MenSingles}, rows);
             return EntriesReport(f.T, rows, f.Context);
         },
         {"Team", "Country"},
         {{"Belgium", "Country"}}},
        {"official-matches", [](TReportTournament& f) { return OfficialMatchesReport(f.T, f.Official1, f.Context); },
         {"Event", "Team1", "Team2", "Time", "Field", "Score"},
         {{"Court 1 - North Park", "Field"}}},
        {"team-matches",
         [](TReportTournament& f) {
             // Quarter-final 3003 is planned on Court 1, which is the value probed for below. If
             // its first entry were missing, a null team would be passed instead of reading
             // through the null entry.
             TMatch* m = f.MenDraw->MatchByPlanning(3003);
             return TeamMatchesReport(f.T, {m->Entry1() ? m->Entry1()->Player1() : nullptr}, false, f.Context);
         },
         {"Event", "Nr", "Time", "Field", "Team1", "Team2", "Score"},
         {{"Court 1", "Field"}}},
        {"overview", [](TReportTournament& f) { return OverviewReport(f.T, f.Context); },
         {"Event", "Entries", "Excluded", "Entered", "Matches", "Unscheduled", "Played", "Games"},
         {{"Men's Singles", "Event"}, {"Women's Singles", "Event"}}},
        {"team-list",
         [](TReportTournament& f) {
             TPlayerList teams;
             for (TPlayer* p : f.T.Teams())
                 teams.Add(p);
             // Team, Country, Entry Date, Contact (empty), Phone Home (empty), E-mail.
             std::vector<bool> checked(TeamListFields().size(), false);
             // These are positions in TeamListFields(), in step with the six captions below. A
             // field added before one of them shifts it and changes the captions.
             for (int i : {0, 2, 3, 5, 10, 14})
                 checked[static_cast<std::size_t>(i)] = true;
             return PeopleListReport(f.T, teams, true, checked, f.Context);
         },
         {"Team", "Country", "Entry Date", "Contact", "Phone Home", "E-mail"},
         {{"adams@example.org", "E-mail"}, {"Belgium", "Country"}}},
    };
    for (const TColumnReport& report : reports) {
        const TReportDocument doc = report.Make(F);
        for (const TExportFormat format :
             {TExportFormat::Text, TExportFormat::Csv, TExportFormat::Html, TExportFormat::Excel, TExportFormat::Word}) {
            const std::string where = std::string(report.Name) + " as format " + std::to_string(int(format));
            const TRows rows = ReadBack(doc, format, report.Name);
            std::size_t header = 0;
            // Skips the title and whatever else precedes the captions. Only as many cells as there
            // are captions are compared, because a row may be padded to a greater width.
            while (header < rows.size() && rows[header].mid(0, report.Captions.size()) != report.Captions)
                ++header;
            // Leaves the whole test, remaining reports included, since without a header row the
            // later checks have nothing to measure against.
            ASSERT_LT(header, rows.size()) << where << ": no row of the column captions";
            for (const TProbe& probe : report.Probes) {
                const qsizetype column = report.Captions.indexOf(probe.Heading);
                int found = 0;
                for (std::size_t r = header + 1; r < rows.size(); ++r) {
                    // Compares whole cells, not parts of them: the probe "8" does not hit a cell
                    // "18".
                    if (!rows[r].contains(probe.Value))
                        continue;
                    ++found;
                    // indexOf gives the first cell with that text, so a probe's value must not
                    // stand further left in the row as well. "No" may be repeated to the right of
                    // Playoff, but its first place has to be column 4.
                    EXPECT_EQ(rows[r].indexOf(probe.Value), column)
                        << where << ": " << probe.Value.toStdString() << " in " << rows[r].join('|').toStdString();
                    // Empty cells at the end of the row have to be exported too, not only those
                    // before a value.
                    EXPECT_GE(rows[r].size(), report.Captions.size()) << where << ": " << rows[r].join('|').toStdString();
                }
                // Without this count a value missing from the export would pass, because the
                // checks above would not run.
                EXPECT_GT(found, 0) << where << ": " << probe.Value.toStdString();
            }
        }
    }
}

TEST_F(ReportExportColumns, RowsOfEmptyCellsOnlyAndFreeTextsAreNoCellsOfTheTable) {
    // A line of a table left empty prints nothing and exports nothing; the title stays one cell.
    TReportLayout layout(TPageSetup::A4(QPageLayout::Portrait), "List");
    const std::vector<TReportColumn> columns = {{0, 40}, {50, 40}, {100, 40}};
    layout.AddBand(CaptionBand("Title line", 180));
    layout.AddBand(CellsBand(columns, {"A", "B", "C"}));
    layout.AddBand(CellsBand(columns, {"", "", ""}));
    // The only text is in the third column, so the row must come out with two empty cells before
    // it.
    layout.AddBand(CellsBand(columns, {"", "", "c"}));
    const TReportDocument doc = layout.Finish();
    EXPECT_EQ(ReportRows(doc), (TRows{{"Title line"}, {"A", "B", "C"}, {"", "", "c"}}));
    // The CSV pads the title to the three columns of the widest row, though ReportRows gives it as
    // a single cell.
    EXPECT_EQ(ExportReport(doc, TExportFormat::Csv), "Title line,,\r\nA,B,C\r\n,,c\r\n");
}

TEST_F(ReportExportColumns, AMatchNoteOfThreeLinesIsOneCellWithItsLineBreaksInTheWordDocument) {
    const TReportDocument doc = MatchNotesReport(F.T, F.Context);
    const TRows rows = ReadBack(doc, TExportFormat::Word, "match-notes");
    // Must equal the note that the fixture puts on match 3003; change the two together.
    const QString note = "Rain delay expected.\nCourt to be dried first.\nBalls replaced.";
    int cells = 0;
    for (const QStringList& row : rows)
        for (const QString& cell : row) {
            if (cell == note)
                ++cells;
            // A note split into one cell per line would fail here twice, on its second and third
            // lines, and again in the count below, which would be 0.
            EXPECT_FALSE(cell != note && (cell.contains("Balls replaced.") || cell.contains("Court to be dried")))
                << "a part of the note in a cell of its own: " << cell.toStdString();
        }
    EXPECT_EQ(cells, 1);
}

TEST_F(ReportExportColumns, AWorkbookHoldsNumbersDatesAndTimesAsWhatTheyAre) {
    TReportLayout layout(TPageSetup::A4(QPageLayout::Portrait), "Kinds");
    const std::vector<TReportColumn> columns = {{0, 20}, {21, 20}, {42, 20}, {63, 20}, {84, 20}, {105, 20}};
    layout.AddBand(CellsBand(columns, {"Count", "Ratio", "Date", "Played", "Time", "Code"}));
    // Built with the default locale's short format, so the text is a date in whatever locale the
    // test runs.
    const QString date = QLocale().toString(QDate(2026, 6, 10), QLocale::ShortFormat);
    const QString dateTime = DateTimeDisplayText(FixtureTime(10, 9, 30));
    layout.AddBand(CellsBand(columns, {"12", "3.500", date, dateTime, "09:30", "007"}));
    layout.AddBand(CellsBand(columns, {"-4", "0.25", "2026-06-11", "Wed 10/06/2026 14:05", "14:05", "6-2 6-3"}));
    // All six look like numbers, dates or times but must stay text; 25:00, for one, is no time of
    // day.
    layout.AddBand(CellsBand(columns, {"1234567890123456", "1,5", "31/02/2026", "5/8", "25:00", "0612345678"}));
    const QString file = PictureDir() + "export-kinds.xlsx";
    QString error;
    ASSERT_TRUE(WriteReportExport(layout.Finish(), TExportFormat::Excel, file, &error)) << error.toStdString();
    const TSheet sheet = OpenWorkbook(file)->ReadSheet(0);
    // Rows count from 0: the captions are row 0 and the three bands of values rows 1 to 3.
    ASSERT_EQ(sheet.LastRow(), 3);
    struct TExpected {
        int Column, Row;
        TCellType Type;
        bool IsDate;
        double Number;  // Number cells
    };
    // A date is a count of days and a time a fraction of one: 09:30 is 9.5 / 24, about 0.396, and
    // 11 June is day10 + 1.
    const double day10 = TDateTime::FromDate(2026, 6, 10).Value;
    // Covers all eighteen cells below the captions. The 0 given for a text cell is not compared
    // with anything.
    const TExpected cells[] = {
        {0, 1, TCellType::Number, false, 12},
        {1, 1, TCellType::Number, false, 3.5},
        {2, 1, TCellType::Number, true, day10},
        {3, 1, TCellType::Number, true, day10 + 9.5 / 24},
        {4, 1, TCellType::Number, true, 9.5 / 24},
        {5, 1, TCellType::Text, false, 0},  // a code with its leading zeros
        {0, 2, TCellType::Number, false, -4},
        {1, 2, TCellType::Number, false, 0.25},
        {2, 2, TCellType::Number, true, day10 + 1},
        {3, 2, TCellType::Number, true, day10 + (14 + 5 / 60.0) / 24},
        {4, 2, TCellType::Number, true, (14 + 5 / 60.0) / 24},
        {5, 2, TCellType::Text, false, 0},  // a score
        {0, 3, TCellType::Text, false, 0},  // more digits than a number keeps
        {1, 3, TCellType::Text, false, 0},  // not the locale's decimal point
        {2, 3, TCellType::Text, false, 0},  // no such day
        {3, 3, TCellType::Text, false, 0},  // a shared final position
        {4, 3, TCellType::Text, false, 0},
        {5, 3, TCellType::Text, false, 0},  // a telephone number
    };
    for (const TExpected& e : cells) {
        const TSheetCell& cell = sheet.Cell(e.Column, e.Row);
        const std::string where = std::to_string(e.Column) + "," + std::to_string(e.Row) + " " + cell.AsText().toStdString();
        EXPECT_EQ(cell.Type, e.Type) << where;
        EXPECT_EQ(cell.IsDate, e.IsDate) << where;
        if (e.Type == TCellType::Number) {
            // The tolerance is in days, so 1e-6 is less than a tenth of a second.
            EXPECT_NEAR(cell.Number, e.Number, 1e-6) << where;
        }
    }
    // The type alone does not show that the leading zeros are kept, so the texts themselves are
    // compared.
    EXPECT_EQ(sheet.Cell(5, 1).Text, "007");
    EXPECT_EQ(sheet.Cell(5, 3).Text, "0612345678");
}

}  // namespace
}  // namespace orvane::reports
