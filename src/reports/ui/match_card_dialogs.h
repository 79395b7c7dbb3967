// "Match Cards": the matches chosen in "Select Matches" (or the open matches of one draw) printed two
// or four to a page.
#pragma once

#include "model/core/tournament.h"
#include "reports/match_cards.h"
#include "reports/ui/report_dialog_parts.h"

#include <QDialog>

class QListWidget;
class QRadioButton;

namespace orvane::reports {

class TfrmMatchCards : public QDialog {
    Q_OBJECT
public:
    TfrmMatchCards(TTournament& tournament, QWidget* parent,
                   TMessageSink& messages);
    TReportDialogSeams Seams;
    QRadioButton* rbTwo = nullptr;
    QRadioButton* rbFour = nullptr;
    TMatchList MatchList;  // the selection the cards are printed of
    TMatchCardLayout Layout() const;
    // Shows "Select Matches" first; Cancel there closes this dialog with Cancel.
    int exec() override;
    // Seam for tests: runs the embedded selection dialog; true with the matches for OK.
    std::function<bool(TMatchList&)> FSelectMatches;

public:
    void accept() override;

private:
    TTournament& FTournament;
};

class TfrmMatchCardsPerDraw : public QDialog {
    Q_OBJECT
public:
    TfrmMatchCardsPerDraw(TTournament& tournament, QWidget* parent,
                          TMessageSink& messages);
    TReportDialogSeams Seams;
    QListWidget* lvDraw = nullptr;
    QRadioButton* rbTwo = nullptr;
    QRadioButton* rbFour = nullptr;

public:
    void accept() override;

private:
    TTournament& FTournament;
};

}  // namespace orvane::reports
