// zlib-format compression between two streams (the archive's zlib mode) and a writer of one gzip
// member (the TV feed compresses its documents with it).
#pragma once

#include "archive/stream.h"
#include "base/date_time.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orvane {

constexpr int kZMaxLevel = 9;

// Compresses source from its position to its end into dest as one zlib stream. onRead, when given,
// is told the source bytes read so far after each block, so that a long compression shows progress.
void ZCompressStreamMax(TStream& source, TStream& dest, int level = kZMaxLevel,
                        const std::function<void(int64_t bytesRead)>& onRead = {});

// Inflates one zlib stream from source's position into dest and leaves source just after it.
// With aInputLimit >= 0 at most that many bytes of source are read. With aOutputLimit >= 0 a stream
// that decodes to more raises ECompressorError "Archive Corrupt, extracted file corrupt" before a
// byte beyond the limit is written; a memory stream then gets its room allocated once. Returns the
// bytes written to dest.
int64_t ZDecompressStream(TStream& source, TStream& dest, int64_t aInputLimit = -1, int64_t aOutputLimit = -1);

// One gzip member of source's bytes from its position to its end. aDateTime is taken as UTC;
// fileName and comment are written in the ANSI code page.
void GZipStream(TStream& source, TStream& dest, const QString& fileName, TDateTime aDateTime,
                const QString& comment);
void GZipStreamSimple(TStream& source, TStream& dest);

// A negative zlib result (and the preset-dictionary request) raises EZCompressionError with
// zlib's text; other results pass through.
int ZCheck(int result);

// The version of the zlib library the program runs with ("1.2.13").
QString ZlibLibraryVersion();

}  // namespace orvane
