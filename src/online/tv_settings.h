// What the Tournament TV dialog edits, apart from its widgets: the receivers and their port,
// automatic updating, the location shown, the limits and time windows of scheduled and finished
// matches, the draws shown and up to which day scheduled times are shown; read from the tournament
// and the program's configuration, and written back with the fall-backs for texts that are no
// number or no time.
#pragma once

#include "base/date_time.h"
#include "base/file_settings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace orvane {

class TDraw;
class TTournament;
class TTournamentTVClients;

// The feed's values of the program's configuration.
struct TTournamentTVConfig {
    bool UpdateDozarAziv = false;
    QString DozarAzivIP;
    QString DozarAzivEnabled;
    int DozarAzivPort = 13333;
};

constexpr int kMaxTVAddressLength = 50;

struct TTournamentTVValues {
    struct TReceiver {
        QString Address;
        bool Enabled = true;
    };
    struct TDrawRow {
        TDraw* Draw = nullptr;
        QString Caption;
        bool Shown = true;
    };
    std::vector<TReceiver> Receivers;
    QString PortText = QStringLiteral("13333");
    bool AutomaticUpdate = false;
    // "<All>" first (id 0), then every location with its id.
    QStringList LocationCaptions;
    std::vector<int> LocationIds;
    int Location = 0;  // the row chosen
    int MaxScheduled = 30;
    QString ScheduledFrom = QStringLiteral("00:00"), ScheduledTo = QStringLiteral("23:59");
    int MaxFinished = 30;
    QString FinishedFrom = QStringLiteral("00:00"), FinishedTo = QStringLiteral("23:59");
    std::vector<TDrawRow> Draws;  // events in order, then each event's draws
    // "<All>", "<None>", then "Until" and each tournament day.
    QStringList DayCaptions;
    int DaysIndex = 0;
};

// The text a new receiver row gets from the address typed: at most 50 characters.
QString TVReceiverAddress(const QString& typed);
// "hh:nn" of a time of day.
QString TVTimeText(TDateTime time);
// The time of day of "hh:nn" (or "h:nn"); the fall-back when the text is no valid time.
TDateTime TVTimeOfText(const QString& text, TDateTime fallback);

TTournamentTVValues TournamentTVValuesFrom(TTournament& tournament, const TTournamentTVClients& clients,
                                           const TTournamentTVConfig& config, int tvLocation);

// Writes the values: changed draw flags (each draw saved), the configuration (a port that is no
// number gives 13333), the receivers, "TournamentTVLocation", the tournament's limits and windows
// and their settings rows.
void ApplyTournamentTVValues(const TTournamentTVValues& values, TTournament& tournament, TTournamentTVClients& clients,
                             TTournamentTVConfig& config, int& tvLocation, TFileSettings& store);

}  // namespace orvane
