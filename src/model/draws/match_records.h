// Records that hang on matches: warnings to players, code violations, messages and their match links.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>

namespace orvane {

class TCodeViolation : public TRecord {
public:
    explicit TCodeViolation(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    void SetMatch(TMatch* value) { FMatch = value; }
    TSubMatch* SubMatch() const { return FSubMatch; }
    void SetSubMatch(TSubMatch* value) { FSubMatch = value; }
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TMatch* FMatch = nullptr;
    TSubMatch* FSubMatch = nullptr;
    TPlayer* FPlayer = nullptr;
};

class TCodeViolations : public TCollection<TCodeViolation> {
public:
    using TCollection::TCollection;
};

class TMatchWarning : public TRecord {
public:
    explicit TMatchWarning(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    void SetMatch(TMatch* value) { FMatch = value; }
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

class TMessageMatch : public TRecord {
public:
    explicit TMessageMatch(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    void SetMatch(TMatch* value) { FMatch = value; }
    TTournamentMessage* TournamentMessage() const { return FTournamentMessage; }
    void SetTournamentMessage(TTournamentMessage* value) { FTournamentMessage = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TMatch* FMatch = nullptr;
    TTournamentMessage* FTournamentMessage = nullptr;
};

class TMessageMatches : public TCollection<TMessageMatch> {
public:
    using TCollection::TCollection;
};

class TTournamentMessage : public TRecord {
public:
    explicit TTournamentMessage(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Subject() const { return FSubject; }
    void SetSubject(const QString& value) { FSubject = value; }
    const QString& Text() const { return FText; }
    void SetText(const QString& value) { FText = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FSubject;
    QString FText;
};

class TTournamentMessages : public TCollection<TTournamentMessage> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
