/*
 * Reads and writes a database schema as a binary stream, and brings a SQLite file up to such a
 * schema. Loading fills a list of tables with their columns, indexes and keys; the reader's calls
 * mirror the writer's in order and width, so a change on one side needs the same change on the
 * other. UpdateMDB walks that list inside one transaction: it creates a missing table or rebuilds
 * a stored one that does not fit, then adds missing columns and last the indexes. CurrentSchema
 * builds the same structure from the program's own table descriptions. Table, column and index
 * names are matched without regard to case.
 */
#include "database/schema_model.h"

#include "base/ansi_codec.h"
#include "database/column_map.h"
#include "database/query_builder.h"
#include "database/tournament_tables.h"
#include "platform/sqlite_database.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace orvane {

namespace {

// --- Reading and writing the stream's fields

class TSchemaReader {
public:
    // The device is held by reference, so it must outlive the reader.
    explicit TSchemaReader(QIODevice& stream) : FStream(stream) {}

    // Four bytes, lowest first: 2C 01 00 00 gives 0x12C, which is 300. Going through uint8_t keeps
    // a byte above 7F from being sign-extended over the higher ones, and the unsigned shift lets
    // the top byte reach the sign bit, so FF FF FF FF gives -1.
    int32_t Int() {
        std::array<char, 4> b{};
        if (FStream.read(b.data(), 4) != 4)
            throw ESchemaError("The schema stream ends inside a number");
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint8_t>(b[0])) |
                                    static_cast<uint32_t>(static_cast<uint8_t>(b[1])) << 8 |
                                    static_cast<uint32_t>(static_cast<uint8_t>(b[2])) << 16 |
                                    static_cast<uint32_t>(static_cast<uint8_t>(b[3])) << 24);
    }
    uint8_t Byte() {
        char c = 0;
        if (FStream.read(&c, 1) != 1)
            throw ESchemaError("The schema stream ends inside a number");
        return static_cast<uint8_t>(c);
    }
    bool Flag() { return Byte() != 0; }
    // A string is a byte count, laid out as in Int, followed by that many ANSI bytes without a
    // terminator. The count is decoded here, so a stream ending inside it raises the string
    // message and not the number one.
    QString String() {
        std::array<char, 4> b{};
        if (FStream.read(b.data(), 4) != 4)
            throw ESchemaError("Cannot load string");
        const auto n = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint8_t>(b[0])) |
                                            static_cast<uint32_t>(static_cast<uint8_t>(b[1])) << 8 |
                                            static_cast<uint32_t>(static_cast<uint8_t>(b[2])) << 16 |
                                            static_cast<uint32_t>(static_cast<uint8_t>(b[3])) << 24);
        // A zero or negative count gives a null string and consumes nothing more; the next field
        // starts right after the count.
        if (n <= 0)
            return {};
        // A count beyond what the stream holds is a damaged stream, not a reason to allocate it.
        if (!FStream.isSequential() && n > FStream.bytesAvailable())
            throw ESchemaError("Cannot load string");
        // A sequential device skips the check above because bytesAvailable covers just what has
        // arrived so far; for it the size comparison after the read catches a short stream.
        const QByteArray bytes = FStream.read(n);
        if (bytes.size() != n)
            throw ESchemaError("Cannot load string");
        return AnsiToString(bytes);
    }

private:
    QIODevice& FStream;
};

class TSchemaWriter {
public:
    explicit TSchemaWriter(QIODevice& stream) : FStream(stream) {}

    void Int(int32_t value) {
        // The conversion is modulo 2^32, so negative values survive: -2 becomes FFFFFFFE, goes out
        // as FE FF FF FF, and the reader's Int turns it back into -2.
        const auto u = static_cast<uint32_t>(value);
        const char b[4] = {static_cast<char>(u & 0xff), static_cast<char>((u >> 8) & 0xff),
                           static_cast<char>((u >> 16) & 0xff), static_cast<char>((u >> 24) & 0xff)};
        Write(b, 4);
    }
    void Byte(uint8_t value) {
        const char c = static_cast<char>(value);
        Write(&c, 1);
    }
    void Flag(bool value) { Byte(value ? 1 : 0); }
    // The count written is that of the converted bytes, not of the QString's characters; the two
    // can differ in a multi-byte code page. Text that cannot be converted throws before its count
    // goes out, but fields written earlier stay in the stream.
    void String(const QString& text) {
        const std::optional<QByteArray> bytes = StringToAnsi(text);
        if (!bytes)
            throw ESchemaError(("Cannot save " + text).toStdString());
        Int(static_cast<int32_t>(bytes->size()));
        if (!bytes->isEmpty() && FStream.write(*bytes) != bytes->size())
            throw ESchemaError(("Cannot save " + text).toStdString());
    }

private:
    // A short write is a failure just like an error return, because a partly written field would
    // shift all that follows it.
    void Write(const char* data, qint64 size) {
        if (FStream.write(data, size) != size)
            throw ESchemaError("Cannot write the schema stream");
    }
    QIODevice& FStream;
};

// The order of calls is the record's layout. The stream has no field tags, so an added, dropped or
// moved call makes later fields read the wrong bytes. The numbers and flags take 33 bytes,
// FNumericScale being a single byte among four-byte integers; with five empty strings of four
// bytes each, the shortest record is 53 bytes.
void ReadColumn(TSchemaReader& r, TColumnStructure& c) {
    c.FType = r.Int();
    c.FDefinedSize = r.Int();
    c.FSortOrder = r.Int();
    c.FNumericScale = r.Byte();
    c.FPrecision = r.Int();
    c.FNullable = r.Flag();
    c.FCompressedUNICODEStrings = r.Flag();
    c.FAllowZeroLength = r.Flag();
    c.FOrdinalPosition = r.Int();
    c.FAutoIncrement = r.Flag();
    c.FIncrement = r.Int();
    c.FSeed = r.Int();
    c.FName = r.String();
    c.FDescription = r.String();
    c.FColumnValidationRule = r.String();
    c.FColumnValidationText = r.String();
    c.FRelatedColumn = r.String();
}

void WriteColumn(TSchemaWriter& w, const TColumnStructure& c) {
    w.Int(c.FType);
    w.Int(c.FDefinedSize);
    w.Int(c.FSortOrder);
    w.Byte(c.FNumericScale);
    w.Int(c.FPrecision);
    w.Flag(c.FNullable);
    w.Flag(c.FCompressedUNICODEStrings);
    w.Flag(c.FAllowZeroLength);
    w.Int(c.FOrdinalPosition);
    w.Flag(c.FAutoIncrement);
    w.Int(c.FIncrement);
    w.Int(c.FSeed);
    w.String(c.FName);
    w.String(c.FDescription);
    w.String(c.FColumnValidationRule);
    w.String(c.FColumnValidationText);
    w.String(c.FRelatedColumn);
}

// The count precedes the records; a zero or negative count adds no columns.
void ReadColumns(TSchemaReader& r, TColumnStructures& columns) {
    const int32_t count = r.Int();
    for (int32_t i = 0; i < count; ++i)
        ReadColumn(r, columns.Add());
}

void WriteColumns(TSchemaWriter& w, const TColumnStructures& columns) {
    w.Int(static_cast<int32_t>(columns.Items.size()));
    for (const TColumnStructure& c : columns.Items)
        WriteColumn(w, c);
}

// Index and key columns use the same full record as the table's own columns. Elements are made in
// place and then filled, so a stream that breaks off leaves a partly filled table; LoadFromStream
// keeps it out of FTables until the read has succeeded.
void ReadTable(TSchemaReader& r, TTableStructure& t) {
    t.FName = r.String();
    ReadColumns(r, t.FColumns);
    const int32_t indexes = r.Int();
    for (int32_t i = 0; i < indexes; ++i) {
        TIndexStructure& index = t.FIndexes.emplace_back();
        index.FPrimaryKey = r.Flag();
        index.FUnique = r.Flag();
        index.FClustered = r.Flag();
        index.FIndexNulls = r.Int();
        index.FName = r.String();
        ReadColumns(r, index.FColumns);
    }
    const int32_t keys = r.Int();
    for (int32_t i = 0; i < keys; ++i) {
        TKeyStructure& key = t.FKeys.emplace_back();
        key.FType = r.Int();
        key.FUpdateRule = r.Int();
        key.FDeleteRule = r.Int();
        key.FName = r.String();
        key.FRelatedTable = r.String();
        ReadColumns(r, key.FColumns);
    }
}

// An empty list still writes its zero count, which ReadTable expects at that place.
void WriteTable(TSchemaWriter& w, const TTableStructure& t) {
    w.String(t.FName);
    WriteColumns(w, t.FColumns);
    w.Int(static_cast<int32_t>(t.FIndexes.size()));
    for (const TIndexStructure& index : t.FIndexes) {
        w.Flag(index.FPrimaryKey);
        w.Flag(index.FUnique);
        w.Flag(index.FClustered);
        w.Int(index.FIndexNulls);
        w.String(index.FName);
        WriteColumns(w, index.FColumns);
    }
    w.Int(static_cast<int32_t>(t.FKeys.size()));
    for (const TKeyStructure& key : t.FKeys) {
        w.Int(key.FType);
        w.Int(key.FUpdateRule);
        w.Int(key.FDeleteRule);
        w.String(key.FName);
        w.String(key.FRelatedTable);
        WriteColumns(w, key.FColumns);
    }
}

// --- The applier

// Names reach SQL only from the schema, bracket-quoted; a name that could end the quote is refused.
QString Quoted(const QString& name) {
    // SQLite has no escape for a closing bracket inside a bracketed name, so such a name cannot be
    // written this way at all. The name draw becomes [draw].
    if (name.isEmpty() || name.contains(QLatin1Char(']')) || name.contains(QChar(0)))
        throw ESchemaError(("The schema holds an unusable name: " + name).toStdString());
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// ColumnSql declares columns with this type, and NeedsRebuild compares it with what a file has.
// Moving a type to another group can therefore cause stored tables to be rebuilt the next time
// UpdateMDB runs.
const char* SqlTypeOfSchema(int32_t type) {
    switch (type) {
    case sdtWChar:
    case sdtVarWChar:
    case sdtLongVarWChar:
    case sdtGuid:
        return "TEXT";
    case sdtSingle:
    case sdtDouble:
    case sdtDate:
    case sdtNumeric:
        return "REAL";
    case sdtBinary:
    case sdtVarBinary:
    case sdtLongVarBinary:
        return "BLOB";
    default:
        return "INTEGER";  // integers, flags and currency (the scaled 64-bit amount)
    }
}

// inCreate tells whether the text goes into CREATE TABLE or into ALTER TABLE ADD COLUMN, where
// SQLite allows no primary key. The counter must be spelled INTEGER to become the rowid itself. A
// required sdtDouble column x gives "[x] REAL NOT NULL" in a create and "[x] REAL" otherwise.
QString ColumnSql(const TColumnStructure& c, bool inCreate) {
    if (c.FAutoIncrement) {
        if (!inCreate)
            throw ESchemaError(("A counter column cannot be added to an existing table: " + c.FName).toStdString());
        return Quoted(c.FName) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");  // ids are never reused
    }
    QString sql = Quoted(c.FName) + QLatin1Char(' ') + QLatin1String(SqlTypeOfSchema(c.FType));
    // A column added to existing rows cannot be required without a default; it stays optional.
    if (!c.FNullable && inCreate)
        sql += QStringLiteral(" NOT NULL");
    return sql;
}

// Collects the first result column of the query. A null bound means that the SQL has no @name
// parameter to fill.
QStringList Names(TSqliteDatabase& db, const char* sql, const QString& bound = {}) {
    auto q = db.Prepare(QString::fromLatin1(sql));
    if (!bound.isNull())
        q.BindText("@name", bound);
    QStringList names;
    while (q.Step())
        names << q.ColumnText(0);
    return names;
}

// Returns the list's own spelling, which may differ in case from the name asked for, or null when
// there is none. The pointer leads into the list, so copy the name before the list changes.
const QString* FindIgnoringCase(const QStringList& names, const QString& name) {
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return &n;
    return nullptr;
}

// A primary key on the counter alone needs no index, since an INTEGER PRIMARY KEY column is the
// rowid. A composite key, or a key on an ordinary column, gives false and so gets a unique index.
bool IsImpliedByCounter(const TTableStructure& table, const TIndexStructure& index) {
    if (!index.FPrimaryKey || index.FColumns.Items.size() != 1)
        return false;
    const int c = table.FColumns.IndexOf(index.FColumns.Items.front().FName);
    return c >= 0 && table.FColumns.Items[static_cast<size_t>(c)].FAutoIncrement;
}

bool NamedLikeAKey(const TTableStructure& table, const TIndexStructure& index) {
    return std::any_of(table.FKeys.begin(), table.FKeys.end(), [&](const TKeyStructure& k) {
        return k.FName.compare(index.FName, Qt::CaseInsensitive) == 0;
    });
}

// Index names are per table in the schema but per file in SQLite: a name another table's index
// already uses gets the table's name in front.
QString IndexNameFor(const QString& table, const TIndexStructure& index, const QStringList& used) {
    // With ByName already used, the index ByName of table club becomes club_ByName; otherwise it
    // keeps the schema's name.
    if (!FindIgnoringCase(used, index.FName))
        return index.FName;
    return table + QLatin1Char('_') + index.FName;
}

QString IndexSql(const QString& table, const QString& name, const TIndexStructure& index) {
    QStringList columns;
    // A sort order of 2 means descending; other values leave SQLite's ascending default. Columns a
    // and b, with b descending, give ([a], [b] DESC).
    for (const TColumnStructure& c : index.FColumns.Items)
        columns << Quoted(c.FName) + (c.FSortOrder == 2 ? QStringLiteral(" DESC") : QString());
    // A primary key becomes a unique index here, since SQLite cannot add a primary key to an
    // existing table. The values go in through one arg call, so a name containing %1 is not taken
    // for a placeholder.
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.FUnique || index.FPrimaryKey ? QStringLiteral("UNIQUE ") : QString(), Quoted(name), Quoted(table),
             columns.join(QStringLiteral(", ")));
}

void Run(TSqliteDatabase& db, const QString& sql) { db.Prepare(sql).Execute(); }

struct TStoredColumn {
    QString Name;
    QString Type;
    // The column's place in the primary key, counted from 1, or 0 when it is not part of the key.
    int Key = 0;
};

std::vector<TStoredColumn> StoredColumns(TSqliteDatabase& db, const QString& table) {
    std::vector<TStoredColumn> columns;
    auto q = db.Prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(@name)"));
    q.BindText("@name", table);
    while (q.Step())
        columns.push_back({q.ColumnText(0), q.ColumnText(1), static_cast<int>(q.ColumnInt(2))});
    return columns;
}

// Whether a stored table must be built anew to hold its rows as the program reads them: its counter is
// not the rows' own integer key, or a column is declared so that SQLite turns the values the program
// writes into another type (see TableFault).
bool NeedsRebuild(const TTableStructure& table, const std::vector<TStoredColumn>& stored) {
    // The number of columns in the stored primary key; with more than one, none of them can be the
    // rowid.
    int keys = 0;
    for (const TStoredColumn& s : stored)
        keys += s.Key > 0 ? 1 : 0;
    for (const TColumnStructure& c : table.FColumns.Items) {
        auto it = std::find_if(stored.begin(), stored.end(),
                               [&c](const TStoredColumn& s) { return s.Name.compare(c.FName, Qt::CaseInsensitive) == 0; });
        // SQLite makes a key column the rowid when it is the sole key and declared exactly
        // INTEGER. INT PRIMARY KEY is a separate column beside the rowid, so it leads to a
        // rebuild, as does a counter the file lacks.
        if (c.FAutoIncrement) {
            if (it == stored.end() || it->Key != 1 || keys != 1 || it->Type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) != 0)
                return true;
            continue;
        }
        // A missing ordinary column is no reason to rebuild, because UpdateMDB adds it with ALTER
        // TABLE.
        if (it == stored.end())
            continue;
        const TTypeAffinity wanted = AffinityOf(QLatin1String(SqlTypeOfSchema(c.FType)));
        const TTypeAffinity has = AffinityOf(it->Type);
        // A difference matters when neither side is taNone. A column wanted as REAL but declared
        // TEXT, for example, would turn written numbers into text.
        if (wanted != TTypeAffinity::taNone && has != TTypeAffinity::taNone && wanted != has)
            return true;
    }
    return false;
}

// A stored column's declared type as a new CREATE TABLE may carry it again: a plain type name of one to
// three words with an optional size ("TEXT", "VARCHAR(50)", "DOUBLE PRECISION", "DECIMAL(10, 2)").
// The text comes from the file, so anything else (a constraint, a quote, a comment, a keyword that
// starts a constraint) gives no type at all, which keeps every stored value as it is.
QString PlainTypeName(const QString& declared) {
    static const QRegularExpression plain(QStringLiteral(
        "^[A-Za-z][A-Za-z0-9_]*( [A-Za-z][A-Za-z0-9_]*){0,2}( ?\\( ?[+-]?[0-9]{1,9} ?(, ?[+-]?[0-9]{1,9} ?)?\\))?$"));
    static const QStringList constraintWords = {
        QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),  QStringLiteral("KEY"),     QStringLiteral("NOT"),
        QStringLiteral("NULL"),       QStringLiteral("UNIQUE"),   QStringLiteral("CHECK"),   QStringLiteral("DEFAULT"),
        QStringLiteral("COLLATE"),    QStringLiteral("REFERENCES"), QStringLiteral("GENERATED"), QStringLiteral("AS"),
        QStringLiteral("ON"),         QStringLiteral("AUTOINCREMENT"), QStringLiteral("FOREIGN"), QStringLiteral("ALWAYS")};
    // This trims the ends and turns runs of white space into one space, which the single spaces in
    // the pattern rely on.
    const QString type = declared.simplified();
    if (!plain.match(type).hasMatch())
        return {};
    static const QRegularExpression words(QStringLiteral("[A-Za-z][A-Za-z0-9_]*"));
    // The pattern alone would accept "TEXT NOT NULL" as three words; this check refuses it because
    // of NOT. Whole words are compared, so a type called NOTE passes.
    for (auto it = words.globalMatch(type); it.hasNext();)
        if (constraintWords.contains(it.next().captured(), Qt::CaseInsensitive))
            return {};
    return type;
}

// Builds the table anew to the schema's definition, keeping the columns of the file the schema lacks
// and every row. A row keeps its id when it is a number from 1 to 2^31-1 that no earlier row has;
// the others get new ids after them.
void RebuildTable(TSqliteDatabase& db, const QString& name, const TTableStructure& table, const std::vector<TStoredColumn>& stored) {
    // SQLite cannot change a column's type or key in place, so the rows move to a second table
    // that takes over the name at the end. The steps belong together and must run inside the
    // caller's transaction.
    const QString fresh = name + QStringLiteral("_rebuilt");
    QStringList parts;
    QStringList copied;  // the columns whose values move
    QString counter;
    for (const TColumnStructure& c : table.FColumns.Items) {
        parts << ColumnSql(c, true);
        auto it = std::find_if(stored.begin(), stored.end(),
                               [&c](const TStoredColumn& s) { return s.Name.compare(c.FName, Qt::CaseInsensitive) == 0; });
        // The counter stays out of copied, because its values are checked row by row below. If the
        // file lacks the column, counter stays null and the rows all get new ids.
        if (c.FAutoIncrement)
            counter = it == stored.end() ? QString() : it->Name;
        else if (it != stored.end())
            copied << it->Name;
    }
    for (const TStoredColumn& s : stored)
        if (table.FColumns.IndexOf(s.Name) < 0) {
            // Just the name and type carry over, not constraints or defaults. When no type is
            // left, trimmed removes the space after the name.
            parts << (Quoted(s.Name) + QLatin1Char(' ') + PlainTypeName(s.Type)).trimmed();
            copied << s.Name;
        }
    Run(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(Quoted(fresh)));
    Run(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(Quoted(fresh), parts.join(QStringLiteral(", "))));
    QStringList quoted;
    for (const QString& c : copied)
        quoted << Quoted(c);
    const auto counterColumn = std::find_if(table.FColumns.Items.begin(), table.FColumns.Items.end(),
                                            [](const TColumnStructure& c) { return c.FAutoIncrement; });
    // Without a counter there are no ids to choose, so one statement copies the rows, in rowid
    // order to keep their sequence.
    if (counterColumn == table.FColumns.Items.end()) {
        Run(db, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY rowid").arg(Quoted(fresh), quoted.join(QStringLiteral(", ")), Quoted(name)));
    } else {
        std::vector<std::pair<int64_t, int64_t>> rows;  // rowid, the id it keeps (0: a new one)
        std::unordered_set<int64_t> taken;
        {
            // NULL is selected for a counter the file lacks, so column 1 exists in either case.
            auto q = db.Prepare(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                    .arg(counter.isEmpty() ? QStringLiteral("NULL") : Quoted(counter), Quoted(name)));
            while (q.Step()) {
                // A value counts as an id when it is stored as an integer; the text '5' gives 0.
                // The range is tested before taken.insert, whose second is false for a repeat.
                // Stored ids 5, NULL, 5, 2 thus give 5, 0, 0, 2.
                const int64_t id = q.ColumnType(1) == TSqliteType::stInteger ? q.ColumnInt(1) : 0;
                const bool keeps = id >= 1 && id <= INT32_MAX && taken.insert(id).second;
                rows.emplace_back(q.ColumnInt(0), keeps ? id : 0);
            }
        }
        auto insert = db.Prepare(QStringLiteral("INSERT INTO %1 (%2%3) SELECT @id%4 FROM %5 WHERE rowid = @rowid")
                                     .arg(Quoted(fresh), Quoted(counterColumn->FName), copied.isEmpty() ? QString() : QStringLiteral(", ") + quoted.join(QStringLiteral(", ")),
                                          copied.isEmpty() ? QString() : QStringLiteral(", ") + quoted.join(QStringLiteral(", ")), Quoted(name)));
        // Kept ids go in first, because AUTOINCREMENT numbers a null id after the largest one so
        // far. In the example 5 and 2 are inserted, then the other two rows get 6 and 7. In a
        // single pass a new id could take a number that a later row keeps.
        for (bool keeping : {true, false})
            for (const auto& [rowid, id] : rows) {
                if ((id != 0) != keeping)
                    continue;
                // SQLite refuses new bindings on a statement that has run until it is reset.
                insert.Reset();
                if (id != 0)
                    insert.BindInt("@id", id);
                else
                    insert.BindNull("@id");
                insert.BindInt("@rowid", rowid);
                insert.Execute();
            }
    }
    // The old table must go first, since the rename needs its name free. Its indexes vanish with
    // it, and UpdateMDB makes the schema's indexes after this returns.
    Run(db, QStringLiteral("DROP TABLE %1").arg(Quoted(name)));
    Run(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Quoted(fresh), Quoted(name)));
}

}  // namespace

// --- Collections

void TColumnStructure::Assign(const TColumnStructure& other) {
    // The target keeps its own relation and position, so it can take over another column's
    // definition without changing its place in the list.
    const QString related = FRelatedColumn;
    const int32_t ordinal = FOrdinalPosition;
    *this = other;
    FRelatedColumn = related;
    FOrdinalPosition = ordinal;
}

// Gives the first match or -1, which callers must test for before using the result as an index.
int TColumnStructures::IndexOf(const QString& name) const {
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i].FName.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void TColumnStructures::Sort() {
    // The sort is stable, so columns with the same position keep their order: A at 2, B at 1 and C
    // at 1 become B, C, A.
    std::stable_sort(Items.begin(), Items.end(), [](const TColumnStructure& a, const TColumnStructure& b) {
        return a.FOrdinalPosition < b.FOrdinalPosition;
    });
}

void TColumnStructures::ExchangeItems(int a, int b) {
    const int n = static_cast<int>(Items.size());
    // An index out of range leaves the list as it is, which covers the -1 that IndexOf can return.
    if (a < 0 || b < 0 || a >= n || b >= n)
        return;
    std::swap(Items[static_cast<size_t>(a)], Items[static_cast<size_t>(b)]);
}

int TDBStructure::IndexOf(const QString& name) const {
    for (size_t i = 0; i < FTables.size(); ++i)
        if (FTables[i].FName.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// --- Stream

void TDBStructure::LoadFromStream(QIODevice& stream) {
    TSchemaReader r(stream);
    // Tables are added to those FTables already holds, so load into an empty structure to get the
    // stream's schema alone. If a later table fails to read, the ones before it remain.
    const int32_t count = r.Int();
    for (int32_t i = 0; i < count; ++i) {
        TTableStructure table;
        ReadTable(r, table);
        FTables.push_back(std::move(table));
    }
}

void TDBStructure::SaveToStream(QIODevice& stream) const {
    TSchemaWriter w(stream);
    w.Int(static_cast<int32_t>(FTables.size()));
    for (const TTableStructure& t : FTables)
        WriteTable(w, t);
}

void TDBStructure::LoadFromBytes(const QByteArray& bytes) {
    // A missing schema member is an empty schema.
    if (bytes.isEmpty())
        return;
    // QBuffer needs a pointer to an array it may change, which the const argument cannot give. It
    // is a random-access device, so the reader checks string lengths against the bytes left.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    LoadFromStream(buffer);
}

QByteArray TDBStructure::SaveToBytes() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SaveToStream(buffer);
    buffer.close();
    return bytes;
}

// --- Applier

TStructureChanges TDBStructure::UpdateMDB(TSqliteDatabase& db) const {
    TStructureChanges changes;
    // The changes share this transaction and Commit comes last, so an exception on the way skips
    // it.
    TSqliteTransaction transaction(db);
    QStringList tables = Names(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    QStringList indexes = Names(db, "SELECT name FROM sqlite_master WHERE type = 'index'");
    for (const TTableStructure& table : FTables) {
        QString name;
        if (const QString* existing = FindIgnoringCase(tables, table.FName)) {
            // The file's spelling is used from here on, and it is copied because tables can grow
            // later.
            name = *existing;
            if (const std::vector<TStoredColumn> stored = StoredColumns(db, name); NeedsRebuild(table, stored)) {
                RebuildTable(db, name, table, stored);
                // A rebuild counts as one changed table; columns it brings in are not counted
                // under Columns.
                ++changes.Tables;
            }
            // This must be read after a possible rebuild, which already brings in the schema's
            // columns; an older list would have them added twice.
            const QStringList columns = Names(db, "SELECT name FROM pragma_table_info(@name)", name);
            for (const TColumnStructure& c : table.FColumns.Items) {
                if (FindIgnoringCase(columns, c.FName))
                    continue;
                if (c.FAutoIncrement) {
                    // SQLite cannot add a counter to a table: the rows get their row numbers as ids.
                    TColumnStructure plain = c;
                    plain.FAutoIncrement = false;
                    Run(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Quoted(name), ColumnSql(plain, false)));
                    Run(db, QStringLiteral("UPDATE %1 SET %2 = rowid").arg(Quoted(name), Quoted(c.FName)));
                } else {
                    Run(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Quoted(name), ColumnSql(c, false)));
                }
                ++changes.Columns;
            }
        } else {
            name = table.FName;
            QStringList parts;
            for (const TColumnStructure& c : table.FColumns.Items)
                parts << ColumnSql(c, true);
            Run(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(Quoted(name), parts.join(QStringLiteral(", "))));
            // A second schema entry with this name is then treated as an existing table instead of
            // being created again.
            tables << name;
            ++changes.Tables;
        }
        // Missing indexes are added to new and existing tables alike, found by name, so that a second
        // run adds nothing. An index named like one of the table's keys stands for that key (keys are
        // not made here) unless it is the primary key.
        const QStringList own = Names(db, "SELECT name FROM pragma_index_list(@name)", name);
        for (const TIndexStructure& index : table.FIndexes) {
            if (IsImpliedByCounter(table, index) || (!index.FPrimaryKey && NamedLikeAKey(table, index)))
                continue;
            // Both names are tried because IndexNameFor may have put the table's name in front on
            // an earlier run. Without the second test, club_ByName would not be recognised as
            // ByName, and the index would be made again.
            if (FindIgnoringCase(own, index.FName) || FindIgnoringCase(own, name + QLatin1Char('_') + index.FName))
                continue;
            const QString indexName = IndexNameFor(name, index, indexes);
            Run(db, IndexSql(name, indexName, index));
            // Index names are shared by the whole file, so tables handled later in this run must
            // see this one as used.
            indexes << indexName;
            ++changes.Indexes;
        }
    }
    transaction.Commit();
    return changes;
}

// --- The program's own schema

namespace {

TColumnStructure SchemaColumn(const TColumnInfo& info, int ordinal) {
    TColumnStructure c;
    c.FName = info.Name;
    c.FOrdinalPosition = ordinal;
    // The choice here settles the SQLite type through SqlTypeOfSchema: ctCurrency and ctFlag end
    // up as INTEGER, ctDateTime as REAL and ctMemo as TEXT. The size is carried over for ctText
    // alone.
    switch (info.Type) {
    case TColumnType::ctText:
        c.FType = sdtVarWChar;
        c.FDefinedSize = info.Size;
        c.FAllowZeroLength = true;
        c.FCompressedUNICODEStrings = true;
        break;
    case TColumnType::ctMemo:
        c.FType = sdtLongVarWChar;
        c.FAllowZeroLength = true;
        c.FCompressedUNICODEStrings = true;
        break;
    case TColumnType::ctDateTime:
        c.FType = sdtDate;
        break;
    case TColumnType::ctFlag:
        c.FType = sdtBoolean;
        break;
    case TColumnType::ctCurrency:
        c.FType = sdtCurrency;
        break;
    case TColumnType::ctFloat:
        c.FType = sdtDouble;
        break;
    case TColumnType::ctBlob:
        c.FType = sdtLongVarBinary;
        break;
    // A reference becomes a plain integer column, and CurrentSchema makes no key structure for it.
    case TColumnType::ctInteger:
    case TColumnType::ctReference:
        c.FType = sdtInteger;
        break;
    }
    return c;
}

}  // namespace

TDBStructure CurrentSchema() {
    TDBStructure schema;
    for (const TTableInfo* info : AllTables()) {
        // The reference stays valid for the whole pass, because FTables grows just here, at its
        // start.
        TTableStructure& table = schema.FTables.emplace_back();
        table.FName = info->Name();
        // Positions count from 1. An id takes 1 and the table's own columns follow from 2; without
        // an id they start at 1.
        int ordinal = 1;
        if (info->HasId()) {
            TColumnStructure id = SchemaColumn({QStringLiteral("id"), TColumnType::ctInteger, 0}, ordinal++);
            id.FAutoIncrement = true;
            id.FNullable = false;
            table.FColumns.Items.push_back(id);
            // The schema records the primary key as an index, but UpdateMDB creates none for it,
            // since IsImpliedByCounter finds the counter as its sole column.
            TIndexStructure& primary = table.FIndexes.emplace_back();
            primary.FName = QStringLiteral("PrimaryKey");
            primary.FPrimaryKey = true;
            primary.FUnique = true;
            primary.FColumns.Items.push_back(id);
        }
        for (const TColumnInfo& c : info->ColumnInfos())
            table.FColumns.Items.push_back(SchemaColumn(c, ordinal++));
        // The loader reads a draw's nodes by their draw.
        if (info == &MatchTable()) {
            TIndexStructure& byDraw = table.FIndexes.emplace_back();
            byDraw.FName = QStringLiteral("teammatch_draw");
            // The match table must have a draw column, as the lookup's result is dereferenced at
            // once. The 1 is the position within the index, not within the table.
            byDraw.FColumns.Items.push_back(SchemaColumn(*info->FindColumn(QStringLiteral("draw")), 1));
        }
    }
    return schema;
}

}  // namespace orvane
