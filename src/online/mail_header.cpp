#include "online/mail_header.h"

#include <QByteArrayList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace orvane {

namespace {

// RFC 2047 limits a line holding encoded words to 76 characters, below RFC 5322's 78.
constexpr int kLineLimit = 76;
// An encoded word's own limit, and what "=?utf-8?B?" and "?=" take of it.
constexpr int kWordLimit = 75;
constexpr int kWordFrame = 12;
// A plain word longer than this is encoded, so that it can be split over lines.
constexpr int kPlainWordLimit = 60;

// Builds one field from tokens separated by blanks, starting a new line (CR LF and the blank) before
// a token that would make the line too long. Unfolding takes out only the CR LF, so the blanks
// between the tokens come back as they were.
class TFieldWriter {
public:
    explicit TFieldWriter(const char* name) : FOut(QByteArray(name) + ':'), FLine(int(FOut.size())) {}
    // Characters a token may have to stay on the current line.
    int Room() const { return kLineLimit - FLine - 1; }
    void Add(const QByteArray& token) {
        if (FTokens > 0 && FLine + 1 + token.size() > kLineLimit) {
            FOut += "\r\n";
            FLine = 0;
        }
        FOut += ' ' + token;
        FLine += 1 + int(token.size());
        ++FTokens;
    }
    QByteArray Finish() {
        if (FTokens == 0)
            FOut += ' ';
        return FOut + "\r\n";
    }

private:
    QByteArray FOut;
    int FLine;
    int FTokens = 0;
};

// UTF-8 bytes an encoded word of that length holds: its base64 in whole groups of four.
int WordCapacity(int length) { return std::max(0, std::min(length, kWordLimit) - kWordFrame) / 4 * 3; }

QByteArray EncodedWord(const QByteArray& utf8) { return "=?utf-8?B?" + utf8.toBase64() + "?="; }

// The text as encoded words, each holding whole characters (RFC 2047 splits none), the first one
// short enough for the room left on the current line.
void AddEncodedWords(TFieldWriter& writer, const QString& text) {
    const int full = WordCapacity(kLineLimit - 1);
    int capacity = WordCapacity(writer.Room());
    if (capacity < 4)  // not even one character of four bytes: start on the next line
        capacity = full;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype n = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            n = 2;
        const QByteArray bytes = text.mid(i, n).toUtf8();
        i += n - 1;
        if (!chunk.isEmpty() && chunk.size() + bytes.size() > capacity) {
            writer.Add(EncodedWord(chunk));
            chunk.clear();
            capacity = full;
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        writer.Add(EncodedWord(chunk));
}

// A text that may be written as it is: printable ASCII words of a sensible length with one blank
// between them, none that a reader would take for an encoded word.
bool IsPlainWords(const QString& text, const QStringList& words) {
    if (text.isEmpty() || !IsPlainAscii(text) || text.contains(QLatin1String("=?")))
        return false;
    return std::all_of(words.begin(), words.end(),
                       [](const QString& w) { return !w.isEmpty() && w.size() <= kPlainWordLimit; });
}

void AddText(TFieldWriter& writer, const QString& text) {
    const QStringList words = text.split(QLatin1Char(' '));
    if (IsPlainWords(text, words)) {
        for (const QString& w : words)
            writer.Add(w.toLatin1());
    } else if (!text.isEmpty()) {
        AddEncodedWords(writer, text);
    }
}

// A display name as a quoted string when it is plain ASCII in words of a sensible length, folded at its
// blanks (RFC 5322 lets a quoted string fold there, and unfolding gives the blank back); else as
// encoded words.
void AddDisplayName(TFieldWriter& writer, const QString& name) {
    static const QRegularExpression blankBeforeWord(QStringLiteral(" (?=\\S)"));
    QString quoted = name;
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    const QStringList words = (u'"' + quoted + u'"').split(blankBeforeWord);
    const bool plain = IsPlainAscii(name) && !name.contains(QLatin1String("=?")) &&
                       std::all_of(words.begin(), words.end(), [](const QString& w) { return w.size() <= kPlainWordLimit; });
    if (!plain) {
        AddEncodedWords(writer, name);
        return;
    }
    for (const QString& w : words)
        writer.Add(w.toLatin1());
}

}  // namespace

QString HeaderSafe(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += (c.unicode() < 0x20 || c.unicode() == 0x7f) ? QChar(u' ') : c;
    return out;
}

bool IsPlainAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

QByteArray UnstructuredField(const char* name, const QString& text) {
    TFieldWriter writer(name);
    AddText(writer, HeaderSafe(text));
    return writer.Finish();
}

QByteArray AddressField(const char* name, const QList<TMailbox>& mailboxes) {
    QList<TMailbox> shown;
    for (const TMailbox& m : mailboxes)
        if (!HeaderSafe(m.Address).trimmed().isEmpty())
            shown << m;
    TFieldWriter writer(name);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QByteArray address = HeaderSafe(shown[i].Address).trimmed().toUtf8();
        const QByteArray comma = i + 1 < shown.size() ? "," : "";
        const QString displayName = HeaderSafe(shown[i].Name).trimmed();
        if (displayName.isEmpty()) {
            writer.Add(address + comma);
        } else {
            AddDisplayName(writer, displayName);
            writer.Add('<' + address + '>' + comma);
        }
    }
    return writer.Finish();
}

}  // namespace orvane
