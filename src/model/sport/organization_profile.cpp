/*
 * Turns an organisation code into tournament settings and program-wide ranking options through a
 * constant table with one text row per group of codes. The four-argument ApplyOrganizationProfile
 * resets a few values, looks up the row and applies its cells to two plain structs; the
 * TTournament overload wraps it, copying the settings in and the results back. The program-wide
 * options and web addresses are function-local statics, so the options reflect whichever profile
 * was applied last. Short names come from a separate switch and do not depend on the table.
 */
#include "model/sport/organization_profile.h"

#include "model/core/tournament.h"

#include <initializer_list>

namespace orvane {

namespace {

// One profile row: the codes it serves, and one character per setting in the order
// RC RL KD J JD S SD SM D M ML MP DR LH GL W ('1' on, '0' off, '.' unchanged; KD gives the decimals;
// W 'Y' links to the organisation's own site).
struct TProfileRow {
    // Refers to its codes without owning a copy; the array behind it lives as long as the
    // namespace-scope table does.
    std::initializer_list<int32_t> Codes;
    const char* Settings;
};

// The enumerators are character positions in Settings, so their order must match the row texts.
// kColumns, being last, equals the required row length of 16.
enum TColumn { RC, RL, KD, J, JD, S, SD, SM, D, M, ML, MP, DR, LH, GL, W, kColumns };

// Reading the row of code 17, "1.11.1..0.0....Y": RC on, KD one decimal, J and S on, D and ML off,
// W linked to the own site, and every other setting left as it was.
constexpr TProfileRow kProfiles[] = {
    {{2, 20, 35, 57, 63, 103, 105, 109, 113, 117, 121, 122, 125, 133, 134, 136, 137, 139, 140, 142},
     "1..............Y"},
    {{3}, "1.........1....Y"},
    {{4, 23, 24, 29, 39, 41, 47, 59, 70, 81, 84, 120, 141}, "...............Y"},
    {{5, 128}, "1..11111.1.....Y"},
    {{13}, ".........111...."},
    {{14}, "1........11..1.."},
    {{16}, "1.........11...Y"},
    {{17}, "1.11.1..0.0....Y"},
    {{18}, "1..11....1.....Y"},
    {{21}, "11.1111111.....Y"},
    {{25}, "1..0.0.........Y"},
    {{26}, "1..0111011.....Y"},
    {{27}, "1..1111111111..Y"},
    {{30}, "1........11....Y"},
    {{31}, "1.......0....1.Y"},
    {{33}, "1.......1111...Y"},
    {{34}, "1..11111.1.1...."},
    {{36, 66, 143}, "1..1111111.1...."},
    {{42}, "1........11.1..Y"},
    {{43}, "1..11111.1......"},
    {{48}, "1..111101......Y"},
    {{53, 116}, "1..1.1.........Y"},
    {{54}, "1..00000.......Y"},
    {{60}, "1..11111.1.1...Y"},
    {{64}, "1..0.1..1....1.Y"},
    {{65}, ".........111...Y"},
    {{67}, "1..100..00.....Y"},
    {{69, 85}, "1..11..........Y"},
    {{71}, "1....111.11....Y"},
    {{72}, "1111111111.....Y"},
    {{83, 102, 114, 126}, "1..10..........Y"},
    {{88}, "1......1.1.....Y"},
    {{89}, "........00.0...Y"},
    {{91, 93}, "..........0....Y"},
    {{94}, "1........1.....Y"},
    {{96, 127}, "1..1...........Y"},
    {{97}, "1........111...Y"},
    {{98}, "1..0....00.....Y"},
    {{99}, "1.......00.01.1Y"},
    {{101}, "1..110...1.....Y"},
    {{104}, "1..1010010..1..."},
    {{106}, "1..1011.10.....Y"},
    {{108}, "1..00..........Y"},
    {{111}, "1....111.......Y"},
    {{118}, "1..1.0.........Y"},
    {{123, 129, 130}, "1..0.0...1.....Y"},
    {{124}, "1.....11.......Y"},
    {{131}, "1..1....0......Y"},
    {{135}, "...1.1.........Y"},
    {{138}, "1.......1......Y"},
};

// Evaluated at compile time by the static_assert below, so a row with a missing or extra character
// stops the build. ApplyOrganizationProfile indexes rows up to W, position 15, without a length
// check of its own. Only the length is tested, not which characters are used.
constexpr bool RowsHaveEveryColumn() {
    for (const TProfileRow& row : kProfiles) {
        int n = 0;
        while (row.Settings[n])
            ++n;
        if (n != kColumns)
            return false;
    }
    return true;
}
static_assert(RowsHaveEveryColumn());

// The first row that lists the code wins. A null result means the code has no profile, and callers
// must test for it before indexing.
const char* ProfileSettings(int32_t code) {
    for (const TProfileRow& row : kProfiles)
        for (int32_t c : row.Codes)
            if (c == code)
                return row.Settings;
    return nullptr;
}

void ApplyFlag(char cell, bool& flag) {
    if (cell == '1')
        flag = true;
    else if (cell == '0')
        flag = false;
}

}  // namespace

// Created on first use and handed out by mutable reference: every caller shares this object, and
// applying a profile to any tournament overwrites it.
TProgramRankingOptions& ProgramRankingOptions() {
    static TProgramRankingOptions options;
    return options;
}

TOrganizationWebsites& OrganizationWebsites() {
    static TOrganizationWebsites websites;
    return websites;
}

// Each code named here except -1 also has a profile row, but most codes with a row have no name
// and give "-".
QString OrganizationShortName(int32_t code) {
    switch (code) {
    case -1: return QStringLiteral("<None>");
    case 17: return QStringLiteral("ROQ");
    case 24: return QStringLiteral("DUV");
    case 31: return QStringLiteral("Halvorne");
    case 41: return QStringLiteral("Corvessa");
    case 98: return QStringLiteral("MIQ");
    case 104: return QStringLiteral("VORDA");
    case 121: return QStringLiteral("DUV PARA");
    default: return QStringLiteral("-");
    }
}

// Answers from the W cell alone: true for code 24 even if OwnWebsites holds no address for it,
// false for 13 and for codes without a row.
bool OrganizationHasOwnWebsite(int32_t code) {
    const char* row = ProfileSettings(code);
    return row && row[W] == 'Y';
}

void ApplyOrganizationProfile(int32_t code, TOrganizationOptions& tournament, TProgramRankingOptions& program,
                              const TOrganizationWebsites& websites) {
    // These resets come before the row look-up so that they also hold for a code without a row.
    // The other tournament flags are not reset: after code 27 has turned on J to DR, switching to
    // code 2 leaves them all on, because its row has only dots there.
    program = TProgramRankingOptions();
    tournament.UseGenderLessRanking = false;
    tournament.Website = websites.DefaultWebsite;
    tournament.OrganizationName = OrganizationShortName(code);

    const char* row = ProfileSettings(code);
    if (!row)
        return;
    ApplyFlag(row[RC], program.UseRankingCategories);
    ApplyFlag(row[RL], program.RankingCategoriesByLevel);
    // KD is a digit, not a flag: '1' gives one decimal, while '.' leaves the two decimals set by
    // the reset above. A cell here must be a digit or a dot.
    if (row[KD] != '.')
        program.KZRDecimals = row[KD] - '0';
    ApplyFlag(row[J], tournament.UseJuniorRanking);
    ApplyFlag(row[JD], tournament.UseJuniorDoublesRanking);
    ApplyFlag(row[S], tournament.UseSeniorRanking);
    ApplyFlag(row[SD], tournament.UseSeniorDoublesRanking);
    ApplyFlag(row[SM], tournament.UseSeniorMixedRanking);
    ApplyFlag(row[D], tournament.UseDoublesRanking);
    ApplyFlag(row[M], tournament.UseMixedRanking);
    ApplyFlag(row[ML], tournament.UseMixedLevel);
    ApplyFlag(row[MP], tournament.UseMixedPoints);
    ApplyFlag(row[DR], tournament.UseDoublesRating);
    ApplyFlag(row[LH], tournament.RatingLowToHigh);
    ApplyFlag(row[GL], tournament.UseGenderLessRanking);
    // QHash::value gives an empty string for a code without an entry, and the default site set
    // above then stays.
    if (row[W] == 'Y') {
        const QString own = websites.OwnWebsites.value(code);
        if (!own.isEmpty())
            tournament.Website = own;
    }
}

// The current settings are loaded first because dots in the row, or a missing row, must leave them
// unchanged. A new option has to be added to both copy lists: left out of the first, the struct's
// default would overwrite the setting; left out of the second, the profile's change would be lost.
void ApplyOrganizationProfile(TTournament& t) {
    TOrganizationOptions o;
    o.OrganizationName = t.Settings.OrganizationName;
    o.Website = t.Settings.Website;
    o.UseJuniorRanking = t.Settings.UseJuniorRanking;
    o.UseJuniorDoublesRanking = t.Settings.UseJuniorDoublesRanking;
    o.UseSeniorRanking = t.Settings.UseSeniorRanking;
    o.UseSeniorDoublesRanking = t.Settings.UseSeniorDoublesRanking;
    o.UseSeniorMixedRanking = t.Settings.UseSeniorMixedRanking;
    o.UseDoublesRanking = t.Settings.UseDoublesRanking;
    o.UseMixedRanking = t.Settings.UseMixedRanking;
    o.UseMixedLevel = t.Settings.UseMixedLevel;
    o.UseMixedPoints = t.Settings.UseMixedPoints;
    o.UseDoublesRating = t.Settings.UseDoublesRating;
    o.RatingLowToHigh = t.Settings.RatingLowToHigh;
    o.UseGenderLessRanking = t.Settings.UseGenderLessRanking;
    ApplyOrganizationProfile(t.Settings.Organization, o, ProgramRankingOptions(), OrganizationWebsites());
    t.Settings.OrganizationName = o.OrganizationName;
    t.Settings.Website = o.Website;
    t.Settings.UseJuniorRanking = o.UseJuniorRanking;
    t.Settings.UseJuniorDoublesRanking = o.UseJuniorDoublesRanking;
    t.Settings.UseSeniorRanking = o.UseSeniorRanking;
    t.Settings.UseSeniorDoublesRanking = o.UseSeniorDoublesRanking;
    t.Settings.UseSeniorMixedRanking = o.UseSeniorMixedRanking;
    t.Settings.UseDoublesRanking = o.UseDoublesRanking;
    t.Settings.UseMixedRanking = o.UseMixedRanking;
    t.Settings.UseMixedLevel = o.UseMixedLevel;
    t.Settings.UseMixedPoints = o.UseMixedPoints;
    t.Settings.UseDoublesRating = o.UseDoublesRating;
    t.Settings.RatingLowToHigh = o.RatingLowToHigh;
    t.Settings.UseGenderLessRanking = o.UseGenderLessRanking;
}

}  // namespace orvane
