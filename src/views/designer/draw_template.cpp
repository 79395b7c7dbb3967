// Layouts read from a text template instead of computed: one ";" record a line after a header line.
#include "views/designer/draw_designer.h"

#include <QFile>
#include <QTextStream>

namespace orvane {

namespace {

// The fields of a record: only ";" separates (blanks belong to the field); a field may be enclosed in
// double quotes, a doubled quote inside standing for one.
QStringList TemplateFields(const QString& line) {
    QStringList fields;
    QString field;
    int i = 0;
    const int n = static_cast<int>(line.size());
    // The loop leaves only after storing a field, so even an empty line yields one empty field and
    // the caller may read fields[0]. A line ending in ";" yields a last, empty field as well.
    while (true) {
        field.clear();
        // A quote opens a quoted part only as the very first character of a field; further in it
        // is ordinary text. Inside the quotes ";" is kept, and without a closing quote the rest of
        // the line belongs to the field.
        if (i < n && line[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (line[i] == QLatin1Char('"')) {
                    if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
        }
        // Text between a closing quote and the next separator is appended: "a;b"c;d splits into
        // a;bc and d.
        while (i < n && line[i] != QLatin1Char(';'))
            field += line[i++];
        fields << field;
        if (i >= n)
            break;
        ++i;  // the separator
    }
    return fields;
}

// A whole number, blanks around it allowed; any other text counts as 0.
int TemplateNumber(const QString& text) {
    bool ok = false;
    // toInt also fails on a value too big for an int, so that counts as 0 too.
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

[[noreturn]] void RefuseRecord(int lineNr, const QString& reason) {
    throw EDesignerError(QStringLiteral("Line %1 of the draw template: %2").arg(lineNr).arg(reason).toStdString());
}

}  // namespace

void TDrawDesigner::RenderFromStrings(const QStringList& drawTemplate) {
    AllOrNothing([&] { RenderTemplateUnguarded(drawTemplate); });
}

void TDrawDesigner::RenderTemplateUnguarded(const QStringList& drawTemplate) {
    for (int n = 1; n < drawTemplate.size(); ++n) {  // the first line is the header
        const int lineNr = n + 1;
        const QStringList fields = TemplateFields(drawTemplate[n]);
        const QString kind = fields[0];
        // Has to run before any field past the first is indexed. The counts follow from the
        // highest index read: 10 for fields[9] of an Entry, 11 for fields[10] of a Colwidth.
        auto need = [&](int count) {
            if (fields.size() < count)
                RefuseRecord(lineNr, QStringLiteral("a \"%1\" record needs %2 fields, this one has %3.")
                                         .arg(kind)
                                         .arg(count)
                                         .arg(fields.size()));
        };
        auto columnField = [&]() {
            const int column = TemplateNumber(fields[6]);
            if (column < 0 || column >= MaxColumns)
                RefuseRecord(lineNr, QStringLiteral("column %1 is outside the layout's columns 0 to %2.")
                                         .arg(column)
                                         .arg(MaxColumns - 1));
            return column;
        };
        if (kind.compare(QLatin1String("Entry"), Qt::CaseInsensitive) == 0) {
            need(10);
            const int column = columnField();
            // Asked for first, because the next line indexes FColumns directly.
            SetMinColumns(column + 1);
            TDrawLine& line = FColumns[static_cast<size_t>(column)]->AddLine();
            line.Planning = TemplateNumber(fields[1]);
            line.Row = TemplateNumber(fields[7]);
            // An odd planning number marks the line that is joined to the next one in its column;
            // LayoutFromDesigner draws that stroke.
            line.FrameRight = line.Planning % 2 != 0;
            line.CaptionLeft = fields[9];
        } else if (kind.compare(QLatin1String("Colwidth"), Qt::CaseInsensitive) == 0) {
            need(11);
            const int column = TemplateNumber(fields[6]);
            // Unlike an Entry, a width creates no column, so its record has to follow an Entry
            // that reaches at least that far.
            if (column < 0 || column >= ColumnCount())
                RefuseRecord(lineNr, QStringLiteral("the width is for column %1, which the layout does not hold.")
                                         .arg(column));
            FColumns[static_cast<size_t>(column)]->FWidth = TemplateNumber(fields[10]);
        }
    }
}

void TDrawDesigner::RenderFromFile(const QString& filename) {
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EDesignerError(
            QStringLiteral("Cannot open the draw template \"%1\". %2").arg(filename, file.errorString()).toStdString());
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    // A failed read can end the loop early too; without this check a cut-off template would be
    // drawn as if it were whole.
    if (in.status() != QTextStream::Ok || file.error() != QFileDevice::NoError)
        throw EDesignerError(
            QStringLiteral("Cannot read the draw template \"%1\". %2").arg(filename, file.errorString()).toStdString());
    RenderFromStrings(lines);
}

}  // namespace orvane
