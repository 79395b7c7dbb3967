// The checks that admit a file as a tournament file before anything of it is loaded or written: what
// no tournament file has (triggers, views, check constraints, generated columns: the program defines
// none, and one would run, refuse or rewrite what the program stores behind its back) and the tables
// and columns of the program. The data module runs them when it opens a file, the upgrade before it
// asks or writes anything; the sentences they refuse with are platform/tournament_file_messages.h's.
#pragma once

#include <QStringList>

namespace orvane {

class TOrvaneDBSchema;
class TSqliteDatabase;

// The triggers and views of a file ("trigger name", "view name"): a file that has one is refused until
// they are dropped (the upgrade asks the user first).
QStringList ForeignSchemaObjects(TSqliteDatabase& db);
// The check constraints and generated columns of the file's tables of the program ("a check constraint
// on table team", "the generated column x of table team"). Such a file is refused: they cannot be
// dropped as a trigger can.
QStringList ForeignTableConstraints(TSqliteDatabase& db);
// Drops the file's triggers and views, in one transaction.
void DropForeignSchemaObjects(TSqliteDatabase& db);

// Admits the open file whose structure schema holds (read from db): raises EDatabaseError naming the
// file for a foreign object or constraint, a core table or column it lacks, or a table of another
// shape. False when it lacks only tables of the kinds beyond the core or columns added since, which
// opening adds; true when it has every one.
bool AdmitFileStructure(TSqliteDatabase& db, const TOrvaneDBSchema& schema);

}  // namespace orvane
