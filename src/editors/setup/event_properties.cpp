/*
 * Holds the rules behind the dialogs for events, stages and scoring formats. For each kind, a From
 * function copies the model into plain values, a Validate function returns the first problem
 * found, and an Apply function writes the values back and saves. Validation has to pass before
 * applying, as the Apply functions do not check their input again. Refusal functions return a text
 * when an action is not allowed and no value when it is; they change nothing themselves, so the
 * caller must ask them before it edits or deletes.
 */
#include "editors/setup/event_properties.h"

#include "editors/people/typed_values.h"
#include "model/core/enumerations.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

#include <algorithm>

namespace orvane::editors {

// --- Event

TEventPropertiesValues EventPropertiesFrom(const TEvent& e) { return {e.Name(), AmountText(e.Fee())}; }

std::optional<TFieldError<TEventField>> ValidateEventProperties(const TEventPropertiesValues& v) {
    if (v.Name.trimmed().isEmpty())
        return TFieldError<TEventField>{QStringLiteral("Please enter an event name"), TEventField::Name};
    if (!ReadAmount(v.Fee))
        return TFieldError<TEventField>{QStringLiteral("Invalid amount"), TEventField::Fee};
    return std::nullopt;
}

void ApplyEventProperties(const TEventPropertiesValues& v, TEvent& event) {
    // Reads the optional without a check, so the fee must have passed ValidateEventProperties.
    event.SetFee(*ReadAmount(v.Fee));
    event.SetName(v.Name);
    event.Save();
    for (TStage* stage : event.Stages())
        if (stage->ID() < 1)
            stage->Save();
}

std::vector<TStage*> StagesOfEvent(TEvent& event) {
    // Sorts the event's own collection, so the new order stays in the model. The returned vector
    // is the caller's, but its pointers still refer to the event's stages.
    event.Stages().Sort();
    return event.Stages().Items();
}

std::optional<QString> StageEditRefusal(const TStage& stage) {
    // Decided by the type alone, whatever the stage contains.
    const int t = stage.StageType();
    if (t == 1 || t == 9998 || t == 9999)
        return QStringLiteral("This is a standard stage and it cannot be edited.");
    return std::nullopt;
}

std::optional<QString> StageDeletionRefusal(TEvent& event, TStage& stage) {
    const QString standard = QStringLiteral("This is a standard stage and it cannot be deleted.");
    if (stage.StageType() == stReserve || stage.StageType() == stExclude)
        return standard;
    if (stage.StageType() == stMainDraw) {
        // The count includes the stage itself. With two main draws either one passes on to the
        // CanDelete check below; a single one is refused here, even when it is empty.
        int mainDraws = 0;
        for (TStage* s : event.Stages())
            mainDraws += s->StageType() == stMainDraw ? 1 : 0;
        if (mainDraws <= 1)
            return standard;
    }
    if (!stage.CanDelete())
        return QStringLiteral("This stage has draws or entries, so it cannot be deleted.");
    return std::nullopt;
}

QString StageDeletionQuestion(const TStage& stage) {
    return QStringLiteral("Are you sure you want to delete stage %1?").arg(stage.Name());
}

TStage* AddStage(TTournament& tournament, TEvent& event) {
    TStage* stage = tournament.Stages().Add();
    // The event is set before saving, so that the new record is stored with the event it belongs
    // to.
    stage->SetEvent(&event);
    SaveNewRecord(stage);
    return stage;
}

TEvent* AddEvent(TTournament& tournament, bool reduced) {
    TEvent* event = tournament.Events().Add();
    // The reduced path returns before naming and saving, so the caller gets an event that still
    // needs both.
    if (reduced)
        return event;
    event->SetName(QStringLiteral("Name"));
    SaveNewRecord(event);
    event->CheckStages();
    return event;
}

std::optional<QString> EventDeletionRefusal(const TEvent& event) {
    if (event.CanDelete())
        return std::nullopt;
    return QStringLiteral("This event still has draws or entries");
}

QString EventDeletionQuestion(const TEvent& event) {
    return QStringLiteral("Are you sure you want to delete event %1?").arg(event.Name());
}

// --- Stage

const std::vector<int>& StageTypeChoices() {
    // 0 must stay out of this list, because the dialog values use it for no choice.
    static const std::vector<int> types{2, 4, 8, 10, 3, 5, 6, 99};
    return types;
}

TStagePropertiesValues StagePropertiesFrom(const TStage& s) {
    const auto& types = StageTypeChoices();
    // A type the list does not offer is shown as 0, and ValidateStageProperties then refuses the
    // values until the user picks one. This keeps 0 from being written as a type, provided
    // validation runs first.
    const bool listed = std::find(types.begin(), types.end(), s.StageType()) != types.end();
    return {s.Name(), listed ? s.StageType() : 0, s.ScoringFormat()};
}

std::optional<TFieldError<TStageField>> ValidateStageProperties(const TStagePropertiesValues& v) {
    if (v.Name.trimmed().isEmpty())
        return TFieldError<TStageField>{QStringLiteral("Please enter a stage name."), TStageField::Name};
    if (v.StageType == 0)
        return TFieldError<TStageField>{QStringLiteral("Please select a stage type."), TStageField::Type};
    return std::nullopt;
}

void ApplyStageProperties(const TStagePropertiesValues& v, TStage& stage) {
    stage.SetName(v.Name);
    stage.SetStageType(v.StageType);
    stage.SetScoringFormat(v.ScoringFormat);
    // One choice in the dialog serves both the main and the consolation draws, so a different
    // consolation format is replaced here.
    stage.SetScoringFormatCons(v.ScoringFormat);
    stage.Save();
}

bool StageShowsScoringFormat(const TTournament& tournament, const TStage& stage) {
    return tournament.Settings.Sport == spVolleyball && stage.CanHaveDraws();
}

// --- Scoring format

namespace {

std::vector<TSetTypeChoice> WithStoredType(std::vector<TSetTypeChoice> choices, int storedType) {
    // A stored type that is already offered leaves the list as it is. Code 7 would add "Other (7)"
    // at the end; code 999 adds "Other (999)" only to the last-set list, as the set-type list has
    // it as "Custom".
    for (const TSetTypeChoice& c : choices)
        if (c.Code == storedType)
            return choices;
    choices.push_back({QStringLiteral("Other (%1)").arg(storedType), storedType});
    return choices;
}

}  // namespace

std::vector<TSetTypeChoice> SetTypeChoices(int storedType) {
    return WithStoredType({{QStringLiteral("Default"), 0}, {QStringLiteral("Accept Anything"), 1000},
                           {QStringLiteral("Custom"), kCustomSetType}},
                          storedType);
}

std::vector<TSetTypeChoice> LastSetTypeChoices(int storedType) {
    return WithStoredType({{QStringLiteral("Default"), 0}, {QStringLiteral("Accept Anything"), 1000}}, storedType);
}

TScoringFormatValues ScoringFormatFrom(const TScoringFormat& f) {
    // Numbers outside the dialog's ranges are brought to the nearest limit, so 9 sets open as 7
    // and 0 sets as 1. Applying the values then stores the limited number. The set types are
    // passed on unchanged, for the choice lists to show.
    return {f.Name(), std::clamp(f.NumSets(), 1, 7), f.SetType(), f.LastSetType(), std::clamp(f.Score(), 0, 100)};
}

std::optional<QString> ValidateScoringFormat(const TScoringFormatValues& v, TTournament& tournament,
                                             const TScoringFormat& format) {
    const QString name = v.Name.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Please enter a name for this scoring format.");
    // Names are compared trimmed and without regard to case, so " Best of 3" clashes with "best of
    // 3". The format being edited is left out by address, which lets it keep its own name.
    for (TScoringFormat* other : tournament.ScoringFormats())
        if (other != &format && other->Name().trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("You already have a scoringformat with this name.");
    return std::nullopt;
}

bool SportHasLastSetType(int sport) { return sport == spTennis || sport == spVolleyball; }

void ApplyScoringFormat(const TScoringFormatValues& v, TScoringFormat& format, int sport) {
    format.SetName(v.Name.trimmed());
    format.SetNumSets(v.NumSets);
    format.SetScoreValue(v.Score);
    // No set type chosen is stored as 0, the code of "Default".
    const int setType = v.SetType.value_or(0);
    format.SetSetType(setType);
    // In tennis, set type 1000 without a last-set choice stores 1000 for both. In a sport without
    // a last-set type, a value left in LastSetType is ignored and the set type is stored instead.
    format.SetLastSetType(SportHasLastSetType(sport) ? v.LastSetType.value_or(setType) : setType);
    format.Save();
}

QString ScoringFormatListText(const TScoringFormat& format) {
    return format.IsDefault() ? format.Name() + QStringLiteral(" (%1)").arg(QStringLiteral("Default")) : format.Name();
}

std::optional<QString> ScoringFormatDeletionRefusal(TTournament& tournament, TScoringFormat& format) {
    // Tested first, so that the only format gets this reason even when it is also the default.
    if (tournament.ScoringFormats().Count() <= 1)
        return QStringLiteral("This scoringformat can not be deleted, you need at least 1 scoringformat.");
    if (format.IsDefault())
        return QStringLiteral("The default scoringformat can not be deleted.");
    // Both lists count, since a stage may use the format for its consolation draws alone.
    if (!format.Stages().IsEmpty() || !format.ConsStages().IsEmpty())
        return QStringLiteral("This scoringformat is still in use.");
    return std::nullopt;
}

QString ScoringFormatDeletionQuestion(const TScoringFormat& format) {
    return QStringLiteral("Are you sure you want to delete scoringformat [%1]?").arg(format.Name());
}

}  // namespace orvane::editors
