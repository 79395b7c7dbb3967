// TfrmAutoLoot ("Draw Wizard"): chooses the event and stage, the qualifier links and the separation,
// runs the draw maker, shows the result and saves it into the stage's draws, over TMakeDrawsWizard.
#pragma once

#include "controls/widget_message_sink.h"
#include "editors/draws/make_draws_wizard.h"
#include "editors/ui/draws/wizard_frame.h"

#include <QDialog>

#include <functional>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QTreeWidget;

namespace orvane {
class TDraw;
class TDrawFileService;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

class TLotteryResultDelegate;

class TfrmAutoLoot : public QDialog {
public:
    TfrmAutoLoot(TTournament& tournament, TDrawFileService& file, QWidget* parent,
                 TMessageSink& messages);

    void SetDraw(TDraw* draw);
    int Page() const { return FPage; }
    void NextClick();
    void BackClick();
    // "Re-make Draw".
    void RemakeClick();
    TMakeDrawsWizard& Rules() { return FRules; }

    std::function<void(int context)> OnHelp;

    TWizardFrame Frame;
    QTreeWidget *lvEvent = nullptr, *lvStage = nullptr, *lvDraw = nullptr;
    // Says why Next is disabled on the event page; hidden while it is enabled.
    QLabel* lblNoDraw = nullptr;
    QCheckBox* chkConsolation = nullptr;
    QTreeWidget* lvLinks = nullptr;
    QCheckBox* chkSeparateQualifiers = nullptr;
    std::map<int, QRadioButton*> rbSeparation;
    QRadioButton *rbOptimal = nullptr, *rbFirstRound = nullptr;
    QCheckBox *chkOddCouples = nullptr, *chkDoublesPartners = nullptr, *chkSeedGroups = nullptr;
    QComboBox* cbTopX = nullptr;
    QTreeWidget* lvResult = nullptr;
    TLotteryResultDelegate* FResultDelegate = nullptr;
    QLabel* lblDropped = nullptr;
    QPushButton *btnRemake = nullptr, *btnSaveLog = nullptr;
    QLabel* lblStatus = nullptr;
    QProgressBar* pbProgress = nullptr;

private:
    void BuildPages();
    void SetPage(int page);
    void FillStages();
    // Next of the event page, with the reason beside it when it is disabled.
    void UpdateEventPageNext();
    void FillSeparationPage();
    void ReadSeparationPage();
    void MakeLottery();
    void ShowLottery();
    void SaveLog();

    TTournament& FTournament;
    TDrawFileService& FFile;
    TMessageSink& FMessages;
    TMakeDrawsWizard FRules;
    int FPage = 0;
    bool FShowQualifiers = false;
    bool FFilling = false;
};

}  // namespace orvane::editors
