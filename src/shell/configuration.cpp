#include "shell/configuration.h"

#include "base/message_sink.h"
#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "platform/shell_services.h"

#include <QDir>
#include <QFileInfo>

#include <variant>
#include <vector>

namespace orvane {

const std::array<const char*, 7> TConfiguration::EventValueNames = {"Event4",  "Event6",  "Event8",  "Event16",
                                                                    "Event32", "Event64", "Event128"};
const std::array<const char*, 7> TConfiguration::EventDefaults = {
    "2,4,0,0,0,0,0", "1,4,0,0,2,2,3", "1,8,0,0,0,0,0", "1,16,0,0,0,0,0",
    "1,32,0,0,0,0,0", "1,64,0,0,0,0,0", "1,128,0,0,0,0,0"};

namespace {

constexpr QLatin1StringView kMailPasswordName("MailPassword");

// One stored value: its name, the field it fills, and whether a value of the wrong type is only
// skipped (guarded) or ends the load there, as the stored sets of older versions expect.
struct TConfigValue {
    QString Name;
    std::variant<QString TConfiguration::*, int TConfiguration::*, bool TConfiguration::*> Field;
    bool Guarded = false;
};

// The values in the order Load reads them. The recent files, the folders and the event defaults
// are handled beside this table because they are arrays or have their own rules.
const std::vector<TConfigValue>& PlainValues() {
    using C = TConfiguration;
    static const std::vector<TConfigValue> values = {
        {QStringLiteral("TeamFields"), &C::TeamFields},
        {QStringLiteral("ShowMatchSearch"), &C::ShowMatchSearch},
        {QStringLiteral("Maximized"), &C::Maximized},
        {QStringLiteral("MaxMatches"), &C::MaxMatches},
        {QStringLiteral("RestTime"), &C::RestTime},
        {QStringLiteral("CountryCode"), &C::CountryCode, true},
        {QStringLiteral("UseProxy"), &C::UseProxy},
        {QStringLiteral("ProxyAddress"), &C::ProxyAddress, true},
        {QStringLiteral("ProxyPort"), &C::ProxyPort, true},
        {QStringLiteral("DatumDisplay"), &C::DatumDisplay},
        {QStringLiteral("PrintShowScheduledMatches"), &C::PrintShowScheduledMatches},
        {QStringLiteral("PrintColorDraw"), &C::PrintColorDraw},
        {QStringLiteral("PrintGroupDraws"), &C::PrintGroupDraws},
        {QStringLiteral("PrintSections"), &C::PrintSections},
        {QStringLiteral("PrintSectionsSingles"), &C::PrintSectionsSingles},
        {QStringLiteral("MatchLine"), &C::MatchLine},
    };
    return values;
}

const std::vector<TConfigValue>& GuardedTailValues() {
    using C = TConfiguration;
    static const std::vector<TConfigValue> values = {
        {QStringLiteral("UpdateDozarAziv"), &C::UpdateDozarAziv, true},
        {QStringLiteral("DozarAzivIP"), &C::DozarAzivIP, true},
        {QStringLiteral("DozarAzivEnabled"), &C::DozarAzivEnabled, true},
        {QStringLiteral("DozarAzivPort"), &C::DozarAzivPort, true},
        {QStringLiteral("FromEmail"), &C::FromEmail, true},
        {QStringLiteral("MailServer"), &C::MailServer, true},
        {QStringLiteral("MailPort"), &C::MailPort, true},
        {QStringLiteral("MailLogin"), &C::MailLogin, true},
        {QStringLiteral("MailSSL"), &C::MailSSL, true},
        {QStringLiteral("MailAccount"), &C::MailAccount, true},
        {QStringLiteral("WebServiceAddress"), &C::WebServiceAddress, true},
    };
    return values;
}

// Reads one value into the configuration. False when the value exists with the wrong type.
bool ReadValue(const TUserSettingsStore& store, const QString& group, const TConfigValue& value, TConfiguration& c) {
    if (!store.Contains(group, value.Name))
        return true;
    return std::visit(
        [&](auto field) {
            using F = std::remove_reference_t<decltype(c.*field)>;
            std::optional<F> read;
            if constexpr (std::is_same_v<F, QString>)
                read = store.ReadString(group, value.Name);
            else if constexpr (std::is_same_v<F, int>)
                read = store.ReadInteger(group, value.Name);
            else
                read = store.ReadBool(group, value.Name);
            if (!read)
                return false;
            c.*field = *read;
            return true;
        },
        value.Field);
}

void WriteValue(TUserSettingsStore& store, const QString& group, const TConfigValue& value, const TConfiguration& c) {
    std::visit(
        [&](auto field) {
            using F = std::remove_cvref_t<decltype(c.*field)>;
            if constexpr (std::is_same_v<F, QString>)
                store.WriteString(group, value.Name, c.*field);
            else if constexpr (std::is_same_v<F, int>)
                store.WriteInteger(group, value.Name, c.*field);
            else
                store.WriteBool(group, value.Name, c.*field);
        },
        value.Field);
}

QString RecentName(int i) { return QStringLiteral("Tournament%1").arg(i + 1); }
QString RecentFileName(int i) { return QStringLiteral("TournamentFileName%1").arg(i + 1); }

}  // namespace

TConfiguration::TConfiguration() = default;

TConfiguration::TConfiguration(TUserSettingsStore* store, TSecretStore* secrets) : FStore(store), FSecrets(secrets) {}

void TConfiguration::SetStore(TUserSettingsStore* store, TSecretStore* secrets) {
    FStore = store;
    FSecrets = secrets;
}

QString TConfiguration::PasswordKey() const {
    return FSportName.isEmpty() ? kMailPasswordName : FSportName + QLatin1Char('/') + kMailPasswordName;
}

void TConfiguration::Load(const QString& sportName) {
    FSportName = sportName;
    // A new key: what the secret store holds under it is not known yet.
    FStoredPassword.reset();
    if (!FStore || !FStore->GroupExists(sportName))
        return;
    const TUserSettingsStore& store = *FStore;
    const QString& g = sportName;
    // Unguarded values end the load at the first one of the wrong type: what follows keeps what
    // is in memory, as the sets written by older versions expect.
    const auto readUnguarded = [&](const QString& name, QString& field) {
        if (!store.Contains(g, name))
            return true;
        const auto v = store.ReadString(g, name);
        if (!v)
            return false;
        field = *v;
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!readUnguarded(RecentName(i), TournamentNames[i]) || !readUnguarded(RecentFileName(i), TournamentFileNames[i]))
            return;
    }
    if (!readUnguarded(QStringLiteral("TournamentFolder"), FTournamentFolder) ||
        !readUnguarded(QStringLiteral("BackupFolder"), FBackupFolder))
        return;
    for (const TConfigValue& value : PlainValues()) {
        if (!ReadValue(store, g, value, *this) && !value.Guarded)
            return;
    }
    for (size_t i = 0; i < EventSettings.size(); ++i) {
        const QString name = QString::fromLatin1(EventValueNames[i]);
        if (!store.Contains(g, name)) {
            EventSettings[i] = QString::fromLatin1(EventDefaults[i]);
            continue;
        }
        const auto v = store.ReadString(g, name);
        if (!v)
            return;
        EventSettings[i] = *v;
    }
    for (const TConfigValue& value : GuardedTailValues())
        ReadValue(store, g, value, *this);
    if (MailPort == 0)
        MailPort = 25;
    // The password lives in the secret store; one found in the settings file (written by hand or
    // by an older version) is still taken, and the next Save moves it out of the file.
    if (const auto clear = store.ReadString(g, kMailPasswordName))
        MailPassword = *clear;
    else if (FSecrets) {
        const auto secret = FSecrets->ReadSecret(PasswordKey());
        if (secret)
            MailPassword = *secret;
        // Nothing found counts as nothing stored, so that a save without a password does not
        // reach for the store each time.
        FStoredPassword = secret.value_or(QString());
    }
}

void TConfiguration::Save() {
    if (!FStore)
        return;
    TUserSettingsStore& store = *FStore;
    const QString& g = FSportName;
    for (int i = 0; i < 3; ++i) {
        store.WriteString(g, RecentName(i), TournamentNames[i]);
        store.WriteString(g, RecentFileName(i), TournamentFileNames[i]);
    }
    store.WriteString(g, QStringLiteral("TournamentFolder"), FTournamentFolder);
    store.WriteString(g, QStringLiteral("BackupFolder"), FBackupFolder);
    for (const TConfigValue& value : PlainValues())
        WriteValue(store, g, value, *this);
    for (size_t i = 0; i < EventSettings.size(); ++i)
        store.WriteString(g, QString::fromLatin1(EventValueNames[i]), EventSettings[i]);
    for (const TConfigValue& value : GuardedTailValues())
        WriteValue(store, g, value, *this);
    store.Remove(g, kMailPasswordName);
    SavePassword();
    // A settings file that cannot be written would lose every change and the recent files at the
    // next start without a word: told once, and again only after a save has succeeded in between.
    if (store.Flush()) {
        FSaveFailureTold = false;
    } else if (!FSaveFailureTold && FSink) {
        FSaveFailureTold = true;
        FSink->ShowMessage(SettingsNotSavedMessage(store.FileName()), TMessageKind::Error);
    }
}

QString SettingsNotSavedMessage(const QString& fileName) {
    return QStringLiteral("The settings file %1 cannot be written: the changes of the options and the recent files are "
                          "kept only until the program ends. Make the file writable (or remove it) and confirm the "
                          "options again.")
        .arg(fileName);
}

// The secret store is written only when the password changed: the configuration is saved after
// every change, and each write may ask the desktop's store.
void TConfiguration::SavePassword() {
    if (!FSecrets || FStoredPassword == MailPassword)
        return;
    const bool stored = MailPassword.isEmpty() ? FSecrets->DeleteSecret(PasswordKey())
                                               : FSecrets->WriteSecret(PasswordKey(), MailPassword);
    if (stored)
        FStoredPassword = MailPassword;
    else {
        FStoredPassword.reset();
        if (!MailPassword.isEmpty())
            FPasswordNotStored = true;
    }
}

bool TConfiguration::TakePasswordNotStoredNotice() {
    if (!FPasswordNotStored || FPasswordNoticeGiven)
        return false;
    FPasswordNoticeGiven = true;
    return true;
}

void TConfiguration::AddRecentFile(const QString& tournamentName, const QString& fileName) {
    const auto same = [&](int i) { return TournamentFileNames[i].compare(fileName, Qt::CaseInsensitive) == 0; };
    if (same(0)) {
        TournamentNames[0] = tournamentName;
        return;
    }
    if (!same(1)) {
        TournamentNames[2] = TournamentNames[1];
        TournamentFileNames[2] = TournamentFileNames[1];
    }
    TournamentNames[1] = TournamentNames[0];
    TournamentFileNames[1] = TournamentFileNames[0];
    TournamentNames[0] = tournamentName;
    TournamentFileNames[0] = fileName;
}

bool TConfiguration::RemoveRecentFile(const QString& fileName) {
    for (size_t i = 0; i < TournamentFileNames.size(); ++i) {
        if (TournamentFileNames[i].compare(fileName, Qt::CaseInsensitive) != 0)
            continue;
        for (size_t j = i; j + 1 < TournamentFileNames.size(); ++j) {
            TournamentNames[j] = TournamentNames[j + 1];
            TournamentFileNames[j] = TournamentFileNames[j + 1];
        }
        TournamentNames.back().clear();
        TournamentFileNames.back().clear();
        return true;
    }
    return false;
}

QString TConfiguration::DefaultFolder() {
    QString documents = SpecialFolderPath(5);
    if (documents.isEmpty())
        documents = QDir::homePath();
    QString folder = QDir(documents).filePath(QStringLiteral("Tournaments"));
    QDir().mkpath(folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString TConfiguration::FolderOrDefault(QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = DefaultFolder();
    return folder;
}

QString TConfiguration::TournamentFolder() { return FolderOrDefault(FTournamentFolder); }
QString TConfiguration::BackupFolder() { return FolderOrDefault(FBackupFolder); }

int TConfiguration::GetLastUsedSport() const {
    if (!FStore)
        return -1;
    return FStore->ReadInteger(QString(), QStringLiteral("SportID")).value_or(-1);
}

void TConfiguration::SetLastUsedSport(int sportId) {
    // Written whatever the store holds yet: on a first run the choice would otherwise be lost with
    // the set of the sport chosen.
    if (!FStore)
        return;
    FStore->WriteInteger(QString(), QStringLiteral("SportID"), sportId);
    FStore->Flush();
}

TConfiguration& Configuration() {
    static TConfiguration configuration;
    return configuration;
}

}  // namespace orvane
