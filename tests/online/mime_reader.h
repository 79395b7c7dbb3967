// Reads a MIME message back for the tests: headers by name, the parts of a multipart body, and a
// part's content with its transfer encoding undone.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>

namespace orvane {

struct TMimeEntity {
    QMap<QString, QString> Headers;  // names in lower case, folded lines joined
    QByteArray RawBody;
    QList<TMimeEntity> Parts;

    QString Header(const char* name) const { return Headers.value(QString::fromLatin1(name).toLower()); }
    // "multipart/related" of "multipart/related; boundary=..."
    QString Type() const { return Header("content-type").section(u';', 0, 0).trimmed().toLower(); }
    // Undoes base64 only. Content in another encoding, such as quoted-printable, comes back as it
    // was sent.
    QByteArray Content() const {
        if (Header("content-transfer-encoding").compare(QLatin1String("base64"), Qt::CaseInsensitive) == 0)
            return QByteArray::fromBase64(RawBody);
        return RawBody;
    }
    // The parts' types in order.
    QStringList PartTypes() const {
        QStringList out;
        for (const TMimeEntity& p : Parts) out << p.Type();
        return out;
    }
};

// Splits at the first empty line into headers and body, then calls itself for the parts of a
// multipart body. Without an empty line the whole text is taken as headers.
inline TMimeEntity ReadMime(const QByteArray& text) {
    TMimeEntity e;
    const qsizetype split = text.indexOf("\r\n\r\n");
    const QByteArray head = split < 0 ? text : text.left(split);
    e.RawBody = split < 0 ? QByteArray() : text.mid(split + 4);
    QString last;
    for (const QByteArray& raw : head.split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(u'\r');
        if (line.isEmpty()) continue;
        if ((line[0] == u' ' || line[0] == u'\t') && !last.isEmpty()) {
            e.Headers[last] += u' ' + line.trimmed();
            continue;
        }
        last = line.section(u':', 0, 0).trimmed().toLower();
        // A header that occurs twice keeps its last value.
        e.Headers[last] = line.section(u':', 1).trimmed();
    }
    // Finds a boundary in quotes only; without them the entity gets no parts.
    const QRegularExpression boundaryRe(QStringLiteral("boundary=\"([^\"]+)\""));
    const auto m = boundaryRe.match(e.Header("content-type"));
    if (e.Type().startsWith(QLatin1String("multipart/")) && m.hasMatch()) {
        const QByteArray b = "--" + m.captured(1).toLatin1();
        QList<QByteArray> chunks;
        qsizetype at = e.RawBody.indexOf(b);
        while (at >= 0) {
            const qsizetype start = at + b.size();
            if (e.RawBody.mid(start, 2) == "--") break;
            const qsizetype next = e.RawBody.indexOf("\r\n" + b, start);
            // A part counts only if another delimiter follows it, so an unfinished last part is
            // left out.
            if (next < 0) break;
            // Skips the CR LF after the delimiter and stops before the one that precedes the next,
            // which belongs to the delimiter. Adding 2 to next then lands on its dashes.
            chunks << e.RawBody.mid(start + 2, next - start - 2);
            at = next + 2;
        }
        for (const QByteArray& c : chunks) e.Parts << ReadMime(c);
    }
    return e;
}

}  // namespace orvane
