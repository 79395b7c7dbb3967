/*
 * Caches the tables and columns of an open tournament file and builds the writers' parameterised
 * SQL texts. Read takes each table from SQLite's catalogue and joins its columns with the kinds
 * and sizes of the program's own tables; FindTable, Table and Field then look names up in lower
 * case. TableFault judges a cached table against the program's definition through AffinityOf. A
 * query builder holds plain pointers, so those that lead into this cache must not be used after
 * Read or Clear.
 */
#include "database/query_builder.h"

#include "database/tournament_tables.h"
#include "platform/sqlite_database.h"

namespace orvane {

const TOrvaneDBField& TOrvaneDBTable::Field(const QString& name) const {
    auto it = OrvaneDBFields.find(name.toLower());
    if (it == OrvaneDBFields.end())
        throw EDatabaseError(QStringLiteral("The tournament file lacks column %1 of table %2")
                                 .arg(name, FName)
                                 .toStdString());
    return it->second;
}

void TOrvaneDBSchema::Read(TSqliteDatabase& db) {
    OrvaneDBTables.clear();
    std::vector<QString> names;
    {
        auto q = db.Prepare(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
        while (q.Step())
            names.push_back(q.ColumnText(0));
    }
    // The table name comes from the file's own catalogue; pragma_table_info takes it as a value. One
    // statement serves every table.
    auto q = db.Prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(@table)"));
    for (const QString& name : names) {
        TOrvaneDBTable table;
        table.FName = name.toLower();
        // Stays null for a table the program does not know. Its columns are cached all the same,
        // with the defaults of TOrvaneDBField: kind ctInteger and size 0.
        const TTableInfo* known = nullptr;
        for (const TTableInfo* t : AllTables())
            if (t->Name().compare(name, Qt::CaseInsensitive) == 0)
                known = t;
        // SQLite refuses new values on a statement that is still being stepped, so it is reset
        // before each table's name is bound.
        q.Reset();
        q.BindText("@table", name);
        while (q.Step()) {
            TOrvaneDBField field;
            field.FName = q.ColumnText(0);
            field.FDeclaredType = q.ColumnText(1);
            field.FPrimaryKey = static_cast<int>(q.ColumnInt(2));
            if (const TColumnInfo* info = known ? known->FindColumn(field.FName) : nullptr) {
                field.FDataType = info->Type;
                field.FSize = info->Size;
            }
            table.OrvaneDBFields.emplace(field.FName.toLower(), field);
        }
        OrvaneDBTables.emplace(table.FName, std::move(table));
    }
}

// The first matching test decides: "POINT" contains "INT" and counts as a number, VARCHAR(50) is
// text, BLOB or no type at all leaves values as given, and DOUBLE or DATETIME reach the last line
// as numbers.
TTypeAffinity AffinityOf(const QString& declaredType) {
    // SQLite's own rules, in their order.
    const QString t = declaredType.toUpper();
    if (t.contains(QLatin1String("INT")))
        return TTypeAffinity::taNumber;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return TTypeAffinity::taText;
    if (t.isEmpty() || t.contains(QLatin1String("BLOB")))
        return TTypeAffinity::taNone;
    return TTypeAffinity::taNumber;
}

QString TableFault(const TOrvaneDBTable& stored, const TTableInfo& table) {
    if (table.HasId()) {
        auto id = stored.OrvaneDBFields.find(QStringLiteral("id"));
        int keyColumns = 0;
        for (const auto& [name, field] : stored.OrvaneDBFields)
            keyColumns += field.FPrimaryKey > 0 ? 1 : 0;
        // SQLite makes a column the row's own key only when it is the sole primary key column and
        // is declared INTEGER. "INT", or a key made of id and a second column (keyColumns is 2),
        // is therefore reported.
        if (id == stored.OrvaneDBFields.end() || id->second.FPrimaryKey != 1 || keyColumns != 1 ||
            id->second.FDeclaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) != 0)
            return QStringLiteral("table %1 has no integer key \"id\" of its rows").arg(table.Name());
    }
    for (const TColumnInfo& c : table.ColumnInfos()) {
        auto it = stored.OrvaneDBFields.find(c.Name.toLower());
        // A missing column is no fault here; only columns the file does have are judged.
        if (it == stored.OrvaneDBFields.end())
            continue;
        const TTypeAffinity affinity = AffinityOf(it->second.FDeclaredType);
        const bool text = c.Type == TColumnType::ctText || c.Type == TColumnType::ctMemo;
        if (c.Type == TColumnType::ctBlob)
            continue;
        // taNone passes for both kinds, since it converts nothing. A text column declared INT is
        // reported, and so is a number column declared TEXT.
        if (text ? affinity == TTypeAffinity::taNumber : affinity == TTypeAffinity::taText)
            return QStringLiteral("column %1 of table %2 is declared %3").arg(it->second.FName, table.Name(), it->second.FDeclaredType);
    }
    return QString();
}

const TOrvaneDBTable* TOrvaneDBSchema::FindTable(const QString& name) const {
    auto it = OrvaneDBTables.find(name.toLower());
    return it == OrvaneDBTables.end() ? nullptr : &it->second;
}

const TOrvaneDBTable& TOrvaneDBSchema::Table(const QString& name) const {
    if (const TOrvaneDBTable* t = FindTable(name))
        return *t;
    throw EDatabaseError(QStringLiteral("The tournament file lacks table %1").arg(name).toStdString());
}

namespace {

// A short text is cut to its column's size by the writer before it is bound (CutToColumnSize), not by
// the statement: SQLite's text functions end a text at its first NUL character.
QString ValueExpression(const TOrvaneDBField& f) { return QStringLiteral("@%1").arg(f.FName); }

// For the columns a and b this gives "WHERE ([a] = @a) AND ([b] = @b) ;". A null bound to one of
// them matches no row, as "=" is never true for null in SQL.
QString WhereClause(const QStringList& where) {
    QString text = QStringLiteral("WHERE ");
    for (qsizetype i = 0; i < where.size(); ++i) {
        text += QStringLiteral("([%1] = @%1)").arg(where[i]);
        text += i + 1 < where.size() ? QStringLiteral(" AND ") : QStringLiteral(" ");
    }
    return text + QStringLiteral(";");
}

}  // namespace

QString CutToColumnSize(const QString& text, int size) {
    // Counted in characters (code points), so a character beyond the basic plane is never split.
    if (size <= 0 || text.size() <= size)
        return text;
    qsizetype end = 0;
    // With size 2, a text of "a", one surrogate pair and "b" has four units; end moves to 1 and
    // then to 3, so the pair stays whole. A lone surrogate counts as one character.
    for (int n = 0; n < size && end < text.size(); ++n)
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
    return text.left(end);
}

QString TOrvaneQueryBuilder::InsertCommand() const {
    if (!FTable)
        return QString();
    QString text = QStringLiteral("INSERT INTO [%1] \r\n (").arg(FTable->FName);
    for (std::size_t i = 0; i < Params.size(); ++i) {
        text += QStringLiteral("[%1]").arg(Params[i]->FName);
        if (i + 1 < Params.size())
            text += QStringLiteral(", ");
    }
    text += QStringLiteral(")\r\n VALUES \r\n(");
    for (std::size_t i = 0; i < Params.size(); ++i) {
        text += ValueExpression(*Params[i]);
        if (i + 1 < Params.size())
            text += QStringLiteral(", ");
    }
    text += QStringLiteral(");");
    return text;
}

QString TOrvaneQueryBuilder::UpdateCommand() const {
    // Without where columns the statement would change every row of the table, so no text is
    // given. A column named both in Params and in FWhere shares one parameter, and so one value.
    if (!FTable || FWhere.isEmpty())
        return QString();
    QString text = QStringLiteral("UPDATE [%1] SET \r\n").arg(FTable->FName);
    for (std::size_t i = 0; i < Params.size(); ++i) {
        const TOrvaneDBField& f = *Params[i];
        text += QStringLiteral("[%1] = %2").arg(f.FName, ValueExpression(f));
        text += i + 1 < Params.size() ? QStringLiteral(", ") : QStringLiteral(" ");
        text += QStringLiteral("\r\n");
    }
    return text + WhereClause(FWhere);
}

QString TOrvaneQueryBuilder::SelectCommand() const {
    if (!FTable || FWhere.isEmpty())
        return QString();
    QString text = QStringLiteral("SELECT ");
    for (std::size_t i = 0; i < Params.size(); ++i) {
        text += QStringLiteral("[%1]").arg(Params[i]->FName);
        if (i + 1 < Params.size())
            text += QStringLiteral(", ");
    }
    // With no columns to compare, the statement still tells whether the row exists.
    if (Params.empty())
        text += QStringLiteral("1");
    return text + QStringLiteral(" FROM [%1] ").arg(FTable->FName) + WhereClause(FWhere);
}

}  // namespace orvane
