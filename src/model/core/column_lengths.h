// The lengths of the short texts of the tournament file that the property dialogs let the user type.
// The dialogs limit their edits to them, so that the user meets the limit while typing instead of
// finding the text cut when it is stored. The file's own tables are what these follow; a test of the
// database holds each length equal to its column there.
#pragma once

#include <span>

namespace orvane {

struct TColumnLength {
    const char* Table;
    const char* Column;
    int Length;
};

// Every column listed, for the test that holds them to the file's tables.
std::span<const TColumnLength> ColumnLengths();
// The length of the table's column, names matched without regard to case; 0 when it is not listed.
int ColumnLength(const char* table, const char* column);

}  // namespace orvane
