// TMatch: one node of a draw (a first-round line, a match, a loser position or a round-robin cell),
// placed by its planning code; TMatches owns every node of the tournament.
#pragma once

#include "base/date_time.h"
#include "base/score.h"
#include "model/core/record_kinds.h"
#include "model/draws/entry_stats.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace orvane {

class alignas(64) TMatch : public TRecord {
public:
    explicit TMatch(TCollectionBase* collection);
    ~TMatch() override;

    // --- Plain properties
    int Planning() const { return FPlanning; }
    void SetPlanning(int value);
    TMatch* Source1() const { return FSource1; }
    void SetSource1(TMatch* value);
    TMatch* Source2() const { return FSource2; }
    void SetSource2(TMatch* value);
    TMatch* WinnerTo() const { return FWinnerTo; }
    void SetWinnerTo(TMatch* value) { FWinnerTo = value; }
    TMatch* LoserTo() const { return FLoserTo; }
    void SetLoserTo(TMatch* value);
    TDateTime PlayTime() const { return FPlayTime; }
    // Stores the planned date and time and marks the match changed; nothing when unchanged.
    void SetPlayTime(TDateTime value);
    int Winner() const { return FWinner; }
    void SetWinner(int value);
    int ScoreStatus() const { return FScoreStatus; }
    void SetScoreStatus(int value);
    int Duration() const { return FDuration; }
    void SetDuration(int value) { FDuration = value > 999 ? 999 : value; }
    int Status() const { return FStatus; }
    void SetStatus(int value) { FStatus = value; }
    bool Modified() const { return FModified; }
    void SetModified(bool value);
    int RoundNr() const { return FRoundNr; }
    void SetRoundNr(int value) { FRoundNr = value; }
    int MatchNr() const { return FMatchNr; }
    void SetMatchNr(int value) { FMatchNr = value; }
    int MatchOrder() const { return FMatchOrder; }
    void SetMatchOrder(int value) { FMatchOrder = value; }
    const QString& RoundName() const { return FRoundName; }
    void SetRoundName(const QString& value) { FRoundName = value; }
    int RoundNameID() const { return FRoundNameID; }
    void SetRoundNameID(int value) { FRoundNameID = value; }
    TDateTime StartTime() const { return FStartTime; }
    void SetStartTime(TDateTime value) { FStartTime = value; }
    TDateTime EndTime() const { return FEndTime; }
    void SetEndTime(TDateTime value) { FEndTime = value; }
    TDateTime PrevPlayTime() const { return FPrevPlayTime; }
    void SetPrevPlayTime(TDateTime value) { FPrevPlayTime = value; }
    TDateTime OrgPlayTime() const { return FOrgPlayTime; }
    void SetOrgPlayTime(TDateTime value) { FOrgPlayTime = value; }
    TCourt* OrgCourt() const { return FOrgCourt; }
    void SetOrgCourt(TCourt* value) { FOrgCourt = value; }
    int Team1PenaltyPoints() const { return FTeam1PenaltyPoints; }
    void SetTeam1PenaltyPoints(int value) { FTeam1PenaltyPoints = value; }
    int Team2PenaltyPoints() const { return FTeam2PenaltyPoints; }
    void SetTeam2PenaltyPoints(int value) { FTeam2PenaltyPoints = value; }
    int Team1PenaltyPointsRubbers() const { return FTeam1PenaltyPointsRubbers; }
    void SetTeam1PenaltyPointsRubbers(int value) { FTeam1PenaltyPointsRubbers = value; }
    int Team2PenaltyPointsRubbers() const { return FTeam2PenaltyPointsRubbers; }
    void SetTeam2PenaltyPointsRubbers(int value) { FTeam2PenaltyPointsRubbers = value; }
    int Highlight() const { return FHighlight; }
    void SetHighlight(int value) { FHighlight = value; }
    const QString& Note() const { return FNote; }
    void SetNote(const QString& value) { FNote = value; }
    TDateTime NoteTimeStamp() const { return FNoteTimeStamp; }
    void SetNoteTimeStamp(TDateTime value) { FNoteTimeStamp = value; }
    bool ScoreSheetPrinted() const { return FScoreSheetPrinted; }
    void SetScoreSheetPrinted(bool value) { FScoreSheetPrinted = value; }
    bool MatchFormPrinted() const { return FMatchFormPrinted; }
    void SetMatchFormPrinted(bool value) { FMatchFormPrinted = value; }
    bool CompositionPrinted() const { return FCompositionPrinted; }
    void SetCompositionPrinted(bool value) { FCompositionPrinted = value; }
    bool ReverseHomeAway() const { return FReverseHomeAway; }
    void SetReverseHomeAway(bool value) { FReverseHomeAway = value; }
    bool ForwardLoser() const { return FForwardLoser; }
    void SetForwardLoser(bool value) { FForwardLoser = value; }
    int Shuttles() const { return FShuttles; }
    void SetShuttles(int value) { FShuttles = value; }
    bool ShowBye() const { return FShowBye; }
    void SetShowBye(bool value) { FShowBye = value; }
    bool UpdatePreviousPlayTime() const { return FUpdatePreviousPlayTime; }
    void SetUpdatePreviousPlayTime(bool value) { FUpdatePreviousPlayTime = value; }
    int ScoringFormat_old() const { return FScoringFormat_old; }
    void SetScoringFormat_old(int value) { FScoringFormat_old = value; }
    TScoringFormat* ScoringFormat() const { return FScoringFormat; }
    void SetScoringFormat(TScoringFormat* value) { FScoringFormat = value; }
    int FixtureMatchNr() const { return FFixtureMatchNr; }
    void SetFixtureMatchNr(int value) { FFixtureMatchNr = value; }
    int Stage() const { return FStage; }
    void SetStage(int value) { FStage = value; }
    int TeamLocation() const { return FTeamLocation; }
    void SetTeamLocation(int value) { FTeamLocation = value; }
    int ShootOutWinner() const { return FShootOutWinner; }
    void SetShootOutWinner(int value) { FShootOutWinner = value; }
    bool StoreDrawInfo() const { return FStoreDrawInfo; }
    void SetStoreDrawInfo(bool value) { FStoreDrawInfo = value; }
    int Livescore() const { return FLivescore; }
    void SetLivescore(int value);
    int RandomTag() const { return FRandomTag; }
    void SetRandomTag(int value) { FRandomTag = value; }
    const QString& ForeignID() const { return FForeignID; }
    void SetForeignID(const QString& value) { FForeignID = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& CacheString() const { return FCacheString; }
    void SetCacheString(const QString& value) { FCacheString = value; }
    TDateTime TeamNominationStartTime() const { return FTeamNominationStartTime; }
    void SetTeamNominationStartTime(TDateTime v) { FTeamNominationStartTime = v; }
    TDateTime TeamNominationStartTimeDoubles() const { return FTeamNominationStartTimeDoubles; }
    void SetTeamNominationStartTimeDoubles(TDateTime v) { FTeamNominationStartTimeDoubles = v; }
    TDateTime TeamNominationEndTime() const { return FTeamNominationEndTime; }
    void SetTeamNominationEndTime(TDateTime v) { FTeamNominationEndTime = v; }
    TDateTime TeamNominationEndTimeDoubles() const { return FTeamNominationEndTimeDoubles; }
    void SetTeamNominationEndTimeDoubles(TDateTime v) { FTeamNominationEndTimeDoubles = v; }
    TTournamentSchedule* TournamentSchedule() const { return FTournamentSchedule; }
    void SetTournamentSchedule(TTournamentSchedule* value) { FTournamentSchedule = value; }
    const QString& Team1ShirtColor() const { return FTeam1ShirtColor; }
    void SetTeam1ShirtColor(const QString& v) { FTeam1ShirtColor = v; }
    const QString& Team1ShortColor() const { return FTeam1ShortColor; }
    void SetTeam1ShortColor(const QString& v) { FTeam1ShortColor = v; }
    const QString& Team2ShirtColor() const { return FTeam2ShirtColor; }
    void SetTeam2ShirtColor(const QString& v) { FTeam2ShirtColor = v; }
    const QString& Team2ShortColor() const { return FTeam2ShortColor; }
    void SetTeam2ShortColor(const QString& v) { FTeam2ShortColor = v; }
    int SchedulePriority = 0;

    // --- Scores (set 1..7, side 1..3; outside raises ERangeError)
    TScore& Scores() { return FScores; }
    TScore& CalcScores() { return FCalcScores; }
    int GetScores(int set, int side) const { return FScores(set, side); }
    // Stores a changed value and marks the draw's printout as modified (which saves the draw); it does
    // not set Modified.
    void SetScores(int set, int side, int value);
    int GetCalcScores(int set, int side) const { return FCalcScores(set, side); }
    void SetCalcScores(int set, int side, int value) { FCalcScores(set, side) = value; }

    // --- References kept in step with the other side's membership list
    TDraw* Draw() const { return FDraw; }
    void SetDraw(TDraw* value);
    TCourt* Court() const { return FCourt; }
    void SetCourt(TCourt* value);
    TLocation* Location() const { return FLocation; }
    void SetLocation(TLocation* value);
    TEntry* Entry() const { return FEntry; }
    void SetEntry(TEntry* value);
    TLink* Link() const { return FLink; }
    void SetLink(TLink* value);
    TOfficial* Official1() const { return FOfficial1; }
    void SetOfficial1(TOfficial* value);
    TOfficial* Official2() const { return FOfficial2; }
    void SetOfficial2(TOfficial* value);

    // --- Owned lists of shared records and the standings figures
    TEntryStats* EntryStats() const { return FEntryStats.get(); }
    // Creates the standings figures when the node has none.
    void AddRankingStats();
    TMatchOfficialList& MatchOfficials() { return FMatchOfficials; }
    TSubMatchList& SubMatches() { return FSubMatches; }
    TCodeViolationList& CodeViolations() { return FCodeViolations; }
    TOrderOfPlayItemList& OrderOfPlayItems() { return FOrderOfPlayItems; }
    TMessageMatchList& MessageMatches() { return FMessageMatches; }
    TMatchWarningList& MatchWarnings() { return FMatchWarnings; }

    // --- Structure
    bool IsMatch() const;
    bool IsLoser() const;
    bool IsBye() const;
    bool IsByeWinner() const { return FWinner != 0 && !FEntry; }
    bool HasBye() const;
    bool HasParticipant() const { return FEntry || FLink; }
    // Asks for the memory of what a walk over many nodes reads: the node's first lines (what the lists
    // and the classification read of it) and the first line of each source.
    void PrefetchHotLines() const {
        const char* p = reinterpret_cast<const char*>(this);
        for (int line = 0; line < kHotLines; ++line)
            __builtin_prefetch(p + 64 * line);
    }
    void PrefetchSources() const {
        if (FSource1)
            __builtin_prefetch(FSource1);
        if (FSource2)
            __builtin_prefetch(FSource2);
    }
    bool IsPlayable() const;
    bool IsConsolation() const { return FPlanning > 100000; }
    TMatch* ReverseMatch() const;
    int MatchDrawType() const;
    int LineNr() const;
    int EliminationSection() const;
    QString PlayoffTitle() const;
    int ExpectedLoserCount() const;
    // Participants that this node can still deliver (see IsPlayable). Kept between calls: a change of
    // an occupant, a winner or a source forgets the figure of the node and of every node it feeds.
    int ParticipantCount() const;
    bool Completed() const { return FWinner != 0 || FScoreStatus == 4 || FScoreStatus == 7 || FScoreStatus == 9; }
    TEntry* Entry1() const;
    TEntry* Entry2() const;
    TPlayer* Player1() const;
    TPlayer* Player2() const;
    TPlayer* Player3() const;
    TPlayer* Player4() const;

    // --- Texts
    QString MatchNrStr() const;
    QString DrawName() const;
    // The event's match-type code, with " RR" or "Q" for a qualifying stage and "C" for consolation.
    QString ShortEventName() const;

    // --- Texts of the TV feed, the draw XML, draw cells and order-of-play cells (match_texts.cpp);
    // every XML value is escaped.
    // Everybody present: checked in, or the presence bits of the match's players.
    bool IsComplete() const;
    // The element of the order-of-play XML and the TV feed, lines joined by CR LF, no final break.
    QString AsXML();
    void DrawXML(QStringList& xml);
    // The text under the match in a draw cell; schedules are shown up to the date given.
    QString ScoreLine(bool printScheduledMatches, TDateTime printScheduledDate);
    // The player of order-of-play line 1 to 4 (lines 1 and 3 are next to the "vs.").
    TPlayer* GetPlayerOnLine(int line) const;
    // Order-of-play line 1 to 4 with the extra text chosen by the tournament (0 none, 1 country code,
    // 2 member id, 3 club, 4 state, 5 county code).
    QString OOPLine(int itemType, bool& fontBold, bool& fontItalic, int viewStyle, int extra);
    QString LogInfo();
    // The play time's text, with " #" and the order-of-play block when the match has order-of-play items.
    QString PlayTimeAsString() const;
    // The two text lines of a draw position. With a text measure, a name at least width wide is written
    // with initials.
    using TTextWidth = std::function<int(const QString&)>;
    QString Player1Line(const TTextWidth& textWidth, int width, bool printScheduledMatches,
                        TDateTime printScheduledDate) const;
    QString Player2Line(const TTextWidth& textWidth, int width, bool printScheduledMatches,
                        TDateTime printScheduledDate) const;
    // "side 1 - side 2 score" with seeds.
    QString AsTeamPress();
    // "winner def. loser score." with names by nameFormat (0 full, 1 initials, 2 last name) and the extra
    // (6 state, 7 country code, 15 club).
    QString AsPress(int nameFormat, int extra) const;
    QString AsCSV() const { return QString(); }
    // The text of one standings statistic of a round-robin line; empty without standings figures.
    QString StandingValue(int statID) const;

    // --- The federation's identifiers and status codes (match_federation_codes.cpp)
    QString QAVMatchID() const;
    // Empty unless the tournament has a team key and both sides hold an entry.
    QString QAVTeamMatchID() const;
    QString QAVMatchStatus() const;
    int QAVJuniorMatchStatus() const;
    // "[place/matches of the round]" in elimination and qualifying draws, else empty.
    QString QAVRoundName() const;

    // --- Schedule estimates (match_schedule_estimates.cpp); "now" is the tournament's clock
    // Share of the remaining tournament's time slots in which a player of the match is away, 0..100.
    int NotAvailablePercentage() const;
    int NumPlayersPreviouwWeek() const;
    // Raises aTime to the latest play time of an undecided match that feeds this one.
    void FindMatchFirstTime(TDateTime& aTime) const;
    // Lowers aTime (0 means none yet) to the earliest scheduled match that this node's participants
    // still have to reach: winner and loser targets, and draws fed through links. Each node is visited
    // once per call, so branching draws stay linear.
    void FindMatchLastTime(TDateTime& aTime, bool startRecursion) const;
    // Seed bonus, away share and the most matches a player may still play; stored in SchedulePriority.
    int CalculateSchedulePriority();
    // Adds every player who can still arrive here; false when a path back ends in an empty position.
    bool FindMatchPlayers(TPlayerList& players) const;
    // Asks the tournament to plan the node; without tournament days it says so instead.
    void Plan();

    // --- Notices to the players and neutrality of officials (match_notices.cpp)
    // The player's notice for the present play time, made when none matches; none after a result.
    TMatchWarning* CheckMatchPlayerWarnings(TPlayer* player);
    // Keeps the player's last confirmed, last unconfirmed and last sent notice of the match.
    void CleanMatchWarnings(TPlayer* player);
    void CheckMatchWarnings();
    // One of the players of the two entries now in the match.
    bool IsPlayerConfirmed(const TPlayer* player) const;
    bool IsPlayerWarned(TPlayer* player) const;
    void SetPlayerWarned(TPlayer* player, bool warned);
    // True when the official shares a country or a club with a player of the match.
    bool CheckOfficalNeutrality(const TOfficial* official) const;

    // --- Timing, order within the time slot and clashes (match_timing.cpp)
    // Two matches of one elimination draw that can never hold the same participant.
    bool IsExclusiveWith(const TMatch* match) const;
    // Whether the two are scheduled together (same time, or same date and order-of-play block) and can
    // share a participant.
    bool Conflicts(TMatch* match);
    // The order after every match of the same date and time; not saved.
    void CalculateMatchOrder();
    // One place up or down among the scheduled matches of the same time slot; false when there is none.
    bool MoveUp();
    bool MoveDown();
    // The date and court of the match's last order-of-play cell; the mirror cell gets the date.
    void SetPlayTimeFromOOP();
    // A team match takes the earliest day of its rubbers' order-of-play cells, and a court of its
    // rubbers when its own is not one of theirs; the mirror cell gets the date. Saves what changes.
    void CalculatePlayTimeFromSubMatches();
    // Turns the sides round (and the mirror cell's), and saves.
    void SwapHomeAway();
    // A complete match passes the incomplete ones before it in its slot; an incomplete one falls
    // below the complete ones after it.
    void MoveCompleteMatch();
    void MoveIncompleteMatch();
    // The court's current match, or one of its rubbers on court.
    bool OnCourt() const;
    bool SubMatchOnCourt() const;
    // Everybody present, undecided, not on court and no player busy elsewhere.
    bool ReadyToPlay() const;
    // The player's next scheduled match on this match's day, not earlier in the day or the block.
    TMatch* PlayerNextMatchOnThisDay(TPlayer* player);

    // --- Scores, score text and statistics (match_score.cpp, match_stats.cpp) ---------------------
    // The node's own format, else the stage's for its part of the draw, else the tournament's default.
    TScoringFormat* GetMatchScoringFormat() const;
    QString Score() const;          // from side 1's view
    QString ReverseScore() const;   // from side 2's view
    int SetCount() const;
    bool SetPlayed(int setNr) const;
    bool HasScore() const;
    // Brings the calculation score up to date from the entered score.
    void InitCalcSore();
    int GamesFor() const;
    int GamesAgainst() const;
    int SetsFor() const;
    int SetsAgainst() const;
    int SetSaldo() const;
    int GameSaldo() const;
    // Standings points of a side (0 side 1, 1 side 2) under the tournament's points type.
    int StandingPoints(int side) const;
    // --- end of scores, score text and statistics -----------------------------------------------

    // --- Team matches: their rubbers and the team result (team_match.cpp)
    // Fits the rubbers to the event's definitions: adds the missing ones, removes surplus ones that are
    // still empty, numbers them within their type and puts them in play order.
    void CreateSubMatches();
    // Chooses the play order of a standard five-rubber team match so that no player plays twice running.
    void AutoOrderMatches();
    int Team1CalcScore() const;
    int Team2CalcScore() const;
    // The calculated team score under the tournament's rubber points rules; unchanged outputs for a sub
    // points type without rule.
    void CalcTeamScores(int& team1, int& team2) const;
    int TeamGamesFor() const;
    int TeamGamesAgainst() const;
    int TeamGameSaldo() const { return TeamGamesFor() - TeamGamesAgainst(); }
    int TeamSetsFor() const;
    int TeamSetsAgainst() const;
    int TeamSetSaldo() const { return TeamSetsFor() - TeamSetsAgainst(); }
    bool TeamMatchCompleted() const;
    bool SubMatchesFinished() const;
    bool SubMatchesComplete() const;
    bool SubMatchesInProgress() const;

    // --- Result forwarding and the nodes before and after this one (result_forwarding.cpp)
    // Carries the node's result through the draw: occupant, loser node, mirror, saves, standings, byes.
    // The nodes it changes are saved in one save batch and one classify batch; the event status and
    // the draw's standings are brought up to date once, when the outermost result is done.
    void ProcessWinner();
    // The loser of a special result would play on: only the user sends him on.
    bool ManualForwardLoser() const;
    // Decides a match against a bye and carries it on; false when there was nothing to decide.
    bool ForwardBye();
    void GetFollowingMatches(TEntry* entry, TMatchList& matches, bool includeFinished) const;
    void GetMatchesBefore(TMatchList& matches) const;
    void GetMatchesAfter(TMatchList& matches) const;
    bool CanReachLink(const TLink* link) const;
    void GetOtherRoundRobinMatches(TMatchList& matches, bool includeLinks) const;

    // --- User actions on the node and the cache value of an edit (match_events.cpp). Each fires the
    // tournament's event when one is assigned and repaints the draw where the result may have changed.
    void Show();
    void ShowOOP();
    void ShowInDraw();
    void Properties();
    void ReplacePartner();
    void EntryProperties();
    void StageEntryProperties();
    void SelectEntry();
    void SelectConsolationEntry();
    // Winner, score status and score text, then "C" and the court's id when the node has a court.
    QString CacheValue() const;
    // Keeps the cache value before an edit, so that the save can tell whether the result changed.
    void CacheUpdate() { FCacheString = CacheValue(); }

    // --- Sides and names of a match, what a position can still play (match_names.cpp)
    bool HasSeed() const;
    TLocation* CalcLocation() const;
    // Texts of side 1 and side 2 (they swap with FReverseHomeAway).
    QString Team1(bool showCountry, bool shortName, bool showSeed);
    QString Team2(bool showCountry, bool shortName, bool showSeed);
    // The two possible participants of an undecided side.
    void PossibleTeam1(QString& team1, QString& team2);
    void PossibleTeam2(QString& team1, QString& team2);
    // The text of a node that holds no participant, seen as the side of the match it feeds.
    QString SourceName(bool showWinner) const;
    // The text of an empty position.
    QString ByeName() const;
    // How many matches the participant of this position can still play.
    int MaxRoundsToFinal(bool countFinishedMatches, bool rrLink1Only, bool countForwardLinks) const;
    int EliminationRoundsToFinal(bool count) const;
    int EntryMatchesPlayedInTriplePlate() const;
    void GetEntryPlayers(TPlayerList& players) const;
    void GetPotentialPlayers(TPlayerList& players) const;
    // The matches of the same round (by number or by name) in the draws of the same stage.
    void MatchesInSameRound(TMatchList& matches, bool onlyThisDraw) const;
    void MatchesInSameRoundName(TMatchList& matches, bool onlyThisDraw) const;

    // --- Lists of related nodes (match_relations.cpp); each clears the list first
    // Swiss ladders only: the byes of this line (nodes with it as Source1 and no Source2).
    void GetSwissByeMatches(TMatchList& matches) const;
    // Round robins only: the group matches of this line, without mirror cells.
    void GetPouleMatches(TMatchList& matches) const;

    // --- Clearing (each ends with Save unless said)
    void ClearAll();
    void Clear();
    void ClearEntry();
    void ClearLink();
    void ClearPlanning();
    void ClearSchedule();
    void ClearScore();
    void ClearMatch(bool clearTime, bool clearResult, bool clearCourt, bool clearPlayer, bool clearLink,
                    bool clearOfficials);

    // --- Persistence
    void Save();
    // Unlinks the node from everything that refers to it, persists the deletion and frees it.
    void Delete();

private:
    // Forgets the kept participant count of this node and of the nodes that depend on it, and marks
    // the draws of all of them as having stale counters.
    void ForgetParticipantCount();
    // This node and the nodes up to three steps after it through their sources may count otherwise
    // in their draw's counters (whether a consolation match is playable looks that far back).
    void CountsMayChange();
    void SetSource(TMatch*& slot, TMatch* value);
    void ResetScore();
    void DetachOrderOfPlayItems();
    void RecalculateAndRepaintDraw();
    QString EmptyPositionLine(bool secondLine, bool printScheduledMatches, TDateTime printScheduledDate) const;

    // What the match lists, the classification and the forwarding of results read of every node comes
    // first and together (the record starts on a cache line), so that a walk over many nodes fetches
    // kHotLines lines of each, not a line here and there over the whole record.
    static constexpr int kHotLines = 3;
    // The first line holds what a node's successors read of it as their source.
    int FPlanning = 0;
    mutable int FParticipantCount = 0;
    mutable bool FParticipantCountKnown = false;
    TMatch* FLoserTo = nullptr;
    TMatch* FSource1 = nullptr;
    TMatch* FSource2 = nullptr;
    int FWinner = 0;
    int FScoreStatus = 0;
    TDateTime FPlayTime;
    TDateTime FEndTime;
    TDraw* FDraw = nullptr;
    TCourt* FCourt = nullptr;
    TEntry* FEntry = nullptr;
    TLink* FLink = nullptr;
    TMatch* FWinnerTo = nullptr;
    int FRoundNr = 0, FMatchNr = 0, FMatchOrder = 0;
    int FRandomTag = 0;
    TLocation* FLocation = nullptr;
    TOrderOfPlayItemList FOrderOfPlayItems;
    // The nodes that name this node as a source, once for each source slot (a line of a round robin
    // feeds the cells of its group without being their source's winner or loser target).
    std::vector<TMatch*> FFedNodes;
    // What this node added to its draw's counters when last counted: its entry and whether it is a
    // playable match with a result (1), with a play time (2) or without (3); 0 when not counted.
    friend class TDraw;
    TEntry* FCountedEntry = nullptr;
    int FCountedAs = 0;
    bool FCountChanged = false;
    TScore FScores;
    TScore FCalcScores;
    std::unique_ptr<TEntryStats> FEntryStats;
    TMatchOfficialList FMatchOfficials;
    int FDuration = 0;
    int FStatus = 0;
    TSubMatchList FSubMatches;
    bool FModified = false;
    int FTeam1PenaltyPoints = 0, FTeam2PenaltyPoints = 0;
    TDateTime FStartTime;
    int FHighlight = 0;
    QString FNote;
    TDateTime FNoteTimeStamp;
    bool FScoreSheetPrinted = false, FReverseHomeAway = false;
    TOfficial* FOfficial1 = nullptr;
    TOfficial* FOfficial2 = nullptr;
    bool FForwardLoser = false, FCompositionPrinted = false, FMatchFormPrinted = false;
    int FShuttles = 0;
    TCodeViolationList FCodeViolations;
    TDateTime FPrevPlayTime;
    bool FShowBye = false, FUpdatePreviousPlayTime = true;
    int FScoringFormat_old = 0;
    TDateTime FOrgPlayTime;
    TCourt* FOrgCourt = nullptr;
    QString FRoundName;
    int FFixtureMatchNr = 0, FStage = 0, FTeamLocation = 0;
    int FTeam2PenaltyPointsRubbers = 0, FTeam1PenaltyPointsRubbers = 0;
    TMessageMatchList FMessageMatches;
    TScoringFormat* FScoringFormat = nullptr;
    int FShootOutWinner = 0;
    bool FStoreDrawInfo = false;
    int FLivescore = 0;
    TMatchWarningList FMatchWarnings;
    QString FForeignID;
    int FRoundNameID = 0;
    QString FCacheString;
    TDateTime FTeamNominationStartTime, FTeamNominationStartTimeDoubles, FTeamNominationEndTime,
        FTeamNominationEndTimeDoubles;
    TTournamentSchedule* FTournamentSchedule = nullptr;
    QString FTeam2ShirtColor, FTeam2ShortColor, FTeam1ShirtColor, FTeam1ShortColor;
    QString FCode;
};

extern template class TCollection<TMatch>;
class TMatches : public TCollection<TMatch> {
public:
    using TCollection::TCollection;
    // None when the id is empty or blank; else the first node with that foreign id, case ignored.
    TMatch* ItemByForeignID(const QString& foreignId);
    // None for a code of 0 or below; else the first node (collection order) of a draw with that id and
    // that planning code.
    TMatch* MatchByDrawPlanning(int drawId, int planning);
};

}  // namespace orvane
