/*
 * Tests how a version record is packed, unpacked and shown as text. The high half of the record
 * holds the major and minor version, the low half the days since 1 January 2000 and the two-second
 * units since midnight. The tests go from fixed records to text, from a moment to a record and
 * back, and end with the program's own record. The default locale is shared by the whole process,
 * so tests that compare month names set it first.
 */
#include "shell/version_info.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QStringList>

using namespace orvane;

namespace {

TEST(VersionInfo, TextsOfAVersionRecord) {
    QLocale::setDefault(QLocale::c());
    // 8866 days after 1 January 2000 is 10 April 2024: 8766 days reach 1 January 2024, and 100
    // more reach 10 April.
    const TFixedVersionRecord record{(2024u << 16) | 1u, (8866u << 16) | 15370u};
    EXPECT_EQ(VersionHiWord(record.FileVersionMS), 2024u);
    EXPECT_EQ(VersionLoWord(record.FileVersionMS), 1u);
    EXPECT_EQ(FileVersionText(record), QStringLiteral("2024.1.8866.15370"));
    // The revision counts two seconds: 15370 is 08:32:20.
    EXPECT_EQ(BuildDateText(record), QStringLiteral("10-Apr-2024 08:32"));
    EXPECT_EQ(AboutVersionText(record), QStringLiteral("Version 2024.1.8866.15370 (10-Apr-2024 08:32)"));
    // Day 0 with 1800 units of two seconds is 3600 seconds, one hour past midnight.
    EXPECT_EQ(BuildDateText({0, 1800}), QStringLiteral("01-Jan-2000 01:00"));
    // The largest words stay unsigned.
    EXPECT_EQ(FileVersionText({0xFFFFFFFFu, 0}), QStringLiteral("65535.65535.0.0"));
    EXPECT_EQ(BuildDateText({0, 0}), QStringLiteral("01-Jan-2000 00:00"));
}

// A build at any moment of the day gets a revision that fits its 16 bits and tells the build's own
// time back, the last minute of the day too (seconds counted one by one stopped at 18:12).
TEST(VersionInfo, ABuildLateInTheDayTellsItsOwnTime) {
    QLocale::setDefault(QLocale::c());
    struct TCase {
        const char* Built;  // UTC
        uint32_t Days;
        uint32_t Revision;
        const char* Text;
    };
    // Odd seconds are rounded down: 18:12:15 is 65535 seconds and gives 32767, and 23:59:59 is
    // 86399 seconds and gives 43199, the largest revision of a day. One second later the day goes
    // up and the revision starts again at 0.
    const TCase cases[] = {
        {"2026-12-17T00:00:00", 9847, 0, "17-Dec-2026 00:00"},
        {"2026-12-17T00:00:01", 9847, 0, "17-Dec-2026 00:00"},
        {"2026-12-17T18:12:15", 9847, 32767, "17-Dec-2026 18:12"},
        {"2026-12-17T18:13:00", 9847, 32790, "17-Dec-2026 18:13"},
        {"2026-12-17T18:57:00", 9847, 34110, "17-Dec-2026 18:57"},
        {"2026-12-17T23:59:00", 9847, 43170, "17-Dec-2026 23:59"},
        {"2026-12-17T23:59:59", 9847, 43199, "17-Dec-2026 23:59"},
        {"2026-12-18T00:00:00", 9848, 0, "18-Dec-2026 00:00"},
        {"2000-01-01T00:00:00", 0, 0, "01-Jan-2000 00:00"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Built);
        const QStringList parts = QString::fromLatin1(c.Built).split(QLatin1Char('T'));
        // Read as UTC, so that the machine's time zone cannot move the day or the revision.
        const QDateTime moment(QDate::fromString(parts[0], Qt::ISODate), QTime::fromString(parts[1], Qt::ISODate), Qt::UTC);
        ASSERT_TRUE(moment.isValid());
        const TFixedVersionRecord record = BuildVersionRecord(2024, 1, moment.toSecsSinceEpoch());
        EXPECT_EQ(VersionHiWord(record.FileVersionMS), 2024u);
        EXPECT_EQ(VersionLoWord(record.FileVersionMS), 1u);
        EXPECT_EQ(VersionHiWord(record.FileVersionLS), c.Days);
        EXPECT_EQ(VersionLoWord(record.FileVersionLS), c.Revision);
        EXPECT_EQ(BuildDateText(record), QString::fromLatin1(c.Text));
        EXPECT_EQ(AboutVersionText(record), QStringLiteral("Version 2024.1.%1.%2 (%3)")
                                                .arg(c.Days).arg(c.Revision).arg(QString::fromLatin1(c.Text)));
    }
}

TEST(VersionInfo, TheMonthNamesFollowTheUsersLocale) {
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    const TFixedVersionRecord record{0, (8866u << 16) | 15370u};
    // The Dutch short month name brings its own dot and a small letter.
    EXPECT_EQ(BuildDateText(record), QStringLiteral("10-apr.-2024 08:32"));
    // Put back for the tests that follow; a failed EXPECT above does not skip this line.
    QLocale::setDefault(QLocale::c());
}

TEST(VersionInfo, TheProgramsRecordCarriesTheProjectVersion) {
    const TFixedVersionRecord record = ProgramVersionRecord();
    EXPECT_EQ(int(VersionHiWord(record.FileVersionMS)), ProgramMajorVersion());
    EXPECT_EQ(int(VersionLoWord(record.FileVersionMS)), ProgramMinorVersion());
    EXPECT_GT(BuildDateTime(record).date().year(), 2024);
    EXPECT_LT(VersionLoWord(record.FileVersionLS), 43200u) << "two-second units of one day";
    EXPECT_EQ(SplashVersionText(),
              QStringLiteral("Version %1.%2").arg(ProgramMajorVersion()).arg(ProgramMinorVersion()));
}

}  // namespace
