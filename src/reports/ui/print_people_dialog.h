// "Print Teams" and "Print Players": the fields to print as a check list, "All", "None", "Preview",
// "Excel" and "Close"; the players' dialog also has "Order:". The team dialog keeps its field choice
// (through the load and store functions its opener gives) when closed by "Close" or Escape.
#pragma once

#include "model/core/tournament.h"
#include "reports/people_lists.h"
#include "reports/ui/report_dialog_parts.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace orvane::reports {

class TfrmPrintPeople : public QDialog {
    Q_OBJECT
public:
    // teams: "Print Teams" with the team fields; else "Print Players".
    TfrmPrintPeople(TTournament& tournament, bool teams, QWidget* parent,
                    TMessageSink& messages);

    TPlayerList PlayerList;  // the records to print, filled by the opener
    TReportDialogSeams Seams;
    // The stored field choice (comma text of row indexes); the team dialog only.
    std::function<QString()> FLoadFields;
    std::function<void(const QString&)> FStoreFields;

    TCheckList* lvFields = nullptr;
    QComboBox* cbOrder = nullptr;  // players only
    QPushButton* btnPreview = nullptr;
    QPushButton* btnExcel = nullptr;
    QPushButton* btnClose = nullptr;

    // Checks the rows by the stored choice (all when none); call after setting FLoadFields.
    void LoadFields();
    std::vector<bool> CheckedFields() const;
    // The records sorted as the dialog prints them.
    TPlayerList SortedRecords() const;
    void Preview();
    void ExportSpreadsheet();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CloseStoring();

    TTournament& FTournament;
    bool FTeams;
};

}  // namespace orvane::reports
