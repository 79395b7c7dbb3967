/*
 * Holds one fixed table of text lengths and answers from it, either as a whole or for one column.
 * A lookup walks the table from the top and compares both names, so a column name that several
 * tables share is told apart by its table.
 */
#include "model/core/column_lengths.h"

#include <QString>

namespace orvane {

namespace {

// By table, in the order of the file's definition of its columns.
constexpr TColumnLength kColumnLengths[] = {
    {"scoringformat", "name", 50},
    {"location", "name", 50},
    {"location", "address", 100},
    {"location", "postalcode", 20},
    {"location", "city", 50},
    {"location", "phone", 30},
    {"location", "state", 50},
    {"official", "name", 50},
    {"official", "phone", 30},
    {"official", "office", 30},
    {"official", "mobile", 30},
    {"official", "email", 100},
    {"team", "name", 100},
    {"team", "teamid", 20},
    {"team", "shirtcolor", 30},
    {"team", "contact", 100},
    {"team", "address", 100},
    {"team", "postalcode", 20},
    {"team", "city", 50},
    {"team", "state", 50},
    {"team", "phone", 30},
    {"team", "office", 30},
    {"team", "mobile", 30},
    {"team", "fax", 30},
    {"team", "email", 100},
    {"player", "name", 50},
    {"player", "firstname", 50},
    {"player", "middlename", 20},
    {"player", "memberid", 20},
    {"player", "mobile", 30},
    {"player", "email", 100},
    {"event", "name", 50},
    {"stage", "name", 50},
    {"fixturetemplate", "name", 50},
    {"fixture", "name", 50},
    {"payment", "code", 50},
    {"link", "name", 100},
    {"draw", "name", 50},
    // The tournament's own texts are settings rows.
    {"settings", "value", 255},
};

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const TColumnLength> ColumnLengths() { return kColumnLengths; }

// The first row that matches both names wins: "Team" and "Name" give 100, "player" and "name" give
// 50.
int ColumnLength(const char* table, const char* column) {
    for (const TColumnLength& c : kColumnLengths)
        if (QLatin1String(c.Table).compare(QLatin1String(table), Qt::CaseInsensitive) == 0 &&
            QLatin1String(c.Column).compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return c.Length;
    // 0 means that no length is known, not that the text must be empty; callers have to tell the
    // two apart before they limit an edit.
    return 0;
}

}  // namespace orvane
