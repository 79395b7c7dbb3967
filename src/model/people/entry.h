// Entries of players in events, their stage entries and the entries that came in online.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "base/score.h"
#include "model/core/enumerations.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <QStringList>

namespace orvane {

class TEntry : public TRecord {
public:
    explicit TEntry(TCollectionBase* collection);
    ~TEntry() override;

    // --- Links kept in step by the writers
    TEvent* Event() const { return FEvent; }
    // Moves the entry between the events' entry lists and updates both events' status.
    void SetEvent(TEvent* value);
    TPlayer* Player1() const { return FPlayer1; }
    void SetPlayer1(TPlayer* value);
    TPlayer* Player2() const { return FPlayer2; }
    void SetPlayer2(TPlayer* value);
    TRatingSection* RatingSection() const { return FRatingSection; }
    void SetRatingSection(TRatingSection* value);
    TStageEntryList& StageEntries() { return FStageEntries; }
    const TStageEntryList& StageEntries() const { return FStageEntries; }
    TMatchList& Matches() { return FMatches; }
    const TMatchList& Matches() const { return FMatches; }
    TMatchList& ScheduledMatches() { return FScheduledMatches; }
    bool PartnerWanted() const { return FPartnerWanted; }
    void SetPartnerWanted(bool value) { FPartnerWanted = value; }

    // --- Match queries (entry_matches.cpp): from the entry's draw positions through the draws, and
    // across links into the draws that they feed.
    void GetMatchesToPlay(TMatchList& matches, bool includeFinished, bool includeNotScheduled);
    // The matches to play from one position.
    void CollectMatchesToPlay(TMatch* position, TMatchList& matches, bool includeFinished,
                              bool includeNotScheduled);
    bool LinkLeadsOn(TLink* link);
    // Fills ScheduledMatches with the scheduled, unfinished matches to play.
    void GetScheduledMatches();
    void GetScheduledMatches_FirstMatch();
    int NumMatchesPlayedExclWalkovers();
    // How many of the ScheduledMatches (as last filled) are played on the date; of the match's own
    // event and stage only those on its path (elimination) or in its draw (round robin).
    int MatchesOnDate(const TMatch* match, TDateTime date) const;
    // The same with the match's path found before (MatchesOnDatePath), for a caller that counts many
    // dates or entries for one match.
    int MatchesOnDate(const TMatch* match, TDateTime date, const TMatchList& path) const;
    // The path through the match that MatchesOnDate counts of its own draw: the matches after it and
    // before it in an elimination draw, none in a round robin.
    static void MatchesOnDatePath(const TMatch* match, TMatchList& path);
    // The rounds still to the final, summed over the entry's group lines and furthest positions.
    int MaxMatchesToFinal() const;
    // Adds one node for each draw (and part of a draw) the entry stands in.
    void FindInDraw(TMatchList& matches) const;
    bool Active();
    TCourt* IsOnCourt();
    bool IsPlacedInStage(const TStage* stage) const;
    TDrawFinalPosition* StageFinalPosition(const TStage* stage) const;
    int StageGroupRanking(const TStage* stage) const;
    // The share of time slots, in percent, in which the entry's players are not available.
    int NotAvailablePercentage(int maxDays);


    // --- Figures of the entry's one or two players for its event (entry_rankings.cpp): doubles add
    // player 1's and player 2's value, other events take player 1's; a missing player (and for some a
    // zero value) counts as the placeholder that sorts last.
    int Ranking() const;
    double KZR() const;
    int KZRConfidence() const;
    double UTR() const;
    int UTRStatus() const { return 0; }
    double Points() const;
    double Rating() const;
    int ROQPseudoRating() const;
    // The level IDs of both players added whatever the event, 99999 for a missing level.
    int Level() const;
    // Singles: player 1's rating; doubles: the mean of the two, 0 without player 2.
    double AvgRating() const;
    // Player 1's team rating over as many members as the event has singles rubbers; 0 without player 1.
    double TeamRating() const;
    // The players' ranking groups (999 for a missing player or group 0).
    int RankingGroup() const;
    // Pairs only (0 otherwise): each partner's ranking group lowered by one when even, 999 for 0 or
    // less, summed; the sums of the junior and the pro seeding rankings, 0 when either is 0.
    int CombinedJuniorRankingGroup() const;
    int CombinedSeedRankingJunior() const;
    int CombinedSeedRankingPro() const;
    // The partners' junior seed rankings summed, each 0 or less counting as 999999.
    int CombinedRankingJunior() const;
    // Pairs only: the partners' 7-day rankings combined (entry_acceptance_codes.cpp).
    int CombinedProRanking() const;
    // As CombinedProRanking, a partner without pro 7-day rankings counting his 7-day rankings.
    int CombinedPro_or_QAVRanking() const;
    // The partners' wheelchair seed ranks summed; 0 when either has none.
    int CombinedRankWheel() const;
    int BestSinglesRanking() const;
    int BestDoublesRanking() const;
    // Main-draw doubles merits of a pair; nothing is set without both players.
    void CalculateMeritsMD(int& bestSinglesUsed, int& combinedMerit, bool& protected2, bool& protected1,
                           int& bestMerit) const;
    // "A", "B", "C" or "ZZZ" by the partners' pro and national doubles rankings.
    QString QAVProDoublesSeedPrio() const;

    // --- Acceptance codes: how the entry qualifies for a list; empty when no code applies.
    QString AcceptMethod(int stageType) const;
    QString SeniorAcceptMethod() const;
    QString SeniorAcceptMethodDoubles() const;
    QString BeachAcceptMethod() const;
    QString WheelAcceptMethod() const;
    QString WheelAcceptMethodDoubles() const;
    QString JuniorAcceptMethod() const;
    QString EuropeAcceptMethod() const;
    // The partners' singles entries of the same age: on the main draw (status above wild card) and in
    // qualifying or as main-draw wild card.
    void JuniorDoublesNumMainDraw(int& mainDraw, int& other) const;
    int JuniorDoublesNumRanked() const { return 0; }
    QString JuniorAcceptMethodDoubles() const;
    QString EuropeAcceptMethodDoubles() const { return JuniorAcceptMethodDoubles(); }

    // --- Plain properties
    bool Checked = true;
    bool Exclude = false;
    int NationalOrder = 0;
    int EntryType = 0;
    bool Entered = false;
    int SeedTieBreak = 0, AcceptTieBreak = 0;
    int SignedIn = 0;
    int AcceptPosition = 0, AcceptType = 0;
    bool ProtectedRanking1 = false, ProtectedRanking2 = false;
    int Chip = 0, QChip = 0;
    int QSeedTieBreak = 0, LuckyLoserTieBreak = 0;
    int QAVOrder = 0;
    int Reserve = 0;
    bool ProtectedRanking2D = false, ProtectedRanking1D = false;
    int SignedInConsolation = 0;
    TDateTime WithdrawDate;
    QString WithdrawReason;
    bool PlayUp = false;
    QString OnlinePartner;
    int RecentForm = 0;
    int CSeedTieBreak = 0;
    int Position2 = 0, Position1 = 0;
    int RandomTag = 0;
    QString ForeignID;
    int SectionWildCard = 0;
    bool StartRatingSection = false;
    QString ValidationMessage;
    int ValidationStatus = 0;

    // --- Life
    void Save();
    // Unlinks the players and the event, deletes the stage entries, persists the deletion and frees
    // the record: the caller's pointer is invalid afterwards.
    void Delete();
    void Properties();
    bool CanDelete() const { return FMatches.IsEmpty(); }

    // --- Partners and stages
    void Switch();
    void ShowWomenFirst();
    void ShowPartnersAlpha();
    TStageEntry* AddToStage(TStage* stage);
    TStageEntry* AddToStageType(int stageType);
    // Puts the entry in the event's stage of that type only; an existing stage entry of that type stays
    // with the others.
    TStageEntry* SetToStageType(int stageType);
    bool IsOnMainList() const { return HasStageType(stMainDraw); }
    bool IsOnQualList() const { return HasStageType(stQualifying); }
    bool IsOnPreQualList() const { return HasStageType(stPreQualifying); }
    bool IsOnReserveList() const { return HasStageType(stReserve); }
    bool IsOnExcludeList() const { return HasStageType(stExclude); }
    bool HasStageSeed(const TStage* stage) const;
    QString StageSeed(const TStage* stage) const;
    bool IsComplete() const;
    void GetPartners(const TPlayer* player, TPlayerList& list) const;
    bool CheckConflicts(bool showMessages);

    // --- Texts
    QString Caption(bool showCountry) const;
    QString InitialCaption(bool showCountry) const;
    QString FLCaption() const;
    QString LFCaption() const;
    QString LFCaption21() const;
    QString CountryCode() const;
    QString StateCode() const;
    QString Club() const;
    QString MemberID() const;
    int FlagStatusROQ() const { return ValidationStatus; }
    // Appends the entry's line of the event and draw XML.
    void DrawXML(QStringList& xml) const;

    // --- List columns (entry_columns.cpp): the cell text of the column for the player whose line is
    // drawn (none: entry-level columns only) in the stage the list shows (none allowed); the sort values
    // of the numeric columns. Unknown IDs give "" and 0.
    QString GetStringValue(int columnId, TPlayer* player, const TStage* stage);
    int GetIntegerValue(int columnId, const TPlayer* player, const TStage* stage);
    double GetFloatValue(int columnId, const TPlayer* player, const TStage* stage) const;

    // --- Moving and copying between events (refused with a message when the players are there)
    void MoveTo(TEvent* event);
    void CopyTo(TEvent* event);

private:
    bool HasStageType(int stageType) const;
    // Whether player 1 or 2 already entered the event; reports the refusal.
    bool ReportAlreadyEntered(TEvent* event) const;

    TPlayer* FPlayer1 = nullptr;
    TPlayer* FPlayer2 = nullptr;
    TEvent* FEvent = nullptr;
    TRatingSection* FRatingSection = nullptr;
    bool FPartnerWanted = false;
    TStageEntryList FStageEntries;
    TMatchList FMatches;
    TMatchList FScheduledMatches;
};

extern template class TCollection<TEntry>;
class TEntries : public TCollection<TEntry> {
public:
    using TCollection::TCollection;
    TEntry* ItemByForeignID(const QString& foreignId);
};

// A player's request, received online, to enter an event.
class TOnlineEntry : public TRecord {
public:
    explicit TOnlineEntry(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TEvent* Event() const { return FEvent; }
    void SetEvent(TEvent* value);
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value);
    QString PartnerMemberID;
    QString Partner;
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    TEvent* FEvent = nullptr;
    TPlayer* FPlayer = nullptr;
};

extern template class TCollection<TOnlineEntry>;
class TOnlineEntries : public TCollection<TOnlineEntry> {
public:
    using TCollection::TCollection;
};

// One entry in one stage of its event: its status, seeds, chip and random tag there.
class TStageEntry : public TRecord {
public:
    explicit TStageEntry(TCollectionBase* collection) : TRecord(collection) {}
    TEntry* Entry() const { return FEntry; }
    void SetEntry(TEntry* value);
    TStage* Stage() const { return FStage; }
    void SetStage(TStage* value);
    int Seed1() const { return FSeed1; }
    void SetSeed1(int value) { FSeed1 = value; }
    int Seed2() const { return FSeed2; }
    void SetSeed2(int value) { FSeed2 = value; }
    int Status() const { return FStatus; }
    void SetStatus(int value) { FStatus = value; }
    int SeedTB = 0;
    int RandomTag = 0;
    int Chip = 0;
    // "3" or "3/4"; empty when unseeded.
    QString Seed() const;
    QString StatusString() const;
    // As StatusString, but direct and qualifying acceptance show nothing.
    QString StatusName() const;
    void Properties();
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEntry* FEntry = nullptr;
    TStage* FStage = nullptr;
    int FSeed1 = 0;
    int FSeed2 = 0;
    int FStatus = 0;
};

extern template class TCollection<TStageEntry>;
class TStageEntries : public TCollection<TStageEntry> {
public:
    using TCollection::TCollection;
};

// Escapes the XML predefined entities of a text value.
QString XmlEscaped(const QString& text);

}  // namespace orvane
