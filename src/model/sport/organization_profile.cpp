#include "model/sport/organization_profile.h"

#include "model/core/tournament.h"

#include <initializer_list>

namespace orvane {

namespace {

// One profile row: the codes it serves, and one character per setting in the order
// RC RL KD J JD S SD SM D M ML MP DR LH GL W ('1' on, '0' off, '.' unchanged; KD gives the decimals;
// W 'Y' links to the organisation's own site).
struct TProfileRow {
    std::initializer_list<int32_t> Codes;
    const char* Settings;
};

enum TColumn { RC, RL, KD, J, JD, S, SD, SM, D, M, ML, MP, DR, LH, GL, W, kColumns };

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

const char* ProfileSettings(int32_t Code) {
    for (const TProfileRow& row : kProfiles)
        for (int32_t c : row.Codes)
            if (c == Code)
                return row.Settings;
    return nullptr;
}

void ApplyFlag(char Cell, bool& Flag) {
    if (Cell == '1')
        Flag = true;
    else if (Cell == '0')
        Flag = false;
}

}  // namespace

TProgramRankingOptions& ProgramRankingOptions() {
    static TProgramRankingOptions options;
    return options;
}

TOrganizationWebsites& OrganizationWebsites() {
    static TOrganizationWebsites websites;
    return websites;
}

QString OrganizationShortName(int32_t Code) {
    switch (Code) {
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

bool OrganizationHasOwnWebsite(int32_t Code) {
    const char* row = ProfileSettings(Code);
    return row && row[W] == 'Y';
}

void ApplyOrganizationProfile(int32_t Code, TOrganizationOptions& Tournament, TProgramRankingOptions& Program,
                              const TOrganizationWebsites& Websites) {
    Program = TProgramRankingOptions();
    Tournament.UseGenderLessRanking = false;
    Tournament.Website = Websites.DefaultWebsite;
    Tournament.OrganizationName = OrganizationShortName(Code);

    const char* row = ProfileSettings(Code);
    if (!row)
        return;
    ApplyFlag(row[RC], Program.UseRankingCategories);
    ApplyFlag(row[RL], Program.RankingCategoriesByLevel);
    if (row[KD] != '.')
        Program.KZRDecimals = row[KD] - '0';
    ApplyFlag(row[J], Tournament.UseJuniorRanking);
    ApplyFlag(row[JD], Tournament.UseJuniorDoublesRanking);
    ApplyFlag(row[S], Tournament.UseSeniorRanking);
    ApplyFlag(row[SD], Tournament.UseSeniorDoublesRanking);
    ApplyFlag(row[SM], Tournament.UseSeniorMixedRanking);
    ApplyFlag(row[D], Tournament.UseDoublesRanking);
    ApplyFlag(row[M], Tournament.UseMixedRanking);
    ApplyFlag(row[ML], Tournament.UseMixedLevel);
    ApplyFlag(row[MP], Tournament.UseMixedPoints);
    ApplyFlag(row[DR], Tournament.UseDoublesRating);
    ApplyFlag(row[LH], Tournament.RatingLowToHigh);
    ApplyFlag(row[GL], Tournament.UseGenderLessRanking);
    if (row[W] == 'Y') {
        const QString own = Websites.OwnWebsites.value(Code);
        if (!own.isEmpty())
            Tournament.Website = own;
    }
}

void ApplyOrganizationProfile(TTournament& T) {
    TOrganizationOptions o;
    o.OrganizationName = T.Settings.OrganizationName;
    o.Website = T.Settings.Website;
    o.UseJuniorRanking = T.Settings.UseJuniorRanking;
    o.UseJuniorDoublesRanking = T.Settings.UseJuniorDoublesRanking;
    o.UseSeniorRanking = T.Settings.UseSeniorRanking;
    o.UseSeniorDoublesRanking = T.Settings.UseSeniorDoublesRanking;
    o.UseSeniorMixedRanking = T.Settings.UseSeniorMixedRanking;
    o.UseDoublesRanking = T.Settings.UseDoublesRanking;
    o.UseMixedRanking = T.Settings.UseMixedRanking;
    o.UseMixedLevel = T.Settings.UseMixedLevel;
    o.UseMixedPoints = T.Settings.UseMixedPoints;
    o.UseDoublesRating = T.Settings.UseDoublesRating;
    o.RatingLowToHigh = T.Settings.RatingLowToHigh;
    o.UseGenderLessRanking = T.Settings.UseGenderLessRanking;
    ApplyOrganizationProfile(T.Settings.Organization, o, ProgramRankingOptions(), OrganizationWebsites());
    T.Settings.OrganizationName = o.OrganizationName;
    T.Settings.Website = o.Website;
    T.Settings.UseJuniorRanking = o.UseJuniorRanking;
    T.Settings.UseJuniorDoublesRanking = o.UseJuniorDoublesRanking;
    T.Settings.UseSeniorRanking = o.UseSeniorRanking;
    T.Settings.UseSeniorDoublesRanking = o.UseSeniorDoublesRanking;
    T.Settings.UseSeniorMixedRanking = o.UseSeniorMixedRanking;
    T.Settings.UseDoublesRanking = o.UseDoublesRanking;
    T.Settings.UseMixedRanking = o.UseMixedRanking;
    T.Settings.UseMixedLevel = o.UseMixedLevel;
    T.Settings.UseMixedPoints = o.UseMixedPoints;
    T.Settings.UseDoublesRating = o.UseDoublesRating;
    T.Settings.RatingLowToHigh = o.RatingLowToHigh;
    T.Settings.UseGenderLessRanking = o.UseGenderLessRanking;
}

}  // namespace orvane
