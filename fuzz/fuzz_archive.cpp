// Opens an archive image and extracts every member into memory.
#include "archive/archive.h"
#include "archive/memory_stream.h"

#include <cstddef>
#include <cstdint>
#include <exception>

// Runs arbitrary bytes through the archive reader in memory, where a std::exception counts as
// ordinary rejection of bad input and not as a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    orvane::TMemoryStream image(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    orvane::TArchive archive;
    try {
        archive.OpenFromStream(image);
    } catch (const std::exception&) {
        return 0;
    }
    for (int i = 0; i < archive.FAT().Count(); ++i) {
        orvane::TMemoryStream out;
        // Caught per member, so one that fails to extract does not keep the later ones from being
        // tried.
        try {
            archive.ExtractFileToStream(out, i);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
