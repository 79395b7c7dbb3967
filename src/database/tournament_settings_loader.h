// Reading the tournament's settings rows into the model after a load (and after the tournament
// properties were changed): the standings points, what the draws show, the TV lists, the names of the
// tournament and its place. A tournament without a unique code gets one, and one without a scoring
// format gets a default one; then every draw's standings are recalculated.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

namespace orvane {

class TSettingsStore;
class TTournament;

// The clock the unique code is made from: the date and time, and a millisecond tick count.
struct TSettingsClock {
    std::function<QDateTime()> Now;
    std::function<uint32_t()> Ticks;
    static TSettingsClock System();
};

// What the main window shows of the settings besides the model.
struct TLoadedSettings {
    QString UniqueCode;
    QString LinkCode;
    QString TournamentName;
};

// A unique code shorter than this is made anew.
inline constexpr int kMinUniqueCodeLength = 10;

// "yyyyMMddhhnnss" of the clock's date and time and its tick count modulo 10000 in four digits.
QString MakeUniqueCode(const TSettingsClock& clock);

TLoadedSettings LoadTournamentSettings(TSettingsStore& store, TTournament& tournament,
                                       const TSettingsClock& clock = TSettingsClock::System());

}  // namespace orvane
