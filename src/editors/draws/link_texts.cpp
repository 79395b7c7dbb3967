/*
 * Turns a link's state into the texts and the warning flag of a list row, without changing the
 * link.
 */
#include "editors/draws/link_texts.h"

#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/people/entry.h"

namespace orvane::editors {

QString LinkStatusText(const TLink& link) {
    switch (link.Status()) {
    case TLinkStatus::lsNotLinked: return QStringLiteral("Not Linked");
    case TLinkStatus::lsLinked: return QStringLiteral("Linked");
    case TLinkStatus::lsForwarded:
        // A forwarded link can cease to be correct later, and then the entry now in the first
        // target is named. With no target or an empty one the name after "Occupied:" stays blank.
        if (link.IsCorrect())
            return QStringLiteral("Forwarded");
        {
            const TMatch* target = link.Matches().IsEmpty() ? nullptr : link.Matches().First();
            const TEntry* entry = target ? target->Entry() : nullptr;
            return QStringLiteral("Occupied: %1").arg(entry ? entry->Caption(false) : QString());
        }
    }
    return {};
}

QString LinkTeamText(const TLink& link) {
    if (link.Status() == TLinkStatus::lsNotLinked)
        return {};
    TEntry* entry = nullptr;
    // Two or more holders give the tie text, a single one its caption, and none an empty text.
    const int count = link.RankedEntry(entry);
    if (count > 1)
        return QStringLiteral("%1 entries have ranking #%2.").arg(count).arg(link.SourceRanking());
    if (count == 1 && entry)
        return entry->Caption(false);
    return {};
}

bool LinkShownWrong(const TLink& link) { return link.Status() == TLinkStatus::lsForwarded && !link.IsCorrect(); }

}  // namespace orvane::editors
