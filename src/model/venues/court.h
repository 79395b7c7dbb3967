// Courts (the playing places of the tournament) and court types.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <vector>

namespace orvane {

struct TInPlaySpan;

class TCourt : public TRecord {
public:
    explicit TCourt(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TLocation* Location() const { return FLocation; }
    // Moves the court from the old location's court list to the new one's.
    void SetLocation(TLocation* value);
    TCourtType* CourtType() const { return FCourtType; }
    void SetCourtType(TCourtType* value) { FCourtType = value; }
    int SortOrder() const { return FSortOrder; }
    void SetSortOrder(int value) { FSortOrder = value; }
    int CourtSurface() const { return FCourtSurface; }
    void SetCourtSurface(int value) { FCourtSurface = value; }
    TMatch* Match() const { return FMatch; }
    void SetMatch(TMatch* value) { FMatch = value; }
    TSubMatch* SubMatch() const { return FSubMatch; }
    void SetSubMatch(TSubMatch* value) { FSubMatch = value; }
    TMatchList& Matches() { return FMatches; }
    TSubMatchList& SubMatches() { return FSubMatches; }
    TAvailabilityList& Availability() { return FAvailability; }

    // Where a court view last drew the court; the model does not use it.
    struct TRect {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;
    } ItemRect;
    // One set a tournament day (the days' order): bit j = slot j of that day; set = not available.
    std::vector<TAvailabilityBytes> PlanAvailability;

    // The name, then " - " and the location's name.
    QString FullName() const;
    // False while a match or rubber is on the court.
    bool CanDelete();
    void Save();
    // Frees the court from its location, draws, matches, rubbers and slot counters, deletes its
    // availability records, then frees it.
    void Delete();
    // Rebuilds PlanAvailability from the court's availability records.
    void SetConvertedBits();
    // False only when the time is a slot of a tournament day whose plan bit is set.
    bool Available(TDateTime time);
    // The same for the slot the tournament finds for a time (TTournament::DateTimeToXY), found once
    // for many courts.
    bool AvailableAt(int x, int y) const;
    // The match the court holds in play: the match, or the rubber's match, on it while it has no
    // result; none otherwise.
    TMatch* MatchInPlay() const;
    // The time the court's match in play holds it (InPlaySpanOf); none without one.
    TInPlaySpan InPlaySpan(TDateTime now) const;
    // Whether the court is taken for a match starting on it at the time: another match than the match
    // and its mirror game (finished or not) starts on it then, or it holds a match in play other than
    // those, which takes it for its span (InPlaySpanOf: from when it went onto the field until the end
    // expected for it, and up to now). A date without a time takes no court. Whether the court is away
    // then is its availability's to say (AvailableAt).
    bool TakenAt(TDateTime time, const TMatch* match, TDateTime now) const;
    // The same with the matches that start at the time (the tournament's slot of it; none for an empty
    // one), found once for many courts.
    bool TakenAt(TDateTime time, const TMatch* match, TDateTime now, const std::vector<TMatch*>* startingThen) const;
    // Taken at that time for any match, the tournament's present moment as now.
    bool Busy(TDateTime time);

private:
    QString FName;
    TLocation* FLocation = nullptr;
    TCourtType* FCourtType = nullptr;
    int FSortOrder = 0;
    int FCourtSurface = 0;
    TMatch* FMatch = nullptr;
    TSubMatch* FSubMatch = nullptr;
    TMatchList FMatches;
    TSubMatchList FSubMatches;
    TAvailabilityList FAvailability;
};

// The end the program expects for a match in play: from the moment it went onto its field (its start;
// else its play time; else now) plus the length planning gives a match (the tournament's match length,
// else the interval of the day's slots at that moment), never earlier than now.
TDateTime ExpectedEndOfPlay(const TMatch& match, TDateTime now);

// The time a match in play takes its field and its players: from its play time or its start, whichever
// came first (now when neither is known), until the end expected for it, and up to now.
struct TInPlaySpan {
    const TMatch* Match = nullptr;
    TDateTime From, Until, Now;
    // The match takes the moment; never without a match, nor for a date without a time.
    bool Holds(TDateTime time) const;
};
TInPlaySpan InPlaySpanOf(const TMatch& match, TDateTime now);

extern template class TCollection<TCourt>;
class TCourts : public TCollection<TCourt> {
public:
    using TCollection::TCollection;
    // The court whose current match (rubber) has that id; none for 0.
    TCourt* FindMatch(int id);
    TCourt* FindSubMatch(int id);
    // By location name, sort order and name (exchange sort of the collection).
    void Sort();
    // Move the court one place, then number the collection and save each court whose number changed.
    void MoveUp(TCourt* court);
    void MoveDown(TCourt* court);

private:
    void Renumber();
};

class TCourtType : public TRecord {
public:
    explicit TCourtType(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    // True when no court has this type.
    bool CanDelete();
    void Save();
    // Frees the court type; callers ask CanDelete first.
    void Delete();

private:
    QString FName;
};

extern template class TCollection<TCourtType>;
class TCourtTypes : public TCollection<TCourtType> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
