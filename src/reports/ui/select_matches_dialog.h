// "Select Matches": checked days with a time window, locations and events, an order and a page per
// group. The selection is rebuilt on every change; after OK the caller reads MatchList (in the chosen
// order), SortOrder and NewPage.
#pragma once

#include "model/core/tournament.h"
#include "reports/match_day_report.h"
#include "reports/ui/report_dialog_parts.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane::reports {

class TfrmSelectMatches : public QDialog {
    Q_OBJECT
public:
    TfrmSelectMatches(TTournament& tournament, QWidget* parent,
                      TMessageSink& messages);

    TMatchList MatchList;
    int SortOrder = moTime;
    bool NewPage = true;
    TReportDialogSeams Seams;

    // Controls, for the tests.
    TCheckList* lvDay = nullptr;
    TCheckList* lvLocation = nullptr;
    TCheckList* lvEvent = nullptr;
    QLineEdit* Time1 = nullptr;
    QLineEdit* Time2 = nullptr;
    QComboBox* cbOrder = nullptr;
    QCheckBox* chkNewPage = nullptr;
    QLabel* lblCount = nullptr;
    QPushButton* btnOK = nullptr;

    // The filters as the controls hold them.
    TMatchSelection Selection() const;
    // Rebuilds MatchList from the filters and shows the count.
    void Rebuild();

public:
    void accept() override;
    void reject() override;

private:
    void TimeEdited(QLineEdit* edit);
    void OrderChanged();

    TTournament& FTournament;
};

// Shows "Select Matches" and, on OK, the match-day report of the selection.
void ReportMatchesPerDay(TTournament& tournament, QWidget* parent, const TReportDialogSeams& seams);

}  // namespace orvane::reports
