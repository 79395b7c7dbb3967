/*
 * Checks the routines that turn stored codes into texts, and those that format points, weights and
 * ratings. For the codes, each expected table is paired with its routine in one list, and two
 * tests walk that list: one over the codes in the tables, the other over the codes that are
 * missing from them. A row added to a table is thereby covered in both directions. The number
 * tests depend on the default locale of the process, which their fixture sets before and resets
 * after each test.
 */
#include "model/core/enumerations.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>
#include <set>

using namespace orvane;

namespace {

// Text is UTF-8. The rating test further down uses the same struct with Code as ten times the
// rating.
struct TCase {
    int Code;
    const char* Text;
};

// The stored codes and their texts, written out as the stored files and the lists show them.
const TCase MatchTypeCodeCases[] = {{1, "MS"}, {2, "WS"}, {3, "MD"}, {4, "WD"}, {5, "XD"}, {7, "QS"}, {11, "BS"}, {12, "GS"}, {13, "BD"}, {14, "GD"}, {17, "QD"}, {101, "S"}, {102, "D"}, {103, "T"}};
const TCase EventTypeTextCases[] = {{0, "<None>"}, {1, "Singles"}, {2, "Doubles"}};
// The codes 9998 and 9999 lie far above the rest; the walk over unknown codes goes up to 10001 to
// pass them as well.
const TCase StageTypeTextCases[] = {{1, "Main Draw"}, {2, "Qualifying"}, {3, "Lucky Losers"}, {4, "Pre-Qualifying"}, {5, "Consolation"}, {6, "Q-Consolation"}, {7, "Second Draw"}, {8, "Playoff"}, {10, "Group Stage"}, {99, "Extra"}, {9998, "Reserve"}, {9999, "Exclude"}};
const TCase GenderTextCases[] = {{0, "<None>"}, {1, "Men"}, {2, "Women"}, {3, "Mixed"}, {4, "Boys"}, {5, "Girls"}, {6, "Any Gender"}, {7, "Quad"}};
// Texts are compared to the letter, so the routine has to keep spellings such as "Volleybal" and
// "BasketBall".
const TCase SportTextCases[] = {{0, "Tennis"}, {1, "Squash"}, {2, "Badminton"}, {3, "Table Tennis"}, {4, "Volleybal"}, {5, "Soccer"}, {6, "Hockey"}, {7, "BasketBall"}, {8, "HandBall"}, {9, "KorfBall"}, {10, "Speedminton"}, {11, "Darts"}, {12, "Racketlon"}, {13, "Judo"}, {15, "Padel"}, {16, "Pickleball"}, {17, "Bowls"}};
// Only these two codes have a letter: GenderText(3) is "Mixed", but GenderLetter(3) has to be
// empty.
const TCase GenderLetterCases[] = {{1, "M"}, {2, "F"}};
const TCase EntryMethodTextCases[] = {{0, "Manual"}, {1, "Internet"}};
// These codes are not those of DrawTypeText, though many texts are alike: Elimination is 0 here
// and 1 there, Monrad 2 here and 3 there. A code of one kind must not be passed to the other
// routine.
const TCase DrawFormatItemTypeTextCases[] = {{0, "Elimination"}, {1, "Round Robin + playoff"}, {2, "Monrad"}, {3, "Round Robin"}, {4, "Round Robin + all positions"}, {6, "Round Robin - Home and Away"}, {7, "Round Robin - 3 Times"}, {9, "Qualifying Draw"}, {10, "Compass"}, {11, "Round Robin + compass"}, {12, "RR + Playoff(2 per group)"}};
const TCase DrawTypeTextCases[] = {{0, "<None>"}, {1, "Elimination"}, {2, "Round Robin"}, {3, "Monrad"}, {4, "Round Robin - Home and Away"}, {5, "Compass"}, {6, "Qualifying Draw"}, {7, "Matchplay"}, {8, "Round Robin - 3 Times"}, {9, "Round Robin - 4 Times"}, {10, "Continuous Feed-in"}, {11, "AMT"}, {12, "Round Robin - 5 Times"}, {13, "Round Robin - 6 Times"}, {14, "Ranking System 16/5"}, {15, "Progressive Knockout"}, {17, "Swiss Ladder"}, {18, "Double Elimination"}};
const TCase PaymentMethodTextCases[] = {{1, "Cash"}, {2, "Online"}, {3, "CreditCard"}, {4, "Bank"}, {5, "Incasso CLIEOP (oud)"}, {6, "Paypal"}, {7, "Active"}, {8, "NuPay"}, {9, "Cheque"}, {10, "iDeal"}, {12, "Incasso SEPA"}, {13, "GMO"}, {14, "MTC"}, {16, "iDeal2"}, {17, "Stripe"}, {18, "PayEx"}, {19, "CyberSource"}, {20, "Paytrail"}, {21, "MakeCommerce"}, {22, "Quickpay"}, {23, "PayDollar"}, {1000, "Admin"}};
const TCase ParaClassStatusCodeCases[] = {{1, "N"}, {2, "R"}, {3, "C"}};
const TCase ScheduleSelectionTextCases[] = {{0, "All matches"}, {1, "Skip playing prev week"}, {2, "Playing prev week"}, {3, "Top half"}, {4, "Bottom half"}, {5, "Skip matches with links"}, {6, "Only matches with links"}};
const TCase CodeViolationTextCases[] = {{1, "Del"}, {2, "AOb"}, {3, "VOb"}, {4, "BA"}, {5, "RA"}, {6, "VA"}, {7, "PhA"}, {8, "CC"}, {9, "BE"}, {10, "UnC"}, {11, "Pm"}, {21, "D&E"}, {22, "Late WD"}, {23, "Concurrency"}, {24, "Punctuality"}, {25, "NS"}, {26, "CU"}, {27, "REA"}, {28, "LC"}, {29, "FCM"}, {30, "SI"}, {31, "TV"}, {32, "CER"}, {33, "MC"}, {34, "PUN10"}, {35, "PUN15"}, {36, "EFNP"}, {37, "HB"}, {38, "STR"}, {39, "PAE"}, {40, "OTH"}, {41, "PC"}, {42, "D"}, {43, "LT"}, {44, "PAY"}, {45, "NSEF"}, {48, "SM"}, {49, "LWB"}, {50, "LWA"}, {101, "WQ12QS"}, {102, "WQ57QS"}, {103, "ZQ12AS"}, {104, "ZQ57AS"}, {105, "WM12QS"}, {106, "WM57QS"}, {107, "WM12S"}, {108, "WM57S"}, {109, "ZM12S"}, {110, "ZM57S"}, {111, "WQ12S"}, {112, "WQ57S"}, {113, "PFLWMD"}, {114, "PFLWQD"}, {121, "LWFD"}, {122, "LWQSD"}, {123, "LWSD"}, {131, "DM12S"}, {132, "DM57S"}, {133, "LWDSD"}, {134, "LWDD"}, {135, "DM12DS"}, {136, "DM57DS"}, {151, "WDB"}, {152, "WDD"}, {153, "WDF"}};
const TCase FeedInKindTextCases[] = {{1, "First Round"}, {2, "First Match"}, {3, "Full Feed-In"}, {4, "Custom"}, {5, "Triple Plate"}, {6, "Repechage (Semi finalist)"}, {7, "Repechage (All rounds)"}};
const TCase SignInStatusTextCases[] = {{1, "Signed-in"}, {2, "Pres Elig"}, {3, "Apply SE"}, {4, "MDO"}, {5, "Not Req."}, {6, "Confirmed"}, {7, "Pres/SE"}, {8, "Pres/SE/Q"}, {9, "Online"}, {10, "Phone"}, {11, "SupRef"}, {12, "Email"}, {13, "TmCoach"}, {14, "Phone+Email"}};
const TCase GradeTextCases[] = {{22, "Grade 1"}, {23, "Grade 2"}, {24, "Grade 3"}, {25, "Grade 4"}, {26, "Grade 5"}, {27, "Grade A"}, {28, "Grade B"}, {29, "Grade B1"}, {30, "Grade B2"}, {31, "Grade B3"}};
const TCase MessageStatusTextCases[] = {{0, "Not sent"}, {1, "Sent per e-mail"}, {2, "Waiting for confirmation"}, {3, "Sent per SMS"}, {100, "Confirmed"}};
// The %s is part of the expected text: the routine returns the placeholder unfilled, and putting
// in a time is left to its caller.
const TCase OrderOfPlayItemTextCases[] = {{0, "Followed by"}, {1, "Starting at %s"}, {2, "Not Before %s"}, {3, "After Rest, Time TBA"}, {4, "After Rest, Not Before %s"}, {5, "Court and Time TBA"}, {6, "Not before %s, Court TBA"}, {7, "After rest, NB %s, Court TBA"}, {8, "After rest, Court & Time TBA"}, {9, "Time TBA"}, {10, "After 10 min"}, {11, "After 15 min"}, {12, "After 20 min"}, {13, "After 30 min"}, {14, "After 45 min"}};
const TCase WithdrawalKindTextCases[] = {{1, "Withdrawal"}, {2, "Retirement"}};
const TCase WithdrawalKindCodeCases[] = {{1, "W/D"}, {2, "Ret."}};
// Code 9 is listed with an empty text, so it counts as a known code that happens to have no long
// text.
const TCase StageEntryStatusTextCases[] = {{0, "<None>"}, {1, "Wild Card"}, {2, "Lucky Loser"}, {3, "Qualifier"}, {4, "Direct Acceptance"}, {5, "Qualifying Acceptance"}, {6, ">MD"}, {7, "Disqualified"}, {8, "Junior Reserved"}, {9, ""}, {10, "Junior Regional Reserved"}, {21, "Protected Ranking"}, {22, "Special Ranking"}, {23, "Special Exempt"}, {24, "Junior Exempt"}, {25, "Alternate"}, {26, ">Alternate List"}, {27, ">Withdrew"}, {28, ">Medical"}, {29, ">Qualifying List"}, {30, "Under 16 Exempt"}, {31, "Host Country Place"}, {32, "NOC Universality Place"}, {33, "Feed Up"}, {104, "Promoted to main draw"}, {105, "Substitution"}, {106, "Promoted from reserves"}, {107, "Promoted from qualifying"}, {108, "Did not show"}, {109, "Withdrawn"}, {110, "Forced Withdrawal"}, {111, "Seed Withdrawal Move"}};
// Holds the same codes as the table of long texts; a status added to one belongs in the other too.
const TCase StageEntryStatusCodeCases[] = {{0, ""}, {1, "WC"}, {2, "LL"}, {3, "Q"}, {4, "DA"}, {5, "QA"}, {6, ">MD"}, {7, "DSQ"}, {8, "JR"}, {9, "IR"}, {10, "JRR"}, {21, "PR"}, {22, "SR"}, {23, "SE"}, {24, "JE"}, {25, "A"}, {26, ">Alt"}, {27, ">W/D"}, {28, ">Med"}, {29, ">Qual"}, {30, "16E"}, {31, "HP"}, {32, "NP"}, {33, "FU"}, {104, "PMD"}, {105, "SUB"}, {106, "PFR"}, {107, "PFQ"}, {108, "DNS"}, {109, "WDN"}, {110, "FWDN"}, {111, "SWM"}};

using TRoutine = QString (*)(int);

// Cases is a plain pointer to one of the arrays above and no longer knows the array's length,
// hence Count.
struct TRoutineTable {
    const char* Name;
    TRoutine Routine;
    const TCase* Cases;
    std::size_t Count;
    const char* Unknown;  // what a code outside the table gives
};

// The routine's name also yields the name of its table, so SportText needs an array called
// SportTextCases. The cast selects the form that takes one int, because some routines, such as
// SportText, have a second form that writes into a QString.
#define TABLE(Routine, Unknown) \
    TRoutineTable { #Routine, static_cast<TRoutine>(&Routine), Routine##Cases, std::size(Routine##Cases), Unknown }

// A routine is covered by the two walks below only if it stands in this list. StageTypeText is the
// one whose unknown text is not empty.
const TRoutineTable Tables[] = {
    TABLE(MatchTypeCode, ""),          TABLE(EventTypeText, ""),
    TABLE(StageTypeText, "*"),         TABLE(GenderText, ""),
    TABLE(SportText, ""),              TABLE(GenderLetter, ""),
    TABLE(EntryMethodText, ""),        TABLE(DrawFormatItemTypeText, ""),
    TABLE(DrawTypeText, ""),           TABLE(PaymentMethodText, ""),
    TABLE(ParaClassStatusCode, ""),    TABLE(WithdrawalKindText, ""),
    TABLE(WithdrawalKindCode, ""),     TABLE(ScheduleSelectionText, ""),
    TABLE(CodeViolationText, ""),      TABLE(FeedInKindText, ""),
    TABLE(StageEntryStatusText, ""),   TABLE(StageEntryStatusCode, ""),
    TABLE(SignInStatusText, ""),       TABLE(GradeText, ""),
    TABLE(MessageStatusText, ""),      TABLE(OrderOfPlayItemText, ""),
};

}  // namespace

TEST(Vocabulary, EveryStoredCodeGivesItsText) {
    for (const TRoutineTable& table : Tables)
        for (std::size_t i = 0; i < table.Count; ++i)
            EXPECT_EQ(table.Routine(table.Cases[i].Code), QString::fromUtf8(table.Cases[i].Text))
                << table.Name << " code " << table.Cases[i].Code;
}

TEST(Vocabulary, CodesOutsideTheTablesGiveTheUnknownText) {
    for (const TRoutineTable& table : Tables) {
        std::set<int> known;
        for (std::size_t i = 0; i < table.Count; ++i) known.insert(table.Cases[i].Code);
        // The range begins below zero and ends above 9999, the highest code in the tables.
        for (int code = -2; code <= 10001; ++code)
            if (!known.count(code)) {
                // ASSERT ends the test at the first wrong code; with EXPECT, one wrong unknown
                // text could be reported about ten thousand times.
                ASSERT_EQ(table.Routine(code), QString::fromUtf8(table.Unknown)) << table.Name << " code " << code;
            }
    }
}

// The walks compare a routine with its table, so a code added to both would pass them. Here the
// gaps and the number of code violations are fixed on their own: giving sport 14 a text fails here
// even if the table has it too.
TEST(Vocabulary, GapsInTheCodeTablesHaveNoText) {
    EXPECT_EQ(StageTypeText(9), "*");
    EXPECT_EQ(SportText(14), "");
    EXPECT_EQ(DrawTypeText(16), "");
    EXPECT_EQ(PaymentMethodText(11), "");
    EXPECT_EQ(PaymentMethodText(15), "");
    EXPECT_EQ(std::size(CodeViolationTextCases), 65u);
}

TEST(Vocabulary, WritingFormLeavesTheTextOfUnknownEntryMethodsAndDrawFormatsAsItWas) {
    QString text = "previous";
    // The form with two arguments writes into the caller's string. For these two routines an
    // unknown code leaves it untouched, so "previous" survives both calls.
    EntryMethodText(2, text);
    EXPECT_EQ(text, "previous");
    DrawFormatItemTypeText(5, text);
    EXPECT_EQ(text, "previous");
    EntryMethodText(1, text);
    EXPECT_EQ(text, "Internet");

    // The string holds "Internet" by now and is set again. StageTypeText and SportText do
    // overwrite it for an unknown code, with "*" and with an empty text.
    text = "previous";
    StageTypeText(9, text);
    EXPECT_EQ(text, "*");
    text = "previous";
    SportText(14, text);
    EXPECT_EQ(text, "");
}

TEST(Vocabulary, StageEntryStatusNineHasOnlyAShortCodeAndNoneOnlyALongText) {
    EXPECT_EQ(StageEntryStatusText(9), "");
    EXPECT_EQ(StageEntryStatusCode(9), "IR");
    EXPECT_EQ(StageEntryStatusText(0), "<None>");
    EXPECT_EQ(StageEntryStatusCode(0), "");
}

TEST(Vocabulary, AcceptanceListThreeIsAlternatesForThreeOrganisationsOnly) {
    // The lists whose text does not depend on the organisation; list 3 is left out because it
    // does.
    const TCase others[] = {{1, "Main"}, {2, "Qual"}, {4, "OSA"}, {5, "Q WCM"}, {6, "A WCM"},
                            {7, "A WCQ"}, {10, "Do"}, {11, "OSWC"}, {12, "PreQ"}};
    for (int organization : {0, 17, 83, 102, 126}) {
        for (const TCase& c : others) EXPECT_EQ(AcceptListText(c.Code, organization), c.Text) << c.Code;
        EXPECT_EQ(AcceptListText(8, organization), "");
        EXPECT_EQ(AcceptListText(0, organization), "");
    }
    for (int organization : {83, 102, 126}) EXPECT_EQ(AcceptListText(3, organization), "Alt");
    // The neighbours 82, 84, 101 and 127 show that the three numbers are matched exactly and not
    // as a range.
    for (int organization : {0, 82, 84, 101, 127, -1}) EXPECT_EQ(AcceptListText(3, organization), "Res");
}

TEST(Vocabulary, QAVOrganisationsAreExactly83And102And126) {
    // The same three organisations that get "Alt" for list 3, again tried with the numbers on
    // either side of each.
    const struct {
        int Organization;
        bool QAV;
    } cases[] = {{83, true},  {102, true},  {126, true},  {-1, false}, {0, false},  {82, false},
                 {84, false}, {101, false}, {103, false}, {114, false}, {125, false}, {127, false}};
    for (const auto& c : cases) EXPECT_EQ(IsQAVOrganization(c.Organization), c.QAV) << c.Organization;
}

// The routines format by the default locale, which is global to the process. TearDown sets the C
// locale, so a test may switch the locale itself without restoring it.
class NumberTexts : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Zero means no value and gives no text, whatever the organisation or the number of decimals.
TEST_F(NumberTexts, ZeroIsAlwaysEmpty) {
    EXPECT_EQ(PointsText(0, 0), "");
    EXPECT_EQ(PointsText(0, 69), "");
    EXPECT_EQ(WeightText(0), "");
    EXPECT_EQ(KZRText(0, 2), "");
    EXPECT_EQ(UTRText(0), "");
    EXPECT_EQ(RatingText(0, 0), "");
    EXPECT_EQ(RatingText(0, 17), "");
}

TEST_F(NumberTexts, FixedNotationWithTheRoutinesDecimals) {
    // The second argument of PointsText and RatingText is an organisation, which selects the
    // decimals: points have 2, but 4 for organisation 69. In KZRText it is the number of decimals
    // itself.
    EXPECT_EQ(PointsText(12.5, 0), "12.50");
    EXPECT_EQ(PointsText(12.5, 69), "12.5000");
    EXPECT_EQ(PointsText(-3.456, 0), "-3.46");
    // The double nearest to 72.35 lies slightly below it, so rounding the exact binary value would
    // give 72.3. The expected 72.4 needs rounding on the decimal digits.
    EXPECT_EQ(WeightText(72.35), "72.4");
    EXPECT_EQ(KZRText(1.5, 2), "1.50");
    EXPECT_EQ(KZRText(1.55, 1), "1.6");
    EXPECT_EQ(UTRText(10.126), "10.13");
    EXPECT_EQ(RatingText(3.5, 0), "3.5000");
    EXPECT_EQ(RatingText(3.5, 89), "3.50");
}

TEST_F(NumberTexts, SignificantDigitsCapTheDecimalsAndOverflowToExponent) {
    // 8 significant digits: the decimals beyond them are zero.
    EXPECT_EQ(PointsText(1234567.891, 0), "1234567.90");
    // Eight digits are already used up before the point, so .9 is rounded into them and the
    // decimals are filled with zeros. No thousands separators appear, although the US locale has
    // them.
    EXPECT_EQ(PointsText(12345678.9, 0), "12345679.00");
    // Nine digits before the point do not fit into eight, so the text changes to exponent form.
    EXPECT_EQ(PointsText(123456789, 0), "1.2345679E8");
    // Rounding to eight digits carries to 100000000, which has nine; the form is therefore chosen
    // after rounding.
    EXPECT_EQ(PointsText(99999999.7, 0), "1E8");
    // UTRText keeps only four digits: 12345 becomes 1.235E4.
    EXPECT_EQ(UTRText(12345), "1.235E4");
    EXPECT_EQ(PointsText(0.001, 0), "0.00");
    // A value that rounds to zero is still written, unlike an exact zero, and loses its minus
    // sign.
    EXPECT_EQ(PointsText(-0.001, 0), "0.00");
}

TEST_F(NumberTexts, ExactHalvesRoundAwayFromZero) {
    // 0.125 and 0.25 are exact in binary, so these are true ties. Rounding to even would give 0.12
    // and 0.2.
    EXPECT_EQ(PointsText(0.125, 0), "0.13");
    EXPECT_EQ(PointsText(-0.125, 0), "-0.13");
    EXPECT_EQ(WeightText(0.25), "0.3");
}

TEST_F(NumberTexts, TheLocalesDecimalSeparatorIsUsed) {
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_EQ(PointsText(12.5, 0), "12,50");
    EXPECT_EQ(RatingText(10.5, 17), "10,5");
}

TEST_F(NumberTexts, RatingOfOrganisation17UsesLetterCodesFrom11) {
    // Below 11 the rating is written as a number with one decimal.
    EXPECT_EQ(RatingText(10.5, 17), "10.5");
    EXPECT_EQ(RatingText(11.0, 17), "G1*");
    EXPECT_EQ(RatingText(12.25, 17), "O2");  // 122.5 rounds to the even 122
    // 12.7 becomes 127, which has no letter code. From 11 upwards the result is then empty; it
    // does not fall back to the number.
    EXPECT_EQ(RatingText(12.7, 17), "");
    const TCase codes[] = {{110, "G1*"}, {111, "G1"}, {112, "G2"}, {113, "G3"}, {114, "G4"},
                           {120, "O1*"}, {121, "O1"}, {122, "O2"}, {123, "O3"}, {124, "O4"},
                           {131, "R1"},  {132, "R2"}, {133, "R3"}, {134, "R4"}};
    for (const TCase& c : codes) EXPECT_EQ(RatingText(c.Code / 10.0, 17), c.Text) << c.Code;
    EXPECT_EQ(RatingText(13.0, 17), "");
    EXPECT_EQ(RatingText(11.5, 17), "");
}

TEST(RoqRatingScale, ValuesFarOutsideTheScaleHaveNoCodeInsteadOfFailing) {
    // Converting a double to an integer type that cannot hold it is undefined in C++, and NaN fits
    // none. The routines must give their empty results for these values without depending on such
    // a conversion.
    const double values[] = {1e19, 1e300, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), -1e300};
    for (double value : values) {
        EXPECT_EQ(ROQRatingIndex(value), 0) << value;
        // Written as a negation so that NaN gets in: NaN < 11 is false, and so would NaN >= 11 be.
        // Only -1e300 is skipped, since ratings below 11 are written as numbers.
        if (!(value < 11)) {
            EXPECT_EQ(RatingText(value, 17), "") << value;
        }
    }
}

TEST(RoqRatingIndex, PositionInTheRatingScale) {
    // Ten times each rating, in ascending order. The index is the place in this list counted from
    // 1, so 1.1 gives 1, 10.2 gives 20 and 13.4 gives 34; 0 means not on the scale.
    const int scale[] = {11,  12,  21,  22,  31,  32,  41,  42,  51,  52,  61,  62,  71,  72,  81,  82,  91,
                         92,  101, 102, 110, 111, 112, 113, 114, 120, 121, 122, 123, 124, 131, 132, 133, 134};
    for (std::size_t i = 0; i < std::size(scale); ++i) EXPECT_EQ(ROQRatingIndex(scale[i] / 10.0), int(i) + 1);
    EXPECT_EQ(ROQRatingIndex(10.2), 20);
    EXPECT_EQ(ROQRatingIndex(11.0), 21);
    // 1.0 becomes 10, just below the first entry 11, and 13.5 becomes 135, just above the last
    // entry 134.
    EXPECT_EQ(ROQRatingIndex(1.0), 0);
    EXPECT_EQ(ROQRatingIndex(0), 0);
    EXPECT_EQ(ROQRatingIndex(12.25), 28);  // 122.5 rounds to 122
    EXPECT_EQ(ROQRatingIndex(13.5), 0);
}
