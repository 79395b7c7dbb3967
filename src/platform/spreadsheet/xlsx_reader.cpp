/*
 * Reads .xlsx workbooks by streaming the XML parts of the zip. The constructor reads the sheet
 * list with the paths of the sheets, then the shared strings and the date styles; ReadSheet needs
 * all three, because a cell holds only an index into the strings and into the styles. Each part
 * goes through TPartReader, which bounds its size and reports progress. The counts of cells and
 * text are kept in the reader, so the limits cover all the sheets read together.
 */
#include "platform/spreadsheet/xlsx_reader.h"

#include "platform/spreadsheet/zip_reader.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>

namespace orvane {

namespace {

const char* const kXlsxUnreadable = "This file cannot be read.";

// One part of the zip, opened for streaming. A part that unpacks to more than a workbook may is
// refused before it is read; the reading reports its progress by the bytes unpacked so far.
class TPartReader {
public:
    // Missing parts are allowed where the caller says so; a missing required part throws.
    TPartReader(TZipReader& zip, const QString& path, bool required, const TWorkbookLimits& limits,
                const TProgressUpdate* progress = nullptr)
        : FSize(zip.MemberSize(path)), FProgress(progress) {
        // Tested before the part is opened, so an oversized one is refused without unpacking it.
        if (FSize > limits.PartBytes)
            ThrowPartTooLarge(limits);
        FDevice = zip.OpenMember(path);
        if (!FDevice) {
            if (required)
                throw ESpreadsheetError(kXlsxUnreadable);
            return;
        }
        Xml.setDevice(FDevice.get());
    }
    bool IsOpen() const { return FDevice != nullptr; }
    // A parse error ends an atEnd loop just as the end of the part does, so this must be called
    // after each such loop; otherwise a broken part would pass for a short one.
    void CheckError() {
        if (Xml.hasError())
            throw ESpreadsheetError(kXlsxUnreadable);
    }
    // Called for every element read; every few thousand it reports the progress.
    void Tick() {
        // The size test also keeps the division below from dividing by zero.
        if (!FProgress || !*FProgress || ++FTicks % 4096 != 0 || FSize <= 0)
            return;
        (*FProgress)(static_cast<int>(std::min<qint64>(100, FDevice->pos() * 100 / FSize)), 100);
    }
    QXmlStreamReader Xml;

private:
    qint64 FSize;
    const TProgressUpdate* FProgress;
    std::unique_ptr<QIODevice> FDevice;
    unsigned FTicks = 0;
};

// The text of all <t> elements inside the current element (a shared string or an inline string),
// leaving out phonetic runs.
QString ReadStringItem(QXmlStreamReader& xml) {
    QString text;
    // The caller has already read the start tag, so the depth begins at 1, and the loop ends on
    // having consumed the matching end tag.
    int depth = 1;
    int phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0) {
                // Runs of differently formatted text are joined: "Ab" and "cd" give "Abcd".
                // readElementText also consumes the end tag, so the depth is taken back here.
                text += xml.readElementText();
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
        }
    }
    return text;
}

// Turns a relationship's target into a path in the zip: "/xl/worksheets/sheet1.xml" loses its
// slash, while "worksheets/sheet1.xml" is relative to the workbook and gets "xl/" before it.
QString ResolveTarget(const QString& target) {
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QString path = QStringLiteral("xl/") + target;
    path.replace(QLatin1String("/./"), QLatin1String("/"));
    return path;
}

}  // namespace

// Letters are digits from 1 to 26 in base 26, made 0-based at the end: for "AB12", A gives 1, B
// gives 1 * 26 + 2 = 28, and the result is 27. Without a leading letter it is -1.
int XlsxColumnOfReference(const QString& reference) {
    int column = 0;
    int letters = 0;
    for (const QChar ch : reference) {
        const char16_t c = QChar::toUpper(ch.unicode());
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c - u'A' + 1);
        // Stops long references before the number can overflow; three letters reach at most 18277
        // (ZZZ), which ReadSheet still checks against the sheet's width.
        if (++letters > 3)
            return -1;
    }
    return letters == 0 ? -1 : column - 1;
}

int XlsxRowOfReference(const QString& reference) {
    qsizetype i = 0;
    while (i < reference.size() && reference[i].isLetter())
        ++i;
    bool ok = false;
    // "AB12" gives 11. Anything but digits after the letters, or row 0, gives -1.
    const int row = reference.mid(i).toInt(&ok);
    return ok && row > 0 ? row - 1 : -1;
}

bool XlsxIsDateFormat(int id, const QString& code) {
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    // Custom formats are numbered from 164; a lower id not listed above is no date, whatever its
    // code.
    if (id < 164 || code.isEmpty())
        return false;
    // Looks for a date or time letter that is not literal text. "yyyy-mm-dd" is a date at its
    // first letter; in "[Red]0.00" the d stands in brackets and does not count, nor does the one
    // in a quoted "days".
    bool quoted = false;
    // Never goes below 0, so a stray closing bracket does not hide the letters after it.
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*'))
            ++i;  // the next character is shown as it is
        else if (c == QLatin1Char('['))
            ++bracket;
        else if (c == QLatin1Char(']'))
            bracket = std::max(0, bracket - 1);
        else if (bracket == 0 && QStringLiteral("dDmMyYhHsS").contains(c))
            return true;
    }
    return false;
}

TXlsxReader::TXlsxReader(const QString& fileName, TProgressUpdate progress, const TWorkbookLimits& limits)
    : FZip(std::make_unique<TZipReader>()), FProgress(std::move(progress)), FLimits(limits) {
    if (!FZip->Open(fileName))
        throw ESpreadsheetError(kXlsxUnreadable);
    ReadWorkbook();
    ReadSharedStrings();
    ReadStyles();
}

TXlsxReader::~TXlsxReader() = default;

QString TXlsxReader::SheetName(int index) const { return FSheets.at(static_cast<std::size_t>(index)).Name; }

void TXlsxReader::ReadWorkbook() {
    // Read first, because a sheet in workbook.xml names its part only by a relationship id.
    QHash<QString, QString> targets;
    {
        TPartReader rels(*FZip, QStringLiteral("xl/_rels/workbook.xml.rels"), true, FLimits);
        while (!rels.Xml.atEnd()) {
            if (rels.Xml.readNext() == QXmlStreamReader::StartElement &&
                rels.Xml.name() == QLatin1String("Relationship")) {
                const auto a = rels.Xml.attributes();
                targets.insert(a.value(QLatin1String("Id")).toString(), a.value(QLatin1String("Target")).toString());
            }
        }
        rels.CheckError();
    }
    TPartReader workbook(*FZip, QStringLiteral("xl/workbook.xml"), true, FLimits);
    QXmlStreamReader& xml = workbook.Xml;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("workbookPr")) {
            const auto v = a.value(QLatin1String("date1904"));
            // An absent attribute leaves the 1900 date system.
            FDate1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet")) {
            QString id;
            for (const auto& attribute : a)
                if (attribute.name() == QLatin1String("id"))  // r:id, whatever the prefix
                    id = attribute.value().toString();
            const QString target = targets.value(id);
            // One sheet without a target refuses the whole workbook.
            if (target.isEmpty())
                throw ESpreadsheetError(kXlsxUnreadable);
            // The order of the elements is the sheet index that callers use.
            FSheets.push_back({a.value(QLatin1String("name")).toString(), ResolveTarget(target)});
        }
    }
    workbook.CheckError();
}

void TXlsxReader::ReadSharedStrings() {
    // Optional, as a workbook without shared texts may lack it; a cell that then refers to a
    // shared string is refused in ReadSheet.
    TPartReader part(*FZip, QStringLiteral("xl/sharedStrings.xml"), false, FLimits, &FProgress);
    if (!part.IsOpen())
        return;
    QXmlStreamReader& xml = part.Xml;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si")) {
            // Empty strings are appended too: cells refer to strings by position, and a gap would
            // shift all later ones.
            FSharedStrings << ReadStringItem(xml);
            HoldWorkbookText(FTextHeld, FSharedStrings.back(), FLimits);
            part.Tick();
        }
    }
    part.CheckError();
}

void TXlsxReader::ReadStyles() {
    TPartReader part(*FZip, QStringLiteral("xl/styles.xml"), false, FLimits);
    if (!part.IsOpen())
        return;
    QXmlStreamReader& xml = part.Xml;
    // Filled before it is used, because the numFmts element precedes cellXfs in a styles part.
    QHash<int, QString> codes;
    // Elements named xf also occur in cellStyleXfs, but a cell's style number counts only those in
    // cellXfs.
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("numFmt"))
            codes.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
        else if (xml.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (inCellXfs && xml.name() == QLatin1String("xf")) {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            // One entry for each xf, date or not, so that the position equals the style number.
            FDateStyles.push_back(XlsxIsDateFormat(id, codes.value(id)));
        }
    }
    part.CheckError();
}

TSheet TXlsxReader::ReadSheet(int index) {
    if (index < 0 || index >= SheetCount())
        throw ESpreadsheetError(kXlsxUnreadable);
    TSheet sheet;
    sheet.Name = FSheets[static_cast<std::size_t>(index)].Name;
    TPartReader part(*FZip, FSheets[static_cast<std::size_t>(index)].Path, true, FLimits, &FProgress);
    QXmlStreamReader& xml = part.Xml;
    // Row and column start one before the first, so that a row or cell without a reference lands
    // on 0.
    int row = -1;
    int column = -1;
    // The largest sheet the format allows; testing against it also keeps the sums with 1 below
    // within int.
    constexpr int kMaxRows = 1048576;
    constexpr int kMaxColumns = 16384;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        part.Tick();
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            // A row numbered 5 becomes 4, and an unnumbered row after it becomes 5.
            row = ok && r > 0 ? r - 1 : row + 1;
            column = -1;
            continue;
        }
        if (xml.name() != QLatin1String("c"))
            continue;
        const auto a = xml.attributes();
        const QString reference = a.value(QLatin1String("r")).toString();
        const int c = XlsxColumnOfReference(reference);
        // Set before the value is looked at, so that a cell without a value still takes its place
        // and an unreferenced cell after it lands one further on.
        column = c >= 0 ? c : column + 1;
        // Used only for cells that come before any row element; otherwise the row element decides
        // and the digits of the reference are ignored.
        if (row < 0)
            row = std::max(0, XlsxRowOfReference(reference));
        if (row >= kMaxRows || column >= kMaxColumns)
            throw ESpreadsheetError(kXlsxUnreadable);
        const QString type = a.value(QLatin1String("t")).toString();
        // A missing attribute gives 0, the first style.
        const int style = a.value(QLatin1String("s")).toInt();
        TSheetCell cell;
        QString value;
        bool hasValue = false;
        bool formula = false;
        QString inlineText;
        // The cell's children: <f>, <v> and <is>.
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("v")) {
                value = xml.readElementText();
                hasValue = true;
            } else if (xml.name() == QLatin1String("f")) {
                // Only the presence of a formula matters. Its element must still be consumed
                // whole, or the loop would stop at its end tag and miss a value that follows.
                formula = true;
                xml.skipCurrentElement();
            } else if (xml.name() == QLatin1String("is")) {
                inlineText = ReadStringItem(xml);
                hasValue = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        // A cell with a style but no value is not stored and does not lengthen its row.
        if (!hasValue)
            continue;
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int i = value.toInt(&ok);
            // An index outside the table refuses the file; the text is never guessed.
            if (!ok || i < 0 || i >= FSharedStrings.size())
                throw ESpreadsheetError(kXlsxUnreadable);
            cell.Type = TCellType::Text;
            cell.Text = FSharedStrings[i];
        } else if (type == QLatin1String("inlineStr")) {
            cell.Type = TCellType::Text;
            cell.Text = inlineText;
        } else if (type == QLatin1String("str")) {
            cell.Type = TCellType::Text;
            cell.Text = value;
        } else if (type == QLatin1String("b")) {
            cell.Type = TCellType::Boolean;
            cell.Number = value.trimmed() == QLatin1String("1") ? 1 : 0;
        } else if (type == QLatin1String("e")) {
            cell.Type = TCellType::Error;
            cell.Text = value;
        } else {
            bool ok = false;
            cell.Number = value.toDouble(&ok);
            // A number that does not parse leaves the position empty, without an error.
            if (!ok)
                continue;
            cell.Type = formula ? TCellType::NumberFormula : TCellType::Number;
            // A style number outside the table counts as no date.
            cell.IsDate = style >= 0 && style < static_cast<int>(FDateStyles.size()) &&
                          FDateStyles[static_cast<std::size_t>(style)];
            // Day 0 of the 1904 system is 1 January 1904, which is 1462 days after 30 December
            // 1899, the day 0 of TSheetCell.
            if (cell.IsDate && FDate1904)
                cell.Number += 1462;
        }
        // A shared string is shared, not copied; the sheet's own texts count.
        if ((cell.Type == TCellType::Text || cell.Type == TCellType::Error) && type != QLatin1String("s"))
            HoldWorkbookText(FTextHeld, cell.Text, FLimits);
        // Rows passed over become empty rows, so that the index stays the row number.
        if (static_cast<int>(sheet.Rows.size()) <= row)
            sheet.Rows.resize(static_cast<std::size_t>(row) + 1);
        TSheetRow& rowCells = sheet.Rows[static_cast<std::size_t>(row)];
        // Only the growth is counted: a cell at column 9 in a row of 3 cells adds 9 + 1 - 3 = 7.
        // The limit is tested before the row is resized.
        if (static_cast<int>(rowCells.size()) <= column) {
            // A sheet that claims far-off cells must not make the reader hold millions of empty ones.
            FCellsHeld += static_cast<std::size_t>(column) + 1 - rowCells.size();
            if (FCellsHeld > FLimits.Cells)
                ThrowTooManyCells(FLimits);
            rowCells.resize(static_cast<std::size_t>(column) + 1);
        }
        // A second cell for the same position replaces the first.
        rowCells[static_cast<std::size_t>(column)] = std::move(cell);
    }
    // A sheet cut off or broken midway is refused here and not returned in part.
    part.CheckError();
    return sheet;
}

}  // namespace orvane
