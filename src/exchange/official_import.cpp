/*
 * Turns sheet rows into new officials in two stages. ReadImportOfficials builds plain row records
 * through the column mapping, already cut to their database columns, and ImportOfficials later
 * creates an official for each checked record in a single transaction. The checks are matched to
 * the rows by index, so any sorting has to happen before they are gathered.
 */
#include "exchange/official_import.h"

#include "database/tournament_tables.h"
#include "exchange/sheet_import.h"
#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"
#include "model/people/official.h"

#include <algorithm>

#include <tuple>

namespace orvane {

std::vector<TImportOfficial> ReadImportOfficials(const TSheetImport& sheet, const TColumnMapping& m) {
    std::vector<TImportOfficial> rows;
    // The enum values index the mapping directly, so a shorter one yields no rows instead of a
    // read past its end.
    if (m.size() < oifCount)
        return rows;
    for (int r = sheet.FirstRow(); r <= sheet.LastRow(); ++r) {
        auto text = [&](int field) { return sheet.CellAsString(m[static_cast<std::size_t>(field)], r); };
        if (text(oifName).trimmed().isEmpty())
            continue;
        TImportOfficial o{text(oifName), text(oifPhone), text(oifOffice), text(oifMobile), text(oifEmail), {}};
        // Sheet rows count from 0 here, so r = 6 is noted as row 7.
        o.Cut.SheetRow = r + 1;
        const auto& fields = OfficialImportFields();
        // Each text is paired with its database column and its field; the field's enum value picks
        // the label to note when the text is cut.
        for (auto [value, column, field] : {std::tuple{&o.Name, "name", oifName}, {&o.PhoneHome, "phone", oifPhone},
                                            {&o.PhoneWork, "office", oifOffice}, {&o.Mobile, "mobile", oifMobile},
                                            {&o.Email, "email", oifEmail}})
            o.Cut.Cut(*value, OfficialTable(), column, fields[field]);
        rows.push_back(std::move(o));
    }
    return rows;
}

void SortImportOfficials(std::vector<TImportOfficial>& rows) {
    // The stable sort leaves officials with equal names in sheet order.
    std::stable_sort(rows.begin(), rows.end(), [](const TImportOfficial& a, const TImportOfficial& b) {
        return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
    });
}

QString OfficialImportStatus(int added, int updated) {
    return QStringLiteral("Status: %1 officials added, %2 officials updated.").arg(added).arg(updated);
}

TImportResult ImportOfficials(TTournament& tournament, const std::vector<TImportOfficial>& rows,
                              const std::vector<bool>& checked, const TImportProgress& progress) {
    TImportResult result;
    std::vector<TOfficial*> added;
    const int maximum = static_cast<int>(rows.size()) - 1;
    try {
        tournament.Transaction().Run([&] {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // A row beyond the end of the checks counts as unchecked.
                if (i < checked.size() && checked[i]) {
                    const TImportOfficial& row = rows[i];
                    TOfficial* o = tournament.Officials().Add();
                    // Noted before Save, so that an official whose Save throws is deleted below as
                    // well.
                    added.push_back(o);
                    o->SetName(row.Name);
                    o->PhoneHome = row.PhoneHome;
                    o->PhoneOffice = row.PhoneWork;
                    o->Mobile = row.Mobile;
                    o->Email = row.Email;
                    o->Save();
                    ++result.Added;
                    if (!row.Cut.Fields.isEmpty())
                        result.CutRows << row.Cut.Line();
                }
                // Unchecked rows report progress too, so the position still reaches the maximum.
                if (progress)
                    progress(static_cast<int>(i), maximum, OfficialImportStatus(result.Added, 0));
            }
        });
    } catch (const std::exception& e) {
        for (TOfficial* o : added)
            o->Delete();
        result.Error = QString::fromUtf8(e.what());
        // Nothing stays added after a failure, so the count and the cut rows are cleared and only
        // the error remains.
        result.Added = 0;
        result.CutRows.clear();
    }
    return result;
}

}  // namespace orvane
