/*
 * Exercises loading and saving the program's configuration, which keeps one set of values per
 * sport in an INI file and the mail password in a separate secret store. Most tests load a sport,
 * change the public fields, save, and then look at the store, at the raw file text or at a second
 * configuration object. Values of an unusual form are planted in the file directly before a load.
 * Values in memory carry over from one load to the next unless the load replaces them, and several
 * tests depend on that.
 */
#include "shell/configuration.h"

#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "temp_home.h"
#include "test_support/file_bytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace orvane;

namespace {

// The order of the members matters: the file name needs the temporary home, the store needs the
// file name, and the configuration is given plain pointers to the store and the secrets.
// Destruction runs in reverse, so the configuration goes first.
class ConfigurationTest : public ::testing::Test {
protected:
    test_support::TTempHome Home;
    QString IniName = Home.Path() + QStringLiteral("/BKW.ini");
    std::unique_ptr<TUserSettingsStore> Store = std::make_unique<TUserSettingsStore>(IniName);
    TMemorySecretStore Secrets;
    TConfiguration Config{Store.get(), &Secrets};

    // Writes raw values as another program version (or a hand edit) would have left them.
    void WriteRaw(const QString& key, const QString& value) {
        // The store is closed before the file is changed behind its back and opened anew
        // afterwards, so it can't work from values it read earlier. The key has the form
        // "Hockey/MailPort", the sport's group and then the name.
        Store.reset();
        {
            // QSettings writes its pending changes when it is destroyed, so the block has to end
            // before the store is opened again.
            QSettings raw(IniName, QSettings::IniFormat);
            raw.setValue(key, value);
        }
        Store = std::make_unique<TUserSettingsStore>(IniName);
        // The configuration still points at the destroyed store until this call. Its values in
        // memory are left as they are; a test has to call Load to see the planted one.
        Config.SetStore(Store.get(), &Secrets);
    }
    QByteArray FileText() {
        // Pending changes may not be in the file yet, and a search for a password in an outdated
        // file would prove nothing.
        Store->Flush();
        return test_support::FileBytes(IniName);
    }
};

TEST_F(ConfigurationTest, FirstRunKeepsTheDefaultsAndTheFirstSaveCreatesTheSportsSet) {
    // No set exists for this sport, so what is checked next are the defaults of the object itself.
    Config.Load(QStringLiteral("Hockey"));
    EXPECT_TRUE(Config.Maximized);
    EXPECT_TRUE(Config.ShowMatchSearch);
    EXPECT_EQ(Config.DozarAzivPort, 13333);
    EXPECT_EQ(Config.MailPort, 25);
    EXPECT_EQ(Config.PrintSectionsSingles, 64);
    EXPECT_EQ(Config.MaxMatches, 10);
    EXPECT_TRUE(Config.MatchLine);
    // No set at all: the event values stay empty (the event calculation has its own defaults).
    EXPECT_TRUE(Config.EventSettings[1].isEmpty());
    // Loading alone must not create the set; only the save below does.
    EXPECT_FALSE(Store->GroupExists(QStringLiteral("Hockey")));

    Config.Save();
    EXPECT_TRUE(Store->GroupExists(QStringLiteral("Hockey")));
    EXPECT_EQ(Store->ReadInteger(QStringLiteral("Hockey"), QStringLiteral("DozarAzivPort")), 13333);
    EXPECT_EQ(Store->ReadBool(QStringLiteral("Hockey"), QStringLiteral("Maximized")), true);
}

TEST_F(ConfigurationTest, EveryValueRoundTripsThroughTheStore) {
    Config.Load(QStringLiteral("Soccer"));
    // The values differ from the defaults checked in the test above, where it checks them, so a
    // field that is not saved or not loaded shows up as a mismatch.
    Config.TournamentNames = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    Config.TournamentFileNames = {QStringLiteral("/a.bkw"), QStringLiteral("/b.bkw"), QStringLiteral("/c.bkw")};
    Config.CountryCode = QStringLiteral("31");
    Config.TeamFields = QStringLiteral("Name,City");
    Config.ShowMatchSearch = false;
    Config.Maximized = false;
    Config.RestTime = 7;
    Config.MaxMatches = 3;
    Config.UseProxy = true;
    Config.ProxyAddress = QStringLiteral("proxy.local");
    Config.ProxyPort = QStringLiteral("8080");
    Config.DatumDisplay = 2;
    Config.PrintColorDraw = true;
    Config.PrintSections = 1;
    Config.PrintSectionsSingles = 32;
    Config.MatchLine = false;
    Config.EventSettings[3] = QStringLiteral("2,16,0,0,0,0,0");
    // A line break and commas inside a value have to survive the INI format, which gives both a
    // meaning of its own.
    Config.DozarAzivIP = QStringLiteral("10.0.0.1\n10.0.0.2");
    Config.DozarAzivEnabled = QStringLiteral("1,0");
    Config.DozarAzivPort = 14000;
    Config.MailServer = QStringLiteral("smtp.local");
    Config.MailPort = 587;
    Config.MailLogin = true;
    Config.MailSSL = true;
    Config.MailAccount = QStringLiteral("me");
    Config.WebServiceAddress = QStringLiteral("https://service.example");
    Config.MailPassword = QStringLiteral("s3cret");
    Config.Save();

    // A second object starts from its defaults, so matching values can only have come through the
    // store and the secrets.
    TConfiguration again(Store.get(), &Secrets);
    again.Load(QStringLiteral("Soccer"));
    EXPECT_EQ(again.TournamentNames, Config.TournamentNames);
    EXPECT_EQ(again.TournamentFileNames, Config.TournamentFileNames);
    EXPECT_EQ(again.CountryCode, QStringLiteral("31"));
    EXPECT_EQ(again.TeamFields, QStringLiteral("Name,City"));
    EXPECT_FALSE(again.ShowMatchSearch);
    EXPECT_FALSE(again.Maximized);
    EXPECT_EQ(again.RestTime, 7);
    EXPECT_EQ(again.MaxMatches, 3);
    EXPECT_TRUE(again.UseProxy);
    EXPECT_EQ(again.ProxyPort, QStringLiteral("8080"));
    EXPECT_EQ(again.WebServiceAddress, QStringLiteral("https://service.example"));
    EXPECT_EQ(again.DatumDisplay, 2);
    EXPECT_TRUE(again.PrintColorDraw);
    EXPECT_EQ(again.PrintSections, 1);
    EXPECT_EQ(again.PrintSectionsSingles, 32);
    EXPECT_FALSE(again.MatchLine);
    EXPECT_EQ(again.EventSettings[3], QStringLiteral("2,16,0,0,0,0,0"));
    EXPECT_EQ(again.DozarAzivIP, QStringLiteral("10.0.0.1\n10.0.0.2"));
    EXPECT_EQ(again.DozarAzivEnabled, QStringLiteral("1,0"));
    EXPECT_EQ(again.DozarAzivPort, 14000);
    EXPECT_EQ(again.MailServer, QStringLiteral("smtp.local"));
    EXPECT_EQ(again.MailPort, 587);
    EXPECT_TRUE(again.MailLogin);
    EXPECT_TRUE(again.MailSSL);
    EXPECT_EQ(again.MailAccount, QStringLiteral("me"));
    EXPECT_EQ(again.MailPassword, QStringLiteral("s3cret"));
}

TEST_F(ConfigurationTest, ThePasswordNeverReachesTheSettingsFile) {
    Config.Load(QStringLiteral("Hockey"));
    Config.MailPassword = QStringLiteral("pa55-word");
    Config.Save();
    EXPECT_FALSE(FileText().contains("pa55-word"));
    // The secret's key includes the sport, so each sport has its own entry.
    EXPECT_EQ(Secrets.ReadSecret(QStringLiteral("Hockey/MailPassword")), QStringLiteral("pa55-word"));
}

TEST_F(ConfigurationTest, APasswordFoundInTheClearIsReadAndMovedToTheSecretStore) {
    // Plants the password in the settings file, where a normal save never puts it. Load takes it
    // over into memory; after the next save it must be gone from the file and present in the
    // secret store.
    WriteRaw(QStringLiteral("Hockey/MailPassword"), QStringLiteral("old-clear"));
    Config.Load(QStringLiteral("Hockey"));
    EXPECT_EQ(Config.MailPassword, QStringLiteral("old-clear"));
    Config.Save();
    EXPECT_FALSE(FileText().contains("old-clear"));
    EXPECT_EQ(Secrets.ReadSecret(QStringLiteral("Hockey/MailPassword")), QStringLiteral("old-clear"));
}

// A secret store that counts its writes and refuses them while it is not there.
class TCountingSecretStore : public TMemorySecretStore {
public:
    // Counts the attempt before looking at Available, so refused writes are counted too. Reading
    // is not overridden and works in either state.
    bool WriteSecret(const QString& key, const QString& value) override {
        ++Writes;
        return Available && TMemorySecretStore::WriteSecret(key, value);
    }
    // A delete counts as a write as well, since it too is a request to the secret store.
    bool DeleteSecret(const QString& key) override {
        ++Writes;
        return Available && TMemorySecretStore::DeleteSecret(key);
    }
    int Writes = 0;
    bool Available = true;
};

// The configuration is saved after every change; the secret store is only asked when the password
// changed, or under another sport's key.
TEST_F(ConfigurationTest, TheSecretStoreIsWrittenOnlyWhenThePasswordChanged) {
    TCountingSecretStore secrets;
    Config.SetStore(Store.get(), &secrets);
    Config.Load(QStringLiteral("Hockey"));
    Config.Save();
    // Taken as the baseline after the first save, so the test does not depend on whether saving an
    // empty password reaches the store.
    const int first = secrets.Writes;
    Config.Save();
    Config.Load(QStringLiteral("Hockey"));
    Config.Save();
    // Neither a repeated save nor loading the same sport again may cause another write.
    EXPECT_EQ(secrets.Writes, first);
    Config.MailPassword = QStringLiteral("one");
    Config.Save();
    Config.Save();
    // Two saves but one write: the second save finds the password unchanged.
    EXPECT_EQ(secrets.Writes, first + 1);
    // Soccer has no password of its own, so "one" stays in memory. The password is the same, but
    // the key is new, which makes one more write necessary.
    Config.Load(QStringLiteral("Soccer"));
    Config.Save();
    EXPECT_EQ(secrets.Writes, first + 2);
    EXPECT_EQ(secrets.ReadSecret(QStringLiteral("Soccer/MailPassword")), QStringLiteral("one"));
    EXPECT_FALSE(Config.PasswordKeptForThisRunOnly());
}

// Without a store the password stays for the run, reaches no file, is tried again at each save
// and the user is told once.
TEST_F(ConfigurationTest, APasswordTheStoreRefusesIsKeptForTheRunAndToldOnce) {
    TCountingSecretStore secrets;
    secrets.Available = false;
    Config.SetStore(Store.get(), &secrets);
    Config.Load(QStringLiteral("Hockey"));
    Config.Save();
    // There is no password yet, so a store that refuses everything is nothing to tell the user
    // about.
    EXPECT_FALSE(Config.PasswordKeptForThisRunOnly());
    EXPECT_FALSE(Config.TakePasswordNotStoredNotice());
    Config.MailPassword = QStringLiteral("pa55-word");
    Config.Save();
    EXPECT_TRUE(Config.PasswordKeptForThisRunOnly());
    // Taking the notice also clears it, which is why the same call gives false right after.
    EXPECT_TRUE(Config.TakePasswordNotStoredNotice());
    EXPECT_FALSE(Config.TakePasswordNotStoredNotice());
    Config.Load(QStringLiteral("Hockey"));
    // The store has nothing to offer, so the load must leave the password in memory instead of
    // emptying it.
    EXPECT_EQ(Config.MailPassword, QStringLiteral("pa55-word"));
    const int writes = secrets.Writes;
    Config.Save();
    // Each save tries again, so the password is stored as soon as the store accepts it. The failed
    // retry must not raise the notice a second time, as the last check shows.
    EXPECT_EQ(secrets.Writes, writes + 1);
    EXPECT_FALSE(FileText().contains("pa55-word"));
    EXPECT_FALSE(Config.TakePasswordNotStoredNotice());
}

TEST_F(ConfigurationTest, RemoveRecentFileMovesTheLaterOnesUp) {
    const struct {
        const char* File;
        bool Removed;
        const char* Names[3];
    } cases[] = {
        {"/T/ONE.bkw", true, {"Two", "Three", ""}},
        {"/t/two.bkw", true, {"One", "Three", ""}},
        {"/t/three.bkw", true, {"One", "Two", ""}},
        {"/t/four.bkw", false, {"One", "Two", "Three"}},
    };
    for (const auto& c : cases) {
        Config.TournamentNames = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
        Config.TournamentFileNames = {QStringLiteral("/t/one.bkw"), QStringLiteral("/t/two.bkw"), QStringLiteral("/t/three.bkw")};
        EXPECT_EQ(Config.RemoveRecentFile(QString::fromLatin1(c.File)), c.Removed) << c.File;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Config.TournamentNames[i], QString::fromLatin1(c.Names[i])) << c.File << " " << i;
            // The expected path is derived from the name, "Two" giving "/t/two.bkw" and an empty
            // name an empty path. This checks that both lists move in step.
            const QString name = QString::fromLatin1(c.Names[i]).toLower();
            EXPECT_EQ(Config.TournamentFileNames[i], name.isEmpty() ? QString() : QStringLiteral("/t/%1.bkw").arg(name))
                << c.File << " " << i;
        }
    }
}

TEST_F(ConfigurationTest, AnOlderSetWithoutAnEventValueGetsItsFixedDefault) {
    // One stored value is enough for the set to exist, and then missing event values get fixed
    // defaults. On a first run, with no set at all, they stay empty. The key Event4 belongs to
    // index 0.
    WriteRaw(QStringLiteral("Hockey/Event4"), QStringLiteral("1,4,0,0,0,0,0"));
    Config.Load(QStringLiteral("Hockey"));
    EXPECT_EQ(Config.EventSettings[0], QStringLiteral("1,4,0,0,0,0,0"));
    for (size_t i = 1; i < Config.EventSettings.size(); ++i)
        EXPECT_EQ(Config.EventSettings[i], QString::fromLatin1(TConfiguration::EventDefaults[i])) << i;
    // One default is spelled out, so an accidental change to the table is noticed; the loop above
    // compares the table only with itself.
    EXPECT_EQ(Config.EventSettings[1], QStringLiteral("1,4,0,0,2,2,3"));
}

TEST_F(ConfigurationTest, SwitchingSportKeepsAbsentValuesButResetsTheEventValues) {
    Config.Load(QStringLiteral("Hockey"));
    Config.MailServer = QStringLiteral("smtp.hockey");
    Config.EventSettings[2] = QStringLiteral("2,8,0,0,0,0,0");
    Config.Save();
    // Gives Soccer a set with a single value, so that the load finds a set in which the mail
    // server and the event values are absent.
    WriteRaw(QStringLiteral("Soccer/CountryCode"), QStringLiteral("44"));

    Config.Load(QStringLiteral("Soccer"));
    // An absent ordinary value keeps what the last sport left in memory, while an absent event
    // value goes back to its default: "2,8,0,0,0,0,0" becomes "1,8,0,0,0,0,0".
    EXPECT_EQ(Config.MailServer, QStringLiteral("smtp.hockey"));
    EXPECT_EQ(Config.EventSettings[2], QStringLiteral("1,8,0,0,0,0,0"));
    EXPECT_EQ(Config.CountryCode, QStringLiteral("44"));
    Config.Save();
    // The carried-over value is now written into the Soccer set and belongs to it from here on.
    EXPECT_EQ(Store->ReadString(QStringLiteral("Soccer"), QStringLiteral("MailServer")), QStringLiteral("smtp.hockey"));
}

TEST_F(ConfigurationTest, AStoredMailPortOfZeroReadsAs25) {
    WriteRaw(QStringLiteral("Hockey/MailPort"), QStringLiteral("0"));
    // 25 is also the default, so the field is set to something else first; only the rule for a
    // stored 0 can then give 25.
    Config.MailPort = 99;
    Config.Load(QStringLiteral("Hockey"));
    EXPECT_EQ(Config.MailPort, 25);
}

TEST_F(ConfigurationTest, AnUnguardedValueOfTheWrongTypeEndsTheLoadAGuardedOneIsSkipped) {
    // What counts is the order in which Load reads the values, not the order in which they are
    // written here. Two of them are bad: MaxMatches ends the load, while DozarAzivPort is skipped
    // by itself.
    WriteRaw(QStringLiteral("Hockey/DozarAzivPort"), QStringLiteral("not a number"));
    WriteRaw(QStringLiteral("Hockey/MailServer"), QStringLiteral("smtp.after"));
    WriteRaw(QStringLiteral("Hockey/Maximized"), QStringLiteral("0"));
    WriteRaw(QStringLiteral("Hockey/MaxMatches"), QStringLiteral("many"));
    WriteRaw(QStringLiteral("Hockey/DatumDisplay"), QStringLiteral("1"));
    Config.Load(QStringLiteral("Hockey"));
    EXPECT_FALSE(Config.Maximized);         // read before the bad value
    EXPECT_EQ(Config.MaxMatches, 10);       // the bad value itself keeps what was in memory
    EXPECT_EQ(Config.DatumDisplay, 0);      // after it: the load ended
    EXPECT_TRUE(Config.MailServer.isEmpty());

    // Only MaxMatches is repaired. The port is still bad, yet the load now runs on and reads the
    // mail server.
    WriteRaw(QStringLiteral("Hockey/MaxMatches"), QStringLiteral("4"));
    Config.Load(QStringLiteral("Hockey"));
    EXPECT_EQ(Config.DatumDisplay, 1);
    EXPECT_EQ(Config.DozarAzivPort, 13333);  // guarded: skipped alone
    EXPECT_EQ(Config.MailServer, QStringLiteral("smtp.after"));
}

// One call with the lists expected after it. Index 0 is the most recent file, and names and files
// belong together by index.
struct RecentCase {
    const char* Name;
    const char* File;
    std::array<const char*, 3> Names;
    std::array<const char*, 3> Files;
};

TEST_F(ConfigurationTest, AddRecentFileKeepsTheMostRecentFirst) {
    // A new file pushes the oldest out. A file already in front gets the new name but keeps its
    // stored path, so "/T/ONE.BKW" leaves "/t/one.bkw". One from further down moves to the front
    // with the path as now given.
    const RecentCase cases[] = {
        {"New", "/t/new.bkw", {"New", "One", "Two"}, {"/t/new.bkw", "/t/one.bkw", "/t/two.bkw"}},
        {"Renamed", "/T/ONE.BKW", {"Renamed", "Two", "Three"}, {"/t/one.bkw", "/t/two.bkw", "/t/three.bkw"}},
        {"Second", "/T/TWO.bkw", {"Second", "One", "Three"}, {"/T/TWO.bkw", "/t/one.bkw", "/t/three.bkw"}},
        {"Third", "/t/three.bkw", {"Third", "One", "Two"}, {"/t/three.bkw", "/t/one.bkw", "/t/two.bkw"}},
    };
    for (const RecentCase& c : cases) {
        // The lists are set again for each case, so no case depends on the one before.
        Config.TournamentNames = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
        Config.TournamentFileNames = {QStringLiteral("/t/one.bkw"), QStringLiteral("/t/two.bkw"), QStringLiteral("/t/three.bkw")};
        Config.AddRecentFile(QString::fromLatin1(c.Name), QString::fromLatin1(c.File));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Config.TournamentNames[i], QString::fromLatin1(c.Names[i])) << c.Name << " " << i;
            EXPECT_EQ(Config.TournamentFileNames[i], QString::fromLatin1(c.Files[i])) << c.Name << " " << i;
        }
    }
}

TEST_F(ConfigurationTest, AMissingFolderFallsBackToTournamentsInTheDocumentsFolder) {
    const QString expected = Home.Path() + QStringLiteral("/Documents/Tournaments/");
    // The folder does not exist. Asking for the tournament folder must then create the default
    // one, not the missing one.
    Config.FTournamentFolder = Home.Path() + QStringLiteral("/gone");
    EXPECT_EQ(Config.TournamentFolder(), expected);
    EXPECT_TRUE(QDir(expected).exists());
    EXPECT_FALSE(QDir(Home.Path() + QStringLiteral("/gone")).exists());
    EXPECT_EQ(Config.FTournamentFolder, expected);  // kept for the next save
    EXPECT_EQ(Config.BackupFolder(), expected);

    // A folder that exists is returned as it was set, without the trailing slash that the default
    // carries.
    Config.FTournamentFolder = Home.Path();
    EXPECT_EQ(Config.TournamentFolder(), Home.Path());
}

// A first run: the sport chosen on a fresh settings file comes back at the next start, with the
// set of that sport (its recent files) beside it.
TEST_F(ConfigurationTest, TheLastUsedSportIsKeptFromAFreshStoreOn) {
    // -1 means that no sport has been chosen yet.
    EXPECT_EQ(Config.GetLastUsedSport(), -1);
    Config.SetLastUsedSport(7);
    EXPECT_EQ(Config.GetLastUsedSport(), 7);
    Config.Load(QStringLiteral("BasketBall"));
    Config.AddRecentFile(QStringLiteral("Cup"), QStringLiteral("/data/cup.bkw"));
    Config.Save();
    // The last used sport is not kept inside the set of a sport, since it has to be known before
    // any set can be loaded.
    EXPECT_FALSE(Store->Contains(QStringLiteral("BasketBall"), QStringLiteral("SportID")));

    // Stands for the next start of the program. Config still points at the store replaced here, so
    // only the new object is used from now on.
    Store = std::make_unique<TUserSettingsStore>(IniName);
    TConfiguration next(Store.get(), &Secrets);
    EXPECT_EQ(next.GetLastUsedSport(), 7);
    next.Load(QStringLiteral("BasketBall"));
    EXPECT_EQ(next.TournamentFileNames[0], QStringLiteral("/data/cup.bkw"));
    EXPECT_EQ(next.TournamentNames[0], QStringLiteral("Cup"));
}

TEST_F(ConfigurationTest, MailLogInWithoutEncryptionIsFlagged) {
    Config.MailLogin = true;
    // Encryption is off by default, so turning on the login alone is enough for the warning.
    EXPECT_TRUE(Config.MailLoginWithoutEncryption());
    Config.MailSSL = true;
    EXPECT_FALSE(Config.MailLoginWithoutEncryption());
    Config.MailLogin = false;
    Config.MailSSL = false;
    // Without a login no credentials are sent, so missing encryption alone is not flagged.
    EXPECT_FALSE(Config.MailLoginWithoutEncryption());
}

}  // namespace
