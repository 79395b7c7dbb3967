// The Options dialog's checks and the way its values reach the configuration, apart from the
// dialog so that they can be tested without a window.
#pragma once

#include <QString>

#include <optional>

namespace orvane {

class TConfiguration;

// What the Options dialog shows and edits.
struct TOptionsValues {
    QString TournamentFolder;
    QString BackupFolder;
    QString CountryCode;
    int DateFormat = 0;
    bool MatchLine = true;
    bool UseProxy = false;
    QString ProxyAddress;
    QString ProxyPort;
    QString MailServer;
    QString MailPort;  // as typed
    QString FromEmail;
    bool MailLogin = false;
    QString MailAccount;
    QString MailPassword;
    bool MailSSL = false;
    QString WebServiceAddress;
};

// The controls filled from the configuration (folders through their fallback).
TOptionsValues OptionsFromConfiguration(TConfiguration& config);

// The message that refuses the values, or nothing when they may be applied.
std::optional<QString> ValidateOptions(const TOptionsValues& values);
extern const char* const kCountryCodeMessage;
extern const char* const kWebServiceAddressMessage;

// A typed mail port, 25 when it is not a number.
int MailPortFromText(const QString& text);
// The folder as typed when it exists, otherwise the default folder (created); the typed folder
// itself is never created.
QString AppliedFolder(const QString& typed);

// Takes the values into the configuration and saves it.
void ApplyOptions(const TOptionsValues& values, TConfiguration& config);

// Shown when the user applies mail log-in without an encrypted connection.
extern const char* const kMailWithoutEncryptionWarning;
// Shown once a run when the desktop has no password store that takes the mail password.
extern const char* const kPasswordNotStoredMessage;

}  // namespace orvane
