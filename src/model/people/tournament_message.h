// Tournament messages to players and the matches a message is about.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TMessageMatch : public TRecord {
public:
    explicit TMessageMatch(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    // Moves the record between the MessageMatches lists of the old and the new match.
    void SetMatch(TMatch* value);
    // Moves the link between the MessageMatches lists of the old and the new message.
    TTournamentMessage* TournamentMessage() const { return FTournamentMessage; }
    void SetTournamentMessage(TTournamentMessage* value);
    // The play time the message announced.
    TDateTime PlayTime;
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TMatch* FMatch = nullptr;
    TTournamentMessage* FTournamentMessage = nullptr;
};

extern template class TCollection<TMessageMatch>;
class TMessageMatches : public TCollection<TMessageMatch> {
public:
    using TCollection::TCollection;
};

enum TMessageType { mtEmail, mtSMS };
enum TEmailType { emailMatch, emailOther };

class TTournamentMessage : public TRecord {
public:
    // A new message gets a new GUID in its 38-character form with braces.
    explicit TTournamentMessage(TCollectionBase* collection);
    const QString& GUID() const { return FGUID; }
    void SetGUID(const QString& value) { FGUID = value; }
    TDateTime Created, Sent;
    int Status = 0;
    TMessageType MessageType = mtEmail;
    TEmailType EmailType = emailOther;
    QString HTML;
    QString Email;
    TMessageMatchList& MessageMatches() { return FMessageMatches; }
    // The lines of HTML from the first that opens a table to the last that closes one, each followed
    // by a line break; empty when either is missing or they are out of order.
    QString HTMLBody() const;
    const QString& Subject() const { return FSubject; }
    void SetSubject(const QString& value) { FSubject = value; }
    // The plain-text body.
    const QString& Text() const { return FText; }
    void SetText(const QString& value) { FText = value; }
    // The player the message is addressed to; the writer keeps the player's message list.
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value);
    void Save();
    // Leaves the player's list, deletes the message's match links, persists the deletion and frees the
    // record: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FGUID;
    TMessageMatchList FMessageMatches;
    QString FSubject;
    QString FText;
    TPlayer* FPlayer = nullptr;
};

extern template class TCollection<TTournamentMessage>;
class TTournamentMessages : public TCollection<TTournamentMessage> {
public:
    using TCollection::TCollection;
    // The message a reply's token names: the token without braces and blanks, upper-cased, must be
    // exactly 32 hexadecimal digits equal to a message's GUID (without its braces and dashes);
    // anything else matches no message, so that a reply never confirms the wrong one.
    TTournamentMessage* FindGUID(const QString& text);
};

}  // namespace orvane
