// Tournament messages to players and the matches a message is about.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TMessageMatch : public TRecord {
public:
    explicit TMessageMatch(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    // Moves the record between the MessageMatches lists of the old and the new match.
    void SetMatch(TMatch* value);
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
    // The player the message is addressed to; the writer keeps the player's message list.
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value);
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FSubject;
    QString FText;
    TPlayer* FPlayer = nullptr;
};

class TTournamentMessages : public TCollection<TTournamentMessage> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
