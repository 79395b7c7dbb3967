// The check for a newer version of the program: asks the web service (AUTOUPDATE) which updates
// exist for this version and tells the user. It only informs: nothing is downloaded or started, and
// no name or address from the answer reaches the file system; the program is updated through the
// system's package manager.
#pragma once

#include "online/xbk_sync.h"

#include <QLocale>
#include <vector>

namespace orvane {

class TMessageSink;

// One offered update, as the answer describes it. The download address and file name are kept
// for display only.
struct TProductUpdate {
    QString FName;
    QString FDescription;
    int FVersionHi = 0;
    int FVersionLo = 0;
    QString FDownload;
    QString FFilename;
    TDateTime FFiledate;
    int FFilesize = 0;  // kilobytes
    QString FUpdateMessage;
};

enum class TUpdateStatus {
    NoUpdates = 2,
    UpdatesAvailable = 5,
    CheckFailed = 6,
};

// The request's facts: the client identity (club name, sport, organisation; official flag true),
// the product group and the program's build numbers.
struct TUpdateCheckRequest {
    TClientIdentity Identity;
    int Product = 2;
    int BuildNumberHi = 0;
    int BuildNumberLo = 0;
    TWebServiceEndpoint Endpoint;
};

struct TUpdateCheckResult {
    TUpdateStatus Status = TUpdateStatus::NoUpdates;
    std::vector<TProductUpdate> Updates;
    QString ErrorText;  // "Error %d %s" of a failed check
};

// Below 1024 the number and " KB"; otherwise megabytes with one decimal and " MB".
QString FormatFileSize(int kilobytes, const QLocale& locale = QLocale());

TUpdateCheckResult RequestUpdates(const TUpdateCheckRequest& request, TWebServiceTransport& transport);

// What the user is told about a result.
QString UpdateCheckText(const TUpdateCheckResult& result, const QLocale& locale = QLocale());

// Tells the user: an information box, or an error box for a failed check.
void ShowUpdateCheckResult(const TUpdateCheckResult& result, TMessageSink& sink);

// Requests and tells the user.
TUpdateCheckResult CheckForUpdates(const TUpdateCheckRequest& request, TWebServiceTransport& transport, TMessageSink& sink);

}  // namespace orvane
