#include "database/tournament_settings_loader.h"

#include "database/settings_store.h"
#include "model/core/tournament.h"

#include <QElapsedTimer>

namespace orvane {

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
    auto text = [&store](const char* name) { return store.GetSettingString(QLatin1String(name), QString()); };
    auto flag = [&store](const char* name, bool def) { return store.GetSettingBool(QLatin1String(name), def); };
    auto number = [&store](const char* name, int def) { return store.GetSettingInt(QLatin1String(name), def); };
    auto time = [&store](const char* name, double def) { return TDateTime(store.GetSettingFloat(QLatin1String(name), def)); };
    s.Location = text("Location");
    s.TournamentWebsite = text("LocationWebsite");
    s.City = text("LocationCity");
    s.Country = text("LocationCountry");
    s.ShowMatchNrsInDraws = flag("ShowMatchNrsInDraws", false);
    s.ShowRoundRobinRounds = flag("ShowRoundRobinRounds", true);
    t.SetBalanceHomeAway(flag("BalanceHomeAway", true));
    s.ShowLocationInDraws = flag("ShowLocationInDraws", false);
    s.ShowCourtInDraws = flag("ShowCourtInDraws", false);
    s.CourtAvailability = number("CourtAvailability", 0);
    s.PointsMatchWon = number("MatchPointsWon", 3);
    s.PointsMatchLost = number("MatchPointsLost", 0);
    s.PointsMatchDraw = number("MatchPointsDraw", 1);
    s.PointsSetWon1 = number("SetPointsWon1", 2);
    s.PointsSetWon2 = number("SetPointsWon2", 2);
    s.PointsSetWon3 = number("SetPointsWon3", 2);
    s.PointsSetLost1 = number("SetPointsLost1", 0);
    s.PointsSetLost2 = number("SetPointsLost2", 0);
    s.PointsSetLost3 = number("SetPointsLost3", 0);
    s.PointsSetDraw = number("SetPointsDraw", 1);
    s.PointsType = static_cast<uint16_t>(number("PointsType", 0));
    s.SetsDifferenceWon3 = number("SetsDifferenceWon3", 3);
    s.SetsDifferenceWon2 = number("SetsDifferenceWon2", 2);
    s.SetsDifferenceWon1 = number("SetsDifferenceWon1", 1);
    s.SetsDifferenceDraw = number("SetsDifferenceDraw", 0);
    s.SetsDifferenceLost1 = number("SetsDifferenceLost1", 0);
    s.SetsDifferenceLost2 = number("SetsDifferenceLost2", 0);
    s.SetsDifferenceLost3 = number("SetsDifferenceLost3", 0);
    t.SetStandingRules(store.GetSettingString(QStringLiteral("StandingRules"), QStringLiteral("1,3,4")));
    s.Logo = store.GetSettingMemoFirstLine(QStringLiteral("TournamentLogo"));
    s.DrawBanner = store.GetSettingMemoFirstLine(QStringLiteral("DrawBanner"));
    constexpr double kEndOfDay = 1439.0 / 1440.0;  // 23:59
    s.MaxTVScheduledMatches = number("MaxTVScheduledMatches", 30);
    s.TVScheduledTime1 = time("TVScheduledTime1", 0.0);
    s.TVScheduledTime2 = time("TVScheduledTime2", kEndOfDay);
    s.MaxTVFinishedMatches = number("MaxTVFinishedMatches", 30);
    s.TVFinishedTime1 = time("TVFinishedTime1", 0.0);
    s.TVFinishedTime2 = time("TVFinishedTime2", kEndOfDay);
    s.TVDisplayDays = number("SettingTVScheduledMatches", 0);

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
