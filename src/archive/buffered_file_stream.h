// A file stream with a 16384-byte buffer in front, so that the one-byte transfers of the coders
// become block transfers; reads and writes can be mixed.
#pragma once

#include "archive/file_stream.h"

#include <memory>
#include <vector>

namespace orvane {

enum class TStreamState { ssUnknown, ssRead, ssWrite };

class TBufferedFileStream : public TStream {
public:
    TBufferedFileStream(const QString& fileName, uint16_t mode);
    ~TBufferedFileStream() override;

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, int origin) override;

    int32_t BufferSize() const { return FBufferSize; }
    TStreamState State() const { return FState; }
    // Writes out a pending write buffer; false when the file took fewer bytes (they are dropped).
    bool FlushBuffer();
    // Writes out the buffer and forces the file's bytes to the disk.
    bool FlushToDisk();

protected:
    // The two hooks every file transfer passes through (tests replace them to simulate failures).
    virtual int32_t ReadFromFile(void* buffer, int32_t count) { return FStream->Read(buffer, count); }
    virtual int32_t WriteToFile(const void* buffer, int32_t count) { return FStream->Write(buffer, count); }

private:
    bool FillBuffer();
    int64_t LogicalPosition();

    int32_t FBufferSize = 16384;
    TStreamState FState = TStreamState::ssUnknown;
    std::vector<uint8_t> FDataBuffer;
    std::unique_ptr<TFileStream> FStream;
    int32_t FBufferIndex = 0;
    int32_t FActualBufferSize = 0;
};

}  // namespace orvane
