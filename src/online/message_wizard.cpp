/*
 * Leads the user through sending the tournament's waiting messages: first email, then SMS, then a
 * closing page. Next drives the pages and runs the sending itself; emails go one by one through
 * the mailer or, with website confirmation, in one request to the web service, and SMS messages go
 * in one request after a credit check. Status 0 means waiting, and the sending methods set 1 for
 * mailed, 2 for uploaded and 3 for SMS only once the message was accepted, so whatever failed or
 * was skipped is still waiting on the next run.
 */
#include "online/message_wizard.h"

#include "archive/phone_numbers.h"
#include "base/message_sink.h"
#include "model/core/tournament.h"
#include "model/reference/email_address.h"
#include "online/message_replies.h"
#include "online/xbk_sync.h"

#include <QUrl>

#include <algorithm>

namespace orvane {

namespace {

constexpr QLatin1StringView kNoConnection(
    "Could not connect to the webserver. Please check your internet connection and firewall settings.");

// Name is empty for a message without a player.
struct TRecipient {
    QString Address;
    QString Name;
};

// Why a hand-over of messages failed: not reached (the sentence of old), or what the service
// answered; always with the server tried. Nothing after the user's own Cancel.
void TellHandOverFailure(const TXBKSync& request, TMessageSink& sink) {
    if (request.Cancelled()) return;
    const QString text = request.NotReached()
                             ? QString(kNoConnection) + QStringLiteral("\r\n\r\n") + request.ServerLine()
                             : QStringLiteral("The web service did not take the messages; none is marked as "
                                              "sent.\r\n") +
                                   request.ErrorText();
    sink.ShowMessage(text, TMessageKind::Error);
}

// A linked player's address wins even when it is empty; the message's own Email counts only when
// there is no player.
TRecipient RecipientOf(const TTournamentMessage* m) {
    if (TPlayer* team = m->Player()) return {team->Email.trimmed(), team->FLName()};
    return {m->Email.trimmed(), QString()};
}

// Sets the same bits as a real confirmation, but without comparing planned times as ConfirmMessage
// does. Links without a match and messages without a player are passed over by
// MarkMatchConfirmation.
void MarkWarned(TTournamentMessage* m) {
    for (TMessageMatch* link : m->MessageMatches()) MarkMatchConfirmation(link->Match(), m->Player());
}

// The message an answer names by its reference: the whole GUID (letter case aside) or its 32
// digits; a partial or empty reference names none.
TTournamentMessage* MessageOfReference(TTournament& t, const QString& reference) {
    const QString guid = reference.trimmed();
    if (guid.isEmpty()) return nullptr;
    for (TTournamentMessage* m : t.TournamentMessages())
        if (m->GUID().compare(guid, Qt::CaseInsensitive) == 0) return m;
    return t.TournamentMessages().FindGUID(guid);
}

}  // namespace

// Only the host name is taken over from the service address; its scheme, port and path are
// dropped. The result is empty when no host can be read, as with a bare name without a scheme,
// which QUrl parses as a path.
QString SMSPurchaseAddress(const QString& serviceAddress) {
    const QUrl url(serviceAddress.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    return QStringLiteral("https://") + url.host() + QStringLiteral("/link/redirect.aspx?id=ordersms_en");
}

// Returns the end of a sentence, which GetSMSSubscription appends to "please contact ".
QString TMessageWizard::HelpdeskAddress() const {
    if (!FSettings.HelpdeskAddress.trimmed().isEmpty()) return FSettings.HelpdeskAddress.trimmed();
    // Without an address of its own the helpdesk is reached through the web service's site.
    const QUrl url(FSettings.Endpoint.BaseAddress.trimmed(), QUrl::StrictMode);
    if (url.isValid() && !url.host().isEmpty()) return QStringLiteral("the helpdesk at https://") + url.host() + QLatin1Char('.');
    return QStringLiteral("the helpdesk of the tournament web service.");
}

TMessageWizard::TMessageWizard(TTournament& tournament, TMessageSink& sink, TMailSender& mailer,
                               TWebServiceTransport& transport, TMessageWizardSettings settings)
    : FTournament(tournament), FSink(sink), FMailer(mailer), FTransport(transport), FSettings(std::move(settings)) {
    // The counts are taken once, here, and are upper bounds: they include messages that sending
    // later skips for a bad address or a missing mobile number. They decide whether Next sends at
    // all and serve as the maximum of the progress.
    for (const TTournamentMessage* m : FTournament.TournamentMessages()) {
        if (m->Status != 0) continue;
        ++(m->MessageType == mtSMS ? SMSCount : EmailCount);
    }
}

void TMessageWizard::SetConfirmation(TMessageConfirmation value) {
    FConfirmation = value;
    // SendEmailMessage looks only at the flag, so one left set would go on marking matches in a
    // mode that does not offer it.
    if (!EmailWarnedEnabled()) EmailWarned = false;
}

// The wizard's requests go to the configured service as an official tournament.
void TMessageWizard::PrepareRequest(TXBKSync& request) const {
    request.SetEndpoint(FSettings.Endpoint);
    TClientIdentity identity = ClientIdentityOf(FTournament, FSettings.ClientID);
    // Overrides whatever ClientIdentityOf derived from the tournament, so it has to come before
    // AddLicenseInfo.
    identity.OfficialTournament = true;
    request.AddLicenseInfo(identity);
}

void TMessageWizard::Progress(int position, int maximum) {
    ReportProgress(OnProgress, position, maximum);
}

void TMessageWizard::Busy(bool busy) {
    if (OnBusy) OnBusy(busy);
}

void TMessageWizard::ShowWizardPage(int page) {
    // Stored before the callback runs, so that a callback asking the wizard for its state meets
    // the new page.
    FPage = page;
    if (OnShowPage) OnShowPage(page);
}

// One call does the whole step: with 3 waiting emails it shows pgSendingEmail, sends, and ends on
// pgSMS; with none it goes straight to pgSMS. The sending methods return no result, so the wizard
// moves on after a failure too. True means the call was handled, even if the page stayed; false
// means there is no further step.
bool TMessageWizard::Next() {
    switch (FPage) {
    case pgEmail:
        if (EmailCount > 0) {
            // Checked before the page changes, so the user stays on the email page and can choose
            // another confirmation.
            if (FConfirmation == mcWebsite && FSettings.WebCode.trimmed().isEmpty()) {
                FSink.ShowMessage(QStringLiteral("You have selected the web confirmation, but your tournament has not "
                                                 "been published yet."),
                                  TMessageKind::Error);
                return true;
            }
            ShowWizardPage(pgSendingEmail);
            if (FConfirmation == mcWebsite)
                UploadWebMessages();
            else
                SendEmailMessages();
        }
        ShowWizardPage(pgSMS);
        return true;
    // The step from pgEmail leaves this page within the same call; this case answers a Next that
    // arrives while the page is still showing.
    case pgSendingEmail:
        ShowWizardPage(pgSMS);
        return true;
    case pgSMS:
        if (SMSCount > 0) {
            ShowWizardPage(pgSendingSMS);
            SendSMSMessages();
        }
        ShowWizardPage(pgDone);
        return true;
    case pgSendingSMS:
        ShowWizardPage(pgDone);
        return true;
    default:
        return false;
    }
}

QString TMessageWizard::Title(int page) const {
    switch (page) {
    case pgEmail: return QStringLiteral("Email");
    case pgSendingEmail: return QStringLiteral("Sending email messages");
    case pgSMS: return QStringLiteral("SMS");
    case pgSendingSMS: return QStringLiteral("Sending SMS messages");
    default: return QStringLiteral("Messages");
    }
}

QString TMessageWizard::Subtitle(int page) const {
    switch (page) {
    case pgEmail: return QStringLiteral("Please select your settings for email messages.");
    case pgSMS: return QStringLiteral("Please select your settings for SMS messages.");
    case pgDone: return QStringLiteral("Your messages have been sent.");
    default: return {};
    }
}

QString TMessageWizard::EmailCountText() const {
    return QStringLiteral("You have %1 email messages to send.").arg(EmailCount);
}

QString TMessageWizard::SMSCountText() const { return QStringLiteral("You have %1 SMS messages to send.").arg(SMSCount); }

// SMSCredits holds what the service reported and is not lowered by sending, hence the subtraction:
// 50 credits with 12 sent shows 38. A negative value stands for a number not known and shows as a
// question mark.
QString TMessageWizard::CreditsLeftText() const {
    if (SMSCredits < 0) return QStringLiteral("?");
    return QString::number(std::max(0, SMSCredits - SMSSent));
}

// Sends one message through the mailer. On false the message is untouched and keeps status 0; the
// status, time and count change only after the mailer has taken it.
bool TMessageWizard::SendEmailMessage(TTournamentMessage* message) {
    const TRecipient to = RecipientOf(message);
    // Splitting at LF and dropping a trailing CR accepts both line endings: "a\r\nb" and "a\nb"
    // both give "a" and "b".
    QStringList html = message->HTML.split(QLatin1Char('\n'));
    for (QString& line : html)
        if (line.endsWith(u'\r')) line.chop(1);
    // The whole line holding the tag goes, not just the tag, so any wording around the placeholder
    // on that line disappears with it.
    html.removeIf([](const QString& line) { return line.contains(QStringLiteral("<TAG:CONFIRMATION>")); });
    QStringList plain = message->Text().split(QLatin1Char('\n'));
    for (QString& line : plain)
        if (line.endsWith(u'\r')) line.chop(1);
    if (!FMailer.Send({to.Address}, plain, html, message->Subject(), FConfirmation == mcEmail)) return false;
    message->Status = 1;
    message->Sent = FTournament.Now();
    message->Save();
    ++EmailSent;
    if (EmailWarned) MarkWarned(message);
    return true;
}

// Goes through all messages in list order. Every way out of the loop is a break, so that
// Busy(false) is reached.
void TMessageWizard::SendEmailMessages() {
    Busy(true);
    int sent = 0;
    TTournamentMessages& messages = FTournament.TournamentMessages();
    const int count = messages.Count();
    for (int i = 0; i < count; ++i) {
        TTournamentMessage* m = messages[i];
        if (m->MessageType == mtSMS) continue;
        if (m->Status == 0) {
            const TRecipient to = RecipientOf(m);
            if (!IsValidEmail(to.Address)) {
                FSink.ShowMessage(QStringLiteral("%1 (%2) is not a valid email-address.").arg(to.Address, to.Name),
                                  TMessageKind::Error);
                // The message keeps status 0 and can go out in a later run once its address is
                // corrected.
                continue;
            }
            if (SendEmailMessage(m)) {
                ++sent;
                Progress(sent, EmailCount);
            } else if (i < count - 1 &&
                       !FSink.Confirm(QStringLiteral("Do you want to continue sending email messages?"))) {
                break;
            }
        }
        // Only accepted mails count towards the limit. With MaxEmails at 2 and 5 waiting, the loop
        // ends after the second and the other three keep status 0.
        if (sent >= MaxEmails) {
            FSink.ShowMessage(QStringLiteral("You have set the maximum number of emails to %1. This number has now "
                                             "been reached.")
                                  .arg(MaxEmails));
            break;
        }
    }
    Busy(false);
}

// Hands all waiting emails to the web service in a single request, so it succeeds or fails as a
// whole: on failure no message is changed. Invalid addresses are left out without a notice, unlike
// in SendEmailMessages.
void TMessageWizard::UploadWebMessages() {
    Busy(true);
    TXBKSync request(QStringLiteral("SENDMESSAGES"));
    PrepareRequest(request);
    request.AddActionData(QStringLiteral("Code"), FSettings.WebCode);

    // Remembers exactly which messages went into the request, so that the marking at the end
    // covers these and no others.
    std::vector<TTournamentMessage*> collected;
    for (TTournamentMessage* m : FTournament.TournamentMessages())
        if (m->MessageType == mtEmail && m->Status == 0 && IsValidEmail(RecipientOf(m).Address)) collected.push_back(m);
    if (collected.empty()) {
        Busy(false);
        return;
    }
    int position = 0;
    for (TTournamentMessage* m : collected) {
        // Counts messages put into the request, not messages transferred; with 5 waiting and one
        // invalid address it ends at 4 of 5.
        Progress(++position, EmailCount);
        QString html = m->HTMLBody();
        // Only the tag is removed here and the rest of its line stays, whereas SendEmailMessage
        // drops the line.
        html.remove(QStringLiteral("<TAG:CONFIRMATION>"), Qt::CaseInsensitive);
        const TRecipient to = RecipientOf(m);
        TXMLNode* group = request.AddMessage(QString(), FSettings.FromEmail.trimmed(), to.Name, to.Address);
        // The GUID travels as the reference by which the answer's entries are matched to messages
        // below.
        request.AddStringItem(group, QStringLiteral("ReferenceCode"), m->GUID());
        if (m->Player() && !m->Player()->UserCode.isEmpty())
            request.AddStringItem(group, QStringLiteral("Recipient_UserCode"), m->Player()->UserCode);
        request.AddStringItem(group, QStringLiteral("Subject"), m->Subject());
        request.AddStringItem(group, QStringLiteral("Body"), html);
    }
    if (request.Synchronize(FTransport) != 0) {
        Busy(false);
        TellHandOverFailure(request, FSink);
        return;
    }
    if (const TXMLNode* result = request.ResultNode()) {
        for (int i = 0; i < result->Nodes().Count(); ++i) {
            const TXMLNode* item = result->Nodes().Items(i);
            TTournamentMessage* m =
                MessageOfReference(FTournament, TZaradaDod::GetItemAsString(item, QStringLiteral("ReferenceCode")));
            const QString code = TZaradaDod::GetItemAsString(item, QStringLiteral("MessageCode")).trimmed();
            if (!m || code.isEmpty()) continue;
            // The service's code replaces the GUID sent as reference, and
            // PickupMessageConfirmations later compares the IDs of replies with this stored value.
            // It must be saved, or replies to this message could not be found. An entry without a
            // code leaves the GUID as it was.
            m->SetGUID(code);
            m->Save();
        }
    }
    const TDateTime now = FTournament.Now();
    // Depends only on the request having succeeded: a message the answer does not list is marked
    // as well and keeps its GUID.
    for (TTournamentMessage* m : collected) {
        m->Status = 2;
        m->Sent = now;
        m->Save();
        ++EmailSent;
    }
    Busy(false);
}

// Asks the service whether SMS may be sent and for how many credits. True is returned only with an
// active subscription and at least one credit; SMSCredits is then the limit SendSMSMessages works
// with. In the other cases the user has been told why, except after a cancel.
bool TMessageWizard::GetSMSSubscription() {
    TXBKSync request(QStringLiteral("GETSMSSUBSCRIPTION"));
    PrepareRequest(request);
    if (request.Synchronize(FTransport) != 0) {
        if (!request.Cancelled()) FSink.ShowMessage(request.ErrorText(), TMessageKind::Error);
        return false;
    }
    const TXMLNode* result = request.ResultNode();
    if (!TZaradaDod::GetItemAsBoolean(result, QStringLiteral("Subscription"))) {
        FSink.ShowMessage(QStringLiteral("Your SMS account has been disabled, please contact ") + HelpdeskAddress(),
                          TMessageKind::Error);
        return false;
    }
    SMSCredits = TZaradaDod::GetItemAsInteger(result, QStringLiteral("Credits"));
    if (SMSCredits > 0) return true;
    FSink.ShowMessage(QStringLiteral("You have no SMS credits. Please visit our website to purchase more SMS credits."),
                      TMessageKind::Error);
    return false;
}

// The subscription is asked first because its credits limit how many messages are collected. The
// messages then go out in one request and are marked only when it succeeds.
void TMessageWizard::SendSMSMessages() {
    Progress(0, SMSCount);
    if (!GetSMSSubscription()) return;
    Busy(true);
    TXBKSync request(QStringLiteral("SENDSMSMESSAGES"));
    PrepareRequest(request);
    std::vector<TTournamentMessage*> taken;
    for (TTournamentMessage* m : FTournament.TournamentMessages()) {
        // A message needs a player here, since the number comes from the player's Mobile; messages
        // without a text or a usable number are skipped and keep status 0.
        if (m->MessageType != mtSMS || !m->Player() || m->Status != 0 || m->Text().trimmed().isEmpty()) continue;
        const QString number = NormalizePhoneNumber(m->Player()->Mobile);
        if (number.isEmpty()) continue;
        // Each message is counted as one credit. With 3 credits and 5 messages the fourth brings
        // the warning and ends the collecting, while the first three are still sent.
        if (int(taken.size()) >= SMSCredits) {
            FSink.ShowMessage(QStringLiteral("You did not have enough credits to send all your messages."),
                              TMessageKind::Warning);
            break;
        }
        taken.push_back(m);
        Progress(int(taken.size()), SMSCount);
        // Text beyond 160 characters is cut off, the length of a single SMS; the stored message
        // keeps its full text.
        request.AddSMSMessage(QStringLiteral("tournament"), m->Text().left(160), number);
    }
    if (request.Synchronize(FTransport) != 0) {
        Busy(false);
        TellHandOverFailure(request, FSink);
        return;
    }
    const TDateTime now = FTournament.Now();
    for (TTournamentMessage* m : taken) {
        m->Status = 3;
        m->Sent = now;
        m->Save();
        ++SMSSent;
        // Done after the service accepted the request, so that no match is marked for a message
        // that did not go out.
        if (SMSWarned) MarkWarned(m);
    }
    Busy(false);
}

}  // namespace orvane
