#include "platform/sqlite_database.h"

#include "platform/tournament_file_messages.h"

#include <QAnyStringView>
#include <QFile>
#include <QFileInfo>
#include <QUtf8StringView>

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace orvane {

QString SqliteLibraryVersion() { return QString::fromLatin1(sqlite3_libversion()); }

bool SqlitePathFits(const QString& fileName) {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const qsizetype longest = vfs ? vfs->mxPathname : 512;
    // The longest suffix SQLite adds for a file of its own beside the database.
    constexpr qsizetype kLogSuffix = sizeof("-journal") - 1;
    return QFile::encodeName(QFileInfo(fileName).absoluteFilePath()).size() + kLogSuffix < longest;
}

namespace {

bool FullDiskErrno(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// The errors of the system SQLite keeps now: its own report, and the last of the file and of its log.
TSqliteSystemErrors SystemErrorsNow(sqlite3* db) {
    TSqliteSystemErrors now;
    now.Reported = sqlite3_system_errno(db);
    sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &now.File);
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log && log->pMethods)
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &now.Log);
    return now;
}

// The operating system's error behind a failure of the connection. SQLite keeps the errno of the
// last system call it made when it reports the error, which its clean-up after a refused write may
// have replaced; the database file and its log each keep the errno of their own last failure. None of
// them is cleared, and SQLite's own is not updated at every failure (a commit's is not), so what one
// holds may be an earlier failure's (a full disk, where the disk now fails). seen holds them as they
// were at the connection's previous I/O failure: a file's errno that changed since is this failure's
// (a full disk first); else SQLite's own when it changed to a full disk; else the previous failure's.
int SystemErrorOf(sqlite3* db, int rc, TSqliteSystemErrors* seen = nullptr) {
    if (!db)
        return 0;
    if ((rc & 0xff) != SQLITE_IOERR)
        return sqlite3_system_errno(db);
    TSqliteSystemErrors now = SystemErrorsNow(db);
    const TSqliteSystemErrors before = seen ? *seen : TSqliteSystemErrors{};
    int told = 0;
    for (const auto& [value, was] : {std::pair{now.File, before.File}, std::pair{now.Log, before.Log}})
        if (value != 0 && value != was && (told == 0 || (FullDiskErrno(value) && !FullDiskErrno(told))))
            told = value;
    if (told == 0 && now.Reported != before.Reported && FullDiskErrno(now.Reported))
        told = now.Reported;
    if (told == 0)
        told = before.Told != 0 ? before.Told : now.Reported;
    now.Told = told;
    if (seen)
        *seen = now;
    return told;
}

ESqliteError ErrorOf(sqlite3* db, int rc, TSqliteSystemErrors* seen = nullptr) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return ESqliteError(message, rc & 0xff, SystemErrorOf(db, rc, seen));
}

[[noreturn]] void ThrowSqlite(sqlite3* db, int rc) { throw ErrorOf(db, rc); }

}  // namespace

bool ESqliteError::DiskFull() const {
    if (FCode == SQLITE_FULL)
        return true;
    // SQLite tells a short write as SQLITE_FULL, but a write the system refused outright as an I/O error.
    return FCode == SQLITE_IOERR && FullDiskErrno(FSystemError);
}

TSqliteStatement::TSqliteStatement(TSqliteDatabase* owner, sqlite3* db, sqlite3_stmt* statement)
    : FOwner(owner), FDb(db), FStatement(statement) {
    if (FOwner)
        FOwner->FStatements.insert(this);
}

TSqliteStatement::~TSqliteStatement() { Release(); }

void TSqliteStatement::Release() {
    if (FStatement)
        sqlite3_finalize(FStatement);
    if (FOwner)
        FOwner->FStatements.erase(this);
    FOwner = nullptr;
    FDb = nullptr;
    FStatement = nullptr;
}

TSqliteStatement::TSqliteStatement(TSqliteStatement&& other) noexcept
    : FOwner(other.FOwner), FDb(std::exchange(other.FDb, nullptr)), FStatement(std::exchange(other.FStatement, nullptr)) {
    if (FOwner) {
        FOwner->FStatements.erase(&other);
        FOwner->FStatements.insert(this);
    }
    other.FOwner = nullptr;
}

TSqliteStatement& TSqliteStatement::operator=(TSqliteStatement&& other) noexcept {
    if (this != &other) {
        Release();
        FOwner = std::exchange(other.FOwner, nullptr);
        FDb = std::exchange(other.FDb, nullptr);
        FStatement = std::exchange(other.FStatement, nullptr);
        if (FOwner) {
            FOwner->FStatements.erase(&other);
            FOwner->FStatements.insert(this);
        }
    }
    return *this;
}

void TSqliteStatement::Check(int rc) const {
    if (rc != SQLITE_OK)
        ThrowSqlite(FDb, rc);
}

int TSqliteDatabase::AfterCommit(void* self, sqlite3* db, const char* name, int pages) {
    (void)pages;
    auto* owner = static_cast<TSqliteDatabase*>(self);
    int logFrames = 0, copiedFrames = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    // A reader keeping the checkpoint from running now (a statement of this connection still reading)
    // is no failure: the log keeps the commit, and the next commit's checkpoint writes it on.
    const int primary = rc & 0xff;
    if (primary == SQLITE_OK || primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        if (primary == SQLITE_OK && copiedFrames >= logFrames)
            owner->FCheckpointBehind = false;
        return SQLITE_OK;
    }
    // What the checkpoint met, kept for the message: the statement that committed reports only a
    // generic error.
    // Handed on once for as long as the file stays behind: the next failures are the same news.
    owner->FCheckpointFailed = owner->FCheckpointFailed || !owner->FCheckpointBehind;
    owner->FCheckpointBehind = true;
    owner->FCheckpointCode = rc;
    owner->FCheckpointSystemError = SystemErrorOf(db, rc, &owner->FSystemErrors);
    // With a handler the commit is reported as what it is, made: the failure goes to the handler.
    return owner->FOnCheckpointFailed ? SQLITE_OK : rc;
}

void TSqliteDatabase::SetCheckpointEveryCommit(bool on, TCheckpointFailed onFailure, void* context) {
    RequireOpen();
    FOnCheckpointFailed = on ? onFailure : nullptr;
    FCheckpointContext = on ? context : nullptr;
    sqlite3_wal_hook(FDb, on ? &TSqliteDatabase::AfterCommit : nullptr, on ? this : nullptr);
}

void TSqliteDatabase::Raise(const ESqliteError& error) const {
    if ((error.DiskFull() || error.InputOutput()) && FDiskMessage && !FFileName.isEmpty())
        throw ESqliteError(FDiskMessage(FFileName, error).toStdString(), error.Code(), error.SystemError(), error.what());
    throw error;
}

void TSqliteDatabase::ReportCheckpointFailure() {
    if (!FOnCheckpointFailed || !std::exchange(FCheckpointFailed, false))
        return;
    const ESqliteError cause(sqlite3_errstr(FCheckpointCode), FCheckpointCode & 0xff, FCheckpointSystemError);
    FOnCheckpointFailed(FCheckpointContext, cause);
}

void TSqliteDatabase::Fail(int rc) {
    if (!std::exchange(FCheckpointFailed, false))
        Raise(ErrorOf(FDb, rc, &FSystemErrors));
    const ESqliteError cause(sqlite3_errstr(FCheckpointCode), FCheckpointCode & 0xff, FCheckpointSystemError);
    throw ESqliteError(KeptInTheLogMessage(FFileName, cause).toStdString(), cause.Code(), cause.SystemError(),
                       cause.what());
}

int TSqliteStatement::ParameterIndex(const char* name) const {
    const int index = sqlite3_bind_parameter_index(FStatement, name);
    if (index == 0)
        throw ESqliteError(std::string("Parameter ") + name + " not found", SQLITE_RANGE);
    return index;
}

void TSqliteStatement::BindNull(int index) { Check(sqlite3_bind_null(FStatement, index)); }
void TSqliteStatement::BindInt(int index, int64_t value) { Check(sqlite3_bind_int64(FStatement, index, value)); }
void TSqliteStatement::BindFloat(int index, double value) { Check(sqlite3_bind_double(FStatement, index, value)); }
void TSqliteStatement::BindText(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    Check(sqlite3_bind_text(FStatement, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
}
void TSqliteStatement::BindBlob(int index, const QByteArray& value) {
    // A zero-length blob is still a blob, not null.
    Check(sqlite3_bind_blob(FStatement, index, value.isEmpty() ? "" : value.constData(),
                            static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

bool TSqliteStatement::Step() {
    const int rc = sqlite3_step(FStatement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE) {
        if (FOwner)
            FOwner->ReportCheckpointFailure();
        return false;
    }
    sqlite3_reset(FStatement);
    if (FOwner)
        FOwner->Fail(rc);
    ThrowSqlite(FDb, rc);
}

void TSqliteStatement::Execute() {
    while (Step()) {
    }
}

void TSqliteStatement::Reset() {
    sqlite3_reset(FStatement);
    sqlite3_clear_bindings(FStatement);
}

int TSqliteStatement::ColumnCount() const { return sqlite3_column_count(FStatement); }
QString TSqliteStatement::ColumnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(FStatement, column));
}
TSqliteType TSqliteStatement::ColumnType(int column) const {
    return static_cast<TSqliteType>(sqlite3_column_type(FStatement, column));
}
int64_t TSqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(FStatement, column); }
double TSqliteStatement::ColumnFloat(int column) const { return sqlite3_column_double(FStatement, column); }
QString TSqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, column));
    const int size = sqlite3_column_bytes(FStatement, column);
    return text ? QString::fromUtf8(text, size) : QString();
}
bool TSqliteStatement::ColumnTextEquals(int column, const QString& text) const {
    const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, column));
    const int size = sqlite3_column_bytes(FStatement, column);
    return QAnyStringView::equal(QUtf8StringView(stored ? stored : "", size), text);
}
QByteArray TSqliteStatement::ColumnBlob(int column) const {
    const void* data = sqlite3_column_blob(FStatement, column);
    const int size = sqlite3_column_bytes(FStatement, column);
    return data ? QByteArray(static_cast<const char*>(data), size) : QByteArray();
}

TSqliteDatabase::~TSqliteDatabase() { Close(); }

void TSqliteDatabase::Open(const QString& fileName, bool create) {
    Close();
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(fileName.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const int systemError = db ? sqlite3_system_errno(db) : 0;
        sqlite3_close(db);
        throw ESqliteError(message, rc & 0xff, systemError);
    }
    sqlite3_extended_result_codes(db, 0);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    FDb = db;
    FFileName = fileName;
}

void TSqliteDatabase::Close() {
    // A statement that outlives the connection would keep the file (and its lock) held.
    while (!FStatements.empty())
        (*FStatements.begin())->Release();
    if (!FDb)
        return;
    sqlite3_close_v2(FDb);
    FDb = nullptr;
    FCheckpointFailed = false;
    FCheckpointBehind = false;
    FSystemErrors = {};
    FOnCheckpointFailed = nullptr;
    FCheckpointContext = nullptr;
    FFileName.clear();
}

void TSqliteDatabase::RequireOpen() const {
    if (!FDb)
        throw ESqliteError("No tournament file is open", SQLITE_MISUSE);
}

TSqliteStatement TSqliteDatabase::Prepare(const QString& sql) {
    RequireOpen();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(FDb, utf8.constData(), static_cast<int>(utf8.size()), &statement, nullptr);
    if (rc != SQLITE_OK)
        Raise(ErrorOf(FDb, rc, &FSystemErrors));
    return TSqliteStatement(this, FDb, statement);
}

void TSqliteDatabase::Execute(const char* sql) {
    RequireOpen();
    char* error = nullptr;
    const int rc = sqlite3_exec(FDb, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        if (FCheckpointFailed) {
            sqlite3_free(error);
            Fail(rc);
        }
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        Raise(ESqliteError(message, rc & 0xff, SystemErrorOf(FDb, rc, &FSystemErrors)));
    }
    ReportCheckpointFailure();
}

int64_t TSqliteDatabase::LastInsertRowId() const {
    RequireOpen();
    return sqlite3_last_insert_rowid(FDb);
}

int TSqliteDatabase::Changes() const {
    RequireOpen();
    return sqlite3_changes(FDb);
}

bool TSqliteDatabase::InTransaction() const { return FDb && sqlite3_get_autocommit(FDb) == 0; }

TSqliteTransaction::TSqliteTransaction(TSqliteDatabase& db) : FDb(db), FNested(db.InTransaction()) {
    FDb.Execute(FNested ? "SAVEPOINT bkw_nested" : "BEGIN IMMEDIATE");
}

TSqliteTransaction::~TSqliteTransaction() {
    if (FOpen && FDb.InTransaction()) {
        try {
            if (FNested) {
                FDb.Execute("ROLLBACK TO bkw_nested");
                FDb.Execute("RELEASE bkw_nested");
            } else {
                FDb.Execute("ROLLBACK");
            }
        } catch (...) {  // a failed rollback leaves SQLite to roll back itself at close
        }
    }
}

void TSqliteTransaction::Commit() {
    FDb.Execute(FNested ? "RELEASE bkw_nested" : "COMMIT");
    FOpen = false;
}

void TSqliteTransaction::Rollback() {
    FOpen = false;
    if (!FDb.InTransaction())
        return;
    if (FNested) {
        FDb.Execute("ROLLBACK TO bkw_nested");
        FDb.Execute("RELEASE bkw_nested");
    } else {
        FDb.Execute("ROLLBACK");
    }
}

}  // namespace orvane
