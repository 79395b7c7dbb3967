// The tournament TV feed: one XML document of what is on court, what has finished and what comes
// next, packed with gzip and pushed over TCP to every enabled display ("Tournament TV" receiver).
// The receivers are kept as two comma texts of the configuration; a receiver that cannot be reached
// five times in a row is switched off.
#pragma once

#include "base/date_time.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvane {

class TMessageSink;
class TStatList;
class TTournament;

// How a frame reaches a receiver: one TCP connection per delivery. The engine declares it; the
// platform layer implements it with a socket and tests replace it.
class TFeedConnection {
public:
    virtual ~TFeedConnection() = default;
    // Connects within connectTimeout milliseconds, writes the frame within writeTimeout and closes;
    // false with a reason when any step fails.
    virtual bool Deliver(const QString& address, int port, const QByteArray& frame, int connectTimeout,
                         int writeTimeout, QString& error) = 0;
};

struct TTournamentTVClient {
    QString FIP;
    bool FEnabled = true;
    int FErrorCount = 0;
};

class TTournamentTVClients {
public:
    // One receiver per address of the comma text, in order; its flag at the same position: 1 (or
    // no number, or no flag at all) enabled, any other number disabled.
    void LoadConfiguration(const QString& addresses, const QString& enabledFlags);
    // The addresses each followed by CR LF, and the flags "1" or "0" as comma text. Rows without an
    // address are left out of both, so that the flags stay beside their addresses on the next load.
    void SaveConfiguration(QString& addresses, QString& enabledFlags) const;

    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    TTournamentTVClient& Add(const QString& address = {});
    TTournamentTVClient& GetItem(int index) { return FItems[index]; }
    const TTournamentTVClient& GetItem(int index) const { return FItems[index]; }
    void SetItem(int index, const TTournamentTVClient& client) { FItems[index] = client; }

private:
    QList<TTournamentTVClient> FItems;
};

// The program's one list of receivers.
TTournamentTVClients& TournamentTVClients();

// What the feed needs besides the tournament.
struct TTournamentTVContext {
    TTournamentTVClients* Clients = nullptr;
    TFeedConnection* Connection = nullptr;
    TMessageSink* Sink = nullptr;
    bool AutomaticUpdate = false;  // "UpdateDozarAziv"
    int Port = 13333;              // "DozarAzivPort"
    int TVLocation = 0;            // the setting "TournamentTVLocation"
    TDateTime Today;               // the day the display is for; none: the tournament's clock
    int ConnectTimeout = 3000;
    int WriteTimeout = 3000;
    // Stores the receivers after one was switched off.
    std::function<void(const TTournamentTVClients&)> SaveClients;
};

// The statistics captions joined with commas; an item holding a blank, a control character, a comma
// or a single quote is enclosed in single quotes with single quotes doubled.
QString TVStatisticsCaptions(const TStatList& stats);

// The document's lines. Forced (the dialog's test) shows every finished match and relaxes the
// scheduled ones' filters.
QStringList BuildTournamentTVDocument(TTournament& tournament, bool force, int tvLocation, TDateTime today);

// The delivery's bytes: a 4-byte big-endian length followed by the gzip member of the document
// (UTF-8 with its byte-order mark, lines ended by CR LF).
QByteArray TournamentTVPayload(const QStringList& lines);
QByteArray TournamentTVFrame(const QByteArray& payload);

// Delivers the document to every enabled receiver (every receiver when forced); the failure text
// lists each address that failed, each followed by CR LF.
void SendTournamentTV(const QStringList& lines, bool force, QString& failure, TTournamentTVContext& context);
// Builds and sends; without force nothing happens while the automatic update is off.
void BuildTournamentTVFeed(TTournament& tournament, bool force, QString& failure, TTournamentTVContext& context);
void UpdateTournamentTV(TTournament& tournament, TTournamentTVContext& context);
void SendTournamentTVForced(TTournament& tournament, QString& failure, TTournamentTVContext& context);

}  // namespace orvane
