#include "base/checked_int.h"
#include "base/date_time.h"
#include "base/message_sink.h"
#include "base/money.h"
#include "startup_date_constant.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <vector>

using namespace orvane;

TEST(DateTime, CountsDaysFromTheLastDaysOf1899) {
    EXPECT_EQ(TDateTime::FromDate(1899, 12, 30).Value, 0.0);
    EXPECT_EQ(TDateTime::FromDate(1900, 1, 1).Value, 2.0);
    EXPECT_EQ(TDateTime::FromDate(2026, 12, 15).Value, 46371.0);
    EXPECT_EQ(TDateTime::Encode(2026, 12, 15, 18).Value, 46371.75);
    EXPECT_EQ(TDateTime(46371.75).ToQDateTime(), QDateTime(QDate(2026, 12, 15), QTime(18, 0)));
    EXPECT_EQ(TDateTime(0.5).ToQTime(), QTime(12, 0));
    EXPECT_TRUE(TDateTime().IsZero());
    EXPECT_FALSE(TDateTime(46371.0).HasTime());
}

// Another file's constant is encoded while the program starts, possibly before this library's own
// constants: it must still count from the last days of 1899 (day 45352 is 2024-03-01).
TEST(DateTime, ADateEncodedDuringStartUpCountsFromTheEpoch) {
    EXPECT_DOUBLE_EQ(kStartupDate.Value, 45352.0 + 9.5 / 24);
    EXPECT_EQ(kStartupDate.ToQDateTime(), QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
}

TEST(DateTime, BeforeTheEpochTheFractionIsStillTheTimeOfDay) {
    const TDateTime v = TDateTime::Encode(1899, 12, 29, 6);
    EXPECT_EQ(v.Value, -1.25);
    EXPECT_EQ(v.ToQDate(), QDate(1899, 12, 29));
    EXPECT_EQ(v.ToQTime(), QTime(6, 0));
}

// Decoding rounds to the nearest millisecond: within half a millisecond of midnight is the next day's
// midnight, also before the epoch; just beyond half a millisecond it is the last millisecond.
TEST(DateTime, ATimeThatRoundsToMidnightIsTheNextDay) {
    struct Case {
        double Value;
        QDateTime Expected;
    };
    const Case cases[] = {
        {45000.999999999, QDateTime(QDate(2023, 3, 16), QTime(0, 0))},
        {45000.0 + 86399999.4 / 86400000.0, QDateTime(QDate(2023, 3, 15), QTime(23, 59, 59, 999))},
        {-1.999999999, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TDateTime(c.Value).ToQDateTime(), c.Expected) << c.Value;
        EXPECT_EQ(TDateTime(c.Value).ToQDate(), c.Expected.date()) << c.Value;
        EXPECT_EQ(TDateTime(c.Value).ToQTime(), c.Expected.time()) << c.Value;
    }
    // Outside the calendar there is no date to give.
    EXPECT_FALSE(TDateTime(1e300).ToQDate().isValid());
    EXPECT_FALSE(TDateTime(std::nan("")).ToQDateTime().isValid());
}

// Play times, slots and starts are compared to the millisecond: a sum of a date and a time of day may
// differ from the same moment encoded at once in the last bits, never in the millisecond.
TEST(DateTime, MomentsCompareToTheMillisecond) {
    const TDateTime slot(TDateTime::FromDate(2026, 6, 7).Value + (10 * 60 + 30) / 1440.0);
    const TDateTime encoded = TDateTime::Encode(2026, 6, 7, 10, 30);
    EXPECT_TRUE(SameMoment(slot, encoded));
    EXPECT_TRUE(SameMoment(encoded, TDateTime(encoded.Value + 0.4 / 86400000.0)));
    EXPECT_FALSE(SameMoment(encoded, TDateTime(encoded.Value + 1.0 / 86400000.0)));
    EXPECT_TRUE(CompareMoments(encoded, TDateTime::Encode(2026, 6, 7, 10, 30, 0, 1)) < 0);
    EXPECT_TRUE(CompareMoments(TDateTime::Encode(2026, 6, 8), encoded) > 0);
    // A time that rounds up to midnight is the next day's midnight.
    EXPECT_TRUE(SameMoment(TDateTime(46371.0 + 0.9999999999), TDateTime(46372.0)));
    EXPECT_EQ(TimeOfDayMs(encoded), (10 * 60 + 30) * 60000LL);
    EXPECT_EQ(MomentMs(TDateTime(std::nan(""))), 0);
}

// The moments' rounding gives what std::llround gives, at the halves and a bit below them too.
TEST(DateTime, TheMillisecondRoundsAsTheLibraryRounds) {
    std::vector<double> values = {0.0, 0.25, 0.5, 1.5, 2.5, 86399999.5, 86400000.0, 4503599627370495.5};
    for (const double half : {0.5, 1.5, 2.5, 7.5, 86399999.5, 43199999.5})
        values.push_back(std::nextafter(half, 0.0)), values.push_back(std::nextafter(half, 1e300));
    std::uint32_t seed = 20261218;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        values.push_back(std::fabs(std::fmod(46371.0 + seed / 4294967296.0, 1.0)) * 86400000.0);
    }
    for (const double x : values)
        ASSERT_EQ(RoundNonNegative(x), std::llround(x)) << std::setprecision(17) << x;
}

TEST(Money, RoundsHalfToEvenAtTheFourthDecimal) {
    struct Case {
        double in;
        int64_t raw;
    } cases[] = {{1.23455, 12346}, {1.23445, 12344}, {-1.23455, -12346}, {0.00005, 0}, {0.00015, 2}, {2.5, 25000}};
    for (const auto& c : cases)
        EXPECT_EQ(TMoney::FromDouble(c.in).Raw(), c.raw) << c.in;
}

TEST(Money, TextAndArithmetic) {
    EXPECT_EQ(TMoney::FromRaw(12345).ToString(2), "1.23");
    EXPECT_EQ(TMoney::FromRaw(12350).ToString(2), "1.24");
    EXPECT_EQ(TMoney::FromRaw(12250).ToString(2), "1.22");
    EXPECT_EQ(TMoney::FromRaw(-5000).ToString(0), "0");
    EXPECT_EQ(TMoney::FromRaw(-15000).ToString(0), "-2");
    EXPECT_EQ((TMoney::FromInt(3) * int64_t{4} - TMoney::FromRaw(1)).ToString(4), "11.9999");
    EXPECT_THROW(TMoney::FromRaw(INT64_MAX) + TMoney::FromRaw(1), EIntOverflow);
}

TEST(CheckedInt, RaisesOnOverflowAndNarrowing) {
    EXPECT_EQ(CheckedAdd(1, 2), 3);
    EXPECT_THROW(CheckedAdd(INT_MAX, 1), EIntOverflow);
    EXPECT_THROW(CheckedMul(INT_MAX / 2 + 1, 2), EIntOverflow);
    EXPECT_THROW(CheckedSub(INT_MIN, 1), EIntOverflow);
    EXPECT_EQ(CheckedCast<int16_t>(300), 300);
    EXPECT_THROW(CheckedCast<uint8_t>(300), ERangeError);
}

// A number question is the text question's line read as a whole number: Cancel is no answer, and a
// line that is no whole number is an answer without a number that keeps what was typed for the
// caller's refusal.
TEST(MessageSink, ANumberQuestionReadsTheLineTypedAsAWholeNumber) {
    struct TTyping : TMessageSink {
        void ShowMessage(const QString&, TMessageKind, QWidget*) override {}
        bool Confirm(const QString&, QWidget*) override { return false; }
        bool AskText(const QString& caption, const QString& label, QString& text, QWidget*) override {
            Shown << caption + QLatin1Char('|') + label + QLatin1Char('|') + text;
            if (!Line)
                return false;
            text = *Line;
            return true;
        }
        std::optional<QString> Line;
        QStringList Shown;
    } sink;
    const struct {
        std::optional<QString> Line;
        bool Answered;
        std::optional<int> Number;
    } cases[] = {{QStringLiteral("12"), true, 12},        {QStringLiteral(" -2 "), true, -2},
                 {QStringLiteral("1.5"), true, std::nullopt}, {QStringLiteral("abc"), true, std::nullopt},
                 {QString(), true, std::nullopt},         {std::nullopt, false, std::nullopt}};
    for (const auto& c : cases) {
        sink.Line = c.Line;
        const TNumberAnswer answer = sink.AskNumber(QStringLiteral("Caption"), QStringLiteral("Label:"), 7);
        const QString line = c.Line.value_or(QStringLiteral("(Cancel)"));
        EXPECT_EQ(answer.Answered, c.Answered) << line.toStdString();
        EXPECT_EQ(answer.Number, c.Number) << line.toStdString();
        EXPECT_EQ(answer.Typed, c.Line.value_or(QStringLiteral("7"))) << line.toStdString();
    }
    EXPECT_EQ(sink.Shown.first(), QStringLiteral("Caption|Label:|7"));
}
