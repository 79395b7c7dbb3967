// The event calculation's rules apart from its window: the size classes of events by complete
// entries, each with its draw settings as a comma text of the configuration, the match counts per
// event and in total, which events may be checked, and making the draws of the checked events.
#pragma once

#include "model/events/event_settings.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace orvane {
class TDrawFileService;
class TEvent;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

constexpr int kCalculationClasses = 7;
// "2-4", "5-6", "7-8", "9-16", "17-32", "33-64", "65-128".
QString CalculationClassCaption(int classNr);
// The class of an event with that many complete entries; -1 above 128.
int CalculationClassOf(int completeEntries);

struct TEventMatchCounts {
    int Incomplete = 0, Teams = 0, Qualification = 0, MainDraw = 0, Consolation = 0, Total = 0;
};

class TEventCalculation {
public:
    // commaTexts: the configuration's values "Event4" .. "Event128".
    TEventCalculation(TTournament& tournament, const std::array<QString, kCalculationClasses>& commaTexts);

    TEventSettings& ClassSettings(int classNr) { return *FSettings[static_cast<std::size_t>(classNr)]; }
    QString ClassCommaText(int classNr) const { return FSettings[static_cast<std::size_t>(classNr)]->CommaText(); }
    // The settings list's row of a class: entries, type, size, consolation, play-off, qualification,
    // count and size.
    std::vector<QString> SettingsRow(int classNr) const;

    // The rows of the events page; the first row is the total.
    std::vector<TEvent*> Events() const;
    TEventMatchCounts Counts(TEvent* event);
    TEventMatchCounts Total();
    // An event may be checked when it has no draws and more than one complete entry.
    static bool CanCheck(const TEvent* event);
    // Why a check is refused ("This event already has draws."), empty when it is not refused.
    static QString CheckRefusal(const TEvent* event);

    // Makes the draws of the events, each with its class settings in new stages of its own; events
    // without a class are skipped. Told the name of each event as its draws are made.
    void CreateDraws(const std::vector<TEvent*>& checked, TDrawFileService& file,
                     const std::function<void(const QString&)>& creating = {});

private:
    TTournament& FTournament;
    std::array<std::unique_ptr<TEventSettings>, kCalculationClasses> FSettings;
};

}  // namespace orvane::editors
