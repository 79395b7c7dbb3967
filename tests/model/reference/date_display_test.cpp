/*
 * Checks how dates, times, money and version numbers become text, how date texts are read back,
 * and how match times are ordered when midnight stands for no time. Most of the texts depend on
 * two process-wide values, the default QLocale and the display setting, so the DateDisplay fixture
 * sets both before a test and resets them after it. A test that needs another locale or setting
 * changes it in its body, and it stays in force until the next change or TearDown. The ordering
 * tests use no fixture, as their keys are plain numbers.
 */
#include "model/reference/date_display.h"

#include <gtest/gtest.h>

#include <QDate>

#include <QLocale>

#include <cstdint>

using namespace orvane;

namespace {

class DateDisplay : public ::testing::Test {
protected:
    // QLocale::setDefault affects QLocale objects that are default-constructed afterwards, so it
    // has to run before any text is made.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        SetDateDisplaySetting(0);
    }
    // The locale goes back to C, not to whatever was set before the test. Without this a German or
    // Japanese default would leak into later tests of the same program.
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        SetDateDisplaySetting(0);
    }
    const TDateTime Evening = TDateTime::Encode(2026, 3, 10, 22, 15);
    const TDateTime Midnight = TDateTime::Encode(2026, 3, 10);
};

}  // namespace

TEST_F(DateDisplay, DateTextFollowsTheDisplaySetting) {
    struct TCase {
        int Setting;
        const char* Text;
    };
    // Settings outside 0 to 3, here 7 and -1, give the same text as 0 instead of failing or
    // returning nothing.
    const TCase cases[] = {{0, "Tue 10/03/2026"}, {1, "Tue"}, {2, "10/03/2026"}, {3, "10 Mar 2026"},
                           {7, "Tue 10/03/2026"}, {-1, "Tue 10/03/2026"}};
    for (const TCase& c : cases) {
        SetDateDisplaySetting(c.Setting);
        EXPECT_EQ(DateDisplayText(Evening), c.Text) << c.Setting;
        EXPECT_EQ(DayDateText(Evening), "Tue 10/03/2026") << c.Setting;  // independent of the setting
    }
}

TEST_F(DateDisplay, FixedPatterns) {
    EXPECT_EQ(LongDayDateText(Evening), "Tuesday 10/03/2026");
    EXPECT_EQ(ModelDateText(Evening), "10/03/2026");
    EXPECT_EQ(TimeDisplayText(Evening), "22:15");
    EXPECT_EQ(DateTimeDisplayText(Evening), "Tue 10/03/2026 22:15");
    EXPECT_EQ(HourMinuteText(TDateTime::Encode(2026, 3, 10, 7, 5)), "07:05");
}

TEST_F(DateDisplay, NoDateAndNoTimeGiveEmptySides) {
    const TDateTime none;
    EXPECT_EQ(DateDisplayText(none), "");
    EXPECT_EQ(DayDateText(none), "");
    EXPECT_EQ(LongDayDateText(none), "");
    EXPECT_EQ(ModelDateText(none), "");
    // The blank between date and time is written even when a side is empty: no date and no time
    // leave a single blank, and a date at midnight ends in one. Code that tests this text for
    // emptiness has to allow for that.
    EXPECT_EQ(DateTimeDisplayText(none), " ");
    EXPECT_EQ(HourMinuteText(none), "00:00");
    EXPECT_EQ(TimeDisplayText(Midnight), "");
    // HourMinuteText writes midnight as 00:00, whereas TimeDisplayText treats it as no time and
    // returns an empty text.
    EXPECT_EQ(HourMinuteText(Midnight), "00:00");
    EXPECT_EQ(DateTimeDisplayText(Midnight), "Tue 10/03/2026 ");
}

TEST_F(DateDisplay, TextsFollowTheLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DateDisplayText(Evening), "Di. 10.03.26");
    // Setting 3 writes the month as the locale abbreviates it, so the expected text has a letter
    // outside ASCII and is built from UTF-8.
    SetDateDisplaySetting(3);
    EXPECT_EQ(DateDisplayText(Evening), QString::fromUtf8("10 März 2026"));
}

// Match times are whole minutes: a locale whose short format has seconds (the C locale) shows none,
// and a 12-hour locale keeps its marker.
TEST_F(DateDisplay, TimesNeverShowSeconds) {
    const struct {
        QLocale Locale;
        const char* Expected;
    } cases[] = {{QLocale::c(), "22:15"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "10:15\u202fPM"},
                 {QLocale(QLocale::German, QLocale::Germany), "22:15"},
                 {QLocale(QLocale::English, QLocale::UnitedKingdom), "22:15"}};
    for (const auto& c : cases) {
        QLocale::setDefault(c.Locale);
        const QString text = TimeDisplayText(Evening);
        // A colon straight after the minutes would mean that seconds follow.
        EXPECT_FALSE(text.contains("22:15:") || text.contains("10:15:")) << text.toStdString();
        // The blank before PM may be a narrow no-break space or an ordinary one, depending on the
        // locale data in use. Both sides are normalised to an ordinary blank so that either
        // passes. The copy is needed because replace changes the string it is called on.
        EXPECT_EQ(QString(text).replace(QChar(0x202f), ' '), QString::fromUtf8(c.Expected).replace(QChar(0x202f), ' '))
            << c.Locale.name().toStdString();
    }
}

TEST_F(DateDisplay, CurrencyTextRoundsHalvesToEvenInTheLocalesFormat) {
    // Raw amounts count ten-thousandths: 12345000 is 1234.5. The two ties below go different ways,
    // 0.125 down to 0.12 and 0.135 up to 0.14, since each takes the even last digit.
    EXPECT_EQ(CurrencyText(TMoney::FromRaw(12345000)), QString::fromUtf8("£1,234.50"));
    EXPECT_EQ(CurrencyText(TMoney::FromRaw(1250)), QString::fromUtf8("£0.12"));   // 0.125
    EXPECT_EQ(CurrencyText(TMoney::FromRaw(1350)), QString::fromUtf8("£0.14"));   // 0.135
    EXPECT_EQ(CurrencyText(TMoney::FromInt(1000000)), QString::fromUtf8("£1,000,000.00"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(CurrencyText(TMoney::FromRaw(12345000)), QString::fromUtf8("1.234,50\u00a0€"));
}

TEST_F(DateDisplay, CurrencyTextUsesTheLocalesNumberOfCurrencyDecimals) {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    struct TCase {
        std::int64_t Raw;
        const char* Text;
    };
    // The yen has no decimals, so rounding happens at whole units: 1234.6 gives 1,235, the tie
    // 1234.5 goes down to the even 1,234, and the tie 1235.5 goes up to 1,236.
    const TCase cases[] = {{12346000, "￥1,235"}, {12345000, "￥1,234"}, {12355000, "￥1,236"}};
    for (const TCase& c : cases) EXPECT_EQ(CurrencyText(TMoney::FromRaw(c.Raw)), QString::fromUtf8(c.Text)) << c.Raw;
}

// The key in milliseconds: the day number times a day, plus the time of day, with the first minute
// of a day counted in its last second; before the epoch the day number counts back from 0.
// Every text the date and time texts above write reads back as what it was written from, in each
// display setting and locale; ISO 8601 too; texts that only look alike do not.
TEST_F(DateDisplay, DateTextsReadBackAsTheirValues) {
    // Day 10 and month 6 can be swapped and still form a valid date, so reading them in the wrong
    // order for the locale would show up as another day.
    const TDateTime when = TDateTime::Encode(2026, 6, 10, 14, 5);
    const TDateTime day = TDateTime::FromDate(2026, 6, 10);
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        // Setting 1 is left out because it writes the weekday alone, which doesn't identify a
        // date.
        for (int setting : {0, 2, 3}) {
            SetDateDisplaySetting(setting);
            const std::string where = locale.name().toStdString() + " setting " + std::to_string(setting);
            const TDateTextValue date = ReadDateTimeText(DateDisplayText(day));
            EXPECT_EQ(date.Kind, TDateTextKind::Date) << where << " " << DateDisplayText(day).toStdString();
            EXPECT_EQ(date.Value.Value, day.Value) << where;
            const TDateTextValue both = ReadDateTimeText(DateTimeDisplayText(when));
            EXPECT_EQ(both.Kind, TDateTextKind::DateTime) << where << " " << DateTimeDisplayText(when).toStdString();
            // Values count days, so 1e-9 is less than a tenth of a millisecond. It absorbs
            // floating-point error in the time fraction; whole days are compared exactly above.
            EXPECT_NEAR(both.Value.Value, when.Value, 1e-9) << where;
        }
        SetDateDisplaySetting(0);
        EXPECT_EQ(ReadDateTimeText(LongDayDateText(day)).Value.Value, day.Value) << locale.name().toStdString();
        EXPECT_EQ(ReadDateTimeText(TimeDisplayText(when)).Kind, TDateTextKind::Time) << locale.name().toStdString();
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const struct {
        const char* Text;
        TDateTextKind Kind;
        // A time without a date has day number 0 and keeps its fraction, and a rejected text must
        // have the value 0 as well as the kind None. Rejected are a number alone, a day and month
        // without a year, a score and a day that doesn't exist.
        TDateTime Value;
    } cases[] = {
        {"2026-06-10", TDateTextKind::Date, day},
        {"2026-06-10T14:05:00", TDateTextKind::DateTime, when},
        {"2026-06-10 14:05", TDateTextKind::DateTime, when},
        {"10-06-2026", TDateTextKind::Date, day},  // a workbook's date cell written out as text
        {"14:05", TDateTextKind::Time, TDateTime(when.TimePart())},
        {"", TDateTextKind::None, {}},
        {"12", TDateTextKind::None, {}},
        {"5/8", TDateTextKind::None, {}},
        {"6-2 6-3", TDateTextKind::None, {}},
        {"31/02/2026", TDateTextKind::None, {}},
        {"Court 1", TDateTextKind::None, {}},
    };
    for (const auto& c : cases) {
        const TDateTextValue v = ReadDateTimeText(QString::fromLatin1(c.Text));
        EXPECT_EQ(v.Kind, c.Kind) << c.Text;
        EXPECT_NEAR(v.Value.Value, c.Value.Value, 1e-9) << c.Text;
    }
}

TEST(CompareTimesMidnightLast, TheKeyCountsDaysAndMillisecondsWithMidnightLast) {
    constexpr qint64 day = 86400000;
    // The day number counts from 30 December 1899, which is day 0.
    const qint64 d = QDate(1899, 12, 30).daysTo(QDate(2026, 3, 10));
    struct Case {
        TDateTime Value;
        qint64 Key;
    };
    // 09:30 is 9.5 hours, or 34200000 ms. When hour and minute are both 0, the time counts as
    // 23:59:59 and only the milliseconds survive, so 00:00:30.250 becomes 86399250. In a negative
    // value the fraction still runs forward from midnight: -1.25 is 06:00 on day -1, hence
    // -86400000 + 21600000.
    for (const Case& c : {Case{TDateTime::Encode(2026, 3, 10, 9, 30), d * day + 34200000},
                          Case{TDateTime::Encode(2026, 3, 10, 0, 0), d * day + 86399000},
                          Case{TDateTime::Encode(2026, 3, 10, 0, 0, 30, 250), d * day + 86399250},
                          Case{TDateTime::Encode(2026, 3, 10, 0, 1), d * day + 60000},
                          Case{TDateTime::Encode(2026, 3, 10, 23, 59, 59, 999), d * day + 86399999},
                          // Within half a millisecond of midnight: the next day's midnight, its last second.
                          Case{TDateTime(static_cast<double>(d) + 0.99999999999), (d + 1) * day + 86399000},
                          Case{TDateTime(-1.25), -day + 21600000},
                          Case{TDateTime(), 86399000}})
        EXPECT_EQ(MidnightLastMilliseconds(c.Value), c.Key) << c.Value.Value;
}

TEST(CompareTimesMidnightLast, UntimedMatchesSortAfterTheTimedOnesOfTheirDay) {
    const TDateTime untimed = TDateTime::Encode(2026, 3, 10);
    const TDateTime late = TDateTime::Encode(2026, 3, 10, 22, 15);
    const TDateTime nextMorning = TDateTime::Encode(2026, 3, 11, 8, 0);
    const TDateTime lastSecond = TDateTime::Encode(2026, 3, 10, 23, 59, 59);
    EXPECT_EQ(CompareTimesMidnightLast(untimed, late), 1);
    EXPECT_EQ(CompareTimesMidnightLast(late, untimed), -1);
    EXPECT_EQ(CompareTimesMidnightLast(untimed, nextMorning), -1);
    // The last second of the day and an untimed match share the key 86399000, so they compare as
    // equal; an ordering that must separate them needs a further criterion.
    EXPECT_EQ(CompareTimesMidnightLast(untimed, lastSecond), 0);
    EXPECT_EQ(CompareTimesMidnightLast(late, late), 0);
    EXPECT_EQ(CompareTimesMidnightLast(late, TDateTime::Encode(2026, 3, 10, 22, 15, 0, 1)), -1);
    // 00:30 is a real time: only hour and minute both 0 count as untimed.
    EXPECT_EQ(CompareTimesMidnightLast(TDateTime::Encode(2026, 3, 10, 0, 30), late), -1);
}

TEST_F(DateDisplay, DateRangeCutsTheFirstDateToWhatDiffers) {
    struct TCase {
        TDateTime First, Last;
        const char* Text;
    };
    // The first case has a time on its last day, which is ignored: two moments on one day give one
    // date. After that the first date gains the month once the months differ, and the year once
    // the years differ.
    const TCase cases[] = {
        {TDateTime::FromDate(2026, 3, 5), TDateTime::Encode(2026, 3, 5, 18), "05 Mar 2026"},
        {TDateTime::FromDate(2026, 3, 5), TDateTime::FromDate(2026, 3, 7), "05 - 07 Mar 2026"},
        {TDateTime::FromDate(2026, 2, 28), TDateTime::FromDate(2026, 3, 2), "28 Feb - 02 Mar 2026"},
        {TDateTime::FromDate(2026, 12, 30), TDateTime::FromDate(2027, 1, 2), "30 Dec 2026 - 02 Jan 2027"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FormatDateRange(c.First, c.Last), c.Text);
}

TEST_F(DateDisplay, VersionStampCountsDaysAndTwoSecondUnitsFrom2000) {
    struct TCase {
        std::uint16_t Third, Fourth;
        const char* Text;
    };
    // The third number is days since 1 January 2000 and the fourth is units of two seconds: 1800
    // units are 3600 seconds, or 01:00. 43199 units are 23:59:58, shown without seconds as 23:59.
    // 9570 days lead to 15 March 2026, and 45000 units are 25 hours, which moves it to 01:00 on
    // the 16th.
    const TCase cases[] = {
        {0, 1800, "01-Jan-2000 01:00"},
        {0, 0, "01-Jan-2000 00:00"},
        {366, 43199, "01-Jan-2001 23:59"},  // 2000 is a leap year; the last unit before midnight
        {9570, 45000, "16-Mar-2026 01:00"},  // units beyond one day carry into the next
    };
    for (const TCase& c : cases) {
        TFixedFileVersion v;
        v.FileVersionMS = 0x00010002u;  // the first two numbers play no part
        // The third number fills the high 16 bits and the fourth the low 16. Widening to unsigned
        // first keeps the shift out of a signed int's sign bit when the third number is 32768 or
        // more.
        v.FileVersionLS = (std::uint32_t(c.Third) << 16) | c.Fourth;
        EXPECT_EQ(VersionBuildDateToStr(v), c.Text) << c.Third << "." << c.Fourth;
    }
}
