/*
 * Fetches one member of the system archive into memory and hands it out as raw bytes or as decoded
 * lines. Both loaders go through ReadSystemMember, which opens and closes the archive on each
 * call, so nothing is cached between calls.
 */
#include "archive/system_files.h"

#include "archive/archive.h"
#include "archive/memory_stream.h"
#include "archive/program_folder.h"
#include "base/ansi_codec.h"

#include <QStringDecoder>

namespace orvane {

namespace {

// The member's bytes, or nothing when the system archive has no such member.
QByteArray ReadSystemMember(const QString& aMemberName) {
    TArchive archive;
    archive.Open(SystemArchiveName());
    TMemoryStream stream;
    // An index of -1 skips the extraction, so the stream stays empty and the caller gets an empty
    // array.
    const int index = archive.FilenameToIndex(aMemberName);
    if (index != -1)
        archive.ExtractFileToStream(stream, index);
    archive.Close();
    return stream.Data();
}

}  // namespace

QStringList DecodeTextLines(const QByteArray& aBytes) {
    QString text;
    // The mark itself is cut off before decoding, otherwise it would end up as a character in the
    // first line.
    if (aBytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(aBytes.mid(3));
    } else if (aBytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        text = decoder(aBytes.mid(2));
    } else if (aBytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        text = decoder(aBytes.mid(2));
    } else {
        text = AnsiToString(aBytes);
    }
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) {
            lines << text.mid(start, i - start);
            // A CR LF pair counts as one line end; without the skip, "a\r\nb" would give an empty
            // line between "a" and "b".
            if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // Only text after the last line end is added here, so "a\n" gives one line, while "a\n\nb"
    // keeps its empty middle line.
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

void LoadSystemList(QStringList& aList, const QString& aMemberName) {
    aList = DecodeTextLines(ReadSystemMember(aMemberName));
}

void LoadSystemBitmap(QByteArray& aBytes, const QString& aMemberName) { aBytes = ReadSystemMember(aMemberName); }

}  // namespace orvane
