// Scoring formats: how many sets a match has and the type of each set (TScoringFormat), and the league
// scoring formats that name one scoring format per match type of the rubbers of a team match
// (TLeagueScoringFormat with its TLeagueScoringFormatItem records). Also the score rules' overloads that
// take a format record and read the tournament it belongs to.
#pragma once

#include "model/core/record_kinds.h"
#include "model/sport/score_rules.h"
#include "model/sport/set_format.h"

#include <QString>

namespace orvane {

class TScoringFormat : public TRecord {
public:
    // A new format takes the number of sets and the default set score of its tournament.
    explicit TScoringFormat(TCollectionBase* collection);

    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    // Games to win a set of set type 999. The writer is not called SetScore: that name is the games
    // needed to win a given set (below).
    int Score() const { return FScore; }
    void SetScoreValue(int value) { FScore = value; }
    int NumSets() const { return FNumSets; }
    void SetNumSets(int value) { FNumSets = value; }
    int SetType() const { return FSetType; }
    void SetSetType(int value) { FSetType = value; }
    int LastSetType() const { return FLastSetType; }
    void SetLastSetType(int value) { FLastSetType = value; }
    bool IsDefault() const { return FIsDefault; }
    void SetIsDefault(bool value) { FIsDefault = value; }

    // League items that name this format; kept by the items' ScoringFormat writer.
    TLeagueScoringFormatItemList& LeagueScoringFormatItems() { return FLeagueScoringFormatItems; }
    // Stages that use the format for their main and for their consolation draws.
    TStageList& Stages() { return FStages; }
    TStageList& ConsStages() { return FConsStages; }

    // The format as the score rules read it.
    TSetFormat SetFormat() const { return {FNumSets, FSetType, FLastSetType, FScore}; }
    int SetTypeForSet(int setNr) const { return SetFormat().SetTypeForSet(setNr); }
    // Games or points to win set setNr; types without a number of their own take the tournament's
    // default set score.
    int SetScore(int setNr) const;
    int NumSetsToWin() const { return SetFormat().NumSetsToWin(); }

    // Takes the default mark from every other format of the tournament (saving each), then marks and
    // saves this one.
    void MakeDefault();
    bool CanDelete() const { return true; }
    void Save();
    // Releases the league items, stages, matches and rubbers that name the format, persists the
    // deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    int FScore = 0;
    int FNumSets = 0;
    int FSetType = 0;
    int FLastSetType = 0;
    bool FIsDefault = false;
    TLeagueScoringFormatItemList FLeagueScoringFormatItems;
    TStageList FStages, FConsStages;
};

extern template class TCollection<TScoringFormat>;
class TScoringFormats : public TCollection<TScoringFormat> {
public:
    using TCollection::TCollection;
    // The first format with that name, ignoring the case of A-Z; none for a blank name.
    TScoringFormat* ItemByName(const QString& name);
    // The first format with exactly these sets and set types.
    TScoringFormat* ItemByType(int numSets, int setType, int lastSetType);
    // The default format, else the first; an empty collection gets a new saved default named "Default".
    TScoringFormat* DefaultScoring();
};

class TLeagueScoringFormat : public TRecord {
public:
    explicit TLeagueScoringFormat(TCollectionBase* collection) : TRecord(collection) {}

    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    bool IsDefault() const { return FIsDefault; }
    void SetIsDefault(bool value) { FIsDefault = value; }
    // Events that use this league format, and its items (kept by the items' writer).
    TEventList& Events() { return FEvents; }
    TLeagueScoringFormatItemList& LeagueScoringFormatItems() { return FLeagueScoringFormatItems; }

    // The scoring format of the first item with that match type; none without an item or format.
    TScoringFormat* MatchTypeScoringFormat(int matchType) const;
    // Adds a saved item without a format for every rubber match type that has none yet.
    void InitDefaultItems();
    bool CanDelete() const { return true; }
    void Save();
    // Releases the events, deletes the items, persists the deletion and frees the record.
    void Delete();

private:
    QString FName;
    bool FIsDefault = false;
    TEventList FEvents;
    TLeagueScoringFormatItemList FLeagueScoringFormatItems;
};

extern template class TCollection<TLeagueScoringFormat>;
class TLeagueScoringFormats : public TCollection<TLeagueScoringFormat> {
public:
    using TCollection::TCollection;
    // The default league format, else the first; an empty collection gets a new saved default.
    TLeagueScoringFormat* DefaultScoring();
};

class TLeagueScoringFormatItem : public TRecord {
public:
    explicit TLeagueScoringFormatItem(TCollectionBase* collection) : TRecord(collection) {}

    int MatchType() const { return FMatchType; }
    void SetMatchType(int value) { FMatchType = value; }
    // Both writers move the item from the old owner's item list to the new one's.
    TLeagueScoringFormat* LeagueScoringFormat() const { return FLeagueScoringFormat; }
    void SetLeagueScoringFormat(TLeagueScoringFormat* value);
    TScoringFormat* ScoringFormat() const { return FScoringFormat; }
    void SetScoringFormat(TScoringFormat* value);

    void Save();
    // Clears both links, persists the deletion and frees the item.
    void Delete();

private:
    int FMatchType = 0;
    TLeagueScoringFormat* FLeagueScoringFormat = nullptr;
    TScoringFormat* FScoringFormat = nullptr;
};

extern template class TCollection<TLeagueScoringFormatItem>;
class TLeagueScoringFormatItems : public TCollection<TLeagueScoringFormatItem> {
public:
    using TCollection::TCollection;
};

// What the score rules read of a tournament.
TScoreContext ScoreContextOf(const TTournament& tournament);

// The score rules for a format record of a tournament. A null format means none.
bool IsSetScoreComplete(const TScoringFormat& format, int setNr, int32_t scoreA, int32_t scoreB);
int32_t WinnerFromScore(const TTournament& tournament, const TScore& score, const TScoringFormat* format);
int32_t WinnerBySets(const TScore& score, const TScoringFormat* format);
void CopyScore(const TScoringFormat* format, int32_t scoreStatus, int32_t winner, TScore& dest, const TScore& src);

}  // namespace orvane
