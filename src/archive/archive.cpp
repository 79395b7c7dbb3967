/*
 * Keeps many files in one archive: a header, a table of members, then the members' data. Opening
 * checks the parts, reads header and table and checks their positions and sizes before a member is
 * read. Adding and deleting change the table in memory; RebuildArchive then writes a whole new
 * file beside the old one and puts it in its place, while Save rewrites just header and table.
 * FState and FStream together tell whether an archive is open, and with a stream open an empty
 * FFilename marks one read from a stream. CheckArchive unpacks the members without storing them.
 */
#include "archive/archive.h"

#include "archive/archive_errors.h"
#include "archive/buffered_file_stream.h"
#include "archive/memory_stream.h"
#include "base/ascii_text.h"
#include "base/checked_int.h"
#include "platform/durable_file.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace orvane {

namespace {

// Letters a to z are folded by hand (97 - 32 = 65), so the result does not depend on the locale;
// other letters, such as é and É, stay different.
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
std::pair<QString, QString> SplitMemberName(const QString& aFilename) {
    const qsizetype slash = aFilename.lastIndexOf(QLatin1Char('\\'));
    if (slash < 0)
        return {QString(), aFilename};
    // left(slash + 1) keeps the backslash and RemoveTrailingBackslash decides on it: "sub\" loses
    // it, while "a\" is under 3 characters and stays, so "a\x.txt" has the Path "a\".
    return {RemoveTrailingBackslash(aFilename.left(slash + 1)), aFilename.mid(slash + 1)};
}

// The caller's names may use the platform's "/"; the stored keys use "\".
QString ToKeyForm(QString s) { return s.replace(QLatin1Char('/'), QLatin1Char('\\')); }

QString JoinPlatformPath(const QString& aFolder, QString aRelative) {
    aRelative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (aFolder.isEmpty())
        return aRelative;
    return aFolder.endsWith(QLatin1Char('/')) ? aFolder + aRelative : aFolder + QLatin1Char('/') + aRelative;
}

// "data.old.arc" becomes "data.old.$T$" in the same folder, so putting it in place later stays on
// one volume.
QString TemporaryName(const QString& aFilename) {
    const QFileInfo info(aFilename);
    QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name = name.left(dot);
    return info.path() + QLatin1Char('/') + name + QStringLiteral(".$T$");
}

// A member path is safe when every step is a plain name.
bool IsSafeMemberPath(const QString& aPath, const QString& aName) {
    if (aName.isEmpty() || aName.contains(QLatin1Char('/')) || aName.contains(QLatin1Char('\\')))
        return false;
    const QString all = aPath + QLatin1Char('\\') + aName;
    if (all.contains(QChar(0)) || all.contains(QLatin1Char(':')))
        return false;
    if (aPath.startsWith(QLatin1Char('\\')) || aPath.startsWith(QLatin1Char('/')))
        return false;
    // Whole steps are compared: "a..b" passes and "a\..\b" does not; empty steps from doubled
    // backslashes are passed over.
    for (const QString& step : ToKeyForm(all).split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        if (step == QStringLiteral(".."))
            return false;
    return true;
}

}  // namespace

QString AddTrailingBackslash(const QString& s) {
    return s.isEmpty() || s.endsWith(QLatin1Char('\\')) ? s : s + QLatin1Char('\\');
}

QString RemoveLeadingBackslash(const QString& s) { return s.startsWith(QLatin1Char('\\')) ? s.mid(1) : s; }

QString RemoveTrailingBackslash(const QString& s) {
    if (s.size() >= 256)
        throw ERangeError("Range check error");
    // "C:\" keeps its backslash, as "C:" alone would mean the current folder of the drive; "ab\"
    // becomes "ab".
    if (s.size() >= 3 && s.endsWith(QLatin1Char('\\')) && s[s.size() - 2] != QLatin1Char(':'))
        return s.left(s.size() - 1);
    return s;
}

TArchive::TArchive() : FHeader(std::make_unique<TArchiveHeader>()), FFAT(std::make_unique<TArchiveFAT>()) {}

TArchive::~TArchive() {
    try {
        Close();
    } catch (...) {
    }
}

int64_t TArchive::FileSize() { return FStream ? FStream->Size() : 0; }

void TArchive::SetOnDiskChange(TDiskChangeEvent handler) {
    FOnDiskChange = std::move(handler);
    if (FStream)
        FStream->SetOnDiskChange(FOnDiskChange);
}

void TArchive::SetMaxArchiveFileSize(int32_t value) {
    if (value == FMaxArchiveFileSize && value == FHeader->MaxArchiveFileSize())
        return;
    FMaxArchiveFileSize = value;
    FHeader->SetMaxArchiveFileSize(value);
    // This marks the archive modified even with no stream open, which is why Save and
    // RebuildArchive test FStream as well as FState.
    FState = TArchiveState::asFileModified;
}

void TArchive::Open(const QString& aFilename) {
    Close();
    auto stream = std::make_unique<TFragmentedStream>(aFilename, fmShareDenyNone, -1);
    stream->SetOnDiskChange(FOnDiskChange);
    FStream = std::move(stream);
    FFilename = aFilename;
    LoadFromOpenStream(true);
}

void TArchive::OpenFromStream(TStream& aStream) {
    Close();
    FStream = std::make_unique<TFragmentedMemoryStream>(aStream);
    // Without a file name there is nothing to replace, and RebuildArchive refuses such an archive.
    FFilename.clear();
    LoadFromOpenStream(false);
}

void TArchive::LoadFromOpenStream(bool aFromFile) {
    FWarnings.clear();
    try {
        // The parts first: the stream's size comes from the part-file header, and the table's
        // counts and lengths are checked against that size.
        CheckParts(aFromFile);
        // Header and table are read one after the other from the start; CheckOpenedArchive then
        // takes the position reached as the end of the table, so nothing may move the stream in
        // between.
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

void TArchive::CheckParts(bool aFromFile) {
    const TFragmentedStreamHeader& parts = FStream->Header();
    const int32_t max = parts.MaxFragmentSize();
    // -1 stands for an archive in one file; any other part size must exceed the part header, or a
    // part would have no room for data.
    if (max < -1 || (max >= 0 && max <= TFragmentedStreamHeader::Size()))
        Damaged(QStringLiteral("invalid part size."));
    if (aFromFile) {
        if (max == -1) {
            if (parts.LastFragmentNr() != 0 || parts.LastFragmentSize() != QFileInfo(FFilename).size())
                Damaged(QStringLiteral("the file size does not match its header."));
        } else {
            if (parts.LastFragmentNr() < 0)
                Damaged(QStringLiteral("invalid part count."));
            // Every part must be there now: a part missing at extraction would only show as a
            // damaged member with an unrelated message.
            for (int n = 0; n <= parts.LastFragmentNr(); ++n) {
                // With LastFragmentNr 2, parts 0 and 1 must be exactly max bytes long and part 2
                // LastFragmentSize bytes.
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

// Damage that would make a member unreadable throws; disagreements that still let the members be
// read are collected in FWarnings.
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
        // The sum is made in 64 bits: position 2,000,000,000 plus 1,000,000,000 bytes would
        // overflow 32 and could slip under the size.
        if (entry->FPosition < tableEnd || int64_t(entry->FPosition) + entry->FSizeInArchive > size)
            Damaged(QStringLiteral("%1 lies outside the archive.").arg(entry->Key()));
        if (entry->FCompressMode == cmStore && entry->FSizeInArchive != entry->FSize)
            Damaged(QStringLiteral("stored size of %1.").arg(entry->Key()));
        if (entry->FCompressMode >= cmFast && entry->FCompressMode <= cmGZip && entry->FSizeInArchive < 8)
            Damaged(QStringLiteral("stored size of %1.").arg(entry->Key()));
        // If the table ends at 100 and the first member takes 40 bytes, the second is expected at
        // 140; 150 is a gap and 130 an overlap. The next expectation follows the real position, so
        // one shift gives one warning.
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

void TArchive::New(const QString& aFilename) {
    Close();
    auto stream = std::make_unique<TFragmentedStream>(aFilename, fmCreate, FMaxArchiveFileSize);
    stream->SetOnDiskChange(FOnDiskChange);
    FStream = std::move(stream);
    FFilename = aFilename;
    FHeader->New();
    FFAT->New();
    FHeader->SetMaxArchiveFileSize(FMaxArchiveFileSize);
    FCancelCurrentOperation = false;
    // Close has just set asNoFileLoaded, on which Save returns at once; the state must change
    // first for the empty archive to be written.
    FState = TArchiveState::asFileModified;
    Save();
}

// Writes over the start of the stream and moves no member data, so pending additions and deletions
// take RebuildArchive instead.
void TArchive::Save() {
    if (FState == TArchiveState::asNoFileLoaded || !FStream)
        return;
    FStream->SetPosition(0);
    FHeader->SaveToStream(*FStream);
    FFAT->SaveToStream(*FStream);
    FState = TArchiveState::asFileLoaded;
}

// Drops changes that were not written. FFilename must stay as it is: RebuildArchive calls
// Open(FFilename), and Open, which holds a reference to that string, calls Close before using it.
void TArchive::Close() {
    if (FState == TArchiveState::asNoFileLoaded && !FStream)
        return;
    FState = TArchiveState::asNoFileLoaded;
    FStream.reset();
    FHeader->New();
    FFAT->New();
}

int32_t TArchive::AddPendingEntry(const QString& aFilename, const QString& aPhysical,
                                  int32_t aSize) {
    const auto [path, name] = SplitMemberName(ToKeyForm(aFilename));
    if (path.size() >= 256)
        throw ERangeError("Range check error");
    // A member with the same key is dropped from the table first, so adding replaces; the new
    // entry goes to the end and its index is Count() - 1.
    const int existing = FilenameToIndex(path.isEmpty() ? name : AddTrailingBackslash(path) + name);
    if (existing >= 0)
        FFAT->DeleteFile(existing);
    FFAT->AddFile(name, path, aPhysical, aSize, FCompressMode);
    FState = TArchiveState::asFileModified;
    return FFAT->Count() - 1;
}

void TArchive::AddFile(const QString& aPath, const QString& aFilename) {
    const QString physical = JoinPlatformPath(aPath, RemoveLeadingBackslash(ToKeyForm(aFilename)));
    const QFileInfo info(physical);
    if (!info.isFile())
        throw EArchiveError(QStringLiteral("File not found."));
    // Path and size are noted now. RebuildArchive reads the file, so it must still be there then,
    // and sets the size to what it really read.
    AddPendingEntry(aFilename, physical, CheckedCast<int32_t>(info.size()));
}

void TArchive::AddFileStreamAndSave(const QString& aPath, const QString& aFilename, TStream& aStream) {
    const QString physical = JoinPlatformPath(aPath, RemoveLeadingBackslash(ToKeyForm(aFilename)));
    aStream.SetPosition(0);
    const int32_t size = CheckedCast<int32_t>(aStream.Size());
    const int32_t index = AddPendingEntry(aFilename, physical, size);
    RebuildArchive(&aStream, FFAT->GetFATEntry(index));
}

void TArchive::DeleteFile(int aIndex) {
    FCancelCurrentOperation = false;
    FFAT->DeleteFile(aIndex);
    FState = TArchiveState::asFileModified;
}

void TArchive::DeleteAll() {
    FCancelCurrentOperation = false;
    FFAT->DeleteAll();
    FState = TArchiveState::asFileModified;
}

std::unique_ptr<TCompressor> TArchive::CompressorFor(const TArchiveFATEntry& aEntry) const {
    auto compressor = MakeCompressor(aEntry.FCompressMode);
    if (FOnFileProgress)
        compressor->SetOnProgress(FOnFileProgress);
    return compressor;
}

// Kept members are copied as they are, still compressed, and added ones are compressed anew. The
// old file is untouched until the new one is complete, so an error or a cancel before that leaves
// it as it was.
void TArchive::RebuildArchive(TStream* aSource, const TArchiveFATEntry* aSourceEntry) {
    FCancelCurrentOperation = false;
    if (FState == TArchiveState::asNoFileLoaded || !FStream)
        return;
    if (FFilename.isEmpty())
        throw EArchiveError(QStringLiteral("An archive opened from a stream cannot be rebuilt."));
    if (FMaxArchiveFileSize >= 0)
        throw EArchiveError(QStringLiteral("An archive split into parts cannot be rebuilt."));

    // The table as it was, to restore it when the rebuild fails.
    std::vector<TArchiveFATEntry> snapshot;
    // Values are copied, not pointers, and restore assigns them back into the same entries, so
    // pointers to entries, such as aSourceEntry, stay good.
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
        // This first writing holds the place: positions and sizes are known after the members are
        // written, and the same header and table are then written again over it. Their length must
        // not change in between, or they would run into the first member.
        FHeader->SaveToStream(target);
        FFAT->SaveToStream(target);
        const int count = FFAT->Count();
        for (int i = 0; i < count; ++i) {
            TArchiveFATEntry& entry = *FFAT->FATEntries[static_cast<size_t>(i)];
            // The flag is looked at between members; EAbort leads to restore, which removes the
            // temporary file.
            if (FCancelCurrentOperation)
                throw EAbort();
            if (FOnProgress)
                FOnProgress(i, count, entry.FName);
            if (entry.FAction == TAction::aNothing) {
                // The old position is used before the next line overwrites it with the new one.
                // With the table ending at 200 and a first member of 50 bytes, the second gets
                // position 250.
                FStream->SetPosition(entry.FPosition);
                entry.FPosition = CheckedCast<int32_t>(target.Position());
                target.CopyFrom(*FStream, entry.FSizeInArchive);
            } else if (entry.FAction == TAction::aAdd) {
                auto compressor = CompressorFor(entry);
                std::unique_ptr<TBufferedFileStream> file;
                TStream* source = aSource;
                // aSource stands in for one entry alone; every other pending entry is read from
                // its physical file.
                if (!aSource || &entry != aSourceEntry) {
                    file = std::make_unique<TBufferedFileStream>(entry.FPhysicalFilename, fmShareDenyNone);
                    source = file.get();
                } else {
                    aSource->SetPosition(0);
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
        // target ends with the try block, so the temporary file is closed before it is put in
        // place.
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
        // Reopening reads the table back from the old file, so pending additions and deletions are
        // gone here, while a failure before the replacement keeps them in memory.
        Open(FFilename);
        throw EArchiveError(QStringLiteral("Cannot replace the archive file."));
    }
    Open(FFilename);
    FState = TArchiveState::asFileLoaded;
}

void TArchive::ExtractFileToStream(TStream& aStream, int aIndex) {
    FCancelCurrentOperation = false;
    const TArchiveFATEntry* entry = FFAT->GetFATEntry(aIndex);
    if (!entry || !FStream)
        throw EArchiveError(QStringLiteral("Invalid member index."));
    if (entry->FAction != TAction::aNothing)
        throw EArchiveError(QStringLiteral("Invalid action."));
    auto compressor = CompressorFor(*entry);
    FStream->SetPosition(entry->FPosition);
    const int64_t written = compressor->DecompressStream(*FStream, aStream, entry->FSizeInArchive, entry->FSize);
    if (written != entry->FSize)
        throw ECompressorError(QStringLiteral("Archive Corrupt, extracted file corrupt"));
    if (FCancelCurrentOperation)
        throw EAbort();
}

void TArchive::ExtractToFile(const QString& aDestFilename, int aIndex) {
    // The member goes beside the file it replaces: a failed extraction leaves no half-written member
    // and an existing file as it was.
    try {
        TFileBeside beside(aDestFilename, "extract");
        {
            // The inner block closes the file before PutInPlace moves it, and the flush is tested
            // there because a destructor could not report a failed write.
            TBufferedFileStream file(beside.Name(), fmCreate);
            ExtractFileToStream(file, aIndex);
            if (!file.FlushBuffer())
                throw EStreamError(QStringLiteral("Write Error."));
        }
        beside.PutInPlace();
    } catch (const EDurableWriteError& e) {
        throw EFOpenError(QStringLiteral("Cannot create file \"%1\". %2").arg(aDestFilename, QString::fromUtf8(e.what())));
    }
}

void TArchive::ExtractFile(const QString& aDestDir, int aIndex) {
    const TArchiveFATEntry* entry = FFAT->GetFATEntry(aIndex);
    if (!entry)
        throw EArchiveError(QStringLiteral("Invalid member index."));
    // Without FRecurseSubdirectories the stored folder is ignored and the member goes straight
    // into aDestDir, so the name alone is tested.
    if (!IsSafeMemberPath(FRecurseSubdirectories ? entry->FPath : QString(), entry->FName))
        throw EArchiveError(QStringLiteral("Unsafe member path: %1").arg(entry->Key()));
    const QString root = QDir::cleanPath(QDir(aDestDir).absolutePath());
    QString folder = root;
    if (FRecurseSubdirectories && !entry->FPath.isEmpty())
        folder = QDir::cleanPath(JoinPlatformPath(root, entry->FPath));
    const QString target = QDir::cleanPath(JoinPlatformPath(folder, entry->FName));
    // The slash matters: with root "/out" the path "/outside/x" begins with "/out" but not with
    // "/out/".
    if (!target.startsWith(root + QLatin1Char('/')))
        throw EArchiveError(QStringLiteral("Unsafe member path: %1").arg(entry->Key()));
    if (!QDir().mkpath(folder))
        throw EArchiveError(QStringLiteral("Cannot create the folder %1.").arg(folder));
    // A folder reached through a link may lie elsewhere.
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    // canonicalFilePath resolves links and is empty for a missing path, so it is asked after
    // mkpath has made the folder.
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (realFolder != realRoot && !realFolder.startsWith(realRoot + QLatin1Char('/')))
        throw EArchiveError(QStringLiteral("Unsafe member path: %1").arg(entry->Key()));
    if (QFileInfo(target).isSymLink())
        throw EArchiveError(QStringLiteral("Unsafe member path: %1").arg(entry->Key()));
    ExtractToFile(target, aIndex);
}

void TArchive::ExtractAll(const QString& aDestDir) {
    for (int i = 0; i < FFAT->Count(); ++i)
        ExtractFile(aDestDir, i);
}

// The name is compared without its folder and without wildcards, so equal names in several folders
// are all extracted; no match is no error.
void TArchive::Extract(const QString& aDestDir, const QString& aFileSpec) {
    for (int i = 0; i < FFAT->Count(); ++i)
        if (AsciiEqualNoCase(FFAT->GetFATEntry(i)->FName, aFileSpec))
            ExtractFile(aDestDir, i);
}

int TArchive::FilenameToIndex(const QString& aFilename) const {
    for (int i = 0; i < FFAT->Count(); ++i)
        if (AsciiEqualNoCase(FFAT->GetFATEntry(i)->Key(), aFilename))
            return i;
    return -1;
}

namespace {

// Takes what a member unpacks to without keeping it: only the count, refused past the member's stated
// size, so that checking a member costs no memory however large it claims to be.
class TCountingStream : public TStream {
public:
    explicit TCountingStream(int64_t limit) : FLimit(limit) {}
    int32_t Read(void*, int32_t) override { return 0; }
    int32_t Write(const void*, int32_t count) override {
        // With a limit of 100 and 90 bytes counted, a write of 20 makes 110 and throws before the
        // compressor unpacks more.
        if (count < 0 || FCount + count > FLimit)
            throw ECompressorError(QStringLiteral("Archive Corrupt, extracted file corrupt"));
        FCount += count;
        FPosition += count;
        return count;
    }
    int64_t Seek(int64_t offset, int origin) override {
        // From the end the offset counts backwards: 10 with 50 bytes counted gives 40. The result
        // is held between 0 and FCount.
        const int64_t target = origin == soFromBeginning ? offset : origin == soFromCurrent ? FPosition + offset : FCount - offset;
        FPosition = std::clamp<int64_t>(target, 0, FCount);
        return FPosition;
    }
    int64_t Count() const { return FCount; }

private:
    int64_t FLimit;
    int64_t FCount = 0;
    int64_t FPosition = 0;
};

}  // namespace

bool CheckArchive(const QString& aFilename) {
    TArchive archive;
    // An archive that cannot be opened throws to the caller; false is for members that fail.
    archive.Open(aFilename);
    bool result = true;
    for (int i = 0; i < archive.FAT().Count(); ++i) {
        const int64_t size = archive.FAT().GetFATEntry(i)->FSize;
        if (size > kMaxUnpackedMemberBytes)
            return false;
        TCountingStream stream(size);
        try {
            archive.ExtractFileToStream(stream, i);
        } catch (const std::exception&) {
            result = false;
            continue;
        }
        // Too many bytes already threw in Write, so a difference here means too few;
        // ExtractFileToStream compares with the compressor's own count, this with the bytes that
        // arrived.
        if (stream.Count() != size)
            return false;
    }
    return result;
}

}  // namespace orvane
