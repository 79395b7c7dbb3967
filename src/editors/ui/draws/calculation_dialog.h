// TfrmCalculation ("Calculation"): the match counts of every event under the draw settings of its
// size class, the settings of each class (TfrmEventCalculationProperties, "Calculation Properties"),
// and making the draws of the checked events, over TEventCalculation.
#pragma once

#include "controls/widget_message_sink.h"
#include "editors/draws/event_calculation.h"
#include "editors/ui/draws/wizard_frame.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvane {
class TDrawFileService;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

class TfrmEventCalculationProperties : public QDialog {
public:
    explicit TfrmEventCalculationProperties(QWidget* parent = nullptr);
    void SetEventSettings(TEventSettings* settings);
    void ApplySettings();
    QComboBox *cbMainDrawType = nullptr, *cbMainDrawSize = nullptr, *cbConsolation = nullptr, *cbPlayoff = nullptr,
              *cbConsolationPlayoff = nullptr, *cbQualificationType = nullptr, *cbQualificationSize = nullptr;
    QSpinBox* edtNumQualifications = nullptr;

private:
    void MainTypeChanged();
    void QualificationTypeChanged();
    void UpdateControls();
    TEventSettings* FSettings = nullptr;
};

class TfrmCalculation : public QDialog {
public:
    // commaTexts: the configuration's class values, written back through StoreClass when a class changes.
    TfrmCalculation(TTournament& tournament, TDrawFileService& file,
                    const std::array<QString, kCalculationClasses>& commaTexts, int capacity,
                    QWidget* parent, TMessageSink& messages);

    void ShowPage(int page);
    // "Properties": edits the selected class.
    void EditClass();
    void CheckAll();
    void CheckNone();
    // "Create": makes the draws of the checked events.
    void Create();
    TEventCalculation& Calculation() { return FCalculation; }

    std::function<void(int classNr, const QString& commaText)> StoreClass;
    std::function<int(TfrmEventCalculationProperties&)> ExecProperties = [](TfrmEventCalculationProperties& d) { return d.exec(); };

    TWizardFrame Frame;
    QTreeWidget *lvSettings = nullptr, *lvEvent = nullptr, *lvProgress = nullptr;

private:
    void FillSettings();
    void FillEvents();
    void UpdateTotal();
    TDrawFileService& FFile;
    TMessageSink& FMessages;
    TEventCalculation FCalculation;
    int FCapacity;
    bool FFilling = false;
};

}  // namespace orvane::editors
