/*
 * Checks the path of the options from the configuration into a TOptionsValues and back.
 * OptionsFromConfiguration copies the values out, a test edits them, ValidateOptions returns a
 * message or nothing, and ApplyOptions writes them to the configuration and its stores. Validation
 * and applying are separate calls, so a caller has to validate first and apply only when no
 * message comes back.
 */
#include "shell/options_rules.h"

#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "shell/configuration.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace orvane;

namespace {

// The order of the members matters: Store builds its path from Home, and Config holds pointers to
// Store and Secrets. C++ constructs members in this order and destroys them in reverse, so Config
// goes before the stores it points to.
class OptionsRules : public ::testing::Test {
protected:
    test_support::TTempHome Home;
    TUserSettingsStore Store{Home.Path() + QStringLiteral("/BKW.ini")};
    TMemorySecretStore Secrets;
    TConfiguration Config{&Store, &Secrets};
};

TEST_F(OptionsRules, ACountryCodeStartingWithZeroIsRefusedAndNothingApplied) {
    TOptionsValues v = OptionsFromConfiguration(Config);
    // An empty code is accepted, so leaving the field blank is no error.
    for (const char* good : {"", "1", "31", "441"}) {
        v.CountryCode = QString::fromLatin1(good);
        EXPECT_FALSE(ValidateOptions(v)) << good;
    }
    v.CountryCode = QStringLiteral("031");
    const auto message = ValidateOptions(v);
    // The test must stop here without a message, as the next line dereferences it.
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, QStringLiteral("Please enter a correct country code.\r\nCountry codes can not start with a 0\r\n"
                                       "Example: 1 is USA, 31 is Netherlands,44 is UK, 61 is Australia"));
}

TEST_F(OptionsRules, TheWebServiceAddressIsHttpsOrPlainHttpOnThisComputer) {
    TOptionsValues v = OptionsFromConfiguration(Config);
    EXPECT_TRUE(v.WebServiceAddress.isEmpty());  // none by default
    // Plain http:// only where nothing leaves the machine, as the transport allows.
    for (const char* good : {"", "https://service.example", " https://service.example:8443/api ", "http://127.0.0.1:8080/api",
                             "http://localhost/", "http://[::1]:9000", "HTTP://LocalHost"}) {
        v.WebServiceAddress = QString::fromLatin1(good);
        EXPECT_FALSE(ValidateOptions(v)) << good;
    }
    for (const char* bad : {"http://service.example", "service.example", "https://", "ftp://service.example",
                            "http://127.0.0.2", "http://localhost.example", "ftp://localhost"}) {
        v.WebServiceAddress = QString::fromLatin1(bad);
        EXPECT_EQ(ValidateOptions(v), QString::fromLatin1(kWebServiceAddressMessage)) << bad;
    }
    // Blanks around an address pass validation and are cut off when it is applied.
    v.WebServiceAddress = QStringLiteral(" https://service.example ");
    ApplyOptions(v, Config);
    EXPECT_EQ(Config.WebServiceAddress, QStringLiteral("https://service.example"));
}

TEST_F(OptionsRules, MailPortTextsThatAreNoNumberGive25) {
    EXPECT_EQ(MailPortFromText(QStringLiteral("abc")), 25);
    EXPECT_EQ(MailPortFromText(QString()), 25);
    EXPECT_EQ(MailPortFromText(QStringLiteral("587")), 587);
}

TEST_F(OptionsRules, ApplyingStoresTheValuesAndDropsTheAccountWithoutLogIn) {
    // The loaded name becomes the section that ApplyOptions writes to, which is why the checks
    // below read from "Hockey".
    Config.Load(QStringLiteral("Hockey"));
    Config.MailAccount = QStringLiteral("old");
    Config.MailPassword = QStringLiteral("old-pass");
    TOptionsValues v = OptionsFromConfiguration(Config);
    // Without log-in the old account and password must go from the configuration, and the password
    // from the secret store too, or they would outlive the choice.
    v.MailLogin = false;
    v.MailPort = QStringLiteral("abc");
    v.CountryCode = QStringLiteral("31");
    v.DateFormat = 2;
    ApplyOptions(v, Config);
    EXPECT_TRUE(Config.MailAccount.isEmpty());
    EXPECT_TRUE(Config.MailPassword.isEmpty());
    EXPECT_EQ(Config.MailPort, 25);
    EXPECT_EQ(Store.ReadString(QStringLiteral("Hockey"), QStringLiteral("CountryCode")), QStringLiteral("31"));
    // The date format is stored under the key "DatumDisplay", which differs from the member's
    // name.
    EXPECT_EQ(Store.ReadInteger(QStringLiteral("Hockey"), QStringLiteral("DatumDisplay")), 2);
    EXPECT_FALSE(Secrets.ReadSecret(QStringLiteral("Hockey/MailPassword")));

    v.MailLogin = true;
    v.MailAccount = QStringLiteral("me");
    v.MailPassword = QStringLiteral("pw");
    ApplyOptions(v, Config);
    EXPECT_EQ(Config.MailAccount, QStringLiteral("me"));
    EXPECT_EQ(Secrets.ReadSecret(QStringLiteral("Hockey/MailPassword")), QStringLiteral("pw"));
}

// The missing folder is replaced by the default one below the temporary home, which ends in a
// slash. The backup folder exists, so it is kept exactly as given, with no slash added.
TEST_F(OptionsRules, ATypedFolderThatDoesNotExistBecomesTheDefaultAndIsNotCreated) {
    const QString typed = Home.Path() + QStringLiteral("/typed/here");
    TOptionsValues v = OptionsFromConfiguration(Config);
    v.TournamentFolder = typed;
    v.BackupFolder = Home.Path();
    ApplyOptions(v, Config);
    EXPECT_EQ(Config.FTournamentFolder, Home.Path() + QStringLiteral("/Documents/Tournaments/"));
    EXPECT_FALSE(QDir(typed).exists());
    EXPECT_EQ(Config.FBackupFolder, Home.Path());
}

}  // namespace
