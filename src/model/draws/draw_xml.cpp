// The draw as XML lines for the export and the TV feed: the draw element, its nodes in list order and
// every entry that occupies a node, once each.
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"

#include <unordered_set>

namespace orvane {

void TDraw::AsXML(QStringList& xml) {
    const TEvent* event = Event();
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
    xml.append(QStringLiteral("  </DRAW>"));
}

}  // namespace orvane
