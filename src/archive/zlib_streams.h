// zlib-format compression between two streams (the archive's zlib mode) and a writer of one gzip
// member (the TV feed compresses its documents with it).
#pragma once

#include "archive/stream.h"
#include "base/date_time.h"

#include <QString>

namespace orvane {

constexpr int kZMaxLevel = 9;

// Compresses Source from its position to its end into Dest as one zlib stream.
void ZCompressStreamMax(TStream& Source, TStream& Dest, int Level = kZMaxLevel);

// Inflates one zlib stream from Source's position into Dest and leaves Source just after it.
// With AInputLimit >= 0 at most that many bytes of Source are read. With AOutputLimit >= 0 a stream
// that decodes to more raises ECompressorError "Archive Corrupt, extracted file corrupt" before a
// byte beyond the limit is written; a memory stream then gets its room allocated once. Returns the
// bytes written to Dest.
int64_t ZDecompressStream(TStream& Source, TStream& Dest, int64_t AInputLimit = -1, int64_t AOutputLimit = -1);

// One gzip member of Source's bytes from its position to its end. ADateTime is taken as UTC;
// FileName and Comment are written in the ANSI code page.
void GZipStream(TStream& Source, TStream& Dest, const QString& FileName, TDateTime ADateTime,
                const QString& Comment);
void GZipStreamSimple(TStream& Source, TStream& Dest);

// A negative zlib result (and the preset-dictionary request) raises EZCompressionError with
// zlib's text; other results pass through.
int ZCheck(int Result);

// The version of the zlib library the program runs with ("1.2.13").
QString ZlibLibraryVersion();

}  // namespace orvane
