/*
 * Turns stored codes and numbers into the texts the user sees. Codes go through constant tables: a
 * shared lookup finds the row and translates its text, and a macro wraps it in a pair of functions
 * for most tables. Numbers go through one formatter that limits the significant digits, pads the
 * decimals, falls back to exponent notation and puts in the locale's decimal point last. The
 * points, weight and rating functions choose its limits, and one organisation's ratings are turned
 * into letter codes instead.
 */
#include "model/core/enumerations.h"

#include "base/money.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace orvane {

namespace {

// Text is also the key by which a translation is found, so rewording an entry loses its
// translation until the translation files follow.
struct TCodeText {
    int Code;
    const char* Text;
};

// The translatable texts live in one context so that a translation can replace them all.
QString Translated(const char* text) { return QCoreApplication::translate("orvane::Vocabulary", text); }

// Walks the table and takes the first row with the code, so the rows need no order and the codes
// may have gaps. No value means that the code is not listed, which leaves the fallback to the
// caller.
template <std::size_t N>
std::optional<QString> Find(const TCodeText (&table)[N], int code, bool translate = true) {
    for (const TCodeText& row : table)
        if (row.Code == code) return translate ? Translated(row.Text) : QString::fromUtf8(row.Text);
    return std::nullopt;
}

const TCodeText MatchTypes[] = {
    {1, "MS"}, {2, "WS"}, {3, "MD"}, {4, "WD"}, {5, "XD"}, {7, "QS"}, {11, "BS"}, {12, "GS"},
    {13, "BD"}, {14, "GD"}, {17, "QD"}, {101, "S"}, {102, "D"}, {103, "T"},
};
const TCodeText EventTypes[] = {{0, "<None>"}, {1, "Singles"}, {2, "Doubles"}};
// Codes with no row, such as 9, come out of StageTypeText as "*".
const TCodeText StageTypes[] = {
    {1, "Main Draw"}, {2, "Qualifying"}, {3, "Lucky Losers"}, {4, "Pre-Qualifying"}, {5, "Consolation"},
    {6, "Q-Consolation"}, {7, "Second Draw"}, {8, "Playoff"}, {10, "Group Stage"}, {99, "Extra"},
    {9998, "Reserve"}, {9999, "Exclude"},
};
const TCodeText EventGenders[] = {
    {0, "<None>"}, {1, "Men"}, {2, "Women"}, {3, "Mixed"}, {4, "Boys"}, {5, "Girls"}, {6, "Any Gender"},
    {7, "Quad"},
};
const TCodeText Sports[] = {
    {0, "Tennis"}, {1, "Squash"}, {2, "Badminton"}, {3, "Table Tennis"}, {4, "Volleybal"}, {5, "Soccer"},
    {6, "Hockey"}, {7, "BasketBall"}, {8, "HandBall"}, {9, "KorfBall"}, {10, "Speedminton"}, {11, "Darts"},
    {12, "Racketlon"}, {13, "Judo"}, {15, "Padel"}, {16, "Pickleball"}, {17, "Bowls"},
};
const TCodeText PlayerGenders[] = {{1, "M"}, {2, "F"}};
const TCodeText EntryMethods[] = {{0, "Manual"}, {1, "Internet"}};
const TCodeText DrawFormatItemTypes[] = {
    {0, "Elimination"}, {1, "Round Robin + playoff"}, {2, "Monrad"}, {3, "Round Robin"},
    {4, "Round Robin + all positions"}, {6, "Round Robin - Home and Away"}, {7, "Round Robin - 3 Times"},
    {9, "Qualifying Draw"}, {10, "Compass"}, {11, "Round Robin + compass"}, {12, "RR + Playoff(2 per group)"},
};
const TCodeText DrawTypes[] = {
    {0, "<None>"}, {1, "Elimination"}, {2, "Round Robin"}, {3, "Monrad"}, {4, "Round Robin - Home and Away"},
    {5, "Compass"}, {6, "Qualifying Draw"}, {7, "Matchplay"}, {8, "Round Robin - 3 Times"},
    {9, "Round Robin - 4 Times"}, {10, "Continuous Feed-in"}, {11, "AMT"}, {12, "Round Robin - 5 Times"},
    {13, "Round Robin - 6 Times"}, {14, "Ranking System 16/5"}, {15, "Progressive Knockout"},
    {17, "Swiss Ladder"}, {18, "Double Elimination"},
};
const TCodeText PaymentMethods[] = {
    {1, "Cash"}, {2, "Online"}, {3, "CreditCard"}, {4, "Bank"}, {5, "Incasso CLIEOP (oud)"}, {6, "Paypal"},
    {7, "Active"}, {8, "NuPay"}, {9, "Cheque"}, {10, "iDeal"}, {12, "Incasso SEPA"}, {13, "GMO"},
    {14, "MTC"}, {16, "iDeal2"}, {17, "Stripe"}, {18, "PayEx"}, {19, "CyberSource"}, {20, "Paytrail"},
    {21, "MakeCommerce"}, {22, "Quickpay"}, {23, "PayDollar"}, {1000, "Admin"},
};
const TCodeText ParaClassStatuses[] = {{1, "N"}, {2, "R"}, {3, "C"}};
const TCodeText WithdrawalKindTexts[] = {{1, "Withdrawal"}, {2, "Retirement"}};
// Short forms for the codes of WithdrawalKindTexts; a new kind needs a row in both tables.
const TCodeText WithdrawalKindCodes[] = {{1, "W/D"}, {2, "Ret."}};
const TCodeText ScheduleSelections[] = {
    {0, "All matches"}, {1, "Skip playing prev week"}, {2, "Playing prev week"}, {3, "Top half"},
    {4, "Bottom half"}, {5, "Skip matches with links"}, {6, "Only matches with links"},
};
const TCodeText CodeViolations[] = {
    {1, "Del"}, {2, "AOb"}, {3, "VOb"}, {4, "BA"}, {5, "RA"}, {6, "VA"}, {7, "PhA"}, {8, "CC"}, {9, "BE"},
    {10, "UnC"}, {11, "Pm"}, {21, "D&E"}, {22, "Late WD"}, {23, "Concurrency"}, {24, "Punctuality"},
    {25, "NS"}, {26, "CU"}, {27, "REA"}, {28, "LC"}, {29, "FCM"}, {30, "SI"}, {31, "TV"}, {32, "CER"},
    {33, "MC"}, {34, "PUN10"}, {35, "PUN15"}, {36, "EFNP"}, {37, "HB"}, {38, "STR"}, {39, "PAE"},
    {40, "OTH"}, {41, "PC"}, {42, "D"}, {43, "LT"}, {44, "PAY"}, {45, "NSEF"}, {48, "SM"}, {49, "LWB"},
    {50, "LWA"}, {101, "WQ12QS"}, {102, "WQ57QS"}, {103, "ZQ12AS"}, {104, "ZQ57AS"}, {105, "WM12QS"},
    {106, "WM57QS"}, {107, "WM12S"}, {108, "WM57S"}, {109, "ZM12S"}, {110, "ZM57S"}, {111, "WQ12S"},
    {112, "WQ57S"}, {113, "PFLWMD"}, {114, "PFLWQD"}, {121, "LWFD"}, {122, "LWQSD"}, {123, "LWSD"},
    {131, "DM12S"}, {132, "DM57S"}, {133, "LWDSD"}, {134, "LWDD"}, {135, "DM12DS"}, {136, "DM57DS"},
    {151, "WDB"}, {152, "WDD"}, {153, "WDF"},
};
const TCodeText FeedInKinds[] = {
    {1, "First Round"}, {2, "First Match"}, {3, "Full Feed-In"}, {4, "Custom"}, {5, "Triple Plate"},
    {6, "Repechage (Semi finalist)"}, {7, "Repechage (All rounds)"},
};
const TCodeText StageEntryStatusTexts[] = {
    {0, "<None>"}, {1, "Wild Card"}, {2, "Lucky Loser"}, {3, "Qualifier"}, {4, "Direct Acceptance"},
    {5, "Qualifying Acceptance"}, {6, ">MD"}, {7, "Disqualified"}, {8, "Junior Reserved"}, {9, ""},
    {10, "Junior Regional Reserved"}, {21, "Protected Ranking"}, {22, "Special Ranking"},
    {23, "Special Exempt"}, {24, "Junior Exempt"}, {25, "Alternate"}, {26, ">Alternate List"},
    {27, ">Withdrew"}, {28, ">Medical"}, {29, ">Qualifying List"}, {30, "Under 16 Exempt"},
    {31, "Host Country Place"}, {32, "NOC Universality Place"}, {33, "Feed Up"},
    {104, "Promoted to main draw"}, {105, "Substitution"}, {106, "Promoted from reserves"},
    {107, "Promoted from qualifying"}, {108, "Did not show"}, {109, "Withdrawn"}, {110, "Forced Withdrawal"},
    {111, "Seed Withdrawal Move"},
};
// Lists the same codes as StageEntryStatusTexts, so that a status has both a long text and a short
// one; add new statuses to both.
const TCodeText StageEntryStatusCodes[] = {
    {0, ""}, {1, "WC"}, {2, "LL"}, {3, "Q"}, {4, "DA"}, {5, "QA"}, {6, ">MD"}, {7, "DSQ"}, {8, "JR"},
    {9, "IR"}, {10, "JRR"}, {21, "PR"}, {22, "SR"}, {23, "SE"}, {24, "JE"}, {25, "A"}, {26, ">Alt"},
    {27, ">W/D"}, {28, ">Med"}, {29, ">Qual"}, {30, "16E"}, {31, "HP"}, {32, "NP"}, {33, "FU"},
    {104, "PMD"}, {105, "SUB"}, {106, "PFR"}, {107, "PFQ"}, {108, "DNS"}, {109, "WDN"}, {110, "FWDN"},
    {111, "SWM"},
};
const TCodeText SignInStatuses[] = {
    {1, "Signed-in"}, {2, "Pres Elig"}, {3, "Apply SE"}, {4, "MDO"}, {5, "Not Req."}, {6, "Confirmed"},
    {7, "Pres/SE"}, {8, "Pres/SE/Q"}, {9, "Online"}, {10, "Phone"}, {11, "SupRef"}, {12, "Email"},
    {13, "TmCoach"}, {14, "Phone+Email"},
};
const TCodeText AcceptLists[] = {
    {1, "Main"}, {2, "Qual"}, {4, "OSA"}, {5, "Q WCM"}, {6, "A WCM"}, {7, "A WCQ"}, {10, "Do"},
    {11, "OSWC"}, {12, "PreQ"},
};
const TCodeText Grades[] = {
    {22, "Grade 1"}, {23, "Grade 2"}, {24, "Grade 3"}, {25, "Grade 4"}, {26, "Grade 5"}, {27, "Grade A"},
    {28, "Grade B"}, {29, "Grade B1"}, {30, "Grade B2"}, {31, "Grade B3"},
};
const TCodeText MessageStatuses[] = {
    {0, "Not sent"}, {1, "Sent per e-mail"}, {2, "Waiting for confirmation"}, {3, "Sent per SMS"},
    {100, "Confirmed"},
};
// The lookup returns %s as it stands: code 2 gives "Not Before %s", and the caller has to put the
// time in.
const TCodeText OrderOfPlayItems[] = {
    {0, "Followed by"}, {1, "Starting at %s"}, {2, "Not Before %s"}, {3, "After Rest, Time TBA"},
    {4, "After Rest, Not Before %s"}, {5, "Court and Time TBA"}, {6, "Not before %s, Court TBA"},
    {7, "After rest, NB %s, Court TBA"}, {8, "After rest, Court & Time TBA"}, {9, "Time TBA"},
    {10, "After 10 min"}, {11, "After 15 min"}, {12, "After 20 min"}, {13, "After 30 min"},
    {14, "After 45 min"},
};
// Rating letter codes of organisation 17, keyed by the rating times ten.
const TCodeText RoqRatingCodes[] = {
    {110, "G1*"}, {111, "G1"}, {112, "G2"}, {113, "G3"}, {114, "G4"}, {120, "O1*"}, {121, "O1"},
    {122, "O2"}, {123, "O3"}, {124, "O4"}, {131, "R1"}, {132, "R2"}, {133, "R3"}, {134, "R4"},
};
// Ratings times ten in rising order. ROQRatingIndex returns the position in this list, so
// inserting a value shifts the index of all that follow it. The last 14 values are the keys of
// RoqRatingCodes.
const int RoqRatingScale[] = {11,  12,  21,  22,  31,  32,  41,  42,  51,  52,  61,  62,
                              71,  72,  81,  82,  91,  92,  101, 102, 110, 111, 112, 113,
                              114, 120, 121, 122, 123, 124, 131, 132, 133, 134};

}  // namespace

// Defines two overloads for a table: one writes into the caller's text, the other returns a new
// one by calling the first. Unknown is a statement pasted into the else branch, where it can use
// Text, and it runs for a code the table does not list.
#define ORVANE_CODE_TEXT(Name, Table, Unknown)                               \
    void Name(int Code, QString& Text) {                                     \
        if (auto found = Find(Table, Code)) Text = *found; else Unknown;    \
    }                                                                        \
    QString Name(int Code) {                                                 \
        QString text;                                                        \
        Name(Code, text);                                                    \
        return text;                                                         \
    }
// Most of these clear the text for an unlisted code. With (void)0 the caller's text stays as it
// was, so a default can be set beforehand; the returning overload then gives an empty text.
ORVANE_CODE_TEXT(MatchTypeCode, MatchTypes, Text.clear())
ORVANE_CODE_TEXT(EventTypeText, EventTypes, Text.clear())
ORVANE_CODE_TEXT(StageTypeText, StageTypes, Text = QStringLiteral("*"))
ORVANE_CODE_TEXT(GenderText, EventGenders, Text.clear())
ORVANE_CODE_TEXT(SportText, Sports, Text.clear())
ORVANE_CODE_TEXT(GenderLetter, PlayerGenders, Text.clear())
ORVANE_CODE_TEXT(EntryMethodText, EntryMethods, (void)0)
ORVANE_CODE_TEXT(DrawFormatItemTypeText, DrawFormatItemTypes, (void)0)
ORVANE_CODE_TEXT(DrawTypeText, DrawTypes, Text.clear())
ORVANE_CODE_TEXT(PaymentMethodText, PaymentMethods, Text.clear())
ORVANE_CODE_TEXT(ParaClassStatusCode, ParaClassStatuses, Text.clear())
ORVANE_CODE_TEXT(WithdrawalKindText, WithdrawalKindTexts, Text.clear())
ORVANE_CODE_TEXT(WithdrawalKindCode, WithdrawalKindCodes, Text.clear())
ORVANE_CODE_TEXT(ScheduleSelectionText, ScheduleSelections, Text.clear())
ORVANE_CODE_TEXT(CodeViolationText, CodeViolations, Text.clear())
ORVANE_CODE_TEXT(FeedInKindText, FeedInKinds, Text.clear())
ORVANE_CODE_TEXT(StageEntryStatusText, StageEntryStatusTexts, Text.clear())
ORVANE_CODE_TEXT(StageEntryStatusCode, StageEntryStatusCodes, Text.clear())
ORVANE_CODE_TEXT(SignInStatusText, SignInStatuses, Text.clear())
ORVANE_CODE_TEXT(MessageStatusText, MessageStatuses, Text.clear())
ORVANE_CODE_TEXT(OrderOfPlayItemText, OrderOfPlayItems, Text.clear())
#undef ORVANE_CODE_TEXT

bool IsQAVOrganization(int organization) { return organization == 83 || organization == 102 || organization == 126; }

// Grades are literal texts, never translated.
void GradeText(int code, QString& text) {
    if (auto found = Find(Grades, code, false)) text = *found; else text.clear();
}
QString GradeText(int code) {
    QString text;
    GradeText(code, text);
    return text;
}

// The reserve list is handled before the table because its wording depends on the organisation:
// "Alt" for 83, 102 and 126, "Res" for the others.
void AcceptListText(int code, int organization, QString& text) {
    if (code == alReserve)
        text = IsQAVOrganization(organization) ? Translated("Alt") : Translated("Res");
    else if (auto found = Find(AcceptLists, code))
        text = *found;
    else
        text.clear();
}
QString AcceptListText(int code, int organization) {
    QString text;
    AcceptListText(code, organization, text);
    return text;
}

namespace {

// to_chars ignores the locale and writes no terminator, so the length comes from res.ptr. The
// largest double has 309 digits before the point, which leaves ample room in the buffer for the 19
// decimals at most that are asked for here.
std::string CharsFixed(double value, int decimals) {
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}

// Fixed notation with halves (exact ties of the binary value) rounded away from zero, as the
// run time's formatter does.
std::string RoundedFixed(double value, int decimals) {
    // Writes one decimal more than wanted and reads it back. If that gives the same double and the
    // last digit is 5, the value counts as a tie.
    const std::string longer = CharsFixed(value, decimals + 1);
    double back = 0;
    std::from_chars(longer.data(), longer.data() + longer.size(), back);
    // to_chars alone would round a tie such as 0.125 to the even 0.12. Moving the value one step
    // away from zero first gives 0.13, and -0.125 gives -0.13. 2.675 reads back equal too, so it
    // becomes 2.68 although its double lies just below the tie.
    if (back == value && !longer.empty() && longer.back() == '5')
        value = std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
    return CharsFixed(value, decimals);
}

std::string CharsScientific(double value, int decimals) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, decimals);
    return std::string(buf, res.ptr);
}

// The same tie rule for exponent notation; the digit to test stands just before the 'e'. 1.25 with
// one decimal becomes 1.3e+00.
std::string RoundedScientific(double value, int decimals) {
    const std::string longer = CharsScientific(value, decimals + 1);
    double back = 0;
    std::from_chars(longer.data(), longer.data() + longer.size(), back);
    if (back == value && longer[longer.find('e') - 1] == '5')
        value = std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
    return CharsScientific(value, decimals);
}

// Counts the digits before the point without sign and leading zeros: "-12.3" gives 2 and "0.50"
// gives 0. When there are only zeros, the search finds nothing and min makes erase take the whole
// part.
int IntegerDigits(const std::string& fixed) {
    std::size_t start = fixed[0] == '-' ? 1 : 0;
    std::size_t point = fixed.find('.');
    if (point == std::string::npos) point = fixed.size();
    std::string intPart = fixed.substr(start, point - start);
    intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size()));
    return int(intPart.size());
}

// Has to be the last step, since the formatter's other steps look for '.' in the text. No
// thousands separators are added.
QString Localised(const std::string& text) {
    QString result = QString::fromLatin1(text.data(), qsizetype(text.size()));
    result.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return result;
}

}  // namespace

// precision is the limit of significant digits, digits the number of decimals shown. 1234.56 with
// 5 and 4 is rounded to 1234.6 and padded to 1234.6000.
QString FixedFloatText(double value, int precision, int digits) {
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    // Infinity and NaN have to leave here, because the digit count and the exponent parsing below
    // need a finite number.
    if (!std::isfinite(value)) return QString::number(value);
    // 1234.5 gives 4 and 0.05 gives -1, so small values may keep more decimals. Zero is set apart
    // because its logarithm is minus infinity, which cannot be converted to int.
    int intDigits = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value)))) + 1;
    if (intDigits <= precision) {
        // Keep at most Precision significant digits, then pad the decimals with zeros.
        const int decimals = std::clamp(precision - intDigits, 0, digits);
        std::string text = RoundedFixed(value, decimals);
        // Rounding can add a digit, so the count is taken again from the text. 9999.96 with
        // precision 4 becomes 10000, five digits, and goes on to the exponent form as 1E4.
        if (IntegerDigits(text) <= precision) {
            if (digits > decimals) {
                // Text rounded to no decimals has no point yet, so one is needed before the zeros.
                if (decimals == 0) text += '.';
                text.append(std::size_t(digits - decimals), '0');
            }
            // A small negative value can round to "-0.00"; the sign is dropped when no other digit
            // than 0 is left.
            if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
            return Localised(text);
        }
    }
    // Too many digits before the point: exponent notation with Precision significant digits.
    std::string text = RoundedScientific(value, precision - 1);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    // stoi drops the plus sign and the leading zero, so "+05" becomes 5: 123456 with precision 5
    // ends as 1.2346E5.
    const int exponent = std::stoi(text.substr(e + 1));
    // With precision 1 the mantissa has no point and stays as it is; otherwise the trailing zeros
    // go, and then a point left at the end.
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    return Localised(mantissa + "E" + std::to_string(exponent));
}

QString PointsText(double value, int organization) {
    // An exact zero shows as empty; a small value such as 0.001 still gives "0.00".
    if (value == 0) return {};
    return FixedFloatText(value, 8, organization == 69 ? 4 : 2);
}

QString WeightText(double value) { return value == 0 ? QString() : FixedFloatText(value, 5, 1); }

// Four significant digits come before kzrDecimals: 12.3456 with 3 decimals is rounded to 12.35 and
// shown as 12.350.
QString KZRText(double value, int kzrDecimals) {
    return value == 0 ? QString() : FixedFloatText(value, 4, kzrDecimals);
}

QString UTRText(double value) { return value == 0 ? QString() : FixedFloatText(value, 4, 2); }

namespace {

// The rating times ten, rounded halves to even; none for a value far outside the scale (or not a
// number), which has no code: a stray value in a list must not stop the list from being shown.
std::optional<std::int64_t> RoqRatingKey(double value) {
    // Written as a negated comparison so that NaN, for which the comparison is false, is turned
    // away too. The bound also keeps ten times the value well within 64 bits.
    if (!(std::fabs(value) < 1e9)) return std::nullopt;
    return RoundHalfEven(value * 10);
}

}  // namespace

// For orgROQ, values below 11 stay numbers with one decimal, and from 11 up they become letter
// codes: 11.2 has the key 112 and gives "G2". A key without a row, such as 115 for 11.5, gives an
// empty text.
QString RatingText(double value, int organization) {
    if (value == 0) return {};
    if (organization != orgROQ) return FixedFloatText(value, 5, organization == 89 ? 2 : 4);
    if (value < 11) return FixedFloatText(value, 4, 1);
    const std::optional<std::int64_t> key = RoqRatingKey(value);
    for (const TCodeText& row : RoqRatingCodes)
        if (key && row.Code == *key) return QString::fromLatin1(row.Text);
    return {};
}

int ROQRatingIndex(double value) {
    const std::optional<std::int64_t> optionalKey = RoqRatingKey(value);
    if (!optionalKey) return 0;
    const std::int64_t key = *optionalKey;
    const auto* end = std::end(RoqRatingScale);
    const auto* it = std::find(std::begin(RoqRatingScale), end, key);
    return it == end ? 0 : int(it - std::begin(RoqRatingScale)) + 1;
}

}  // namespace orvane
