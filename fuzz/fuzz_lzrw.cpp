// Decodes one LZRW1-KH block; a block that decodes must come back from a fresh coding.
#include "archive/archive_errors.h"
#include "archive/lzrw1kh.h"

#include <cstring>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(orvane::kLzrwAreaSize))
        return 0;
    std::vector<uint8_t> block(data, data + size);
    std::vector<uint8_t> out(orvane::kLzrwChunkSize);
    int32_t n;
    try {
        // n counts the decoded bytes; what lies behind them in out plays no part below.
        n = orvane::LzrwDecompressChunk(block.data(), out.data(), static_cast<int32_t>(size));
    } catch (const orvane::ECompressorError&) {
        return 0;
    }
    // Room for n + 1 bytes, so that n = 0 still leaves one byte to write to.
    std::vector<uint8_t> coded(static_cast<size_t>(n) + 1);
    const int32_t m = orvane::LzrwCompressChunk(out.data(), coded.data(), n);
    std::vector<uint8_t> back(orvane::kLzrwChunkSize);
    // This decode stands outside the try: an error raised for our own coding ends the run, just as
    // a changed length or byte does.
    if (orvane::LzrwDecompressChunk(coded.data(), back.data(), m) != n ||
        std::memcmp(back.data(), out.data(), static_cast<size_t>(n)) != 0)
        std::abort();
    return 0;
}
