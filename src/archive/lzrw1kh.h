// The LZRW1-KH block coder of the fast compression mode: one block of at most 32768 bytes,
// coded (flag 0x40) or stored (flag 0x80).
#pragma once

#include <cstdint>

namespace orvane {

constexpr int32_t kLzrwChunkSize = 32768;
constexpr int32_t kLzrwAreaSize = 32783;  // 32768 + 15 spare bytes

// Codes size (0..32768) bytes of input into output, which must hold size + 1 bytes; returns the
// block length (1..size + 1).
int32_t LzrwCompressChunk(const uint8_t* input, uint8_t* output, int32_t size);

// Decodes a block of size bytes into output (room for 32768 bytes); returns the decoded length.
// A damaged block (unknown flag, a copy reaching before the decoded bytes, output beyond 32768
// bytes, an item cut off, set bits after the last item) raises ECompressorError.
int32_t LzrwDecompressChunk(const uint8_t* input, uint8_t* output, int32_t size);

}  // namespace orvane
