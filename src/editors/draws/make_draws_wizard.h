// The make-draws wizard's rules apart from its window: the events and stages on offer, the qualifier
// links of later stages, the participants counted against the lines of the stage's draws, the
// separation options and how they are stored, the result of a lottery as rows, and the save, which
// clears the stage's draws and writes the placement in one batch.
#pragma once

#include "drawmaking/draw_maker.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane {
class TDraw;
class TDrawFileService;
class TEvent;
class TLink;
class TStage;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

// The separation buttons: their code (the engine's separation type) and caption, in page order.
struct TSeparationButton {
    int Code;
    QString Caption;
    bool HiddenByDefault;
};
const std::vector<TSeparationButton>& SeparationButtons();
// The caption of a separation code, "None" for 0 and codes without a button.
QString SeparationCaption(int code);

// The separation page's choices. Optimization is the engine's code: 1 first round only, 2 optimal.
struct TSeparationChoices {
    int Separation = 0;
    int TopX = 0;
    bool OddCouples = false;
    bool DoublesPartners = false;
    bool SeedGroups = true;
    int Optimization = 2;
    bool SeparateQualifiers = false;
    bool Consolation = false;
};

// What the separation page shows for the chosen separation.
struct TSeparationPage {
    std::vector<int> VisibleButtons;  // the codes whose buttons are shown: the usual ones and the chosen
    bool TopXEnabled = true;
    QString TopXWord;                // the word of "Separate top %d from each %s"
    bool OddCouplesEnabled = true;
    QString OddCouplesCaption;
    bool OptimalEnabled = true, FirstRoundOnlyEnabled = true;
};

// One row of the result list: a draw's header row or a line.
struct TLotteryRow {
    bool Header = false;
    TDraw* Draw = nullptr;
    QString Line, Seed, Team, Separation;
};

// One row of the qualifiers page.
struct TQualifierRow {
    TLink* Link = nullptr;
    QString Name, Status, Team, Target;
    bool Checked = false;
};

class TMakeDrawsWizard {
public:
    explicit TMakeDrawsWizard(TTournament& tournament);

    // The draw shown when the wizard opens (or none): its event is selected.
    void SetDraw(TDraw* draw);
    std::vector<TEvent*> Events() const;
    void SelectEvent(TEvent* event);
    TEvent* Event() const { return FEvent; }
    // The event's stages that can hold draws; the first is selected with the event.
    std::vector<TStage*> Stages() const;
    void SelectStage(TStage* stage);
    TStage* Stage() const { return FStage; }

    // Page 0, Next: the question about non-empty draws ("" when none has entries or links).
    QString NonEmptyDrawsQuestion() const;
    // Page 0, Next: what follows the stage choice; true when the qualifiers page is shown.
    bool LeaveEventPage(TDrawFileService& file);
    bool DoublesPartnersShown() const { return FDoublesPartnersShown; }
    std::vector<TQualifierRow> Qualifiers;

    // The participants against the lines: the stage's entries that take part plus the checked links,
    // and the first-round lines of the stage's draws.
    int NumSelectedEntries() const;
    int NumSelectedLinks() const;
    int MaxNumEntries() const;
    // The capacity question, "" when every participant has a line.
    QString CapacityQuestion() const;

    TSeparationChoices Choices;
    TSeparationPage SeparationPage() const;
    static std::vector<std::pair<QString, int>> TopXChoices(const QString& word);

    void LoadSettings(TDrawFileService& file);
    void SaveSettings(TDrawFileService& file) const;

    // Runs the lottery with the choices; the result rows and the participants left out follow.
    void MakeLottery();
    bool HasResult() const { return FHasResult; }
    void ClearResult();
    std::vector<TLotteryRow> ResultRows();
    // Whether the result marks the end of each first-round pair: only when the stage's first draw is
    // not a round robin, whose lines play everyone and make no pairs.
    bool PairLinesShown() const;
    // The participants the draws had no line for, by caption.
    QStringList DroppedParticipants() const;
    const QStringList& Log() const { return FMaker.Log; }

    // Clears the stage's draws (only the part being made when the consolation box is shown) and
    // writes the placement, byes forwarded, in one batch; false, with the draws as they were, on an
    // error. The choices are stored only after a save.
    bool SaveDraw(TDrawFileService& file);

    TDrawMaker& Maker() { return FMaker; }
    bool ConsolationShown = false;

private:
    void ApplyChoices();

    TTournament& FTournament;
    TDrawMaker FMaker;
    TDraw* FDraw = nullptr;
    TEvent* FEvent = nullptr;
    TStage* FStage = nullptr;
    bool FDoublesPartnersShown = false;
    bool FHasResult = false;
};

// Writes the lines to a file through a temporary file and a rename; false when it cannot be written.
bool WriteTextFile(const QString& fileName, const QStringList& lines);

}  // namespace orvane::editors
