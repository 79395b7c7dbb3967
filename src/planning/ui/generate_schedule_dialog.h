// TfrmGenerateTournamentSchedule ("Generate Daily Schedule"): the options of planning a day's
// schedule rows onto the day's slots; OK stores them and plans the day (TDailySchedule) in one batch,
// telling when not every match found a slot.
#pragma once

#include "controls/widget_message_sink.h"
#include "model/core/tournament.h"
#include "planning/plan_settings.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QSpinBox;

namespace orvane {

class TfrmGenerateTournamentSchedule : public QDialog {
    Q_OBJECT
public:
    TfrmGenerateTournamentSchedule(TTournament& tournament, TFileSettings& settings,
                                   QWidget* parent, TMessageSink& messages);

    void SetTournamentDay(TTournamentDay* day) { FTournamentDay = day; }
    // 0, schedule on times, is the only type.
    void SetScheduleType(int type) { FScheduleType = type; }
    void btnOKClick();

    QComboBox* cbMatchOrder = nullptr;
    QSpinBox* udRestTime = nullptr;
    QSpinBox* udMaxMatchesPerTimeSlot = nullptr;
    QComboBox* cbCourt = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    // The random values of the shuffle; none: the program's generator.
    std::function<int()> FRandom;

private:
    void LoadSettings();
    void SaveSettings();
    TTournament& FTournament;
    TFileSettings& FSettings;
    TMessageSink& FMessages;
    TTournamentDay* FTournamentDay = nullptr;
    int FScheduleType = 0;
};

}  // namespace orvane
