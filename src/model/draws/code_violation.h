// Code violations: penalties given to a player, on court in a match or rubber, or for an entry offence
// (a late withdrawal or a no-show), with the penalty code and report section of the offence.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TCodeViolation : public TRecord {
public:
    // A new record's date is today, without a time of day.
    explicit TCodeViolation(TCollectionBase* collection);
    // The match, rubber and player writers keep their CodeViolations lists.
    TMatch* Match() const { return FMatch; }
    void SetMatch(TMatch* value);
    TSubMatch* SubMatch() const { return FSubMatch; }
    void SetSubMatch(TSubMatch* value);
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value);
    TOfficial* Official() const { return FOfficial; }
    void SetOfficial(TOfficial* value) { FOfficial = value; }
    TEvent* Event() const { return FEvent; }
    void SetEvent(TEvent* value) { FEvent = value; }

    int Step = 0;
    int Code = 0;
    QString GameScore, PointsScore, SetScore;
    QString Description;
    int SortOrder = 0;
    TDateTime Date;
    TMoney Fine;
    int OffenceType = 0;  // 1 entry offence, anything else on court
    int WithdrawalMethod = 0;
    int Reason = 0;
    bool FollowUp = false;
    int EntryOffence = 0;
    QString TournamentKey;
    QString ForeignID;

    // Sets the penalty code of an entry offence from its kind and the prize money of the player's
    // gender; nothing for an on-court offence or without a player.
    void CalculateOffence();
    // Whether the penalty is appealed automatically for its code and reason.
    bool AutoAppeal() const;
    // "A" to "E": the section of the offence report.
    QString QAVReportSection() const;
    void Save();
    // Unlinks the record from its match, rubber and player, persists the deletion and frees it: the
    // caller's pointer is invalid afterwards.
    void Delete();

private:
    TMatch* FMatch = nullptr;
    TSubMatch* FSubMatch = nullptr;
    TPlayer* FPlayer = nullptr;
    TOfficial* FOfficial = nullptr;
    TEvent* FEvent = nullptr;
};

extern template class TCollection<TCodeViolation>;
class TCodeViolations : public TCollection<TCodeViolation> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
