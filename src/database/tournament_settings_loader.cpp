#include "database/tournament_settings_loader.h"

#include "database/settings_store.h"
#include "model/core/tournament.h"

#include <QElapsedTimer>

namespace orvane {

namespace {

using TS = TTournamentSettings;

// The settings rows read into the model's plain settings, with the default of a missing row.
struct TTextSetting {
    const char* Name;
    QString TS::*Field;
};
struct TFlagSetting {
    const char* Name;
    bool Default;
    bool TS::*Field;
};
struct TIntSetting {
    const char* Name;
    int Default;
    int TS::*Field;
};
struct TTimeSetting {
    const char* Name;
    double Default;
    TDateTime TS::*Field;
};

constexpr double kSettingsEndOfDay = 1439.0 / 1440.0;  // 23:59

const TTextSetting kTextSettings[] = {
    {"Location", &TS::Location},
    {"LocationWebsite", &TS::TournamentWebsite},
    {"LocationCity", &TS::City},
    {"LocationCountry", &TS::Country},
};

const TFlagSetting kFlagSettings[] = {
    {"ShowMatchNrsInDraws", false, &TS::ShowMatchNrsInDraws},
    {"ShowRoundRobinRounds", true, &TS::ShowRoundRobinRounds},
    {"ShowLocationInDraws", false, &TS::ShowLocationInDraws},
    {"ShowCourtInDraws", false, &TS::ShowCourtInDraws},
};

const TIntSetting kIntSettings[] = {
    {"CourtAvailability", 0, &TS::CourtAvailability},
    {"MatchPointsWon", 3, &TS::PointsMatchWon},
    {"MatchPointsLost", 0, &TS::PointsMatchLost},
    {"MatchPointsDraw", 1, &TS::PointsMatchDraw},
    {"SetPointsWon1", 2, &TS::PointsSetWon1},
    {"SetPointsWon2", 2, &TS::PointsSetWon2},
    {"SetPointsWon3", 2, &TS::PointsSetWon3},
    {"SetPointsLost1", 0, &TS::PointsSetLost1},
    {"SetPointsLost2", 0, &TS::PointsSetLost2},
    {"SetPointsLost3", 0, &TS::PointsSetLost3},
    {"SetPointsDraw", 1, &TS::PointsSetDraw},
    {"SetsDifferenceWon3", 3, &TS::SetsDifferenceWon3},
    {"SetsDifferenceWon2", 2, &TS::SetsDifferenceWon2},
    {"SetsDifferenceWon1", 1, &TS::SetsDifferenceWon1},
    {"SetsDifferenceDraw", 0, &TS::SetsDifferenceDraw},
    {"SetsDifferenceLost1", 0, &TS::SetsDifferenceLost1},
    {"SetsDifferenceLost2", 0, &TS::SetsDifferenceLost2},
    {"SetsDifferenceLost3", 0, &TS::SetsDifferenceLost3},
    {"MaxTVScheduledMatches", 30, &TS::MaxTVScheduledMatches},
    {"MaxTVFinishedMatches", 30, &TS::MaxTVFinishedMatches},
    {"SettingTVScheduledMatches", 0, &TS::TVDisplayDays},
};

const TTimeSetting kTimeSettings[] = {
    {"TVScheduledTime1", 0.0, &TS::TVScheduledTime1},
    {"TVScheduledTime2", kSettingsEndOfDay, &TS::TVScheduledTime2},
    {"TVFinishedTime1", 0.0, &TS::TVFinishedTime1},
    {"TVFinishedTime2", kSettingsEndOfDay, &TS::TVFinishedTime2},
};

}  // namespace

TSettingsClock TSettingsClock::System() {
    return {[] { return QDateTime::currentDateTime(); },
            [] {
                static QElapsedTimer started = [] {
                    QElapsedTimer timer;
                    timer.start();
                    return timer;
                }();
                return static_cast<uint32_t>(started.elapsed() & 0x7fffffff);
            }};
}

QString MakeUniqueCode(const TSettingsClock& clock) {
    return clock.Now().toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral("%1").arg(clock.Ticks() % 10000u, 4, 10, QLatin1Char('0'));
}

TLoadedSettings LoadTournamentSettings(TSettingsStore& store, TTournament& t, const TSettingsClock& clock) {
    TLoadedSettings loaded;
    loaded.UniqueCode = store.GetSettingString(QStringLiteral("unicode"), QString());
    if (loaded.UniqueCode.length() < kMinUniqueCodeLength) {
        loaded.UniqueCode = MakeUniqueCode(clock);
        store.SetSettingString(QStringLiteral("unicode"), loaded.UniqueCode);
    }
    loaded.LinkCode = store.GetSettingString(QStringLiteral("LinkCode"), QString());
    loaded.TournamentName = store.GetSettingString(QStringLiteral("tournament"), QString());
    if (!t.TournamentInformation)
        t.TournamentInformations().Init();
    if (TTournamentInformation* info = t.TournamentInformation) {
        info->SetTournamentName(loaded.TournamentName);
        info->Unicode = loaded.UniqueCode;
        info->LinkCode = loaded.LinkCode;
    }

    TTournamentSettings& s = t.Settings;
    for (const TTextSetting& setting : kTextSettings)
        s.*setting.Field = store.GetSettingString(QLatin1String(setting.Name), QString());
    for (const TFlagSetting& setting : kFlagSettings)
        s.*setting.Field = store.GetSettingBool(QLatin1String(setting.Name), setting.Default);
    for (const TIntSetting& setting : kIntSettings)
        s.*setting.Field = store.GetSettingInt(QLatin1String(setting.Name), setting.Default);
    for (const TTimeSetting& setting : kTimeSettings)
        s.*setting.Field = TDateTime(store.GetSettingFloat(QLatin1String(setting.Name), setting.Default));
    t.SetBalanceHomeAway(store.GetSettingBool(QStringLiteral("BalanceHomeAway"), true));
    s.PointsType = static_cast<uint16_t>(store.GetSettingInt(QStringLiteral("PointsType"), 0));
    t.SetStandingRules(store.GetSettingString(QStringLiteral("StandingRules"), QStringLiteral("1,3,4")));
    s.Logo = store.GetSettingMemoFirstLine(QStringLiteral("TournamentLogo"));
    s.DrawBanner = store.GetSettingMemoFirstLine(QStringLiteral("DrawBanner"));

    // Every tournament has a scoring format to fall back on.
    if (t.ScoringFormats().Count() == 0) {
        TScoringFormat* format = t.ScoringFormats().Add();
        format->SetIsDefault(true);
        format->SetNumSets(t.NumSets);
        format->SetSetType(999);
        format->SetScoreValue(t.DefaultScore);
        format->Save();
    }
    for (TDraw* draw : t.Draws())
        draw->CalculateRanking();
    return loaded;
}

}  // namespace orvane
