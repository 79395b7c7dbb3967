// Small fixtures of the archive tests: byte strings, text-like data, temporary folders and the bytes of files.
#pragma once

#include "archive/compressors.h"
#include "archive/memory_stream.h"
#include "test_support/file_bytes.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <random>
#include <stdexcept>

namespace orvane::test {

inline QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Compressible text-like bytes: words from a small vocabulary with some numbers.
inline QByteArray TextLike(int size, unsigned seed = 1) {
    static const char* words[] = {"match", "draw", "court", "player", "score", "round", "final", "the",
                                  "of",    "and",  "seed",  "entry",  "club",  "event", "\r\n"};
    std::mt19937 rng(seed);
    QByteArray out;
    while (out.size() < size) {
        out += words[rng() % 15];
        out += (rng() % 7 == 0) ? QByteArray::number(int(rng() % 1000)) : QByteArray(" ");
    }
    out.truncate(size);
    return out;
}

inline int32_t Int32At(const QByteArray& data, qsizetype at) {
    int32_t v = 0;
    std::memcpy(&v, data.constData() + at, 4);
    return v;
}

inline QByteArray RandomBytes(int size, unsigned seed = 7) {
    std::mt19937 rng(seed);
    QByteArray out(size, '\0');
    for (auto& c : out)
        c = static_cast<char>(rng());
    return out;
}

// A destination that keeps nothing and counts the bytes offered to it, to show how far a decoder
// got before it stopped.
class TCountingStream : public TStream {
public:
    int32_t Read(void*, int32_t) override { return 0; }
    int32_t Write(const void*, int32_t count) override {
        FWritten += count;
        return count;
    }
    int64_t Seek(int64_t offset, int origin) override {
        return origin == soFromCurrent && offset == 0 ? FWritten : throw std::logic_error("not seekable");
    }
    int64_t Written() const { return FWritten; }

private:
    int64_t FWritten = 0;
};

// Stored bytes of a member that decodes to a megabyte while its header claims ten bytes (the fast
// mode's header holds no decoded size, only the table does; the store mode has no header).
inline QByteArray MemberClaimingTenBytes(int mode) {
    const QByteArray big(1024 * 1024, '\0');
    if (mode == cmStore)
        return big;
    TMemoryStream source(big), dest;
    MakeCompressor(mode)->CompressStream(source, dest, big.size());
    QByteArray stored = dest.Data();
    if (mode != cmFast)
        stored.replace(4, 4, QByteArray("\x0a\0\0\0", 4));
    return stored;
}

using test_support::FileBytes;
using test_support::WriteFileBytes;

}  // namespace orvane::test
