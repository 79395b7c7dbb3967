// The texts of an entry and of a player as the draws show them on a side of a match or in a
// question. The entries' own caption rules (country, partner wanted) replace these once they exist;
// until then a side reads the players' names joined with "+".
#pragma once

#include <QString>

namespace orvane {

class TEntry;
class TPlayer;

QString SideEntryCaption(const TEntry* entry, bool shortName);
QString SidePlayerInitialName(const TPlayer* player);

}  // namespace orvane
