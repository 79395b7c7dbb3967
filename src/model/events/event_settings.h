// The draw structure the draw wizard collects for one event before its draws are made, with the planned
// draws; its core choices travel as a short comma text in the program configuration.
#pragma once

#include "model/core/enumerations.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <memory>
#include <vector>

namespace orvane {

struct TDrawSetting {
    int Consolation = 0;
    TDrawType DrawType = dtNone;
    int DrawSize = 0;
    QString Name;
    int LastFeedInRound = 0;
    int DrawGroup = 0;
    int ConsolationPlayOffSize = 0;
    int PlayOffSize = 0;
    bool Qualification = false;
    int DrawEndSize = 0;
    int Position = 1;
    int StageType = 0;
};

class TDrawSettings {
public:
    explicit TDrawSettings(TTournament* tournament) : FTournament(tournament) {}
    TTournament* GetOwner() const { return FTournament; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TDrawSetting* Add();
    TDrawSetting* GetItem(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    // Copies the given setting onto the one at that index.
    void SetItem(int index, const TDrawSetting& value) { *GetItem(index) = value; }
    TDrawSetting* AddDrawSetting(const QString& name, TDrawType drawType, int drawSize, int drawEndSize,
                                 int drawGroup, bool qualification, int stageType, int playOffSize, int consolation,
                                 int consolationPlayOffSize, int lastFeedInRound, int position);

private:
    TTournament* FTournament;
    std::vector<std::unique_ptr<TDrawSetting>> FItems;
};

// The draw wizard's draw structures (SelectedDrawStructure). The codes are the wizard's own and also name
// its pictures ("wizard\drawN.bmp"); 10, 11, 12, 18 and 19 are not used.
enum TDrawStructureCode : int {
    dsElimination = 0, dsRoundRobin = 1, dsGroupsWithElimination = 2, dsGroupsWithRoundRobin = 3,
    dsQualifyingWithElimination = 4, dsRoundRobinHomeAndAway = 5, dsMonrad = 6, dsCompass = 7,
    dsQualifying = 8, dsRoundRobinWithPlayoffs = 9, dsRoundRobin3Times = 13, dsRoundRobin4Times = 14,
    dsHalvorneMoneyTournament = 15, dsRoundRobin5Times = 16, dsRoundRobin6Times = 17,
    dsGroupsWithCompass = 20, dsDoubleElimination = 21,
};

class TEventSettings {
public:
    explicit TEventSettings(TTournament* tournament) : FDraws(tournament) {}

    // "type,size,consolation,play-off,consolation play-off,qualifying type,qualifying draws,qualifying size".
    QString CommaText() const;
    // Reads the eight values written above, and also the seven-value texts of the built-in configuration
    // (without the consolation play-off size, which then follows the play-off size). Sets NumLinks.
    void SetCommaText(const QString& value);
    TDrawSettings& Draws() { return FDraws; }

    int Consolation = 0;
    int QualificationType = dtNone;
    int QualificationSize = 8;
    int NumQualifications = 0;
    int MainDrawType = dtElimination;
    int MainDrawSize = 32;
    int Columns = 0;
    int Header = 0;
    QString MainDrawName;
    QString QualificationName;
    bool Numbers = false;
    int ConsolationPlayOffSize = 0;
    int MainDrawEndSize = 0;
    bool LinkBestNr3 = false;
    bool LinkBestNr2 = false;
    int PreQualificationType = dtNone;
    int PreQualificationSize = 4;
    int NumPreQualifications = 0;
    int LastFeedInRound = 0;
    int PlayOffSize = 0;
    int NumMainDraws = 1;
    int Footer = 0;
    int MatchBreak = 0;
    int SelectedMainDrawSize = 0;
    int SelectedDrawStructure = 0;
    int QualificationEndSize = 0;
    int MainDrawRounds = 0;
    TStage* PreQualificationStage = nullptr;
    TStage* QualificationStage = nullptr;
    TStage* MainDrawStage = nullptr;
    int NumLinks = 1;
    int MainDrawPosition = 1;
    bool SetupLinks = true;
    bool ExtraPlayoffs = false;
    bool ExtraPlayoffsOtherStage = false;

private:
    TDrawSettings FDraws;
};

}  // namespace orvane
