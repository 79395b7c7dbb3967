// The publication of the open tournament on the web service: the PUBLISHTOURNAMENT document built
// from the whole tournament, the client identity every request of the family carries, and the
// conversion of the tournament zone's local times to UTC that the document needs.
#pragma once

#include "online/xbk_sync.h"

#include <QString>

namespace orvane {

class TFileSettings;
class TTournament;

// What the document says about the computer it comes from, and the present time; tests pin them.
struct TPublishEnvironment {
    QString ClientID;
    int LanguageID = 1;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    QString OSText;
    TDateTime Now;
};

// True for every organisation but 104; for 104 only when some tournament information of type 5
// belongs to organisation 104.
bool IsOfficialTournament(TTournament& tournament);

// The client identity of the tournament: its club name trimmed, organisation and sport, and as
// official flag IsOfficialTournament when checkOfficial is set, else true.
TClientIdentity PublishClientIdentity(TTournament& tournament, bool checkOfficial, const QString& clientId);

// The text's lines joined with "<br>" between them, without line breaks.
QString TextToHtmlLines(const QString& text);

// The local date-time of the zone (a Windows zone id, as stored in the "TimeZone" setting) in UTC.
// An unknown zone converts with the computer's zone; when even that has no rules the time is
// returned unchanged.
TDateTime LocalTimeToUTC(const QString& zoneName, TDateTime local);

// Fills a request made for "PUBLISHTOURNAMENT" with the client identity and the tournament group.
// Reads the tournament and its settings; writes nothing but the events' computed final positions.
void BuildPublishDocument(TXBKSync& request, TTournament& tournament, TFileSettings& settings,
                          const TPublishEnvironment& environment, int tournamentStatus);

}  // namespace orvane
