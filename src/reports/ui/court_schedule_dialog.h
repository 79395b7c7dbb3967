// "Field Schedule": the days to print, courts and rounds a page and the orientation, kept in the
// tournament's settings; OK shows the schedule and warns about matches that found no cell.
#pragma once

#include "model/core/tournament.h"
#include "reports/court_schedule.h"
#include "reports/ui/report_dialog_parts.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QSpinBox;

namespace orvane::reports {

class TfrmCourtSchedule : public QDialog {
    Q_OBJECT
public:
    TfrmCourtSchedule(TTournament& tournament, TFileSettings& settings, QWidget* parent,
                      TMessageSink& messages);
    TReportDialogSeams Seams;
    TCheckList* lvDay = nullptr;
    QSpinBox* udCourtsPerPage = nullptr;
    QSpinBox* udRoundsPerPage = nullptr;
    QRadioButton* rbPortrait = nullptr;
    QRadioButton* rbLandscape = nullptr;
    // Enabled while at least one day is ticked.
    QPushButton* btnOK = nullptr;
    TCourtScheduleOptions Options() const;

public:
    void accept() override;

private:
    TTournament& FTournament;
    TFileSettings& FSettings;
};

}  // namespace orvane::reports
