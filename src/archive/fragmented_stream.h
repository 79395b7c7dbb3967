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
    void SaveToStream(TStream& aStream) const;
    void LoadFromStream(TStream& aStream);
    static constexpr int32_t Size() { return 16; }

    int32_t Version() const { return FVersion; }
    int32_t MaxFragmentSize() const { return FMaxFragmentSize; }
    void SetMaxFragmentSize(int32_t value) { FMaxFragmentSize = value; }
    int32_t LastFragmentNr() const { return FLastFragmentNr; }
    void SetLastFragmentNr(int32_t value) { FLastFragmentNr = value; }
    int32_t LastFragmentSize() const { return FLastFragmentSize; }
    void SetLastFragmentSize(int32_t value) { FLastFragmentSize = value; }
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
    std::function<void(QString& aDirectory, const QString& aFilename, TDiskAction& aAction, int aFragmentNr)>;

class TFragmentedStream : public TStream {
public:
    // aMode must be 0, 64 (reading) or 65280 (create); aMaxFragmentSize is used only when creating.
    TFragmentedStream(const QString& aFileName, uint16_t aMode, int32_t aMaxFragmentSize);
    ~TFragmentedStream() override;

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, int origin) override;

    const TFragmentedStreamHeader& Header() const { return FHeader; }
    int32_t NrFragments() const { return FHeader.NrFragments(); }
    const QString& Filename() const { return FFilename; }
    const QString& FilenameFragment() const { return FFilenameFragment; }
    // The file of part n: the archive itself for 0, FilenameFragment + n otherwise.
    QString FragmentFileName(int n) const;
    void SetOnDiskChange(TDiskChangeEvent handler) { FOnDiskChange = std::move(handler); }
    // The file that holds part n: its own name, or where the OnDiskChange handler found it (asked
    // while the file is missing); empty when there is no handler or it answers daCancel.
    QString LocateFragment(int n);

    // For a stream made with 65280: writes the final header and every pending byte to the disk,
    // raising EStreamError on a failure. The destructor does the same silently when not called.
    void Finish();

protected:
    TFragmentedStream();  // no file: for streams over memory

    TFragmentedStreamHeader FHeader;
    int32_t FCurrentFragmentNr = 0;
    int64_t FCurrentFragmentOffset = 0;

private:
    bool OpenFragment(int n, int64_t offset);
    bool CreateFragment();
    void CloseFragment() { FStream.reset(); }
    void MoveToFragment(int64_t n);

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
    explicit TFragmentedMemoryStream(TStream& aStream);

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, int origin) override;

private:
    TStream& MStream;
};

// Everything from the last "." of the whole name is cut; a name without a dot stays whole.
QString RemoveExtension(const QString& aFileName);

}  // namespace orvane
