// Reads a .csv file: the first byte chooses the encoding (the wizard's three and two more) and the
// separator, the rest is the file.
#include "read_workbook_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    static const char* const encodings[] = {"UTF-8", "ISO-8859-1", "UTF-16", "UTF-16BE", "UTF-32"};
    static const char delimiters[] = {',', ';', '\t', '"'};
    orvane::TCsvOptions csv;
    csv.Encoding = encodings[data[0] % 5];
    csv.Delimiter = QLatin1Char(delimiters[(data[0] >> 4) % 4]);
    return ReadWorkbookInput(data + 1, size - 1, "csv", csv);
}
