// The draw wizard's rules apart from its window: the draw structures on offer, the page order and its
// checks, the sizes and stages it proposes, the consolation and link choices, the list of the draws
// that will be made, and the remembered choices. The window maps its controls onto TDrawWizardValues
// and asks this class what to show.
#pragma once

#include "editors/draws/draw_choices.h"
#include "model/events/event_settings.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvane {
class TDrawFileService;
class TEvent;
class TStage;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

struct TDrawStructure {
    int Code = 0;
    QString Caption;
    QString Description;
};

// The structures offered, in list order, for the organisation and sport.
std::vector<TDrawStructure> DrawStructures(int organization, int sport);

// The pages of the wizard.
enum TDrawWizardPage { wpStructure, wpGroups, wpQualifying, wpLinks, wpMainDraw, wpConsolation, wpLayout, wpFinish, wpBusy };

// A stage choice: none chosen, "<New Stage>" (a null stage), or an existing stage.
using TStageChoice = std::optional<TStage*>;

// What the pages hold.
struct TDrawWizardValues {
    // Groups / qualifying.
    QString GroupName = QStringLiteral("Qualification");
    bool Numbers = false;
    QString QualifyingName;
    TStageChoice GroupStage, QualifyingStage;
    // Links.
    int LinksPerGroup = 1;
    bool ExtraPlayoff = false;
    bool SetupLinks = true;
    bool BestNr2 = false, BestNr3 = false;
    // Main draw: the chosen size item (-1 none), its name, first position and stage.
    int MainSizeIndex = -1;
    QString MainName;
    int Position = 1;
    TStageChoice MainStage;
    int PlayoffSize = 0;
    bool AddDrawsForNrs = false;
    // Consolation: kind 0 None .. 5 Triple Plate.
    int Consolation = 0;
    int ConsolationPlayoff = 0;
    int LastFeedIn = 32;
    // Layout.
    std::optional<int> Footer = 0;
    int Columns = 0;
};

// One row of the list of the draws that will be made.
struct TPlannedDraw {
    QString Name, Type, Size, Stage, Playoff, Consolation, ConsolationPlayoff;
};

// What the links page shows and lets the user change.
struct TLinkPageState {
    bool ExtraPlayoffVisible = false;
    QString ExtraPlayoffCaption;
    bool BestNr2Enabled = true, BestNr3Enabled = true;
};

// What the consolation page lets the user choose.
struct TConsolationPageState {
    std::vector<bool> KindEnabled;  // kinds 0 .. 5
    bool PlayoffEnabled = false;
    bool LastFeedInEnabled = false;
};

class TDrawWizard {
public:
    explicit TDrawWizard(TTournament& tournament);

    // The event the draws are made for; the stage lists offer its stages that can hold draws.
    void SetEvent(TEvent* event);
    TEvent* Event() const { return FEvent; }
    // "<New Stage>" (null) and the event's stages that can hold draws.
    std::vector<TStage*> StageChoices() const;
    static QString StageChoiceText(const TStage* stage);

    const std::vector<TDrawStructure>& Structures() const { return FStructures; }
    // Chooses a structure and sets the settings and the pages to its defaults.
    void ChooseStructure(int code);
    int Structure() const { return FSettings.SelectedDrawStructure; }

    // The lists of the pages for the chosen structure.
    std::vector<TChoiceValue> MainDrawSizes() const;
    std::vector<int> GroupSizes() const;
    std::pair<int, int> GroupCountRange() const;
    std::vector<TChoiceValue> PlayoffChoices() const;
    bool PlayoffEnabled() const;
    bool AddDrawsForNrsVisible() const;
    std::vector<TChoiceValue> ConsolationPlayoffChoices() const { return {NoneChoice(), TopChoice(4)}; }

    // The page edits.
    void SetGroupCount(int count);
    void SetGroupSize(int size);
    void SetQualifyingRow(const QString& text);
    void SetMainSizeIndex(int index);
    // "A maximum of %d entries can be used in the group stage."
    QString GroupCapacityText() const;
    // "Sample: Group A, Group B, ..." for the naming choice.
    QString GroupNameSample() const;
    TLinkPageState LinkPage();
    TConsolationPageState ConsolationPage();
    bool ConsolationPageShown() const;

    // Page order: the step a page takes when it is shown, its check (an error text, empty when it
    // passes), and where Next and Back go.
    QString PageTitle(int page) const;
    QString PageSubtitle(int page) const;
    void EnterPage(int page);
    QString CheckPage(int page) const;
    int NextPage(int page);
    int BackPage(int page);

    // Copies the pages into the settings and lists the draws that will be made.
    std::vector<TPlannedDraw> PrepareDrawList();
    // Makes the draws and renumbers the event's stages; the remembered choices are then stored.
    void Finish(TDrawFileService& file);

    void LoadChoices(TDrawFileService& file);
    void SaveChoices(TDrawFileService& file) const;

    TEventSettings& Settings() { return FSettings; }
    TDrawWizardValues Values;

private:
    int Organization() const;
    int StageEntries(int stageType) const;
    TStage* StageOfType(int stageType) const;
    void ProposeMainDraw();

    TTournament& FTournament;
    TEvent* FEvent = nullptr;
    TEventSettings FSettings;
    std::vector<TDrawStructure> FStructures;
};

}  // namespace orvane::editors
