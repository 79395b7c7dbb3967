// The column cache of the open tournament file and the builder of the batch writers' INSERT and
// UPDATE texts. Names in the texts come from the file's own schema, never from input; every value is
// a named parameter ("@" and the column name).
#pragma once

#include "database/column_map.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace orvane {

class TSqliteDatabase;

class EDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TOrvaneDBField {
    QString FName;  // as the file stores it
    int FSize = 0;  // characters of a short text column (from the program's own tables), else 0
    TColumnType FDataType = TColumnType::ctInteger;
    QString FDeclaredType;  // the type the file's definition gives the column
    int FPrimaryKey = 0;    // its place in the table's primary key, 0 when outside it
    bool IsShortText() const { return FDataType == TColumnType::ctText && FSize > 0; }
};

class TOrvaneDBTable {
public:
    QString FName;  // lower case
    // Lower-cased column name to column.
    std::map<QString, TOrvaneDBField> OrvaneDBFields;
    // The column by its name in any case; throws when the file lacks it.
    const TOrvaneDBField& Field(const QString& name) const;
};

// The tables and columns of one open file. Read again for every file opened: a cache that outlived
// its file would write another file with the first one's columns.
class TOrvaneDBSchema {
public:
    // Reads the file's tables; the sizes and kinds of columns come from the program's tables.
    void Read(TSqliteDatabase& db);
    void Clear() { OrvaneDBTables.clear(); }
    const TOrvaneDBTable* FindTable(const QString& name) const;
    // Throws when the file lacks the table.
    const TOrvaneDBTable& Table(const QString& name) const;
    std::map<QString, TOrvaneDBTable> OrvaneDBTables;
};

class TTableInfo;

// What is wrong with a stored table of one of the program's kinds, in a form SQLite would carry on
// silently: its "id" is not the row's own integer key (so rows can share an id, or have none), or a
// column is declared so that SQLite turns its values into another type (a text column of a number
// type makes "007" the number 7; a number column of a text type stores numbers as texts). Empty when
// nothing is.
QString TableFault(const TOrvaneDBTable& stored, const TTableInfo& table);

// How SQLite treats the values of a column declared with this type: as texts, as numbers, or as given.
enum class TTypeAffinity { taText, taNumber, taNone };
TTypeAffinity AffinityOf(const QString& declaredType);

class TOrvaneQueryBuilder {
public:
    const TOrvaneDBTable* FTable = nullptr;
    std::vector<const TOrvaneDBField*> Params;
    QStringList FWhere;

    // "INSERT INTO [t] \r\n ([a], [b])\r\n VALUES \r\n(@a, @b);"; empty without a table. A short
    // text's value is bound cut to its column's size (CutToColumnSize).
    QString InsertCommand() const;
    // "UPDATE [t] SET \r\n[a] = @a, \r\n[b] = @b \r\nWHERE ([id] = @id) ;"; empty without a table or
    // where columns.
    QString UpdateCommand() const;
    // "SELECT [a], [b] FROM [t] WHERE ([id] = @id) ;" (SELECT 1 without columns): the stored values a
    // writer compares with before it assigns; empty without a table or where columns.
    QString SelectCommand() const;
};

// The text cut to size characters (a character beyond the basic plane counts once and is never split);
// the whole text for size 0.
QString CutToColumnSize(const QString& text, int size);

}  // namespace orvane
