// A thin RAII layer over SQLite's C API: one connection, prepared statements with named parameters and
// a transaction guard. Every failure of the library throws ESqliteError with SQLite's own message.
// Values only ever reach SQL through Bind: no text of a value is spliced into a statement.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace orvane {

// The version of the SQLite library the program runs with ("3.40.1").
QString SqliteLibraryVersion();
// Whether SQLite can open the file and write its logs beside it ("-journal", "-wal"): false when the
// full path, a log's suffix added, is longer than the longest path SQLite takes on this system.
bool SqlitePathFits(const QString& fileName);

class ESqliteError : public std::runtime_error {
public:
    // systemError: the operating system's error number behind the failure (errno), 0 when none;
    // libraryMessage: SQLite's own words where message tells the failure in the program's words.
    ESqliteError(const std::string& message, int code, int systemError = 0, const std::string& libraryMessage = {})
        : std::runtime_error(message), FCode(code), FSystemError(systemError), FLibraryMessage(libraryMessage) {}
    // SQLite's primary result code (SQLITE_CORRUPT, SQLITE_NOTADB, ...).
    int Code() const { return FCode; }
    // Another connection holds the file (SQLITE_BUSY, SQLITE_LOCKED).
    bool InUse() const { return FCode == 5 || FCode == 6; }
    // The file or the folder it is in cannot be opened or written (SQLITE_CANTOPEN, SQLITE_READONLY,
    // SQLITE_PERM).
    bool CannotOpen() const { return FCode == 14 || FCode == 8 || FCode == 3; }
    // The file's pages do not hold what SQLite wrote there (SQLITE_CORRUPT).
    bool Damaged() const { return FCode == 11; }
    // The disk has no room for what was written (SQLITE_FULL, or a write the system refused for want
    // of room or past the largest file the process may write).
    bool DiskFull() const;
    // The file could not be read or written for another reason of the disk or the system (SQLITE_IOERR).
    bool InputOutput() const { return FCode == 10 && !DiskFull(); }
    int SystemError() const { return FSystemError; }
    // What SQLite itself said ("disk I/O error"), also when the message was put in the program's words.
    QString LibraryMessage() const { return QString::fromUtf8(FLibraryMessage.empty() ? what() : FLibraryMessage.c_str()); }

private:
    int FCode;
    int FSystemError;
    std::string FLibraryMessage;
};

enum class TSqliteType { stInteger = 1, stFloat = 2, stText = 3, stBlob = 4, stNull = 5 };

class TSqliteDatabase;

// The errors of the system (errno) SQLite kept at a connection's I/O failure: its own report, and
// the last of the database file and of its log; Told, the one the failure was told with.
struct TSqliteSystemErrors {
    int Reported = 0, File = 0, Log = 0, Told = 0;
};

class TSqliteStatement {
public:
    TSqliteStatement() = default;
    TSqliteStatement(TSqliteDatabase* owner, sqlite3* db, sqlite3_stmt* statement);
    ~TSqliteStatement();
    TSqliteStatement(TSqliteStatement&& other) noexcept;
    TSqliteStatement& operator=(TSqliteStatement&& other) noexcept;
    TSqliteStatement(const TSqliteStatement&) = delete;
    TSqliteStatement& operator=(const TSqliteStatement&) = delete;

    bool IsValid() const { return FStatement != nullptr; }

    // Parameters by their full name as written in the text ("@id"); an unknown name throws.
    int ParameterIndex(const char* name) const;
    void BindNull(int index);
    void BindInt(int index, int64_t value);
    void BindFloat(int index, double value);
    void BindText(int index, const QString& value);
    void BindBlob(int index, const QByteArray& value);
    void BindNull(const char* name) { BindNull(ParameterIndex(name)); }
    void BindInt(const char* name, int64_t value) { BindInt(ParameterIndex(name), value); }
    void BindFloat(const char* name, double value) { BindFloat(ParameterIndex(name), value); }
    void BindText(const char* name, const QString& value) { BindText(ParameterIndex(name), value); }
    void BindBlob(const char* name, const QByteArray& value) { BindBlob(ParameterIndex(name), value); }

    // Runs to the next row: true while a row is there, false when done.
    bool Step();
    // Runs a statement that returns no rows.
    void Execute();
    // Back to the start, bindings cleared, for the next execution of a prepared statement.
    void Reset();

    int ColumnCount() const;
    QString ColumnName(int column) const;
    TSqliteType ColumnType(int column) const;
    bool IsNull(int column) const { return ColumnType(column) == TSqliteType::stNull; }
    int64_t ColumnInt(int column) const;
    double ColumnFloat(int column) const;
    QString ColumnText(int column) const;
    // Whether the column's text (a NUL inside included) is exactly text, without copying it.
    bool ColumnTextEquals(int column, const QString& text) const;
    QByteArray ColumnBlob(int column) const;

private:
    friend class TSqliteDatabase;
    void Check(int rc) const;
    // Finalizes the statement; what is left is an empty statement.
    void Release();
    TSqliteDatabase* FOwner = nullptr;
    sqlite3* FDb = nullptr;
    sqlite3_stmt* FStatement = nullptr;
};

class TSqliteDatabase {
public:
    TSqliteDatabase() = default;
    ~TSqliteDatabase();
    TSqliteDatabase(const TSqliteDatabase&) = delete;
    TSqliteDatabase& operator=(const TSqliteDatabase&) = delete;

    // Opens a file for reading and writing; create makes it when missing. A connection already open is
    // closed first. Throws when the file cannot be opened. A file another connection has locked is
    // waited for up to kBusyTimeoutMs before a statement fails with SQLITE_BUSY.
    void Open(const QString& fileName, bool create);
    static constexpr int kBusyTimeoutMs = 1500;
    // Closes the connection; nothing when closed. Statements still alive are finalized first (they are
    // empty afterwards), so that the file and its lock are let go at once.
    void Close();
    bool IsOpen() const { return FDb != nullptr; }
    const QString& FileName() const { return FFileName; }

    TSqliteStatement Prepare(const QString& sql);
    // Runs one or more statements without parameters (fixed texts of the program only).
    void Execute(const char* sql);
    int64_t LastInsertRowId() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int Changes() const;
    bool InTransaction() const;
    sqlite3* Handle() const { return FDb; }

    // In the log's mode (WAL): after every commit the log is written into the file (a passive
    // checkpoint), so that the file alone holds every acknowledged change. SQLite's own automatic
    // checkpoint ignores its failure; here a checkpoint that fails (a full disk) is handed to
    // onFailure once the statement that committed has returned, once for as long as the file stays
    // behind its log (CheckpointBehind). The commit itself is made (the log
    // beside the file holds it, and every reader sees it), so that statement succeeds: its caller
    // must not take the change for undone and write it again. The next commit's checkpoint writes
    // what is left. Without onFailure the statement that committed raises the checkpoint's error
    // (with KeptInTheLogMessage, platform/tournament_file_messages.h) instead. Off again with false.
    using TCheckpointFailed = void (*)(void* context, const ESqliteError& cause);
    void SetCheckpointEveryCommit(bool on, TCheckpointFailed onFailure = nullptr, void* context = nullptr);
    // Whether the file lags behind its log: a checkpoint after a commit failed, and none since has
    // written every change of the log into the file.
    bool CheckpointBehind() const { return FCheckpointBehind; }

    // What a statement refused by the disk (full, or failing: DiskFull, InputOutput) raises instead of
    // SQLite's own words ("database or disk is full", "disk I/O error"): the text for the open file's
    // name and the error, kept over closing and opening again; the error keeps SQLite's words as its
    // LibraryMessage. None (the default) keeps SQLite's words.
    using TDiskMessage = std::function<QString(const QString& fileName, const ESqliteError& error)>;
    void SetDiskMessage(TDiskMessage message) { FDiskMessage = std::move(message); }

private:
    friend class TSqliteStatement;
    [[noreturn]] void Fail(int rc);
    // Raises error, in the words of the disk message when it tells a full or failing disk.
    [[noreturn]] void Raise(const ESqliteError& error) const;
    static int AfterCommit(void* self, sqlite3* db, const char* name, int pages);
    void RequireOpen() const;
    // Hands a checkpoint failure AfterCommit kept to the handler, once the statement has returned.
    void ReportCheckpointFailure();
    // Set by AfterCommit when its checkpoint failed, read by Fail for the message.
    bool FCheckpointFailed = false;
    bool FCheckpointBehind = false;
    TCheckpointFailed FOnCheckpointFailed = nullptr;
    void* FCheckpointContext = nullptr;
    int FCheckpointCode = 0;
    int FCheckpointSystemError = 0;
    // As they were at the last I/O failure, to tell the next failure's news from what SQLite kept.
    TSqliteSystemErrors FSystemErrors;
    sqlite3* FDb = nullptr;
    QString FFileName;
    TDiskMessage FDiskMessage;
    std::unordered_set<TSqliteStatement*> FStatements;
};

// BEGIN on construction; ROLLBACK on destruction unless Commit ran. Inside an open transaction it is a
// savepoint instead: its Commit releases the savepoint into the outer transaction, its rollback undoes
// only what was written since it began, and the outer transaction decides what is kept.
class TSqliteTransaction {
public:
    explicit TSqliteTransaction(TSqliteDatabase& db);
    ~TSqliteTransaction();
    TSqliteTransaction(const TSqliteTransaction&) = delete;
    TSqliteTransaction& operator=(const TSqliteTransaction&) = delete;
    void Commit();
    void Rollback();

private:
    TSqliteDatabase& FDb;
    bool FOpen = true;
    bool FNested = false;
};

}  // namespace orvane
