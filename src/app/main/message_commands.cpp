/*
 * Carries out the message commands, the mail and SMS commands for teams and the Tournament TV
 * pushes, and builds the dialogs they open. An action name is resolved by Handler to a method,
 * which tests what it needs, opens a dialog through FDialogs and then tells the change through
 * P.Notice. Commands that compose messages end in AskSendUnsentMessages, which leads into
 * MessagesSend and so into the wizard. TVContext serves both the automatic push and the dialog's
 * test, so the two share the same receivers and the same connection.
 */
#include "app/main/message_commands.h"

#include "app/main/change_notice.h"

#include "app/dialogs/user_dialogs.h"
#include "app/main/program_dialogs.h"
#include "app/pages/messages_page.h"
#include "app/pages/page_list.h"
#include "app/pages/people_pages.h"
#include "controls/orvane_listview.h"
#include "editors/ui/select_people_dialog.h"
#include "model/core/tournament.h"
#include "online/message_replies.h"
#include "online/message_wizard.h"
#include "online/messages_ui/mail_players_dialog.h"
#include "online/messages_ui/message_wizard_dialog.h"
#include "online/messages_ui/tournament_tv_dialog.h"
#include "online/net/feed_socket.h"
#include "online/net/http_transport.h"
#include "online/net/smtp_transport.h"
#include "online/ui/exchange_progress.h"
#include "shell/configuration.h"
#include "shell/tournament_file_service.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHash>
#include <QItemSelectionModel>
#include <QUrl>

namespace orvane {

namespace {

QString SettingString(TTournamentFileService* service, const char* name) {
    return FileSettingsOf(service).GetString(QString::fromLatin1(name), QString());
}

// The reply pickup and the message wizard both take their endpoint from here, so one set of proxy
// settings applies to both.
TWebServiceEndpoint ServiceEndpoint(const TConfiguration& config) {
    TWebServiceEndpoint e;
    e.BaseAddress = config.WebServiceAddress;
    ApplyProxySettings(e, config.UseProxy, config.ProxyAddress, config.ProxyPort);
    return e;
}

QString TournamentNameOf(const TTournament& t) {
    return t.TournamentInformation ? t.TournamentInformation->TournamentName() : QString();
}

// Status 0 is what counts as unsent. MessagesSend and AskSendUnsentMessages both rest on this
// count, over the whole tournament and not just the team last written to.
int UnsentCount(TTournament& t) {
    int n = 0;
    for (const TTournamentMessage* m : t.TournamentMessages())
        if (m->Status == 0) ++n;
    return n;
}

}  // namespace

// The parts hold references to the tournament, the pages and the configuration, so those objects
// must outlive this one.
TMessageCommands::TMessageCommands(TMessageCommandParts parts, TTournamentFileService* service,
                                   TMessageDialogs& dialogs)
    : P(std::move(parts)), FService(service), FDialogs(dialogs) {}

TMessageCommands::~TMessageCommands() = default;

// An unknown name gives an empty function, which the caller must test before calling. A found one
// captures this, so it must not be called after the command object is gone.
std::function<void()> TMessageCommands::Handler(const QString& name) {
    using TMember = void (TMessageCommands::*)();
    // Built on the first call and shared from then on. It holds member pointers without an object,
    // which is why the instance is bound only in the returned lambda.
    static const QHash<QString, TMember> handlers = {
        {QStringLiteral("MessagesDelete"), &TMessageCommands::MessagesDelete},
        {QStringLiteral("MessagesSend"), &TMessageCommands::MessagesSend},
        {QStringLiteral("MessagesGotoTeam"), &TMessageCommands::MessagesGotoTeam},
        {QStringLiteral("MessagesPickup"), &TMessageCommands::MessagesPickup},
        {QStringLiteral("TeamEmail"), &TMessageCommands::TeamEmail},
        {QStringLiteral("TeamSMS"), &TMessageCommands::TeamSMS},
        {QStringLiteral("TeamEmailAll"), &TMessageCommands::TeamEmailAll},
        {QStringLiteral("TeamSMSAll"), &TMessageCommands::TeamSMSAll},
        {QStringLiteral("ExtraTournamentTV"), &TMessageCommands::ExtraTournamentTV},
    };
    const auto it = handlers.constFind(name);
    if (it == handlers.constEnd()) return {};
    const TMember member = *it;
    return [this, member] { (this->*member)(); };
}

void TMessageCommands::LoadMessages() { P.Notice.Notify(TChange::Messages); }

// With both options blank only the from address is reported, because it is tested first. The
// result is false even if the user fills in the options that open here, so the command has to be
// started again.
bool TMessageCommands::CheckMailOptions() {
    if (!P.Config.FromEmail.trimmed().isEmpty() && !P.Config.MailServer.trimmed().isEmpty()) return true;
    P.Dialogs.ShowMessage(P.Config.FromEmail.trimmed().isEmpty()
                              ? QStringLiteral("No valid from address has been found in the program options.")
                              : QStringLiteral("No valid mailserver has been found in the program options."),
                          TMessageKind::Error);
    if (P.ShowOptions) P.ShowOptions();
    return false;
}

// Saying yes goes through MessagesSend, so the mail options are tested there even when the
// messages came from an SMS command, which does not test them itself.
void TMessageCommands::AskSendUnsentMessages() {
    if (UnsentCount(P.Tournament) == 0) return;
    if (P.Dialogs.Confirm(QStringLiteral("You have unsent messages, do you want to send them now?"))) MessagesSend();
}

void TMessageCommands::MessagesDelete() {
    TOrvaneListview& list = *P.Messages.List();
    const std::vector<int> rows = SelectedRows(list);
    if (!rows.empty() &&
        P.Dialogs.ConfirmOkCancel(QStringLiteral("Are you sure you want to delete %1 message(s)?").arg(rows.size()))) {
        // Read before the removals, because taking rows out moves the list's current index.
        const int focused = list.currentIndex().row();
        list.BeginUpdate();
        // Rows go from the last to the first so that the remaining row numbers stay right: with
        // rows 1 and 3 selected, removing 1 first would turn row 3 into row 2. This relies on
        // SelectedRows giving them in ascending order.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            TTournamentMessage* m = P.Messages.Model().Record(*it);
            if (!m) continue;
            // The list lets go of the message before it is freed.
            P.Messages.Model().RemoveRecord(m);
            m->Delete();
        }
        list.EndUpdate();
        LoadMessages();
        const int count = P.Messages.Model().rowCount();
        // Keeps the focus near the place of the delete. With five messages, rows 3 and 4 deleted
        // and the focus on 4, three are left and min(4, 2) selects row 2. No focus (-1) becomes
        // row 0, and an empty list selects nothing.
        SelectOnlyRow(list, count == 0 ? -1 : std::min(std::max(focused, 0), count - 1));
        P.Messages.ShowTournamentMessage(P.Messages.SelectedRecord());
        return;
    }
    // Reached with nothing selected or after a cancelled question; the page is still told to read
    // its messages again.
    LoadMessages();
}

void TMessageCommands::MessagesSend() {
    if (!CheckMailOptions()) return;
    if (UnsentCount(P.Tournament) == 0) {
        P.Dialogs.ShowMessage(QStringLiteral("There are no messages to send."));
        return;
    }
    // The page is switched before the modal wizard opens, so it is what the user sees behind it.
    if (P.SetActivePage) P.SetActivePage(8);
    FDialogs.MessageWizard();
    // Done whatever the wizard returned, since messages may have been sent before it was closed.
    LoadMessages();
}

void TMessageCommands::MessagesGotoTeam() {
    TTournamentMessage* m = P.Messages.SelectedRecord();
    // A message need not have a player; then there is no team to go to and the page stays as it
    // is.
    if (!m || !m->Player()) return;
    P.Teams.SelectRecord(m->Player());
    if (P.SetActivePage) P.SetActivePage(2);
}

void TMessageCommands::MessagesPickup() {
    TReplyPickup pickup;
    pickup.WebCode = SettingString(FService, "webcode");
    pickup.Endpoint = ServiceEndpoint(P.Config);
    TCurlWebServiceTransport web;
    // The wrapper works on the plain transport, so web is declared first and outlives it.
    TShownWebServiceTransport shown(web);
    PickupMessageConfirmations(P.Tournament, pickup, shown, P.Dialogs);
    LoadMessages();
}

void TMessageCommands::TeamEmail() {
    if (!CheckMailOptions()) return;
    TPlayer* team = P.Teams.SelectedRecord();
    if (!team) {
        P.Dialogs.ShowMessage(QStringLiteral("Please select a team"));
        return;
    }
    if (team->Email.trimmed().isEmpty()) {
        P.Dialogs.ShowMessage(QStringLiteral("This team does not have an E-mail address."), TMessageKind::Error);
        return;
    }
    // The dialog's result is not looked at: even after a cancel the user is asked about whatever
    // unsent messages the tournament holds.
    FDialogs.MailTeams({team}, mtEmail);
    AskSendUnsentMessages();
}

void TMessageCommands::TeamSMS() {
    // Without a CheckCountryCode callback the command goes on; only a callback that returns false
    // stops it.
    if (P.CheckCountryCode && !P.CheckCountryCode()) return;
    TPlayer* team = P.Teams.SelectedRecord();
    if (!team) {
        P.Dialogs.ShowMessage(QStringLiteral("Please select a team"));
        return;
    }
    if (team->Mobile.trimmed().isEmpty()) {
        P.Dialogs.ShowMessage(QStringLiteral("This team does not have a mobile phone."), TMessageKind::Error);
        return;
    }
    FDialogs.MailTeams({team}, mtSMS);
    AskSendUnsentMessages();
}

void TMessageCommands::TeamEmailAll() {
    if (!CheckMailOptions()) return;
    std::vector<TPlayer*> teams;
    // The list is filled only on OK, so a cancelled choice opens no mail dialog. The notice and
    // the question about unsent messages follow in either case.
    if (FDialogs.SelectTeams(teams)) FDialogs.MailTeams(teams, mtEmail);
    LoadMessages();
    AskSendUnsentMessages();
}

void TMessageCommands::TeamSMSAll() {
    if (P.CheckCountryCode && !P.CheckCountryCode()) return;
    std::vector<TPlayer*> teams;
    for (TPlayer* team : P.Tournament.Teams())
        if (!team->Mobile.isEmpty()) teams.push_back(team);
    FDialogs.MailTeams(teams, mtSMS);
    LoadMessages();
    AskSendUnsentMessages();
}

void TMessageCommands::ExtraTournamentTV() {
    // The dialog gets functions and not a finished context, so that a test made while it is open
    // works with the configuration of that moment.
    FDialogs.TournamentTV([this] { return TVContext(); }, [this] { UpdateTournamentTV(); });
}

TTournamentTVContext TMessageCommands::TVContext() {
    // The receivers are read once a sport's configuration is there; their failure counts live for
    // the run.
    if (!FClientsLoaded || FClientsSport != P.Config.SportName()) {
        TournamentTVClients().LoadConfiguration(P.Config.DozarAzivIP, P.Config.DozarAzivEnabled);
        FClientsLoaded = true;
        // Remembering the sport is what makes a later change of sport read the receivers again,
        // while further calls for the same sport keep the list and its counts.
        FClientsSport = P.Config.SportName();
    }
    // The context carries only a pointer to the connection, so it has to be static to be still
    // there after the return. All contexts made here share it.
    static TSocketFeedConnection connection;
    TTournamentTVContext context;
    context.Clients = &TournamentTVClients();
    context.Connection = &connection;
    context.Sink = &P.Dialogs;
    context.AutomaticUpdate = P.Config.UpdateDozarAziv;
    context.Port = P.Config.DozarAzivPort;
    // The context's own initial value is the fallback, so a file without this setting leaves it
    // unchanged.
    context.TVLocation = FileSettingsOf(FService).GetInt(QStringLiteral("TournamentTVLocation"), context.TVLocation);
    // Captures this, so a context must not be used after the command object is gone. The receivers
    // are written into the configuration first and Save then stores them.
    context.SaveClients = [this](const TTournamentTVClients& clients) {
        clients.SaveConfiguration(P.Config.DozarAzivIP, P.Config.DozarAzivEnabled);
        P.Config.Save();
    };
    return context;
}

void TMessageCommands::UpdateTournamentTV() {
    // Tested before TVContext, so that no receivers are loaded for a push that will not happen.
    if (!P.Config.UpdateDozarAziv) return;
    TTournamentTVContext context = TVContext();
    // The qualifier is needed: inside the class the plain name finds the member without parameters
    // and hides the free function.
    orvane::UpdateTournamentTV(P.Tournament, context);
}

// --- The program's message dialogs

bool TProgramDialogs::MailTeams(const std::vector<TPlayer*>& teams, TMessageType type) {
    TfrmMailPlayers dialog(FTournament, FDialogs, TournamentNameOf(FTournament), FParent);
    dialog.PlayerList = teams;
    dialog.SetMessageType(type);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::MessageWizard() {
    TMailSettings mail;
    mail.MailServer = FConfig.MailServer;
    mail.MailPort = FConfig.MailPort;
    mail.MailAccount = FConfig.MailAccount;
    mail.MailPassword = FConfig.MailPassword;
    mail.MailLogin = FConfig.MailLogin;
    mail.MailSSL = FConfig.MailSSL;
    mail.FromEmail = FConfig.FromEmail;
    // Every server reply replaces what the clipboard held.
    mail.OnServerReply = [](const QString& reply) { QGuiApplication::clipboard()->setText(reply); };
    // From here each object is built on the ones before it: transport, shown transport, sender,
    // wizard, dialog. Destruction runs the other way round, so the order of declaration must be
    // kept.
    TCurlMailTransport smtp;
    TShownMailTransport shownSmtp(smtp);
    TSmtpMailSender sender(mail, shownSmtp, FDialogs);
    TCurlWebServiceTransport curlWeb;
    TShownWebServiceTransport web(curlWeb);
    TMessageWizardSettings settings;
    settings.WebCode = SettingString(FService, "webcode");
    settings.FromEmail = FConfig.FromEmail;
    settings.Endpoint = ServiceEndpoint(FConfig);
    TMessageWizard wizard(FTournament, FDialogs, sender, web, settings);
    TfrmMessageWizard dialog(wizard, SMSPurchaseAddress(FConfig.WebServiceAddress),
                             [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); }, FParent);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::SelectTeams(std::vector<TPlayer*>& teams) {
    editors::TfrmSelectTeams dialog(FTournament, FParent, FMessages);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Assigned only after OK; on cancel the caller's vector keeps what it had.
    teams = dialog.PlayerList;
    return true;
}

bool TProgramDialogs::TournamentTV(const std::function<TTournamentTVContext()>& makeContext,
                                   const std::function<void()>& update) {
    TTournamentTVContext context = makeContext();
    TTournamentTVConfig config{FConfig.UpdateDozarAziv, FConfig.DozarAzivIP, FConfig.DozarAzivEnabled,
                               FConfig.DozarAzivPort};
    const TTournamentTVValues values = TournamentTVValuesFrom(FTournament, *context.Clients, config, context.TVLocation);
    TfrmTournamentTV::TActions actions;
    // The context is captured by reference, which holds because the dialog runs modally inside
    // this function. The configuration is a copy of its own, and mutable lets it carry the values
    // of one save into the next.
    actions.Save = [this, config, &context](const TTournamentTVValues& v) mutable {
        int location = 0;
        ApplyTournamentTVValues(v, FTournament, *context.Clients, config, location, FileSettingsOf(FService));
        // The values were applied to the copy, so they must be written back to the program's
        // configuration before Save stores it.
        FConfig.UpdateDozarAziv = config.UpdateDozarAziv;
        FConfig.DozarAzivIP = config.DozarAzivIP;
        FConfig.DozarAzivEnabled = config.DozarAzivEnabled;
        FConfig.DozarAzivPort = config.DozarAzivPort;
        FConfig.Save();
    };
    // Asks for a new context on each test, so it uses the settings last saved and not those from
    // when the dialog opened. The returned text is what the dialog gets to know of a failure.
    actions.Test = [this, makeContext] {
        TTournamentTVContext now = makeContext();
        QString failure;
        SendTournamentTVForced(FTournament, failure, now);
        return failure;
    };
    actions.Update = update;
    TfrmTournamentTV dialog(values, FDialogs, actions, FParent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace orvane
