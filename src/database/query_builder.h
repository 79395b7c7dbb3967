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

class TOrvaneQueryBuilder {
public:
    const TOrvaneDBTable* FTable = nullptr;
    std::vector<const TOrvaneDBField*> Params;
    QStringList FWhere;

    // "INSERT INTO [t] \r\n ([a], [b])\r\n VALUES \r\n(@a, substr(@b,1,50));"; empty without a table.
    QString InsertCommand() const;
    // "UPDATE [t] SET \r\n[a] = @a, \r\n[b] = @b \r\nWHERE ([id] = @id) ;"; empty without a table or
    // where columns.
    QString UpdateCommand() const;
};

}  // namespace orvane
