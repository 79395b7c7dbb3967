/*
 * Turns the replies held by the web service into confirmed messages and matches.
 * PickupMessageConfirmations fetches the replies, finds each message by its GUID and passes it to
 * ConfirmMessage, which marks and saves it and then calls MarkMatchConfirmation for its linked
 * matches. Status 100 on a message is the sign that its reply has been handled, so a repeated
 * pickup changes nothing.
 */
#include "online/message_replies.h"

#include "base/message_sink.h"
#include "model/core/tournament.h"

#include <cmath>

namespace orvane {

namespace {

// The message a reply names: its whole GUID as stored (letter case aside), or the 32 digits of
// the GUID the model accepts. A partial or empty ID names none.
TTournamentMessage* MessageOfReply(TTournament& t, const QString& id) {
    const QString guid = id.trimmed();
    if (guid.isEmpty()) return nullptr;
    for (TTournamentMessage* m : t.TournamentMessages())
        if (m->GUID().compare(guid, Qt::CaseInsensitive) == 0) return m;
    return t.TournamentMessages().FindGUID(guid);
}

}  // namespace

// The bits are only ever added, so other players' confirmations and the rest of the status
// survive: 0x10 with player 3 confirming becomes 0x50.
void MarkMatchConfirmation(TMatch* match, TPlayer* player) {
    if (!match || !player) return;
    int status = match->Status();
    if (match->Player1() == player) status |= 0x10;
    if (match->Player2() == player) status |= 0x20;
    if (match->Player3() == player) status |= 0x40;
    if (match->Player4() == player) status |= 0x80;
    if (status == match->Status()) return;
    match->SetStatus(status);
    match->Save();
}

void ConfirmMessage(TTournamentMessage* message) {
    if (!message || message->Status == 100) return;
    message->Status = 100;
    message->Save();
    for (TMessageMatch* link : message->MessageMatches()) {
        TMatch* match = link->Match();
        // A match moved since the message went out gets no bit, as the player agreed to the old
        // time: announced for 10:00 and now at 11:30, it stays unconfirmed although the message is
        // confirmed.
        if (match && SameMoment(match->PlayTime(), link->PlayTime)) MarkMatchConfirmation(match, message->Player());
    }
}

int PickupMessageConfirmations(TTournament& tournament, const TReplyPickup& pickup, TWebServiceTransport& transport,
                               TMessageSink& sink) {
    if (pickup.WebCode.trimmed().isEmpty()) {
        sink.ShowMessage(QStringLiteral("Your tournament has not been published. You can not pickup confirmations."),
                         TMessageKind::Error);
        return -1;
    }
    TXBKSync request(QStringLiteral("GETMESSAGEREPLIES"));
    request.SetEndpoint(pickup.Endpoint);
    request.AddLicenseInfo(ClientIdentityOf(tournament, pickup.ClientID));
    request.AddActionData(QStringLiteral("Code"), pickup.WebCode);
    if (request.Synchronize(transport) != 0) {
        if (!request.Cancelled()) sink.ShowMessage(request.ErrorText(), TMessageKind::Error);
        return -1;
    }
    int count = 0;
    if (const TXMLNode* result = request.ResultNode()) {
        for (int i = 0; i < result->Nodes().Count(); ++i) {
            const QString guid = TZaradaDod::GetItemAsString(result->Nodes().Items(i), QStringLiteral("ID"));
            TTournamentMessage* message = MessageOfReply(tournament, guid);
            if (!message) continue;
            // Counted before ConfirmMessage sets 100; a second reply naming the same message
            // therefore adds nothing.
            if (message->Status != 100) ++count;
            ConfirmMessage(message);
        }
    }
    sink.ShowMessage(count == 0 ? QStringLiteral("There are no new confirmations.")
                                : QStringLiteral("%1 messages have been confirmed.").arg(count));
    return count;
}

}  // namespace orvane
