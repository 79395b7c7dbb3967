// The logical archive stream behind the 16-byte part-file header: one file, numbered part files
// ("name.1", "name.2", ...), or an archive image held in a caller's stream.
#pragma once

#include "archive/buffered_file_stream.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

namespace orvane {

class TFragmentedStreamHeader {
public:
    static constexpr int32_t kVersion = 100;

    void New() { FVersion = kVersion; }
    void SaveToStream(TStream& AStream) const;
    void LoadFromStream(TStream& AStream);
    static constexpr int32_t Size() { return 16; }

    int32_t Version() const { return FVersion; }
    int32_t MaxFragmentSize() const { return FMaxFragmentSize; }
    void SetMaxFragmentSize(int32_t Value) { FMaxFragmentSize = Value; }
    int32_t LastFragmentNr() const { return FLastFragmentNr; }
    void SetLastFragmentNr(int32_t Value) { FLastFragmentNr = Value; }
    int32_t LastFragmentSize() const { return FLastFragmentSize; }
    void SetLastFragmentSize(int32_t Value) { FLastFragmentSize = Value; }
    int32_t NrFragments() const { return FLastFragmentNr + 1; }

private:
    int32_t FVersion = 0;
    int32_t FMaxFragmentSize = 0;
    int32_t FLastFragmentNr = 0;
    int32_t FLastFragmentSize = 0;
};

enum class TDiskAction { daRetry, daCancel };

// Asked for a missing part: may change the folder to look in, or answer daCancel.
using TDiskChangeEvent =
    std::function<void(QString& ADirectory, const QString& AFilename, TDiskAction& AAction, int AFragmentNr)>;

class TFragmentedStream : public TStream {
public:
    // AMode must be 0, 64 (reading) or 65280 (create); AMaxFragmentSize is used only when creating.
    TFragmentedStream(const QString& AFileName, uint16_t AMode, int32_t AMaxFragmentSize);
    ~TFragmentedStream() override;

    int32_t Read(void* Buffer, int32_t Count) override;
    int32_t Write(const void* Buffer, int32_t Count) override;
    int64_t Seek(int64_t Offset, int Origin) override;

    const TFragmentedStreamHeader& Header() const { return FHeader; }
    int32_t NrFragments() const { return FHeader.NrFragments(); }
    const QString& Filename() const { return FFilename; }
    const QString& FilenameFragment() const { return FFilenameFragment; }
    // The file of part N: the archive itself for 0, FilenameFragment + N otherwise.
    QString FragmentFileName(int N) const;
    void SetOnDiskChange(TDiskChangeEvent Handler) { FOnDiskChange = std::move(Handler); }
    // The file that holds part N: its own name, or where the OnDiskChange handler found it (asked
    // while the file is missing); empty when there is no handler or it answers daCancel.
    QString LocateFragment(int N);

    // For a stream made with 65280: writes the final header and every pending byte to the disk,
    // raising EStreamError on a failure. The destructor does the same silently when not called.
    void Finish();

protected:
    TFragmentedStream();  // no file: for streams over memory

    TFragmentedStreamHeader FHeader;
    int32_t FCurrentFragmentNr = 0;
    int64_t FCurrentFragmentOffset = 0;

private:
    bool OpenFragment(int N, int64_t Offset);
    bool CreateFragment();
    void CloseFragment() { FStream.reset(); }
    void MoveToFragment(int64_t N);

    std::unique_ptr<TBufferedFileStream> FStream;
    QString FFilename;
    QString FFilenameFragment;
    uint16_t FMode = 0;
    bool FFinished = false;
    TDiskChangeEvent FOnDiskChange;
    QHash<int, QString> FLocatedFragments;  // parts found elsewhere through the handler
};

// An archive image in a caller's stream (not owned), read flat from the stream's position.
class TFragmentedMemoryStream : public TFragmentedStream {
public:
    explicit TFragmentedMemoryStream(TStream& AStream);

    int32_t Read(void* Buffer, int32_t Count) override;
    int32_t Write(const void* Buffer, int32_t Count) override;
    int64_t Seek(int64_t Offset, int Origin) override;

private:
    TStream& MStream;
};

// Everything from the last "." of the whole name is cut; a name without a dot stays whole.
QString RemoveExtension(const QString& AFileName);

}  // namespace orvane
