// TfrmMatchProperties ("Match Properties"): edits one match of a draw: its score in the score entry
// control, the status, the winner, the court, the officials, penalty points for group standings and a
// note. "OK" and "Apply" check the score first and store everything in one save batch.
#pragma once

#include "controls/widget_message_sink.h"
#include "editors/match/match_properties.h"
#include "editors/ui/editor_pictures.h"
#include "editors/ui/score_edit_box.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QLineEdit;
class QTabWidget;
class QTreeWidget;

namespace orvane::editors {

class TfrmMatchProperties : public QDialog {
public:
    // autoCompleteScore is the tournament's "AutoCompleteScore" setting; it counts for volleyball.
    TfrmMatchProperties(TTournament& tournament, bool autoCompleteScore, QWidget* parent,
                        TMessageSink& messages, TEditorPictures pictures = {});
    ~TfrmMatchProperties() override;

    void SetMatch(TMatch* match);
    TMatch* Match() const { return FMatch; }
    // Stores the dialog's values into the match; "OK" and "Apply" call it once the score is accepted.
    void Apply();
    const TMatchOfficialsEdit* Officials() const { return FOfficials.get(); }
    bool MatchMemoChanged = false;

    TMessageSink& FMessages;
    TEditorPictures FPictures;
    QTabWidget* PageControl = nullptr;
    QLabel *imgMatch = nullptr, *lblDraw = nullptr, *lblRound = nullptr, *lblNr = nullptr;
    TScoreEditBox* ScoreEditBox1 = nullptr;
    QRadioButton *rgUnknown = nullptr, *rgTeam1 = nullptr, *rgTeam2 = nullptr, *rgDraw = nullptr;
    QComboBox *cbCourt = nullptr, *cbScoreStatus = nullptr;
    QCheckBox* chkForwardLoser = nullptr;
    QTreeWidget *lvAvailableOfficials = nullptr, *lvOfficialMatches = nullptr, *lvAssignedOfficials = nullptr;
    QPushButton *btnAdd = nullptr, *btnRemove = nullptr;
    QLineEdit *edtTeamP1 = nullptr, *edtTeamP2 = nullptr;
    QSpinBox *udPenaltyPt1 = nullptr, *udPenaltyPt2 = nullptr;
    QCheckBox* chkHighlight = nullptr;
    QPlainTextEdit* MatchMemo = nullptr;
    QLabel* lblMemoTimeStamp = nullptr;
    QPushButton *btnOK = nullptr, *btnApply = nullptr, *btnCancel = nullptr;

    void AddOfficialClick();
    void RemoveOfficialClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MakeScorePage();
    QWidget* MakeOfficialsPage();
    QWidget* MakePenaltyPage();
    QWidget* MakeNotePage();
    void cbScoreStatusChange();
    void ScoreChange();
    void CheckWinnerButton(int winner);
    int SelectedStatus() const;
    // Checks the score; true when the values may be stored.
    bool AcceptScore();
    // Asks about or refuses what a changed field does to the fields (see TFieldChange).
    bool AcceptField();
    int SelectedWinner() const;
    void OKClick();
    void ApplyClick();
    void FillOfficials();
    void ShowOfficialMatches(QTreeWidget* list);

    TTournament& FTournament;
    TMatch* FMatch = nullptr;
    TMatchPropertiesValues FValues;
    std::unique_ptr<TMatchOfficialsEdit> FOfficials;
};

}  // namespace orvane::editors
