/*
 * Turns one composed text into saved tournament messages, and turns a message back into what is
 * shown of it. CreateTeamMessages fills the mail template once and gives the same HTML to every
 * message it makes, with the raw text stored beside it. MessagePreview prefers that HTML and
 * builds its own from the text only when the HTML is blank, splitting and escaping the lines in
 * the same way.
 */
#include "online/team_mailing.h"

#include "archive/phone_numbers.h"
#include "base/message_sink.h"
#include "model/core/tournament.h"
#include "online/orvane_mail.h"

#include <QRegularExpression>

namespace orvane {

QString SMSCaption(int length) { return QStringLiteral("SMS Teams (%1 characters)").arg(length); }

int CreateTeamMessages(TTournament& t, const std::vector<TPlayer*>& teams, const TTeamMailing& mailing,
                       TMessageSink& sink) {
    if (mailing.MessageType == mtSMS && mailing.Body.size() > kMaxSMSLength) {
        sink.ShowMessage(QStringLiteral("An SMS message can have a maximum of 160 characters."), TMessageKind::Error);
        return -1;
    }
    QStringList html = mailing.Template;
    // CR LF stands first in the pattern so that it counts as one break: "A\r\nB" gives two lines,
    // where trying a lone CR first would put an empty line between them.
    QStringList body = mailing.Body.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // The body is typed as plain text: escaped, so that a "<" or "&" reads as typed in the mail.
    for (QString& line : body) line = line.toHtmlEscaped() + QStringLiteral("<BR>");
    FillMailTemplate(html, mailing.TournamentName, QString(), body, QString());
    const QString htmlText = html.join(QStringLiteral("\r\n"));

    int made = 0;
    for (TPlayer* team : teams) {
        if (!team) continue;
        // A team that cannot be reached is passed over without a message or a count, so the result
        // can be smaller than the list.
        if (mailing.MessageType == mtSMS ? NormalizePhoneNumber(team->Mobile).isEmpty() : team->Email.trimmed().isEmpty())
            continue;
        TTournamentMessage* message = t.TournamentMessages().Add();
        message->MessageType = mailing.MessageType;
        message->SetPlayer(team);
        message->SetText(mailing.Body);
        message->HTML = htmlText;
        message->SetSubject(mailing.Subject);
        message->Created = t.Now();
        message->Save();
        if (mailing.Match) {
            TMessageMatch* link = t.MessageMatches().Add();
            link->SetTournamentMessage(message);
            link->SetMatch(mailing.Match);
            // The link keeps the match's play time as it stands when the message is made.
            link->PlayTime = mailing.Match->PlayTime();
            link->Save();
        }
        ++made;
    }
    if (mailing.ShowSummary) sink.ShowMessage(QStringLiteral("%1 message(s) created.").arg(made));
    return made;
}

TMessagePreview MessagePreview(const TTournamentMessage* m) {
    TMessagePreview p;
    if (!m) return p;
    p.Html = m->HTML;
    if (p.Html.trimmed().isEmpty() && !m->Text().isEmpty()) {
        // The text is the file's, not markup: escaped before the line breaks go in.
        QString html;
        for (const QString& line : m->Text().split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            html += line.toHtmlEscaped() + QStringLiteral("<BR>");
        p.Html = html;
    }
    p.Subject = m->Subject();
    // The number is normalised again here because the message takes it from the player, not from a
    // stored copy.
    if (m->MessageType == mtSMS)
        p.Recipient = m->Player() ? NormalizePhoneNumber(m->Player()->Mobile) : QString();
    else
        p.Recipient = !m->Email.isEmpty() ? m->Email : (m->Player() ? m->Player()->Email : QString());
    return p;
}

}  // namespace orvane
