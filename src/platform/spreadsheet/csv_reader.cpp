/*
 * Decodes the bytes of a .csv file and splits the text into one sheet held in memory. The
 * TCsvReader constructor does all the work: size check, DecodeCsv, ParseCsv, then the sheet's
 * name, so errors appear there and ReadSheet just returns a copy. ParseCsv is a single pass over
 * the characters, in which endField and endRow move finished text into the row and the sheet while
 * counting against the limits.
 */
#include "platform/spreadsheet/csv_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace orvane {

TSheet ParseCsv(const QString& text, QChar delimiter, const TWorkbookLimits& limits) {
    TSheet sheet;
    TSheetRow row;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    std::size_t cells = 0;
    qint64 held = 0;
    auto endField = [&] {
        TSheetCell cell;
        if (!field.isEmpty()) {
            cell.Type = TCellType::Text;
            cell.Text = field;
            HoldWorkbookText(held, field, limits);
        }
        // Empty fields count too, and so do those of lines that end up as rows without cells:
        // "a,,b" adds three.
        if (++cells > limits.Cells)
            ThrowTooManyCells(limits);
        row.push_back(std::move(cell));
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        // No delimiter follows the last field of a line, so it is closed here.
        endField();
        // A line without any text is a row without cells.
        bool any = false;
        for (const TSheetCell& c : row)
            any = any || c.Type != TCellType::Empty;
        if (!any)
            row.clear();
        sheet.Rows.push_back(std::move(row));
        // A moved-from row is not guaranteed to be empty, so it is cleared before the next line
        // uses it.
        row.clear();
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Inside quotes a doubled quote stands for one and a single quote ends the
                // quoting: "a""b" in quotes yields a"b. Delimiters and line breaks met in this
                // state are plain text.
                if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && !fieldStarted && field.isEmpty()) {
            // A quote opens quoting only at the very start of a field; in 5" it is kept as a
            // character.
            quoted = true;
            fieldStarted = true;
        } else if (c == delimiter) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF ends one row, not two; a lone CR or LF ends a row as well.
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            endRow();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Closes a last line that has no line break. After "a,b" the field b is still pending; after a
    // final line break nothing is, so no extra row appears.
    if (fieldStarted || !field.isEmpty() || !row.empty())
        endRow();
    // Only blank rows at the end are dropped; those in between stay, so that later rows keep their
    // positions.
    while (!sheet.Rows.empty() && sheet.Rows.back().empty())
        sheet.Rows.pop_back();
    return sheet;
}

QString DecodeCsv(const QByteArray& bytes, const QByteArray& encoding, qsizetype* nulCharacters) {
    // Stateless: a character cut off at the end of the file is an error, not left for more bytes.
    QStringDecoder decoder(encoding.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        throw ESpreadsheetError("This file cannot be read.");
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw ESpreadsheetError(
            QStringLiteral("This file is not %1 text: its names would be garbled. Choose the file's encoding "
                           "under \"Encoding (.csv):\" and it is read again.")
                .arg(QString::fromLatin1(decoder.name() ? decoder.name() : encoding.constData()))
                .toStdString());
    // A NUL would end the text in the tournament file and in every other program that reads it.
    const qsizetype before = text.size();
    // Removed only after decoding, because in encodings such as UTF-16 zero bytes are parts of
    // ordinary characters.
    text.remove(QChar(0));
    if (nulCharacters)
        *nulCharacters = before - text.size();
    return text;
}

TCsvReader::TCsvReader(const QString& fileName, const TCsvOptions& options, const TWorkbookLimits& limits) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ESpreadsheetError("This file cannot be read.");
    // Checked before readAll, so that an oversized file is not loaded into memory first.
    if (file.size() > limits.PartBytes)
        ThrowPartTooLarge(limits);
    FSheet = ParseCsv(DecodeCsv(file.readAll(), options.Encoding, &FNulCharacters), options.Delimiter, limits);
    FSheet.Name = QFileInfo(fileName).completeBaseName();
}

QStringList TCsvReader::Notes() const { return NulCharacterNotes(FNulCharacters); }

TSheet TCsvReader::ReadSheet(int index) {
    if (index != 0)
        throw ESpreadsheetError("This file cannot be read.");
    return FSheet;
}

}  // namespace orvane
