// orvane-xls: opens an .xls workbook with FreeXL and writes its sheets to standard output in the form
// of xls_cells_format.h. The program starts it for each .xls file it reads, so that FreeXL's faults
// on a crafted file stay in this process.
#include "xls_cells_format.h"

#include <dlfcn.h>
#include <freexl.h>
#include <iconv.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace orvane::xls_cells;

std::string Out;

// The NUL characters left out of the workbook's texts.
unsigned long long NulCharacters = 0;

} // namespace

// FreeXL converts every text of the workbook to UTF-8 through iconv and hands it on as a C string, so
// a NUL inside a text (U+0000, a 0 byte in UTF-8 and nowhere else) would end it there and the rest
// would be lost without a word. This program's own iconv runs the C library's and takes the NULs out
// of what it wrote, counting them, so that FreeXL keeps the whole text without them; the program
// tells the user, as it does for a .csv file.
extern "C" size_t iconv(iconv_t cd, char** inbuf, size_t* inbytesleft, char** outbuf, size_t* outbytesleft) {
    using TIconv = size_t (*)(iconv_t, char**, size_t*, char**, size_t*);
    static const auto real = reinterpret_cast<TIconv>(dlsym(RTLD_NEXT, "iconv"));
    if (!real)
        return static_cast<size_t>(-1);
    char* const start = outbuf && *outbuf ? *outbuf : nullptr;
    const size_t result = real(cd, inbuf, inbytesleft, outbuf, outbytesleft);
    if (start && *outbuf > start) {
        // FreeXL converts some texts with their terminating NUL, which stays: only a NUL that a
        // character follows would cut a text short.
        char* last = *outbuf;
        while (last > start && last[-1] == 0)
            --last;
        char* kept = start;
        for (char* p = start; p < last; ++p) {
            if (*p != 0)
                *kept++ = *p;
            else
                ++NulCharacters;
        }
        if (kept < last) {
            // The terminating NULs move up behind the text; the bytes given up are cleared.
            const auto dropped = static_cast<size_t>(last - kept);
            const auto trailing = static_cast<size_t>(*outbuf - last);
            std::memset(kept, 0, trailing + dropped);
            *outbuf = kept + trailing;
            *outbytesleft += dropped;
        }
    }
    return result;
}

namespace {

void PutU32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        Out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutBytes(const char* text) {
    const std::size_t length = text ? std::strlen(text) : 0;
    PutU32(static_cast<std::uint32_t>(length));
    Out.append(text ? text : "", length);
}

// Written in pieces, so that a large sheet is not held whole here too.
bool Flush() {
    const bool ok = std::fwrite(Out.data(), 1, Out.size(), stdout) == Out.size();
    Out.clear();
    return ok;
}

int Fail(const void* handle, int code) {
    if (handle)
        freexl_close(handle);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 1;
    // The tests of the program's side: the reader fails as a FreeXL led astray would.
    if (const char* test = std::getenv("ORVANE_XLS_READER_TEST")) {
        if (std::strcmp(test, "crash") == 0)
            std::abort();
        if (std::strcmp(test, "hang") == 0)
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        if (std::strcmp(test, "garbage") == 0) {
            std::fputs("OXLS1\nN\xff\xff\xff\x7f", stdout);
            return 0;
        }
    }
    const unsigned long long maxCells = std::strtoull(argv[2], nullptr, 10);
    const void* handle = nullptr;
    if (freexl_open(argv[1], &handle) != FREEXL_OK)
        return Fail(handle, kExitUnreadable);
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        count = 0;
    if (count > 65535)
        count = 65535;
    Out.append(kMagic, kMagicSize);
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        Out.push_back(kName);
        PutBytes(freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) == FREEXL_OK
                     ? name
                     : nullptr);
    }
    unsigned long long cells = 0;
    for (unsigned int i = 0; i < count; ++i) {
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(i)) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
            return Fail(handle, kExitUnreadable);
        cells += static_cast<unsigned long long>(rows) * columns;
        const bool kept = cells <= maxCells;
        Out.push_back(kSheet);
        PutU32(rows);
        PutU32(columns);
        Out.push_back(kept ? 1 : 0);
        for (unsigned int r = 0; kept && r < rows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK)
                    continue;
                char tag = 0;
                switch (value.type) {
                case FREEXL_CELL_INT:
                    tag = kInt;
                    break;
                case FREEXL_CELL_DOUBLE:
                    tag = kDouble;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    tag = kText;
                    break;
                case FREEXL_CELL_DATE:
                    tag = kDate;
                    break;
                case FREEXL_CELL_DATETIME:
                    tag = kDateTime;
                    break;
                case FREEXL_CELL_TIME:
                    tag = kTime;
                    break;
                default:
                    continue;
                }
                Out.push_back(tag);
                PutU32(r);
                PutU32(c);
                if (tag == kInt) {
                    PutU32(static_cast<std::uint32_t>(value.value.int_value));
                } else if (tag == kDouble) {
                    std::uint64_t bits = 0;
                    std::memcpy(&bits, &value.value.double_value, sizeof bits);
                    PutU32(static_cast<std::uint32_t>(bits));
                    PutU32(static_cast<std::uint32_t>(bits >> 32));
                } else {
                    PutBytes(value.value.text_value);
                }
            }
            if (Out.size() > (1u << 20) && !Flush())
                return Fail(handle, 1);
        }
    }
    if (NulCharacters > 0) {
        Out.push_back(kNulCharacters);
        PutU32(static_cast<std::uint32_t>(std::min<unsigned long long>(NulCharacters, 0xffffffffu)));
    }
    Out.push_back(kEnd);
    freexl_close(handle);
    return Flush() && std::fflush(stdout) == 0 ? 0 : 1;
}
