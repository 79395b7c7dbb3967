// An archive file: opens it and keeps its headers and member table, extracts members, and
// applies pending additions and deletions by writing the whole archive anew (ProcessChanges).
#pragma once

#include "archive/archive_fat.h"
#include "archive/compressors.h"
#include "archive/fragmented_stream.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace orvane {

enum class TArchiveState { asNoFileLoaded, asFileLoaded, asFileModified };

using TArchiveProgressEvent = std::function<void(int aCurrentFileNr, int aTotalNrFiles, const QString& aFilename)>;

class TArchive {
public:
    TArchive();
    ~TArchive();

    // Reading refuses a damaged archive with EArchiveError: sizes, positions and counts are
    // checked against the bytes there are.
    void Open(const QString& aFilename);
    void OpenFromStream(TStream& aStream);
    void New(const QString& aFilename);
    void Save();
    void Close();

    void AddFile(const QString& aPath, const QString& aFilename);
    // Adds (or replaces) the member aFilename with aStream's bytes and rebuilds at once.
    void AddFileStreamAndSave(const QString& aPath, const QString& aFilename, TStream& aStream);
    void DeleteFile(int aIndex);
    void DeleteAll();
    // Writes a new archive beside the old one, flushes it and renames it over the old file; on any
    // failure the old file stays as it was, the temporary file is removed and the table restored.
    void ProcessChanges() { RebuildArchive(nullptr, nullptr); }

    void ExtractFileToStream(TStream& aStream, int aIndex);
    void ExtractToFile(const QString& aDestFilename, int aIndex);
    // Refuses members whose path would leave aDestDir (absolute, rooted, drive letters, NUL, "..").
    void ExtractFile(const QString& aDestDir, int aIndex);
    void ExtractAll(const QString& aDestDir);
    void Extract(const QString& aDestDir, const QString& aFileSpec);
    int FilenameToIndex(const QString& aFilename) const;
    void CancelCurrentOperation() { FCancelCurrentOperation = true; }

    TArchiveFAT& FAT() { return *FFAT; }
    const TArchiveHeader& Header() const { return *FHeader; }
    TArchiveState State() const { return FState; }
    const QString& Filename() const { return FFilename; }
    int64_t FileSize();
    int NrArchiveFiles() const { return FHeader->NrArchiveFiles(); }
    // Oddities of the opened archive that do not stop it from being read.
    const QStringList& Warnings() const { return FWarnings; }

    bool RecurseSubdirectories() const { return FRecurseSubdirectories; }
    void SetRecurseSubdirectories(bool value) { FRecurseSubdirectories = value; }
    uint8_t CompressMode() const { return FCompressMode; }
    void SetCompressMode(uint8_t value) { FCompressMode = value; }
    int32_t MaxArchiveFileSize() const { return FMaxArchiveFileSize; }
    void SetMaxArchiveFileSize(int32_t value);
    void SetOnDiskChange(TDiskChangeEvent handler);
    void SetOnProgress(TArchiveProgressEvent handler) { FOnProgress = std::move(handler); }
    void SetOnFileProgress(TProgressEvent handler) { FOnFileProgress = std::move(handler); }

private:
    void LoadFromOpenStream(bool aFromFile);
    void CheckParts(bool aFromFile);
    void CheckOpenedArchive();
    void RebuildArchive(TStream* aSource, const TArchiveFATEntry* aSourceEntry);
    std::unique_ptr<TCompressor> CompressorFor(const TArchiveFATEntry& aEntry) const;
    int32_t AddPendingEntry(const QString& aFilename, const QString& aPhysical, int32_t aSize);

    std::unique_ptr<TArchiveHeader> FHeader;
    std::unique_ptr<TArchiveFAT> FFAT;
    TArchiveState FState = TArchiveState::asNoFileLoaded;
    bool FCancelCurrentOperation = false;
    bool FRecurseSubdirectories = true;
    uint8_t FCompressMode = cmGZip;
    int32_t FMaxArchiveFileSize = -1;
    TDiskChangeEvent FOnDiskChange;
    TArchiveProgressEvent FOnProgress;
    TProgressEvent FOnFileProgress;
    std::unique_ptr<TFragmentedStream> FStream;
    QString FFilename;
    QStringList FWarnings;
};

// Member-key helpers; keys use "\" between folders.
QString AddTrailingBackslash(const QString& s);
QString RemoveLeadingBackslash(const QString& s);
QString RemoveTrailingBackslash(const QString& s);

// Decodes every member, keeping only the count, and compares it with the member's size; a member that
// claims more than kMaxUnpackedMemberBytes fails at once.
bool CheckArchive(const QString& aFilename);
// The most a member of a backup may unpack to (the bound of the workbooks' parts): a crafted archive
// that claims more, or unpacks past its claim, is refused before it costs the machine its memory or
// minutes of unpacking.
inline constexpr int64_t kMaxUnpackedMemberBytes = 128LL << 20;

}  // namespace orvane
