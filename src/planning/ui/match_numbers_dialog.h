// TfrmMatchNumbers ("Match Numbers"): numbers the matches of a tournament day, optionally at one
// location, from a start value in playing order. TfrmTournamentScheduleProperties ("Tournament
// Schedule Properties"): the match filter of one schedule row.
#pragma once

#include "controls/widget_message_sink.h"
#include "model/core/tournament.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace orvane {

class TfrmMatchNumbers : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMatchNumbers(TTournament& tournament, QWidget* parent,
                              TMessageSink& messages);

    QListWidget* lvDay = nullptr;
    QSpinBox* udStartValue = nullptr;
    QComboBox* cbLocation = nullptr;
    QLabel* lblMatches = nullptr;
    QPushButton* btnOK = nullptr;

    void UpdateMatchCount();
    void btnOKClick();
    TTournamentDay* SelectedDay() const;

private:
    TTournament& FTournament;
    TMessageSink& FMessages;
};

class TfrmTournamentScheduleProperties : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTournamentScheduleProperties(QWidget* parent,
                                              TMessageSink& messages);

    void SetTournamentSchedule(TTournamentSchedule* row);
    // Applies the chosen filter; without one tells to choose and gives false.
    bool ApplyMatchFilter();

    QLabel* lblTitle = nullptr;
    QComboBox* cbMatchFilter = nullptr;
    TTournamentSchedule* TournamentSchedule = nullptr;

private:
    TMessageSink& FMessages;
};

}  // namespace orvane
