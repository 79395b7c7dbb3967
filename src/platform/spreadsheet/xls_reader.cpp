/*
 * Runs the .xls reader program on a file and hands its output to TXlsCells. The TXlsReader
 * constructor checks the file's size and signature, then RunXlsReader starts the program, collects
 * its output under a time and a size bound, and reports progress meanwhile. The whole workbook is
 * thus decoded and checked before the constructor returns, and ReadSheet only builds cells from
 * it.
 */
#include "platform/spreadsheet/xls_reader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace orvane {

namespace {

// What the reader program may write for a workbook within the limits: the sheets' names, every text
// (at most three bytes a character, and its record within the 16 characters a text is counted more),
// and a record of at most 32 bytes for every other cell of the boxes.
qint64 OutputBound(const TWorkbookLimits& limits) {
    // With the default limits: 8,388,608 + 100,663,296 + 128,000,000 = 237,051,904 bytes.
    return (8LL << 20) + 3 * limits.Text + 32 * static_cast<qint64>(limits.Cells);
}

} // namespace

QByteArray RunXlsReader(const QString& fileName, const TWorkbookLimits& limits,
                        const TProgressUpdate& progress) {
    const QString program = XlsReaderProgram();
    if (program.isEmpty())
        throw ESpreadsheetError(
            "The program's .xls reader (orvane-xls) is missing: .xls files cannot be read. "
            "Install the program again.");
    QProcess process;
    process.setProgram(program);
    // Passed as a list without a shell, so spaces and quotes in the file name need no escaping.
    process.setArguments({QFileInfo(fileName).absoluteFilePath(), QString::number(limits.Cells)});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    // Started before the process, so that its start-up counts towards the time limit.
    clock.start();
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(limits.ReaderMilliseconds))
        ThrowXlsUnreadable();
    const qint64 bound = OutputBound(limits);
    QByteArray output;
    for (;;) {
        // Returns after at most 100 ms; a timeout is normal here, so the result is ignored and the
        // state is tested below.
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
        // Tested on each round, so a flood of output is stopped while the program still runs.
        if (output.size() > bound || clock.elapsed() > limits.ReaderMilliseconds) {
            process.kill();
            // Waits for the killed process to be gone before the QProcess is destroyed.
            process.waitForFinished(-1);
            ThrowXlsUnreadable();
        }
        if (process.state() == QProcess::NotRunning)
            break;
        ReportProgress(progress, 0, 100);
    }
    // Takes what arrived between the last read and the exit, which is why the bound is tested once
    // more.
    output += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || output.size() > bound)
        ThrowXlsUnreadable();
    return output;
}

QString XlsReaderProgram() {
    const QString env = qEnvironmentVariable("ORVANE_XLS_READER");
    // A variable that names no executable gives an empty path; the other candidates are not tried.
    if (!env.isEmpty())
        return QFileInfo(env).isExecutable() ? env : QString();
    QStringList candidates;
    // applicationDirPath needs an application object.
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/orvane-xls");
#ifdef BKW_XLS_READER_BUILT
    candidates << QStringLiteral(BKW_XLS_READER_BUILT);
#endif
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isExecutable() && QFileInfo(candidate).isFile())
            return candidate;
    return {};
}

TXlsReader::TXlsReader(const QString& fileName, const TWorkbookLimits& limits, const TProgressUpdate& progress)
    : FLimits(limits) {
    // FreeXL reads the whole file and its texts at once.
    if (QFileInfo(fileName).size() > FLimits.PartBytes)
        ThrowPartTooLarge(FLimits);
    QFile file(fileName);
    // Fewer than 512 bytes read also fails the check, before any process is started.
    if (!file.open(QIODevice::ReadOnly) || !CouldBeCompoundFile(file.read(512)))
        ThrowXlsUnreadable();
    file.close();
    FCells = std::make_unique<TXlsCells>(RunXlsReader(fileName, FLimits, progress));
    ReportProgress(progress, 100, 100);
}

TXlsReader::~TXlsReader() = default;

TSheet TXlsReader::ReadSheet(int index) {
    // The held totals are members, so they add up over all calls, a repeated read of one sheet
    // included.
    return FCells->Sheet(index, FLimits, FCellsHeld, FTextHeld);
}

} // namespace orvane
