// The message wizard's work ("Send Messages"): every unsent e-mail goes out over SMTP or to the web
// service (which mails it and records read confirmations), every unsent text message through the web
// service within the client's SMS credits. The pages' order, texts and buttons are decided here; the
// window shows them.
#pragma once

#include "base/progress_update.h"
#include "online/orvane_mail.h"
#include "online/web_service_transport.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace orvane {

class TMessageSink;
class TTournament;
class TTournamentMessage;
class TXBKSync;

// Sends one message as SendMailMessage does; tests replace it.
class TMailSender {
public:
    virtual ~TMailSender() = default;
    virtual bool Send(const QStringList& recipients, const QStringList& plainText, const QStringList& html,
                      const QString& subject, bool readReceipt) = 0;
};

// SendMailMessage with the program's mail settings over a mail transport.
class TSmtpMailSender : public TMailSender {
public:
    TSmtpMailSender(TMailSettings settings, TMailTransport& transport, TMessageSink& sink)
        : FSettings(std::move(settings)), FTransport(transport), FSink(sink) {}
    bool Send(const QStringList& recipients, const QStringList& plainText, const QStringList& html,
              const QString& subject, bool readReceipt) override {
        return SendMailMessage(FSettings, FTransport, FSink, recipients, plainText, html, subject, readReceipt);
    }

private:
    TMailSettings FSettings;
    TMailTransport& FTransport;
    TMessageSink& FSink;
};

enum TMessageConfirmation { mcNone, mcEmail, mcWebsite };

struct TMessageWizardSettings {
    QString WebCode;    // the tournament's "webcode" setting
    QString ClientID;
    QString FromEmail;  // the configured sender address
    TWebServiceEndpoint Endpoint;
    QString HelpdeskAddress;  // the maker's helpdesk; empty: the web service's site
};

// The page for buying SMS credits: on the configured web service's host, always over https; empty
// when no valid service address is configured.
QString SMSPurchaseAddress(const QString& serviceAddress);

class TMessageWizard {
public:
    enum { pgEmail, pgSendingEmail, pgSMS, pgSendingSMS, pgDone };

    TMessageWizard(TTournament& tournament, TMessageSink& sink, TMailSender& mailer, TWebServiceTransport& transport,
                   TMessageWizardSettings settings);

    int SMSCredits = -1;
    int SMSCount = 0;
    int EmailCount = 0;
    int EmailSent = 0;
    int SMSSent = 0;

    // The choices of pages 0 and 2.
    TMessageConfirmation Confirmation() const { return FConfirmation; }
    // "Set player status to warned" for e-mail is offered only without confirmation, and unchecked
    // whenever it is not offered.
    void SetConfirmation(TMessageConfirmation value);
    bool EmailWarnedEnabled() const { return FConfirmation == mcNone; }
    bool EmailWarned = false;
    int MaxEmails = 999;
    bool SMSWarned = false;

    // Told the page to show before the wizard goes on (the window shows it and repaints), the
    // progress of a sending page, and the start and end of long work (a busy cursor).
    std::function<void(int page)> OnShowPage;
    TProgressUpdate OnProgress;
    std::function<void(bool busy)> OnBusy;

    int Page() const { return FPage; }
    void ShowWizardPage(int page);
    // Next (or Close on the last page); false when the wizard is to close.
    bool Next();

    QString Title(int page) const;
    QString Subtitle(int page) const;
    QString NextCaption() const { return FPage == pgDone ? QStringLiteral("Close") : QStringLiteral("Next >"); }
    bool BackEnabled() const { return false; }
    bool CancelEnabled() const { return FPage == pgEmail || FPage == pgSMS; }
    QString EmailCountText() const;
    QString SMSCountText() const;
    // "?" while the credits were never asked, else what is left, never below 0.
    QString CreditsLeftText() const;
    // Where a disabled SMS account is told to turn: the configured helpdesk, else the web service's site.
    QString HelpdeskAddress() const;

    void SendEmailMessages();
    bool SendEmailMessage(TTournamentMessage* message);
    void UploadWebMessages();
    bool GetSMSSubscription();
    void SendSMSMessages();

private:
    void PrepareRequest(TXBKSync& request) const;
    void Progress(int position, int maximum);
    void Busy(bool busy);

    TTournament& FTournament;
    TMessageSink& FSink;
    TMailSender& FMailer;
    TWebServiceTransport& FTransport;
    TMessageWizardSettings FSettings;
    TMessageConfirmation FConfirmation = mcNone;
    int FPage = pgEmail;
};

}  // namespace orvane
