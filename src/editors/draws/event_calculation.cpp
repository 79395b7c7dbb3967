/*
 * Sorts events by their number of complete teams into seven size classes and uses the settings of
 * that class both to count matches and to make draws. The constructor fills one settings object
 * per class from its comma text, and Counts and CreateDraws pick theirs through
 * CalculationClassOf. These objects are shared by all events of a class, and CreateDraws writes
 * names and stages into them before it hands them to MakeDraws.
 */
#include "editors/draws/event_calculation.h"

#include "editors/draws/make_draws.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/draw_file_service.h"
#include "model/events/event.h"

namespace orvane::editors {

QString CalculationClassCaption(int classNr) {
    static const char* const captions[kCalculationClasses] = {"2-4", "5-6", "7-8", "9-16", "17-32", "33-64", "65-128"};
    return classNr >= 0 && classNr < kCalculationClasses ? QString::fromLatin1(captions[classNr]) : QString();
}

// The first upper bound that is not below the count wins: 6 gives class 1, 9 gives class 3 and 129
// gives -1. Counts of 0 and 1 also land in class 0, so the lower limit of two teams is kept by
// CanCheck, not here.
int CalculationClassOf(int completeEntries) {
    static const int upper[kCalculationClasses] = {4, 6, 8, 16, 32, 64, 128};
    for (int c = 0; c < kCalculationClasses; ++c)
        if (completeEntries <= upper[c])
            return c;
    return -1;
}

TEventCalculation::TEventCalculation(TTournament& tournament, const std::array<QString, kCalculationClasses>& commaTexts)
    : FTournament(tournament) {
    for (std::size_t i = 0; i < FSettings.size(); ++i) {
        FSettings[i] = std::make_unique<TEventSettings>(&tournament);
        FSettings[i]->SetCommaText(commaTexts[i]);
    }
}

// The class number is used as an index without a check, so it must be 0 to 6. A play-off size of 0
// is shown as an empty cell.
std::vector<QString> TEventCalculation::SettingsRow(int classNr) const {
    const TEventSettings& s = *FSettings[static_cast<std::size_t>(classNr)];
    return {CalculationClassCaption(classNr),
            DrawTypeText(s.MainDrawType),
            QString::number(s.MainDrawSize),
            FeedInKindText(s.Consolation),
            s.PlayOffSize > 0 ? QString::number(s.PlayOffSize) : QString(),
            DrawTypeText(s.QualificationType),
            QString::number(s.NumQualifications),
            QString::number(s.QualificationSize)};
}

std::vector<TEvent*> TEventCalculation::Events() const {
    std::vector<TEvent*> events;
    for (TEvent* e : FTournament.Events())
        events.push_back(e);
    return events;
}

TEventMatchCounts TEventCalculation::Counts(TEvent* event) {
    TEventMatchCounts c;
    const int teams = event->NumCompleteTeams();
    const int cls = CalculationClassOf(teams);
    // The match numbers are read back from the event's own fields, so this call has to come before
    // the reads below. An event above 128 teams has no class and is calculated with null settings.
    event->CalculateMatches(cls < 0 ? nullptr : FSettings[static_cast<std::size_t>(cls)].get());
    c.Incomplete = event->NumIncompleteTeams();
    c.Teams = teams;
    c.Qualification = event->NumQualificationMatches;
    c.MainDraw = event->NumMainDrawMatches;
    c.Consolation = event->NumConsolationMatches;
    c.Total = event->TotalMatches;
    return c;
}

TEventMatchCounts TEventCalculation::Total() {
    TEventMatchCounts total;
    // Each event is calculated afresh through Counts, so the sum follows the current class
    // settings and also renews the counts held in the events.
    for (TEvent* e : Events()) {
        const TEventMatchCounts c = Counts(e);
        total.Incomplete += c.Incomplete;
        total.Teams += c.Teams;
        total.Qualification += c.Qualification;
        total.MainDraw += c.MainDraw;
        total.Consolation += c.Consolation;
        total.Total += c.Total;
    }
    return total;
}

bool TEventCalculation::CanCheck(const TEvent* event) {
    return event && event->Draws().IsEmpty() && event->NumCompleteTeams() > 1;
}

// Only existing draws give a text. A null event or one with too few teams gets an empty one
// although CanCheck is false for it.
QString TEventCalculation::CheckRefusal(const TEvent* event) {
    return event && !event->Draws().IsEmpty() ? QStringLiteral("This event already has draws.") : QString();
}

void TEventCalculation::CreateDraws(const std::vector<TEvent*>& checked, TDrawFileService& file,
                                    const std::function<void(const QString&)>& creating) {
    // Clears the progress handler on every way out, an exception included, so the file service
    // does not keep a handler beyond this run.
    struct TUnhook {
        TDrawFileService& F;
        ~TUnhook() { F.SetProgressHandler({}); }
    } unhook{file};
    for (TEvent* e : checked) {
        const int cls = e ? CalculationClassOf(e->NumCompleteTeams()) : -1;
        if (cls < 0)
            continue;
        TEventSettings& s = *FSettings[static_cast<std::size_t>(cls)];
        s.QualificationName = s.QualificationType == dtElimination ? QStringLiteral("Qualification") : QStringLiteral("Group");
        s.MainDrawName = e->Name();
        if (creating)
            creating(QStringLiteral("Creating %1").arg(e->Name()));
        // MakeDraws stores the stages it inserts in the settings. Events with 10 and 14 teams
        // share class 3, so without this reset the second event's draws would be put into the
        // first event's stages.
        s.QualificationStage = nullptr;
        s.MainDrawStage = nullptr;
        MakeDraws(e, &s, file);
    }
}

}  // namespace orvane::editors
