// Reads an .xls workbook through FreeXL.
#include "read_workbook_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return ReadWorkbookInput(data, size, "xls"); }
