// Small workbooks made in the tests: .xlsx files written with libxlsxwriter cell by cell (texts,
// numbers, dates with a date format, merged cells) and .csv files in a given encoding.
#pragma once

#include <xlsxwriter.h>

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringConverter>
#include <QTemporaryDir>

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

inline QString DataFile(const char* name) { return QStringLiteral(BKW_EXCHANGE_DATA) + QString::fromLatin1(name); }

}  // namespace orvane::test_support
