/*
 * Reads and writes an archive's header and member table as a fixed sequence of raw fields, and
 * builds the text listing of the members. Loading takes the table header first, because its
 * version picks the string encoding of the entries and its count drives the loop; saving sets that
 * count from the entries held, then writes in the same order. Each SaveToStream and its
 * LoadFromStream must therefore change together. Short transfers and impossible counts end in
 * exceptions.
 */
#include "archive/archive_fat.h"

#include "archive/archive_errors.h"
#include "base/ansi_codec.h"
#include "base/ascii_text.h"

namespace orvane {

namespace {

// Copies the value's bytes as they lie in memory, in the machine's byte order, so T must be a
// plain number of fixed width.
template <typename T> void WriteField(TStream& s, const T& v, const char* message) {
    if (s.Write(&v, sizeof(T)) != static_cast<int32_t>(sizeof(T)))
        throw EArchiveError(QString::fromLatin1(message));
}

template <typename T> T ReadField(TStream& s, const char* message) {
    T v{};
    if (s.Read(&v, sizeof(T)) != static_cast<int32_t>(sizeof(T)))
        throw EArchiveError(QString::fromLatin1(message));
    return v;
}

int64_t BytesLeft(TStream& s) { return s.Size() - s.Position(); }

QString PadRight(const QString& s, int n) { return s.size() >= n ? s : s + QString(n - s.size(), QLatin1Char(' ')); }
QString PadLeft(const QString& s, int n) { return s.size() >= n ? s : QString(n - s.size(), QLatin1Char(' ')) + s; }

}  // namespace

void WriteShortString(const QString& s, TStream& aStream) {
    // A plain error of the library's family, not an archive error: it is a limit of the string
    // encoding, raised before anything is written.
    if (s.size() >= 256)
        throw EArchiveLibraryError(QStringLiteral("Strings longer than 255 characters cannot be converted."));
    const auto bytes = StringToAnsi(s);
    if (!bytes)
        throw EArchiveError(QStringLiteral("The name %1 cannot be written in the ANSI code page.").arg(s));
    // Encoded first: the length byte counts the bytes that follow.
    const auto n = static_cast<uint8_t>(bytes->size());
    if (aStream.Write(&n, 1) != 1 || aStream.Write(bytes->constData(), n) != n)
        throw EStreamError(QString());
}

void ReadShortString(TStream& aStream, QString& s) {
    uint8_t n = 0;
    if (aStream.Read(&n, 1) != 1)
        throw EStreamError(QString());
    QByteArray bytes(n, '\0');
    if (n > 0 && aStream.Read(bytes.data(), n) != n)
        throw EStreamError(QString());
    s = AnsiToString(bytes);
}

void WriteWideString(const QString& s, TStream& aStream) {
    // The count is in UTF-16 units, not characters or bytes: a character outside the basic plane
    // counts as 2 and takes 4 bytes.
    const auto n = static_cast<int32_t>(s.size());
    if (aStream.Write(&n, 4) != 4 || aStream.Write(s.utf16(), n * 2) != n * 2)
        throw EStreamError(QString());
}

void ReadWideString(TStream& aStream, QString& s) {
    int32_t n = 0;
    if (aStream.Read(&n, 4) != 4)
        throw EStreamError(QString());
    // Widened to 64 bits before doubling: a count of 1,500,000,000 means 3,000,000,000 bytes,
    // which would overflow int32_t and could slip past the comparison.
    if (n < 0 || int64_t(n) * 2 > BytesLeft(aStream))
        throw EArchiveError(QStringLiteral("Read error."));
    QString result(n, QChar());
    if (n > 0 && aStream.Read(result.data(), n * 2) != n * 2)
        throw EStreamError(QString());
    s = result;
}

void TArchiveCustomHeader::SaveToStream(TStream& aStream) const { WriteField(aStream, FVersion, "Write error."); }

void TArchiveCustomHeader::LoadFromStream(TStream& aStream) {
    FVersion = ReadField<int32_t>(aStream, "Read error.");
    // Older versions pass, and FVersion keeps the value read. FCorrectVersion must already be set
    // by New, which the derived constructors call; left at 0 it would turn away 102 and 103.
    if (FVersion > FCorrectVersion)
        throw EArchiveError(QStringLiteral("Version error."));
}

void TArchiveHeader::New() {
    FCorrectVersion = 102;
    FVersion = 102;
    FMaxArchiveFileSize = -1;
}

void TArchiveHeader::SaveToStream(TStream& aStream) const {
    TArchiveCustomHeader::SaveToStream(aStream);
    WriteField(aStream, FNrArchiveFiles, "Write error.");
    WriteField(aStream, FMaxArchiveFileSize, "Write error.");
}

void TArchiveHeader::LoadFromStream(TStream& aStream) {
    TArchiveCustomHeader::LoadFromStream(aStream);
    FNrArchiveFiles = ReadField<uint8_t>(aStream, "Read error.");
    FMaxArchiveFileSize = ReadField<int32_t>(aStream, "Read error.");
}

void TArchiveFATHeader::New() {
    FCorrectVersion = 103;
    FVersion = 103;
}

void TArchiveFATHeader::SaveToStream(TStream& aStream) const {
    TArchiveCustomHeader::SaveToStream(aStream);
    WriteField(aStream, FNrFATEntries, "Write error.");
}

void TArchiveFATHeader::LoadFromStream(TStream& aStream) {
    TArchiveCustomHeader::LoadFromStream(aStream);
    FNrFATEntries = ReadField<int32_t>(aStream, "Read error.");
}

// Only version 102 uses the short strings; any other value takes the wide ones. FAction and
// FPhysicalFilename are not stored, as they describe a pending member.
void TArchiveFATEntry::SaveToStream(TStream& aStream, int32_t aVersion) const {
    if (aVersion == 102) {
        WriteShortString(FName, aStream);
        WriteShortString(FPath, aStream);
    } else {
        WriteWideString(FName, aStream);
        WriteWideString(FPath, aStream);
    }
    WriteField(aStream, FSize, "Write error : Size.");
    WriteField(aStream, FPosition, "Write error : Position.");
    WriteField(aStream, FSizeInArchive, "Write error : SizeInArchive.");
    WriteField(aStream, FCompressMode, "Write error : CompressMode.");
}

void TArchiveFATEntry::LoadFromStream(TStream& aStream, int32_t aVersion) {
    FAction = TAction::aNothing;
    if (aVersion == 102) {
        ReadShortString(aStream, FName);
        ReadShortString(aStream, FPath);
    } else {
        ReadWideString(aStream, FName);
        ReadWideString(aStream, FPath);
    }
    FSize = ReadField<int32_t>(aStream, "Read error : Size.");
    FPosition = ReadField<int32_t>(aStream, "Read error : Position.");
    FSizeInArchive = ReadField<int32_t>(aStream, "Read error : SizeInArchive.");
    FCompressMode = ReadField<uint8_t>(aStream, "Read error : CompressMode.");
}

QString TArchiveFATEntry::Key() const {
    if (FPath.isEmpty())
        return FName;
    // A path may come with or without its closing backslash: "docs" and "docs\" with "a.txt" both
    // give "docs\a.txt".
    return FPath.endsWith(QLatin1Char('\\')) ? FPath + FName : FPath + QLatin1Char('\\') + FName;
}

QString TArchiveFATEntry::AsString() const {
    QString mode;
    switch (FCompressMode) {
    case cmStore: mode = QStringLiteral("Store"); break;
    case cmFast: mode = QStringLiteral("Fast"); break;
    case cmGood: mode = QStringLiteral("Good"); break;
    default: mode = QStringLiteral("Unknown"); break;
    }
    QString ratio = QStringLiteral("0%");
    if (FSize > 0) {
        // Exact: 100 * SizeInArchive / Size, halves to the even neighbour.
        const int64_t num = int64_t(100) * FSizeInArchive;
        int64_t q = num / FSize;
        int64_t r = num % FSize;
        if (r < 0) {
            q -= 1;
            r += FSize;
        }
        // For 3 packed bytes of 8, 300 / 8 is 37 remainder 4, a tie on an odd quotient, so 38%;
        // for 1 of 8, 12 remainder 4 stays 12%.
        if (2 * r > FSize || (2 * r == FSize && (q % 2 != 0)))
            q += 1;
        ratio = QString::number(q) + QLatin1Char('%');
    }
    return PadRight(AsciiUpper(FName), 13) + PadRight(AsciiUpper(FPath), 15) + PadLeft(mode, 8) +
           PadLeft(QString::number(FPosition), 9) + PadLeft(QString::number(FSize), 9) +
           PadLeft(QString::number(FSizeInArchive), 9) + PadLeft(ratio, 6);
}

void TArchiveFAT::SaveToStream(TStream& aStream) {
    Header.SetNrFATEntries(Count());
    Header.SaveToStream(aStream);
    // Entries follow the header's own version, so a table loaded as 102 is written back with short
    // strings and stays bound by their limits.
    for (const auto& entry : FATEntries)
        entry->SaveToStream(aStream, Header.Version());
}

void TArchiveFAT::LoadFromStream(TStream& aStream) {
    Header.LoadFromStream(aStream);
    const int32_t n = Header.NrFATEntries();
    // The smallest entry: two empty strings and 13 bytes of fields.
    const int64_t minimum = Header.Version() == 102 ? 15 : 21;
    // With 100 bytes left, a count of up to 6 passes for version 102 and up to 4 for the wide
    // layout; a larger one throws before the loop starts.
    if (n < 0 || int64_t(n) * minimum > BytesLeft(aStream))
        throw EArchiveError(QStringLiteral("Read error."));
    for (int32_t i = 0; i < n; ++i) {
        FATEntries.push_back(std::make_unique<TArchiveFATEntry>());
        FATEntries.back()->LoadFromStream(aStream, Header.Version());
    }
}

// The table keeps ownership. The pointer survives additions, since entries are allocated
// separately, but dies when its entry is deleted or the table is cleared. A bad index gives null.
TArchiveFATEntry* TArchiveFAT::GetFATEntry(int aIndex) const {
    return aIndex >= 0 && aIndex < Count() ? FATEntries[static_cast<size_t>(aIndex)].get() : nullptr;
}

// Only records the addition: FPosition and FSizeInArchive stay 0, and no check is made for an
// entry with the same key.
void TArchiveFAT::AddFile(const QString& aFilename, const QString& aPath, const QString& aPhysicalFilename,
                          int32_t aSize, uint8_t aCompressMode) {
    auto entry = std::make_unique<TArchiveFATEntry>();
    entry->FAction = TAction::aAdd;
    entry->FName = aFilename;
    entry->FPath = aPath;
    entry->FSize = aSize;
    entry->FPhysicalFilename = aPhysicalFilename;
    entry->FCompressMode = aCompressMode;
    FATEntries.push_back(std::move(entry));
}

// A bad index is ignored. Later entries move down by one, so a loop that deletes several must run
// from the highest index.
void TArchiveFAT::DeleteFile(int aIndex) {
    if (aIndex >= 0 && aIndex < Count())
        FATEntries.erase(FATEntries.begin() + aIndex);
}

void TArchiveFAT::New() {
    FATEntries.clear();
    // Puts the version back to 103, so entries added after clearing a 102 table are saved with
    // wide strings.
    Header.New();
}

QString TArchiveFAT::DisplayHeader1() {
    // Widths must match those in AsString, or the titles drift off their columns.
    return PadRight(QStringLiteral("Name"), 13) + PadRight(QStringLiteral("Path"), 15) + PadLeft(QStringLiteral("Mode"), 8) +
           PadLeft(QStringLiteral("Position"), 9) + PadLeft(QStringLiteral("Size"), 9) +
           PadLeft(QStringLiteral("Packed"), 9) + PadLeft(QStringLiteral("Ratio"), 6);
}

QString TArchiveFAT::DisplayHeader2() { return QString(70, QLatin1Char('-')); }

}  // namespace orvane
