// Decodes an LZH stream: the first two bytes give the decoded length, the rest is the stream.
#include "archive/archive_errors.h"
#include "archive/lzh_coder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const int64_t count = data[0] | data[1] << 8;
    int64_t written = 0;
    try {
        orvane::LzhDecode(count, data + 2, static_cast<int64_t>(size - 2), [&](const uint8_t*, int32_t n) {
            written += n;
            return n;
        });
    } catch (const orvane::ECompressorError&) {
    }
    return 0;
}
