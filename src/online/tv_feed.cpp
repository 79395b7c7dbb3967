/*
 * Builds an XML picture of a tournament's matches, packs it and delivers it to a list of display
 * clients. BuildTournamentTVFeed runs the whole path: BuildTournamentTVDocument gives the lines,
 * TournamentTVPayload encodes and compresses them, TournamentTVFrame puts the length in front, and
 * SendTournamentTV hands that one frame to the clients in turn. The client list carries state from
 * one send to the next, since failures are counted per client and can switch it off. The force
 * flag widens both the choice of matches and the choice of clients.
 */
#include "online/tv_feed.h"

#include "archive/memory_stream.h"
#include "archive/zlib_streams.h"
#include "base/message_sink.h"
#include "model/core/tournament.h"
#include "model/sport/sport_setup.h"
#include "model/sport/stat.h"
#include "online/simple_xml.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace orvane {

namespace {

constexpr int kVersion = 2024;

// Compares the time of day only, with both ends included. A window must not run past midnight:
// from 22:00 to 02:00 nothing matches.
bool TimeBetween(TDateTime t, TDateTime from, TDateTime to) {
    const qint64 ms = TimeOfDayMs(t);
    return ms >= TimeOfDayMs(from) && ms <= TimeOfDayMs(to);
}

bool NeedsQuotes(const QString& item) {
    for (const QChar c : item)
        if (c == u' ' || c.unicode() < 0x20 || c == u',' || c == u'\'') return true;
    return false;
}

// The location the display is for; none when the id names no location or there is at most one.
TLocation* TVLocationOf(TTournament& t, int id) {
    // A null result switches the location tests in BuildTournamentTVDocument off, so matches of
    // every location pass them.
    if (t.Locations().Count() <= 1) return nullptr;
    for (TLocation* l : t.Locations())
        if (l->ID() == id) return l;
    return nullptr;
}

// The first tournament day that is today, else the first day; 0 without days.
double TVDayOf(TTournament& t, TDateTime today) {
    // With days on 3, 4 and 5 June, a today of 4 June gives the 4th and a today of 10 June gives
    // the 3rd.
    for (TTournamentDay* d : t.TournamentDays())
        if (d->Date().DatePart() == today.DatePart()) return d->Date().DatePart();
    return t.TournamentDays().Count() > 0 ? t.TournamentDays()[0]->Date().DatePart() : 0.0;
}

}  // namespace

void TTournamentTVClients::LoadConfiguration(const QString& addresses, const QString& enabledFlags) {
    FItems.clear();
    const QStringList ips = SplitCommaText(addresses);
    const QStringList flags = SplitCommaText(enabledFlags);
    for (int i = 0; i < ips.size(); ++i) {
        TTournamentTVClient& c = Add(ips[i]);
        // Flags pair with addresses by position. A missing flag leaves the client enabled as Add
        // made it, and so does one that is no number; of the numbers only 1 enables.
        if (i < flags.size()) {
            bool isNumber = false;
            const int flag = flags[i].toInt(&isNumber);
            c.FEnabled = !isNumber || flag == 1;
        }
    }
}

void TTournamentTVClients::SaveConfiguration(QString& addresses, QString& enabledFlags) const {
    addresses.clear();
    QStringList flags;
    for (const TTournamentTVClient& c : FItems) {
        // A blank address is dropped together with its flag, otherwise the flags after it would
        // move to the wrong address.
        if (c.FIP.trimmed().isEmpty()) continue;
        addresses += c.FIP + QStringLiteral("\r\n");
        flags << (c.FEnabled ? QStringLiteral("1") : QStringLiteral("0"));
    }
    enabledFlags = flags.join(u',');
}

// The reference points into the list, so use it before the next Add or LoadConfiguration.
TTournamentTVClient& TTournamentTVClients::Add(const QString& address) {
    FItems.append(TTournamentTVClient{address, true, 0});
    return FItems.last();
}

TTournamentTVClients& TournamentTVClients() {
    static TTournamentTVClients clients;
    return clients;
}

QString TVStatisticsCaptions(const TStatList& stats) {
    QStringList items;
    for (int i = 0; i < stats.Count(); ++i) {
        // A missing statistic still gives an empty item, so that the later captions keep their
        // positions.
        const QString caption = stats.GetStat(i) ? stats.GetStat(i)->Caption() : QString();
        // A caption with a space, control character, comma or apostrophe is put in apostrophes,
        // and inner ones are doubled: Player's becomes 'Player''s'. Without this a comma in a
        // caption would read as two items.
        if (NeedsQuotes(caption)) {
            QString quoted = caption;
            quoted.replace(u'\'', QStringLiteral("''"));
            items << u'\'' + quoted + u'\'';
        } else {
            items << caption;
        }
    }
    return items.join(u',');
}

QStringList BuildTournamentTVDocument(TTournament& t, bool force, int tvLocation, TDateTime today) {
    TLocation* location = TVLocationOf(t, tvLocation);
    const double tvDay = TVDayOf(t, today);
    const TTournamentSettings& s = t.Settings;

    QStringList xml;
    xml << QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
    // The version is part of the element name, TOURNAMENT2024, so the closing tag at the end is
    // built from the same constant.
    xml << QStringLiteral("<TOURNAMENT%1 Product=\"BKW\" Sport=\"%2\" Version=\"%3\" ClubName=\"%4\" Organization=\"%5\" "
                          "Stats=\"%6\">")
               .arg(kVersion)
               .arg(int(s.Sport))
               .arg(kVersion)
               .arg(EscapeText(t.ClubName))
               .arg(s.Organization)
               .arg(EscapeText(TVStatisticsCaptions(t.StatList)));
    xml << QStringLiteral(" <SETTINGS>");
    if (s.Show0_0) xml << QStringLiteral(" <SHOW0_0>1</SHOW0_0>");
    xml << QStringLiteral(" </SETTINGS>");
    xml << QStringLiteral("<MATCHES>");

    xml << QStringLiteral(" <ONCOURT>");
    for (TCourt* court : t.Courts()) {
        TMatch* m = court->Match();
        if (!m) continue;
        if (!location || !m->Court() || m->Court()->Location() == location) xml << m->AsXML();
    }
    xml << QStringLiteral(" </ONCOURT>");

    std::vector<TMatch*> finished;
    for (TMatch* m : t.FinishedMatches) {
        // Force takes every finished match, whatever its day, time or location; the maximum below
        // still applies.
        if (force || (m->PlayTime().DatePart() == tvDay && TimeBetween(m->EndTime(), s.TVFinishedTime1, s.TVFinishedTime2) &&
                      (!location || m->CalcLocation() == location)))
            finished.push_back(m);
    }
    std::stable_sort(finished.begin(), finished.end(),
                     [](const TMatch* a, const TMatch* b) { return a->EndTime() > b->EndTime(); });
    // The sort has put the latest end time first, so the cut keeps the most recent: of 8 matches
    // with a maximum of 5, the 3 that ended earliest go. A negative maximum counts as 0, as a
    // negative size would become a huge one.
    if (int(finished.size()) > s.MaxTVFinishedMatches) finished.resize(std::size_t(std::max(0, s.MaxTVFinishedMatches)));
    xml << QStringLiteral(" <FINISHED>");
    for (TMatch* m : finished) xml << m->AsXML();
    xml << QStringLiteral(" </FINISHED>");

    TMatchList scheduled;
    for (TOrderOfPlay* oop : t.OrderOfPlays()) {
        if (!oop->TournamentDay() || oop->TournamentDay()->Date().DatePart() != tvDay) continue;
        if (oop->IsUsed()) oop->GetUpcomingMatches(scheduled);
        // Only the first order of play found for the day is considered, even when it is not in
        // use.
        break;
    }
    for (TMatch* m : t.ScheduledMatches) {
        if (scheduled.Contains(m)) continue;
        // Force drops the day, time and location tests but still leaves out matches on court and
        // those with a Duration of 5 or more. Matches already taken from the order of play were
        // skipped above, so none is listed twice.
        const bool passes = force ? (!m->OnCourt() && !m->SubMatchOnCourt() && m->Duration() < 5)
                                  : (m->PlayTime().DatePart() == tvDay && !m->OnCourt() && m->StartTime().IsZero() &&
                                     TimeBetween(m->PlayTime(), s.TVScheduledTime1, s.TVScheduledTime2) &&
                                     (!location || m->CalcLocation() == location));
        if (passes) scheduled.Add(m);
    }
    scheduled.SetSortAscending(true);
    scheduled.SortTimeMatchOrder();
    xml << QStringLiteral(" <SCHEDULED>");
    // The maximum is applied after sorting, so it cuts the end of the sorted list and not
    // whichever matches were added last.
    for (int i = 0; i < scheduled.Count() && i < s.MaxTVScheduledMatches; ++i) xml << scheduled[i]->AsXML();
    xml << QStringLiteral(" </SCHEDULED>");
    xml << QStringLiteral("</MATCHES>");

    xml << QStringLiteral("<EVENTS>");
    for (TEvent* e : t.Events()) e->AsXML(xml);
    xml << QStringLiteral("</EVENTS>");
    for (TOrderOfPlay* oop : t.OrderOfPlays()) {
        if (!oop->TournamentDay() || oop->TournamentDay()->Date().DatePart() != tvDay || !oop->IsUsed()) continue;
        xml << QStringLiteral("<OOPS>");
        oop->AsXML(xml);
        xml << QStringLiteral("</OOPS>");
    }
    xml << QStringLiteral("</TOURNAMENT%1>").arg(kVersion);
    return xml;
}

QByteArray TournamentTVPayload(const QStringList& lines) {
    // The byte-order mark goes in before packing, so it is the start of the unpacked text and not
    // of the payload.
    QByteArray text = QByteArrayLiteral("\xEF\xBB\xBF");
    for (const QString& line : lines) text += line.toUtf8() + "\r\n";
    TMemoryStream source(text);
    TMemoryStream packed;
    GZipStreamSimple(source, packed);
    return packed.Data();
}

QByteArray TournamentTVFrame(const QByteArray& payload) {
    const quint32 n = quint32(payload.size());
    QByteArray frame;
    frame.reserve(payload.size() + 4);
    // The length goes first as four bytes, highest byte first, and does not count itself: a
    // payload of 300 bytes starts with 00 00 01 2C.
    frame.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    frame += payload;
    return frame;
}

void SendTournamentTV(const QStringList& lines, bool force, QString& failure, TTournamentTVContext& context) {
    failure.clear();
    if (!context.Clients || !context.Connection) return;
    QByteArray frame;
    try {
        frame = TournamentTVFrame(TournamentTVPayload(lines));
    } catch (const std::exception&) {
        return;  // nothing is sent when the document cannot be packed
    }
    TTournamentTVClients& clients = *context.Clients;
    for (int i = 0; i < clients.Count(); ++i) {
        TTournamentTVClient& client = clients.GetItem(i);
        // Force also tries disabled clients, but a delivery that succeeds does not enable them
        // again.
        if (!client.FEnabled && !force) continue;
        QString error;
        if (context.Connection->Deliver(client.FIP, context.Port, frame, context.ConnectTimeout, context.WriteTimeout,
                                        error)) {
            client.FErrorCount = 0;
            continue;
        }
        failure += client.FIP + QStringLiteral("\r\n");
        // A success resets the count, so it takes five failures in a row to disable a client: the
        // fifth makes the count 5. It then restarts at 0, and the changed list is saved before the
        // user is told.
        if (++client.FErrorCount > 4) {
            client.FEnabled = false;
            client.FErrorCount = 0;
            if (context.SaveClients) context.SaveClients(clients);
            if (context.Sink)
                context.Sink->ShowMessage(QStringLiteral("Tournament TV on IP %1 has been disabled as the data could not "
                                                         "be delivered several times.")
                                              .arg(client.FIP),
                                          TMessageKind::Error);
        }
    }
}

void BuildTournamentTVFeed(TTournament& tournament, bool force, QString& failure, TTournamentTVContext& context) {
    failure.clear();
    if (!force && !context.AutomaticUpdate) return;
    QStringList lines;
    try {
        const TDateTime today = context.Today.IsZero() ? tournament.Now() : context.Today;
        lines = BuildTournamentTVDocument(tournament, force, context.TVLocation, today);
    } catch (const std::exception&) {
        // When building fails nothing is sent and failure stays empty, so an empty failure does
        // not prove a delivery.
        return;
    }
    SendTournamentTV(lines, force, failure, context);
}

// The list of failed addresses is dropped here, but the failures still count towards disabling a
// client.
void UpdateTournamentTV(TTournament& tournament, TTournamentTVContext& context) {
    QString ignored;
    BuildTournamentTVFeed(tournament, false, ignored, context);
}

// Runs even when automatic updates are off, and hands the failed addresses back to the caller.
void SendTournamentTVForced(TTournament& tournament, QString& failure, TTournamentTVContext& context) {
    BuildTournamentTVFeed(tournament, true, failure, context);
}

}  // namespace orvane
