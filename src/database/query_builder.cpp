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
    auto q = db.Prepare(QStringLiteral("SELECT name FROM pragma_table_info(@table)"));
    for (const QString& name : names) {
        TOrvaneDBTable table;
        table.FName = name.toLower();
        const TTableInfo* known = nullptr;
        for (const TTableInfo* t : AllTables())
            if (t->Name().compare(name, Qt::CaseInsensitive) == 0)
                known = t;
        q.Reset();
        q.BindText("@table", name);
        while (q.Step()) {
            TOrvaneDBField field;
            field.FName = q.ColumnText(0);
            if (const TColumnInfo* info = known ? known->FindColumn(field.FName) : nullptr) {
                field.FDataType = info->Type;
                field.FSize = info->Size;
            }
            table.OrvaneDBFields.emplace(field.FName.toLower(), field);
        }
        OrvaneDBTables.emplace(table.FName, std::move(table));
    }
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

QString ValueExpression(const TOrvaneDBField& f) {
    return f.IsShortText() ? QStringLiteral("substr(@%1,1,%2)").arg(f.FName).arg(f.FSize)
                           : QStringLiteral("@%1").arg(f.FName);
}

}  // namespace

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
    if (!FTable || FWhere.isEmpty())
        return QString();
    QString text = QStringLiteral("UPDATE [%1] SET \r\n").arg(FTable->FName);
    for (std::size_t i = 0; i < Params.size(); ++i) {
        const TOrvaneDBField& f = *Params[i];
        text += QStringLiteral("[%1] = %2").arg(f.FName, ValueExpression(f));
        text += i + 1 < Params.size() ? QStringLiteral(", ") : QStringLiteral(" ");
        text += QStringLiteral("\r\n");
    }
    text += QStringLiteral("WHERE ");
    for (qsizetype i = 0; i < FWhere.size(); ++i) {
        text += QStringLiteral("([%1] = @%1)").arg(FWhere[i]);
        text += i + 1 < FWhere.size() ? QStringLiteral(" AND ") : QStringLiteral(" ");
    }
    text += QStringLiteral(";");
    return text;
}

}  // namespace orvane
