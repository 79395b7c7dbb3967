/*
 * Stores and deletes playing levels and the level entries that tie them to players, and keeps the
 * pointers between them consistent. Levels are referenced by plain pointers from events, level
 * entries and ranking categories, so deletion clears those before the record goes. Persistence
 * runs through the tournament's handlers, and level entries also pass through its transaction. An
 * entry's player is changed through SetPlayer, which keeps the player's own list in step.
 */
#include "model/people/player_level.h"

#include "base/ascii_text.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

void TPlayerLevel::Save() {
    TTournament* t = Tournament();
    if (t && t->FOnSavePlayerLevel)
        t->FOnSavePlayerLevel(this);
}

void TPlayerLevel::Delete() {
    TTournament* t = Tournament();
    if (t) {
        // Events and level entries fall back to no level rather than keep a freed one.
        for (TEvent* e : t->Events()) {
            // Both bounds are tested separately because one level can be the minimum and the
            // maximum of the same event.
            if (e->MinLevel == this)
                e->MinLevel = nullptr;
            if (e->MaxLevel == this)
                e->MaxLevel = nullptr;
        }
        for (TPlayerLevelEntry* le : t->PlayerLevelEntries()) {
            if (le->Level1 == this)
                le->Level1 = nullptr;
            if (le->Level2 == this)
                le->Level2 = nullptr;
            if (le->Level3 == this)
                le->Level3 = nullptr;
        }
        t->RankingCategories().ClearLevel(this);
        if (t->FOnDeletePlayerLevel)
            t->FOnDeletePlayerLevel(this);
    }
    // Comes last because the handler above still needs the live record.
    Collection()->RemoveRecord(this);
}

TPlayerLevel* TPlayerLevels::Add() {
    TPlayerLevel* level = TCollection::Add();
    level->SetID(Count());
    return level;
}

TPlayerLevel* TPlayerLevels::AddLevel(int id, int levelType, const QString& name) {
    TPlayerLevel* level = Add();
    // Replaces the provisional ID that Add has just set.
    level->SetID(id);
    level->SetLevelType(levelType);
    level->Name = name;
    return level;
}

TPlayerLevel* TPlayerLevels::FindName(int levelType, const QString& name) {
    if (IsBlankText(name))
        return nullptr;
    for (TPlayerLevel* l : *this)
        if (l->LevelType() == levelType && SameTextAscii(l->Name, name))
            return l;
    return nullptr;
}

TPlayerLevel* TPlayerLevels::ItemByLevelTypeID(int levelType, int id) {
    // An id of 0 means no level. Otherwise type and id must both match.
    if (id == 0)
        return nullptr;
    for (TPlayerLevel* l : *this)
        if (l->LevelType() == levelType && l->ID() == id)
            return l;
    return nullptr;
}

void TPlayerLevelEntry::SetPlayer(TPlayer* value) {
    // Leaving the old list first means that setting the same player again creates no duplicate;
    // null only unlinks.
    if (FPlayer)
        FPlayer->PlayerLevelEntries().Remove(this);
    FPlayer = value;
    if (value)
        value->PlayerLevelEntries().Add(this);
}

void TPlayerLevelEntry::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSavePlayerLevelEntry, &t->Transaction().PlayerLevelEntryListSave, false);
}

void TPlayerLevelEntry::Delete() {
    SetPlayer(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Drops any pending save first, so the transaction does not keep a pointer to the freed
    // record.
    t->Transaction().PlayerLevelEntryListSave.Remove(this);
    if (t->FOnDeletePlayerLevelEntry)
        t->FOnDeletePlayerLevelEntry(this);
    Collection()->RemoveRecord(this);
}

TPlayerLevelEntry* TPlayerLevelEntryList::FindPlayerLevelType(int levelType) const {
    for (TPlayerLevelEntry* e : *this)
        if (e->LevelType == levelType)
            return e;
    return nullptr;
}

// The level is not stored: the caller fills the level fields of the entry it finds afterwards.
void TPlayerLevelEntryList::SetPlayerLevel(TPlayer* player, int levelType, TPlayerLevel*) {
    // Keeps at most one entry per level type in this list.
    if (FindPlayerLevelType(levelType) || !player)
        return;
    TTournament* t = player->Tournament();
    if (!t)
        return;
    TPlayerLevelEntry* e = t->PlayerLevelEntries().Add();
    e->SetPlayer(player);
    e->LevelType = levelType;
}

}  // namespace orvane
