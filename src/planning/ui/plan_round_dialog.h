// TfrmPlanRound: plans the unplanned matches of a round, or of a whole round-robin draw, from a start
// day and slot picked in the court usage grid. Every change of the options, filters or start plans
// the whole set again (TRoundPlanner); the list shows each match's tentative time and court. OK saves
// the plan in one batch and forwards byes when asked; Cancel puts back what the matches held.
#pragma once

#include "controls/widget_message_sink.h"
#include "model/core/tournament.h"
#include "planning/plan_settings.h"
#include "planning/round_planner.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class QTreeWidget;

namespace orvane {

class TCourtUsage;

class TfrmPlanRound : public QDialog {
    Q_OBJECT
public:
    TfrmPlanRound(TTournament& tournament, TFileSettings& settings, QWidget* parent,
                  TMessageSink& messages);

    // The calling order of the main window: LoadSettings, PlanType, SetMatch, SetMatchList, then
    // CourtUsage1's first free slot; the start cell's change runs the first plan.
    void LoadSettings();
    void SetPlanType(int planType) { Planner.PlanType = planType; }
    void SetMatch(TMatch* aMatch);
    void SetMatchList(const TMatchList& matches);
    // Picks the first slot with a free court as the start and plans.
    void Start();

    TRoundPlanner Planner;
    TMatch* Match = nullptr;

    QSpinBox* udRestTime = nullptr;
    QSpinBox* udMaxMatchesPerDay = nullptr;
    QSpinBox* udMaxMatchesPerTimeSlot = nullptr;
    QSpinBox* udMaxMatchesPerEvent = nullptr;
    QComboBox* cbEventMaxMatchPeriod = nullptr;
    QComboBox* cbCourt = nullptr;
    QCheckBox* chkSkipByes = nullptr;
    QCheckBox* chkForwardByes = nullptr;
    QCheckBox* chkAssignCourts = nullptr;
    QCheckBox* chkReverseMatches = nullptr;
    QComboBox* cbLocationFilter = nullptr;
    QComboBox* cbCourtFilter = nullptr;
    QPushButton* BtnSelectCourts = nullptr;
    TCourtUsage* CourtUsage1 = nullptr;
    QTreeWidget* lvMatch = nullptr;
    QLabel* lblMatches = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    void PlanRound();
    // A spin box changed and the round is not planned again yet.
    bool ReplanPending() const;
    // How long the spin boxes wait for the typing to pause before the round is planned again.
    static constexpr int ReplanDelayMs = 300;
    // What the result line says meanwhile.
    static QString PlanComingText();
    void Button1Click();
    void BtnSelectCourtsClick();
    // The court selection dialog; tests answer it.
    std::function<bool(TCourtList&)> FSelectCourts;

protected:
    void done(int result) override;

private:
    void ReadControls();
    void Collect();
    void ShowMatches();
    void ShowAllowedCourts();
    void ShowFilterCourts();
    void ShowStartCourts();

    TTournament& FTournament;
    TFileSettings& FSettings;
    QTimer* FReplanTimer = nullptr;
    TMessageSink& FMessages;
    bool FLoading = true;
};

}  // namespace orvane
