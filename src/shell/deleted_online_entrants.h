// The online entrants whose teams were deleted from the open file, kept so that picking up online
// entries again does not bring them back. The list belongs to one file: it is read from the file's
// "DeletedInternetPlayers" memo when the file opens, emptied when it closes, and written whole at
// each deletion.
#pragma once

#include <QStringList>

namespace orvane {

class TPlayer;

inline const QString kDeletedInternetPlayersSetting = QStringLiteral("DeletedInternetPlayers");

// A team came from an online entry when its entry method is 1 and it has an online entrant id.
bool CameFromOnlineEntry(const TPlayer& team);

class TDeletedOnlineEntrants {
public:
    // The stored lines of the file just opened; blanks and repeats are dropped.
    void Seed(const QStringList& lines);
    void Clear() { FIds.clear(); }
    // Adds the id as decimal text; false when it was listed already.
    bool Add(int onlineEntrantId);
    const QStringList& Ids() const { return FIds; }

private:
    QStringList FIds;
};

}  // namespace orvane
