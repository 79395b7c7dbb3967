#include "editors/draws/link_texts.h"

#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/people/entry.h"

namespace orvane::editors {

QString LinkStatusText(const TLink& Link) {
    switch (Link.Status()) {
    case TLinkStatus::lsNotLinked: return QStringLiteral("Not Linked");
    case TLinkStatus::lsLinked: return QStringLiteral("Linked");
    case TLinkStatus::lsForwarded:
        if (Link.IsCorrect())
            return QStringLiteral("Forwarded");
        {
            const TMatch* target = Link.Matches().IsEmpty() ? nullptr : Link.Matches().First();
            const TEntry* entry = target ? target->Entry() : nullptr;
            return QStringLiteral("Occupied: %1").arg(entry ? entry->Caption(false) : QString());
        }
    }
    return {};
}

QString LinkTeamText(const TLink& Link) {
    if (Link.Status() == TLinkStatus::lsNotLinked)
        return {};
    TEntry* entry = nullptr;
    const int count = Link.RankedEntry(entry);
    if (count > 1)
        return QStringLiteral("%1 entries have ranking #%2.").arg(count).arg(Link.SourceRanking());
    if (count == 1 && entry)
        return entry->Caption(false);
    return {};
}

bool LinkShownWrong(const TLink& Link) { return Link.Status() == TLinkStatus::lsForwarded && !Link.IsCorrect(); }

}  // namespace orvane::editors
