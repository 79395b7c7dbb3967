#include "archive/system_files.h"

#include "archive/archive.h"
#include "archive/archive_errors.h"
#include "archive/file_stream.h"
#include "archive/memory_stream.h"
#include "archive/program_folder.h"
#include "base/ansi_codec.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace orvane {

namespace {

// The member's bytes, or nothing when the system archive has no such member.
QByteArray ReadSystemMember(const QString& AMemberName) {
    TArchive archive;
    archive.Open(SystemArchiveName());
    TMemoryStream stream;
    const int index = archive.FilenameToIndex(AMemberName);
    if (index != -1)
        archive.ExtractFileToStream(stream, index);
    archive.Close();
    return stream.Data();
}

}  // namespace

QStringList DecodeTextLines(const QByteArray& ABytes) {
    QString text;
    if (ABytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(ABytes.mid(3));
    } else if (ABytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        text = decoder(ABytes.mid(2));
    } else if (ABytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        text = decoder(ABytes.mid(2));
    } else {
        text = AnsiToString(ABytes);
    }
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) {
            lines << text.mid(start, i - start);
            if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

void LoadSystemList(QStringList& AList, const QString& AMemberName) {
    AList = DecodeTextLines(ReadSystemMember(AMemberName));
}

void LoadSystemBitmap(QByteArray& ABytes, const QString& AMemberName) { ABytes = ReadSystemMember(AMemberName); }

void CopyFileStream(const QString& ASourceName, const QString& ADestName) {
    TFileStream source(ASourceName, fmOpenRead);
    TFileStream dest(ADestName, fmCreate | fmOpenWrite);
    dest.CopyFrom(source, source.Size());
}

QString GetApplicationTitle() { return QCoreApplication::applicationName(); }

QString CleanFileName(const QString& AFileName) {
    const qsizetype slash = AFileName.lastIndexOf(QLatin1Char('/'));
    QString name = AFileName.mid(slash + 1);
    static const QString removed = QStringLiteral("\"'*/;<=>\\|");
    name.removeIf([](QChar c) { return removed.contains(c); });
    return AFileName.left(slash + 1) + name;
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

QString NormalizePhoneNumber(const QString& APhone) {
    qsizetype begin = 0, end = APhone.size();
    while (begin < end && APhone[begin] <= QLatin1Char(' '))
        ++begin;
    while (end > begin && APhone[end - 1] <= QLatin1Char(' '))
        --end;
    QString phone = APhone.mid(begin, end - begin);
    if (phone.isEmpty())
        return phone;
    if (phone.startsWith(QLatin1Char('+'))) {
        phone = QStringLiteral("00") + phone.mid(1);
        phone.remove(QStringLiteral("(0"));
    }
    QString digits;
    for (const QChar c : phone)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    if (digits.size() > 1 && digits[0] == QLatin1Char('0') && digits[1] != QLatin1Char('0'))
        digits = QStringLiteral("00") + CountryCode() + digits.mid(1);
    return digits;
}

}  // namespace orvane
