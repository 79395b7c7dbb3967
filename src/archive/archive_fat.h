// The headers and the member table of an archive file, with the string encodings of the table
// (length byte + ANSI for table Version 102, int32 count + UTF-16LE otherwise).
#pragma once

#include "archive/compressor_header.h"
#include "archive/stream.h"

#include <QString>
#include <memory>
#include <vector>

namespace orvane {

enum class TAction { aNothing, aAdd };

class TArchiveCustomHeader {
public:
    virtual ~TArchiveCustomHeader() = default;
    virtual void New() = 0;
    virtual void SaveToStream(TStream& aStream) const;
    virtual void LoadFromStream(TStream& aStream);

    int32_t Version() const { return FVersion; }
    void SetVersion(int32_t value) { FVersion = value; }
    int32_t CorrectVersion() const { return FCorrectVersion; }

protected:
    int32_t FCorrectVersion = 0;
    int32_t FVersion = 0;
};

class TArchiveHeader : public TArchiveCustomHeader {
public:
    TArchiveHeader() { New(); }
    void New() override;
    void SaveToStream(TStream& aStream) const override;
    void LoadFromStream(TStream& aStream) override;

    int32_t MaxArchiveFileSize() const { return FMaxArchiveFileSize; }
    void SetMaxArchiveFileSize(int32_t value) { FMaxArchiveFileSize = value; }
    uint8_t NrArchiveFiles() const { return FNrArchiveFiles; }
    void SetNrArchiveFiles(uint8_t value) { FNrArchiveFiles = value; }

private:
    int32_t FMaxArchiveFileSize = -1;
    uint8_t FNrArchiveFiles = 0;
};

class TArchiveFATHeader : public TArchiveCustomHeader {
public:
    TArchiveFATHeader() { New(); }
    void New() override;
    void SaveToStream(TStream& aStream) const override;
    void LoadFromStream(TStream& aStream) override;

    int32_t NrFATEntries() const { return FNrFATEntries; }
    void SetNrFATEntries(int32_t value) { FNrFATEntries = value; }

private:
    int32_t FNrFATEntries = 0;
};

struct TArchiveFATEntry {
    QString FName;
    QString FPath;
    int32_t FSize = 0;
    int32_t FPosition = 0;
    int32_t FSizeInArchive = 0;
    uint8_t FCompressMode = cmGood;  // any byte read from a file
    QString FPhysicalFilename;       // the file a pending member is read from
    TAction FAction = TAction::aNothing;

    void SaveToStream(TStream& aStream, int32_t aVersion) const;
    void LoadFromStream(TStream& aStream, int32_t aVersion);
    // The key that finds the member: Path + "\" + Name, or Name at the root.
    QString Key() const;
    // One line of the fixed-width listing.
    QString AsString() const;
};

class TArchiveFAT {
public:
    void SaveToStream(TStream& aStream);
    // Reads the header and its entries, appending them. Counts and string lengths are checked
    // against the bytes left in the stream before anything is allocated.
    void LoadFromStream(TStream& aStream);

    int Count() const { return static_cast<int>(FATEntries.size()); }
    TArchiveFATEntry* GetFATEntry(int aIndex) const;
    void AddFile(const QString& aFilename, const QString& aPath, const QString& aPhysicalFilename, int32_t aSize,
                 uint8_t aCompressMode);
    void DeleteFile(int aIndex);
    void DeleteAll() { New(); }
    void New();

    static QString DisplayHeader1();
    static QString DisplayHeader2();

    TArchiveFATHeader Header;
    std::vector<std::unique_ptr<TArchiveFATEntry>> FATEntries;
};

// Table strings. A string of 256 or more characters, or one with a character outside the ANSI code
// page, cannot be written with the length byte; a short transfer raises EStreamError.
void WriteShortString(const QString& s, TStream& aStream);
void ReadShortString(TStream& aStream, QString& s);
void WriteWideString(const QString& s, TStream& aStream);
void ReadWideString(TStream& aStream, QString& s);

}  // namespace orvane
