// Composing messages to teams: one e-mail or SMS text becomes one unsent tournament message per team
// that can be reached that way, optionally tied to a match (the "Mail Teams" dialog's Send).
#pragma once

#include "model/people/tournament_message.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane {

class TMatch;
class TMessageSink;
class TPlayer;
class TTournament;

constexpr int kMaxSMSLength = 160;

struct TTeamMailing {
    TMessageType MessageType = mtEmail;
    TMatch* Match = nullptr;
    bool ShowSummary = true;
    QString Subject;
    QString Body;
    QStringList Template;  // the mail template's lines; empty when there is none
    QString TournamentName;
};

// The composing dialog's caption for a text message of that many characters.
QString SMSCaption(int length);

// Creates and saves the messages; -1 when an SMS text is too long (nothing is made), else the
// number made. The summary is told through the sink when asked for.
int CreateTeamMessages(TTournament& tournament, const std::vector<TPlayer*>& teams, const TTeamMailing& mailing,
                       TMessageSink& sink);

// What the Messages page shows of a message below its list.
struct TMessagePreview {
    QString Html;       // the message's HTML, or its plain text escaped with a "<BR>" after each line
    QString Subject;
    QString Recipient;  // a text's normalised mobile number; an e-mail's own address, else the team's
};
TMessagePreview MessagePreview(const TTournamentMessage* message);

}  // namespace orvane
