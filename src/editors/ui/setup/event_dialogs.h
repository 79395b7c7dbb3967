// The competition dialogs: "Event Properties" (name, entry fee and the event's stages), "Stage
// Properties" (name, type and, in volleyball, the scoring format) and "Scoringformat Properties".
#pragma once

#include "editors/setup/event_properties.h"
#include "editors/ui/people/properties_frame.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

namespace orvane::editors {

// The tournament and message sink come in by reference and must outlive the dialog. The stage
// comes separately through SetStage.
class TfrmStageProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    TfrmStageProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent = nullptr);
    void SetStage(TStage* stage);
    bool Store() override;
    QLineEdit* edtName;
    QComboBox* cbType;
    QLabel* lblScoringFormat;
    QComboBox* cbScoringFormatMain;

private:
    TTournament& FTournament;
    // Null until SetStage is called, so a dialog just constructed has no stage to store into.
    TStage* FStage = nullptr;
};

class TfrmEventProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    TfrmEventProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent = nullptr);
    void SetEvent(TEvent* event);
    bool Store() override;
    // The stage dialog: true on OK.
    std::function<bool(TStage&)> EditStage;

    QLineEdit* edtName;
    QLineEdit* edtFee;
    QTreeWidget* lvStages;

    void AddStage();
    void EditSelectedStage();
    void DeleteSelectedStage();
    void MoveSelectedStage(int step);

private:
    // Called without arguments it names no stage to select and leaves byDisplayOrder false.
    void ShowStages(TStage* select = nullptr, bool byDisplayOrder = false);
    TStage* SelectedStage() const;
    TTournament& FTournament;
    // Null until SetEvent hands over an event. It is a plain pointer, so the event must stay alive
    // while the dialog uses it.
    TEvent* FEvent = nullptr;
};

class TfrmScoreFormatProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    TfrmScoreFormatProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent = nullptr);
    void SetScoreFormat(TScoringFormat* format);
    bool Store() override;
    QLineEdit* edtName;
    QSpinBox* udNumSets;
    QComboBox* cbSet;
    QLabel* lblScore;
    QSpinBox* udScore;
    QLabel* lblLastSet;
    QComboBox* cbLastSet;

private:
    void ShowScore();
    TTournament& FTournament;
    TScoringFormat* FFormat = nullptr;
};

}  // namespace orvane::editors
