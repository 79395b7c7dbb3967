// TfrmDrawWizard ("Draw Wizard"): the pages through which the organiser makes the draws of one event,
// over the rules of TDrawWizard. Finish makes the draws in the tournament file.
#pragma once

#include "controls/widget_message_sink.h"
#include "editors/draws/draw_wizard.h"
#include "editors/ui/draws/wizard_frame.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

namespace orvane {
class TDrawFileService;
class TEvent;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

class TfrmDrawWizard : public QDialog {
public:
    TfrmDrawWizard(TTournament& tournament, TDrawFileService& file, QWidget* parent,
                   TMessageSink& messages);

    void SetEvent(TEvent* event);
    int Page() const { return FPage; }
    // Next and Back as the buttons run them.
    void NextClick();
    void BackClick();
    TDrawWizard& Rules() { return FRules; }

    // Told the help context of the page when "Help" is pressed.
    std::function<void(int context)> OnHelp;

    TWizardFrame Frame;
    QComboBox* cbDrawSelection = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* picStructure = nullptr;  // the chosen structure's picture
    QSpinBox* edtNumGroups = nullptr;
    QComboBox *cbGroupSize = nullptr, *cbGroupStage = nullptr;
    QLabel *lblGroupCapacity = nullptr, *lblSample = nullptr;
    QLineEdit* edtGroupName = nullptr;
    QRadioButton *rbLetters = nullptr, *rbNumbers = nullptr;
    QComboBox *cbQualifyingSize = nullptr, *cbQualifyingStage = nullptr;
    QLineEdit* edtQualificationName = nullptr;
    QRadioButton *rbLink1PerGroup = nullptr, *rbLink2PerGroup = nullptr;
    QCheckBox *chkExtraPlayoff = nullptr, *chkSetupLinks = nullptr, *chkBestNr2 = nullptr, *chkBestNr3 = nullptr;
    QComboBox *cbMainDrawSize = nullptr, *cbMainStage = nullptr, *cbPlayoffSize = nullptr;
    QLineEdit* edtMainDrawName = nullptr;
    QSpinBox* edtPosition = nullptr;
    QCheckBox* chkAddDraws = nullptr;
    std::vector<QRadioButton*> rbConsolation;
    QComboBox *cbConsolationPlayoff = nullptr, *cbLastFeedIn = nullptr;
    QComboBox* cbFooter = nullptr;
    std::vector<QCheckBox*> chkColumns;
    QTreeWidget* lvDraws = nullptr;
    QProgressBar* pbProgress = nullptr;

private:
    void BuildPages();
    void ShowPage(int page);
    void ReadPage();
    void FillStructure();
    void FillMainDrawPage();
    void FillLinksPage();
    void FillConsolationPage();
    void FillStages(QComboBox* box, const TStageChoice& chosen);
    static TStageChoice StageOf(QComboBox* box);
    void Finish();

    TTournament& FTournament;
    TDrawFileService& FFile;
    TMessageSink& FMessages;
    TDrawWizard FRules;
    int FPage = 0;
    bool FFilling = false;
};

}  // namespace orvane::editors
