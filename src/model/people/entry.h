// Entries of players in events, their stage entries and the entries that came in online.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>

namespace orvane {

class TEntry : public TRecord {
public:
    explicit TEntry(TCollectionBase* collection) : TRecord(collection) {}
    TEvent* Event() const { return FEvent; }
    void SetEvent(TEvent* value) { FEvent = value; }
    TPlayer* Player1() const { return FPlayer1; }
    void SetPlayer1(TPlayer* value) { FPlayer1 = value; }
    TPlayer* Player2() const { return FPlayer2; }
    void SetPlayer2(TPlayer* value) { FPlayer2 = value; }
    bool PartnerWanted() const { return FPartnerWanted; }
    void SetPartnerWanted(bool value) { FPartnerWanted = value; }
    TStageEntryList& StageEntries() { return FStageEntries; }
    TMatchList& Matches() { return FMatches; }

    // --- Match queries (entry_matches.cpp): from the entry's draw positions through the draws, and
    // across links into the draws that they feed.
    TMatchList& ScheduledMatches() { return FScheduledMatches; }
    void GetMatchesToPlay(TMatchList& matches, bool includeFinished, bool includeNotScheduled);
    // The matches to play from one position.
    void CollectMatchesToPlay(TMatch* position, TMatchList& matches, bool includeFinished,
                              bool includeNotScheduled);
    bool LinkLeadsOn(TLink* link);
    // Fills ScheduledMatches with the scheduled, unfinished matches to play.
    void GetScheduledMatches();
    void GetScheduledMatches_FirstMatch();
    int NumMatchesPlayedExclWalkovers();
    bool Active();
    TCourt* IsOnCourt();
    bool IsPlacedInStage(const TStage* stage) const;
    TDrawFinalPosition* StageFinalPosition(const TStage* stage) const;
    int StageGroupRanking(const TStage* stage) const;
    // The share of time slots, in percent, in which the entry's players are not available.
    int NotAvailablePercentage(int maxDays);

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEvent* FEvent = nullptr;
    TPlayer* FPlayer1 = nullptr;
    TPlayer* FPlayer2 = nullptr;
    bool FPartnerWanted = false;
    TStageEntryList FStageEntries;
    TMatchList FMatches;
    TMatchList FScheduledMatches;
};

class TEntries : public TCollection<TEntry> {
public:
    using TCollection::TCollection;
};

class TOnlineEntry : public TRecord {
public:
    explicit TOnlineEntry(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
};

class TOnlineEntries : public TCollection<TOnlineEntry> {
public:
    using TCollection::TCollection;
};

class TStageEntry : public TRecord {
public:
    explicit TStageEntry(TCollectionBase* collection) : TRecord(collection) {}
    TEntry* Entry() const { return FEntry; }
    void SetEntry(TEntry* value) { FEntry = value; }
    TStage* Stage() const { return FStage; }
    void SetStage(TStage* value) { FStage = value; }
    int Seed1() const { return FSeed1; }
    void SetSeed1(int value) { FSeed1 = value; }
    int Seed2() const { return FSeed2; }
    void SetSeed2(int value) { FSeed2 = value; }
    int Status() const { return FStatus; }
    void SetStatus(int value) { FStatus = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEntry* FEntry = nullptr;
    TStage* FStage = nullptr;
    int FSeed1 = 0;
    int FSeed2 = 0;
    int FStatus = 0;
};

class TStageEntries : public TCollection<TStageEntry> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
