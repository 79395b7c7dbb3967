// TfrmSelectCourts: ticks a set of courts. The caller fills CourtList before showing; OK replaces it
// with the ticked courts in list order, Cancel leaves it.
#pragma once

#include "model/core/tournament.h"

#include <QDialog>

class QListWidget;

namespace orvane {

class TfrmSelectCourts : public QDialog {
    Q_OBJECT
public:
    TfrmSelectCourts(TTournament& tournament, QWidget* parent = nullptr);

    TCourtList CourtList;
    QListWidget* lvCourt = nullptr;

    // Lists every court of the tournament, ticked when it is in CourtList.
    void FormShow();
    // CourtList becomes the ticked courts; closes with OK.
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TTournament& FTournament;
};

}  // namespace orvane
