// The LZH coder of the good compression mode: LZHUF (a 4096-byte ring with a binary search tree,
// matches of 3 to 60 bytes, adaptive Huffman codes for characters and lengths, a fixed prefix code
// for positions). The bit stream carries no size; the caller keeps the decoded length.
#pragma once

#include <cstdint>
#include <functional>

namespace orvane {

// Delivers up to count bytes into buffer and returns how many (0 at the end of the input).
using TLzhReadFunc = std::function<int32_t(uint8_t* buffer, int32_t count)>;
// Takes count bytes and returns how many it took.
using TLzhWriteFunc = std::function<int32_t(const uint8_t* buffer, int32_t count)>;

// Codes the whole input; returns the number of source bytes coded.
int64_t LzhEncode(const TLzhReadFunc& read, const TLzhWriteFunc& write);

// Decodes the inputSize bytes at input until count bytes are written. The stream must end with its
// last code: a stream that needs bits past its bytes, has bytes after its last code or non-zero
// padding raises ECompressorError (for count 0 up to 2 bytes of anything are accepted), and so does
// a match that crosses count, before a byte beyond count is written. Returns the number of bytes
// written, which is count.
int64_t LzhDecode(int64_t count, const uint8_t* input, int64_t inputSize, const TLzhWriteFunc& write);

}  // namespace orvane
