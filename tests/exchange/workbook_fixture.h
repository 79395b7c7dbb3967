// Small workbooks made in the tests: .xlsx files written with libxlsxwriter cell by cell (texts,
// numbers, dates with a date format, merged cells) and .csv files in a given encoding. The fuzz
// targets' seed maker builds these without GoogleTest, so they write their files themselves rather
// than through test_support/file_bytes.h.
#pragma once

#include <xlsxwriter.h>
#include <zlib.h>

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringConverter>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>
#include <variant>
#include <vector>

namespace orvane::test_support {

using TFixtureValue = std::variant<std::monostate, QString, double, QDate>;
using TFixtureRows = std::vector<std::vector<TFixtureValue>>;

struct TFixtureSheet {
    TFixtureSheet(QString name, TFixtureRows rows, std::function<void(lxw_worksheet*, lxw_workbook*)> extra = {})
        : Name(std::move(name)), Rows(std::move(rows)), Extra(std::move(extra)) {}
    QString Name;
    TFixtureRows Rows;
    // Called with the sheet after the rows are written (merges and the like).
    std::function<void(lxw_worksheet*, lxw_workbook*)> Extra;
};

inline void WriteXlsx(const QString& fileName, const std::vector<TFixtureSheet>& sheets) {
    lxw_workbook* wb = workbook_new(QFile::encodeName(fileName).constData());
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "dd/mm/yyyy");
    for (const TFixtureSheet& s : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, s.Name.toUtf8().constData());
        for (std::size_t r = 0; r < s.Rows.size(); ++r)
            for (std::size_t c = 0; c < s.Rows[r].size(); ++c) {
                const auto row = static_cast<lxw_row_t>(r);
                const auto col = static_cast<lxw_col_t>(c);
                const TFixtureValue& v = s.Rows[r][c];
                if (const auto* t = std::get_if<QString>(&v))
                    worksheet_write_string(ws, row, col, t->toUtf8().constData(), nullptr);
                else if (const auto* n = std::get_if<double>(&v))
                    worksheet_write_number(ws, row, col, *n, nullptr);
                else if (const auto* d = std::get_if<QDate>(&v)) {
                    lxw_datetime dt{d->year(), d->month(), d->day(), 0, 0, 0};
                    worksheet_write_datetime(ws, row, col, &dt, date);
                }
            }
        if (s.Extra)
            s.Extra(ws, wb);
    }
    workbook_close(wb);
}

inline void WriteCsv(const QString& fileName, const QString& text, QStringConverter::Encoding encoding) {
    QFile f(fileName);
    f.open(QIODevice::WriteOnly);
    QStringEncoder encoder(encoding);
    f.write(encoder.encode(text));
}

inline void WriteBytes(const QString& fileName, const QByteArray& bytes) {
    QFile f(fileName);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// A member of a zip made by hand: deflated, with the unpacked size its directory entry claims (-1:
// the true size).
struct TZipMember {
    QString Name;
    QByteArray Data;
    qint64 ClaimedSize = -1;
};

// Writes a zip file member by member (no data descriptors, no zip64), so that a test can claim sizes
// a writer would not.
inline void WriteZip(const QString& fileName, const std::vector<TZipMember>& members) {
    auto u16 = [](QByteArray& b, quint16 v) { b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    auto u32 = [](QByteArray& b, quint32 v) { b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    QByteArray file, directory;
    for (const TZipMember& m : members) {
        QByteArray packed(static_cast<qsizetype>(compressBound(static_cast<uLong>(m.Data.size()))) + 16, '\0');
        z_stream z{};
        deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m.Data.constData()));
        z.avail_in = static_cast<uInt>(m.Data.size());
        z.next_out = reinterpret_cast<Bytef*>(packed.data());
        z.avail_out = static_cast<uInt>(packed.size());
        deflate(&z, Z_FINISH);
        packed.truncate(static_cast<qsizetype>(z.total_out));
        deflateEnd(&z);
        const quint32 crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(m.Data.constData()),
                                                       static_cast<uInt>(m.Data.size())));
        const quint32 size = static_cast<quint32>(m.ClaimedSize >= 0 ? m.ClaimedSize : m.Data.size());
        const QByteArray name = m.Name.toUtf8();
        const auto offset = static_cast<quint32>(file.size());
        QByteArray common;
        u16(common, 20), u16(common, 0), u16(common, 8), u16(common, 0), u16(common, 0);
        u32(common, crc), u32(common, static_cast<quint32>(packed.size())), u32(common, size);
        u16(common, static_cast<quint16>(name.size())), u16(common, 0);
        u32(file, 0x04034b50);
        file += common + name + packed;
        u32(directory, 0x02014b50);
        u16(directory, 20);
        directory += common;
        u16(directory, 0), u16(directory, 0), u16(directory, 0), u32(directory, 0), u32(directory, offset);
        directory += name;
    }
    QByteArray end;
    u32(end, 0x06054b50), u16(end, 0), u16(end, 0);
    u16(end, static_cast<quint16>(members.size())), u16(end, static_cast<quint16>(members.size()));
    u32(end, static_cast<quint32>(directory.size())), u32(end, static_cast<quint32>(file.size())), u16(end, 0);
    WriteBytes(fileName, file + directory + end);
}

// The members of a workbook of one sheet: the sheet's XML and the shared strings given.
inline std::vector<TZipMember> WorkbookMembers(const QByteArray& sheetData, const QByteArray& sharedStrings) {
    return {{QStringLiteral("xl/_rels/workbook.xml.rels"),
             "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
            {QStringLiteral("xl/workbook.xml"), "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet name=\"People\" r:id=\"rId1\"/></sheets></workbook>"},
            {QStringLiteral("xl/sharedStrings.xml"), "<sst>" + sharedStrings + "</sst>"},
            {QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>"}};
}

inline QString DataFile(const char* name) { return QStringLiteral(BKW_EXCHANGE_DATA) + QString::fromLatin1(name); }

}  // namespace orvane::test_support
