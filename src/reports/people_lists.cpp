/*
 * Turns a list of teams or players into a landscape report or into rows of text, with the fields
 * the user checked. Two static tables describe the fields; a vector of flags, parallel to the
 * table in use, says which are shown, and it can be read from and written to a comma text.
 * PeopleListReport and PeopleListTable both go through CheckedFields, so they show the same
 * columns in the same order. Neither sorts the people, so SortPeople has to run first where the
 * order matters.
 */
#include "reports/people_lists.h"

#include "model/core/tournament.h"
#include "reports/report_tools.h"

namespace orvane::reports {

// A field's place in the table is its index in the checked flags and in the comma text, so
// inserting or moving a row makes an existing text point at other fields. The same holds for the
// player fields.
const std::vector<TListField>& TeamListFields() {
    static const std::vector<TListField> fields = {
        {"Team", 2, "Team", 150},           {"TeamID", 14, "TeamID", 130},
        {"Country", 7, "Country", 100},     {"Entry Date", 30, "Entry Date", 80},
        {"Event", 99, "Events", 120},       {"Contact", 98, "Contact", 150},
        {"Address", 3, "Address", 200},     {"Postal Code", 4, "Postal C.", 60},
        {"City", 5, "City", 130},           {"State", 6, "State", 37},
        {"Phone Home", 8, "Phone Home", 90}, {"Phone Work", 9, "Phone Work", 90},
        {"Mobile", 10, "Mobile", 90},       {"Fax", 97, "Fax", 90},
        {"E-mail", 11, "E-mail", 150},      {"Shirt Color", 48, "Shirt Color", 120},
    };
    return fields;
}

const std::vector<TListField>& PlayerListFields() {
    static const std::vector<TListField> fields = {
        {"Name", 2, "Name", 150},   {"Country", 7, "Country", 100},     {"E-mail", 11, "E-mail", 200},
        {"DOB", 12, "DOB", 80},     {"Gender", 13, "G", 20},            {"Member ID", 14, "Member ID", 80},
        {"Club", 15, "Club", 130},  {"Team", 94, "Team", 130},
    };
    return fields;
}

// With eight rows, "0, 1,9" checks rows 0 and 1 and skips 9, while "9" alone matches nothing and
// so checks all eight. A negative row count gives an empty result.
std::vector<bool> CheckedFieldsFromText(const QString& text, int rowCount) {
    std::vector<bool> checked(static_cast<std::size_t>(std::max(0, rowCount)), false);
    bool any = false;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int index = part.trimmed().toInt(&ok);
        // Testing ok matters: toInt returns 0 for text that is no number, which would check row 0.
        if (ok && index >= 0 && index < rowCount) {
            checked[static_cast<std::size_t>(index)] = true;
            any = true;
        }
    }
    if (!any)
        std::fill(checked.begin(), checked.end(), true);
    return checked;
}

// With no row checked the text is empty, and CheckedFieldsFromText reads that back as every row
// checked.
QString CheckedFieldsText(const std::vector<bool>& checked) {
    QStringList parts;
    for (std::size_t i = 0; i < checked.size(); ++i)
        if (checked[i])
            parts << QString::number(i);
    return parts.join(QLatin1Char(','));
}

// For players, an order other than name or club means country.
void SortPeople(TPlayerList& people, bool teams, int order) {
    if (teams || order == ploName)
        people.SortName();
    else if (order == ploClub)
        people.SortClub();
    else
        people.SortCountry();
}

namespace {

// Fields beyond the end of a short flag vector are left out, and surplus flags are ignored. The
// pointers lead into the static tables, so they stay valid after the call.
std::vector<const TListField*> CheckedFields(bool teams, const std::vector<bool>& checked) {
    const std::vector<TListField>& all = teams ? TeamListFields() : PlayerListFields();
    std::vector<const TListField*> fields;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (i < checked.size() && checked[i])
            fields.push_back(&all[i]);
    return fields;
}

}  // namespace

std::vector<QStringList> PeopleListTable(const TPlayerList& people, bool teams, const std::vector<bool>& checked) {
    const std::vector<const TListField*> fields = CheckedFields(teams, checked);
    // The header row exists even without people; WritePeopleSpreadsheet takes row 0 as the
    // headers.
    std::vector<QStringList> table(1);
    for (const TListField* f : fields)
        table[0] << QString::fromLatin1(f->Header);
    for (TPlayer* p : people) {
        QStringList row;
        for (const TListField* f : fields)
            row << p->GetStringValue(f->ColumnID);
        table.push_back(row);
    }
    return table;
}

TReportDocument PeopleListReport(TTournament& tournament, const TPlayerList& people, bool teams,
                                 const std::vector<bool>& checked, const TReportContext& context) {
    TListReport report(tournament, QPageLayout::Landscape, teams ? QStringLiteral("Teams") : QStringLiteral("Players"),
                       context);
    const double width = report.Width();
    const std::vector<const TListField*> fields = CheckedFields(teams, checked);
    // Places of the fields in lines of 16 pixels, wrapping at the band's width.
    struct TPlace {
        const TListField* Field;
        double X, Y, W;
    };
    std::vector<TPlace> places;
    double x = 0, y = 0;
    const double line = PixelsToUnits(16);
    for (const TListField* f : fields) {
        const double w = PixelsToUnits(f->Width);
        // A band of 2700 units holds about 1020 pixels: the team fields up to Postal Code take
        // 990, and City with 130 more starts the second line. The 0.01 absorbs rounding, and x > 0
        // keeps a field wider than the band from leaving an empty line before it.
        if (x + w > width + 0.01 && x > 0) {
            y += line;
            x = 0;
        }
        places.push_back({f, x, y, w});
        x += w;
    }
    // y is the top of the last line, so one more line completes the height; without fields the
    // band is one line high.
    const double height = y + line;
    TReportFont bold;
    bold.Bold = true;
    TReportBand header;
    header.Height = height;
    for (const TPlace& p : places) {
        TReportItem& item = header.AddText(QRectF(p.X, p.Y, p.W, line), QString::fromLatin1(p.Field->Header), bold);
        item.Clip = true;
        item.Cell = true;
    }
    header.AddRuleBelow(width);
    report.Layout().SetColumnHeader(header);
    // Records of more than one line get a rule below them, to show where each ends.
    const bool wrapped = height > line + 0.01;
    for (TPlayer* person : people) {
        TReportBand band;
        band.Height = height;
        // The places are those of the header, so a value on the second line stands where its
        // header does.
        for (const TPlace& p : places) {
            TReportItem& item = band.AddText(QRectF(p.X, p.Y, p.W, line), person->GetStringValue(p.Field->ColumnID), TReportFont());
            item.Clip = true;
            item.Cell = true;
        }
        if (wrapped)
            band.AddRuleBelow(width);
        report.Layout().AddBand(band);
    }
    return report.Finish();
}

}  // namespace orvane::reports
