// Turning the draw groups of files written before stages existed into stages: each event's groups,
// their draws and the entries that play in them are described as temporary objects, and the
// converter decides each group's kind of stage, adds the stages every event has, names them and
// gives them their display order. It works on its own objects only; the upgrade writes the result.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace orvane {

// Kinds of stage.
enum TStageKind : int {
    skMain = 1,
    skQualifying = 2,
    skLuckyLosers = 3,
    skPreQualifying = 4,
    skConsolation = 5,
    skPlayOff = 8,
    skExtra = 99,
    skReserve = 9998,
    skExclude = 9999,
};

struct TTempEntry {
    int EntryID = 0;
    int Seed1 = 0;
    int Seed2 = 0;
    int Status = 0;
    int SeedTB = 0;
    int Chip = 0;
    int QSeed1 = 0;
    int QSeed2 = 0;
    int QStatus = 0;
    int QSeedTB = 0;
    int QChip = 0;
    int AlternateTB = 0;
    int LLTB = 0;
    int EntryList = 0;
    int NumStages = 0;  // stages the entry was put in
};

struct TTempDraw {
    int DrawID = 0;
    int DrawGroup = 0;
    QString Name;
    int SchemaType = 0;  // the draw type
    int SchemaSize = 0;
    bool Qualification = false;
    int Position = 0;
};

class TTempStage {
public:
    const QString& ConvertType() const { return FConvertType; }
    // Decides the stage once: later writes are ignored. Sets the kind by the text, ignoring case;
    // an unknown text leaves the kind as it is.
    void SetConvertType(const QString& type);

    int NumMain() const;
    int NumQual() const;
    bool IsMainOnly() const { return NumMain() > 0 && NumQual() == 0; }
    bool IsQualOnly() const { return NumMain() == 0 && NumQual() > 0; }
    // All three hold for a stage without draws.
    bool IsRoundRobin() const;
    bool IsPlayOff() const;
    // Every draw is named as a play-off.
    bool IsElimination() const;

    int StageID = 0;
    int DisplayOrder = 0;
    int StageType = 0;
    QString TournamentCode;
    int TournamentID = 0;
    int EventID = 0;
    QString Name;
    int DrawGroup = 0;
    int ScoringFormat = 0;
    int ScoringFormatCons = 0;
    std::vector<std::unique_ptr<TTempDraw>> DrawList;
    std::vector<TTempEntry*> EntryList;  // entries of the event's list

private:
    QString FConvertType;
};

class TTempEvent {
public:
    // The entry with that id, or none.
    TTempEntry* FindID(int id) const;

    void Convert();
    void AddDefaultStages();
    void NameStages();
    void FillDisplayOrders();

    QString ConvertType;  // the rule that decided the event
    int OrganizationID = 0;
    int EventID = 0;
    bool SeparateSeeding = false;
    int ScoringFormatMain = 0;
    int ScoringFormatQual = 0;
    int ScoringFormatCons = 0;
    int TournamentID = 0;
    QString TournamentCode;
    int NumRanking = 0;
    QString EventName;
    std::vector<std::unique_ptr<TTempStage>> StageList;  // in draw-group order
    std::vector<std::unique_ptr<TTempEntry>> EntryList;

private:
    std::vector<TTempStage*> Undecided() const;
    void CheckConsolation();
    void CheckPositionNot1();
    bool ApplyRules(const std::vector<TTempStage*>& v);
};

class TStageConverter {
public:
    // Every event in list order: its conversion, default stages, names and display orders.
    void Convert();
    std::vector<std::unique_ptr<TTempEvent>> EventList;
};

}  // namespace orvane
