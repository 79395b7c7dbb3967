// The import of officials (TImportOfficial): one row a new official, in the order of the result list.
#pragma once

#include "exchange/import_fields.h"

#include <QString>

#include <vector>

namespace orvane {

class TSheetImport;
class TTournament;

struct TImportOfficial {
    QString Name, PhoneHome, PhoneWork, Mobile, Email;
    TCutTexts Cut;
};

// The data rows with a name: an official without one would be refused by the official dialog. The
// texts are cut to their columns.
std::vector<TImportOfficial> ReadImportOfficials(const TSheetImport& sheet, const TColumnMapping& mapping);
// The rows as the result list shows them: by name, case ignored.
void SortImportOfficials(std::vector<TImportOfficial>& rows);
// Adds the checked rows as new officials in one save batch; on a failure they are taken away again.
TImportResult ImportOfficials(TTournament& tournament, const std::vector<TImportOfficial>& rows,
                              const std::vector<bool>& checked, const TImportProgress& progress = {});
// "Status: %d officials added, %d officials updated."
QString OfficialImportStatus(int added, int updated);

}  // namespace orvane
