/*
 * Keeps a duplicate-free list of online entrant ids in the order they arrived, filled from stored
 * lines or one id at a time.
 */
#include "shell/deleted_online_entrants.h"

#include "model/people/player.h"

namespace orvane {

bool CameFromOnlineEntry(const TPlayer& team) { return team.EntryMethod == 1 && team.OnlineEntrantID != 0; }

void TDeletedOnlineEntrants::Seed(const QStringList& lines) {
    FIds.clear();
    for (const QString& line : lines) {
        const QString id = line.trimmed();
        if (!id.isEmpty() && !FIds.contains(id))
            FIds << id;
    }
}

bool TDeletedOnlineEntrants::Add(int onlineEntrantId) {
    // Ids are compared as text: 42 becomes "42", the form Seed keeps after trimming.
    const QString id = QString::number(onlineEntrantId);
    if (FIds.contains(id))
        return false;
    FIds << id;
    return true;
}

}  // namespace orvane
