#include "archive/archive_fat.h"

#include "archive/archive_errors.h"
#include "base/ansi_codec.h"
#include "base/ascii_text.h"

namespace orvane {

namespace {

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

void WriteShortString(const QString& S, TStream& AStream) {
    // A plain error of the library's family, not an archive error: it is a limit of the string
    // encoding, raised before anything is written.
    if (S.size() >= 256)
        throw EArchiveLibraryError(QStringLiteral("Strings longer than 255 characters cannot be converted."));
    const auto bytes = StringToAnsi(S);
    if (!bytes)
        throw EArchiveError(QStringLiteral("The name %1 cannot be written in the ANSI code page.").arg(S));
    // Encoded first: the length byte counts the bytes that follow.
    const auto n = static_cast<uint8_t>(bytes->size());
    if (AStream.Write(&n, 1) != 1 || AStream.Write(bytes->constData(), n) != n)
        throw EStreamError(QString());
}

void ReadShortString(TStream& AStream, QString& S) {
    uint8_t n = 0;
    if (AStream.Read(&n, 1) != 1)
        throw EStreamError(QString());
    QByteArray bytes(n, '\0');
    if (n > 0 && AStream.Read(bytes.data(), n) != n)
        throw EStreamError(QString());
    S = AnsiToString(bytes);
}

void WriteWideString(const QString& S, TStream& AStream) {
    const auto n = static_cast<int32_t>(S.size());
    if (AStream.Write(&n, 4) != 4 || AStream.Write(S.utf16(), n * 2) != n * 2)
        throw EStreamError(QString());
}

void ReadWideString(TStream& AStream, QString& S) {
    int32_t n = 0;
    if (AStream.Read(&n, 4) != 4)
        throw EStreamError(QString());
    if (n < 0 || int64_t(n) * 2 > BytesLeft(AStream))
        throw EArchiveError(QStringLiteral("Read error."));
    QString result(n, QChar());
    if (n > 0 && AStream.Read(result.data(), n * 2) != n * 2)
        throw EStreamError(QString());
    S = result;
}

void TArchiveCustomHeader::SaveToStream(TStream& AStream) const { WriteField(AStream, FVersion, "Write error."); }

void TArchiveCustomHeader::LoadFromStream(TStream& AStream) {
    FVersion = ReadField<int32_t>(AStream, "Read error.");
    if (FVersion > FCorrectVersion)
        throw EArchiveError(QStringLiteral("Version error."));
}

void TArchiveHeader::New() {
    FCorrectVersion = 102;
    FVersion = 102;
    FMaxArchiveFileSize = -1;
}

void TArchiveHeader::SaveToStream(TStream& AStream) const {
    TArchiveCustomHeader::SaveToStream(AStream);
    WriteField(AStream, FNrArchiveFiles, "Write error.");
    WriteField(AStream, FMaxArchiveFileSize, "Write error.");
}

void TArchiveHeader::LoadFromStream(TStream& AStream) {
    TArchiveCustomHeader::LoadFromStream(AStream);
    FNrArchiveFiles = ReadField<uint8_t>(AStream, "Read error.");
    FMaxArchiveFileSize = ReadField<int32_t>(AStream, "Read error.");
}

void TArchiveFATHeader::New() {
    FCorrectVersion = 103;
    FVersion = 103;
}

void TArchiveFATHeader::SaveToStream(TStream& AStream) const {
    TArchiveCustomHeader::SaveToStream(AStream);
    WriteField(AStream, FNrFATEntries, "Write error.");
}

void TArchiveFATHeader::LoadFromStream(TStream& AStream) {
    TArchiveCustomHeader::LoadFromStream(AStream);
    FNrFATEntries = ReadField<int32_t>(AStream, "Read error.");
}

void TArchiveFATEntry::SaveToStream(TStream& AStream, int32_t AVersion) const {
    if (AVersion == 102) {
        WriteShortString(FName, AStream);
        WriteShortString(FPath, AStream);
    } else {
        WriteWideString(FName, AStream);
        WriteWideString(FPath, AStream);
    }
    WriteField(AStream, FSize, "Write error : Size.");
    WriteField(AStream, FPosition, "Write error : Position.");
    WriteField(AStream, FSizeInArchive, "Write error : SizeInArchive.");
    WriteField(AStream, FCompressMode, "Write error : CompressMode.");
}

void TArchiveFATEntry::LoadFromStream(TStream& AStream, int32_t AVersion) {
    FAction = TAction::aNothing;
    if (AVersion == 102) {
        ReadShortString(AStream, FName);
        ReadShortString(AStream, FPath);
    } else {
        ReadWideString(AStream, FName);
        ReadWideString(AStream, FPath);
    }
    FSize = ReadField<int32_t>(AStream, "Read error : Size.");
    FPosition = ReadField<int32_t>(AStream, "Read error : Position.");
    FSizeInArchive = ReadField<int32_t>(AStream, "Read error : SizeInArchive.");
    FCompressMode = ReadField<uint8_t>(AStream, "Read error : CompressMode.");
}

QString TArchiveFATEntry::Key() const {
    if (FPath.isEmpty())
        return FName;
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
        if (2 * r > FSize || (2 * r == FSize && (q % 2 != 0)))
            q += 1;
        ratio = QString::number(q) + QLatin1Char('%');
    }
    return PadRight(AsciiUpper(FName), 13) + PadRight(AsciiUpper(FPath), 15) + PadLeft(mode, 8) +
           PadLeft(QString::number(FPosition), 9) + PadLeft(QString::number(FSize), 9) +
           PadLeft(QString::number(FSizeInArchive), 9) + PadLeft(ratio, 6);
}

void TArchiveFAT::SaveToStream(TStream& AStream) {
    Header.SetNrFATEntries(Count());
    Header.SaveToStream(AStream);
    for (const auto& entry : FATEntries)
        entry->SaveToStream(AStream, Header.Version());
}

void TArchiveFAT::LoadFromStream(TStream& AStream) {
    Header.LoadFromStream(AStream);
    const int32_t n = Header.NrFATEntries();
    // The smallest entry: two empty strings and 13 bytes of fields.
    const int64_t minimum = Header.Version() == 102 ? 15 : 21;
    if (n < 0 || int64_t(n) * minimum > BytesLeft(AStream))
        throw EArchiveError(QStringLiteral("Read error."));
    for (int32_t i = 0; i < n; ++i) {
        FATEntries.push_back(std::make_unique<TArchiveFATEntry>());
        FATEntries.back()->LoadFromStream(AStream, Header.Version());
    }
}

TArchiveFATEntry* TArchiveFAT::GetFATEntry(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? FATEntries[static_cast<size_t>(AIndex)].get() : nullptr;
}

void TArchiveFAT::AddFile(const QString& AFilename, const QString& APath, const QString& APhysicalFilename,
                          int32_t ASize, uint8_t ACompressMode) {
    auto entry = std::make_unique<TArchiveFATEntry>();
    entry->FAction = TAction::aAdd;
    entry->FName = AFilename;
    entry->FPath = APath;
    entry->FSize = ASize;
    entry->FPhysicalFilename = APhysicalFilename;
    entry->FCompressMode = ACompressMode;
    FATEntries.push_back(std::move(entry));
}

void TArchiveFAT::DeleteFile(int AIndex) {
    if (AIndex >= 0 && AIndex < Count())
        FATEntries.erase(FATEntries.begin() + AIndex);
}

void TArchiveFAT::New() {
    FATEntries.clear();
    Header.New();
}

QString TArchiveFAT::DisplayHeader1() {
    return PadRight(QStringLiteral("Name"), 13) + PadRight(QStringLiteral("Path"), 15) + PadLeft(QStringLiteral("Mode"), 8) +
           PadLeft(QStringLiteral("Position"), 9) + PadLeft(QStringLiteral("Size"), 9) +
           PadLeft(QStringLiteral("Packed"), 9) + PadLeft(QStringLiteral("Ratio"), 6);
}

QString TArchiveFAT::DisplayHeader2() { return QString(70, QLatin1Char('-')); }

}  // namespace orvane
