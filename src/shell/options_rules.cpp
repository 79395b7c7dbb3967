/*
 * Carries the Options dialog's values from the configuration and back. OptionsFromConfiguration
 * fills the dialog, ValidateOptions returns a message when the values must be refused, and
 * ApplyOptions writes them to the configuration and saves. ApplyOptions does not validate, so the
 * check has to come first.
 */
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

TOptionsValues OptionsFromConfiguration(TConfiguration& c) {
    TOptionsValues v;
    // The two folders are read through their methods, not their fields: a missing folder is
    // replaced by the default one, which may be created and kept in the configuration just by
    // filling the dialog. That is why the configuration is not const here.
    v.TournamentFolder = c.TournamentFolder();
    v.BackupFolder = c.BackupFolder();
    v.CountryCode = c.CountryCode;
    v.DateFormat = c.DatumDisplay;
    v.MatchLine = c.MatchLine;
    v.UseProxy = c.UseProxy;
    v.ProxyAddress = c.ProxyAddress;
    v.ProxyPort = c.ProxyPort;
    v.MailServer = c.MailServer;
    v.MailPort = QString::number(c.MailPort);
    v.FromEmail = c.FromEmail;
    v.MailLogin = c.MailLogin;
    v.MailAccount = c.MailAccount;
    v.MailPassword = c.MailPassword;
    v.MailSSL = c.MailSSL;
    v.WebServiceAddress = c.WebServiceAddress;
    return v;
}

std::optional<QString> ValidateOptions(const TOptionsValues& values) {
    // An empty country code is accepted; "031" is refused for its leading zero, while "31" passes.
    if (!values.CountryCode.isEmpty() && values.CountryCode.startsWith(QLatin1Char('0')))
        return QString::fromLatin1(kCountryCodeMessage);
    const QString address = values.WebServiceAddress.trimmed();
    // A blank address means no web service and passes. Strict parsing makes a malformed address
    // invalid instead of letting QUrl repair it.
    if (!address.isEmpty() && !IsAllowedServiceAddress(QUrl(address, QUrl::StrictMode)))
        return QString::fromLatin1(kWebServiceAddressMessage);
    return std::nullopt;
}

int MailPortFromText(const QString& text) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    // The flag tells a typed 0 from text that is no number: " 587 " gives 587 and "0" gives 0, but
    // "" and "abc" give 25.
    return ok ? port : 25;
}

QString AppliedFolder(const QString& typed) {
    // A path that names a file is not a folder, so it falls back to the default as a missing one
    // does.
    if (!typed.isEmpty() && QFileInfo(typed).isDir())
        return typed;
    return TConfiguration::DefaultFolder();
}

void ApplyOptions(const TOptionsValues& v, TConfiguration& c) {
    c.FTournamentFolder = AppliedFolder(v.TournamentFolder);
    c.FBackupFolder = AppliedFolder(v.BackupFolder);
    c.DatumDisplay = v.DateFormat;
    c.MatchLine = v.MatchLine;
    c.CountryCode = v.CountryCode;
    c.UseProxy = v.UseProxy;
    c.ProxyAddress = v.ProxyAddress;
    c.ProxyPort = v.ProxyPort;
    c.FromEmail = v.FromEmail;
    c.MailServer = v.MailServer;
    c.MailPort = MailPortFromText(v.MailPort);
    c.MailSSL = v.MailSSL;
    // Trimmed as in ValidateOptions, so the stored address is the very text that was checked.
    c.WebServiceAddress = v.WebServiceAddress.trimmed();
    c.MailLogin = v.MailLogin;
    // An account and password are only kept while log-in is on.
    c.MailAccount = v.MailLogin ? v.MailAccount : QString();
    c.MailPassword = v.MailLogin ? v.MailPassword : QString();
    // Saving comes last because it writes the whole set, under the sport loaded last.
    c.Save();
}

}  // namespace orvane
