// Prize money: what an event pays for a finishing position or range of positions, and what a player
// received in an event.
#pragma once

#include "base/money.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

// The positions of a prize: "3/4" for a range, "1" for a single position, empty without a position.
QString PrizePositionAsString(int position1, int position2);

class TEventPrizeMoney : public TRecord {
public:
    explicit TEventPrizeMoney(TCollectionBase* collection) : TRecord(collection) {}
    TEvent* Event() const { return FEvent; }
    // Keeps the event's prize-money list.
    void SetEvent(TEvent* value);
    int Position1 = 0;
    int Position2 = 0;  // 0 or Position1 for a single position
    TMoney Amount = TMoney();
    QString PositionAsString() const { return PrizePositionAsString(Position1, Position2); }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEvent* FEvent = nullptr;
};

extern template class TCollection<TEventPrizeMoney>;
class TEventPrizeMoneys : public TCollection<TEventPrizeMoney> {
public:
    using TCollection::TCollection;
};

class TPlayerPrizeMoney : public TRecord {
public:
    explicit TPlayerPrizeMoney(TCollectionBase* collection) : TRecord(collection) {}
    // The writers keep the event's and the player's lists.
    TEvent* Event() const { return FEvent; }
    void SetEvent(TEvent* value);
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value);
    int Position1 = 0;
    int Position2 = 0;
    TMoney Amount = TMoney();
    QString PositionAsString() const { return PrizePositionAsString(Position1, Position2); }
    void Save();
    // Unlinks the record from its event and player, persists the deletion and frees it: the caller's
    // pointer is invalid afterwards.
    void Delete();

private:
    TEvent* FEvent = nullptr;
    TPlayer* FPlayer = nullptr;
};

extern template class TCollection<TPlayerPrizeMoney>;
class TPlayerPrizeMoneys : public TCollection<TPlayerPrizeMoney> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
