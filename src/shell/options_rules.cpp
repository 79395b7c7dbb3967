#include "shell/options_rules.h"

#include "base/service_address.h"

#include "shell/configuration.h"

#include <QFileInfo>
#include <QUrl>

namespace orvane {

const char* const kCountryCodeMessage =
    "Please enter a correct country code.\r\nCountry codes can not start with a 0\r\nExample: 1 is USA, 31 is "
    "Netherlands,44 is UK, 61 is Australia";

const char* const kWebServiceAddressMessage =
    "Please enter the address of the web service as an https:// address, such as https://service.example "
    "(http:// only for this computer's own addresses: 127.0.0.1, ::1 or localhost).";

const char* const kMailWithoutEncryptionWarning =
    "Your mail server asks for a log-in, but the connection is not encrypted: the account name and password "
    "would be sent readable to anyone on the way.\r\nPlease tick \"This server requires an encrypted connection "
    "(SSL)\" if your server offers it.";
const char* const kPasswordNotStoredMessage =
    "The password cannot be stored on this computer: the desktop has no password store that takes it. "
    "It is kept until the program ends and must be typed again at the next start.";

TOptionsValues OptionsFromConfiguration(TConfiguration& C) {
    TOptionsValues v;
    v.TournamentFolder = C.TournamentFolder();
    v.BackupFolder = C.BackupFolder();
    v.CountryCode = C.CountryCode;
    v.DateFormat = C.DatumDisplay;
    v.MatchLine = C.MatchLine;
    v.UseProxy = C.UseProxy;
    v.ProxyAddress = C.ProxyAddress;
    v.ProxyPort = C.ProxyPort;
    v.MailServer = C.MailServer;
    v.MailPort = QString::number(C.MailPort);
    v.FromEmail = C.FromEmail;
    v.MailLogin = C.MailLogin;
    v.MailAccount = C.MailAccount;
    v.MailPassword = C.MailPassword;
    v.MailSSL = C.MailSSL;
    v.WebServiceAddress = C.WebServiceAddress;
    return v;
}

std::optional<QString> ValidateOptions(const TOptionsValues& Values) {
    if (!Values.CountryCode.isEmpty() && Values.CountryCode.startsWith(QLatin1Char('0')))
        return QString::fromLatin1(kCountryCodeMessage);
    const QString address = Values.WebServiceAddress.trimmed();
    if (!address.isEmpty() && !IsAllowedServiceAddress(QUrl(address, QUrl::StrictMode)))
        return QString::fromLatin1(kWebServiceAddressMessage);
    return std::nullopt;
}

int MailPortFromText(const QString& Text) {
    bool ok = false;
    const int port = Text.trimmed().toInt(&ok);
    return ok ? port : 25;
}

QString AppliedFolder(const QString& Typed) {
    if (!Typed.isEmpty() && QFileInfo(Typed).isDir())
        return Typed;
    return TConfiguration::DefaultFolder();
}

void ApplyOptions(const TOptionsValues& v, TConfiguration& C) {
    C.FTournamentFolder = AppliedFolder(v.TournamentFolder);
    C.FBackupFolder = AppliedFolder(v.BackupFolder);
    C.DatumDisplay = v.DateFormat;
    C.MatchLine = v.MatchLine;
    C.CountryCode = v.CountryCode;
    C.UseProxy = v.UseProxy;
    C.ProxyAddress = v.ProxyAddress;
    C.ProxyPort = v.ProxyPort;
    C.FromEmail = v.FromEmail;
    C.MailServer = v.MailServer;
    C.MailPort = MailPortFromText(v.MailPort);
    C.MailSSL = v.MailSSL;
    C.WebServiceAddress = v.WebServiceAddress.trimmed();
    C.MailLogin = v.MailLogin;
    // An account and password are only kept while log-in is on.
    C.MailAccount = v.MailLogin ? v.MailAccount : QString();
    C.MailPassword = v.MailLogin ? v.MailPassword : QString();
    C.Save();
}

}  // namespace orvane
