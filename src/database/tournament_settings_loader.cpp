/*
 * Fills the tournament model from its settings rows and puts in what a tournament cannot do
 * without. Small tables pair the name of a row with a member of the tournament settings, and
 * LoadTournamentSettings walks them one after another before it reads the rows that need a setter
 * or conversion of their own. The unique code is settled first, since a missing or short one is
 * made from the clock and written back to the store. Scoring formats and draws must already be in
 * the model: an empty list of formats gets a new one, and the draws are recalculated at the end
 * with the new settings.
 */
#include "database/tournament_settings_loader.h"

#include "database/settings_store.h"
#include "model/core/tournament.h"

#include <QElapsedTimer>

namespace orvane {

namespace {

using TLoaderSettings = TTournamentSettings;

// The settings rows read into the model's plain settings, with the default of a missing row.
struct TLoaderTextSetting {
    // Name is the settings row and Field a pointer to member, so that one loop can fill many
    // members. A text needs no default: a missing row gives an empty string.
    const char* Name;
    QString TLoaderSettings::*Field;
};
struct TLoaderFlagSetting {
    const char* Name;
    bool Default;
    bool TLoaderSettings::*Field;
};
struct TLoaderIntSetting {
    const char* Name;
    int Default;
    int TLoaderSettings::*Field;
};
struct TLoaderTimeSetting {
    const char* Name;
    double Default;
    TDateTime TLoaderSettings::*Field;
};

// Times are fractions of a day: 1439 of the day's 1440 minutes are 23 hours and 59 minutes.
constexpr double kSettingsEndOfDay = 1439.0 / 1440.0;  // 23:59

const TLoaderTextSetting kLoaderTextSettings[] = {
    {"Location", &TLoaderSettings::Location},
    {"LocationWebsite", &TLoaderSettings::TournamentWebsite},
    {"LocationCity", &TLoaderSettings::City},
    {"LocationCountry", &TLoaderSettings::Country},
};

const TLoaderFlagSetting kLoaderFlagSettings[] = {
    {"ShowMatchNrsInDraws", false, &TLoaderSettings::ShowMatchNrsInDraws},
    {"ShowRoundRobinRounds", true, &TLoaderSettings::ShowRoundRobinRounds},
    {"ShowLocationInDraws", false, &TLoaderSettings::ShowLocationInDraws},
    {"ShowCourtInDraws", false, &TLoaderSettings::ShowCourtInDraws},
};

// Each default stands alone: a file that stores just MatchPointsWon as 2 still gets 1 for a draw
// and 0 for a loss.
const TLoaderIntSetting kLoaderIntSettings[] = {
    {"CourtAvailability", 0, &TLoaderSettings::CourtAvailability},
    {"MatchPointsWon", 3, &TLoaderSettings::PointsMatchWon},
    {"MatchPointsLost", 0, &TLoaderSettings::PointsMatchLost},
    {"MatchPointsDraw", 1, &TLoaderSettings::PointsMatchDraw},
    {"SetPointsWon1", 2, &TLoaderSettings::PointsSetWon1},
    {"SetPointsWon2", 2, &TLoaderSettings::PointsSetWon2},
    {"SetPointsWon3", 2, &TLoaderSettings::PointsSetWon3},
    {"SetPointsLost1", 0, &TLoaderSettings::PointsSetLost1},
    {"SetPointsLost2", 0, &TLoaderSettings::PointsSetLost2},
    {"SetPointsLost3", 0, &TLoaderSettings::PointsSetLost3},
    {"SetPointsDraw", 1, &TLoaderSettings::PointsSetDraw},
    {"SetsDifferenceWon3", 3, &TLoaderSettings::SetsDifferenceWon3},
    {"SetsDifferenceWon2", 2, &TLoaderSettings::SetsDifferenceWon2},
    {"SetsDifferenceWon1", 1, &TLoaderSettings::SetsDifferenceWon1},
    {"SetsDifferenceDraw", 0, &TLoaderSettings::SetsDifferenceDraw},
    {"SetsDifferenceLost1", 0, &TLoaderSettings::SetsDifferenceLost1},
    {"SetsDifferenceLost2", 0, &TLoaderSettings::SetsDifferenceLost2},
    {"SetsDifferenceLost3", 0, &TLoaderSettings::SetsDifferenceLost3},
    {"MaxTVScheduledMatches", 30, &TLoaderSettings::MaxTVScheduledMatches},
    {"MaxTVFinishedMatches", 30, &TLoaderSettings::MaxTVFinishedMatches},
    {"SettingTVScheduledMatches", 0, &TLoaderSettings::TVDisplayDays},
};

const TLoaderTimeSetting kLoaderTimeSettings[] = {
    {"TVScheduledTime1", 0.0, &TLoaderSettings::TVScheduledTime1},
    {"TVScheduledTime2", kSettingsEndOfDay, &TLoaderSettings::TVScheduledTime2},
    {"TVFinishedTime1", 0.0, &TLoaderSettings::TVFinishedTime1},
    {"TVFinishedTime2", kSettingsEndOfDay, &TLoaderSettings::TVFinishedTime2},
};

}  // namespace

TSettingsClock TSettingsClock::System() {
    return {[] { return QDateTime::currentDateTime(); },
            [] {
                // Static, so the timer starts at the first call and later calls measure from
                // there; the first result is 0 or close to it.
                static QElapsedTimer started = [] {
                    QElapsedTimer timer;
                    timer.start();
                    return timer;
                }();
                // Keeps the low 31 bits: the count returns to 0 after 2^31 milliseconds, close to
                // 25 days.
                return static_cast<uint32_t>(started.elapsed() & 0x7fffffff);
            }};
}

QString MakeUniqueCode(const TSettingsClock& clock) {
    // Fourteen digits of date and time, then four of ticks: 1230045 ticks give 0045. The padding
    // keeps the length at 18, above kMinUniqueCodeLength, so a code made here is not replaced at
    // the next load.
    return clock.Now().toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral("%1").arg(clock.Ticks() % 10000u, 4, 10, QLatin1Char('0'));
}

TLoadedSettings LoadTournamentSettings(TSettingsStore& store, TTournament& t, const TSettingsClock& clock) {
    TLoadedSettings loaded;
    loaded.UniqueCode = store.GetString(QStringLiteral("unicode"), QString());
    if (loaded.UniqueCode.length() < kMinUniqueCodeLength) {
        loaded.UniqueCode = MakeUniqueCode(clock);
        // Without writing it back, each load would make a different code. The store has to accept
        // writes at this point.
        store.SetString(QStringLiteral("unicode"), loaded.UniqueCode);
    }
    loaded.LinkCode = store.GetString(QStringLiteral("LinkCode"), QString());
    loaded.TournamentName = store.GetString(QStringLiteral("tournament"), QString());
    if (!t.TournamentInformation)
        t.TournamentInformations().Init();
    // Tested again after Init, so the names are passed on only if there is an object to take them;
    // the returned value holds them in either case.
    if (TTournamentInformation* info = t.TournamentInformation) {
        info->SetTournamentName(loaded.TournamentName);
        info->Unicode = loaded.UniqueCode;
        info->LinkCode = loaded.LinkCode;
    }

    TTournamentSettings& s = t.Settings;
    for (const TLoaderTextSetting& setting : kLoaderTextSettings)
        s.*setting.Field = store.GetString(QLatin1String(setting.Name), QString());
    for (const TLoaderFlagSetting& setting : kLoaderFlagSettings)
        s.*setting.Field = store.GetBool(QLatin1String(setting.Name), setting.Default);
    for (const TLoaderIntSetting& setting : kLoaderIntSettings)
        s.*setting.Field = store.GetInt(QLatin1String(setting.Name), setting.Default);
    for (const TLoaderTimeSetting& setting : kLoaderTimeSettings)
        s.*setting.Field = TDateTime(store.GetFloat(QLatin1String(setting.Name), setting.Default));
    t.SetBalanceHomeAway(store.GetBool(QStringLiteral("BalanceHomeAway"), true));
    s.PointsType = static_cast<uint16_t>(store.GetInt(QStringLiteral("PointsType"), 0));
    t.SetStandingRules(store.GetString(QStringLiteral("StandingRules"), QStringLiteral("1,3,4")));
    s.Logo = store.GetMemoFirstLine(QStringLiteral("TournamentLogo"));
    s.DrawBanner = store.GetMemoFirstLine(QStringLiteral("DrawBanner"));

    // Every tournament has a scoring format to fall back on.
    if (t.ScoringFormats().Count() == 0) {
        TScoringFormat* format = t.ScoringFormats().Add();
        format->SetIsDefault(true);
        // Number of sets and score come from the tournament itself, so NumSets and DefaultScore
        // have to be set before this runs.
        format->SetNumSets(t.NumSets);
        format->SetSetType(999);
        format->SetScoreValue(t.DefaultScore);
        format->Save();
    }
    // Comes last because the standings depend on the points and rules read above.
    for (TDraw* draw : t.Draws())
        draw->CalculateRanking();
    return loaded;
}

}  // namespace orvane
