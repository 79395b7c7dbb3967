// TfrmTournamentTV ("Tournament TV"): the receivers and their port, automatic updating, the location
// shown, the limits and time windows of scheduled and finished matches, the draws on the display
// and up to which day scheduled times are shown; "Test" pushes a feed to every receiver.
#pragma once

#include "controls/window_writes.h"
#include "online/tv_settings.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace orvane {

class TMessageSink;

class TfrmTournamentTV : public QDialog {
    Q_OBJECT
public:
    // Save writes the dialog's values; Test pushes a forced feed and gives the failed addresses;
    // Update pushes the feed as after any change. Add asks for a receiver's address through the sink.
    struct TActions {
        std::function<void(const TTournamentTVValues&)> Save;
        std::function<QString()> Test;
        std::function<void()> Update;
    };
    TfrmTournamentTV(const TTournamentTVValues& values, TMessageSink& sink, TActions actions, QWidget* parent = nullptr);

    TTournamentTVValues Values() const;
    void LoadSettings();
    void SaveSettings();
    void Button1Click();  // Add
    void Button2Click();  // Delete
    void Button3Click();  // Test
    void Button7Click();  // Close

    QTabWidget* Pages() const { return FPages; }
    QListWidget* Receivers() const { return FReceivers; }
    QListWidget* Draws() const { return FDraws; }
    QLineEdit* Port() const { return FPort; }
    QComboBox* Location() const { return FLocation; }
    QComboBox* Days() const { return FDays; }
    QCheckBox* AutomaticUpdate() const { return FAutomatic; }
    QLineEdit* ScheduledFrom() const { return FTimes[0]; }
    QLineEdit* FinishedTo() const { return FTimes[3]; }

private:
    TTournamentTVValues FValues;
    TMessageSink& FSink;
    TActions FActions;
    TStoreOnClose FCloseStore{
        QStringLiteral("the receivers, the port, the location, the automatic update and the matches and draws to show")};
    QTabWidget* FPages = nullptr;
    QListWidget* FReceivers = nullptr;
    QLineEdit* FPort = nullptr;
    QComboBox* FLocation = nullptr;
    QCheckBox* FAutomatic = nullptr;
    QSpinBox* FMaxScheduled = nullptr;
    QSpinBox* FMaxFinished = nullptr;
    QLineEdit* FTimes[4] = {};  // scheduled from, to; finished from, to
    QListWidget* FDraws = nullptr;
    QComboBox* FDays = nullptr;
};

}  // namespace orvane
