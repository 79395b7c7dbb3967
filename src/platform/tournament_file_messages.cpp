/*
 * Builds the finished English sentences the user reads when a tournament file is refused, damaged,
 * missing, or hit by a full or failing disk. The functions share no state: each builds its text
 * from its arguments alone, and small helpers hold the phrases that several messages have in
 * common. Errors from SQLite are sorted by the predicates of ESqliteError, which choose both the
 * wording and the advice. Where the write-ahead log matters, the text names the file with "-wal"
 * added and warns that the file alone is not whole, so a user does not copy or move it without its
 * log.
 */
#include "platform/tournament_file_messages.h"

#include "platform/sqlite_database.h"

namespace orvane {

namespace {

// What to do about a disk that refuses to take a write, full or failing.
QString FullDiskAdvice() { return QStringLiteral("Make room on it and try again"); }
// Like the advice for a full disk, this ends without a full stop, because the message that takes
// it in adds its own punctuation.
QString FailingDiskAdvice() { return QStringLiteral("Check the disk or the network folder it is on and try again"); }

// The file alone lags behind its log: what the user keeps until the disk lets the file catch up.
QString KeepWithLogSentence(const QString& fileName) {
    // SQLite names the log by adding "-wal" to the whole file name, extension included: "cup.db"
    // gives "cup.db-wal".
    return QStringLiteral("The changes made before are kept in %1, the log beside the file: until they are written "
                          "into the file itself, keep the two files together (the file alone is not whole).")
        .arg(fileName + QStringLiteral("-wal"));
}

// Why the log could not be written into the file, and what lets it be written there again.
struct TLogFailure {
    // A complete clause without closing punctuation, since both messages that use it go on with a
    // colon. The other two fields are fragments in lower case that fit the middle of a sentence.
    QString Reason;
    QString Until;  // the file is brought up to date ...
    QString Do;     // ... and meanwhile the user ...
};

// Only two outcomes are told apart: a full disk, and everything else, which gets the failing-disk
// wording whatever its result code is.
TLogFailure LogFailureOf(const QString& fileName, const ESqliteError& cause) {
    if (cause.DiskFull())
        return {QStringLiteral("The disk holding the tournament file %1 is full").arg(fileName),
                QStringLiteral("once there is room on the disk"), QStringLiteral("make room on the disk")};
    // LibraryMessage rather than what(), because the error's message may already be a whole
    // sentence in the program's words, and that would end up nested in the parentheses.
    return {QStringLiteral("The tournament file %1 cannot be read or written (%2)").arg(fileName, cause.LibraryMessage()),
            QStringLiteral("once the disk takes writes again"),
            QStringLiteral("check the disk or the network folder it is on")};
}

// Starts in lower case because both callers put it after a colon.
QString PathTooLongSentence() {
    return QStringLiteral("the path is too long. Choose a folder with a shorter path or a shorter file name.");
}

}  // namespace

QString PathTooLongMessage(const QString& fileName) {
    return QStringLiteral("The tournament file %1 cannot be used: ").arg(fileName) + PathTooLongSentence();
}

QString BackupPathTooLongMessage(const QString& backupFile) {
    return QStringLiteral("The backup %1 cannot be made: ").arg(backupFile) + PathTooLongSentence();
}

QString ReadOnlyFileMessage(const QString& fileName) {
    return QStringLiteral("This file %1 is read-only and cannot be openend.").arg(fileName);
}

QString FileMissingMessage(const QString& fileName) { return QStringLiteral("The file %1 does not exist").arg(fileName); }

QString FolderNotWritableMessage(const QString& fileName) {
    return QStringLiteral("The folder of the tournament file %1 cannot be written to. A tournament file can only be "
                          "opened in a folder where the program may write.")
        .arg(fileName);
}

QString NotOurFileMessage(const QString& fileName) {
    return QStringLiteral("The file %1 is not a tournament file of this program.").arg(fileName);
}

QString FileInUseMessage(const QString& fileName) {
    return QStringLiteral("The tournament file %1 is in use by another program.").arg(fileName);
}

QString FileInUseNotCompactedMessage(const QString& fileName) {
    return QStringLiteral("The file %1 is in use by another program and cannot be compacted.").arg(fileName);
}

QString OpenFileNotCompactedMessage(const QString& fileName) {
    return QStringLiteral("The file %1 is open and cannot be compacted.").arg(fileName);
}

QString OpenFileNotReplacedMessage(const QString& fileName) {
    return QStringLiteral("The tournament file %1 is open and cannot be replaced.").arg(fileName);
}

QString DamagedFileMessage(const QString& fileName, const QString& detail) {
    return QStringLiteral("The tournament file %1 is damaged and cannot be opened (%2). Restore the tournament from a "
                          "backup with Tournament > Restore..., or open a copy of the file that is whole.")
        .arg(fileName, detail);
}

QString FileLeftAsItIsSentence() { return QStringLiteral("The file is left as it is."); }

QString RefusedValueMessage(const QString& fileName, const QString& detail) {
    // The file name and the detail are filled in before the other sentences are appended, so only
    // this first piece is searched for place markers.
    return QStringLiteral("The tournament file %1 holds a value the program cannot read and is not opened (%2). ")
               .arg(fileName, detail) +
           FileLeftAsItIsSentence() +
           QStringLiteral(" Restore the tournament from a backup with Tournament > Restore..., or open a copy of the file "
                          "that is whole.");
}

QString ForeignObjectsMessage(const QString& fileName, const QStringList& objects) {
    // The objects go into one pair of parentheses, as in "(trigger a, trigger b)". The list should
    // hold at least one entry, or the parentheses stay empty.
    return QStringLiteral("The tournament file %1 holds what no tournament file has (%2).")
        .arg(fileName, objects.join(QStringLiteral(", ")));
}

QString StructureFaultMessage(const QString& fileName, const QString& fault) {
    // The fault is a bare clause such as "it lacks table team"; the colon before it and the full
    // stop after it come from here.
    return QStringLiteral("The tournament file %1 cannot be opened: %2.").arg(fileName, fault);
}

QString UnreadableVersionMessage(const QString& fileName) {
    return QStringLiteral("The version of the tournament file %1 cannot be read.").arg(fileName);
}

QString LaterVersionMessage(const QString& fileName, int version, int currentVersion) {
    return QStringLiteral("The tournament file %1 was made by a later version of the program (file version %2; this "
                          "version of the program reads and writes version %3).")
        .arg(fileName)
        .arg(version)
        .arg(currentVersion);
}

QString SqliteOpenMessage(const QString& fileName, const ESqliteError& e) {
    if (e.InUse())
        return FileInUseMessage(fileName);
    // A full disk or a failing one says nothing about the file: told as what it is, so that nobody
    // restores an old backup over a good file.
    if (e.DiskFull())
        return DiskFullMessage(fileName);
    // A full disk can also arrive as an I/O error, but InputOutput excludes that case, so what
    // gets here is a failure for another reason.
    if (e.InputOutput())
        return DiskErrorMessage(fileName, e.LibraryMessage());
    // Only SQLITE_CORRUPT leads to the advice to restore a backup. The lock and disk cases have
    // already returned, so a good file on a bad disk is never called damaged.
    if (e.Damaged())
        return DamagedFileMessage(fileName, QString::fromUtf8(e.what()));
    if (e.CannotOpen())
        return QStringLiteral("The tournament file %1 cannot be opened for writing (%2)").arg(fileName, QString::fromUtf8(e.what()));
    // Whatever no test above claimed ends here, for example SQLITE_NOTADB, which SQLite reports
    // for a file without its header.
    return QStringLiteral("%1 is not a tournament file or is damaged (%2)").arg(fileName, QString::fromUtf8(e.what()));
}

QString DiskFullMessage(const QString& fileName, bool behindLog) {
    // The advice has no full stop yet, so each branch below can continue it in its own way: a new
    // sentence about the log, or a clause after a semicolon.
    const QString full = QStringLiteral("The disk holding the tournament file %1 is full. ").arg(fileName) + FullDiskAdvice();
    if (behindLog)
        return full + QStringLiteral(". ") + KeepWithLogSentence(fileName);
    // This may be said only when the file does not lag behind its log; otherwise it would
    // contradict the warning to keep the two files together.
    return full + QStringLiteral("; the file itself is whole.");
}

QString DiskErrorMessage(const QString& fileName, const QString& detail, bool behindLog) {
    const QString message =
        QStringLiteral("The tournament file %1 cannot be read or written (%2). ").arg(fileName, detail) + FailingDiskAdvice() +
        QLatin1Char('.');
    return behindLog ? message + QLatin1Char(' ') + KeepWithLogSentence(fileName) : message;
}

QString DiskRefusedMessage(const QString& fileName, const ESqliteError& e, bool behindLog) {
    // An error that is not a full disk is told as a failing one, so callers should pass only
    // errors for which DiskFull or InputOutput holds.
    return e.DiskFull() ? DiskFullMessage(fileName, behindLog) : DiskErrorMessage(fileName, e.LibraryMessage(), behindLog);
}

QString MadeInTheLogMessage(const QString& fileName, const ESqliteError& cause) {
    const TLogFailure failure = LogFailureOf(fileName, cause);
    // All four values go into a single arg call, which replaces the markers in one pass. The
    // reason already contains the file name, so with chained calls a name holding "%2" would be
    // taken for a marker.
    return QStringLiteral("%1: your changes are made and kept in %2, the log beside the file; the file itself will be "
                          "brought up to date with the next change %3. Until then keep the two files together (the "
                          "file alone is not whole) and %4.")
        .arg(failure.Reason, fileName + QStringLiteral("-wal"), failure.Until, failure.Do);
}

QString KeptInTheLogMessage(const QString& fileName, const ESqliteError& cause) {
    const TLogFailure failure = LogFailureOf(fileName, cause);
    // Until is left out here: this text reports what could not be written and promises nothing
    // about a later change bringing the file up to date.
    return QStringLiteral("%1: the last changes are kept in %2, the log beside the file, but could not be written into "
                          "the file itself. Keep the two files together (the file alone is not whole) and %3.")
        .arg(failure.Reason, fileName + QStringLiteral("-wal"), failure.Do);
}

QString FileGoneMessage(const QString& fileName) {
    return QStringLiteral("The tournament file %1 is no longer there: it was deleted or moved while it was open. Your "
                          "changes are kept only while the tournament stays open. Save the tournament elsewhere now "
                          "with Tournament > Save As New Tournament..., or make a backup with Tournament > Backup....")
        .arg(fileName);
}

QString CopyNotPutBackMessage(const QString& fileName, const QString& kept, const QString& reason) {
    // The reason is text from elsewhere, so it is brought into the form of a sentence: " access
    // denied " becomes "access denied.", while one that already ends in a full stop is not given a
    // second.
    QString why = reason.trimmed();
    if (!why.isEmpty() && !why.endsWith(QLatin1Char('.')))
        why += QLatin1Char('.');
    // The first two markers touch, and the space between them comes with the reason. With an empty
    // reason the file name follows "opened. " directly, without a double space or a stray full
    // stop.
    return QStringLiteral("The file could not be put back as it was before it was opened. %1%2 now holds what the "
                          "opening changed in it; the file as it was is kept beside it as %3.")
        .arg(why.isEmpty() ? QString() : why + QLatin1Char(' '), fileName, kept);
}

}  // namespace orvane
