// TDraw: one bracket, group or ladder of a stage of an event. It refers to its nodes (owned by the
// tournament's TMatches) and keeps the links that leave it, its standings order, final positions and
// counters. TDraws owns the draws of the tournament.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orvane {

// The counts of a draw or of an event's draws.
struct TDrawStats {
    int Progress = 0;  // results as a percentage of the matches, rounded
    int NumEntriesInDraw = 0, NumMatches = 0, NumResults = 0, NumScheduled = 0, NumNotScheduled = 0,
        NumEntries = 0, NumDraws = 0;
};

// One record of a draw's final positions: the range of places the entry finished on.
struct TDrawFinalPosition {
    TEntry* Entry = nullptr;
    TDraw* Draw = nullptr;
    int Position1 = 0;
    int Position2 = 0;
};

class TDrawFinalPositionList {
public:
    TDrawFinalPosition* Add() {
        FItems.push_back(std::make_unique<TDrawFinalPosition>());
        return FItems.back().get();
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    TDrawFinalPosition* Get(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    void Clear() { FItems.clear(); }
    // The final-position record of the entry, or none.
    // By first place, then by last place (an exchange sort, as the reports expect).
    void Sort();
    TDrawFinalPosition* FindEntry(const TEntry* entry) const {
        for (auto& p : FItems)
            if (p->Entry == entry)
                return p.get();
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<TDrawFinalPosition>> FItems;
};

// What a draw view hears from its draw. A view registered with RegisterView that also derives from this
// interface is told when the draw goes away (deleted, or freed when the tournament is cleared), before it
// is freed: the view must drop its pointers to the draw and to the draw's nodes.
class TDrawObserver {
public:
    virtual ~TDrawObserver() = default;
    virtual void DrawGone(TDraw* draw) = 0;
};

class TDraw : public TRecord {
public:
    explicit TDraw(TCollectionBase* collection);
    ~TDraw() override;

    const QString& Name() const { return FName; }
    void SetName(const QString& v) { FName = v; }
    const QString& ForeignID() const { return FForeignID; }
    void SetForeignID(const QString& v) { FForeignID = v; }
    TEvent* Event() const { return FEvent; }
    // Moves the draw between the events' draw lists and lets both events recompute their status.
    void SetEvent(TEvent* value);
    TStage* Stage() const { return FStage; }
    // Moves the draw between the stages' draw lists.
    void SetStage(TStage* value);
    int DrawType() const { return FDrawType; }
    void SetDrawType(int v) {
        FDrawType = static_cast<uint8_t>(v);
        MarkStatsStale();
    }
    int DrawSize() const { return FDrawSize; }
    void SetDrawSize(int v) {
        FDrawSize = v;
        MarkStatsStale();
    }
    int DrawEndSize() const { return FDrawEndSize; }
    void SetDrawEndSize(int v) { FDrawEndSize = v; }
    int DrawRounds() const { return FDrawRounds; }
    void SetDrawRounds(int v) { FDrawRounds = v; }
    int MaxEntries() const { return FMaxEntries; }
    void SetMaxEntries(int v) { FMaxEntries = v; }
    int PlayOffSize() const { return FPlayOffSize; }
    void SetPlayOffSize(int v) { FPlayOffSize = v; }
    int Consolation() const { return FConsolation; }
    void SetConsolation(int v) {
        FConsolation = v;
        MarkStatsStale();
    }
    int ConsolationSize() const { return FConsolationSize; }
    void SetConsolationSize(int v) { FConsolationSize = v; }
    int ConsolationPlayOffSize() const { return FConsolationPlayOffSize; }
    void SetConsolationPlayOffSize(int v) { FConsolationPlayOffSize = v; }
    bool ConsolationPlayOff() const { return FConsolationPlayOff; }
    void SetConsolationPlayOff(bool v) { FConsolationPlayOff = v; }
    // 0 unless the consolation is a full feed-in; there a stored 0 first becomes 8.
    int LastFeedInRound();
    void SetLastFeedInRound(int v) { FLastFeedInRound = v; }
    TLocation* Location() const { return FLocation; }
    void SetLocation(TLocation* v) { FLocation = v; }
    TCourt* Court() const { return FCourt; }
    void SetCourt(TCourt* v) { FCourt = v; }
    int Columns() const { return FColumns; }
    void SetColumns(int v) { FColumns = v; }
    int Header() const { return FHeader; }
    void SetHeader(int v) { FHeader = v; }
    int Footer() const { return FFooter; }
    void SetFooter(int v) { FFooter = v; }
    bool ShowOnTTV() const { return FShowOnTTV; }
    void SetShowOnTTV(bool v) { FShowOnTTV = v; }
    int DisplayOrder() const { return FDisplayOrder; }
    void SetDisplayOrder(int v) { FDisplayOrder = v; }
    TFixture* Fixture() const { return FFixture; }
    void SetFixture(TFixture* v) { FFixture = v; }
    TFixtureTemplate* FixtureTemplate() const { return FFixtureTemplate; }
    void SetFixtureTemplate(TFixtureTemplate* v) { FFixtureTemplate = v; }
    TDateTime StartDate() const { return FStartDate; }
    void SetStartDate(TDateTime v) { FStartDate = v; }
    TDateTime EndDate() const { return FEndDate; }
    void SetEndDate(TDateTime v) { FEndDate = v; }
    TDateTime DrawDate() const { return FDrawDate; }
    void SetDrawDate(TDateTime v) { FDrawDate = v; }
    int Position() const { return FPosition; }
    // Stores the value; 0 and below store 1.
    void SetPosition(int v) { FPosition = v < 1 ? 1 : v; }
    int NumEntriesUp() const { return FNumEntriesUp; }
    void SetNumEntriesUp(int v) { FNumEntriesUp = v; }
    int NumEntriesDown() const { return FNumEntriesDown; }
    void SetNumEntriesDown(int v) { FNumEntriesDown = v; }
    int Grading() const { return FGrading; }
    void SetGrading(int v) { FGrading = v; }
    const QString& TopAcc() const { return FTopAcc; }
    void SetTopAcc(const QString& v) { FTopAcc = v; }
    const QString& CutOff() const { return FCutOff; }
    void SetCutOff(const QString& v) { FCutOff = v; }
    const QString& TopSeed() const { return FTopSeed; }
    void SetTopSeed(const QString& v) { FTopSeed = v; }
    const QString& LastSeed() const { return FLastSeed; }
    void SetLastSeed(const QString& v) { FLastSeed = v; }
    const QString& LastDirectAcceptance() const { return FLastDirectAcceptance; }
    void SetLastDirectAcceptance(const QString& v) { FLastDirectAcceptance = v; }
    TPlayer* Representative1() const { return FRepresentative1; }
    void SetRepresentative1(TPlayer* v) { FRepresentative1 = v; }
    TPlayer* Representative2() const { return FRepresentative2; }
    void SetRepresentative2(TPlayer* v) { FRepresentative2 = v; }
    bool Revised() const { return FRevised; }
    void SetRevised(bool v) { FRevised = v; }
    int QAVClassification() const { return FQAVClassification; }
    void SetQAVClassification(int v) { FQAVClassification = v; }
    int QAVSubGroup() const { return FQAVSubGroup; }
    void SetQAVSubGroup(int v) { FQAVSubGroup = v; }
    bool PrintModified() const { return FPrintModified; }
    // Nothing while loading or when unchanged; otherwise stores the value and saves the draw.
    void SetPrintModified(bool value);
    // Stores the value without saving (used while loading).
    void InitPrintModified(bool value) { FPrintModified = value; }
    bool DrawLoading() const { return FDrawLoading; }
    void SetDrawLoading(bool v) {
        FDrawLoading = v;
        MarkStatsStale();
    }
    bool NeedInit() const { return FNeedInit; }
    void SetNeedInit(bool v) { FNeedInit = v; }
    bool RemovingConsolation = false;
    // While a result is forwarded (ProcessWinner) the saves of its nodes leave the event status and
    // the standings to the end of the result: one update per result, not one per saved node.
    int ForwardingDepth = 0;
    bool EventStatusPending = false;
    bool RankingPending = false;
    int IsUpdatingStructure = 0;

    TMatchList& Matches() { return FMatches; }
    const TMatchList& Matches() const { return FMatches; }
    TLinkList& Links() { return FLinks; }
    TMatchList& RankingList() { return FRankingList; }
    TReplacementList& Replacements() { return FReplacements; }
    TDrawStats& DrawStats() { return FDrawStats; }
    // The counters must be counted again from every node (the draw's own shape or its node list changed).
    void MarkStatsStale();
    // What this node adds to the counters may have changed (the nodes themselves call it).
    void NodeCountChanged(TMatch* node);
    // The node leaves the draw: it is no longer waiting to be counted again.
    void NodeLeaves(TMatch* node);
    // The counters brought up to date: the nodes that changed since the last count are counted again,
    // or every node when the draw itself changed. Equal to CalculateStats.
    void UpdateStats();
    TDrawFinalPositionList& DrawFinalPositionList() { return FDrawFinalPositionList; }

    // The draw views that show this draw. The draw does not own them: a view belongs to the window
    // that shows it, and a view that goes away drops out of this list by itself (QPointer).
    void RegisterView(QObject* view);
    void UnregisterView(QObject* view);
    std::vector<QObject*> OrvaneDraws() const;
    // Tells every view that observes the draw that it is going away and empties the view list.
    void AnnounceGone();

    // --- Persistence and repaint
    void Save();
    void Delete();
    void Invalidate();

    // --- Clearing
    void Clear();
    void ClearPlanning();
    void ClearSchedule();
    void ClearOptions(bool clearTimes, bool clearResults, bool clearCourts, bool clearPlayers,
                      bool clearLinks, bool clearOfficials);
    // Elimination draws: decides every match against a bye, in node order, and carries it on.
    void ForwardByes();

    // --- Tests
    bool IsRoundRobin() const;
    bool IsElimination() const { return !IsRoundRobin(); }
    bool IsSameStage(const TDraw* other) const { return other && FStage == other->FStage; }
    bool ShowAsQualification() const;
    static bool IsConsolationPlayoff(int planning);
    bool IsEmpty() const;
    bool HasEntries() const;
    bool IsRoundCompleted(int roundNr) const;
    bool Ready() const;
    bool IsCalculated() const;
    bool IsRankingUnique() const;
    bool LinksTo(const TDraw* other) const;

    // --- Look-ups
    TMatch* EntryMatchByLineNr(int lineNr) const;
    TMatch* EntryConsolationMatchByLineNr(int lineNr) const;
    TMatch* MatchByPlanning(int planning) const;
    int FreeTeamInRound(int roundNr) const;
    TMatch* LastScheduledMatch() const;
    void GetMatchForEachRound(TMatchList& matches) const;
    // The match nodes whose plain side texts equal t1 and t2, case ignored; none for an empty text
    // (draw_find_match.cpp).
    TMatch* FindMatch(const QString& t1, const QString& t2) const;
    void FindMatches(const QString& t1, const QString& t2, TMatchList& matches) const;
    // The first match node whose side 1 is led by team1 and side 2 by team2; none for a missing team.
    TMatch* FindMatchHomeAway(const TPlayer* team1, const TPlayer* team2) const;
    // Links that are linked but not forwarded, and those forwarded but no longer correct.
    int UnforwardedLinks() const;
    int InCorrectLinks() const;

    // --- Texts
    QString DrawName() const;
    QString FullDrawName() const;
    // Appends the draw's lines of the XML export and the TV feed: the draw, its nodes and the entries
    // that occupy them (draw_xml.cpp); every text value is escaped.
    void AsXML(QStringList& xml);
    // The draw has no HTML form of its own yet: appends the one line "not implemented".
    void AsHTML(QStringList& html) const;
    // Progress in the federation's terms: "TP", "IP" or "C"; the junior circuit's 1, 2 or 3.
    QString QAVStatusCode() const;
    int QAVJuniorStatusCode() const;
    QString DrawSizeString() const;
    // "Position" and the range of places p1 to p2 counted from the draw's own position (a qualifying
    // draw's places start after its end size).
    QString FormatPlaces(int p1, int p2) const;
    // There is no live-score service to prepare: nothing changes.
    void InitQAVLivescore() {}

    // --- Round numbers, round names and match numbers (draw_rounds.cpp)
    // Round numbers by draw type; a draw of a fixture keeps the rounds the fixture gave it.
    void InitRoundNrs();
    void InitRoundNames();
    // Match numbers in playing order (a default fixture template decides for round robins); mirror
    // nodes share the number of their match.
    void InitMatchNrs();
    // The first match node of each distinct round name (round number), sorted by round.
    void Rounds(TMatchList& matches) const { UniqueRoundNames(matches); }
    void UniqueRoundNames(TMatchList& matches) const;
    void UniqueRoundNrs(TMatchList& matches) const;
    // Round robins: numbers the matches and their rounds in the order of their play times.
    void GenerateScheduledFixture();

    // --- Structure changes after results and removal of sections (draw_structure.cpp)
    // Rebuilds the loser routing of the repechage and triple-plate consolations; nothing for other kinds,
    // while loading, or when reached again from inside a rebuild.
    void UpdateDrawStructure();
    void RemoveConsolation();
    void RemoveConsolationPlayoff();
    void RemoveLinks();

    // --- Standings, final positions and counters (round_robin_standings.cpp, final_positions.cpp,
    // draw_statistics.cpp)
    // The draw's lines: the nodes without Source1 in column 0, in node-list order.
    void GetRoundRobinEntryMatches(TMatchList& lines) const;
    // Round robins and Swiss ladders: recomputes every line's figures and ranking and the ranking list;
    // other draws only bring the calculation scores up to date.
    void CalculateRanking();
    // Rebuilds the final-position list for the kinds whose places the draw names itself; leaves the
    // node list sorted by planning code.
    void CalculateFinalPositions();
    int MaxPosition() const;
    // Fills the list with the entries that finished on the place (negative: the consolation's places).
    void WinnerByPos(TEntryList& entries, int position) const;
    void CalculateStats();

private:
    void InitRoundRobinRounds();
    bool ApplyDefaultFixtureTemplate();
    int ConsolationRoundBase() const;
    void UpdateRepechage();
    void UpdateTriplePlate();

    QString FName;
    TEvent* FEvent = nullptr;
    int FDrawSize = 0;
    uint8_t FDrawType = 0;
    TMatchList FMatches;
    TLinkList FLinks;
    std::vector<QPointer<QObject>> FOrvaneDraws;
    int FConsolation = 0;
    TMatchList FRankingList;
    int FColumns = 0;
    int FHeader = 0;
    bool FPrintModified = false;
    bool FDrawLoading = false;
    TLocation* FLocation = nullptr;
    bool FConsolationPlayOff = false;
    int FDrawEndSize = 0;
    TReplacementList FReplacements;
    TDateTime FDrawDate;
    TPlayer* FRepresentative2 = nullptr;
    QString FTopAcc;
    TPlayer* FRepresentative1 = nullptr;
    QString FCutOff, FLastDirectAcceptance, FLastSeed, FTopSeed;
    TCourt* FCourt = nullptr;
    int FMaxEntries = 0;
    QString FForeignID;
    bool FRevised = false;
    bool FShowOnTTV = true;
    int FDisplayOrder = 0;
    TFixture* FFixture = nullptr;
    int FLastFeedInRound = 0;
    int FConsolationSize = 0;
    TDateTime FStartDate, FEndDate;
    bool FNeedInit = false;
    int FPosition = 1;
    int FPlayOffSize = 0;
    int FConsolationPlayOffSize = 0;
    int FNumEntriesDown = 0, FNumEntriesUp = 0;
    TFixtureTemplate* FFixtureTemplate = nullptr;
    int FFooter = 0;
    TStage* FStage = nullptr;
    int FQAVClassification = 0, FQAVSubGroup = 0;
    int FGrading = 0;
    int FDrawRounds = 0;
    TDrawStats FDrawStats;
    bool FStatsStale = true;
    // The nodes to count again, and how many of the draw's nodes hold each entry.
    std::vector<TMatch*> FChangedNodes;
    std::unordered_map<const TEntry*, int> FEntryNodes;
    // Whether the draw waits in its stage's list of draws to count again, and what the stage added of
    // its counters when it last did: a stage adds up only the draws that changed.
    friend class TStage;
    bool FQueuedInStage = false;
    TDrawStats FStatsInStage;
    void QueueInStage();
    // Takes what the node adds to the counters now, and adds (sign 1) or removes (-1) it.
    void TakeNodeCount(TMatch* node);
    void AddNodeCount(const TMatch* node, int sign);
    TDrawFinalPositionList FDrawFinalPositionList;
};

extern template class TCollection<TDraw>;
class TDraws : public TCollection<TDraw> {
public:
    using TCollection::TCollection;
    // Creates a draw; counts a draw change while the tournament is open and not loading.
    TDraw* Add();
    // None when the text is blank; else the first draw with that foreign id, case ignored.
    TDraw* ItemByForeignID(const QString& foreignId);
    void CalculateRanking();
};

}  // namespace orvane
