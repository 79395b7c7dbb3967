// Events: the competitions of a tournament (men's singles, a team event ...).
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>

namespace orvane {

class TEvent : public TRecord {
public:
    explicit TEvent(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    int Gender() const { return FGender; }
    void SetGender(int value) { FGender = value; }
    int EventType() const { return FEventType; }
    void SetEventType(int value) { FEventType = value; }
    int MinAge() const { return FMinAge; }
    void SetMinAge(int value) { FMinAge = value; }
    int MaxAge() const { return FMaxAge; }
    void SetMaxAge(int value) { FMaxAge = value; }
    const TMoney& Fee() const { return FFee; }
    void SetFee(const TMoney& value) { FFee = value; }
    TLeague* League() const { return FLeague; }
    void SetLeague(TLeague* value) { FLeague = value; }
    TTournamentInformation* TournamentInformation() const { return FTournamentInformation; }
    void SetTournamentInformation(TTournamentInformation* value) { FTournamentInformation = value; }
    TLeagueScoringFormat* LeagueScoringFormat() const { return FLeagueScoringFormat; }
    void SetLeagueScoringFormat(TLeagueScoringFormat* value) { FLeagueScoringFormat = value; }
    int Status() const { return FStatus; }
    void SetStatus(int value) { FStatus = value; }
    TDrawList& Draws() { return FDraws; }
    TStageList& Stages() { return FStages; }
    TEventSubMatchList& EventSubMatches() { return FEventSubMatches; }
    bool IsDoubles() const { return FEventType == 2; }
    // The event name, prefixed by the league name and a blank when the league is named otherwise.
    QString FullName() const;
    // Recomputes the event status from its draws (the event rules complete this).
    void UpdateStatus();
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    int FGender = 0;
    int FEventType = 0;
    int FMinAge = 0;
    int FMaxAge = 0;
    TMoney FFee = TMoney();
    TLeague* FLeague = nullptr;
    TTournamentInformation* FTournamentInformation = nullptr;
    TLeagueScoringFormat* FLeagueScoringFormat = nullptr;
    int FStatus = 0;
    TDrawList FDraws;
    TStageList FStages;
    TEventSubMatchList FEventSubMatches;
};

class TEvents : public TCollection<TEvent> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
