// The lists of chosen teams or players with the columns of the user's choice. The fields of each list
// are described once (field name, the player column it shows, its header and width); the print
// dialogs check fields, the report lays them out in lines that wrap at the band's width.
#pragma once

#include "reports/list_report.h"
#include "reports/report_document.h"

#include <QString>

#include <vector>

namespace orvane {
class TPlayerList;
class TTournament;
}  // namespace orvane

namespace orvane::reports {

struct TListField {
    const char* Field;  // the row of the dialog's field list
    int ColumnID;       // TPlayer::GetStringValue
    const char* Header;
    int Width;          // form pixels, 96 to the inch
};

const std::vector<TListField>& TeamListFields();
const std::vector<TListField>& PlayerListFields();

// The rows checked by a comma text of row indexes ("0,1,4"); entries that are no index of a row are
// skipped; when none is checked, every row is.
std::vector<bool> CheckedFieldsFromText(const QString& text, int rowCount);
// The comma text of the checked rows' indexes.
QString CheckedFieldsText(const std::vector<bool>& checked);

enum TPlayerListOrder { ploName = 0, ploClub = 1, ploCountry = 2 };
// Teams always by name; players by the order chosen.
void SortPeople(TPlayerList& people, bool teams, int order);

// "Teams" or "Players": landscape, one line of bold headers and one of values a record for the checked
// fields, wrapping to a new line of 16 pixels where the next field would pass the band's width.
TReportDocument PeopleListReport(TTournament& tournament, const TPlayerList& people, bool teams,
                                 const std::vector<bool>& checked, const TReportContext& context = {});

// The same table as rows of texts: the headers, then one row a record.
std::vector<QStringList> PeopleListTable(const TPlayerList& people, bool teams, const std::vector<bool>& checked);

}  // namespace orvane::reports
