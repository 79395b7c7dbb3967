// TDrawMaker: the automatic draw maker. Given a stage whose draws exist as skeletons, it decides which
// entry or qualifier link goes onto which first-round line: seeds on their lines, byes to the top seeds,
// participants of one key group (club, country, ...) kept apart, the rest by lot. The search repeats a
// complete placement many times and keeps the one with the fewest separation errors.
//
// Use:
//   TDrawMaker maker;
//   maker.Stage = stage;                  // and LinkList, the options
//   maker.RandomSeed = 1234;              // optional: a fixed seed reproduces a made draw
//   maker.Execute();                      // prepares, builds the fill order, runs the lottery
//   maker.LotteryDrawOrder / LotteryFillOrder   // the best placement, line by line
//   maker.DroppedParticipants             // participants beyond the lines: never placed, show them
//   maker.SaveLottery();                  // writes the placement in one save batch (false on error)
//
// Every random number comes from the program's generator (TProgramRandom): the run is seeded once
// (RandomSeed, or from the clock), the seed is kept in the log, and attempt t draws from a stream
// seeded with the run seed plus t, so that any attempt can be repeated from the log.
#pragma once

#include "drawmaking/place_holders.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace orvane {

class TTournament;

// The number of attempts of the running search.
extern int LotteryTries;

class TDrawMaker {
public:
    TDrawMaker();
    TDrawMaker(const TDrawMaker&) = delete;
    TDrawMaker& operator=(const TDrawMaker&) = delete;

    // --- Set by the caller
    bool FShowWarnings = true;
    TStage* Stage = nullptr;
    TEntryList SecondStageEntries;     // the participants when SeparationType is 10
    bool Consolation = false;          // fill the consolation part of the draw
    TLinkList LinkList;                // qualifier links, each one participant
    TStage* PreviousStage = nullptr;   // for SeparationType 10: the stage whose groups give the keys
    // 0 none, 1 club, 2 district, 3 state, 4 country, 5 level, 6 availability, 7 county, 8 city,
    // 9 postal code, 10 group of the previous stage.
    unsigned SeparationType = 0;
    unsigned SeparationType2 = 0;
    int SeparationOptimization = 0;    // 1 first round only, 2 optimal
    bool SeparateOddCouples = false;
    bool SeparateQualifiers = false;
    bool SeparateDoublesPartners = false;
    int SeparateTopX = 0;
    unsigned SeparateTopXType = 0;     // 0 ranking, 1 ranking points, 2 rating, 3 acceptance order
    bool SeparateTopXSeedOnly = false;
    bool UseSeedGroups = true;
    // The run's seed; none draws one from the clock at the start of the search.
    std::optional<std::uint32_t> RandomSeed;
    // The search ends at the first attempt without errors; off, it runs its whole budget (to measure).
    bool StopAtFirstClean = true;

    // --- Working lists and results
    TMatchList FillOrder;
    TMatchPlaceHolderList RandomFillOrder;
    TEntryPlaceHolders EntryPlaceHolders;
    TEntryPlaceHolderList EntryPlaceHolderList;
    TMatchPlaceHolders MatchPlaceHolders;
    TMatchPlaceHolderList LotteryFillOrder;
    TMatchPlaceHolderList LotteryDrawOrder;
    struct TLotteryPair {
        TMatch* Match = nullptr;
        TEntryPlaceHolder* Participant = nullptr;
    };
    std::vector<TLotteryPair> BestLottery;
    int BestNumErrors = 99999;
    QStringList Log;
    QStringList LotteryLog;

    // After a search: the attempts run, the seed of the run, and the participants that found no line
    // because there are more participants than lines (in seed order; they are in no attempt).
    int AttemptsRun = 0;
    std::uint32_t RunSeed = 0;
    std::vector<TEntryPlaceHolder*> DroppedParticipants;

    // --- The run
    // Clears Log, then PrepareEntries, SetFillOrder and DoLottery.
    void Execute();
    void PrepareEntries();
    void SetFillOrder();
    void DoLottery();

    // Writes LotteryFillOrder into the stage's draws inside one save batch and forwards the byes. On an
    // error the draws are put back as they were, nothing is written, the error goes to the tournament's
    // message sink and the result is false.
    bool SaveLottery();
    // What SaveLottery clears first, inside the same batch: nothing, every node of the stage's draws
    // that holds an entry, a link or a winner, or only those of the main part or of the consolation
    // part (planning codes above 100000).
    enum class TClearBeforeSave { None, All, MainPart, ConsolationPart };
    TClearBeforeSave ClearBeforeSave = TClearBeforeSave::None;
    // Reads a draw back from the file; a failed save that cleared first reloads the stage's draws
    // through it (the scores it cleared are only in the file).
    std::function<void(TDraw*)> OnReloadDraw;
    // Clears the score of every node of the stage's draws that holds an entry, a link or a winner.
    void ClearDraws();
    // The change-log record of the made draw.
    void WriteTournamentLog();

    // --- Steps, public for the dialogs and the tests
    // (key, partner key) of the participant for the separation code.
    void GetSeparation(const TEntryPlaceHolder& participant, unsigned separationType, QString& key,
                       QString& partnerKey) const;
    bool UseQualifyingSections() const;
    void SetSeedGroups(int numSeeds);
    void SetSeedGroupsBySeedNumber();
    // The name of a separation code as the change log writes it (empty for others).
    static QString SeparationName(unsigned separationType);

    TTournament* Tournament() const;
    int Sport() const;
    int Organization() const;

private:
    // One attempt of the search; with log the attempt writes LotteryLog.
    int RunAttempt(int t, bool log);
    void PlaceSeedInDraw(int numSeeds, int& errors, QString& errorText);
    void PlaceEntries(int t, int& errors, QString& errorText);
    void PlaceEntryInDraw(TEntryPlaceHolder* p, int& errors, QString& errorText);
    void GiveByesToTopSeeds(int byes, int numSeeds);
    void SpreadByes(int byes, int numSeeds);
    void CollectByeCandidates(int lo, int hi, int a, TMatchPlaceHolderList& candidates);

    // Candidate builders: append to the candidate list.
    void CollectOptimalSlots(const TEntryPlaceHolder* p, int seedCount, int seedFirst, int lo, int hi,
                             TMatchPlaceHolderList& candidates, int& errors);
    // CollectOptimalSlots on lo .. hi, given the group's placed participants there: placed[first .. last).
    void CollectOptimalIn(const TEntryPlaceHolder* p, int seedCount, int seedFirst, int lo, int hi,
                          const std::vector<int>& placed, int first, int last, TMatchPlaceHolderList& candidates,
                          int& errors);
    void CollectSecondarySlots(const TEntryPlaceHolder* p, int seedCount, int seedFirst, int lo, int hi,
                               TMatchPlaceHolderList& candidates);
    void CollectFirstRoundSlots(const TEntryPlaceHolder* p, int lo, int hi, TMatchPlaceHolderList& candidates);
    void CollectQualifyingSlots(const TEntryPlaceHolder* p, TMatchPlaceHolderList& candidates, int& errors);
    void CollectQualifyingSeedSlots(const TEntryPlaceHolder* p, int seedCount, int seedFirst,
                                    TMatchPlaceHolderList& candidates, int& errors);
    void CollectGroupSlots(const TEntryPlaceHolder* p, int seedCount, int seedFirst, int lo, int hi,
                           TMatchPlaceHolderList& candidates);
    void GetGroupOrder(std::vector<TDraw*>& order, TDraw*& target) const;
    void CollectGroupSlotsByTarget(const TEntryPlaceHolder* p, const std::vector<TDraw*>& order, int lo, int hi,
                                   int seedCount, int seedFirst, TMatchPlaceHolderList& candidates);
    void ApplyTopXSeparation(const TEntryPlaceHolder* p, int sections, TMatchPlaceHolderList& candidates);
    void RemovePartnerOpponents(const TEntryPlaceHolder* p, TMatchPlaceHolderList& candidates);
    void CountFirstRoundClash(const TEntryPlaceHolder* p, const TMatchPlaceHolder* record, int& errors);

    // Helpers of the search.
    bool SameGroup(const TEntryPlaceHolder* p, const TEntryPlaceHolder* other) const;
    int CountSameGroup2(const TEntryPlaceHolder* p, int lo, int hi) const;
    bool IsFree(const TMatchPlaceHolder* r) const { return r->FEntryPlaceHolder == nullptr; }
    bool IsNonBye(const TMatchPlaceHolder* r) const { return r->RandomIndex < FNumParticipants; }
    bool InSeedRange(const TMatchPlaceHolder* r, int seedCount, int seedFirst) const;
    void Place(TEntryPlaceHolder* p, TMatchPlaceHolder* r);
    void IndexRandomFillOrder();
    void MoveToEnd(TMatchPlaceHolder* r);
    void CloseHoles();  // after moves: the list without holes, every RandomIndex its place again
    TMatchPlaceHolder* SiblingRecord(const TMatchPlaceHolder* r) const;
    int SectionCount() const;
    bool FirstDrawIsRoundRobin() const;
    TDraw* FirstDraw() const;
    void AssignGroups();
    // A line of the attempt's log; the text is only made when the attempt writes its log.
    template <class Text> void Note(Text text) {
        if (FLogging)
            LotteryLog << text();
    }

    // The placement of the participants after the seeds, in work that grows as n log n: a
    // participant's candidates are collected as ranges of draw indexes (while FRanges is set), and
    // the free lines that are no byes are kept in a tree over the draw order holding their indexes in
    // the random fill order, so that the first candidate of that order is found without walking it.
    // The attempts that write their log collect their candidates as lists, for the log's sake.
    std::vector<std::pair<int, int>> FRangeStore;
    std::vector<std::pair<int, int>>* FRanges = nullptr;
    std::vector<int> FFreeTree;  // minimum of the subtree; the leaves from FFreeLeaves on
    int FFreeLeaves = 0;         // 0 while the tree is not in use
    void BuildFreeTree();
    void TakeFromFreeTree(const TMatchPlaceHolder* r);
    // The lowest random fill index of a free non-bye record at draw indexes lo .. hi (INT_MAX: none).
    int FirstFreeIn(int lo, int hi) const;
    bool PlaceByRanges(TEntryPlaceHolder* p, int& errors);
    // Without a second key or a top-X ranking: the lowest random fill index of a free non-bye line
    // among those CollectOptimalSlots collects for the participant (INT_MAX: none), found by a search
    // that leaves out the parts of the draw unable to hold a lower one. `bound` is FirstFreeIn(lo, hi).
    int FirstOptimalFor(const TEntryPlaceHolder* p) const;
    int FirstOptimalIn(int lo, int hi, const std::vector<int>& placed, int first, int last, int bound,
                       int best) const;
    // The errors and the error text of a participant that found no line.
    void NotPlaced(const TEntryPlaceHolder* p, int& errors, QString& errorText);
    void CollectFirstRoundRanges(const TEntryPlaceHolder* p, int lo, int hi);
    void ApplyTopXToRanges(const TEntryPlaceHolder* p, int sections);
    // The parts (0 .. b - 1) of the draw order of size `size` holding one of the top b of the
    // participant's group.
    std::vector<char> TopXMarkedParts(const TEntryPlaceHolder* p, int b, int size) const;
    // The records of the seed range being drawn, by draw index, while a seed's candidates are
    // collected: a clean range then looks at them alone rather than at every line of the range.
    std::vector<TMatchPlaceHolder*> FSeedRecords;
    bool FUseSeedRecords = false;
    // Every free non-bye record of lo .. hi within the seed range, in draw order (or the range).
    void AddFreeLines(int seedCount, int seedFirst, int lo, int hi, TMatchPlaceHolderList& candidates);
    bool HasCandidates(const TMatchPlaceHolderList& candidates) const;
    int FSectionCount = 0;  // SectionCount of the run

    std::vector<TEntryPlaceHolder*> FDropped;  // of the running attempt
    bool FLogging = false;
    int FNumParticipants = 0;
    int FMarkStamp = 0;
    QString FLastErrorText;
    // The draw index of every placed participant by key group, per attempt, in ascending order (the
    // halving counts a range by two binary searches); and the placed records by group.
    std::vector<std::vector<int>> FPlacedByGroup, FPlacedByExactGroup, FPlacedByGroup2;
    std::vector<std::vector<TMatchPlaceHolder*>> FPlacedRecordsByGroup;
    int FEmptyGroup = -1;       // the group number of the empty key
    int FNoGroup = -2;          // a key that meets nobody ("*-=-*")
    // The line records of every draw by line, for the pair of a line.
    std::vector<std::pair<const TDraw*, std::vector<TMatchPlaceHolder*>>> FRecordsByDrawLine;
    std::unordered_map<const TMatch*, TMatchPlaceHolder*> FRecordOfNode;
    // The draw order of the line records, when no two records share a place: then every attempt's
    // sort by draw places gives this order whatever order it starts from.
    std::vector<TMatchPlaceHolder*> FDrawOrder;
    bool FDrawOrderFixed = false;
    void SortByDrawPlaces(TMatchPlaceHolderList& list) const;
    const TMatchPlaceHolder* RecordOfLine(const TDraw* draw, int line) const;
};

}  // namespace orvane
