// Inflates a zlib stream, plain and as the payload of a zlib-mode member.
#include "archive/archive_errors.h"
#include "archive/compressors.h"
#include "archive/memory_stream.h"
#include "archive/zlib_streams.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Two separate tries, so that an error in the first decoder still leaves the second its turn.
    try {
        orvane::TMemoryStream in(bytes), out;
        orvane::ZDecompressStream(in, out, static_cast<int64_t>(size));
    } catch (const std::exception&) {
    }
    try {
        // Fresh streams over the same bytes, since the first pass may have moved its input and
        // partly filled its output.
        orvane::TMemoryStream in(bytes), out;
        orvane::TCompressorGZip().DecompressStream(in, out, static_cast<int64_t>(size));
    } catch (const std::exception&) {
    }
    return 0;
}
