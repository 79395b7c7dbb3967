// Small fixtures of the archive tests: byte strings, text-like data and temporary folders.
#pragma once

#include "archive/memory_stream.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <random>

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

inline void WriteFile(const QString& name, const QByteArray& data) {
    QFile f(name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

inline QByteArray ReadFile(const QString& name) {
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace orvane::test
