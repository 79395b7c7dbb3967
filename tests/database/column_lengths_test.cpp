// The lengths the property dialogs limit their edits to (model/core/column_lengths.h) are those of the
// file's own tables: a column whose size changes there without the list following fails here.
#include "database/tournament_tables.h"
#include "model/core/column_lengths.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvane;

namespace {

const TTableInfo* TableNamed(const char* name) {
    for (const TTableInfo* table : AllTables())
        if (table->Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return table;
    return nullptr;
}

TEST(ColumnLengths, EachIsTheSizeOfItsShortTextColumnInTheFilesTables) {
    ASSERT_FALSE(ColumnLengths().empty());
    for (const TColumnLength& c : ColumnLengths()) {
        SCOPED_TRACE(std::string(c.Table) + "." + c.Column);
        const TTableInfo* table = TableNamed(c.Table);
        ASSERT_NE(table, nullptr);
        const TColumnInfo* column = table->FindColumn(QLatin1String(c.Column));
        ASSERT_NE(column, nullptr);
        EXPECT_TRUE(IsShortText(column->Type));
        EXPECT_EQ(c.Length, column->Size);
        EXPECT_EQ(ColumnLength(c.Table, c.Column), c.Length);
    }
}

TEST(ColumnLengths, NamesAreMatchedWithoutRegardToCaseAndAnUnlistedColumnHasNone) {
    EXPECT_EQ(ColumnLength("Team", "PostalCode"), 20);
    EXPECT_EQ(ColumnLength("SETTINGS", "Value"), kSettingValueSize);
    EXPECT_EQ(ColumnLength("team", "memo"), 0);
    EXPECT_EQ(ColumnLength("nosuchtable", "name"), 0);
}

}  // namespace
