// The event, stage and scoring-format dialogs without their windows, and what the tournament
// properties dialog's Events and Score pages add and refuse to delete. A scoring format's set type
// that the dialog's list does not offer (the sport-specific types) is kept and shown as
// "Other (code)", so that storing the format never loses it.
#pragma once

#include "editors/people/field_error.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvane {
class TEvent;
class TScoringFormat;
class TStage;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

// --- Event
struct TEventPropertiesValues {
    QString Name;
    QString Fee;  // as typed, in the user's number format
};
enum class TEventField { Name, Fee };
TEventPropertiesValues EventPropertiesFrom(const TEvent& event);
std::optional<TFieldError<TEventField>> ValidateEventProperties(const TEventPropertiesValues& values);
// Writes the fee and name, saves the event and every stage of it not saved yet.
void ApplyEventProperties(const TEventPropertiesValues& values, TEvent& event);

// The event's stages as the list shows them: by event sort order, then display order.
std::vector<TStage*> StagesOfEvent(TEvent& event);
std::optional<QString> StageEditRefusal(const TStage& stage);
std::optional<QString> StageDeletionRefusal(TEvent& event, TStage& stage);
QString StageDeletionQuestion(const TStage& stage);
// A new saved stage of the event with an empty name.
TStage* AddStage(TTournament& tournament, TEvent& event);

// The Events page: a new event "Name", saved, with its standard stages (the reduced dialog adds the
// event only), and the refusal of Delete.
TEvent* AddEvent(TTournament& tournament, bool reduced);
std::optional<QString> EventDeletionRefusal(const TEvent& event);
QString EventDeletionQuestion(const TEvent& event);

// --- Stage
struct TStagePropertiesValues {
    QString Name;
    int StageType = 0;  // 0 for none chosen
    TScoringFormat* ScoringFormat = nullptr;
};
enum class TStageField { Name, Type };
// The types offered, in list order.
const std::vector<int>& StageTypeChoices();
TStagePropertiesValues StagePropertiesFrom(const TStage& stage);
std::optional<TFieldError<TStageField>> ValidateStageProperties(const TStagePropertiesValues& values);
// Name and type; the scoring format of the main and the consolation draws; saves the stage.
void ApplyStageProperties(const TStagePropertiesValues& values, TStage& stage);
// The scoring-format box is offered only in volleyball and for stages that can have draws.
bool StageShowsScoringFormat(const TTournament& tournament, const TStage& stage);

// --- Scoring format
struct TSetTypeChoice {
    QString Caption;
    int Code = 0;
};
// "Default" 0, "Accept Anything" 1000, "Custom" 999, and "Other (code)" for a stored type that is none
// of them.
std::vector<TSetTypeChoice> SetTypeChoices(int storedType);
// "Default" 0 and "Accept Anything" 1000, and "Other (code)" likewise.
std::vector<TSetTypeChoice> LastSetTypeChoices(int storedType);
inline constexpr int kCustomSetType = 999;

struct TScoringFormatValues {
    QString Name;
    int NumSets = 3;                  // 1 to 7
    std::optional<int> SetType;       // none chosen
    std::optional<int> LastSetType;   // none chosen
    int Score = 0;                    // 0 to 100
};
TScoringFormatValues ScoringFormatFrom(const TScoringFormat& format);
std::optional<QString> ValidateScoringFormat(const TScoringFormatValues& values, TTournament& tournament,
                                             const TScoringFormat& format);
// Outside tennis and volleyball the last set is of the set type; in those two it is the chosen one or,
// without a choice, the set type.
void ApplyScoringFormat(const TScoringFormatValues& values, TScoringFormat& format, int sport);
bool SportHasLastSetType(int sport);

// The Score page.
QString ScoringFormatListText(const TScoringFormat& format);
std::optional<QString> ScoringFormatDeletionRefusal(TTournament& tournament, TScoringFormat& format);
QString ScoringFormatDeletionQuestion(const TScoringFormat& format);

}  // namespace orvane::editors
