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

using TArchiveProgressEvent = std::function<void(int ACurrentFileNr, int ATotalNrFiles, const QString& AFilename)>;

class TArchive {
public:
    TArchive();
    ~TArchive();

    // Reading refuses a damaged archive with EArchiveError: sizes, positions and counts are
    // checked against the bytes there are.
    void Open(const QString& AFilename);
    void OpenFromStream(TStream& AStream);
    void New(const QString& AFilename);
    void Save();
    void Close();

    void AddFile(const QString& APath, const QString& AFilename);
    // Adds (or replaces) the member AFilename with AStream's bytes and rebuilds at once.
    void AddFileStreamAndSave(const QString& APath, const QString& AFilename, TStream& AStream);
    void DeleteFile(int AIndex);
    void DeleteAll();
    // Writes a new archive beside the old one, flushes it and renames it over the old file; on any
    // failure the old file stays as it was, the temporary file is removed and the table restored.
    void ProcessChanges() { RebuildArchive(nullptr, nullptr); }

    void ExtractFileToStream(TStream& AStream, int AIndex);
    void ExtractToFile(const QString& ADestFilename, int AIndex);
    // Refuses members whose path would leave ADestDir (absolute, rooted, drive letters, NUL, "..").
    void ExtractFile(const QString& ADestDir, int AIndex);
    void ExtractAll(const QString& ADestDir);
    void Extract(const QString& ADestDir, const QString& AFileSpec);
    int FilenameToIndex(const QString& AFilename) const;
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
    void SetRecurseSubdirectories(bool Value) { FRecurseSubdirectories = Value; }
    uint8_t CompressMode() const { return FCompressMode; }
    void SetCompressMode(uint8_t Value) { FCompressMode = Value; }
    int32_t MaxArchiveFileSize() const { return FMaxArchiveFileSize; }
    void SetMaxArchiveFileSize(int32_t Value);
    void SetOnDiskChange(TDiskChangeEvent Handler);
    void SetOnProgress(TArchiveProgressEvent Handler) { FOnProgress = std::move(Handler); }
    void SetOnFileProgress(TProgressEvent Handler) { FOnFileProgress = std::move(Handler); }

private:
    void LoadFromOpenStream(bool AFromFile);
    void CheckParts(bool AFromFile);
    void CheckOpenedArchive();
    void RebuildArchive(TStream* ASource, const TArchiveFATEntry* ASourceEntry);
    std::unique_ptr<TCompressor> CompressorFor(const TArchiveFATEntry& AEntry) const;
    int32_t AddPendingEntry(const QString& AFilename, const QString& APhysical, int32_t ASize);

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
QString AddTrailingBackslash(const QString& S);
QString RemoveLeadingBackslash(const QString& S);
QString RemoveTrailingBackslash(const QString& S);

// Decodes every member into memory and compares its length with the member's size.
bool CheckArchive(const QString& AFilename);

}  // namespace orvane
