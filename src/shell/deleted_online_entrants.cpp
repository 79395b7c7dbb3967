#include "shell/deleted_online_entrants.h"

#include "model/people/player.h"

namespace orvane {

bool CameFromOnlineEntry(const TPlayer& Team) { return Team.EntryMethod == 1 && Team.OnlineEntrantID != 0; }

void TDeletedOnlineEntrants::Seed(const QStringList& Lines) {
    FIds.clear();
    for (const QString& line : Lines) {
        const QString id = line.trimmed();
        if (!id.isEmpty() && !FIds.contains(id))
            FIds << id;
    }
}

bool TDeletedOnlineEntrants::Add(int OnlineEntrantId) {
    const QString id = QString::number(OnlineEntrantId);
    if (FIds.contains(id))
        return false;
    FIds << id;
    return true;
}

}  // namespace orvane
