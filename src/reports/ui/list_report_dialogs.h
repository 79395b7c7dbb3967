// The small dialogs that choose what a list report prints: "Select Events" for the entries, "Print
// Draw Roster", "Print Final Positions" and "Matches Per Event".
#pragma once

#include "model/core/tournament.h"
#include "reports/list_reports.h"
#include "reports/ui/report_dialog_parts.h"

#include <QDialog>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace orvane::reports {

// A check list of records with OK (or the buttons a dialog adds) and Cancel.
class TCheckListDialog : public QDialog {
    Q_OBJECT
public:
    TCheckListDialog(const QString& objectName, const QString& caption, QWidget* parent,
                     TMessageSink& messages);
    TReportDialogSeams Seams;
    TCheckList* List = nullptr;

protected:
    QVBoxLayout* FLayout = nullptr;
    QHBoxLayout* FButtons = nullptr;
    QPushButton* AddButton(const QString& caption, std::function<void()> action);
};

// "Select Events": OK previews the entries of the checked events and stays open.
class TfrmPrintEntries : public TCheckListDialog {
    Q_OBJECT
public:
    TfrmPrintEntries(TTournament& tournament, QWidget* parent,
                     TMessageSink& messages);
    void Ok();

private:
    TTournament& FTournament;
};

// "Print Draw Roster": OK previews the positions of the checked draws and closes when there were any.
class TfrmPrintRoster : public TCheckListDialog {
    Q_OBJECT
public:
    TfrmPrintRoster(TTournament& tournament, QWidget* parent,
                    TMessageSink& messages);
    void Ok();

private:
    TTournament& FTournament;
};

// "Print Final Positions": every event checked; "Preview" and "Print" of the checked events.
class TfrmPrintFinalPositions : public TCheckListDialog {
    Q_OBJECT
public:
    TfrmPrintFinalPositions(TTournament& tournament, QWidget* parent,
                            TMessageSink& messages);
    TReportDocument Report() const;
    // Prints without preview; the opener gives the printing (a printer dialog) here.
    std::function<void(const TReportDocument&)> FPrint;

private:
    TTournament& FTournament;
};

// "Matches Per Event": OK or a double-click previews the matches of the selected event.
class TfrmMatchesPerEvent : public QDialog {
    Q_OBJECT
public:
    TfrmMatchesPerEvent(TTournament& tournament, QWidget* parent,
                        TMessageSink& messages);
    TReportDialogSeams Seams;
    QListWidget* lvEvent = nullptr;
    // Previews the selected event's matches; false without a selection.
    bool PreviewSelected();

public:
    void accept() override;

private:
    TTournament& FTournament;
};

// "Team Matches": every team with a check box, a "Find:" edit that selects the first team whose name
// begins with the typed text, and "1 page per team"; OK previews the checked teams' matches.
class TfrmPlayerMatchesAll : public TCheckListDialog {
    Q_OBJECT
public:
    TfrmPlayerMatchesAll(TTournament& tournament, QWidget* parent,
                         TMessageSink& messages);
    QLineEdit* edtFind = nullptr;
    QCheckBox* chkPagePerTeam = nullptr;
    void Find(const QString& text);
    void Ok();

private:
    TTournament& FTournament;
};

}  // namespace orvane::reports
