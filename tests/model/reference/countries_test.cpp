/*
 * Fills a country list for a sport number and an organisation number, then checks which rows it
 * holds, what their names and codes are, and how they are looked up. Both numbers can decide
 * whether a row is present, and the sport can also change a row's name or code. Row checks go
 * through ExpectRow, which finds the row by ID, so they don't depend on its position. Several
 * tests refill one list and rely on each fill discarding the rows before it.
 */
#include "model/reference/countries.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvane;

namespace {

constexpr int kTennis = 0, kSquash = 1, kBadminton = 2, kTableTennis = 3;

// A set would hide a repeated ID, so the caller also compares Count(): 246 rows and 246 different
// IDs together rule out duplicates.
std::set<int> Ids(TCountries& countries) {
    std::set<int> ids;
    for (int i = 0; i < countries.Count(); ++i) ids.insert(countries.Items(i)->ID());
    return ids;
}

struct TRow {
    int ID;
    const char* Name;
    const char* OrvaneCode;
    const char* Code;
    const char* ISOCode;
};

// ASSERT_NE returns from this helper alone, before the null pointer is used, and the calling test
// goes on with its next row. The ID is printed with each failure because many rows share these
// lines. The image index has no field in TRow: it must equal the ID.
void ExpectRow(TCountries& countries, const TRow& row) {
    const TCountry* country = countries.ItemByID(row.ID);
    ASSERT_NE(country, nullptr) << row.ID;
    EXPECT_EQ(country->Name(), QString::fromUtf8(row.Name)) << row.ID;
    EXPECT_EQ(country->OrvaneCode(), row.OrvaneCode) << row.ID;
    EXPECT_EQ(country->Code(), row.Code) << row.ID;
    EXPECT_EQ(country->ISOCode(), row.ISOCode) << row.ID;
    EXPECT_EQ(country->ImageIndex(), row.ID) << row.ID;
}

}  // namespace

TEST(Countries, RowsPresentDependOnSportAndOrganisation) {
    TCountries countries;
    FillCountries(countries, kTennis, 0);
    EXPECT_EQ(countries.Count(), 246);
    std::set<int> tennis;
    // IDs 1 to 243 give 243 rows and the three inserted after them make 246, the count checked
    // above.
    for (int id = 1; id <= 243; ++id) tennis.insert(id);
    tennis.insert({245, 246, 251});
    EXPECT_EQ(Ids(countries), tennis);

    // With this sport 244, 251 and 252 are absent from 1 to 256, which leaves 253 rows.
    FillCountries(countries, kBadminton, 0);
    EXPECT_EQ(countries.Count(), 253);
    EXPECT_EQ(countries.ItemByID(244), nullptr);
    EXPECT_EQ(countries.ItemByID(251), nullptr);
    EXPECT_EQ(countries.ItemByID(252), nullptr);

    FillCountries(countries, kSquash, 0);
    EXPECT_EQ(countries.Count(), 246);
    EXPECT_NE(countries.ItemByID(252), nullptr);

    // Each of these organisations adds one row, 244, to the 246 of the plain tennis list. Its name
    // ends in a blank that its codes lack.
    for (int organization : {83, 102, 126}) {
        FillCountries(countries, kTennis, organization);
        EXPECT_EQ(countries.Count(), 247) << organization;
        ExpectRow(countries, {244, "QAV ", "QAV", "QAV", "QAV"});
    }
}

TEST(Countries, IdsAreStableAndRowsAreInAscendingOrder) {
    TCountries countries;
    FillCountries(countries, kBadminton, 83);
    EXPECT_EQ(countries.Count(), 254);
    // Strictly less between neighbours proves both the order and that no ID occurs twice. With 254
    // rows running from 1 to 256, two numbers are unused, so an ID can't be worked out from an
    // index.
    for (int i = 1; i < countries.Count(); ++i)
        EXPECT_LT(countries.Items(i - 1)->ID(), countries.Items(i)->ID());
    EXPECT_EQ(countries.Items(0)->ID(), 1);
    EXPECT_EQ(countries.Items(countries.Count() - 1)->ID(), 256);
}

TEST(Countries, RowsWithTheirCodesAndDepartures) {
    TCountries countries;
    FillCountries(countries, kBadminton, 0);
    // The three codes of a row are independent: 76 has GUI, then GIN twice, while 215 has GUF,
    // FGU, GUF. An ISO code may be empty, as for England. Blanks at the end of a name, as in 240
    // and 243, belong to the stored value and must match exactly.
    const TRow rows[] = {
        {1, "Afghanistan", "AFG", "AFG", "AFG"},
        {2, "Netherlands Antilles", "AHO", "AHO", "ANT"},
        {4, "Algeria", "ALG", "ALG", "DZA"},
        {57, "England", "ENG", "ENG", ""},
        {71, "Germany", "GER", "GER", "DEU"},
        {76, "Guinee", "GUI", "GIN", "GIN"},
        {109, "Lebanon", "LIB", "LBN", "LBN"},
        {131, "Netherlands", "NED", "NED", "NLD"},
        {147, "Korea, Dem. People's Rep.", "PRK", "PRK", "PRK"},
        {150, "Romania", "ROM", "ROU", "ROU"},
        {158, "Singapore", "SIN", "SGP", "SGP"},
        {180, "Chinese Taipei", "TPE", "TPE", "TWN"},
        {181, "Trinidad and Tobago", "TRI", "TTO", "TTO"},
        {196, "Yugoslavia", "YUG", "YUG", "YUG"},
        {215, "French Guiana", "GUF", "FGU", "GUF"},
        {222, "Montenegro", "MGO", "MNE", "MNE"},
        {228, "Pacific Oceania", "POC", "POC", "POC"},
        {231, "Serbia and Montenegro", "SCG", "SCG", "SCG"},
        {233, "Northern Mariana Islands", "NMP", "NMI", "MNP"},
        {239, "Kosovo", "KOS", "KOS", "UNK"},
        {240, "Curaçao ", "CUW", "CUW", "CUW"},
        {243, "Asia ", "ASI", "ASI", ""},
        {245, "Saint Helena ", "SHN", "SHN", ""},
        {247, "Chinese Taipei", "CTU", "TPE.", "TWN"},
        {248, "Russian Olympic Committee", "ROC", "ROC", "ROC"},
        {256, "NOC KENYA", "NOK", "NOK", "NOK"},
    };
    for (const TRow& row : rows) ExpectRow(countries, row);
}

TEST(Countries, SportDependentNamesAndCodes) {
    struct TCase {
        int Sport;
        TRow Row;
    };
    // The pairs show which field moves with the sport. Row 202 keeps GLD as its first code while
    // the second is GRL or GLD; row 235 changes its name as well as its second code.
    const TCase cases[] = {
        {kTennis, {51, "Czechia", "CZE", "CZE", "CZE"}},
        {kSquash, {51, "Czech Republic", "CZE", "CZE", "CZE"}},
        {kTableTennis, {201, "Faroe Islands", "FRO", "FAR", ""}},
        {kTennis, {201, "Faroe Islands", "FRO", "FAE", ""}},
        {kBadminton, {202, "Greenland", "GLD", "GRL", "GRL"}},
        {kTennis, {202, "Greenland", "GLD", "GLD", "GRL"}},
        {kTableTennis, {209, "Anguilla", "ANU", "AIA", "AIA"}},
        {kBadminton, {209, "Anguilla", "ANU", "ANU", "AIA"}},
        {kBadminton, {210, "New Caledonia", "NCL", "NCL", "NCL"}},
        {kTennis, {210, "New Caledonia", "NCL", "CAL", "NCL"}},
        {kBadminton, {235, "Tahiti", "PYF", "TAH", "PYF"}},
        {kTennis, {235, "French Polynesia", "PYF", "PYF", "PYF"}},
    };
    for (const TCase& c : cases) {
        TCountries countries;
        FillCountries(countries, c.Sport, 0);
        ExpectRow(countries, c.Row);
    }
}

TEST(Countries, LookUpsFoldAsciiCaseAndDoNotTrim) {
    TCountries countries;
    FillCountries(countries, kBadminton, 0);
    EXPECT_EQ(countries.FindCode("TPE")->ID(), 180);
    // The full stop is part of the code: rows 180 and 247 share a name and are told apart by TPE
    // and TPE. alone.
    EXPECT_EQ(countries.FindCode("tpe.")->ID(), 247);
    EXPECT_EQ(countries.FindCode("ned")->ID(), 131);
    EXPECT_EQ(countries.FindCode(" NED"), nullptr);
    EXPECT_EQ(countries.FindCode("NED "), nullptr);
    EXPECT_EQ(countries.FindCode("   "), nullptr);
    EXPECT_EQ(countries.FindCode(""), nullptr);
    EXPECT_EQ(countries.FindOrvaneCode("ctu")->ID(), 247);
    EXPECT_EQ(countries.FindISOCode("nld")->ID(), 131);
    EXPECT_EQ(countries.FindName("NETHERLANDS")->ID(), 131);
    EXPECT_EQ(countries.FindName("Asia"), nullptr);  // the stored name keeps its blank
    EXPECT_EQ(countries.FindName("asia ")->ID(), 243);
}

TEST(Countries, ItemByIdZeroFindsNothingAndRefillingReplacesTheRows) {
    TCountries countries;
    // The row really is in the list with ID 0, yet the look-up by that ID must still return null.
    AddCountry(countries, 0, "Nowhere", "NOW", "NOW", "");
    EXPECT_EQ(countries.ItemByID(0), nullptr);
    FillCountries(countries, kTennis, 0);
    // The second fill would give 492 rows if it appended; 246 shows that it starts from an empty
    // list, which also removes the row added by hand.
    FillCountries(countries, kTennis, 0);
    EXPECT_EQ(countries.Count(), 246);
    EXPECT_EQ(countries.FindCode("NOW"), nullptr);
}
