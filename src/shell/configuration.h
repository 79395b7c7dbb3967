// TConfiguration: the program's per-user settings (recent files, folders, window state, date
// display, draw printing, event-calculation defaults, proxy, Tournament TV and the mail account),
// one set per sport. The main window loads the set of the current sport whenever the sport changes
// and saves it when it closes; the Options dialog saves it when the user confirms.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace orvane {

class TMessageSink;
class TUserSettingsStore;
class TSecretStore;

class TConfiguration {
public:
    // Values that neither the store nor the secret store are given for go nowhere (the run's
    // defaults hold); the program gives both, tests give a temporary file and a memory store.
    TConfiguration();
    TConfiguration(TUserSettingsStore* store, TSecretStore* secrets);

    void SetStore(TUserSettingsStore* store, TSecretStore* secrets);

    // Reads the sport's set; absent values keep what is in memory, except the event defaults and
    // the mail port (see the .cpp). A sport without a stored set changes nothing.
    void Load(const QString& sportName);
    // Writes every value under the sport of the last Load, creating its set.
    void Save();
    // Does nothing: absent values keep what is in memory.
    void DefaultValues() {}

    // Keeps the three most recent files, most recent first; file names compare without case.
    void AddRecentFile(const QString& tournamentName, const QString& fileName);
    // Drops the file from the recent files (the later ones move up); false when it is not there.
    bool RemoveRecentFile(const QString& fileName);

    // The stored folder when it exists; otherwise the documents folder with "Tournaments"
    // appended, created and kept (it reaches the store with the next Save).
    QString TournamentFolder();
    QString BackupFolder();
    QString GetTournamentFolder() { return TournamentFolder(); }
    // The fallback of both folders: <documents>/Tournaments/, created with its parents.
    static QString DefaultFolder();

    // The last chosen sport (top level of the store), -1 when absent.
    int GetLastUsedSport() const;
    // Written at once, also into a store that holds nothing yet.
    void SetLastUsedSport(int sportId);

    // Mail log-in over a connection without TLS sends the password in the clear.
    bool MailLoginWithoutEncryption() const { return MailLogin && MailSSL == false; }

    // True once the secret store refused the mail password: it is then kept for this run only.
    bool PasswordKeptForThisRunOnly() const { return FPasswordNotStored; }
    // True the first time it is asked after the store refused the password, so that the user is
    // told once a run.
    bool TakePasswordNotStoredNotice();

    const QString& SportName() const { return FSportName; }

    // Where Save tells that the settings file could not be written (once, until a save succeeds
    // again); none by default.
    void SetMessageSink(TMessageSink* sink) { FSink = sink; }

    // --- The values, with the defaults of a first run
    std::array<QString, 3> TournamentNames;
    std::array<QString, 3> TournamentFileNames;
    QString FTournamentFolder;
    QString FBackupFolder;
    QString CountryCode;
    QString TeamFields;
    bool ShowMatchSearch = true;
    bool Maximized = true;
    int RestTime = 0;
    int MaxMatches = 10;
    bool UseProxy = false;
    QString ProxyAddress;
    QString ProxyPort;
    int DatumDisplay = 0;
    bool PrintShowScheduledMatches = false;
    bool PrintColorDraw = false;
    bool PrintGroupDraws = false;
    int PrintSections = 0;
    int PrintSectionsSingles = 64;
    bool MatchLine = true;
    // Draw-calculation defaults for events of 2-4, 5-6, 7-8, 9-16, 17-32, 33-64 and 65-128 entries.
    std::array<QString, 7> EventSettings;
    bool UpdateDozarAziv = false;
    QString DozarAzivIP;
    QString DozarAzivEnabled;
    int DozarAzivPort = 13333;
    QString FromEmail;
    QString MailServer;
    int MailPort = 25;
    bool MailLogin = false;
    bool MailSSL = false;
    QString MailAccount;
    // The https:// address of the web service that publishing, messages and the update check talk to;
    // none by default.
    QString WebServiceAddress;
    QString MailPassword;  // kept in the secret store, never in the settings file

    // The value names of the event defaults and their fixed defaults.
    static const std::array<const char*, 7> EventValueNames;
    static const std::array<const char*, 7> EventDefaults;

private:
    QString FolderOrDefault(QString& folder);
    QString PasswordKey() const;

    void SavePassword();

    TUserSettingsStore* FStore = nullptr;
    TSecretStore* FSecrets = nullptr;
    QString FSportName;
    // The password the secret store holds under the current key, as far as this run knows; none
    // when it must be written at the next save (a value found in the clear, a refused write).
    std::optional<QString> FStoredPassword;
    bool FPasswordNotStored = false;
    bool FPasswordNoticeGiven = false;
    TMessageSink* FSink = nullptr;
    bool FSaveFailureTold = false;
};

// What the user is told when the settings file cannot be written.
QString SettingsNotSavedMessage(const QString& fileName);

// The one configuration of the running program (the program gives it its stores at start-up).
TConfiguration& Configuration();

}  // namespace orvane
