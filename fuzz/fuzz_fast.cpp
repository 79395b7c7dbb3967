// The fast mode's stream and block decoders. The first four bytes give the member's size (the
// stream decoder's limit) and the block decoder's destination size; the rest is the stored
// member for the stream decoder and the records for the block decoder. A decoder never gives
// more than it was allowed, and what the block decoder accepts codes back to the same bytes.
#include "archive/archive_errors.h"
#include "archive/compressors.h"
#include "archive/memory_stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    uint32_t raw;
    std::memcpy(&raw, data, 4);
    const int32_t expected = static_cast<int32_t>(raw % (1u << 20));
    const uint8_t* payload = data + 4;
    const auto length = static_cast<int32_t>(size - 4);

    orvane::TMemoryStream source(QByteArray(reinterpret_cast<const char*>(payload), length)), dest;
    try {
        const int64_t written = orvane::TCompressorFast().DecompressStream(source, dest, length, expected);
        if (written != dest.Data().size() || written > expected)
            std::abort();
    } catch (const std::exception&) {
        if (dest.Data().size() > expected)
            std::abort();
    }

    std::vector<uint8_t> out(static_cast<size_t>(expected));
    orvane::TCompressorFast fast;
    const int32_t n = fast.DecompressBlock(payload, out.data(), length, expected);
    if (n < -1 || n > expected)
        std::abort();
    if (n > 0) {
        std::vector<uint8_t> coded(static_cast<size_t>(n) + static_cast<size_t>(n) / 8 + 64), back(static_cast<size_t>(n));
        const int32_t m = fast.CompressBlock(out.data(), coded.data(), n, static_cast<int32_t>(coded.size()));
        if (m <= 0 || fast.DecompressBlock(coded.data(), back.data(), m, n) != n ||
            std::memcmp(back.data(), out.data(), static_cast<size_t>(n)) != 0)
            std::abort();
    }
    return 0;
}
