// Organisation profiles: the short name of each federation code and the ranking, level, points and
// rating options that the code selects for the tournament and for the whole program.
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>

namespace orvane {

class TTournament;

// The tournament settings that a profile writes.
struct TOrganizationOptions {
    QString OrganizationName;
    QString Website;
    bool UseJuniorRanking = false;
    bool UseJuniorDoublesRanking = false;
    bool UseSeniorRanking = false;
    bool UseSeniorDoublesRanking = false;
    bool UseSeniorMixedRanking = false;
    bool UseDoublesRanking = true;  // a new tournament starts with the doubles ranking and rating on
    bool UseMixedRanking = false;
    bool UseMixedLevel = false;
    bool UseMixedPoints = false;
    bool UseDoublesRating = true;
    bool RatingLowToHigh = false;
    bool UseGenderLessRanking = false;

    bool operator==(const TOrganizationOptions&) const = default;
};

// The program-wide options that a profile writes; every profile resets them first.
struct TProgramRankingOptions {
    bool UseRankingCategories = false;     // rankings and points come from the ranking categories
    bool RankingCategoriesByLevel = false; // a ranking category must match the player level as well
    int KZRDecimals = 2;                   // decimals of KZR rating texts

    bool operator==(const TProgramRankingOptions&) const = default;
};

// The web addresses of the installation: the program's own site and the sites of the organisations
// whose profile links to their own. An organisation without a configured site keeps the default.
struct TOrganizationWebsites {
    QString DefaultWebsite = QStringLiteral("https://www.orvane.com");
    QHash<int32_t, QString> OwnWebsites;
};

// The one set of program-wide options, and the configured web addresses.
TProgramRankingOptions& ProgramRankingOptions();
TOrganizationWebsites& OrganizationWebsites();

// "<None>" for -1, the short name of the known codes, "-" for every other code.
QString OrganizationShortName(int32_t code);

// Whether the profile of code links to the organisation's own web site.
bool OrganizationHasOwnWebsite(int32_t code);

// Resets the program-wide options, sets the name and web site, then applies the profile row of code:
// settings the row names are turned on or off, the others keep their values.
void ApplyOrganizationProfile(int32_t code, TOrganizationOptions& tournament, TProgramRankingOptions& program,
                              const TOrganizationWebsites& websites);

// Applies the profile of the tournament's organisation code to the tournament, the program-wide
// options and with the configured web addresses.
void ApplyOrganizationProfile(TTournament& tournament);

}  // namespace orvane
