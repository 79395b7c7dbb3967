// The LZH coder of the good compression mode: LZHUF (a 4096-byte ring with a binary search tree,
// matches of 3 to 60 bytes, adaptive Huffman codes for characters and lengths, a fixed prefix code
// for positions). The bit stream carries no size; the caller keeps the decoded length.
#pragma once

#include <cstdint>
#include <functional>

namespace orvane {

// Delivers up to Count bytes into Buffer and returns how many (0 at the end of the input).
using TLzhReadFunc = std::function<int32_t(uint8_t* Buffer, int32_t Count)>;
// Takes Count bytes and returns how many it took.
using TLzhWriteFunc = std::function<int32_t(const uint8_t* Buffer, int32_t Count)>;

// Codes the whole input; returns the number of source bytes coded.
int64_t LzhEncode(const TLzhReadFunc& Read, const TLzhWriteFunc& Write);

// Decodes the InputSize bytes at Input until Count bytes are written. The stream must end with its
// last code: a stream that needs bits past its bytes, has bytes after its last code or non-zero
// padding raises ECompressorError (for Count 0 up to 2 bytes of anything are accepted), and so does
// a match that crosses Count, before a byte beyond Count is written. Returns the number of bytes
// written, which is Count.
int64_t LzhDecode(int64_t Count, const uint8_t* Input, int64_t InputSize, const TLzhWriteFunc& Write);

}  // namespace orvane
