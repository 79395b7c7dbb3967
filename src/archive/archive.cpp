#include "archive/archive.h"

#include "archive/archive_errors.h"
#include "archive/buffered_file_stream.h"
#include "archive/memory_stream.h"
#include "base/ascii_text.h"
#include "base/checked_int.h"
#include "platform/durable_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace orvane {

namespace {

bool AsciiEqualNoCase(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'a' && x <= 'z')
            x -= 32;
        if (y >= 'a' && y <= 'z')
            y -= 32;
        if (x != y)
            return false;
    }
    return true;
}

[[noreturn]] void Damaged(const QString& what) {
    throw EArchiveError(QStringLiteral("Archive Corrupt, %1").arg(what));
}

// "sub\name.txt" gives the Path "sub" and the Name "name.txt"; only "\" separates folders.
std::pair<QString, QString> SplitMemberName(const QString& AFilename) {
    const qsizetype slash = AFilename.lastIndexOf(QLatin1Char('\\'));
    if (slash < 0)
        return {QString(), AFilename};
    return {RemoveTrailingBackslash(AFilename.left(slash + 1)), AFilename.mid(slash + 1)};
}

// The caller's names may use the platform's "/"; the stored keys use "\".
QString ToKeyForm(QString s) { return s.replace(QLatin1Char('/'), QLatin1Char('\\')); }

QString JoinPlatformPath(const QString& AFolder, QString ARelative) {
    ARelative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (AFolder.isEmpty())
        return ARelative;
    return AFolder.endsWith(QLatin1Char('/')) ? AFolder + ARelative : AFolder + QLatin1Char('/') + ARelative;
}

QString TemporaryName(const QString& AFilename) {
    const QFileInfo info(AFilename);
    QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name = name.left(dot);
    return info.path() + QLatin1Char('/') + name + QStringLiteral(".$T$");
}

// A member path is safe when every step is a plain name.
bool IsSafeMemberPath(const QString& APath, const QString& AName) {
    if (AName.isEmpty() || AName.contains(QLatin1Char('/')) || AName.contains(QLatin1Char('\\')))
        return false;
    const QString all = APath + QLatin1Char('\\') + AName;
    if (all.contains(QChar(0)) || all.contains(QLatin1Char(':')))
        return false;
    if (APath.startsWith(QLatin1Char('\\')) || APath.startsWith(QLatin1Char('/')))
        return false;
    for (const QString& step : ToKeyForm(all).split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        if (step == QStringLiteral(".."))
            return false;
    return true;
}

}  // namespace

QString AddTrailingBackslash(const QString& S) {
    return S.isEmpty() || S.endsWith(QLatin1Char('\\')) ? S : S + QLatin1Char('\\');
}

QString RemoveLeadingBackslash(const QString& S) { return S.startsWith(QLatin1Char('\\')) ? S.mid(1) : S; }

QString RemoveTrailingBackslash(const QString& S) {
    if (S.size() >= 256)
        throw ERangeError("Range check error");
    if (S.size() >= 3 && S.endsWith(QLatin1Char('\\')) && S[S.size() - 2] != QLatin1Char(':'))
        return S.left(S.size() - 1);
    return S;
}

TArchive::TArchive() : FHeader(std::make_unique<TArchiveHeader>()), FFAT(std::make_unique<TArchiveFAT>()) {}

TArchive::~TArchive() {
    try {
        Close();
    } catch (...) {
    }
}

int64_t TArchive::FileSize() { return FStream ? FStream->Size() : 0; }

void TArchive::SetOnDiskChange(TDiskChangeEvent Handler) {
    FOnDiskChange = std::move(Handler);
    if (FStream)
        FStream->SetOnDiskChange(FOnDiskChange);
}

void TArchive::SetMaxArchiveFileSize(int32_t Value) {
    if (Value == FMaxArchiveFileSize && Value == FHeader->MaxArchiveFileSize())
        return;
    FMaxArchiveFileSize = Value;
    FHeader->SetMaxArchiveFileSize(Value);
    FState = TArchiveState::asFileModified;
}

void TArchive::Open(const QString& AFilename) {
    Close();
    auto stream = std::make_unique<TFragmentedStream>(AFilename, fmShareDenyNone, -1);
    stream->SetOnDiskChange(FOnDiskChange);
    FStream = std::move(stream);
    FFilename = AFilename;
    LoadFromOpenStream(true);
}

void TArchive::OpenFromStream(TStream& AStream) {
    Close();
    FStream = std::make_unique<TFragmentedMemoryStream>(AStream);
    FFilename.clear();
    LoadFromOpenStream(false);
}

void TArchive::LoadFromOpenStream(bool AFromFile) {
    FWarnings.clear();
    try {
        // The parts first: the stream's size comes from the part-file header, and the table's
        // counts and lengths are checked against that size.
        CheckParts(AFromFile);
        FStream->SetPosition(0);
        FHeader->LoadFromStream(*FStream);
        FMaxArchiveFileSize = FHeader->MaxArchiveFileSize();
        FFAT->LoadFromStream(*FStream);
        CheckOpenedArchive();
    } catch (...) {
        FStream.reset();
        FFilename.clear();
        FState = TArchiveState::asNoFileLoaded;
        throw;
    }
    FCancelCurrentOperation = false;
    FState = TArchiveState::asFileLoaded;
}

void TArchive::CheckParts(bool AFromFile) {
    const TFragmentedStreamHeader& parts = FStream->Header();
    const int32_t max = parts.MaxFragmentSize();
    if (max < -1 || (max >= 0 && max <= TFragmentedStreamHeader::Size()))
        Damaged(QStringLiteral("invalid part size."));
    if (AFromFile) {
        if (max == -1) {
            if (parts.LastFragmentNr() != 0 || parts.LastFragmentSize() != QFileInfo(FFilename).size())
                Damaged(QStringLiteral("the file size does not match its header."));
        } else {
            if (parts.LastFragmentNr() < 0)
                Damaged(QStringLiteral("invalid part count."));
            // Every part must be there now: a part missing at extraction would only show as a
            // damaged member with an unrelated message.
            for (int n = 0; n <= parts.LastFragmentNr(); ++n) {
                const qint64 expected = n == parts.LastFragmentNr() ? parts.LastFragmentSize() : max;
                const QString file = n == 0 ? FFilename : FStream->LocateFragment(n);
                if (file.isEmpty())
                    throw EArchiveError(QStringLiteral("The archive part %1 is missing.")
                                            .arg(QDir::toNativeSeparators(FStream->FragmentFileName(n))));
                if (QFileInfo(file).size() != expected)
                    Damaged(QStringLiteral("part %1 has the wrong size.").arg(n));
            }
        }
    } else if (max >= 0) {
        FWarnings << QStringLiteral("The image of a split archive is read as one stream.");
    }
}

void TArchive::CheckOpenedArchive() {
    const TFragmentedStreamHeader& parts = FStream->Header();
    const int32_t max = parts.MaxFragmentSize();
    if (FHeader->Version() < 0)
        FWarnings << QStringLiteral("Negative archive version %1.").arg(FHeader->Version());
    if (FHeader->MaxArchiveFileSize() != max)
        FWarnings << QStringLiteral("The archive's part size differs from its part header.");
    if (FHeader->NrArchiveFiles() != 0 && FHeader->NrArchiveFiles() != parts.NrFragments())
        FWarnings << QStringLiteral("The archive's part count differs from its part header.");

    const int64_t tableEnd = FStream->Position();
    const int64_t size = FStream->Size();
    QSet<QString> keys;
    int64_t expectedPosition = tableEnd;
    for (const auto& entry : FFAT->FATEntries) {
        if (entry->FSize < 0 || entry->FSizeInArchive < 0)
            Damaged(QStringLiteral("negative size of %1.").arg(entry->Key()));
        if (entry->FPosition < tableEnd || int64_t(entry->FPosition) + entry->FSizeInArchive > size)
            Damaged(QStringLiteral("%1 lies outside the archive.").arg(entry->Key()));
        if (entry->FCompressMode == cmStore && entry->FSizeInArchive != entry->FSize)
            Damaged(QStringLiteral("stored size of %1.").arg(entry->Key()));
        if (entry->FCompressMode >= cmFast && entry->FCompressMode <= cmGZip && entry->FSizeInArchive < 8)
            Damaged(QStringLiteral("stored size of %1.").arg(entry->Key()));
        if (entry->FPosition != expectedPosition)
            FWarnings << QStringLiteral("Gap or overlap before %1.").arg(entry->Key());
        expectedPosition = int64_t(entry->FPosition) + entry->FSizeInArchive;
        const QString key = AsciiUpper(entry->Key());
        if (keys.contains(key))
            FWarnings << QStringLiteral("Repeated member %1.").arg(entry->Key());
        keys.insert(key);
    }
    if (expectedPosition != size)
        FWarnings << QStringLiteral("Bytes after the last member.");
}

void TArchive::New(const QString& AFilename) {
    Close();
    auto stream = std::make_unique<TFragmentedStream>(AFilename, fmCreate, FMaxArchiveFileSize);
    stream->SetOnDiskChange(FOnDiskChange);
    FStream = std::move(stream);
    FFilename = AFilename;
    FHeader->New();
    FFAT->New();
    FHeader->SetMaxArchiveFileSize(FMaxArchiveFileSize);
    FCancelCurrentOperation = false;
    FState = TArchiveState::asFileModified;
    Save();
}

void TArchive::Save() {
    if (FState == TArchiveState::asNoFileLoaded || !FStream)
        return;
    FStream->SetPosition(0);
    FHeader->SaveToStream(*FStream);
    FFAT->SaveToStream(*FStream);
    FState = TArchiveState::asFileLoaded;
}

void TArchive::Close() {
    if (FState == TArchiveState::asNoFileLoaded && !FStream)
        return;
    FState = TArchiveState::asNoFileLoaded;
    FStream.reset();
    FHeader->New();
    FFAT->New();
}

int32_t TArchive::AddPendingEntry(const QString& AFilename, const QString& APhysical,
                                  int32_t ASize) {
    const auto [path, name] = SplitMemberName(ToKeyForm(AFilename));
    if (path.size() >= 256)
        throw ERangeError("Range check error");
    const int existing = FilenameToIndex(path.isEmpty() ? name : AddTrailingBackslash(path) + name);
    if (existing >= 0)
        FFAT->DeleteFile(existing);
    FFAT->AddFile(name, path, APhysical, ASize, FCompressMode);
    FState = TArchiveState::asFileModified;
    return FFAT->Count() - 1;
}

void TArchive::AddFile(const QString& APath, const QString& AFilename) {
    const QString physical = JoinPlatformPath(APath, RemoveLeadingBackslash(ToKeyForm(AFilename)));
    const QFileInfo info(physical);
    if (!info.isFile())
        throw EArchiveError(QStringLiteral("File not found."));
    AddPendingEntry(AFilename, physical, CheckedCast<int32_t>(info.size()));
}

void TArchive::AddFileStreamAndSave(const QString& APath, const QString& AFilename, TStream& AStream) {
    const QString physical = JoinPlatformPath(APath, RemoveLeadingBackslash(ToKeyForm(AFilename)));
    AStream.SetPosition(0);
    const int32_t size = CheckedCast<int32_t>(AStream.Size());
    const int32_t index = AddPendingEntry(AFilename, physical, size);
    RebuildArchive(&AStream, FFAT->GetFATEntry(index));
}

void TArchive::DeleteFile(int AIndex) {
    FCancelCurrentOperation = false;
    FFAT->DeleteFile(AIndex);
    FState = TArchiveState::asFileModified;
}

void TArchive::DeleteAll() {
    FCancelCurrentOperation = false;
    FFAT->DeleteAll();
    FState = TArchiveState::asFileModified;
}

std::unique_ptr<TCompressor> TArchive::CompressorFor(const TArchiveFATEntry& AEntry) const {
    auto compressor = MakeCompressor(AEntry.FCompressMode);
    if (FOnFileProgress)
        compressor->SetOnProgress(FOnFileProgress);
    return compressor;
}

void TArchive::RebuildArchive(TStream* ASource, const TArchiveFATEntry* ASourceEntry) {
    FCancelCurrentOperation = false;
    if (FState == TArchiveState::asNoFileLoaded || !FStream)
        return;
    if (FFilename.isEmpty())
        throw EArchiveError(QStringLiteral("An archive opened from a stream cannot be rebuilt."));
    if (FMaxArchiveFileSize >= 0)
        throw EArchiveError(QStringLiteral("An archive split into parts cannot be rebuilt."));

    // The table as it was, to restore it when the rebuild fails.
    std::vector<TArchiveFATEntry> snapshot;
    for (const auto& entry : FFAT->FATEntries)
        snapshot.push_back(*entry);
    const TArchiveHeader headerBefore = *FHeader;
    const QString temporary = TemporaryName(FFilename);
    auto restore = [&] {
        QFile::remove(temporary);
        *FHeader = headerBefore;
        for (size_t i = 0; i < snapshot.size(); ++i)
            *FFAT->FATEntries[i] = snapshot[i];
    };

    try {
        TFragmentedStream target(temporary, fmCreate, FMaxArchiveFileSize);
        target.SetOnDiskChange(FOnDiskChange);
        FHeader->SaveToStream(target);
        FFAT->SaveToStream(target);
        const int count = FFAT->Count();
        for (int i = 0; i < count; ++i) {
            TArchiveFATEntry& entry = *FFAT->FATEntries[static_cast<size_t>(i)];
            if (FCancelCurrentOperation)
                throw EAbort();
            if (FOnProgress)
                FOnProgress(i, count, entry.FName);
            if (entry.FAction == TAction::aNothing) {
                FStream->SetPosition(entry.FPosition);
                entry.FPosition = CheckedCast<int32_t>(target.Position());
                target.CopyFrom(*FStream, entry.FSizeInArchive);
            } else if (entry.FAction == TAction::aAdd) {
                auto compressor = CompressorFor(entry);
                std::unique_ptr<TBufferedFileStream> file;
                TStream* source = ASource;
                if (!ASource || &entry != ASourceEntry) {
                    file = std::make_unique<TBufferedFileStream>(entry.FPhysicalFilename, fmShareDenyNone);
                    source = file.get();
                } else {
                    ASource->SetPosition(0);
                }
                entry.FPosition = CheckedCast<int32_t>(target.Position());
                const int64_t start = source->Position();
                compressor->CompressStream(*source, target, source->Size() - start);
                entry.FSizeInArchive = CheckedCast<int32_t>(target.Position() - entry.FPosition);
                // The member's size is what was really coded (the file may have changed since).
                entry.FSize = CheckedCast<int32_t>(source->Position() - start);
            } else {
                throw EArchiveError(QStringLiteral("Invalid action."));
            }
            entry.FAction = TAction::aNothing;
        }
        target.SetPosition(0);
        FHeader->SetNrArchiveFiles(CheckedCast<uint8_t>(target.NrFragments()));
        FHeader->SaveToStream(target);
        FFAT->SaveToStream(target);
        if (FOnProgress)
            FOnProgress(count, count, QStringLiteral("Ready."));
        target.Finish();
    } catch (...) {
        restore();
        throw;
    }

    // The new file is complete on the disk: replace the old one in one step.
    FStream.reset();
    try {
        ReplaceFileDurably(temporary, FFilename);
    } catch (const EDurableWriteError&) {
        restore();
        Open(FFilename);
        throw EArchiveError(QStringLiteral("Cannot replace the archive file."));
    }
    Open(FFilename);
    FState = TArchiveState::asFileLoaded;
}

void TArchive::ExtractFileToStream(TStream& AStream, int AIndex) {
    FCancelCurrentOperation = false;
    const TArchiveFATEntry* entry = FFAT->GetFATEntry(AIndex);
    if (!entry || !FStream)
        throw EArchiveError(QStringLiteral("Invalid member index."));
    if (entry->FAction != TAction::aNothing)
        throw EArchiveError(QStringLiteral("Invalid action."));
    auto compressor = CompressorFor(*entry);
    FStream->SetPosition(entry->FPosition);
    const int64_t written = compressor->DecompressStream(*FStream, AStream, entry->FSizeInArchive, entry->FSize);
    if (written != entry->FSize)
        throw ECompressorError(QStringLiteral("Archive Corrupt, extracted file corrupt"));
    if (FCancelCurrentOperation)
        throw EAbort();
}

void TArchive::ExtractToFile(const QString& ADestFilename, int AIndex) {
    // The member goes beside the file it replaces: a failed extraction leaves no half-written member
    // and an existing file as it was.
    try {
        TFileBeside beside(ADestFilename, "extract");
        {
            TBufferedFileStream file(beside.Name(), fmCreate);
            ExtractFileToStream(file, AIndex);
            if (!file.FlushBuffer())
                throw EStreamError(QStringLiteral("Write Error."));
        }
        beside.PutInPlace();
    } catch (const EDurableWriteError& e) {
        throw EFOpenError(QStringLiteral("Cannot create file \"%1\". %2").arg(ADestFilename, QString::fromUtf8(e.what())));
    }
}

void TArchive::ExtractFile(const QString& ADestDir, int AIndex) {
    const TArchiveFATEntry* entry = FFAT->GetFATEntry(AIndex);
    if (!entry)
        throw EArchiveError(QStringLiteral("Invalid member index."));
    if (!IsSafeMemberPath(FRecurseSubdirectories ? entry->FPath : QString(), entry->FName))
        throw EArchiveError(QStringLiteral("Unsafe member path: %1").arg(entry->Key()));
    const QString root = QDir::cleanPath(QDir(ADestDir).absolutePath());
    QString folder = root;
    if (FRecurseSubdirectories && !entry->FPath.isEmpty())
        folder = QDir::cleanPath(JoinPlatformPath(root, entry->FPath));
    const QString target = QDir::cleanPath(JoinPlatformPath(folder, entry->FName));
    if (!target.startsWith(root + QLatin1Char('/')))
        throw EArchiveError(QStringLiteral("Unsafe member path: %1").arg(entry->Key()));
    if (!QDir().mkpath(folder))
        throw EArchiveError(QStringLiteral("Cannot create the folder %1.").arg(folder));
    // A folder reached through a link may lie elsewhere.
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (realFolder != realRoot && !realFolder.startsWith(realRoot + QLatin1Char('/')))
        throw EArchiveError(QStringLiteral("Unsafe member path: %1").arg(entry->Key()));
    if (QFileInfo(target).isSymLink())
        throw EArchiveError(QStringLiteral("Unsafe member path: %1").arg(entry->Key()));
    ExtractToFile(target, AIndex);
}

void TArchive::ExtractAll(const QString& ADestDir) {
    for (int i = 0; i < FFAT->Count(); ++i)
        ExtractFile(ADestDir, i);
}

void TArchive::Extract(const QString& ADestDir, const QString& AFileSpec) {
    for (int i = 0; i < FFAT->Count(); ++i)
        if (AsciiEqualNoCase(FFAT->GetFATEntry(i)->FName, AFileSpec))
            ExtractFile(ADestDir, i);
}

int TArchive::FilenameToIndex(const QString& AFilename) const {
    for (int i = 0; i < FFAT->Count(); ++i)
        if (AsciiEqualNoCase(FFAT->GetFATEntry(i)->Key(), AFilename))
            return i;
    return -1;
}

bool CheckArchive(const QString& AFilename) {
    TArchive archive;
    archive.Open(AFilename);
    bool result = true;
    for (int i = 0; i < archive.FAT().Count(); ++i) {
        TMemoryStream stream;
        try {
            archive.ExtractFileToStream(stream, i);
        } catch (const std::exception&) {
            result = false;
            continue;
        }
        if (stream.Data().size() != archive.FAT().GetFATEntry(i)->FSize)
            return false;
    }
    return result;
}

}  // namespace orvane
