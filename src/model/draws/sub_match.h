// Rubbers: the individual matches of a team match.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>

namespace orvane {

class TSubMatch : public TRecord {
public:
    explicit TSubMatch(TCollectionBase* collection) : TRecord(collection) {}
    TMatch* Match() const { return FMatch; }
    // Moves the record between the SubMatches lists of the old and the new match.
    void SetMatch(TMatch* value);
    int MatchType() const { return FMatchType; }
    void SetMatchType(int value) { FMatchType = value; }
    int MatchTypeNo() const { return FMatchTypeNo; }
    void SetMatchTypeNo(int value) { FMatchTypeNo = value; }
    int MatchOrder() const { return FMatchOrder; }
    void SetMatchOrder(int value) { FMatchOrder = value; }
    TCourt* Court() const { return FCourt; }
    // Moves the rubber between the SubMatches lists of the old and the new court.
    void SetCourt(TCourt* value);
    int Winner() const { return FWinner; }
    void SetWinner(int value) { FWinner = value; }
    int ScoreStatus() const { return FScoreStatus; }
    void SetScoreStatus(int value) { FScoreStatus = value; }
    TPlayer* Team1Player1() const { return FTeam1Player1; }
    void SetTeam1Player1(TPlayer* value) { FTeam1Player1 = value; }
    TPlayer* Team1Player2() const { return FTeam1Player2; }
    void SetTeam1Player2(TPlayer* value) { FTeam1Player2 = value; }
    TPlayer* Team1Player3() const { return FTeam1Player3; }
    void SetTeam1Player3(TPlayer* value) { FTeam1Player3 = value; }
    TPlayer* Team2Player1() const { return FTeam2Player1; }
    void SetTeam2Player1(TPlayer* value) { FTeam2Player1 = value; }
    TPlayer* Team2Player2() const { return FTeam2Player2; }
    void SetTeam2Player2(TPlayer* value) { FTeam2Player2 = value; }
    TPlayer* Team2Player3() const { return FTeam2Player3; }
    void SetTeam2Player3(TPlayer* value) { FTeam2Player3 = value; }
    TOfficial* Official1() const { return FOfficial1; }
    void SetOfficial1(TOfficial* value) { FOfficial1 = value; }
    TOfficial* Official2() const { return FOfficial2; }
    void SetOfficial2(TOfficial* value) { FOfficial2 = value; }
    const TScore& Scores() const { return FScores; }
    void SetScores(const TScore& value) { FScores = value; }
    const TScore& CalcScores() const { return FCalcScores; }
    void SetCalcScores(const TScore& value) { FCalcScores = value; }
    TScoringFormat* ScoringFormat() const { return FScoringFormat; }
    void SetScoringFormat(TScoringFormat* value) { FScoringFormat = value; }
    int Livescore() const { return FLivescore; }
    void SetLivescore(int value);
    TOrderOfPlayItemList& OrderOfPlayItems() { return FOrderOfPlayItems; }
    TCodeViolationList& CodeViolations() { return FCodeViolations; }
    // Puts the two players of each doubles team in display order: a mixed rubber by the tournament's
    // women-first setting, any other by name when partners are shown alphabetically; saves a stored
    // rubber that changed.
    void OrderPartners();
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TMatch* FMatch = nullptr;
    int FMatchType = 0;
    int FMatchTypeNo = 0;
    int FMatchOrder = 0;
    TCourt* FCourt = nullptr;
    int FWinner = 0;
    int FScoreStatus = 0;
    TPlayer* FTeam1Player1 = nullptr;
    TPlayer* FTeam1Player2 = nullptr;
    TPlayer* FTeam1Player3 = nullptr;
    TPlayer* FTeam2Player1 = nullptr;
    TPlayer* FTeam2Player2 = nullptr;
    TPlayer* FTeam2Player3 = nullptr;
    TOfficial* FOfficial1 = nullptr;
    TOfficial* FOfficial2 = nullptr;
    TScore FScores = TScore();
    TScore FCalcScores = TScore();
    TScoringFormat* FScoringFormat = nullptr;
    int FLivescore = 0;
    TOrderOfPlayItemList FOrderOfPlayItems;
    TCodeViolationList FCodeViolations;
};

class TSubMatches : public TCollection<TSubMatch> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
