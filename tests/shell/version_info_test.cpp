#include "shell/version_info.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace orvane;

namespace {

TEST(VersionInfo, TextsOfAVersionRecord) {
    QLocale::setDefault(QLocale::c());
    const TFixedVersionRecord record{(2024u << 16) | 1u, (8866u << 16) | 15370u};
    EXPECT_EQ(VersionHiWord(record.FileVersionMS), 2024u);
    EXPECT_EQ(VersionLoWord(record.FileVersionMS), 1u);
    EXPECT_EQ(FileVersionText(record), QStringLiteral("2024.1.8866.15370"));
    EXPECT_EQ(BuildDateText(record), QStringLiteral("10-Apr-2024 04:16"));
    EXPECT_EQ(AboutVersionText(record), QStringLiteral("Version 2024.1.8866.15370 (10-Apr-2024 04:16)"));
    // The largest words stay unsigned.
    EXPECT_EQ(FileVersionText({0xFFFFFFFFu, 0}), QStringLiteral("65535.65535.0.0"));
    EXPECT_EQ(BuildDateText({0, 0}), QStringLiteral("01-Jan-2000 00:00"));
}

TEST(VersionInfo, TheMonthNamesFollowTheUsersLocale) {
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    const TFixedVersionRecord record{0, (8866u << 16) | 15370u};
    EXPECT_EQ(BuildDateText(record), QStringLiteral("10-apr.-2024 04:16"));
    QLocale::setDefault(QLocale::c());
}

TEST(VersionInfo, TheProgramsRecordCarriesTheProjectVersion) {
    const TFixedVersionRecord record = ProgramVersionRecord();
    EXPECT_EQ(int(VersionHiWord(record.FileVersionMS)), ProgramMajorVersion());
    EXPECT_EQ(int(VersionLoWord(record.FileVersionMS)), ProgramMinorVersion());
    EXPECT_GT(BuildDateTime(record).date().year(), 2024);
    EXPECT_EQ(SplashVersionText(),
              QStringLiteral("Version %1.%2").arg(ProgramMajorVersion()).arg(ProgramMinorVersion()));
}

}  // namespace
