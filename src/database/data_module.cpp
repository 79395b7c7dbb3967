#include "database/data_module.h"

#include "database/file_admission.h"
#include "database/file_upgrade.h"
#include "model/people/player_ratings.h"
#include "model/reference/countries.h"
#include "platform/tournament_file_messages.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <utility>

namespace orvane {

namespace {

QString CreateTableSql(const TTableInfo& table) {
    QString sql = QStringLiteral("CREATE TABLE [%1] (").arg(table.Name());
    QStringList parts;
    if (table.HasId())
        parts << QStringLiteral("[id] INTEGER PRIMARY KEY AUTOINCREMENT");  // ids are never reused
    for (const TColumnInfo& c : table.ColumnInfos())
        parts << QStringLiteral("[%1] %2").arg(c.Name, QLatin1String(SqlTypeOf(c.Type)));
    return sql + parts.join(QStringLiteral(", ")) + QStringLiteral(")");
}

}  // namespace

TColumnValue ReadColumnValue(const TSqliteStatement& q, int column, TColumnType type, const QString& table) {
    const TSqliteType stored = q.ColumnType(column);
    if (stored == TSqliteType::stNull)
        return {};
    switch (type) {
    case TColumnType::ctText:
    case TColumnType::ctMemo:
        return q.ColumnText(column);
    case TColumnType::ctBlob:
        return q.ColumnBlob(column);
    default:
        break;
    }
    if (stored == TSqliteType::stText || stored == TSqliteType::stBlob)
        throw EDatabaseError(QStringLiteral("Column %1 of table %2 holds a value that is not a number")
                                 .arg(q.ColumnName(column), table)
                                 .toStdString());
    if (type == TColumnType::ctDateTime) {
        // A date beyond the calendar (1e300, an infinity) has no day and no time to show or plan.
        const double value = q.ColumnFloat(column);
        if (!(value >= kFirstStoredDay && value < kLastStoredDay))
            throw EDatabaseError(QStringLiteral("Column %1 of table %2 holds a date outside the years 1 to 9999")
                                     .arg(q.ColumnName(column), table)
                                     .toStdString());
        return value;
    }
    if (type == TColumnType::ctFloat)
        return q.ColumnFloat(column);
    const int64_t value = q.ColumnInt(column);
    // A 32-bit column the model holds in an int: a wider value would be cut into another one.
    if ((type == TColumnType::ctInteger || type == TColumnType::ctReference) && (value < INT32_MIN || value > INT32_MAX))
        throw EDatabaseError(QStringLiteral("Column %1 of table %2 holds %3, which is outside the range of a 32-bit integer")
                                 .arg(q.ColumnName(column), table)
                                 .arg(value)
                                 .toStdString());
    return value;
}

void BindNumberOrNull(TSqliteStatement& q, const char* name, int64_t value) {
    if (value == 0)
        q.BindNull(name);
    else
        q.BindInt(name, value);
}

int ReadRowId(const TSqliteStatement& q, int column, const QString& table) {
    // An id the model cannot hold would be cut to another row's id, or taken for a new record and
    // inserted again on every save.
    const int64_t id = q.ColumnType(column) == TSqliteType::stInteger ? q.ColumnInt(column) : 0;
    if (id < 1 || id > INT32_MAX)
        throw EDatabaseError(QStringLiteral("Table %1 holds a row whose id %2 is not a number from 1 to 2147483647")
                                 .arg(table, q.ColumnText(column))
                                 .toStdString());
    return static_cast<int>(id);
}

namespace {

void BindValue(TSqliteStatement& q, int index, const TColumnValue& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                q.BindNull(index);
            else if constexpr (std::is_same_v<V, int64_t>)
                q.BindInt(index, v);
            else if constexpr (std::is_same_v<V, double>)
                q.BindFloat(index, v);
            else if constexpr (std::is_same_v<V, QString>)
                q.BindText(index, v);
            else
                q.BindBlob(index, v);
        },
        value);
}

void BindValue(TSqliteStatement& q, const QString& name, const TColumnValue& value) {
    BindValue(q, q.ParameterIndex(('@' + name).toUtf8().constData()), value);
}

}  // namespace

Tdm::Tdm(TTournament& tournament) : FTournament(tournament), FSettings(std::make_unique<TSettingsStore>(FDb)) {
    // Whatever writes through the connection (a save, a batch, a window's own transaction, a setting)
    // tells a full or failing disk naming the file, what to do and whether the file alone is whole.
    FDb.SetDiskMessage([this](const QString& fileName, const ESqliteError& e) {
        return DiskRefusedMessage(fileName, e, FDb.CheckpointBehind());
    });
}

Tdm::~Tdm() { CloseAfterFailure(); }

void Tdm::CloseAfterFailure() noexcept {
    try {
        Close();
    } catch (...) {  // what is committed stays in the log beside the file, which the next open plays
    }
}

void Tdm::CreateFile(const QString& fileName) {
    if (!SqlitePathFits(fileName))
        throw EDatabaseError(PathTooLongMessage(fileName).toStdString());
    const QFileInfo target(fileName);
    QString temp;
    {
        // Reserves a fresh name in the target's folder, so that the rename stays on one file system.
        QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
        reserve.setAutoRemove(false);
        if (!reserve.open())
            throw EDatabaseError(QStringLiteral("Cannot create %1").arg(fileName).toStdString());
        temp = reserve.fileName();
    }
    try {
        TSqliteDatabase db;
        db.Open(temp, true);
        db.Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
        TSqliteTransaction t(db);
        for (const TTableInfo* table : AllTables())
            db.Execute(CreateTableSql(*table).toUtf8().constData());
        db.Execute("CREATE INDEX [teammatch_draw] ON [teammatch] ([draw])");
        // The file is at the current structure: nothing to upgrade, its draws stored numbered.
        TSettingsStore(db).SetInt(QStringLiteral("Version"), kCurrentFileVersion);
        t.Commit();
        db.Close();  // checkpoints the log into the file
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    try {
        // A file of that name another program has open is never replaced.
        ReplaceClosedFile(temp, fileName);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
}

void Tdm::Open(const QString& fileName) {
    Close();
    const QFileInfo info(fileName);
    if (!info.isFile())
        throw EDatabaseError(FileMissingMessage(fileName).toStdString());
    // SQLite takes a file shorter than its header for a new database and would write into it: a file
    // that does not start with SQLite's header is refused before SQLite sees it.
    if (!HasSqliteHeader(fileName))
        throw EDatabaseError(NotOurFileMessage(fileName).toStdString());
    // The log of the file's changes is written beside it.
    if (!QFileInfo(info.absolutePath()).isWritable())
        throw EDatabaseError(FolderNotWritableMessage(fileName).toStdString());
    try {
        FDb.Open(fileName, false);
        // The file is the program's alone while it is open: SQLite's exclusive lock, which every
        // program reading the file through SQLite respects, taken at once (a second opener waits the
        // busy timeout and is refused), and the log's index kept in memory rather than in a file. The
        // empty transaction is rolled back, not committed: a commit rewrites the file's header when it
        // finds it stale, and a file refused later must be left as it was.
        FDb.Execute("PRAGMA locking_mode=EXCLUSIVE");
        FDb.Execute("BEGIN EXCLUSIVE; ROLLBACK;");
        // Nothing is written until the file has shown itself to be a tournament file.
        FDb.Execute("PRAGMA query_only=1");
        FAddTables = !CheckStructure();
        FFileVersion = FSettings->GetInt(QStringLiteral("Version"), 0);
        FDb.Execute("PRAGMA query_only=0");
        // A file whose missing tables or columns cannot be added (a name an index or a view holds) is
        // refused now: they are added and rolled back again, the file left as it was.
        if (FAddTables) {
            {
                TSqliteTransaction trial(FDb);
                AddMissingRecordTables();
                trial.Rollback();
            }
            FSchema.Read(FDb);
        }
        // The missing tables, the log's mode and the rest wait for the load (or the first write): a file
        // the load refuses is left as it was, its journal mode and header included.
        FWritable = false;
        FBehindMessage.clear();
        FOpened = FileIdentityOf(fileName);
        FGoneTold = false;
    } catch (const ESqliteError& e) {
        CloseAfterFailure();
        throw EDatabaseError(SqliteOpenMessage(fileName, e).toStdString());
    } catch (...) {
        CloseAfterFailure();
        throw;
    }
}

void Tdm::MakeWritable() {
    // The load's own writes are its transaction's, in the journal the file came with.
    if (FWritable || FLoading || !FDb.IsOpen() || FDb.InTransaction())
        return;
    try {
        // The missing tables and columns are added in one transaction that also reads the new structure
        // back.
        if (FAddTables)
            AddMissingRecordTables();
        FAddTables = false;
        // A statement left on a row holds a read of the file, which the change of journal mode waits for.
        for (auto& [sql, statement] : FStatements)
            statement.Reset();
        // Every commit is written into the file itself before it returns, so that the file alone,
        // copied or mailed without its log after a crash, holds every change that was acknowledged; a
        // commit whose checkpoint fails (a full disk) is a commit made all the same: the user is told
        // that the file alone is behind its log, and the next commit's checkpoint tries again.
        FDb.Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF;");
        FDb.SetCheckpointEveryCommit(true, &Tdm::CheckpointFailed, this);
        FWritable = true;
    } catch (const ESqliteError& e) {
        // Told naming the file, as a full or failing disk is told at a write; the kind of the error stays.
        throw ESqliteError(SqliteOpenMessage(FDb.FileName(), e).toStdString(), e.Code(), e.SystemError());
    }
}

TSettingsStore& Tdm::Settings() {
    MakeWritable();
    return *FSettings;
}

TSqliteDatabase& Tdm::Database() {
    MakeWritable();
    return FDb;
}

bool Tdm::CheckStructure() {
    FSchema.Read(FDb);
    return AdmitFileStructure(FDb, FSchema);
}

void Tdm::AddMissingRecordTables() {
    TSqliteTransaction transaction(FDb);
    for (const TTableInfo* table : AllTables()) {
        const TOrvaneDBTable* existing = FSchema.FindTable(table->Name());
        if (!existing) {
            FDb.Execute(CreateTableSql(*table).toUtf8().constData());
            continue;
        }
        for (const TColumnInfo& c : table->ColumnInfos())
            if (c.Added && !existing->OrvaneDBFields.count(c.Name.toLower()))
                FDb.Execute(QStringLiteral("ALTER TABLE [%1] ADD COLUMN [%2] %3")
                                .arg(existing->FName, c.Name, QLatin1String(SqlTypeOf(c.Type)))
                                .toUtf8()
                                .constData());
    }
    FSchema.Read(FDb);
    transaction.Commit();
}

void Tdm::Close() {
    FStatements.clear();
    FSchema.Clear();
    FBatchDraws.clear();
    FBatchCourts.clear();
    std::exception_ptr failed;
    if (FDb.IsOpen()) {
        // The file alone holds every committed change once it is closed. A checkpoint that fails leaves
        // the log beside the file (closing does not remove a log it could not write into the file), and
        // is raised once the connection is let go.
        try {
            Checkpoint();
        } catch (const ESqliteError& e) {
            // A statement still reading keeps the checkpoint from running now; closing the connection
            // finalizes it and checkpoints as it closes, and a log it cannot write in stays.
            if (!e.InUse())
                failed = std::current_exception();
        } catch (...) {
            failed = std::current_exception();
        }
    }
    FDb.Close();
    if (failed)
        std::rethrow_exception(failed);
}

void Tdm::Checkpoint() {
    if (!FDb.IsOpen())
        return;
    try {
        auto q = FDb.Prepare(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        // One row: whether it was kept from finishing, the log's frames and those copied into the file.
        if (q.Step() && q.ColumnInt(0) != 0)
            throw EDatabaseError(QStringLiteral("The changes of %1 could not all be written into the file").arg(FDb.FileName()).toStdString());
    } catch (const ESqliteError& e) {
        if (e.InUse())
            throw;
        throw EDatabaseError(KeptInTheLogMessage(FDb.FileName(), e).toStdString());
    }
}

TSqliteStatement& Tdm::Cached(const QString& sql) {
    auto it = FStatements.find(sql);
    if (it == FStatements.end())
        it = FStatements.emplace(sql, FDb.Prepare(sql)).first;
    it->second.Reset();
    return it->second;
}

// --- Generic handlers -------------------------------------------------------------------------------


template <class T> void Tdm::SaveRecord(const TTable<T>& table, T& record, unsigned groups) {
    // A save that a setter's side effect asks for while the loader copies rows (partners put in order
    // as the second one is read) would write a record read only in part, every column not yet read at
    // its default. The row still holds what the file holds: the record is written whole with its next
    // change.
    if (FReadingRows)
        return;
    MakeWritable();
    auto write = [&] {
        WriteRecord<T>(table, record, [groups](const TColumn<T>& c) { return (c.Group & groups) != 0; }, false);
    };
    // A save outside any transaction is one of its own; inside one, its owner decides.
    if (FDb.InTransaction())
        write();
    else
        WriteKeepingModel(write);
}

namespace {

// Counts a write of the model while it runs.
class TModelWrite {
public:
    explicit TModelWrite(int& running) : FRunning(running) { ++FRunning; }
    ~TModelWrite() { --FRunning; }
    TModelWrite(const TModelWrite&) = delete;
    TModelWrite& operator=(const TModelWrite&) = delete;

private:
    int& FRunning;
};

}  // namespace

void Tdm::CheckpointFailed(void* self, const ESqliteError& cause) {
    auto* dm = static_cast<Tdm*>(self);
    dm->FBehindMessage = MadeInTheLogMessage(dm->FDb.FileName(), cause);
    dm->TellFileBehindLog();
}

void Tdm::TellFileBehindLog() {
    if (FModelWrites > 0 || FBehindMessage.isEmpty())
        return;
    const QString message = std::exchange(FBehindMessage, QString());
    if (OnFileBehindLog)
        OnFileBehindLog(message);
}

void Tdm::WriteKeepingModel(const std::function<void()>& write) {
    {
        const TModelWrite running(FModelWrites);
        FPutBack.clear();
        FJournal = true;
        try {
            write();
        } catch (...) {
            FJournal = false;
            for (auto it = FPutBack.rbegin(); it != FPutBack.rend(); ++it) {
                try {
                    (*it)();
                } catch (...) {  // a value the model refuses stays as the write left it
                }
            }
            FPutBack.clear();
            // A full or failing disk is already told in the connection's words for the file (see the
            // constructor), as every other write through it.
            throw;
        }
        FJournal = false;
        FPutBack.clear();
    }
    CheckFileStillThere();
    TellFileBehindLog();
}

void Tdm::CheckFileStillThere() {
    if (FGoneTold || !FOpened.Exists() || FileIdentityOf(FDb.FileName()) == FOpened)
        return;
    FGoneTold = true;
    if (OnFileGone)
        OnFileGone();
}

namespace {

// Whether a value leaves a null column null: the type's empty value (no value, an empty text, the
// column's null number, 0.0). Bytes are never empty in this sense: an empty blob is a blob.
bool LeavesNull(const TColumnValue& value, int64_t nullAs) {
    if (std::holds_alternative<std::monostate>(value))
        return true;
    if (const auto* i = std::get_if<int64_t>(&value))
        return *i == nullAs;
    if (const auto* d = std::get_if<double>(&value))
        return *d == 0.0;
    if (const auto* s = std::get_if<QString>(&value))
        return s->isEmpty();
    return false;
}

// The field writers' comparison: whether the stored value of column `column` already is value, a null
// comparing as the empty value of the column's type. A value stored in a form the column's type does not
// read (a text in a number column) always differs, so that writing it repairs it.
bool StoredEquals(const TSqliteStatement& q, int column, TColumnType type, const TColumnValue& value, int64_t nullAs) {
    const TSqliteType stored = q.ColumnType(column);
    if (stored == TSqliteType::stNull)
        return LeavesNull(value, nullAs);
    if (std::holds_alternative<std::monostate>(value))
        return false;
    switch (type) {
    case TColumnType::ctText:
    case TColumnType::ctMemo:
        return stored != TSqliteType::stBlob && q.ColumnTextEquals(column, ValueToText(value));
    case TColumnType::ctBlob:
        return stored == TSqliteType::stBlob && q.ColumnBlob(column) == ValueToBlob(value);
    case TColumnType::ctFloat:
    case TColumnType::ctDateTime:
        // A NaN is unordered with everything: it always counts as different.
        return (stored == TSqliteType::stFloat || stored == TSqliteType::stInteger) &&
               q.ColumnFloat(column) == ValueToFloat(value);
    default:
        if (stored == TSqliteType::stInteger)
            return q.ColumnInt(column) == ValueToInt(value);
        return stored == TSqliteType::stFloat && q.ColumnFloat(column) == static_cast<double>(ValueToInt(value));
    }
}

}  // namespace

template <class T>
bool Tdm::WriteRecord(const TTable<T>& table, T& record, const std::function<bool(const TColumn<T>&)>& pick,
                      bool updateOnly) {
    const TOrvaneDBTable& dbTable = FSchema.Table(table.Name());
    const bool keyed = !table.HasId();
    // The picked columns with the values to write, a missing key as 0 (the form in which keys are stored
    // and matched). A short text is compared whole and bound cut to its column.
    struct TPicked {
        const TColumn<T>* Column;
        const TOrvaneDBField* Field;
        TColumnValue Value;
    };
    auto bindValue = [](TSqliteStatement& q, int index, const TPicked& v) {
        const auto* text = v.Field->IsShortText() ? std::get_if<QString>(&v.Value) : nullptr;
        if (text)
            q.BindText(index, CutToColumnSize(*text, v.Field->FSize));
        else
            BindValue(q, index, v.Value);
    };
    std::vector<TPicked> values;
    std::vector<TPicked> keys;
    for (const TColumn<T>& c : table.Columns) {
        if (!c.Get || !pick(c) || (c.When && !c.When(record)))
            continue;
        const TOrvaneDBField& field = dbTable.Field(c.Info.Name);
        TColumnValue value = c.Get(record);
        const bool key = keyed && std::any_of(table.KeyColumns().begin(), table.KeyColumns().end(), [&c](const QString& k) {
                             return k.compare(c.Info.Name, Qt::CaseInsensitive) == 0;
                         });
        if (key && IsNullValue(value))
            value = int64_t{0};
        (key ? keys : values).push_back({&c, &field, std::move(value)});
    }
    TOrvaneQueryBuilder builder;
    builder.FTable = &dbTable;
    if (keyed || record.ID() > 0) {
        if (values.empty() && !keyed)
            return true;
        // The stored row first: only the columns whose value differs are assigned, and a row whose every
        // column is as it was is not written at all.
        if (keyed) {
            for (const QString& key : table.KeyColumns())
                builder.FWhere << dbTable.Field(key).FName;
        } else {
            builder.FWhere << dbTable.Field(QStringLiteral("id")).FName;
        }
        for (const TPicked& v : values)
            builder.Params.push_back(v.Field);
        TSqliteStatement& select = Cached(builder.SelectCommand());
        // Parameters are numbered in the order the text names them: the where columns of a keyed
        // kind in the order of its keys, else the id.
        auto bindWhere = [&](TSqliteStatement& q, int first) {
            if (!keyed) {
                q.BindInt(first, record.ID());
                return;
            }
            for (const QString& key : table.KeyColumns())
                for (const TPicked& k : keys)
                    if (k.Column->Info.Name.compare(key, Qt::CaseInsensitive) == 0)
                        bindValue(q, first++, k);
        };
        bindWhere(select, 1);
        if (select.Step()) {
            builder.Params.clear();
            std::vector<const TPicked*> changed;
            // What the file holds of the changed columns, for WriteKeepingModel to put back.
            std::vector<std::pair<const TColumn<T>*, TColumnValue>> held;
            for (size_t i = 0; i < values.size(); ++i) {
                const TPicked& v = values[i];
                if (!StoredEquals(select, static_cast<int>(i), v.Column->Info.Type, v.Value, v.Column->NullAs)) {
                    builder.Params.push_back(v.Field);
                    changed.push_back(&v);
                    if (FJournal && v.Column->Set) {
                        try {
                            held.emplace_back(v.Column, ReadColumnValue(select, static_cast<int>(i), v.Column->Info.Type, table.Name()));
                        } catch (const EDatabaseError&) {  // a stored value the model cannot hold is not put back
                        }
                    }
                }
            }
            select.Reset();
            if (changed.empty())
                return true;
            if (!held.empty())
                FPutBack.push_back([this, r = &record, held = std::move(held)] {
                    for (const auto& [column, value] : held)
                        column->Set(*r, value, FTournament);
                });
            TSqliteStatement& update = Cached(builder.UpdateCommand());
            for (size_t i = 0; i < changed.size(); ++i)
                bindValue(update, static_cast<int>(i) + 1, *changed[i]);
            bindWhere(update, static_cast<int>(changed.size()) + 1);
            update.Execute();
            return true;
        }
        select.Reset();
        if (updateOnly)
            return false;
        builder.Params.clear();
    }
    if (updateOnly)
        return false;
    // A new row: its columns start null, and a value that compares equal to null leaves its column so.
    std::vector<const TPicked*> inserted;
    for (const std::vector<TPicked>* list : {&keys, &values})
        for (const TPicked& v : *list) {
            builder.Params.push_back(v.Field);
            inserted.push_back(&v);
        }
    TSqliteStatement& insert = Cached(inserted.empty() ? QStringLiteral("INSERT INTO [%1] DEFAULT VALUES").arg(dbTable.FName)
                                                       : builder.InsertCommand());
    for (size_t i = 0; i < inserted.size(); ++i) {
        const TPicked& v = *inserted[i];
        const bool key = i < keys.size();
        if (!key && LeavesNull(v.Value, v.Column->NullAs))
            insert.BindNull(static_cast<int>(i) + 1);
        else
            bindValue(insert, static_cast<int>(i) + 1, v);
    }
    insert.Execute();
    if (!keyed)
        record.SetID(static_cast<int>(FDb.LastInsertRowId()));
    return true;
}

template <class T> void Tdm::DeleteRecord(const TTable<T>& table, T& record) {
    MakeWritable();
    const TOrvaneDBTable& dbTable = FSchema.Table(table.Name());
    if (table.HasId()) {
        if (record.ID() <= 0)
            return;
        TSqliteStatement& q = Cached(QStringLiteral("DELETE FROM [%1] WHERE [id] = @id").arg(dbTable.FName));
        q.BindInt("@id", record.ID());
        q.Execute();
        return;
    }
    QStringList where;
    for (const QString& key : table.KeyColumns())
        where << QStringLiteral("([%1] = @%1)").arg(dbTable.Field(key).FName);
    TSqliteStatement& q =
        Cached(QStringLiteral("DELETE FROM [%1] WHERE %2").arg(dbTable.FName, where.join(QStringLiteral(" AND "))));
    for (const QString& key : table.KeyColumns()) {
        const TColumnValue v = table.Column(key)->Get(record);
        // A missing key is stored and matched as 0.
        BindValue(q, dbTable.Field(key).FName, IsNullValue(v) ? TColumnValue(int64_t{0}) : v);
    }
    q.Execute();
}

namespace {

template <class T> void WireKind(Tdm& dm, std::function<void(T*)>& onSave, std::function<void(T*)>& onDelete,
                                 const TTable<T>& table) {
    onSave = [&dm, &table](T* r) { dm.SaveRecord(table, *r); };
    onDelete = [&dm, &table](T* r) { dm.DeleteRecord(table, *r); };
}

// Counties have no writer of their own: a county gets its row when a player first refers to it, so
// that the player's county column names a row the next load finds.
void DataModuleStoreCounty(Tdm& dm, const TPlayer& player) {
    if (TCountry* county = player.County(); county && county->ID() <= 0)
        dm.SaveRecord(CountyTable(), *county);
}

}  // namespace

void Tdm::ConnectDB() {
    TTournament& t = FTournament;
    t.FOnSaveMatch = [this](TMatch* m) {
        SaveRecord(MatchTable(), *m, m->StoreDrawInfo() ? (cgPlain | cgStructure) : cgPlain);
    };
    t.FOnDeleteMatch = [this](TMatch* m) { DeleteRecord(MatchTable(), *m); };
    WireKind(*this, t.FOnSaveEvent, t.FOnDeleteEvent, EventTable());
    WireKind(*this, t.FOnSaveClub, t.FOnDeleteClub, ClubTable());
    WireKind(*this, t.FOnSaveDistrict, t.FOnDeleteDistrict, DistrictTable());
    WireKind(*this, t.FOnSavePlayer, t.FOnDeletePlayer, PlayerTable());
    t.FOnSavePlayer = [this](TPlayer* p) {
        DataModuleStoreCounty(*this, *p);
        SaveRecord(PlayerTable(), *p);
    };
    WireKind(*this, t.FOnSaveTeam, t.FOnDeleteTeam, TeamTable());
    WireKind(*this, t.FOnSaveTeamPlayer, t.FOnDeleteTeamPlayer, TeamPlayerTable());
    WireKind(*this, t.FOnSaveDraw, t.FOnDeleteDraw, DrawTable());
    // A stored draw saved while a save batch is open (placing the first entry of a lottery marks it
    // changed since printing) is written with the batch, in its one transaction: a kill midway never
    // leaves the draw's own change on disk without the entries that caused it.
    t.FOnSaveDraw = [this](TDraw* d) {
        if (d->ID() > 0 && FTournament.Transaction().InTransaction() && !FDb.InTransaction()) {
            FBatchDraws.insert(d->ID());
            return;
        }
        SaveRecord(DrawTable(), *d);
    };
    WireKind(*this, t.FOnSaveCourt, t.FOnDeleteCourt, CourtTable());
    // A stored field saved while a save batch is open (a match put on it or taken off it) is written
    // with the batch, in its one transaction: a kill or a failing write never leaves a field holding a
    // match whose own row names another field, or a match started on no field.
    t.FOnSaveCourt = [this](TCourt* c) {
        if (c->ID() > 0 && FTournament.Transaction().InTransaction() && !FDb.InTransaction()) {
            FBatchCourts.insert(c->ID());
            return;
        }
        SaveRecord(CourtTable(), *c);
    };
    WireKind(*this, t.FOnSaveCourtType, t.FOnDeleteCourtType, CourtTypeTable());
    WireKind(*this, t.FOnSaveLocation, t.FOnDeleteLocation, LocationTable());
    t.FOnDeleteLocation = [this](TLocation* l) {
        if (l->ID() <= 0)
            return;
        // The location's time-slot rows go with it, in one transaction.
        TSqliteTransaction transaction(FDb);
        TSqliteStatement& q = Cached(QStringLiteral("DELETE FROM [tournamenttime] WHERE [location] = @id"));
        q.BindInt("@id", l->ID());
        q.Execute();
        DeleteRecord(LocationTable(), *l);
        transaction.Commit();
    };
    WireKind(*this, t.FOnSaveEntry, t.FOnDeleteEntry, EntryTable());
    WireKind(*this, t.FOnSaveLink, t.FOnDeleteLink, LinkTable());
    WireKind(*this, t.FOnSaveOfficial, t.FOnDeleteOfficial, OfficialTable());
    WireKind(*this, t.FOnSaveMatchOfficial, t.FOnDeleteMatchOfficial, MatchOfficialTable());
    WireKind(*this, t.FOnSaveOfficialFunction, t.FOnDeleteOfficialFunction, OfficialFunctionTable());
    WireKind(*this, t.FOnSaveTournamentDay, t.FOnDeleteTournamentDay, TournamentDayTable());
    WireKind(*this, t.FOnSaveTournamentMessage, t.FOnDeleteTournamentMessage, MessageTable());
    WireKind(*this, t.FOnSaveMessageMatch, t.FOnDeleteMessageMatch, MessageMatchTable());
    WireKind(*this, t.FOnSaveAvailability, t.FOnDeleteAvailability, AvailabilityTable());
    WireKind(*this, t.FOnSavePayment, t.FOnDeletePayment, PaymentTable());
    WireKind(*this, t.FOnSaveFixtureTemplate, t.FOnDeleteFixtureTemplate, FixtureTemplateTable());
    WireKind(*this, t.FOnSaveFixtureTemplateItem, t.FOnDeleteFixtureTemplateItem, FixtureTemplateItemTable());
    WireKind(*this, t.FOnSaveFixture, t.FOnDeleteFixture, FixtureTable());
    WireKind(*this, t.FOnSaveFixtureItem, t.FOnDeleteFixtureItem, FixtureItemTable());
    WireKind(*this, t.FOnSaveScoringFormat, t.FOnDeleteScoringFormat, ScoringFormatTable());
    WireKind(*this, t.FOnSaveTournamentSchedule, t.FOnDeleteTournamentSchedule, TournamentScheduleTable());
    WireKind(*this, t.FOnSaveStage, t.FOnDeleteStage, StageTable());
    WireKind(*this, t.FOnSaveEntryStage, t.FOnDeleteEntryStage, StageEntryTable());
    WireKind(*this, t.FOnSaveOnlineEntry, t.FOnDeleteOnlineEntry, OnlineEntryTable());
    WireKind(*this, t.FOnSaveIncome, t.FOnDeleteIncome, IncomeTable());
    WireKind(*this, t.FOnSaveNote, t.FOnDeleteNote, NoteTable());
    WireKind(*this, t.FOnSaveCodeViolation, t.FOnDeleteCodeViolation, CodeViolationTable());
    WireKind(*this, t.FOnSaveWithdrawal, t.FOnDeleteWithdrawal, WithdrawalTable());
    WireKind(*this, t.FOnSaveReplacement, t.FOnDeleteReplacement, ReplacementTable());
    WireKind(*this, t.FOnSaveOrderOfPlay, t.FOnDeleteOrderOfPlay, OrderOfPlayTable());
    WireKind(*this, t.FOnSaveOrderOfPlayItem, t.FOnDeleteOrderOfPlayItem, OrderOfPlayItemTable());
    WireKind(*this, t.FOnSaveLeague, t.FOnDeleteLeague, LeagueTable());
    WireKind(*this, t.FOnSaveRankingCategory, t.FOnDeleteRankingCategory, RankingCategoryTable());
    WireKind(*this, t.FOnSaveRankingEntry, t.FOnDeleteRankingEntry, RankingEntryTable());
    WireKind(*this, t.FOnSaveRatingEntry, t.FOnDeleteRatingEntry, RatingEntryTable());
    WireKind(*this, t.FOnSavePlayerLevel, t.FOnDeletePlayerLevel, PlayerLevelTable());
    WireKind(*this, t.FOnSavePlayerLevelEntry, t.FOnDeletePlayerLevelEntry, PlayerLevelEntryTable());
    WireKind(*this, t.FOnSaveSubMatch, t.FOnDeleteSubMatch, SubMatchTable());
    WireKind(*this, t.FOnSaveSeedingRule, t.FOnDeleteSeedingRule, SeedingRuleTable());
    WireKind(*this, t.FOnSaveSeedingRuleItem, t.FOnDeleteSeedingRuleItem, SeedingRuleItemTable());
    WireKind(*this, t.FOnSaveEventPrizeMoney, t.FOnDeleteEventPrizeMoney, EventPrizeMoneyTable());
    WireKind(*this, t.FOnSavePlayerPrizeMoney, t.FOnDeletePlayerPrizeMoney, PlayerPrizeMoneyTable());
    WireKind(*this, t.FOnSaveMatchWarning, t.FOnDeleteMatchWarning, MatchWarningTable());
    WireKind(*this, t.FOnSaveEntryFormItem, t.FOnDeleteEntryFormItem, EntryFormItemTable());
    WireKind(*this, t.FOnSavePlayerEntryFormItem, t.FOnDeletePlayerEntryFormItem, PlayerEntryFormItemTable());
    WireKind(*this, t.FOnSaveLeagueScoringFormat, t.FOnDeleteLeagueScoringFormat, LeagueScoringFormatTable());
    WireKind(*this, t.FOnSaveLeagueScoringFormatItem, t.FOnDeleteLeagueScoringFormatItem,
             LeagueScoringFormatItemTable());
    WireKind(*this, t.FOnSaveEventSubMatch, t.FOnDeleteEventSubMatch, EventSubMatchTable());
    WireKind(*this, t.FOnSaveTournamentInformation, t.FOnDeleteTournamentInformation, TournamentInformationTable());
    WireKind(*this, t.FOnSaveEventPart, t.FOnDeleteEventPart, EventPartTable());
    WireKind(*this, t.FOnSaveEventSchedule, t.FOnDeleteEventSchedule, EventScheduleTable());
    WireKind(*this, t.FOnSaveEventScheduleBlock, t.FOnDeleteEventScheduleBlock, EventScheduleBlockTable());
    WireKind(*this, t.FOnSaveEventScheduleItem, t.FOnDeleteEventScheduleItem, EventScheduleItemTable());
    WireKind(*this, t.FOnSaveParaClass, t.FOnDeleteParaClass, ParaClassTable());
    WireKind(*this, t.FOnSaveMailTemplate, t.FOnDeleteMailTemplate, MailTemplateTable());
    WireKind(*this, t.FOnSaveDrawFormat, t.FOnDeleteDrawFormat, DrawFormatTable());
    WireKind(*this, t.FOnSaveDrawFormatItem, t.FOnDeleteDrawFormatItem, DrawFormatItemTable());
    WireKind(*this, t.FOnSaveRatingSection, t.FOnDeleteRatingSection, RatingSectionTable());
    WireKind(*this, t.FOnSaveTournamentFile, t.FOnDeleteTournamentFile, TournamentFileTable());
    WireKind(*this, t.FOnSavePlayerKZR, t.FOnDeletePlayerKZR, PlayerKZRTable());
    WireKind(*this, t.FOnSavePlayerUTR, t.FOnDeletePlayerUTR, PlayerUTRTable());
}

void Tdm::ConnectTransactions() {
    FTournament.FOnBeginTransaction = [this] { BeginTransaction(); };
    FTournament.FOnCommitTransaction = [this] { CommitTransaction(); };
}

// --- Loading ----------------------------------------------------------------------------------------

namespace {

// The span in which the loader copies rows into their records: what the records' setters save
// meanwhile is not written (see Tdm::SaveRecord).
class TReadingRows {
public:
    explicit TReadingRows(bool& reading) : FReading(reading), FWas(reading) { FReading = true; }
    ~TReadingRows() { FReading = FWas; }
    TReadingRows(const TReadingRows&) = delete;
    TReadingRows& operator=(const TReadingRows&) = delete;

private:
    bool& FReading;
    bool FWas;
};

}  // namespace

template <class T>
void Tdm::NoteLoadedValue(const TColumn<T>& c, const T& record, const TColumnValue& value, const QString& table) {
    if (c.Info.Type == TColumnType::ctText && c.Info.Size > 0) {
        // Kept as it is: the writers assign only what changes, so the text is cut only when it is edited.
        if (const auto* text = std::get_if<QString>(&value); text && CutToColumnSize(*text, c.Info.Size).size() < text->size())
            ++FOverlong[QStringLiteral("%1 of table %2").arg(c.Info.Name, table)];
    } else if (c.Info.Type == TColumnType::ctReference && c.Get && ValueToInt(value) != 0 && IsNullValue(c.Get(record))) {
        ++FDangling[QStringLiteral("%1 of table %2").arg(c.Info.Name, table)];
    }
}

template <class T>
void Tdm::LoadTable(const TTable<T>& table, TCollection<T>& collection, const std::function<void(T&)>& after,
                    const QString& order) {
    const TOrvaneDBTable& dbTable = FSchema.Table(table.Name());
    TSqliteStatement& q = Cached(QStringLiteral("SELECT * FROM [%1] ORDER BY %2")
                                     .arg(dbTable.FName, order.isEmpty() ? QStringLiteral("rowid") : order));
    std::vector<std::pair<int, const TColumn<T>*>> columns;
    int idColumn = -1;
    for (int i = 0; i < q.ColumnCount(); ++i) {
        const QString name = q.ColumnName(i);
        if (table.HasId() && name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            idColumn = i;
        else if (const TColumn<T>* c = table.Column(name); c && c->Set)
            columns.emplace_back(i, c);
    }
    TLoadStep step(*this, LoadStepRows(dbTable.FName));
    const TReadingRows reading(FReadingRows);
    while (q.Step()) {
        step.NextRow();
        T* record = collection.Add();
        if (idColumn >= 0)
            record->SetID(ReadRowId(q, idColumn, table.Name()));
        for (const auto& [i, column] : columns) {
            const TColumn<T>* c = column;  // a lambda cannot capture a structured binding in every compiler
            TColumnValue value = ReadColumnValue(q, i, c->Info.Type, table.Name());
            if (c->Deferred || c->Late)
                (c->Late ? FLate : FDeferred).push_back([this, c, record, value, &table] {
                    c->Set(*record, value, FTournament);
                    NoteLoadedValue(*c, *record, value, table.Name());
                });
            else {
                c->Set(*record, value, FTournament);
                NoteLoadedValue(*c, *record, value, table.Name());
            }
        }
        if (after)
            after(*record);
    }
}

template <class T> void Tdm::LoadPlayerRatings(const TTable<T>& table, T* (TPlayer::*held)()) {
    const TOrvaneDBTable& dbTable = FSchema.Table(table.Name());
    TSqliteStatement& q = Cached(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(dbTable.FName));
    std::vector<std::pair<int, const TColumn<T>*>> columns;
    int idColumn = -1;
    int playerColumn = -1;
    for (int i = 0; i < q.ColumnCount(); ++i) {
        const QString name = q.ColumnName(i);
        if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            idColumn = i;
        else if (name.compare(QLatin1String("player"), Qt::CaseInsensitive) == 0)
            playerColumn = i;
        else if (const TColumn<T>* c = table.Column(name); c && c->Set)
            columns.emplace_back(i, c);
    }
    TLoadStep step(*this, LoadStepRows(dbTable.FName));
    const TReadingRows reading(FReadingRows);
    while (q.Step()) {
        step.NextRow();
        // The record is the one its player holds; a row of a player that is gone is left alone.
        const int64_t playerId = q.ColumnInt(playerColumn);
        TPlayer* player = playerId > 0 && playerId <= INT32_MAX ? FTournament.Players().ItemByID(static_cast<int>(playerId)) : nullptr;
        if (!player)
            continue;
        T* record = (player->*held)();
        record->SetID(ReadRowId(q, idColumn, table.Name()));
        for (const auto& [i, c] : columns)
            c->Set(*record, ReadColumnValue(q, i, c->Info.Type, table.Name()), FTournament);
    }
}

int LoadProgressPercent(std::int64_t row, std::int64_t rows) {
    if (rows <= 0)
        return 0;
    const std::int64_t scaled = row * 100;
    std::int64_t q = scaled / rows;
    const std::int64_t twice = 2 * (scaled % rows);
    if (twice > rows || (twice == rows && q % 2 != 0))
        ++q;
    return static_cast<int>(q);
}

void Tdm::TLoadStep::NextRow() {
    if (!FReport || FRows <= 0)
        return;
    const int percent = LoadProgressPercent(++FRow, FRows);
    if (percent != FLast) {
        FLast = percent;
        FReport(percent, 100);
    }
}

std::int64_t Tdm::LoadStepRows(const QString& tableName) {
    if (!OnLoadProgress)
        return 0;
    // The name is the schema's own, never outside input.
    TSqliteStatement& q = Cached(QStringLiteral("SELECT count(*) FROM [%1]").arg(tableName));
    const std::int64_t rows = q.Step() ? q.ColumnInt(0) : 0;
    q.Reset();
    return rows;
}

void Tdm::OpenTournament() {
    TTournament& t = FTournament;
    FLoadNotes.clear();
    FOverlong.clear();
    FDangling.clear();
    try {
        FDeferred.clear();
        FLate.clear();
        // What the load itself writes (a country stored by its name, stages numbered anew) is one
        // transaction that commits only once every table has been read: a file the load refuses is
        // left exactly as it was.
        FLoading = true;
        TSqliteTransaction loadWrites(FDb);
        if (FAddTables && !FWritable)
            AddMissingRecordTables();
        // The countries records refer to by their ids come from the built-in table.
        FillCountries(t.Countries(), t.Settings.Sport, t.Settings.Organization);
        LoadLocationCountry();
        // The general, men's and women's records are found again by their type, or made.
        LoadTable(TournamentInformationTable(), t.TournamentInformations());
        t.TournamentInformations().Init();
        LoadTable(ScoringFormatTable(), t.ScoringFormats());
        LoadTable(LocationTable(), t.Locations());
        LoadTable(CourtTypeTable(), t.CourtTypes());
        LoadTable(CourtTable(), t.Courts());
        LoadTable(AvailabilityTable(), t.Availabilities());
        LoadTable(OfficialTable(), t.Officials());
        LoadTable(OfficialFunctionTable(), t.OfficialFunctions());
        LoadTable(TournamentDayTable(), t.TournamentDays(), {}, QStringLiteral("[tournamentday], rowid"));
        // Every day gets the file's number of slots, which the time-slot rows then fill.
        t.TournamentDays().SetNrOfTimesPerDay(FSettings->GetInt(QStringLiteral("NrOfTimesPerDay"), 10));
        LoadTournamentTimes();
        LoadTable(DistrictTable(), t.Districts());
        LoadTable(ClubTable(), t.Clubs());
        LoadTable(CountyTable(), t.Counties());
        LoadTable<TPlayer>(TeamTable(), t.Teams(), [&t](TPlayer& p) {
            p.SetPlayerType(2);
            t.TeamsList.Add(&p);
        });
        LoadTable<TPlayer>(PlayerTable(), t.Players(), [&t](TPlayer& p) {
            p.SetPlayerType(1);
            t.PlayersList.Add(&p);
        });
        LoadPlayerRatings(PlayerKZRTable(), &TPlayer::KZR);
        LoadPlayerRatings(PlayerUTRTable(), &TPlayer::UTR);
        std::vector<TTeamPlayer*> orphans;
        LoadTable<TTeamPlayer>(TeamPlayerTable(), t.TeamPlayers(), [&orphans](TTeamPlayer& m) {
            if (!m.Player() || !m.Team())
                orphans.push_back(&m);
        });
        // A membership whose team or player row is gone has already joined the side that is there:
        // it leaves that side's list before it is freed.
        for (TTeamPlayer* m : orphans) {
            m->SetPlayer(nullptr);
            m->SetTeam(nullptr);
            t.TeamPlayers().Remove(m);
        }
        LoadTable(NoteTable(), t.Notes());
        LoadTable(EntryFormItemTable(), t.EntryFormItems());
        LoadTable(PlayerEntryFormItemTable(), t.PlayerEntryFormItems());
        LoadTable(LeagueScoringFormatTable(), t.LeagueScoringFormats());
        LoadTable(LeagueScoringFormatItemTable(), t.LeagueScoringFormatItems());
        LoadTable(ParaClassTable(), t.ParaClasses());
        LoadTable(MailTemplateTable(), t.MailTemplates());
        LoadTable(DrawFormatTable(), t.DrawFormats());
        LoadTable(DrawFormatItemTable(), t.DrawFormatItems());
        LoadTable(TournamentFileTable(), t.TournamentFiles());
        LoadTable(LeagueTable(), t.Leagues());
        LoadTable(PlayerLevelTable(), t.PlayerLevels());
        LoadTable(RankingCategoryTable(), t.RankingCategories());
        LoadTable(RankingEntryTable(), t.RankingEntries());
        LoadTable(RatingEntryTable(), t.RatingEntries());
        LoadTable(PlayerLevelEntryTable(), t.PlayerLevelEntries());
        LoadTable(SeedingRuleTable(), t.SeedingRules());
        LoadTable(SeedingRuleItemTable(), t.SeedingRuleItems());
        LoadTable(EventTable(), t.Events());
        // Each availability row joins its court, location, player, team or event, all of which are read now.
        for (TAvailability* a : t.Availabilities())
            a->LinkToObject();
        LoadTable(StageTable(), t.Stages());
        LoadTable(FixtureTemplateTable(), t.FixtureTemplates());
        LoadTable(FixtureTemplateItemTable(), t.FixtureTemplateItems());
        LoadTable(FixtureTable(), t.Fixtures());
        LoadTable(FixtureItemTable(), t.FixtureItems());
        LoadTable(EntryTable(), t.Entries());
        LoadTable(StageEntryTable(), t.StageEntries());
        LoadTable(PaymentTable(), t.Payments());
        LoadTable(WithdrawalTable(), t.Withdrawals());
        LoadTable(RatingSectionTable(), t.RatingSections());
        LoadTable(EventSubMatchTable(), t.EventSubMatches());
        LoadTable(EventPartTable(), t.EventParts());
        LoadTable(EventScheduleTable(), t.EventSchedules());
        LoadTable(EventScheduleBlockTable(), t.EventScheduleBlocks());
        LoadTable(EventScheduleItemTable(), t.EventScheduleItems());
        LoadTable(EventPrizeMoneyTable(), t.EventPrizeMoneys());
        LoadTable(PlayerPrizeMoneyTable(), t.PlayerPrizeMoneys());
        LoadTable(LinkTable(), t.Links());
        std::vector<TDraw*> draws;
        // The draw table's type column refuses a type outside 0..20.
        LoadTable<TDraw>(DrawTable(), t.Draws(), [&draws](TDraw& d) { draws.push_back(&d); });
        LoadDraws(draws);
        ResolveReferences(FDeferred);
        LoadTable(MatchOfficialTable(), t.MatchOfficials());
        LoadTable(MessageTable(), t.TournamentMessages());
        LoadTable(MessageMatchTable(), t.MessageMatches());
        LoadTable(TournamentScheduleTable(), t.TournamentSchedules());
        LoadTable(OnlineEntryTable(), t.OnlineEntries());
        LoadTable(IncomeTable(), t.Incomes());
        LoadTable(ReplacementTable(), t.Replacements());
        LoadTable(OrderOfPlayTable(), t.OrderOfPlays());
        LoadTable(SubMatchTable(), t.SubMatches());
        LoadTable(OrderOfPlayItemTable(), t.OrderOfPlayItems());
        LoadTable(CodeViolationTable(), t.CodeViolations());
        LoadTable(MatchWarningTable(), t.MatchWarnings());
        ResolveReferences(FLate);
        // What is derived from the stored records: the match lists and, per event, its draws and stages
        // in order (the stages renumbered and saved where their numbers changed) and its status.
        t.ClassifyAllMatches();
        for (TEvent* e : t.Events()) {
            e->Draws().Sort();
            e->Stages().CheckDisplayOrder();
            e->UpdateStatus();
        }
        auto list = [](const std::map<QString, int>& counts) {
            QStringList parts;
            for (const auto& [where, n] : counts)
                parts << QStringLiteral("%1 in column %2").arg(n).arg(where);
            return parts.join(QStringLiteral(", "));
        };
        if (!FDangling.empty())
            FLoadNotes << QStringLiteral("The tournament file refers to records it does not hold (%1). These references "
                                         "are left empty and are stored so when their records are saved.")
                              .arg(list(FDangling));
        if (!FOverlong.empty())
            FLoadNotes << QStringLiteral("The tournament file holds texts longer than their fields (%1). They are kept as "
                                         "they are; such a text is cut to its field's size when it is changed.")
                              .arg(list(FOverlong));
        loadWrites.Commit();
        FLoading = false;
        FAddTables = false;
        // Every check has passed: from here on the file is written.
        MakeWritable();
    } catch (...) {
        FLoading = false;
        // A half-loaded tournament is never left behind: closed and empty, and the caller shows why.
        FDeferred.clear();
        FLate.clear();
        const QString fileName = FDb.FileName();
        CloseAfterFailure();
        t.Clear();
        // What SQLite reports of a damaged page ("database disk image is malformed") does not say
        // which file it is or what to do about it.
        try {
            throw;
        } catch (const ESqliteError& e) {
            throw EDatabaseError(SqliteOpenMessage(fileName, e).toStdString());
        } catch (const EDatabaseError& e) {
            // A value the load refuses says what it found, not in which file or what the user can do.
            throw EDatabaseError(RefusedValueMessage(fileName, QString::fromUtf8(e.what())).toStdString());
        }
    }
}

// The tournament's country is stored as a code. A name stored instead becomes the code of the country
// of that name, or an empty text when no country has it.
void Tdm::LoadLocationCountry() {
    TTournament& t = FTournament;
    const QString key = QStringLiteral("LocationCountry");
    const QString stored = FSettings->GetString(key, QString());
    if (t.Countries().FindCode(stored))
        return;
    const TCountry* named = t.Countries().FindName(stored);
    const QString code = named ? named->Code() : QString();
    FSettings->SetString(key, code);
    t.Settings.Country = code;
}

void Tdm::ResolveReferences(std::vector<std::function<void()>>& pending) {
    {
        const TReadingRows reading(FReadingRows);
        for (auto& resolve : pending)
            resolve();
    }
    pending.clear();
}

void Tdm::BeginDrawLoad(TDraw* draw) {
    draw->Matches().Clear();
    draw->RankingList().Clear();
    draw->SetDrawLoading(true);
}

void Tdm::ReadDrawNodes(TSqliteStatement& q, const std::function<std::vector<TDrawNodeLinks>*(int drawId)>& nodesOf,
                        std::int64_t rows) {
    const TTable<TMatch>& table = MatchTable();
    TTournament& t = FTournament;
    // Where each column is, found by name once for the whole scan rather than again for every draw.
    std::vector<std::pair<int, const TColumn<TMatch>*>> columns;
    int idColumn = -1;
    int drawColumn = -1;
    int codeColumns[4] = {-1, -1, -1, -1};
    static const char* const codeNames[4] = {"van1", "van2", "wn", "vn"};
    for (int i = 0; i < q.ColumnCount(); ++i) {
        const QString name = q.ColumnName(i);
        if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            idColumn = i;
        else if (name.compare(QLatin1String("draw"), Qt::CaseInsensitive) == 0)
            drawColumn = i;
        for (int k = 0; k < 4; ++k)
            if (name.compare(QLatin1String(codeNames[k]), Qt::CaseInsensitive) == 0)
                codeColumns[k] = i;
        if (const TColumn<TMatch>* c = table.Column(name); c && c->Set)
            columns.emplace_back(i, c);
    }
    TLoadStep step(*this, rows);
    const TReadingRows reading(FReadingRows);
    while (q.Step()) {
        step.NextRow();
        // A row of a draw that is not being loaded is left alone.
        std::vector<TDrawNodeLinks>* nodes = nodesOf(drawColumn >= 0 ? static_cast<int>(q.ColumnInt(drawColumn)) : 0);
        if (!nodes)
            continue;
        const int id = ReadRowId(q, idColumn, table.Name());
        // A reload keeps the node objects of the rows that are still there.
        TMatch* node = t.Matches().ItemByID(id);
        if (!node)
            node = t.Matches().Add();
        node->SetID(id);
        for (const auto& [i, column] : columns) {
            const TColumn<TMatch>* c = column;  // a lambda cannot capture a structured binding in every compiler
            if (c->Late) {
                TColumnValue value = ReadColumnValue(q, i, c->Info.Type, table.Name());
                if (!IsNullValue(value))
                    FLate.push_back([this, c, node, value, &table] {
                        c->Set(*node, value, FTournament);
                        NoteLoadedValue(*c, *node, value, table.Name());
                    });
            } else {
                const TColumnValue value = ReadColumnValue(q, i, c->Info.Type, table.Name());
                c->Set(*node, value, t);
                NoteLoadedValue(*c, *node, value, table.Name());
            }
        }
        TDrawNodeLinks links{node, {}};
        for (int k = 0; k < 4; ++k)
            links.Codes[k] = codeColumns[k] >= 0 ? static_cast<int>(q.ColumnInt(codeColumns[k])) : 0;
        nodes->push_back(links);
    }
}

void Tdm::LoadDraw(TDraw* draw) {
    BeginDrawLoad(draw);
    std::vector<TDrawNodeLinks> nodes;
    TSqliteStatement& q = Cached(QStringLiteral("SELECT * FROM [teammatch] WHERE [draw] = @draw ORDER BY [id]"));
    q.BindInt("@draw", draw->ID());
    ReadDrawNodes(q, [&nodes, draw](int drawId) { return drawId == draw->ID() ? &nodes : nullptr; });
    // Outside a tournament's load everything a node refers to is there already.
    ResolveReferences(FLate);
    FinishDrawLoad(draw, nodes);
}

void Tdm::LoadDraws(const std::vector<TDraw*>& draws) {
    // One scan of the node table in id order, each row handed to its draw, in place of a look-up
    // through the draw index for every draw; each draw sees its rows in the same order as LoadDraw.
    std::unordered_map<int, std::vector<TDrawNodeLinks>> nodes;
    nodes.reserve(draws.size());
    for (TDraw* d : draws) {
        BeginDrawLoad(d);
        nodes.emplace(d->ID(), std::vector<TDrawNodeLinks>());
    }
    {
        TSqliteStatement& q = Cached(QStringLiteral("SELECT * FROM [teammatch] ORDER BY [id]"));
        ReadDrawNodes(
            q,
            [&nodes](int drawId) {
                auto it = nodes.find(drawId);
                return it == nodes.end() ? nullptr : &it->second;
            },
            LoadStepRows(QStringLiteral("teammatch")));
    }
    for (TDraw* d : draws)
        FinishDrawLoad(d, nodes[d->ID()]);
}

void Tdm::FinishDrawLoad(TDraw* draw, const std::vector<TDrawNodeLinks>& nodes) {
    const TTable<TMatch>& table = MatchTable();
    TTournament& t = FTournament;
    const TMatchList& list = draw->Matches();
    // The first node of the draw with each planning code, as ItemByDrawPlanning finds it, looked up
    // once for all links.
    std::unordered_map<int, TMatch*> nodeOfCode;
    nodeOfCode.reserve(static_cast<std::size_t>(list.Count()));
    for (TMatch* m : list)
        if (m->Planning() != 0 && m->Draw() && m->Draw()->ID() == draw->ID())
            nodeOfCode.emplace(m->Planning(), m);
    auto node = [&nodeOfCode](int code) -> TMatch* {
        auto it = nodeOfCode.find(code);
        return it == nodeOfCode.end() ? nullptr : it->second;
    };
    for (const TDrawNodeLinks& n : nodes) {
        n.Node->SetSource1(node(n.Codes[0]));
        n.Node->SetSource2(node(n.Codes[1]));
        n.Node->SetWinnerTo(node(n.Codes[2]));
        n.Node->SetLoserTo(node(n.Codes[3]));
    }
    // A draw with a play-off that lacks the third-place node gets it, fed by the losers of the semis;
    // then the final's result is carried on again, so that its losers reach the new node.
    TMatch* final = draw->PlayOffSize() > 0 ? list.ItemByDrawPlanning(draw->ID(), 1001) : nullptr;
    if (final && !list.ItemByDrawPlanning(draw->ID(), 1002)) {
        TMatch* semi1 = list.ItemByDrawPlanning(draw->ID(), 2001);
        TMatch* semi2 = list.ItemByDrawPlanning(draw->ID(), 2002);
        if (semi1 && semi2) {
            TMatch* third = t.Matches().Add();
            third->SetDraw(draw);
            third->SetPlanning(1002);
            third->SetSource1(semi1);
            third->SetSource2(semi2);
            SaveRecord(table, *third, cgPlain | cgStructure);
            for (TMatch* semi : {semi1, semi2}) {
                semi->SetLoserTo(third);
                SaveRecord(table, *semi, cgStructure);
            }
        }
        if (final->Winner() > 0)
            final->ProcessWinner();
    }
    if (OnBuildDrawViews)
        OnBuildDrawViews(draw);
    draw->SetDrawLoading(false);
    NumberDraw(draw);
    draw->InitRoundNames();
    draw->UpdateDrawStructure();
    draw->CalculateRanking();
}

bool Tdm::DrawNeedsNumbering(const TDraw* draw) const {
    if (draw->NeedInit() || FFileVersion < kFirstNumberedFileVersion)
        return true;
    for (const TMatch* m : draw->Matches())
        if (m->RoundNr() != 0)
            return false;
    return true;
}

void Tdm::NumberDraw(TDraw* draw) {
    if (!DrawNeedsNumbering(draw))
        return;
    draw->SetNeedInit(true);
    draw->InitRoundNrs();
    draw->InitMatchNrs();
    // One batch of round-number writes, committed also when a save fails.
    FTournament.Transaction().Run(
        [draw] {
            for (TMatch* m : draw->Matches())
                m->Save();
        },
        TMatchListType::mltRoundNr);
    draw->SetNeedInit(false);
}

// --- Batched writes ---------------------------------------------------------------------------------

template <class T> void Tdm::SaveList(const TTable<T>& table, TBatchList<T>& list, TBatchUndo& undo) {
    for (T* record : list.Items()) {
        const bool isNew = record->ID() <= 0;
        SaveRecord(table, *record);
        if (isNew)
            undo.push_back(record);
    }
}

namespace {

// The list, then every further column of the node that it lacks, in the map's order: a batch that
// may have changed anything of a match writes all its values, not only those of the first file's
// columns. The structure columns are the draw writers' own.
QStringList DataModuleWithEveryNodeColumn(QStringList names) {
    for (const TColumn<TMatch>& c : MatchTable().Columns)
        if (c.Get && c.Group == cgPlain && !names.contains(c.Info.Name, Qt::CaseInsensitive))
            names << c.Info.Name.toLower();
    return names;
}

const QStringList& MatchListColumns(TMatchListType type) {
    static const QStringList roundNr = {"reversehomeaway", "stage", "matchnr", "roundnr", "plandate", "prevplaytime", "matchorder"};
    static const QStringList planning = {"entry", "link", "winner", "plandate", "prevplaytime", "matchorder", "court", "location"};
    // With what clearing a result or the officials resets beyond the first file's columns.
    static const QStringList clear = {"entry", "link", "winner", "scorestatus", "plandate", "prevplaytime", "court",
                                      "location", "team1set1", "team2set1", "team1set2", "team2set2", "team1set3",
                                      "team2set3", "team1set4", "team2set4", "team1set5", "team2set5", "team1set6",
                                      "team2set6", "team1set7", "team2set7", "tiebreak1", "tiebreak2", "tiebreak3",
                                      "tiebreak4", "tiebreak5", "tiebreak6", "tiebreak7", "team1penaltypoints",
                                      "team2penaltypoints", "scoresheetprinted", "forwardloser", "reversehomeaway",
                                      "official1", "official2", "starttime", "shuttles", "matchformprinted",
                                      "team1penaltypointsrubbers", "team2penaltypointsrubbers", "status"};
    static const QStringList batch = DataModuleWithEveryNodeColumn(
        {"entry", "link", "court", "location", "team1set1", "team2set1", "team1set2", "team2set2", "team1set3",
         "team2set3", "team1set4", "team2set4", "team1set5", "team2set5", "team1set6", "team2set6", "team1set7",
         "team2set7", "tiebreak1", "tiebreak2", "tiebreak3", "tiebreak4", "tiebreak5", "tiebreak6", "tiebreak7",
         "team1penaltypoints", "team2penaltypoints", "winner", "scorestatus", "forwardloser", "reversehomeaway",
         "stage", "matchnr", "roundnr", "matchorder", "highlight", "notetimestamp", "note", "plandate",
         "prevplaytime", "scoresheetprinted", "ranking"});
    static const QStringList none;
    switch (type) {
    case TMatchListType::mltRoundNr:
        return roundNr;
    case TMatchListType::mltPlanningMakeDraw:
        return planning;
    case TMatchListType::mltClearDraw:
        return clear;
    case TMatchListType::mltBatch:
        return batch;
    default:
        return none;
    }
}

}  // namespace

const QStringList& Tdm::MatchListColumnNames(TMatchListType type) { return MatchListColumns(type); }

void Tdm::SaveMatchList(TBatchList<TMatch>& list, TMatchListType type) {
    if (list.IsEmpty())
        return;
    const QStringList& names = MatchListColumns(type);
    if (names.isEmpty())
        return;
    // The chosen columns, found once for the whole list.
    const std::vector<TColumn<TMatch>>& columns = MatchTable().Columns;
    std::vector<char> chosen(columns.size());
    for (size_t i = 0; i < columns.size(); ++i)
        chosen[i] = names.contains(columns[i].Info.Name, Qt::CaseInsensitive);
    auto pick = [&chosen, &columns](const TColumn<TMatch>& c) { return chosen[static_cast<size_t>(&c - columns.data())] != 0; };
    for (TMatch* m : list.Items())
        WriteRecord<TMatch>(MatchTable(), *m, pick, true);
}

void Tdm::DeleteIDList(const TTableInfo& table, TIdList& ids) {
    if (ids.IsEmpty())
        return;
    const TOrvaneDBTable& dbTable = FSchema.Table(table.Name());
    TSqliteStatement& q = Cached(QStringLiteral("DELETE FROM %1 WHERE id = @id;").arg(dbTable.FName));
    for (int i = 0; i < ids.Count(); ++i) {
        q.Reset();
        q.BindInt("@id", ids.Get(i));
        q.Execute();
    }
}

void Tdm::CommitTransaction() {
    MakeWritable();
    TOrvaneTransaction& b = FTournament.Transaction();
    // Every list the batch writes, in the order they are written; deletes after saves.
    std::vector<std::function<void(TBatchUndo&)>> writes;
    std::vector<std::function<void()>> clears;
    auto save = [&](const auto& table, auto& list) {
        if (list.IsEmpty())
            return;
        writes.push_back([this, &table, &list](TBatchUndo& undo) { SaveList(table, list, undo); });
        clears.push_back([&list] { list.Clear(); });
    };
    auto remove = [&](const TTableInfo& table, TIdList& ids) {
        if (ids.IsEmpty())
            return;
        writes.push_back([this, &table, &ids](TBatchUndo&) { DeleteIDList(table, ids); });
        clears.push_back([&ids] { ids.Clear(); });
    };
    save(TeamTable(), b.TeamListSave);
    if (!b.PlayerListSave.IsEmpty()) {
        writes.push_back([this, &b](TBatchUndo& undo) {
            for (TPlayer* p : b.PlayerListSave.Items())
                if (TCountry* county = p->County(); county && county->ID() <= 0) {
                    DataModuleStoreCounty(*this, *p);
                    undo.push_back(county);
                }
        });
    }
    save(PlayerTable(), b.PlayerListSave);
    save(ClubTable(), b.ClubListSave);
    save(EventTable(), b.EventListSave);
    save(StageTable(), b.StageListSave);
    save(EntryTable(), b.EntryListSave);
    save(StageEntryTable(), b.StageEntryListSave);
    save(LinkTable(), b.LinkListSave);
    if (!b.MatchListSave.IsEmpty()) {
        writes.push_back([this, &b](TBatchUndo&) { SaveMatchList(b.MatchListSave, b.MatchListType); });
        clears.push_back([&b] { b.MatchListSave.Clear(); });
    }
    save(TournamentScheduleTable(), b.TournamentScheduleListSave);
    save(PaymentTable(), b.PaymentListSave);
    save(AvailabilityTable(), b.AvailabilityListSave);
    save(MessageTable(), b.TournamentMessageListSave);
    save(MessageMatchTable(), b.MessageMatchListSave);
    save(SubMatchTable(), b.SubMatchListSave);
    save(OrderOfPlayItemTable(), b.OOPItemListSave);
    save(LeagueTable(), b.LeagueListSave);
    save(RankingEntryTable(), b.RankingEntryListSave);
    save(RatingEntryTable(), b.RatingEntryListSave);
    save(PlayerLevelEntryTable(), b.PlayerLevelEntryListSave);
    save(MatchWarningTable(), b.MatchWarningListSave);
    save(PlayerEntryFormItemTable(), b.PlayerEntryFormItemListSave);
    save(EventSubMatchTable(), b.EventSubMatchListSave);
    save(PlayerKZRTable(), b.PlayerKZRListSave);
    save(PlayerUTRTable(), b.PlayerUTRListSave);
    remove(StageEntryTable(), b.StageEntryListDelete);
    remove(EntryTable(), b.EntryListDelete);
    remove(PlayerTable(), b.PlayerListDelete);
    remove(TeamTable(), b.TeamListDelete);
    remove(LinkTable(), b.LinkListDelete);
    remove(MatchTable(), b.MatchListDelete);
    remove(DrawTable(), b.DrawListDelete);
    remove(StageTable(), b.StageListDelete);
    remove(EventTable(), b.EventListDelete);
    remove(AvailabilityTable(), b.AvailabilityListDelete);
    remove(RankingEntryTable(), b.RankingEntryListDelete);
    remove(MatchWarningTable(), b.MatchWarningListDelete);
    if (!FBatchDraws.empty()) {
        // By id: a draw deleted in the batch after it was saved is gone from the model, and its row is
        // deleted with the batch.
        writes.insert(writes.begin(), [this](TBatchUndo&) {
            for (int id : FBatchDraws)
                if (TDraw* d = FTournament.Draws().ItemByID(id))
                    SaveRecord(DrawTable(), *d);
        });
        clears.push_back([this] { FBatchDraws.clear(); });
    }
    if (!FBatchCourts.empty()) {
        // After the matches, whose rows the fields' rows name; by id, as the draws.
        writes.push_back([this](TBatchUndo&) {
            for (int id : FBatchCourts)
                if (TCourt* c = FTournament.Courts().ItemByID(id))
                    SaveRecord(CourtTable(), *c);
        });
        clears.push_back([this] { FBatchCourts.clear(); });
    }
    if (writes.empty())
        return;
    // The whole batch is one transaction on disk: a failure (or a kill) leaves none of it written, the
    // lists as they were and the records it had given new ids new again. Inside a transaction of the
    // caller's, the batch is part of that one.
    TBatchUndo undo;
    // A commit made is kept even when the file itself could not take it from the log: the failure is
    // told once the lists are emptied, and the records keep the ids the commit gave them.
    {
        const TModelWrite running(FModelWrites);
        std::optional<TSqliteTransaction> transaction;
        if (!FDb.InTransaction())
            transaction.emplace(FDb);
        auto writeAll = [&] {
            for (const auto& write : writes)
                write(undo);
            if (transaction)
                transaction->Commit();
        };
        try {
            // A batch inside a transaction of the caller's is put back, if at all, by that caller.
            if (transaction)
                WriteKeepingModel(writeAll);
            else
                writeAll();
        } catch (...) {
            if (transaction)
                transaction->Rollback();
            for (TRecord* record : undo)
                record->SetID(0);
            throw;
        }
        for (const auto& clear : clears)
            clear();
    }
    TellFileBehindLog();
}

// Explicit instantiations for the kinds whose tables live in tournament_tables.cpp.
#define BKW_INSTANTIATE(T)                                                                   \
    template void Tdm::SaveRecord<T>(const TTable<T>&, T&, unsigned);                        \
    template void Tdm::DeleteRecord<T>(const TTable<T>&, T&);
BKW_INSTANTIATE(TMatch)
BKW_INSTANTIATE(TDraw)
BKW_INSTANTIATE(TPlayer)
BKW_INSTANTIATE(TLink)
BKW_INSTANTIATE(TEvent)
BKW_INSTANTIATE(TEntry)
#undef BKW_INSTANTIATE

}  // namespace orvane
