// Match warnings: notices to players about a match.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TMatchWarning : public TRecord {
public:
    explicit TMatchWarning(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    // Moves the record between the MatchWarnings lists of the old and the new match.
    void SetMatch(TMatch* value);
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    const QString& DrawName() const { return FDrawName; }
    void SetDrawName(const QString& value) { FDrawName = value; }
    const TDateTime& PlayTime() const { return FPlayTime; }
    void SetPlayTime(const TDateTime& value) { FPlayTime = value; }
    const TDateTime& TimeStamp() const { return FTimeStamp; }
    void SetTimeStamp(const TDateTime& value) { FTimeStamp = value; }
    int Status() const { return FStatus; }
    void SetStatus(int value) { FStatus = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TMatch* FMatch = nullptr;
    TPlayer* FPlayer = nullptr;
    QString FDrawName;
    TDateTime FPlayTime = TDateTime();
    TDateTime FTimeStamp = TDateTime();
    int FStatus = 0;
};

class TMatchWarnings : public TCollection<TMatchWarning> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
