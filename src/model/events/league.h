// Leagues: named groups of events with common limits, a fee and a draw format, arranged as a tree.
#pragma once

#include "model/people/record_text_index.h"

#include "base/money.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TLeague : public TRecord {
public:
    explicit TLeague(TCollectionBase* collection) : TRecord(collection) {}
    ~TLeague() override;
    const QString& Name() const { return FName; }
    // Kept in the leagues' name index.
    void SetName(const QString& value);
    int DisplayOrder() const { return FDisplayOrder; }
    void SetDisplayOrder(int value) { FDisplayOrder = value; }
    // 1 singles, 2 doubles; 0 is taken as singles.
    int EventType() const { return FEventType; }
    void SetEventType(int value) { FEventType = value == 0 ? 1 : value; }

    TLeague* Parent() const { return FParent; }
    // Moves the league from the former parent's sub-leagues to the new parent's.
    void SetParent(TLeague* value);
    TDrawFormat* DrawFormat() const { return FDrawFormat; }
    void SetDrawFormat(TDrawFormat* value);

    TLeagueList& Leagues() { return FLeagues; }
    // Events that refer to this record; kept by the event's writer.
    TEventList& Events() { return FEvents; }

    QString ForeignID;
    int Gender = 0, MinAge = 0, MaxAge = 0;
    TPlayerLevel* MinLevel = nullptr;
    TPlayerLevel* MaxLevel = nullptr;
    TMoney Fee;
    int ContestTime = 0;
    int MatchBreak = 60;
    unsigned Color = 0;
    int Grading = 0;

    // Every event of the league can be deleted (true without events).
    bool CanDelete() const;
    void Save();
    // Hands the sub-leagues to the league's own parent, deletes the events that can be deleted and
    // leaves the others without a league, persists the deletion and frees the league: the caller's
    // pointer is invalid afterwards.
    void Delete();

private:
    TLeagueList FLeagues;
    TEventList FEvents;
    QString FName;
    TLeague* FParent = nullptr;
    TDrawFormat* FDrawFormat = nullptr;
    int FDisplayOrder = 0;
    int FEventType = 1;
};

extern template class TCollection<TLeague>;
class TLeagues : public TCollection<TLeague> {
public:
    using TCollection::TCollection;
    // The leagues leave the name index while it still exists.
    ~TLeagues() override { Clear(); }
    // The first league of that name, ignoring case.
    TLeague* ItemByName(const QString& name);
    // Nothing for a blank argument, else the first league with that foreign ID, ignoring case.
    TLeague* ItemByForeignID(const QString& foreignID);
    TLeague* ItemByDisPlayOrder(int displayOrder);
    TLeague* ItemByGenderAge(int gender, int minAge, int maxAge);
    // Moves the league one place up or down and renumbers the display orders.
    void MoveUp(TLeague* league);
    void MoveDown(TLeague* league);
    // Gives every league its index as display order, saving the ones that change.
    void CheckDisplayOrder();
    // Display order, ages, event type, gender, name.
    void Sort();
    // Ages, event type, gender, name.
    void SortDefault();
    // Sorts by SortDefault and numbers the display orders from 0, saving every league.
    void SetDefaultOrder();

private:
    friend class TLeague;
    TRecordTextIndex<TLeague> FByName;
};

}  // namespace orvane
