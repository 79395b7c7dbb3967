/*
 * Connects the publish, online entries and website actions to the command runner and builds the
 * two web-service dialogs. Publish and Entries each set up a new TOnlineRun, hand its settings and
 * session to the dialog factory, and rebuild the start page afterwards. The run lives on the stack
 * of the command, so the dialogs must be done with the session when they return. The website
 * command needs no session: it only works out an address and opens it.
 */
#include "app/main/online_commands.h"

#include "app/main/command_runner.h"
#include "app/main/program_dialogs.h"
#include "app/dialogs/user_dialogs.h"
#include "app/help/html_help.h"
#include "model/core/tournament.h"
#include "model/sport/organization_profile.h"
#include "online/ui/exchange_progress.h"
#include "online/ui/internet_entries_wizard.h"
#include "online/ui/publish_dialog.h"
#include "online/net/http_transport.h"
#include "platform/shell_services.h"
#include "shell/configuration.h"
#include "shell/tournament_file_service.h"
#include "shell/version_info.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>

#include <memory>

namespace orvane {

namespace {

// What a web-service command needs for one run: the open file's settings, the transport and the
// session.
struct TOnlineRun {
    explicit TOnlineRun(const TOnlineCommandParts& p) : Settings(FileSettingsOf(p.Service)) {
        // The session points at a member of this same object, so a run must not be copied or
        // moved. The members are already built when this body starts.
        Session.Transport = &Shown;
        Session.Endpoint.BaseAddress = p.Config.WebServiceAddress;
        ApplyProxySettings(Session.Endpoint, p.Config.UseProxy, p.Config.ProxyAddress, p.Config.ProxyPort);
        Session.Sink = &p.Dialogs;
        // Without a primary screen the session keeps its initial width and height.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            Session.Environment.ScreenWidth = screen->size().width();
            Session.Environment.ScreenHeight = screen->size().height();
        }
        Session.Environment.OSText = QSysInfo::prettyProductName();
        const TFixedVersionRecord version = ProgramVersionRecord();
        Session.BuildNumberHi = int(VersionHiWord(version.FileVersionLS));
        Session.BuildNumberLo = int(VersionLoWord(version.FileVersionLS));
        Session.Website = OrganizationWebsites().DefaultWebsite;
        Session.UpdatePage = Session.Website + QStringLiteral("/update");
        // The lambda takes the pointer and not p, so it does not depend on the parts object that
        // was passed in.
        TUserDialogs* dialogs = &p.Dialogs;
        Session.OpenUrl = [dialogs](const QString& address) {
            // The failure becomes a message here, so that it does not pass through the dialog that
            // asked for the address.
            try {
                OpenOutsideValue(address);
            } catch (const std::exception& e) {
                dialogs->ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
            }
        };
    }
    TFileSettings& Settings;
    TCurlWebServiceTransport Transport;
    // Must stay declared after Transport, because members are built in this order and the wrapper
    // is given the transport at once.
    TShownWebServiceTransport Shown{Transport};
    TWebSession Session;
};

void Publish(const TOnlineCommandParts& p) {
    if (!p.Tournament.Active())
        return;
    TOnlineRun run(p);
    TTournamentFileCopy file;
    // Only a tournament with a file name gets a name and a Flush function; otherwise the dialog
    // receives the copy as it was default-built.
    if (p.Service && !p.Service->OpenFileName().isEmpty()) {
        file.FileName = p.Service->OpenFileName();
        TTournamentFileService* service = p.Service;
        file.Flush = [service] { service->Flush(); };
    }
    p.Factory.Publish(run.Settings, run.Session, file);
    // The start page's links use the code the service gave, also when nothing was published.
    if (p.Tournament.TournamentInformation)
        p.Tournament.TournamentInformation->LinkCode = run.Settings.GetString(QStringLiteral("LinkCode"), QString());
    if (p.BuildStartPage)
        p.BuildStartPage();
}

void Entries(const TOnlineCommandParts& p) {
    if (!p.Tournament.Active())
        return;
    TOnlineRun run(p);
    // The dialog's result is not used: the start page is rebuilt after a cancel too, while
    // Imported is left for the wizard to call.
    p.Factory.InternetEntries(run.Settings, run.Session, p.Imported);
    if (p.BuildStartPage)
        p.BuildStartPage();
}

}  // namespace

// Takes only the host from the setting: a path such as /cup, a query or a port such as 8080 is
// dropped and the scheme becomes https. The setting may lack a scheme, since fromUserInput
// supplies one, and a blank setting falls back to the default site.
QString TournamentWebsiteAddress(const QString& website) {
    const QUrl site = QUrl::fromUserInput(website.trimmed().isEmpty() ? OrganizationWebsites().DefaultWebsite : website);
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(site.host());
    return url.toString(QUrl::FullyEncoded);
}

// The handlers keep copies of the parts, but these still refer to the tournament, the
// configuration and the dialogs, which must live as long as the runner can call them.
void ConnectOnlineCommands(const TOnlineCommandParts& parts) {
    const auto on = [&parts](const char* name, std::function<void()> handler) { parts.Runner.Connect(name, std::move(handler)); };
    on("InternetPublish", [parts] { Publish(parts); });
    on("InternetEntries", [parts] { Entries(parts); });
    TTournament* t = &parts.Tournament;
    TUserDialogs* dialogs = &parts.Dialogs;
    on("HelpWebsite", [t, dialogs] {
        try {
            // The site is read at the click, so a change of the setting counts without connecting
            // again.
            OpenOutsideValue(TournamentWebsiteAddress(t->Settings.Website));
        } catch (const std::exception& e) {
            dialogs->ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        }
    });
}

// --- The program's dialogs of the web service

bool TProgramDialogs::Publish(TFileSettings& settings, TWebSession& session, const TTournamentFileCopy& file) {
    TfrmPublish dialog(FTournament, settings, session, file, FParent);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::InternetEntries(TFileSettings& settings, TWebSession& session,
                                      const std::function<void()>& imported) {
    TfrmInternetEntries wizard(FTournament, settings, session, FParent);
    // Both callbacks are set before exec, as the wizard may need them while it runs.
    wizard.OnImported = imported;
    wizard.ShowHelp = [](int topic) { HTMLHelp().ShowContext(topic); };
    return wizard.exec() == QDialog::Accepted;
}

}  // namespace orvane
