// Reads an .xlsx workbook: our zip reader, then the workbook, shared strings, styles and sheets.
#include "read_workbook_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return ReadWorkbookInput(data, size, "xlsx"); }
