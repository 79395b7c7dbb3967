// TfrmPlan: plans one match. The planning grid shows the days and slots and why slots are blocked;
// the court usage graph shows the selected day; the location and court filters narrow the courts;
// the hint list tells about the selected slot; OK puts the chosen day, time, court or location and
// note on the match (and its mirror game) and saves it. While the dialog is open the match carries no
// planning of its own, so that it does not block itself; Cancel gives it back.
#pragma once

#include "controls/widget_message_sink.h"
#include "model/core/tournament.h"
#include "planning/plan_match.h"
#include "planning/plan_settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace orvane {

class TCourtUsageGraph;
class TPlanGrid;

class TfrmPlan : public QDialog {
    Q_OBJECT
public:
    TfrmPlan(TTournament& tournament, TFileSettings& settings, QWidget* parent,
             TMessageSink& messages);

    void SetMatch(TMatch* aMatch);

    TMatch* Match = nullptr;
    bool MatchMemoChanged = false;

    TPlanGrid* PlanGrid1 = nullptr;
    TCourtUsageGraph* CourtUsageGraph1 = nullptr;
    QSpinBox* udRestTime = nullptr;
    QSpinBox* udMaxMatches = nullptr;
    QSpinBox* udMaxMatchesPerEvent = nullptr;
    QComboBox* cbEventMaxMatchPeriod = nullptr;
    QComboBox* cbCourt = nullptr;
    QComboBox* cbLocationFilter = nullptr;
    QComboBox* cbCourtFilter = nullptr;
    QListWidget* lvPlanInfo = nullptr;
    QPlainTextEdit* MemoMatch = nullptr;
    QLabel* lblMemoTimeStamp = nullptr;
    QCheckBox* chkHighlight = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    void PlanGrid1Change();
    void Button1Click();
    void cbLocationFilterChange();
    void cbCourtFilterChange();

protected:
    void done(int result) override;

private:
    void ReadOptions();
    void ShowFilterCourts();
    void ShowPlanCourts();
    void RefreshCourts();
    TDateTime SelectedSlotTime() const;
    // The lines of the selected slot as the details list shows them.
    std::vector<TPlanInfoLine> SelectedSlotLines();

    TTournament& FTournament;
    TFileSettings& FSettings;
    TMessageSink& FMessages;
    bool FSettingUp = false;
};

}  // namespace orvane
