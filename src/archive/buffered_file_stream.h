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
    TBufferedFileStream(const QString& FileName, uint16_t Mode);
    ~TBufferedFileStream() override;

    int32_t Read(void* Buffer, int32_t Count) override;
    int32_t Write(const void* Buffer, int32_t Count) override;
    int64_t Seek(int64_t Offset, int Origin) override;

    int32_t BufferSize() const { return FBufferSize; }
    TStreamState State() const { return FState; }
    // Writes out a pending write buffer; false when the file took fewer bytes (they are dropped).
    bool FlushBuffer();
    // Writes out the buffer and forces the file's bytes to the disk.
    bool FlushToDisk();

protected:
    // The two hooks every file transfer passes through (tests replace them to simulate failures).
    virtual int32_t ReadFromFile(void* Buffer, int32_t Count) { return FStream->Read(Buffer, Count); }
    virtual int32_t WriteToFile(const void* Buffer, int32_t Count) { return FStream->Write(Buffer, Count); }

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
