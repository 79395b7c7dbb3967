// What the .xls reader program (orvane-xls) writes to its standard output for the program to decode:
// FreeXL runs there, in a process of its own, so that a crafted workbook that makes FreeXL misbehave
// takes down that process only. Kept free of Qt: the reader program links FreeXL and nothing else.
//
// All numbers little-endian. The output is the magic, then records, each a tag byte and its fields:
//   'N' u32 length, UTF-8 bytes         a sheet's name, one for each sheet, all before the first 'S'
//   'S' u32 rows, u32 columns, u8 kept  a sheet's box, in the names' order; kept is 0 when the reader
//                                       left its cells out (the sheets' boxes past the cell limit)
//   'I' u32 row, u32 column, i32        an integer cell of the last 'S'
//   'F' u32 row, u32 column, f64        a floating-point cell
//   'T' 'D' 'M' 'H' u32 row, u32 column, u32 length, UTF-8 bytes
//                                       a text, a date (yyyy-MM-dd), a date and time
//                                       (yyyy-MM-dd hh:mm:ss) or a time (hh:mm:ss)
//   'Z' u32 count                       how many NUL characters the reader left out of the texts
//                                       (none when there were none), after the last cell
//   'E'                                 the end: nothing follows
// The command line: orvane-xls FILE MAXCELLS. The exit code is 0 when the output is whole, 2 when
// FreeXL cannot open the file, 1 for another failure.
#pragma once

namespace orvane::xls_cells {

inline constexpr char kMagic[] = "OXLS1\n"; // its 6 bytes, without the terminating NUL
inline constexpr int kMagicSize = 6;

inline constexpr char kName = 'N';
inline constexpr char kSheet = 'S';
inline constexpr char kInt = 'I';
inline constexpr char kDouble = 'F';
inline constexpr char kText = 'T';
inline constexpr char kDate = 'D';
inline constexpr char kDateTime = 'M';
inline constexpr char kTime = 'H';
inline constexpr char kNulCharacters = 'Z';
inline constexpr char kEnd = 'E';

inline constexpr int kExitUnreadable = 2;

} // namespace orvane::xls_cells
