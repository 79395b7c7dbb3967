/*
 * Codes a block as groups of up to 16 items, each group headed by a 16-bit command word read from
 * its top bit: 0 for a plain byte, 1 for a copy or a run. The compressor builds the block in a
 * local buffer and stores the input instead when the coded form would be longer. The decompressor
 * checks each item against the remaining input and output room before using it.
 */
#include "archive/lzrw1kh.h"

#include "archive/archive_errors.h"

#include <array>
#include <cstring>

namespace orvane {

namespace {

constexpr int kMaxRun = 4095;
constexpr int kMaxMatch = 18;

[[noreturn]] void Damaged() { throw ECompressorError(QStringLiteral("Decompress Error.")); }

}  // namespace

int32_t LzrwCompressChunk(const uint8_t* input, uint8_t* output, int32_t size) {
    // The table holds input positions; a local table keeps concurrent compressions apart.
    std::array<int16_t, 4096> hash;
    hash.fill(-1);
    // Room for the few bytes the coder may write past Size before it falls back to a stored block.
    std::array<uint8_t, kLzrwChunkSize + 32> out;
    // Reads zero past the end, so the three-byte hash also works for the last two positions.
    auto at = [&](int32_t i) -> unsigned { return i < size ? input[i] : 0u; };

    out[0] = 0x40;
    int32_t x = 0, y = 3, z = 1, b = 0;
    uint16_t c = 0;
    while (x < size && y <= size) {
        // A new command word is reserved only when another item follows, since the decoder rejects
        // one without items. c needs no clearing: sixteen further shifts push the old bits out.
        if (b > 15) {
            out[z] = static_cast<uint8_t>(c >> 8);
            out[z + 1] = static_cast<uint8_t>(c);
            z = y;
            y += 2;
            b = 0;
        }
        int32_t r = 1;
        while (x + r < size && r < kMaxRun && input[x] == input[x + r])
            ++r;
        // The first 12 bits of a run item are zero, which no copy can have because its distance is
        // at least 1. The kMaxRun cap keeps r - 16 within the other 12 bits. A run of 300 stores
        // 284 as 00 01 1C, then the byte.
        if (r >= 16) {
            out[y] = 0;
            out[y + 1] = static_cast<uint8_t>((r - 16) >> 8);
            out[y + 2] = static_cast<uint8_t>(r - 16);
            out[y + 3] = input[x];
            y += 4;
            x += r;
            c = static_cast<uint16_t>(c * 2 + 1);
        } else {
            const unsigned h = (((((at(x) << 4) ^ at(x + 1)) << 4) ^ at(x + 2)) << 4) & 0xFFFF;
            const unsigned index = ((h & 4095) * 3679) & 4095;
            const int32_t p = hash[index];
            int32_t n = 0;
            // The distance must fit 12 bits. Different strings can share a slot, so the bytes
            // themselves are compared.
            if (p != -1 && x - p < 4096) {
                while (n < kMaxMatch && x + n < size && input[x + n] == input[p + n])
                    ++n;
            }
            hash[index] = static_cast<int16_t>(x);
            if (n >= 3) {
                // Distance 5 with length 7 gives 5 * 16 + 4 = 0x0054. Lengths 3 to 18 fill the low
                // four bits.
                const unsigned k = static_cast<unsigned>(x - p) * 16 + static_cast<unsigned>(n - 3);
                out[y] = static_cast<uint8_t>(k >> 8);
                out[y + 1] = static_cast<uint8_t>(k);
                y += 2;
                x += n;
                c = static_cast<uint16_t>(c * 2 + 1);
            } else {
                out[y] = input[x];
                y += 1;
                x += 1;
                c = static_cast<uint16_t>(c * 2);
            }
        }
        ++b;
    }
    // Moves the bits of a partly filled group to the top, where the decoder starts: 101 becomes
    // 0xA000. The zeros below satisfy its final check.
    c = static_cast<uint16_t>(c << (16 - b));
    out[z] = static_cast<uint8_t>(c >> 8);
    out[z + 1] = static_cast<uint8_t>(c);
    if (y > size) {
        output[0] = 0x80;
        if (size > 0)
            std::memcpy(output + 1, input, static_cast<size_t>(size));
        return size + 1;
    }
    std::memcpy(output, out.data(), static_cast<size_t>(y));
    return y;
}

int32_t LzrwDecompressChunk(const uint8_t* input, uint8_t* output, int32_t size) {
    // A stored block of empty input is just its flag byte and decodes to nothing.
    if (size < 2)
        return 0;
    if (size > kLzrwAreaSize)
        throw ECompressorError(QStringLiteral("Chunk size too large."));
    if (input[0] == 0x80) {
        if (size - 1 > kLzrwChunkSize)
            Damaged();
        std::memcpy(output, input + 1, static_cast<size_t>(size - 1));
        return size - 1;
    }
    if (input[0] != 0x40 || size < 3)
        Damaged();
    int32_t y = 0, x = 3, b = 16;
    uint16_t c = static_cast<uint16_t>(input[1] << 8 | input[2]);
    while (x < size) {
        if (b == 0) {
            if (x + 2 > size)
                Damaged();
            c = static_cast<uint16_t>(input[x] << 8 | input[x + 1]);
            b = 16;
            x += 2;
            if (x >= size)
                Damaged();  // a command word with no item after it
        }
        if ((c & 0x8000) == 0) {
            if (y >= kLzrwChunkSize)
                Damaged();
            output[y++] = input[x++];
        } else {
            if (x + 2 > size)
                Damaged();
            const int32_t d = input[x] * 16 + (input[x + 1] >> 4);
            if (d == 0) {
                if (x + 4 > size)
                    Damaged();
                const int32_t n = input[x + 1] * 256 + input[x + 2] + 16;
                if (n > kLzrwChunkSize - y)
                    Damaged();
                std::memset(output + y, input[x + 3], static_cast<size_t>(n));
                y += n;
                x += 4;
            } else {
                const int32_t n = (input[x + 1] & 15) + 3;
                if (d > y || n > kLzrwChunkSize - y)
                    Damaged();
                // The copy may overlap its own output when d is less than n, so it must run
                // forward byte by byte; memcpy would not repeat the pattern.
                for (int32_t k = 0; k < n; ++k)
                    output[y + k] = output[y - d + k];
                y += n;
                x += 2;
            }
        }
        c = static_cast<uint16_t>(c << 1);
        --b;
    }
    if (c != 0)
        Damaged();  // set bits for items that are not there
    return y;
}

}  // namespace orvane
