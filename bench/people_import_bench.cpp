// The player import on 5,000 rows: the sheet written once with our .xlsx writer (ten columns, a date
// of birth, forty clubs), then read back and imported into a fresh tournament file each iteration.
#include "database/data_module.h"
#include "exchange/import_fields.h"
#include "exchange/player_import.h"
#include "exchange/sheet_import.h"
#include "model/core/tournament.h"
#include "platform/spreadsheet/xlsx_writer.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

using namespace orvane;

// Number of rows written to the sheet, and also the count the import must report as added. Both
// benchmarks write the sheet before their loops, so only reading it (and, in the second, importing
// it) is timed.
constexpr int kRows = 5000;

TSheetCell Text(const QString& t) {
    TSheetCell c;
    c.Type = TCellType::Text;
    c.Text = t;
    return c;
}

// Returns a path inside dir, so the caller has to keep dir alive while it reads: QTemporaryDir
// deletes its contents when destroyed.
QString MakeSheet(const QTemporaryDir& dir) {
    TSpreadsheetTable table;
    table.SheetName = QStringLiteral("Players");
    table.Headers = {"MemberID", "Name", "Firstname", "Gender", "DOB", "Club", "Club-ID", "Country", "Email", "Position"};
    for (int i = 0; i < kRows; ++i) {
        TSheetCell dob;
        dob.Type = TCellType::Number;
        dob.IsDate = true;
        // Days stop at 28 so that every month and year gives a valid date. Row 100, for example,
        // is born on 1970-05-17.
        dob.Number = TDateTime::Encode(1960 + i % 45, 1 + i % 12, 1 + i % 28).Value;
        TSheetCell position;
        position.Type = TCellType::Number;
        position.Number = i % 8;
        // Cells follow the order of Headers. The member number is unique to each row, while club
        // name and Club-ID share i % 40, so one name goes with one ID.
        table.Rows.push_back({Text(QString::number(100000 + i)), Text(QStringLiteral("Name%1").arg(i)),
                              Text(QStringLiteral("first%1").arg(i % 300)), Text(i % 2 ? "M" : "F"), dob,
                              Text(QStringLiteral("Club %1").arg(i % 40)), Text(QStringLiteral("C%1").arg(i % 40)),
                              Text("NED"), Text(QStringLiteral("p%1@example.org").arg(i)), position});
    }
    const QString file = dir.filePath(QStringLiteral("players.xlsx"));
    QString error;
    if (!WriteSpreadsheet(table, file, &error))
        qFatal("%s", qPrintable(error));
    return file;
}

void ReadSheet(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = MakeSheet(dir);
    for (auto _ : state) {
        // Opened anew each time, so parsing the workbook is part of the measured cost.
        TSheetImport sheet;
        QString message;
        sheet.OpenFile(file, {}, &message);
        const auto rows = ReadImportPlayers(sheet, PreselectMapping(sheet, PlayerImportFields(), true));
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(ReadSheet)->Unit(benchmark::kMillisecond);

void ReadAndImport(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = MakeSheet(dir);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The counter gives each iteration its own file name in dir.
        const QString bkw = dir.filePath(QStringLiteral("t%1.bkw").arg(n++));
        Tdm::CreateFile(bkw);
        TTournament tournament;
        // Declared after the tournament it is built on, and therefore destroyed before it.
        Tdm dm(tournament);
        dm.Open(bkw);
        dm.ConnectDB();
        dm.ConnectTransactions();
        dm.OpenTournament();
        state.ResumeTiming();
        TSheetImport sheet;
        QString message;
        sheet.OpenFile(file, {}, &message);
        const auto rows = ReadImportPlayers(sheet, PreselectMapping(sheet, PlayerImportFields(), true));
        const TImportResult result = ImportPlayers(tournament, rows);
        if (result.Added != kRows)
            state.SkipWithError("not every row was imported");
        state.PauseTiming();
        dm.Close();
        // Emptied while the timer is stopped, because the destructors of this iteration's locals
        // run after the resume below and are counted.
        tournament.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(ReadAndImport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
