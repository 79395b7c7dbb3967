/*
 * Decides whether an open SQLite database has the structure of a tournament file, by reading
 * sqlite_master and comparing the tables with the program's own descriptions. AdmitFileStructure
 * first collects what the two listing functions find and throws if there is anything, then goes
 * through tables and columns and throws at the first fault. Its result tells the caller whether
 * something still has to be added. DropForeignSchemaObjects is the one function here that writes;
 * it leaves table constraints alone, so a file with those is still refused afterwards.
 */
#include "database/file_admission.h"

#include "database/query_builder.h"
#include "database/tournament_tables.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"

#include <algorithm>

namespace orvane {

// Indexes and tables are not listed, so an extra one of either is no ground for refusal here.
QStringList ForeignSchemaObjects(TSqliteDatabase& db) {
    QStringList names;
    auto q = db.Prepare(QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') ORDER BY rowid"));
    while (q.Step())
        names << QStringLiteral("%1 %2").arg(q.ColumnText(0), q.ColumnText(1));
    return names;
}

namespace {

// Whether a CREATE TABLE text has the word CHECK outside its quoted names, texts and comments.
bool HasCheckConstraint(const QString& sql) {
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        // Starts on the opening quote and leaves i just past the closing one. In 'it''s' the
        // doubled quote is stepped over as a pair; an unclosed text runs past the end, which ends
        // the scan.
        auto skipTo = [&](QChar end) {
            for (++i; i < n; ++i) {
                if (sql[i] != end)
                    continue;
                // A quote doubled inside a quoted text or name is part of it.
                if (end != QLatin1Char(']') && i + 1 < n && sql[i + 1] == end) {
                    ++i;
                    continue;
                }
                break;
            }
            ++i;
        };
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            skipTo(c);
        } else if (c == QLatin1Char('[')) {
            skipTo(QLatin1Char(']'));
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed comment reaches to the end of the text, as it does for SQLite.
            i = end < 0 ? n : end + 2;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            // The whole word is taken before it is compared, so names like checked or my_check do
            // not match.
            const qsizetype start = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_') || sql[i] == QLatin1Char('$')))
                ++i;
            if (QStringView(sql).mid(start, i - start).compare(QLatin1String("CHECK"), Qt::CaseInsensitive) == 0)
                return true;
        } else {
            ++i;
        }
    }
    return false;
}

}  // namespace

QStringList ForeignTableConstraints(TSqliteDatabase& db) {
    QStringList found;
    auto tables = db.Prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid"));
    while (tables.Step()) {
        const QString name = tables.ColumnText(0);
        // Tables the program does not know are skipped, whatever constraints they have.
        const bool ours = std::any_of(AllTables().begin(), AllTables().end(), [&name](const TTableInfo* t) {
            return t->Name().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!ours)
            continue;
        if (HasCheckConstraint(tables.ColumnText(1)))
            found << QStringLiteral("a check constraint on table %1").arg(name);
        auto generated = db.Prepare(QStringLiteral("SELECT name FROM pragma_table_xinfo(@name) WHERE hidden IN (2, 3)"));
        generated.BindText("@name", name);
        while (generated.Step())
            found << QStringLiteral("the generated column %1 of table %2").arg(generated.ColumnText(0), name);
    }
    return found;
}

void DropForeignSchemaObjects(TSqliteDatabase& db) {
    QStringList drops;
    {
        // The inner block ends this read of sqlite_master before the first DROP changes it.
        auto q = db.Prepare(QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view')"));
        while (q.Step()) {
            // The name comes from the file: quoted as an identifier (its quotes doubled), it can only name the object.
            const QString name = q.ColumnText(1);
            // A view named a"b gives DROP VIEW IF EXISTS "a""b". IF EXISTS matters because
            // dropping a view also drops its triggers, which may still be on the list.
            drops << QStringLiteral("DROP %1 IF EXISTS \"%2\"")
                         .arg(q.ColumnText(0) == QLatin1String("view") ? QStringLiteral("VIEW") : QStringLiteral("TRIGGER"),
                              QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
        }
    }
    TSqliteTransaction transaction(db);
    for (const QString& drop : drops)
        db.Execute(drop.toUtf8().constData());
    transaction.Commit();
}

bool AdmitFileStructure(TSqliteDatabase& db, const TOrvaneDBSchema& schema) {
    // The program defines no triggers and no views: one in the file would run, or be read, behind the
    // program's back (a trigger that wipes the draws on every save).
    const QStringList foreign = ForeignSchemaObjects(db) + ForeignTableConstraints(db);
    if (!foreign.isEmpty())
        throw EDatabaseError(ForeignObjectsMessage(db.FileName(), foreign).toStdString());
    // A refusal names the file, as every refusal of an open does.
    const auto refuse = [&db](const QString& fault) {
        throw EDatabaseError(StructureFaultMessage(db.FileName(), fault).toStdString());
    };
    bool missing = false;
    // Tables that may be absent as a whole; a missing one is noted, not refused.
    const std::vector<const TTableInfo*>& added = RecordTables();
    for (const TTableInfo* table : AllTables()) {
        const TOrvaneDBTable* stored = schema.FindTable(table->Name());
        if (!stored && std::find(added.begin(), added.end(), table) != added.end()) {
            missing = true;
            continue;
        }
        // refuse throws, so stored is not null from here on.
        if (!stored)
            refuse(QStringLiteral("it lacks table %1").arg(table->Name()));
        const TOrvaneDBTable& t = *stored;
        // The field map is keyed by lower-case names, so the spelling in the file does not matter.
        const auto has = [&t](const QString& column) { return t.OrvaneDBFields.count(column.toLower()) > 0; };
        if (table->HasId() && !has(QStringLiteral("id")))
            refuse(QStringLiteral("it lacks column id of table %1").arg(t.FName));
        if (const QString fault = TableFault(t, *table); !fault.isEmpty())
            refuse(fault);
        for (const TColumnInfo& c : table->ColumnInfos()) {
            if (has(c.Name))
                continue;
            // Only a column marked as added later may be missing; a lacking core column ends the
            // check.
            if (!c.Added)
                refuse(QStringLiteral("it lacks column %1 of table %2").arg(c.Name, t.FName));
            missing = true;
        }
    }
    // Every fault has thrown by now, so what is missing can be added on opening.
    return !missing;
}

}  // namespace orvane
