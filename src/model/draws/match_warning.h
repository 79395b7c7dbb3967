// Match warnings: notices to players about a match.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TMatchWarning : public TRecord {
public:
    explicit TMatchWarning(TCollectionBase* collection);
    TMatch* Match() const { return FMatch; }
    // Moves the record between the MatchWarnings lists of the old and the new match.
    void SetMatch(TMatch* value);
    // Moves the record between the MatchWarnings lists of the old and the new player.
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value);
    // A new GUID in its 38-character form with braces is made with the record.
    const QString& GUID() const { return FGUID; }
    void SetGUID(const QString& value) { FGUID = value; }
    const QString& DrawName() const { return FDrawName; }
    void SetDrawName(const QString& value) { FDrawName = value; }
    const TDateTime& PlayTime() const { return FPlayTime; }
    void SetPlayTime(const TDateTime& value) { FPlayTime = value; }
    const TDateTime& TimeStamp() const { return FTimeStamp; }
    void SetTimeStamp(const TDateTime& value) { FTimeStamp = value; }
    int Status() const { return FStatus; }
    void SetStatus(int value) { FStatus = value; }
    // The player's last warning for the same match with any status but 0; none without match or player.
    TMatchWarning* LastConfirmation() const;
    // True unless the player has a warning for the same match with a higher ID.
    bool IsLastWarning() const;
    // "<draw> <round>: " and what the warning announced, against the last confirmed time.
    QString ShortDescription() const;
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FGUID;
    TMatch* FMatch = nullptr;
    TPlayer* FPlayer = nullptr;
    QString FDrawName;
    TDateTime FPlayTime = TDateTime();
    TDateTime FTimeStamp = TDateTime();
    int FStatus = 0;
};

extern template class TCollection<TMatchWarning>;
class TMatchWarnings : public TCollection<TMatchWarning> {
public:
    using TCollection::TCollection;
    // None for an empty text; else the first warning with that GUID, letter case ignored.
    TMatchWarning* ItemByGUID(const QString& guid);
};

}  // namespace orvane
