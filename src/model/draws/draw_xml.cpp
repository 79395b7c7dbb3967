// The draw as XML lines for the export and the TV feed: the draw element, its nodes in list order and
// every entry that occupies a node, once each.
#include "model/draws/draw.h"
#include "model/core/tournament.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/sport/stat.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"

#include <algorithm>
#include <unordered_set>

namespace orvane {
namespace {

// Items joined by commas; an item with a blank, comma or quote is enclosed in apostrophes, with
// apostrophes inside it doubled.
QString DrawXmlDelimited(const QStringList& items) {
    QStringList out;
    for (const QString& item : items) {
        // Control characters, tabs and line breaks count as blanks too, since they sort at or
        // below the space. The items Won, Sets won and Day's best become Won,'Sets won','Day''s
        // best'; an empty item stays empty between its commas.
        const bool quote = std::any_of(item.begin(), item.end(), [](QChar c) {
            return c.unicode() <= u' ' || c == u',' || c == u'\'' || c == u'"';
        });
        out << (quote ? QLatin1Char('\'') + QString(item).replace(u'\'', QStringLiteral("''")) + QLatin1Char('\'')
                      : item);
    }
    return out.join(u',');
}

}  // namespace

void TDraw::AsHTML(QStringList& html) const { html.append(QStringLiteral("not implemented")); }

void TDraw::AsXML(QStringList& xml) {
    const TEvent* event = Event();
    // DOUBLES is written as -1 for yes and 0 for no. A draw without an event or stage gets the ID
    // 0 in EVENT or STAGE, so both attributes are present in either case.
    xml.append(QStringLiteral("  <DRAW ID=\"%1\" DRAWTYPE=\"%2\" DRAWSIZE=\"%3\" DRAWENDSIZE=\"%4\" NAME=\"%5\" "
                              "DRAWNAME=\"%6\" COLUMNS=\"%7\" DOUBLES=\"%8\" PLAYOFF=\"%9\"")
                   .arg(ID())
                   .arg(DrawType())
                   .arg(DrawSize())
                   .arg(DrawEndSize())
                   .arg(XmlEscaped(DrawName()), XmlEscaped(Name()))
                   .arg(Columns())
                   .arg(event && event->IsDoubles() ? -1 : 0)
                   .arg(PlayOffSize()) +
               QStringLiteral(" EVENT=\"%1\" STAGE=\"%2\" POSITION=\"%3\">")
                   .arg(event ? event->ID() : 0)
                   .arg(event && Stage() ? Stage()->ID() : 0)
                   .arg(Position()));
    xml.append(QStringLiteral("  <MATCHES>"));
    // The vector keeps the order of first appearance, while the set only answers whether an entry
    // was met before. Nodes holding A, B, A, C give the entries A, B, C, in the same order on each
    // export.
    std::vector<TEntry*> entries;
    std::unordered_set<const TEntry*> seen;
    for (TMatch* m : Matches()) {
        m->DrawXML(xml);
        if (TEntry* e = m->Entry(); e && seen.insert(e).second)
            entries.push_back(e);
    }
    xml.append(QStringLiteral("  </MATCHES>"));
    xml.append(QStringLiteral("  <ENTRIES>"));
    for (const TEntry* e : entries)
        e->DrawXML(xml);
    xml.append(QStringLiteral("  </ENTRIES>"));
    // The captions and figures come from the tournament's statistics lists, so without a
    // tournament, or without ranked lines, the STANDINGS element is left out altogether.
    if (!RankingList().IsEmpty() && Tournament()) {
        // One list drives both the captions and the values below, so the third item of STATS
        // belongs to the third name in STATNAMES. Use the same list in both loops.
        const TStatList& stats = DrawType() == dtSwissLadder ? Tournament()->SwissStatList : Tournament()->StatList;
        QStringList captions;
        for (const TStat* st : stats)
            captions << st->Caption();
        // The items are joined first and escaped last: a reader undoes the XML escaping and then
        // splits at the commas.
        xml.append(QStringLiteral("  <STANDINGS STATNAMES=\"%1\">").arg(XmlEscaped(DrawXmlDelimited(captions))));
        for (const TMatch* m : RankingList()) {
            // A line without figures gets no STANDING element, so there can be fewer elements than
            // ranked lines.
            const TEntryStats* es = m->EntryStats();
            if (!es)
                continue;
            QStringList values;
            for (const TStat* st : stats)
                values << m->StandingValue(st->StatID());
            // RANK follows Ranking(): a line calculated as 5 with a manual ranking of 2 is written
            // as 2.
            xml.append(QStringLiteral("    <STANDING PLANNING=\"%1\" ENTRY=\"%2\" LINK=\"%3\" STATS=\"%4\" RANK=\"%5\" "
                                      "PL=\"%6\" PT=\"%7\" BHZ=\"%8\" />")
                           .arg(m->Planning())
                           .arg(m->Entry() ? m->Entry()->ID() : 0)
                           .arg(XmlEscaped(m->Link() ? m->Link()->Name() : QString()),
                                XmlEscaped(DrawXmlDelimited(values)))
                           .arg(es->Ranking())
                           .arg(es->FNumPlayed)
                           .arg(es->FMatchPoints)
                           .arg(es->FBHZ));
        }
        xml.append(QStringLiteral("  </STANDINGS>"));
    }
    xml.append(QStringLiteral("  </DRAW>"));
}

}  // namespace orvane
