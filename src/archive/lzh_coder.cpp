/*
 * Codes bytes as literals or as references into a 4096-byte ring, and turns such a stream back
 * into bytes. LzhEncode slides a lookahead through the ring, finds the longest earlier match in
 * search trees and sends one Huffman symbol per step, followed by a position when the symbol is a
 * length. LzhDecode reads these symbols and rebuilds the ring. No tree is transmitted: both sides
 * start from the same tree and space-filled ring and update them in the same order, so a change to
 * one side needs its counterpart in the other.
 */
#include "archive/lzh_coder.h"

#include "archive/archive_errors.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace orvane {

namespace {

constexpr int N = 4096;
constexpr int F = 60;
constexpr int THRESHOLD = 2;
// One past the last ring index. The link arrays have a cell here, so InsertNode and DeleteNode can
// write through an absent child without a test.
constexpr int NIL = N;
// Symbols 0 to 255 are plain bytes and 256 to 313 are the match lengths 3 to 60. A binary tree
// over 314 leaves has 627 nodes, with the root last.
constexpr int N_CHAR = 256 - THRESHOLD + F;  // 314
constexpr int T = N_CHAR * 2 - 1;             // 627
constexpr int R = T - 1;
constexpr unsigned MAX_FREQ = 0x8000;

// Prefix code for the upper six bits of a match position, shorter for near matches. p_code is
// left-aligned in its byte; d_code and d_len are looked up with eight stream bits, whatever
// follows the code.
struct TPositionCode {
    std::array<uint8_t, 64> p_len{};
    std::array<uint8_t, 64> p_code{};
    std::array<uint8_t, 256> d_code{};
    std::array<uint8_t, 256> d_len{};

    TPositionCode() {
        unsigned code = 0;
        for (int u = 0; u < 64; ++u) {
            p_len[u] = u == 0 ? 3 : u < 4 ? 4 : u < 12 ? 5 : u < 24 ? 6 : u < 48 ? 7 : 8;
            p_code[u] = static_cast<uint8_t>(code);
            // A code owns each byte value that begins with it: 3 bits own 32 values, 8 bits own
            // one. The spans add up to 32 + 48 + 64 + 48 + 48 + 16 = 256, filling the table
            // exactly.
            const unsigned span = 1u << (8 - p_len[u]);
            for (unsigned b = code; b < code + span; ++b) {
                d_code[b] = static_cast<uint8_t>(u);
                d_len[b] = p_len[u];
            }
            code += span;
        }
    }
};

const TPositionCode& PositionCode() {
    static const TPositionCode table;
    return table;
}

// The adaptive Huffman tree shared by the encoder and the decoder.
struct THuffman {
    // Nodes stay sorted by rising frequency, siblings side by side from an even index. son holds
    // the first child, or symbol + T for a leaf; prnt[symbol + T] finds that leaf again.
    std::array<unsigned, T + 1> freq{};
    std::array<int, T + N_CHAR> prnt{};
    std::array<int, T> son{};

    void Start() {
        for (int i = 0; i < N_CHAR; ++i) {
            freq[i] = 1;
            son[i] = i + T;
            prnt[i + T] = i;
        }
        int i = 0;
        for (int j = N_CHAR; j <= R; ++j, i += 2) {
            freq[j] = freq[i] + freq[i + 1];
            son[j] = i;
            prnt[i] = prnt[i + 1] = j;
        }
        // Larger than a count can get, so the scan in Update stops here without a bounds test. The
        // root's zero parent ends the climb.
        freq[T] = 0xFFFF;
        prnt[R] = 0;
    }

    // Halves the counts and rebuilds the tree: leaves are packed to the front in their present
    // order, then parents are made from successive pairs. Rounding up keeps a count of 1 from
    // becoming 0.
    void Reconstruct() {
        int j = 0;
        for (int i = 0; i < T; ++i) {
            if (son[i] >= T) {
                freq[j] = (freq[i] + 1) / 2;
                son[j] = son[i];
                ++j;
            }
        }
        for (int i = 0, jj = N_CHAR; jj < T; i += 2, ++jj) {
            const unsigned f = freq[jj] = freq[i] + freq[i + 1];
            // Find the slot that keeps freq sorted. The sum is at least as large as either child,
            // so the scan stops at i + 1 at the latest and a parent lands after its children.
            int k = jj - 1;
            while (f < freq[k])
                --k;
            ++k;
            // Move jj - k entries one place up.
            std::memmove(&freq[k + 1], &freq[k], sizeof(freq[0]) * static_cast<size_t>(jj - k));
            freq[k] = f;
            std::memmove(&son[k + 1], &son[k], sizeof(son[0]) * static_cast<size_t>(jj - k));
            son[k] = i;
        }
        for (int i = 0; i < T; ++i) {
            const int k = son[i];
            if (k >= T)
                prnt[k] = i;
            else
                prnt[k] = prnt[k + 1] = i;
        }
    }

    // Counts one use of symbol c from its leaf up to the root. Encoder and decoder each call this
    // once per symbol; a missed call would put their trees out of step.
    void Update(int c) {
        if (freq[R] == MAX_FREQ)
            Reconstruct();
        c = prnt[c + T];
        do {
            const unsigned k = ++freq[c];
            int l = c + 1;
            // The node outgrew its neighbour, so it trades places with the last node of smaller
            // count. With counts 3 3 3 4, raising the first to 4 moves it to third place, giving 3
            // 3 4 4.
            if (k > freq[l]) {
                while (k > freq[++l]) {
                }
                --l;
                freq[c] = freq[l];
                freq[l] = k;
                const int i = son[c];
                prnt[i] = l;
                if (i < T)
                    prnt[i + 1] = l;
                const int jj = son[l];
                son[l] = i;
                prnt[jj] = c;
                if (jj < T)
                    prnt[jj + 1] = c;
                son[c] = jj;
                c = l;
            }
        } while ((c = prnt[c]) != 0);
    }
};

class TBitWriter {
public:
    explicit TBitWriter(const TLzhWriteFunc& write) : FWrite(write) {}
    void Put(int bit) {
        FByte = static_cast<uint8_t>(FByte << 1 | (bit & 1));
        if (++FCount == 8)
            Emit();
    }
    void PutBits(unsigned value, int n) {  // the low n bits of value, most significant first
        for (int i = n - 1; i >= 0; --i)
            Put(static_cast<int>(value >> i) & 1);
    }
    // Pads the last byte with zero bits, so a pending 101 goes out as 0xA0. The decoder rejects
    // other padding.
    void Flush() {
        if (FCount > 0) {
            FByte = static_cast<uint8_t>(FByte << (8 - FCount));
            Emit();
        }
    }

private:
    void Emit() {
        if (FWrite(&FByte, 1) != 1)
            throw ECompressorError(QStringLiteral("Cannot Flush Buffer"));
        FByte = 0;
        FCount = 0;
    }
    const TLzhWriteFunc& FWrite;
    uint8_t FByte = 0;
    int FCount = 0;
};

struct TEncoder {
    // The F - 1 bytes past the ring mirror its start, so 60 bytes can be compared from any index
    // without wrapping.
    std::vector<uint8_t> text_buf = std::vector<uint8_t>(N + F - 1, 0);
    std::vector<int> lson = std::vector<int>(N + 1, 0);
    // Indexes N + 1 to N + 256 are the roots of 256 trees, one for each first byte.
    std::vector<int> rson = std::vector<int>(N + 257, 0);
    std::vector<int> dad = std::vector<int>(N + 1, 0);
    int match_position = 0;
    int match_length = 0;
    THuffman huff;

    void InitTree() {
        for (int i = N + 1; i <= N + 256; ++i)
            rson[i] = NIL;
        for (int i = 0; i < N; ++i)
            dad[i] = NIL;
    }

    // Adds the 60-byte string at r to its tree and, on the way down, leaves the longest match in
    // match_length and its distance minus one in match_position. On equal lengths the nearer one
    // wins, as its position code is never longer.
    void InsertNode(int r) {
        int cmp = 1;
        const uint8_t* key = &text_buf[r];
        int p = N + 1 + key[0];
        rson[r] = lson[r] = NIL;
        match_length = 0;
        for (;;) {
            if (cmp >= 0) {
                if (rson[p] != NIL) {
                    p = rson[p];
                } else {
                    rson[p] = r;
                    dad[r] = p;
                    return;
                }
            } else {
                if (lson[p] != NIL) {
                    p = lson[p];
                } else {
                    lson[p] = r;
                    dad[r] = p;
                    return;
                }
            }
            int i;
            for (i = 1; i < F; ++i)
                if ((cmp = key[i] - text_buf[p + i]) != 0)
                    break;
            if (i > THRESHOLD) {
                if (i > match_length) {
                    match_position = ((r - p) & (N - 1)) - 1;
                    if ((match_length = i) >= F)
                        break;
                }
                if (i == match_length) {
                    const int c = ((r - p) & (N - 1)) - 1;
                    if (c < match_position)
                        match_position = c;
                }
            }
        }
        // All 60 bytes agree, so r takes the place of p. The newer string stays in the ring
        // longer, and DeleteNode later skips p because its dad is NIL.
        dad[r] = dad[p];
        lson[r] = lson[p];
        rson[r] = rson[p];
        dad[lson[p]] = r;
        dad[rson[p]] = r;
        if (rson[dad[p]] == p)
            rson[dad[p]] = r;
        else
            lson[dad[p]] = r;
        dad[p] = NIL;
    }

    void DeleteNode(int p) {
        if (dad[p] == NIL)
            return;
        int q;
        if (rson[p] == NIL) {
            q = lson[p];
        } else if (lson[p] == NIL) {
            q = rson[p];
        } else {
            // With two children, the largest node of the left subtree moves up, which keeps the
            // search order.
            q = lson[p];
            if (rson[q] != NIL) {
                do {
                    q = rson[q];
                } while (rson[q] != NIL);
                rson[dad[q]] = lson[q];
                dad[lson[q]] = dad[q];
                lson[q] = lson[p];
                dad[lson[p]] = q;
            }
            rson[q] = rson[p];
            dad[rson[p]] = q;
        }
        dad[q] = dad[p];
        if (rson[dad[p]] == p)
            rson[dad[p]] = q;
        else
            lson[dad[p]] = q;
        dad[p] = NIL;
    }

    void EncodeChar(TBitWriter& out, int c) {
        // The path from the leaf to the root, sent root first; it may be longer than 16 bits.
        std::array<uint8_t, T> path;
        int depth = 0;
        int k = huff.prnt[c + T];
        do {
            // A child at an odd index is a 1 bit, matching the decoder, which adds the bit to son.
            path[depth++] = static_cast<uint8_t>(k & 1);
            k = huff.prnt[k];
        } while (k != R);
        for (int i = depth - 1; i >= 0; --i)
            out.Put(path[i]);
        huff.Update(c);
    }

    void EncodePosition(TBitWriter& out, int c) {
        const auto& pc = PositionCode();
        // For c = 100 the upper part is 1, sent as 0010, and the low six bits are 36, sent as
        // 100100.
        const int u = c >> 6;
        out.PutBits(pc.p_code[u] >> (8 - pc.p_len[u]), pc.p_len[u]);
        out.PutBits(static_cast<unsigned>(c & 0x3F), 6);
    }
};

int ReadOne(const TLzhReadFunc& read) {
    uint8_t b;
    return read(&b, 1) == 1 ? b : -1;
}

}  // namespace

int64_t LzhEncode(const TLzhReadFunc& read, const TLzhWriteFunc& write) {
    auto enc = std::make_unique<TEncoder>();
    TBitWriter out(write);
    enc->huff.Start();
    enc->InitTree();
    int s = 0;
    int r = N - F;
    for (int i = s; i < r; ++i)
        enc->text_buf[i] = ' ';
    int len = 0;
    int c;
    for (; len < F && (c = ReadOne(read)) >= 0; ++len)
        enc->text_buf[r + len] = static_cast<uint8_t>(c);
    int64_t textsize = len;
    // Index the spaces before the text so that leading spaces can match. The string at r goes last
    // because its insertion leaves the match for the first step.
    for (int i = 1; i <= F; ++i)
        enc->InsertNode(r - i);
    enc->InsertNode(r);
    // Empty input still passes once and codes the zero byte at r, nine bits in the starting tree.
    // That is why LzhDecode accepts two bytes for count 0.
    do {
        // Bytes past the end of the input are ring leftovers, and a match must not run into them.
        if (enc->match_length > len)
            enc->match_length = len;
        if (enc->match_length <= THRESHOLD) {
            enc->match_length = 1;
            enc->EncodeChar(out, enc->text_buf[r]);
        } else {
            enc->EncodeChar(out, 255 - THRESHOLD + enc->match_length);
            enc->EncodePosition(out, enc->match_position);
        }
        const int last_match_length = enc->match_length;
        int i;
        // s stays F places ahead of r, modulo the ring, so each new byte overwrites the oldest
        // string, which must leave the tree first. After the end of the input read is called again
        // and must keep returning 0.
        for (i = 0; i < last_match_length && (c = ReadOne(read)) >= 0; ++i) {
            enc->DeleteNode(s);
            enc->text_buf[s] = static_cast<uint8_t>(c);
            if (s < F - 1)
                enc->text_buf[s + N] = static_cast<uint8_t>(c);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            enc->InsertNode(r);
        }
        textsize += i;
        // The input is used up: step over the rest of the match while the lookahead shrinks.
        while (i++ < last_match_length) {
            enc->DeleteNode(s);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            if (--len)
                enc->InsertNode(r);
        }
    } while (len > 0);
    out.Flush();
    return textsize;
}

namespace {

class TBitReader {
public:
    TBitReader(const uint8_t* data, int64_t size) : FData(data), FBits(size * 8) {}
    int Get() {
        if (FPos >= FBits)
            throw ECompressorError(QStringLiteral("Archive Corrupt, extracted file corrupt"));
        const int bit = (FData[FPos >> 3] >> (7 - (FPos & 7))) & 1;
        ++FPos;
        return bit;
    }
    unsigned GetBits(int n) {
        unsigned v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 1 | static_cast<unsigned>(Get());
        return v;
    }
    // True when the stream ends in the byte of the last bit read and its padding bits are zero.
    bool AtCleanEnd() const {
        if ((FPos + 7) / 8 != FBits / 8)
            return false;
        if ((FPos & 7) == 0)
            return true;
        const uint8_t last = FData[(FPos - 1) >> 3];
        return (last & ((1u << (8 - (FPos & 7))) - 1)) == 0;
    }

private:
    const uint8_t* FData;
    int64_t FBits;
    int64_t FPos = 0;
};

}  // namespace

int64_t LzhDecode(int64_t count, const uint8_t* input, int64_t inputSize, const TLzhWriteFunc& write) {
    if (count <= 0) {
        if (inputSize > 2)
            throw ECompressorError(QStringLiteral("Archive Corrupt, extracted file corrupt"));
        return 0;
    }
    auto huff = std::make_unique<THuffman>();
    std::vector<uint8_t> text_buf(N + F - 1, 0);
    const auto& pc = PositionCode();
    TBitReader in(input, inputSize);
    huff->Start();
    for (int i = 0; i < N - F; ++i)
        text_buf[i] = ' ';
    int r = N - F;
    int64_t written = 0;
    // Output goes through a small buffer so the callback sees blocks rather than single bytes.
    std::array<uint8_t, 4096> block;
    int filled = 0;
    auto put = [&](uint8_t b) {
        // A match that crosses count comes only from a damaged stream (the encoder clips every match
        // to the bytes left); nothing beyond count is written.
        if (written >= count)
            throw ECompressorError(QStringLiteral("Archive Corrupt, extracted file corrupt"));
        block[filled++] = b;
        if (filled == static_cast<int>(block.size())) {
            if (write(block.data(), filled) != filled)
                throw ECompressorError(QStringLiteral("Cannot Flush Buffer"));
            filled = 0;
        }
        text_buf[r++] = b;
        r &= N - 1;
        ++written;
    };
    while (written < count) {
        unsigned c = static_cast<unsigned>(huff->son[R]);
        while (c < static_cast<unsigned>(T))
            c = static_cast<unsigned>(huff->son[c + static_cast<unsigned>(in.Get())]);
        c -= T;
        huff->Update(static_cast<int>(c));
        if (c < 256) {
            put(static_cast<uint8_t>(c));
        } else {
            // Eight bits cover the prefix code and the start of the low six, so d_len - 2 more are
            // needed. For position 100, 00101001 gives upper part 1 and length 4; two more zero
            // bits make the low part 36.
            unsigned i = in.GetBits(8);
            const unsigned upper = static_cast<unsigned>(pc.d_code[i]) << 6;
            for (int j = pc.d_len[i] - 2; j > 0; --j)
                i = (i << 1) + static_cast<unsigned>(in.Get());
            const unsigned position = upper | (i & 0x3F);
            const unsigned start = (static_cast<unsigned>(r) - position - 1) & (N - 1);
            const int length = static_cast<int>(c) - 255 + THRESHOLD;
            // Source and target may overlap, so bytes go one at a time: position 0 with length 5
            // repeats the last byte five times.
            for (int k = 0; k < length; ++k)
                put(text_buf[(start + static_cast<unsigned>(k)) & (N - 1)]);
        }
    }
    if (filled > 0 && write(block.data(), filled) != filled)
        throw ECompressorError(QStringLiteral("Cannot Flush Buffer"));
    // All count bytes have already gone to write when this check fails, so the caller has to
    // discard them itself.
    if (!in.AtCleanEnd())
        throw ECompressorError(QStringLiteral("Archive Corrupt, extracted file corrupt"));
    return written;
}

}  // namespace orvane
