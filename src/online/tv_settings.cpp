/*
 * Moves the Tournament TV settings between a plain value struct, edited as texts and row numbers,
 * and their homes: the tournament, the receiver list, the configuration and the settings store.
 * TournamentTVValuesFrom reads them and ApplyTournamentTVValues writes them back, both relying on
 * the same row orders for locations and days. Times travel as hour and minute texts, and
 * unreadable ones become fixed defaults.
 */
#include "online/tv_settings.h"

#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "online/tv_feed.h"

#include <QRegularExpression>

namespace orvane {

namespace {

const TDateTime kStartOfDay{};
// 23:59 as a fraction of a day, 1439 / 1440; with the start at 0 it spans the day when neither
// text of a window can be read.
const TDateTime kEndOfDay{(23 * 60 + 59) / 1440.0};

}  // namespace

QString TVReceiverAddress(const QString& typed) { return typed.left(kMaxTVAddressLength); }

QString TVTimeText(TDateTime time) {
    // Rounded, because a stored fraction may come back a hair below its minute: 18:30 is about
    // 0.770833, times 1440 gives 1110, so 18 and 30.
    const int minutes = int(std::llround(time.TimePart() * 1440.0)) % 1440;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

TDateTime TVTimeOfText(const QString& text, TDateTime fallback) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return fallback;
    const int h = m.captured(1).toInt(), n = m.captured(2).toInt();
    // The pattern accepts any two digits, so 24:00 and 12:60 match and are turned away here; 9:05
    // passes and gives 545 / 1440.
    if (h > 23 || n > 59) return fallback;
    return TDateTime((h * 60 + n) / 1440.0);
}

TTournamentTVValues TournamentTVValuesFrom(TTournament& t, const TTournamentTVClients& clients,
                                           const TTournamentTVConfig& config, int tvLocation) {
    TTournamentTVValues v;
    for (int i = 0; i < clients.Count(); ++i) v.Receivers.push_back({clients.GetItem(i).FIP, clients.GetItem(i).FEnabled});
    v.PortText = QString::number(config.DozarAzivPort);
    v.AutomaticUpdate = config.UpdateDozarAziv;
    v.LocationCaptions << QStringLiteral("<All>");
    v.LocationIds.push_back(0);
    for (TLocation* l : t.Locations()) {
        v.LocationCaptions << l->Name();
        v.LocationIds.push_back(l->ID());
        // The row just added is the last: with ids 0, 4 and 7, location 7 gives row 2. An id that
        // no location has leaves row 0.
        if (l->ID() == tvLocation && tvLocation != 0) v.Location = int(v.LocationIds.size()) - 1;
    }
    const TTournamentSettings& s = t.Settings;
    v.MaxScheduled = s.MaxTVScheduledMatches;
    v.ScheduledFrom = TVTimeText(s.TVScheduledTime1);
    v.ScheduledTo = TVTimeText(s.TVScheduledTime2);
    v.MaxFinished = s.MaxTVFinishedMatches;
    v.FinishedFrom = TVTimeText(s.TVFinishedTime1);
    v.FinishedTo = TVTimeText(s.TVFinishedTime2);
    for (TEvent* e : t.Events())
        for (int i = 0; i < e->Draws().Count(); ++i) {
            TDraw* d = e->Draws()[i];
            v.Draws.push_back({d, d->DrawName(), d->ShowOnTTV()});
        }
    v.DayCaptions << QStringLiteral("<All>") << QStringLiteral("<None>");
    for (TTournamentDay* d : t.TournamentDays()) v.DayCaptions << QStringLiteral("Until ") + DayDateText(d->Date());
    // Three tournament days make rows 0 to 4, so a stored 5 shows as row 0.
    v.DaysIndex = s.TVDisplayDays >= 0 && s.TVDisplayDays < v.DayCaptions.size() ? s.TVDisplayDays : 0;
    return v;
}

void ApplyTournamentTVValues(const TTournamentTVValues& v, TTournament& t, TTournamentTVClients& clients,
                             TTournamentTVConfig& config, int& tvLocation, TFileSettings& store) {
    for (const TTournamentTVValues::TDrawRow& row : v.Draws) {
        if (!row.Draw || row.Draw->ShowOnTTV() == row.Shown) continue;
        row.Draw->SetShowOnTTV(row.Shown);
        row.Draw->Save();
    }
    config.UpdateDozarAziv = v.AutomaticUpdate;
    bool isNumber = false;
    const int port = v.PortText.trimmed().toInt(&isNumber);
    config.DozarAzivPort = isNumber ? port : 13333;
    clients.Clear();
    for (const TTournamentTVValues::TReceiver& r : v.Receivers) clients.Add(r.Address).FEnabled = r.Enabled;
    // The receivers, the port and the automatic flag reach only config here; unlike the values
    // below, they are not written to store.
    clients.SaveConfiguration(config.DozarAzivIP, config.DozarAzivEnabled);
    tvLocation = v.Location >= 0 && v.Location < int(v.LocationIds.size()) ? v.LocationIds[std::size_t(v.Location)] : 0;
    store.SetInt(QStringLiteral("TournamentTVLocation"), tvLocation);

    TTournamentSettings& s = t.Settings;
    s.MaxTVScheduledMatches = v.MaxScheduled;
    s.TVScheduledTime1 = TVTimeOfText(v.ScheduledFrom, kStartOfDay);
    s.TVScheduledTime2 = TVTimeOfText(v.ScheduledTo, kEndOfDay);
    s.MaxTVFinishedMatches = v.MaxFinished;
    s.TVFinishedTime1 = TVTimeOfText(v.FinishedFrom, kStartOfDay);
    s.TVFinishedTime2 = TVTimeOfText(v.FinishedTo, kEndOfDay);
    // A negative index means no row is chosen and keeps the previous setting.
    if (v.DaysIndex >= 0) s.TVDisplayDays = v.DaysIndex;
    store.SetInt(QStringLiteral("MaxTVScheduledMatches"), s.MaxTVScheduledMatches);
    store.SetFloat(QStringLiteral("TVScheduledTime1"), s.TVScheduledTime1.Value);
    store.SetFloat(QStringLiteral("TVScheduledTime2"), s.TVScheduledTime2.Value);
    store.SetInt(QStringLiteral("MaxTVFinishedMatches"), s.MaxTVFinishedMatches);
    store.SetFloat(QStringLiteral("TVFinishedTime1"), s.TVFinishedTime1.Value);
    store.SetFloat(QStringLiteral("TVFinishedTime2"), s.TVFinishedTime2.Value);
    // Despite its name this key holds the row of the day list, not a number of matches.
    store.SetInt(QStringLiteral("SettingTVScheduledMatches"), s.TVDisplayDays);
}

}  // namespace orvane
