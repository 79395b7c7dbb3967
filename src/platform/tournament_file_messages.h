// What the user reads about a tournament file, in one place: why a file is refused when it is opened,
// made or replaced, what a full or failing disk did to it, what is kept in the log beside it, a file
// that is gone, held by another program or could not be put back as it was. Every layer that tells
// one of these calls it from here (the SQLite connection tells the disk's, the data module and the
// upgrade the open's, the file service and the backup work the rest), so that the same thing is said in
// the same words wherever it is met, each naming the file.
#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

class ESqliteError;

// --- Refusals before anything is read or made

// The path does not fit what SQLite takes (platform/sqlite_database.h, SqlitePathFits).
QString PathTooLongMessage(const QString& fileName);
// The same for the backup archive a backup was to make.
QString BackupPathTooLongMessage(const QString& backupFile);
// A file the user may not write to.
QString ReadOnlyFileMessage(const QString& fileName);
QString FileMissingMessage(const QString& fileName);
// The log of the file's changes is written beside it: its folder must be writable.
QString FolderNotWritableMessage(const QString& fileName);
// A file that is not one of ours (not SQLite's, or without the program's tables).
QString NotOurFileMessage(const QString& fileName);
// Another program (another copy of this one included) holds the file.
QString FileInUseMessage(const QString& fileName);
// The file another program holds is not compacted.
QString FileInUseNotCompactedMessage(const QString& fileName);
// The tournament open here is not compacted, nor replaced by a restore or a save-as.
QString OpenFileNotCompactedMessage(const QString& fileName);
QString OpenFileNotReplacedMessage(const QString& fileName);

// --- What the open finds in the file

// Pages SQLite finds damaged; detail is what it found.
QString DamagedFileMessage(const QString& fileName, const QString& detail);
// Pages that are whole but a stored value the load refuses; detail names the value. It says the file is
// left as it is (FileLeftAsItIsSentence): the open puts back what it wrote.
QString RefusedValueMessage(const QString& fileName, const QString& detail);
QString FileLeftAsItIsSentence();
// What no tournament file has (triggers, views, check constraints, generated columns), as the file's
// admission found them ("trigger name", "a check constraint on table team").
QString ForeignObjectsMessage(const QString& fileName, const QStringList& objects);
// A table or column of the program the file lacks, or one of another shape ("it lacks table team").
QString StructureFaultMessage(const QString& fileName, const QString& fault);
// Asked of a file whose "Version" cannot be read but whose tables are the current ones.
QString UnreadableVersionMessage(const QString& fileName);
// Asked of a file of a later version of the program (version; currentVersion: the one this program
// reads and writes).
QString LaterVersionMessage(const QString& fileName, int version, int currentVersion);
// A failure of SQLite while the file is opened or read, told as what it is: another program holding
// the file, a full or failing disk, damaged pages, a file that cannot be opened for writing or that is
// none of ours.
QString SqliteOpenMessage(const QString& fileName, const ESqliteError& e);

// --- A full or failing disk

// The disk has no room for what is to be written; the file itself is not damaged by it. behindLog: the
// file lags behind its log (an earlier change is kept only in the log beside it), so that the file alone
// is not whole and must be kept with its log.
QString DiskFullMessage(const QString& fileName, bool behindLog = false);
// The file cannot be read or written for a fault of its disk or the system; detail is SQLite's report.
QString DiskErrorMessage(const QString& fileName, const QString& detail, bool behindLog = false);
// A write the disk refused (full or failing) in the words above, for the file's state.
QString DiskRefusedMessage(const QString& fileName, const ESqliteError& e, bool behindLog);
// Committed changes could not be written from the log into the file (the log keeps them): cause is the
// failure of that write, a full disk or a failing one, each with what to do about it.
QString KeptInTheLogMessage(const QString& fileName, const ESqliteError& cause);
// A change was made (its commit is in the log) but the log could not be written into the file itself:
// the program writes it in at a later change, once the disk has room again (a full disk) or takes
// writes again (a failing one).
QString MadeInTheLogMessage(const QString& fileName, const ESqliteError& cause);

// --- The open file

// At the first save after the open file was deleted or moved.
QString FileGoneMessage(const QString& fileName);
// What a refused open adds when the copy of the file as it was could not be put back; kept: where the
// copy is, reason: why it could not be put back.
QString CopyNotPutBackMessage(const QString& fileName, const QString& kept, const QString& reason);

}  // namespace orvane
