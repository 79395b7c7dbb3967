#include "app/main/online_commands.h"

#include "app/main/command_runner.h"
#include "app/main/program_dialogs.h"
#include "app/dialogs/user_dialogs.h"
#include "app/help/html_help.h"
#include "model/core/tournament.h"
#include "model/sport/organization_profile.h"
#include "online/setting_values.h"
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

// The settings rows of the open tournament file.
class TFileSettingValues : public TSettingValues {
public:
    explicit TFileSettingValues(TFileSettings& store) : FStore(store) {}
    QString GetString(const QString& name, const QString& value) override { return FStore.GetString(name, value); }
    int GetInt(const QString& name, int value) override { return FStore.GetInt(name, value); }
    bool GetBool(const QString& name, bool value) override { return FStore.GetBool(name, value); }
    double GetFloat(const QString& name, double value) override { return FStore.GetFloat(name, value); }
    QStringList GetMemo(const QString& name) override { return FStore.GetMemo(name); }
    void SetString(const QString& name, const QString& value) override { FStore.SetString(name, value); }
    void SetInt(const QString& name, int value) override { FStore.SetInt(name, value); }
    void SetBool(const QString& name, bool value) override { FStore.SetBool(name, value); }
    void SetFloat(const QString& name, double value) override { FStore.SetFloat(name, value); }
    void SetMemo(const QString& name, const QStringList& lines) override { FStore.SetMemo(name, lines); }

private:
    TFileSettings& FStore;
};

TFileSettings* OpenFileSettings(TTournamentFileService* service) { return service ? service->Settings() : nullptr; }

// What a web-service command needs for one run: the settings, the transport and the session.
// Without a tournament file the settings live in memory as long as the window.
struct TOnlineRun {
    TOnlineRun(const TOnlineCommandParts& p, TSettingValues& unfiled) {
        if (TFileSettings* settings = OpenFileSettings(p.Service)) {
            FileSettings = std::make_unique<TFileSettingValues>(*settings);
            Settings = FileSettings.get();
        } else
            Settings = &unfiled;
        Session.Transport = &Shown;
        Session.Endpoint.BaseAddress = p.Config.WebServiceAddress;
        ApplyProxySettings(Session.Endpoint, p.Config.UseProxy, p.Config.ProxyAddress, p.Config.ProxyPort);
        Session.Sink = &p.Dialogs;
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
        TUserDialogs* dialogs = &p.Dialogs;
        Session.OpenUrl = [dialogs](const QString& address) {
            try {
                OpenOutsideValue(address);
            } catch (const std::exception& e) {
                dialogs->ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
            }
        };
    }
    std::unique_ptr<TSettingValues> FileSettings;
    TSettingValues* Settings = nullptr;
    TCurlWebServiceTransport Transport;
    TShownWebServiceTransport Shown{Transport};
    TWebSession Session;
};

void Publish(const TOnlineCommandParts& p, TSettingValues& unfiled) {
    if (!p.Tournament.Active())
        return;
    TOnlineRun run(p, unfiled);
    TTournamentFileCopy file;
    if (OpenFileSettings(p.Service)) {
        file.FileName = p.Service->OpenFileName();
        TTournamentFileService* service = p.Service;
        file.Flush = [service] { service->Flush(); };
    }
    p.Factory.Publish(*run.Settings, run.Session, file);
    // The start page's links use the code the service gave, also when nothing was published.
    if (p.Tournament.TournamentInformation)
        p.Tournament.TournamentInformation->LinkCode = run.Settings->GetString(QStringLiteral("LinkCode"), QString());
    if (p.BuildStartPage)
        p.BuildStartPage();
}

void Entries(const TOnlineCommandParts& p, TSettingValues& unfiled) {
    if (!p.Tournament.Active())
        return;
    TOnlineRun run(p, unfiled);
    p.Factory.InternetEntries(*run.Settings, run.Session, p.Imported);
    if (p.BuildStartPage)
        p.BuildStartPage();
}

}  // namespace

QString TournamentWebsiteAddress(const QString& website) {
    const QUrl site = QUrl::fromUserInput(website.trimmed().isEmpty() ? OrganizationWebsites().DefaultWebsite : website);
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(site.host());
    return url.toString(QUrl::FullyEncoded);
}

void ConnectOnlineCommands(const TOnlineCommandParts& parts) {
    const auto on = [&parts](const char* name, std::function<void()> handler) { parts.Runner.Connect(name, std::move(handler)); };
    auto unfiled = std::make_shared<TMemorySettingValues>();
    on("InternetPublish", [parts, unfiled] { Publish(parts, *unfiled); });
    on("InternetEntries", [parts, unfiled] { Entries(parts, *unfiled); });
    TTournament* t = &parts.Tournament;
    TUserDialogs* dialogs = &parts.Dialogs;
    on("HelpWebsite", [t, dialogs] {
        try {
            OpenOutsideValue(TournamentWebsiteAddress(t->Settings.Website));
        } catch (const std::exception& e) {
            dialogs->ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        }
    });
}

// --- The program's dialogs of the web service

bool TProgramDialogs::Publish(TSettingValues& settings, TWebSession& session, const TTournamentFileCopy& file) {
    TfrmPublish dialog(FTournament, settings, session, file, FParent);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::InternetEntries(TSettingValues& settings, TWebSession& session,
                                      const std::function<void()>& imported) {
    TfrmInternetEntries wizard(FTournament, settings, session, FParent);
    wizard.OnImported = imported;
    wizard.ShowHelp = [](int topic) { HTMLHelp().ShowContext(topic); };
    return wizard.exec() == QDialog::Accepted;
}

}  // namespace orvane
