/*
 * Holds the built-in country table, fills a collection from it for a given sport and organisation,
 * and finds records by code or name. FillCountries empties the collection, skips rows that
 * RowPresent rejects, replaces some names and codes by sport, and appends the rest through
 * AddCountry in table order. The finders share one linear scan over the filled records, so they
 * see the adjusted values and not the raw rows, and table order decides which of two equal entries
 * is found.
 */
#include "model/reference/countries.h"

#include "base/ascii_text.h"
#include "base/checked_int.h"
#include "model/core/enumerations.h"

#include <string>

namespace orvane {

namespace {


// One row of the built-in table. The three codes are separate sets and may disagree or cross:
// "BRN" is Bahrain as Code but Brunei Darussalem as ISOCode, so a code must be looked up with the
// finder for its own set.
struct TCountryRow {
    // Becomes both the record's ID and its image index, and is what RowPresent and the switch in
    // FillCountries test. Renumbering a row breaks all of these.
    int ID;
    // Read as UTF-8, because the table holds a name with a letter outside ASCII.
    const char* Name;
    // Ends up as the record's OrvaneCode, unchanged for every sport.
    const char* ServiceCode;
    // The code for general use; FillCountries replaces it for a few ids.
    const char* Code;
    // Copied to the record as it stands, whatever the sport.
    const char* ISOCode;
};

// Names and codes by id; the rows that depend on the sport or organisation are adjusted below.
const TCountryRow CountryRows[] = {
    {1, "Afghanistan", "AFG", "AFG", "AFG"},
    {2, "Netherlands Antilles", "AHO", "AHO", "ANT"},
    {3, "Albania", "ALB", "ALB", "ALB"},
    {4, "Algeria", "ALG", "ALG", "DZA"},
    {5, "Andorra", "AND", "AND", "AND"},
    {6, "Angola", "ANG", "ANG", "AGO"},
    {7, "Antigua and Barbuda", "ANT", "ANT", "ATG"},
    {8, "Argentina", "ARG", "ARG", "ARG"},
    {9, "Armenia", "ARM", "ARM", "ARM"},
    {10, "Aruba", "ARU", "ARU", "ABW"},
    {11, "American Samoa", "ASA", "ASA", "ASM"},
    {12, "Australia", "AUS", "AUS", "AUS"},
    {13, "Austria", "AUT", "AUT", "AUT"},
    {14, "Azerbaijan", "AZE", "AZE", "AZE"},
    {15, "Bahamas", "BAH", "BAH", "BHS"},
    {16, "Bangladesh", "BAN", "BAN", "BGD"},
    {17, "Barbados", "BAR", "BAR", "BRB"},
    {18, "Burundi", "BDI", "BDI", "BDI"},
    {19, "Belgium", "BEL", "BEL", "BEL"},
    {20, "Benin", "BEN", "BEN", "BEN"},
    {21, "Bermuda", "BER", "BER", "BMU"},
    {22, "Bhutan", "BHU", "BHU", "BTN"},
    {23, "Bosnia and Herzegovina", "BIH", "BIH", "BIH"},
    {24, "Belize", "BIZ", "BIZ", "BLZ"},
    {25, "Belarus", "BLR", "BLR", "BLR"},
    {26, "Bolivia", "BOL", "BOL", "BOL"},
    {27, "Botswana", "BOT", "BOT", "BWA"},
    {28, "Brazil", "BRA", "BRA", "BRA"},
    {29, "Bahrain", "BRN", "BRN", "BHR"},
    {30, "Brunei Darussalem", "BRU", "BRU", "BRN"},
    {31, "Bulgaria", "BUL", "BUL", "BGR"},
    {32, "Burkina Faso", "BUR", "BUR", "BFA"},
    {33, "Central African Republic", "CAF", "CAF", "CAF"},
    {34, "Cambodia", "CAM", "CAM", "KHM"},
    {35, "Canada", "CAN", "CAN", "CAN"},
    {36, "Cayman Islands", "CAY", "CAY", "CYM"},
    {37, "Congo", "CGO", "CGO", "COG"},
    {38, "Chad", "CHA", "CHA", "TCD"},
    {39, "Chile", "CHI", "CHI", "CHL"},
    {40, "China", "CHN", "CHN", "CHN"},
    {41, "Ivory Coast", "CIV", "CIV", "CIV"},
    {42, "Cameroon", "CMR", "CMR", "CMR"},
    {43, "Cook Islands", "COK", "COK", "COK"},
    {44, "Colombia", "COL", "COL", "COL"},
    {45, "Comoros", "COM", "COM", "COM"},
    {46, "Cape Verde", "CPV", "CPV", "CPV"},
    {47, "Costa Rica", "CRC", "CRC", "CRI"},
    {48, "Croatia", "CRO", "CRO", "HRV"},
    {49, "Cuba", "CUB", "CUB", "CUB"},
    {50, "Cyprus", "CYP", "CYP", "CYP"},
    {51, "Czechia", "CZE", "CZE", "CZE"},
    {52, "Denmark", "DEN", "DEN", "DNK"},
    {53, "Djibouti", "DJI", "DJI", "DJI"},
    {54, "Dominican Republic", "DOM", "DOM", "DOM"},
    {55, "Ecuador", "ECU", "ECU", "ECU"},
    {56, "Egypt", "EGY", "EGY", "EGY"},
    {57, "England", "ENG", "ENG", ""},
    {58, "El Salvador", "ESA", "ESA", "SLV"},
    {59, "Spain", "ESP", "ESP", "ESP"},
    {60, "Estonia", "EST", "EST", "EST"},
    {61, "Ethiopia", "ETH", "ETH", "ETH"},
    {62, "Fiji", "FIJ", "FIJ", "FJI"},
    {63, "Finland", "FIN", "FIN", "FIN"},
    {64, "France", "FRA", "FRA", "FRA"},
    {65, "Gabon", "GAB", "GAB", "GAB"},
    {66, "Gambia", "GAM", "GAM", "GMB"},
    {67, "Great Britain", "GBR", "GBR", "GBR"},
    {68, "Guinea-Bissea", "GBS", "GBS", "GNB"},
    {69, "Georgia", "GEO", "GEO", "GEO"},
    {70, "Equatorial Guinea", "GEQ", "GEQ", "GNQ"},
    {71, "Germany", "GER", "GER", "DEU"},
    {72, "Ghana", "GHA", "GHA", "GHA"},
    {73, "Greece", "GRE", "GRE", "GRC"},
    {74, "Grenada", "GRN", "GRN", "GRD"},
    {75, "Guatemala", "GUA", "GUA", "GTM"},
    {76, "Guinee", "GUI", "GIN", "GIN"},
    {77, "Guam", "GUM", "GUM", "GUM"},
    {78, "Guyana", "GUY", "GUY", "GUY"},
    {79, "Haiti", "HAI", "HAI", "HTI"},
    {80, "Hong Kong China", "HKG", "HKG", "HKG"},
    {81, "Honduras", "HON", "HON", "HND"},
    {82, "Hungary", "HUN", "HUN", "HUN"},
    {83, "Indonesia", "INA", "INA", "IDN"},
    {84, "India", "IND", "IND", "IND"},
    {85, "Iran", "IRI", "IRI", "IRN"},
    {86, "Ireland", "IRL", "IRL", "IRL"},
    {87, "Iraq", "IRQ", "IRQ", "IRQ"},
    {88, "Iceland", "ISL", "ISL", "ISL"},
    {89, "Israel", "ISR", "ISR", "ISR"},
    {90, "US Virgin Islands", "ISV", "ISV", "VIR"},
    {91, "Italy", "ITA", "ITA", "ITA"},
    {92, "British Virgin Islands", "IVB", "IVB", "VGB"},
    {93, "Jamaica", "JAM", "JAM", "JAM"},
    {94, "Jordan", "JOR", "JOR", "JOR"},
    {95, "Japan", "JPN", "JPN", "JPN"},
    {96, "Kazakhstan", "KAZ", "KAZ", "KAZ"},
    {97, "Kenya", "KEN", "KEN", "KEN"},
    {98, "Kyrgyzstan", "KGZ", "KGZ", "KGZ"},
    {99, "Kiribati", "KIR", "KIR", "KIR"},
    {100, "Korea", "KOR", "KOR", "KOR"},
    {101, "Saudi Arabia", "KSA", "KSA", "SAU"},
    {102, "Kuwait", "KUW", "KUW", "KWT"},
    {103, "Lao", "LAO", "LAO", "LAO"},
    {104, "Latvia", "LAT", "LAT", "LVA"},
    {105, "Libya", "LBA", "LBA", "LBY"},
    {106, "Liberia", "LBR", "LBR", "LBR"},
    {107, "St. Lucia", "LCA", "LCA", "LCA"},
    {108, "Losotho", "LES", "LES", "LSO"},
    {109, "Lebanon", "LIB", "LBN", "LBN"},
    {110, "Liechtenstein", "LIE", "LIE", "LIE"},
    {111, "Lithuania", "LTU", "LTU", "LTU"},
    {112, "Luxembourg", "LUX", "LUX", "LUX"},
    {113, "Madagascar", "MAD", "MAD", "MDG"},
    {114, "Morocco", "MAR", "MAR", "MAR"},
    {115, "Malaysia", "MAS", "MAS", "MYS"},
    {116, "Malawi", "MAW", "MAW", "MWI"},
    {117, "Moldova", "MDA", "MDA", "MDA"},
    {118, "Maldives", "MDV", "MDV", "MDV"},
    {119, "Mexico", "MEX", "MEX", "MEX"},
    {120, "Mongolia", "MGL", "MGL", "MNG"},
    {121, "North Macedonia", "MKD", "MKD", "MKD"},
    {122, "Mali", "MLI", "MLI", "MLI"},
    {123, "Malta", "MLT", "MLT", "MLT"},
    {124, "Monaco", "MON", "MON", "MCO"},
    {125, "Mozambique", "MOZ", "MOZ", "MOZ"},
    {126, "Mauritius", "MRI", "MRI", "MUS"},
    {127, "Mauritania", "MTN", "MTN", "MRT"},
    {128, "Myanmar", "MYA", "MYA", "MMR"},
    {129, "Namibia", "NAM", "NAM", "NAM"},
    {130, "Nicaragua", "NCA", "NCA", "NIC"},
    {131, "Netherlands", "NED", "NED", "NLD"},
    {132, "Nepal", "NEP", "NEP", "NPL"},
    {133, "Nigeria", "NGR", "NGR", "NGA"},
    {134, "Niger", "NIG", "NIG", "NER"},
    {135, "Norway", "NOR", "NOR", "NOR"},
    {136, "Nauru", "NRU", "NRU", "NRU"},
    {137, "New Zealand", "NZL", "NZL", "NZL"},
    {138, "Oman", "OMA", "OMA", "OMN"},
    {139, "Pakistan", "PAK", "PAK", "PAK"},
    {140, "Panama", "PAN", "PAN", "PAN"},
    {141, "Paraguay", "PAR", "PAR", "PRY"},
    {142, "Peru", "PER", "PER", "PER"},
    {143, "Philippines", "PHI", "PHI", "PHL"},
    {144, "Papua New Guinea", "PNG", "PNG", "PNG"},
    {145, "Poland", "POL", "POL", "POL"},
    {146, "Portugal", "POR", "POR", "PRT"},
    {147, "Korea, Dem. People's Rep.", "PRK", "PRK", "PRK"},
    {148, "Puerto Rico", "PUR", "PUR", "PRI"},
    {149, "Qatar", "QAT", "QAT", "QAT"},
    {150, "Romania", "ROM", "ROU", "ROU"},
    {151, "South Africa", "RSA", "RSA", "ZAF"},
    {152, "Russia", "RUS", "RUS", "RUS"},
    {153, "Rwanda", "RWA", "RWA", "RWA"},
    {154, "Western Samoa", "SAM", "SAM", "WSM"},
    {155, "Scotland", "SCO", "SCO", ""},
    {156, "Senegal", "SEN", "SEN", "SEN"},
    {157, "Seychelles", "SEY", "SEY", "SYC"},
    {158, "Singapore", "SIN", "SGP", "SGP"},
    {159, "St. Kitts and Nevis", "SKN", "SKN", "KNA"},
    {160, "Sierra Leone", "SLE", "SLE", "SLE"},
    {161, "Slovenia", "SLO", "SLO", "SVN"},
    {162, "San Marino", "SMR", "SMR", "SMR"},
    {163, "Solomon Islands", "SOL", "SOL", "SLB"},
    {164, "Somalia", "SOM", "SOM", "SOM"},
    {165, "Sri Lanka", "SRI", "SRI", "LKA"},
    {166, "Sao Tome and Principe", "STP", "STP", "STP"},
    {167, "Sudan", "SUD", "SUD", "SDN"},
    {168, "Switzerland", "SUI", "SUI", "CHE"},
    {169, "Suriname", "SUR", "SUR", "SUR"},
    {170, "Slovakia", "SVK", "SVK", "SVK"},
    {171, "Sweden", "SWE", "SWE", "SWE"},
    {172, "eSwatini", "SWZ", "SWZ", "SWZ"},
    {173, "Syrian Arab Republic", "SYR", "SYR", "SYR"},
    {174, "Tanzania", "TAN", "TAN", "TZA"},
    {175, "Thailand", "THA", "THA", "THA"},
    {176, "Tajikistan", "TJK", "TJK", "TJK"},
    {177, "Turkmenistan", "TKM", "TKM", "TKM"},
    {178, "Togo", "TOG", "TOG", "TGO"},
    {179, "Tonga", "TGA", "TGA", "TON"},
    {180, "Chinese Taipei", "TPE", "TPE", "TWN"},
    {181, "Trinidad and Tobago", "TRI", "TTO", "TTO"},
    {182, "Tunisia", "TUN", "TUN", "TUN"},
    {183, "Turkiye", "TUR", "TUR", "TUR"},
    {184, "United Arab Emirates", "UAE", "UAE", "ARE"},
    {185, "Uganda", "UGA", "UGA", "UGA"},
    {186, "Ukraine", "UKR", "UKR", "UKR"},
    {187, "Uruguay", "URU", "URU", "URY"},
    {188, "USA", "USA", "USA", "USA"},
    {189, "Uzbekistan", "UZB", "UZB", "UZB"},
    {190, "Vanuatu", "VAN", "VAN", "VUT"},
    {191, "Venezuela", "VEN", "VEN", "VEN"},
    {192, "Vietnam", "VIE", "VIE", "VNM"},
    {193, "St. Vincent and The Grenadines", "VIN", "VIN", "VCT"},
    {194, "Wales", "WAL", "WAL", ""},
    {195, "Yemen", "YEM", "YEM", "YEM"},
    {196, "Yugoslavia", "YUG", "YUG", "YUG"},
    {197, "Zaire", "ZAI", "ZAI", ""},
    {198, "Zambia", "ZAM", "ZAM", "ZMB"},
    {199, "Zimbabwe", "ZIM", "ZIM", "ZWE"},
    {200, "Gibraltar", "GIB", "GIB", "GIB"},
    {201, "Faroe Islands", "FRO", "FRO", ""},
    {202, "Greenland", "GLD", "GLD", "GRL"},
    {203, "Serbia", "SRB", "SRB", "SRB"},
    {204, "Eritrea", "ERI", "ERI", "ERI"},
    {205, "TRNC", "TNC", "TNC", ""},
    {206, "Northern Ireland", "NIR", "NIR", ""},
    {207, "Srpska", "SRP", "SRP", ""},
    {208, "Guernsey", "GGY", "GGY", ""},
    {209, "Anguilla", "ANU", "ANU", "AIA"},
    {210, "New Caledonia", "NCL", "NCL", "NCL"},
    {211, "Caribbean/West Indies", "CAR", "CAR", ""},
    {212, "Congo, Dem. Rep.", "COD", "COD", "COD"},
    {213, "Dominica", "DMA", "DMA", "DMA"},
    {214, "Eastern Caribbean", "ECA", "ECA", ""},
    {215, "French Guiana", "GUF", "FGU", "GUF"},
    {216, "Micronesia, Fed. States", "FSM", "FSM", "FSM"},
    {217, "Gilbert Islands", "GIL", "GIL", ""},
    {218, "Guadeloupe", "GUD", "GUD", "GLP"},
    {219, "Hawaii", "HAW", "HAW", ""},
    {220, "Macau China", "MAC", "MAC", "MAC"},
    {221, "Marshall Islands", "MHL", "MHL", "MHL"},
    {222, "Montenegro", "MGO", "MNE", "MNE"},
    {223, "Montserrat", "MNT", "MNT", "MSR"},
    {224, "Martinique", "MRN", "MRN", "MTQ"},
    {225, "Norfolk Island", "NFK", "NFK", "NFK"},
    {226, "Palestine", "PLE", "PLE", "PSE"},
    {227, "Palau", "PLW", "PLW", "PLW"},
    {228, "Pacific Oceania", "POC", "POC", "POC"},
    {229, "Reunion", "REU", "REU", "REU"},
    {230, "Turks & Caicos Islands", "TKS", "TKS", "TCA"},
    {231, "Serbia and Montenegro", "SCG", "SCG", "SCG"},
    {232, "Isle of Man", "IMN", "IMN", ""},
    {233, "Northern Mariana Islands", "NMP", "NMI", "MNP"},
    {234, "Timor-Leste", "TLS", "TLS", "TLS"},
    {235, "Tahiti", "PYF", "PYF", "PYF"},
    {236, "Tuvalu", "TUV", "TUV", "TUV"},
    {237, "Falkland Islands", "FAL", "FAL", ""},
    {238, "Jersey", "JEY", "JEY", ""},
    {239, "Kosovo", "KOS", "KOS", "UNK"},
    {240, "Curaçao ", "CUW", "CUW", "CUW"},
    {241, "Bonaire ", "BES", "BES", ""},
    {242, "Europe ", "EUR", "EUR", ""},
    {243, "Asia ", "ASI", "ASI", ""},
    {244, "QAV ", "QAV", "QAV", "QAV"},
    {245, "Saint Helena ", "SHN", "SHN", ""},
    {246, "South Sudan", "SSD", "SSD", "SSD"},
    {247, "Chinese Taipei", "CTU", "TPE.", "TWN"},
    {248, "Russian Olympic Committee", "ROC", "ROC", "ROC"},
    {249, "Refugee Olympic Team", "EOR", "EOR", "EOR"},
    {250, "NBFR", "NFR", "NFR", "NFR"},
    {251, "Russian Tennis Federation", "RTF", "RTF", "RTF"},
    {252, "RSF", "RSF", "RSF", "RSF"},
    {253, "Wallis and Futuna", "WLF", "WLF", "WLF"},
    {254, "Mayotte", "MYT", "MYT", "MYT"},
    {255, "MOROCCO Independent", "MIN", "MIN", "MIN"},
    {256, "NOC KENYA", "NOK", "NOK", "NOK"},
};

// Decides whether a row belongs in this tournament's list. Skipped rows leave gaps in the ids, so
// a position in the collection is not always the id less one: in badminton without row 244, id 245
// sits at index 243. Look records up by ID rather than by position.
bool RowPresent(int id, int sport, int organization) {
    // The one row that depends on the organisation and not on the sport.
    if (id == 244) return IsQAVOrganization(organization);
    // Row 247 carries the same name as row 180 and the same ISO code, so in badminton both are
    // present. FindName and FindISOCode then return row 180, which comes first; the differing Code
    // and service code still tell them apart.
    if (id >= 247 && id <= 250) return sport == spBadminton;
    if (id == 251) return sport == spTennis;
    if (id == 252) return sport == spSquash;
    if (id >= 253 && id <= 256) return sport == spBadminton;
    // Rows not named above go into each list, so a new row for one sport needs its own condition
    // here.
    return true;
}

}  // namespace

// The key is a pointer to one of TCountry's getters, which lets the four public finders share this
// scan. The first match in collection order is returned, still belonging to the collection, or
// null if there is none. Each call walks the list from the start.
template <typename TKey> TCountry* TCountries::FindBy(const QString& text, TKey key) {
    // Leaves before the scan, so a blank text cannot pick a record whose own field happens to be
    // blank.
    if (IsBlankText(text)) return nullptr;
    for (int i = 0; i < Count(); ++i) {
        TCountry* country = Items(i);
        if (SameTextAscii((country->*key)(), text)) return country;
    }
    return nullptr;
}

// Searches the code after the sport's adjustments, so the answer depends on the last fill: "GRL"
// finds Greenland in badminton, but nothing in the other sports, where its code is "GLD".
TCountry* TCountries::FindCode(const QString& text) { return FindBy(text, &TCountry::Code); }
// Searches the service codes, which do not vary by sport. "ROM" finds Romania here, while FindCode
// needs "ROU".
TCountry* TCountries::FindOrvaneCode(const QString& text) {
    return FindBy(text, &TCountry::OrvaneCode);
}
// Several records can share an ISO code, in which case the earliest one is returned.
TCountry* TCountries::FindISOCode(const QString& text) { return FindBy(text, &TCountry::ISOCode); }
// Matches the name as filled for the sport: "Tahiti" is found in badminton, "French Polynesia" in
// the others.
TCountry* TCountries::FindName(const QString& text) { return FindBy(text, &TCountry::Name); }

// Does not check whether the id or a code is already in the collection, so a caller adding its own
// country must choose a free id. The new record is returned for further changes.
TCountry* AddCountry(TCountries& countries, int id, const QString& name, const QString& serviceCode,
                     const QString& code, const QString& isoCode) {
    TCountry* country = countries.Add();
    // Replaces the -1 that a country's constructor sets, so the record carries the table's id.
    country->SetID(id);
    country->SetName(name);
    country->SetOrvaneCode(serviceCode);
    country->SetCode(code);
    country->SetISOCode(isoCode);
    // Pictures are picked by the same number as the id, so the two must stay equal.
    country->SetImageIndex(id);
    return country;
}

// The table itself is constant; each adjustment is made on local copies of name and code, so fills
// for different sports do not affect each other. Sports without special rows get 245 countries
// when row 244 is absent too.
void FillCountries(TCountries& countries, int sport, int organization) {
    // Makes a repeated call replace the list instead of adding every id a second time.
    countries.Clear();
    for (const TCountryRow& row : CountryRows) {
        // Tested before any text is built, so the switch below only sees rows that will be added.
        if (!RowPresent(row.ID, sport, organization)) continue;
        // Decoding this as Latin-1 would turn the two bytes of the "ç" in row 240 into two wrong
        // characters. The codes are plain ASCII, so Latin-1 is enough for them.
        QString name = QString::fromUtf8(row.Name);
        QString code = QString::fromLatin1(row.Code);
        // In these cases both branches assign a value, so the table's own text for that field is
        // never used; changing it there alone has no effect. Service and ISO codes are not touched
        // here.
        switch (row.ID) {
        // Only the name differs; the code is "CZE" in each sport.
        case 51: name = sport == spTennis ? QStringLiteral("Czechia") : QStringLiteral("Czech Republic"); break;
        // The table's "FRO" survives only as the service code, so FindOrvaneCode finds the islands
        // by it and FindCode does not.
        case 201: code = sport == spTableTennis ? QStringLiteral("FAR") : QStringLiteral("FAE"); break;
        // Badminton uses the same code as the ISO column; the service code remains "GLD".
        case 202: code = sport == spBadminton ? QStringLiteral("GRL") : QStringLiteral("GLD"); break;
        // Table tennis uses the code from the ISO column, the others the service code.
        case 209: code = sport == spTableTennis ? QStringLiteral("AIA") : QStringLiteral("ANU"); break;
        // Outside badminton the code "CAL" differs from both the service and the ISO code, which
        // are "NCL".
        case 210: code = sport == spBadminton ? QStringLiteral("NCL") : QStringLiteral("CAL"); break;
        // The one row where name and code change together. The service and ISO codes stay "PYF",
        // so they identify it in each sport.
        case 235:
            name = sport == spBadminton ? QStringLiteral("Tahiti") : QStringLiteral("French Polynesia");
            code = sport == spBadminton ? QStringLiteral("TAH") : QStringLiteral("PYF");
            break;
        default: break;
        }
        // ServiceCode comes before Code in the argument list. All of these are strings, so the
        // compiler would not notice if the two were swapped.
        AddCountry(countries, row.ID, name, QString::fromLatin1(row.ServiceCode), code,
                   QString::fromLatin1(row.ISOCode));
    }
}

}  // namespace orvane
