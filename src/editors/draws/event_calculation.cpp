#include "editors/draws/event_calculation.h"

#include "editors/draws/make_draws.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/draw_file_service.h"
#include "model/events/event.h"

namespace orvane::editors {

QString CalculationClassCaption(int Class) {
    static const char* const captions[kCalculationClasses] = {"2-4", "5-6", "7-8", "9-16", "17-32", "33-64", "65-128"};
    return Class >= 0 && Class < kCalculationClasses ? QString::fromLatin1(captions[Class]) : QString();
}

int CalculationClassOf(int CompleteEntries) {
    static const int upper[kCalculationClasses] = {4, 6, 8, 16, 32, 64, 128};
    for (int c = 0; c < kCalculationClasses; ++c)
        if (CompleteEntries <= upper[c])
            return c;
    return -1;
}

TEventCalculation::TEventCalculation(TTournament& Tournament, const std::array<QString, kCalculationClasses>& CommaTexts)
    : FTournament(Tournament) {
    for (std::size_t i = 0; i < FSettings.size(); ++i) {
        FSettings[i] = std::make_unique<TEventSettings>(&Tournament);
        FSettings[i]->SetCommaText(CommaTexts[i]);
    }
}

std::vector<QString> TEventCalculation::SettingsRow(int Class) const {
    const TEventSettings& s = *FSettings[static_cast<std::size_t>(Class)];
    return {CalculationClassCaption(Class),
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

TEventMatchCounts TEventCalculation::Counts(TEvent* Event) {
    TEventMatchCounts c;
    const int teams = Event->NumCompleteTeams();
    const int cls = CalculationClassOf(teams);
    Event->CalculateMatches(cls < 0 ? nullptr : FSettings[static_cast<std::size_t>(cls)].get());
    c.Incomplete = Event->NumIncompleteTeams();
    c.Teams = teams;
    c.Qualification = Event->NumQualificationMatches;
    c.MainDraw = Event->NumMainDrawMatches;
    c.Consolation = Event->NumConsolationMatches;
    c.Total = Event->TotalMatches;
    return c;
}

TEventMatchCounts TEventCalculation::Total() {
    TEventMatchCounts total;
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

bool TEventCalculation::CanCheck(const TEvent* Event) {
    return Event && Event->Draws().IsEmpty() && Event->NumCompleteTeams() > 1;
}

QString TEventCalculation::CheckRefusal(const TEvent* Event) {
    return Event && !Event->Draws().IsEmpty() ? QStringLiteral("This event already has draws.") : QString();
}

void TEventCalculation::CreateDraws(const std::vector<TEvent*>& Checked, TDrawFileService& File,
                                    const std::function<void(const QString&)>& Creating) {
    struct TUnhook {
        TDrawFileService& F;
        ~TUnhook() { F.SetProgressHandler({}); }
    } unhook{File};
    for (TEvent* e : Checked) {
        const int cls = e ? CalculationClassOf(e->NumCompleteTeams()) : -1;
        if (cls < 0)
            continue;
        TEventSettings& s = *FSettings[static_cast<std::size_t>(cls)];
        s.QualificationName = s.QualificationType == dtElimination ? QStringLiteral("Qualification") : QStringLiteral("Group");
        s.MainDrawName = e->Name();
        if (Creating)
            Creating(QStringLiteral("Creating %1").arg(e->Name()));
        s.QualificationStage = nullptr;
        s.MainDrawStage = nullptr;
        MakeDraws(e, &s, File);
    }
}

}  // namespace orvane::editors
