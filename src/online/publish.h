// Publishing the open tournament on the web service: the publication settings the publish dialog
// edits, the checks a tournament must pass, the PUBLISHTOURNAMENT exchange with the codes the
// service hands back, the upload of a packed copy of the tournament file, and the service's
// messages to this client. The dialog maps its controls onto TPublishValues and calls these.
#pragma once

#include "online/publish_document.h"

#include <QDate>
#include <QStringList>

#include <functional>

namespace orvane {

class TMessageSink;

// Where the web-service commands reach the service and the user.
struct TWebSession {
    TWebServiceTransport* Transport = nullptr;
    TWebServiceEndpoint Endpoint;
    TMessageSink* Sink = nullptr;
    TPublishEnvironment Environment;
    int BuildNumberHi = 0;
    int BuildNumberLo = 0;
    // Opens an address in the user's browser; none: nothing is opened.
    std::function<void(const QString& address)> OpenUrl;
    // The maker's site, help desk and update page that the service's answers refer the user to.
    QString Website = QStringLiteral("https://www.orvane.com");
    QString Helpdesk = QStringLiteral("support@orvane.com");
    QString UpdatePage = QStringLiteral("https://www.orvane.com/update");
};

// What the publish dialog shows and edits.
struct TPublishValues {
    bool ShowCountryFlags = true;
    bool OnlineEntry = true;
    QDate StartEntry;
    QString StartTime = QStringLiteral("00:00");  // "hh:mm"
    QDate FinalEntry;
    QString FinalTime = QStringLiteral("23:59");
    QStringList Message;
    QStringList Regulations;
};

// The settings, with today for a missing start date and 14 days before the first tournament day
// (today without days) for a missing final date; a stored 0 counts as missing.
TPublishValues LoadPublishValues(TTournament& tournament, TFileSettings& settings, QDate today);

// Writes the values back. A final date before the start date moves the start date to it (in the
// values too); a time that is no valid "hh:mm" saves 00:00 for the start and 23:59 for the end.
void SavePublishValues(TPublishValues& values, TFileSettings& settings);

// The first check the tournament fails, as the user is told; empty when it can be published.
QString PublishCheckMessage(TTournament& tournament, TFileSettings& settings);

enum class TPublishTask { Connect, SendData, Finish };
enum class TPublishTaskState { Executing, Done, Failed };

// The tournament file to upload and how to get it whole on disk.
struct TTournamentFileCopy {
    QString FileName;  // the open tournament file; empty: nothing is uploaded
    // Writes everything still held back into the file, so that the file alone is complete.
    std::function<void()> Flush;
    // Where the packed copy is written; empty for the system's temporary folder.
    QString TempFolder;
};

// "Error %d %s" texts and the other answers to a failed PUBLISHTOURNAMENT, by the result id.
QString PublishFailureMessage(const TXBKSync& request, const TWebSession& session);

// Runs one publication after the checks: the exchange, the codes stored ("webcode", "LinkCode",
// "WebID", never overwritten by empty or 0 values) and "LastPublication", the upload of the file
// and the client messages. Task rows are reported through onTask. True when the tournament was
// published (the upload may still have failed: the user was told).
bool PublishTournament(TTournament& tournament, TFileSettings& settings, TWebSession& session,
                       const TTournamentFileCopy& file,
                       const std::function<void(TPublishTask, TPublishTaskState)>& onTask = {});

// The name the copy is uploaded under: the tournament name without the characters a file name
// cannot hold, and ".BKWBACKUP".
QString UploadFileName(const QString& tournamentName);

// Packs the tournament file into an archive in a private temporary folder, reads the archive back
// to check it holds the file unchanged, and uploads it. When the archive cannot be written or
// checked nothing is sent and the user is told. True when the upload was sent without error.
bool UploadTournamentBackup(TTournament& tournament, TFileSettings& settings, TWebSession& session,
                            const TTournamentFileCopy& file);

// UPLOADTOURNAMENTFILES with one file; a failed exchange is shown as "Error %d %s". True on success.
bool UploadTournamentFile(TTournament& tournament, TFileSettings& settings, TWebSession& session,
                          const QByteArray& data, const QString& nameToSend, const QString& fileCode);

// GETCLIENTMESSAGES: each message of the answer in an information box; a failed exchange shows
// nothing.
void ShowClientMessages(TTournament& tournament, TWebSession& session);

}  // namespace orvane
