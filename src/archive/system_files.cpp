#include "archive/system_files.h"

#include "archive/archive.h"
#include "archive/memory_stream.h"
#include "archive/program_folder.h"
#include "base/ansi_codec.h"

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

}  // namespace orvane
