/*
 * Links messages to their player and matches, persists both kinds of record, cuts the table part
 * out of an HTML message and finds the message that a reply's token names. The links are kept on
 * both sides, so the setters must be used to change them, and deletions cut them before the record
 * is freed. Without a tournament, saves do nothing and deletions only remove the record from its
 * collection.
 */
#include "model/people/tournament_message.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/people/player.h"

#include "base/ascii_text.h"

#include <QUuid>

namespace orvane {

namespace {

// A GUID or a reply's token reduced to its hexadecimal digits in upper case: braces, dashes and
// blanks dropped. Empty unless exactly 32 hexadecimal digits remain.
QString TournamentMessageGuidDigits(const QString& text, bool dropDashes) {
    QString digits;
    for (QChar c : text) {
        // With dropDashes false a dash stays in the text and makes it fail below, either by length
        // or as a character that is not hexadecimal. A stored GUID of 38 characters loses two
        // braces and four dashes, which leaves 32.
        if (c == QLatin1Char('{') || c == QLatin1Char('}') || c.isSpace() || (dropDashes && c == QLatin1Char('-')))
            continue;
        digits += c.toUpper();
    }
    if (digits.size() != 32)
        return QString();
    for (QChar c : digits)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return QString();
    return digits;
}

int TournamentMessageCompareTimes(TDateTime a, TDateTime b) { return a < b ? -1 : (b < a ? 1 : 0); }

}  // namespace

void TMessageMatch::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::MessageMatches); }

void TMessageMatch::SetTournamentMessage(TTournamentMessage* value) {
    SetMembership(FTournamentMessage, value, this, &TTournamentMessage::MessageMatches);
}

void TMessageMatch::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveMessageMatch, &t->Transaction().MessageMatchListSave, true);
}

void TMessageMatch::Delete() {
    SetTournamentMessage(nullptr);
    SetMatch(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteMessageMatch, nullptr, &t->Transaction().MessageMatchListSave);
}

TTournamentMessage::TTournamentMessage(TCollectionBase* collection)
    : TRecord(collection), FGUID(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()) {}

QString TTournamentMessage::HTMLBody() const {
    const QStringList lines = HTML.split(QLatin1Char('\n'));
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString lower = lines[i].toLower();
        if (first < 0 && lower.contains(QStringLiteral("<table")))
            first = i;
        if (lower.contains(QStringLiteral("</table")))
            last = i;
    }
    if (first < 0 || last < 0 || last < first)
        return QString();
    QString body;
    for (qsizetype i = first; i <= last; ++i) {
        QString line = lines[i];
        // Drops the carriage return left by splitting at the line feed; otherwise the added line
        // break would double it.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        body += line + QStringLiteral("\r\n");
    }
    return body;
}

void TTournamentMessage::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveTournamentMessage, &t->Transaction().TournamentMessageListSave, false);
}

// Leaves the old player's list before FPlayer changes, as the old pointer is needed to reach it.
// Setting the same player again takes the message out and adds it anew.
void TTournamentMessage::SetPlayer(TPlayer* value) {
    if (FPlayer)
        FPlayer->TournamentMessages().Remove(this);
    FPlayer = value;
    if (value)
        value->TournamentMessages().Add(this);
}

void TTournamentMessage::Delete() {
    SetPlayer(nullptr);
    // The match links point back to this message, so they have to go before it is freed, with or
    // without a tournament.
    DeleteEachRecord(FMessageMatches);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteTournamentMessage, nullptr, &t->Transaction().TournamentMessageListSave);
}

TTournamentMessage* TTournamentMessages::FindGUID(const QString& text) {
    const QString token = TournamentMessageGuidDigits(text, false);
    // Stops here because an empty token would equal any message whose own GUID also reduces to an
    // empty string.
    if (token.isEmpty())
        return nullptr;
    for (TTournamentMessage* m : *this)
        if (TournamentMessageGuidDigits(m->GUID(), true) == token)
            return m;
    return nullptr;
}

// --- Lists

int TTournamentMessageList::CompareCreated(const TTournamentMessage* a, const TTournamentMessage* b) {
    return TournamentMessageCompareTimes(a->Created, b->Created);
}
int TTournamentMessageList::CompareSent(const TTournamentMessage* a, const TTournamentMessage* b) {
    return TournamentMessageCompareTimes(a->Sent, b->Sent);
}
int TTournamentMessageList::CompareStatus(const TTournamentMessage* a, const TTournamentMessage* b) {
    return a->Status < b->Status ? -1 : (a->Status > b->Status ? 1 : 0);
}
int TTournamentMessageList::CompareSubject(const TTournamentMessage* a, const TTournamentMessage* b) {
    return CompareTextAscii(a->Subject(), b->Subject());
}
// A message without a player is compared by an empty name.
int TTournamentMessageList::ComparePlayer(const TTournamentMessage* a, const TTournamentMessage* b) {
    return CompareTextAscii(a->Player() ? a->Player()->LFName() : QString(),
                            b->Player() ? b->Player()->LFName() : QString());
}

// Newest first: the result is 1 when a is older than b and has to go behind it, and 0 otherwise.
void TTournamentMessageList::SortCreated_Desc() {
    ExchangeSortBy([](const TTournamentMessage* a, const TTournamentMessage* b) { return a->Created < b->Created ? 1 : 0; });
}

}  // namespace orvane
