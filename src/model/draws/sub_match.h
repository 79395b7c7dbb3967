// Rubbers: the individual matches of a team match.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "base/score.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

// A player's name in a press line: 0 the full name, 1 with initials, 2 the last name; empty without player.
QString PressName(const TPlayer* player, int nameFormat);

class TSubMatch : public TRecord {
public:
    // Live scoring starts on when the tournament's category reads as 19 or 20.
    explicit TSubMatch(TCollectionBase* collection);
    TMatch* Match() const { return FMatch; }
    // Moves the record between the SubMatches lists of the old and the new match.
    void SetMatch(TMatch* value);
    int MatchID() const { return FMatchID; }
    int MatchType() const { return FMatchType; }
    void SetMatchType(int value) { FMatchType = value; }
    int MatchTypeNo() const { return FMatchTypeNo; }
    void SetMatchTypeNo(int value) { FMatchTypeNo = value; }
    int MatchOrder() const { return FMatchOrder; }
    void SetMatchOrder(int value) { FMatchOrder = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    TCourt* Court() const { return FCourt; }
    // Moves the rubber between the SubMatches lists of the old and the new court.
    void SetCourt(TCourt* value);
    int Winner() const { return FWinner; }
    void SetWinner(int value) { FWinner = value; }
    int ScoreStatus() const { return FScoreStatus; }
    void SetScoreStatus(int value) { FScoreStatus = value; }
    bool Retired() const { return FRetired; }
    void SetRetired(bool value) { FRetired = value; }
    bool Walkover() const { return FWalkover; }
    void SetWalkover(bool value) { FWalkover = value; }
    int Duration() const { return FDuration; }
    void SetDuration(int value) { FDuration = value; }
    int Shuttles() const { return FShuttles; }
    void SetShuttles(int value) { FShuttles = value; }
    bool ScoreSheetPrinted() const { return FScoreSheetPrinted; }
    void SetScoreSheetPrinted(bool value) { FScoreSheetPrinted = value; }
    TDateTime StartTime() const { return FStartTime; }
    void SetStartTime(TDateTime value) { FStartTime = value; }
    TDateTime EndTime() const { return FEndTime; }
    void SetEndTime(TDateTime value) { FEndTime = value; }
    TDateTime ResultEntered() const { return FResultEntered; }
    void SetResultEntered(TDateTime value) { FResultEntered = value; }
    bool Team1BonusMatch() const { return FTeam1BonusMatch; }
    void SetTeam1BonusMatch(bool value) { FTeam1BonusMatch = value; }
    bool Team2BonusMatch() const { return FTeam2BonusMatch; }
    void SetTeam2BonusMatch(bool value) { FTeam2BonusMatch = value; }
    const QString& CacheString() const { return FCacheString; }

    // --- Player slots (team 1 is the team match's side 1). Each writer keeps the players' rubber lists
    // in step and orders the partners.
    TPlayer* Team1Player1() const { return FTeam1Player1; }
    void SetTeam1Player1(TPlayer* value) { SetPlayerSlot(FTeam1Player1, value); }
    TPlayer* Team1Player2() const { return FTeam1Player2; }
    void SetTeam1Player2(TPlayer* value) { SetPlayerSlot(FTeam1Player2, value); }
    TPlayer* Team1Player3() const { return FTeam1Player3; }
    void SetTeam1Player3(TPlayer* value) { SetPlayerSlot(FTeam1Player3, value); }
    TPlayer* Team2Player1() const { return FTeam2Player1; }
    void SetTeam2Player1(TPlayer* value) { SetPlayerSlot(FTeam2Player1, value); }
    TPlayer* Team2Player2() const { return FTeam2Player2; }
    void SetTeam2Player2(TPlayer* value) { SetPlayerSlot(FTeam2Player2, value); }
    TPlayer* Team2Player3() const { return FTeam2Player3; }
    void SetTeam2Player3(TPlayer* value) { SetPlayerSlot(FTeam2Player3, value); }
    void SetTeam1Players(TPlayer* p1, TPlayer* p2, TPlayer* p3);
    void SetTeam2Players(TPlayer* p1, TPlayer* p2, TPlayer* p3);
    // The partners are ordered once, when the outermost block ends.
    void BeginUpdatePlayers() { ++FUpdatePlayers; }
    void EndUpdatePlayers();
    void OrderPartners();
    TPlayer* HomeTeamPlayer1() const;
    TPlayer* HomeTeamPlayer2() const;
    TPlayer* HomeTeamPlayer3() const;
    TPlayer* AwayTeamPlayer1() const;
    TPlayer* AwayTeamPlayer2() const;
    TPlayer* AwayTeamPlayer3() const;
    // The player an order-of-play entry shows on line 1 to 4.
    TPlayer* GetPlayerOnLine(int line) const;
    static int PlayerOrder(const TPlayer* player);
    static QString PlayerOrderAsString(const TPlayer* player);
    int NumPlayersPerTeam() const { return IsTriples() ? 3 : (IsDoubles() ? 2 : 1); }
    bool IsDoubles() const;
    bool IsTriples() const { return FMatchType == 103; }
    bool PlayersComplete() const;
    // How many of this rubber's players also play in the other one.
    int NumSamePlayers(const TSubMatch* other) const;
    bool IsGenderAllowed(int gender) const;

    TOfficial* Official1() const { return FOfficial1; }
    void SetOfficial1(TOfficial* value);
    TOfficial* Official2() const { return FOfficial2; }
    void SetOfficial2(TOfficial* value);
    bool OnCourt() const;

    // --- Scores (set 1..7, column 1..3, the third the tie-break)
    const TScore& Scores() const { return FScores; }
    void SetScores(const TScore& value) { FScores = value; }
    const TScore& CalcScores() const { return FCalcScores; }
    void SetCalcScores(const TScore& value) { FCalcScores = value; }
    int GetScores(int set, int column) const { return FScores(set, column); }
    void SetScores(int set, int column, int value) { FScores(set, column) = value; }
    int GetCalcScores(int set, int column) const { return FCalcScores(set, column); }
    void SetCalcScores(int set, int column, int value) { FCalcScores(set, column) = value; }
    TScoringFormat* ScoringFormat() const { return FScoringFormat; }
    void SetScoringFormat(TScoringFormat* value) { FScoringFormat = value; }
    // The own format, else the league format's one for the match type, else the tournament's default.
    TScoringFormat* GetMatchScoringFormat() const;
    void InitCalcScore();
    bool SetPlayed(int set) const { return set <= TScore::kSets && FScores.SetPlayed(set); }
    int SetsPlayed() const;
    int GamesPlayed() const;
    bool HasScore() const { return GamesFor() != 0 || GamesAgainst() != 0; }
    int GamesFor() const { return CountedGames(1); }
    int GamesAgainst() const { return CountedGames(2); }
    int SetsFor() const;
    int SetsAgainst() const;
    bool Completed() const { return FWinner != 0 || FScoreStatus == 4 || FScoreStatus == 9; }
    QString Score() const { return ScoreText(false); }
    QString ReverseScore() const { return ScoreText(true); }
    // "MS", or "MS2" for the second of its type.
    QString MatchTypeName() const;
    // The rubber points of a team under the tournament's sub points type.
    int TeamPoints1() const { return TeamPoints(1); }
    int TeamPoints2() const { return TeamPoints(2); }

    int Livescore() const { return FLivescore; }
    void SetLivescore(int value);
    TOrderOfPlayItemList& OrderOfPlayItems() { return FOrderOfPlayItems; }
    TCodeViolationList& CodeViolations() { return FCodeViolations; }

    // Appends the rubber's element of the TV feed; every text value is escaped.
    void AsXML(QString& text) const;
    // "Match[ID:..] draw team1-team2 - type  players-players [Score:..][Winner:..]" for the log.
    QString LogInfo() const;
    // "MS: team 1 - team 2 score" with the players' names in the format 0 (first and last name),
    // 1 (initials) or 2 (last name).
    QString AsPress(int nameFormat) const;
    // Puts every player of a team who is not yet on the roster of the team's entry on it.
    void CheckTeamPlayers();

    // Winner, score status and score text, remembered before an edit so that the save can tell
    // whether the result changed.
    QString CacheText() const;
    void CacheUpdate() { FCacheString = CacheText(); }
    // Empties players 1 and 2, the result, times, court and officials (the third players stay); no save.
    void Clear();
    // Saves the record, and reports a changed result for upload.
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    void SetPlayerSlot(TPlayer*& slot, TPlayer* value);
    bool HasPlayer(const TPlayer* player) const;
    int CountedGames(int side) const;
    int TeamPoints(int team) const;
    QString ScoreText(bool reverse) const;
    bool ReversedHomeAway() const;

    TMatch* FMatch = nullptr;
    int FMatchID = 0;
    int FMatchType = 0;
    int FMatchTypeNo = 0;
    int FMatchOrder = 0;
    QString FCode;
    TCourt* FCourt = nullptr;
    int FWinner = 0;
    int FScoreStatus = 0;
    bool FRetired = false;
    bool FWalkover = false;
    int FDuration = 0;
    int FShuttles = 0;
    bool FScoreSheetPrinted = false;
    TDateTime FStartTime, FEndTime, FResultEntered;
    bool FTeam1BonusMatch = false;
    bool FTeam2BonusMatch = false;
    TPlayer* FTeam1Player1 = nullptr;
    TPlayer* FTeam1Player2 = nullptr;
    TPlayer* FTeam1Player3 = nullptr;
    TPlayer* FTeam2Player1 = nullptr;
    TPlayer* FTeam2Player2 = nullptr;
    TPlayer* FTeam2Player3 = nullptr;
    int FUpdatePlayers = 0;
    QString FCacheString;
    TOfficial* FOfficial1 = nullptr;
    TOfficial* FOfficial2 = nullptr;
    TScore FScores = TScore();
    TScore FCalcScores = TScore();
    TScoringFormat* FScoringFormat = nullptr;
    int FLivescore = 0;
    TOrderOfPlayItemList FOrderOfPlayItems;
    TCodeViolationList FCodeViolations;
};

extern template class TCollection<TSubMatch>;
class TSubMatches : public TCollection<TSubMatch> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
